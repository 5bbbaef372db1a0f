// The annex editor for a person, on the offscreen platform: a value typed into a field
// of the EC 5 page and "Speichern" write the user annex.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core_text_qt.h"
#include "draw_target_qt.h"
#include "modal_driver.h"
#include "nadlux_preview.h"
#include "nadlux_start.h"
#include "nadlux_window_fixture.h"
#include "own_clock.h"
#include "platform_window.h"
#include "typed_text_hint_qt.h"
#include "typing.h"
#include "prop_sheet_model.h"
#include "test_support.h"
#include "view_area.h"
#include "view_area_fit.h"

namespace {

QPushButton* Button(QWidget* sheet, const QString& text) {
    for (QPushButton* b : sheet->findChildren<QPushButton*>())
        if (b->text() == text) return b;
    return nullptr;
}

// The in-place editor of a number field: a line edit that is none of the sheet's own
// elements.
QLineEdit* Short_Editor(QWidget* sheet, QLineEdit* other = nullptr) {
    for (QLineEdit* e : sheet->findChildren<QLineEdit*>())
        if (!e->objectName().startsWith(QStringLiteral("ps_element_")) && e->isVisible() && e != other) return e;
    return nullptr;
}

// The canvas point of a number field of the page, scrolled into view.
QPoint Field_Point(double* value) {
    int x = 0, y = 0;
    EXPECT_TRUE(nadlux_test::Field_Screen_Point(value, &x, &y));
    const platform::Sheet* s = platform::Current_Sheet();
    return QPoint(x - s->x1 - s->dx, y - s->y1 - s->dy);
}

// Acts on the editor's sheet as a person would, one step at a time: every 10 ms while the
// sheet shows its page, act(sheet, canvas) takes the next step when it can (and counts
// it in step). After 20 s of the test's own time (own_clock.h: a loaded machine does not
// use it up) the test fails and the sheet closes.
class Sheet_Steps {
public:
    Sheet_Steps(int& step, std::function<void(QWidget* sheet, QWidget* canvas)> act) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this, &step, act = std::move(act)] {
            QWidget* sheet = QApplication::activeModalWidget();
            if (clock_.Elapsed_Ms() > 20000) {
                ADD_FAILURE() << "the editor did not get past step " << step;
                timer_.stop();
                if (sheet) j7test::ModalDriver::Close_Unanswered(sheet);
                return;
            }
            if (!sheet || NAD_Lux_Page_Area() < 0) return;
            act(sheet, sheet->findChild<QWidget*>(QStringLiteral("ps_canvas")));
        });
        timer_.start();
    }
    void Stop() { timer_.stop(); }

private:
    j7test::Own_Clock clock_;
    QTimer timer_;
};

TEST_F(NadLuxWindow, TypingIntoAnEc5FieldAndSavingWritesTheUserAnnex) {
    NAD_Set_Current_By_Name("Deutschland");
    ASSERT_EQ(NAD_Get_EC5()->gamma_M_connections, 1.3);
    const std::string user_file = folders.user_folder(false) + "/1.NAD";
    j7test::ModalDriver modal;
    modal.Answer([&modal](QWidget* sheet) { modal.Ignore(sheet); }); // the test drives the sheet itself

    int step = 0;
    QPoint field;
    QPointer<QLineEdit> first_editor;
    Sheet_Steps steps(step, [&](QWidget* sheet, QWidget* canvas) {
        switch (step) {
        case 0: // press on γM of connections, scrolled into view
            field = Field_Point(&NAD_Get_EC5()->gamma_M_connections);
            QTest::mousePress(canvas, Qt::LeftButton, {}, field);
            ++step;
            break;
        case 1:
            QTest::mouseRelease(canvas, Qt::LeftButton, {}, field);
            ++step;
            break;
        case 2: // the in-place editor: type the new factor, Enter moves on to the next field
            if (QLineEdit* editor = Short_Editor(sheet)) {
                first_editor = editor;
                editor->selectAll();
                QTest::keyClicks(editor, QStringLiteral("1,6"));
                QTest::keyClick(editor, Qt::Key_Return);
                ++step;
            }
            break;
        case 3: // Esc leaves the next field as it was
            if (QLineEdit* editor = Short_Editor(sheet, first_editor)) {
                QTest::keyClick(editor, Qt::Key_Escape);
                ++step;
            }
            break;
        case 4: { // the name, then "Speichern"
            if (Short_Editor(sheet)) break;
            auto* name = sheet->findChild<QLineEdit*>(QStringLiteral("ps_element_%1").arg(NAD_Lux_Name_Element()));
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->text(), QStringLiteral("Deutschland"));
            name->setFocus();
            name->selectAll();
            name->insert(QStringLiteral("Hallen mit NA"));
            ASSERT_NE(Button(sheet, QStringLiteral("Speichern")), nullptr);
            QTest::mouseClick(Button(sheet, QStringLiteral("Speichern")), Qt::LeftButton);
            ++step;
            break;
        }
        case 5: // written: close
            if (!std::filesystem::exists(user_file)) break;
            QTest::mouseClick(Button(sheet, QString::fromUtf8("Schließen")), Qt::LeftButton);
            ++step;
            steps.Stop();
            break;
        }
    });
    EXPECT_EQ(NAD_Lux_Sheet(), 0);
    EXPECT_EQ(step, 6);
    ASSERT_TRUE(std::filesystem::exists(user_file));
    NAD_Set_Current_By_Name("Deutschland");
    NAD_Set_Current_By_Name("Hallen mit NA");
    EXPECT_STREQ(NAD_Current_Name(), "Hallen mit NA");
    EXPECT_EQ(NAD_Get_EC5()->gamma_M_connections, 1.6);
    EXPECT_EQ(NAD_Get_EC5()->gamma_M_nail_plates, 1.25); // the field after it kept its value
}

TEST_F(NadLuxWindow, SchliessenClickedWhileAFieldIsEditedEndsTheEditAndCloses) {
    // One click on "Schließen" while the in-place editor of a field is open: the edit ends
    // and the sheet closes (the first click used to end the edit only).
    NAD_Set_Current_By_Name("Deutschland");
    j7test::ModalDriver modal;
    modal.Answer([&modal](QWidget* sheet) { modal.Ignore(sheet); });
    int step = 0;
    Sheet_Steps steps(step, [&](QWidget* sheet, QWidget* canvas) {
        switch (step) {
        case 0: {
            const QPoint field = Field_Point(&NAD_Get_EC5()->gamma_M_glulam);
            QTest::mousePress(canvas, Qt::LeftButton, {}, field);
            QTest::mouseRelease(canvas, Qt::LeftButton, {}, field);
            ++step;
            break;
        }
        case 1: // the editor is open: one click on "Schließen"
            if (!Short_Editor(sheet)) break;
            QTest::mouseClick(Button(sheet, QString::fromUtf8("Schließen")), Qt::LeftButton);
            ++step;
            break;
        case 2: // a second click would be needed: the test ends with a failure
            ADD_FAILURE() << "the sheet is still open after one click on Schließen";
            steps.Stop();
            j7test::ModalDriver::Close_Unanswered(sheet);
            break;
        }
    });
    EXPECT_EQ(NAD_Lux_Sheet(), 0);
    steps.Stop();
    EXPECT_EQ(step, 2);
    EXPECT_EQ(NAD_Get_EC5()->gamma_M_glulam, 1.3);
}

// The annex's name typed as a person types it: the field says at once what the annex
// file cannot keep and what it keeps instead; "Speichern" twice writes one annex, found
// again under the name shown, with the values edited (the name was cut at » in the file,
// the editor switched to "Deutschland" under the typed name, and the second "Speichern"
// wrote a second annex).
TEST_F(NadLuxWindow, ANameTypedWithGuillemetsAndQuotesIsSavedAsShownAndOnce) {
    NAD_Set_Current_By_Name("Deutschland");
    NAD_Get_EC5()->gamma_M_glulam = 1.25;
    j7test::ModalDriver modal;
    modal.Answer([&modal](QWidget* sheet) { modal.Ignore(sheet); });
    const QString stored = QStringLiteral("Test \"Lux\" ,Zitat\" - äöüß");
    QString note, shown_after, note_after = QStringLiteral("not looked at");
    int step = 0;
    Sheet_Steps steps(step, [&](QWidget* sheet, QWidget*) {
        auto* name = sheet->findChild<QLineEdit*>(QStringLiteral("ps_element_%1").arg(NAD_Lux_Name_Element()));
        ASSERT_NE(name, nullptr);
        switch (step) {
        case 0:
            name->setFocus();
            name->selectAll();
            j7test::Type_Text(name, QStringLiteral("Test »Lux« „Zitat“ – äöüß"));
            note = Typed_Text_Note_Shown(name);
            QTest::mouseClick(Button(sheet, QStringLiteral("Speichern")), Qt::LeftButton);
            ++step;
            break;
        case 1:
            shown_after = name->text();
            note_after = Typed_Text_Note_Shown(name);
            QTest::mouseClick(Button(sheet, QStringLiteral("Speichern")), Qt::LeftButton);
            ++step;
            break;
        case 2:
            QTest::mouseClick(Button(sheet, QString::fromUtf8("Schließen")), Qt::LeftButton);
            ++step;
            steps.Stop();
            break;
        }
    });
    EXPECT_EQ(NAD_Lux_Sheet(), 0);
    EXPECT_EQ(step, 3);
    EXPECT_EQ(note, QStringLiteral("Nicht speicherbare Zeichen werden ersetzt: »→\"  «→\"  „→,  “→\"  –→-"));
    EXPECT_EQ(shown_after, stored);
    // The field shows what is stored: the note went with what it named (it stayed over
    // the tab row while the field kept the focus).
    EXPECT_EQ(note_after.toStdString(), "");
    EXPECT_TRUE(std::filesystem::exists(folders.user_folder(false) + "/1.NAD"));
    EXPECT_FALSE(std::filesystem::exists(folders.user_folder(false) + "/2.NAD"));
    EXPECT_EQ(Core_To_QString(NAD_Current_Name()), stored);
    EXPECT_EQ(NAD_Get_EC5()->gamma_M_glulam, 1.25);
    NAD_Build_List();
    ASSERT_EQ(NAD_List_Count(), 3);
    EXPECT_EQ(Core_To_QString(NAD_List_Name(2)), stored);
}

// The warning that the requested annex is not there, as the editor shows it when it is
// started with such a name: every line ends inside the sheet's area, and none runs under
// the picture button (the first line ran past the sheet's edge, and the button covered
// the ends of the last lines).
TEST_F(NadLuxWindow, TheWarningOfAMissingAnnexShowsItsLinesWhole) {
    std::vector<std::string> misfits{"no warning shown"};
    When_Shown([&misfits] {
        QWidget* sheet = QApplication::activeModalWidget();
        misfits = view_area_fit::Texts_Past_The_View();
        for (int i = 0; i < SCROLLABLE_VIEW_AREA_COUNT; ++i) {
            const SCROLLABLE_VIEW_AREA* a = Scrollable_View_Area_Slot(i);
            if (!a || a->handle < 0 || a->handle == SVA_RESERVED_HANDLE) continue;
            for (const SVA_ELEMENT* b = a->first; b; b = b->next) {
                if (b->kind != SVA_BITMAP_BUTTON) continue;
                const QRect button(QPoint(b->x1, b->y1), QPoint(b->x2, b->y2));
                for (const SVA_ELEMENT* t = a->first; t; t = t->next) {
                    if (t->kind != SVA_TEXT) continue;
                    const QFontMetrics fm(Qt_Font_Of(t->font | (t->x2 == 1 ? 0x10000 : 0)));
                    const QRect text(t->x1, t->y1 - fm.ascent(), fm.horizontalAdvance(Core_To_QString(t->text)), fm.height());
                    if (text.intersects(button)) misfits.push_back(std::string("under the button: ") + t->text);
                }
            }
        }
        QTest::keyClick(sheet, Qt::Key_Escape);
    });
    NAD_Set_Current_By_Name("Nicht vorhanden");
    EXPECT_EQ(misfits, std::vector<std::string>{});
    EXPECT_STREQ(NAD_Current_Name(), "Deutschland");
}

// The words a dialog shows a person: its buttons' and labels' texts, without the '&' of
// their shortcuts.
QStringList Words_Of(QWidget* dialog) {
    QStringList words;
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
        if (b->isVisible() && !b->text().isEmpty()) words << b->text().remove(QLatin1Char('&'));
    for (QLabel* l : dialog->findChildren<QLabel*>())
        if (l->isVisible() && !l->text().isEmpty()) words << l->text().remove(QLatin1Char('&'));
    return words;
}

// The preview of the annex, started as NAD-Lux starts: "Drucken…" and "Als PDF
// speichern…" open Qt's print and file dialogs, which speak German as in the joint
// program's preview (they spoke English: the program loaded no German catalogue).
TEST_F(NadLuxWindow, ThePreviewsPrintAndPdfDialogsSpeakGerman) {
    j7test::ScopedEnv no_plugins("QT_PLUGIN_PATH", "");
    const QString name = QCoreApplication::applicationName();
    QTranslator qt, qtbase;
    NAD_Lux_Start(*QCoreApplication::instance(), qt, qtbase);
    NAD_Set_Current_By_Name("Deutschland");
    QStringList print_words, pdf_words;
    int step = 0;
    const j7test::Own_Clock clock;  // a loaded machine does not use it up
    QTimer steps;
    steps.setInterval(10);
    // A person's clicks, one at a time, each once the window it needs is the active one;
    // a button that opens a dialog is clicked from the event loop, not from here.
    const auto click_later = [](QWidget* preview, const QString& text) {
        QTimer::singleShot(0, preview, [preview, text] {
            for (QPushButton* b : preview->findChildren<QPushButton*>())
                if (b->text() == text) return b->click();
            ADD_FAILURE() << "no button " << text.toStdString();
        });
    };
    QObject::connect(&steps, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (clock.Elapsed_Ms() > 20000) {
            ADD_FAILURE() << "the preview did not get past step " << step;
            steps.stop();
            if (modal) j7test::ModalDriver::Close_Unanswered(modal);
            return;
        }
        if (!modal) return;
        auto* print = qobject_cast<QPrintDialog*>(modal);
        auto* file = qobject_cast<QFileDialog*>(modal);
        const bool preview = !print && !file && modal->windowTitle() == QStringLiteral("Druckliste NAD-Lux");
        if (step == 0 && preview) {
            click_later(modal, QString::fromUtf8("Drucken…"));
            step = 1;
        } else if (step == 1 && print) {
            print_words = Words_Of(print);
            print->reject();
            step = 2;
        } else if (step == 2 && preview) {
            click_later(modal, QString::fromUtf8("Als PDF speichern…"));
            step = 3;
        } else if (step == 3 && file) {
            pdf_words = Words_Of(file);
            file->reject();
            step = 4;
        } else if (step == 4 && preview) {
            modal->close();
            steps.stop();
        }
    });
    steps.start();
    EXPECT_EQ(NAD_Lux_Preview(), 0);
    QCoreApplication::removeTranslator(&qt);
    QCoreApplication::removeTranslator(&qtbase);
    QCoreApplication::setApplicationName(name);
    EXPECT_EQ(step, 4);
    for (const char* german : {"Drucken", "Abbrechen", "Eigenschaften"})
        EXPECT_TRUE(print_words.contains(QString::fromUtf8(german))) << german << ": " << print_words.join('|').toStdString();
    for (const char* english : {"Print", "Cancel", "Properties", "Options >>"})
        EXPECT_FALSE(print_words.contains(QString::fromUtf8(english))) << english;
    for (const char* german : {"Speichern", "Abbrechen", "Dateiname:"})
        EXPECT_TRUE(pdf_words.contains(QString::fromUtf8(german))) << german << ": " << pdf_words.join('|').toStdString();
    for (const char* english : {"Save", "Cancel", "File name:", "Look in:"})
        EXPECT_FALSE(pdf_words.contains(QString::fromUtf8(english))) << english;
}

} // namespace
