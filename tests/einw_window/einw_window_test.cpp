// The actions manager as a real dialog on the offscreen platform: its buttons, the load
// tree with the model's items, a click in the tree showing a page, and the end; the texts
// of its sheets fit their elements.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <vector>

#include "core_text_qt.h"
#include "draw_target_qt.h"
#include "drawn_fit.h"
#include "einw_config.h"
#include "einw_import_export.h"
#include "einw_manager.h"
#include "einw_model_fixture.h"
#include "einw_page_einwirkung.h"
#include "einw_renumber.h"
#include "einw_tree.h"
#include "einwirk_def_store.h"
#include "lastschema.h"
#include "nchw_data.h"
#include "platform_record.h"
#include "platform_window.h"
#include "prop_sheet_model.h"
#include "px_draw.h"
#include "screen_text.h"
#include "sheet_fit.h"
#include "view_area_fit.h"
#include "sheet_window_fixture.h"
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

// Runs act once ready() holds, looked at as the event loop turns.
void Until(std::function<bool()> ready, std::function<void()> act) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, ready, act] {
        if (!ready()) return;
        timer->stop();
        timer->deleteLater();
        act();
    });
    timer->start();
}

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

// The widget of the element with that code on the sheet shown now.
template <class W>
W* Element_Widget(int code) {
    QWidget* dialog = QApplication::activeModalWidget();
    const int element = platform::Sheet_Element_of_Code(code, 0);
    return dialog ? dialog->findChild<W*>(QStringLiteral("ps_element_%1").arg(element)) : nullptr;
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
