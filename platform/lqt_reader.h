#pragma once
// Reader of the list-output file (a report): the file's blocks and layout records as
// a document that the page layout turns into pages.
//
// The reader checks the whole file before anything is laid out: a block cut off by the
// end of the file, a count or number that cannot be read, or a count beyond what the
// file holds makes the whole file unreadable, with the line (1-based) where the damage
// was found. Unknown keyword records and unknown graphic record codes are skipped, as
// the record grammar (lqt_records.h) allows; so are stray lines between records.
//
// Text stays 8-bit core text with its inline codes; decoding belongs to the layout.
#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace lqt {

// A length with its unit code as the paragraph header writes it (1, 2 or 4).
struct Unit_Value {
    int unit = 2;
    double value = 0.0;
};

// One paragraph of a "#SHOWPARA" block: its header, its text lines (without the one
// leading blank) and the space of its closing record.
struct Paragraph {
    int flags = 0;
    int style = 4;
    Unit_Value space_before;
    Unit_Value left_margin;
    Unit_Value right_margin;
    bool equidistant_tab = false;     // one stop repeated every tabs[0]
    std::vector<Unit_Value> tabs;
    double line_factor = 1.0;
    std::vector<std::string> lines;
    int end_flags = 0;
    Unit_Value space_after;
    int line = 0;                     // line of the header's flag word
};

// A "#SHOWTABLE" block: header lines by their three counts, the column line, the tab
// stops (in characters) and the text lines (title and unit lines first, then rows).
struct Table {
    int header_counts[3] = {0, 0, 0};
    std::vector<std::string> header_lines;
    std::vector<double> column_line;  // every number of the column line
    int title_lines = 0;              // lines of column titles at the start of `lines`
    int unit_lines = 0;               // 1 when a unit line follows the titles
    bool grid = false;                // the column line gives a tab count
    std::vector<double> tabs;
    std::vector<std::string> lines;
    int line = 0;
};

// One graphic record: its code, the numbers of its line, its text (between 0xAE and
// 0xAF, or the file name of a record 27), and the bytes of an embedded picture.
struct Grafic_Record {
    int code = 0;
    std::vector<double> numbers;
    std::string text;
    bool has_text = false;
    std::vector<unsigned char> data;
    int line = 0;
};

// A "#SHOWGRAFIC" block.
struct Grafic {
    std::string captions[6];
    bool caption_present[6] = {};
    int head_flags = 0;
    int mode = -1;
    double extents[4] = {0, 0, 0, 0};  // x1, x2, y1, y2 in page cm
    std::vector<Grafic_Record> records;
    int line = 0;
};

// A layout control record between blocks.
enum class Record_Kind {
    set_flags, set_layout, set_bookmark, set_y_position, set_margins, reserve_space,
    store_y_position, restore_y_position, push_margins, pop_margins, reset_max_margin,
    set_convertion_flags
};

struct Layout_Record {
    Record_Kind kind = Record_Kind::set_flags;
    std::vector<double> numbers;
    std::string text;       // bookmark name
    bool has_text = false;
    int line = 0;
};

// The "#CONTENTS" block: the position title.
struct Contents {
    std::string title;
    int line = 0;
};

// A "#SHOWPARA" block: its paragraphs in order.
struct Paragraph_Block {
    std::vector<Paragraph> paragraphs;
    int line = 0;
};

using Item = std::variant<Contents, Paragraph_Block, Table, Grafic, Layout_Record>;

struct Document {
    std::vector<Item> items;
};

struct Read_Error {
    int line = 0;           // 0: the file itself could not be read
    std::string reason;     // German, UTF-8
};

// Reads a list file from memory. False with the error when the file is damaged; the
// document is then empty.
bool Read_Document(const char* bytes, std::size_t size, Document& out, Read_Error& error);
// Reads the list file at path (false with line 0 when it cannot be opened or read).
bool Read_Document_File(const std::string& path, Document& out, Read_Error& error);

// The one-line message of a damaged or unreadable file, naming the file (UTF-8).
std::string Error_Message(const std::string& path, const Read_Error& error);

} // namespace lqt
