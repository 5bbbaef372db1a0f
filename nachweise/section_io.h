#pragma once
// Small readers and writers shared by the data-file sections of the action and the
// verification library: decimal integers in free format (line breaks do not matter),
// quoted names cut to their fields, quoted texts on lines of their own.
#include <cstdio>

// Reads n decimal integers; false when one is missing.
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

// The first place where a section reader met a line it cannot take: the readers keep
// what they read before it, and the host that opened the file learns where its damage
// begins. A null file notes nothing.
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
// Forgets the fault and the left-out item noted last.
void Clear_Section_Fault();
// File offset of the first fault noted since the last Clear_Section_Fault; -1 for none.
long Section_Fault_Offset();
// File offset of the first item left out since the last Clear_Section_Fault; -1 for none.
long Section_Left_Out_Offset();
