/*
 * Settles the size first and the place second: the inside is cut to the room left within the
 * frame, then the framed rectangle is pushed into the free area and the frame taken off again.
 */
#include "fenster_platz.h"

#include <algorithm>

Fenster_Platz Fenster_Platz_Berechnen(const QSize& groesse, const QPoint& wunsch, const QRect& frei,
                                      const QMargins& rahmen, int rollbalken) {
    Fenster_Platz p;
    const int rand_breite = rahmen.left() + rahmen.right();
    const int rand_hoehe = rahmen.top() + rahmen.bottom();
    const QSize platz(std::max(frei.width() - rand_breite, 1), std::max(frei.height() - rand_hoehe, 1));
    // Pages that scroll one way need room for the scroll bar the other way.
    QSize noetig = groesse;
    // Example: 1000 x 900 in a room of 1270 x 765 with a bar of 17 needs 1017 x 900, so it gets
    // 1017 x 765 and scrolls.
    if (groesse.height() > platz.height()) noetig.rwidth() += rollbalken;
    if (groesse.width() > platz.width()) noetig.rheight() += rollbalken;
    p.rollen = noetig.width() > platz.width() || noetig.height() > platz.height();
    QRect aussen = QRect(wunsch, noetig.boundedTo(platz)).marginsAdded(rahmen);
    if (aussen.right() > frei.right()) aussen.moveRight(frei.right());
    if (aussen.bottom() > frei.bottom()) aussen.moveBottom(frei.bottom());
    if (aussen.left() < frei.left()) aussen.moveLeft(frei.left());
    if (aussen.top() < frei.top()) aussen.moveTop(frei.top());
    p.innen = aussen.marginsRemoved(rahmen);
    return p;
}
