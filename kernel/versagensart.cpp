/*
 * Turns the number of a fastener failure mode into a partial factor or a printable label. Bit
 * masks hold the factor of each mode; the current EC5 annex part, when set, replaces the factor by
 * mode and switches labels from numbers to letters. Both text functions return buffers of their
 * own that the next call overwrites.
 */
#include "versagensart.h"

#include <cstdio>

#include "design/nachweis_gemeinsam.h"
#include "nad_parameter_set.h"

namespace {

// Modes by their partial factor, one bit per mode number.
constexpr unsigned kModi_1_3 = 0x0AA9298Eu;  // 1 2 3 7 8 11 13 16 19 21 23 25 27
constexpr unsigned kModi_1_1 = 0x25549440u;  // 6 10 12 15 18 20 22 24 26 29
constexpr unsigned kModi_1_2 = 0x10024230u;  // 4 5 9 14 17 28

// The equation letters skip "i"; the steel-plate modes count from "a" again at 11.
constexpr char kBuchstaben[] = "abcdefghjklmnopqrst";

} // namespace

double Get_GammaM_Verbindung() { return Gamma_M_Verbindung(0); }

double GammaM_Versagensart(unsigned versagen) {
    // The bound also keeps the shift below the width of the mask. Mode 14 gives bit 0x4000, found
    // in the 1.2 mask; bit 0 is in no mask.
    if (versagen >= 30u) return -1.0;
    const unsigned bit = 1u << versagen;
    if (bit & kModi_1_3) return 1.3;
    if (bit & kModi_1_1) return 1.1;
    if (bit & kModi_1_2) return 1.2;
    return -1.0;
}

double Get_GammaM_Stift(unsigned versagen, int verfahren) {
    // Method 2 is tested first, so its 1.0 holds even with an annex part.
    if (verfahren == 2) return 1.0;
    if (Act_NAD_EC5 != nullptr) return Act_NAD_EC5->gamma_M_connections;
    return GammaM_Versagensart(versagen);
}

const char* Nachweisverfahren_Name(int verfahren, int mit_regel) {
    static char text[64];
    const char* name = nullptr;
    switch (verfahren) {
    case 0: name = mit_regel ? "Vereinfachter Nachweis nach NAD 8.2.1" : "Vereinfachter Nachweis"; break;
    case 1: name = mit_regel ? "Genauer Nachweis nach DIN EN 1995, 8.2.2" : "Genauer Nachweis"; break;
    case 2: name = "Bemessungswerte-Verfahren"; break;
    default: return "";
    }
    std::snprintf(text, sizeof text, "%s", name);
    return text;
}

const char* Gleichung_Label(int versagen) {
    static char text[32];
    // Keeps the letter index inside the table: mode 9 reads index 8, "j", and mode 29 index 18,
    // "t".
    if (versagen < 1 || versagen > VERSAGEN_ALU_LOCHLEIBUNG) return "";
    if (versagen == VERSAGEN_ALU_LOCHLEIBUNG)
        std::snprintf(text, sizeof text, "Alu-Lochleibungsspannung");
    else if (Act_NAD_EC5 != nullptr)
        std::snprintf(text, sizeof text, "Gl.(%c)", kBuchstaben[versagen <= 10 ? versagen - 1 : versagen - 11]);
    else
        std::snprintf(text, sizeof text, "Gl.(%d)", versagen);
    return text;
}
