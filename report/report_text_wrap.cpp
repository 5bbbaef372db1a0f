#include "report_text_wrap.h"

#include <cstring>

#include "lqt_paragraph.h"
#include "lqt_records.h"
#include "screen_text.h"
#include "ttool_output.h"

int Lqt_Wrap_Width = 600;

namespace {

constexpr int KOMMENTAR_BREITE = 600;  // pixels beside the logo
constexpr int TEXT_BREITE_UMBRUCH = 675;       // pixels without it
constexpr int ZEILE_MAX = LQT_WRAP_LINE_SIZE - 2;  // characters before line feed and terminator

// Flags of the layout records around a user text.
constexpr int FLAGS_TEXT_1 = 0x1000000;
constexpr int FLAGS_TEXT_2 = 0x8000000;
constexpr int FLAGS_TEXT_3 = 0x200;
constexpr int FLAGS_TEXT_ENDE = 0x2000000;
constexpr int POP_MARGINS_FLAGS = 0x100000;
constexpr int Y_SLOT_LOGO = 1;

bool Zeilenende(char c) { return c == '\0' || c == '\n'; }

void Leerzeile(FILE* f) { Lqt_Para_Printf(f, " \n"); }

// Writes p[0 .. n-1] as one line with its line feed.
void Zeile_Schreiben(FILE* f, const char* p, int n) {
    char zeile[LQT_WRAP_LINE_SIZE];
    std::memcpy(zeile, p, static_cast<size_t>(n));
    if (n == 0 || zeile[n - 1] != '\n') zeile[n++] = '\n';
    zeile[n] = '\0';
    if (n == 1) {
        Leerzeile(f);
        return;
    }
    Lqt_Para_Printf(f, "%s", zeile);
}

// Width in pixels of the first n characters of p.
int Breite(const char* p, int n) {
    if (n == 0) return 0;
    int rect[4] = {0, 0, 0, 0};
    pxQTxX(p, n, rect);
    return rect[1] - rect[0];
}

// Breaks the line that starts at p after the last blank at a position from i down to
// 1 (the blank stays on the line); without one the line is the first `ohne_blank`
// characters. Writes it and returns the rest.
const char* Umbrechen(FILE* f, const char* p, int i, int ohne_blank) {
    for (int j = i; j >= 1; --j) {
        if (p[j] == ' ') {
            Zeile_Schreiben(f, p, j + 1);
            return p + j + 1;
        }
    }
    Zeile_Schreiben(f, p, ohne_blank);
    return p + ohne_blank;
}

// Finds, writes and returns the rest after the line that starts at p (p[0] is text).
const char* Eine_Zeile(FILE* f, const char* p) {
    for (int i = 0;; ++i) {
        // Wider than the width: the character at i overflowed and is cut off.
        if (i > 0 && Breite(p, i) > Lqt_Wrap_Width) return Umbrechen(f, p, i, i);
        if (Zeilenende(p[i + 1])) {
            Zeile_Schreiben(f, p, i + 1);
            return p + i + 1;
        }
        // The line buffer is full: cut at its capacity.
        if (i + 1 >= ZEILE_MAX) return Umbrechen(f, p, i, i + 1);
    }
}

// The wrap of both framing functions: measured in the normal font at the given width,
// as one paragraph that ends with the end flag.
void Gerahmt_Umbrechen(FILE* f, const char* text, int breite) {
    Lqt_Wrap_Width = breite;
    Pop_RFont(RFONT_NORMAL);
    Lqt_Para_Reset_Attributes();
    Print_Wrapped_Text(f, text);
    Lqt_Para_Set_End_Flag();
    Lqt_Para_End(f);
    Push_RFont();
}

void Text_Flags(FILE* f) {
    LQT_setFlags(f, FLAGS_TEXT_1);
    LQT_setFlags(f, FLAGS_TEXT_2);
    LQT_setFlags(f, FLAGS_TEXT_3);
}

// The guard of both framing functions.
bool Leerer_Text(const char* text) {
    return !text || text[0] == '\0' || std::strcmp(text, " ") == 0 || std::strcmp(text, "\n") == 0;
}

} // namespace

void Print_Wrapped_Text(FILE* f, const char* text) {
    if (!f || !text || text[0] == '\0') return;
    const char* p = text;
    if (*p == '\n') Leerzeile(f);
    else p = Eine_Zeile(f, p);
    // p stands at the terminator, at a line feed, or at the text after a break.
    while (*p != '\0') {
        if (*p != '\n') {
            p = Eine_Zeile(f, p);
            continue;
        }
        ++p;  // the line feed that ended the line before
        while (*p == '\n') {
            Leerzeile(f);
            ++p;
        }
        if (*p != '\0') p = Eine_Zeile(f, p);
    }
}

void Print_User_Comment(FILE* f, const char* text) {
    if (Leerer_Text(text)) return;
    Text_Flags(f);
    LQT_storeYPosition(f, Y_SLOT_LOGO);
    // The logo: a graphic block of 1.2 x 1.2 cm with one symbol record.
    Fprintf_If_Open(f, "#SHOWGRAFIC\n");
    Fprintf_If_Open(f, "0 0 0\n");
    Fprintf_If_Open(f, "0 0 0\n");
    Fprintf_If_Open(f, "-1\n");
    Fprintf_If_Open(f, "0.0 1.2 1.2 0.0\n");
    Fprintf_If_Open(f, "27 0.0 0.0 %%FONT%%\\UserCommentLogo.ocm\n");
    Fprintf_If_Open(f, "-1\n");
    // The text starts at the top of the logo, indented by 1.4 cm.
    LQT_pushMargins(f);
    LQT_setMarginsCM(f, 1, 1.4f, 0.0f);
    LQT_restoreYPosition(f, Y_SLOT_LOGO);
    Gerahmt_Umbrechen(f, text, KOMMENTAR_BREITE);
    LQT_popMargins(f, POP_MARGINS_FLAGS);
    LQT_setYPositionCM(f, 4, 0.0f);
    LQT_setFlags(f, FLAGS_TEXT_ENDE);
}

void Print_User_Text(FILE* f, const char* text) {
    if (Leerer_Text(text)) return;
    Text_Flags(f);
    Gerahmt_Umbrechen(f, text, TEXT_BREITE_UMBRUCH);
    LQT_setFlags(f, FLAGS_TEXT_ENDE);
}
