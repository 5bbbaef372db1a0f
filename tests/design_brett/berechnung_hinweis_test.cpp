// Which codes of a verification loop let the calculation record its result: a hint
// lets the verification run to its end and keeps its entry.
#include <gtest/gtest.h>

#include "design/berechnung.h"
#include "design/vm_meldungen.h"

TEST(BerechnungHinweis, CodesDieDasErgebnisZaehlen) {
    // 0 and the hints (the verification ran to its end) count; errors and a missing loop
    // do not.
    for (int code : {0, VM_HINWEIS_MIN, 1019, 4711}) EXPECT_TRUE(Nachweis_Code_Gueltig(code)) << code;
    for (int code : {1, 7, VM_FEHLER_MAX, NACHWEIS_NICHT_VORHANDEN, -1000})
        EXPECT_FALSE(Nachweis_Code_Gueltig(code)) << code;
}
