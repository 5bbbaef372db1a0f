#include "textfile.h"

#include <cstring>
#include <string>

namespace {

bool Is_Skipped_White(int c) { return c == ' ' || c == '\t' || c == '\n'; }

// Reads the rest of the current line up to and including its line feed.
void Skip_Rest_Of_Line(FILE* f) {
    int c;
    do c = std::fgetc(f);
    while (c != EOF && c != '\n');
}

// Reads one line into buf (at most size - 1 characters, line feed kept when it fits)
// and skips the rest of a longer line; false at the end of the file. Whether the line
// feed came is seen from the bytes read, not from the text's length: a NUL byte in the
// line would end the text early and pass the next line off as this line's rest.
bool Read_Line_Skipping_Rest(FILE* f, char* buf, int size) {
    int len = 0;
    int c = 0;
    while (len < size - 1 && (c = std::fgetc(f)) != EOF) {
        buf[len++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    buf[len] = '\0';
    if (len == 0 && c == EOF) return false;
    if (c != '\n' && c != EOF) Skip_Rest_Of_Line(f);
    return true;
}

// Reads the characters of a string body up to close or the end of the file into buf,
// at most max of them; returns how many were stored. The closing byte is consumed.
// With stop_at_max the reading stops after max characters (the rest stays unread,
// except a closing byte right behind them); else the rest is skipped up to close.
int Read_String_Body(FILE* f, char* buf, int max, unsigned char close, bool stop_at_max) {
    int len = 0;
    for (;;) {
        if (len == max && stop_at_max) {
            const int c = std::fgetc(f);
            if (c != EOF && c != close) std::ungetc(c, f);
            break;
        }
        const int c = std::fgetc(f);
        if (c == EOF || c == close) break;
        if (len < max) buf[len++] = static_cast<char>(c);
    }
    buf[len] = '\0';
    return len;
}

// A text between the quote bytes never holds one of them: it would end (or, for other
// readers, open) the text early and take what follows for its rest. The bytes go out in
// chunks of a buffer on the stack, not through a formatted print of a copy of the text:
// the sections write a name on every line of thousands, and that cost more than the
// line's numbers.
int Write_Framed(FILE* f, const char* text, char open, char close) {
    if (!f) return 1;
    const bool quoted = open == BYTE_QUOTE_OPEN && close == BYTE_QUOTE_CLOSE;
    char chunk[256];
    size_t used = 0;
    bool written = true;
    const auto put = [&](char c) {
        chunk[used++] = c;
        if (used < sizeof chunk) return;
        written = written && std::fwrite(chunk, 1, used, f) == used;
        used = 0;
    };
    put(open);
    for (const char* p = text ? text : ""; *p; ++p) put(quoted ? Quoted_Text_Byte(*p) : *p);
    put(close);
    written = written && std::fwrite(chunk, 1, used, f) == used;
    return written ? 0 : 1;
}

// Parses up to n numbers of one kind from a line; the rest become 0.
template <class T>
void Parse_Line_Numbers(const char* line, T* v, int n, const char* format) {
    int i = 0;
    const char* p = line;
    for (; i < n; ++i) {
        int used = 0;
        if (std::sscanf(p, format, &v[i], &used) != 1) break;
        p += used;
    }
    for (; i < n; ++i) v[i] = 0;
}

template <class T>
int Read_Line_Numbers(FILE* f, T* v, int n, const char* format) {
    char line[200];
    if (n < 0) n = 0;
    if (!f || !Read_Line_Skipping_Rest(f, line, sizeof line)) {
        for (int i = 0; v && i < n; ++i) v[i] = 0;
        return 0;
    }
    if (v) Parse_Line_Numbers(line, v, n, format);
    return 1;
}

template <class T>
int Read_Stream_Numbers(FILE* f, T* v, int n, const char* format) {
    if (!f || !v || n <= 0) return 0;
    int i = 0;
    while (i < n && std::fscanf(f, format, &v[i]) == 1) ++i;
    for (int k = i; k < n; ++k) v[k] = 0;
    return i;
}

} // namespace

int Find_Keyword_Line(const char* keyword, FILE* f, int* value) {
    if (!keyword || !f) return 0;
    std::rewind(f);
    const size_t klen = std::strlen(keyword);
    char line[512];
    while (Read_Line_Skipping_Rest(f, line, sizeof line)) {
        if (std::strncmp(line, keyword, klen) != 0) continue;
        if (value) std::sscanf(line + klen, "%d", value);
        return 1;
    }
    return 0;
}

int Find_Line_Beginning(FILE* f, const char* text, int from_start) {
    if (!f || !text || !*text) return 0;
    if (from_start) std::rewind(f);
    size_t want = std::strlen(text);
    if (want > 100) want = 100;
    char head[101];
    for (;;) {
        size_t got = 0;
        int c = 0;
        while (got < want && (c = std::fgetc(f)) != EOF && c != '\n') head[got++] = static_cast<char>(c);
        if (got == want) {
            Skip_Rest_Of_Line(f);
            if (std::memcmp(head, text, want) == 0) return 1;
        } else if (c == EOF) {
            return 0;
        }
    }
}

void Skip_Line(FILE* f) {
    if (f) Skip_Rest_Of_Line(f);
}

char* Read_Line_No_Newline(char* buf, int size, FILE* f) {
    if (!buf || size < 1 || !f) return nullptr;
    if (!std::fgets(buf, size, f)) return nullptr;
    size_t len = std::strlen(buf);
    if (len > 0 && buf[len - 1] == '\n') buf[--len] = '\0';
    if (len > 0 && buf[len - 1] == '\r') buf[--len] = '\0';
    return buf;
}

int Read_Line_Bounded(FILE* f, char* buf, int size) {
    if (!buf || size < 1) return -1;
    buf[0] = '\0';
    if (!f) return 1;
    int len = 0;
    int c;
    while ((c = std::fgetc(f)) != EOF && c != '\n')
        if (len < size - 1) buf[len++] = static_cast<char>(c);
    if (len > 0 && buf[len - 1] == '\r' && (c == '\n' || c == EOF)) --len;
    buf[len] = '\0';
    return len + 1;
}

bool At_Cr_Lf(FILE* f, int c) {
    if (c != '\r' || !f) return false;
    const int next = std::fgetc(f);
    if (next != EOF) std::ungetc(next, f);
    return next == '\n';
}

int Skip_White(FILE* f) {
    if (!f) return EOF;
    int c;
    do c = std::fgetc(f);
    while (Is_Skipped_White(c) || At_Cr_Lf(f, c));
    return c;
}

int Skip_White_Chars(FILE* f) { return Skip_White(f); }

int Read_Quoted_Token(FILE* f, char* buf) {
    if (!f || !buf) return -1;
    if (Skip_White(f) != static_cast<unsigned char>(BYTE_QUOTE_OPEN)) return -1;
    return Read_String_Body(f, buf, QUOTED_TOKEN_MAX, static_cast<unsigned char>(BYTE_QUOTE_CLOSE), true);
}

int Read_Quoted_Name(FILE* f, char* buf) {
    if (!buf) return 0;
    buf[0] = '\0';
    if (!f || Skip_White(f) != static_cast<unsigned char>(BYTE_QUOTE_OPEN)) return 0;
    // A name may hold 99 characters; the 100th byte read without the closing byte
    // ends the name (it is dropped), and the rest stays in the file.
    char name[QUOTED_NAME_MAX + 2];
    const int len = Read_String_Body(f, name, QUOTED_NAME_MAX + 1, static_cast<unsigned char>(BYTE_QUOTE_CLOSE), true);
    std::memcpy(buf, name, static_cast<size_t>(len > QUOTED_NAME_MAX ? QUOTED_NAME_MAX : len));
    buf[len > QUOTED_NAME_MAX ? QUOTED_NAME_MAX : len] = '\0';
    return len > QUOTED_NAME_MAX ? QUOTED_NAME_MAX : len;
}

std::string Quotable_Text(const char* text) {
    std::string out(text ? text : "");
    for (char& c : out) c = Quoted_Text_Byte(c);
    return out;
}

int Write_Quoted_String(FILE* f, const char* text) { return Write_Framed(f, text, BYTE_QUOTE_OPEN, BYTE_QUOTE_CLOSE); }

int Read_Delimited_String(FILE* f, char* buf, int size, char open, char close) {
    if (!f || !buf || size < 1) return -1;
    buf[0] = '\0';
    if (Skip_White(f) != static_cast<unsigned char>(open)) return 0;
    return Read_String_Body(f, buf, size - 1, static_cast<unsigned char>(close), false);
}

int Write_Delimited_String(FILE* f, const char* text, char open, char close) {
    return Write_Framed(f, text, open, close);
}

int Read_Double_Line(FILE* f, double* v, int n) { return Read_Line_Numbers(f, v, n, "%lf%n"); }

int Read_Int_Line(FILE* f, int* v, int n) { return Read_Line_Numbers(f, v, n, "%i%n"); }

int Read_Doubles(FILE* f, double* v, int n) { return Read_Stream_Numbers(f, v, n, " %lf"); }

int Read_Ints(FILE* f, int* v, int n) { return Read_Stream_Numbers(f, v, n, " %i"); }
