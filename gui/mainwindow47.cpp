// Construction of the main window, its wiring, the modified state and the annex choice.
#include "mainwindow47.h"

#include <QAbstractSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <algorithm>
#include <QGridLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QProgressBar>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QTabWidget>
#include <QStandardItemModel>
#include <QTreeWidget>

#include "app/ctext_convert.h"
#include "app/fram52_data.h"
#include "app/fram52_file_format.h"
#include "app/startup.h"
#include "auswahl_filter.h"
#include "bereich_filter.h"
#include "busy_window.h"
#include "eingabe_bereich.h"
#include "liste_beim_oeffnen.h"
#include "catalogues/mat_names.h"
#include "catalogues/vm_katalog.h"
#include "clt/clt_access.h"
#include "form_resources.h"
#include "lqt_view.h"
#include "na_selectdialog.h"
#include "nad/nad_parameter_set.h"
#include "phrasen_umbruch.h"
#include "vm_ben_assy.h"
#include "vm_ben_klammer.h"
#include "vm_ben_nagel.h"
#include "vm_ben_schraube.h"
#include "vm_ben_sondernagel.h"
#include "vm_ben_spax.h"
#include "vm_spax_assy.h"
#include "vm_unterleg.h"

namespace {

constexpr int CLT_LINIEN = 24;          // product lines of the CLT catalogue
constexpr int CLT_PRODUKT = -10;        // role 257 of a CLT line in the panel lists
constexpr int VOLLHOLZ_ARTEN = 4;       // softwood, hardwood and the two glulam kinds

const char* const STYLE_BALKEN_GRUEN =
    "QProgressBar {border: 2px solid grey; border-radius: 3px; text-align: center; background-color: #FFFFFF;} "
    "QProgressBar::chunk {background-color: #006400; width: 10px; margin: 0.5px; }";
const char* const STYLE_BALKEN_ROT =
    "QProgressBar {border: 2px solid grey; border-radius: 3px; text-align: center; background-color: #FFFFFF;} "
    "QProgressBar::chunk {background-color: #cc0000; width: 10px; margin: 0.5px; }";

// Connects one signal of several senders to one slot, in the order of the senders.
template <class Sender, class Signal, class Slot>
void connect_all(MainWindow47* w, std::initializer_list<Sender*> senders, Signal signal, Slot slot) {
    for (Sender* s : senders) QObject::connect(s, signal, w, slot);
}

} // namespace

MainWindow47::MainWindow47() : QMainWindow(nullptr) {
    // Everything the constructor puts into the widgets is the program's own doing.
    Eigene_Aenderung aufbau(this);

    // The fastener catalogues (a filled table returns at once); the two Simpson
    // catalogues are loaded only here.
    Stift_Kataloge_Laden();
    Read_Ec5_Simpson_CNA();
    Read_Ec5_Simpson_CSA();
    kataloge_melden();

    // The position's input, before any widget exists; what its files hold now is what a
    // save must not write over unasked when someone else changes it.
    datei_staende_merken();
    // A new position has no input file yet: it starts from the defaults (and the remarks
    // the position may have) without an error box.
    bool eingabe_gelesen = false;
    if (QFileInfo::exists(QFile::decodeName(Eingabe_Datei)))
        eingabe_gelesen = Daten.read_data() != 0;
    else
        fram52_datei::Vorbemerkungen_Lesen(Vorbemerkungen_Datei, &Daten.druck.vorbemerkungen);
    eingabe_beschaedigt = Eingabe_Fehlerzeile > 0;
    if (eingabe_beschaedigt) beschaedigte_eingabe_melden();

    // The form (with the compiled-in pictures it shows).
    initFormResources();
    {
        const Liste_Beim_Oeffnen listen_spaeter;
        setupUi(this);
    }
    init_deckbrett_gruppe();

    // Rows of fasteners and the load-duration classes of the imposed load.
    for (int n = 1; n <= 5; ++n) cob_reihig->addItem(QStringLiteral("%1-reihig").arg(n), n);
    const char* const kled_texte[] = {"ständig", "lang", "mittel", "kurz", "sehr kurz", "kurz / sehr kurz"};
    for (int k = 0; k < 6; ++k) cob_kled_nutzlast->addItem(QString::fromUtf8(kled_texte[k]), k);

    init_Verbindungsmittel();
    loadSettings();

    // The panel lists: the CLT product lines, then the solid-timber kinds.
    const QFontMetrics fm(cob_hersteller_1->font());
    int breiteste = 0;
    for (int i = 0; i < CLT_LINIEN; ++i) {
        const QString name = CText_to_QString(Bsph_Hersteller_Name(i));
        breiteste = std::max(breiteste, fm.horizontalAdvance(name));
        for (QComboBox* box : {cob_hersteller_1, cob_hersteller_2}) {
            box->addItem(name, i);
            box->setItemData(box->count() - 1, CLT_PRODUKT, Qt::UserRole + 1);
        }
    }
    cob_hersteller_1->setMinimumWidth(breiteste + 30);
    cob_hersteller_2->setMinimumWidth(breiteste + 30);
    for (QComboBox* box : {cob_hersteller_1, cob_hersteller_2}) {
        for (int k = 0; k < VOLLHOLZ_ARTEN; ++k) {
            box->addItem(CText_to_QString(Mat_Name(static_cast<MAT_TYP>(k), -1)), k);
            box->setItemData(box->count() - 1, k, Qt::UserRole + 1);
        }
    }
    cob_hersteller_1->adjustSize();

    // The load table.
    init_schnittgroessen();

    // Resin-coated nails are always assumed.
    Daten.vm.geharzt = 1;
    cb_geharzt->setEnabled(false);

    data2maske();
    {
        // Told of a column's new width, the table would lay out its header as soon as
        // the window waits for events, although its page is not shown yet; it is laid out
        // with its columns when it first shows.
        const QSignalBlocker kopf(tv_schnittgroessen->header());
        tv_schnittgroessen->setColumnWidth(0, 200);
        for (int c = 1; c <= 4; ++c) tv_schnittgroessen->setColumnWidth(c, 110);
        tv_schnittgroessen->setColumnWidth(5, 180);
    }

    // The result rows.
    init_ergebnis_zeilen();

    // The national-annex dialog is built when it is first asked for (na_dialog).

    // The smallest size the layout allows, at the restored position.
    resize(QSize(0, 0));

    // Saved state.
    actionDaten_sichern->setEnabled(false);
    Daten.clean = true;
    show_clean_state();

    // 18.-20.
    check_D_equal();
    show_Verbindungsmittel(1);
    setConnections();

    // 21.-23.
    setWindowTitle(QStringLiteral("J7-ZOBR, ") + Positions_Titel + QStringLiteral("[*]"));
    setMyStyleSheet(QString());
    setActivitys();
    // A panel that is not user-defined shows the catalogue fastener; while the form was
    // built its boxes were clamped to the ranges of a joint not yet complete (the
    // file's panel thickness before the layup's, a board thickness or connection type
    // the rules then changed). Shown once more in the joint as it now stands, the values
    // are those the next opening of the saved file shows too.
    set_frei_l();

    // The evaluation has set the least board width: now every number of the file that
    // a box could not take is known.
    // Only a file read whole: the values behind a damaged line are the program's own.
    if (eingabe_gelesen) begrenzte_werte_melden();
    datei_felder.clear();
    typ_aktuell = get_verbindungstyp();

    // Last, so that marking the window modified runs after every other slot.
    connect_change_marking(this);
    aenderungen_markiert = true;

    install_shortcuts();
    install_busy_window();
    // With its style sheet and its contents the window knows its size: whole on the screen.
    fenster_einpassen();
    bereich_filter = new Bereich_Filter(this);
    bereich_filter->Ueberwachen(this);
    auswahl_filter = new Auswahl_Filter(this);
    auswahl_filter->Ueberwachen(this);
    // A refused number of a page no longer shown would be taken for one of the page now
    // shown.
    connect(tabWidget, &QTabWidget::currentChanged, this, [this] { Eingabe_Bereich_Zuruecknehmen(this); });
    brett_zu_schmal_gesagt = !brett_zu_schmal_text().isEmpty();
    aufgebaut = true;
}

MainWindow47::~MainWindow47() {
    // The window may go at any moment, shown or not, whatever has the focus. Its base
    // class first hides it, which takes the focus from the box being typed into: the box
    // enters its number and says so, and a cell editor hands its value back. The
    // window's rules must not run then on a window whose members are already gone: its
    // watchers of typed numbers and of list entries go first, and nothing of its widgets
    // reaches it any more.
    delete bereich_filter;
    bereich_filter = nullptr;
    delete auswahl_filter;
    auswahl_filter = nullptr;
    for (QObject* teil : findChildren<QObject*>()) disconnect(teil, nullptr, this, nullptr);
    disconnect(&Daten, nullptr, this, nullptr);
    // The annex dialog has no parent; it goes with the window, which lives until the
    // event loop has ended.
    delete naDialog;
}

void MainWindow47::init_ergebnis_zeilen() {
    style_gruen = QString::fromLatin1(STYLE_BALKEN_GRUEN);
    style_rot = QString::fromLatin1(STYLE_BALKEN_ROT);
    gl_ergebnisse = new QGridLayout(gb_ergebnisse);
    gb_ergebnisse->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    farbe_ok = QColor(188, 255, 207);
    farbe_fehler = QColor(255, 153, 153);
    const QFontMetrics fm(font());
    // Made on the group their layout puts them in, in the layout's order: made apart and
    // moved there, each widget's font, palette and style were worked out twice.
    for (int i = 0; i < ERGEBNIS_ZEILEN; ++i) {
        lb_nachweis[i] = new QLabel(QStringLiteral(" "), gb_ergebnisse);
        prb_ausnutzung[i] = new QProgressBar(gb_ergebnisse);
        lb_ausnutzung[i] = new QLabel(QString::number(0.0, 'f', 0) + QStringLiteral(" %"), gb_ergebnisse);
        prb_ausnutzung[i]->setRange(0, 120);
        prb_ausnutzung[i]->setValue(0);
        prb_ausnutzung[i]->setTextVisible(false);
        prb_ausnutzung[i]->setStyleSheet(style_gruen);
        lb_nachweis[i]->setFont(font());
        lb_ausnutzung[i]->setFont(font());
        lb_nachweis[i]->hide();
        lb_ausnutzung[i]->hide();
        prb_ausnutzung[i]->hide();
        prb_ausnutzung[i]->setMaximumHeight(fm.height());
        gl_ergebnisse->addWidget(lb_nachweis[i], i, 0);
        gl_ergebnisse->addWidget(prb_ausnutzung[i], i, 1);
        gl_ergebnisse->addWidget(lb_ausnutzung[i], i, 2);
    }
    lb_ergebnis_fehler = new Phrasen_Label(gb_ergebnisse);
    lb_ergebnis_fehler->setObjectName(QStringLiteral("lb_ergebnis_fehler"));
    lb_ergebnis_fehler->setStyleSheet(QStringLiteral("QLabel { color : red; }"));
    lb_ergebnis_fehler->hide();
    // In place of the first rows, which are hidden while it shows.
    gl_ergebnisse->addWidget(lb_ergebnis_fehler, 0, 0, 1, 3);

    // Why the calculator is greyed, on every page; a message of the status bar (a number
    // refused) stands in front of it while it shows. Its text does not widen the window.
    lb_rechnen_grund = new QLabel(statusbar);
    lb_rechnen_grund->setObjectName(QStringLiteral("lb_rechnen_grund"));
    lb_rechnen_grund->setStyleSheet(QStringLiteral("QLabel { color : red; }"));
    lb_rechnen_grund->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lb_rechnen_grund->hide();
    statusbar->addWidget(lb_rechnen_grund, 1);
}

void MainWindow47::setConnections() {
    using W = MainWindow47;
    const auto index_changed = QOverload<int>::of(&QComboBox::currentIndexChanged);
    const auto double_changed = QOverload<double>::of(&QDoubleSpinBox::valueChanged);
    const auto int_changed = QOverload<int>::of(&QSpinBox::valueChanged);

    // 1.-12. Fastener kind, lists and options (those of the panels' widgets: the
    // panels' own connections, vm_panel_verbinden).
    connect(tree_vm, &QTreeWidget::currentItemChanged, this, &W::switch_method);
    connect(cob_vm_d, index_changed, this, &W::fill_cb_vm_l_check);
    connect(cob_vm_l, index_changed, this, &W::set_frei_l);
    connect(cob_vm_guete, index_changed, this, &W::set_fuk_guete);
    connect(cob_vm_d, index_changed, this, &W::set_auto_unterleg);
    connect(cb_vorgebohrt, &QAbstractButton::toggled, this, &W::check_vorgebohrt);
    connect(cob_vm_d, index_changed, this, &W::check_vorgebohrt);
    connect(cb_vorgebohrt, &QAbstractButton::clicked, this, &W::uncheck_vorgebohrt);
    connect(cb_vorgebohrt_12_8_1_8, &QAbstractButton::clicked, this, &W::uncheck_vorgebohrt_12_8_1_8);
    connect(cb_mindestdicke_t, &QAbstractButton::toggled, this, &W::ask_mindestdicke_t);

    // 13.-15. Saving and leaving, by name.
    connect(actionDaten_sichern, SIGNAL(triggered()), this, SLOT(fileSave()));
    connect(actionEnde, SIGNAL(triggered()), this, SLOT(ExitClicked()));
    connect(&Daten, SIGNAL(data_saved()), this, SLOT(setClean()));

    // 16.-24. Panels and connection type.
    connect(cob_hersteller_1, index_changed, this, &W::fill_hersteller_typ_1);
    connect(cob_hersteller_2, index_changed, this, &W::fill_hersteller_typ_2);
    connect(sb_d_Platte1, &QAbstractSpinBox::editingFinished, this, &W::setActivitysTyp_2);
    connect_all<QAbstractSpinBox>(this, {sb_d_Platte1, sb_d_Platte2}, &QAbstractSpinBox::editingFinished,
                                  &W::check_D_equal);
    connect(cob_hersteller_typ_2, index_changed, this, &W::check_D_equal);
    connect(cob_hersteller_1, index_changed, this, &W::set_D_Platte1);
    connect(cob_hersteller_2, index_changed, this, &W::set_D_Platte2);
    connect(cob_hersteller_typ_1, index_changed, this, &W::set_D_Platte1);
    connect(cob_hersteller_typ_2, index_changed, this, &W::set_D_Platte2);
    connect_all<QAbstractButton>(this,
                                 {cb_hersteller_benutzerdef_1, cb_hersteller_benutzerdef_2, rb_decklagen_para_1,
                                  rb_decklagen_senk_1, rb_decklagen_para_2, rb_decklagen_senk_2, rbDeckOben,
                                  rbDeckUnten, rbDeckBeidseitg, rbSLOT, rbX_FIX_C45, rbX_FIX_C90, rbVollgewinde,
                                  rbDeckSperrholz, rbDeckStahl, rbDeckAlu, cb_BSPH_equal},
                                 &QAbstractButton::toggled, &W::setActivitys);
    QAbstractButton* const brett_material[] = {rbDeckSperrholz, rbDeckOSB, rbDeckNH, rbDeckStahl, rbDeckAlu};
    for (QAbstractButton* b : brett_material) connect(b, &QAbstractButton::clicked, this, &W::setActivitys);
    connect_all<QSpinBox>(this, {sb_deck_b, sb_Vm_a2, sb_VM_rand}, int_changed, &W::setActivitys);
    connect(cob_reihig, index_changed, this, &W::setActivitys);

    // 25.-28. Actions.
    for (QAction* a : {actionCalculation, actionDruckvorschau, actionDrucken})
        connect(a, SIGNAL(triggered()), this, SLOT(startCalculation()));
    connect(actionHilfe, &QAction::triggered, this, &W::show_helpview);
    connect(tree_vm, &QTreeWidget::currentItemChanged, this, &W::setActivitys);
    connect(actionNationalerAnhang, &QAction::triggered, this, [this] { na_dialog()->show(); });

    // 29.-40. Fastener re-evaluation.
    connect(rbVmBeidseitig, &QAbstractButton::toggled, this, &W::check_allowed_screws);
    connect(cob_vm_d, index_changed, this, &W::check_allowed_screws);
    connect(tree_vm, &QTreeWidget::currentItemChanged, this, &W::connect_Verbindungsmittel);
    connect_all<QComboBox>(this, {cob_vm_l, cob_vm_guete}, index_changed, &W::connect_Verbindungsmittel);
    connect(cb_vorgebohrt, &QAbstractButton::toggled, this, &W::connect_Verbindungsmittel);
    connect_all<QComboBox>(this,
                           {cob_vm_d, cob_hersteller_1, cob_hersteller_2, cob_hersteller_typ_1, cob_hersteller_typ_2},
                           index_changed, &W::connect_Verbindungsmittel);
    connect_all<QAbstractButton>(this, {cb_passbolzen, cb_gewindestange, cb_vorgebohrt, cb_vorgebohrt_12_8_1_8},
                                 &QAbstractButton::clicked, &W::connect_Verbindungsmittel);
    connect_all<QAbstractButton>(this, {cb_geharzt, cb_mindestdicke_t}, &QAbstractButton::toggled,
                                 &W::connect_Verbindungsmittel);
    connect_all<QAbstractButton>(
        this,
        {rbDeckSperrholz, rbDeckOSB, rbDeckNH, rbDeckStahl, rbDeckAlu, rb_deckbrett_para, rb_deckbrett_senk,
         rb_decklagen_para_1, rb_decklagen_senk_1, rb_decklagen_para_2, rb_decklagen_senk_2, rbDeckOben, rbDeckUnten,
         rbDeckBeidseitg, rbVollgewinde, rbX_FIX_C45, rbX_FIX_C90, rbSLOT, rb_nkl1, rb_nkl2},
        &QAbstractButton::clicked, &W::connect_Verbindungsmittel);
    connect(sb_deck_t, double_changed, this, &W::connect_Verbindungsmittel);
    // The board's grade is input of the fastener and of the board as the thickness is:
    // a grade the panels' service class or the thickness does not admit is said at once.
    connect(cobDecklageGuete, index_changed, this, &W::connect_Verbindungsmittel);
    connect_all<QSpinBox>(this, {sb_tgap, sb_bin}, int_changed, &W::connect_Verbindungsmittel);

    // An edited load-table cell.
    connect(ml_schnittgroessen, &QStandardItemModel::itemChanged, this, &W::setDirty);
    connect(ml_schnittgroessen, &QStandardItemModel::itemChanged, this, &W::ml_schnittgroessen_click);
    connect(ml_schnittgroessen, &QStandardItemModel::itemChanged, this, &W::set_kled_nutzlast_auto);

    // 42.-50. Dialogs, board and spacings.
    connect(pb_hersteller_benutzerdef_1, SIGNAL(clicked()), this, SLOT(MatFreiEinstellungen_1()));
    connect(pb_hersteller_benutzerdef_2, SIGNAL(clicked()), this, SLOT(MatFreiEinstellungen_2()));
    for (QAbstractButton* b : brett_material) connect(b, &QAbstractButton::clicked, this, &W::fill_cb_Decklage);
    connect(cb_Vm_a1, &QAbstractButton::toggled, this, &W::set_min_a1);
    connect(cb_Vm_a2, &QAbstractButton::toggled, this, &W::set_min_a2);
    connect(cbDeckbrett_min, &QAbstractButton::toggled, this, &W::set_min_DeckB);
    connect(cb_Vm_rand, &QAbstractButton::toggled, this, &W::set_VM_rand);
    connect(cb_kled_nutzlast_auto, &QAbstractButton::toggled, this, &W::set_kled_nutzlast_auto);
    connect(actionEinstellungen, &QAction::triggered, this, &W::Einstellungen);

    // The panels built so far; one built later is connected when it is built.
    for (int n = 0; n < VM_PANEL_ANZAHL; ++n)
        if (vm_panels()[n]) vm_panel_verbinden(n);
    vm_panels_verbunden = true;
}

void MainWindow47::vm_panel_verbinden(int nummer) {
    using W = MainWindow47;
    const auto index_changed = QOverload<int>::of(&QComboBox::currentIndexChanged);
    const auto double_changed = QOverload<double>::of(&QDoubleSpinBox::valueChanged);
    // Per signal in the order of the wiring table: the panel's own slot, then the
    // fastener's evaluation (and, connected last of all, the change marking).
    const auto frei = [this](QGroupBox* g) {
        connect(g, &QGroupBox::toggled, this, &W::check_vm_benutzerdefiniert);
        connect(g, &QGroupBox::toggled, this, &W::connect_Verbindungsmittel);
    };
    const auto scheibe = [this](QAbstractButton* b) {
        connect(b, &QAbstractButton::toggled, this, &W::set_auto_unterleg);
        connect(b, &QAbstractButton::toggled, this, &W::connect_Verbindungsmittel);
    };
    switch (nummer) {
    case PANEL_NAGEL: frei(vm_ben_nagel->gb_frei); break;
    case PANEL_SONDERNAGEL: {
        VM_BEN_SONDERNAGEL* sn = vm_ben_sondernagel;
        frei(sn->gb_frei);
        connect_all<QAbstractButton>(this,
                                     {sn->rb_TFKL1, sn->rb_TFKL2, sn->rb_TFKL3, sn->rb_TFKLA, sn->rb_TFKLB,
                                      sn->rb_TFKLC, sn->rb_TFKLD, sn->rb_TFKLE, sn->rb_TFKLF},
                                     &QAbstractButton::clicked, &W::connect_Verbindungsmittel);
        break;
    }
    case PANEL_ASSY: {
        VM_BEN_ASSY* a = vm_ben_assy;
        scheibe(a->cb_ben_du_auto);
        scheibe(a->rb_u_gedreht);
        connect(a->sb_ben_d, double_changed, this, &W::set_auto_unterleg);
        connect(a->sb_ben_d, double_changed, this, &W::connect_Verbindungsmittel);
        connect(a->cob_ben_kopf, index_changed, this, &W::set_auto_unterleg);
        connect(a->cob_ben_kopf, index_changed, this, &W::connect_Verbindungsmittel);
        connect(a->cob_ben_gewinde, index_changed, this, &W::set_assy_benutzer);
        connect(a->cob_ben_gewinde, index_changed, this, &W::connect_Verbindungsmittel);
        break;
    }
    case PANEL_SPAX:
        connect(vm_ben_spax->cob_ben_gewinde, index_changed, this, &W::set_spax_benutzer);
        connect(vm_ben_spax->cob_ben_gewinde, index_changed, this, &W::connect_Verbindungsmittel);
        break;
    case PANEL_KLAMMER: frei(vm_ben_klammer->gb_frei); break;
    case PANEL_SCHRAUBE:
        frei(vm_ben_schraube->gb_frei);
        scheibe(vm_ben_schraube->cb_frei_schraube_du_auto);
        connect(vm_ben_schraube->sb_frei_schraube_d, double_changed, this, &W::set_auto_unterleg);
        connect(vm_ben_schraube->sb_frei_schraube_d, double_changed, this, &W::connect_Verbindungsmittel);
        break;
    case PANEL_SPAX_ASSY: scheibe(vm_spax_assy->cb_frei_du_auto); break;
    case PANEL_UNTERLEG: scheibe(vm_unterleg->cb_du_auto); break;
    default: break;
    }
}

void MainWindow47::connect_change_marking(QWidget* wurzel) {
    const QMetaMethod dirty = metaObject()->method(metaObject()->indexOfSlot("setDirty()"));
    const QList<QWidget*> widgets = wurzel->findChildren<QWidget*>();
    // Looked up once per class: the search walks every property of the class and its
    // bases, and the window has hundreds of widgets of a few dozen classes.
    QHash<const QMetaObject*, QMetaProperty> user_properties;
    for (QWidget* w : widgets) {
        // Scrolling is no input, although a scroll bar carries a user property.
        if (qobject_cast<QScrollBar*>(w)) continue;
        // A spin box's own line edit changes with every key; the box's number is the
        // input, once it is entered.
        if (qobject_cast<QAbstractSpinBox*>(w->parentWidget())) continue;
        const QString name = w->objectName();
        if (name == QLatin1String("buttonBox") || name == QLatin1String("tree_vm")) continue;
        const QMetaObject* klasse = w->metaObject();
        auto it = user_properties.find(klasse);
        if (it == user_properties.end()) it = user_properties.insert(klasse, klasse->userProperty());
        const QMetaProperty& user = it.value();
        if (!user.isValid() || !user.isReadable() || !user.hasNotifySignal()) continue;
        connect(w, user.notifySignal(), this, dirty);
    }
}

void MainWindow47::show_clean_state() {
    setWindowModified(!Daten.clean);
    actionDaten_sichern->setEnabled(!Daten.clean);
    actionCalculation->setEnabled(!Daten.berechnet && Daten.pruefcode == 0);
}

void MainWindow47::setDirty() {
    if (eigene_aenderungen > 0) return;
    Daten.clean = false;
    // What the result group shows belongs to the input before the change: a load, a
    // load case switched on or off, a load-duration class as much as the fastener.
    ergebnisse_verwerfen();
    Daten.berechnet = false;
    setWindowModified(true);
    actionDaten_sichern->setEnabled(!Daten.clean);
    actionCalculation->setEnabled(true);
}

void MainWindow47::setClean() {
    Daten.clean = true;
    show_clean_state();
}

NA_SelectDialog* MainWindow47::na_dialog() {
    // Few sessions open it, and its standard buttons alone are a tenth of what the window
    // costs to start: it is built on the first call and kept until the window goes, so
    // that it opens again as the user left it.
    if (!naDialog) {
        naDialog = new NA_SelectDialog();
        naDialog->setWindowFlags(Qt::Dialog);
        wie_alle_widgets(naDialog);
        connect(naDialog, &NA_SelectDialog::naChanged, this, &MainWindow47::na_select_click);
    }
    return naDialog;
}

void MainWindow47::na_select_click() {
    Act_NAD_EC5 = NAD_Get_EC5();
    // Another annex changes the results: the next calculation must use it, and leaving
    // must not lose the choice without asking.
    setDirty();
}

void MainWindow47::install_shortcuts() {
    // The form's actions carry no keys of their own: the window gives each action of the
    // tool bar its keys, and the action's tool tip names them. F5 and F9 both calculate,
    // as they do in the programs an engineer knows.
    const struct {
        QAction* aktion;
        QList<QKeySequence> tasten;
    } tasten[] = {
        {actionCalculation, {QKeySequence(Qt::Key_F5), QKeySequence(Qt::Key_F9)}},
        {actionNationalerAnhang, {QKeySequence(QStringLiteral("Ctrl+Shift+N"))}},
        {actionEinstellungen, {QKeySequence(QStringLiteral("Ctrl+Shift+E"))}},
        {actionDruckvorschau, {QKeySequence(QStringLiteral("Ctrl+F2"))}},
        {actionDrucken, {QKeySequence(QStringLiteral("Ctrl+P"))}},
        {actionDaten_sichern, {QKeySequence(QStringLiteral("Ctrl+S"))}},
        {actionHilfe, {QKeySequence(Qt::Key_F1)}},
        {actionEnde, {QKeySequence(QStringLiteral("Ctrl+Q"))}},
    };
    for (const auto& t : tasten) {
        QStringList namen;
        for (const QKeySequence& taste : t.tasten) {
            auto* kurz = new QShortcut(taste, this);
            connect(kurz, &QShortcut::activated, t.aktion, &QAction::trigger);
            namen << taste.toString(QKeySequence::NativeText);
        }
        t.aktion->setToolTip(QStringLiteral("%1 (%2)").arg(t.aktion->toolTip(), namen.join(QStringLiteral(", "))));
    }
    // A greyed calculator says why instead of offering its keys.
    rechnen_tipp = actionCalculation->toolTip();
    connect(actionCalculation, &QAction::changed, this, &MainWindow47::rechnen_grund_zeigen);
    rechnen_grund_zeigen();
    // Ctrl+Tab shows the next page and Ctrl+Shift+Tab the one before, as the tab widget
    // does by itself, but from every field: a list box and the load table kept the key
    // for themselves. (Ctrl+Shift+Tab comes as Backtab, which the shortcut also takes.)
    const auto blaettern = [this](int schritt) {
        const int n = tabWidget->count();
        tabWidget->setCurrentIndex((tabWidget->currentIndex() + schritt + n) % n);
    };
    connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+Tab")), this), &QShortcut::activated, this,
            [blaettern] { blaettern(1); });
    connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+Tab")), this), &QShortcut::activated, this,
            [blaettern] { blaettern(-1); });
    // Tab reaches the tool bar too (its buttons take no focus by themselves), in the
    // order the buttons stand from left to right (the bar lays its actions out from the
    // right); Space presses the button that has the focus, which shows a frame (the flat
    // buttons show none of their own).
    QWidget* voriger = nullptr;
    const QList<QAction*> aktionen = toolBar->actions();
    for (auto a = aktionen.rbegin(); a != aktionen.rend(); ++a) {
        QWidget* knopf = toolBar->widgetForAction(*a);
        if (!knopf) continue;
        knopf->setFocusPolicy(Qt::TabFocus);
        if (voriger) setTabOrder(voriger, knopf);
        voriger = knopf;
    }
    toolBar->setStyleSheet(QStringLiteral("QToolButton:focus { border: 2px solid palette(highlight); border-radius: 3px; }"));
}

void MainWindow47::install_busy_window() {
    platform::Set_Busy_Window_Handlers(&BUSY_WINDOW::Zeigen, &BUSY_WINDOW::Verbergen);
}
