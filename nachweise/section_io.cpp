#include "section_io.h"

#include <cmath>
#include <cstring>
#include <string>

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

void Clear_Section_Fault() {
    g_fault_offset = -1;
    g_left_out_offset = -1;
}

long Section_Fault_Offset() { return g_fault_offset; }

long Section_Left_Out_Offset() { return g_left_out_offset; }

void Write_Quoted_Line(FILE* f, const char* text) {
    // A line end in a name is written as '?' (Quoted_Text_Byte): the name never makes a
    // line of its own, which the next reading would take for what it says (a section's
    // keyword, a number), and keeps what follows it.
    Write_Quoted_String(f, text);
    std::fputc('\n', f);
}
