// The load-case table of the report.
#include "fram52_loads_chapter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "app/ctext_convert.h"
#include "app/fram52_data.h"
#include "design/berechnung.h"
#include "design/kombi_tabelle.h"
#include "design/lastfall_faktoren.h"
#include "lqt_codes.h"
#include "lqt_records.h"
#include "lqt_table.h"
#include "lqt_text.h"
#include "report_table_columns.h"

namespace {

constexpr int ZEILEN = 8;             // rows the column arrays hold
constexpr int SPALTEN = 12;           // column records allocated
constexpr int NR_BREITE = 7;          // bytes of a row label
constexpr int TEXT_BREITE = 13;       // bytes of a category or comment cell
constexpr int LASTART_SCHNEE = 3;
constexpr int LASTART_SCHNEE_HOCH = 6;
constexpr int POSITION_NUTZLAST = 2;  // position of the imposed-load case
constexpr double MOMENT_GRENZE = 0.00001;  // kNm/m: a smaller moment counts as none
// Decimals of the force columns: the print setting, kept within what a cell can show.
constexpr int NACHKOMMA_MAX = 10;

bool Mit_Querkraft(int typ) { return (typ >= 0 && typ <= 2) || typ == 6; }

// One line per force of an active load case that the connection does not transfer: the
// calculation refuses such a joint, and the table above may not even have its column.
void Abgelehnte_Lastkomponenten(FILE* f, const FRAM52_DATA& d) {
    LASTKOMPONENTE_ABGELEHNT liste[FUGE_LASTFAELLE * 3];
    const int n = std::min(Lastkomponenten_Abgelehnt(d, liste, static_cast<int>(std::size(liste))),
                           static_cast<int>(std::size(liste)));
    for (int i = 0; i < n; ++i) {
        const LASTKOMPONENTE_ABGELEHNT& a = liste[i];
        const char* name = a.komponente == KOMPONENTE_N_YY   ? "n" LQT_IC_SUBSCRIPT "yy,k" LQT_IC_REGULAR ""_ct
                           : a.komponente == KOMPONENTE_M_YY ? "m" LQT_IC_SUBSCRIPT "yy,k" LQT_IC_REGULAR ""_ct
                                                             : "q" LQT_IC_SUBSCRIPT "y,k" LQT_IC_REGULAR ""_ct;
        const char* einheit = a.komponente == KOMPONENTE_M_YY ? "kNm/m" : "kN/m";
        Lqt_Paragraph(f, "LF%d: %s = %.3lf %s wird von dieser Verbindung nicht übertragen"_ct, a.lastfall + 1, name,
                      a.wert, einheit);
    }
}

} // namespace

const char* Lastart_Text(int code) {
    static constexpr const char* texte[] = {
        "Eigengewicht", "ständige Lasten"_ct, "Nutzlasten", "Schnee", "Wind", "Erdbeben", "Schnee NN>1000m",
    };
    if (code < 0 || code >= static_cast<int>(std::size(texte))) return "undefiniert";
    return texte[code];
}

const char* Lastfall_KLED_Text(int kled) {
    static char text[64];
    std::snprintf(text, sizeof text, "%s", kled < 0 ? "undefiniert" : KLED_Name(static_cast<unsigned>(kled)));
    return text;
}

void FRAM52_DATA::Print_Eingabedaten_Lasten(FILE* f_lqt) {
    FILE* f = f_lqt;
    LQT_setBookmark(f, 1, "Schnittgrößen"_ct);

    char* nr = Report_Text_Spalte(ZEILEN, NR_BREITE);
    char* art = Report_Text_Spalte(ZEILEN, TEXT_BREITE);
    char* bezeichnung = Report_Text_Spalte(ZEILEN, TEXT_BREITE);
    double* n_yy = Report_Zahlen_Spalte(ZEILEN);
    double* m_yy = Report_Zahlen_Spalte(ZEILEN);
    double* q_y = Report_Zahlen_Spalte(ZEILEN);
    double* n_xy = Report_Zahlen_Spalte(ZEILEN);

    int n = 0;
    bool mit_moment = false;
    const int anzahl = static_cast<int>(lastfaelle.size());
    for (int i = 0; i < anzahl && n < ZEILEN; ++i) {
        const FUGEN_LASTFALL& lf = lastfaelle[i];
        if (lf.aktiv == 0) continue;
        char label[NR_BREITE + 8];
        std::snprintf(label, sizeof label, "LF%d", i + 1);
        Report_Text_Setzen(nr, n, NR_BREITE, label);
        const bool schnee_hoch = lf.lastart == LASTART_SCHNEE && schnee_ueber_1000;
        Report_Text_Setzen(art, n, TEXT_BREITE, Lastart_Text(schnee_hoch ? LASTART_SCHNEE_HOCH : lf.lastart));
        char* kommentar = QString_to_CText(lf.name);
        Report_Text_Setzen(bezeichnung, n, TEXT_BREITE, kommentar);
        std::free(kommentar);
        n_yy[n] = lf.n_yy;
        m_yy[n] = lf.m_yy;
        q_y[n] = lf.q_y;
        n_xy[n] = lf.n_xy;
        if (std::fabs(lf.m_yy) > MOMENT_GRENZE) mit_moment = true;
        ++n;
    }

    const int typ = stoss.stosstyp;
    int d = druck.nachkommastellen;
    if (d < 0) d = 0;
    if (d > NACHKOMMA_MAX) d = NACHKOMMA_MAX;
    LQT_COLUMN* spalten = nullptr;
    Lqt_Alloc_Columns(SPALTEN, &spalten);
    int s = 0;
    Report_Spalte(spalten[s++], "Nr", "TXT", NR_BREITE, 0, nr);
    Report_Spalte(spalten[s++], "Typ", "TXT", TEXT_BREITE, TEXT_BREITE, art);
    if (typ != 3) Report_Spalte(spalten[s++], "n" LQT_IC_SUBSCRIPT "yy,k" LQT_IC_REGULAR ""_ct, "kN/m", d + 5, d, n_yy);
    if (Mit_Querkraft(typ) && mit_moment)
        Report_Spalte(spalten[s++], "m" LQT_IC_SUBSCRIPT "yy,k" LQT_IC_REGULAR ""_ct, "kNm/m", d + 5, d, m_yy);
    if (Mit_Querkraft(typ)) Report_Spalte(spalten[s++], "q" LQT_IC_SUBSCRIPT "y,k" LQT_IC_REGULAR ""_ct, "kN/m", d + 5, d, q_y);
    Report_Spalte(spalten[s++], "n" LQT_IC_SUBSCRIPT "xy,k" LQT_IC_REGULAR ""_ct, "kN/m", d + 5, d, n_xy);
    Report_Spalte(spalten[s++], "Bezeichnung", "TXT", TEXT_BREITE, TEXT_BREITE, bezeichnung);
    LqtTabelle(f, s, n, spalten, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    Lqt_Free_Columns(&spalten);
    for (void* spalte : {static_cast<void*>(nr), static_cast<void*>(art), static_cast<void*>(bezeichnung),
                         static_cast<void*>(n_yy), static_cast<void*>(m_yy), static_cast<void*>(q_y),
                         static_cast<void*>(n_xy)})
        Report_Spalte_Freigeben(spalte);
    Abgelehnte_Lastkomponenten(f, *this);

    // The imposed loads take their class from the settings.
    Set_Lastfall_Faktoren(*this, 1, 1, kled_nutzlast_auto, kled_nutzlast);
    if (anzahl > POSITION_NUTZLAST && lastfaelle[POSITION_NUTZLAST].aktiv != 0)
        Lqt_Paragraph(f, "LF %d, %s Lasteinwirkungsdauer %s", POSITION_NUTZLAST + 1, "Nutzlasten",
                      Lastfall_KLED_Text(lastfaelle[POSITION_NUTZLAST].kled));
}
