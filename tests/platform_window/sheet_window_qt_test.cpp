// Property sheets for a person, on the offscreen platform: widgets typed into and
// clicked, escape areas, keys, trees and the in-place editor; the events are made by
// timers while Edit_Prop_Sheet waits.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "platform_record.h"
#include "platform_window.h"
#include "prop_sheet_model.h"
#include "ps_lists.h"
#include "screen_text.h"
#include "sheet_window_fixture.h"
#include "short_edit.h"
#include "test_support.h"
#include "tree_view.h"
#include "typed_text_hint_qt.h"
#include "typing.h"

namespace {

template <class W>
W* Widget(int element) {
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget()->findChild<W*>(
                                                   QStringLiteral("ps_element_%1").arg(element))
                                             : nullptr;
}

// A tree item as the caller of the tree view makes it: calloc'ed, with a malloc'ed
// text, which deleteTreeView frees.
TREEVIEW_ITEM* Baum_Eintrag(const char* text, int flags) {
    auto* i = static_cast<TREEVIEW_ITEM*>(std::calloc(1, sizeof(TREEVIEW_ITEM)));
    i->text = static_cast<char*>(std::malloc(std::strlen(text) + 1));
    std::strcpy(i->text, text);
    i->flags = flags;
    return i;
}

// The sheet activated with the tree in it; the widget that shows the tree.
QTreeWidget* Shown_Tree(TREEVIEW* tree) {
    Activate_Prop_Sheet();
    TREEVIEW_AREA area{111, 171, 324, 410, 16, nullptr, 48};
    activateTreeView(tree, &area);
    QTreeWidget* w = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (!w) w = window->findChild<QTreeWidget*>(QStringLiteral("ps_tree"));
    return w;
}

} // namespace

// A text field says at once which typed characters its quoted text cannot keep and what
// it stores instead; after the edit it shows what is stored (the name was stored with the
// bytes that end a quoted text, and the file was damaged from there on).
TEST_F(SheetWindowQt, ATextFieldSaysAtOnceWhatItCannotKeepAndShowsWhatItStores) {
    char name[25] = "";
    Define_Prop_Sheet(100, 100, 420, 320, 1, 0, "Name", 5, 1);
    const int text = Add_Text_to_PS(120, 160, 24, 24, name, 5);
    Activate_Prop_Sheet();
    QString note_while_typing;
    bool note_at_first = true;
    When_Shown([text, &note_while_typing, &note_at_first] {
        auto* t = Widget<QLineEdit>(text);
        t->setFocus();
        j7test::Type_Text(t, QStringLiteral("Wind "));
        note_at_first = !Typed_Text_Note_Shown(t).isEmpty();
        j7test::Type_Text(t, QStringLiteral("»A« – ä"));
        note_while_typing = Typed_Text_Note_Shown(t);
        // Under the field, on the sheet; a click there goes to what stands under it.
        QLabel* note = nullptr;
        for (auto* label : t->window()->findChildren<QLabel*>())
            if (label->isVisible() && label->text().remove(QChar(0x2060)) == note_while_typing) note = label;
        ASSERT_NE(note, nullptr);
        // Under the field, inside the sheet: the note wider than this narrow sheet is broken
        // into lines (it ran past the sheet's edge, its end cut off).
        EXPECT_EQ(note->mapToGlobal(QPoint(0, 0)).y(), t->mapToGlobal(QPoint(0, t->height() + 1)).y());
        EXPECT_GE(note->geometry().left(), 0);
        EXPECT_LT(note->geometry().right(), t->window()->width());
        EXPECT_GE(note->height(), 2 * note->fontMetrics().height());
        EXPECT_TRUE(note->testAttribute(Qt::WA_TransparentForMouseEvents));
        EXPECT_EQ(t->text(), QStringLiteral("Wind »A« – ä"));  // what was typed, while typing
        QTest::keyClick(t, Qt::Key_Return);
    });
    EXPECT_EQ(Edit_Prop_Sheet(), 5);
    EXPECT_FALSE(note_at_first);
    EXPECT_EQ(note_while_typing, QStringLiteral("Nicht speicherbare Zeichen werden ersetzt: »→\"  «→\"  –→-"));
    EXPECT_STREQ(name, "Wind \"A\" - \x84");
    When_Shown([text] {
        EXPECT_EQ(Widget<QLineEdit>(text)->text(), QStringLiteral("Wind \"A\" - ä"));
        QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
    });
    Set_Windows_Break_Button(9);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
}

// A field that holds a name of the managers says that an apostrophe becomes a backquote
// (their export writes names between apostrophes; the name changed without a word).
TEST_F(SheetWindowQt, ANameFieldSaysThatAnApostropheBecomesABackquote) {
    char name[25] = "";
    Define_Prop_Sheet(100, 100, 420, 320, 1, 0, "Name", 5, 1);
    const int text = Add_Text_to_PS(120, 160, 24, 24, name, 5);
    Set_Text_Field_Holds_Name(text);
    Activate_Prop_Sheet();
    QString note;
    When_Shown([text, &note] {
        auto* t = Widget<QLineEdit>(text);
        j7test::Type_Text(t, QStringLiteral("Wind 'A'"));
        note = Typed_Text_Note_Shown(t);
        QTest::keyClick(t, Qt::Key_Return);
    });
    EXPECT_EQ(Edit_Prop_Sheet(), 5);
    EXPECT_EQ(note, QStringLiteral("Nicht speicherbare Zeichen werden ersetzt: '→`"));
    EXPECT_STREQ(name, "Wind `A`");
}

// A name field that is full says so when one more character is typed (it stopped at 24
// characters without a word); the character is not taken, and the note goes once a
// character is deleted.
TEST_F(SheetWindowQt, AFullFieldSaysHowManyCharactersItTakes) {
    char name[25] = "";
    Define_Prop_Sheet(100, 100, 420, 320, 1, 0, "Name", 5, 1);
    const int text = Add_Text_to_PS(120, 160, 24, 24, name, 5);
    Set_Text_Field_Holds_Name(text);
    Activate_Prop_Sheet();
    QString at_the_limit, one_more, after_delete;
    When_Shown([&] {
        auto* t = Widget<QLineEdit>(text);
        t->setFocus();
        j7test::Type_Text(t, QStringLiteral("Eigengewicht der Decke 1"));
        at_the_limit = Typed_Text_Note_Shown(t);
        j7test::Type_Text(t, QStringLiteral("2"));
        one_more = Typed_Text_Note_Shown(t);
        QTest::keyClick(t, Qt::Key_Backspace);
        after_delete = Typed_Text_Note_Shown(t);
        j7test::Type_Text(t, QStringLiteral("1"));
        QTest::keyClick(t, Qt::Key_Return);
    });
    EXPECT_EQ(Edit_Prop_Sheet(), 5);
    EXPECT_EQ(at_the_limit, QString());
    EXPECT_EQ(one_more, QStringLiteral("Das Feld nimmt höchstens 24 Zeichen auf."));
    EXPECT_EQ(after_delete, QString());
    EXPECT_STREQ(name, "Eigengewicht der Decke 1");
}

// A name padded with blanks to its field's length shows without the padding, so that
// typed characters have room (a field full of blanks took none), and is written back
// padded as it was.
TEST_F(SheetWindowQt, APaddedNameShowsWithoutItsBlanksAndStaysPadded) {
    char name[25] = "Eigengewicht            ";
    char blank[29] = "                            ";
    Define_Prop_Sheet(100, 100, 420, 320, 1, 0, "Name", 5, 1);
    const int text = Add_Text_to_PS(120, 160, 24, 24, name, 5);
    const int empty = Add_Text_to_PS(120, 200, 28, 28, blank, 6);
    Activate_Prop_Sheet();
    QString shown, shown_empty;
    When_Shown([&] {
        auto* t = Widget<QLineEdit>(text);
        shown = t->text();
        shown_empty = Widget<QLineEdit>(empty)->text();
        t->end(false);
        j7test::Type_Text(t, QStringLiteral(" 2"));
        j7test::Type_Text(Widget<QLineEdit>(empty), QStringLiteral("Neu"));
        QTest::keyClick(t, Qt::Key_Return);
    });
    EXPECT_EQ(Edit_Prop_Sheet(), 5);
    EXPECT_EQ(shown, QStringLiteral("Eigengewicht"));
    EXPECT_EQ(shown_empty, QString());
    EXPECT_EQ(std::string(name), "Eigengewicht 2" + std::string(10, ' '));
    // The end of the edit writes every field.
    EXPECT_EQ(std::string(blank), "Neu" + std::string(25, ' '));
}

// The same in a text column of a table (the group names of the actions manager).
TEST_F(SheetWindowQt, ATableCellSaysAtOnceWhatItCannotKeepAndShowsWhatItStores) {
    Define_Prop_Sheet(100, 100, 420, 320, 1, 0, "Gruppen", 5, 1);
    const int table = Add_Tabel_to_PS(110, 130, 400, 260, 6);
    Add_Text_Column_to_Tabel(table, "", 30);
    const char* const names[] = {"Wind", "Schnee"};
    Fill_Text_Column_of_Tabel(table, 0, names, 2);
    Activate_Prop_Sheet();
    QString note_while_typing;
    When_Shown([table, &note_while_typing] {
        auto* w = Widget<QTableWidget>(table);
        ASSERT_NE(w, nullptr);
        w->setCurrentCell(0, 0);
        w->editItem(w->item(0, 0));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        j7test::Type_Text(editor, QStringLiteral("Wind »links«"));
        note_while_typing = Typed_Text_Note_Shown(editor);
        QTest::keyClick(editor, Qt::Key_Return);
    });
    EXPECT_EQ(Edit_Prop_Sheet(), 6);
    EXPECT_EQ(note_while_typing, QStringLiteral("Nicht speicherbare Zeichen werden ersetzt: »→\"  «→\""));
    EXPECT_STREQ(Get_Text_Column_of_Tabel(table, 0, 0), "Wind \"links\"");
    EXPECT_STREQ(Get_Text_Column_of_Tabel(table, 0, 1), "Schnee");
    When_Shown([table] {
        EXPECT_EQ(Widget<QTableWidget>(table)->item(0, 0)->text(), QStringLiteral("Wind \"links\""));
        QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
    });
    Set_Windows_Break_Button(9);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
}

// A number typed on a cell that was clicked replaces its value, from the first key on,
// also on a sheet that takes keys (the managers' pages): the key that opens the cell's
// editor is the editor's alone. It went on to the sheet as well, which ended its edit for
// it; the old value came back into the open editor, the key was lost and the next one
// was added behind the old value ("1.50" with "-1" typed became "1.501").
namespace {

// A sheet that takes keys (code 16, OK 2) with a table (code 6) of the factors 1.35 and
// 1.50, activated; its table.
int Factor_Table_Sheet() {
    Define_Prop_Sheet(100, 100, 420, 320, 1, 0, "Faktoren", 5, 1);
    Set_KeyboardBreakEvent_to_PS(16);
    Set_Windows_OK_Button(2);
    const int table = Add_Tabel_to_PS(110, 130, 400, 260, 6);
    Add_Doub_Column_to_Tabel(table, "", 6, "%4.2f");
    const double factors[] = {1.35, 1.50};
    Fill_Doub_Column_of_Tabel(table, 0, factors, 2);
    Activate_Prop_Sheet();
    return table;
}

} // namespace

TEST_F(SheetWindowQt, ANumberTypedOnAClickedCellReplacesItsValueFromTheFirstKey) {
    const int table = Factor_Table_Sheet();
    When_Shown([table] {
        auto* w = Widget<QTableWidget>(table);
        ASSERT_NE(w, nullptr);
        const QPoint cell = w->visualItemRect(w->item(1, 0)).center();
        QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, cell);
        QTest::keyClick(w, '-');
        QTest::keyClick(QApplication::focusWidget(), '1');
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(Edit_Prop_Sheet(), 6);
    double values[2] = {};
    Get_Doub_Column_of_Tabel(table, 0, values, 2);
    EXPECT_DOUBLE_EQ(values[0], 1.35);
    EXPECT_DOUBLE_EQ(values[1], -1.0);
    EXPECT_EQ(hitkey(), -1);  // no key reached the sheet
}

// Delete (and Backspace) on a marked cell of a table is the table's key: it never reaches
// the sheet, whose Delete deletes the object of the page (a collective's table with a
// cell marked asked to delete the whole collective). The value stays.
TEST_F(SheetWindowQt, DeleteOnAMarkedCellStaysInTheTable) {
    for (Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace}) {
        const int table = Factor_Table_Sheet();
        When_Shown([table, key] {
            auto* w = Widget<QTableWidget>(table);
            ASSERT_NE(w, nullptr);
            QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, w->visualItemRect(w->item(1, 0)).center());
            QTest::keyClick(w, key);
            QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return);
        });
        EXPECT_EQ(Edit_Prop_Sheet(), 2);
        EXPECT_EQ(hitkey(), -1);  // no key reached the sheet
        double values[2] = {};
        Get_Doub_Column_of_Tabel(table, 0, values, 2);
        EXPECT_DOUBLE_EQ(values[1], 1.50);
        Undefine_Prop_Sheet();
    }
}

TEST_F(SheetWindowQt, TypingANumberAndClickingAButtonEndTheEditWithBothStored) {
    double load = 1.5;
    char name[21] = "Decke";
    Define_Prop_Sheet(100, 100, 420, 320, 1, 0, "Belastung", 5, 1);
    const int field = Add_Float_to_PS(120, 130, 8, "%8.2f", &load, 0);
    const int text = Add_Text_to_PS(120, 160, 10, 20, name, 0);
    const int ok = Add_Single_Button_to_PS(120, 260, 1, 7, "OK", nullptr, 0);
    Activate_Prop_Sheet();
    When_Shown([field, text, ok] {
        auto* edit = Widget<QLineEdit>(field);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), QStringLiteral("1.50"));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("12,5"));
        auto* t = Widget<QLineEdit>(text);
        t->selectAll();
        t->insert(QString::fromUtf8("Dächer")); // typed as one piece: the test keyboard knows no ä
        QTest::mouseClick(Widget<QPushButton>(ok), Qt::LeftButton);
    });
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    EXPECT_DOUBLE_EQ(load, 12.5);
    EXPECT_STREQ(name, "D\x84" "cher"); // the core's byte for ä
}

TEST_F(SheetWindowQt, ChecksChoicesAndListsWriteTheirVariables) {
    int check = 0, choice = 1, selection = 0;
    Define_Prop_Sheet(100, 100, 420, 320, 1, 0, "Auswahl", 5, 1);
    const int box = Add_Logical_Button_to_PS(120, 120, "aktiv", &check, 3);
    Add_Alternativ_Button_to_PS(120, 150, RADIO_BUTTON_LAYOUT, "oben", 1, &choice, 4);
    const int lower = Add_Alternativ_Button_to_PS(120, 170, RADIO_BUTTON_LAYOUT, "unten", 2, &choice, 4);
    const int list = Add_Stringlist_to_PS(250, 120, 1, 3, 10, 4, 5, &selection);
    Fill_Stringlist_of_PS(list, "C24", BLACK_CI);
    Fill_Stringlist_of_PS(list, "GL24h", BLACK_CI);
    Activate_Prop_Sheet();
    When_Shown([box] { QTest::mouseClick(Widget<QCheckBox>(box), Qt::LeftButton); });
    EXPECT_EQ(Edit_Prop_Sheet(), 3);
    EXPECT_EQ(check, 1);
    When_Shown([lower] { QTest::mouseClick(Widget<QRadioButton>(lower), Qt::LeftButton); });
    EXPECT_EQ(Edit_Prop_Sheet(), 4);
    EXPECT_EQ(choice, 2);
    When_Shown([list] {
        auto* w = Widget<QListWidget>(list);
        QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, w->visualItemRect(w->item(1)).center());
    });
    EXPECT_EQ(Edit_Prop_Sheet(), 5);
    EXPECT_EQ(selection, 1);
    // The caller changes a variable between two edits: the sheet shows it.
    check = 0;
    When_Shown([box] {
        EXPECT_FALSE(Widget<QCheckBox>(box)->isChecked());
        QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
    });
    Set_Windows_Break_Button(9);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
}

TEST_F(SheetWindowQt, PressInAnEscapeAreaEndsTheEditWithTheMouseOnTheScreen) {
    Define_Prop_Sheet(100, 100, 420, 320, 1, 0, "Fläche", 5, 1);
    Add_Escape_Area_to_PS(110, 150, 300, 250, 1, 12);
    const int moves = Add_Escape_Area_to_PS(310, 150, 400, 250, 1, 13);
    Set_Escape_Area_to_MouseMoveEvent(moves, 1);
    Activate_Prop_Sheet();
    When_Shown([] {
        QWidget* canvas = QApplication::activeModalWidget()->findChild<QWidget*>(QStringLiteral("ps_canvas"));
        QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(40, 80)); // screen (140, 180)
    });
    EXPECT_EQ(Edit_Prop_Sheet(), 12);
    EXPECT_EQ(M_LEFT, 1);
    EXPECT_EQ(M_XPOS, 140);
    EXPECT_EQ(M_YPOS, 180);
    When_Shown([] {
        QWidget* canvas = QApplication::activeModalWidget()->findChild<QWidget*>(QStringLiteral("ps_canvas"));
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(40, 80));
        QTest::mouseMove(canvas, QPoint(250, 90));
    });
    EXPECT_EQ(Edit_Prop_Sheet(), 13);
    EXPECT_EQ(M_XPOS, 350);
}

TEST_F(SheetWindowQt, KeysReachTheLayerAndCanEndTheEdit) {
    Define_Prop_Sheet(100, 100, 420, 320, 1, 0, "Tasten", 5, 1);
    Set_KeyboardBreakEvent_to_PS(16);
    Set_Windows_OK_Button(2);
    Activate_Prop_Sheet();
    When_Shown([] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Delete); });
    EXPECT_EQ(Edit_Prop_Sheet(), 16);
    EXPECT_EQ(hitkey(), 339);
    EXPECT_EQ(getkey(), 339);
    When_Shown([] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return); });
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
}

// The text boxes of the sheets (annotations, comments) take their text key by key: a
// typed character reaches them as the data files' quoted texts keep it (» « as the double
// quote: their bytes ended the comment early there), and the sheet names it at once
// under itself, every such character typed so far.
TEST_F(SheetWindowQt, ATypedCharacterReachesATextBoxAsStoredAndTheSheetSaysSo) {
    Define_Prop_Sheet(100, 100, 420, 320, 1, 0, "Anmerkung", 5, 1);
    Set_KeyboardBreakEvent_to_PS(16);
    Activate_Prop_Sheet();
    QString note;
    When_Shown([&note] {
        QWidget* dialog = QApplication::activeModalWidget();
        j7test::Type_Text(dialog, QStringLiteral("»A«"));
        note = Typed_Text_Note_Shown(dialog);
    });
    EXPECT_EQ(Edit_Prop_Sheet(), 16);
    std::string keys;
    while (hitkey() != -1) keys.push_back(static_cast<char>(getkey()));
    EXPECT_EQ(keys, "\"A\"");
    EXPECT_EQ(note, QStringLiteral("Nicht speicherbare Zeichen werden ersetzt: »→\"  «→\""));
}

TEST_F(SheetWindowQt, TreeEventEndsTheEditWithTheTreesCode) {
    Define_Prop_Sheet(100, 100, 420, 420, 1, 0, "Baum", 5, 1);
    TREEVIEW* tree = newTreeView();
    TREEVIEW_ITEM* root = addTreeViewItem(tree, nullptr, Baum_Eintrag("Gesamte Belastung", 0x8002));
    addTreeViewItem(tree, root, Baum_Eintrag("1: Eigengewicht", 0x8010));
    Activate_Prop_Sheet();
    TREEVIEW_AREA area{111, 171, 324, 410, 16, nullptr, 48};
    activateTreeView(tree, &area);
    When_Shown([] {
        auto* w = QApplication::activeModalWidget()->findChild<QTreeWidget*>(QStringLiteral("ps_tree"));
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->topLevelItemCount(), 1);
        QTreeWidgetItem* child = w->topLevelItem(0)->child(0);
        QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, w->visualItemRect(child).center());
    });
    const int code = Edit_Prop_Sheet();
    EXPECT_EQ(code, 48);
    EXPECT_EQ(updateTreeView(tree, 0, 0, code), 1);
    TREEVIEW_ITEM* selected = nullptr;
    int row = -1;
    ASSERT_EQ(getTreeViewSelection(tree, &selected, &row), 1);
    EXPECT_STREQ(selected->text, "1: Eigengewicht");
    EXPECT_EQ(row, 1);
    Undefine_Prop_Sheet();
    deleteTreeView(tree);
}

// A new text of one item changes that row of the widget: the widget keeps its items (a
// tree of thousands of rows was made anew for each rename).
TEST_F(SheetWindowQt, ANewItemTextChangesOneRowOfTheWidget) {
    Define_Prop_Sheet(100, 100, 420, 420, 1, 0, "Baum", 5, 1);
    TREEVIEW* tree = newTreeView();
    TREEVIEW_ITEM* root = addTreeViewItem(tree, nullptr, Baum_Eintrag("Gesamte Belastung", 0x8002));
    TREEVIEW_ITEM* g = addTreeViewItem(tree, root, Baum_Eintrag("1: Eigengewicht", 0x8010));
    addTreeViewItem(tree, root, Baum_Eintrag("2: Nutzlast", 0x8010));
    QTreeWidget* w = Shown_Tree(tree);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->topLevelItem(0)->childCount(), 2);
    const QTreeWidgetItem* first = w->topLevelItem(0)->child(0);
    const QTreeWidgetItem* second = w->topLevelItem(0)->child(1);
    setTreeViewItemText(tree, g, "1: Eigenlast");
    ASSERT_EQ(w->topLevelItem(0)->childCount(), 2);
    EXPECT_EQ(w->topLevelItem(0)->child(0), first);
    EXPECT_EQ(w->topLevelItem(0)->child(1), second);
    EXPECT_EQ(first->text(0), QStringLiteral("1: Eigenlast"));
    EXPECT_EQ(second->text(0), QStringLiteral("2: Nutzlast"));
    Undefine_Prop_Sheet();
    deleteTreeView(tree);
}

// A click selects another item of a tree of a thousand rows: the widget shows the
// selection without a walk over the rows (a click in the actions manager's tree walked
// all its rows twice). A branch closed walks them once, and the widget shows it closed;
// a branch the person closed in the widget that the tree's owner did not take is open
// again at the next redraw.
TEST_F(SheetWindowQt, ASelectionAloneWalksNoRowOfTheTree) {
    Define_Prop_Sheet(100, 100, 420, 420, 1, 0, "Baum", 5, 1);
    TREEVIEW* tree = newTreeView();
    TREEVIEW_ITEM* root = addTreeViewItem(tree, nullptr, Baum_Eintrag("Gesamte Belastung", 0x8002));
    std::vector<TREEVIEW_ITEM*> cases;
    for (int i = 1; i <= 999; ++i)
        cases.push_back(addTreeViewItem(tree, root, Baum_Eintrag(("Lastfall " + std::to_string(i)).c_str(), 0x8010)));
    QTreeWidget* w = Shown_Tree(tree);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->topLevelItem(0)->childCount(), 999);
    const long long before = platform::Tree_Rows_Walked();
    setTreeViewSelection(tree, cases[500]);
    EXPECT_EQ(w->currentItem(), w->topLevelItem(0)->child(500));
    showTreeViewElement(tree, cases[7], 1);
    EXPECT_EQ(w->currentItem(), w->topLevelItem(0)->child(7));
    clearTreeViewSelection(tree);
    EXPECT_EQ(w->currentItem(), nullptr);
    EXPECT_EQ(platform::Tree_Rows_Walked(), before);
    Default_TreeView_Check_Event_Fct(tree, root, TREEVIEW_EVENT_TOGGLE, 0);
    redrawTreeView(tree);
    EXPECT_EQ(platform::Tree_Rows_Walked(), before + 1);  // only the root shows
    EXPECT_FALSE(w->topLevelItem(0)->isExpanded());
    Default_TreeView_Check_Event_Fct(tree, root, TREEVIEW_EVENT_TOGGLE, 0);
    redrawTreeView(tree);
    w->collapseItem(w->topLevelItem(0));
    redrawTreeView(tree);
    EXPECT_TRUE(w->topLevelItem(0)->isExpanded());
    Undefine_Prop_Sheet();
    deleteTreeView(tree);
}

TEST_F(SheetWindowQt, ShortEditTakesATypedNumberInPlace) {
    Define_Prop_Sheet(100, 100, 420, 320, 1, 0, "Feld", 5, 1);
    Activate_Prop_Sheet();
    double value = 2;
    When_Shown([] {
        auto* edit = QApplication::activeModalWidget()->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        QTest::keyClicks(edit, QStringLiteral("3,25"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    EXPECT_EQ(Short_Edit_Float(150, 150, "%6.2f", &value), 1);
    EXPECT_DOUBLE_EQ(value, 3.25);
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, 13);
    // The editor is gone from the screen at once, not only when the event loop next runs
    // (a calculation started by the edit showed it meanwhile).
    for (const QWidget* window : QApplication::topLevelWidgets())
        for (const QLineEdit* e : window->findChildren<QLineEdit*>()) EXPECT_FALSE(e->isVisible());
}

// A person types into an in-place field and clicks a button of the sheet at once: the
// click ends the edit with the typed value taken (as a click elsewhere, not as a moving
// key) and is the button's click all the same — the next edit of the sheet returns its
// code, without a second click. The buttons take no focus, so the editor must see the
// press itself.
TEST_F(SheetWindowQt, ClickOnAButtonWhileEditingInPlaceEndsTheEditAndPressesTheButton) {
    Define_Prop_Sheet(100, 100, 420, 320, 1, 0, "Feld", 5, 1);
    const int done = Add_Single_Button_to_PS(300, 260, 1, 7, "fertig", nullptr, 0);
    Activate_Prop_Sheet();
    // Without the end of the edit, or without the button's code, the test would wait for
    // ever: after a while Esc ends the edit and a second click presses the button.
    bool still_editing = false, pressed_again = false;
    QTimer rescue;
    rescue.setInterval(300);
    QObject::connect(&rescue, &QTimer::timeout, [&, done] {
        QWidget* sheet = QApplication::activeModalWidget();
        if (!sheet) return;
        for (QLineEdit* e : sheet->findChildren<QLineEdit*>())
            if (e->isVisible() && e->hasFocus()) {
                still_editing = true;
                QTest::keyClick(e, Qt::Key_Escape);
                return;
            }
        pressed_again = true;
        QTest::mouseClick(Widget<QPushButton>(done), Qt::LeftButton);
    });
    double value = 2;
    When_Shown([done, &rescue] {
        auto* edit = QApplication::activeModalWidget()->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        QTest::keyClicks(edit, QStringLiteral("3,25"));
        QTest::mouseClick(Widget<QPushButton>(done), Qt::LeftButton);
        rescue.start();
    });
    EXPECT_EQ(Short_Edit_Float(150, 150, "%6.2f", &value), 0);
    EXPECT_FALSE(still_editing);
    EXPECT_DOUBLE_EQ(value, 3.25);
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    EXPECT_FALSE(pressed_again);
    rescue.stop();
}

// A button given a picture file by its bare name finds it in the environment's data
// folder and shows it: the collective picture, 96 x 64, scaled into 64 x 48 keeping its
// proportions gives 64 x 42 (64 * 64 / 96 = 42.7, whole pixels cut), the button 8 pixels
// larger each way.
// A name that is nowhere leaves the button at the plain picture-button size.
TEST_F(SheetWindowQt, PictureButtonsShowTheirFileFromTheDataFolder) {
    j7test::ScopedEnv data{"DATA", J7_SOURCE_DIR "/data/rmxdata"};
    Define_Prop_Sheet(100, 100, 420, 320, 1, 0, "Bilder", 5, 1);
    const int shown = Add_Single_Button_to_PS(120, 130, 1, 7, nullptr, "nchwlkom.bmp", 0);
    const int missing = Add_Single_Button_to_PS(220, 130, 1, 8, nullptr, "fehlt.bmp", 0);
    Activate_Prop_Sheet();
    When_Shown([shown, missing] {
        auto* b = Widget<QPushButton>(shown);
        ASSERT_NE(b, nullptr);
        EXPECT_FALSE(b->icon().isNull());
        EXPECT_EQ(b->iconSize(), QSize(64, 42));
        EXPECT_EQ(b->size(), QSize(72, 50));
        auto* m = Widget<QPushButton>(missing);
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->icon().isNull());
        EXPECT_EQ(m->size(), QSize(32, 26));
        QTest::mouseClick(b, Qt::LeftButton);
    });
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
}

// A button in the hint font is drawn in it and sized to it: the same two-line caption is
// narrower and lower than in the normal font (12 px → 10 px DejaVu Sans,
// margins 16 × 10 → 10 × 6).
TEST_F(SheetWindowQt, AButtonInTheHintFontIsSizedToIt) {
    Define_Prop_Sheet(100, 100, 420, 320, 1, 0, "Schrift", 5, 1);
    const char* caption = "vorangegangenes\nLastkollektiv";
    const int normal = Add_Single_Button_to_PS(120, 130, 1, 7, caption, nullptr, 0);
    const int hint = Add_Single_Button_to_PS(120, 200, 1, 8, caption, nullptr, 0);
    Set_Font_to_Button_PS(hint, 4098);
    Activate_Prop_Sheet();
    When_Shown([normal, hint] {
        auto* n = Widget<QPushButton>(normal);
        auto* h = Widget<QPushButton>(hint);
        ASSERT_NE(n, nullptr);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(n->font().pixelSize(), 12);
        EXPECT_EQ(h->font().pixelSize(), 10);
        const QFontMetrics fn(n->font()), fh(h->font());
        EXPECT_EQ(n->size(), QSize(fn.horizontalAdvance(QStringLiteral("vorangegangenes")) + 16, 2 * fn.height() + 10));
        EXPECT_EQ(h->size(), QSize(fh.horizontalAdvance(QStringLiteral("vorangegangenes")) + 10, 2 * fh.height() + 6));
        EXPECT_LT(h->width(), n->width());
        QTest::mouseClick(h, Qt::LeftButton);
    });
    EXPECT_EQ(Edit_Prop_Sheet(), 8);
}

namespace {

class Paint_Counter : public QObject {
public:
    int paints = 0;
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

} // namespace

// A sheet that appears is painted before its activation returns: the caller may fill it
// for a long time before it waits for input (the list of many load collectives after a
// warning), and the screen showed the warning's old picture there until then.
TEST_F(SheetWindowQt, ASheetIsPaintedWhenItsActivationReturns) {
    Define_Prop_Sheet(100, 100, 420, 320, 1, 0, "Liste", 5, 1);
    QWidget* sheet = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowTitle() == QStringLiteral("Liste")) sheet = top;
    ASSERT_NE(sheet, nullptr);
    Paint_Counter counter;
    sheet->installEventFilter(&counter);
    Activate_Prop_Sheet();
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_GE(counter.paints, 1);
    sheet->removeEventFilter(&counter);
}

// A string list filled entry by entry, as the managers fill the list of 500 actions on a
// load case's page, and filled anew: the list widget and the drop-down list take each
// entry once and show exactly the entries of the list. Each entry told showed the whole
// list anew, 125,250 rows for 500 entries, and the page of a file with 5,000 load cases
// took seconds to show.
TEST_F(SheetWindowQt, AListFilledEntryByEntryTakesEachEntryOnce) {
    Define_Prop_Sheet(100, 100, 420, 320, 1, 0, "Listen", 5, 1);
    int chosen[2] = {0, 0};
    const int lists[2] = {Add_Stringlist_to_PS(110, 130, 1, 0, 20, 8, 1, &chosen[0]),
                          Add_Stringlist_to_PS(250, 130, 1, 1, 20, 8, 2, &chosen[1])};
    Activate_Prop_Sheet();
    QAbstractItemModel* models[2] = {Widget<QListWidget>(lists[0])->model(), Widget<QComboBox>(lists[1])->model()};
    int taken[2] = {0, 0};
    for (int i = 0; i < 2; ++i)
        QObject::connect(models[i], &QAbstractItemModel::rowsInserted,
                         [&taken, i](const QModelIndex&, int first, int last) { taken[i] += last - first + 1; });
    auto texts = [&models](int i) {
        QStringList out;
        for (int r = 0; r < models[i]->rowCount(); ++r) out << models[i]->index(r, 0).data().toString();
        return out;
    };
    QStringList expected;
    for (int n = 1; n <= 500; ++n) {
        const std::string text = std::to_string(n) + ": Einwirkung";
        for (int list : lists) Fill_Stringlist_of_PS(list, text.c_str(), BLACK_CI);
        expected << QString::fromStdString(text);
    }
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(taken[i], 500);
        EXPECT_EQ(texts(i), expected);
    }
    // Emptied and filled anew with fewer entries, and emptied behind the window's back.
    for (int list : lists) {
        Truncate_Stringlist_of_PS(list);
        Fill_Stringlist_of_PS(list, "1: Eigengewicht", BLACK_CI);
        Fill_Stringlist_of_PS(list, "2: Wind", BLACK_CI);
    }
    for (int i = 0; i < 2; ++i) EXPECT_EQ(texts(i), (QStringList{"1: Eigengewicht", "2: Wind"}));
    for (int list : lists) {
        platform::Clear_Stringlist(list);
        Fill_Stringlist_of_PS(list, "3: Schnee", BLACK_CI);
        Fill_Stringlist_of_PS(list, "4: Verkehr", BLACK_CI);
        Fill_Stringlist_of_PS(list, "5: Temperatur", BLACK_CI);
    }
    for (int i = 0; i < 2; ++i) EXPECT_EQ(texts(i), (QStringList{"3: Schnee", "4: Verkehr", "5: Temperatur"}));
    Undefine_Prop_Sheet();
}
