#include "section_io.h"

#include <algorithm>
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
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    line.remove_prefix(first);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

std::string_view Without_Cr(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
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

void Note_Section_Skipped(long from, long resumed, std::string what) {
    if (from < 0) return;
    g_skips.push_back({std::min(from, resumed), std::max(from, resumed), std::move(what)});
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
    // section's: nothing is passed over.
    long begin = from;
    int c = EOF;
    while (begin > 0) {
        std::fseek(f, begin - 1, SEEK_SET);
        c = std::fgetc(f);
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') break;
        --begin;
    }
    long feed = -1;  // the first line feed behind the text before the item
    for (long at = begin; at < from; ++at) {
        std::fseek(f, at, SEEK_SET);
        c = std::fgetc(f);
        if (c != '\n') continue;
        if (feed >= 0 || begin == 0) {
            *resumed = begin == 0 && feed < 0 ? 0 : feed + 1;
            std::fseek(f, *resumed, SEEK_SET);
            return false;
        }
        feed = at;
    }
    std::fseek(f, from, SEEK_SET);
    std::string line;
    Next_Line(f, &line);  // the item's first line
    if ((from == begin ? begin == 0 : feed == from - 1) && Begins_Section(Without_Cr(line))) {
        std::fseek(f, from, SEEK_SET);
        return false;
    }
    bool going_on = false;
    long at = std::ftell(f);
    while (Next_Line(f, &line)) {
        const std::string_view text = Line_Text(line);
        if (text.empty() || Begins_Section(Without_Cr(line))) break;
        if (goes_on(text)) {
            going_on = true;
            break;
        }
        at = std::ftell(f);
    }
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

std::string Peek_Item_Line(FILE* f, long* item_at) {
    const long pos = std::ftell(f);
    long line_begin = -1;  // the first byte of the line when it held only blanks so far
    if (pos == 0) {
        line_begin = 0;
    } else {
        std::fseek(f, pos - 1, SEEK_SET);
        if (std::fgetc(f) == '\n') line_begin = pos;
    }
    std::string line;
    long at = pos;
    for (;;) {
        const int c = std::fgetc(f);
        if (c == '\n') {
            if (line_begin >= 0) {  // an empty line: the section's text ends
                at = line_begin;
                break;
            }
            line_begin = std::ftell(f);
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r') continue;
        if (c == EOF) {
            at = std::ftell(f);
            break;
        }
        at = std::ftell(f) - 1;
        line.push_back(static_cast<char>(c));
        std::string rest;
        Next_Line(f, &rest);
        line += rest;
        break;
    }
    std::fseek(f, pos, SEEK_SET);
    if (item_at) *item_at = at;
    return std::string(Line_Text(line));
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
