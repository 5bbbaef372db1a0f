#include "txb_string.h"

#include <cstring>

#include "core_charset.h"
#include "counted_alloc.h"
#include "textfile.h"

int Write_TXB_String(FILE* f, const char* text) {
    if (!f) return -1;
    const size_t n = text ? std::strlen(text) : 0;
    int result = std::fprintf(f, "TXB%d\n", static_cast<int>(n));
    bool failed = result < 0;
    for (size_t at = 0; at < n; at += TXB_CHUNK_MAX) {
        const size_t end = at + TXB_CHUNK_MAX < n ? at + TXB_CHUNK_MAX : n;
        if (std::fputc(static_cast<unsigned char>(BYTE_QUOTE_OPEN), f) == EOF) failed = true;
        for (size_t i = at; i < end; ++i) {
            const char c = text[i] == '\n' ? TXB_LINE_FEED : text[i];
            if (std::fputc(static_cast<unsigned char>(c), f) == EOF) failed = true;
        }
        result = std::fprintf(f, "%c\n", BYTE_QUOTE_CLOSE);
        if (result < 0) failed = true;
    }
    return failed ? -1 : result;
}

char* Read_TXB_String(FILE* f) {
    if (!f) return nullptr;
    int c = 0;
    while ((c = std::fgetc(f)) == ' ' || c == '\n') {}
    if (c != 'T') return nullptr;
    int length = 0;
    if (std::fscanf(f, "XB%d", &length) != 1 || length <= 0) return nullptr;
    // The buffer grows with the chunks up to the announced length, so a damaged length
    // never sizes an allocation by itself.
    int capacity = length < TXB_FIRST_CAPACITY ? length : TXB_FIRST_CAPACITY;
    char* text = static_cast<char*>(Dbg_Malloc(__FILE__, __LINE__, "TXB", static_cast<size_t>(capacity) + 1));
    if (!text) return nullptr;
    int filled = 0;
    text[0] = '\0';
    char chunk[QUOTED_TOKEN_MAX + 1];
    for (int chunks = 0; filled < length && chunks < TXB_CHUNKS_MAX; ++chunks) {
        int got = Read_Quoted_Token(f, chunk);
        if (got < 0) break;
        if (got > length - filled) got = length - filled;
        if (filled + got > capacity) {
            const int grown = capacity > length / 2 ? length : 2 * capacity;
            char* larger = static_cast<char*>(Dbg_Realloc(__FILE__, __LINE__, "TXB", text, static_cast<size_t>(grown) + 1));
            if (!larger) {
                Dbg_Free(__FILE__, __LINE__, "TXB", text);
                return nullptr;
            }
            text = larger;
            capacity = grown;
        }
        for (int i = 0; i < got; ++i) text[filled + i] = chunk[i] == TXB_LINE_FEED ? '\n' : chunk[i];
        filled += got;
        text[filled] = '\0';
    }
    if (text[0] == '\0') { // nothing of the text came: no text
        Dbg_Free(__FILE__, __LINE__, "TXB", text);
        return nullptr;
    }
    return text;
}
