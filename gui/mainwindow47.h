#pragma once
// The program's only main window: the joint on three pages (connection type and
// panels, fastener, load cases and results), built for one component position.
//
// All input and results live in the global data object Daten; the window holds no
// copy of them. While the window is open the form is the master copy of the joint:
// the constructor moves the data object into the form once, and the fastener
// evaluation, the calculation and saving copy the form back (maske2data).
//
// The implementation is split by concern, one source file each:
//   mainwindow47.cpp           construction, wiring, modified state, annex choice
//   mainwindow47_settings.cpp  window settings, style sheets, fonts, help
//   mainwindow47_save.cpp      saving and leaving
//   mainwindow47_calc.cpp      calculation run and verification display
//   mainwindow47_exchange.cpp  form <-> data object
//   mainwindow47_file_values.cpp numbers of the input file the boxes could not take
//   mainwindow47_catalogues.cpp fastener catalogue files that cannot be read
//   mainwindow47_loadtable.cpp load table
//   mainwindow47_vm_tree.cpp   fastener tree and fastener panels set-up
//   mainwindow47_vm_panels.cpp fastener panels built when first needed
//   mainwindow47_vm_switch.cpp fastener kind switch
//   mainwindow47_vm_lists.cpp  fastener diameters and lengths
//   mainwindow47_vm_options.cpp fastener options
//   mainwindow47_vm_record.cpp fastener record from form and catalogue
//   mainwindow47_vm_klassen.cpp special-nail load-bearing classes
//   mainwindow47_joint.cpp     connection type and panels
//   mainwindow47_type_switch.cpp connection type switch: changes named, entries restored
//   mainwindow47_rule_changes.cpp values the other rules change, named
//   mainwindow47_rule_entries.cpp entries the rules replaced, given back
//   mainwindow47_board.cpp     splice board, grade lists, joint sketch
//   mainwindow47_spacings.cpp  minimum spacings and splice-board width
//   mainwindow47_dialogs.cpp   options and CLT layup dialogs
#include <QColor>
#include <QFont>
#include <QHash>
#include <QMainWindow>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QVector>
#include <array>
#include <optional>
#include <vector>

#include "datei_stand.h"
#include "mainwindow47_form.h"

class QAbstractButton;
class QAbstractSpinBox;
class QButtonGroup;
class QCloseEvent;
class QComboBox;
class QGridLayout;
class QLabel;
class QProgressBar;
class QSpinBox;
class QStandardItem;
class QStandardItemModel;
class QTreeWidgetItem;
class Auswahl_Filter;
class Bereich_Filter;
class NA_SelectDialog;
class Phrasen_Label;
class SpinBoxDelegate;
struct CLT_LAYUP;
struct VM_KATALOG_DATEI;
struct VM_DATA;
class VM_BEN_NAGEL;
class VM_BEN_ASSY;
class VM_BEN_SPAX;
class VM_BEN_KLAMMER;
class VM_BEN_SCHRAUBE;
class VM_SPAX_ASSY;
class VM_UNTERLEG;
class VM_BEN_SONDERNAGEL;

// A number of the input file, the name of its field and the box that shows it.
struct Datei_Feld {
    QString name;
    QAbstractSpinBox* box;
    double wert;
};
using Datei_Felder = QVector<Datei_Feld>;

// The text of a form label on one line (rich text as plain text, line breaks as blanks).
QString Label_Text(const QLabel* label);

// Fields whose labels do not name them alone (the row spacing's says "Abstand"; a
// subscript of rich text would run into its letter), as the notes and messages name them.
inline constexpr const char* NAME_REIHENABSTAND = "Abstand der Reihen";
inline constexpr const char* NAME_SPALT = "Spalt t_gap";
inline constexpr const char* NAME_EINSCHLAGTIEFE = "Einschlagtiefe b_in";

class MainWindow47 : public QMainWindow, public Ui::MainWindow47 {
    Q_OBJECT
public:
    MainWindow47();
    ~MainWindow47() override;

    // Results of the event loop for the three ways out.
    static constexpr int EXIT_OHNE_SPEICHERN = 0;
    static constexpr int EXIT_GESPEICHERT = 1;
    static constexpr int EXIT_CLOSED = 32768;

    // Result rows of the verification display.
    static constexpr int ERGEBNIS_ZEILEN = 16;

    // ---- fastener record (mainwindow47_vm_record.cpp) ----
    // Fills the record from the fastener page, then completes it for its kind from the
    // catalogue or the kind's panel (vm_katalog2data). Without a current kind (no item,
    // or a group item) the record keeps its kind, its diameter and length and what the
    // catalogue gave it; the page's own values are still copied.
    void vm_maske2data(VM_DATA* vm);
    void vm_katalog2data(VM_DATA* vm);

    // ---- fastener panels (mainwindow47_vm_panels.cpp) ----
    // The panels are built when first needed: at the start only the one of the position's
    // fastener and those whose values differ from a new position's. This builds the
    // others too, each as if it had been built at the start.
    void vm_panels_bauen();

    // The slots are declared in one fixed order (their meta-object order); each run is
    // marked with the concern and the source file that holds it.
public slots:
    // style sheets and fonts (mainwindow47_settings.cpp)
    void refreshMyStyleSheet();
    QString getMyStyleSheet();
    void setMyStyleSheet(QString extraqss);
    void setMyStyleSheet();
    void set_application_font();
    void set_application_default_font();
    // modified state (mainwindow47.cpp)
    void setDirty();
    void setClean();

private slots:
    // form <-> data object (mainwindow47_exchange.cpp)
    void data2maske();
    void maske2data();
    // fastener options (mainwindow47_vm_options.cpp)
    void uncheck_vorgebohrt();
    void uncheck_vorgebohrt_12_8_1_8();
    void check_vm_benutzerdefiniert();
    void check_vorgebohrt();
    void set_fuk_guete();
    void set_auto_unterleg();
    void set_spax_benutzer();
    void set_assy_benutzer();
    // splice board (mainwindow47_board.cpp)
    void ask_mindestdicke_t();
    // fastener options (mainwindow47_vm_options.cpp)
    void set_frei_l();
    // fastener diameters and lengths (mainwindow47_vm_lists.cpp)
    void fill_cb_vm_l_nocheck(int index_d);
    void fill_cb_vm_l_check(int index);
    // fastener kind switch (mainwindow47_vm_switch.cpp)
    void switch_method();
    // window settings and fonts (mainwindow47_settings.cpp)
    void updateAllWidgets(QFont font);
    void loadSettings();
    void saveSettings();
    // saving and leaving (mainwindow47_save.cpp)
    void ExitClicked();
    bool fileSave();
    // load table (mainwindow47_loadtable.cpp)
    void newLast(int aktiv, int typ, double N, double Vs, double Vp, double M, QString name);
    bool check_last_myy_nyy();
    // connection type and panels (mainwindow47_joint.cpp)
    void set_D_Platte1();
    void set_D_Platte2();
    void check_D_equal();
    // fastener diameters and lengths (mainwindow47_vm_lists.cpp)
    void check_allowed_screws();
    // connection type and panels (mainwindow47_joint.cpp)
    void check_allowed_bsph(int typ1, int typ2);
    // splice board and joint sketch (mainwindow47_board.cpp)
    void set_min_DeckT();
    void setPicTyp();
    // connection type and panels (mainwindow47_joint.cpp)
    void setActivitys();
    void setActivitysTyp_2();
    void fill_hersteller_typ_1();
    void fill_hersteller_typ_2();
    // CLT layup dialog (mainwindow47_dialogs.cpp)
    int MatFreiEinstellungen_1();
    int MatFreiEinstellungen_2();
    // connection type and panels (mainwindow47_joint.cpp)
    void setVerbinderNotAllowedMassivholz();
    // options dialog (mainwindow47_dialogs.cpp)
    void Einstellungen();
    // splice board grade list (mainwindow47_board.cpp)
    void fill_cb_Decklage();
    // fastener tree (mainwindow47_vm_tree.cpp)
    void set_tree_vm_activity();
    // calculation run and verification display (mainwindow47_calc.cpp)
    void show_Verbindungsmittel(int steu);
    void connect_Verbindungsmittel();
    void display_nachweise(int nachweis_cal);
    void startCalculation();
    // load table (mainwindow47_loadtable.cpp)
    void ml_schnittgroessen_click(QStandardItem* item);
    void tv_schnittgroessen_enableColumn(int col, bool sw);
    // minimum spacings and board width (mainwindow47_spacings.cpp)
    void set_min_a1();
    void set_min_a2();
    void set_max_VM_reihig();
    void set_min_DeckB();
    void set_VM_rand();
    // help (mainwindow47_settings.cpp)
    void show_helpview();
    // national annex (mainwindow47.cpp)
    void na_select_click();
    // load table (mainwindow47_loadtable.cpp)
    void set_kled_nutzlast_auto();

protected:
    // ---- saving and leaving (mainwindow47_save.cpp) ----
    // Closing the window ends the event loop with EXIT_CLOSED, after the question when
    // the window is modified.
    void closeEvent(QCloseEvent* event) override;

private:
    // ---- construction and wiring (mainwindow47.cpp) ----
    // The connections of the widgets to the slots, made once by the constructor.
    void setConnections();
    // Connects the change signal of every input widget below `wurzel` to setDirty (last
    // step; for a panel built later, when it is built).
    void connect_change_marking(QWidget* wurzel);
    // The result rows of the verification display.
    void init_ergebnis_zeilen();
    // Shows the text of an error that stopped the calculation in the result group, in
    // red, in place of the bars (mainwindow47_calc.cpp).
    void show_ergebnis_fehler(const QString& text);
    // A joint refused before the calculation runs: no results, none current, and the
    // reason in the result group.
    void ergebnis_abgelehnt(const QString& grund);
    // No results, none current, and none shown.
    void ergebnisse_leeren();
    // Why the input check keeps the calculator greyed (the refusal or the hint of the
    // fastener evaluation), said where the user is, whichever page is shown: in the
    // status bar and in the calculator's tool tip, which then offers no key. Follows the
    // calculator's enabled state (mainwindow47_calc.cpp).
    QString rechnen_grund;
    QLabel* lb_rechnen_grund = nullptr;
    QString rechnen_tipp;  // the calculator's tool tip with its keys
    void rechnen_grund_zeigen();
    // An input changed: results of the calculation, and its refusal of the loads, go
    // from the data object and the result group.
    void ergebnisse_verwerfen();

    // Changes that the program itself makes to widgets (construction, refills, enabling)
    // are no input: while one of these guards lives, setDirty leaves the state alone.
    class Eigene_Aenderung {
    public:
        explicit Eigene_Aenderung(MainWindow47* w) : w_(w) { ++w_->eigene_aenderungen; }
        ~Eigene_Aenderung() { --w_->eigene_aenderungen; }
        Eigene_Aenderung(const Eigene_Aenderung&) = delete;
        Eigene_Aenderung& operator=(const Eigene_Aenderung&) = delete;
    private:
        MainWindow47* w_;
    };
    // The state of actionDaten_sichern and actionCalculation that follows the flags of
    // the data object after construction and saving.
    void show_clean_state();
    // The national-annex dialog, built on the first call.
    NA_SelectDialog* na_dialog();
    // The keys of the tool bar's actions (F1 the help of the current page, F5 calculate,
    // Ctrl+S save, ...), named in their tool tips; Tab reaches the tool bar.
    void install_shortcuts();
    // The window at its least size, whole on its screen (mainwindow47_settings.cpp): at
    // the place the settings or the centring chose where it fits there, else moved into
    // the screen; a screen smaller than the window makes its pages scroll.
    void fenster_einpassen();
    // The busy window of the report's preview and print.
    static void install_busy_window();

    // ---- saving and leaving (mainwindow47_save.cpp) ----
    // true: the window may close (not modified, or the user confirmed the question).
    bool ask_beenden();
    // The position's input and remarks files as the window read them or last wrote them.
    void datei_staende_merken();
    // Before a save: where another program has changed the input or remarks file since,
    // the user is asked, naming them; on Yes each is kept as "<file>.bak". false: the
    // save must not go on. *gefragt: there was such a change.
    bool fremde_aenderung_sichern(bool* gefragt);
    // An input file that could not be read whole is kept: the window says so when it
    // opens, and the first save asks before it replaces the file and keeps the damaged
    // one as "<file>.bak". false: the save must not go on.
    void beschaedigte_eingabe_melden();
    bool beschaedigte_eingabe_sichern();

    // ---- load table (mainwindow47_loadtable.cpp) ----
    // The model of the load table with its header and cell editors.
    void init_schnittgroessen();
    // Every column of the load table as wide as its contents.
    void lastspalten_messen();
    // The two halves of tv_schnittgroessen_enableColumn: the column's cells enabled in
    // the checked rows and disabled in the others, or disabled in every row.
    void tv_schnittgroessen_enableColumn_checked(int col);
    void tv_schnittgroessen_disableColumn(int col);
    // Whether the load case of a row is checked.
    bool lastzeile_aktiv(int row) const;
    // The fastener kind (VM_TYP) of the current item of tree_vm; 0 without one.
    int aktuelle_vm_art() const;

    // ---- connection type and panels (mainwindow47_joint.cpp) ----
public:
    // The connection type (STOSSTYP 0..6) of the checked button; -1 when none is checked.
    int get_verbindungstyp() const;
    // The CLT layup of panel 1 or 2 as the form chooses it: the own layup of the data
    // object or the catalogue product; null for a solid-timber panel or an unknown
    // product. The caller does not own it.
    CLT_LAYUP* get_bsph_1() const;
    CLT_LAYUP* get_bsph_2() const;
private:
    // A splice-board type (board on top, below or both sides) is checked.
    bool ist_brett_typ() const;
    // The panel-number forms of the slots of panel 1 and 2.
    CLT_LAYUP* get_bsph(int platte) const;
    // The catalogue layup of the panel's product, whether or not an own layup is ticked.
    CLT_LAYUP* produkt_bsph(int platte) const;
    void set_D_Platte(int platte);
    void fill_hersteller_typ(int platte);
    // Panel 2 takes panel 1's manufacturer, product, own-layup choice and thickness.
    void platte_2_folgt();
    // A panel rule puts the board on top in place of a type the panels no longer take
    // (boards on both sides of panels of different thickness, a connector beside a
    // solid-timber panel); the type switch then names the type's change as required by
    // the user's step.
    void typ_oben_erzwingen();
    bool typ_durch_regel = false;

    // ---- minimum spacings and board width (mainwindow47_spacings.cpp) ----
public:
    // The Eurocode 5 minima in mm, from the form's current choices (connection type,
    // panels and cover layers, board, fastener) and the board of the data object: the
    // spacing along the joint, between the rows, and of the rows from the joint edge.
    double get_min_a1();
    double get_min_a2();
    double get_min_rand();
    // The least board width; the board and the panel edge distance it used go where
    // pointers are given.
    double get_min_DeckB(double* brett_rand = nullptr, double* platten_rand = nullptr);
    // Why the calculation refuses the joint while its rows need a wider board than the
    // width box and the input file take; empty while they fit (and for a type without
    // a board).
    QString brett_zu_schmal_text();
private:
    // The least value of sb_deck_b from get_min_DeckB, rounded up, at most the box's
    // maximum.
    void set_min_DeckB_minimum();
    // The row spacing and the rows' distance from the joint edge go up to where the rows
    // still fit the widest board the width box takes; a value beyond stays as it is.
    void brett_abstaende_begrenzen();
    // The least board width takes the least spacings: ticking its "min" ticks the "min"
    // of the row spacing and of the rows' distance from the joint edge. Those the user
    // had not ticked are kept with the values the user had entered, and so is the
    // width; unticking the width's "min" unticks them again and gives the values back
    // (where the user has not unticked them meanwhile, and as far as the joint now
    // takes them).
    struct Min_Eingabe {
        QAbstractButton* min;  // null: the width itself
        QSpinBox* feld;
        int wert;
    };
    std::vector<Min_Eingabe> brett_min_eingaben;

    // ---- typed numbers outside their range (bereich_filter.cpp) ----
    // Refuses them in every spin box of the window and its panels (made last by the
    // constructor, so that it sees every box).
    Bereich_Filter* bereich_filter = nullptr;

    // ---- list entries passed over by keys (auswahl_filter.cpp) ----
    // Applies an entry of every list and of the fastener tree, and the button of every
    // group of exclusive buttons, once the user settles on it (made last by the
    // constructor, beside the filter of typed numbers).
    Auswahl_Filter* auswahl_filter = nullptr;

    // ---- CLT layup dialogs (mainwindow47_dialogs.cpp) ----
    // Runs the layup dialog on the own layup of panel 1 or 2; an accepted layup marks
    // the joint changed and sets the panel's thickness. The dialog's result.
    int eigener_aufbau(int platte);

    // ---- splice board (mainwindow47_board.cpp) ----
    // The five board materials as one exclusive group (made once by the constructor).
    void init_deckbrett_gruppe();
    QButtonGroup* deckbrett_gruppe = nullptr;
    // The MAT_TYP of the checked board material; -1 when none is checked.
    int brett_material() const;
public:
    // The board's grade (role 256 of the grade list); while the list still holds the
    // grades of the material checked before (a click on a material runs the fastener
    // display before the list is refilled), the grade the refill will choose.
    int brett_guete() const;
private:

    // ---- fastener tree and panels set-up (mainwindow47_vm_tree.cpp) ----
    void init_Verbindungsmittel();
    void fill_tree_vm();
    // The tree item of the input file's fastener kind, which data2maske makes current;
    // null when the tree has none (mainwindow47_exchange.cpp).
    QTreeWidgetItem* vm_eintrag_der_datei() const;
    // The fastener kind of the current tree item (its role-256 code), KEINE_VM_ART when
    // no item is current. A negative kind (a group item, or none) is no fastener, and
    // the fastener rules leave everything as it is.
    int vm_art() const;
    // The eight fastener input panels in their order below the tree; null for a panel
    // not built yet.
    std::array<QWidget*, 8> vm_panels() const;
    static constexpr int KEINE_VM_ART = -1;
    // Steel grade code of a freely entered f_u,k in cob_vm_guete.
    static constexpr int STAHLGUETE_FREI = -99;
    // "Vollgewinde" in the thread lists of both user-defined screws.
    static constexpr int GEWINDE_VOLLGEWINDE = 2;

    // ---- fastener panels built when first needed (mainwindow47_vm_panels.cpp) ----
    // Most sessions use one or two fastener kinds: a panel is built when it is first
    // reached and then brought to the state it would have had if built with the window
    // (set up, filled from the data object, connected, watched). A panel whose values
    // differ from a new position's is built with the window, so that the window takes
    // the file's values into its boxes (and names those out of range) as it always did.
    enum Vm_Panel_Nummer : int {
        PANEL_NAGEL,
        PANEL_SONDERNAGEL,
        PANEL_ASSY,
        PANEL_SPAX,
        PANEL_KLAMMER,
        PANEL_SCHRAUBE,
        PANEL_SPAX_ASSY,
        PANEL_UNTERLEG,
        VM_PANEL_ANZAHL
    };
    // A panel, built when reached through -> or its pointer; gebaut() and falls_gebaut()
    // ask without building.
    template <class P>
    class Vm_Panel {
    public:
        Vm_Panel(MainWindow47* fenster, int nummer) : fenster_(fenster), nummer_(nummer) {}
        Vm_Panel(const Vm_Panel&) = delete;
        Vm_Panel& operator=(const Vm_Panel&) = delete;
        P* get() const {
            if (!panel_) fenster_->vm_panel_bauen(nummer_);
            return panel_;
        }
        P* operator->() const { return get(); }
        operator P*() const { return get(); }
        bool gebaut() const { return panel_ != nullptr; }
        P* falls_gebaut() const { return panel_; }

    private:
        friend class MainWindow47;
        MainWindow47* fenster_;
        int nummer_;
        P* panel_ = nullptr;
    };
    void vm_panel_bauen(int nummer);
    // What the window does to a panel once, when it is built (ranges, lists, classes,
    // style).
    void vm_panel_einrichten(int nummer);
    // The panel's values from the data object (mainwindow47_exchange.cpp).
    void vm_panel_fuellen(int nummer);
    // The connections of the wiring table whose senders are widgets of the panel
    // (mainwindow47.cpp).
    void vm_panel_verbinden(int nummer);
    // The panel's values in the data object are those of a new position, which the
    // panel shows and gives back unchanged.
    bool vm_panel_unberuehrt(int nummer) const;
    // The panels the fastener kind's page shows or sets when it is chosen
    // (mainwindow47_vm_switch.cpp).
    static std::array<bool, VM_PANEL_ANZAHL> vm_panels_der_art(int art);
    // The panels' first place in vl_vm_sp1.
    int vm_panel_anfang = 0;
    // Done for the panels built so far: filled from the data object, connected, marked
    // for changes.
    bool vm_panels_gefuellt = false;
    bool vm_panels_verbunden = false;
    bool aenderungen_markiert = false;
    // The font updateAllWidgets gave every widget, for those built after it.
    std::optional<QFont> alle_schrift;
    // Gives a widget built later what the window gave all widgets before (their font;
    // mainwindow47_settings.cpp, beside updateAllWidgets).
    void wie_alle_widgets(QWidget* neu) const;

    // ---- special-nail load-bearing classes (mainwindow47_vm_klassen.cpp) ----
    // The class buttons that are not offered (1, 2, A, B): disabled, and disabled again
    // when left.
    std::array<QAbstractButton*, 4> sondernagel_klassen_nicht_angeboten() const;
    void init_sondernagel_klassen();
    // After the record's classes are in the panel: those of a special nail of the file
    // stay selectable while checked.
    void sondernagel_klassen_aus_datei();
    // A special nail chosen: a set whose checked class is not offered (or none is
    // checked) takes the offered default, 3 and C.
    void sondernagel_klassen_waehlen();

    // ---- fastener catalogue files (mainwindow47_catalogues.cpp) ----
    // At opening: one message naming each catalogue file that is missing or unreadable.
    void kataloge_melden();
    // The catalogue that the current fastener needs and that cannot be read; null when
    // it needs none (a user-defined fastener, dowels, bolts) or when it is loaded.
    const VM_KATALOG_DATEI* fehlender_katalog() const;
    // Why such a fastener cannot be calculated, naming the file.
    static QString katalog_fehlt_text(const VM_KATALOG_DATEI& datei);
    // The current kind takes its sizes from its panel's own values ("frei"), not from
    // the lists.
    bool vm_groesse_frei() const;

    // ---- fastener diameters and lengths (mainwindow47_vm_lists.cpp) ----
    // A kind chosen comes with a size the joint allows: where the check of the
    // connection refuses the size the lists stand on, the first allowed length of that
    // diameter that it accepts takes its place, else the first allowed diameter and
    // length (in list order); where none does, the size stays. Only in the finished
    // window, whose form holds the whole joint.
    void zulaessige_groesse_waehlen();
    // The diameter of list entry i with its lengths, those the joint allows enabled.
    void durchmesser_setzen(int i);
    // Whether the check of the connection accepts the fastener as the form stands
    // (mainwindow47_calc.cpp).
    bool vm_pruefung_besteht();

    // ---- fastener kind switch (mainwindow47_vm_switch.cpp) ----
    // Step 5 of the switch: every panel, list, grade widget and option box hidden.
    void vm_seite_zuruecksetzen();
    // The kind's diameters into cob_vm_d: "4.20 mm", the diameter as data.
    void vm_durchmesser_fuellen(int art);
    // The grade of the kind's branch: the record's on its first visit, else (and for a
    // grade the list does not offer) the default FK 4.6, or the first where it is not offered.
    void vm_guete_waehlen(QComboBox* box, bool* besucht);
    // First visits of the branches with a steel grade (one window per program run).
    bool besucht_holzschraube = false;
    bool besucht_bolzen = false;
    bool besucht_duebel = false;

    // ---- calculation run and verification display (mainwindow47_calc.cpp) ----
    // Set while the fastener kind switch rebuilds the page: the fastener is evaluated
    // once the switch is done (the tree's last slot), not on the way, while the page
    // shows half of one kind and half of the other.
    bool vm_wechsel_laeuft = false;

    // ---- fastener options (mainwindow47_vm_options.cpp) ----
    // The user-defined nail's least diameter, which check_vm_benutzerdefiniert sets
    // whatever the kind: set once it has run (for a nail panel built later).
    void nagel_d_minimum();
    bool nagel_d_minimum_gesetzt = false;
    // The washer the user had entered for the user-defined ASSY screw, while a
    // countersunk head has it follow its washer series.
    std::optional<double> assy_scheibe_eingabe;
    // Whether each predrilling box was checked after its last click.
    bool vorgebohrt_geklickt = false;
    bool vorgebohrt_12_8_1_8_geklickt = false;

    // ---- connection type switch (mainwindow47_type_switch.cpp) ----
    // Run by setActivitys when the checked connection type is not the one the form was
    // settled for: applies the new type's rules,
    // gives a type the user comes back to what the user had entered for it (unless
    // changed meanwhile) and names in one message each field the new type required to
    // change (field, before, after).
    void verbindungstyp_wechseln();
    // The fields a type may change: the whole fastener (kind, size, grades, f_u,k, its
    // options, the user-defined screws' thread and the user-defined lengths), then the
    // rows' distance from the joint edge and the board's width, in the order they are
    // given back (a kind refills the lists, a diameter the lengths, a grade sets f_u,k,
    // the rows' distance the board's least width).
    static constexpr int TYP_FELDER = 22;
    static constexpr int TYP_FELD_RAND = TYP_FELDER - 2;
    static constexpr int TYP_FELD_BREITE = TYP_FELDER - 1;
    // A field as the form shows it: its text, its number (spin boxes) and whether it
    // is shown with the fastener now chosen.
    struct Typ_Wert {
        QString text;
        double zahl = 0.0;
        bool gezeigt = false;
    };
    struct Typ_Feld {
        QString name;
        QWidget* widget;
        QString einheit;  // after a number: " mm"
        // A size, compared by its number: the list and the panel of a user-defined
        // screw write the same length differently ("100 mm", "100.0").
        bool nach_zahl = false;
        Typ_Wert lesen() const;
        bool gleich(const Typ_Wert& a, const Typ_Wert& b) const;
        // A check box the rules have greyed keeps the state they gave it.
        void setzen(const Typ_Wert& wert) const;
    };
    std::array<Typ_Feld, TYP_FELDER> typ_felder() const;
    using Typ_Eingaben = std::array<Typ_Wert, TYP_FELDER>;
    // A type left: what the user had entered for it, what the fields held after the
    // last switch, which of them the user has changed since, and which of the entries
    // are what the type's own rules had put in (no entry of the user).
    struct Typ_Gedaechtnis {
        bool bekannt = false;
        Typ_Eingaben eingabe;
        Typ_Eingaben stand;
        std::array<bool, TYP_FELDER> geaendert = {};
        std::array<bool, TYP_FELDER> erzwungen = {};
    };
    Typ_Eingaben typ_eingaben() const;
    // `regeln`: the fields the new type's rules have changed.
    void typ_eingaben_zurueck(const Typ_Gedaechtnis& g, const std::array<bool, TYP_FELDER>& regeln);
    std::array<Typ_Gedaechtnis, 7> typ_gedaechtnis;
    // The current type: the fields after the switch into it, and those that hold what
    // a type's rules put in rather than the user's entry.
    Typ_Eingaben typ_stand;
    std::array<bool, TYP_FELDER> typ_erzwungen = {};
    // The type the form was last settled for; -1 until the constructor is done.
    int typ_aktuell = -1;
    // The constructor is done: the form holds the whole joint.
    bool aufgebaut = false;
    bool typ_wechsel_laeuft = false;

    // ---- values the rules change (mainwindow47_rule_changes.cpp) ----
    // While one lives, the window's rules run. What they change of the fields the user
    // types and the rules bound (the spacings, the rows' distance from the joint edge,
    // the board's width, the fastener's size, b_in) is named in one message once the
    // user's step is done: field, before and after, as the type switch names what a
    // connection type requires. A field on its "min" follows its minimum by the user's
    // choice and is not named. `ursache` names what the user changed, where known. A
    // number typed into a box is a step once it is entered (Return, or the focus leaves
    // the box): the boxes take no number before (bereich_filter.h).
    //
    // A step that itself changes such a field before the rules run (a fastener kind
    // fills the size lists anew) opens its run as `schritt`: every field that then shows
    // another value than before the step is named, from the value it showed before the
    // step, whether the step or the rules put the new one in (a kind's diameter too).
    class Regel_Lauf {
    public:
        Regel_Lauf(MainWindow47* w, const QString& ursache, bool schritt = false);
        Regel_Lauf(MainWindow47* w, const QObject* ursache, bool schritt = false);
        ~Regel_Lauf();
        Regel_Lauf(const Regel_Lauf&) = delete;
        Regel_Lauf& operator=(const Regel_Lauf&) = delete;
    private:
        MainWindow47* w_;
    };
    struct Regel_Feld {
        Typ_Feld feld;
        const QAbstractButton* min;  // the field's "min" box, if it has one
        // What the value belongs to: the fastener kind for its size and options, the
        // manufacturer for a product; empty for a value of the joint itself.
        QString zusammenhang = {};
    };
    std::vector<Regel_Feld> regel_felder() const;
    // The fields as they stood before the first rule of the user's step ran, and as
    // they showed when a step that changes them itself began.
    std::vector<Typ_Wert> regel_vorher;
    std::vector<Typ_Wert> regel_gezeigt;
    // Fields the user's step changes although their "min" is ticked (the program ticked
    // it in this step), and fields the step gives back what the user had entered.
    QList<const QWidget*> regel_min_genannt;
    QList<const QWidget*> regel_wieder;
    QString regel_ursache;
    int regel_tiefe = 0;
    // The rows need a wider board than the width takes, and the user has been told (or
    // it was so when the window opened).
    bool brett_zu_schmal_gesagt = false;
    // "field: before → after" of each field the rules changed since the step began,
    // leaving out the fields in `ohne`; what is taken counts as named. A field given
    // back goes to `wieder`.
    QStringList regel_aenderungen_nehmen(const QList<const QWidget*>& ohne, QStringList* wieder);
    // The note of a step: what `wer` ('Die Eingabe "…"', 'Der Verbindungstyp "…"')
    // required to change, and what it gave back of the user's entries.
    static QString aenderungen_text(const QString& wer, const QStringList& erfordert, const QStringList& wieder);
    // The `wer` of a step's note: the input the user changed, named where the window
    // knows its name.
    static QString eingabe_wer(const QString& ursache);
    // The message of the step, once its rules have all run.
    void regel_aenderungen_nennen();
    // A number typed into a box or a load-table cell and not yet entered is entered (as
    // Return enters it), and an entry the keys have marked in a list is applied, before
    // an action reads the form.
    void eingabe_uebernehmen();

    // ---- entries the rules replaced, given back (mainwindow47_rule_entries.cpp) ----
    // A value a rule changed of what the user had entered (a longer screw for a thicker
    // diameter, the rows further from the joint edge, a wider board, a thickness the
    // board's material does not take) comes back to the user's entry once no rule needs
    // the change any more, at the end of the step that makes it possible, and the note
    // names it as given back, as the connection type names what it gives back: a choice
    // and its way back leave the joint as it was. The fastener's size and options are
    // entries of the kind they were entered for, a product of its manufacturer: they come
    // back with that kind or manufacturer, which another one leaves to its own rules.
    // Per field of regel_felder(), by what the value belongs to: the user's entry a rule
    // (or another kind, another manufacturer) has replaced.
    std::vector<QHash<QString, Typ_Wert>> regel_eingaben;
    // The fields as the last step left them, and as they stood when this step began (the
    // user's own change made).
    std::vector<Typ_Wert> regel_stand;
    std::vector<Typ_Wert> regel_anfang;
    std::vector<QString> regel_anfang_zusammenhang;
    // The step switched the connection type, which gives back its own fields itself.
    bool regel_typ_wechsel = false;
    // The fastener kind whose size and options the page shows: set once the kind switch
    // has filled them (the tree shows the new kind before).
    int vm_seite_art = -1;
    // At the step's first rule: what the user changed since the last step is the
    // user's entry now; the fields as the step begins.
    void eingaben_anfangen();
    // The user has changed the field `feld` in this step (a box entered, an entry
    // chosen): its value is the user's entry.
    void eingabe_des_nutzers(const QObject* feld);
    // The entries the step's rules have replaced so far are kept; then each entry a rule
    // had replaced and the joint now takes again is given back (fields in `ohne`
    // excepted), in the order the values depend on each other: what the step changed
    // without needing to comes back at once, unnamed.
    void eingaben_zurueckgeben(const QList<const QWidget*>& ohne);
    // At the step's end: entries back in their fields, or of another kind or product,
    // are no longer kept; the fields as the step leaves them.
    void eingaben_merken();

    // ---- members, in the order of the class description ----
    QStandardItemModel* ml_schnittgroessen = nullptr;
    QString myStyleSheet;
    Vm_Panel<VM_BEN_NAGEL> vm_ben_nagel{this, PANEL_NAGEL};
    Vm_Panel<VM_BEN_ASSY> vm_ben_assy{this, PANEL_ASSY};
    Vm_Panel<VM_BEN_SPAX> vm_ben_spax{this, PANEL_SPAX};
    Vm_Panel<VM_BEN_KLAMMER> vm_ben_klammer{this, PANEL_KLAMMER};
    Vm_Panel<VM_BEN_SCHRAUBE> vm_ben_schraube{this, PANEL_SCHRAUBE};
    Vm_Panel<VM_SPAX_ASSY> vm_spax_assy{this, PANEL_SPAX_ASSY};
    Vm_Panel<VM_UNTERLEG> vm_unterleg{this, PANEL_UNTERLEG};
    Vm_Panel<VM_BEN_SONDERNAGEL> vm_ben_sondernagel{this, PANEL_SONDERNAGEL};
    NA_SelectDialog* naDialog = nullptr;  // no parent; built when first asked for (na_dialog)
    SpinBoxDelegate* spinDelegates[4] = {};
    QColor farbe_ok;
    QColor farbe_fehler;
    QGridLayout* gl_ergebnisse = nullptr;
    QLabel* lb_nachweis[ERGEBNIS_ZEILEN] = {};
    QLabel* lb_ausnutzung[ERGEBNIS_ZEILEN] = {};
    QProgressBar* prb_ausnutzung[ERGEBNIS_ZEILEN] = {};
    // An error that stopped the calculation, in place of the bars (object name
    // "lb_ergebnis_fehler"), broken between its phrases; hidden while there is none.
    Phrasen_Label* lb_ergebnis_fehler = nullptr;
    QString style_gruen;
    QString style_rot;

    // ---- construction and wiring (mainwindow47.cpp) ----
    int eigene_aenderungen = 0;
    // While data2maske appends the load cases, the table is measured once after the
    // last row instead of after every row (measuring is most of a row's cost).
    bool lastzeilen_werden_gefuellt = false;
    // The input file was damaged when the window read it and has not been replaced yet.
    bool eingabe_beschaedigt = false;
    // The position's files as the window read them or last wrote them.
    Datei_Stand eingabe_stand;
    Datei_Stand vorbemerkungen_stand;
    // The numbers that data2maske put into boxes, as the file held them.
    Datei_Felder datei_felder;
    // After construction: one message naming each number of the file that lay outside
    // its box's range (the box holds its limit, or a board width its least value), and
    // why; the window then counts as modified (mainwindow47_file_values.cpp).
    void begrenzte_werte_melden();
    // Why the box's range did not hold the file's number `wert`: below the least value
    // of a spacing or the board's width the rule of that value (a steel or aluminium
    // plate's "p2 = 2.4 d0 = 16.8 mm mit d0 = 7 mm"), else the range.
    QString datei_grund(const QAbstractSpinBox* box, double wert);
};
