#pragma once
// Inner part of the page layout: the writing position on the pages and the text-line
// helpers shared by paragraphs, tables and graphic blocks.
#include <string>
#include <vector>

#include "lqt_inline_text.h"
#include "lqt_page_geometry.h"
#include "lqt_pages.h"
#include "lqt_reader.h"

namespace lqt::layout {

// Positions are kept within this many cm of the page, so that a wild coordinate, tab
// stop or margin draws off the paper instead of overflowing the painter.
inline constexpr double FAR_OFF = 1000.0;

// A run of one style inside a laid-out text line; x from the line's start.
struct Run {
    double x = 0.0;
    QString text;
    Text_Style style;
};

// Width of a run's text in cm at a base em.
double Run_Width(const QString& text, const Text_Style& style, double em, bool base_bold);

// The runs of a sequence of characters (no tabs), placed one after the other from x.
std::vector<Run> Runs_Of(const std::vector<Text_Element>& chars, double x, double em, bool base_bold, double* end_x);

// One output line of a wrapped text.
struct Laid_Line {
    std::vector<Run> runs;
    std::vector<Text_Element> marks;   // frame lines and areas of this line
};

// Tab stops in cm from the start of a line; empty: every 1 cm.
struct Tab_Stops {
    std::vector<double> stops;
    double every = 1.0;                // beyond the last stop
    double next(double x) const;
};

// Word-wraps a decoded text line into lines of at most width cm (width <= 0: no wrap).
std::vector<Laid_Line> Wrap(const std::vector<Text_Element>& elements, double em, bool base_bold, double width,
                            const Tab_Stops& tabs);

struct Position {
    int page = 0;
    double y = 0.0;     // from the body's top
};

inline bool operator<(const Position& a, const Position& b) {
    return a.page < b.page || (a.page == b.page && a.y < b.y);
}

class Writer {
public:
    explicit Writer(std::string base_dir);

    // Layout records and blocks.
    void record(const Layout_Record& r);
    void paragraphs(const Paragraph_Block& block);
    void table(const Table& t);
    void grafic(const Grafic& g);
    void set_title(const std::string& title);

    // Finishes the pages: header and footer on every page, open bookmarks.
    Pages finish();

    // Writing position and page helpers used by the block layouts.
    double column_left() const { return MARGIN_LEFT + left_; }
    double column_width() const { return TEXT_WIDTH - left_ - right_; }
    double top() const { return BODY_TOP + pos_.y; }
    // A new page unless height fits below the position (or the position is the top).
    void need(double height);
    void advance(double dy);
    void add(Page_Op op);
    // A text line of a style: wrapped, each line on the page at the column's left + x0.
    void text_lines(const std::vector<Text_Element>& elements, int style, double x0, double width,
                    const Tab_Stops& tabs, double pitch);
    // Draws one laid-out line with its top at the current position.
    void emit_line(const Laid_Line& line, double x0, double em, bool base_bold, double pitch, double full_width);
    const std::string& base_dir() const { return base_dir_; }

private:
    void new_page();
    Page& page();
    void touch();

    std::string base_dir_;
    Pages pages_;
    Position pos_;
    Position max_pos_;
    Position slots_[10];
    bool slot_used_[10] = {};
    double left_ = 0.0;
    double right_ = 0.0;
    int outline_depth_ = 0;
    std::vector<std::size_t> pending_bookmarks_;
};

// Height of a graphic block on the page in cm (0 for extents that are no numbers).
double Grafic_Height(const Grafic& g);

// Room that a heading at items[i] needs on its page together with the first line that
// follows it; 0 when items[i] is no heading.
double Heading_Keep_Height(const std::vector<Item>& items, std::size_t i);

// Fractional frame marks of a text line (Text_Element::frame_line/frame_area).
void Emit_Marks(Writer& w, const std::vector<Text_Element>& marks, double x0, double top, double width, double pitch);

// The placement of a text's runs on paper: the style's em, bold base.
void Emit_Runs(Writer& w, const std::vector<Run>& runs, double x0, double baseline, double em, bool base_bold,
               double x_scale = 1.0, double angle = 0.0, QPointF pivot = {});

// Baseline of a line of the given pitch and em, from its top.
double Baseline_Offset(double pitch, double em);

} // namespace lqt::layout
