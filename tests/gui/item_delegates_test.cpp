// The three cell editors on their own: the numeric editor with its fixed decimals and
// its range, the list editor of the CLT layup table with its grade lists, and the plain
// list editor.
#include <gtest/gtest.h>

#include "qt_print.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTableView>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include "comboboxdelegate.h"
#include "kelmspinbox.h"
#include "nad/nad_parameter_set.h"
#include "spinboxdelegate.h"
#include "tv_comboboxdelegate.h"

namespace {

// Collects the item texts in index order, empty ones included, so a comparison with an expected
// list checks order and count as well as the names.
QStringList Eintraege(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

// The hardwood grades follow the annex state: with an EC5 part the table from D18,
// without one the older table from D30 (its six grades, then two empty names).
class ComboBoxDelegateTest : public ::testing::Test {
protected:
    // Each test of this fixture starts without an annex. The pointer is global, so a test may set
    // it itself and TearDown still puts back what was there before, even after a failed ASSERT.
    void SetUp() override {
        gemerkt = Act_NAD_EC5;
        Act_NAD_EC5 = nullptr;
    }
    void TearDown() override { Act_NAD_EC5 = gemerkt; }
    // The annex state found at SetUp; only the pointer is kept, nothing is copied or owned.
    NAD_EC5_PARAMS* gemerkt = nullptr;
};

// The order counts: the first entry is the grade a new material starts with, and index 5 (C24) is
// picked by number in ANewMaterialStartsWithItsFirstGrade.
const QStringList NADELHOLZ{"C14", "C16", "C18", "C20", "C22", "C24", "C27", "C30", "C35", "C40", "C45", "C50"};
const QStringList LAUBHOLZ_MIT_ANHANG{"D18", "D24", "D30", "D35", "D40", "D50", "D60", "D70"};
const QStringList LAUBHOLZ{"D30", "D35", "D40", "D50", "D60", "D70", "", ""};
const QStringList BSH_EC{"GL20h", "GL22h", "GL24h", "GL26h", "GL28h", "GL30h", "GL32h",
                         "GL20c", "GL22c", "GL24c", "GL26c", "GL28c", "GL30c", "GL32c"};
const QStringList BSH_DIN{"GL24h (BS11)", "GL24c (BS11)", "GL28h (BS14)", "GL28c (BS14)",
                          "GL32h (BS16)", "GL32c (BS16)", "GL36h (BS18)", "GL36c (BS18)"};
// These exact spellings, in column 0 of the layer table, decide which grade list column 1 offers.
const QStringList MATERIALIEN{"Nadelvollholz", "Laubholz", "Brettschichtholz EC", "Brettschichtholz DIN"};

} // namespace

TEST(SpinBoxDelegateTest, ShowsFixedDecimalsWithAPointInEveryLocale) {
    SpinBoxDelegate d(nullptr, 3, 0.0, 9999.0, 1.0);
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    struct Fall {
        QVariant wert;
        const char* text;
    };
    // A cell may hold a number or its text: both give the same format. Surplus decimals are
    // rounded (1234.5678 to 1234.568), and a null string counts as 0.
    const Fall faelle[] = {
        {0.0, "0.000"}, {-2.5, "-2.500"}, {1234.5, "1234.500"}, {QStringLiteral("1.500"), "1.500"},
        {1234.5678, "1234.568"}, {QString(), "0.000"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(d.displayText(f.wert, deutsch), QString::fromLatin1(f.text));
    // The new number of decimals holds for the next call on the same delegate: -2.24 becomes -2.2.
    d.setDecimals(1);
    EXPECT_EQ(d.displayText(-2.24, deutsch), QStringLiteral("-2.2"));
}

TEST(SpinBoxDelegateTest, EditsWithANumericBoxOfItsRange) {
    SpinBoxDelegate d(nullptr, 1, 4.0, 99.0, 1.0);
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), QStringLiteral("1.500"));
    QWidget host;
    // The editor is a child of host and also held by the unique_ptr. Being declared after host, it
    // is destroyed first and leaves its parent's child list, so it is not deleted twice.
    std::unique_ptr<QWidget> editor(d.createEditor(&host, QStyleOptionViewItem(), model.index(0, 0)));
    auto* box = qobject_cast<KELMSpinBox*>(editor.get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->parentWidget(), &host);
    EXPECT_EQ(box->minimum(), 4.0);
    EXPECT_EQ(box->maximum(), 99.0);
    EXPECT_EQ(box->decimals(), 1);
    EXPECT_EQ(box->singleStep(), 1.0);
    EXPECT_FALSE(box->hasFrame());
    EXPECT_EQ(box->locale().language(), QLocale::German);
    EXPECT_TRUE(box->alignment() & Qt::AlignRight);

    // The cell's text 1.500 opens as 1.5, held on the range's lower end 4.
    d.setRange(0.0, 99.0);
    // A second editor is opened because the range has changed: with 0 as its lower end, 1.5 lies
    // inside and is shown as it is, while a box starting at 4 would raise it to 4.
    std::unique_ptr<QWidget> zweiter(d.createEditor(&host, QStyleOptionViewItem(), model.index(0, 0)));
    auto* box2 = qobject_cast<KELMSpinBox*>(zweiter.get());
    d.setEditorData(box2, model.index(0, 0));
    EXPECT_DOUBLE_EQ(box2->value(), 1.5);

    // The editor's own signal hands it to the view.
    QSignalSpy commit(&d, &QAbstractItemDelegate::commitData);
    // The spy and this connection come after setEditorData, so loading 1.5 is not counted; the
    // step from 1.5 to 7 is the one change that must give one commitData.
    QObject::connect(box2, QOverload<double>::of(&QDoubleSpinBox::valueChanged), &d, &SpinBoxDelegate::valueChanged);
    box2->setValue(7.0);
    ASSERT_EQ(commit.count(), 1);
    EXPECT_EQ(commit.at(0).at(0).value<QWidget*>(), box2);
}

// Types into a real table cell, so that the whole path runs: view, delegate, editor, key presses,
// commit and model. The delegate gets the dialog as its parent.
TEST(SpinBoxDelegateTest, InADialogARefusedNumberIsShownAsAToolTipAtTheCell) {
    // The layer thickness of a CLT layup: 1 decimal, 4 to 99 mm.
    QDialog dialog;
    auto* table = new QTableView(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(table);
    QStandardItemModel model(2, 1);
    model.setData(model.index(0, 0), 40.0);
    table->setModel(&model);
    // A local object with the dialog as parent: declared after the dialog, it is destroyed first
    // and detaches itself, so the dialog does not try to delete it. The view does not take
    // ownership of it either.
    SpinBoxDelegate d(&dialog, 1, 4.0, 99.0, 1.0);
    table->setItemDelegateForColumn(0, &d);
    // A user types into an active dialog; under a window manager an activation that
    // comes after the key would take the tool tip away.
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

    struct Fall {
        const char* getippt;
        double danach;
        // An empty text means that the row checks the cell's value only, not the tool tip.
        const char* tooltip;
    };
    // The rows build on each other, since each starts with the value the one before left. 3,9 lies
    // below 4 and leaves 40, not the limit 4. 99,04 rounds to 99.0 at one decimal and is accepted.
    // 120 is refused and leaves that 99.0. The comma is typed as the box's German locale expects
    // it.
    const Fall faelle[] = {
        {"3,9", 40.0, "Eingabe außerhalb des zulässigen Bereichs von 4.0 bis 99.0"},
        {"99,04", 99.0, ""},
        {"120", 99.0, "Eingabe außerhalb des zulässigen Bereichs von 4.0 bis 99.0"},
        {"12,5", 12.5, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.getippt);
        // The tool tip is shared by the whole application; without this, one left by an earlier
        // row could satisfy the check of this one.
        QToolTip::hideText();
        const QModelIndex index = model.index(0, 0);
        table->setCurrentIndex(index);
        table->edit(index);
        // The view creates and owns this editor, so it is only looked up here and not kept beyond
        // the row.
        auto* box = qobject_cast<KELMSpinBox*>(table->indexWidget(index));
        ASSERT_NE(box, nullptr);
        // Empties the line edit first, otherwise the keys would be added to the text already in
        // the box.
        box->findChild<QLineEdit*>()->clear();
        QTest::keyClicks(box, QString::fromLatin1(f.getippt));
        QTest::keyClick(box, Qt::Key_Return);
        // Qt's item delegates queue the commit that follows the Return key, so the events have to
        // run before the model is read.
        QApplication::processEvents();
        EXPECT_DOUBLE_EQ(index.data(Qt::EditRole).toDouble(), f.danach);
        if (f.tooltip[0]) {
            EXPECT_TRUE(QToolTip::isVisible());
            EXPECT_EQ(QToolTip::text(), QString::fromUtf8(f.tooltip));
        }
    }
    QToolTip::hideText();
}

TEST_F(ComboBoxDelegateTest, EachKindOffersItsList) {
    struct Fall {
        int kind;
        QStringList liste;
    };
    // Kinds 0 to 6 each have a list; numbers on either side, 7 and -1, give an empty box rather
    // than no editor. Kind 4 expects the older hardwood table because SetUp cleared the annex.
    const Fall faelle[] = {
        {0, {"Frei", "Zement-Estrich", "Anhydrit-Estrich", "Gussasphalt-Estrich"}},
        {1, {"x-Richtung", "y-Richtung"}},
        {2, MATERIALIEN},
        {3, NADELHOLZ},
        {4, LAUBHOLZ},
        {5, BSH_DIN},
        {6, BSH_EC},
        {7, {}},
        {-1, {}},
    };
    QStandardItemModel model(1, 2);
    QWidget host;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.kind);
        ComboBoxDelegate d(nullptr, f.kind, nullptr);
        // Without a view even the grade column keeps the kind's list.
        for (int spalte : {0, 1}) {
            std::unique_ptr<QWidget> editor(d.createEditor(&host, QStyleOptionViewItem(), model.index(0, spalte)));
            auto* box = qobject_cast<QComboBox*>(editor.get());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(Eintraege(box), f.liste);
            EXPECT_FALSE(box->hasFrame());
        }
    }
    // From here on an annex is set. The delegate is built after the switch, and the same kind 4
    // now offers the table from D18. TearDown undoes the setting.
    Act_NAD_EC5 = NAD_Get_EC5();
    ComboBoxDelegate laubholz(nullptr, 4, nullptr);
    std::unique_ptr<QWidget> editor(laubholz.createEditor(&host, QStyleOptionViewItem(), model.index(0, 1)));
    EXPECT_EQ(Eintraege(qobject_cast<QComboBox*>(editor.get())), LAUBHOLZ_MIT_ANHANG);
}

namespace {

// The layer table of a CLT layup: material in column 0, grade in column 1.
struct Schichten {
    // Declared before the view, so that the model is destroyed after the view that shows it.
    QStandardItemModel model{3, 2};
    QTableView view;
    QWidget host;
    Schichten() { view.setModel(&model); }
    void Material(int row, const QString& name) { model.setData(model.index(row, 0), name); }
    // Opens a new editor on each call, because the grade list is chosen in createEditor from the
    // material then in column 0. The delegate comes from the caller, so the list it showed last
    // carries over between calls.
    QStringList Gueten(ComboBoxDelegate& d, int row) {
        std::unique_ptr<QWidget> editor(d.createEditor(&host, QStyleOptionViewItem(), model.index(row, 1)));
        return Eintraege(qobject_cast<QComboBox*>(editor.get()));
    }
};

} // namespace

TEST_F(ComboBoxDelegateTest, TheGradeListFollowsTheMaterialOfItsRow) {
    Schichten s;
    // One delegate serves all rows of the table below, in order, and the expected lists depend on
    // that: Buche and the lower-case laubholz show the DIN grades only because Brettschichtholz
    // DIN came before them, and the empty text repeats the softwood list.
    ComboBoxDelegate d(nullptr, 3, &s.view);
    struct Fall {
        const char* material;
        QStringList gueten;
    };
    // A text that is not one of the four materials keeps the list shown last.
    const Fall faelle[] = {
        {"Brettschichtholz EC", BSH_EC},
        {"Brettschichtholz DIN", BSH_DIN},
        {"Buche", BSH_DIN},
        {"laubholz", BSH_DIN},
        {"Laubholz", LAUBHOLZ},
        {"Nadelvollholz", NADELHOLZ},
        {"", NADELHOLZ},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.material);
        s.Material(1, QString::fromLatin1(f.material));
        EXPECT_EQ(s.Gueten(d, 1), f.gueten);
    }
}

TEST_F(ComboBoxDelegateTest, ANewMaterialStartsWithItsFirstGrade) {
    Schichten s;
    // Kind 2 edits the material. With the view given, committing a changed material also writes
    // the first grade of its list into column 1 of the same row.
    ComboBoxDelegate d(nullptr, 2, &s.view);
    struct Fall {
        const char* material;
        const char* guete_danach;
    };
    const Fall faelle[] = {
        {"Laubholz", "D30"}, {"Brettschichtholz EC", "GL20h"}, {"Brettschichtholz DIN", "GL24h (BS11)"},
        {"Nadelvollholz", "C14"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.material);
        // A text that is in no grade list, set anew for each material, so that the grade found
        // afterwards must come from setModelData.
        s.model.setData(s.model.index(2, 1), QStringLiteral("alt"));
        std::unique_ptr<QWidget> editor(d.createEditor(&s.host, QStyleOptionViewItem(), s.model.index(2, 0)));
        auto* box = qobject_cast<QComboBox*>(editor.get());
        box->setCurrentText(QString::fromLatin1(f.material));
        d.setModelData(box, &s.model, s.model.index(2, 0));
        EXPECT_EQ(s.model.index(2, 0).data().toString(), QString::fromLatin1(f.material));
        EXPECT_EQ(s.model.index(2, 1).data().toString(), QString::fromLatin1(f.guete_danach));
        EXPECT_EQ(s.model.index(1, 1).data(), QVariant());  // other rows untouched
    }
    // In the grade column, or without a view, column 1 stays as it is.
    ComboBoxDelegate gueten(nullptr, 3, &s.view);
    s.model.setData(s.model.index(2, 1), QStringLiteral("alt"));
    // The loop left Nadelvollholz in row 2, so this editor holds the softwood grades and index 5
    // is C24.
    std::unique_ptr<QWidget> editor(gueten.createEditor(&s.host, QStyleOptionViewItem(), s.model.index(2, 1)));
    auto* box = qobject_cast<QComboBox*>(editor.get());
    box->setCurrentIndex(5);
    gueten.setModelData(box, &s.model, s.model.index(2, 1));
    EXPECT_EQ(s.model.index(2, 1).data().toString(), QStringLiteral("C24"));
    ComboBoxDelegate ohne(nullptr, 2, nullptr);
    s.model.setData(s.model.index(2, 1), QStringLiteral("alt"));
    // The box is refilled with the materials and index 1, Laubholz, chosen. That differs from the
    // Nadelvollholz in the cell, so it is a real change, and still the grade stays without a view.
    box->clear();
    box->addItems(MATERIALIEN);
    box->setCurrentIndex(1);
    ohne.setModelData(box, &s.model, s.model.index(2, 0));
    EXPECT_EQ(s.model.index(2, 1).data().toString(), QStringLiteral("alt"));
}

// Tab through the layup dialog opens the material editor of the first layer; leaving it
// commits the same material, which must not reset the layer's grade (C24 stays C24).
TEST_F(ComboBoxDelegateTest, TheSameMaterialCommittedAgainKeepsTheGrade) {
    Schichten s;
    ComboBoxDelegate d(nullptr, 2, &s.view);
    s.Material(0, QStringLiteral("Nadelvollholz"));
    s.model.setData(s.model.index(0, 1), QStringLiteral("C24"));
    std::unique_ptr<QWidget> editor(d.createEditor(&s.host, QStyleOptionViewItem(), s.model.index(0, 0)));
    auto* box = qobject_cast<QComboBox*>(editor.get());
    // Loads the cell as a view does on opening an editor. Without it the box might stand on
    // another material, and the commit would count as a change.
    d.setEditorData(box, s.model.index(0, 0));
    ASSERT_EQ(box->currentText(), QStringLiteral("Nadelvollholz"));
    d.setModelData(box, &s.model, s.model.index(0, 0));
    EXPECT_EQ(s.model.index(0, 1).data().toString(), QStringLiteral("C24"));
    // Another material, and back: each change starts with the first grade.
    box->setCurrentText(QStringLiteral("Laubholz"));
    d.setModelData(box, &s.model, s.model.index(0, 0));
    EXPECT_EQ(s.model.index(0, 1).data().toString(), QStringLiteral("D30"));
    box->setCurrentText(QStringLiteral("Nadelvollholz"));
    // Going back gives C14, not the earlier C24: the grade a layer had under a former material is
    // not remembered.
    d.setModelData(box, &s.model, s.model.index(0, 0));
    EXPECT_EQ(s.model.index(0, 1).data().toString(), QStringLiteral("C14"));
}

// The match is exact, case included: Y-Richtung finds nothing. A text not in the list clears the
// selection (-1), so an earlier choice does not stay in the box.
TEST_F(ComboBoxDelegateTest, TheEditorSelectsTheCellsTextOrNothing) {
    Schichten s;
    ComboBoxDelegate d(nullptr, 1, nullptr);
    std::unique_ptr<QWidget> editor(d.createEditor(&s.host, QStyleOptionViewItem(), s.model.index(0, 0)));
    auto* box = qobject_cast<QComboBox*>(editor.get());
    const struct {
        const char* zelle;
        int index;
    } faelle[] = {{"y-Richtung", 1}, {"x-Richtung", 0}, {"Y-Richtung", -1}, {"z-Richtung", -1}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zelle);
        s.model.setData(s.model.index(0, 0), QString::fromLatin1(f.zelle));
        d.setEditorData(box, s.model.index(0, 0));
        EXPECT_EQ(box->currentIndex(), f.index);
    }
    // Choosing an entry hands the editor to the view.
    QSignalSpy commit(&d, &QAbstractItemDelegate::commitData);
    // The test connects nothing here, so the delegate itself must have tied activated to
    // commitData. A QComboBox emits activated on a user's choice, not on setCurrentIndex, so
    // loading a cell commits nothing.
    emit box->activated(1);
    ASSERT_EQ(commit.count(), 1);
    EXPECT_EQ(commit.at(0).at(0).value<QWidget*>(), box);
}

// Unlike ComboBoxDelegate, this one takes its texts from the caller, and a cell text it does not
// know leaves the box's selection alone.
TEST(TvComboBoxDelegateTest, EditsOverItsOwnList) {
    QStringList texte{"ständig", "lang", "mittel"};
    tv_ComboBoxDelegate d(nullptr, texte);
    texte.clear();  // the delegate keeps its own copy
    QStandardItemModel model(1, 1);
    QWidget host;
    std::unique_ptr<QWidget> editor(d.createEditor(&host, QStyleOptionViewItem(), model.index(0, 0)));
    auto* box = qobject_cast<QComboBox*>(editor.get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Eintraege(box), (QStringList{QString::fromUtf8("ständig"), "lang", "mittel"}));
    EXPECT_EQ(box->itemData(0), QVariant());

    // A matching text is selected (exactly, case and all); another leaves the selection.
    const struct {
        const char* zelle;
        // The expected index after the row. Mittel and kurz match nothing and keep the 1 that lang
        // selected before them, so the order of the rows matters.
        int index;
    } faelle[] = {{"mittel", 2}, {"lang", 1}, {"Mittel", 1}, {"kurz", 1}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zelle);
        model.setData(model.index(0, 0), QString::fromLatin1(f.zelle));
        d.setEditorData(box, model.index(0, 0));
        EXPECT_EQ(box->currentIndex(), f.index);
    }
    // The cell still holds kurz from the loop, so finding the first entry there shows that
    // setModelData wrote the box's current text.
    box->setCurrentIndex(0);
    d.setModelData(box, &model, model.index(0, 0));
    EXPECT_EQ(model.index(0, 0).data(Qt::EditRole).toString(), QString::fromUtf8("ständig"));
}
