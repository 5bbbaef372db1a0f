#pragma once
// Where windows stand, for tests that run on the offscreen platform and, given
// QT_QPA_PLATFORM=xcb and a DISPLAY, under a real X server with its window manager.
//
// The offscreen platform gives every framed top-level window frame margins of 2 pixels
// (it draws none); a window manager draws its own frame (title bar and borders) and may
// place a window by its frame or by its inside, as the window's gravity says.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPoint>
#include <QRect>
#include <ostream>
#include <vector>

inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << p.x() << ',' << p.y(); }

namespace window_place {

// Under a real X server.
inline bool Real_Screen() { return QGuiApplication::platformName() == QStringLiteral("xcb"); }

// Lets the window system place what was shown (a window manager answers after a while).
// The events are taken at least once, however late a loaded machine lets the loop run.
inline void Settle() {
    QElapsedTimer t;
    t.start();
    const int wait_ms = Real_Screen() ? 600 : 30;
    do QApplication::processEvents(QEventLoop::AllEvents, 20);
    while (t.elapsed() < wait_ms);
}

// Whether somebody frames the window (false under a real X server without a window
// manager, where placing by the frame cannot be told from placing by the inside).
inline bool Framed(const QWidget* w) { return w->frameGeometry() != w->geometry(); }

// Where a window stood at each of its openings, inside and with its frame.
struct Openings {
    std::vector<QRect> inside, frame;
    // Notes the window's place once the window system has placed it.
    void Note(const QWidget* w) {
        Settle();
        inside.push_back(w->geometry());
        frame.push_back(w->frameGeometry());
    }
    // Every opening stood where the first one did.
    void Expect_Same_Place(const char* note = "") const {
        for (size_t i = 1; i < inside.size(); ++i) {
            EXPECT_EQ(inside[i], inside[0]) << "opening " << i + 1 << note;
            EXPECT_EQ(frame[i], frame[0]) << "opening " << i + 1 << note;
        }
    }
};

} // namespace window_place
