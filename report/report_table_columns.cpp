/*
 * Allocates the value arrays of report tables, fills their text cells and column descriptions, and
 * breaks long text into cell lines. A text column is one block of equal cells, so the same width
 * has to be used for allocating, filling and describing it.
 */
#include "report_table_columns.h"

#include <cstdio>
#include <cstring>

#include "counted_alloc.h"
#include "lqt_table.h"

namespace {

void* Neu(std::size_t bytes) {
    // At least one byte is requested, so a column without rows still gets a block that can be
    // released.
    void* p = Dbg_Realloc(__FILE__, __LINE__, "report table", nullptr, bytes > 0 ? bytes : 1);
    Check_Alloc(p);
    std::memset(p, 0, bytes > 0 ? bytes : 1);
    return p;
}

// A negative count becomes 0 here; cast directly it would wrap to a huge size.
std::size_t Anzahl(int n) { return n > 0 ? static_cast<std::size_t>(n) : 0u; }

} // namespace

double* Report_Zahlen_Spalte(int rows) { return static_cast<double*>(Neu(Anzahl(rows) * sizeof(double))); }

char* Report_Text_Spalte(int rows, int breite) { return static_cast<char*>(Neu(Anzahl(rows) * Anzahl(breite))); }

void Report_Spalte_Freigeben(void* spalte) { Dbg_Free(__FILE__, __LINE__, "report table", spalte); }

void Report_Text_Setzen(char* spalte, int zeile, int breite, const char* text) {
    if (!spalte || zeile < 0 || breite < 1) return;
    // With a width of 20, row 2 starts at byte 40 and takes 19 characters and the terminator. The
    // row count is not known here, so the caller keeps zeile below it.
    char* zelle = spalte + static_cast<std::size_t>(zeile) * static_cast<std::size_t>(breite);
    std::snprintf(zelle, static_cast<std::size_t>(breite), "%s", text ? text : "");
}

void Report_Spalte(LQT_COLUMN& spalte, const char* titel, const char* art, int breite, int nachkomma,
                   const void* werte) {
    std::snprintf(spalte.title, sizeof spalte.title, "%s", titel);
    std::snprintf(spalte.kind, sizeof spalte.kind, "%s", art);
    spalte.width = breite;
    spalte.decimals = nachkomma;
    // Only the pointer is stored: the array has to outlive the use of the column.
    spalte.values = werte;
    spalte.factor = 1.0;
}

std::vector<std::string> Report_Text_Zeilen(const char* text, int breite) {
    const std::size_t platz = breite > 1 ? static_cast<std::size_t>(breite - 1) : 1u;
    std::vector<std::string> zeilen;
    std::string zeile;
    std::string wort;
    const auto wort_ablegen = [&] {
        // Each pass appends the word, ends the current line or cuts a piece off. With a width of 6
        // (5 characters), "ab cdefghi" gives "ab", "cdefg" and "hi".
        while (!wort.empty()) {
            const std::size_t mit_blank = zeile.empty() ? 0u : 1u;
            if (zeile.size() + mit_blank + wort.size() <= platz) {
                if (mit_blank) zeile += ' ';
                zeile += wort;
                wort.clear();
            } else if (!zeile.empty()) {
                zeilen.push_back(zeile);
                zeile.clear();
            } else {
                zeilen.push_back(wort.substr(0, platz));
                wort.erase(0, platz);
            }
        }
    };
    for (const char* c = text ? text : ""; *c; ++c) {
        if (*c == ' ' || *c == '\n' || *c == '\r' || *c == '\t') wort_ablegen();
        else wort += *c;
    }
    wort_ablegen();
    if (!zeile.empty() || zeilen.empty()) zeilen.push_back(zeile);
    return zeilen;
}
