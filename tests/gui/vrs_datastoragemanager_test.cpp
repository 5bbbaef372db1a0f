// The named data-set store "Vorlagen" with the layups of the layup dialog: the store
// file's name, a layup saved from one panel and loaded into the other panel of another
// window, the entry's bytes, the lists and their date texts, the buttons per tab, the
// entries of other kinds kept byte for byte, pending renames and deletions, the
// overwrite question, failures of writing and damaged entries.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <csignal>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/resource.h>

#include "app/fram52_data.h"
#include "bsph_hilfen.h"
#include "mainwindow47.h"
#include "matfreibsphdialog.h"
#include "modal_driver.h"
#include "platform/rmx_env.h"
#include "rmx_position.h"
#include "test_support.h"
#include "typed_text_hint_qt.h"
#include "typing.h"
#include "vrs_datastoragemanager.h"
#include "vrs_store_file.h"

namespace {

using j7test::ModalDriver;
using Action = ModalDriver::Action;
using namespace j7test::bsph;

const std::string CRLF = "\r\n";

// An entry of the store file as the store writes it (or, with "\n", as another
// writer might).
std::string Eintrag(const std::string& key, const std::string& name, const std::string& zeit,
                    const std::string& rumpf, const std::string& ende = CRLF) {
    return "##### " + key + ende + "~~~~~ " + name + ende + "~~~~~ " + zeit + ende + rumpf + ende;
}

// The body of a layup of three 30 mm layers x, y, x of C24, f_v 3.0, f_tor 2.0.
std::string Rumpf(const std::string& name, const std::string& ende = CRLF) {
    return " 1" + ende + " " + name + ende + " 0  3.000000  2.000000 3" + ende + " 0  0 5  30.000000" + ende +
           " 1  0 5  30.000000" + ende + " 0  0 5  30.000000" + ende;
}

// The same layup as the store writes it now: the line of the adhesive flag, the rolling
// shear strength and the charring rate behind the layers (here all 0).
std::string Rumpf_2(const std::string& name, const std::string& ende = CRLF) {
    std::string r = Rumpf(name, ende);
    r.replace(0, 2, " 2");
    return r + " 0  0.000000  0.000000" + ende;
}

int Lies(FILE* f, void* o) { return read_bsph_aufbau(f, static_cast<CLT_LAYUP*>(o)); }
void Schreib(FILE* f, void* o) { write_bsph_aufbau(f, static_cast<CLT_LAYUP*>(o)); }

// The names shown in a list, read from the rows' rich text.
QStringList Namen(QListWidget* liste) {
    QStringList namen;
    for (int r = 0; r < liste->count(); ++r) {
        auto* label = qobject_cast<QLabel*>(liste->itemWidget(liste->item(r)));
        const QString text = label ? label->text() : QString();
        const int von = text.indexOf(QStringLiteral("10pt;\">")) + 7;
        // The name as the label shows it (the rich text holds it escaped).
        namen << QTextDocumentFragment::fromHtml(text.mid(von, text.indexOf(QStringLiteral("</span>")) - von)).toPlainText();
    }
    return namen;
}

class StoreTest : public ::testing::Test {
protected:
    StoreTest() : programm("RMX_PROGRAMSTRING", nullptr) {}

    std::string datei() const { return pos.zudo() + "/J7-FRM47.VRS"; }
    std::string inhalt() const { return j7test::Read_File(datei()); }
    void schreibe(const std::string& bytes) { ASSERT_TRUE(j7test::Write_File(datei(), bytes)); }

    j7test::RmxPosition pos;
    j7test::ScopedEnv programm;
    ModalDriver modal;
    CLT_LAYUP objekt{};
};

// A store dialog on `objekt`, shown as the layup dialog shows it and driven by the
// test itself.
class StoreDialogTest : public StoreTest {
protected:
    void Oeffnen() {
        dialog = std::make_unique<VRS_DataStorageManager>(BSPH_VORLAGEN_KEY, "Brettsperrholz", &objekt, Lies, Schreib);
        modal.Ignore(dialog.get());
        dialog->show();
    }
    void Waehle(int tab, int row) {
        dialog->tabWidget->setCurrentIndex(tab);
        QListWidget* listen[] = {dialog->lw_speichern, dialog->lw_laden, dialog->lw_bearbeiten};
        listen[tab]->setCurrentRow(row);
    }

    std::unique_ptr<VRS_DataStorageManager> dialog;
};

// Answer for a question or note of the store: no title, no icon; notes the text and
// presses the button.
Action Frage(QString* text, QMessageBox::StandardButtons knoepfe, QMessageBox::StandardButton antwort) {
    return [=](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->windowTitle().isEmpty());
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        EXPECT_EQ(box->standardButtons(), knoepfe);
        *text = box->text();
        ModalDriver::Press_Standard(antwort)(modal);
    };
}

// Answers for the layup dialog's library button and the store dialog that it shows:
// the first entry of the list "laden" is loaded.
void Erste_Vorlage_Laden(ModalDriver& modal) {
    modal.Answer([](QWidget* d) { Kind<QPushButton>(d, "pb_bibliothek")->click(); });
    modal.Answer([](QWidget* s) {
        auto* store = qobject_cast<VRS_DataStorageManager*>(s);
        ASSERT_NE(store, nullptr);
        store->tabWidget->setCurrentIndex(1);
        store->lw_laden->setCurrentRow(0);
        Spaeter(store->pb_laden, [](QWidget* b) { static_cast<QPushButton*>(b)->click(); });
    });
}

} // namespace

TEST(StoreFileName, ProgramStringFromTheEnvironmentElseTheProgramsOwn) {
    j7test::ScopedEnv leer("RMX_PROGRAMSTRING", nullptr);
    EXPECT_STREQ(CurOb_Programstring(), "J7-FRM47");
    {
        j7test::ScopedEnv gesetzt("RMX_PROGRAMSTRING", "");
        EXPECT_STREQ(CurOb_Programstring(), "J7-FRM47");
    }
    {
        j7test::ScopedEnv gesetzt("RMX_PROGRAMSTRING", "ZEPT-X");
        EXPECT_STREQ(CurOb_Programstring(), "ZEPT-X");
    }
    EXPECT_EQ(VRS_Datei_Name("/home/u/zudo", CurOb_Programstring()), "/home/u/zudo/J7-FRM47.VRS");
    EXPECT_EQ(VRS_Datei_Name("C:\\RMX\\ZUDO", "J7-FRM47"), "C:/RMX/ZUDO/J7-FRM47.VRS");
    EXPECT_EQ(VRS_Datei_Name(nullptr, "J7-FRM47"), "");
    EXPECT_EQ(VRS_Datei_Name("/z", ""), "");
}

TEST(StoreFileName, DateTextOfKnownTimes) {
    const struct {
        const char* tz;
        std::uint32_t zeit;
        const char* text;
    } faelle[] = {
        {"UTC", 0u, "gespeichert am Donnerstag, 1. 1. 1970 0:00 Uhr"},
        // 2024-03-05 09:07:00 UTC = 19787 days x 86400 s + 9 h 7 min.
        {"UTC", 1709629620u, "gespeichert am Dienstag, 5. 3. 2024 9:07 Uhr"},
        // The largest time: 2106-02-07 06:28:15 UTC, a Sunday.
        {"UTC", 4294967295u, "gespeichert am Sonntag, 7. 2. 2106 6:28 Uhr"},
        // 2024-07-01 00:00 UTC is 02:00 summer time in Central Europe.
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1719792000u, "gespeichert am Montag, 1. 7. 2024 2:00 Uhr"},
        // 2023-12-31 23:59:59 UTC is New Year 00:59 in winter time.
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1704067199u, "gespeichert am Montag, 1. 1. 2024 0:59 Uhr"},
    };
    for (const auto& f : faelle) {
        j7test::ScopedEnv tz("TZ", f.tz);
        tzset();
        EXPECT_EQ(VRS_Datum_Text(f.zeit), f.text) << f.zeit;
    }
    tzset();
}

TEST_F(StoreTest, ALayupSavedFromPanelOneLoadsIntoPanelTwoOfAnotherWindow) {
    const std::time_t vorher = std::time(nullptr);
    {
        MainWindow47 a;
        Eigene_Aufbauten(a);
        modal.Answer([](QWidget* d) {
            Kind<QLineEdit>(d, "name")->setText(QStringLiteral("Decke Süd 2"));
            Kind<QCheckBox>(d, "cb_schmal_verleimt")->setChecked(true);
            Kind<QDoubleSpinBox>(d, "sb_schubfestigkeit")->setValue(3.5);
            Kind<QDoubleSpinBox>(d, "sb_torsionsschubfestigkeit")->setValue(2.5);
            Kind<QDoubleSpinBox>(d, "sb_rollschubfestigkeit")->setValue(1.2);
            Kind<QDoubleSpinBox>(d, "sb_beta")->setValue(0.8);
            Kind<QCheckBox>(d, "cb_Klebstoff")->setChecked(false);
            Leeren(d);
            Neue_Lagen(d, 3);
            Tabelle(d)->item(1, 3)->setData(Qt::EditRole, 20.0);
            Tabelle(d)->item(2, 1)->setData(Qt::EditRole, QStringLiteral("C30"));
            Kind<QPushButton>(d, "pb_bibliothek")->click();
        });
        modal.Answer([](QWidget* s) {
            auto* store = qobject_cast<VRS_DataStorageManager*>(s);
            ASSERT_NE(store, nullptr);
            EXPECT_EQ(store->windowTitle(), QStringLiteral("Brettsperrholz speichern und laden"));
            EXPECT_EQ(store->parentWidget(), nullptr);
            EXPECT_EQ(store->tabWidget->currentIndex(), 0);
            EXPECT_EQ(store->lw_speichern->count(), 0);
            store->le_bezeichnung->setText(QStringLiteral("Decke 1"));
            Spaeter(store->pb_save, [](QWidget* b) { static_cast<QPushButton*>(b)->click(); });
        });
        // Back in the layup dialog, which still shows the layup; Cancel keeps panel 1 as it was.
        modal.Answer([](QWidget* d) {
            EXPECT_EQ(Zeilen(d).size(), 3);
            ModalDriver::Press_Standard(QDialogButtonBox::Cancel)(d);
        });
        a.pb_hersteller_benutzerdef_1->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Daten.platte1.aufbau.n_schichten, 0);
    }
    const std::time_t nachher = std::time(nullptr);

    // The entry's bytes: header with the save time, format 2, the name as one token
    // (blank 0xFE, ü 0x81), flag, f_v, f_tor, count, the layers as direction, material,
    // grade, d, and the adhesive flag, f_r and β.
    const std::string bytes = inhalt();
    const std::string kopf = "##### BRETTSPERRHOLZ\r\n~~~~~ Decke 1\r\n~~~~~ ";
    ASSERT_EQ(bytes.compare(0, kopf.size(), kopf), 0) << bytes;
    const std::time_t zeit = std::stoll(bytes.substr(kopf.size()));
    EXPECT_GE(zeit, vorher);
    EXPECT_LE(zeit, nachher);
    EXPECT_EQ(bytes, kopf + std::to_string(zeit) +
                         "\r\n 2\r\n Decke\xFES\x81" "d\xFE" "2\r\n 1  3.500000  2.500000 3\r\n"
                         " 0  0 5  40.000000\r\n 1  0 5  20.000000\r\n 0  0 7  40.000000\r\n"
                         " 0  1.200000  0.800000\r\n\r\n");

    // Another window, panel 2, which showed other values: every value of the dialog
    // comes back as it was stored (rolling shear governs CLT), without a note.
    MainWindow47 b;
    Eigene_Aufbauten(b);
    Setze_Aufbau(Daten.platte2.aufbau, "Alt", Lagen("xyxyx"));
    Daten.platte2.aufbau.klebstoff = 1;
    Daten.platte2.aufbau.f_r = 1.5;
    Daten.platte2.aufbau.beta = 0.6;
    const CLT_LAYUP platte1 = Daten.platte1.aufbau;
    modal.Answer([](QWidget* d) { Kind<QPushButton>(d, "pb_bibliothek")->click(); });
    modal.Answer([](QWidget* s) {
        auto* store = qobject_cast<VRS_DataStorageManager*>(s);
        ASSERT_NE(store, nullptr);
        store->tabWidget->setCurrentIndex(1);
        ASSERT_EQ(store->lw_laden->count(), 1);
        store->lw_laden->setCurrentRow(0);
        EXPECT_EQ(store->le_bezeichnung->text(), QStringLiteral("Decke 1"));
        Spaeter(store->pb_laden, [](QWidget* b) { static_cast<QPushButton*>(b)->click(); });
    });
    modal.Answer([](QWidget* d) {
        EXPECT_EQ(Kind<QLineEdit>(d, "name")->text(), QStringLiteral("Decke Süd 2"));
        EXPECT_FALSE(Kind<QCheckBox>(d, "cb_Klebstoff")->isChecked());
        EXPECT_DOUBLE_EQ(Kind<QDoubleSpinBox>(d, "sb_rollschubfestigkeit")->value(), 1.2);
        EXPECT_DOUBLE_EQ(Kind<QDoubleSpinBox>(d, "sb_beta")->value(), 0.8);
        EXPECT_EQ(Zeilen(d), (QStringList{"Nadelvollholz|C24|x-Richtung|40", "Nadelvollholz|C24|y-Richtung|20",
                                          "Nadelvollholz|C30|x-Richtung|40"}));
        Spaeter(d, ModalDriver::Press_Standard(QDialogButtonBox::Ok));
    });
    b.pb_hersteller_benutzerdef_2->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(modal.Answered(), 6);

    const CLT_LAYUP& p2 = Daten.platte2.aufbau;
    EXPECT_STREQ(p2.name, "Decke S\x81" "d 2");
    EXPECT_EQ(p2.schmal_verleimt, 1);
    EXPECT_DOUBLE_EQ(p2.f_v, 3.5);
    EXPECT_DOUBLE_EQ(p2.f_tor, 2.5);
    EXPECT_EQ(p2.klebstoff, 0);
    EXPECT_DOUBLE_EQ(p2.f_r, 1.2);
    EXPECT_DOUBLE_EQ(p2.beta, 0.8);
    ASSERT_EQ(p2.n_schichten, 3);
    EXPECT_EQ(p2.schicht[2].mat_guete, 7);
    EXPECT_DOUBLE_EQ(p2.dicke, 100.0);
    EXPECT_DOUBLE_EQ(b.sb_d_Platte2->value(), 100.0);
    EXPECT_TRUE(b.isWindowModified());
    EXPECT_EQ(std::memcmp(&Daten.platte1.aufbau, &platte1, sizeof platte1), 0);
}

TEST_F(StoreTest, CancelAfterALoadLeavesThePanel) {
    schreibe(Eintrag("BRETTSPERRHOLZ", "Eins", "1700000100", Rumpf_2("Eins")));
    MainWindow47 w;
    Eigene_Aufbauten(w);
    Setze_Aufbau(Daten.platte1.aufbau, "Bestand", Lagen("xyxyx"));
    const CLT_LAYUP vorher = Daten.platte1.aufbau;
    Erste_Vorlage_Laden(modal);
    modal.Answer([](QWidget* d) {
        EXPECT_EQ(Kind<QLineEdit>(d, "name")->text(), QStringLiteral("Eins"));
        EXPECT_EQ(Zeilen(d).size(), 3);
        ModalDriver::Press_Standard(QDialogButtonBox::Cancel)(d);
    });
    w.pb_hersteller_benutzerdef_1->click();
    EXPECT_EQ(std::memcmp(&Daten.platte1.aufbau, &vorher, sizeof vorher), 0);
}

// A layup stored by an earlier version (format 1) lacks the rolling shear strength, the
// charring rate and the adhesive flag: it loads its layers and strengths, keeps those
// three as the dialog showed them, and a note says which values they are.
TEST_F(StoreTest, AnOlderEntryKeepsWhatItLacksAndSaysSo) {
    schreibe(Eintrag("BRETTSPERRHOLZ", "Alt", "1700000100", Rumpf("Alt")));
    MainWindow47 w;
    Eigene_Aufbauten(w);
    Setze_Aufbau(Daten.platte1.aufbau, "Bestand", Lagen("xyxyx"));
    Daten.platte1.aufbau.f_r = 1.5;
    Daten.platte1.aufbau.beta = 0.6;
    Daten.platte1.aufbau.klebstoff = 0;
    QString hinweis, titel;
    Erste_Vorlage_Laden(modal);
    modal.Answer([&](QWidget* m) {
        auto* box = qobject_cast<QMessageBox*>(m);
        ASSERT_NE(box, nullptr) << m->metaObject()->className();
        titel = box->windowTitle();
        hinweis = box->text();
        ModalDriver::Press_Standard(QMessageBox::Ok)(m);
    });
    modal.Answer([](QWidget* d) {
        EXPECT_EQ(Kind<QLineEdit>(d, "name")->text(), QStringLiteral("Alt"));
        EXPECT_EQ(Zeilen(d).size(), 3);
        EXPECT_DOUBLE_EQ(Kind<QDoubleSpinBox>(d, "sb_rollschubfestigkeit")->value(), 1.5);
        Spaeter(d, ModalDriver::Press_Standard(QDialogButtonBox::Ok));
    });
    w.pb_hersteller_benutzerdef_1->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(modal.Answered(), 4);
    EXPECT_EQ(titel, QStringLiteral("Hinweis"));
    EXPECT_EQ(hinweis, QStringLiteral("Die geladene Vorlage stammt aus einer früheren Programmversion: sie enthält "
                                      "weder Rollschubfestigkeit noch Abbrandgeschwindigkeit noch Klebstoff.\n\n"
                                      "Der Aufbau behält die Werte, die der Dialog zeigte:\n"
                                      "Rollschubfestigkeit 1.50 N/mm²\n"
                                      "Ideelle Abbrandgeschwindigkeit β 0.60 mm/min\n"
                                      "Klebstoff temperaturbeständig: nein\n\n"
                                      "Bitte prüfen Sie diese Werte."));
    const CLT_LAYUP& a = Daten.platte1.aufbau;
    EXPECT_STREQ(a.name, "Alt");
    EXPECT_DOUBLE_EQ(a.f_v, 3.0);
    EXPECT_DOUBLE_EQ(a.f_tor, 2.0);
    EXPECT_DOUBLE_EQ(a.f_r, 1.5);
    EXPECT_DOUBLE_EQ(a.beta, 0.6);
    EXPECT_EQ(a.klebstoff, 0);
    EXPECT_EQ(a.n_schichten, 3);
}

// The store file as the store writes it: an entry of format 1 and one of another kind
// kept byte for byte, and a new entry of format 2 with every value of the layup
// (tests/gui/data/vorlagen_format2.VRS).
TEST_F(StoreTest, TheStoreFileKeepsOlderEntriesAndWritesEveryValue) {
    const std::string alt = Eintrag("BRETTSPERRHOLZ", "Alt", "1700000100", Rumpf("Alt")) +
                            Eintrag("LASTSCHEMA", "Fremd", "1700000200", " x\r\n");
    schreibe(alt);
    CLT_LAYUP a{};
    Setze_Aufbau(a, "Wand Nord", {{0, 0, 5, 40.0}, {1, 0, 3, 20.0}, {0, 2, 7, 40.0}});
    a.schmal_verleimt = 1;
    a.klebstoff = 1;
    a.f_v = 3.5;
    a.f_r = 1.2;
    a.f_tor = 2.5;
    a.beta = 0.8;
    VRS_Bestand b;
    b.setze(datei(), BSPH_VORLAGEN_KEY);
    b.scan();
    ASSERT_EQ(b.schreiben("Wand Nord", Schreib, &a, 1735689600u), VRS_Schreiben::geschrieben);
    const std::string bytes = inhalt();
    EXPECT_EQ(bytes.substr(0, alt.size()), alt);
    j7test::Expect_Golden_File(bytes, J7_TEST_DATA_DIR "/vorlagen_format2.VRS");

    // Read back: every value of the dialog, and the entry counts as complete.
    b.scan();
    b.gewaehlt = b.sichtbar(1);
    ASSERT_NE(b.gewaehlt, nullptr);
    CLT_LAYUP zurueck{};
    zurueck.f_r = 9.0;
    ASSERT_EQ(b.lesen(Lies, &zurueck), 1);
    EXPECT_STREQ(zurueck.name, "Wand Nord");
    EXPECT_EQ(zurueck.klebstoff, 1);
    EXPECT_DOUBLE_EQ(zurueck.f_r, 1.2);
    EXPECT_DOUBLE_EQ(zurueck.beta, 0.8);
    EXPECT_EQ(zurueck.schicht[2].mat_typ, 2);
}

// Renaming an entry to the name of another asks as saving does; "Nein" changes
// nothing, "Ja" replaces the other entry when "Ok" writes the rename.
// The library button of the layup dialog opens the store with the layup's name in the
// name field, ready to save the layup under it (the field stood empty, and the user had
// to type the name a second time). A name longer than the store keeps (48 characters)
// is cut to it; an empty name proposes nothing.
TEST_F(StoreTest, TheStoreProposesTheLayupsName) {
    const QString lang = QStringLiteral("Decke über dem Erdgeschoss, Achsen A bis F, Variante 2");
    ASSERT_GT(lang.size(), 48);
    const struct {
        QString name;
        QString vorschlag;
    } faelle[] = {
        {QStringLiteral("Decke Süd 2"), QStringLiteral("Decke Süd 2")},
        {QStringLiteral("  Wand 3  "), QStringLiteral("Wand 3")},
        {lang, lang.left(48)},
        {QString(), QString()},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name.toStdString());
        MainWindow47 w;
        Eigene_Aufbauten(w);
        QString vorgeschlagen = QStringLiteral("(not shown)");
        modal.Answer([&f](QWidget* d) {
            Kind<QLineEdit>(d, "name")->setText(f.name);
            Kind<QPushButton>(d, "pb_bibliothek")->click();
        });
        modal.Answer([&vorgeschlagen](QWidget* s) {
            auto* store = qobject_cast<VRS_DataStorageManager*>(s);
            ASSERT_NE(store, nullptr);
            EXPECT_EQ(store->tabWidget->currentIndex(), 0);
            vorgeschlagen = store->le_bezeichnung->text();
            Spaeter(store->pb_abbruch, [](QWidget* b) { static_cast<QPushButton*>(b)->click(); });
        });
        modal.Answer(ModalDriver::Press_Standard(QDialogButtonBox::Cancel));
        w.pb_hersteller_benutzerdef_1->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(vorgeschlagen, f.vorschlag);
    }
}

// An entry chosen in a list keeps its name in the field: the proposal does not replace it.
TEST_F(StoreDialogTest, AChosenEntryKeepsItsNameAgainstTheProposal) {
    schreibe(Eintrag(BSPH_VORLAGEN_KEY, "Alt", "1700000000", Rumpf_2("Alt")));
    Oeffnen();
    dialog->Namen_Vorschlagen(QStringLiteral("Neu"));
    EXPECT_EQ(dialog->le_bezeichnung->text(), QStringLiteral("Neu"));
    Waehle(2, 0);
    dialog->Namen_Vorschlagen(QStringLiteral("Neu 2"));
    EXPECT_EQ(dialog->le_bezeichnung->text(), QStringLiteral("Alt"));
}

TEST_F(StoreDialogTest, RenamingToTheNameOfAnotherAsksFirst) {
    const std::string eins = Eintrag("BRETTSPERRHOLZ", "Eins", "1700000100", Rumpf("Eins"));
    const std::string zwei = Eintrag("BRETTSPERRHOLZ", "Zwei", "1700000300", Rumpf_2("Zwei"));
    schreibe(eins + zwei);
    Oeffnen();
    QString frage;
    Waehle(2, 1);
    dialog->le_bezeichnung->setText(QStringLiteral(" Eins"));
    modal.Answer(Frage(&frage, QMessageBox::Yes | QMessageBox::No, QMessageBox::No));
    dialog->pb_rename->click();
    EXPECT_EQ(frage, QStringLiteral("Der Datensatz mit der Bezeichnung\n Eins\nexistiert bereits! Soll der "
                                    "Datensatz überschrieben werden?"));
    EXPECT_FALSE(dialog->bestand().aenderungen);
    EXPECT_EQ(Namen(dialog->lw_bearbeiten), (QStringList{"Eins", "Zwei"}));

    modal.Answer(Frage(&frage, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes));
    dialog->pb_rename->click();
    EXPECT_EQ(Namen(dialog->lw_bearbeiten), QStringList{"Eins"});
    EXPECT_EQ(inhalt(), eins + zwei) << "written only by Ok";
    dialog->pb_ok->click();
    // The renamed entry keeps its body and save time; the one it replaced is gone.
    EXPECT_EQ(inhalt(), Eintrag("BRETTSPERRHOLZ", "Eins", "1700000300", Rumpf_2("Zwei")));
    EXPECT_EQ(modal.Answered(), 2);

    // Renaming an entry to its own name asks nothing.
    Oeffnen();
    Waehle(2, 0);
    dialog->le_bezeichnung->setText(QStringLiteral("Eins "));
    dialog->pb_rename->click();
    EXPECT_EQ(modal.Answered(), 2);
    EXPECT_TRUE(dialog->bestand().aenderungen);
}

TEST_F(StoreDialogTest, ListsShowTheEntriesOfTheKindWithTheirDateText) {
    j7test::ScopedEnv tz("TZ", "UTC");
    tzset();
    schreibe("Vorspann\r\n" + Eintrag("LASTSCHEMA", "Fremd", "1700000000", " x\r\n") +
             Eintrag("BRETTSPERRHOLZ", "Eins", "1709629620", Rumpf("Eins")) +
             Eintrag("BRETTSPERRHOLZ", "Zwei \"B\"", "0", Rumpf("Zwei"), "\n"));
    Oeffnen();
    tzset();
    for (QListWidget* liste : {dialog->lw_speichern, dialog->lw_laden, dialog->lw_bearbeiten}) {
        ASSERT_EQ(liste->count(), 2);
        EXPECT_EQ(liste->item(0)->data(Qt::SizeHintRole).toSize(), QSize(-1, 34));
        auto* label = qobject_cast<QLabel*>(liste->itemWidget(liste->item(0)));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QStringLiteral("<html><head/><body><p><span style=\" font-size:10pt;\">Eins</span>"
                                                "<br/><span style=\" color:#757575;\">gespeichert am Dienstag, 5. 3. "
                                                "2024 9:07 Uhr</span></p></body></html>"));
        EXPECT_EQ(label->styleSheet(), QStringLiteral("background-image: url(:/images/images/storob.png);\n"
                                                      "background-repeat: no-repeat;\nbackground-position: "
                                                      "center left; padding-left:20px;"));
        EXPECT_EQ(Namen(liste), (QStringList{"Eins", "Zwei \"B\""}));
    }
    EXPECT_EQ(dialog->bestand().eintraege().size(), 3u);
    EXPECT_EQ(dialog->le_bezeichnung->maxLength(), 48);
}

TEST_F(StoreDialogTest, ButtonsPerTab) {
    Oeffnen();
    // save, load, rename, delete, cancel, ok
    const struct {
        int tab;
        const char* frei;
    } faelle[] = {{1, "010010"}, {2, "001111"}, {0, "100010"}, {2, "001111"}};
    const auto zustand = [this] {
        std::string s;
        for (QPushButton* b : {dialog->pb_save, dialog->pb_laden, dialog->pb_rename, dialog->pb_delete,
                               dialog->pb_abbruch, dialog->pb_ok})
            s += b->isEnabled() ? '1' : '0';
        return s;
    };
    EXPECT_EQ(dialog->tabWidget->currentIndex(), 0);
    EXPECT_EQ(zustand(), "100010");
    for (const auto& f : faelle) {
        dialog->tabWidget->setCurrentIndex(f.tab);
        EXPECT_EQ(zustand(), f.frei) << f.tab;
    }
    // Another index changes nothing.
    dialog->tabWidget->setCurrentIndex(2);
    QMetaObject::invokeMethod(dialog.get(), "set_buttons_activity", Q_ARG(int, 7));
    EXPECT_EQ(zustand(), "001111");
}

TEST_F(StoreDialogTest, OtherKindsAreKeptByteForByteThroughRenameDeleteAndSave) {
    const std::string fremd_a = Eintrag("LASTSCHEMA", "Fremd A", "1700000000", " body a\r\n");
    const std::string eins = Rumpf("Eins");
    const std::string fremd_b = Eintrag("LASTSCHEMA", "Fremd B", "1700000200", " lf body\n", "\n");
    const std::string zwei = Eintrag("BRETTSPERRHOLZ", "Zwei", "1700000300", Rumpf("Zwei"));
    schreibe("Vorspann ohne Eintrag\r\n" + fremd_a + Eintrag("BRETTSPERRHOLZ", "Eins", "1700000100", eins) + fremd_b +
             zwei);

    // Rename "Eins": written only by "Ok", with its save time; the text before the first
    // entry is not kept.
    Oeffnen();
    Waehle(2, 0);
    EXPECT_EQ(dialog->le_bezeichnung->text(), QStringLiteral("Eins"));
    dialog->le_bezeichnung->setText(QStringLiteral("  Erster "));
    dialog->pb_rename->click();
    EXPECT_EQ(Namen(dialog->lw_bearbeiten), (QStringList{"Erster", "Zwei"}));
    EXPECT_EQ(inhalt().substr(0, 8), "Vorspann");
    dialog->pb_ok->click();
    EXPECT_FALSE(dialog->isVisible());
    const std::string erster = Eintrag("BRETTSPERRHOLZ", "Erster", "1700000100", eins);
    EXPECT_EQ(inhalt(), fremd_a + erster + fremd_b + zwei);

    // Delete "Zwei".
    Oeffnen();
    Waehle(2, 1);
    dialog->pb_delete->click();
    EXPECT_EQ(Namen(dialog->lw_bearbeiten), QStringList{"Erster"});
    // Nothing is chosen after a delete: a second click does nothing.
    dialog->pb_delete->click();
    EXPECT_EQ(Namen(dialog->lw_bearbeiten), QStringList{"Erster"});
    dialog->pb_ok->click();
    EXPECT_EQ(inhalt(), fremd_a + erster + fremd_b);

    // Save a new entry: appended at the end.
    Setze_Aufbau(objekt, "", Lagen("xyx"));
    Oeffnen();
    dialog->le_bezeichnung->setText(QStringLiteral("Neu"));
    dialog->pb_save->click();
    EXPECT_FALSE(dialog->isVisible());
    const std::string bytes = inhalt();
    const std::string alt = fremd_a + erster + fremd_b;
    ASSERT_EQ(bytes.compare(0, alt.size(), alt), 0);
    const std::string neu = bytes.substr(alt.size());
    // The empty layup name is the lone byte 0xFE.
    EXPECT_NE(neu.find("\r\n 2\r\n \xFE\r\n 0  0.000000  0.000000 3\r\n"), std::string::npos) << neu;
    EXPECT_EQ(neu.compare(0, 31, "##### BRETTSPERRHOLZ\r\n~~~~~ Neu"), 0) << neu;

    // Read back, the empty name stays empty.
    Setze_Aufbau(objekt, "vorher", {});
    Oeffnen();
    Waehle(1, 1);
    dialog->pb_laden->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_STREQ(objekt.name, "");
    EXPECT_EQ(objekt.n_schichten, 3);
}

// The store keeps its names in Latin-1: the name field says at once which typed
// characters it cannot keep and what it stores instead, and the lists show a name as it
// is stored, character for character (they showed "?" for „ and “, and took a name's
// "<b>" for bold type).
TEST_F(StoreDialogTest, ANameIsShownAsStoredAndTheFieldSaysWhatItCannotKeep) {
    Setze_Aufbau(objekt, "x", Lagen("xyx"));
    Oeffnen();
    j7test::Type_Text(dialog->le_bezeichnung, QStringLiteral("„Zitat“ <b>1</b> äß"));
    EXPECT_EQ(dialog->le_bezeichnung->text(), QStringLiteral("„Zitat“ <b>1</b> äß"));
    EXPECT_EQ(Typed_Text_Note_Shown(dialog->le_bezeichnung),
              QStringLiteral("Nicht speicherbare Zeichen werden ersetzt: „→,  “→\""));
    dialog->pb_save->click();
    EXPECT_NE(inhalt().find("~~~~~ ,Zitat\" <b>1</b> \xE4\xDF\r\n"), std::string::npos);
    Oeffnen();
    for (QListWidget* liste : {dialog->lw_speichern, dialog->lw_laden, dialog->lw_bearbeiten}) {
        ASSERT_EQ(liste->count(), 1);
        auto* label = qobject_cast<QLabel*>(liste->itemWidget(liste->item(0)));
        ASSERT_NE(label, nullptr);
        QTextDocument shown;
        shown.setHtml(label->text());
        EXPECT_TRUE(shown.toPlainText().startsWith(QStringLiteral(",Zitat\" <b>1</b> äß\n"))) << shown.toPlainText().toStdString();
    }
}

TEST_F(StoreDialogTest, CancelDropsPendingRenamesAndDeletions) {
    const std::string bytes = Eintrag("BRETTSPERRHOLZ", "Eins", "1700000100", Rumpf("Eins")) +
                              Eintrag("BRETTSPERRHOLZ", "Zwei", "1700000300", Rumpf("Zwei"));
    schreibe(bytes);
    Oeffnen();
    Waehle(2, 0);
    dialog->le_bezeichnung->setText(QStringLiteral("Anders"));
    dialog->pb_rename->click();
    Waehle(2, 1);
    dialog->pb_delete->click();
    EXPECT_EQ(Namen(dialog->lw_bearbeiten), QStringList{"Anders"});
    EXPECT_TRUE(dialog->bestand().aenderungen);
    dialog->pb_abbruch->click();
    EXPECT_EQ(inhalt(), bytes);
    EXPECT_FALSE(dialog->bestand().aenderungen);
    EXPECT_EQ(Namen(dialog->lw_bearbeiten), (QStringList{"Eins", "Zwei"}));
    // Renaming to blanks does nothing and says nothing.
    dialog->show();
    Waehle(2, 0);
    dialog->le_bezeichnung->setText(QStringLiteral("   "));
    dialog->pb_rename->click();
    EXPECT_FALSE(dialog->bestand().aenderungen);
}

TEST_F(StoreDialogTest, SavingOverAnExistingNameAsksFirst) {
    const std::string eins = Eintrag("BRETTSPERRHOLZ", "Eins", "1700000100", Rumpf("Eins"));
    const std::string fremd = Eintrag("LASTSCHEMA", "Eins", "1700000000", " x\r\n");
    const std::string eins_klein = Eintrag("BRETTSPERRHOLZ", "eins", "1700000400", Rumpf("eins"));
    schreibe(eins + fremd + eins_klein);
    Setze_Aufbau(objekt, "Ueber", Lagen("xyx"));

    // No: nothing changes and the dialog stays open. The question shows the name as typed.
    QString frage;
    Oeffnen();
    dialog->le_bezeichnung->setText(QStringLiteral(" Eins "));
    modal.Answer(Frage(&frage, QMessageBox::Yes | QMessageBox::No, QMessageBox::No));
    dialog->pb_save->click();
    EXPECT_EQ(frage, QStringLiteral("Der Datensatz mit der Bezeichnung\n Eins \nexistiert bereits! Soll der "
                                    "Datensatz überschrieben werden?"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(inhalt(), eins + fremd + eins_klein);

    // Yes: the old entry goes, the new one stands at the end; "eins" and the other kind stay.
    modal.Answer(Frage(&frage, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes));
    dialog->pb_save->click();
    EXPECT_FALSE(dialog->isVisible());
    const std::string bytes = inhalt();
    ASSERT_EQ(bytes.compare(0, fremd.size() + eins_klein.size(), fremd + eins_klein), 0) << bytes;
    EXPECT_EQ(bytes.compare(fremd.size() + eins_klein.size(), 34, "##### BRETTSPERRHOLZ\r\n~~~~~ Eins\r\n"), 0);
    EXPECT_EQ(modal.Answered(), 2);
}

TEST_F(StoreDialogTest, AnEmptyNameIsRefusedWithItsMessage) {
    Oeffnen();
    QString text;
    modal.Answer(Frage(&text, QMessageBox::Ok, QMessageBox::Ok));
    dialog->le_bezeichnung->setText(QStringLiteral("    "));
    dialog->pb_save->click();
    EXPECT_EQ(text, QStringLiteral("Bitte geben Sie einen lesbaren Namen für das zu speichernde Lastschema ein."));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(datei())));
}

TEST_F(StoreDialogTest, AWriteStoppedByAFileSizeLimitLeavesTheFileAsItWas) {
    std::string bytes;
    for (int i = 0; i < 12; ++i)
        bytes += Eintrag("BRETTSPERRHOLZ", "Nr " + std::to_string(i), "1700000100", Rumpf("Nr"));
    schreibe(bytes);
    ASSERT_GT(bytes.size(), 1500u);
    Setze_Aufbau(objekt, "Neu", Lagen("xyx"));
    Oeffnen();
    // A pending rename, which must survive the failed save.
    Waehle(2, 0);
    dialog->le_bezeichnung->setText(QStringLiteral("Umbenannt"));
    dialog->pb_rename->click();

    void (*vorher)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit alt{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &alt), 0);
    rlimit grenze = alt;
    grenze.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &grenze), 0);
    QString fehler_speichern, fehler_ok;
    modal.Answer(Fehler_Gesehen(&fehler_speichern));
    modal.Answer(Fehler_Gesehen(&fehler_ok));
    dialog->tabWidget->setCurrentIndex(0);
    dialog->le_bezeichnung->setText(QStringLiteral("Neu"));
    dialog->pb_save->click();
    dialog->tabWidget->setCurrentIndex(2);
    dialog->pb_ok->click();
    setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, vorher);

    EXPECT_EQ(inhalt(), bytes);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(datei() + "~")));
    EXPECT_TRUE(fehler_speichern.contains(QString::fromStdString(datei()))) << fehler_speichern.toStdString();
    EXPECT_EQ(fehler_ok, fehler_speichern);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->bestand().aenderungen);
    EXPECT_EQ(Namen(dialog->lw_bearbeiten).first(), QStringLiteral("Umbenannt"));
    EXPECT_EQ(dialog->bestand().eintraege().size(), 12u);
}

// A store file without its owner's write permission is never replaced, even where the
// system would allow it (tests run as the administrator): the save says so and the file
// keeps every byte.
TEST_F(StoreDialogTest, AWriteProtectedStoreIsLeftAsItWas) {
    const std::string bytes = Eintrag("BRETTSPERRHOLZ", "Alt", "1700000100", Rumpf("Alt"));
    schreibe(bytes);
    ASSERT_EQ(chmod(datei().c_str(), 0444), 0);
    Setze_Aufbau(objekt, "Neu", Lagen("xyx"));
    Oeffnen();
    QString fehler;
    modal.Answer(Fehler_Gesehen(&fehler));
    dialog->le_bezeichnung->setText(QStringLiteral("Neu"));
    dialog->pb_save->click();
    chmod(datei().c_str(), 0644);
    EXPECT_EQ(inhalt(), bytes);
    EXPECT_TRUE(fehler.contains(QStringLiteral("kann nicht geschrieben werden; sie bleibt unverändert")))
        << fehler.toStdString();
    EXPECT_EQ(dialog->bestand().eintraege().size(), 1u);
}

TEST_F(StoreDialogTest, WithoutAUserFolderSavingSaysSo) {
    j7test::ScopedEnv ohne("ZUDO", nullptr);
    Oeffnen();
    EXPECT_EQ(dialog->lw_speichern->count(), 0);
    QString fehler;
    modal.Answer(Fehler_Gesehen(&fehler));
    dialog->le_bezeichnung->setText(QStringLiteral("Neu"));
    dialog->pb_save->click();
    EXPECT_TRUE(fehler.contains(QStringLiteral("J7-FRM47.VRS"))) << fehler.toStdString();
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(StoreDialogTest, ADamagedEntryLoadsNothing) {
    // The second entry announces 4 layers and holds 3; the next header stops the read.
    std::string kaputt = Rumpf("Kaputt");
    kaputt.replace(kaputt.find(" 3\r\n"), 4, " 4\r\n");
    schreibe(Eintrag("BRETTSPERRHOLZ", "Kaputt", "1700000100", kaputt) +
             Eintrag("BRETTSPERRHOLZ", "Gut", "1700000200", Rumpf("Gut")));
    Setze_Aufbau(objekt, "Bestand", Lagen("xyxyx"));
    const CLT_LAYUP vorher = objekt;
    Oeffnen();
    Waehle(1, 0);
    QString fehler;
    modal.Answer(Fehler_Gesehen(&fehler));
    dialog->pb_laden->click();
    EXPECT_TRUE(fehler.contains(QStringLiteral("\"Kaputt\""))) << fehler.toStdString();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(std::memcmp(&objekt, &vorher, sizeof vorher), 0);
    // Loading with nothing chosen does nothing.
    Oeffnen();
    dialog->tabWidget->setCurrentIndex(1);
    dialog->pb_laden->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(std::memcmp(&objekt, &vorher, sizeof vorher), 0);
}

TEST(LayupEntryBody, DamagedBodiesAreRefusedWhole) {
    const std::string schichten = " 0  0 5  30.000000\n 1  0 5  30.000000\n 0  0 5  30.000000\n";
    const struct {
        const char* fall;
        std::string rumpf;
        int ergebnis;
        int schichten;
        bool vollstaendig;  // the entry holds f_r, β and the adhesive flag
    } faelle[] = {
        {"whole", " 1\n Eins\n 0  3.0  2.0 3\n" + schichten, 1, 3, false},
        {"any white space", "1 Eins 0 3.0\t2.0\r\n3 0 0 5 30 1 0 5 30 0 0 5 30", 1, 3, false},
        {"no layers", " 1\n Eins\n 1  3.0  2.0 0\n", 1, 0, false},
        {"20 layers", " 1\n Eins\n 1  3.0  2.0 20\n" + [] {
             std::string s;
             for (int i = 0; i < 20; ++i) s += " 0 0 5 20\n";
             return s;
         }(), 1, 20, false},
        {"21 layers", " 1\n Eins\n 0  3.0  2.0 21\n" + schichten, 0, 0, false},
        {"negative count", " 1\n Eins\n 0  3.0  2.0 -1\n", 0, 0, false},
        {"layer cut short", " 1\n Eins\n 0  3.0  2.0 3\n 0  0 5  30.0\n 1  0 5\n", 0, 0, false},
        {"no version", " x\n Eins\n 0  3.0  2.0 3\n" + schichten, 0, 0, false},
        {"no name", " 1\n", 0, 0, false},
        {"a word for a number", " 1\n Eins\n 0  drei  2.0 3\n" + schichten, 0, 0, false},
        {"not a number", " 1\n Eins\n 0  nan  2.0 3\n" + schichten, 0, 0, false},
        {"infinite thickness", " 1\n Eins\n 0  3.0  2.0 1\n 0 0 5 inf\n", 0, 0, false},
        {"the next entry's header", " 1\n Eins\n 0  3.0  2.0 1\n##### BRETTSPERRHOLZ\n", 0, 0, false},
        // Format 2: the adhesive flag, f_r and β follow the layers.
        {"format 2", " 2\n Eins\n 0  3.0  2.0 3\n" + schichten + " 1  1.2  0.8\n", 1, 3, true},
        {"format 2 without its last line", " 2\n Eins\n 0  3.0  2.0 3\n" + schichten, 0, 0, false},
        {"format 2 cut in its last line", " 2\n Eins\n 0  3.0  2.0 3\n" + schichten + " 1  1.2\n", 0, 0, false},
        {"format 2, f_r not a number", " 2\n Eins\n 0  3.0  2.0 3\n" + schichten + " 1  nan  0.8\n", 0, 0, false},
        // A later format is read as far as this one knows it.
        {"format 3", " 3\n Eins\n 0  3.0  2.0 3\n" + schichten + " 1  1.2  0.8 7 7\n", 1, 3, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        CLT_LAYUP a{};
        Setze_Aufbau(a, "vorher", Lagen("xyxyx"));
        a.f_r = 1.25;
        const CLT_LAYUP vorher = a;
        j7test::TextFile file(f.rumpf);
        bool vollstaendig = false;
        EXPECT_EQ(read_bsph_aufbau(file.get(), &a, &vollstaendig), f.ergebnis);
        if (f.ergebnis == 0) {
            EXPECT_EQ(std::memcmp(&a, &vorher, sizeof a), 0);
            continue;
        }
        EXPECT_STREQ(a.name, "Eins");
        EXPECT_EQ(a.n_schichten, f.schichten);
        EXPECT_DOUBLE_EQ(a.f_v, 3.0);
        EXPECT_DOUBLE_EQ(a.f_tor, 2.0);
        // Format 1 lacks f_r, β and the adhesive flag: the layup keeps its own.
        const bool format_2 = f.vollstaendig;
        EXPECT_EQ(vollstaendig, format_2);
        EXPECT_DOUBLE_EQ(a.f_r, format_2 ? 1.2 : 1.25);
        EXPECT_DOUBLE_EQ(a.beta, format_2 ? 0.8 : 0.0);
        EXPECT_EQ(a.klebstoff, format_2 ? 1 : 0);
    }
    // Without a file nothing happens.
    CLT_LAYUP a{};
    EXPECT_EQ(read_bsph_aufbau(nullptr, &a), 0);
    write_bsph_aufbau(nullptr, &a);
}

TEST(LayupEntryBody, NamesThroughWritingAndReading) {
    const struct {
        std::string name;
        std::string token;   // as written
        std::string zurueck; // as read back
    } faelle[] = {
        {"", "\xFE", ""},
        {"a b", "a\xFE" "b", "a b"},
        {" ", "\xFE", ""},  // a lone blank cannot be told from the empty name
        {"Zeile\nzwei\r", "Zeile\xFDzwei\xFC", "Zeile\nzwei\r"},
        // A tab shows as nothing: '?', as the name field stores a typed one (it came back
        // as a blank).
        {"Tab\tweg", "Tab?weg", "Tab?weg"},
        {std::string(255, 'n'), std::string(255, 'n'), std::string(255, 'n')},
        // The bytes that stand for line ends and blanks cannot stand for themselves: ²
        // (0xFD) read back as a line feed.
        {"5 m\xFD \xFC\xFE", "5\xFEm2\xFE" "3_", "5 m2 3_"},
    };
    for (const auto& f : faelle) {
        CLT_LAYUP a{};
        std::memcpy(a.name, f.name.c_str(), f.name.size() + 1);
        const std::string bytes = j7test::Written([&](FILE* file) { write_bsph_aufbau(file, &a); });
        EXPECT_EQ(bytes, " 2\n " + f.token + "\n 0  0.000000  0.000000 0\n 0  0.000000  0.000000\n");
        EXPECT_EQ(std::string(a.name), f.name) << "the record's name is unchanged";
        CLT_LAYUP b{};
        j7test::TextFile file(bytes);
        ASSERT_EQ(read_bsph_aufbau(file.get(), &b), 1);
        EXPECT_EQ(std::string(b.name), f.zurueck);
    }
    // An over-long name token is cut to 255 bytes; the numbers after it are read.
    CLT_LAYUP b{};
    j7test::TextFile lang(" 1\n " + std::string(300, 'L') + "\n 1  3.0  2.0 0\n");
    ASSERT_EQ(read_bsph_aufbau(lang.get(), &b), 1);
    EXPECT_EQ(std::string(b.name), std::string(255, 'L'));
    EXPECT_EQ(b.schmal_verleimt, 1);
}

TEST_F(StoreTest, LongLinesNeverStartAnEntryAndLongNamesAreCut) {
    const std::string lang_key(60, 'K'), lang_name(70, 'N');
    const std::string bytes =
        // A long line in whose 500th character a header would begin.
        std::string(499, 'a') + "##### BRETTSPERRHOLZ\r\n~~~~~ Falsch\r\n~~~~~ 1700000000\r\n" + Rumpf("F") +
        Eintrag("BRETTSPERRHOLZ", lang_name, "1700000100", Rumpf("Lang")) + Eintrag(lang_key, "Fremd", "1", " x\r\n") +
        // A header whose name line is missing: its lines belong to the entry before.
        "##### BRETTSPERRHOLZ\r\nkein Name\r\n" +
        // A time line without a number.
        Eintrag("BRETTSPERRHOLZ", "Ohne Zeit", "gestern", Rumpf("Ohne")) +
        // The end of the file inside a header.
        "##### BRETTSPERRHOLZ\r\n~~~~~ Halb";
    VRS_Bestand b;
    schreibe(bytes);
    b.setze(datei(), "BRETTSPERRHOLZ");
    b.scan();
    ASSERT_EQ(b.eintraege().size(), 3u);
    auto it = b.eintraege().begin();
    EXPECT_EQ(std::string(it->name), std::string(48, 'N'));
    EXPECT_EQ(it->status, STOROB_SICHTBAR);
    ++it;
    EXPECT_EQ(std::string(it->key), std::string(48, 'K'));
    EXPECT_EQ(it->status, STOROB_FREMD);
    ++it;
    EXPECT_STREQ(it->name, "Ohne Zeit");
    EXPECT_STREQ(it->datum, "");
    EXPECT_EQ(it->ende, static_cast<long>(bytes.size()));
    // A rewrite keeps the long key's entry whole and drops only the text before the first entry.
    ASSERT_EQ(b.schreiben(nullptr, nullptr, nullptr, 0), VRS_Schreiben::geschrieben);
    EXPECT_EQ(inhalt(), bytes.substr(bytes.find("##### BRETTSPERRHOLZ\r\n~~~~~ " + lang_name)));

    // A new entry behind the incomplete header at the end: the file gets its line end
    // and the new header is found, not taken for the third line of the broken one.
    b.scan();
    CLT_LAYUP a{};
    Setze_Aufbau(a, "Neu", Lagen("xyx"));
    a.f_v = 3.0;
    a.f_tor = 2.0;
    ASSERT_EQ(b.schreiben("Neu", Schreib, &a, 1700000500u), VRS_Schreiben::geschrieben);
    const std::string ende = "~~~~~ Halb\r\n" + Eintrag("BRETTSPERRHOLZ", "Neu", "1700000500", Rumpf_2("Neu"));
    const std::string neu = inhalt();
    ASSERT_GE(neu.size(), ende.size());
    EXPECT_EQ(neu.substr(neu.size() - ende.size()), ende);
    b.scan();
    ASSERT_EQ(b.eintraege().size(), 4u);
    EXPECT_STREQ(b.eintraege().back().name, "Neu");
    // The same for a header line that follows a key line directly.
    schreibe(Eintrag("X", "Fremd", "1", "##### BRETTSPERRHOLZ\r\n") + Eintrag("BRETTSPERRHOLZ", "Zwei", "2", ""));
    b.scan();
    ASSERT_EQ(b.eintraege().size(), 2u);
    EXPECT_STREQ(b.eintraege().back().name, "Zwei");
}
