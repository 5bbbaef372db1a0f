/*
 * Formats the colour codes and verdict words of the report into static buffers. A verdict function
 * calls a colour function and Farbe_Ende while its arguments are evaluated and copies both results
 * into a buffer of its own. A finished verdict therefore stays intact when a colour function runs
 * again.
 */
#include "report_verdicts.h"

#include <cstdarg>
#include <cstdio>

#include "lqt_codes.h"

namespace {

// Colour values of the brace code: green and red with the value 1, the end with 768.
constexpr int FARBE_WERT = 1;
constexpr int FARBE_ENDE_WERT = 768;

using Puffer = char[LQT_VERDICT_SIZE];

// Taking the array by reference keeps sizeof text at the full 256 bytes; vsnprintf cuts a longer
// text there and still ends it with a NUL.
const char* Fuellen(Puffer& text, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

} // namespace

const char* Farbe_Gruen() {
    static Puffer text;
    return Fuellen(text, LQT_IC_BRACE_OPEN "C %d 0 160 0}"_ct, FARBE_WERT);
}

const char* Farbe_Rot() {
    static Puffer text;
    return Fuellen(text, LQT_IC_BRACE_OPEN "C %d 230 0 0}"_ct, FARBE_WERT);
}

const char* Farbe_Ende() {
    static Puffer text;
    return Fuellen(text, LQT_IC_BRACE_OPEN "C %d}"_ct, FARBE_ENDE_WERT);
}

const char* Text_Ok() {
    static Puffer text;
    return Fuellen(text, "%s" LQT_IC_EMPHASIS "ok.%s"_ct, Farbe_Gruen(), Farbe_Ende());
}

const char* Text_Nicht_Ok() {
    static Puffer text;
    return Fuellen(text, "%s" LQT_IC_EMPHASIS "nicht ok. !!%s"_ct, Farbe_Rot(), Farbe_Ende());
}

const char* Text_Nachweis_Erfuellt() {
    static Puffer text;
    return Fuellen(text, "%sNachweis erfüllt%s"_ct, Farbe_Gruen(), Farbe_Ende());
}

const char* Text_Nachweis_Nicht_Erfuellt() {
    static Puffer text;
    return Fuellen(text, "%sNachweis nicht erfüllt !!%s"_ct, Farbe_Rot(), Farbe_Ende());
}
