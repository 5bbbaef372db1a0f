#pragma once
// The page layout of a list file: turns the blocks and layout records of a read
// document into pages (lqt_page_geometry.h gives the page).
//
// Blocks are placed one below the other at the writing position, inside the margins
// the records set (cm from the text column's edges):
// - paragraphs in their style, word-wrapped in the column, with their header's space,
//   margins, tab stops and line factor; a line that does not fit starts a new page;
// - tables on the character grid of the table style: each column's text between its
//   tab positions, numbers aligned right, column titles and units centred, a text too
//   wide for its column narrowed into it; frame lines and shaded areas of a row;
// - graphic blocks at the writing position, 1 cm of the block 1 cm on paper, never
//   split: a block that does not fit below starts a new page.
// Records: relative moves (never above the body's top; a move past the bottom starts a
// new page), mode 4 (below the lowest end reached since the last reset: side-by-side
// blocks), margins (set, saved and restored), a reservation (a new page when less than
// the reserved height remains), stored and restored positions, bookmarks (16 opens an
// outline level with its entry, 0 and 1 add an entry, 17 closes a level; an entry
// points to the page of the next block). Flags, layout, conversion flags and the
// bookmark codes 15 change nothing on the pages.
#include <string>

#include "lqt_pages.h"
#include "lqt_reader.h"

namespace lqt {

// base_dir: the folder of the list file, against which linked pictures are found.
Pages Lay_Out(const Document& document, const std::string& base_dir);

// Reads and lays out the list file at path. False with the one-line message naming the
// file (and the line of the damage) when it cannot be read or is damaged.
bool Lay_Out_File(const std::string& path, Pages& out, std::string& message);

} // namespace lqt
