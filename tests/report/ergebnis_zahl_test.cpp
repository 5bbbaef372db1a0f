// Numbers of the result chapters that may be no finite number.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ergebnis_zahl.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(ErgebnisZahl, FiniteAsPrintfWritesItTheOthersAsTheListWritersSentinels) {
    struct Fall {
        double wert;
        int nachkomma;
        std::string text;
        double tabelle;  // the value the table cell is given
    };
    for (const Fall& f : {Fall{0.87, 2, "0.87", 0.87}, Fall{1.0054, 3, "1.005", 1.0054},
                          Fall{25380.4, 0, "25380", 25380.4},
                          Fall{kInf, 2, "\xEC", 1e100}, Fall{-kInf, 0, "-\xEC", -1e100},
                          Fall{kNaN, 3, "---", -2e100}}) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(Ergebnis_Zahl(f.wert, f.nachkomma), f.text);
        EXPECT_EQ(Ergebnis_Tabellenwert(f.wert), f.tabelle);
    }
}

// The largest finite number has 309 digits before the point; all of them are printed.
TEST(ErgebnisZahl, TheLargestFiniteNumberIsPrintedWhole) {
    const std::string t = Ergebnis_Zahl(std::numeric_limits<double>::max(), 0);
    EXPECT_EQ(t.size(), 309u);
    EXPECT_EQ(t.substr(0, 6), "179769");
    EXPECT_EQ(Ergebnis_Zahl(std::numeric_limits<double>::max(), 2).size(), 312u);
}

} // namespace
