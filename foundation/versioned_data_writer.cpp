// Writer of the versioned text data files.
#include <cstring>
#include <string>

#include "c_numeric_locale.h"
#include "ttool_output.h"
#include "versioned_data.h"

namespace {

constexpr char EMPTY_MARKER_OUT[] = "!\xA7$%&/()=?";
// One byte below DATA_TOKEN_MAX, so a full token still fits the reader's width.
constexpr int TEXT_TOKEN_MAX = 254;

// The current output file, returned by reference so that Write_Data_Version can set it; the other
// writers only use it, and none closes it.
FILE*& Out() {
    static FILE* file = nullptr;
    return file;
}

int Result(int written) { return written < 0 ? -1 : 0; }

// The token of a 't' text: blanks (and the other white space, which would split the
// token) become 0x8C, the diameter sign the pair 0x8C 0x01; at most 254 bytes, never
// ending inside a pair; the empty text becomes the marker.
std::string Text_Token(const char* text) {
    std::string token;
    for (const char* p = text ? text : ""; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        const bool pair = c == DATA_DIAMETER_BYTE;
        // With 253 bytes stored, a diameter sign would make 255, so the text ends there. Half a
        // pair would read back as a blank.
        if (token.size() + (pair ? 2u : 1u) > static_cast<size_t>(TEXT_TOKEN_MAX)) break;
        if (pair) {
            token += static_cast<char>(DATA_DIAMETER_BYTE);
            token += static_cast<char>(DATA_DIAMETER_MARK);
        } else if (c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r') {
            // Reading turns each of these into a blank, so a tab or line feed does not come back
            // as itself.
            token += static_cast<char>(DATA_DIAMETER_BYTE);
        } else {
            token += static_cast<char>(c);
        }
    }
    return token.empty() ? std::string(EMPTY_MARKER_OUT) : token;
}

} // namespace

int Write_Data_Version(FILE* file, double version) {
    // Set before the test: passing null also detaches the earlier file, and later writes then
    // report failure.
    Out() = file;
    if (!file) return 1;
    C_Numeric_Locale c_locale;
    return Result(std::fprintf(file, " %lf  # Datenversionsnummer\n", version));
}

int Write_Struct_Version(double version) {
    if (!Out()) return 1;
    C_Numeric_Locale c_locale;
    return Result(std::fprintf(Out(), " %lf # Strukturversionsnummer\n", version));
}

int Write_Comment_Line(const char* text) {
    if (!Out()) return 1;
    return Result(std::fprintf(Out(), "# %s\n", text ? text : ""));
}

int Write_Typed_Value(const void* value, char type) {
    FILE* f = Out();
    if (!f) return 1;
    C_Numeric_Locale c_locale;
    switch (type) {
    case 'c': return Result(std::fprintf(f, " %c ", *static_cast<const char*>(value)));
    // Keeps seven significant digits: 1234.56789 is written as 1.234568e+03.
    case 'd': return Result(std::fprintf(f, " %e ", *static_cast<const double*>(value)));
    case 'i': return Result(std::fprintf(f, " %d ", *static_cast<const int*>(value)));
    // Written as it stands, so the caller must pass a word that is neither empty nor holds blanks;
    // otherwise the reader's values shift against the written ones.
    case 's': return Result(std::fprintf(f, " %s ", static_cast<const char*>(value)));
    case 't': return Result(std::fprintf(f, " %s ", Text_Token(static_cast<const char*>(value)).c_str()));
    default: return 1;
    }
}

int Write_Placeholder_Value(char type) {
    const char c = '*';
    const double d = -1.0;
    const int i = 0;
    switch (type) {
    case 'c': return Write_Typed_Value(&c, 'c');
    case 'd': return Write_Typed_Value(&d, 'd');
    case 'i': return Write_Typed_Value(&i, 'i');
    case 's':
    // The asterisks need no encoding, so the plain word serves 't' too and reads back as "***",
    // not as empty.
    case 't': return Write_Typed_Value("***", 's');
    default: return 1;
    }
}

int Write_Newline() {
    // -1 here, since 1 is the count for success.
    if (!Out()) return -1;
    return std::fprintf(Out(), "\n");
}

int Write_Long_Text(char** text) {
    FILE* f = Out();
    if (!f) return 1;
    const char* t = text && *text ? *text : "";
    const int length = static_cast<int>(std::strlen(t));
    // The blank that ends the 'i' format is the separator the long-text reader drops. A null or
    // empty text writes length 0, which reads back as null.
    if (Write_Typed_Value(&length, 'i') != 0) return 1;
    if (std::fwrite(t, 1, static_cast<size_t>(length), f) != static_cast<size_t>(length)) return 1;
    return std::fprintf(f, "\n") < 0 ? 1 : 0;
}

int Encode_Text_Value(char* text) {
    // The buffer needs room for two bytes even when the text is empty; the loop then turns this
    // blank into 0x8C.
    if (text[0] == '\0') std::strcpy(text, " ");
    for (char* p = text; *p; ++p)
        if (*p == ' ') *p = static_cast<char>(DATA_DIAMETER_BYTE);
    return static_cast<int>(std::strlen(text));
}

FILE* Data_Writer_File() { return Out(); }
void Data_Writer_Noop() {}
