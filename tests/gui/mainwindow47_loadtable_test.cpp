// The load table of the main window: rows as the data object's load cases give them,
// the cells the joint can carry, the loads across the joint, the imposed load's
// duration class, and editing a force through the column editors.
#include <gtest/gtest.h>

#include "qt_print.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <vector>

#include "app/fram52_data.h"
#include "mainwindow47.h"
#include "rmx_position.h"
#include "stoss_hilfen.h"
#include "typing.h"

namespace {

class LoadTableTest : public ::testing::Test {
protected:
    j7test::RmxPosition pos;
};

QStandardItemModel* Modell(MainWindow47& w) { return qobject_cast<QStandardItemModel*>(w.tv_schnittgroessen->model()); }

void Zeile_Anhaengen(MainWindow47& w, int aktiv, int typ, double n, double q, double nxy, double m,
                     const QString& name) {
    ASSERT_TRUE(QMetaObject::invokeMethod(&w, "newLast", Q_ARG(int, aktiv), Q_ARG(int, typ), Q_ARG(double, n),
                                          Q_ARG(double, q), Q_ARG(double, nxy), Q_ARG(double, m),
                                          Q_ARG(QString, name)));
}

// The enabled state of the cells 1..5 of a row, as "1" and "0".
QString Offen(MainWindow47& w, int row) {
    QString out;
    for (int c = 1; c <= 5; ++c) out += Modell(w)->item(row, c)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return out;
}

// Makes the fastener kind `art` current in tree_vm without running the tree's slots,
// using the tree's own item of that kind where it has one.
void Art_Setzen(MainWindow47& w, int art) {
    QSignalBlocker still(w.tree_vm);
    for (QTreeWidgetItemIterator it(w.tree_vm); *it; ++it) {
        bool ok = false;
        if ((*it)->data(0, Qt::UserRole).toInt(&ok) == art && ok) {
            w.tree_vm->setCurrentItem(*it);
            return;
        }
    }
    auto* item = new QTreeWidgetItem(w.tree_vm);
    item->setData(0, Qt::UserRole, art);
    w.tree_vm->setCurrentItem(item);
}

} // namespace

TEST_F(LoadTableTest, NewLastAppendsOneRowPerLoadCase) {
    MainWindow47 w;
    QStandardItemModel* m = Modell(w);
    ASSERT_EQ(m->columnCount(), 6);
    const int start = m->rowCount();
    const char* const kategorien[] = {"Eigengewicht", "ständige Lasten", "Nutzlasten", "Schnee", "Wind", "Erdbeben"};
    for (int typ = 0; typ < 6; ++typ)
        Zeile_Anhaengen(w, typ == 3 ? 0 : 1, typ, 1.5, -2.25, 0.0, 12345.6789, QStringLiteral("Zeile %1").arg(typ));
    ASSERT_EQ(m->rowCount(), start + 6);
    for (int typ = 0; typ < 6; ++typ) {
        SCOPED_TRACE(typ);
        const int r = start + typ;
        const QStandardItem* art = m->item(r, 0);
        EXPECT_EQ(art->text(), QString::fromUtf8(kategorien[typ]));
        EXPECT_EQ(art->data(Qt::UserRole + 1), QVariant(typ));
        EXPECT_TRUE(art->isCheckable());
        EXPECT_FALSE(art->isEditable());
        EXPECT_EQ(art->data(Qt::TextAlignmentRole).toInt(), 1);
        // Three decimals with "." whatever the locale (German here); the default
        // constructor's aktiv 1 checks the box, aktiv 0 leaves it and its cells off.
        EXPECT_EQ(m->item(r, 1)->text(), QStringLiteral("1.500"));
        EXPECT_EQ(m->item(r, 2)->text(), QStringLiteral("-2.250"));
        EXPECT_EQ(m->item(r, 3)->text(), QStringLiteral("0.000"));
        EXPECT_EQ(m->item(r, 4)->text(), QStringLiteral("12345.679"));
        EXPECT_EQ(m->item(r, 5)->text(), QStringLiteral("Zeile %1").arg(typ));
        if (typ == 3) {
            EXPECT_EQ(art->data(Qt::CheckStateRole).toInt(), 0);
            EXPECT_EQ(Offen(w, r), QStringLiteral("00000"));
        } else {
            EXPECT_EQ(art->data(Qt::CheckStateRole).toInt(), 2);
            EXPECT_EQ(Offen(w, r), QStringLiteral("11111"));
        }
    }
    // Appending rows is the program's doing, not an input.
    EXPECT_FALSE(w.isWindowModified());
}

// A position's load cases are measured once, after the last row: every column is then
// as wide as its widest cell, the last row's included.
TEST_F(LoadTableTest, TheColumnsOfAReadPositionFitEveryRowTheLastIncluded) {
    MainWindow47 w;
    QStandardItemModel* m = Modell(w);
    m->removeRows(0, m->rowCount());
    Daten.lastfaelle.clear();
    for (int typ = 0; typ < 6; ++typ) {
        FUGEN_LASTFALL lf;
        lf.lastart = typ;
        lf.name = QStringLiteral("LF%1").arg(typ);
        Daten.lastfaelle.append(lf);
    }
    Daten.lastfaelle[5].name = QStringLiteral("Scheibenschub_Wind_aus_Westen_mit_Sog");
    ASSERT_TRUE(QMetaObject::invokeMethod(&w, "data2maske"));
    ASSERT_EQ(m->rowCount(), 6);

    std::vector<int> gelesen;
    for (int c = 0; c < m->columnCount(); ++c) gelesen.push_back(w.tv_schnittgroessen->columnWidth(c));
    for (int c = 0; c < m->columnCount(); ++c) {
        SCOPED_TRACE(c);
        w.tv_schnittgroessen->resizeColumnToContents(c);
        EXPECT_EQ(gelesen[c], w.tv_schnittgroessen->columnWidth(c));
    }
    const QFontMetrics fm(w.tv_schnittgroessen->font());
    EXPECT_GT(gelesen[5], fm.horizontalAdvance(Daten.lastfaelle[5].name));
}

TEST_F(LoadTableTest, ARecheckedRowOffersTheCellsTheJointCanCarry) {
    // Expected cells 1..5 (n_yy,k, q_y,k, n_xy,k, m_yy,k, comment) from the rule: SLOT
    // carries only shear in the plane; X-fix also the normal force; a board with nails
    // takes no out-of-plane shear, a softwood board no normal force and no moment.
    struct Fall {
        const char* name;
        int typ;       // button index 0..6 as STOSSTYP, -1 none
        int brett;     // 0 plywood, 1 softwood, 2 OSB, 3 steel, 4 aluminium, -1 none
        int art;       // VM_TYP: 0 nail, 2 wood screw, 30 bolt
        const char* offen;
    };
    const Fall faelle[] = {
        {"kein Typ", -1, -1, 0, "11111"},
        {"oben Sperrholz Nagel", 0, 0, 0, "10111"},
        {"oben Sperrholz Schraube", 0, 0, 2, "11111"},
        {"unten OSB Nagel", 1, 2, 0, "10111"},
        {"unten OSB Bolzen", 1, 2, 30, "11111"},
        {"beidseitig Nadelholz Nagel", 2, 1, 0, "00101"},
        {"oben Nadelholz Schraube", 0, 1, 2, "01101"},
        {"oben Stahl Nagel", 0, 3, 0, "10111"},
        {"beidseitig Alu Schraube", 2, 4, 2, "11111"},
        {"SLOT", 3, -1, 2, "00101"},
        {"X-fix C 45", 4, -1, 2, "10101"},
        {"X-fix C 90", 5, 1, 0, "10101"},
        {"Schrauben 45", 6, 1, 0, "11111"},
    };
    MainWindow47 w;
    QStandardItemModel* m = Modell(w);
    for (int typ = 0; typ < 3; ++typ) Zeile_Anhaengen(w, 1, typ, 0, 0, 0, 0, QString());
    const int zeile = m->rowCount() - 2;
    QRadioButton* const typen[] = {w.rbDeckOben, w.rbDeckUnten, w.rbDeckBeidseitg, w.rbSLOT,
                                   w.rbX_FIX_C45, w.rbX_FIX_C90, w.rbVollgewinde};
    QRadioButton* const bretter[] = {w.rbDeckSperrholz, w.rbDeckNH, w.rbDeckOSB, w.rbDeckStahl, w.rbDeckAlu};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.typ < 0) j7test::Kein_Typ(w);
        else typen[f.typ]->setChecked(true);
        if (f.brett >= 0) bretter[f.brett]->setChecked(true);
        Art_Setzen(w, f.art);

        QStringList vorher;
        for (int r = 0; r < m->rowCount(); ++r) vorher << Offen(w, r);
        m->item(zeile, 0)->setCheckState(Qt::Unchecked);
        EXPECT_EQ(Offen(w, zeile), QStringLiteral("00000"));
        m->item(zeile, 0)->setCheckState(Qt::Checked);
        EXPECT_EQ(Offen(w, zeile), QString::fromLatin1(f.offen));
        // Only the row of the changed check box is looked at again.
        for (int r = 0; r < m->rowCount(); ++r) {
            if (r == zeile) continue;
            EXPECT_EQ(Offen(w, r), vorher[r]) << "row " << r;
        }
    }
}

TEST_F(LoadTableTest, LoadsAcrossTheJointCountOnlyInCheckedRows) {
    // n_yy,k or m_yy,k of magnitude above 0.0001 kN/m in a checked row.
    struct Fall {
        const char* name;
        bool aktiv;
        double n_yy, q_y, n_xy, m_yy;
        bool erwartet;
    };
    const Fall faelle[] = {
        {"nichts", true, 0, 0, 0, 0, false},
        {"n_yy an der Grenze", true, 0.0001, 0, 0, 0, false},
        {"n_yy negativ an der Grenze", true, -0.0001, 0, 0, 0, false},
        {"m_yy an der Grenze", true, 0, 0, 0, 0.0001, false},
        {"n_yy knapp darueber", true, 0.00011, 0, 0, 0, true},
        {"m_yy negativ", true, 0, 0, 0, -0.5, true},
        {"nur Querkraefte", true, 0, 3.0, 4.0, 0, false},
        {"Zeile aus", false, 5.0, 0, 0, 5.0, false},
    };
    MainWindow47 w;
    QStandardItemModel* m = Modell(w);
    Zeile_Anhaengen(w, 1, 0, 0, 0, 0, 0, QString());
    const int zeile = m->rowCount() - 1;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Every other row off and empty, so that only the row of the case counts.
        for (int r = 0; r < m->rowCount(); ++r) {
            m->item(r, 0)->setCheckState(Qt::Unchecked);
            for (int c = 1; c <= 4; ++c) m->item(r, c)->setData(0.0, Qt::EditRole);
        }
        m->item(zeile, 0)->setCheckState(f.aktiv ? Qt::Checked : Qt::Unchecked);
        const double werte[] = {f.n_yy, f.q_y, f.n_xy, f.m_yy};
        for (int c = 1; c <= 4; ++c) m->item(zeile, c)->setData(werte[c - 1], Qt::EditRole);
        bool belastet = !f.erwartet;
        ASSERT_TRUE(QMetaObject::invokeMethod(&w, "check_last_myy_nyy", Q_RETURN_ARG(bool, belastet)));
        EXPECT_EQ(belastet, f.erwartet);
    }
}

TEST_F(LoadTableTest, ImposedLoadDurationFollowsItsRowAndTheAutomaticChoice) {
    MainWindow47 w;
    w.cb_kled_nutzlast_auto->setChecked(false);  // the sample chooses the class automatically
    QStandardItemModel* m = Modell(w);
    m->removeRows(0, m->rowCount());
    // Fewer than three rows: nothing changes.
    Zeile_Anhaengen(w, 0, 0, 0, 0, 0, 0, QString());
    Zeile_Anhaengen(w, 0, 1, 0, 0, 0, 0, QString());
    w.cob_kled_nutzlast->setEnabled(true);
    w.cb_kled_nutzlast_auto->setEnabled(true);
    ASSERT_TRUE(QMetaObject::invokeMethod(&w, "set_kled_nutzlast_auto"));
    EXPECT_TRUE(w.cob_kled_nutzlast->isEnabled());
    EXPECT_TRUE(w.cb_kled_nutzlast_auto->isEnabled());

    // The imposed load's row (the third) unchecked: both off.
    Zeile_Anhaengen(w, 0, 2, 0, 0, 0, 0, QString());
    ASSERT_TRUE(QMetaObject::invokeMethod(&w, "set_kled_nutzlast_auto"));
    EXPECT_FALSE(w.cob_kled_nutzlast->isEnabled());
    EXPECT_FALSE(w.cb_kled_nutzlast_auto->isEnabled());

    // Checked, manual class: both on, the class stays as chosen ("kurz", 3).
    w.cob_kled_nutzlast->setCurrentIndex(w.cob_kled_nutzlast->findData(3));
    m->item(2, 0)->setCheckState(Qt::Checked);
    EXPECT_TRUE(w.cb_kled_nutzlast_auto->isEnabled());
    EXPECT_TRUE(w.cob_kled_nutzlast->isEnabled());
    EXPECT_EQ(w.cob_kled_nutzlast->currentData().toInt(), 3);

    // Automatic: "mittel" (2), list locked; back to manual: unlocked, "mittel" stays.
    w.cb_kled_nutzlast_auto->setChecked(true);
    EXPECT_EQ(w.cob_kled_nutzlast->currentText(), QStringLiteral("mittel"));
    EXPECT_FALSE(w.cob_kled_nutzlast->isEnabled());
    w.cb_kled_nutzlast_auto->setChecked(false);
    EXPECT_TRUE(w.cob_kled_nutzlast->isEnabled());
    EXPECT_EQ(w.cob_kled_nutzlast->currentText(), QStringLiteral("mittel"));

    // Unchecking the row again turns both off at once.
    w.cb_kled_nutzlast_auto->setChecked(true);
    m->item(2, 0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(w.cob_kled_nutzlast->isEnabled());
    EXPECT_FALSE(w.cb_kled_nutzlast_auto->isEnabled());
}

// A file whose imposed load has the automatic class and, beside it, "kurz": the
// calculation takes "mittel" for it, and so does the window from the start (it showed
// "kurz", open for a choice that counted for nothing).
TEST_F(LoadTableTest, TheAutomaticClassOfAFileShowsTheClassCalculatedWith) {
    std::string text = j7test::Read_File(pos.inp());
    const std::string klasse = " 30.000000  1 2 96";
    ASSERT_NE(text.find(klasse), std::string::npos);
    text.replace(text.find(klasse), klasse.size(), " 30.000000  1 3 96");
    j7test::Write_File(pos.inp(), text);
    MainWindow47 w;
    EXPECT_TRUE(w.cb_kled_nutzlast_auto->isChecked());
    EXPECT_EQ(w.cob_kled_nutzlast->currentText(), QStringLiteral("mittel"));
    EXPECT_FALSE(w.cob_kled_nutzlast->isEnabled());
    ASSERT_TRUE(QMetaObject::invokeMethod(&w, "maske2data"));
    EXPECT_EQ(Daten.kled_nutzlast, 2);
}

namespace {

// Types `text` into the editor of cell (row, col) and commits it with Return.
void Eingeben(MainWindow47& w, int row, int col, const QString& text) {
    const QModelIndex index = Modell(w)->index(row, col);
    w.tv_schnittgroessen->setCurrentIndex(index);
    w.tv_schnittgroessen->edit(index);
    auto* editor = qobject_cast<QAbstractSpinBox*>(w.tv_schnittgroessen->indexWidget(index));
    ASSERT_NE(editor, nullptr);
    editor->findChild<QLineEdit*>()->clear();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
}

} // namespace

TEST_F(LoadTableTest, ForcesAreTypedWithCommaOrPointAndRefusedOutsideTheirRange) {
    struct Fall {
        int spalte;
        const char* getippt;
        double gespeichert;   // value of the cell afterwards
        const char* gezeigt;  // as the cell shows it
        const char* meldung;  // status bar, empty when accepted
    };
    const Fall faelle[] = {
        {1, "2,5", 2.5, "2.500", ""},
        {2, "2.5", 2.5, "2.500", ""},
        {3, "9999", 9999.0, "9999.000", ""},
        {4, "-12,25", -12.25, "-12.250", ""},
        {4, "-9999", -9999.0, "-9999.000", ""},
        {1, "12000", 7.0, "7.000", "Eingabe außerhalb des zulässigen Bereichs von 0.000 bis 9999.000"},
        {2, "-1", 7.0, "7.000", "Eingabe außerhalb des zulässigen Bereichs von 0.000 bis 9999.000"},
        {4, "-10000,5", 7.0, "7.000", "Eingabe außerhalb des zulässigen Bereichs von -9999.000 bis 9999.000"},
        {4, "10000", 7.0, "7.000", "Eingabe außerhalb des zulässigen Bereichs von -9999.000 bis 9999.000"},
        // A text the number pattern cannot hold is refused whole, not taken as the keys
        // that fit ("1e6" is no 16).
        {1, "1e6", 7.0, "7.000", "Eingabe außerhalb des zulässigen Bereichs von 0.000 bis 9999.000"},
        {4, "-2x5", 7.0, "7.000", "Eingabe außerhalb des zulässigen Bereichs von -9999.000 bis 9999.000"},
    };
    MainWindow47 w;
    w.show();
    w.tabWidget->setCurrentIndex(2);
    QStandardItemModel* m = Modell(w);
    Zeile_Anhaengen(w, 1, 0, 0, 0, 0, 0, QString());
    const int zeile = m->rowCount() - 1;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.getippt);
        m->item(zeile, f.spalte)->setData(7.0, Qt::EditRole);
        w.statusbar->clearMessage();
        Daten.clean = true;
        w.setWindowModified(false);
        Eingeben(w, zeile, f.spalte, QString::fromLatin1(f.getippt));
        const QModelIndex index = m->index(zeile, f.spalte);
        EXPECT_DOUBLE_EQ(index.data(Qt::EditRole).toDouble(), f.gespeichert);
        auto* delegate = static_cast<QStyledItemDelegate*>(w.tv_schnittgroessen->itemDelegateForColumn(f.spalte));
        EXPECT_EQ(delegate->displayText(index.data(), QLocale()), QString::fromLatin1(f.gezeigt));
        EXPECT_EQ(w.statusbar->currentMessage(), QString::fromUtf8(f.meldung));
        // An accepted value is an input; a refused one changes nothing.
        EXPECT_EQ(w.isWindowModified(), f.meldung[0] == '\0');
        EXPECT_EQ(Daten.clean, f.meldung[0] != '\0');
    }
}

// A load case's comment, which the input file keeps as a blank-free token: the status bar
// says at once which typed characters it cannot keep and what it keeps instead, and the
// cell takes the comment as it is kept (it showed „ and ² until the file was opened
// again, then , and a line break).
TEST_F(LoadTableTest, ACommentSaysAtOnceWhatTheFileCannotKeepAndTheCellShowsWhatItKeeps) {
    MainWindow47 w;
    w.show();
    w.tabWidget->setCurrentIndex(2);
    QStandardItemModel* m = Modell(w);
    Zeile_Anhaengen(w, 1, 0, 0, 0, 0, 0, QString());
    const QModelIndex index = m->index(m->rowCount() - 1, 5);
    w.tv_schnittgroessen->setCurrentIndex(index);
    w.tv_schnittgroessen->edit(index);
    auto* editor = qobject_cast<QLineEdit*>(w.tv_schnittgroessen->indexWidget(index));
    ASSERT_NE(editor, nullptr);
    j7test::Type_Text(editor, QStringLiteral("„Decke“ 5 m²"));
    EXPECT_EQ(w.statusbar->currentMessage(), QStringLiteral("Nicht speicherbare Zeichen werden ersetzt: „→,  “→\"  ²→2"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(index.data(Qt::EditRole).toString(), QStringLiteral(",Decke\" 5 m2"));
}

TEST_F(LoadTableTest, CellsShowTheDecimalsOfThePrintSettings) {
    Daten.druck.nachkommastellen = 1;
    MainWindow47 w;
    w.show();
    w.tabWidget->setCurrentIndex(2);
    Zeile_Anhaengen(w, 1, 0, 0, 0, 0, 0, QString());
    const int zeile = Modell(w)->rowCount() - 1;
    Eingeben(w, zeile, 1, QStringLiteral("2,54"));
    const QModelIndex index = Modell(w)->index(zeile, 1);
    // The editor keeps one decimal: 2.54 becomes 2.5.
    EXPECT_DOUBLE_EQ(index.data(Qt::EditRole).toDouble(), 2.5);
    auto* delegate = static_cast<QStyledItemDelegate*>(w.tv_schnittgroessen->itemDelegateForColumn(1));
    EXPECT_EQ(delegate->displayText(index.data(), QLocale()), QStringLiteral("2.5"));
    Eingeben(w, zeile, 4, QStringLiteral("-10000"));
    EXPECT_EQ(w.statusbar->currentMessage(),
              QString::fromUtf8("Eingabe außerhalb des zulässigen Bereichs von -9999.0 bis 9999.0"));
    // A valid entry takes the message back.
    Eingeben(w, zeile, 4, QStringLiteral("-1"));
    EXPECT_EQ(w.statusbar->currentMessage(), QString());
}

namespace {

// Every cell's edit-role data as text, row by row.
QString Zellen(MainWindow47& w) {
    QStringList out;
    for (int r = 0; r < Modell(w)->rowCount(); ++r)
        for (int c = 0; c < Modell(w)->columnCount(); ++c)
            out << Modell(w)->item(r, c)->data(Qt::EditRole).toString();
    return out.join(QLatin1Char('|'));
}

} // namespace

// Reading the table with the keyboard is no edit: the current cell moves, each editable
// cell opens its editor on the way (the view edits on a change of the current cell), and
// leaving an editor without typing into it leaves the cell, the results and the saved
// state as they were. (An editor left untouched wrote its number back as a new value: the
// results went and the title got its "*" the moment Tab left the table.) The cells of
// the sample hold numbers with more decimals than the print settings show, which an
// editor left untouched must not round either.
TEST_F(LoadTableTest, ReadingTheTableWithTheKeyboardChangesNothing) {
    const struct {
        const char* was;
        std::vector<int> tasten;  // pressed one after the other at the focused widget, with their modifiers
    } wege[] = {
        // From the first cell down the first column and out of the table, as a user reading
        // it with the keyboard does (Ctrl+Tab to the page, then Tab).
        {"Tab until the focus leaves", std::vector<int>(7, Qt::Key_Tab)},
        // Down the value columns, their editors opening and closing on the way.
        {"Tab through the value columns", [] {
             std::vector<int> t(14, Qt::Key_Tab);
             t.insert(t.begin(), Qt::Key_Right);
             return t;
         }()},
        {"Backtab", {Qt::Key_End, Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_Backtab}},
        {"arrows, Home and End", {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_Home, Qt::Key_Tab}},
        // F2 opens the editor, Return closes it without a typed key; Esc likewise.
        {"F2 and Return", {Qt::Key_Right, Qt::Key_F2, Qt::Key_Return, Qt::Key_Tab}},
        {"F2 and Esc", {Qt::Key_Right, Qt::Key_F2, Qt::Key_Escape, Qt::Key_Tab}},
        // From an open editor to the next page and back.
        {"F2 and Ctrl+Tab", {Qt::Key_Right, Qt::Key_F2, int(Qt::ControlModifier) | Qt::Key_Tab,
                             int(Qt::ControlModifier | Qt::ShiftModifier) | Qt::Key_Backtab}},
    };
    for (const auto& weg : wege) {
        SCOPED_TRACE(weg.was);
        j7test::Daten_Zuruecksetzen();
        MainWindow47 w;
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.tabWidget->setCurrentIndex(2);
        QStandardItemModel* m = Modell(w);
        // n_xy,k of the wind with four decimals, the table showing three.
        m->item(4, 3)->setData(8.5004, Qt::EditRole);
        w.actionCalculation->trigger();
        ASSERT_TRUE(Daten.berechnet);
        w.setClean();
        const QString vorher = Zellen(w);

        w.tv_schnittgroessen->setFocus();
        w.tv_schnittgroessen->setCurrentIndex(m->index(0, 0));
        for (int taste : weg.tasten) {
            QWidget* fokus = QApplication::focusWidget();
            ASSERT_NE(fokus, nullptr);
            QTest::keyClick(fokus, static_cast<Qt::Key>(taste & ~Qt::KeyboardModifierMask),
                            Qt::KeyboardModifiers(taste & Qt::KeyboardModifierMask));
            QApplication::processEvents();
        }
        // The focus leaves the table for good.
        w.cb_Schnee_gt_1000NN->setFocus();
        QApplication::processEvents();

        EXPECT_TRUE(Daten.berechnet);
        EXPECT_TRUE(Daten.clean);
        EXPECT_FALSE(w.isWindowModified());
        EXPECT_FALSE(w.actionDaten_sichern->isEnabled());
        EXPECT_FALSE(Daten.ergebnisse.isEmpty());
        EXPECT_EQ(Zellen(w), vorher);
    }
}
