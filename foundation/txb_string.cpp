#include "txb_string.h"

#include <climits>
#include <cstring>

#include "core_charset.h"
#include "counted_alloc.h"
#include "textfile.h"

namespace {

constexpr int kQuoteOpen = static_cast<unsigned char>(BYTE_QUOTE_OPEN);
constexpr int kQuoteClose = static_cast<unsigned char>(BYTE_QUOTE_CLOSE);

// The text of a block as it is read: grows with the chunks up to the announced length,
// so a damaged length never sizes an allocation by itself.
class Block_Text {
public:
    explicit Block_Text(int length) : length_(length) {}
    ~Block_Text() { Dbg_Free(__FILE__, __LINE__, "TXB", text_); }
    Block_Text(const Block_Text&) = delete;
    Block_Text& operator=(const Block_Text&) = delete;

    bool Start() {
        capacity_ = length_ < TXB_FIRST_CAPACITY ? length_ : TXB_FIRST_CAPACITY;
        text_ = static_cast<char*>(Dbg_Malloc(__FILE__, __LINE__, "TXB", static_cast<size_t>(capacity_) + 1));
        if (text_) text_[0] = '\0';
        return text_ != nullptr;
    }
    int Missing() const { return length_ - filled_; }
    // Appends the chunk's first got bytes (0x01 as a line feed); false when memory is short.
    bool Append(const char* chunk, int got) {
        if (filled_ + got > capacity_) {
            const int grown = capacity_ > length_ / 2 ? length_ : 2 * capacity_;
            char* larger = static_cast<char*>(Dbg_Realloc(__FILE__, __LINE__, "TXB", text_, static_cast<size_t>(grown) + 1));
            if (!larger) return false;
            text_ = larger;
            capacity_ = grown;
        }
        for (int i = 0; i < got; ++i) text_[filled_ + i] = chunk[i] == TXB_LINE_FEED ? '\n' : chunk[i];
        filled_ += got;
        text_[filled_] = '\0';
        return true;
    }
    // The text for the caller; null when nothing of it came.
    char* Release() {
        if (!text_ || text_[0] == '\0') return nullptr;
        char* out = text_;
        text_ = nullptr;
        return out;
    }

private:
    int length_;
    int capacity_ = 0;
    int filled_ = 0;
    char* text_ = nullptr;
};

// Blanks and line ends (LF or CR LF) before "TXB"; false (the character consumed) when
// another character stands there.
bool At_Length_Line(FILE* f, bool put_back) {
    int c = 0;
    while ((c = std::fgetc(f)) == ' ' || c == '\n' || At_Cr_Lf(f, c)) {}
    if (c == 'T') return true;
    if (put_back && c != EOF) std::ungetc(c, f);
    return false;
}

// The length behind "TXB" on its own line: blanks or tabs, then a decimal number.
// False for anything else (the file stays at the byte that is not part of it).
bool Read_Length_On_Its_Line(FILE* f, int* length) {
    for (const char* expected = "XB"; *expected; ++expected) {
        const int c = std::fgetc(f);
        if (c != *expected) {
            if (c != EOF) std::ungetc(c, f);
            return false;
        }
    }
    int c = 0;
    while ((c = std::fgetc(f)) == ' ' || c == '\t') {}
    const bool negative = c == '-';
    if (c == '-' || c == '+') c = std::fgetc(f);
    long long value = 0;
    int digits = 0;
    for (; c >= '0' && c <= '9'; c = std::fgetc(f), ++digits) {
        value = value * 10 + (c - '0');
        if (value > INT_MAX) return false;
    }
    if (c != EOF) std::ungetc(c, f);
    if (digits == 0) return false;
    *length = static_cast<int>(negative ? -value : value);
    return true;
}

// One chunk that may not leave its line: its bytes up to the closing byte, at most
// room of them. False at damage: no opening byte, the line or the file ending before
// the closing byte, a NUL byte, more bytes than room; the file then stands at the
// damage, on its line.
bool Read_Chunk_On_Its_Line(FILE* f, char* chunk, int room, int* got) {
    *got = 0;
    int c = 0;
    while ((c = std::fgetc(f)) == ' ' || c == '\t' || c == '\n' || At_Cr_Lf(f, c)) {}
    if (c != kQuoteOpen) {
        if (c != EOF) std::ungetc(c, f);
        return false;
    }
    for (;;) {
        c = std::fgetc(f);
        if (c == kQuoteClose) return true;
        if (c == EOF) return false;
        if (c == '\n' || c == '\0' || *got == room) {
            std::ungetc(c, f);
            return false;
        }
        chunk[(*got)++] = static_cast<char>(c);
    }
}

// Past the blanks, tabs and line ends (a carriage return of a CR LF file too) before a
// chunk: the position of what stands there (-1 where the file cannot tell it).
long Chunk_Start(FILE* f) {
    int c = 0;
    while ((c = std::fgetc(f)) == ' ' || c == '\t' || c == '\r' || c == '\n') {}
    if (c != EOF) std::ungetc(c, f);
    return std::ftell(f);
}

} // namespace

int Write_TXB_String(FILE* f, const char* text) {
    if (!f) return -1;
    const size_t n = text ? std::strlen(text) : 0;
    int result = std::fprintf(f, "TXB%d\n", static_cast<int>(n));
    bool failed = result < 0;
    for (size_t at = 0; at < n; at += TXB_CHUNK_MAX) {
        const size_t end = at + TXB_CHUNK_MAX < n ? at + TXB_CHUNK_MAX : n;
        if (std::fputc(kQuoteOpen, f) == EOF) failed = true;
        for (size_t i = at; i < end; ++i) {
            // A quote byte would end the chunk early: its line's rest would be lost.
            const char c = text[i] == '\n' ? TXB_LINE_FEED : Quoted_Text_Byte(text[i]);
            if (std::fputc(static_cast<unsigned char>(c), f) == EOF) failed = true;
        }
        result = std::fprintf(f, "%c\n", BYTE_QUOTE_CLOSE);
        if (result < 0) failed = true;
    }
    return failed ? -1 : result;
}

char* Read_TXB_String(FILE* f) {
    if (!f || !At_Length_Line(f, false)) return nullptr;
    int length = 0;
    if (std::fscanf(f, "XB%d", &length) != 1 || length <= 0) return nullptr;
    Block_Text text(length);
    if (!text.Start()) return nullptr;
    char chunk[QUOTED_TOKEN_MAX + 1];
    for (int chunks = 0; text.Missing() > 0 && chunks < TXB_CHUNKS_MAX; ++chunks) {
        int got = Read_Quoted_Token(f, chunk);
        if (got < 0) break;
        if (got > text.Missing()) got = text.Missing();
        if (!text.Append(chunk, got)) return nullptr;
    }
    return text.Release();
}

char* Read_TXB_String_In_Lines(FILE* f, bool* damaged) {
    *damaged = false;
    if (!f) return nullptr;
    int length = 0;
    if (!At_Length_Line(f, true) || !Read_Length_On_Its_Line(f, &length)) {
        *damaged = true;
        return nullptr;
    }
    if (length <= 0) return nullptr;
    Block_Text text(length);
    if (!text.Start()) return nullptr;
    // The writer cuts the text into chunks of TXB_CHUNK_MAX bytes, the last one holding
    // the rest: a chunk of any other length is none of the block's. Where the block's
    // chunks were lost, that is the line of whatever follows (another program's name
    // would otherwise be taken for the text's rest, be it shorter than a chunk or not).
    // The chunks taken whole make the text; the block ends before the first one it
    // cannot take, which stays with its line in the file.
    char chunk[TXB_CHUNK_MAX + 1];
    for (int chunks = 0; text.Missing() > 0; ++chunks) {
        const int expected = text.Missing() < TXB_CHUNK_MAX ? text.Missing() : TXB_CHUNK_MAX;
        const long at = Chunk_Start(f);
        int got = 0;
        if (chunks == TXB_CHUNKS_MAX || !Read_Chunk_On_Its_Line(f, chunk, expected, &got) || got != expected) {
            if (at >= 0) std::fseek(f, at, SEEK_SET);
            *damaged = true;
            break;
        }
        if (!text.Append(chunk, got)) return nullptr;
    }
    return text.Release();
}
