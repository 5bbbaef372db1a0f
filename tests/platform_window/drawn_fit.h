#pragma once
// What a sheet's canvas shows, measured as a screen shows it: the texts and lines drawn
// on the canvas, recorded where they land in the window (the sheet's displacement taken
// off, the drawing's clip applied, a later fill over them wiping them out), each text
// with the ink of the font it is drawn in. A window manager places a window where it
// likes and a person drags it; what the canvas shows must still stand where the
// elements stand. Each finding is one line naming the text or line, so a failing test
// says what ran into what.
#include <QFontMetrics>
#include <QLine>
#include <QRect>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "core_text_qt.h"
#include "draw_target_qt.h"
#include "prop_sheet_model.h"
#include "px_draw.h"

namespace drawn_fit {

struct Drawn_Text {
    QString text;
    QRect rect;  // window coordinates, clipped as drawn
};

// Records the texts and lines drawn while it is installed and hands every drawing on to
// the target installed before it.
class Recorder : public platform::Draw_Target {
public:
    Recorder() : next_(platform::Current_Draw_Target()) { platform::Set_Draw_Target(this); }
    ~Recorder() override { platform::Set_Draw_Target(next_); }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Forgets what was recorded (what stands on the canvas before the step measured).
    void Clear() {
        texts_.clear();
        lines_.clear();
    }
    const std::vector<Drawn_Text>& Texts() const { return texts_; }
    const std::vector<QLine>& Lines() const { return lines_; }

    void Fill_Rect(int x1, int y1, int x2, int y2, const platform::Draw_Style& s) override {
        if (!s.exclusive_or && !s.fill_pattern) {
            // A fill covers what stood there before.
            const QRect fill = Clipped(Inclusive(x1, y1, x2, y2), s);
            texts_.erase(std::remove_if(texts_.begin(), texts_.end(),
                                        [&](const Drawn_Text& t) { return fill.contains(t.rect); }),
                         texts_.end());
            lines_.erase(std::remove_if(lines_.begin(), lines_.end(),
                                        [&](const QLine& l) { return fill.contains(l.p1()) && fill.contains(l.p2()); }),
                         lines_.end());
        }
        if (next_) next_->Fill_Rect(x1, y1, x2, y2, s);
    }
    void Line(int x1, int y1, int x2, int y2, int width, const platform::Draw_Style& s) override {
        const QPoint o = Origin();
        const QRect shown = Clipped(Inclusive(x1, y1, x2, y2), s);
        if (!shown.isEmpty() && (x1 == x2 || y1 == y2)) {
            const QRect r = shown.translated(-o);
            lines_.push_back(QLine(r.topLeft(), r.bottomRight()));
        }
        if (next_) next_->Line(x1, y1, x2, y2, width, s);
    }
    void Text(int x, int y, const std::string& text, int direction, const platform::Draw_Style& s) override {
        if (direction == 0 || direction == -1) {
            // The ink of the text, as the screen shows it (not the font's whole line).
            const QFontMetrics fm(Qt_Font_Of(s.font));
            const QString t = Core_To_QString(text);
            const QRect drawn = fm.tightBoundingRect(t).translated(x, y);
            const QRect shown = Clipped(drawn, s);
            if (!shown.isEmpty() && !t.trimmed().isEmpty()) texts_.push_back({t, shown.translated(-Origin())});
        }
        if (next_) next_->Text(x, y, text, direction, s);
    }
    void Polygon(int n, const int* xs, const int* ys, const platform::Draw_Style& s) override {
        if (next_) next_->Polygon(n, xs, ys, s);
    }
    void Mask(int x1, int y1, int x2, int y2, const unsigned short* bits, int mode, const platform::Draw_Style& s) override {
        if (next_) next_->Mask(x1, y1, x2, y2, bits, mode, s);
    }
    void Boxed_Text(int x1, int y1, int x2, int y2, const std::string& t, int mode, const platform::Draw_Style& s) override {
        if (next_) next_->Boxed_Text(x1, y1, x2, y2, t, mode, s);
    }
    void Scaled_Text(int x, int y, const std::string& t, double h, double e, double sp, double a, int mode,
                     const platform::Draw_Style& s) override {
        if (next_) next_->Scaled_Text(x, y, t, h, e, sp, a, mode, s);
    }
    void Picture(const std::string& f, int sx1, int sy1, int sx2, int sy2, int x1, int y1, int x2, int y2, int mode,
                 int transparent, const platform::Draw_Style& s) override {
        if (next_) next_->Picture(f, sx1, sy1, sx2, sy2, x1, y1, x2, y2, mode, transparent, s);
    }
    void Clear(const platform::Draw_Style& s) override {
        Clear();
        if (next_) next_->Clear(s);
    }
    std::vector<unsigned char> Grab(int x1, int y1, int x2, int y2) override {
        return next_ ? next_->Grab(x1, y1, x2, y2) : std::vector<unsigned char>();
    }
    void Put(int x1, int y1, int x2, int y2, const std::vector<unsigned char>& p) override {
        if (next_) next_->Put(x1, y1, x2, y2, p);
    }
    void Flush() override {
        if (next_) next_->Flush();
    }

private:
    static QRect Inclusive(int x1, int y1, int x2, int y2) {
        return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
    }
    static QRect Clipped(const QRect& r, const platform::Draw_Style& s) {
        return s.clipped ? r.intersected(Inclusive(s.clip[0], s.clip[1], s.clip[2], s.clip[3])) : r;
    }
    // Where the window of the sheet drawn on stands on the screen: its defined place
    // moved by its displacement.
    static QPoint Origin() {
        int number = platform::Painting_Sheet();
        if (!number && platform::Current_Sheet()) number = platform::Current_Sheet()->number;
        const platform::Sheet* s = platform::Find_Sheet(number);
        return s ? QPoint(s->x1 + s->dx, s->y1 + s->dy) : QPoint();
    }

    platform::Draw_Target* next_;
    std::vector<Drawn_Text> texts_;
    std::vector<QLine> lines_;
};

// The visible element widgets of the sheet (not the parts of composite elements).
inline std::vector<const QWidget*> Shown_Elements(const QWidget* sheet) {
    std::vector<const QWidget*> shown;
    for (const QWidget* w : sheet->findChildren<QWidget*>())
        if (w->objectName().startsWith(QStringLiteral("ps_element_")) && w->isVisible() && w->parentWidget() == sheet)
            shown.push_back(w);
    return shown;
}

// Drawn texts that an element widget covers: "text / element".
template <class Name_Of>
std::vector<std::string> Texts_Under_Elements(const Recorder& r, const QWidget* sheet, Name_Of name_of) {
    std::vector<std::string> out;
    for (const Drawn_Text& t : r.Texts())
        for (const QWidget* w : Shown_Elements(sheet))
            if (t.rect.intersects(w->geometry()))
                out.push_back((QStringLiteral("\"%1\" / ").arg(t.text) + name_of(w)).toStdString());
    return out;
}

// Element widgets that a drawn line runs through (a line along an element's outermost
// row or column of pixels only touches it; a scroll area's slider stands on the area's
// frame): "element at y" or "element at x".
template <class Name_Of>
std::vector<std::string> Elements_Across_Lines(const Recorder& r, const QWidget* sheet, Name_Of name_of) {
    std::vector<std::string> out;
    for (const QLine& l : r.Lines())
        for (const QWidget* w : Shown_Elements(sheet)) {
            if (qobject_cast<const QScrollBar*>(w)) continue;
            const QRect g = w->geometry().adjusted(1, 1, -1, -1);
            const QRect line = QRect(l.p1(), l.p2()).normalized();
            if (!g.intersects(line)) continue;
            const bool flat = line.height() == 1;
            out.push_back((name_of(w) + (flat ? QStringLiteral(" at y %1").arg(line.top())
                                              : QStringLiteral(" at x %1").arg(line.left())))
                              .toStdString());
        }
    return out;
}

// Drawn texts that reach outside rect (window coordinates): "text at x,y wxh".
inline std::vector<std::string> Texts_Outside(const Recorder& r, const QRect& rect) {
    std::vector<std::string> out;
    for (const Drawn_Text& t : r.Texts())
        if (!rect.contains(t.rect))
            out.push_back(QStringLiteral("\"%1\" at %2,%3 %4x%5")
                              .arg(t.text)
                              .arg(t.rect.x())
                              .arg(t.rect.y())
                              .arg(t.rect.width())
                              .arg(t.rect.height())
                              .toStdString());
    return out;
}

} // namespace drawn_fit
