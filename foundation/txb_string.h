#pragma once
// Long texts in the environment's text data files (annotations, comments, remarks):
// a length line "TXB<n>" followed by the text in quoted chunks of at most 100 bytes,
// each between the bytes 0xAE and 0xAF on a line of its own, every line feed of the
// text stored as the byte 0x01.
//
//     TXB5
//     «ab\x01cd»
#include <cstdio>

inline constexpr int TXB_CHUNK_MAX = 100;     // bytes of text per chunk
inline constexpr char TXB_LINE_FEED = '\x01'; // a line feed inside a chunk
inline constexpr int TXB_CHUNKS_MAX = 100000; // the reader stops after this many chunks
inline constexpr int TXB_FIRST_CAPACITY = 1024; // bytes the reader allocates before it grows

// Writes the text as a block; a null text writes the length 0 and no chunk. A quote byte
// of the text is written as the double quote, a control byte other than the line feed
// as '?' (Quoted_Text_Byte: the byte 0x01 would read back as a line feed). Returns the
// result of the last formatted write, negative when a write failed.
int Write_TXB_String(FILE* f, const char* text);

// Reads one block from the current position: blanks and line ends (LF, CR LF) before "TXB" are
// skipped. Returns the text in a new buffer (release it with free or Dbg_Free), or null
// for a missing or malformed length line, a length of 0 or less, an empty text (no
// chunk, or a NUL first), or when memory is short. A block that ends early gives the
// text read so far; chunks never fill more than the announced length (a longer chunk
// is cut at it). The buffer grows with the text read, never ahead of it.
char* Read_TXB_String(FILE* f);

// The same for a block inside a section of a data file that other programs share, where
// no text may reach past its line (it would take the lines behind it, another program's
// among them, for its own). Damage sets *damaged: a length line that is not "TXB" and a
// decimal number on one line (the file then stands where the damage begins, on its
// line), or a chunk the block cannot take (the file then stands at its opening byte, or
// at whatever stands where it was due): a chunk missing before the announced length is
// reached, a chunk of another length than the writer gives it (TXB_CHUNK_MAX bytes, the
// last one the rest: a shorter or longer one is another program's line, as where the
// block's last chunks were lost), a chunk whose line or file ends before its closing
// byte, a NUL byte in a chunk (a text cannot hold it), more than TXB_CHUNKS_MAX chunks.
// The text of the chunks taken before the damage is returned (null for none); a length of
// 0 or less gives null without damage.
char* Read_TXB_String_In_Lines(FILE* f, bool* damaged);
