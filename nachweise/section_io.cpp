#include "section_io.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "core_charset.h"
#include "textfile.h"
#include "ttool_strings.h"

bool Read_Decimals(FILE* f, int* v, int n) {
    for (int i = 0; i < n; ++i)
        if (std::fscanf(f, "%d", &v[i]) != 1) return false;
    return true;
}

bool Read_End_Mark(FILE* f) {
    int mark = 0;
    return Read_Decimal(f, &mark) && mark == -1;
}

bool Read_Quoted_Field(FILE* f, char* field, int max) {
    if (Skip_White(f) != static_cast<unsigned char>(BYTE_QUOTE_OPEN)) return false;
    // A name is read as the quoted-token reader reads it (at most its 255 characters),
    // but never past the end of its line: a name without its closing byte would take
    // the lines behind it (another program's among them) for its own. A NUL byte is
    // damage too: the name would end there and lose what follows it.
    char token[QUOTED_TOKEN_MAX + 1];
    int len = 0;
    for (;;) {
        const int c = std::fgetc(f);
        if (c == static_cast<unsigned char>(BYTE_QUOTE_CLOSE)) break;
        if (c == EOF || c == '\n' || c == '\0') {
            if (c != EOF) std::ungetc(c, f);  // the damage is noted on the name's line
            return false;
        }
        token[len++] = static_cast<char>(c);
        if (len == QUOTED_TOKEN_MAX) {
            const int next = std::fgetc(f);
            if (next != EOF && next != static_cast<unsigned char>(BYTE_QUOTE_CLOSE)) std::ungetc(next, f);
            break;
        }
    }
    token[len] = '\0';
    token[std::strcspn(token, "\r")] = '\0';
    Copy_Cut(field, token, max);
    return true;
}

bool Read_Padded_Name(FILE* f, char* field, int width) {
    if (!Read_Quoted_Field(f, field, width)) return false;
    Pad_To_Length(field, width);
    return true;
}

bool Factor_Ok(double v) { return std::isfinite(v); }

bool Read_Factors(FILE* f, double* v, int n) {
    for (int i = 0; i < n; ++i)
        if (std::fscanf(f, "%lf", &v[i]) != 1 || !Factor_Ok(v[i])) return false;
    return true;
}

void Copy_Cut(char* field, const char* text, int max) {
    Copy_String_Bounded(field, text ? text : "", static_cast<unsigned>(max + 1));
}

namespace {

constexpr std::string_view kBlanks = " \t\r\v\f";

bool Blank(char c) { return kBlanks.find(c) != std::string_view::npos; }

} // namespace

std::string_view SECTION_LINE::Word() {
    const size_t first = rest_.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        rest_ = {};
        return {};
    }
    rest_.remove_prefix(first);
    size_t end = 0;
    while (end < rest_.size() && !Blank(rest_[end]) && rest_[end] != BYTE_QUOTE_OPEN) ++end;
    const std::string_view word = rest_.substr(0, end);
    rest_.remove_prefix(end);
    return word;
}

bool SECTION_LINE::Int(int* v) {
    const std::string_view before = rest_;
    std::string_view word = Word();
    if (word.size() > 1 && word[0] == '+' && word[1] != '-') word.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc() || end != word.data() + word.size()) {
        rest_ = before;
        return false;
    }
    *v = value;
    return true;
}

bool SECTION_LINE::Ints(int* v, int n) {
    for (int i = 0; i < n; ++i)
        if (!Int(&v[i])) return false;
    return true;
}

bool SECTION_LINE::Factors(double* v, int n) {
    for (int i = 0; i < n; ++i) {
        const std::string_view before = rest_;
        std::string_view word = Word();
        if (word.size() > 1 && word[0] == '+' && word[1] != '-') word.remove_prefix(1);
        double value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (word.empty() || error != std::errc() || end != word.data() + word.size() || !Factor_Ok(value)) {
            rest_ = before;
            return false;
        }
        v[i] = value;
    }
    return true;
}

bool SECTION_LINE::Key(std::string_view key) {
    const std::string_view before = rest_;
    if (Word() == key) return true;
    rest_ = before;
    return false;
}

bool SECTION_LINE::Name(char* field, int max) {
    const size_t open = rest_.find_first_not_of(kBlanks);
    if (open == std::string_view::npos || rest_[open] != BYTE_QUOTE_OPEN) return false;
    const std::string_view body = rest_.substr(open + 1);
    const size_t close = body.find(BYTE_QUOTE_CLOSE);
    // A name ends on its line; a NUL byte in it would end it there and lose the rest.
    if (close == std::string_view::npos || body.substr(0, close).find('\0') != std::string_view::npos) return false;
    // A carriage return ends it too: written back, its rest would make a line of its own.
    std::string name(body.substr(0, std::min(close, body.substr(0, close).find('\r'))));
    Copy_Cut(field, name.c_str(), max);
    rest_ = body.substr(close + 1);
    return true;
}

bool SECTION_LINE::Padded_Name(char* field, int width) {
    if (!Name(field, width)) return false;
    Pad_To_Length(field, width);
    return true;
}

bool SECTION_LINE::Ends() const { return rest_.find_first_not_of(kBlanks) == std::string_view::npos; }

std::string_view SECTION_LINE::Rest() const {
    const size_t first = rest_.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? std::string_view() : rest_.substr(first);
}

namespace {

long g_fault_offset = -1;
long g_left_out_offset = -1;
std::vector<SECTION_SKIP> g_skips;

// The line from the current position to its line end (not taken), or to the end of the
// file; the file then stands behind the line feed. False at the end of the file.
bool Next_Line(FILE* f, std::string* line) {
    line->clear();
    int c = std::fgetc(f);
    if (c == EOF) return false;
    while (c != EOF && c != '\n') {
        line->push_back(static_cast<char>(c));
        c = std::fgetc(f);
    }
    return true;
}

// The line from its first byte that is no blank, without a carriage return at its end.
std::string_view Line_Text(std::string_view line) {
    const size_t first = line.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    line.remove_prefix(first);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

std::string_view Without_Cr(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// What a line is, for where a section's text ends: empty (no byte but the carriage
// return of a CR LF), of blanks only, or one with text.
enum class LINE_LOOK { empty, blanks, text };

LINE_LOOK Look_Of(std::string_view line) {
    if (line.empty() || line == "\r") return LINE_LOOK::empty;
    return line.find_first_not_of(kBlanks) == std::string_view::npos ? LINE_LOOK::blanks : LINE_LOOK::text;
}

bool Keyword_Byte(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'; }

} // namespace

void Note_Section_Fault(FILE* f) {
    if (f) Note_Section_Fault_At(std::ftell(f));
}

void Note_Section_Fault_At(long offset) {
    if (offset >= 0 && g_fault_offset < 0) g_fault_offset = offset;
}

long Item_Start(FILE* f) {
    const int c = Skip_White(f);
    if (c != EOF) std::ungetc(c, f);
    return std::ftell(f);
}

void Note_Section_Left_Out(long offset) {
    if (offset >= 0 && g_left_out_offset < 0) g_left_out_offset = offset;
}

void Note_Section_Skipped(long from, long resumed, std::string what, bool kept) {
    if (from < 0) return;
    g_skips.push_back({std::min(from, resumed), std::max(from, resumed), std::move(what), kept});
}

bool Begins_Section(std::string_view line) {
    if (!line.empty() && line[0] == '#') line.remove_prefix(1);
    size_t n = 0;
    while (n < line.size() && Keyword_Byte(line[n])) ++n;
    if (n < 3 || line[0] < 'A' || line[0] > 'Z') return false;
    if (n < line.size() && line[n] != ' ' && line[n] != '\t' && line[n] != '\r') return false;
    // "TXB" and a number is the length line of a text block, part of the section.
    const std::string_view keyword = line.substr(0, n);
    return !(keyword.substr(0, 3) == "TXB" && keyword.find_first_not_of("0123456789-", 3) == std::string_view::npos);
}

bool Pass_Damaged_Lines(FILE* f, long from, const std::function<bool(std::string_view)>& goes_on, long* resumed) {
    *resumed = from;
    if (!f || from < 0) return false;
    // An item beyond an empty line, or a line that begins a section, is none of the
    // section's: nothing is passed over. Lines of blanks between the item and the text
    // before it belong to the section where that text does.
    long line_begin = from;
    int c = EOF;
    while (line_begin > 0) {
        std::fseek(f, line_begin - 1, SEEK_SET);
        c = std::fgetc(f);
        if (c == '\n') break;
        if (!Blank(static_cast<char>(c))) break;
        --line_begin;
    }
    const bool at_line_start = line_begin == 0 || c == '\n';
    std::fseek(f, from, SEEK_SET);
    std::string line;
    Next_Line(f, &line);  // the item's first line
    if (at_line_start && from == line_begin && Begins_Section(Without_Cr(line))) {
        std::fseek(f, from, SEEK_SET);
        return false;
    }
    bool going_on = false;
    long at = std::ftell(f);  // the line examined
    long blanks_at = -1;      // the first of the lines of blanks just passed
    long text_end = -1;       // the first empty line met (with the lines of blanks before it)
    while (Next_Line(f, &line)) {
        const LINE_LOOK look = Look_Of(line);
        if (Begins_Section(Without_Cr(line))) break;
        if (look == LINE_LOOK::empty) {
            // Where nothing the reading goes on with follows, the section's text ends here.
            if (text_end < 0) text_end = blanks_at >= 0 ? blanks_at : at;
            blanks_at = -1;
            at = std::ftell(f);
            continue;
        }
        if (look == LINE_LOOK::blanks) {
            if (blanks_at < 0) blanks_at = at;
            at = std::ftell(f);
            continue;
        }
        if (goes_on(Line_Text(line))) {
            going_on = true;
            break;
        }
        blanks_at = -1;
        at = std::ftell(f);
    }
    // Lines of blanks right before the end of the section's text are none of its own.
    if (!going_on && text_end >= 0) at = text_end;
    else if (!going_on && blanks_at >= 0) at = blanks_at;
    std::fseek(f, at, SEEK_SET);
    *resumed = at;
    return going_on;
}

bool Skip_Damaged_Item(FILE* f, long from, std::string what, const std::function<bool(std::string_view)>& goes_on) {
    long resumed = from;
    const bool going_on = Pass_Damaged_Lines(f, from, goes_on, &resumed);
    Note_Section_Skipped(from, resumed, std::move(what));
    return going_on;
}

bool Section_Goes_On_After(FILE* f, long at, const std::function<bool(std::string_view)>& goes_on) {
    if (!f || at < 0) return false;
    const long pos = std::ftell(f);
    std::fseek(f, at, SEEK_SET);
    std::string line;
    bool goes = false;
    while (Next_Line(f, &line)) {
        if (Look_Of(line) != LINE_LOOK::text) continue;
        if (Begins_Section(Without_Cr(line))) break;
        if ((goes = goes_on(Line_Text(line)))) break;
    }
    std::fseek(f, pos, SEEK_SET);
    return goes;
}

long Line_After(FILE* f, long at) {
    const long pos = std::ftell(f);
    std::fseek(f, at, SEEK_SET);
    std::string line;
    Next_Line(f, &line);
    const long next = std::ftell(f);
    std::fseek(f, pos, SEEK_SET);
    return next;
}

size_t Section_Text_End(std::string_view bytes, size_t from) {
    size_t blanks_at = std::string_view::npos;
    for (size_t line = from; line < bytes.size();) {
        const size_t feed = bytes.find('\n', line);
        const size_t line_end = feed == std::string_view::npos ? bytes.size() : feed;
        const std::string_view text = bytes.substr(line, line_end - line);
        const LINE_LOOK look = Look_Of(text);
        if (look == LINE_LOOK::empty || Begins_Section(Without_Cr(text)))
            return blanks_at != std::string_view::npos ? blanks_at : line;
        if (look == LINE_LOOK::blanks) {
            if (blanks_at == std::string_view::npos) blanks_at = line;
        } else {
            blanks_at = std::string_view::npos;
        }
        if (feed == std::string_view::npos) break;
        line = feed + 1;
    }
    return blanks_at != std::string_view::npos ? blanks_at : bytes.size();
}

namespace {

// The line the next item begins on, as Peek_Item_Line gives it: where it begins (at),
// and where the line behind it begins (next; for lines of blanks, the line of text they
// stand before). The file stands somewhere behind the position it was at.
std::string Look_At_Item_Line(FILE* f, long* at, long* next) {
    const long pos = std::ftell(f);
    bool line_start = pos == 0;
    if (!line_start) {
        std::fseek(f, pos - 1, SEEK_SET);
        line_start = std::fgetc(f) == '\n';
    }
    *at = *next = pos;
    std::string line;
    if (!line_start) {
        // The rest of a line the reading stands in (behind a name or a keyword's number):
        // what stands on it is the next item's, blanks only are passed over.
        Next_Line(f, &line);
        const size_t first = line.find_first_not_of(kBlanks);
        if (first != std::string::npos) {
            *at = pos + static_cast<long>(first);
            *next = std::ftell(f);
            return std::string(Line_Text(line));
        }
    }
    long blanks_at = -1;  // the first of the lines of blanks met
    for (;;) {
        const long line_begin = std::ftell(f);
        if (!Next_Line(f, &line)) {
            *at = blanks_at >= 0 ? blanks_at : line_begin;
            return std::string();
        }
        const LINE_LOOK look = Look_Of(line);
        if (look == LINE_LOOK::blanks) {
            if (blanks_at < 0) blanks_at = line_begin;
            continue;
        }
        if (look == LINE_LOOK::empty) {  // the section's text ends
            *at = blanks_at >= 0 ? blanks_at : line_begin;
            return std::string();
        }
        if (blanks_at >= 0) {
            // Lines of blanks that more of the section follows are a damaged line; before
            // another section's line they end the section's text.
            *at = blanks_at;
            *next = line_begin;
            return Begins_Section(Without_Cr(line)) ? std::string() : std::string(SECTION_BLANK_LINE);
        }
        *at = line_begin + static_cast<long>(line.find_first_not_of(kBlanks));
        *next = std::ftell(f);
        return std::string(Line_Text(line));
    }
}

} // namespace

std::string Peek_Item_Line(FILE* f, long* item_at) {
    const long pos = std::ftell(f);
    long at = 0, next = 0;
    std::string line = Look_At_Item_Line(f, &at, &next);
    std::fseek(f, pos, SEEK_SET);
    if (item_at) *item_at = at;
    return line;
}

std::string Take_Item_Line(FILE* f, long* item_at) {
    const long pos = std::ftell(f);
    long at = 0, next = 0;
    std::string line = Look_At_Item_Line(f, &at, &next);
    std::fseek(f, line.empty() ? pos : next, SEEK_SET);
    if (item_at) *item_at = at;
    return line;
}

bool Read_Line_Decimals(FILE* f, int* v, int n) {
    long at = 0;
    const std::string line = Take_Item_Line(f, &at);
    SECTION_LINE fields(line);
    std::vector<int> read(static_cast<size_t>(std::max(n, 0)));
    if (!line.empty() && fields.Ints(read.data(), n) && fields.Ends()) {
        std::copy(read.begin(), read.end(), v);
        return true;
    }
    std::fseek(f, at, SEEK_SET);
    return false;
}

bool Read_Line_Name(FILE* f, char* field, int max) {
    long at = 0;
    const std::string line = Take_Item_Line(f, &at);
    SECTION_LINE fields(line);
    if (!line.empty() && fields.Name(field, max) && fields.Ends()) return true;
    std::fseek(f, at, SEEK_SET);
    return false;
}

void Clear_Section_Fault() {
    g_fault_offset = -1;
    g_left_out_offset = -1;
    g_skips.clear();
}

long Section_Fault_Offset() {
    long first = g_fault_offset;
    for (const SECTION_SKIP& s : g_skips)
        if (first < 0 || s.from < first) first = s.from;
    return first;
}

long Section_Stop_Offset() { return g_fault_offset; }

const std::vector<SECTION_SKIP>& Section_Skips() { return g_skips; }

long Section_Left_Out_Offset() { return g_left_out_offset; }

void Write_Quoted_Line(FILE* f, const char* text) {
    // A line end in a name is written as '?' (Quoted_Text_Byte): the name never makes a
    // line of its own, which the next reading would take for what it says (a section's
    // keyword, a number), and keeps what follows it.
    Write_Quoted_String(f, text);
    std::fputc('\n', f);
}
