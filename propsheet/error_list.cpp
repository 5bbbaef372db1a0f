/*
 * Collects messages in a list file, shows that file as a table sheet, and puts short messages into
 * the message window. The caller opens the file, adds lines and appends further blocks as needed,
 * then shows it; opening writes the block head, and the end mark follows at the show or with the
 * verification-failure block. The colour flag and the sheet's place record share one static state,
 * which the first show fills and a reset clears. The quoted-field functions stand apart and use
 * nothing of the list.
 */
#include "error_list.h"

#include <algorithm>
#include <iterator>

#include "colours.h"
#include "core_charset.h"
#include "lqt_codes.h"
#include "file_utils.h"
#include "lqt_table_sheet.h"
#include "message_window.h"
#include "ps_lists.h"
#include "screen_text.h"
#include "textfile.h"

namespace {

constexpr const char* kTitle = "Fehlermeldungen";
constexpr const char* kEnd = "#END_OF_TEXT\n";
constexpr int kPieceSize = 200;  // lines are copied in pieces of up to 199 characters

struct Error_List_State {
    int colours_done = 0;
    bool geometry_filled = false;
    int geometry[ERROR_LIST_GEOMETRY_SIZE] = {};
};

Error_List_State& S() {
    static Error_List_State s;
    return s;
}

// Copies second from its start into file and ends the copy as a block.
void Copy_Lines(FILE* file, FILE* second) {
    std::rewind(second);
    // A line of 450 characters and its line feed passes as pieces of 199, 199 and 53 characters
    // and comes out unbroken, because fgets keeps the feed and fputs adds none.
    char piece[kPieceSize];
    while (std::fgets(piece, sizeof piece, second)) std::fputs(piece, file);
    std::fputs(kEnd, file);
}

void Message_Line(const char* text) {
    Init_Message();
    Fill_Message("%s", text ? text : "");
    Draw_Message();
}

} // namespace

FILE* Open_Error_List(const char* name) {
    // The "+" is needed because Show_Error_List reads the messages back through this same handle;
    // "w" empties an existing file.
    FILE* file = Fopen_Prefixed(name, "w+");
    if (file) std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", file);
    return file;
}

int Add_Error_List_Line(FILE* file, int a, const char* text) {
    if (file) std::fprintf(file, " %s\n", text ? text : "");
    return a;
}

void Show_Error_List(FILE* file) {
    if (!file) return;
    // A stream open for both directions needs a positioning call between reading and writing,
    // hence the seek before the end mark and the rewind before the table is read.
    std::fseek(file, 0, SEEK_END);
    std::fputs(kEnd, file);
    std::rewind(file);
    Error_List_State& s = S();
    if (!s.geometry_filled) {
        if (!s.colours_done) Init_Error_List_Colours();
        // On a 1280 x 1024 screen this gives 512, 5, 5, 1268, 1012, 636, 508 and zeros; the halves
        // are integer divisions.
        const int g[ERROR_LIST_GEOMETRY_SIZE] = {512, 5, 5, NPIXEL_X - 12, NPIXEL_Y - 12,
                                                 (NPIXEL_X - 7) / 2, (NPIXEL_Y - 7) / 2, 0, 0, 0, 0, 0};
        std::copy(std::begin(g), std::end(g), s.geometry);
        s.geometry_filled = true;
    }
    LQT_TABLE* table = readLQTTableFromFILE(file);
    LQTTablePropSheet(kTitle, 0, table, s.geometry);
    deleteLQTTable(table);
}

// Points into the static state, so the address stays valid; the values are zeros before the first
// show and after a reset.
const int* Error_List_Geometry() { return S().geometry; }

void Error_List_Reset() { S() = Error_List_State{}; }

int Append_File_to_Error_List(FILE* file, FILE* second) {
    if (!file || !second) return 1;
    Copy_Lines(file, second);
    return 0;
}

int Append_Verification_Failure(FILE* file, FILE* second) {
    if (!file) return 1;
    std::fputs(" " LQT_IC_BOLD "Der Nachweis kann nicht geführt werden ==>" LQT_IC_REGULAR "\n"_ct, file);
    std::fputs(kEnd, file);
    if (second) Copy_Lines(file, second);
    return 0;
}

int Init_Error_List_Colours() {
    Error_List_State& s = S();
    if (s.colours_done) return s.colours_done;
    int colours[LQT_TABLE_COLOUR_COUNT] = {};
    const int answer = getLQTTableColours(colours);
    if (answer) {
        colours[0] = colours[1] = Nearest_Color_Index(240, 240, 240);
        colours[4] = BUTTON_CI;
        setLQTTableColours(colours);
    }
    // Set even when the query answered 0 and no colours were changed, so the query is not repeated
    // before a reset.
    s.colours_done = 1;
    return answer;
}

void Show_Message_Line(const char* text) { Message_Line(text); }
int Message_Lesefehler() { return Message_Line("Lesefehler !!!"), 101; }
int Message_Schreibfehler() { return Message_Line("Schreibfehler !!!"), 102; }
int Message_Datenfehler() { return Message_Line("Datenfehler !!!"), 103; }

int Read_Quoted_Field(FILE* file, char* buffer) {
    if (!file || !buffer) return 1;
    // The scan set needs at least one character, so an empty field converts nothing and gives 1.
    // The limit of 100 leaves the last buffer byte for the NUL.
    return std::fscanf(file, " " CT_BYTE_QUOTE_OPEN "%100[^" CT_BYTE_QUOTE_CLOSE "]" CT_BYTE_QUOTE_CLOSE ""_ct, buffer) == 1 ? 0 : 1;
}

int Write_Quoted_Field(FILE* file, const char* text) {
    if (!file || !text) return 1;
    return std::fprintf(file, CT_BYTE_QUOTE_OPEN "%s" CT_BYTE_QUOTE_CLOSE "\n"_ct, Quotable_Text(text).c_str()) < 0 ? 1 : 0;
}
