#pragma once
// One-symbol graphic blocks: a symbol of the environment's symbol font placed into
// the text, width x height cm, followed by a move of 0.3 cm up.
#include <cstdio>

inline constexpr int LQT_SYMBOL_FOLDER_SIZE = 100;  // bytes of the symbol folder

// The text placed before the symbol name in Lqt_Symbol_Block (99 characters).
void Lqt_Set_Symbol_Folder(const char* folder);
void Lqt_Symbol_Block(FILE* file, double width, double height, const char* name);
// The symbol without the folder, with a frame along the block's edges.
void Lqt_Symbol_Block_Framed(FILE* file, double width, double height, const char* name);
