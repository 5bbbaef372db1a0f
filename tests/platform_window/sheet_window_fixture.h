#pragma once
// Property sheets shown to a person on the offscreen platform: the window side
// installed for each test, and a timer that acts once a sheet waits.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <functional>

#include "platform_record.h"
#include "platform_window.h"
#include "screen_canvas_qt.h"
#include "prop_sheet_model.h"
#include "px_draw.h"
#include "screen_text.h"

class SheetWindowQt : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Set_Test_Mode(false); // a person is at the screen
        Platform_Window_Install();
        platform::Reset_Window_Library();
    }
    void TearDown() override {
        while (platform::Current_Sheet()) Undefine_Prop_Sheet();
        platform::Reset_Window_Library();
        platform::Set_Test_Mode(true);
        platform::Set_Draw_Target(nullptr);
    }
};

// The widget of the element with that return code on the sheet shown now.
template <class W>
W* Element_Widget(int code) {
    QWidget* dialog = QApplication::activeModalWidget();
    const int element = platform::Sheet_Element_of_Code(code, 0);
    return dialog ? dialog->findChild<W*>(QStringLiteral("ps_element_%1").arg(element)) : nullptr;
}

// Runs act once the sheet's window is up and waiting.
inline void When_Shown(std::function<void()> act) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (!QApplication::activeModalWidget()) return;
        timer->stop();
        timer->deleteLater();
        act();
    });
    timer->start();
}

// Runs act once ready() holds, looked at as the event loop turns.
inline void Until(std::function<bool()> ready, std::function<void()> act) {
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

// Whether nothing is drawn on the screen canvas (outside every sheet).
inline bool Screen_Canvas_Empty() {
    const QImage& image = The_Screen_Canvas().Image();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x])) return false;
    }
    return true;
}

// The in-place editor open now on the sheet shown (the line edit that has the focus),
// null none.
inline QLineEdit* Open_Editor() {
    QWidget* sheet = QApplication::activeModalWidget();
    if (!sheet) return nullptr;
    for (QLineEdit* e : sheet->findChildren<QLineEdit*>())
        if (e->isVisible() && e->hasFocus()) return e;
    return nullptr;
}
