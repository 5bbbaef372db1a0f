/*
 * Turns the bytes of a report into a Document in one forward pass, checking as it goes. Lines cuts
 * the buffer into views behind a cursor; read_all takes a keyword line, notes it as the start of
 * the block and passes the cursor to the reader for that keyword, which has to leave it behind the
 * last line it used. The readers report damage by throwing Damage, which Read_Document catches and
 * turns into an empty document with a line and a reason. The views point into the caller's bytes,
 * but the Document holds copies, so the bytes are needed only during the call.
 */
#include "lqt_reader.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

#include "lqt_records.h"

namespace lqt {

namespace {

// The same two bytes that LQT_setBookmark in lqt_records.cpp writes around a bookmark name.
constexpr unsigned char QUOTE_OPEN = 0xAE;
constexpr unsigned char QUOTE_CLOSE = 0xAF;

// Limits that keep a damaged count from asking for more than any report holds.
constexpr int MAX_TABS = 256;
// Bounds the point count of a code 18 record before it is cast and doubled.
constexpr long MAX_POINTS = 1000000;

// Thrown inside the reader only; Read_Document turns it into the error result.
struct Damage {
    int line;
    std::string reason;
};

// Also serves as a marker: take_block_line compares this pointer, not the text, so a caller must
// pass CUT_OFF itself and not another string with the same words.
const char* const CUT_OFF = "der Block endet vor seinem Abschluss";
const char* const NOT_A_NUMBER = "eine Zahl ist nicht lesbar";
const char* const BEYOND_FILE = "eine Anzahl geht über den Inhalt der Datei hinaus";

// The lines of the buffer with a cursor that moves forward only. It stores views, so the buffer
// must outlive it.
class Lines {
public:
    Lines(const char* bytes, std::size_t size) {
        std::size_t start = 0;
        // A line feed at the very end opens no further empty line: for "a\n" start becomes 2,
        // equal to size, and the loop stops with one line.
        while (start < size) {
            const void* lf = std::memchr(bytes + start, '\n', size - start);
            std::size_t end = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - bytes) : size;
            std::size_t text_end = end;
            // The test against start keeps an empty line from looking at a byte of the line before
            // it. One carriage return is dropped, so CRLF and LF files read alike.
            if (text_end > start && bytes[text_end - 1] == '\r') --text_end;
            lines_.emplace_back(bytes + start, text_end - start);
            start = end + 1;
        }
    }
    bool at_end() const { return pos_ >= lines_.size(); }
    // 1-based number of the next line (one past the last at the end).
    int number() const { return static_cast<int>(pos_) + 1; }
    // Must not be called at the end; callers test at_end first.
    std::string_view peek() const { return lines_[pos_]; }
    // The next line; a block that needs one at the end of the file is cut off.
    std::string_view take() {
        if (at_end()) cut_off();
        return lines_[pos_++];
    }
    // The next line of a block, which may not be a keyword line.
    std::string_view take_block_line(const char* reason = CUT_OFF) {
        // A keyword line is left untaken and ends the block with an error. With the default reason
        // the error names the line where the block began, with another reason the line where the
        // expected one was missing.
        if (at_end() || (!peek().empty() && peek()[0] == '#')) {
            if (reason == CUT_OFF) cut_off();
            throw Damage{number(), reason};
        }
        return lines_[pos_++];
    }
    // A block that ends before its end line: named by the line where it begins.
    [[noreturn]] void cut_off() const { throw Damage{block_start, CUT_OFF}; }
    // Set by read_all before it calls a block reader; cut_off reports this line.
    int block_start = 0;
    void skip() { ++pos_; }
    // Counts read from the file are held against this before a loop runs on them, since each
    // counted entry takes a line of its own.
    std::size_t remaining() const { return lines_.size() - pos_; }

private:
    std::vector<std::string_view> lines_;
    std::size_t pos_ = 0;
};

bool is_keyword_line(std::string_view l) { return !l.empty() && l[0] == '#'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The results are views into s, and read_record relies on that to find a token's offset in its
// line. Runs of blanks and tabs separate once, so no token is empty.
std::vector<std::string_view> tokens(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        std::size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
        if (j > i) out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

std::optional<double> to_double(std::string_view t) {
    // from_chars accepts a minus but no plus, so a leading plus is taken off first. The whole
    // token must be used up: "1.5cm" is no number.
    if (!t.empty() && t[0] == '+') t.remove_prefix(1);
    double v = 0.0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // Infinities and NaN are no numbers a writer writes.
    if (ec != std::errc() || p != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<int> to_int(std::string_view t) {
    int base = 10;
    bool negative = false;
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
        negative = t[0] == '-';
        t.remove_prefix(1);
    }
    // A bare "0x" is too short for this branch and then fails as a decimal number at the x.
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        base = 16;
        t.remove_prefix(2);
    }
    if (t.empty()) return std::nullopt;
    unsigned int v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v, base);
    if (ec != std::errc() || p != t.data() + t.size()) return std::nullopt;
    // Decimal numbers stay within 0x7fffffff before the sign is applied, while hex words may use
    // all 32 bits: "0xFFFFFFFF" gives -1, but "4294967295" is refused.
    if (base == 10 && v > 0x7fffffffu) return std::nullopt;
    // Hex flag words may use every bit; the sign is taken in unsigned arithmetic so that
    // "-0x80000000" cannot overflow.
    return static_cast<int>(negative ? 0u - v : v);
}

// A number of an integer field; a value beyond int's range is damage, not a wrapped code.
int whole(double v, int line_no) {
    // The limits lie one beyond int's range because the cast drops the fraction: 2147483647.9
    // still gives 2147483647. Testing before the cast matters, as casting a double outside the
    // range is undefined.
    if (!(v > -2147483649.0 && v < 2147483648.0)) throw Damage{line_no, NOT_A_NUMBER};
    return static_cast<int>(v);
}

// All numbers of a line; at least `need` of them.
std::vector<double> numbers(std::string_view line, int line_no, std::size_t need) {
    std::vector<double> out;
    for (std::string_view t : tokens(line)) {
        std::optional<double> v;
        // Tokens with an x go through to_int and so keep its sign rule: "0x80000000" arrives here
        // as -2147483648.0.
        if (t.find_first_of("xX") != std::string_view::npos) {
            if (auto i = to_int(t)) v = *i;  // a flag word
        } else {
            v = to_double(t);
        }
        if (!v) throw Damage{line_no, NOT_A_NUMBER};
        out.push_back(*v);
    }
    // With need 0 an empty line is accepted and gives an empty list; read_table uses that for its
    // tab line and makes its own count test.
    if (out.size() < need) throw Damage{line_no, NOT_A_NUMBER};
    return out;
}

int one_int(std::string_view line, int line_no) {
    // Only the first token counts; whatever follows it on the line is ignored.
    auto t = tokens(line);
    if (t.empty()) throw Damage{line_no, NOT_A_NUMBER};
    auto v = to_int(t[0]);
    if (!v) throw Damage{line_no, NOT_A_NUMBER};
    return *v;
}

// A text line of a block: without the one blank that begins it.
std::string text_of(std::string_view line) {
    // Just one blank goes, so deeper indentation survives. That blank also lets text begin with
    // '#': " #5" is no keyword line and yields "#5".
    if (!line.empty() && line[0] == ' ') line.remove_prefix(1);
    return std::string(line);
}

Unit_Value unit_value(Lines& in) {
    // The number is fetched before the line is taken, because taking moves the cursor and an error
    // would then name the following line.
    const int no = in.number();
    auto v = numbers(in.take_block_line(), no, 2);
    return Unit_Value{whole(v[0], no), v[1]};
}

// ---------------------------------------------------------------------------------
// "#SHOWPARA"

void read_para_header(Lines& in, Paragraph& p) {
    // The flag word decides which optional lines follow, and they come in the order of the tests
    // below, not of the bits: 0x200 is read after 0x400 and 0x800. Flags 0x30 mean the lines
    // flags, style, space before, margins and -1.
    p.line = in.number();
    p.flags = one_int(in.take_block_line(), p.line);
    // Header extension lines of the caller's own writers have no fixed form; nothing
    // in a report writes them, and a reader cannot know where they end.
    if (p.flags & 0x3) throw Damage{p.line, "Absatzkopf mit Erweiterungszeilen unbekannter Form"};
    p.style = one_int(in.take_block_line(), in.number());
    if (p.flags & 0x10) p.space_before = unit_value(in);
    if (p.flags & 0x20) {
        const int no = in.number();
        auto v = numbers(in.take_block_line(), no, 4);
        p.left_margin = {whole(v[0], no), v[1]};
        p.right_margin = {whole(v[2], no), v[3]};
    }
    if (p.flags & 0x40) {
        const int no = in.number();
        auto head = tokens(in.take_block_line());
        auto kind = head.empty() ? std::nullopt : to_int(head[0]);
        if (!kind) throw Damage{no, NOT_A_NUMBER};
        // Kind 2 is followed by one line with the repeat distance. For other kinds the second
        // number is a count with one line per stop, so "1 3" reads three more lines.
        if (*kind == 2) {
            p.equidistant_tab = true;
            p.tabs.push_back(unit_value(in));
        } else {
            auto n = head.size() > 1 ? to_int(head[1]) : std::nullopt;
            if (!n) throw Damage{no, NOT_A_NUMBER};
            if (*n < 0 || *n > MAX_TABS || static_cast<std::size_t>(*n) > in.remaining())
                throw Damage{no, BEYOND_FILE};
            for (int i = 0; i < *n; ++i) p.tabs.push_back(unit_value(in));
        }
    }
    if (p.flags & 0x400) {
        const int no = in.number();
        p.line_factor = numbers(in.take_block_line(), no, 1)[0];
    }
    if (p.flags & 0x800) unit_value(in);   // the second value: no meaning for the pages
    // The two numbers are checked and dropped. The line still has to be taken, or the test for -1
    // below would read it instead.
    if (p.flags & 0x200) {
        const int no = in.number();
        numbers(in.take_block_line(), no, 2);
    }
    // The closing -1 also shows that the flag bits and the lines read agree; a missing or extra
    // optional line normally surfaces here.
    const int no = in.number();
    if (one_int(in.take_block_line(), no) != -1) throw Damage{no, "Absatzkopf ohne Abschluss -1"};
}

Paragraph_Block read_paragraphs(Lines& in, int keyword_line) {
    Paragraph_Block block;
    block.line = keyword_line;
    // One round per paragraph. Further paragraphs have no keyword of their own: bit 0x4 of the end
    // flags says that another header follows directly.
    for (;;) {
        Paragraph p;
        read_para_header(in, p);
        for (;;) {
            if (in.at_end()) in.cut_off();
            std::string_view l = in.peek();
            if (is_keyword_line(l)) {
                // Only "#END_OF_TEXT" may end the text. Another keyword means that the end line is
                // lacking, so the block counts as cut off.
                if (trim(l) != "#END_OF_TEXT") in.cut_off();
                in.skip();
                break;
            }
            p.lines.push_back(text_of(in.take()));
        }
        const int no = in.number();
        p.end_flags = one_int(in.take_block_line(), no);
        if (p.end_flags & 0x1000) p.space_after = unit_value(in);
        const bool another = p.end_flags & 0x4;
        block.paragraphs.push_back(std::move(p));
        if (another) continue;
        // Only the last paragraph is followed by this -1, which closes the whole block.
        const int end_no = in.number();
        if (one_int(in.take_block_line(), end_no) != -1) throw Damage{end_no, "Absatz ohne Abschluss -1"};
        return block;
    }
}

// ---------------------------------------------------------------------------------
// "#SHOWTABLE"

Table read_table(Lines& in, int keyword_line) {
    Table t;
    t.line = keyword_line;
    int no = in.number();
    auto counts = numbers(in.take_block_line(), no, 3);
    std::size_t header_total = 0;
    for (int i = 0; i < 3; ++i) {
        // Tested before the casts, so that each count fits an int and the sum stays at 3000000 or
        // below.
        if (counts[i] < 0 || counts[i] > 1e6) throw Damage{no, BEYOND_FILE};
        t.header_counts[i] = static_cast<int>(counts[i]);
        header_total += static_cast<std::size_t>(t.header_counts[i]);
    }
    // Each header line takes one line of the file: counts "2 1 0" need three lines, and a larger
    // sum than the lines left is refused before any is read.
    if (header_total > in.remaining()) throw Damage{no, BEYOND_FILE};
    for (std::size_t i = 0; i < header_total; ++i) t.header_lines.push_back(text_of(in.take_block_line(BEYOND_FILE)));

    no = in.number();
    t.column_line = numbers(in.take_block_line(), no, 4);
    // A title count other than 0..2 (after truncation) means none, however large it is.
    const double titles = t.column_line[0];
    // The range is tested on the double, since casting a huge value to int would be undefined. 2.9
    // gives 2 titles, 3 gives none.
    t.title_lines = titles > -1.0 && titles < 3.0 ? static_cast<int>(titles) : 0;
    t.unit_lines = t.column_line[1] != 0.0 ? 1 : 0;
    // A fifth number, even 0, makes the table a grid; with only four there is no tab line to read.
    if (t.column_line.size() >= 5) {
        t.grid = true;
        const double n = t.column_line[4];
        if (n < 0 || n > MAX_TABS) throw Damage{no, BEYOND_FILE};
        if (n > 0) {
            no = in.number();
            auto tabs = numbers(in.take_block_line(BEYOND_FILE), no, 0);
            if (tabs.size() < static_cast<std::size_t>(n)) throw Damage{no, BEYOND_FILE};
            // Surplus stops are dropped: a count of 3 with the line "10 20 30 40" keeps 10, 20 and
            // 30.
            tabs.resize(static_cast<std::size_t>(n));
            t.tabs = std::move(tabs);
        } else if (!in.at_end() && in.peek().empty()) {
            in.skip();  // the empty tab line of a table of several columns without stops
        }
    }
    // The rows run up to "#END_OF_TEXT"; the older one-line forms end at the next record.
    for (;;) {
        if (in.at_end()) in.cut_off();
        std::string_view l = in.peek();
        if (is_keyword_line(l)) {
            // Another keyword is not taken, so that read_all finds it as the start of the next
            // record.
            if (trim(l) == "#END_OF_TEXT") in.skip();
            return t;
        }
        t.lines.push_back(text_of(in.take()));
    }
}

// ---------------------------------------------------------------------------------
// "#SHOWGRAFIC"

// The quoted text of a record line and the numbers before it.
struct Split_Record {
    std::string_view numbers;
    std::string_view text;
    bool has_text = false;
};

Split_Record split_quoted(std::string_view line) {
    // Searches from the first opening byte to the last closing byte, so a closing byte inside the
    // text stays part of it. Without a closing byte after the opening one, the text runs to the
    // end of the line. The casts are needed because char may be signed, and 0xAE would then never
    // equal a char.
    const auto open = line.find(static_cast<char>(QUOTE_OPEN));
    if (open == std::string_view::npos) return {line, {}, false};
    const auto close = line.rfind(static_cast<char>(QUOTE_CLOSE));
    std::string_view text = close != std::string_view::npos && close > open ? line.substr(open + 1, close - open - 1)
                                                                            : line.substr(open + 1);
    return {line.substr(0, open), text, true};
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads hex digits from '{' to '}' over any number of lines and appends the bytes to r.data. The
// lines "{4D" and "5A}" give 0x4D and 0x5A.
void read_embedded(Lines& in, Grafic_Record& r) {
    bool opened = false;
    for (;;) {
        const int no = in.number();
        std::string_view l = trim(in.take_block_line());
        if (!opened) {
            if (l.empty() || l[0] != '{') throw Damage{no, "eingebettetes Bild ohne Anfang"};
            l.remove_prefix(1);
            opened = true;
        }
        bool closed = false;
        if (!l.empty() && l.back() == '}') {
            l.remove_suffix(1);
            closed = true;
        }
        // Tested per line, so the two digits of a byte must stand on the same line.
        if (l.size() % 2) throw Damage{no, "eingebettetes Bild nicht lesbar"};
        for (std::size_t i = 0; i < l.size(); i += 2) {
            const int hi = hex_digit(l[i]), lo = hex_digit(l[i + 1]);
            if (hi < 0 || lo < 0) throw Damage{no, "eingebettetes Bild nicht lesbar"};
            r.data.push_back(static_cast<unsigned char>(hi * 16 + lo));
        }
        if (closed) return;
    }
}

// Numbers each known record needs at least (unknown codes are skipped unread).
int needed_numbers(int code) {
    // The code itself is not counted: code 9 needs five numbers after it. Codes 18 and 38 fall to
    // 0 here because read_record tests them against the count they carry.
    switch (code) {
    case 1: case 24: return 4;
    case 2: case 3: return 2;
    case 9: case 10: return 5;
    case 6: case 13: case 14: case 20: case 4: case 7: case 8: case 16: return 1;
    case 23: return 2;
    case 50: case 51: return 3;
    case 27: return 2;
    case 75: return 3;
    default: return 0;
    }
}

// A code listed here but not in needed_numbers, such as 30, is kept with however many numbers it
// has.
bool known_code(int code) {
    switch (code) {
    case 1: case 2: case 3: case 4: case 6: case 7: case 8: case 9: case 10: case 13: case 14:
    case 16: case 18: case 20: case 23: case 24: case 27: case 30: case 31: case 38: case 50:
    case 51: case 52: case 53: case 59: case 60: case 61: case 62: case 75:
        return true;
    default:
        return false;
    }
}

Grafic_Record read_record(Lines& in, std::string_view line, int no) {
    Grafic_Record r;
    r.line = no;
    // The line must hold at least one token; read_grafic passes on trimmed lines that are not
    // empty.
    auto all = tokens(line);
    auto code = to_int(all[0]);
    if (!code) throw Damage{no, NOT_A_NUMBER};
    r.code = *code;
    // An unknown code still gives a record, holding only its code and line, and the rest of its
    // line is never parsed.
    if (!known_code(r.code)) return r;
    if (r.code == 27) {
        // "27 x y %FONT%\name": the name is the rest of the line, unquoted.
        if (all.size() < 4) throw Damage{no, NOT_A_NUMBER};
        for (int i = 1; i <= 2; ++i) {
            auto v = to_double(all[i]);
            if (!v) throw Damage{no, NOT_A_NUMBER};
            r.numbers.push_back(*v);
        }
        // The token is a view into line, so the pointer difference is its offset. Cutting there
        // keeps blanks in the name: "27 1 2 a b" has offset 7 and the text "a b".
        const auto at = static_cast<std::size_t>(all[3].data() - line.data());
        r.text = std::string(trim(line.substr(at)));
        r.has_text = true;
        return r;
    }
    // The text is split off before the numbers are parsed, or digits and words inside it would be
    // read as numbers. The loop starts at 1 because token 0 is the code.
    Split_Record s = split_quoted(line);
    auto rest = tokens(s.numbers);
    for (std::size_t i = 1; i < rest.size(); ++i) {
        auto v = to_double(rest[i]);
        if (!v) throw Damage{no, NOT_A_NUMBER};
        r.numbers.push_back(*v);
    }
    r.text = std::string(s.text);
    r.has_text = s.has_text;
    if (static_cast<int>(r.numbers.size()) < needed_numbers(r.code)) throw Damage{no, NOT_A_NUMBER};
    if ((r.code == 2 || r.code == 3 || r.code == 9 || r.code == 10 || r.code == 75) && !r.has_text)
        throw Damage{no, "Text des Eintrags fehlt"};
    if (r.code == 18) {
        if (r.numbers.empty()) throw Damage{no, NOT_A_NUMBER};
        const double n = r.numbers[0];
        // The count is followed by two numbers per point, so a count of 2 needs five numbers in
        // all. The range is tested first, which keeps the cast defined.
        if (n < 0 || n > MAX_POINTS || r.numbers.size() < 1 + 2 * static_cast<std::size_t>(n))
            throw Damage{no, BEYOND_FILE};
    }
    if (r.code == 38) {
        if (r.numbers.empty()) throw Damage{no, NOT_A_NUMBER};
        const double n = r.numbers[0];
        // Here one number follows per counted entry: a count of 3 needs four numbers in all.
        if (n < 0 || n > MAX_TABS || r.numbers.size() < 1 + static_cast<std::size_t>(n)) throw Damage{no, BEYOND_FILE};
    }
    // Numbers the layout takes as whole numbers (style, text placement, pattern, picture
    // flags): beyond int's range they are damage, not some other code.
    switch (r.code) {
    case 7: case 20: case 75: whole(r.numbers[0], no); break;
    case 9: case 10: whole(r.numbers[4], no); break;
    default: break;
    }
    // Bit 0x1000 announces hex lines after the record. They must be taken here, or read_grafic
    // would read them as records.
    if (r.code == 75 && (whole(r.numbers[0], no) & 0x1000)) read_embedded(in, r);
    return r;
}

Grafic read_grafic(Lines& in, int keyword_line) {
    Grafic g;
    g.line = keyword_line;
    // Two flag lines, each followed at once by its own captions, one line per non-zero flag. "1 0
    // 1" as the second flag line fills captions 3 and 5.
    for (int head = 0; head < 2; ++head) {
        const int no = in.number();
        auto flags = numbers(in.take_block_line(), no, 3);
        for (int k = 0; k < 3; ++k) {
            if (flags[k] == 0.0) continue;
            g.caption_present[head * 3 + k] = true;
            g.captions[head * 3 + k] = text_of(in.take_block_line(BEYOND_FILE));
        }
    }
    int no = in.number();
    auto mode = numbers(in.take_block_line(), no, 1);
    // A leading -999 marks the longer form with head flags before the mode. "-999 0x10000 3" sets
    // both, and so both optional lines below are read; the short form leaves head_flags at 0.
    if (mode[0] == -999.0) {
        if (mode.size() < 3) throw Damage{no, NOT_A_NUMBER};
        g.head_flags = whole(mode[1], no);
        g.mode = whole(mode[2], no);
    } else {
        g.mode = whole(mode[0], no);
    }
    if (g.head_flags & 0x10000) {
        no = in.number();
        numbers(in.take_block_line(), no, 4);
    }
    no = in.number();
    auto ext = numbers(in.take_block_line(), no, 4);
    for (int i = 0; i < 4; ++i) g.extents[i] = ext[i];
    // Checked and dropped, but it has to be taken before the records begin.
    if (g.mode == 3) {
        no = in.number();
        numbers(in.take_block_line(), no, 1);
    }
    for (;;) {
        no = in.number();
        std::string_view l = in.take_block_line();
        std::string_view t = trim(l);
        if (t.empty()) continue;
        // The whole trimmed line must match: "0 5" does not end the block but is a record with the
        // unknown code 0.
        if (t == "-1" || t == "0") return g;  // " -1" ends a drawing, "0" a picture block
        g.records.push_back(read_record(in, t, no));
    }
}

// ---------------------------------------------------------------------------------
// Layout records

struct Record_Form {
    const char* keyword;
    Record_Kind kind;
    int numbers;       // numbers the argument line holds at least
    bool argument;     // an argument line follows
};

// The minimum counts match the argument lines written in lqt_records.cpp: pop_margins needs 4 for
// its flags, mode, left and right. A keyword without a row here is skipped by read_all.
const Record_Form RECORDS[] = {
    {LQT_KEY_SETFLAGS, Record_Kind::set_flags, 1, true},
    {LQT_KEY_SETLAYOUT, Record_Kind::set_layout, 1, true},
    {LQT_KEY_SETBOOKMARK, Record_Kind::set_bookmark, 1, true},
    {LQT_KEY_SETYPOSITION, Record_Kind::set_y_position, 2, true},
    {LQT_KEY_SETMARGINS, Record_Kind::set_margins, 3, true},
    {LQT_KEY_RESERVESPACE, Record_Kind::reserve_space, 1, true},
    {LQT_KEY_STOREYPOSITION, Record_Kind::store_y_position, 1, true},
    {LQT_KEY_RESTOREYPOSITION, Record_Kind::restore_y_position, 1, true},
    {LQT_KEY_PUSHMARGINS, Record_Kind::push_margins, 3, true},
    {LQT_KEY_POPMARGINS, Record_Kind::pop_margins, 4, true},
    {LQT_KEY_RESETMAXMARGIN, Record_Kind::reset_max_margin, 0, false},
    {LQT_KEY_SETCONVERTIONFLAGS, Record_Kind::set_convertion_flags, 1, true},
};

Layout_Record read_layout_record(Lines& in, const Record_Form& form, int keyword_line) {
    Layout_Record r;
    r.kind = form.kind;
    r.line = keyword_line;
    if (!form.argument) return r;
    const int no = in.number();
    std::string_view l = in.take_block_line();
    // Split first, so that a bookmark name is not parsed as numbers.
    Split_Record s = split_quoted(l);
    r.numbers = numbers(s.numbers, no, static_cast<std::size_t>(form.numbers));
    // Codes and slot numbers the layout takes as whole numbers.
    switch (r.kind) {
    case Record_Kind::set_y_position:
    case Record_Kind::store_y_position:
    case Record_Kind::restore_y_position:
    case Record_Kind::set_bookmark:
        // Called for its range test only; these four kinds require at least one number, so index 0
        // exists.
        whole(r.numbers[0], no);
        break;
    default:
        break;
    }
    r.text = std::string(s.text);
    r.has_text = s.has_text;
    return r;
}

void skip_to_next_keyword(Lines& in) {
    while (!in.at_end() && !is_keyword_line(in.peek())) in.skip();
}

void read_all(Lines& in, Document& doc) {
    while (!in.at_end()) {
        const int no = in.number();
        std::string_view l = in.peek();
        if (!is_keyword_line(l)) {  // empty lines and stray lines belong to no record
            in.skip();
            continue;
        }
        in.skip();
        // Must be set before a block reader runs, since cut_off reports it. The keyword line
        // itself is already skipped, as the readers expect the first line after it.
        in.block_start = no;
        const std::string_view key = trim(l);
        if (key == "#CONTENTS") {
            Contents c;
            c.line = no;
            c.title = std::string(trim(in.take_block_line()));
            doc.items.emplace_back(std::move(c));
        } else if (key == "#SHOWPARA") {
            doc.items.emplace_back(read_paragraphs(in, no));
        } else if (key == "#SHOWTABLE") {
            doc.items.emplace_back(read_table(in, no));
        } else if (key == "#SHOWGRAFIC") {
            doc.items.emplace_back(read_grafic(in, no));
        } else {
            const Record_Form* form = nullptr;
            for (const Record_Form& f : RECORDS)
                if (key == f.keyword) form = &f;
            if (form) doc.items.emplace_back(read_layout_record(in, *form, no));
            // Drops the lines of an unknown keyword, and likewise any left after a known record's
            // argument line.
            skip_to_next_keyword(in);
        }
    }
}

} // namespace

// Null bytes count as an empty file, which reads as an empty document with true. On success error
// keeps whatever it held before.
bool Read_Document(const char* bytes, std::size_t size, Document& out, Read_Error& error) {
    out = Document{};
    Lines in(bytes ? bytes : "", bytes ? size : 0);
    try {
        read_all(in, out);
    } catch (const Damage& d) {
        // read_all fills out as it goes, so the items read before the damage are thrown away here.
        out = Document{};
        error = Read_Error{d.line, d.reason};
        return false;
    }
    return true;
}

bool Read_Document_File(const std::string& path, Document& out, Read_Error& error) {
    out = Document{};
    // Binary mode hands over the bytes unchanged; Lines deals with carriage returns itself.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = Read_Error{0, "die Datei kann nicht gelesen werden"};
        return false;
    }
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        error = Read_Error{0, "die Datei kann nicht gelesen werden"};
        return false;
    }
    return Read_Document(bytes.data(), bytes.size(), out, error);
}

std::string Error_Message(const std::string& path, const Read_Error& error) {
    if (error.line <= 0) return "Druckliste " + path + ": " + error.reason;
    return "Druckliste " + path + ", Zeile " + std::to_string(error.line) + ": " + error.reason;
}

} // namespace lqt
