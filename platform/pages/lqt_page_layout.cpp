/*
 * Lays the items of a list document out on pages as drawing operations. Lay_Out hands the items in
 * document order to one Writer, which holds the current and the furthest position, the margins,
 * the stored positions and the outline, so a record governs the blocks after it. Paragraph text is
 * decoded, broken into lines by Wrap and put on the page by emit_line, which checks the room,
 * draws and moves down. finish comes last, because the footers need the final number of pages.
 */
#include "lqt_page_layout.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "lqt_page_layout_writer.h"
#include "lqt_text_metrics.h"

namespace lqt {

namespace layout {

namespace {

// This and the two shifts below are shares of the em of the surrounding text, not of the smaller
// script size.
constexpr double SCRIPT_SIZE = 0.7;
constexpr double SUBSCRIPT_DROP = 0.22;
constexpr double SUPERSCRIPT_RISE = 0.38;
constexpr double FRAME_LINE_WIDTH = 0.02;

double Run_Em(const Text_Style& s, double em) { return s.script ? em * SCRIPT_SIZE : em; }

// Positive moves down the page, so a superscript gets a negative shift.
double Script_Shift(const Text_Style& s, double em) {
    if (s.script < 0) return SUBSCRIPT_DROP * em;
    if (s.script > 0) return -SUPERSCRIPT_RISE * em;
    return 0.0;
}

// A length of a paragraph header in cm: unit code 4 counts characters of the style,
// the codes 1 and 2 are centimetres.
double Length_Cm(const Unit_Value& v, int style) {
    // Ten characters of style 7 are 10 * 17 / 106 = 1.60 cm.
    return v.unit == 4 ? v.value * Style_Char_Width(style) : v.value;
}

} // namespace

// The width in cm; em is the size of the line's text, and Run_Em reduces it for sub- and
// superscripts.
double Run_Width(const QString& text, const Text_Style& style, double em, bool base_bold) {
    return Text_Advance_Em(text, base_bold || style.bold) * Run_Em(style, em);
}

// Joins neighbouring characters of equal style into runs, the first of which starts at x. end_x
// may be null; it receives the right end of the last run, or x itself when there are no
// characters.
std::vector<Run> Runs_Of(const std::vector<Text_Element>& chars, double x, double em, bool base_bold, double* end_x) {
    std::vector<Run> runs;
    for (const Text_Element& e : chars) {
        if (e.kind != Text_Element::character) continue;
        if (runs.empty() || !(runs.back().style == e.style)) {
            // A run is measured as a whole once its text is complete; its end is where the next
            // run starts.
            if (!runs.empty()) x += Run_Width(runs.back().text, runs.back().style, em, base_bold);
            runs.push_back(Run{x, QString(), e.style});
        }
        runs.back().text.append(e.c);
    }
    if (!runs.empty()) x += Run_Width(runs.back().text, runs.back().style, em, base_bold);
    if (end_x) *end_x = x;
    return runs;
}

// Gives a stop strictly to the right of x, so a tab always moves on. Past the last listed stop it
// goes on in equal steps from there: stops 3 and 5 with x at 5.5 and no distance set give 6. The
// listed stops must be in ascending order.
double Tab_Stops::next(double x) const {
    for (double s : stops)
        if (s > x + 1e-9) return s;
    const double base = stops.empty() ? 0.0 : stops.back();
    const double step = every > 0.0 ? every : 1.0;
    // The small addition counts an x that rounding left just short of a stop as standing on it;
    // otherwise the tab would return that same stop.
    return base + (std::floor((x - base) / step + 1e-9) + 1.0) * step;
}

// Breaks the elements into lines at blanks, tabs and marks. There is always at least one line, so
// an empty text line still takes its height. A width of 0 or less turns the wrapping off. The x of
// the runs counts from the start of the line.
std::vector<Laid_Line> Wrap(const std::vector<Text_Element>& elements, double em, bool base_bold, double width,
                            const Tab_Stops& tabs) {
    std::vector<Laid_Line> lines(1);
    double x = 0.0;           // end of the last placed word
    double pending = 0.0;     // width of the blanks after it
    int blanks = 0;           // their number; -1 once a tab stands between
    bool line_has_words = false;
    std::size_t i = 0;
    const double blank = Text_Advance_Em(QStringLiteral(" "), base_bold);
    while (i < elements.size()) {
        const Text_Element& e = elements[i];
        if (e.kind == Text_Element::frame_line || e.kind == Text_Element::frame_area) {
            // A mark belongs to the line being filled when it is met and takes no width; a later
            // wrap does not move it.
            lines.back().marks.push_back(e);
            ++i;
            continue;
        }
        if (e.kind == Text_Element::tab) {
            // The blanks before the tab count towards the position it starts from. A tab never
            // wraps by itself: the word after it decides.
            x = tabs.next(x + pending);
            pending = 0.0;
            blanks = -1;
            ++i;
            continue;
        }
        if (e.c == QLatin1Char(' ')) {
            pending += blank * Run_Em(e.style, em);
            if (blanks >= 0) ++blanks;
            ++i;
            continue;
        }
        // One word may hold several styles, so it is collected whole before the wrap test; a
        // change of style inside it is no place to break.
        std::vector<Text_Element> word;
        while (i < elements.size() && elements[i].kind == Text_Element::character &&
               elements[i].c != QLatin1Char(' ')) {
            word.push_back(elements[i]);
            ++i;
        }
        double w_end = 0.0;
        std::vector<Run> runs = Runs_Of(word, 0.0, em, base_bold, &w_end);
        // With width 17, x 15 and 0.2 of blanks, a word of 2 would end at 17.2 and goes to a new
        // line; the blanks before it are dropped. The first word of a line is placed however wide
        // it is, or a word wider than the column would leave an empty line before it.
        if (width > 0.0 && line_has_words && x + pending + w_end > width + 1e-9) {
            lines.emplace_back();
            x = 0.0;
            pending = 0.0;
            blanks = 0;
            line_has_words = false;
        }
        const double start = x + pending;
        // Taken after the possible emplace_back, which may move the lines in memory.
        Laid_Line& l = lines.back();
        for (std::size_t k = 0; k < runs.size(); ++k) {
            Run& r = runs[k];
            // A word that goes on in the style of the run before it, after plain blanks,
            // joins that run: one run per stretch of text.
            if (k == 0 && line_has_words && blanks >= 0 && !l.runs.empty() && l.runs.back().style == r.style) {
                l.runs.back().text += QString(blanks, QLatin1Char(' ')) + r.text;
                continue;
            }
            // Runs_Of measured the word from 0; this makes its runs relative to the line.
            r.x += start;
            l.runs.push_back(r);
        }
        x = start + w_end;
        pending = 0.0;
        blanks = 0;
        line_has_words = true;
    }
    return lines;
}

// Centres the font's ascent and descent in the line pitch and returns the distance from the line's
// top to the baseline. With ascent 0.9, descent 0.2, em 0.3 and pitch 0.38 it would be 0.025 +
// 0.27 = 0.295. A pitch smaller than the font lets it stick out equally above and below.
double Baseline_Offset(double pitch, double em) {
    return (pitch - (Ascent_Em() + Descent_Em()) * em) / 2.0 + Ascent_Em() * em;
}

// Adds one text operation per visible run. x_scale stretches the distances between the runs here
// and is passed on for the glyphs; the angle, in degrees, turns the start points about the pivot.
void Emit_Runs(Writer& w, const std::vector<Run>& runs, double x0, double baseline, double em, bool base_bold,
               double x_scale, double angle, QPointF pivot) {
    const double a = angle * M_PI / 180.0;
    for (const Run& r : runs) {
        // Blanks draw nothing unless they are underlined, where the line itself shows.
        if (r.text.trimmed().isEmpty() && !r.style.underline) continue;
        Text_Op t;
        QPointF p(x0 + r.x * x_scale, baseline + Script_Shift(r.style, em));
        if (angle != 0.0) {
            const QPointF d = p - pivot;
            // Turns counter-clockwise as seen on the page: at 90 degrees a point 1 cm right of the
            // pivot lands 1 cm above it.
            p = pivot + QPointF(d.x() * std::cos(a) + d.y() * std::sin(a), -d.x() * std::sin(a) + d.y() * std::cos(a));
        }
        t.pos = QPointF(std::clamp(p.x(), -FAR_OFF, FAR_OFF), std::clamp(p.y(), -FAR_OFF, FAR_OFF));
        t.text = r.text;
        t.em = Run_Em(r.style, em);
        t.bold = base_bold || r.style.bold;
        t.underline = r.style.underline;
        t.colour = r.style.colour;
        t.x_scale = x_scale;
        t.angle = angle;
        w.add(std::move(t));
    }
}

// Turns the fractions of the marks into cm within the line's box; values above 1 are held at its
// edge.
void Emit_Marks(Writer& w, const std::vector<Text_Element>& marks, double x0, double top, double width, double pitch) {
    auto frac = [](double v) { return std::clamp(v, 0.0, 1.0); };
    for (const Text_Element& m : marks) {
        if (m.kind == Text_Element::frame_line) {
            // One negative x is enough to make the line span the whole width; the heights are
            // still read from v[2] and v[3].
            const bool whole = m.v[0] < 0 || m.v[1] < 0;
            const double xa = whole ? 0.0 : frac(m.v[0]), xb = whole ? 1.0 : frac(m.v[1]);
            Line_Op l;
            l.a = QPointF(x0 + xa * width, top + frac(m.v[2]) * pitch);
            l.b = QPointF(x0 + xb * width, top + frac(m.v[3]) * pitch);
            l.width = FRAME_LINE_WIDTH;
            w.add(std::move(l));
        } else if (m.kind == Text_Element::frame_area) {
            // v[0] is the pattern, so the test starts at v[1]. A single negative value makes the
            // area cover the whole line box.
            const bool whole = m.v[1] < 0 || m.v[2] < 0 || m.v[3] < 0 || m.v[4] < 0;
            const double xa = whole ? 0.0 : frac(m.v[1]), xb = whole ? 1.0 : frac(m.v[2]);
            // The two heights may come in either order.
            const double ya = whole ? 0.0 : frac(std::min(m.v[3], m.v[4]));
            const double yb = whole ? 1.0 : frac(std::max(m.v[3], m.v[4]));
            Fill_Op f;
            f.polygon = QPolygonF(QRectF(QPointF(x0 + xa * width, top + ya * pitch),
                                         QPointF(x0 + xb * width, top + yb * pitch)));
            // Keeps the low byte: 3849 (3840 + 9) gives pattern 9.
            f.pattern = static_cast<int>(m.v[0]) & 0xFF;  // the flag 3840 changes nothing here
            f.colour = QColor(Qt::black);
            w.add(std::move(f));
        }
    }
}

// ---------------------------------------------------------------------------------

Writer::Writer(std::string base_dir) : base_dir_(std::move(base_dir)) { pages_.pages.resize(1); }

// Adds pages until the current one exists. The reference holds only until the list of pages grows
// again.
Page& Writer::page() {
    if (pages_.pages.size() <= static_cast<std::size_t>(pos_.page)) pages_.pages.resize(pos_.page + 1);
    return pages_.pages[pos_.page];
}

// Keeps max_pos_ at the furthest position reached, which a set_y_position record with code 4
// returns to. Call it after each move down.
void Writer::touch() {
    if (max_pos_ < pos_) max_pos_ = pos_;
}

// Calls page() at once so that a page left empty still exists and is counted in the footers.
void Writer::new_page() {
    ++pos_.page;
    pos_.y = 0.0;
    page();
    touch();
}

// Starts a new page when the height does not fit below the current position: at y 24, a line of
// 0.38 would end at 24.38, beyond the body's 24.3 cm. At the top of a page it never breaks, since
// a block taller than the body would only leave an empty page behind.
void Writer::need(double height) {
    if (pos_.y > 1e-9 && pos_.y + height > BODY_HEIGHT + 1e-9) new_page();
}

// A negative dy moves up, but not past the top of the current page. No page break happens here;
// callers use need for that.
void Writer::advance(double dy) {
    pos_.y += dy;
    if (pos_.y < 0.0) pos_.y = 0.0;
    touch();
}

void Writer::add(Page_Op op) {
    // A bookmark noted at the foot of a page takes the page of the first thing drawn after it, so
    // the outline leads to the heading and not to the page before.
    for (std::size_t i : pending_bookmarks_) pages_.outline[i].page = pos_.page;
    pending_bookmarks_.clear();
    page().ops.push_back(std::move(op));
}

void Writer::set_title(const std::string& title) {
    // The first title that is not empty stays; later ones are ignored.
    if (pages_.title.isEmpty()) pages_.title = Plain_Text(title).trimmed();
}

// Applies one layout record to the writer's state. The numbers are read by position, so a record
// must bring as many as its kind uses here.
void Writer::record(const Layout_Record& r) {
    const auto& n = r.numbers;
    switch (r.kind) {
    case Record_Kind::set_y_position:
        if (static_cast<int>(n[0]) == 4) {
            pos_ = max_pos_;
        } else if (static_cast<int>(n[0]) == 1) {
            // A move beyond the end of the page goes to the top of the next one, and the rest of
            // the distance is dropped.
            if (pos_.y + n[1] > BODY_HEIGHT + 1e-9) new_page();
            else advance(n[1]);
        }
        break;
    case Record_Kind::set_margins:
    case Record_Kind::pop_margins: {
        // The pair of margins starts one number later in a pop_margins record.
        const std::size_t at = r.kind == Record_Kind::pop_margins ? 2 : 1;
        // The limits are -2..19 for left_ and -2..21 for right_, so an extreme value cannot carry
        // later blocks arbitrarily far off the page.
        left_ = std::clamp(n[at], -MARGIN_LEFT, PAGE_WIDTH - MARGIN_LEFT);
        right_ = std::clamp(n[at + 1], -MARGIN_LEFT, PAGE_WIDTH);
        break;
    }
    case Record_Kind::reserve_space:
        need(n[0]);
        break;
    case Record_Kind::store_y_position: {
        const int s = static_cast<int>(n[0]);
        if (s >= 0 && s < 10) {
            // A slot keeps the page along with the height, so restoring it can lead back to an
            // earlier page.
            slots_[s] = pos_;
            slot_used_[s] = true;
        }
        break;
    }
    case Record_Kind::restore_y_position: {
        const int s = static_cast<int>(n[0]);
        // A slot never stored leaves the position as it is.
        if (s >= 0 && s < 10 && slot_used_[s]) pos_ = slots_[s];
        break;
    }
    case Record_Kind::reset_max_margin:
        // The furthest position counts anew from here, even if earlier blocks reached lower.
        max_pos_ = pos_;
        break;
    case Record_Kind::set_bookmark: {
        const int code = static_cast<int>(n[0]);
        // Code 17 closes an outline level, never going below 0. Codes 0, 1 and 16 add an entry at
        // the current depth, and 16 then opens a level for the entries after it.
        if (code == 17) {
            outline_depth_ = std::max(0, outline_depth_ - 1);
        } else if (code == 16 || code == 0 || code == 1) {
            const QString title = Plain_Text(r.text).trimmed();
            // A chapter's name (code 1) right after the numbered heading that already
            // names it, on its page, is that heading's entry once more.
            if (code == 1 && !pages_.outline.empty()) {
                const Outline_Entry& last = pages_.outline.back();
                if (last.page == pos_.page && last.level == outline_depth_ && !title.isEmpty() &&
                    last.title.contains(title))
                    break;
            }
            // The page is provisional until add() draws the next operation.
            pages_.outline.push_back(Outline_Entry{outline_depth_, title, pos_.page});
            // An index is kept because a pointer would not survive the growth of the outline.
            pending_bookmarks_.push_back(pages_.outline.size() - 1);
            if (code == 16) ++outline_depth_;
        }
        break;
    }
    default:
        break;   // flags, layout, conversion flags, pushed margins
    }
}

void Writer::emit_line(const Laid_Line& line, double x0, double em, bool base_bold, double pitch, double full_width) {
    // Must come before top() is read, since it may move to a new page.
    need(pitch);
    const double t = top();
    // Marks go first so that filled areas lie under the text. They span the whole column, while
    // the runs start at the indented x0.
    Emit_Marks(*this, line.marks, column_left(), t, full_width, pitch);
    Emit_Runs(*this, line.runs, x0, t + Baseline_Offset(pitch, em), em, base_bold);
    advance(pitch);
}

// Wraps one decoded text line and emits the resulting lines one by one, so a page break can fall
// between any two of them. x0 is the indent from the column's left edge.
void Writer::text_lines(const std::vector<Text_Element>& elements, int style, double x0, double width,
                        const Tab_Stops& tabs, double pitch) {
    const double em = Style_Em(style);
    for (const Laid_Line& l : Wrap(elements, em, Style_Bold(style), width, tabs))
        emit_line(l, column_left() + x0, em, Style_Bold(style), pitch, column_width());
}

void Writer::paragraphs(const Paragraph_Block& block) {
    for (const Paragraph& p : block.paragraphs) {
        advance(Length_Cm(p.space_before, p.style));
        const double left = Length_Cm(p.left_margin, p.style);
        // What the indents leave of the column. At 0.2 cm or less the text is set without
        // wrapping, since otherwise nearly every word would get a line of its own.
        const double width = column_width() - left - Length_Cm(p.right_margin, p.style);
        Tab_Stops tabs;
        if (p.equidistant_tab && !p.tabs.empty()) {
            // With equidistant tabs only the first value counts, as the distance between the
            // stops.
            tabs.every = Length_Cm(p.tabs[0], p.style);
        } else {
            for (const Unit_Value& t : p.tabs) tabs.stops.push_back(Length_Cm(t, p.style));
            // Tab_Stops::next takes the first stop beyond x and so relies on this order.
            std::sort(tabs.stops.begin(), tabs.stops.end());
        }
        const double pitch = Style_Pitch(p.style) * (p.line_factor > 0.0 ? p.line_factor : 1.0);
        // One style for the whole paragraph: bold switched on in one line lasts into the next and
        // ends with the paragraph.
        Text_Style style;
        for (const std::string& line : p.lines)
            text_lines(Decode_Line(line, style), p.style, left, width > 0.2 ? width : 0.0, tabs, pitch);
        advance(Length_Cm(p.space_after, p.style));
    }
}

namespace {

// The position title as the header line holds it: a title wider than the text column
// is cut at a word where it can be and ends with "…", so that the cut shows.
QString Header_Title(const QString& title, double em) {
    const auto fits = [em](const QString& t) { return Text_Advance_Em(t, false) * em <= TEXT_WIDTH + 1e-9; };
    if (fits(title)) return title;
    const QString ellipsis = QStringLiteral("\u2026");
    // Shortens by one character at a time until the text and the ellipsis fit together.
    int n = static_cast<int>(title.size());
    while (n > 0 && !fits(title.left(n).trimmed() + ellipsis)) --n;
    // Looks one character past the cut, so a cut that falls exactly at a word's end keeps that
    // word. With n 30, a blank at 25 is used, while one at 12 would lose too much and the cut
    // stays at 30.
    const int blank = title.left(n + 1).lastIndexOf(QLatin1Char(' '));
    // At a blank when that keeps most of the line; a title without one is cut anywhere.
    if (blank > n * 2 / 3) n = blank;
    return title.left(n).trimmed() + ellipsis;
}

} // namespace

// Adds the header, its rule and the footer to each page and hands the pages over. It moves them
// out of the writer, which must not be used afterwards.
Pages Writer::finish() {
    const int count = static_cast<int>(pages_.pages.size());
    const double em = Style_Em(TABLE_STYLE);
    for (int i = 0; i < count; ++i) {
        std::vector<Page_Op>& ops = pages_.pages[i].ops;
        Text_Op head;
        head.pos = QPointF(MARGIN_LEFT, HEADER_BASELINE);
        head.text = Header_Title(pages_.title, em);
        head.em = em;
        ops.push_back(head);
        Line_Op rule;
        rule.a = QPointF(MARGIN_LEFT, HEADER_RULE);
        rule.b = QPointF(MARGIN_LEFT + TEXT_WIDTH, HEADER_RULE);
        ops.push_back(rule);
        Text_Op foot;
        foot.text = QStringLiteral("Seite %1 von %2").arg(i + 1).arg(count);
        foot.em = em;
        // Measured first so that the footer can be centred in the text column.
        const double w = Text_Advance_Em(foot.text, false) * em;
        foot.pos = QPointF(MARGIN_LEFT + (TEXT_WIDTH - w) / 2.0, FOOTER_BASELINE);
        ops.push_back(foot);
    }
    return std::move(pages_);
}

namespace {

// Must follow the same rule as Writer::paragraphs, where a factor of 0 or less counts as 1, or the
// room kept for a heading would not match what is drawn.
double Paragraph_Pitch(const Paragraph& p) {
    return Style_Pitch(p.style) * (p.line_factor > 0.0 ? p.line_factor : 1.0);
}

// Height of a block's first line on the page: for a table its titles, units and first
// row, for a paragraph block its first line with the space before it, for a graphic
// block all of it.
double First_Line_Height(const Item& item) {
    if (const auto* b = std::get_if<Paragraph_Block>(&item)) {
        if (b->paragraphs.empty()) return 0.0;
        const Paragraph& p = b->paragraphs.front();
        return Length_Cm(p.space_before, p.style) + Paragraph_Pitch(p);
    }
    // With one title line and one unit line this is 3 * 0.38 = 1.14 cm.
    if (const auto* t = std::get_if<Table>(&item)) return (t->title_lines + t->unit_lines + 1) * Style_Pitch(TABLE_STYLE);
    if (const auto* g = std::get_if<Grafic>(&item)) return Grafic_Height(*g);
    return 0.0;
}

// Null means either that the list has ended or that the item is not a layout record.
const Layout_Record* Record_At(const std::vector<Item>& items, std::size_t i) {
    return i < items.size() ? std::get_if<Layout_Record>(&items[i]) : nullptr;
}

// Checks the count too, so callers may read numbers[1] once this is true.
bool Is_Move(const Layout_Record& r) {
    return r.kind == Record_Kind::set_y_position && r.numbers.size() > 1 && static_cast<int>(r.numbers[0]) == 1;
}

// The heading writers reserve room before a heading (a one-line paragraph, or a
// caption-less graphic line after which they move back up under its text); bookmarks
// may stand between the reservation and the heading.
bool Is_Heading(const std::vector<Item>& items, std::size_t i, double* height) {
    // Writes the height before the reservation is looked for, so the value means something only
    // when the result is true.
    if (const auto* b = std::get_if<Paragraph_Block>(&items[i])) {
        if (b->paragraphs.size() != 1 || b->paragraphs.front().lines.size() != 1) return false;
        const Paragraph& p = b->paragraphs.front();
        *height = Length_Cm(p.space_before, p.style) + Paragraph_Pitch(p) + Length_Cm(p.space_after, p.style);
    } else if (const auto* g = std::get_if<Grafic>(&items[i])) {
        for (bool present : g->caption_present)
            if (present) return false;
        // Without a move back up right after it, the graphic block is no heading.
        const Layout_Record* next = Record_At(items, i + 1);
        if (!next || !Is_Move(*next) || next->numbers[1] >= 0.0) return false;
        *height = Grafic_Height(*g);
    } else {
        return false;
    }
    // Walks back over bookmarks to the reservation; any other item or record in between means this
    // is no heading. The test counts down before the body runs, so i = 0 ends at once without
    // wrapping round.
    for (std::size_t k = i; k-- > 0;) {
        const Layout_Record* r = Record_At(items, k);
        if (!r) return false;
        if (r->kind == Record_Kind::reserve_space) return true;
        if (r->kind != Record_Kind::set_bookmark) return false;
    }
    return false;
}

} // namespace

// The room to ask for before the item is drawn, or 0 when there is nothing to keep together.
double Heading_Keep_Height(const std::vector<Item>& items, std::size_t i) {
    double height = 0.0;
    if (!Is_Heading(items, i, &height)) return 0.0;
    // A heading never stands alone at the foot of a page: it needs room for itself, the
    // moves after it and what follows it first (a line, a graphic block, or the room a
    // reservation asks for), or it goes to the next page with them.
    double next = 0.0;
    // Moves change the heading's own height, and the largest of several reservations counts. A
    // heading of 0.8, a move of 0.38 and a text line of 0.38 keep 1.56 cm. Records other than
    // moves, reservations, bookmarks and margins end the search with 0.
    for (std::size_t k = i + 1; k < items.size(); ++k) {
        const Layout_Record* r = Record_At(items, k);
        if (!r) {
            next = std::max(next, First_Line_Height(items[k]));
            break;
        }
        if (Is_Move(*r)) height += r->numbers[1];
        else if (r->kind == Record_Kind::reserve_space && !r->numbers.empty()) next = std::max(next, r->numbers[0]);
        else if (r->kind != Record_Kind::set_bookmark && r->kind != Record_Kind::set_margins) return 0.0;
    }
    // Moves up can outweigh the heading's height; the sum then counts as 0 and does not reduce the
    // room for what follows.
    const double keep = std::max(height, 0.0) + next;
    // A block taller than a page starts wherever it is.
    return keep <= BODY_HEIGHT ? keep : 0.0;
}

} // namespace layout

Pages Lay_Out(const Document& document, const std::string& base_dir) {
    layout::Writer w(base_dir);
    for (std::size_t i = 0; i < document.items.size(); ++i) {
        const Item& item = document.items[i];
        // Asked before the heading is drawn, so the page break falls above it and not between it
        // and its text.
        if (const double keep = layout::Heading_Keep_Height(document.items, i); keep > 0.0) w.need(keep);
        std::visit(
            [&w](const auto& b) {
                using T = std::decay_t<decltype(b)>;
                // Contents give only the title; no page shows them as a block. Whatever is none of
                // the named types goes to record().
                if constexpr (std::is_same_v<T, Contents>) w.set_title(b.title);
                else if constexpr (std::is_same_v<T, Paragraph_Block>) w.paragraphs(b);
                else if constexpr (std::is_same_v<T, Table>) w.table(b);
                else if constexpr (std::is_same_v<T, Grafic>) w.grafic(b);
                else w.record(b);
            },
            item);
    }
    return w.finish();
}

// Reads and lays out one list file. On a read error it fills message, returns false and leaves out
// untouched.
bool Lay_Out_File(const std::string& path, Pages& out, std::string& message) {
    Document document;
    Read_Error error;
    if (!Read_Document_File(path, document, error)) {
        message = Error_Message(path, error);
        return false;
    }
    // The list file's own folder becomes the writer's base folder, made absolute so that it does
    // not depend on the working directory later.
    const QString folder = QFileInfo(QString::fromStdString(path)).absolutePath();
    out = Lay_Out(document, folder.toStdString());
    return true;
}

} // namespace lqt
