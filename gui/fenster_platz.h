#pragma once
// Where the main window opens: whole on the screen. The place the settings or the
// centring chose is kept where the window fits there; otherwise the window moves into
// the screen's free area, its right and bottom edges first, then its left and top ones,
// so that its title bar shows. A window larger than the area gets the area's size, and
// its pages scroll.
#include <QMargins>
#include <QRect>
#include <QSize>

struct Fenster_Platz {
    QRect innen;          // the window's inside (without the frame) on the screen
    bool rollen = false;  // the pages do not fit and scroll
};

// groesse: the inside's least size (its layout's); wunsch: the inside's top-left as
// chosen; frei: the screen's area free for windows; rahmen: the frame round the inside;
// rollbalken: the width of a scroll bar, which pages that scroll one way take from the
// other way, as far as the area holds it.
Fenster_Platz Fenster_Platz_Berechnen(const QSize& groesse, const QPoint& wunsch, const QRect& frei,
                                      const QMargins& rahmen, int rollbalken);
