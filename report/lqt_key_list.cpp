/*
 * Collects keys with their explanations in one static table and prints them as a legend. The
 * adding functions all end in Add, which stores key and explanation and also a finished line.
 * Lqt_Key_Print_Runs uses the finished lines, Lqt_Key_Print_Columns the separate key and
 * explanation. Printing leaves the table filled, so the caller clears it or lowers the count
 * before the next legend.
 */
#include "lqt_key_list.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "core_charset.h"
#include "lqt_codes.h"
#include "lqt_file.h"
#include "lqt_layout.h"
#include "lqt_list.h"
#include "lqt_literature.h"
#include "lqt_records.h"
#include "lqt_text.h"
#include "ttool_strings.h"

namespace {

constexpr int kRunLines = 50;         // output lines of a runs print
constexpr size_t kRunLineSize = 160;  // bytes of one output line
constexpr int kRunCapacity = 160;     // characters on the whole text width
constexpr int kRunGap = 4;            // counted per entry beside its length
constexpr int kRunTrim = 3;           // characters dropped at the end of an output line
constexpr double kAfterRunsCm = 0.4;
constexpr int kColumnsStyle = 3;

// key and text are kept as handed to Add, line is the composed and formatted result.
struct Key_Entry {
    char key[LQT_KEY_SIZE];
    char text[LQT_KEY_TEXT_SIZE];
    char line[LQT_KEY_LINE_SIZE];
};

// Only the first count entries are valid; lowering the count leaves the old contents behind it.
// There is a single saved count, so a second save replaces the first.
struct Key_List {
    Key_Entry entries[LQT_KEY_ENTRIES] = {};
    int count = 0;
    int saved = 0;
};

Key_List& K() {
    static Key_List k;
    return k;
}

// Adds the entry; args null hands the composed line on as text, otherwise it is
// formatted with them.
int Add(const char* key, const char* text, va_list* args) {
    Key_List& k = K();
    char cut_key[LQT_KEY_SIZE];
    // The key is cut before the comparison, so two keys that agree in their first 25 characters
    // count as the same one.
    Copy_String_Bounded(cut_key, key ? key : "", sizeof cut_key);
    for (int i = 0; i < k.count; ++i)
        if (!std::strcmp(k.entries[i].key, cut_key)) return 0;
    if (k.count >= LQT_KEY_ENTRIES) return 0;
    Key_Entry& e = k.entries[k.count];
    std::memcpy(e.key, cut_key, sizeof cut_key);
    Copy_String_Bounded(e.text, text ? text : "", sizeof e.text);
    char composed[LQT_KEY_SIZE + LQT_KEY_TEXT_SIZE + 8];
    std::snprintf(composed, sizeof composed, "%s" LQT_IC_REGULAR " - %s" LQT_IC_REGULAR ""_ct, e.key, e.text);
    // The composed line itself serves as the format, so arguments for the key come before those
    // for the text and a literal percent sign must be doubled.
    if (args) std::vsnprintf(e.line, sizeof e.line, composed, *args);
    else if (Lqt_Collapse_Percent(e.line, sizeof e.line, composed) < 0) Copy_String_Bounded(e.line, composed, sizeof e.line);
    ++k.count;
    return static_cast<int>(std::strlen(e.line));
}

int Add_Citation(const char* key, const char* text_format, const char* title) {
    char text[LQT_KEY_TEXT_SIZE];
    // The title's number is fetched before Add looks for duplicates, so a title is entered in the
    // literature list even if its key is then refused.
    std::snprintf(text, sizeof text, text_format ? text_format : "", Lqt_Literature_Number(title));
    return Add(key, text, nullptr);
}

int Run_Capacity() {
    const double width = Lqt_Get_Text_Width();
    // Avoids a division by 0. Otherwise the capacity shrinks with the left margin: width 16 and
    // margin 4 give 12 * 160 / 16 = 120 characters.
    if (width == 0.0) return kRunCapacity;
    return static_cast<int>(std::round((width - Lqt_Get_Left_Margin()) * kRunCapacity / width));
}

} // namespace

void Lqt_Key_Clear() { K().count = 0; }

int Lqt_Key_Add(const char* key, const char* text, ...) {
    va_list args;
    va_start(args, text);
    const int n = Add(key, text, &args);
    va_end(args);
    return n;
}

int Lqt_Key_Add_Formatted_Key(const char* key_format, const char* text, int value) {
    char key[LQT_KEY_SIZE];
    std::snprintf(key, sizeof key, key_format ? key_format : "", value);
    // value is already worked into the key here and is passed again for a conversion in the text.
    return Lqt_Key_Add(key, text, value);
}

int Lqt_Key_Add_Citation(const char* key_format, const char* text_format, const char* title) {
    return Add_Citation(key_format, text_format, title);
}

int Lqt_Key_Add_Citation_Value(const char* key_format, const char* text_format, int value, const char* title) {
    char key[LQT_KEY_SIZE];
    std::snprintf(key, sizeof key, key_format ? key_format : "", value);
    return Add_Citation(key, text_format, title);
}

int Lqt_Key_Count() { return K().count; }

int Lqt_Key_Save_Count() { return K().saved = K().count; }

// Drops the entries added since the save. After a clear it brings the saved entries back, as long
// as no new ones have overwritten them.
void Lqt_Key_Restore_Count() { K().count = K().saved; }

void Lqt_Key_Drop(int n) { K().count = std::max(0, K().count - n); }

void Lqt_Key_Print_Runs(FILE* file) {
    const Key_List& k = K();
    if (!file || k.count == 0) return;
    const int capacity = Run_Capacity();
    std::vector<std::string> out(1);
    int run = 0;
    for (int i = 0; i < k.count; ++i) {
        const int length = static_cast<int>(std::strlen(k.entries[i].line));
        // With a capacity of 160, lengths 70 and 70 bring run to 148; a third of 30 would make 182
        // and starts a new line. The test run > 0 lets an overlong entry have a line of its own
        // and keeps every line filled, so that the trimming below always finds its characters.
        if (run > 0 && run + length + kRunGap > capacity) {
            if (static_cast<int>(out.size()) == kRunLines) break;  // the store is full: the rest stays out
            out.emplace_back();
            run = 0;
        }
        out.back() += k.entries[i].line;
        out.back() += "     ";
        run += length + kRunGap;
    }
    for (std::string& line : out) {
        // The gap after the last entry goes first, then the line is bounded to its store.
        line.resize(line.size() - kRunTrim);
        if (line.size() > kRunLineSize - 1) line.resize(kRunLineSize - 1);
        Lqt_Note(file, "%s", line.c_str());
    }
    LQT_setYPositionCM(file, 1, static_cast<float>(kAfterRunsCm));
}

void Lqt_Key_Print_Columns(FILE* file) {
    const Key_List& k = K();
    if (!file || k.count == 0) return;
    int widest = 0;
    // The widest key has to be known before the list begins, since it fixes where the second
    // column starts.
    for (int i = 0; i < k.count; ++i) widest = std::max(widest, MT_String_Length(k.entries[i].key));
    Lqt_Set_List_Style(kColumnsStyle);
    Lqt_List_Begin2(0, widest + 1);
    for (int i = 0; i < k.count; ++i) {
        Lqt_List_Cell(file, "%s", k.entries[i].key);
        Lqt_List_Cell(file, "%s", k.entries[i].text);
    }
    Lqt_List_End(file);
}
