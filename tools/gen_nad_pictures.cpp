// Draws the pictures of the annex sheets into the environment's data folder NAD: the flag
// strip, the sheets' picture buttons, the EC5 picture strip, the EC0 pages and the
// national functions of the EC2 sheet. Each picture carries the labels, heads and
// formulas that its sheet's fields stand beside; the field places come from the sheets'
// own header (nad/nad_sheet_pictures.h), so labels and fields meet.
//
// Usage (from a configured build folder):
//   cmake --build <build> --target gen_nad_pictures
//   QT_QPA_PLATFORM=offscreen <build>/nadlux/gen_nad_pictures <source>
//
// Reads <source>/resources/images/ef01.ico ... ef20.ico and writes
// <source>/data/rmxdata/NAD/*.bmp. The output is committed.
#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdio>
#include <functional>
#include <vector>

#include "nad/nad_sheet_pictures.h"

namespace {

const QColor kInk(0, 0, 0);
const QColor kBlue(0, 60, 140);
const QColor kGrey(110, 110, 110);
const QColor kRule(150, 150, 150);
const QColor kWhite(255, 255, 255);
// The ground of the flag strip, the buttons and the EC5 strip. It comes from the sheets' header,
// so the colour drawn here cannot drift from the constant declared there.
const QColor kCream(NAD_EC5_PICTURE_TRANSPARENT[0], NAD_EC5_PICTURE_TRANSPARENT[1], NAD_EC5_PICTURE_TRANSPARENT[2]);

// Texts are drawn without smoothing: the sheets take one colour of a picture as
// transparent, and smoothed edges would leave a rim of the picture's ground.
QFont Font(int pixels, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    // A size in pixels does not depend on the screen's resolution; with points, the labels could
    // grow or shrink against the fixed places of the fields.
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

// A painter on a picture with its helpers; coordinates are the picture's, text lines
// given by their baseline.
class Canvas {
public:
    // The painter is open from here on, so the image must outlive the canvas. The functions below
    // call painter().end() before they copy or save the image.
    explicit Canvas(QImage& image) : p_(&image) {}
    QPainter& painter() { return p_; }

    // Returns the x where the text ends, so that a formula can be built by passing each result on
    // as the next start, with sizes and baselines changing between the pieces. Font and pen are
    // set anew on each call; nothing carries over from the text before, but the pen stays changed
    // for whoever draws with painter() afterwards.
    int Text(int x, int y, const QString& s, int px = 11, bool bold = false, const QColor& c = kInk) {
        p_.setFont(Font(px, bold));
        p_.setPen(c);
        p_.drawText(x, y, s);
        // The advance counts blanks too, so the spaces in pieces such as " = k" keep their width
        // in a chained formula.
        return x + QFontMetrics(p_.font()).horizontalAdvance(s);
    }
    // Measures with the same Font() that Text draws with; a different size or weight here would
    // put right-aligned and centred texts off their place.
    int Width(const QString& s, int px = 11, bool bold = false) {
        return QFontMetrics(Font(px, bold)).horizontalAdvance(s);
    }
    // x is where the text ends: a text 30 pixels wide with x = 100 starts at 70.
    void Right(int x, int y, const QString& s, int px = 11, bool bold = false) { Text(x - Width(s, px, bold), y, s, px, bold); }
    void Centre(int x, int y, const QString& s, int px = 11, bool bold = false) {
        // The half width is rounded down: a text 25 pixels wide centred on 100 starts at 100 - 12
        // = 88.
        Text(x - Width(s, px, bold) / 2, y, s, px, bold);
    }
    // A letter with a subscript (the subscript smaller and three pixels lower).
    int Symbol(int x, int y, const QString& letter, const QString& sub, int px = 12, const QColor& c = kInk) {
        // Returns the end of the subscript, or of the letter when sub is empty. The letter may be
        // a whole phrase that ends in a symbol. At the default 12 pixels the subscript has 9,
        // which is why formulas continued with Text use 9 for their own subscripts.
        const int after = Text(x, y, letter, px, false, c);
        return sub.isEmpty() ? after : Text(after, y + 3, sub, px - 3, false, c);
    }
    // Has to follow Symbol in the subscript's size (px - 3) and in the empty case, since
    // Centre_Symbol and Right_Symbol work out their start from this width.
    int Symbol_Width(const QString& letter, const QString& sub, int px = 12) {
        return Width(letter, px) + (sub.isEmpty() ? 0 : Width(sub, px - 3));
    }
    void Centre_Symbol(int x, int y, const QString& letter, const QString& sub, int px = 12) {
        Symbol(x - Symbol_Width(letter, sub, px) / 2, y, letter, sub, px);
    }
    void Right_Symbol(int x, int y, const QString& letter, const QString& sub, int px = 12) {
        Symbol(x - Symbol_Width(letter, sub, px), y, letter, sub, px);
    }
    void Rule(int x1, int x2, int y, const QColor& c = kRule) {
        p_.setPen(c);
        p_.drawLine(x1, y, x2, y);
    }

private:
    QPainter p_;
};

bool Save(const QImage& image, const QString& folder, const char* name) {
    // The data folder's names carry the environment's backslash; the file is its last part.
    QString file = QString::fromLatin1(name);
    // Without a backslash lastIndexOf gives -1 and mid(0) keeps the whole name; "NAD\a.bmp"
    // becomes "a.bmp".
    file = file.mid(file.lastIndexOf(QLatin1Char('\\')) + 1);
    const QString path = folder + QLatin1Char('/') + file;
    // Eight bits a pixel: the pictures hold few colours, and each keeps its exact value
    // (the sheets key their transparency on one of them).
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // Threshold dithering takes the closest colour for each pixel by itself, so flat areas stay
    // flat and no pattern of mixed pixels appears in them.
    const QImage indexed = rgb.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    // Eight bits hold at most 256 colours. Converting back and comparing shows whether any pixel
    // changed; if one did, the picture is written with 24 bits instead, so the exact colours win
    // over the smaller file.
    const bool exact = indexed.convertToFormat(QImage::Format_RGB32) == rgb;
    if (!(exact ? indexed : rgb.convertToFormat(QImage::Format_RGB888)).save(path, "BMP")) {
        std::fprintf(stderr, "gen_nad_pictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

QImage Ground(int w, int h, const QColor& ground) {
    QImage image(w, h, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the fill is needed even where a picture is painted
    // over nearly all of its area.
    image.fill(ground);
    return image;
}

// ---- the flag strip ----

bool Flag_Strip(const QString& source, const QString& out) {
    // One column of cells: flag k starts at y = NAD_FLAG_STRIP_STEP * k, and what no flag covers
    // keeps the ground colour.
    QImage strip = Ground(NAD_FLAG_WIDTH, NAD_FLAG_STRIP_STEP * NAD_FLAG_COUNT, kCream);
    QPainter p(&strip);
    for (int k = 0; k < NAD_FLAG_COUNT; ++k) {
        // The number is padded to two digits: k = 0 reads ef01.ico and k = 9 reads ef10.ico.
        const QString ico = QStringLiteral("%1/resources/images/ef%2.ico").arg(source).arg(k + 1, 2, 10, QLatin1Char('0'));
        QImage flag(ico);
        if (flag.isNull()) {
            std::fprintf(stderr, "gen_nad_pictures: cannot read %s\n", qPrintable(ico));
            // One unreadable icon ends the strip without writing it, since a gap would show as an
            // empty flag. The painter is declared after the image and is therefore destroyed
            // before it.
            return false;
        }
        // Drawing into a rectangle scales the icon, whatever its own size, to the flag's width and
        // height.
        p.drawImage(QRect(0, NAD_FLAG_STRIP_STEP * k, NAD_FLAG_WIDTH, NAD_FLAG_HEIGHT), flag);
    }
    p.end();
    return Save(strip, out, NAD_FLAG_STRIP_FILE);
}

// ---- the picture buttons: per row four looks side by side ----

void Button_Face(QPainter& p, const QRect& r, int look) {
    // 0 inactive, 1 normal, 2 under the mouse, 3 pressed
    const QColor face = look == 0 ? QColor(200, 200, 200) : look == 2 ? QColor(235, 242, 250) : QColor(225, 225, 225);
    // Looks 1 and 3 share the same face colour; only the edges below and the shifted symbol in
    // Button_Row tell a pressed button from a normal one.
    p.fillRect(r, face);
    // Light edges at the top and left with dark ones at the bottom and right make the button look
    // raised; look 3 swaps the two and looks sunk. The bottom left and top right corners belong to
    // two lines each and take the colour of the second pair, which is drawn last.
    p.setPen(look == 3 ? QColor(90, 90, 90) : QColor(255, 255, 255));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(look == 3 ? QColor(255, 255, 255) : QColor(90, 90, 90));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

using Button_Symbol = std::function<void(QPainter&, const QRect&, const QColor&)>;

// Draws the same symbol into four cells side by side from x = 0, in the order of the looks in
// Button_Face. With a width of 20 the cells start at 0, 20, 40 and 60. b.row is the top of the row
// in pixels, not a row number.
void Button_Row(QPainter& p, const NAD_BUTTON_PICTURE& b, const Button_Symbol& symbol, bool with_face = true) {
    for (int look = 0; look < 4; ++look) {
        const QRect r(b.width * look, b.row, b.width, b.height);
        // The face is one pixel smaller than its cell on the right and at the bottom. With a width
        // of 20, look 1 has the columns 20 to 39 and its face covers 20 to 38, so column 39 keeps
        // the ground and separates the neighbours.
        if (with_face) Button_Face(p, r.adjusted(0, 0, -1, -1), look);
        // The ink also tells the symbol which state it draws: grey means inactive, kBlue means any
        // other look. Symbols with colours of their own compare it with kBlue, so a change of this
        // colour has to keep that comparison working.
        const QColor ink = look == 0 ? QColor(140, 140, 140) : kBlue;
        // A pressed symbol moves one pixel right and down. As the rectangle was made one pixel
        // smaller first, the moved one still ends inside its cell.
        symbol(p, r.adjusted(0, 0, -1, -1).translated(look == 3 ? 1 : 0, look == 3 ? 1 : 0), ink);
    }
}

bool Buttons(const QString& out) {
    QImage image = Ground(NAD_BUTTON_PICTURE_WIDTH, NAD_BUTTON_PICTURE_HEIGHT, kCream);
    QPainter p(&image);
    Button_Row(p, NAD_BUTTON_CANCEL, [](QPainter& q, const QRect& r, const QColor& ink) {
        // Red replaces the blue ink, while the grey of the inactive look is kept. The tick below
        // does the same with green.
        q.setPen(QPen(ink == kBlue ? QColor(190, 30, 30) : ink, 2));
        q.drawLine(r.left() + 5, r.top() + 5, r.right() - 5, r.bottom() - 5);
        q.drawLine(r.right() - 5, r.top() + 5, r.left() + 5, r.bottom() - 5);
    });
    Button_Row(p, NAD_BUTTON_OK, [](QPainter& q, const QRect& r, const QColor& ink) {
        q.setPen(QPen(ink == kBlue ? QColor(20, 130, 40) : ink, 2));
        // The short stroke falls from the left edge's middle to a point 8 pixels in, and the long
        // one rises from that same point to the upper right.
        q.drawLine(r.left() + 4, r.center().y(), r.left() + 8, r.bottom() - 5);
        q.drawLine(r.left() + 8, r.bottom() - 5, r.right() - 4, r.top() + 5);
    });
    // The selection sheet's small picture over the list: a band of the European blue.
    Button_Row(
        p, NAD_BUTTON_HEADER,
        [](QPainter& q, const QRect& r, const QColor&) {
            q.fillRect(r, QColor(0, 51, 153));
            q.setPen(QColor(255, 204, 0));
            // A dot every 5 pixels along the middle, from 3 pixels in: a rectangle from x = 0 to
            // 18 gets them at 3, 8 and 13.
            for (int x = r.left() + 3; x < r.right(); x += 5) q.drawPoint(x, r.center().y());
        },
        false);
    // The small button that opens the annex editor: an arrow.
    Button_Row(p, NAD_BUTTON_EDIT, [](QPainter& q, const QRect& r, const QColor& ink) {
        q.setPen(ink);
        q.setBrush(ink);
        q.drawPolygon(QPolygon({QPoint(r.left() + 2, r.top() + 1), QPoint(r.right() - 2, r.center().y()),
                                QPoint(r.left() + 2, r.bottom() - 1)}));
    });
    // The warning sheet's button to the selection sheet: a document with a list.
    Button_Row(p, NAD_BUTTON_CHOOSE, [](QPainter& q, const QRect& r, const QColor& ink) {
        // The page has a fixed size and place in the cell; unlike the strokes of the other symbols
        // it does not follow the button's width and height.
        const QRect page(r.left() + 9, r.top() + 5, 22, 30);
        q.setPen(ink);
        q.setBrush(Qt::white);
        q.drawRect(page);
        // The three bands rely on their order. Black fills the rows 4 to 8 below the page's top,
        // red then covers 6 and 7, and gold covers 8 and 9, which leaves two rows of each colour.
        q.fillRect(QRect(page.left() + 3, page.top() + 4, 8, 5), QColor(0, 0, 0));
        q.fillRect(QRect(page.left() + 3, page.top() + 6, 8, 2), QColor(221, 0, 0));
        q.fillRect(QRect(page.left() + 3, page.top() + 8, 8, 2), QColor(255, 206, 0));
        // Four text lines at 14, 18, 22 and 26 pixels below the top, all within the page's height
        // of 30.
        for (int line = 0; line < 4; ++line)
            q.drawLine(page.left() + 3, page.top() + 14 + 4 * line, page.right() - 3, page.top() + 14 + 4 * line);
    });
    p.end();
    return Save(image, out, NAD_BUTTON_PICTURE_FILE);
}

// ---- the EC5 strip ----

using Strip_Painter = std::function<void(Canvas&)>;

// Pictures are placed at the sheet's x NAD_EC5_PICTURE_X: a field at sheet x stands at
// picture x - NAD_EC5_PICTURE_X.
constexpr int X(int sheet_x) { return sheet_x - NAD_EC5_PICTURE_X; }
constexpr int kFieldWide = 34; // a "%4.2f" field in the fixed-cell font
constexpr int kWoodX = X(NAD_EC5_GAMMA_X) + kFieldWide + 16; // the wood column right of the factors

// Like the other Ec5 painters, this one draws on a picture of its own whose corner is 0, 0;
// Ec5_Strip puts it at its place in the strip. Places beside fields come from the header's
// constants, so a field that moves there takes its label along, while plain numbers are free
// places.
void Ec5_Kmod(Canvas& c) {
    // The middle of the first field, 17 pixels right of its start. The class numbers are centred
    // on the middles of the three columns, and the common heading on the second of them.
    const int col0 = X(NAD_EC5_KMOD_X) + kFieldWide / 2;
    c.Symbol(220, 28, QStringLiteral("k"), QStringLiteral("mod"));
    c.Centre(col0 + NAD_EC5_CLASS_STEP, 14, QStringLiteral("Nutzungsklasse"), 10);
    c.Text(4, 28, QStringLiteral("KLED"), 11, true);
    for (int s = 0; s < 3; ++s) c.Centre(col0 + NAD_EC5_CLASS_STEP * s, 28, QString::number(s + 1), 11, true);
    c.Rule(2, 366, 33);
    const QString rows[5] = {QStringLiteral("ständig"), QStringLiteral("lang"), QStringLiteral("mittel"),
                             QStringLiteral("kurz"), QStringLiteral("sehr kurz")};
    // The row constants are baselines, so label and field share a line only as long as both use
    // the same first row and step.
    for (int i = 0; i < 5; ++i) c.Text(4, NAD_EC5_KMOD_FIRST_ROW + NAD_EC5_KMOD_ROW_STEP * i, rows[i]);
}

void Ec5_Kmod_Switch(Canvas& c) {
    c.Text(4, 14, QStringLiteral("Klasse der Lasteinwirkungsdauer \"kurz/sehr kurz\""), 12, true);
    const int y = NAD_EC5_KMOD_SWITCH_ROW;
    c.Symbol(X(NAD_EC5_SWITCH_X), y, QStringLiteral("k"), QStringLiteral("mod"));
    c.Text(X(NAD_EC5_SWITCH_X) + 30, y, QStringLiteral("als Mittelwert aus \"kurz\" und \"sehr kurz\""));
    // x runs through the whole formula. The subscripts are 9 pixels high on baseline y + 25, three
    // below the line's y + 22, which matches what Symbol does for the first k.
    int x = c.Symbol(X(NAD_EC5_SWITCH_X), y + 22, QStringLiteral("k"), QStringLiteral("mod"));
    x = c.Text(x, y + 22, QStringLiteral(" = (k"));
    x = c.Text(x, y + 25, QStringLiteral("mod,kurz"), 9);
    x = c.Text(x, y + 22, QStringLiteral(" + k"));
    x = c.Text(x, y + 25, QStringLiteral("mod,sehr kurz"), 9);
    c.Text(x, y + 22, QStringLiteral(") / 2"));
    c.Text(X(NAD_EC5_SWITCH_X), y + 42, QStringLiteral("nicht gesetzt: der Wert der Klasse \"kurz\""), 10, false, kGrey);
}

void Ec5_Kdef(Canvas& c) {
    const int col0 = X(NAD_EC5_KDEF_X) + kFieldWide / 2;
    c.Centre(col0 + NAD_EC5_CLASS_STEP, 12, QStringLiteral("Nutzungsklasse"), 10);
    for (int s = 0; s < 3; ++s) c.Centre(col0 + NAD_EC5_CLASS_STEP * s, 25, QString::number(s + 1), 11, true);
    c.Rule(2, 366, 29);
    c.Symbol(4, NAD_EC5_KDEF_ROW, QStringLiteral("k"), QStringLiteral("def"));
}

void Ec5_Deflection(Canvas& c) {
    c.Text(4, 14, QStringLiteral("Grenzwerte der Durchbiegung"), 12, true);
    const int beam = X(NAD_EC5_BEAM_X), cantilever = X(NAD_EC5_CANTILEVER_X);
    c.Centre(beam + 14, 32, QStringLiteral("normal"), 11, true);
    c.Centre(cantilever + 14, 32, QStringLiteral("Kragarm"), 11, true);
    c.Rule(2, 366, 36);
    const QString subs[3] = {QStringLiteral("inst"), QStringLiteral("fin"), QStringLiteral("net,fin")};
    for (int i = 0; i < 3; ++i) {
        const int y = NAD_EC5_DEFLECTION_FIRST_ROW + NAD_EC5_DEFLECTION_ROW_STEP * i;
        c.Symbol(4, y, QStringLiteral("w"), subs[i]);
        // Both texts end 4 pixels left of their field, so that the field's number reads as the
        // divisor of l. Only the first column carries the sign ≤.
        c.Right(beam - 4, y, QStringLiteral("≤ l /"));
        c.Right(cantilever - 4, y, QStringLiteral("l /"));
    }
}

void Ec5_Gamma(Canvas& c) {
    // The phrase goes in as the letter, so that just the M is set as a subscript after its last
    // character.
    c.Symbol(4, 14, QStringLiteral("Teilsicherheitsbeiwerte γ"), QStringLiteral("M"), 12);
    c.Text(200, 14, QStringLiteral("(DIN EN 1995-1-1 Tab. 2.3)"), 10, false, kGrey);
    c.Text(4, 38, QStringLiteral("Bemessungssituation"), 11, true);
    c.Centre_Symbol(X(NAD_EC5_GAMMA_X) + kFieldWide / 2, 38, QStringLiteral("γ"), QStringLiteral("M"));
    c.Text(kWoodX, 38, QStringLiteral("Holzart"), 11, true);
    c.Rule(2, 366, 44);
    // The empty label in the second row lets the situation of the first row stand for both kinds
    // of wood; drawing an empty text leaves no mark.
    const QString rows[3][2] = {{QStringLiteral("ständig und vorübergehend"), QStringLiteral("Vollholz")},
                                {QString(), QStringLiteral("Brettschichtholz")},
                                {QStringLiteral("außergewöhnlich"), QStringLiteral("alle Arten")}};
    for (int i = 0; i < 3; ++i) {
        // The rows come from an array of single baselines instead of a first row and a step, so
        // their distances may differ.
        c.Text(4, NAD_EC5_GAMMA_ROWS[i], rows[i][0]);
        c.Text(kWoodX, NAD_EC5_GAMMA_ROWS[i], rows[i][1]);
    }
}

void Ec5_Fire(Canvas& c) {
    c.Text(4, 14, QStringLiteral("Brandschutz"), 12, true);
    c.Text(90, 14, QStringLiteral("(DIN EN 1995-1-2, 2.3)"), 10, false, kGrey);
    c.Text(4, 38, QStringLiteral("Bemessungssituation"), 11, true);
    c.Centre_Symbol(X(NAD_EC5_GAMMA_X) + kFieldWide / 2, 38, QStringLiteral("γ"), QStringLiteral("M,fi"));
    c.Text(kWoodX, 38, QStringLiteral("Holzart"), 11, true);
    c.Rule(2, 370, 44);
    c.Text(4, NAD_EC5_FIRE_ROW, QStringLiteral("Brandfall"));
    c.Text(kWoodX, NAD_EC5_FIRE_ROW, QStringLiteral("alle Arten"));
    // The formula stands below the table on the fixed baseline 92 with its subscripts on 95. It
    // does not follow NAD_EC5_FIRE_ROW, so moving that row needs a look at the distance between
    // the two.
    int x = c.Symbol(4, 92, QStringLiteral("f"), QStringLiteral("d,fi"));
    x = c.Text(x, 92, QStringLiteral(" = k"));
    x = c.Text(x, 95, QStringLiteral("mod,fi"), 9);
    x = c.Text(x, 92, QStringLiteral(" · k"));
    x = c.Text(x, 95, QStringLiteral("fi"), 9);
    x = c.Text(x, 92, QStringLiteral(" · f"));
    x = c.Text(x, 95, QStringLiteral("k"), 9);
    x = c.Text(x, 92, QStringLiteral(" / γ"));
    c.Text(x, 95, QStringLiteral("M,fi"), 9);
}

void Ec5_Crack(Canvas& c) {
    int x = c.Symbol(4, 14, QStringLiteral("Rissfaktor k"), QStringLiteral("cr"), 12);
    x = c.Text(x + 8, 14, QStringLiteral("b"), 11);
    x = c.Text(x, 17, QStringLiteral("ef"), 9);
    x = c.Text(x, 14, QStringLiteral(" = k"), 11);
    x = c.Text(x, 17, QStringLiteral("cr"), 9);
    c.Text(x, 14, QStringLiteral(" · b   (6.1.7 (2))"), 11);
    // The baselines of the two rules to choose from. The national formulas hang below the second
    // one, while the two material rows have their own constants.
    const int rule1 = NAD_EC5_KCR_RULE_ROWS[0], rule2 = NAD_EC5_KCR_RULE_ROWS[1];
    c.Text(X(NAD_EC5_RULE_X), rule1, QStringLiteral("nach EN 1995-1-1:"), 11, true);
    const QString materials[2] = {QStringLiteral("Voll- und Brettschichtholz"), QStringLiteral("andere Baustoffe")};
    for (int i = 0; i < 2; ++i) {
        c.Text(X(NAD_EC5_RULE_X) + 14, NAD_EC5_KCR_ROWS[i], materials[i]);
        // The symbol ends 22 pixels before the field and the equals sign starts 16 before it, so
        // the sign has its own gap between symbol and field.
        c.Right_Symbol(X(NAD_EC5_KCR_X) - 22, NAD_EC5_KCR_ROWS[i], QStringLiteral("k"), QStringLiteral("cr"));
        c.Text(X(NAD_EC5_KCR_X) - 16, NAD_EC5_KCR_ROWS[i], QStringLiteral("="));
    }
    c.Text(X(NAD_EC5_RULE_X), rule2, QStringLiteral("nach NA-DE:"), 11, true);
    const QString national[4][2] = {{QStringLiteral("= 2,0 / f"), QStringLiteral("Nadelholz")},
                                    {QStringLiteral("= 0,67"), QStringLiteral("Laubholz")},
                                    {QStringLiteral("= 2,5 / f"), QStringLiteral("Brettschichtholz")},
                                    {QStringLiteral("= 1,0"), QStringLiteral("sonst")}};
    for (int i = 0; i < 4; ++i) {
        // Four lines at 14, 26, 38 and 50 pixels below the second rule's baseline.
        const int y = rule2 + 14 + 12 * i;
        int nx = c.Symbol(X(NAD_EC5_RULE_X) + 14, y, QStringLiteral("k"), QStringLiteral("cr"), 11);
        nx = c.Text(nx + 4, y, national[i][0], 10);
        // A text that ends in f is a quotient whose divisor still needs its subscript: "= 2,0 / f"
        // gets one, "= 0,67" does not. Any new text ending in that letter would get it as well.
        if (national[i][0].endsWith(QLatin1Char('f'))) c.Text(nx, y + 3, QStringLiteral("v,k"), 8);
        c.Text(170, y, national[i][1], 10);
    }
}

void Ec5_Torsion(Canvas& c) {
    int x = c.Text(4, 14, QStringLiteral("Torsion (6.1.8):  τ"), 12, true);
    x = c.Text(x, 17, QStringLiteral("tor,d"), 9);
    x = c.Text(x, 14, QStringLiteral(" ≤ k"), 12);
    x = c.Text(x, 17, QStringLiteral("shape"), 9);
    x = c.Text(x, 14, QStringLiteral(" · f"), 12);
    // The end of this subscript is not needed; the next formula starts again at the left with its
    // own baseline.
    c.Text(x, 17, QStringLiteral("v,d"), 9);
    x = c.Symbol(4, 36, QStringLiteral("k"), QStringLiteral("shape"));
    x = c.Text(x, 36, QStringLiteral(" = 1 + c · h/b  ≤  k"));
    c.Text(x, 39, QStringLiteral("shape,max"), 9);
    c.Text(4, NAD_EC5_SHAPE_ROWS[0], QStringLiteral("Beiwert für Rechteckquerschnitte"));
    c.Right(X(NAD_EC5_SHAPE_X) - 6, NAD_EC5_SHAPE_ROWS[0], QStringLiteral("c ="));
    c.Text(4, NAD_EC5_SHAPE_ROWS[1], QStringLiteral("Höchstwert"));
    // Symbol and equals sign are placed apart, so the sign keeps its distance of 12 pixels to the
    // field however wide the subscript turns out.
    c.Right_Symbol(X(NAD_EC5_SHAPE_X) - 16, NAD_EC5_SHAPE_ROWS[1], QStringLiteral("k"), QStringLiteral("shape,max"));
    c.Text(X(NAD_EC5_SHAPE_X) - 12, NAD_EC5_SHAPE_ROWS[1], QStringLiteral("="));
}

void Ec5_Net_Deflection(Canvas& c) {
    int x = c.Symbol(4, 14, QStringLiteral("w"), QStringLiteral("net,fin"), 12);
    x = c.Text(x, 14, QStringLiteral(" = w"), 12);
    x = c.Text(x, 17, QStringLiteral("inst"), 9);
    x = c.Text(x, 14, QStringLiteral(" + w"), 12);
    x = c.Text(x, 17, QStringLiteral("creep"), 9);
    x = c.Text(x, 14, QStringLiteral(" − w"), 12);
    x = c.Text(x, 17, QStringLiteral("c"), 9);
    c.Text(x + 6, 14, QStringLiteral("(EC 5, 7.2)"), 10, false, kGrey);
    x = c.Text(4, 32, QStringLiteral("mit w"));
    c.Text(x, 35, QStringLiteral("inst"), 9);
    // The 22 pixels leave room for the subscript just drawn, whose end is not kept; a longer
    // subscript would run into this text.
    c.Text(x + 22, 32, QStringLiteral("aus der"));
    const int rule1 = NAD_EC5_NET_RULE_ROWS[0], rule2 = NAD_EC5_NET_RULE_ROWS[1];
    c.Text(X(NAD_EC5_RULE_X), rule1, QStringLiteral("charakteristischen Kombination"));
    c.Text(X(NAD_EC5_RULE_X), rule1 + 16, QStringLiteral("nach EC 5 (7.2) Gl. (2.2) bis (2.5)"), 10, false, kGrey);
    c.Text(X(NAD_EC5_RULE_X), rule2, QStringLiteral("quasi-ständigen Kombination"));
    c.Text(X(NAD_EC5_RULE_X), rule2 + 16, QStringLiteral("nach NA-DE, Änderung A1 (NA.A1)"), 10, false, kGrey);
}

// Paints the nine pictures one by one and joins them to a single strip, each at the top given in
// NAD_EC5_PICTURES. Strip rows that no picture covers stay cream.
bool Ec5_Strip(const QString& out) {
    QImage strip = Ground(NAD_EC5_STRIP_WIDTH, NAD_EC5_STRIP_HEIGHT, kCream);
    // The index is the picture's number in NAD_EC5_PICTURES, so the order here must match that
    // table. Pictures count from 1; entry 0 is null and must not be called, which is why the loop
    // starts at 1.
    const Strip_Painter painters[10] = {nullptr,      Ec5_Kmod,  Ec5_Kmod_Switch, Ec5_Kdef,           Ec5_Deflection,
                                        Ec5_Gamma,    Ec5_Crack, Ec5_Net_Deflection, Ec5_Fire,        Ec5_Torsion};
    for (int n = 1; n <= 9; ++n) {
        const NAD_STRIP_PICTURE& pic = NAD_EC5_PICTURES[n];
        // With an image of its own, a text that is too long is cut at the picture's edge instead
        // of running into its neighbour in the strip.
        QImage part = Ground(pic.width, pic.height, kCream);
        Canvas c(part);
        painters[n](c);
        // The part must be finished before it is drawn into the strip. The strip's own painter
        // lives for one round only, so none is open on it when it is saved.
        c.painter().end();
        QPainter p(&strip);
        p.drawImage(0, pic.top, part);
    }
    return Save(strip, out, NAD_EC5_PICTURE_FILE);
}

// ---- the EC0 pages ----

constexpr int kEc0Label = 10;
// Both centres lie 20 pixels right of the place of their column; heads are centred on them.
constexpr int kEc0SupCentre = NAD_EC0_SUP_X + 20;
constexpr int kEc0InfCentre = NAD_EC0_INF_X + 20;

// Indexed by the situation, 0 to 3, for buildings and bridges alike; the picture functions use the
// same number for their rows and files.
const QString kSituations[4] = {QStringLiteral("der ständigen und vorübergehenden Bemessungssituation"),
                                QStringLiteral("der außergewöhnlichen Bemessungssituation"),
                                QStringLiteral("der Erdbebenbemessungssituation"),
                                QStringLiteral("der Gebrauchstauglichkeits- und Ermüdungsnachweise")};

// Heading, column heads and row labels of a partial-factor table whose first row is first;
// rows given as (label, position).
void Gamma_Table(Canvas& c, int first, int situation, const std::vector<std::pair<QString, int>>& rows) {
    // first is the baseline of the first row, and everything above is measured back from it: title
    // 54, situation 38, column heads 18 and rule 12 pixels higher. A caller therefore has to leave
    // room for these above the first row.
    c.Text(kEc0Label, first - 54, QStringLiteral("Teilsicherheitsbeiwerte für Einwirkungen"), 12, true);
    c.Text(kEc0Label, first - 38, kSituations[situation], 11);
    c.Text(kEc0Label, first - 18, QStringLiteral("Einwirkungsart"), 11, true);
    c.Centre_Symbol(kEc0SupCentre, first - 18, QStringLiteral("γ"), QStringLiteral("F,sup"));
    c.Centre_Symbol(kEc0InfCentre, first - 18, QStringLiteral("γ"), QStringLiteral("F,inf"));
    c.Rule(kEc0Label - 4, NAD_EC0_INF_X + 46, first - 12);
    // The position counts row steps and need not be the label's place in the list; positions left
    // out stay as empty rows, so the labels below them keep their lines.
    for (const auto& [label, position] : rows) c.Text(kEc0Label, first + NAD_EC0_ROW_STEP * position, label);
}

// Column heads and row labels of a ψ table; rows as (label, position, note).
void Psi_Table(Canvas& c, int first, const QString& title, int columns, const QStringList& labels,
               const std::vector<int>& positions, int label_x = kEc0Label) {
    // columns must lie between 1 and 4, as subs has four entries and the rule's end is read at
    // columns - 1. With three columns the one headed 2E is left out.
    c.Text(kEc0Label, first - 38, title, 12, true);
    c.Text(kEc0Label, first - 18, QStringLiteral("Einwirkung"), 11, true);
    const QString subs[4] = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2E")};
    for (int k = 0; k < columns; ++k) c.Centre_Symbol(NAD_EC0_PSI_X[k] + 16, first - 18, QStringLiteral("ψ"), subs[k]);
    c.Rule(kEc0Label - 4, NAD_EC0_PSI_X[columns - 1] + 40, first - 12);
    // Empty positions mean one row after the other. Otherwise there must be at least one position
    // for each label, since the label's index is used on both lists.
    for (int i = 0; i < labels.size(); ++i)
        c.Text(label_x, first + NAD_EC0_ROW_STEP * (positions.empty() ? i : positions[static_cast<size_t>(i)]),
               labels[i], 10);
}

// For buildings the index is the row's position in the table as well, so inserting an entry moves
// the rows after it.
const QStringList kBuildingRows = {QStringLiteral("ständige Lasten"),
                                   QStringLiteral("veränderliche Lasten"),
                                   QStringLiteral("Flüssigkeitsdruck/Maschinenlasten"),
                                   QStringLiteral("Zwang"),
                                   QStringLiteral("Vorspannung"),
                                   QStringLiteral("außergewöhnliche Einwirkungen"),
                                   QStringLiteral("Erdbeben")};

bool Ec0_Building(const QString& out) {
    const int* box = NAD_EC0_BUILDING_BOX;
    // The box holds left, top, right and bottom with both ends included, hence the + 1: 10 to 19
    // are ten pixels.
    QImage image = Ground(box[2] - box[0] + 1, box[3] - box[1] + 1, kWhite);
    Canvas c(image);
    const int* first = NAD_EC0_BUILDING_GAMMA_FIRST;
    // The rows of each situation, ended by -1. Each number picks the label and its position at
    // once: the third list goes from 4 to 6, so earthquake stands in row 6 and row 5 stays empty.
    const int rows_of[4][7] = {{0, 1, 2, 3, 4, -1}, {0, 1, 2, 3, 4, 5, -1}, {0, 1, 2, 3, 4, 6, -1}, {0, 1, 2, 3, 4, -1}};
    for (int s = 0; s < 4; ++s) {
        std::vector<std::pair<QString, int>> rows;
        // The -1 ends the shorter lists before their zero-filled last entry, which would otherwise
        // repeat row 0; the limit of 7 keeps the index within the array.
        for (int i = 0; i < 7 && rows_of[s][i] >= 0; ++i) rows.push_back({kBuildingRows[rows_of[s][i]], rows_of[s][i]});
        Gamma_Table(c, first[s], s, rows);
    }
    const QStringList categories = {QStringLiteral("Wohn-, Büroräume"),       QStringLiteral("Versammlungs-, Verkaufsräume"),
                                    QStringLiteral("Lagerräume"),             QStringLiteral("Fahrzeuge bis 30 kN"),
                                    QStringLiteral("Fahrzeuge bis 160 kN"),   QStringLiteral("Dächer"),
                                    QStringLiteral("Schnee/Eis bis 1000 m ü.NN"), QStringLiteral("Schnee/Eis über 1000 m ü.NN"),
                                    QStringLiteral("Wind"),                   QStringLiteral("Temperatur"),
                                    QStringLiteral("Baugrundsetzungen"),      QStringLiteral("sonstige Einwirkungen")};
    const QStringList letters = {QStringLiteral("A, B"), QStringLiteral("C, D"), QStringLiteral("E"),
                                 QStringLiteral("F"),    QStringLiteral("G"),    QStringLiteral("H")};
    // One position per category. Rows 3 and 7 stay empty and split the table into rooms, vehicles
    // with roofs, and the remaining actions.
    const std::vector<int> positions = {0, 1, 2, 4, 5, 6, 8, 9, 10, 11, 12, 13};
    const int psi = NAD_EC0_BUILDING_PSI_FIRST;
    Psi_Table(c, psi, QStringLiteral("Kombinationsbeiwerte"), 4, categories, positions);
    // Psi_Table knows no category column, so its head and letters are added here, on the same
    // baselines as the table's own.
    c.Text(170, psi - 18, QStringLiteral("Kat."), 11, true);
    // The letters belong to the first six categories and use their positions: "F" is the fourth
    // letter and stands in row 4, next to the lighter vehicles.
    for (int i = 0; i < letters.size(); ++i)
        c.Text(175, psi + NAD_EC0_ROW_STEP * positions[static_cast<size_t>(i)], letters[i], 10);
    // The last category is in row 13, so the notes start one row step and 10 pixels below it and
    // move along when the step changes.
    const int note = psi + NAD_EC0_ROW_STEP * 14 + 10;
    int x = c.Text(kEc0Label, note, QStringLiteral("Die Werte der Spalte ψ"), 10, false, kGrey);
    x = c.Text(x, note + 3, QStringLiteral("2E"), 8, false, kGrey);
    x = c.Text(x, note, QStringLiteral(" sind die ψ"), 10, false, kGrey);
    x = c.Text(x, note + 3, QStringLiteral("2"), 8, false, kGrey);
    c.Text(x, note, QStringLiteral("-Werte der Erdbebenbemessungssituation."), 10, false, kGrey);
    c.Text(kEc0Label, note + 18,
           QStringLiteral("Flüssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen und sonstige"), 10, false,
           kGrey);
    c.Text(kEc0Label, note + 32, QStringLiteral("Einwirkungen sind nicht Teil der EN 1990 (Eurocode)."), 10, false, kGrey);
    c.painter().end();
    return Save(image, out, NAD_EC0_BUILDING_PICTURE);
}

// Indexes into this list are not always positions: Ec0_Bridge_Gamma places one entry in a row
// other than its own.
const QStringList kBridgeRows = {QStringLiteral("ständige Lasten"),
                                 QStringLiteral("Vorspannung linear"),
                                 QStringLiteral("Vorspannung nichtlinear"),
                                 QStringLiteral("Vorspannung lokal"),
                                 QStringLiteral("Setzung linear"),
                                 QStringLiteral("Setzung nichtlinear"),
                                 QStringLiteral("Straßenverkehr"),
                                 QStringLiteral("Fußgängerverkehr"),
                                 QStringLiteral("Schienenverkehr Lastgruppe 11 bis 31"),
                                 QStringLiteral("Schienenverkehr Lastgr. 16, 17, SW/2"),
                                 QStringLiteral("veränderliche Lasten"),
                                 QStringLiteral("Bauausführung"),
                                 QStringLiteral("Temperatur"),
                                 QStringLiteral("außergewöhnliche Einwirkungen"),
                                 QStringLiteral("Erdbeben")};

// situation, 0 to 3, picks the picture with its file and size, the heading and the extra row.
bool Ec0_Bridge_Gamma(const QString& out, int situation) {
    const NAD_EC0_BRIDGE_PICTURE& pic = NAD_EC0_BRIDGE_PICTURES[situation];
    QImage image = Ground(NAD_EC0_BRIDGE_WIDTH, pic.bottom - pic.top + 1, kWhite);
    Canvas c(image);
    std::vector<std::pair<QString, int>> rows;
    for (int r = 0; r <= 10; ++r) rows.push_back({kBridgeRows[r], r});
    // Entry 11 gets no label in these tables, but its row stays empty, as entry 12 keeps position
    // 12.
    rows.push_back({kBridgeRows[12], 12});
    if (situation == 1) rows.push_back({kBridgeRows[13], 13});
    // Accident and earthquake belong to different situations and share row 13; entry 14 is
    // therefore drawn one row higher than its index. Situations 0 and 3 end with row 12.
    if (situation == 2) rows.push_back({kBridgeRows[14], 13});
    Gamma_Table(c, NAD_EC0_BRIDGE_GAMMA_FIRST, situation, rows);
    c.painter().end();
    return Save(image, out, pic.file);
}

bool Ec0_Bridge_Psi(const QString& out, int picture, const QString& title, const QStringList& labels) {
    const NAD_EC0_BRIDGE_PICTURE& pic = NAD_EC0_BRIDGE_PICTURES[picture];
    QImage image = Ground(NAD_EC0_BRIDGE_WIDTH, pic.bottom - pic.top + 1, kWhite);
    Canvas c(image);
    // The empty list of positions puts the labels in consecutive rows, so their order must be that
    // of the sheet's fields.
    Psi_Table(c, NAD_EC0_BRIDGE_PSI_FIRST, title, 3, labels, {});
    c.painter().end();
    return Save(image, out, pic.file);
}

bool Ec0_Rail(const QString& out) {
    const NAD_EC0_BRIDGE_PICTURE& pic = NAD_EC0_BRIDGE_PICTURES[6];
    QImage image = Ground(NAD_EC0_BRIDGE_WIDTH, pic.bottom - pic.top + 1, kWhite);
    Canvas c(image);
    // The order is the order of the rows, and the loop below treats rows 0, 1, 8 and 9 by number.
    // A label added or removed further up means adjusting those numbers too.
    const QStringList labels = {
        QStringLiteral("LM 71"), QStringLiteral("SW/0"), QStringLiteral("SW/2"), QStringLiteral("Unbeladener Zug"),
        QStringLiteral("HSLM"), QStringLiteral("Seitenstoß"), QStringLiteral("Lasten auf Dienstwege"),
        QStringLiteral("Betriebslastenzug"), QStringLiteral("Horizontaler Erddruck infolge"),
        QStringLiteral("Aerodynamische Einwirkungen"), QStringLiteral("gr11 (LM 71 + SW/0)"),
        QStringLiteral("gr12 (LM 71 + SW/0)"), QStringLiteral("gr13 (Bremsen/Anfahren)"),
        QStringLiteral("gr14 (Zentrifugalkraft/Seitenstoß)"), QStringLiteral("gr15 (unbeladener Zug)"),
        QStringLiteral("gr16 (SW/2)"), QStringLiteral("gr17 (SW/2)"), QStringLiteral("gr21 (LM 71 +SW/0)"),
        QStringLiteral("gr22 (LM 71 +SW/0)"), QStringLiteral("gr23 (Bremsen/Anfahren)"),
        QStringLiteral("gr24 (Zentrifugalkraft/Seitenstoß)"), QStringLiteral("gr26 (SW/2)"),
        QStringLiteral("gr27 (SW/2)"), QStringLiteral("gr31 (LM 71 +SW/0)"),
        QStringLiteral("Aerodynamische Einwirkungen"), QStringLiteral("Allgemeine Lasten (Dienstgehwege)"),
        QStringLiteral("Wind F wk"), QStringLiteral("Wind F W**"), QStringLiteral("Temperatur T k"),
        QStringLiteral("Schnee Q Sn,k (Bauausführung)"), QStringLiteral("Bauausführung Q c")};
    const int first = NAD_EC0_BRIDGE_PSI_FIRST;
    // The head repeats the layout of Psi_Table with three columns; the rows are placed here
    // because row 8 takes two lines and the distance after it has its own constant.
    c.Text(kEc0Label, first - 38, QStringLiteral("Kombinationsbeiwerte Eisenbahnbrücken"), 12, true);
    c.Text(kEc0Label, first - 18, QStringLiteral("Einwirkung"), 11, true);
    const QString subs[3] = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
    for (int k = 0; k < 3; ++k) c.Centre_Symbol(NAD_EC0_PSI_X[k] + 16, first - 18, QStringLiteral("ψ"), subs[k]);
    c.Rule(kEc0Label - 4, NAD_EC0_PSI_X[2] + 40, first - 12);
    int y = first;
    for (int row = 0; row < labels.size(); ++row) {
        // Row 8 has already moved y on by a normal step, so that step is taken off again and the
        // full distance from row 8 to 9 is the constant. With a step of 20 and a gap of 34, y goes
        // on by 20 and then by 14.
        if (row == 9) y += NAD_EC0_RAIL_GAP_AFTER_ROW_8 - NAD_EC0_ROW_STEP;
        c.Text(kEc0Label, y, labels[row], 10);
        // In these rows the middle column shows the letter a, which the three lines below the
        // table explain by the number of loaded tracks.
        if (row == 0 || row == 1 || row == 8) c.Centre(NAD_EC0_PSI_X[1] + 16, y, QStringLiteral("a"), 11, true);
        if (row == 8) c.Text(kEc0Label + 8, y + 14, QStringLiteral("Überschreitung der Verkehrslasten"), 10);
        // No step after the last row: y has to stay on its baseline, as the track lines below are
        // measured from there.
        if (row < labels.size() - 1) y += NAD_EC0_ROW_STEP;
    }
    const QString tracks[3] = {QStringLiteral("a, wenn nur 1 Gleis belastet wird"),
                               QStringLiteral("a, wenn 2 Gleise gleichzeitig belastet werden"),
                               QStringLiteral("a, wenn 3 oder mehr Gleise belastet werden")};
    // The texts end 6 pixels before the middle column, so they lead up to what stands in it.
    for (int k = 0; k < 3; ++k) c.Right(NAD_EC0_PSI_X[1] - 6, y + NAD_EC0_RAIL_TRACKS_BELOW[k], tracks[k], 10);
    c.painter().end();
    return Save(image, out, pic.file);
}

// ---- the national functions of the EC2 sheet ----

using Formula = std::function<void(Canvas&, int w, int h)>;

// Makes the white picture, lets formula draw on it and saves it. The width is the same for all
// these pictures and the height comes from pic, with both ends of each range included. formula
// receives the size, which only the picture with the curves uses.
bool Ec2_Function(const QString& out, const NAD_EC2_FUNCTION_PICTURE& pic, const Formula& formula) {
    QImage image = Ground(NAD_EC2_PICTURE_RIGHT - NAD_EC2_PICTURE_LEFT + 1, pic.bottom - pic.top + 1, kWhite);
    Canvas c(image);
    formula(c, image.width(), image.height());
    c.painter().end();
    return Save(image, out, pic.file);
}

// A formula line built of pieces; a piece that starts with '_' is a subscript, one that
// starts with '^' a superscript.
void Line(Canvas& c, int x, int y, std::initializer_list<QString> pieces, int px = 11) {
    // Each piece starts where the one before ended, whatever its kind, so a superscript after a
    // subscript stands to its right and not above it. At 11 pixels a subscript has 9 and a
    // superscript 8. The mark itself is cut off by mid(1); a normal piece can therefore not begin
    // with either sign.
    for (const QString& piece : pieces) {
        if (piece.startsWith(QLatin1Char('_'))) x = c.Text(x, y + 3, piece.mid(1), px - 2, false, kBlue);
        else if (piece.startsWith(QLatin1Char('^'))) x = c.Text(x, y - 4, piece.mid(1), px - 3, false, kBlue);
        else x = c.Text(x, y, piece, px, false, kBlue);
    }
}

bool Ec2_Functions(const QString& out) {
    using S = QString;
    // The texts hold Greek letters, roots and dots as UTF-8 bytes and have to be decoded as such;
    // a Latin-1 conversion would turn each into several wrong characters.
    const auto q = [](const char* s) { return S::fromUtf8(s); };
    bool ok = true;
    // &= calls the function even when ok is already false, so one picture that cannot be written
    // does not keep the others from being drawn, and each failure is reported.
    ok &= Ec2_Function(out, NAD_EC2_FUNC1, [&](Canvas& c, int, int) {
        // Here " · x" and "_u" form one symbol, which is not the x of the third line and of the
        // recommendation.
        Line(c, 4, 14, {q("δ ≥ k"), q("_1"), q(" + k"), q("_2"), q(" · x"), q("_u"), q("/d")});
        Line(c, 4, 30, {q("δ ≥ k"), q("_3"), q(" + k"), q("_4"), q(" · x"), q("_u"), q("/d")});
        Line(c, 4, 48, {q("k"), q("_2"), q(", k"), q("_4"), q(" = x · (0,6 + 0,0014/ε"), q("_cu2"), q(")")});
        c.Text(4, 64, q("Empfehlung: x = 1,25"), 10, false, kGrey);
    });
    ok &= Ec2_Function(out, NAD_EC2_FUNC8, [&](Canvas& c, int, int) {
        Line(c, 4, 12, {q("λ"), q("_lim"), q(" = x · A · B · C / √n")});
    });
    ok &= Ec2_Function(out, NAD_EC2_FUNC2A, [&](Canvas& c, int, int) {
        Line(c, 4, 14, {q("v"), q("_min"), q(" = x/γ"), q("_c"), q(" · k"), q("^3/2"), q(" · f"), q("_ck"), q("^1/2")});
    });
    ok &= Ec2_Function(out, NAD_EC2_FUNC2C, [&](Canvas& c, int, int) {
        // The formulas for the second kind of concrete differ from those before them in the l of
        // their subscripts, so the two texts of a pair should be changed together.
        Line(c, 4, 14, {q("v"), q("_l,min"), q(" = x/γ"), q("_c"), q(" · k"), q("^3/2"), q(" · f"), q("_lck"), q("^1/2")});
    });
    ok &= Ec2_Function(out, NAD_EC2_FUNC2B, [&](Canvas& c, int, int) {
        Line(c, 4, 14, {q("ν = x · (1 − f"), q("_ck"), q(" / 250)")});
        c.Text(4, 29, q("Empfehlung: x = 0,6"), 10, false, kGrey);
    });
    ok &= Ec2_Function(out, NAD_EC2_FUNC2D, [&](Canvas& c, int, int) {
        Line(c, 4, 14, {q("ν"), q("_l"), q(" = x · η"), q("_1"), q(" · (1 − f"), q("_lck"), q(" / 250)")});
        c.Text(4, 29, q("Empfehlung: x = 0,5"), 10, false, kGrey);
    });
    ok &= Ec2_Function(out, NAD_EC2_FUNC7A, [&](Canvas& c, int, int) {
        Line(c, 4, 14, {q("ν"), q("_1"), q(" = x · (1 − f"), q("_ck"), q(" / 250)")});
        c.Text(4, 28, q("Empfehlung: x = 0,6"), 10, false, kGrey);
    });
    ok &= Ec2_Function(out, NAD_EC2_FUNC7B, [&](Canvas& c, int, int) {
        Line(c, 4, 14, {q("ν"), q("_1l"), q(" = x · η"), q("_1"), q(" · (1 − f"), q("_lck"), q(" / 250)")});
        c.Text(4, 28, q("Empfehlung: x = 0,5"), 10, false, kGrey);
    });
    ok &= Ec2_Function(out, NAD_EC2_FUNC5, [&](Canvas& c, int, int) {
        Line(c, 4, 16, {q("A"), q("_s,min"), q(" = x · f"), q("_ctm"), q(" / f"), q("_yk"), q(" · b"), q("_t"), q(" · d")});
        // The second line is a lower limit for the same quantity; it starts with ≥ instead of
        // repeating the left side.
        Line(c, 4, 32, {q("≥ 0,0013 · b"), q("_t"), q(" · d")});
        c.Text(4, 46, q("Empfehlung: x = 0,26"), 10, false, kGrey);
    });
    ok &= Ec2_Function(out, NAD_EC2_FUNC6, [&](Canvas& c, int, int) {
        Line(c, 4, 16, {q("ρ"), q("_w,min"), q(" = x · √f"), q("_ck"), q(" / f"), q("_yk")});
        c.Text(4, 34, q("Empfehlung: x = 0,08"), 10, false, kGrey);
    });
    ok &= Ec2_Function(out, NAD_EC2_FUNC3A, [&](Canvas& c, int, int) {
        Line(c, 4, 14, {q("A"), q("_s,min"), q(" = x · N"), q("_Ed"), q(" / f"), q("_yd")});
        Line(c, 4, 30, {q("≥ min A"), q("_s,min"), q(" · A"), q("_c")});
        c.Text(4, 46, q("Empfehlung: x = 0,10"), 10, false, kGrey);
    });
    ok &= Ec2_Function(out, NAD_EC2_FUNC3B, [&](Canvas& c, int, int) {
        Line(c, 4, 14, {q("A"), q("_s,vmin"), q(" = x · A"), q("_c")});
    });
    ok &= Ec2_Function(out, NAD_EC2_FUNC4, [&](Canvas& c, int w, int h) {
        // the band between the lower and the upper limit of the conductivity over θ
        const QRect plot(24, 6, w - 34, h - 20);
        // The curves are drawn with the canvas's own painter, so lines and texts land in the same
        // picture and end with it.
        QPainter& p = c.painter();
        p.setPen(kRule);
        p.drawLine(plot.bottomLeft(), plot.bottomRight());
        p.drawLine(plot.bottomLeft(), plot.topLeft());
        p.setPen(kBlue);
        QPainterPath upper, lower;
        // 25 points in steps of 50 degrees from 0 to 1200, joined by straight lines.
        for (int i = 0; i <= 24; ++i) {
            const double theta = 1200.0 * i / 24.0, t = theta / 100.0;
            // t is the temperature in hundreds of degrees. At 600 degrees t = 6, which gives 2.0 -
            // 1.4706 + 0.3852 = 0.9146 for the upper limit and 1.36 - 0.816 + 0.2052 = 0.7492 for
            // the lower one.
            const double lu = 2.0 - 0.2451 * t + 0.0107 * t * t;
            const double ll = 1.36 - 0.136 * t + 0.0057 * t * t;
            // The plot's full height stands for 2.0, the upper curve's value at 0 degrees. Picture
            // y grows downwards, so the value is taken off the bottom: 0.9146 lies about 46
            // percent of the height above the axis.
            const QPointF pu(plot.left() + plot.width() * i / 24.0, plot.bottom() - plot.height() * lu / 2.0);
            const QPointF pl(plot.left() + plot.width() * i / 24.0, plot.bottom() - plot.height() * ll / 2.0);
            // A path needs its start set by moveTo; a lineTo at the first point would draw a line
            // from the origin.
            if (i == 0) {
                upper.moveTo(pu);
                lower.moveTo(pl);
            } else {
                upper.lineTo(pu);
                lower.lineTo(pl);
            }
        }
        // With a brush, drawPath would also fill each open curve as if its ends were joined.
        p.setBrush(Qt::NoBrush);
        p.drawPath(upper);
        p.drawPath(lower);
        // The labels come after the curves because Text changes the painter's pen.
        c.Text(2, 14, q("λ"), 11, false, kBlue);
        c.Text(10, 17, q("c"), 8, false, kBlue);
        c.Text(plot.right() - 18, h - 2, q("θ"), 11, false, kBlue);
        c.Text(plot.left() + 40, plot.top() + 10, q("Grenzwert x: 0 unten ... 1 oben"), 9, false, kGrey);
    });
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    // Fonts and their metrics need the application object, so it comes before any drawing. It also
    // takes Qt's own options out of argc and argv, so the check below counts only what is left.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_nad_pictures <source folder>\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString out = source + QStringLiteral("/data/rmxdata/NAD");
    // Also succeeds when the folder is already there, so the program can be run again over its
    // earlier output.
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "gen_nad_pictures: cannot create %s\n", qPrintable(out));
        return 1;
    }
    // The first group that fails ends the run with code 1; files written before it stay. A wrong
    // call gives 2.
    bool ok = Flag_Strip(source, out) && Buttons(out) && Ec5_Strip(out) && Ec0_Building(out);
    for (int s = 0; s < 4 && ok; ++s) ok = Ec0_Bridge_Gamma(out, s);
    // The table of bridge pictures holds the four situations at 0 to 3 and the combination factors
    // at 4 for road, 5 for foot and 6 for rail bridges; Ec0_Rail picks the last itself.
    ok = ok &&
         Ec0_Bridge_Psi(out, 4, QStringLiteral("Kombinationsbeiwerte Straßenbrücken"),
                        {QStringLiteral("gr1a Doppelachse"), QStringLiteral("gr1a Gleichmäßig verteilte Last"),
                         QStringLiteral("gr1a Geh- und Radwegbelastung"), QStringLiteral("gr1b (Einzelachse)"),
                         QStringLiteral("gr2 (Horizontalkräfte)"), QStringLiteral("gr3 (Gehwegbelastung)"),
                         QStringLiteral("gr4 (LM4 - Menschengedränge)"), QStringLiteral("gr5 (LM5 - Spezialfahrzeuge)"),
                         QStringLiteral("Wind ständige Bemessungssituation"), QStringLiteral("Temperatur"),
                         QStringLiteral("Baugrundsetzungen"), QStringLiteral("Temperaturlasten"),
                         QStringLiteral("Schneelasten (Bauzeit)"), QStringLiteral("Lasten aus Bauausführung")}) &&
         Ec0_Bridge_Psi(out, 5, QStringLiteral("Kombinationsbeiwerte Fußgängerbrücken"),
                        {QStringLiteral("gr1"), QStringLiteral("Q fwk"), QStringLiteral("gr2"), QStringLiteral("F wk"),
                         QStringLiteral("T k"), QStringLiteral("Q Sn,k"), QStringLiteral("Q c")}) &&
         Ec0_Rail(out) && Ec2_Functions(out);
    return ok ? 0 : 1;
}
