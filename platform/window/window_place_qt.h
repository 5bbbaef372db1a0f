#pragma once
// Where a window of the program opens: whole on the screen's area free for windows,
// the frame a window manager puts round it included.
#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// The frame a window manager puts round a window, known only once the window shows: a
// title bar and narrow borders, as the common window managers draw them.
inline constexpr QMargins WINDOW_FRAME_AHEAD(4, 30, 4, 6);

// Where a window of `size` (frame included) opens: centred on `requester` (the window
// that asked; an empty rectangle centres it on the screen area) and moved inside
// `available`, the screen's area without panels. A window larger than that area keeps
// its top left corner inside it.
QRect Window_Place(const QSize& size, const QRect& requester, const QRect& available);

// The frame round a window of that geometry and frame geometry: its own once the window
// manager has framed it, else the one measured round the sheets (measured; none before a
// framed sheet showed), else the frame ahead. A window manager frames a window after it
// shows, when it likes: a window placed by its size alone reached below the screen.
QMargins Window_Frame(const QRect& geometry, const QRect& frame_geometry, const QMargins& measured);

// Sizes and places a window not shown yet: its inside `wanted`, or less where the free
// area of the screen of its parent's window (else the primary screen) holds no more
// with the frame ahead; centred on that window.
void Window_Open_Whole(QWidget* window, const QSize& wanted);
