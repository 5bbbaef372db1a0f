// Draws the sketches that the main window shows for the joint: a section across the
// joint for every connection type and pair of panels, and the panels in plan with the
// loads of the load table.
//
// Usage (from a configured build folder):
//   cmake --build <build> --target gen_sketches
//   QT_QPA_PLATFORM=offscreen <build>/gui/gen_sketches <source>/data/program/data
//
// Joint sketches "<type>_<panel 1>_<panel 2>.png", 480 x 240 px: type one of verb_oben,
// verb_unten, verb_oben_unten, rothoblaas, xfix45, xfix90, vschraube; a panel "parallel"
// or "senkrecht" (CLT with the cover layers parallel or perpendicular to the joint) or
// "nh" (solid timber). The splice boards (the first three types) are drawn as timber
// boards with pin fasteners (screws, nails); a steel or aluminium plate and bolts add
// their words to the name: "_blech", then "_bolzen", as in
// verb_oben_parallel_nh_blech_bolzen.png.
// Load sketches "snidef_<panel 1>_<panel 2>.png", 900 x 220 px.
// The output is committed; a rerun writes the same bytes.
// The files are written unfiltered (PNG filter type 0 on every row): the program decodes
// the joint sketch before its window first shows, and a line drawing unfiltered is both
// smaller and quicker to decode than with the filters a general encoder picks per row.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

#include <cstdio>
#include <functional>

namespace {

const QString kFont = QStringLiteral("Liberation Sans");

// Colours of the materials.
const QColor kHolz(236, 205, 150);       // boards cut along the grain
const QColor kHirnholz(205, 160, 100);   // boards cut across the grain
const QColor kVollholz(222, 184, 124);   // solid timber
const QColor kBrett(250, 226, 120);      // splice board
const QColor kBlech(100, 201, 255);      // splice plate of steel or aluminium
const QColor kStahl(150, 155, 165);      // connectors and fasteners
const QColor kLinie(40, 40, 40);
const QColor kLast(190, 20, 20);

// ---- joint section ----------------------------------------------------------------
// Scale 0.8 px per mm; panels 140 mm thick, the gap 20 mm.
constexpr double S = 0.8;
constexpr double DICKE = 140 * S;
constexpr double OBEN = 60;                    // top face
constexpr double UNTEN = OBEN + DICKE;         // bottom face
constexpr double FUGE_L = 232, FUGE_R = 248;   // the gap
constexpr double LINKS = 16, RECHTS = 464;     // outer ends of the panels shown

void text(QPainter& p, const QRectF& box, const QString& s, int pixels, bool bold = false,
          int flags = Qt::AlignCenter) {
    QFont f(kFont);
    f.setPixelSize(pixels);
    f.setBold(bold);
    p.setFont(f);
    p.setPen(kLinie);
    p.drawText(box, flags, s);
}

// Rich index text "n" + subscript, left edge at x, base line y.
void index_text(QPainter& p, double x, double y, const QString& haupt, const QString& index, const QColor& farbe) {
    QFont f(kFont);
    f.setPixelSize(18);
    f.setBold(true);
    p.setFont(f);
    p.setPen(farbe);
    p.drawText(QPointF(x, y), haupt);
    const double breite = QFontMetricsF(f).horizontalAdvance(haupt);
    f.setPixelSize(12);
    p.setFont(f);
    p.drawText(QPointF(x + breite + 1, y + 5), index);
}

// A CLT panel of five layers between x0 and x1; cover layers cut across the grain when
// they run parallel to the joint.
void clt_platte(QPainter& p, double x0, double x1, bool parallel) {
    const double lage = DICKE / 5;
    for (int i = 0; i < 5; ++i) {
        const bool decklage_richtung = i % 2 == 0;
        const bool quer = decklage_richtung == parallel;  // cut across the grain
        const QRectF r(x0, OBEN + i * lage, x1 - x0, lage);
        p.setPen(Qt::NoPen);
        p.setBrush(quer ? kHirnholz : kHolz);
        p.drawRect(r);
        p.setPen(QPen(kLinie, 0.8));
        if (quer) {
            // End grain: the boards' ends with their year rings.
            const double brett = lage * 1.6;
            for (double x = x0; x < x1 - 1; x += brett) {
                const double w = std::min(brett, x1 - x);
                p.setBrush(Qt::NoBrush);
                p.drawRect(QRectF(x, r.top(), w, lage));
                p.save();
                p.setClipRect(QRectF(x, r.top(), w, lage));
                for (double rad = 4; rad < lage * 1.4; rad += 4)
                    p.drawEllipse(QPointF(x + w / 2, r.bottom() + lage * 0.4), rad * 1.3, rad);
                p.restore();
            }
        } else {
            // Grain along the section.
            p.setPen(QPen(kLinie.lighter(250), 0.7));
            for (double y = r.top() + lage / 4; y < r.bottom() - 1; y += lage / 4)
                p.drawLine(QPointF(x0 + 2, y), QPointF(x1 - 2, y));
        }
        p.setPen(QPen(kLinie, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
    }
}

// Solid timber: one body with its grain.
void vollholz(QPainter& p, double x0, double x1) {
    const QRectF r(x0, OBEN, x1 - x0, DICKE);
    p.setPen(Qt::NoPen);
    p.setBrush(kVollholz);
    p.drawRect(r);
    p.setPen(QPen(QColor(150, 105, 60), 0.8));
    for (int i = 0; i < 9; ++i) {
        QPainterPath welle;
        const double y = OBEN + 8 + i * (DICKE - 16) / 8;
        welle.moveTo(x0 + 2, y);
        for (double x = x0 + 2; x < x1 - 2; x += 24)
            welle.quadTo(QPointF(x + 6, y + ((i % 2) ? 2.5 : -2.5)), QPointF(std::min(x + 12, x1 - 2), y));
        p.drawPath(welle);
    }
    p.setPen(QPen(kLinie, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void platte(QPainter& p, double x0, double x1, const QString& wort) {
    if (wort == QLatin1String("nh")) vollholz(p, x0, x1);
    else clt_platte(p, x0, x1, wort == QLatin1String("parallel"));
}

// Cuts a white pocket and lays a steel part into it.
void stahlteil(QPainter& p, const QRectF& r) {
    p.setPen(QPen(kLinie, 1.2));
    p.setBrush(kStahl);
    p.drawRect(r);
}

// A fastener with its head at (x, y0), pointing to y1.
void stift(QPainter& p, double x, double y0, double y1) {
    p.setPen(QPen(kLinie, 1.0));
    p.setBrush(kStahl);
    const double richtung = y1 > y0 ? 1 : -1;
    p.drawRect(QRectF(x - 6, richtung > 0 ? y0 - 2 : y0 - 1, 12, 3));
    QPolygonF schaft;
    schaft << QPointF(x - 2.5, y0) << QPointF(x + 2.5, y0) << QPointF(x + 2.5, y1 - richtung * 5)
           << QPointF(x, y1) << QPointF(x - 2.5, y1 - richtung * 5);
    p.drawPolygon(schaft);
}

// A bolt through from y0 to y1 (y0 above y1): washers and a hexagon head at the top, a
// washer and a nut at the bottom.
void bolzen(QPainter& p, double x, double y0, double y1) {
    p.setPen(QPen(kLinie, 1.0));
    p.setBrush(kStahl);
    p.drawRect(QRectF(x - 4, y0 - 6, 8, y1 - y0 + 12));
    for (const double y : {y0, y1}) {
        const double aussen = y == y0 ? -1 : 1;
        p.drawRect(QRectF(x - 10, y == y0 ? y - 2.5 : y, 20, 2.5));                         // washer
        p.drawRect(QRectF(x - 7.5, y == y0 ? y - 2.5 - 6 : y + 2.5, 15, 6));                // head or nut
        p.drawLine(QPointF(x - 2.5, y + aussen * 2.5), QPointF(x - 2.5, y + aussen * 8.5));  // its edges
        p.drawLine(QPointF(x + 2.5, y + aussen * 2.5), QPointF(x + 2.5, y + aussen * 8.5));
    }
}

// What a splice board is made of and how it is fastened.
struct Brettart {
    bool blech = false;    // a steel or aluminium plate instead of a timber board
    bool bolzen = false;   // bolts instead of screws or nails
};

// The splice board recessed into the top (oben) or bottom face, a fastener row each side:
// a timber board 27 mm thick with its grain, or a metal plate of 10 mm.
void stossbrett(QPainter& p, bool oben, const Brettart& art) {
    const double t = (art.blech ? 10 : 27) * S;
    const double halb = 100 * S;
    const double mitte = (FUGE_L + FUGE_R) / 2;
    const QRectF r(mitte - halb, oben ? OBEN : UNTEN - t, 2 * halb, t);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(r.adjusted(-1, oben ? -1 : 0, 1, oben ? 0 : 1));
    p.setPen(QPen(kLinie, 1.2));
    p.setBrush(art.blech ? kBlech : kBrett);
    p.drawRect(r);
    if (!art.blech) {
        p.setPen(QPen(QColor(170, 130, 40), 0.7));
        for (double y = r.top() + t / 4; y < r.bottom() - 1; y += t / 4)
            p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
    }
    const double tiefe = 80 * S;
    for (double x : {mitte - 60 * S, mitte + 60 * S}) {
        if (art.bolzen) {
            // Through the panel; a board on the other face is drawn over its end.
            bolzen(p, x, OBEN, UNTEN);
        } else {
            if (oben) stift(p, x, OBEN, OBEN + t + tiefe);
            else stift(p, x, UNTEN, UNTEN - t - tiefe);
        }
    }
}

// Rothoblaas SLOT: the plate in a slot at depth b_in, 89 mm deep, 60 mm each side.
void slot(QPainter& p) {
    const double b_in = 25 * S;
    const double mitte = (FUGE_L + FUGE_R) / 2;
    const QRectF r(mitte - 60 * S - (FUGE_R - FUGE_L) / 2, OBEN + b_in, 120 * S + (FUGE_R - FUGE_L), 89 * S);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(r.adjusted(-2, -2, 2, 2));
    stahlteil(p, r);
    // Its teeth in the panels.
    p.setPen(QPen(kLinie, 0.8));
    for (double y = r.top() + 8; y < r.bottom() - 4; y += 10) {
        p.drawLine(QPointF(r.left() + 4, y), QPointF(r.left() + 14, y));
        p.drawLine(QPointF(r.right() - 14, y), QPointF(r.right() - 4, y));
    }
    // b_in measured from the top face.
    const double xm = r.left() - 14;
    p.setPen(QPen(kLinie, 0.8));
    p.drawLine(QPointF(xm, OBEN), QPointF(xm, OBEN + b_in));
    p.drawLine(QPointF(xm - 4, OBEN), QPointF(xm + 4, OBEN));
    p.drawLine(QPointF(xm - 4, OBEN + b_in), QPointF(xm + 4, OBEN + b_in));
    text(p, QRectF(xm - 44, OBEN + b_in / 2 - 12, 40, 14), QStringLiteral("b_in"), 11, false,
         Qt::AlignRight | Qt::AlignVCenter);
}

// X-fix C: a dovetail connector let into the top face, 45 or 90 mm deep.
void xfix(QPainter& p, int tiefe_mm) {
    const double mitte = (FUGE_L + FUGE_R) / 2;
    const double tiefe = tiefe_mm * S;
    const double oben_halb = 70 * S, unten_halb = 50 * S;
    QPolygonF form;
    form << QPointF(mitte - oben_halb, OBEN) << QPointF(mitte + oben_halb, OBEN)
         << QPointF(mitte + unten_halb, OBEN + tiefe) << QPointF(mitte - unten_halb, OBEN + tiefe);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(form);
    p.setPen(QPen(kLinie, 1.2));
    p.setBrush(QColor(120, 120, 130));
    p.drawPolygon(form);
    text(p, QRectF(mitte - 40, OBEN + tiefe + 4, 80, 14), QStringLiteral("%1 mm").arg(tiefe_mm), 11);
}

// Two fully threaded screws crossing at 45 degrees in the gap.
void schrauben_45(QPainter& p) {
    const double mitte = (FUGE_L + FUGE_R) / 2;
    const double y_kreuz = (OBEN + UNTEN) / 2;
    const double reichweite = (DICKE / 2 - 8);
    for (int s : {-1, 1}) {
        const QPointF a(mitte + s * reichweite, y_kreuz - reichweite);
        const QPointF b(mitte - s * reichweite, y_kreuz + reichweite);
        p.setPen(QPen(kLinie, 5.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(a, b);
        p.setPen(QPen(kStahl.lighter(120), 3.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(a, b);
        // Thread over the whole length.
        p.setPen(QPen(kLinie, 0.8));
        const QPointF d = (b - a) / qSqrt(QPointF::dotProduct(b - a, b - a));
        const QPointF n(-d.y(), d.x());
        const double laenge = qSqrt(QPointF::dotProduct(b - a, b - a));
        for (double l = 4; l < laenge - 4; l += 5) {
            const QPointF m = a + d * l;
            p.drawLine(m - n * 3.5, m + n * 3.5 + d * 2);
        }
    }
}

void fugenskizze(QPainter& p, const QString& typ, const QString& p1, const QString& p2, const Brettart& art) {
    platte(p, LINKS, FUGE_L, p1);
    platte(p, FUGE_R, RECHTS, p2);
    if (typ == QLatin1String("verb_oben") || typ == QLatin1String("verb_oben_unten")) stossbrett(p, true, art);
    if (typ == QLatin1String("verb_unten") || typ == QLatin1String("verb_oben_unten")) stossbrett(p, false, art);
    if (typ == QLatin1String("rothoblaas")) slot(p);
    if (typ == QLatin1String("xfix45")) xfix(p, 45);
    if (typ == QLatin1String("xfix90")) xfix(p, 90);
    if (typ == QLatin1String("vschraube")) schrauben_45(p);
    text(p, QRectF(LINKS, UNTEN + 8, FUGE_L - LINKS, 20), QStringLiteral("Platte 1"), 14, true);
    text(p, QRectF(FUGE_R, UNTEN + 8, RECHTS - FUGE_R, 20), QStringLiteral("Platte 2"), 14, true);
    // The joint's axis.
    p.setPen(QPen(kLinie, 0.8, Qt::DashDotLine));
    const double mitte = (FUGE_L + FUGE_R) / 2;
    p.drawLine(QPointF(mitte, 18), QPointF(mitte, OBEN - 4));
    p.drawLine(QPointF(mitte, UNTEN + 4), QPointF(mitte, 236));
}

// ---- loads in plan ----------------------------------------------------------------
constexpr double P_OBEN = 40, P_UNTEN = 190;
constexpr double P_FUGE_L = 444, P_FUGE_R = 456;
constexpr double P_LINKS = 110, P_RECHTS = 790;

void pfeil(QPainter& p, QPointF von, QPointF nach, const QColor& farbe) {
    p.setPen(QPen(farbe, 2.2));
    p.drawLine(von, nach);
    const QPointF d = (nach - von) / qSqrt(QPointF::dotProduct(nach - von, nach - von));
    const QPointF n(-d.y(), d.x());
    QPolygonF spitze;
    spitze << nach << nach - d * 10 + n * 4.5 << nach - d * 10 - n * 4.5;
    p.setPen(Qt::NoPen);
    p.setBrush(farbe);
    p.drawPolygon(spitze);
    p.setBrush(Qt::NoBrush);
}

// A panel in plan with its cover layers: lines parallel to the joint (vertical) or
// perpendicular to it (horizontal).
void platte_im_grundriss(QPainter& p, double x0, double x1, bool parallel) {
    const QRectF r(x0, P_OBEN, x1 - x0, P_UNTEN - P_OBEN);
    p.setPen(Qt::NoPen);
    p.setBrush(kHolz);
    p.drawRect(r);
    p.setPen(QPen(QColor(170, 125, 70), 1.0));
    if (parallel)
        for (double x = x0 + 9; x < x1 - 3; x += 12) p.drawLine(QPointF(x, P_OBEN + 2), QPointF(x, P_UNTEN - 2));
    else
        for (double y = P_OBEN + 9; y < P_UNTEN - 3; y += 12) p.drawLine(QPointF(x0 + 2, y), QPointF(x1 - 2, y));
    p.setPen(QPen(kLinie, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void lastskizze(QPainter& p, bool parallel_1, bool parallel_2) {
    platte_im_grundriss(p, P_LINKS, P_FUGE_L, parallel_1);
    platte_im_grundriss(p, P_FUGE_R, P_RECHTS, parallel_2);
    text(p, QRectF(P_LINKS, P_UNTEN + 6, P_FUGE_L - P_LINKS, 20), QStringLiteral("Platte 1"), 14, true);
    text(p, QRectF(P_FUGE_R, P_UNTEN + 6, P_RECHTS - P_FUGE_R, 20), QStringLiteral("Platte 2"), 14, true);
    const double mitte = (P_FUGE_L + P_FUGE_R) / 2;
    const double ym = (P_OBEN + P_UNTEN) / 2;

    // n_yy,k: normal force across the joint, pulling both panels apart.
    pfeil(p, QPointF(P_LINKS - 10, ym), QPointF(P_LINKS - 80, ym), kLast);
    pfeil(p, QPointF(P_RECHTS + 10, ym), QPointF(P_RECHTS + 80, ym), kLast);
    index_text(p, P_LINKS - 88, ym - 12, QStringLiteral("n"), QStringLiteral("yy,k"), kLast);
    index_text(p, P_RECHTS + 30, ym - 12, QStringLiteral("n"), QStringLiteral("yy,k"), kLast);

    // n_xy,k: shear along the joint, opposite on the two sides.
    const QColor blau(20, 70, 180);
    pfeil(p, QPointF(mitte - 30, P_UNTEN - 20), QPointF(mitte - 30, P_OBEN + 20), blau);
    pfeil(p, QPointF(mitte + 30, P_OBEN + 20), QPointF(mitte + 30, P_UNTEN - 20), blau);
    index_text(p, mitte - 100, P_OBEN + 36, QStringLiteral("n"), QStringLiteral("xy,k"), blau);

    // q_y,k: shear across the panels at the joint (out of the plane: the symbol of a
    // force towards the viewer and away from him).
    const QColor gruen(0, 120, 60);
    p.setPen(QPen(gruen, 2.0));
    p.setBrush(Qt::white);
    const QPointF q1(mitte - 70, ym + 30), q2(mitte + 70, ym + 30);
    p.drawEllipse(q1, 9, 9);
    p.drawEllipse(q2, 9, 9);
    p.setBrush(gruen);
    p.drawEllipse(q1, 2.5, 2.5);
    p.drawLine(q2 + QPointF(-6, -6), q2 + QPointF(6, 6));
    p.drawLine(q2 + QPointF(-6, 6), q2 + QPointF(6, -6));
    index_text(p, mitte + 84, ym + 36, QStringLiteral("q"), QStringLiteral("y,k"), gruen);

    // m_yy,k: bending moment about the joint's axis, as double-headed moment vectors.
    const QColor violett(120, 40, 140);
    const double ym_m = P_OBEN - 18;
    pfeil(p, QPointF(mitte - 120, ym_m), QPointF(mitte - 40, ym_m), violett);
    pfeil(p, QPointF(mitte - 120, ym_m), QPointF(mitte - 48, ym_m), violett);
    pfeil(p, QPointF(mitte + 120, ym_m), QPointF(mitte + 40, ym_m), violett);
    pfeil(p, QPointF(mitte + 120, ym_m), QPointF(mitte + 48, ym_m), violett);
    index_text(p, mitte + 130, ym_m + 6, QStringLiteral("m"), QStringLiteral("yy,k"), violett);

    // The joint and the axes.
    p.setPen(QPen(kLinie, 1.0, Qt::DashDotLine));
    p.drawLine(QPointF(mitte, P_OBEN - 6), QPointF(mitte, P_UNTEN + 6));
    pfeil(p, QPointF(20, 200), QPointF(60, 200), kLinie);
    pfeil(p, QPointF(20, 200), QPointF(20, 160), kLinie);
    text(p, QRectF(62, 190, 14, 16), QStringLiteral("y"), 13, true);
    text(p, QRectF(14, 142, 14, 16), QStringLiteral("x"), 13, true);
}

// CRC-32 of PNG chunks (ISO 3309, as zlib computes it).
quint32 crc32(const QByteArray& daten) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : daten) {
        crc ^= static_cast<unsigned char>(c);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

void zahl_anhaengen(QByteArray& ziel, quint32 zahl) {
    for (int verschiebung = 24; verschiebung >= 0; verschiebung -= 8)
        ziel.append(static_cast<char>((zahl >> verschiebung) & 0xFF));
}

void chunk_anhaengen(QByteArray& ziel, const char* typ, const QByteArray& inhalt) {
    zahl_anhaengen(ziel, static_cast<quint32>(inhalt.size()));
    const QByteArray typ_und_inhalt = QByteArray(typ, 4) + inhalt;
    ziel.append(typ_und_inhalt);
    zahl_anhaengen(ziel, crc32(typ_und_inhalt));
}

// The picture as an 8-bit RGBA PNG with every row unfiltered.
QByteArray png_ungefiltert(const QImage& bild) {
    const QImage rgba = bild.convertToFormat(QImage::Format_RGBA8888);
    QByteArray zeilen;
    const int zeilenlaenge = rgba.width() * 4;
    zeilen.reserve((zeilenlaenge + 1) * rgba.height());
    for (int y = 0; y < rgba.height(); ++y) {
        zeilen.append('\0');  // filter type None
        zeilen.append(reinterpret_cast<const char*>(rgba.constScanLine(y)), zeilenlaenge);
    }
    QByteArray kopf;
    zahl_anhaengen(kopf, static_cast<quint32>(rgba.width()));
    zahl_anhaengen(kopf, static_cast<quint32>(rgba.height()));
    kopf.append("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, adaptive filtering, not interlaced
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    chunk_anhaengen(png, "IHDR", kopf);
    // The resolution Qt's own writer gives the picture.
    QByteArray aufloesung;
    zahl_anhaengen(aufloesung, static_cast<quint32>(rgba.dotsPerMeterX()));
    zahl_anhaengen(aufloesung, static_cast<quint32>(rgba.dotsPerMeterY()));
    aufloesung.append('\x01');  // per metre
    chunk_anhaengen(png, "pHYs", aufloesung);
    // qCompress puts the length in front of the zlib stream that IDAT holds.
    chunk_anhaengen(png, "IDAT", qCompress(zeilen, 9).mid(4));
    chunk_anhaengen(png, "IEND", QByteArray());
    return png;
}

// Draws a sketch of the size on a white ground and writes it as PNG.
bool schreiben(int breite, int hoehe, const std::function<void(QPainter&)>& zeichnen, const QString& pfad) {
    QImage bild(breite, hoehe, QImage::Format_ARGB32);
    bild.fill(Qt::white);
    {
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        zeichnen(p);
    }
    QFile datei(pfad);
    const QByteArray png = png_ungefiltert(bild);
    if (datei.open(QIODevice::WriteOnly) && datei.write(png) == png.size() && datei.flush()) return true;
    std::fprintf(stderr, "gen_sketches: %s: %s\n", qPrintable(pfad), qPrintable(datei.errorString()));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <data folder>\n", argv[0]);
        return 2;
    }
    const QString ordner = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(ordner);
    const char* const typen[] = {"verb_oben", "verb_unten", "verb_oben_unten", "rothoblaas",
                                 "xfix45",    "xfix90",     "vschraube"};
    const char* const platten[] = {"parallel", "senkrecht", "nh"};
    int anzahl = 0;
    for (const char* typ : typen) {
        // The boards of the first three types as timber and as metal, with pins and with bolts.
        const bool brett = QByteArray(typ).startsWith("verb_");
        for (const bool blech : {false, true})
            for (const bool bolzen : {false, true}) {
                if (!brett && (blech || bolzen)) continue;
                const QString zusatz = QLatin1String(blech ? "_blech" : "") + QLatin1String(bolzen ? "_bolzen" : "");
                const Brettart art{blech, bolzen};
                for (const char* p1 : platten)
                    for (const char* p2 : platten) {
                        const QString name = QStringLiteral("%1_%2_%3%4.png").arg(typ, p1, p2, zusatz);
                        const auto zeichnen = [&](QPainter& p) { fugenskizze(p, typ, p1, p2, art); };
                        if (!schreiben(480, 240, zeichnen, ordner + QLatin1Char('/') + name)) return 1;
                        ++anzahl;
                    }
            }
    }
    for (bool a : {true, false})
        for (bool b : {true, false}) {
            const QString name = QStringLiteral("snidef_%1_%2.png")
                                     .arg(a ? "parallel" : "senkrecht", b ? "parallel" : "senkrecht");
            const auto zeichnen = [&](QPainter& p) { lastskizze(p, a, b); };
            if (!schreiben(900, 220, zeichnen, ordner + QLatin1Char('/') + name)) return 1;
            ++anzahl;
        }
    std::printf("gen_sketches: %d sketches written to %s\n", anzahl, qPrintable(ordner));
    return 0;
}
