#include "report_table_columns.h"

#include <cstdio>
#include <cstring>

#include "counted_alloc.h"
#include "lqt_table.h"

namespace {

void* Neu(std::size_t bytes) {
    void* p = Dbg_Realloc(__FILE__, __LINE__, "report table", nullptr, bytes > 0 ? bytes : 1);
    Check_Alloc(p);
    std::memset(p, 0, bytes > 0 ? bytes : 1);
    return p;
}

std::size_t Anzahl(int n) { return n > 0 ? static_cast<std::size_t>(n) : 0u; }

} // namespace

double* Report_Zahlen_Spalte(int rows) { return static_cast<double*>(Neu(Anzahl(rows) * sizeof(double))); }

char* Report_Text_Spalte(int rows, int breite) { return static_cast<char*>(Neu(Anzahl(rows) * Anzahl(breite))); }

void Report_Spalte_Freigeben(void* spalte) { Dbg_Free(__FILE__, __LINE__, "report table", spalte); }

void Report_Text_Setzen(char* spalte, int zeile, int breite, const char* text) {
    if (!spalte || zeile < 0 || breite < 1) return;
    char* zelle = spalte + static_cast<std::size_t>(zeile) * static_cast<std::size_t>(breite);
    std::snprintf(zelle, static_cast<std::size_t>(breite), "%s", text ? text : "");
}

void Report_Spalte(LQT_COLUMN& spalte, const char* titel, const char* art, int breite, int nachkomma,
                   const void* werte) {
    std::snprintf(spalte.title, sizeof spalte.title, "%s", titel);
    std::snprintf(spalte.kind, sizeof spalte.kind, "%s", art);
    spalte.width = breite;
    spalte.decimals = nachkomma;
    spalte.values = werte;
    spalte.factor = 1.0;
}
