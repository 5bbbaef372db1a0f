/*
 * Checks file names and rewrites short texts byte by byte for other code pages, HTML or a command
 * line. Three of the converting helpers share one copy loop and differ only in the mapping they
 * pass to it. The HTML helper has its own loop, since one byte can grow to seven. These leave
 * their input unchanged, whereas the blank and question mark helpers edit the caller's text
 * directly.
 */
#include "tool_text.h"

#include <cstring>

#include "foundation/core_charset.h"
#include "platform/message_window.h"

namespace {

constexpr int kTextMax = 511;        // characters a converting helper takes
constexpr int kHtmlStop = 503;       // the entity copy stops once the output is longer
constexpr const char* kForbidden = "\\/:*?\"<>|";

// The German letters: Windows code page 1252 and DOS code page 850.
struct Umlaut {
    unsigned char ansi;
    unsigned char oem;
    const char* entity;
};
// One row serves both directions and the entities, so the codes within each column must stay
// unique: 0xE4 becomes 0x84 and 0x84 becomes 0xE4 again.
constexpr Umlaut kUmlauts[] = {
    {0xC4, 0x8E, "&Auml;"}, {0xD6, 0x99, "&Ouml;"}, {0xDC, 0x9A, "&Uuml;"}, {0xDF, 0xE1, "&szlig;"},
    {0xE4, 0x84, "&auml;"}, {0xF6, 0x94, "&ouml;"}, {0xFC, 0x81, "&uuml;"},
};

constexpr unsigned char kApostrophe = 0x27;
constexpr unsigned char kAcuteAccent = 0xB4;

// Without show_messages the refusal is silent, and the caller learns of it from the return value
// alone.
void Refuse(int show_messages, const char* line) {
    if (!show_messages) return;
    Init_Message();
    Fill_Message("%s", line);
    Draw_Message();
}

// Copies at most kTextMax bytes of the text into the buffer with each byte mapped.
template <class Map>
char* Convert(char (&buffer)[kTextMax + 1], const char* text, Map map) {
    int n = 0;
    // The cast to unsigned char matters: where char is signed, 0xE4 would be negative and never
    // equal a table entry. A null text ends the loop at once.
    for (; text && text[n] && n < kTextMax; ++n)
        buffer[n] = static_cast<char>(map(static_cast<unsigned char>(text[n])));
    buffer[n] = '\0';
    return buffer;
}

int Replace_All(char* text, char from, char to) {
    if (!text) return 0;
    int n = 0;
    for (; text[n]; ++n)
        if (text[n] == from) text[n] = to;
    return n;
}

} // namespace

int Check_File_Name(const char* name, int show_messages) {
    if (!name || !*name) {
        Refuse(show_messages, "Der Dateiname darf nicht leer sein!");
        return 0;
    }
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) {
        Refuse(show_messages, "Eine Datei darf weder '.' noch '..' heißen!"_ct);
        return 0;
    }
    // The dot names are matched as a whole above, so dots inside a longer name pass; a forbidden
    // character is refused at any position.
    if (std::strpbrk(name, kForbidden)) {
        Refuse(show_messages, "Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!"_ct);
        return 0;
    }
    return 1;
}

char* Ansi_To_Oem_Umlauts(const char* text) {
    static char buffer[kTextMax + 1];
    return Convert(buffer, text, [](unsigned char c) {
        for (const Umlaut& u : kUmlauts)
            if (c == u.ansi) return u.oem;
        return c;
    });
}

char* Oem_To_Ansi_Umlauts(const char* text) {
    static char buffer[kTextMax + 1];
    return Convert(buffer, text, [](unsigned char c) {
        for (const Umlaut& u : kUmlauts)
            if (c == u.oem) return u.ansi;
        return c;
    });
}

char* Apostrophes_To_Accents(const char* text) {
    static char buffer[kTextMax + 1];
    return Convert(buffer, text, [](unsigned char c) { return c == kApostrophe ? kAcuteAccent : c; });
}

char* Oem_To_Html_Entities(const char* text) {
    // The longest entity has 7 characters: the output stays below 503 + 7 + 1 bytes.
    static char buffer[kTextMax + 1];
    size_t n = 0;
    // The length is tested before each character, so an entity is written whole or not at all. At
    // n = 503 a final "&szlig;" brings it to 510, and the terminator still fits.
    for (const char* p = text; p && *p && n <= static_cast<size_t>(kHtmlStop); ++p) {
        const char* entity = nullptr;
        for (const Umlaut& u : kUmlauts)
            if (static_cast<unsigned char>(*p) == u.oem) entity = u.entity;
        if (entity) {
            const size_t length = std::strlen(entity);
            std::memcpy(buffer + n, entity, length);
            n += length;
        } else {
            buffer[n++] = *p;
        }
    }
    buffer[n] = '\0';
    return buffer;
}

int Blanks_To_Question_Marks(char* text) { return Replace_All(text, ' ', '?'); }

int Question_Marks_To_Blanks(char* text) { return Replace_All(text, '?', ' '); }
