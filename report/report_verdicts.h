#pragma once
// Coloured verdict texts of the report: the colour codes of the list output and the
// words that close a verification or the summary.
//
// Each function returns its own static buffer of LQT_VERDICT_SIZE bytes, which its next
// call overwrites; callers neither free nor keep the pointer.
inline constexpr int LQT_VERDICT_SIZE = 256;

// "╬{C 1 0 160 0}": what follows is green.
const char* Farbe_Gruen();
// "╬{C 1 230 0 0}": what follows is red.
const char* Farbe_Rot();
// "╬{C 768}": back to the text colour.
const char* Farbe_Ende();
// Green "╬Hok." and the colour end.
const char* Text_Ok();
// Red "╬Hnicht ok. !!" and the colour end.
const char* Text_Nicht_Ok();
// "Nachweis erfüllt" in green.
const char* Text_Nachweis_Erfuellt();
// "Nachweis nicht erfüllt !!" in red.
const char* Text_Nachweis_Nicht_Erfuellt();
