/*
 * Writes the running text of a report: paragraphs, notes, titles, paragraphs with a tab stop and a
 * version line. The printf-style calls first format into a string and then pass it to a shared
 * helper. For paragraphs, notes and titles the writer level decides between the older text block
 * and a styled paragraph. The styled path sets the style, writes the text in pieces and ends the
 * paragraph, in that order. The paragraph style, the trimming switch and the last paragraph text
 * are module state that stays in force between calls.
 */
#include "lqt_text.h"

#include <cctype>
#include <cstdarg>
#include <cstring>
#include <string>

#include "core_charset.h"
#include "lqt_codes.h"
#include "lqt_file.h"
#include "lqt_grafic.h"
#include "lqt_layout.h"
#include "lqt_paragraph.h"
#include "lqt_records.h"
#include "lqt_styles.h"
#include "nad_version_file.h"
#include "ttool_output.h"
#include "module_state.h"

namespace {

struct Text_Settings {
    int paragraph_style = LQT_STYLE_PLAIN;
    int trim_decimals = 0;
    std::string last_paragraph;
};

Text_Settings& T() { return Module_State<Text_Settings>(); }

bool Older_Forms() { return Lqt_Grafic_Get_Level() <= LQT_LEVEL_OLDER_FORMS; }

// A null format gives an empty text. vsnprintf counts the final zero in the size, so 255
// characters remain and a 300 character result loses its last 45.
std::string Format_V(const char* format, va_list args) {
    char text[LQT_TEXT_MAX + 1] = "";
    if (format) std::vsnprintf(text, sizeof text, format, args);
    return text;
}

bool Ends_With_Line_Feed(const std::string& s) { return !s.empty() && s.back() == '\n'; }

// Hands a text to the paragraph writer as text ("%%" becomes "%"), in pieces that the
// writer takes whole; pieces of one line continue each other.
int Write_As_Text(FILE* f, const std::string& text) {
    std::string collapsed(text.size() + 1, '\0');
    const int n = Lqt_Collapse_Percent(collapsed.data(), collapsed.size(), text.c_str());
    if (n < 0) return -1;
    collapsed.resize(static_cast<size_t>(n));
    // The loop below makes no call for an empty text, so this call hands the writer one empty
    // piece instead.
    if (collapsed.empty()) return Lqt_Para_Printf(f, "%s", "");
    constexpr size_t kPiece = LQT_PARA_TEXT_SIZE - 1;
    int rc = 0;
    for (size_t at = 0; at < collapsed.size() && rc == 0; at += kPiece)
        rc = Lqt_Para_Printf(f, "%s", collapsed.substr(at, kPiece).c_str());
    return rc;
}

std::string Collapsed(const std::string& text) {
    std::string out(text.size() + 1, '\0');
    const int n = Lqt_Collapse_Percent(out.data(), out.size(), text.c_str());
    out.resize(n < 0 ? 0 : static_cast<size_t>(n));
    return out;
}

// Drops the trailing zeros of every decimal number: a "." that is neither the first nor
// the last character, with a digit before it and digits after it, loses the zeros at
// the end of those digits, and itself when no digit remains.
std::string Trim_Decimals(const std::string& text) {
    std::string out;
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const bool is_point = text[i] == '.' && i > 0 && i + 1 < n &&
                              std::isdigit(static_cast<unsigned char>(text[i - 1])) &&
                              std::isdigit(static_cast<unsigned char>(text[i + 1]));
        if (!is_point) {
            out += text[i++];
            continue;
        }
        // In "12.500" the point is at 2 and its digits end at 6; keep falls back to 4, so ".5" is
        // written. In "3.000" keep falls to the place right after the point, and the point is
        // dropped with the zeros.
        size_t end = i + 1;
        while (end < n && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        size_t keep = end;
        while (keep > i + 1 && text[keep - 1] == '0') --keep;
        if (keep > i + 1) out.append(text, i, keep - i);
        i = end;
    }
    return out;
}

const std::string& Underscore_Code() {
    // The _ct suffix applies to the two adjacent literals joined together, so the code itself
    // passes through it and not just the empty piece.
    static const std::string code = LQT_IC_UNDERSCORE ""_ct;
    return code;
}

// The older text block of a paragraph.
void Older_Paragraph(FILE* f, const std::string& text) {
    const std::string t = Collapsed(text);
    const bool underscore = t.find(Underscore_Code()) != std::string::npos;
    Fprintf_If_Open(f, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    Fprintf_If_Open(f, " %s%s", t.c_str(), Ends_With_Line_Feed(t) ? "" : "\n");
    // A text with the underscore code gets one more blank line inside the block; the move of -0.38
    // cm after the block takes that line back.
    if (underscore) Fprintf_If_Open(f, " \n");
    Fprintf_If_Open(f, "#END_OF_TEXT\n");
    if (underscore) LQT_setYPositionCM(f, 1, -0.38f);
    LQT_setYPositionCM(f, 1, -0.6011333f);
}

// A note or title in the older text block form.
void Older_Note(FILE* f, const char* counts, const std::string& text, float move) {
    const std::string t = Collapsed(text);
    Fprintf_If_Open(f, "#SHOWTABLE\n %s\n", counts);
    Fprintf_If_Open(f, " %s%s", t.c_str(), Ends_With_Line_Feed(t) ? "" : "\n");
    Fprintf_If_Open(f, " 0 0 0 0\n");
    LQT_setYPositionCM(f, 1, move);
}

// One paragraph of the given style holding the text and a final line feed.
int Styled_Paragraph(FILE* f, int style, const std::string& text) {
    Lqt_Para_Set_Style(style);
    Write_As_Text(f, text);
    if (!Ends_With_Line_Feed(text)) Lqt_Para_Printf(f, "\n");
    return Lqt_Para_End(f);
}

void Paragraph_Text(FILE* f, const std::string& formatted) {
    std::string text = T().trim_decimals ? Trim_Decimals(formatted) : formatted;
    const char square[] = {LQT_BYTE_SQUARE, '\0'};
    const char cube[] = {LQT_BYTE_CUBE, '\0'};
    text = Lqt_Replace_Keep_Styles(text, square, LQT_IC_SUPERSCRIPT "2" LQT_IC_REGULAR ""_ct);
    text = Lqt_Replace_Keep_Styles(text, cube, LQT_IC_SUPERSCRIPT "3" LQT_IC_REGULAR ""_ct);
    // Has to come before the file check, or a call without a file would leave the previous text in
    // place.
    T().last_paragraph = text;
    if (!f) return;
    if (Older_Forms()) Older_Paragraph(f, text);
    else Styled_Paragraph(f, T().paragraph_style, text);
}

// The result has three sources: the text length without a file, 0 in the older form, otherwise
// Lqt_Para_End. Notes get neither trimming nor symbol replacement.
int Note_Text(FILE* f, const std::string& text) {
    if (!f) return static_cast<int>(text.size());
    if (Older_Forms()) {
        Older_Note(f, "0 0 1", text, -0.85f);
        return 0;
    }
    return Styled_Paragraph(f, LQT_STYLE_NOTE, text);
}

// Uses the paragraph writer at every writer level and adds no line feed of its own. The tab stop
// is cleared again so that it does not reach later paragraphs.
void Tab_Paragraph(FILE* f, double tab_cm, const std::string& text) {
    if (!f) return;
    Lqt_Para_Set_Style(T().paragraph_style);
    Lqt_Para_Set_Tabs(50, nullptr, &tab_cm, 1);
    Write_As_Text(f, text);
    Lqt_Para_Clear_Tabs();
    Lqt_Para_End(f);
}

} // namespace

void Lqt_Set_Paragraph_Style(int style) { T().paragraph_style = style; }
int Lqt_Get_Paragraph_Style() { return T().paragraph_style; }
int Lqt_Chars_Per_Line_Paragraph() { return Lqt_Chars_Per_Line(T().paragraph_style); }
void Lqt_Set_Trim_Decimals(int on) { T().trim_decimals = on; }
int Lqt_Get_Trim_Decimals() { return T().trim_decimals; }

void Lqt_Paragraph(FILE* f, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = Format_V(format, args);
    va_end(args);
    Paragraph_Text(f, text);
}

const char* Lqt_Last_Paragraph() { return T().last_paragraph.c_str(); }

void Lqt_Paragraph_Reserved(FILE* f, const char* text, int no_mark) {
    // The space is reserved before the text is written, so a page change falls ahead of the
    // paragraph and not inside it.
    if (f) LQT_reserveSpaceCM(f, 0.76f);
    Lqt_Paragraph(f, "%s", text ? text : "");
    if (!f || no_mark) return;
    // The mark is a paragraph of its own: step up 0.38 cm, put the left margin at the text width,
    // write, put the margin back. It also goes through Lqt_Paragraph, so Lqt_Last_Paragraph
    // afterwards returns the mark and not the text.
    LQT_setYPositionCM(f, 1, -0.38f);
    const double left = Lqt_Get_Left_Margin();
    Lqt_Set_Left_Margin(f, Lqt_Get_Text_Width());
    Lqt_Paragraph(f, LQT_IC_BOLD "!!"_ct);
    Lqt_Set_Left_Margin(f, left);
}

int Lqt_Note(FILE* f, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = Format_V(format, args);
    va_end(args);
    return Note_Text(f, text);
}

int Lqt_Note_Forced(FILE* f, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = Format_V(format, args);
    va_end(args);
    return Note_Text(f, text);
}

void Lqt_Title(FILE* f, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = Format_V(format, args);
    va_end(args);
    if (!f) return;
    if (!Ends_With_Line_Feed(text)) text += '\n';
    if (Older_Forms()) Older_Note(f, "1 0 0", text, -0.9f);
    else Styled_Paragraph(f, LQT_STYLE_TITLE, text);
}

void Lqt_Paragraph_Tab(FILE* f, double tab_cm, const char* text) { Tab_Paragraph(f, tab_cm, text ? text : ""); }

void Lqt_Paragraph_Tab_Printf(FILE* f, double tab_cm, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = Format_V(format, args);
    va_end(args);
    Tab_Paragraph(f, tab_cm, text);
}

void Lqt_Version_Line(FILE* f, const char* program) {
    if (!f) return;
    std::string text;
    if (const char* version = Read_Version_File(program)) {
        text = version;
    } else {
        std::string name = program ? program : "";
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        text = name + " Version: ???";
    }
    if (text.empty()) return;
    const double left = Lqt_Get_Left_Margin();
    // Counts 0.13333 cm for a character: 30 characters take 4 cm, so with a left margin of 2 and a
    // text width of 16 the note starts at 2 - 4 + 16 + 1 = 15 cm.
    Lqt_Set_Left_Margin(f, left - 0.13333 * static_cast<double>(text.size()) + Lqt_Get_Text_Width() + 1.0);
    Lqt_Note_Forced(f, "%s", text.c_str());
    Lqt_Set_Left_Margin(f, left);
}
