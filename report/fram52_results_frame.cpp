// The results chapter: its heading, the table of the design combinations, the chapters
// of the connection type, and the frame that every result chapter shares (rows, table,
// verdict line).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/fram52_data.h"
#include "design/berechnung.h"
#include "design/kombi_tabelle.h"
#include "ergebnis_zahl.h"
#include "fram52_report.h"
#include "fram52_results.h"
#include "lqt_codes.h"
#include "lqt_heading.h"
#include "lqt_records.h"
#include "lqt_table.h"
#include "lqt_text.h"
#include "report_table_columns.h"

namespace {

// Result tables take one path: Ergebnis_Zeilen turns the print option into a list of (group, slot)
// pairs, and Ergebnis_Tabelle fills one number array per column from that list, links the arrays
// to column records, has the table written and then releases both. The table of the combinations
// follows the same pattern with its own row filter and a set of columns that depends on the joint
// type. Print_Ergebnisse drives the chapter: headings first, then the combinations, then the
// chapters for the joint type. The other functions turn single results into text or paragraphs.
// They read everything from FRAM52_DATA and do not change it.
constexpr int KOMBI_SPALTEN = 17;           // column records of the combinations table
constexpr int ERGEBNIS_SPALTEN_MAX = 24;    // columns of a result table, "Nr" included
constexpr double MOMENT_GRENZE_RAHMEN = 0.00001;   // kNm/m: a smaller design moment counts as none
constexpr int URTEIL_GROESSE = 256;
constexpr unsigned TABELLE_FLAGS = LQT_TABLE_FLAGS_AROUND;

// Arguments of every table of the results chapter: the column count doubles as the
// extreme argument, flags 64, nothing else.
void Tabelle_Schreiben(FILE* f, int spalten, int zeilen, const LQT_COLUMN* records) {
    LqtTabelle(f, spalten, zeilen, records, nullptr, nullptr, spalten, TABELLE_FLAGS, nullptr, nullptr, 0, nullptr);
}

// The range tests stand first because && stops at the first failure, so an index such as -1 does
// not reach the arrays. A group that is switched off hides its combinations even when they are
// marked active themselves.
bool Zeile_Aktiv(const LAST_KOMBI_TABELLE& t, int g, int s) {
    return g >= 0 && g < KOMBI_GRUPPEN && s >= 0 && s < KOMBI_SLOTS && t.gruppe[g].aktiv != 0 &&
           t.gruppe[g].kombi[s].aktiv != 0;
}

// Whether an active combination has a moment that one board takes as a force couple
// (one that opens the joint on the board's face), as the calculation decides it.
bool Mit_Kraeftepaar(const FRAM52_DATA& d) {
    const int typ = d.stoss.stosstyp;
    const LAST_KOMBI_TABELLE& t = d.kombinationen;
    for (int g = 0; g < KOMBI_GRUPPEN; ++g)
        for (int s = 0; s < KOMBI_SLOTS; ++s) {
            if (!Zeile_Aktiv(t, g, s)) continue;
            const double m = t.gruppe[g].kombi[s].m_yy_d;
            // With m = -2.5 a board on top gives true and a board underneath does not; with m =
            // +2.5 it is the other way round. For other joint types neither condition can hold, so
            // the result is false.
            if ((typ == STOSSTYP_BRETT_OBEN && m < -MOMENT_GRENZE_RAHMEN) ||
                (typ == STOSSTYP_BRETT_UNTEN && m > MOMENT_GRENZE_RAHMEN))
                return true;
        }
    return false;
}

// The combination's forces as the combinations table shows them.
enum KOMBI_KRAFT { KRAFT_N_YY, KRAFT_M_YY, KRAFT_Q_Y, KRAFT_N_XY, KRAEFTE };

} // namespace

ERGEBNIS_ZEILEN Ergebnis_Zeilen(const FRAM52_DATA& d, int max_group, int max_slot) {
    ERGEBNIS_ZEILEN z;
    const LAST_KOMBI_TABELLE& t = d.kombinationen;
    auto nehmen = [&](int g, int s) {
        // The filter serves both ways of choosing rows. If the given pair is out of range or
        // inactive, the list gains no row and Ergebnis_Tabelle then prints nothing.
        if (!Zeile_Aktiv(t, g, s)) return;
        z.gruppe[z.anzahl] = g;
        z.slot[z.anzahl] = s;
        ++z.anzahl;
    };
    if (d.druck.flags & DRUCK_ALLE_KOMBIS) {
        // Rows are listed group by group and by slot within each group, the same order as in the
        // table of the combinations.
        for (int g = 0; g < KOMBI_GRUPPEN; ++g)
            for (int s = 0; s < KOMBI_SLOTS; ++s) nehmen(g, s);
    } else {
        nehmen(max_group, max_slot);
    }
    return z;
}

// The pairs in zeilen are used as array indices without another check, so the list has to come
// from Ergebnis_Zeilen or keep the same ranges. The column array must hold at least anzahl
// entries.
void Ergebnis_Tabelle(FILE* f, const FRAM52_DATA& d, const ERGEBNIS_ZEILEN& zeilen, const ERGEBNIS_SPALTE* spalten,
                      int anzahl, int allokiert) {
    if (!f || zeilen.anzahl <= 0) return;
    // Arrays as long as the combinations table, as the table writer's callers expect.
    const int n = std::max(d.Anzahl_Kombinationen(), zeilen.anzahl);
    // The extra column is "Nr", so a caller can pass at most 23 of its own. The limit is tested
    // before anything is allocated, so this early return leaves nothing to release.
    const int c = anzahl + 1;
    if (anzahl < 0 || c > ERGEBNIS_SPALTEN_MAX) return;
    double* werte[ERGEBNIS_SPALTEN_MAX] = {};
    for (int i = 0; i < c; ++i) werte[i] = Report_Zahlen_Spalte(n);
    for (int r = 0; r < zeilen.anzahl; ++r) {
        const int g = zeilen.gruppe[r];
        const int s = zeilen.slot[r];
        werte[0][r] = d.kombinationen.gruppe[g].kombi[s].nummer;
        // Column i of the caller lies in array i + 1, because array 0 holds the combination
        // numbers. The same shift applies to the records below.
        for (int i = 0; i < anzahl; ++i) werte[i + 1][r] = Ergebnis_Tabellenwert(spalten[i].wert(d, g, s));
    }
    LQT_COLUMN* records = nullptr;
    // The larger count wins: with 5 columns and allokiert = 4 there are 6 records, with allokiert
    // = 17 there are 17. Only the first c are filled and passed on.
    Lqt_Alloc_Columns(std::max(allokiert, c), &records);
    Report_Spalte(records[0], "Nr", "-", 2, 0, werte[0]);
    for (int i = 0; i < anzahl; ++i) {
        Report_Spalte(records[i + 1], spalten[i].titel, spalten[i].einheit, spalten[i].breite, spalten[i].nachkomma,
                      werte[i + 1]);
        records[i + 1].mark_a = spalten[i].marke;
    }
    Tabelle_Schreiben(f, c, zeilen.anzahl, records);
    Lqt_Free_Columns(&records);
    // The number arrays are released separately from the records, and only after the table has
    // been written from them.
    for (int i = 0; i < c; ++i) Report_Spalte_Freigeben(werte[i]);
}

// The value of gegenstand indexes both text arrays, so their order must match the enumeration:
// member, fasteners, connection. A new subject needs an entry in each array at the same position.
void Ergebnis_Urteil(FILE* f, ERGEBNIS_GEGENSTAND gegenstand, double u_max) {
    static constexpr const char* erfuellt[] = {
        "Maximale Ausnutzung des Stabes U" LQT_IC_SUBSCRIPT "max" LQT_IC_REGULAR " = %s %s 1 => " LQT_IC_BOLD
        "Nachweis erfüllt" LQT_IC_REGULAR ""_ct,
        "Maximale Ausnutzung der Verbindungsmittel U" LQT_IC_SUBSCRIPT "max" LQT_IC_REGULAR " = %s %s 1 => " LQT_IC_BOLD
        "Nachweis erfüllt" LQT_IC_REGULAR ""_ct,
        "Maximale Ausnutzung der Verbindung U" LQT_IC_SUBSCRIPT "max" LQT_IC_REGULAR " = %s %s 1 => " LQT_IC_BOLD
        "Nachweis erfüllt" LQT_IC_REGULAR ""_ct,
    };
    static constexpr const char* nicht_erfuellt[] = {
        "Maximale Ausnutzung des Stabes U" LQT_IC_SUBSCRIPT "max" LQT_IC_REGULAR " = %s > 1 => " LQT_IC_BOLD
        "Nachweis nicht erfüllt" LQT_IC_REGULAR ""_ct,
        "Maximale Ausnutzung der Verbindungsmittel U" LQT_IC_SUBSCRIPT "max" LQT_IC_REGULAR " = %s > 1 => " LQT_IC_BOLD
        "Nachweis nicht erfüllt" LQT_IC_REGULAR ""_ct,
        "Maximale Ausnutzung der Verbindung U" LQT_IC_SUBSCRIPT "max" LQT_IC_REGULAR " = %s > 1 => " LQT_IC_BOLD
        "Nachweis nicht erfüllt" LQT_IC_REGULAR ""_ct,
    };
    if (!f) return;
    char text[URTEIL_GROESSE];
    // The decision uses the unrounded value, while the text shows two decimals. A NaN fails the
    // comparison and so gives the "nicht erfüllt" sentence.
    const bool ok = u_max <= ERGEBNIS_ERFUELLT_GRENZE;
    const std::string u = Ergebnis_Zahl(u_max, 2);
    // This format takes two strings, the number and then the comparison sign; the other one has
    // its sign written in and takes only the number.
    if (ok) std::snprintf(text, sizeof text, erfuellt[gegenstand], u.c_str(), CT_BYTE_LE_DECODE ""_ct);
    else std::snprintf(text, sizeof text, nicht_erfuellt[gegenstand], u.c_str());
    Lqt_Paragraph_Reserved(f, text, ok ? 1 : 0);
}

// The spacing is in mm: 150 gives "6.667", while zero, negative or non-finite values give "---".
// The result lies in a static buffer that the next call overwrites, so a caller that needs two
// results must copy the first.
const char* Anzahl_pro_Meter(double abstand) {
    static char text[32];
    if (std::isfinite(abstand) && abstand > 0.0) std::snprintf(text, sizeof text, "%.3lf", 1000.0 / abstand);
    else std::snprintf(text, sizeof text, "---");
    return text;
}

void Ergebnis_Fugenlaenge(FILE* f) {
    Lqt_Paragraph(f, "%s", "Die Ergebnisse beziehen sich auf eine Fuge von 1 m Länge"_ct);
}

std::string Ergebnis_Laenge(double mm) {
    // A length within 0.05 mm of a whole number is shown without decimals: 120.03 becomes 120,
    // whereas 62.5 keeps its one decimal.
    if (std::isfinite(mm) && std::fabs(mm - std::round(mm)) < 0.05) return Ergebnis_Zahl(std::round(mm), 0);
    return Ergebnis_Zahl(mm, 1);
}

void Ergebnis_Abstand(FILE* f, double abstand, const char* was, int reihen, bool je_brett) {
    const std::string a = Ergebnis_Laenge(abstand);
    // The copy into a string matters: the second call of Anzahl_pro_Meter further down reuses the
    // same buffer and would otherwise replace this number.
    const std::string je_reihe = Anzahl_pro_Meter(abstand);
    // Counts of zero or less are treated as a single row, which also keeps the division by reihen
    // below away from zero.
    if (reihen <= 1) {
        Lqt_Paragraph(f, "Bei einem Verbindungsmittelabstand von %s mm ergeben sich %s %s pro Meter%s", a.c_str(),
                      je_reihe.c_str(), was, je_brett ? " und Stoßbrett"_ct : "");
        return;
    }
    // Each row holds one fastener per spacing.
    const std::string alle = Anzahl_pro_Meter(abstand / reihen);
    if (je_brett)
        Lqt_Paragraph(f,
                      "Bei einem Verbindungsmittelabstand von %s mm ergeben sich %s %s pro Meter, Reihe und Stoßbrett, "
                      "%s pro Meter und Stoßbrett in %d Reihen"_ct,
                      a.c_str(), je_reihe.c_str(), was, alle.c_str(), reihen);
    else
        Lqt_Paragraph(f,
                      "Bei einem Verbindungsmittelabstand von %s mm ergeben sich %s %s pro Meter und Reihe, %s pro Meter "
                      "in %d Reihen",
                      a.c_str(), je_reihe.c_str(), was, alle.c_str(), reihen);
}

void Ergebnis_Kraeftepaar(FILE* f, const FRAM52_DATA& d, bool brettmoment) {
    // The board block keeps the mode of the last combination with a moment only; the
    // note belongs wherever a row's force holds a couple.
    if (d.erg_brett_einseitig.moment_art != -1 && !Mit_Kraeftepaar(d)) return;
    const char* zerlegt =
        " werden in ein Kräftepaar mit Zugkraft im Stoßbrett und Druckzone in der Platte zerlegt."_ct;
    // The couple's force acts at half the board's thickness off the panel's face.
    char exzentrisch[160] = "";
    // Without a board moment the buffer stays empty, so the %s at the end of the sentences below
    // adds nothing.
    if (brettmoment)
        std::snprintf(exzentrisch, sizeof exzentrisch,
                      "\nDas Stoßbrett erhält dann ein Moment aus exzentrischer Krafteinleitung: m" LQT_IC_SUBSCRIPT
                      "yyn,d" LQT_IC_REGULAR " = n" LQT_IC_SUBSCRIPT "yym,d" LQT_IC_REGULAR " t/2 mit t = %s mm"_ct,
                      Ergebnis_Laenge(d.stoss.brett_dicke).c_str());
    // The sign named here must agree with the test in Mit_Kraeftepaar: negative moments for a
    // board on top, positive ones for a board underneath.
    if (d.stoss.stosstyp == STOSSTYP_BRETT_OBEN) Lqt_Paragraph(f, "Negative Momente%s%s", zerlegt, exzentrisch);
    else if (d.stoss.stosstyp == STOSSTYP_BRETT_UNTEN) Lqt_Paragraph(f, "Positive Momente%s%s", zerlegt, exzentrisch);
    Lqt_Paragraph(f,
                  "n" LQT_IC_SUBSCRIPT "yy,d" LQT_IC_REGULAR " wird erhöht um: m" LQT_IC_SUBSCRIPT "yy,d" LQT_IC_REGULAR
                  " / e" LQT_IC_SUBSCRIPT "M" LQT_IC_REGULAR " mit e" LQT_IC_SUBSCRIPT "M" LQT_IC_REGULAR " = %s mm"_ct,
                  Ergebnis_Laenge(d.erg_brett_einseitig.e_M).c_str());
}

std::string Ergebnis_Beiwert(const FRAM52_DATA& d, const ERGEBNIS_ZEILEN& zeilen, int max_group, int max_slot,
                             const std::function<double(int gruppe, int slot)>& wert) {
    const std::string massgebend = Ergebnis_Zahl(wert(max_group, max_slot), 2);
    for (int r = 0; r < zeilen.anzahl; ++r) {
        const int g = zeilen.gruppe[r], s = zeilen.slot[r];
        if (d.kombinationen.gruppe[g].kombi[s].aussergewoehnlich == 0) continue;
        const std::string a = Ergebnis_Zahl(wert(g, s), 2);
        // The formatted texts are compared, not the numbers, so a difference that vanishes at two
        // decimals adds nothing to the result.
        if (a != massgebend) return massgebend + ", außergewöhnlich "_ct + a;
        // The first accidental row settles the matter; later ones are not looked at, even if their
        // value differs.
        break;
    }
    return massgebend;
}

// The :: is needed because the member's own name hides the free function of the same name inside
// the class.
int FRAM52_DATA::Anzahl_Kombinationen() const { return ::Anzahl_Kombinationen(kombinationen); }

int FRAM52_DATA::Print_Ergebnisse_Kombinationen(FILE* f_lqt) {
    FILE* f = f_lqt;
    const int n = Anzahl_Kombinationen();
    // Leaving before the heading avoids a chapter title with no table under it.
    if (n <= 0) return 0;
    Lqt_Heading(f, 2, "Lastfallkombinationen");

    double* kraft[KRAEFTE];
    for (double*& k : kraft) k = Report_Zahlen_Spalte(n);
    char* texte = Report_Text_Spalte(n, KOMBI_TEXT_ZELLE);
    int r = 0;
    bool mit_moment = false;
    for (int g = 0; g < KOMBI_GRUPPEN; ++g) {
        // The bound r < n protects the arrays, which have n entries: should the count and
        // Zeile_Aktiv ever disagree, surplus rows are dropped instead of written past the end.
        for (int s = 0; s < KOMBI_SLOTS && r < n; ++s) {
            if (!Zeile_Aktiv(kombinationen, g, s)) continue;
            const LAST_KOMBI& k = kombinationen.gruppe[g].kombi[s];
            kraft[KRAFT_N_YY][r] = k.n_yy_d;
            kraft[KRAFT_M_YY][r] = k.m_yy_d;
            kraft[KRAFT_Q_Y][r] = k.q_y_d;
            kraft[KRAFT_N_XY][r] = k.n_xy_d;
            Report_Text_Setzen(texte, r, KOMBI_TEXT_ZELLE,
                               Get_Kombination_Text(kombinationen, g, s, KOMBI_TEXT_ZELLE - 1));
            // One combination with a noticeable moment is enough to give the whole table its
            // moment column.
            if (std::fabs(k.m_yy_d) > MOMENT_GRENZE_RAHMEN) mit_moment = true;
            ++r;
        }
    }

    const int typ = stoss.stosstyp;
    // The joint type decides the columns. VOVO shows number, n_xy,d and text (3), X-FIX adds
    // n_yy,d (4), and the others add q_y,d and, if there is a moment, m_yy,d (5 or 6). The counter
    // c follows these choices, so it must stay the index of the next free record.
    const bool vovo = typ == STOSSTYP_VOVO90;
    const bool xfix = typ == STOSSTYP_XFIX_C45 || typ == STOSSTYP_XFIX_C90;
    LQT_COLUMN* spalten = nullptr;
    Lqt_Alloc_Columns(KOMBI_SPALTEN, &spalten);
    int c = 0;
    Report_Spalte(spalten[c++], "Nr", "ZZ", 2, 0, nullptr);
    if (!vovo) Report_Spalte(spalten[c++], "n" LQT_IC_SUBSCRIPT "yy,d" LQT_IC_REGULAR ""_ct, "kN/m", 7, 3, kraft[KRAFT_N_YY]);
    if (!vovo && !xfix && mit_moment)
        Report_Spalte(spalten[c++], "m" LQT_IC_SUBSCRIPT "yy,d" LQT_IC_REGULAR ""_ct, "kNm", 7, 3, kraft[KRAFT_M_YY]);
    if (!vovo && !xfix)
        Report_Spalte(spalten[c++], "q" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR ""_ct, "kN/m", 7, 3, kraft[KRAFT_Q_Y]);
    Report_Spalte(spalten[c++], "n" LQT_IC_SUBSCRIPT "xy,d" LQT_IC_REGULAR ""_ct, "kN/m", 7, 3, kraft[KRAFT_N_XY]);
    Report_Spalte(spalten[c++], "Kombination", "TXT", KOMBI_TEXT_ZELLE, 0, texte);
    Tabelle_Schreiben(f, c, r, spalten);
    Lqt_Free_Columns(&spalten);
    // All force arrays are released here, including those whose column was left out for this joint
    // type.
    for (double* k : kraft) Report_Spalte_Freigeben(k);
    Report_Spalte_Freigeben(texte);
    return 0;
}

void FRAM52_DATA::Print_Ergebnisse(FILE* f_lqt) {
    FILE* f = f_lqt;
    Lqt_Heading_No_Bookmark(f, 1, "Ergebnisse");
    // The heading is written without a bookmark of its own, and the chapter's bookmark is set in
    // this separate step.
    LQT_setBookmark(f, LQT_BOOKMARK_CHAPTER, "Ergebnisse");
    Print_Ergebnisse_Kombinationen(f);
    // Joints with boards get two chapters, the fasteners before the board; the other known types
    // get one. An unknown type ends the chapter after the combinations.
    switch (stoss.stosstyp) {
    case STOSSTYP_BRETT_OBEN:
    case STOSSTYP_BRETT_UNTEN:
        Print_Ergebnisse_vmDecklageEinseitig(f);
        Print_Ergebnisse_DecklageEinseitig(f);
        break;
    case STOSSTYP_BRETT_BEIDSEITIG:
        Print_Ergebnisse_vmDecklageBeidseitig(f);
        Print_Ergebnisse_DecklageBeidseitig(f);
        break;
    case STOSSTYP_VOVO90: Print_Ergebnisse_RothoBlaasSLOT(f); break;
    case STOSSTYP_XFIX_C45:
    case STOSSTYP_XFIX_C90: Print_Ergebnisse_X_FIX_C(f); break;
    case STOSSTYP_VGS45: Print_Ergebnisse_Vollgewindeschrauben(f); break;
    default: break;
    }
}
