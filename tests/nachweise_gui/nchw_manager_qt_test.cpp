// The verification manager for a person: a dialog with the tree of the verifications,
// closed by the window's close button.
#include <QAbstractTextDocumentLayout>
#include <QMessageBox>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>

#include <vector>

#include "../platform_window/window_place.h"
#include "einwirkungen.h"
#include "help_window_qt.h"
#include "helpview.h"
#include "nchw_manager.h"
#include "nchw_qt_fixture.h"
#include "counted_alloc.h"
#include "ttool_strings.h"

namespace {

// Verification 1 "Tragwerk" of the general type 500, its tree row closed.
NCHW_DATA* Tragwerk() {
    NCHW_DATA* v = New_Nachweis();
    v->number = 1;
    v->typ = Find_Nachweis_Typ(500);
    v->active = 1;
    v->tree_state = 2;
    Copy_String_Bounded(v->name, "Tragwerk", sizeof v->name);
    return v;
}

// Collective 1 "Lastkollektiv 1" of the verification.
NCHW_LKOM* Lastkollektiv_1(NCHW_DATA* v) {
    NCHW_LKOM* k = New_Lkom(v);
    k->owner = v;
    k->number = 1;
    Copy_String_Bounded(k->name, "Lastkollektiv 1", sizeof k->name);
    Pad_To_Length(k->name, NCHW_RULE_NAME_LEN);
    ++v->n_lkom;
    return k;
}

TEST_F(NchwQt, TheManagerIsADialogWithItsTreeClosedByTheWindow) {
    ASSERT_EQ(Read_Nachweis_Def(), 1);
    One_Permanent_Load_Case();
    Tragwerk();
    int rows = -1;
    QString title;
    When_Shown([&rows, &title] {
        QWidget* sheet = QApplication::activeModalWidget();
        title = sheet->windowTitle();
        auto* tree = sheet->findChild<QTreeWidget*>(QStringLiteral("ps_tree"));
        ASSERT_NE(tree, nullptr);
        rows = tree->topLevelItemCount() == 1 ? tree->topLevelItem(0)->childCount() : -1;
        sheet->close();
    });
    EXPECT_EQ(Nachweis_Manager_Sheet(nullptr), 0);
    EXPECT_EQ(title, QStringLiteral("Verwaltung der Nachweise"));
    EXPECT_EQ(rows, 1);  // "Nachweise" with the one verification
    Free_All_Einwirkungen();
}

// Cancelled after a change, the manager is opened again by its host when the person
// answers "Nein" to throwing the changes away (the same arguments each time). It opens
// where it stood, framed as before, however often, and on the collective the person had
// selected, not on the verification the arguments named.
TEST_F(NchwQt, OpenedAgainAfterACancelTheManagerStandsWhereItWasOnItsSelection) {
    ASSERT_EQ(Read_Nachweis_Def(), 1);
    One_Permanent_Load_Case();
    Lastkollektiv_1(Tragwerk());
    NCHW_MANAGER_ARGS args = NCHW_MANAGER_ARGS_DEFAULT;
    args.cur_nachweis = 1;
    window_place::Openings openings;
    std::vector<QString> selected;
    for (int run = 0; run < 3; ++run) {
        When_Shown([&, run] {
            QWidget* sheet = QApplication::activeModalWidget();
            openings.Note(sheet);
            auto* tree = sheet->findChild<QTreeWidget*>(QStringLiteral("ps_tree"));
            ASSERT_NE(tree, nullptr);
            selected.push_back(tree->currentItem() ? tree->currentItem()->text(0) : QString());
            if (run > 0) return Click_Code(8);
            tree->expandAll();
            QTreeWidgetItem* collective = tree->itemBelow(tree->itemBelow(tree->topLevelItem(0)));
            ASSERT_NE(collective, nullptr);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(collective).center());
            When_Shown([] { Click_Code(8); });
        });
        EXPECT_EQ(Nachweis_Manager_Sheet(&args), 0);
    }
    ASSERT_EQ(openings.inside.size(), 3u);
    openings.Expect_Same_Place();
    ASSERT_EQ(selected.size(), 3u);
    EXPECT_EQ(selected[0].trimmed().toStdString(), "1: Tragwerk");
    EXPECT_EQ(selected[1].trimmed().toStdString(), "1: Lastkollektiv 1");
    EXPECT_EQ(selected[2].trimmed().toStdString(), "1: Lastkollektiv 1");
    EXPECT_EQ(args.cur_nachweis, 1);  // a cancel reports nothing back
    EXPECT_EQ(args.cur_lkom, -1);
    Free_All_Einwirkungen();
}

// Down from the verification clicked to its rule "1: Standardkombination": the page and
// "aktuelles Objekt löschen" act on the rule the person sees highlighted, and the
// question names it; "Ja" deletes the rule, not the verification (it deleted the
// verification with everything it held).
TEST_F(NchwQt, TheDeleteButtonActsOnTheRowTheKeysReachedAndNamesIt) {
    ASSERT_EQ(Read_Nachweis_Def(), 1);
    One_Permanent_Load_Case();
    NCHW_DATA* v = Tragwerk();
    NCHW_EXTR* e = New_Extr(v);
    e->owner = v;
    e->number = 1;
    e->standard = 1;
    Copy_String_Bounded(e->name, "Standardkombination", sizeof e->name);
    Pad_To_Length(e->name, NCHW_RULE_NAME_LEN);
    ++v->n_extr;
    QString question;
    When_Shown([&question] {
        QWidget* sheet = QApplication::activeModalWidget();
        auto* tree = sheet->findChild<QTreeWidget*>(QStringLiteral("ps_tree"));
        ASSERT_NE(tree, nullptr);
        QTreeWidgetItem* verification = tree->topLevelItem(0)->child(0);
        ASSERT_NE(verification, nullptr);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(verification).center());
        When_Shown([&question, sheet, tree] {
            QTest::keyClick(tree, Qt::Key_Down);
            When_Shown([&question, sheet] {
                auto* box_timer = new QTimer;
                box_timer->setInterval(5);
                QObject::connect(box_timer, &QTimer::timeout, [box_timer, &question, sheet] {
                    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    if (!box) return;
                    box_timer->stop();
                    box_timer->deleteLater();
                    question = box->text();
                    QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
                    When_Shown([sheet] { sheet->close(); });
                });
                box_timer->start();
                Click_Code(6);
            });
        });
    });
    Nachweis_Manager_Sheet(nullptr);
    EXPECT_EQ(question.toStdString(), "Extremalbildungsvorschrift 1: Standardkombination löschen?");
    ASSERT_EQ(Nchw_Liste.first, v);
    EXPECT_EQ(v->n_extr, 0);
    EXPECT_EQ(v->extr_first, nullptr);
    Free_All_Einwirkungen();
}

} // namespace

namespace {

// Types the text into the table's cell as a person does: a click on it, the keys, Return.
void Type_In_Cell(QTableWidget* table, int row, int column, const QString& text) {
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(row, column)).center());
    for (const QChar c : text) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

}  // namespace

// The collective's row load case 1, ψ 1 · γ 1.35 = 1.35: ψ set to 0 in the ψ/γ mode, then
// "Faktor-Spalte bearbeiten (mit Auswirkung auf γ)" and F = 1. γ = F / ψ has no value: a
// warning says so and what to change instead (ψ shows as the screen's Ψ, as on the
// page's buttons), the table shows F 0 again, and ψ stays 0
// (it became 1.000 unasked, and a save wrote "1 1 1.000000 1.000000").
TEST_F(NchwQt, AFactorOverAZeroPsiIsRefusedAndThePsiTheUserSetStays) {
    ASSERT_EQ(Read_Nachweis_Def(), 1);
    One_Permanent_Load_Case();
    NCHW_LKOM* k = Lastkollektiv_1(Tragwerk());
    k->n_rows = 1;
    k->rows = static_cast<NCHW_LKOM_ROW*>(Dbg_Calloc(__FILE__, __LINE__, "test", 1, sizeof(NCHW_LKOM_ROW)));
    k->rows[0] = NCHW_LKOM_ROW{1, 1, 1.0, 1.35, 1.35};
    NCHW_MANAGER_ARGS args = NCHW_MANAGER_ARGS_DEFAULT;
    args.cur_nachweis = 1;
    args.cur_lkom = 1;
    QString warning, psi_shown, factor_shown;
    When_Shown([&] {
        Click_Code(39);  // "ψ/γ-Spalten bearbeiten"
        When_Shown([&] {
            auto* table = Element_Widget<QTableWidget>(42);
            ASSERT_NE(table, nullptr);
            Type_In_Cell(table, 0, 1, QStringLiteral("0"));
            When_Shown([&] {
                Click_Code(41);  // "Faktor-Spalte bearbeiten (mit Auswirkung auf γ)"
                When_Shown([&] {
                    QWidget* sheet = QApplication::activeModalWidget();
                    auto* table = Element_Widget<QTableWidget>(42);
                    ASSERT_NE(table, nullptr);
                    QTimer::singleShot(0, table, [table] { Type_In_Cell(table, 0, 3, QStringLiteral("1")); });
                    Until([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
                          [&, sheet] {
                              auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                              warning = box->text();
                              box->button(QMessageBox::Ok)->click();
                              Until([sheet] { return QApplication::activeModalWidget() == sheet; }, [&] {
                                  auto* shown = Element_Widget<QTableWidget>(42);
                                  psi_shown = shown->item(0, 1)->text();
                                  factor_shown = shown->item(0, 3)->text();
                                  Click_Code(11);  // "Ende Nachweise"
                              });
                          });
                });
            });
        });
    });
    EXPECT_EQ(Nachweis_Manager_Sheet(&args), 1);
    EXPECT_EQ(warning.toStdString(), std::string("Lastkollektiv 1, Lastfall 1, γ = F / Ψ:\n"
                                         "Mit Ψ = 0 ergibt F = 1 keinen Wert für γ (F / 0).\n"
                                         "Ψ ändern Sie mit \"Ψ/γ-Spalten bearbeiten\".\n"
                                         "Der bisherige Wert F = 0.000 bleibt erhalten."));
    EXPECT_EQ(psi_shown, QStringLiteral("0.000"));
    EXPECT_EQ(factor_shown, QStringLiteral("0.000"));
    EXPECT_EQ(k->rows[0].psi, 0.0);
    EXPECT_EQ(k->rows[0].gamma, 1.35);
    EXPECT_EQ(k->rows[0].factor, 0.0);
    Free_All_Einwirkungen();
}

// The help window while it shows.
QTextBrowser* Help_Shown() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* help = qobject_cast<QTextBrowser*>(top); help && help->isVisible()) return help;
    return nullptr;
}

// "?" beside the type on a verification's page opens the help at that type's topic, its
// heading at the window's top: every type of the shipped type file has its topic (the
// help opened at the start for the types without one, and at the file's end for those
// listed there).
TEST_F(NchwQt, TheQuestionMarkBesideTheTypeOpensTheHelpAtTheType) {
    ASSERT_EQ(Read_Nachweis_Def(), 1);
    One_Permanent_Load_Case();
    Help_Window_Qt_Install();
    Init_Helpview(J7_SOURCE_DIR "/data/private", "J7_FRAM47.HLP");
    NCHW_DATA* v = Tragwerk();
    std::vector<std::string> without_topic;
    for (const NCHW_TYP* t = Nchw_Typen.first; t; t = t->next) {
        SCOPED_TRACE(t->short_name);
        v->typ = const_cast<NCHW_TYP*>(t);
        QString topic;
        int below_top = -1;
        When_Shown([&] {
            QWidget* sheet = QApplication::activeModalWidget();
            auto* tree = sheet->findChild<QTreeWidget*>(QStringLiteral("ps_tree"));
            ASSERT_NE(tree, nullptr);
            QTreeWidgetItem* verification = tree->topLevelItem(0)->child(0);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(verification).center());
            When_Shown([&, sheet] {
                Click_Code(17);
                Until([] { return Help_Shown() != nullptr; }, [&, sheet] {
                    QTextBrowser* help = Help_Shown();
                    topic = help->property("j7_thema").toString();
                    for (QTextBlock b = help->document()->begin(); b.isValid(); b = b.next())
                        for (auto it = b.begin(); !it.atEnd(); ++it)
                            if (!topic.isEmpty() && it.fragment().charFormat().anchorNames().contains(topic))
                                below_top = static_cast<int>(help->document()->documentLayout()->blockBoundingRect(b).top()) -
                                            help->verticalScrollBar()->value();
                    help->close();
                    sheet->close();
                });
            });
        });
        Nachweis_Manager_Sheet(nullptr);
        if (topic != QString::fromLatin1(t->short_name)) without_topic.push_back(t->short_name);
        EXPECT_GE(below_top, 0);
        EXPECT_LE(below_top, 4);
    }
    EXPECT_EQ(without_topic, std::vector<std::string>{});
    platform::Set_Help_Handler({});
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("j7_hilfe")) delete top;
    Free_All_Einwirkungen();
}
