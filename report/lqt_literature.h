#pragma once
// The literature list: titles of standards and references, numbered from 1 in the
// order they were first cited, printed as "Literatur und Normen:" with "[n] title"
// lines. 20 titles of up to 199 characters; a 21st title is refused. One list per
// process.
#include <cstdio>

inline constexpr int LQT_LITERATURE_ENTRIES = 20;
inline constexpr int LQT_LITERATURE_SIZE = 200;  // bytes of a title

void Lqt_Literature_Clear();
// The number of the title (1-based), added at the end when missing; 0 for a null
// title or when a new title finds the list full.
int Lqt_Literature_Number(const char* title);
int Lqt_Literature_Count();
// The heading block, then the numbered titles between the conversion flags 1 and 0;
// nothing for a null file or an empty list.
void Lqt_Literature_Print(FILE* file);
