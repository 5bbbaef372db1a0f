#pragma once
// Small readers and writers shared by the data-file sections of the action and the
// verification library: an item's line read field by field within itself, decimal
// integers in free format (for files where line breaks do not matter), quoted names cut
// to their fields, quoted texts on lines of their own, and where a damaged item ends.
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Reads n decimal integers; false when one is missing. Line ends between them do not
// matter: the readers of the host file's sections read their items within their lines
// (SECTION_LINE).
bool Read_Decimals(FILE* f, int* v, int n);
inline bool Read_Decimal(FILE* f, int* v) { return Read_Decimals(f, v, 1); }
// Reads the next integer and checks that it is the end mark -1 of a list.
bool Read_End_Mark(FILE* f);
// The next quoted token cut to max characters into field (max + 1 bytes); false when
// no quoted token follows, its line (or the file) ends before its closing byte or it
// holds a NUL byte: the caller notes the damage there, on the name's line. A name ends
// at a carriage return in it: a name written back on two lines would let its second
// line pass for a keyword line.
bool Read_Quoted_Field(FILE* f, char* field, int max);
// The same, blank-padded to exactly width characters.
bool Read_Padded_Name(FILE* f, char* field, int width);
// A factor as a file may hold it: a finite number. One outside its range (a negative γ,
// a ψ above 1 written elsewhere) is read as it stands; the check names it.
bool Factor_Ok(double v);
// Reads n factors; false when one is missing or no factor (Factor_Ok).
bool Read_Factors(FILE* f, double* v, int n);
// Copies at most max characters of text (null: "") into a field of max + 1 bytes.
void Copy_Cut(char* field, const char* text, int max);
// "«text»" and a line feed; the text ends at a line feed or carriage return in it.
void Write_Quoted_Line(FILE* f, const char* text);

// One line of a section, read field by field from its first byte that is no blank. An
// item's line holds exactly the fields its kind writes: a number too few or too many is
// damage of that item, never a field of the next line's item. Blanks, tabs and carriage
// returns part the fields; a number ends at a blank or at the byte that opens a name.
class SECTION_LINE {
public:
    explicit SECTION_LINE(std::string_view text = {}) : rest_(text) {}
    // A decimal integer; false (nothing taken) for anything else.
    bool Int(int* v);
    bool Ints(int* v, int n);
    // A factor (Factor_Ok: a finite number).
    bool Factors(double* v, int n);
    // The word, when it stands next ("Snow:").
    bool Key(std::string_view key);
    // A quoted name as Read_Quoted_Field takes it, cut to max characters into field
    // (max + 1 bytes): it ends at its closing byte on this line and holds no NUL byte.
    bool Name(char* field, int max);
    // The same, blank-padded to exactly width characters.
    bool Padded_Name(char* field, int width);
    // Nothing but blanks left.
    bool Ends() const;
    // What is left from its first byte that is no blank.
    std::string_view Rest() const;

private:
    std::string_view Word();
    std::string_view rest_;
};

// What Peek_Item_Line gives for a line of blanks that more of the section follows: a
// line of no item, which the readers pass over as damage. A line of blanks followed by
// an empty line, a line that begins a section or the end is where the section's text
// ends, as an empty line is, for the readers and the writer alike.
inline constexpr std::string_view SECTION_BLANK_LINE = " ";
// Takes the line the next item begins on, as Peek_Item_Line gives it; the file then
// stands at the first byte of the line behind it. Where the section's text ends (an
// empty line, the end), nothing is taken and the result is empty.
std::string Take_Item_Line(FILE* f, long* item_at = nullptr);
// Reads the next line (Take_Item_Line) as exactly n decimal integers; false when it
// holds anything else, more or fewer numbers, or the section's text ends: the file then
// stands at the line's first byte, where the damage is.
bool Read_Line_Decimals(FILE* f, int* v, int n);
// The same for a line that holds one quoted name and nothing else.
bool Read_Line_Name(FILE* f, char* field, int max);

// The place where a section reader met a line it cannot take and stopped: the readers
// keep what they read before it, and the host that opened the file learns where its
// damage begins. A null file notes nothing.
void Note_Section_Fault(FILE* f);
// The same where an item that began at the offset (a rule from its head line on) is
// not taken whole: what the reader leaves out begins there.
void Note_Section_Fault_At(long offset);
// Where the next item begins: blanks and line ends are passed over, the item's first
// byte stays unread.
long Item_Start(FILE* f);
// Note_Section_Fault, then 0: for readers that answer 0 when they stop.
inline int Fault_At(FILE* f) {
    Note_Section_Fault(f);
    return 0;
}
// The first place of an item a reader left out while reading on (a verification whose
// type the type file lacks): the model lacks it, so writing the section back loses it.
void Note_Section_Left_Out(long offset);
// An item a reader could not take whole and read on behind, so that what follows it is
// read and kept: from its first byte (from) to the first byte of the line the reading
// went on with, or stopped at (resumed), and how the person knows the item ("Lastfall
// 5: Schnee voll", core bytes; empty where nothing of it could be read).
// An item noted as kept (kept) has lost nothing of the file: the model lacks it, or
// differs from the lines (a count that does not fit the lines, settings not found), and
// writing the section anew writes the model as it stands in their place.
struct SECTION_SKIP {
    long from;
    long resumed;
    std::string what;
    bool kept = false;
};
void Note_Section_Skipped(long from, long resumed, std::string what, bool kept = false);
// The note where a section's text ends before the section does (the file cut, an empty
// line that nothing of it follows, another section): a save writes the section whole.
inline constexpr const char* kSectionRestMissing = "das Ende des Abschnitts fehlt";
// Reads on behind a damaged item that began at from (on its line): passes over that line
// and every line after it up to one that goes_on takes (given the line from its first
// byte that is no blank, without its line end), and stops at a line that begins a
// section (another program's may follow without an empty line) or at the end, and at an
// empty line that no line goes_on takes follows before them. Lines of blanks are passed
// over with it where more lines follow; right before where it stops, they are no part
// of the section (as Peek_Item_Line sees them). The file then stands at the first byte
// of that line; the item is noted as skipped up to there. An item on a line that begins
// a section is no part of the section: nothing is passed over, and the damage is noted
// there. True when the reading goes on (goes_on took the line).
bool Skip_Damaged_Item(FILE* f, long from, std::string what, const std::function<bool(std::string_view)>& goes_on);
// The same without the note: *resumed receives where the reading goes on or stopped.
// An empty line (with the lines of blanks before it) is passed over where a line that
// goes_on takes follows it before a line that begins a section or the end: it stands
// inside the section, where the reading goes on; otherwise the section's text ends there.
bool Pass_Damaged_Lines(FILE* f, long from, const std::function<bool(std::string_view)>& goes_on, long* resumed);
// The line the next item begins on, from its first byte that is no blank or line end,
// without its line end; the file stays where it was. Empty at the end of the file and
// where an empty line comes first (what follows it is no part of the section); a line
// of blanks is SECTION_BLANK_LINE where more of the section follows it, else the end of
// the section's text as an empty line is. item_at (may be null) receives the offset of
// the item's first byte, or of the line of blanks, the empty line or the end.
std::string Peek_Item_Line(FILE* f, long* item_at = nullptr);
// Whether more of the section follows the lines of no text (empty, or of blanks) that
// begin at offset at (the first byte of a line, as Peek_Item_Line gives it where the
// section's text seems to end): a line that goes_on takes (given from its first byte that
// is no blank) follows before a line that begins a section or the end, as where
// Pass_Damaged_Lines reads on. Such an empty line stands where a line of the section
// stood. The file stays where it was.
bool Section_Goes_On_After(FILE* f, long at, const std::function<bool(std::string_view)>& goes_on);
// The offset of the line behind the line that begins at offset at (the end of the file
// where there is none). The file stays where it was.
long Line_After(FILE* f, long at);
// Where the section's text that goes on at from (the first byte of a line) ends in the
// bytes: at the first empty line, line that begins a section (the one at from too) or
// the end, and before the lines of blanks right before it (as Peek_Item_Line and
// Pass_Damaged_Lines see them).
size_t Section_Text_End(std::string_view bytes, size_t from);
// Whether the line (from its first byte) begins a section of a data file: a keyword of
// at least three capital letters, digits, '-' or '_', beginning with a capital (a '#'
// may stand before it), then a blank or the line's end: "EINWIRK-2003 7",
// "HOLZBAU-DATEN «Dach»". A text block's length line ("TXB12") is none.
bool Begins_Section(std::string_view line);
// Forgets the faults, the skipped items and the left-out item noted last.
void Clear_Section_Fault();
// File offset of the first damage noted since the last Clear_Section_Fault (a stop or a
// skipped item); -1 for none.
long Section_Fault_Offset();
// File offset where the reader stopped at damage (Note_Section_Fault); -1 for none.
long Section_Stop_Offset();
// The items skipped since the last Clear_Section_Fault, in the order noted.
const std::vector<SECTION_SKIP>& Section_Skips();
// File offset of the first item left out since the last Clear_Section_Fault; -1 for none.
long Section_Left_Out_Offset();
