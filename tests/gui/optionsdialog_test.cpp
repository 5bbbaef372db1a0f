// The options dialog "Einstellungen", opened from the main window on the sample
// position: what it shows of the print settings, what OK, Cancel and the remarks
// editor do to the record and to the joint's state, help, and the way to the files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/fram52_data.h"
#include "mainwindow47.h"
#include "modal_driver.h"
#include "optionsdialog.h"
#include "platform_record.h"
#include "rmx_position.h"

namespace {

using j7test::ModalDriver;
using Action = ModalDriver::Action;

// The widgets that show one bit of the flags each (a check box or a checkable group).
struct Bit_Widget {
    const char* name;
    int bit;
};
const Bit_Widget BIT_WIDGETS[] = {
    {"cb_NAD", 0x01},    {"cb_Vorbemerkungen", 0x02}, {"cb_skizze_rand", 0x04},
    {"gbAnsicht", 0x08}, {"gbSchnitt", 0x10},         {"rbPrintalleLK", 0x20},
};
// The size boxes in the order plan width, plan height, section width, section height.
const char* const GROESSEN[] = {"sb_draufsicht_breite", "sb_draufsicht_hoehe", "sb_schnitt_breite",
                                "sb_schnitt_hoehe"};

struct Groessen {
    double grundriss_breite, grundriss_hoehe, schnitt_breite, schnitt_hoehe;
};

Groessen Groessen_Von(const DRUCKEINSTELLUNGEN& d) {
    return {d.grundriss_breite, d.grundriss_hoehe, d.schnitt_breite, d.schnitt_hoehe};
}

void Setze(DRUCKEINSTELLUNGEN& d, int flags, const Groessen& g) {
    d.flags = flags;
    d.grundriss_breite = g.grundriss_breite;
    d.grundriss_hoehe = g.grundriss_hoehe;
    d.schnitt_breite = g.schnitt_breite;
    d.schnitt_hoehe = g.schnitt_hoehe;
}

void Erwarte_Gleich(const DRUCKEINSTELLUNGEN& ist, const DRUCKEINSTELLUNGEN& soll) {
    EXPECT_EQ(ist.flags, soll.flags);
    EXPECT_DOUBLE_EQ(ist.grundriss_breite, soll.grundriss_breite);
    EXPECT_DOUBLE_EQ(ist.grundriss_hoehe, soll.grundriss_hoehe);
    EXPECT_DOUBLE_EQ(ist.schnitt_breite, soll.schnitt_breite);
    EXPECT_DOUBLE_EQ(ist.schnitt_hoehe, soll.schnitt_hoehe);
    EXPECT_EQ(ist.nachkommastellen, soll.nachkommastellen);
    EXPECT_EQ(ist.vorbemerkungen, soll.vorbemerkungen);
}

QDoubleSpinBox* Groesse(QWidget* dialog, int i) {
    return dialog->findChild<QDoubleSpinBox*>(QLatin1String(GROESSEN[i]));
}

// What the dialog shows: the flags read back from its widgets, whether the
// "governing combination only" radio button is checked, and the four sizes.
struct Maske {
    int flags = 0;
    bool massgebend = false;
    double groessen[4] = {};
};

Maske Lesen(QWidget* dialog) {
    Maske m;
    for (const Bit_Widget& b : BIT_WIDGETS) {
        QWidget* widget = dialog->findChild<QWidget*>(QLatin1String(b.name));
        EXPECT_NE(widget, nullptr) << b.name;
        if (widget && widget->property("checked").toBool()) m.flags |= b.bit;
    }
    m.massgebend = dialog->findChild<QRadioButton*>(QStringLiteral("rbPrintMassgebendLK"))->isChecked();
    for (int i = 0; i < 4; ++i) m.groessen[i] = Groesse(dialog, i)->value();
    return m;
}

// Sets the widgets as a user would to show `flags` and the sizes.
void Eingeben(QWidget* dialog, int flags, const Groessen& g) {
    for (const Bit_Widget& b : BIT_WIDGETS) {
        if (b.bit == 0x20) continue;  // the radio pair
        dialog->findChild<QWidget*>(QLatin1String(b.name))->setProperty("checked", (flags & b.bit) != 0);
    }
    const char* radio = (flags & 0x20) ? "rbPrintalleLK" : "rbPrintMassgebendLK";
    dialog->findChild<QRadioButton*>(QLatin1String(radio))->click();
    const double werte[] = {g.grundriss_breite, g.grundriss_hoehe, g.schnitt_breite, g.schnitt_hoehe};
    for (int i = 0; i < 4; ++i) Groesse(dialog, i)->setValue(werte[i]);
}

// Answer for the options dialog: clicks "Vorbemerkungen" once the answer has returned,
// so that the remarks editor opens from the dialog's own event loop.
Action Editor_Oeffnen() {
    return [](QWidget* dialog) {
        QPushButton* knopf = dialog->findChild<QPushButton*>(QStringLiteral("pb_Vorbemerkungen"));
        ASSERT_NE(knopf, nullptr);
        QTimer::singleShot(0, knopf, &QPushButton::click);
    };
}

// One use of the remarks editor: the text entered and whether it is confirmed.
struct Editor_Runde {
    QString eingabe;
    bool bestaetigt;
};

// Answer for the remarks editor: notes what it showed, enters the text, confirms or
// cancels.
Action Editor_Antwort(const Editor_Runde& runde, QStringList* gezeigt) {
    return [runde, gezeigt](QWidget* modal) {
        auto* editor = qobject_cast<QInputDialog*>(modal);
        ASSERT_NE(editor, nullptr) << modal->metaObject()->className();
        EXPECT_EQ(editor->windowTitle(), QStringLiteral("Vorbemerkungen"));
        EXPECT_EQ(editor->labelText(), QStringLiteral("Text:"));
        EXPECT_TRUE(editor->isModal());
        EXPECT_TRUE(qobject_cast<OptionsDialog*>(editor->parentWidget()));
        gezeigt->append(editor->textValue());
        editor->setTextValue(runde.eingabe);
        ModalDriver::Press_Standard(runde.bestaetigt ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)(modal);
    };
}

// An answer that edits the dialog before it takes `weiter`.
Action Nach_Eingabe(int flags, const Groessen& g, Action weiter) {
    return [flags, g, weiter](QWidget* dialog) {
        Eingeben(dialog, flags, g);
        weiter(dialog);
    };
}

// A text of n characters whose every part differs from the others.
QString Langer_Text(int n) {
    QString text;
    for (int i = 0; text.size() < n; ++i) text += QStringLiteral("Zeile %1: Lagerfuge ÄÖÜ äöü ß\n").arg(i);
    return text.left(n);
}

class OptionsDialogTest : public ::testing::Test {
protected:
    OptionsDialogTest() { platform::Clear_Recorded_Calls(); }

    // The joint as saved with current results: the state the dialog's answers change.
    void Berechnet_Und_Gesichert() {
        Daten.berechnet = true;
        w.actionCalculation->setEnabled(false);
        ASSERT_TRUE(Daten.clean);
        ASSERT_FALSE(w.isWindowModified());
        ASSERT_FALSE(w.actionDaten_sichern->isEnabled());
    }

    // Runs the slot as actionEinstellungen does and lets the released dialog go.
    void Einstellungen() {
        w.actionEinstellungen->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w.findChildren<OptionsDialog*>().isEmpty()) << "the dialog was not released";
    }

    void Erwarte_Unveraendert() {
        EXPECT_TRUE(Daten.clean);
        EXPECT_TRUE(Daten.berechnet);
        EXPECT_FALSE(w.isWindowModified());
        EXPECT_FALSE(w.actionDaten_sichern->isEnabled());
        EXPECT_FALSE(w.actionCalculation->isEnabled());
    }

    void Erwarte_Geaendert() {
        EXPECT_FALSE(Daten.clean);
        EXPECT_FALSE(Daten.berechnet);
        EXPECT_TRUE(w.isWindowModified());
        EXPECT_TRUE(w.actionDaten_sichern->isEnabled());
        EXPECT_TRUE(w.actionCalculation->isEnabled());
    }

    j7test::RmxPosition pos;
    MainWindow47 w;
};

TEST_F(OptionsDialogTest, ShowsEveryBitAndSizeOfTheRecord) {
    // The sample position holds flags 26 = 0x1A (remarks, plan, section), 15 x 10 cm twice.
    ASSERT_EQ(Daten.druck.flags, 0x1A);
    const struct {
        int flags;
        Groessen groessen;
    } faelle[] = {
        {0x1A, {15.0, 10.0, 15.0, 10.0}},  // as the sample holds it
        {0x00, {0.0, 0.0, 0.0, 0.0}},      {0x3F, {99.99, 0.01, 42.5, 7.25}},
        {0x01, {1.0, 2.0, 3.0, 4.0}},      {0x02, {4.0, 3.0, 2.0, 1.0}},
        {0x04, {10.5, 20.25, 30.75, 40.0}}, {0x08, {12.0, 8.0, 16.0, 6.0}},
        {0x10, {12.0, 8.0, 16.0, 6.0}},    {0x20, {15.0, 10.0, 15.0, 10.0}},
        {0x25, {33.33, 22.22, 11.11, 5.55}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.flags);
        Setze(Daten.druck, f.flags, f.groessen);
        Maske gezeigt;
        QString titel;
        bool modal = false, kind_des_fensters = false;
        ModalDriver driver;
        driver.Answer([&](QWidget* dialog) {
            gezeigt = Lesen(dialog);
            titel = dialog->windowTitle();
            modal = dialog->isModal();
            kind_des_fensters = qobject_cast<OptionsDialog*>(dialog) && dialog->parentWidget() == &w;
            ModalDriver::Key(Qt::Key_Escape)(dialog);
        });
        Einstellungen();
        EXPECT_EQ(titel, QStringLiteral("Einstellungen"));
        EXPECT_TRUE(modal);
        EXPECT_TRUE(kind_des_fensters);
        EXPECT_EQ(gezeigt.flags, f.flags);
        EXPECT_EQ(gezeigt.massgebend, !(f.flags & 0x20));
        const Groessen& g = f.groessen;
        EXPECT_DOUBLE_EQ(gezeigt.groessen[0], g.grundriss_breite);
        EXPECT_DOUBLE_EQ(gezeigt.groessen[1], g.grundriss_hoehe);
        EXPECT_DOUBLE_EQ(gezeigt.groessen[2], g.schnitt_breite);
        EXPECT_DOUBLE_EQ(gezeigt.groessen[3], g.schnitt_hoehe);
    }
}

TEST_F(OptionsDialogTest, OkWithoutAChangeKeepsTheRecordAndMarksTheJointChanged) {
    const struct {
        const char* weg;
        Action ok;
        int flags;
    } faelle[] = {
        {"OK", ModalDriver::Press_Standard(QDialogButtonBox::Ok), 0x1A},
        {"Enter", ModalDriver::Key(Qt::Key_Return), 0x25},
        {"OK", ModalDriver::Press_Standard(QDialogButtonBox::Ok), 0x00},
        {"Enter", ModalDriver::Key(Qt::Key_Enter), 0x3F},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.weg);
        SCOPED_TRACE(f.flags);
        Daten.druck.flags = f.flags;
        w.setClean();
        Berechnet_Und_Gesichert();
        const DRUCKEINSTELLUNGEN vorher = Daten.druck;
        ASSERT_FALSE(vorher.vorbemerkungen.isEmpty());
        ModalDriver driver;
        driver.Answer(f.ok);
        Einstellungen();
        EXPECT_EQ(driver.Answered(), 1);
        Erwarte_Gleich(Daten.druck, vorher);
        Erwarte_Geaendert();
    }
}

TEST_F(OptionsDialogTest, CancelEscAndTheCloseButtonAfterEditsChangeNothing) {
    const struct {
        const char* weg;
        Action abbruch;
    } faelle[] = {
        {"Abbrechen", ModalDriver::Press_Standard(QDialogButtonBox::Cancel)},
        {"Esc", ModalDriver::Key(Qt::Key_Escape)},
        {"Titelleiste", ModalDriver::Close()},
    };
    Berechnet_Und_Gesichert();
    const DRUCKEINSTELLUNGEN vorher = Daten.druck;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.weg);
        // Every bit of the sample's 0x1A turned over, every size changed, new remarks.
        ModalDriver driver;
        driver.Answer(Editor_Oeffnen());
        QStringList gezeigt;
        driver.Answer(Editor_Antwort({QStringLiteral("verworfen"), true}, &gezeigt));
        driver.Answer(Nach_Eingabe(0x25, {1.5, 2.5, 3.5, 4.5}, f.abbruch));
        Einstellungen();
        EXPECT_EQ(driver.Answered(), 3);
        Erwarte_Gleich(Daten.druck, vorher);
        Erwarte_Unveraendert();
    }
}

TEST_F(OptionsDialogTest, OkStoresTheFlagsAndSizesOfTheWidgets) {
    // Each row starts from the complement of its flags, so every bit has to turn over.
    const struct {
        int flags;
        Groessen groessen;
        Groessen gespeichert;
    } faelle[] = {
        {0x3F, {20.0, 12.5, 18.25, 9.75}, {20.0, 12.5, 18.25, 9.75}},
        {0x00, {20.0, 12.5, 18.25, 9.75}, {20.0, 12.5, 18.25, 9.75}},
        // Both sketch groups unchecked: their sizes are stored all the same.
        {0x25, {33.25, 21.5, 44.75, 11.0}, {33.25, 21.5, 44.75, 11.0}},
        {0x08, {12.0, 8.0, 16.0, 6.0}, {12.0, 8.0, 16.0, 6.0}},
        {0x12, {12.0, 8.0, 16.0, 6.0}, {12.0, 8.0, 16.0, 6.0}},
        // The boxes hold 0 to 99.99 with two decimals.
        {0x18, {120.0, -3.0, 7.126, 0.004}, {99.99, 0.0, 7.13, 0.0}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.flags);
        Daten.druck.flags = ~f.flags & 0x3F;
        const QString bemerkungen = Daten.druck.vorbemerkungen;
        ModalDriver driver;
        driver.Answer(Nach_Eingabe(f.flags, f.groessen, ModalDriver::Press_Standard(QDialogButtonBox::Ok)));
        Einstellungen();
        EXPECT_EQ(Daten.druck.flags, f.flags);
        const Groessen ist = Groessen_Von(Daten.druck);
        EXPECT_DOUBLE_EQ(ist.grundriss_breite, f.gespeichert.grundriss_breite);
        EXPECT_DOUBLE_EQ(ist.grundriss_hoehe, f.gespeichert.grundriss_hoehe);
        EXPECT_DOUBLE_EQ(ist.schnitt_breite, f.gespeichert.schnitt_breite);
        EXPECT_DOUBLE_EQ(ist.schnitt_hoehe, f.gespeichert.schnitt_hoehe);
        // The remarks editor was not confirmed.
        EXPECT_EQ(Daten.druck.vorbemerkungen, bemerkungen);
    }
}

TEST_F(OptionsDialogTest, SizesTypedAndEndedWithEnterInTheirBoxAreStored) {
    // The way most people enter a size: select the box's text, type, press Enter there.
    // The comma is read as decimal point; Enter in a box ends the dialog with OK.
    const struct {
        const char* eingabe;
        double gespeichert;
    } faelle[] = {{"12,5", 12.5}, {"7.25", 7.25}, {"0", 0.0}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        const DRUCKEINSTELLUNGEN vorher = Daten.druck;
        ModalDriver driver;
        driver.Answer([&f](QWidget* dialog) {
            QDoubleSpinBox* box = Groesse(dialog, 2);
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, QLatin1String(f.eingabe));
            QTest::keyClick(box, Qt::Key_Return);
        });
        Einstellungen();
        EXPECT_EQ(driver.Answered(), 1);
        EXPECT_DOUBLE_EQ(Daten.druck.schnitt_breite, f.gespeichert);
        EXPECT_DOUBLE_EQ(Daten.druck.schnitt_hoehe, vorher.schnitt_hoehe);
        EXPECT_DOUBLE_EQ(Daten.druck.grundriss_breite, vorher.grundriss_breite);
        EXPECT_EQ(Daten.druck.flags, vorher.flags);
        Erwarte_Geaendert();
    }
}

TEST_F(OptionsDialogTest, RemarksEditorWorksOnTheDialogsCopy) {
    const QString probe = Daten.druck.vorbemerkungen;
    ASSERT_TRUE(probe.startsWith(QString::fromUtf8("Deckenstoß Achse B")));
    const QString lang = Langer_Text(3000);
    // 2553 letters, then a character outside the basic plane in the units 2554 and 2555.
    const QString grenze = QString(2553, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("bbb");
    const struct {
        const char* fall;
        std::vector<Editor_Runde> runden;
        bool ok;
        QStringList gezeigt;  // the editor's text at each opening
        QString gespeichert;
    } faelle[] = {
        {"3000 Zeichen bestaetigt, wieder geoeffnet, verworfen",
         {{lang, true}, {QStringLiteral("verworfen"), false}},
         true,
         {probe, lang.left(2554)},
         lang.left(2554)},
        {"genau 2554 Zeichen", {{lang.left(2554), true}}, true, {probe}, lang.left(2554)},
        {"Editor abgebrochen, wieder geoeffnet", {{QStringLiteral("neu"), false}, {QStringLiteral("neu"), false}},
         true, {probe, probe}, probe},
        {"bestaetigt, dann Dialog abgebrochen", {{QStringLiteral("neu"), true}}, false, {probe}, probe},
        {"leerer Text bestaetigt", {{QString(), true}}, true, {probe}, QString()},
        {"zweimal bestaetigt", {{QStringLiteral("erst"), true}, {QStringLiteral("dann\nzwei Zeilen"), true}},
         true, {probe, QStringLiteral("erst")}, QStringLiteral("dann\nzwei Zeilen")},
        {"Zeichen an der Grenze", {{grenze, true}}, true, {probe}, QString(2553, QLatin1Char('a'))},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        Daten.druck.vorbemerkungen = probe;
        const int flags = Daten.druck.flags;
        QStringList gezeigt;
        ModalDriver driver;
        for (const Editor_Runde& runde : f.runden) {
            driver.Answer(Editor_Oeffnen());
            driver.Answer(Editor_Antwort(runde, &gezeigt));
        }
        driver.Answer(ModalDriver::Press_Standard(f.ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel));
        Einstellungen();
        EXPECT_EQ(gezeigt, f.gezeigt);
        EXPECT_EQ(Daten.druck.vorbemerkungen.size(), f.gespeichert.size());
        EXPECT_EQ(Daten.druck.vorbemerkungen, f.gespeichert);
        EXPECT_EQ(Daten.druck.flags, flags);
    }
}

TEST_F(OptionsDialogTest, HelpShowsItsTopicAndLeavesTheDialogOpen) {
    Berechnet_Und_Gesichert();
    const DRUCKEINSTELLUNGEN vorher = Daten.druck;
    bool offen_nach_hilfe = false;
    ModalDriver driver;
    driver.Answer([&offen_nach_hilfe](QWidget* dialog) {
        ModalDriver::Press_Standard(QDialogButtonBox::Help)(dialog);
        // Looked at once the click has been handled and the dialog's loop runs again.
        QTimer::singleShot(20, dialog, [dialog, &offen_nach_hilfe] {
            offen_nach_hilfe = dialog->isVisible();
            ModalDriver::Key(Qt::Key_Escape)(dialog);
        });
    });
    Einstellungen();
    EXPECT_TRUE(offen_nach_hilfe);
    const auto hilfe = platform::Recorded_Calls_Of("Helpview");
    ASSERT_EQ(hilfe.size(), 1u);
    EXPECT_EQ(hilfe[0].args, std::vector<std::string>{"Optionen"});
    Erwarte_Gleich(Daten.druck, vorher);
    Erwarte_Unveraendert();
}

TEST_F(OptionsDialogTest, AcceptedSettingsAndRemarksAreSavedAndReadBack) {
    const QString bemerkungen = QString::fromUtf8("Erste Zeile\nzweite Zeile: Maße äöü ß");
    ModalDriver driver;
    driver.Answer(Editor_Oeffnen());
    QStringList gezeigt;
    driver.Answer(Editor_Antwort({bemerkungen, true}, &gezeigt));
    driver.Answer(Nach_Eingabe(0x25, {21.5, 13.25, 30.75, 8.5}, ModalDriver::Press_Standard(QDialogButtonBox::Ok)));
    Einstellungen();
    const DRUCKEINSTELLUNGEN angenommen = Daten.druck;
    EXPECT_EQ(angenommen.flags, 0x25);
    EXPECT_EQ(angenommen.vorbemerkungen, bemerkungen);

    bool gesichert = false;
    ASSERT_TRUE(QMetaObject::invokeMethod(&w, "fileSave", Q_RETURN_ARG(bool, gesichert)));
    ASSERT_TRUE(gesichert);
    QFile vbm(QString::fromStdString(pos.vbm()));
    ASSERT_TRUE(vbm.open(QIODevice::ReadOnly));
    EXPECT_EQ(vbm.readAll(), bemerkungen.toUtf8() + '\n');

    auto gelesen = std::make_unique<FRAM52_DATA>();
    ASSERT_EQ(gelesen->read_data(), 1);
    Erwarte_Gleich(gelesen->druck, angenommen);
}


// Remarks typed key by key: the file keeps every character, the report cannot print
// guillemets, low quotes and dashes. The editor says at once, while the user types, what
// the report prints instead, and the report prints exactly that.
TEST_F(OptionsDialogTest, RemarksEditorSaysAtOnceWhatTheReportPrintsInstead) {
    const QString getippt = QString::fromUtf8("\xC2\xBBNord\xC2\xAB \xE2\x80\x9EQ\xE2\x80\x9C \xE2\x80\x93 Ende");
    QStringList hinweise;  // the note after the first character and at the end
    bool ohne_hinweis_vorher = false;
    ModalDriver driver;
    driver.Answer(Editor_Oeffnen());
    driver.Answer([&](QWidget* modal) {
        auto* editor = modal->findChild<QPlainTextEdit*>();
        ASSERT_NE(editor, nullptr);
        auto* hinweis = modal->findChild<QLabel*>(QStringLiteral("lb_Bericht_Ersatz"));
        ASSERT_NE(hinweis, nullptr);
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Delete);
        ohne_hinweis_vorher = hinweis->isHidden();
        for (int i = 0; i < getippt.size(); ++i) {
            QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(getippt.at(i)), Qt::NoModifier);
            if (i == 0) hinweise << (hinweis->isVisibleTo(modal) ? hinweis->text() : QString());
        }
        hinweise << (hinweis->isVisibleTo(modal) ? hinweis->text() : QString());
        ModalDriver::Press_Standard(QDialogButtonBox::Ok)(modal);
    });
    driver.Answer(ModalDriver::Press_Standard(QDialogButtonBox::Ok));
    Einstellungen();
    EXPECT_TRUE(ohne_hinweis_vorher);
    const QString pfeil = QString(QChar(0x2192));
    ASSERT_EQ(hinweise.size(), 2);
    EXPECT_EQ(hinweise[0], QString::fromUtf8("Im Bericht werden ersetzt: \xC2\xBB") + pfeil + "\"");
    EXPECT_EQ(hinweise[1], QString::fromUtf8("Im Bericht werden ersetzt: \xC2\xBB") + pfeil + "\"  " +
                               QString::fromUtf8("\xC2\xAB") + pfeil + "\"  " + QString::fromUtf8("\xE2\x80\x9E") +
                               pfeil + ",  " + QString::fromUtf8("\xE2\x80\x9C") + pfeil + "\"  " +
                               QString::fromUtf8("\xE2\x80\x93") + pfeil + "-");
    // The remarks keep what was typed; the report prints the replacements named.
    EXPECT_EQ(Daten.druck.vorbemerkungen, getippt);
    Daten.druck.flags |= DRUCK_VORBEMERKUNGEN;
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    Daten.Print_Eingabedaten_System(f);
    std::rewind(f);
    std::string bericht;
    for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) bericht.push_back(static_cast<char>(c));
    std::fclose(f);
    EXPECT_NE(bericht.find("\n \"Nord\" ,Q\" - Ende\n"), std::string::npos) << bericht.substr(0, 400);
}

} // namespace
