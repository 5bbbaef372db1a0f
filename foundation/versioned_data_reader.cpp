// Reader of the versioned text data files.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "c_numeric_locale.h"
#include "core_charset.h"
#include "counted_alloc.h"
#include "messages.h"
#include "numeric.h"
#include "versioned_data.h"

namespace {

// An empty text needs a token of its own, since Read_Token reports zero bytes as a failure. The
// bytes must equal EMPTY_MARKER_OUT in the writer, or empty texts come back as the marker itself.
constexpr char EMPTY_MARKER[] = "!\xA7$%&/()=?";
constexpr int SKIP_TOKEN_MAX = 315;

// State shared by all reader functions. Read_Data_Version alone sets file, and nothing here closes
// it. versions[index] is the version that reads are compared with; index stays within 0 and
// DATA_VERSION_DEPTH - 1, because both pushes test the bound and the pop stops at 0.
struct Reader {
    FILE* file = nullptr;
    double versions[DATA_VERSION_DEPTH] = {};
    int index = 0;
};

Reader& R() {
    static Reader reader;
    return reader;
}

// Skips every byte below '!' and every comment; false at the end of the file.
bool Skip_To_Value(FILE* f) {
    for (;;) {
        const int c = std::fgetc(f);
        if (c == EOF) return false;
        // '#' opens a comment only where a value could begin; inside a token Read_Token keeps it
        // as an ordinary byte.
        if (c == '#') {
            int d;
            while ((d = std::fgetc(f)) != EOF && d != '\n') {
            }
            continue;
        }
        // fgetc gives bytes as 0 to 255, so 0x8C (140) starts a value. The byte is put back for
        // the caller to read.
        if (c >= '!') {
            std::ungetc(c, f);
            return true;
        }
    }
}

// 0x01 is not an end, which keeps the pair 0x8C 0x01 together inside a token.
bool Is_Token_End(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// One blank-free token of at most max bytes into out (max + 1 bytes); a longer token
// is a read error (its rest is not consumed).
bool Read_Token(FILE* f, char* out, int max) {
    if (!f || !Skip_To_Value(f)) return false;
    int n = 0;
    for (;;) {
        const int c = std::fgetc(f);
        if (c == EOF) break;
        if (Is_Token_End(c)) {
            std::ungetc(c, f);
            break;
        }
        // With max 255, a token of exactly 255 bytes passes, as an end or the end of the file
        // follows; a 256th byte fails, and out then holds the first 255, terminated.
        if (n == max) {
            std::ungetc(c, f);
            out[n] = '\0';
            return false;
        }
        out[n++] = static_cast<char>(c);
    }
    out[n] = '\0';
    return n > 0;
}

bool Read_Number(FILE* f, const char* format, void* out) {
    if (!f || !Skip_To_Value(f)) return false;
    // Must live until fscanf is done: where the locale has a decimal comma, "1.2" would be read as
    // 1.
    C_Numeric_Locale c_locale;
    return std::fscanf(f, format, out) == 1;
}

void Old_Program_Message() { Message_Printf_Mode(0, "%s", "Alte Programmversion -> kann Daten nicht lesen!"); }

int Round_Half_Away(double v) { return static_cast<int>(std::lround(v)); }

// A 't' token as the text it stands for.
void Text_From_Token(char* text) {
    if (std::strcmp(text, EMPTY_MARKER) == 0)
        text[0] = '\0';
    else
        Decode_Text_Value(text);
}

int Read_Value(void* out, char type, int token_max) {
    FILE* f = R().file;
    switch (type) {
    case 'c': {
        if (!f || !Skip_To_Value(f)) return 1;
        const int c = std::fgetc(f);
        if (c == EOF) return 1;
        *static_cast<char*>(out) = static_cast<char>(c);
        return 0;
    }
    case 'd': return Read_Number(f, "%lf", out) ? 0 : 1;
    case 'i': return Read_Number(f, "%d", out) ? 0 : 1;
    case 's': return Read_Token(f, static_cast<char*>(out), token_max) ? 0 : 1;
    case 't':
        if (!Read_Token(f, static_cast<char*>(out), token_max)) return 1;
        Text_From_Token(static_cast<char*>(out));
        return 0;
    default: return 1;
    }
}

} // namespace

int Read_Data_Version(FILE* file, double program_version) {
    Reader& r = R();
    r.file = file;
    r.index = 0;
    double v = 0.0;
    if (!Read_Number(file, "%lf", &v)) return 1;
    r.versions[0] = v;
    if (v == -1.0) return -1;
    if (program_version < v) {
        Old_Program_Message();
        return 2;
    }
    return 0;
}

int Check_Data_Version(double program_version) {
    Reader& r = R();
    // Tested before reading, so a full stack leaves the file position and the versions as they
    // were.
    if (r.index + 1 >= DATA_VERSION_DEPTH) return 1;
    double v = 0.0;
    if (!Read_Number(r.file, "%lf", &v)) return 1;
    // Pushed before the comparison: after a return of 2 the version is on the stack and needs its
    // Pop_Data_Version as after 0, while a return of 1 has pushed nothing.
    r.versions[++r.index] = v;
    if (program_version < v) {
        Old_Program_Message();
        return 2;
    }
    return 0;
}

void Pop_Data_Version() {
    if (R().index > 0) --R().index;
}

double Current_Data_Version() { return R().versions[R().index]; }
void Set_Current_Data_Version(double version) { R().versions[R().index] = version; }

void Push_Data_Version(double version) {
    Reader& r = R();
    if (r.index + 1 < DATA_VERSION_DEPTH) ++r.index;
    r.versions[r.index] = version;
}

int Read_Versioned_Value(void* out, char type, double value_version, double default_value) {
    // An exact comparison, unlike Reaches. In a record of version 1.1, a value of version 1.2
    // takes its default and the file position does not move.
    if (value_version > Current_Data_Version()) {
        switch (type) {
        case 'c':
        case 's':
        case 't': *static_cast<char*>(out) = '\0'; return 0;
        case 'd': *static_cast<double*>(out) = default_value; return 0;
        case 'i': *static_cast<int*>(out) = Round_Half_Away(default_value); return 0;
        default: return 1;
        }
    }
    return Read_Value(out, type, DATA_TOKEN_MAX);
}

int Skip_Versioned_Value(char type, double value_version) {
    if (value_version > Current_Data_Version()) return 0;
    // Aligned because 'd' stores a double here; the extra byte is for the terminator of a token.
    alignas(double) char scratch[SKIP_TOKEN_MAX + 1];
    return Read_Value(scratch, type, SKIP_TOKEN_MAX);
}

// The current version is never greater than itself, so the value is always read.
int Skip_Value(char type) { return Skip_Versioned_Value(type, Current_Data_Version()); }

namespace {
// Rounding absorbs small differences: at version 1.2, 1.204 counts as reached (-0.004 becomes 0),
// 1.21 does not (-0.01).
bool Reaches(double version) { return Round_to_Digits(Current_Data_Version() - version, 2) >= 0.0; }
} // namespace

int Read_Versioned_Text(char* out, double version, const char* default_text) {
    if (Reaches(version)) return Read_Value(out, 't', DATA_TOKEN_MAX);
    // The default is copied as it stands, without decoding; out must have room for it and its
    // terminator.
    std::strcpy(out, default_text ? default_text : "");
    return 0;
}

int Read_Versioned_Long_Text(char** text, double version, const char* default_text) {
    // Freed before anything can fail, so after every return *text is null or a new block that the
    // caller owns. It must come from the counted allocator.
    Counted_Free(*text);
    *text = nullptr;
    FILE* f = R().file;
    if (!f) return 1;
    if (!Reaches(version)) {
        if (default_text) *text = Counted_Strdup(default_text);
        return 0;
    }
    int length = 0;
    if (!Read_Number(f, "%d", &length)) return 1;
    if (length <= 0) return 0;
    // Exactly one byte: "abc" is written as " 3 abc", and without this step the text would be "
    // ab". The bytes are then read raw, so blanks, '#' and line feeds in them survive.
    std::fgetc(f); // the separator after the length
    char* block = static_cast<char*>(Counted_Realloc(nullptr, length + 1, 0));
    const size_t got = std::fread(block, 1, static_cast<size_t>(length), f);
    // A short read still hands over what arrived, terminated, along with the return of 1.
    block[got] = '\0';
    *text = block;
    return got == static_cast<size_t>(length) ? 0 : 1;
}

int Read_Int() {
    int v = 0;
    return Read_Number(R().file, "%d", &v) ? v : 1;
}

int Read_Versioned_Int(double version, double default_value) {
    if (version > Current_Data_Version()) return Round_Half_Away(default_value);
    return Read_Int();
}

int Data_File_Tell() { return R().file ? static_cast<int>(std::ftell(R().file)) : -1; }
int Data_File_Seek(int offset) { return R().file ? std::fseek(R().file, offset, SEEK_SET) : -1; }
FILE* Data_Reader_File() { return R().file; }

// Works in place because the output never gets ahead of the input. Example: a 0x8C b 0x8C 0x01
// becomes a, blank, b, 0x8C.
int Decode_Text_Value(char* text) {
    char* out = text;
    for (const char* in = text; *in; ++in) {
        const unsigned char c = static_cast<unsigned char>(*in);
        // Looking at in[1] stays inside the text, as it is at worst the terminator.
        if (c == DATA_DIAMETER_BYTE && static_cast<unsigned char>(in[1]) == DATA_DIAMETER_MARK) {
            *out++ = static_cast<char>(DATA_DIAMETER_BYTE);
            ++in;
        } else {
            *out++ = c == DATA_DIAMETER_BYTE ? ' ' : *in;
        }
    }
    *out = '\0';
    // Counterpart of Encode_Text_Value, which stores an empty text as one blank.
    if (std::strcmp(text, " ") == 0) text[0] = '\0';
    return static_cast<int>(std::strlen(text));
}
