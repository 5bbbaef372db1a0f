/*
 * Turns the table blocks of a list file into text rows, shows them in one column of a modal
 * property sheet, and keeps the colour record for such tables. readLQTTableFromFILE gathers the
 * rows and LQTTablePropSheet takes them. The style codes stay in the rows until Show_On_Sheet
 * strips them for display, so a recorded call still holds them. The colour record is one array for
 * the whole process.
 */
#include "lqt_table_sheet.h"

#include <algorithm>
#include <iterator>

#include "../foundation/core_charset.h"
#include "colours.h"
#include "lqt_reader.h"
#include "platform_record.h"
#include "prop_sheet.h"
#include "screen_text.h"

namespace {

constexpr int kCloseCode = 1;     // the button and the window's close button
constexpr int kMargin = 10;       // pixels around the table
constexpr int kButtonRow = 40;    // pixels below the table for the button
constexpr int kButtonWidth = 100;
constexpr unsigned char kCodeStart = 0xCE;

int* Colours() {
    static int colours[LQT_TABLE_COLOUR_COUNT] = {WHITE_CI, WHITE_CI, BLACK_CI, 0xA0A0A0, BUTTON_CI, BLACK_CI, 0x3399FF, WHITE_CI};
    return colours;
}

std::string Read_Rest(FILE* file) {
    std::string bytes;
    char piece[4096];
    size_t n = 0;
    while ((n = std::fread(piece, 1, sizeof piece, file)) > 0) bytes.append(piece, n);
    return bytes;
}

// The row as the sheet shows it: without the inline style codes (0xCE and the letter
// after it, a brace code up to its "}").
std::string Shown(const std::string& row) {
    std::string out;
    for (size_t i = 0; i < row.size(); ++i) {
        // The cast matters where char is signed: the byte 0xCE would then read as -50 and never
        // equal the constant.
        if (static_cast<unsigned char>(row[i]) != kCodeStart) {
            out += row[i];
        } else if (i + 1 < row.size() && row[i + 1] == '{') {
            // For the bytes 0xCE { F 1 } A the brace ends at index 4 and the loop goes on with A
            // at 5. Without a closing brace the rest of the row is dropped.
            const size_t end = row.find('}', i);
            i = end == std::string::npos ? row.size() : end;
        } else {
            ++i;
        }
    }
    return out;
}

void Show_On_Sheet(const char* title, const std::vector<std::string>& rows, const int* geometry) {
    // geometry[0] is not read. Without a record the sheet spans 5,5 to 640,480, which puts the
    // button at x 530, y 448.
    const int x1 = geometry ? geometry[1] : 5, y1 = geometry ? geometry[2] : 5;
    const int x2 = geometry ? geometry[3] : 640, y2 = geometry ? geometry[4] : 480;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title, 0, 0);
    const int table = Add_Tabel_to_PS(x1 + kMargin, y1 + kMargin, x2 - kMargin, y2 - kButtonRow, 0);
    Add_Text_Column_to_Tabel(table, "", std::max(1, (x2 - x1 - 2 * kMargin) / RFONT_WIDTH));
    std::vector<std::string> shown;
    for (const std::string& r : rows) shown.push_back(Shown(r));
    // Pointers are taken only after shown is complete, since a growing vector moves its strings
    // and would leave earlier pointers dangling.
    std::vector<const char*> texts;
    for (const std::string& s : shown) texts.push_back(s.c_str());
    Fill_Text_Column_of_Tabel(table, 0, texts.data(), static_cast<int>(texts.size()));
    Add_Single_Button_to_PS(x2 - kMargin - kButtonWidth, y2 - kButtonRow + 8, 1, kCloseCode, "Schließen"_ct, nullptr, 0);
    // The window's close button reports the same code as the button, so either one ends the loop
    // below.
    Set_Windows_Break_Button(kCloseCode);
    Activate_Prop_Sheet();
    while (Edit_Prop_Sheet() != kCloseCode) {
    }
    Undefine_Prop_Sheet();
}

} // namespace

LQT_TABLE* readLQTTableFromFILE(FILE* file) {
    if (!file) return nullptr;
    const std::string bytes = Read_Rest(file);
    auto* table = new LQT_TABLE;
    lqt::Document document;
    lqt::Read_Error error;
    if (!lqt::Read_Document(bytes.data(), bytes.size(), document, error)) {
        // A refused file still yields a table, so the caller must free it like any other.
        table->rows.push_back("Zeile " + std::to_string(error.line) + ": " + error.reason);
        return table;
    }
    for (const lqt::Item& item : document.items) {
        const auto* t = std::get_if<lqt::Table>(&item);
        if (!t) continue;
        table->rows.insert(table->rows.end(), t->header_lines.begin(), t->header_lines.end());
        table->rows.insert(table->rows.end(), t->lines.begin(), t->lines.end());
    }
    return table;
}

int LQTTablePropSheet(const char* title, int flag, LQT_TABLE* table, const int* geometry) {
    (void)flag;
    static const std::vector<std::string> none;
    const std::vector<std::string>& rows = table ? table->rows : none;
    if (platform::Test_Mode()) {
        std::vector<std::string> args{title ? title : ""};
        args.insert(args.end(), rows.begin(), rows.end());
        platform::Record_Call("LQTTablePropSheet", std::move(args));
        return 0;
    }
    Show_On_Sheet(title, rows, geometry);
    return 0;
}

void deleteLQTTable(LQT_TABLE* table) { delete table; }

int getLQTTableColours(int* colours) {
    if (!colours) return 0;
    std::copy(Colours(), Colours() + LQT_TABLE_COLOUR_COUNT, colours);
    return 1;
}

int setLQTTableColours(const int* colours) {
    if (!colours) return 0;
    // The caller's array must hold all eight ints.
    std::copy(colours, colours + LQT_TABLE_COLOUR_COUNT, Colours());
    return 1;
}
