// The actions manager as a real dialog on the offscreen platform: its buttons, the load
// tree with the model's items, a click in the tree showing a page, and the end; the texts
// of its sheets fit their elements.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <functional>
#include <vector>

#include "core_text_qt.h"
#include "counted_alloc.h"
#include "draw_target_qt.h"
#include "drawn_fit.h"
#include "einw_config.h"
#include "einw_host_run.h"
#include "einw_import_export.h"
#include "einw_manager.h"
#include "einw_manager_state.h"
#include "einw_model_fixture.h"
#include "einw_page_einwirkung.h"
#include "einw_pages.h"
#include "einw_renumber.h"
#include "einw_tree.h"
#include "einwirk_def_store.h"
#include "lastschema.h"
#include "lastschema_hochbau.h"
#include "nchw_data.h"
#include "platform_record.h"
#include "platform_window.h"
#include "prop_sheet_model.h"
#include "px_draw.h"
#include "screen_text.h"
#include "sheet_fit.h"
#include "view_area.h"
#include "view_area_fit.h"
#include "sheet_window_fixture.h"
#include "textfile_trim.h"
#include "test_support.h"
#include "typing.h"
#include "window_place.h"

namespace {

// The window side installed; the action library as the action tests start it, without
// load schemes to offer.
class EinwWindow : public SheetWindowQt {
protected:
    void SetUp() override {
        SheetWindowQt::SetUp();
        Get_Einw_Config(&saved_);
        Free_All_Einwirkungen();
        Einw_View_Standard = 0;
        Set_Current_Einwirkung_Id(-1);
        Set_Current_Lastfall_Id(-1);
        Set_Current_Imperf_Id(-1);
        const int none[LASTSCHEMA_SLOTS] = {};
        Set_Lastschema_Flags(none, 0, LASTSCHEMA_SLOTS);
    }
    void TearDown() override {
        Delete_Einw_Tree();
        Free_All_Einwirkungen();
        Set_Einw_Config(&saved_);
        SheetWindowQt::TearDown();
    }
    EINW_CONFIG saved_{};
};

// The item's text and its children's, indented two blanks a level.
void Texts(QTreeWidgetItem* item, const std::string& indent, std::vector<std::string>& out) {
    out.push_back(indent + item->text(0).toStdString());
    for (int i = 0; i < item->childCount(); ++i) Texts(item->child(i), indent + "  ", out);
}

QPushButton* Button_With_Tooltip(QWidget* dialog, const QString& tooltip) {
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->toolTip() == tooltip) return b;
    return nullptr;
}

// A click at a point of the sheet (its own coordinates) on whatever widget stands there.
void Click_Sheet(const QPoint& at) {
    QWidget* dialog = QApplication::activeModalWidget();
    QWidget* target = dialog->childAt(at);
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(dialog, at));
}

// The sheet "Import / Export" as a person uses it. A click on a tab's picture and word
// chooses the tab (only the empty boxes under them did). The name field starts empty to
// the eye: what is typed appears and is saved (the field held 28 blanks, so nothing typed
// appeared and "OK" asked for a readable name).
TEST_F(EinwWindow, ImportExportTakesATypedNameAndItsTabPicturesChooseTheirTabs) {
    j7test::TempDir zudo;
    j7test::ScopedEnv env("ZUDO", zudo.path().c_str());
    Einw_Model_Fixture m;
    // The tab pictures stand from 10 pixels right of the sheet's left edge, 72 pixels
    // apiece, from 8 to 37 pixels below its top.
    auto picture = [](int tab) { return QPoint(10 + 72 * tab + 36, 22); };
    bool load_tab_shown = false, save_tab_again = false;
    QString before_typing, typed;
    When_Shown([&] {
        Click_Sheet(picture(1));  // "laden"
        When_Shown([&] {
            auto* list = Element_Widget<QWidget>(EINW_STORE_LOAD_LIST);
            auto* field = Element_Widget<QLineEdit>(EINW_STORE_SAVE_NAME);
            load_tab_shown = list && list->isVisible() && field && !field->isVisible();
            Click_Sheet(picture(0));  // "sichern"
            When_Shown([&] {
                auto* name = Element_Widget<QLineEdit>(EINW_STORE_SAVE_NAME);
                ASSERT_NE(name, nullptr);
                save_tab_again = name->isVisible();
                before_typing = name->text();
                QTest::mouseClick(name, Qt::LeftButton);
                j7test::Type_Text(name, QStringLiteral("Lastschema A"));
                typed = name->text();
                QTest::mouseClick(Element_Widget<QPushButton>(EINW_STORE_SAVE), Qt::LeftButton);
            });
        });
    });
    Einw_Import_Export_Sheet();
    EXPECT_TRUE(load_tab_shown);
    EXPECT_TRUE(save_tab_again);
    EXPECT_EQ(before_typing, QString());
    EXPECT_EQ(typed, QStringLiteral("Lastschema A"));
    ASSERT_EQ(Read_Einwirk_Def_Index(), 1);
    EXPECT_EQ(std::string(Get_Einw_Def_Entry(0)->name), "Lastschema A" + std::string(28 - 12, ' '));
    EXPECT_TRUE(platform::Recorded_Calls_Of("Draw_Message").empty());
}

// The keys pressed one after the other on the widget, each once the sheet waits again
// (each ends the sheet's wait, as a person's key does); then done.
void Press_Keys(QWidget* w, std::vector<Qt::Key> keys, std::function<void()> done) {
    if (keys.empty()) return done();
    QTest::keyClick(w, keys.front());
    keys.erase(keys.begin());
    When_Shown([w, keys, done] { Press_Keys(w, keys, done); });
}

// The page and "Objekt löschen" act on the item the person sees highlighted, also where
// the keys moved the highlight from the item clicked (the page stayed on that item, and
// "Ja" deleted it); Return shows the highlighted item's page and ends nothing. The
// question names what "Ja" deletes.
TEST_F(EinwWindow, ThePageFollowsTheKeysAndTheDeleteQuestionNamesTheObject) {
    struct Case {
        const char* what;
        std::vector<Qt::Key> keys;  // after a click on "2: Nutzlast Wohnen"
        const char* page;           // the name the page shows
        const char* question;
    };
    const Case cases[] = {
        {"Down", {Qt::Key_Down}, "Schnee", "Einwirkung 3: Schnee löschen?"},
        {"Up", {Qt::Key_Up}, "Eigengewicht", "Einwirkung 1: Eigengewicht löschen?"},
        {"End", {Qt::Key_End}, "Schnee", "Einwirkung 3: Schnee löschen?"},
        {"Down, Up, Return", {Qt::Key_Down, Qt::Key_Up, Qt::Key_Return}, "Nutzlast Wohnen",
         "Einwirkung 2: Nutzlast Wohnen löschen?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Free_All_Einwirkungen();
        for (const char* name : {"Eigengewicht", "Nutzlast Wohnen", "Schnee"})
            Einw_Model_Fixture::Action(name, EINW_KIND_VERAENDERLICH, 1);
        QString page, question;
        When_Shown([&] {
            QWidget* dialog = QApplication::activeModalWidget();
            auto* tree = dialog->findChild<QTreeWidget*>(QStringLiteral("ps_tree"));
            ASSERT_NE(tree, nullptr);
            QTreeWidgetItem* second = tree->topLevelItem(0)->child(1);
            ASSERT_EQ(second->text(0), QStringLiteral("2: Nutzlast Wohnen"));
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(second).center());
            When_Shown([&, dialog, tree] {
                Press_Keys(tree, c.keys, [&, dialog] {
                    if (auto* name = Element_Widget<QLineEdit>(EINW_CODE_ACTION_NAME)) page = name->text();
                    QTimer::singleShot(0, dialog, [dialog] {
                        QTest::mouseClick(Button_With_Tooltip(dialog, QString::fromUtf8("Objekt löschen")), Qt::LeftButton);
                    });
                    Until([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
                          [&, dialog] {
                              auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                              question = box->text();
                              QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
                              Until([dialog] { return QApplication::activeModalWidget() == dialog; }, [dialog] {
                                  QTest::mouseClick(Button_With_Tooltip(dialog, QStringLiteral("Bearbeitung\nabbrechen")),
                                                    Qt::LeftButton);
                              });
                          });
                });
            });
        });
        Einwirkungen_Verwalten();
        EXPECT_EQ(page.toStdString(), c.page);
        EXPECT_EQ(question.toStdString(), c.question);
        std::vector<std::string> left;
        for (const EINW_DATA* e = Einw_Model.einwirkungen.first; e; e = e->next) left.push_back(Trim_Copy(e->name));
        EXPECT_EQ(std::count(left.begin(), left.end(), std::string(c.page)), 0);
        EXPECT_EQ(left.size(), 2u);
    }
}

// The keypad's "*" on "Gesamte Belastung" opens nothing behind the tree's back: the
// manager keeps each action's branch as the action holds it and stays on the root (the
// key opened every branch below at once, of which the manager took one: the closed
// actions showed as empty branches, and the selection moved to the last one opened).
TEST_F(EinwWindow, TheKeypadStarOpensNoBranchBehindTheManagersBack) {
    for (const char* name : {"Eigengewicht", "Schnee"}) {
        EINW_DATA* e = Einw_Model_Fixture::Action(name, EINW_KIND_VERAENDERLICH, 1);
        e->tree_state = 0;
        Einw_Model_Fixture::Case(name, e, nullptr);
    }
    std::vector<bool> open;
    QString current;
    When_Shown([&] {
        QWidget* dialog = QApplication::activeModalWidget();
        auto* tree = dialog->findChild<QTreeWidget*>(QStringLiteral("ps_tree"));
        ASSERT_NE(tree, nullptr);
        QTreeWidgetItem* root = tree->topLevelItem(0);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(root).center());
        When_Shown([&, dialog, tree, root] {
            QTest::keyClick(tree, Qt::Key_Asterisk, Qt::KeypadModifier);
            for (int i = 0; i < root->childCount(); ++i) open.push_back(root->child(i)->isExpanded());
            current = tree->currentItem() ? tree->currentItem()->text(0) : QString();
            QTimer::singleShot(0, dialog, [dialog] {
                QTest::mouseClick(Button_With_Tooltip(dialog, QStringLiteral("Bearbeitung\nbeenden")), Qt::LeftButton);
            });
        });
    });
    EXPECT_EQ(Einwirkungen_Verwalten(), 1);
    EXPECT_EQ(open, (std::vector<bool>{false, false}));
    EXPECT_EQ(current.toStdString(), "Gesamte Belastung");
    for (const EINW_DATA* e = Einw_Model.einwirkungen.first; e; e = e->next) EXPECT_EQ(e->tree_state, 0);
    EXPECT_EQ(Get_Current_Einwirkung_Id(), -1);
}

// A load case numbered 12000 (files of 40,000 load cases number them so) shows its number
// whole in the page's field (it showed ".2000"), and the field takes 10000; 100000 is
// refused with a word that says the range, and the load case keeps its number (10,000
// fell back to the old number without a word).
TEST_F(EinwWindow, TheNumberFieldShowsTheFilesNumbersAndSaysItsRange) {
    EINW_DATA* e = Einw_Model_Fixture::Action("Schnee", EINW_KIND_VERAENDERLICH, 7);
    e->tree_state = 2;
    EINW_LASTFALL* lf = Einw_Model_Fixture::Case("Schnee voll", e, nullptr);
    lf->number = 12000;
    std::vector<std::string> misfits;
    QString shown, warning;
    int after_refusal = 0;
    When_Shown([&] {
        QWidget* dialog = QApplication::activeModalWidget();
        auto* tree = dialog->findChild<QTreeWidget*>(QStringLiteral("ps_tree"));
        ASSERT_NE(tree, nullptr);
        QTreeWidgetItem* item = tree->topLevelItem(0)->child(0)->child(0);
        ASSERT_EQ(item->text(0), QStringLiteral("12000: Schnee voll"));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        When_Shown([&, dialog] {
            auto* number = Element_Widget<QLineEdit>(EINW_CODE_LASTFALL_NUMBER);
            ASSERT_NE(number, nullptr);
            shown = number->text();
            misfits = sheet_fit::Texts_Wider_Than_Their_Elements(dialog);
            number->selectAll();
            QTest::keyClicks(number, QStringLiteral("100000"));
            QTest::keyClick(number, Qt::Key_Return);
            Until([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; }, [&, dialog] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                warning = box->text();
                box->button(QMessageBox::Ok)->click();
                Until([dialog] { return QApplication::activeModalWidget() == dialog; }, [&, dialog] {
                    after_refusal = lf->number;
                    auto* field = Element_Widget<QLineEdit>(EINW_CODE_LASTFALL_NUMBER);
                    field->selectAll();
                    QTest::keyClicks(field, QStringLiteral("10000"));
                    QTest::keyClick(field, Qt::Key_Return);
                    When_Shown([dialog] {
                        QTest::mouseClick(Button_With_Tooltip(dialog, QStringLiteral("Bearbeitung\nbeenden")),
                                          Qt::LeftButton);
                    });
                });
            });
        });
    });
    EXPECT_EQ(Einwirkungen_Verwalten(), 1);
    EXPECT_EQ(shown.toStdString(), "12000");
    EXPECT_TRUE(misfits.empty()) << ::testing::PrintToString(misfits);
    EXPECT_EQ(warning.toStdString(), "Die Nummer 100000 ist nicht möglich;\nzulässig sind 1 bis 99999.\n"
                                     "Der Lastfall behält seine Nummer 12000.");
    EXPECT_EQ(after_refusal, 12000);
    EXPECT_EQ(lf->number, 10000);
}

// Answers every question box with "Ja" and keeps its text, as long as it lives.
struct Question_Watch {
    std::vector<std::string> texts;
    QTimer timer;
    Question_Watch() {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->button(QMessageBox::Yes)) return;
            texts.push_back(box->text().toStdString());
            box->button(QMessageBox::Yes)->click();
        });
        timer.start();
    }
};

// Two programs on one file. Another actions manager renames "2: Nutzlast Wohnen",
// deletes "3: Schnee" with its load case, stores a selection of its own and saves while
// this one is open, where the person has only opened the branch of an action (its arrow)
// and clicked another one, or only clicked it. That is no change: neither "Bearbeitung
// beenden" nor Esc asks anything, and the file stays as the other program saved it (the
// branch made the whole section "changed": Esc asked whether to throw the changes away,
// and the save asked about "EINWIRK-2003 und EINWIRK-ARGS", whose "Ja" brought the
// deleted action back and undid the rename; the click alone asked about the selection).
TEST_F(EinwWindow, AnOpenedBranchAndASelectionAreNoChangeOfTheFile) {
    j7test::TempDir dir;
    const std::string file = dir.file("Einwirkungen.dat");
    Set_Einw_Host_Settings();
    std::string content, other;
    Einw_Model_Fixture::Three_Actions_Changed_Elsewhere(&content, &other, true);

    struct Case {
        const char* what;
        bool branch;  // the arrow of "1: Eigengewicht" clicked first
        bool end;     // "Bearbeitung beenden", else Esc
    };
    for (const Case c : {Case{"branch and click, Bearbeitung beenden", true, true}, Case{"branch and click, Esc", true, false},
                         Case{"click, Bearbeitung beenden", false, true}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(j7test::Write_File(file, content));
        Question_Watch questions;
        bool opened = false;
        When_Shown([&] {
            QWidget* dialog = QApplication::activeModalWidget();
            auto* tree = dialog->findChild<QTreeWidget*>(QStringLiteral("ps_tree"));
            ASSERT_NE(tree, nullptr);
            QTreeWidgetItem* first = tree->topLevelItem(0)->child(0);
            const QRect r = tree->visualItemRect(first);
            if (c.branch)
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(r.left() - tree->indentation() / 2, r.center().y()));
            When_Shown([&, dialog, tree] {
                opened = Einw_Model.einwirkungen.first->tree_state == (c.branch ? 2 : 0);
                EXPECT_TRUE(j7test::Write_File(file, other));  // the other program saves
                QTreeWidgetItem* second = nullptr;
                for (QTreeWidgetItemIterator it(tree); *it; ++it)
                    if ((*it)->text(0) == QStringLiteral("2: Nutzlast Wohnen")) second = *it;
                ASSERT_NE(second, nullptr);
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(second).center());
                When_Shown([end = c.end, dialog] {
                    if (end) QTest::mouseClick(Button_With_Tooltip(dialog, QStringLiteral("Bearbeitung\nbeenden")), Qt::LeftButton);
                    else QTest::keyClick(dialog, Qt::Key_Escape);
                });
            });
        });
        EXPECT_EQ(Einw_Host_Run(file.c_str()), 0);
        EXPECT_TRUE(opened);
        EXPECT_EQ(questions.texts, std::vector<std::string>{});
        EXPECT_TRUE(j7test::Read_File(file) == other);
        Free_All_Einwirkungen();
    }
}

// The tab "umbenennen" as a person uses it: a click into "aktuelle Bezeichnung" puts the
// cursor there and the field takes what is typed, a click elsewhere renames nothing, and
// the entry is renamed on OK, or on Return (the click gave no cursor; reached by Tab the
// field took one letter, and the next click renamed the entry to it at once).
TEST_F(EinwWindow, ImportExportRenamesOnOKOrReturnWithTheWholeTypedName) {
    j7test::TempDir zudo;
    j7test::ScopedEnv env("ZUDO", zudo.path().c_str());
    Einw_Model_Fixture m;
    ASSERT_GT(Einwirk_Def_Save("Hochhaus"), 0);
    ASSERT_GT(Einwirk_Def_Save("Halle"), 0);
    auto picture = [](int tab) { return QPoint(10 + 72 * tab + 36, 22); };
    for (const bool by_return : {false, true}) {
        SCOPED_TRACE(by_return ? "Return" : "OK");
        QString typed, after_click;
        std::string name_before_ok;
        When_Shown([&] {
            Click_Sheet(picture(2));  // "umbenennen"
            When_Shown([&] {
                QWidget* sheet = QApplication::activeModalWidget();
                auto* field = Element_Widget<QLineEdit>(EINW_STORE_NEW_NAME);
                ASSERT_NE(field, nullptr);
                ASSERT_TRUE(field->isVisible());
                Click_Sheet(field->geometry().center());
                ASSERT_EQ(QApplication::focusWidget(), field);
                field->selectAll();
                j7test::Type_Text(field, QStringLiteral("Lagerhalle"));
                typed = field->text();
                // A click beside the field, on the sheet: nothing is renamed yet.
                Click_Sheet(QPoint(sheet->width() / 2, sheet->height() - 20));
                When_Shown([&, sheet, field] {
                    after_click = field->text();
                    name_before_ok = Get_Einw_Def_Entry(0)->name;
                    if (by_return) {
                        Click_Sheet(field->geometry().center());
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                    } else {
                        QPushButton* ok = nullptr;
                        for (QPushButton* b : sheet->findChildren<QPushButton*>())
                            if (b->isVisible() && b->toolTip().isEmpty() && b->geometry().top() > field->geometry().bottom()) ok = b;
                        ASSERT_NE(ok, nullptr);
                        QTest::mouseClick(ok, Qt::LeftButton);
                    }
                    When_Shown([] { QApplication::activeModalWidget()->close(); });
                });
            });
        });
        Einw_Import_Export_Sheet();
        EXPECT_EQ(typed.toStdString(), "Lagerhalle");
        EXPECT_EQ(after_click.toStdString(), "Lagerhalle");
        EXPECT_EQ(name_before_ok, "Hochhaus" + std::string(28 - 8, ' '));
        ASSERT_EQ(Read_Einwirk_Def_Index(), 2);
        EXPECT_EQ(std::string(Get_Einw_Def_Entry(0)->name), "Lagerhalle" + std::string(28 - 10, ' '));
        EXPECT_EQ(std::string(Get_Einw_Def_Entry(1)->name), "Halle" + std::string(28 - 5, ' '));
        ASSERT_GT(Einwirk_Def_Rename(0, "Hochhaus"), 0);
    }
}

// Each tab of "Import / Export" frames its part of the picture over the tab row (72
// pixels apiece from 10 pixels right of the sheet's left edge, the word centred in it):
// the tabs stood side by side at their members' 70 pixels from 8 pixels on, the third
// ended 8 pixels short of its part and cut "umbenennen".
TEST_F(EinwWindow, ImportExportTabsFrameTheirWords) {
    std::vector<std::string> misfits;
    When_Shown([&misfits] {
        QWidget* sheet = QApplication::activeModalWidget();
        auto* bar = sheet->findChild<QTabBar*>();
        ASSERT_NE(bar, nullptr);
        ASSERT_EQ(bar->count(), 4);
        for (int t = 0; t < 4; ++t) {
            const QRect tab = bar->tabRect(t).translated(bar->pos());
            const int left = 10 + 72 * t, right = left + 71 - (t == 3 ? 1 : 0);
            if (tab.left() > left + 1 || tab.right() < right - 1)
                misfits.push_back("tab " + std::to_string(t) + " from " + std::to_string(tab.left()) + " to " +
                                  std::to_string(tab.right()));
        }
        sheet->close();
    });
    Einw_Import_Export_Sheet();
    EXPECT_EQ(misfits, std::vector<std::string>{});
}

TEST_F(EinwWindow, ManagerIsADialogWithItsTreeAndPages) {
    Einw_Model_Fixture m;
    m.a1->tree_state = m.a2->tree_state = 2;
    std::vector<std::string> tree_texts;
    QString title;
    bool page_shown = false;
    When_Shown([&] {
        QWidget* dialog = QApplication::activeModalWidget();
        title = dialog->windowTitle();
        auto* tree = dialog->findChild<QTreeWidget*>(QStringLiteral("ps_tree"));
        ASSERT_NE(tree, nullptr);
        ASSERT_EQ(tree->topLevelItemCount(), 1);
        Texts(tree->topLevelItem(0), "", tree_texts);
        EXPECT_TRUE(tree->isVisible());
        EXPECT_EQ(dialog->findChildren<QPushButton*>().size() >= 15, true);
        // A click on the second action shows its page.
        QTreeWidgetItem* verkehr = tree->topLevelItem(0)->child(1);
        const QRect r = tree->visualItemRect(verkehr);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, r.center());
        When_Shown([&, dialog] {
            for (QRadioButton* b : dialog->findChildren<QRadioButton*>())
                if (b->isVisible() && b->text() == QString::fromUtf8("veränderliche Lasten")) page_shown = b->isChecked();
            QPushButton* end = Button_With_Tooltip(dialog, QStringLiteral("Bearbeitung\nbeenden"));
            ASSERT_NE(end, nullptr);
            QTest::mouseClick(end, Qt::LeftButton);
        });
    });
    EXPECT_EQ(Einwirkungen_Verwalten(), 1);
    EXPECT_EQ(title, QStringLiteral("Verwaltung der Einwirkungen"));
    // The shown rows: the folders are closed (their tree state is 0).
    EXPECT_EQ(tree_texts, (std::vector<std::string>{"Gesamte Belastung", "  1: Eigengewicht", "    Ausbau",
                                                    "    1: Eigengewicht", "  2: Verkehr", "    Verkehr gesamt",
                                                    "  Imperfektionen", "    1: Vorkruemmung", "    2: Eigenform 1",
                                                    "  Lastfälle ohne Nachweis", "    7: frei"}));
    EXPECT_TRUE(page_shown);
    EXPECT_EQ(Get_Current_Einwirkung_Id(), m.a2->id);
}

// The assistant on an empty model offers every registered scheme, the longest being
// "Eisenbahnbrücken (EC1/FB101)".
TEST_F(EinwWindow, AssistantSchemeListShowsEachSchemeWhole) {
    Register_All_Lastschemata();
    const int all[LASTSCHEMA_SLOTS] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    Set_Lastschema_Flags(all, 0, LASTSCHEMA_SLOTS);
    std::vector<std::string> misfits;
    When_Shown([&misfits] {
        QWidget* sheet = QApplication::activeModalWidget();
        misfits = sheet_fit::Texts_Wider_Than_Their_Elements(sheet);
        sheet->close();  // the assistant ends; the manager opens
        When_Shown([] { QApplication::activeModalWidget()->close(); });
    });
    Einwirkungen_Verwalten();
    EXPECT_EQ(misfits, std::vector<std::string>{});
}

// A scheme reached with the arrow keys in the assistant's list shows its description
// (the description of the scheme clicked before stayed).
TEST_F(EinwWindow, AssistantDescribesTheSchemeTheKeysReach) {
    Register_All_Lastschemata();
    const int building_and_steel[LASTSCHEMA_SLOTS] = {1, 0, 1};
    Set_Lastschema_Flags(building_and_steel, 0, LASTSCHEMA_SLOTS);
    drawn_fit::Recorder drawn;
    auto shown = [&drawn](const char* line) {
        const QString text = QString::fromUtf8(line);
        return std::any_of(drawn.Texts().begin(), drawn.Texts().end(),
                           [&text](const drawn_fit::Drawn_Text& t) { return t.text == text; });
    };
    bool building_first = false, steel_after = false;
    When_Shown([&] {
        QWidget* sheet = QApplication::activeModalWidget();
        auto* list = sheet->findChild<QListWidget*>();
        ASSERT_NE(list, nullptr);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        When_Shown([&, sheet, list] {
            building_first = shown("Für Stahlbetonbauten oder gemischte Systeme");
            QTest::keyClick(list, Qt::Key_Down);
            When_Shown([&, sheet] {
                steel_after = shown("Für Stahlkonstruktionen gemäß DIN 18800, die");
                sheet->close();  // the assistant ends; the manager opens
                When_Shown([] { QApplication::activeModalWidget()->close(); });
            });
        });
    });
    Einwirkungen_Verwalten();
    EXPECT_TRUE(building_first);
    EXPECT_TRUE(steel_after);
}

// Each scheme's input page (the assistant's second page) shows its texts whole in the
// 296-pixel area beside its slider: the building and steel pages' first line, 279 pixels
// in the normal font from x 8, ended 8 pixels past the view; a bridge's labels ran under
// their fields ("Anzahl Tandem-Stellungen in Spur 1" to 244, its field at 200).
TEST_F(EinwWindow, AssistantInputPagesShowTheirTextsWhole) {
    Register_All_Lastschemata();
    for (int slot = 0; slot < LASTSCHEMA_SLOTS; ++slot) {
        if (!Lastschema_Slots[slot].input_sheet) continue;
        SCOPED_TRACE(Lastschema_Slots[slot].name);
        int only[LASTSCHEMA_SLOTS] = {};
        only[slot] = 1;
        Set_Lastschema_Flags(only, slot, LASTSCHEMA_SLOTS);
        std::vector<std::string> misfits{"page 2 not shown"};
        When_Shown([&misfits] {
            QWidget* first = QApplication::activeModalWidget();
            QPushButton* next = nullptr;
            for (QPushButton* b : first->findChildren<QPushButton*>())
                if (b->text().startsWith(QStringLiteral("weiter"))) next = b;
            ASSERT_NE(next, nullptr);
            QTest::mouseClick(next, Qt::LeftButton);
            When_Shown([&misfits] {
                misfits = view_area_fit::Texts_Past_The_View();
                for (const std::string& s : view_area_fit::Texts_Into_Fields()) misfits.push_back("into its field " + s);
                QApplication::activeModalWidget()->close();  // the assistant ends; the manager opens
                When_Shown([] { QApplication::activeModalWidget()->close(); });
            });
        });
        Einwirkungen_Verwalten();
        EXPECT_EQ(misfits, std::vector<std::string>{});
        Free_All_Einwirkungen();
    }
}

// The action page of a variable action shows its categories as radio buttons
// ("Nutzlast: Versammlungs-, Verkaufsräume"): inside the page area, 333 to 619 pixels
// from the sheet's left edge and from 71 pixels below its top to 10 above its bottom.
TEST_F(EinwWindow, ActionPageStaysInThePageAreaWithItsTextsWhole) {
    Einw_Model_Fixture m;
    std::vector<std::string> misfits;
    When_Shown([&misfits] {
        QWidget* dialog = QApplication::activeModalWidget();
        auto* tree = dialog->findChild<QTreeWidget*>(QStringLiteral("ps_tree"));
        ASSERT_NE(tree, nullptr);
        QTreeWidgetItem* verkehr = tree->topLevelItem(0)->child(1);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(verkehr).center());
        When_Shown([dialog, &misfits] {
            misfits = sheet_fit::Texts_Wider_Than_Their_Elements(dialog);
            const QRect page(QPoint(333, 71), QPoint(619, 520));
            for (QWidget* w : dialog->findChildren<QWidget*>()) {
                if (!w->objectName().startsWith(QStringLiteral("ps_element_")) || !w->isVisible()) continue;
                // Not the tree on the left nor the button bar above.
                if (w->geometry().left() < 333 || w->geometry().top() < 60 || w->parentWidget() != dialog) continue;
                if (!page.contains(w->geometry()))
                    misfits.push_back("outside " + sheet_fit::Name_Of(w).toStdString() + " to " +
                                      std::to_string(w->geometry().right()) + "," +
                                      std::to_string(w->geometry().bottom()));
            }
            QTest::mouseClick(Button_With_Tooltip(dialog, QStringLiteral("Bearbeitung\nabbrechen")), Qt::LeftButton);
        });
    });
    Einwirkungen_Verwalten();
    EXPECT_EQ(misfits, std::vector<std::string>{});
}

// With verifications in the file, the manager notes them on its empty page beside the
// information picture: the note, in bold, and its lines stand inside the page area, as
// the screen shows them.
TEST_F(EinwWindow, TheNoteOnExistingVerificationsStaysInThePage) {
    Einw_Model_Fixture m;
    New_Nachweis();
    std::vector<std::string> misfits;
    drawn_fit::Recorder drawn;
    When_Shown([&misfits, &drawn] {
        QWidget* dialog = QApplication::activeModalWidget();
        const QRect page(QPoint(333, 71), QPoint(619, 520));
        misfits = drawn_fit::Texts_Outside(drawn, page);
        for (const std::string& s : drawn_fit::Texts_Under_Elements(drawn, dialog, sheet_fit::Name_Of))
            misfits.push_back("under an element " + s);
        QTest::mouseClick(Button_With_Tooltip(dialog, QStringLiteral("Bearbeitung\nabbrechen")), Qt::LeftButton);
    });
    Einwirkungen_Verwalten();
    Free_All_Nachweise();
    EXPECT_EQ(misfits, std::vector<std::string>{});
}

TEST_F(EinwWindow, RenumberingSheetShowsItsBoxesWhole) {
    Einw_Model_Fixture m;
    std::vector<std::string> misfits;
    When_Shown([&misfits] {
        QWidget* dialog = QApplication::activeModalWidget();
        QTest::mouseClick(Button_With_Tooltip(dialog, QStringLiteral("Objekte neu\ndurchnumerieren")), Qt::LeftButton);
        When_Shown([dialog, &misfits] {
            QWidget* sheet = QApplication::activeModalWidget();
            misfits = sheet_fit::Texts_Wider_Than_Their_Elements(sheet);
            sheet->close();
            When_Shown([dialog] {
                QTest::mouseClick(Button_With_Tooltip(dialog, QStringLiteral("Bearbeitung\nabbrechen")),
                                  Qt::LeftButton);
            });
        });
    });
    Einwirkungen_Verwalten();
    EXPECT_EQ(misfits, std::vector<std::string>{});
}

// The lines the renumbering sheet draws above its boxes, measured with the font the window
// side draws them with, end inside the sheet, clear of its frame (the sheet run by script,
// its calls recorded).
TEST_F(EinwWindow, RenumberingSheetLinesFitTheSheet) {
    platform::Set_Test_Mode(true);
    platform::Reset_Prop_Sheets();
    Einw_Model_Fixture m;
    platform::Clear_Recorded_Calls();
    platform::Script_Sheet_Turn([] { return EINW_RENUMBER_CANCEL; });
    Renumber_Einw_Objects();
    const auto sheets = platform::Recorded_Calls_Of("Define_Prop_Sheet");
    ASSERT_EQ(sheets.size(), 1u);
    constexpr int kFrame = 8;  // the frame and a little air
    const int right = std::stoi(sheets[0].args[2]) - kFrame;
    std::vector<std::string> misfits;
    for (const auto& c : platform::Recorded_Calls_Of("Draw_Funny_Text_to_PS")) {
        const int end = std::stoi(c.args[0]) +
                        QFontMetrics(Qt_Font_Of(std::stoi(c.args[3]))).horizontalAdvance(Core_To_QString(c.args[2]));
        if (end > right) misfits.push_back(sheet_fit::Finding(Core_To_QString(c.args[2]), end, right));
    }
    EXPECT_EQ(misfits, std::vector<std::string>{});
    EXPECT_EQ(platform::Recorded_Calls_Of("Draw_Funny_Text_to_PS").size(), 4u);
}

} // namespace

// Cancelled after a change, the manager is opened again by its host when the person
// answers "Nein" to throwing the changes away (the same arguments each time). It opens
// where it stood, framed as before, however often, and on the action the person had
// selected (the arguments named none).
TEST_F(EinwWindow, OpenedAgainAfterACancelTheManagerStandsWhereItWasOnItsSelection) {
    Einw_Model_Fixture m;
    EINW_ARGS args = EINW_ARGS_DEFAULT;
    window_place::Openings openings;
    std::vector<int> shown_action;
    for (int run = 0; run < 4; ++run) {
        When_Shown([&, run] {
            QWidget* dialog = QApplication::activeModalWidget();
            openings.Note(dialog);
            shown_action.push_back(Get_Current_Einwirkung_Id());
            auto cancel = [dialog] {
                QTest::mouseClick(Button_With_Tooltip(dialog, QStringLiteral("Bearbeitung\nabbrechen")), Qt::LeftButton);
            };
            if (run > 0) return cancel();
            auto* tree = dialog->findChild<QTreeWidget*>(QStringLiteral("ps_tree"));
            ASSERT_NE(tree, nullptr);
            QTreeWidgetItem* verkehr = tree->topLevelItem(0)->child(1);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(verkehr).center());
            When_Shown(cancel);
        });
        EXPECT_EQ(Einw_Manager_Sheet(&args), 0);
    }
    ASSERT_EQ(openings.inside.size(), 4u);
    openings.Expect_Same_Place();
    EXPECT_EQ(shown_action, (std::vector<int>{-1, m.a2->id, m.a2->id, m.a2->id}));
    EXPECT_EQ(args.cur_action_id, -1);  // a cancel reports nothing back
}

// A number another action holds, typed into the number field as a person types it and
// taken with Enter: the message names the action holding it, and once it is answered the
// field shows the action's own number again (it showed what was typed, as if taken).
TEST_F(EinwWindow, ARefusedNumberIsNamedAndTheFieldShowsTheOldOneAgain) {
    Einw_Model_Fixture m;
    QString message, shown;
    When_Shown([&] {
        QWidget* dialog = QApplication::activeModalWidget();
        auto* tree = dialog->findChild<QTreeWidget*>(QStringLiteral("ps_tree"));
        ASSERT_NE(tree, nullptr);
        QTreeWidgetItem* verkehr = tree->topLevelItem(0)->child(1);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(verkehr).center());
        When_Shown([&, dialog] {
            const int element = platform::Sheet_Element_of_Code(EINW_CODE_ACTION_NUMBER, 0);
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("ps_element_%1").arg(element));
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->text(), QStringLiteral("2"));
            // The box comes in the key's handling: what follows is posted.
            QTimer::singleShot(0, field, [field] {
                field->setFocus();
                field->selectAll();
                QTest::keyClicks(field, QStringLiteral("1"));
                QTest::keyClick(field, Qt::Key_Return);
            });
            Until([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; }, [&, dialog, field] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                message = box->text();
                box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->accept();
                Until([dialog] { return QApplication::activeModalWidget() == dialog; }, [&, dialog, field] {
                    shown = field->text();
                    QTest::mouseClick(Button_With_Tooltip(dialog, QStringLiteral("Bearbeitung\nabbrechen")), Qt::LeftButton);
                });
            });
        });
    });
    Einwirkungen_Verwalten();
    EXPECT_TRUE(message.contains(QStringLiteral("Die Nummer 1 ist bereits vergeben:"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("Einwirkung 1: Eigengewicht"))) << message.toStdString();
    EXPECT_EQ(shown, QStringLiteral("2"));
    EXPECT_EQ(m.a2->number, 2);
}

namespace {

int Rows_Shown(QTreeWidget* tree) {
    int rows = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) ++rows;
    return rows;
}

// The rows below and at the index, of the model as it is.
int Rows_At(const QAbstractItemModel* model, const QModelIndex& index) {
    int rows = 1;
    for (int r = 0; r < model->rowCount(index); ++r) rows += Rows_At(model, model->index(r, 0, index));
    return rows;
}

} // namespace

// The tree's items are made when the manager shows its tree and then kept while the
// selection moves, with the mouse or the keys, and when the manager ends; a deletion
// makes them once more. Each selection, and the end, made every item anew: for 10,000
// load cases a third of the work of opening and leaving the manager, and the removal
// of the items took the square of their number.
TEST_F(EinwWindow, TheTreeItemsAreMadeOnceAndKeptWhileTheSelectionMoves) {
    EINW_DATA* a = Einw_Model_Fixture::Action("Verkehr", EINW_KIND_VERAENDERLICH, 1);
    a->tree_state = 2;
    constexpr int kCases = 300;
    for (int i = 0; i < kCases; ++i) Einw_Model_Fixture::Case("Laststellung", a, nullptr);
    int inserted = 0;  // rows the tree widget took in since it showed
    int shown = 0, by_selecting = -1, by_deleting = -1, shown_after_deleting = 0;
    When_Shown([&] {
        QWidget* dialog = QApplication::activeModalWidget();
        auto* tree = dialog->findChild<QTreeWidget*>(QStringLiteral("ps_tree"));
        ASSERT_NE(tree, nullptr);
        shown = Rows_Shown(tree);
        // Rows taken in with the rows below them.
        QAbstractItemModel* model = tree->model();
        QObject::connect(model, &QAbstractItemModel::rowsInserted, tree,
                         [&inserted, model](const QModelIndex& parent, int first, int last) {
                             for (int r = first; r <= last; ++r) inserted += Rows_At(model, model->index(r, 0, parent));
                         });
        QTreeWidgetItem* fifth = tree->topLevelItem(0)->child(0)->child(4);
        ASSERT_EQ(fifth->text(0), QStringLiteral("5: Laststellung"));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(fifth).center());
        When_Shown([&, dialog, tree] {
            Press_Keys(tree, {Qt::Key_Down, Qt::Key_Down}, [&, dialog, tree] {
                by_selecting = inserted;
                QTimer::singleShot(0, dialog, [dialog] {
                    QTest::mouseClick(Button_With_Tooltip(dialog, QString::fromUtf8("Objekt löschen")), Qt::LeftButton);
                });
                Until([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; }, [&, dialog, tree] {
                    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    EXPECT_TRUE(box->text().startsWith(QStringLiteral("Lastfall 7: Laststellung"))) << box->text().toStdString();
                    box->button(QMessageBox::Yes)->click();
                    Until([dialog] { return QApplication::activeModalWidget() == dialog; }, [&, dialog, tree] {
                        by_deleting = inserted - by_selecting;
                        shown_after_deleting = Rows_Shown(tree);
                        inserted = 0;
                        QTest::mouseClick(Button_With_Tooltip(dialog, QStringLiteral("Bearbeitung\nbeenden")), Qt::LeftButton);
                    });
                });
            });
        });
    });
    EXPECT_EQ(Einwirkungen_Verwalten(), 1);
    EXPECT_EQ(shown, kCases + 2);
    EXPECT_EQ(by_selecting, 0);
    // Once, after the root alone while the items were taken away.
    EXPECT_EQ(shown_after_deleting, kCases + 1);
    EXPECT_LE(by_deleting, shown_after_deleting + 1);
    EXPECT_LE(inserted, 1);  // at the end: the root alone
    EXPECT_EQ(Einw_Model.lastfaelle.count, kCases - 1);
}

// The folder "Lastfälle ohne Nachweis", reached with a click or with Down, and Delete or
// the trash: the question names each load case in it and the verification whose
// collective names one of them, Esc keeps them all, "Ja" deletes them (the folder and
// every load case went at once, without a word, also the load case the collective
// names). The action's load case stays either way.
TEST_F(EinwWindow, TheFolderOfLoadCasesWithoutActionIsEmptiedOnlyAfterAQuestionThatNamesThem) {
    struct Case {
        const char* what;
        bool down;    // reached with Down from the action above it, else clicked
        bool key;     // the Delete key, else the trash
        bool yes;     // "Ja", else Esc
    };
    const Case cases[] = {
        {"click, trash, Esc", false, false, false},
        {"click, Delete, Ja", false, true, true},
        {"Down, Delete, Esc", true, true, false},
        {"Down, trash, Ja", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Free_All_Einwirkungen();
        Free_All_Nachweise();
        EINW_DATA* g = Einw_Model_Fixture::Action("Eigengewicht", EINW_KIND_STAENDIG, 0);
        Einw_Model_Fixture::Case("Eigengewicht Decke", g, nullptr);
        Einw_Model_Fixture::Case("Wind von rechts", nullptr, nullptr);
        Einw_Model_Fixture::Case("frei", nullptr, nullptr);
        // Verification 1 "Decke" with a collective of load cases 1 and 3.
        NCHW_DATA* v = New_Nachweis();
        v->number = 1;
        Einw_Model_Fixture::Set_Name(v->name, NCHW_NAME_LEN, "Decke");
        NCHW_LKOM* k = New_Lkom(v);
        k->number = 1;
        k->owner = v;
        ++v->n_lkom;
        k->n_rows = 2;
        k->rows = static_cast<NCHW_LKOM_ROW*>(Dbg_Calloc(__FILE__, __LINE__, "test", 2, sizeof(NCHW_LKOM_ROW)));
        k->rows[0].number = 1;
        k->rows[1].number = 3;

        QString question;
        bool folder_page = false;
        When_Shown([&] {
            QWidget* dialog = QApplication::activeModalWidget();
            auto* tree = dialog->findChild<QTreeWidget*>(QStringLiteral("ps_tree"));
            ASSERT_NE(tree, nullptr);
            QTreeWidgetItem* root = tree->topLevelItem(0);
            ASSERT_EQ(root->childCount(), 2);
            ASSERT_EQ(root->child(1)->text(0), QString::fromUtf8("Lastfälle ohne Nachweis"));
            QTreeWidgetItem* first = c.down ? root->child(0) : root->child(1);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(first).center());
            When_Shown([&, dialog, tree] {
                Press_Keys(tree, c.down ? std::vector<Qt::Key>{Qt::Key_Down} : std::vector<Qt::Key>{}, [&, dialog, tree] {
                    folder_page = Einw_Manager_State().special_folder == 1;
                    QTimer::singleShot(0, dialog, [&, dialog, tree] {
                        if (c.key) QTest::keyClick(tree, Qt::Key_Delete);
                        else QTest::mouseClick(Button_With_Tooltip(dialog, QString::fromUtf8("Objekt löschen")), Qt::LeftButton);
                    });
                    Until([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
                          [&, dialog] {
                              auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                              question = box->text();
                              if (c.yes) box->button(QMessageBox::Yes)->click();
                              else QTest::keyClick(box, Qt::Key_Escape);
                              Until([dialog] { return QApplication::activeModalWidget() == dialog; }, [dialog] {
                                  QTest::mouseClick(Button_With_Tooltip(dialog, QStringLiteral("Bearbeitung\nbeenden")),
                                                    Qt::LeftButton);
                              });
                          });
                });
            });
        });
        EXPECT_EQ(Einwirkungen_Verwalten(), 1);
        EXPECT_TRUE(folder_page);
        EXPECT_EQ(question.toStdString(), "Die 2 Lastfälle ohne Nachweis löschen?\n"
                                          "Lastfall 2: Wind von rechts\n"
                                          "Lastfall 3: frei\n"
                                          " \n"
                                          "Wenn diesen Lastfällen bereits\n"
                                          "Lastbilder zugeordnet sind,\n"
                                          "werden diese automatisch\n"
                                          "mitgelöscht!\n"
                                          " \n"
                                          "Die Tabellen dieser Nachweise nennen, was ihnen danach fehlt:\n"
                                          "Nachweis 1: Decke (Lastfall 3)\n"
                                          "Die Tabellen bleiben, wie sie sind.");
        std::vector<std::string> left;
        for (const EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next) left.push_back(Trim_Copy(lf->name));
        const std::vector<std::string> kept =
            c.yes ? std::vector<std::string>{"Eigengewicht Decke"}
                  : std::vector<std::string>{"Eigengewicht Decke", "Wind von rechts", "frei"};
        EXPECT_EQ(left, kept);
        Free_All_Nachweise();
    }
}

// A file of 5,000 load cases holds 500 actions. The page of a load case of action 500
// shows that action in its list "gehört zur Einwirkung", whose last entry is action 500,
// and Return in the opened list keeps the load case there. The list ended at "102:
// Einwirkung 102": the page showed no action, End highlighted action 102, and Return moved
// the load case to it.
TEST_F(EinwWindow, TheActionListOfALoadCaseHoldsEveryAction) {
    for (int i = 1; i <= 500; ++i)
        Einw_Model_Fixture::Action(("Einwirkung " + std::to_string(i)).c_str(), EINW_KIND_VERAENDERLICH, 1);
    EINW_DATA* last = Einw_Model.einwirkungen.last;
    last->tree_state = 2;  // its branch open
    EINW_LASTFALL* lf = Einw_Model_Fixture::Case("Wind", last, nullptr);
    QString shown, at_end;
    int entries = 0;
    When_Shown([&] {
        QWidget* dialog = QApplication::activeModalWidget();
        auto* tree = dialog->findChild<QTreeWidget*>(QStringLiteral("ps_tree"));
        ASSERT_NE(tree, nullptr);
        QTreeWidgetItem* wind = tree->topLevelItem(0)->child(499)->child(0);
        ASSERT_EQ(wind->text(0), QStringLiteral("1: Wind"));
        tree->scrollToItem(wind);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(wind).center());
        When_Shown([&, dialog] {
            auto* list = Element_Widget<QComboBox>(EINW_CODE_LASTFALL_ACTION);
            ASSERT_NE(list, nullptr);
            shown = list->currentText();
            entries = list->count();
            list->setFocus();
            list->showPopup();
            Until([list] { return list->view()->isVisible(); }, [&, dialog, list] {
                QTest::keyClick(list->view(), Qt::Key_End);
                at_end = list->view()->currentIndex().data().toString();
                QTest::keyClick(list->view(), Qt::Key_Return);
                When_Shown([dialog] {
                    QTest::mouseClick(Button_With_Tooltip(dialog, QStringLiteral("Bearbeitung\nbeenden")), Qt::LeftButton);
                });
            });
        });
    });
    EXPECT_EQ(Einwirkungen_Verwalten(), 1);
    const QString action_500 = QStringLiteral("500: Einwirkung 500").leftJustified(5 + EINW_NAME_LEN);
    EXPECT_EQ(shown, action_500);
    EXPECT_EQ(entries, 500);
    EXPECT_EQ(at_end, action_500);
    EXPECT_EQ(lf->action, last);
}

namespace {

// The number field of the assistant's page bound to the variable, and where a person
// presses on it: the canvas point of the field's text.
bool Press_On_Field(const double* value) {
    for (int a = 0; a < SCROLLABLE_VIEW_AREA_COUNT; ++a) {
        SCROLLABLE_VIEW_AREA* slot = Scrollable_View_Area_Slot(a);
        if (!slot || slot->handle < 0) continue;
        for (const SVA_ELEMENT* e = slot->first; e; e = e->next) {
            if (e->kind != SVA_FLOAT_FIELD || e->number != value) continue;
            int ox = 0, oy = 0, sx = 0, sy = 0;
            Get_Screen_Origin_of_Scrollable_View_Area(a, &ox, &oy);
            Inquire_Scroll_of_Scrollable_View_Area(a, &sx, &sy);
            const platform::Sheet* sheet = platform::Current_Sheet();
            QWidget* canvas = QApplication::activeModalWidget()->findChild<QWidget*>(QStringLiteral("ps_canvas"));
            if (!sheet || !canvas) return false;
            const QPoint at(ox + e->x1 + 4 - sx - (sheet->x1 + sheet->dx), oy + e->y1 - 4 - sy - (sheet->y1 + sheet->dy));
            QTest::mousePress(canvas, Qt::LeftButton, {}, at);
            QTest::mouseRelease(canvas, Qt::LeftButton, {}, at);
            return true;
        }
    }
    return false;
}

} // namespace

// A count of -1, or of 99999, typed into the building scheme's page ("Wohn-, Büroräume")
// is refused with a warning that names the field and the counts it takes, and the field
// keeps its count: "fertig" makes the two load cases typed before (the page took -1
// without a word and made none, and cut 99999 to 999 load cases).
TEST_F(EinwWindow, TheAssistantRefusesACountOutsideItsRangeWithAWord) {
    Register_All_Lastschemata();
    int building[LASTSCHEMA_SLOTS] = {};
    building[0] = 1;
    for (const char* typed : {"-1", "99999"}) {
        SCOPED_TRACE(typed);
        Free_All_Einwirkungen();
        Set_Lastschema_Flags(building, 0, LASTSCHEMA_SLOTS);
        Hochbau_Input = Hochbau_Input_Initial();
        Hochbau_Input.counts[1] = 2;
        double* imposed = &Hochbau_Input.counts[1];
        QString warning;
        double kept = -99;
        When_Shown([&] {
            QWidget* first = QApplication::activeModalWidget();
            for (QPushButton* b : first->findChildren<QPushButton*>())
                if (b->text().startsWith(QStringLiteral("weiter"))) QTest::mouseClick(b, Qt::LeftButton);
            When_Shown([&] {
                QWidget* page = QApplication::activeModalWidget();
                ASSERT_TRUE(Press_On_Field(imposed));
                Until([] { return Open_Editor() != nullptr; }, [&, page] {
                    QLineEdit* editor = Open_Editor();
                    editor->selectAll();
                    QTest::keyClicks(editor, QString::fromLatin1(typed));
                    QTest::keyClick(editor, Qt::Key_Return);
                    Until([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; }, [&, page] {
                        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                        warning = box->text();
                        box->button(QMessageBox::Ok)->click();
                        Until([page] { return QApplication::activeModalWidget() == page && !Open_Editor(); }, [&, page] {
                            kept = *imposed;
                            for (QPushButton* b : page->findChildren<QPushButton*>())
                                if (b->text().startsWith(QStringLiteral("fertig"))) QTest::mouseClick(b, Qt::LeftButton);
                            When_Shown([] { QApplication::activeModalWidget()->close(); });  // the manager
                        });
                    });
                });
            });
        });
        Einwirkungen_Verwalten();
        EXPECT_EQ(warning.toStdString(), "Wohn-, Büroräume:\n" + std::string(typed) +
                                             " ist keine Anzahl (zulässig: 0 bis 999).\n"
                                             "Der bisherige Wert 2 bleibt erhalten.");
        EXPECT_EQ(kept, 2);
        int imposed_cases = 0;
        for (const EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next)
            if (std::string(lf->name).rfind("Nutzlasten (1/", 0) == 0) ++imposed_cases;
        EXPECT_EQ(imposed_cases, 2);
    }
}
