// The main window's connections: for every sender and signal, how many connections the
// window adds to the bare form (its wiring table plus the change marking).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QStandardItemModel>

#include "app/fram52_data.h"
#include "mainwindow47.h"
#include "mainwindow47_form.h"
#include "rmx_position.h"
#include "vm_ben_assy.h"
#include "vm_ben_klammer.h"
#include "vm_ben_nagel.h"
#include "vm_ben_schraube.h"
#include "vm_ben_sondernagel.h"
#include "vm_ben_spax.h"
#include "vm_spax_assy.h"
#include "vm_unterleg.h"

namespace {

// QObject::receivers is protected; a member pointer taken through a derived class
// reaches it without pretending that the object is of that class.
struct Offen : QObject {
    using QObject::receivers;
};

// The using declaration makes &Offen::receivers a pointer to QObject's own member, so it can be
// applied to a plain QObject. The result counts connections, not distinct receivers: the same slot
// connected twice counts as 2. The signal must be given as the SIGNAL macro builds it.
int Empfaenger(const QObject* o, const char* signal) { return (o->*(&Offen::receivers))(signal); }

// The form with its eight panels and nothing connected, for the connections that Qt and
// the forms make themselves.
struct Nacktes_Formular {
    // The panels are created with this window as parent and not deleted here; Qt's parent
    // ownership frees them when fenster is destroyed. ui holds plain pointers into the same tree.
    QMainWindow fenster;
    Ui::MainWindow47 ui;
    // The constructor makes no connection of its own, so whatever Empfaenger counts on these
    // objects comes from Qt, the generated form or the panels. That number is the base the test
    // subtracts.
    Nacktes_Formular() {
        ui.setupUi(&fenster);
        // The parent is needed for more than ownership: Finde searches the descendants of fenster,
        // so a panel created without it would come back as nullptr and stop the test.
        new VM_BEN_NAGEL(&fenster);
        new VM_BEN_SONDERNAGEL(&fenster);
        new VM_BEN_ASSY(&fenster);
        new VM_BEN_SPAX(&fenster);
        new VM_BEN_KLAMMER(&fenster);
        new VM_BEN_SCHRAUBE(&fenster);
        new VM_SPAX_ASSY(&fenster);
        new VM_UNTERLEG(&fenster);
    }
};

// "name" of the main form or "panel/name" of a fastener panel (by the panel form's name).
QObject* Finde(QWidget* fenster, const QString& pfad) {
    // The search starts at the window and moves down one object per path part. "sb_tgap" takes one
    // step; "vm_unterleg/cb_du_auto" first finds the panel, then the check box inside it.
    QObject* ort = fenster;
    for (const QString& teil : pfad.split(QLatin1Char('/'))) {
        // findChild looks through the whole subtree, so a part need not be a direct child. The
        // panel step keeps apart names that several panels share, such as gb_frei, which the table
        // lists for four of them.
        QObject* kind = ort->findChild<QObject*>(teil);
        // Stopping here keeps the next part from being looked up on a null object. The caller
        // reports the missing sender.
        if (!kind) return nullptr;
        ort = kind;
    }
    return ort;
}

// These strings are looked up by signature at run time, so a misspelt one still compiles. It would
// count 0 connections on both forms, and the test would fail because each table row expects at
// least 1.
const char* const TOGGLED = SIGNAL(toggled(bool));
const char* const CLICKED = SIGNAL(clicked(bool));
const char* const INDEX = SIGNAL(currentIndexChanged(int));
// Decimal and whole-number spin boxes have a valueChanged each with a different parameter type, so
// the constant must match the widget: sb_deck_t needs DOUBLE, sb_deck_b needs INT.
const char* const DOUBLE = SIGNAL(valueChanged(double));
const char* const INT = SIGNAL(valueChanged(int));
const char* const TRIGGERED = SIGNAL(triggered(bool));
const char* const EDITED = SIGNAL(editingFinished());
const char* const ITEM = SIGNAL(currentItemChanged(QTreeWidgetItem*, QTreeWidgetItem*));

// One row stands for one pair of sender and signal. A sender with two signals has two rows, as
// cb_vorgebohrt has for toggled and clicked; repeating a pair would add its table connections to
// the total twice.
struct Verbindung {
    // A path in the form that Finde takes, valid in the window and in the bare form alike.
    const char* sender;
    const char* signal;
    // May be 0: rbDeckOSB and rbDeckNH have no table connection on toggled, and their rows check
    // the change marking alone.
    int tabelle;    // connections of the wiring table
    // A button's user property is its checked state, announced by toggled, so clicked rows have 0
    // here. A combo box's is its current text, so currentIndexChanged rows have 0 as well.
    int markierung; // 1 when the signal is the notify signal of the widget's user property
};

// Counted by hand from the wiring table, row by row.
const Verbindung VERBINDUNGEN[] = {
    {"cob_vm_d", INDEX, 5, 0},  // rows 3, 6, 9, 29, 36
    {"cob_vm_l", INDEX, 2, 0},  // 4, 32
    {"cob_vm_guete", INDEX, 2, 0},  // 5, 32
    {"tree_vm", ITEM, 3, 0},    // 2, 27, 31
    {"vm_benutzer_nagel/gb_frei", TOGGLED, 2, 1},  // 1, 30
    {"vm_benutzer_schraube/gb_frei", TOGGLED, 2, 1},
    {"vm_benutzer_klammer/gb_frei", TOGGLED, 2, 1},
    {"vm_benutzer_sondernagel/gb_frei", TOGGLED, 2, 1},
    {"vm_benutzer_schraube/cb_frei_schraube_du_auto", TOGGLED, 2, 1},  // 6, 33
    {"vm_benutzer_schraube/sb_frei_schraube_d", DOUBLE, 2, 1},
    {"vm_unterleg/cb_du_auto", TOGGLED, 2, 1},
    {"vm_spax_assy/cb_frei_du_auto", TOGGLED, 2, 1},
    {"vm_benutzer_assy/cb_ben_du_auto", TOGGLED, 2, 1},
    {"vm_benutzer_assy/rb_u_gedreht", TOGGLED, 2, 1},
    {"vm_benutzer_assy/sb_ben_d", DOUBLE, 2, 1},
    {"vm_benutzer_assy/cob_ben_kopf", INDEX, 2, 0},      // 6, 34
    {"vm_benutzer_spax/cob_ben_gewinde", INDEX, 2, 0},   // 7, 34
    {"vm_benutzer_assy/cob_ben_gewinde", INDEX, 2, 0},   // 8, 34
    {"cb_vorgebohrt", TOGGLED, 2, 1},                    // 9, 35
    {"cb_vorgebohrt", CLICKED, 2, 0},                    // 10, 37
    {"cb_vorgebohrt_12_8_1_8", CLICKED, 2, 0},           // 11, 37
    {"cb_mindestdicke_t", TOGGLED, 2, 1},                // 12, 38
    {"actionDaten_sichern", TRIGGERED, 1, 0},            // 13
    {"actionEnde", TRIGGERED, 1, 0},                     // 14
    {"cob_hersteller_1", INDEX, 3, 0},                   // 16, 20, 36
    {"cob_hersteller_2", INDEX, 3, 0},                   // 17, 20, 36
    {"sb_d_Platte1", EDITED, 2, 0},                      // 18, 19
    {"sb_d_Platte2", EDITED, 1, 0},                      // 19
    {"cob_hersteller_typ_2", INDEX, 3, 0},               // 19, 20, 36
    {"cob_hersteller_typ_1", INDEX, 2, 0},               // 20, 36
    {"cb_hersteller_benutzerdef_1", TOGGLED, 1, 1},      // 21
    {"cb_hersteller_benutzerdef_2", TOGGLED, 1, 1},
    {"rb_decklagen_para_1", TOGGLED, 1, 1},
    {"rb_decklagen_senk_1", TOGGLED, 1, 1},
    {"rb_decklagen_para_2", TOGGLED, 1, 1},
    {"rb_decklagen_senk_2", TOGGLED, 1, 1},
    {"rbDeckOben", TOGGLED, 1, 1},
    {"rbDeckUnten", TOGGLED, 1, 1},
    {"rbDeckBeidseitg", TOGGLED, 1, 1},
    {"rbSLOT", TOGGLED, 1, 1},
    {"rbX_FIX_C45", TOGGLED, 1, 1},
    {"rbX_FIX_C90", TOGGLED, 1, 1},
    {"rbVollgewinde", TOGGLED, 1, 1},
    {"rbDeckSperrholz", TOGGLED, 1, 1},
    {"rbDeckStahl", TOGGLED, 1, 1},
    {"rbDeckAlu", TOGGLED, 1, 1},
    {"cb_BSPH_equal", TOGGLED, 1, 1},
    {"rbDeckOSB", TOGGLED, 0, 1},
    {"rbDeckNH", TOGGLED, 0, 1},
    {"rbDeckSperrholz", CLICKED, 3, 0},                  // 22, 39, 44
    {"rbDeckOSB", CLICKED, 3, 0},
    {"rbDeckNH", CLICKED, 3, 0},
    {"rbDeckStahl", CLICKED, 3, 0},
    {"rbDeckAlu", CLICKED, 3, 0},
    {"sb_deck_b", INT, 1, 1},                            // 23
    {"sb_Vm_a2", INT, 1, 1},                             // 23
    {"sb_VM_rand", INT, 1, 1},                           // 23: the board width follows the rows' distance
    {"cob_reihig", INDEX, 1, 0},                         // 24
    {"actionCalculation", TRIGGERED, 1, 0},              // 25
    {"actionDruckvorschau", TRIGGERED, 1, 0},
    {"actionDrucken", TRIGGERED, 1, 0},
    {"actionHilfe", TRIGGERED, 1, 0},                    // 26
    {"actionNationalerAnhang", TRIGGERED, 1, 0},         // 28
    {"rbVmBeidseitig", TOGGLED, 1, 1},                   // 29
    {"cb_passbolzen", CLICKED, 1, 0},                    // 37
    {"cb_gewindestange", CLICKED, 1, 0},
    {"cb_geharzt", TOGGLED, 1, 1},                       // 38
    {"rb_deckbrett_para", CLICKED, 1, 0},                // 39
    {"rb_deckbrett_senk", CLICKED, 1, 0},
    {"rb_decklagen_para_1", CLICKED, 1, 0},
    {"rb_decklagen_senk_1", CLICKED, 1, 0},
    {"rb_decklagen_para_2", CLICKED, 1, 0},
    {"rb_decklagen_senk_2", CLICKED, 1, 0},
    {"rbDeckOben", CLICKED, 1, 0},
    {"rbDeckUnten", CLICKED, 1, 0},
    {"rbDeckBeidseitg", CLICKED, 1, 0},
    {"rbVollgewinde", CLICKED, 1, 0},
    {"rbX_FIX_C45", CLICKED, 1, 0},
    {"rbX_FIX_C90", CLICKED, 1, 0},
    {"rbSLOT", CLICKED, 1, 0},
    {"rb_nkl1", CLICKED, 1, 0},
    {"rb_nkl2", CLICKED, 1, 0},
    {"vm_benutzer_sondernagel/rb_TFKL1", CLICKED, 1, 0},
    {"vm_benutzer_sondernagel/rb_TFKL2", CLICKED, 1, 0},
    {"vm_benutzer_sondernagel/rb_TFKL3", CLICKED, 1, 0},
    {"vm_benutzer_sondernagel/rb_TFKLA", CLICKED, 1, 0},
    {"vm_benutzer_sondernagel/rb_TFKLB", CLICKED, 1, 0},
    {"vm_benutzer_sondernagel/rb_TFKLC", CLICKED, 1, 0},
    {"vm_benutzer_sondernagel/rb_TFKLD", CLICKED, 1, 0},
    {"vm_benutzer_sondernagel/rb_TFKLE", CLICKED, 1, 0},
    {"vm_benutzer_sondernagel/rb_TFKLF", CLICKED, 1, 0},
    {"sb_deck_t", DOUBLE, 1, 1},                         // 40
    {"sb_tgap", INT, 1, 1},
    {"sb_bin", INT, 1, 1},
    {"pb_hersteller_benutzerdef_1", CLICKED, 1, 0},      // 42
    {"pb_hersteller_benutzerdef_2", CLICKED, 1, 0},      // 43
    {"cb_Vm_a1", TOGGLED, 1, 1},                         // 45
    {"cb_Vm_a2", TOGGLED, 1, 1},                         // 46
    {"cbDeckbrett_min", TOGGLED, 1, 1},                  // 47
    {"cb_Vm_rand", TOGGLED, 1, 1},                       // 48
    {"cb_kled_nutzlast_auto", TOGGLED, 1, 1},            // 49
    {"actionEinstellungen", TRIGGERED, 1, 0},            // 50
};

} // namespace

// The test compares numbers of connections and emits no signal, so it shows that a connection is
// missing or doubled but not which slot it leads to.
TEST(MainWindowWiring, EverySenderReachesItsSlots) {
    // Declared before the window, the position is set up first and, as locals are destroyed in
    // reverse order, is removed after the window has gone.
    j7test::RmxPosition pos;
    Nacktes_Formular nackt;
    MainWindow47 w;
    // The panels the window has not needed yet, connected as they are built.
    w.vm_panels_bauen();
    // The data object's data_saved (row 15) and the load-table model (row 41, three
    // slots) have no counterpart in the bare form.
    int tabelle = Empfaenger(&Daten, SIGNAL(data_saved())) + Empfaenger(w.tv_schnittgroessen->model(),
                                                                      SIGNAL(itemChanged(QStandardItem*)));
    // One connection on data_saved plus three on itemChanged. Both are absolute counts with
    // nothing subtracted, and since Daten is global, another window still alive would raise the
    // first.
    EXPECT_EQ(tabelle, 4);
    for (const Verbindung& v : VERBINDUNGEN) {
        const QString pfad = QString::fromLatin1(v.sender);
        // The SIGNAL macro puts a one-character code before the signature; + 1 skips it so that
        // the trace shows the readable name.
        SCOPED_TRACE(pfad.toStdString() + " " + (v.signal + 1));
        QObject* im_fenster = Finde(&w, pfad);
        QObject* im_formular = Finde(&nackt.fenster, pfad);
        // A sender that is not found ends the test here, as the next line would use a null
        // pointer. A wrong count only records a failure, so one run lists the deviating rows
        // together.
        ASSERT_TRUE(im_fenster && im_formular);
        // The subtraction removes what the bare form already has. For cb_vorgebohrt and toggled
        // the row says 2 and 1, so the window must have exactly 3 connections more than the bare
        // form.
        EXPECT_EQ(Empfaenger(im_fenster, v.signal) - Empfaenger(im_formular, v.signal), v.tabelle + v.markierung);
        // The change marking is left out, because the total below counts the wiring table alone.
        tabelle += v.tabelle;
    }
    // The 4 from above plus 144 from the rows. The total notices a row dropped from the list,
    // which the loop cannot; a new connection in the wiring table needs its row changed or added
    // and this number raised.
    EXPECT_EQ(tabelle, 148);
}

// The dialog has no counterpart in the bare form, so its connections are counted directly.
TEST(MainWindowWiring, TheAnnexDialogAnswersTheWindow) {
    j7test::RmxPosition pos;
    MainWindow47 w;
    // Built when the user first asks for it.
    w.actionNationalerAnhang->trigger();
    QDialog* dialog = nullptr;
    // The dialog is found among the application's top-level widgets by its class name, which needs
    // neither its header nor access through the window. This works because trigger has run the
    // action's slots before it returns.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("NA_SelectDialog")) dialog = qobject_cast<QDialog*>(top);
    ASSERT_NE(dialog, nullptr);
    // Exactly one: with none the window would not hear of a changed annex, and with two it would
    // be told twice for one change.
    EXPECT_EQ(Empfaenger(dialog, SIGNAL(naChanged())), 1);
}
