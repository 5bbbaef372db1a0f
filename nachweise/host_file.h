#pragma once
// A host's text data file as the actions and the verification manager open it and
// write it back: the bytes as read, where each of the six sections of the actions and
// the verifications stands in them, where the file is damaged and whether it can be
// replaced. Writing back replaces only the sections the manager owns, each in its place
// (a damaged one with its damaged rest, which the user was told of), and copies every
// other byte through as read (sections of other programs, text around them); an owned
// section the file lacks is put before everything else. Lines may end
// with CR LF (a file written on Windows): the sections are read as if they ended with
// LF, and each section written anew ends its lines as its keyword line did in the file;
// every other byte stays as read.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "system_error_text.h"

enum HOST_SECTION {
    HOST_EINWIRK_2003,
    HOST_EINWIRK_ARGS,
    HOST_EINWIRK_STATE,
    HOST_NACHWEISE_2003,
    HOST_NACHWEISE_ARGS,
    HOST_NACHWEISE_STATE,
    HOST_SECTION_COUNT
};

// The keyword the section is written with.
const char* Host_Section_Keyword(int section);

// Lines of a damaged section that its next writing drops (the file kept as it was in
// "<file>.bak" holds them): an item the reader could not take whole and read on behind,
// or the damaged rest where it stopped.
struct HOST_DROPPED {
    int first_line = 0;
    int last_line = 0;
    std::string what;  // the item as the person knows it (core bytes); empty: lines of
                       // which nothing could be read
    bool rest = false;  // the damaged rest where the reader stopped
    // Nothing of these lines is dropped: the model lacks the item or differs from the
    // lines (a count that does not fit them, settings not found), and the section
    // written anew holds the model as it stands there.
    bool kept = false;
    bool after = false;  // what is missing stands after the line first_line (at an empty
                         // line or the end, where nothing is)
};

struct HOST_SECTION_PLACE {
    bool present = false;
    size_t begin = 0;      // first byte of the keyword line
    size_t end = 0;        // behind the line where the section's reader stopped, or, for a
                           // section damaged where it stopped, behind its damaged rest
                           // (the lines from there up to an empty line, a line that
                           // begins a section, or the next section of the six)
    size_t chunk_end = 0;  // the next section's keyword line, or the end of the file
    int line = 0;          // line number of the keyword line (1 = first)
    int fault_line = 0;    // the first line of what the reader did not take (the damage, or
                           // the head of an item it could not read whole), 0: none
    size_t rest_begin = 0;   // the first byte of the line fault_line (a damaged section)
    int rest_last_line = 0;  // the last line of the damaged rest where the reader stopped,
                             // 0: none (it read on to its end, or the damage is at the
                             // end of the file)
    std::vector<HOST_DROPPED> dropped;  // in file order
    int left_out_line = 0; // the line of the first item the reader left out, 0: none
    // Further copies of the section (a line that begins with its keyword again): the
    // readers read the first one only. Each from its keyword line up to where its text
    // ends (the first empty line, or line that begins a section); a save of the program
    // that writes the section drops them with the damaged lines.
    struct COPY {
        size_t begin = 0, end = 0;
        int line = 0, last_line = 0;
    };
    std::vector<COPY> copies;
};

struct HOST_FILE {
    std::string path;
    bool exists = false;
    std::string bytes;  // the file as read
    HOST_SECTION_PLACE place[HOST_SECTION_COUNT];
    // The first damage and the first left-out item in file order (each section's own
    // are in its place).
    int fault_section = -1;  // the section whose reader met damage first in the file, -1: none
    int fault_line = 0;      // the line where it begins
    int left_out_section = -1;  // the section of the first item a reader left out, -1: none
    int left_out_line = 0;      // the line where that item begins
    int read_error = 0;  // the system's error number when a section could not be read at all
};

enum HOST_OPEN_RESULT {
    HOST_OPEN_OK,          // read (exists says whether there was a file)
    HOST_OPEN_NO_FOLDER,   // the folder the path names is not there
    HOST_OPEN_UNREADABLE,  // there is something, but it cannot be read as a file
};

// Reads the file's bytes and finds its sections: a line that begins with a section's
// keyword (or the older "EINWIRK-2001"/"NACHWEISE-2001") starts it; the first such line
// of each section counts. errno_out (may be null) receives the
// system's error number of an unreadable file.
HOST_OPEN_RESULT Open_Host_File(const char* path, HOST_FILE& h, int* errno_out);

// Opens the bytes as a host file (as Open_Host_File does with a file's bytes).
void Take_Host_File_Bytes(HOST_FILE& h, std::string bytes);

// Runs the reader on the section alone, as a file of its own that holds the bytes from
// its keyword line to the next section's (each CR LF as LF), read from memory; a
// section the file lacks is read from an empty file. Where the reader notes damage, the
// section keeps the line from which the model lacks what the file holds, and the lines
// its writing anew drops (the file kept as it was in "<file>.bak" holds them): each
// item the reader passed over and read on behind (Note_Section_Skipped), and where it
// stopped (Note_Section_Fault) the damaged rest from there up to the first empty line or
// line that begins a section (a section holds neither; another program's begins there):
// the rest belongs to the section, and writing it anew replaces it too. When the bytes
// cannot be read at all (no memory for the stream), nothing is read and read_error gets
// the system's error number.
void Read_Host_Section(HOST_FILE& h, int section, const std::function<void(FILE*)>& read);

// The sections whose readers met damage, in file order.
std::vector<int> Host_Damaged_Sections(const HOST_FILE& h);

// For a section the program writes whole from its models, read sound from the file as
// it was (was) and damaged in the file as it is now (now: cut short, or spoilt by
// another program): its damaged rest goes with it (Read_Host_Section), but the lines
// that followed the section when it was read (another program's, up to the next
// section) stay where the copy still ends with them, also without an empty line before
// them. Any other section stays as it is.
void Drop_Damaged_Remnant(HOST_FILE& now, int section, const HOST_FILE& was);

// The file's bytes with each section that has a writer written anew in place (without
// the empty line the writers put before their keyword, which the file keeps); sections
// the file lacks come first, in the order of HOST_SECTION. The writers write into
// memory, with LF; the lines they write end as the section's keyword line ended in the
// file (for a section the file lacks, as the first of the six sections in the file, else
// as the file's first line). False when a writer failed.
using HOST_WRITER = std::function<int(FILE*)>;
bool Compose_Host_File(const HOST_FILE& h, const HOST_WRITER (&writers)[HOST_SECTION_COUNT], std::string* out);

// What a writer writes, into memory; false when it failed.
bool Write_Host_Section(const HOST_WRITER& writer, std::string* out);

// The bytes of the section as read: from its keyword line to its end; empty for a
// section the file lacks.
std::string Host_Section_Bytes(const HOST_FILE& h, int section);

// Empty when the file (or, for a new one, its folder) can be replaced; otherwise the
// reason in the system's words: a file without write permission, a read-only folder,
// a file the system refuses to open for writing (immutable).
std::string Host_File_Read_Only_Reason(const std::string& path);

// Writes content to a new file beside path and renames it over path (so a failure
// leaves the old file as it was); the new file gets the old one's permissions. 0 when
// done, else the system's error number.
int Replace_Host_File(const std::string& path, const std::string& content);

// A name for a copy beside the file that names no file yet: "<Name> (Kopie)<.ext>", else
// "<Name> (Kopie 2)<.ext>" and so on.
std::string Host_Copy_Name(const std::string& path);

// Whether the two names name the same file (the same one through another path or a
// link, or the same place where there is no file yet).
bool Same_Host_File(const std::string& a, const std::string& b);
