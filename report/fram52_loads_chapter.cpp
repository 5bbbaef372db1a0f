// The load-case table of the report.
#include "fram52_loads_chapter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "app/ctext_convert.h"
#include "app/fram52_data.h"
#include "design/berechnung.h"
#include "design/kombi_tabelle.h"
#include "design/lastfall_faktoren.h"
#include "lqt_codes.h"
#include "lqt_layout.h"
#include "lqt_paragraph.h"
#include "lqt_records.h"
#include "lqt_table.h"
#include "lqt_table_cell.h"
#include "lqt_text.h"
#include "report_table_columns.h"

namespace {

constexpr int LASTFAELLE_MAX = 8;     // load cases the table shows
constexpr int SPALTEN = 12;           // column records allocated
constexpr int NR_BREITE = 7;          // bytes of a row label
constexpr int TEXT_BREITE = 13;       // least bytes of a category or comment cell
constexpr int KRAFT_TITEL_BREITE = 6; // least width of a force column: its unit "kNm/m" and a blank
constexpr int LASTART_SCHNEE = 3;
constexpr int LASTART_SCHNEE_HOCH = 6;
constexpr int POSITION_NUTZLAST = 2;  // position of the imposed-load case
constexpr double MOMENT_GRENZE = 0.00001;  // kNm/m: a smaller moment counts as none
// A force cell left blank (the table writer prints this value as blanks).
constexpr double LEER_ZELLE = -LQT_VALUE_AUTO;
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

    const int typ = stoss.stosstyp;
    int d = druck.nachkommastellen;
    if (d < 0) d = 0;
    if (d > NACHKOMMA_MAX) d = NACHKOMMA_MAX;

    struct Zeile {
        const FUGEN_LASTFALL* lf;
        int position;
        std::string art_text, kommentar;
        std::vector<std::string> art, bezeichnung;
    };
    std::vector<Zeile> aktive;
    bool mit_moment = false;
    const int anzahl = static_cast<int>(lastfaelle.size());
    for (int i = 0; i < anzahl && static_cast<int>(aktive.size()) < LASTFAELLE_MAX; ++i) {
        const FUGEN_LASTFALL& lf = lastfaelle[i];
        if (lf.aktiv == 0) continue;
        const bool schnee_hoch = lf.lastart == LASTART_SCHNEE && schnee_ueber_1000;
        char* kommentar = QString_to_CText(lf.name);
        aktive.push_back({&lf, i, Lastart_Text(schnee_hoch ? LASTART_SCHNEE_HOCH : lf.lastart),
                          kommentar ? kommentar : "", {}, {}});
        std::free(kommentar);
        if (std::fabs(lf.m_yy) > MOMENT_GRENZE) mit_moment = true;
    }

    // The category and the comment stand whole in their columns: each grows from its
    // least width to its longest text, as far as the line holds the table. Only a
    // comment longer than what the line leaves goes on in the rows below, under blank
    // force cells, broken between its words, so that nothing of it is cut or spills
    // into another column.
    const int kraft_spalten = (typ != 3) + (Mit_Querkraft(typ) && mit_moment) + Mit_Querkraft(typ) + 1;
    const int kraft_breite = std::max(d + 5, KRAFT_TITEL_BREITE);
    // The lines of each text at the width `breite`, and the width of its column: its
    // longest line and the cell's leading blank, at least the least width.
    const auto umbrechen = [&aktive](std::string Zeile::*text, std::vector<std::string> Zeile::*zeilen, int breite) {
        int spalte = TEXT_BREITE;
        for (Zeile& z : aktive) {
            z.*zeilen = Report_Text_Zeilen((z.*text).c_str(), breite);
            for (const std::string& zeile : z.*zeilen) spalte = std::max(spalte, static_cast<int>(zeile.size()) + 1);
        }
        return spalte;
    };
    const int zeile = Lqt_Chars_Per_Line(LQT_STYLE_PLAIN);
    const int art_breite = umbrechen(&Zeile::art_text, &Zeile::art, zeile);
    // Every cell of a row line takes its width and a blank; the comment has what is left.
    const int platz = zeile - (NR_BREITE + 1) - (art_breite + 1) - kraft_spalten * (kraft_breite + 1) - 1;
    const int bezeichnung_breite = umbrechen(&Zeile::kommentar, &Zeile::bezeichnung, std::max(platz, TEXT_BREITE));
    int n = 0;
    for (const Zeile& z : aktive) n += static_cast<int>(std::max(z.art.size(), z.bezeichnung.size()));

    char* nr = Report_Text_Spalte(n, NR_BREITE);
    char* art = Report_Text_Spalte(n, art_breite);
    char* bezeichnung = Report_Text_Spalte(n, bezeichnung_breite);
    double* n_yy = Report_Zahlen_Spalte(n);
    double* m_yy = Report_Zahlen_Spalte(n);
    double* q_y = Report_Zahlen_Spalte(n);
    double* n_xy = Report_Zahlen_Spalte(n);
    int r = 0;
    for (const Zeile& z : aktive) {
        char label[NR_BREITE + 8];
        std::snprintf(label, sizeof label, "LF%d", z.position + 1);
        Report_Text_Setzen(nr, r, NR_BREITE, label);
        n_yy[r] = z.lf->n_yy;
        m_yy[r] = z.lf->m_yy;
        q_y[r] = z.lf->q_y;
        n_xy[r] = z.lf->n_xy;
        const std::size_t zeilen = std::max(z.art.size(), z.bezeichnung.size());
        for (std::size_t k = 0; k < zeilen; ++k, ++r) {
            if (k < z.art.size()) Report_Text_Setzen(art, r, art_breite, z.art[k].c_str());
            if (k < z.bezeichnung.size())
                Report_Text_Setzen(bezeichnung, r, bezeichnung_breite, z.bezeichnung[k].c_str());
            if (k == 0) continue;
            for (double* spalte : {n_yy, m_yy, q_y, n_xy}) spalte[r] = LEER_ZELLE;
        }
    }

    LQT_COLUMN* spalten = nullptr;
    Lqt_Alloc_Columns(SPALTEN, &spalten);
    int s = 0;
    Report_Spalte(spalten[s++], "Nr", "TXT", NR_BREITE, 0, nr);
    Report_Spalte(spalten[s++], "Typ", "TXT", art_breite, art_breite, art);
    if (typ != 3) Report_Spalte(spalten[s++], "n" LQT_IC_SUBSCRIPT "yy,k" LQT_IC_REGULAR ""_ct, "kN/m", d + 5, d, n_yy);
    if (Mit_Querkraft(typ) && mit_moment)
        Report_Spalte(spalten[s++], "m" LQT_IC_SUBSCRIPT "yy,k" LQT_IC_REGULAR ""_ct, "kNm/m", d + 5, d, m_yy);
    if (Mit_Querkraft(typ)) Report_Spalte(spalten[s++], "q" LQT_IC_SUBSCRIPT "y,k" LQT_IC_REGULAR ""_ct, "kN/m", d + 5, d, q_y);
    Report_Spalte(spalten[s++], "n" LQT_IC_SUBSCRIPT "xy,k" LQT_IC_REGULAR ""_ct, "kN/m", d + 5, d, n_xy);
    Report_Spalte(spalten[s++], "Bezeichnung", "TXT", bezeichnung_breite, bezeichnung_breite, bezeichnung);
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
