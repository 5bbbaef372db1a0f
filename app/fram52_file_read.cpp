// Reading the input file (every format version) and the remarks file.
//
// The numbers are read in sequence with scanf formats whose leading blank skips any
// white space, so line breaks and blank counts do not matter; the line numbers of the
// error message count the records as the writer puts them on lines.
#include <QFile>
#include <cmath>
#include <cstdarg>
#include <cstring>

#include "app/ctext_convert.h"
#include "app/fram52_data.h"
#include "app/fram52_file_format.h"
#include "app/message_box_hook.h"
#include "app/startup.h"
#include "catalogues/vm_katalog.h"
#include "catalogues/vm_typ.h"
#include "clt/clt_catalogue_data.h"
#include "clt/clt_section.h"
#include "foundation/ttool_strings.h"
#include "nad/nad_activ_nadname.h"
#include "nad/nad_parameter_set.h"

int Eingabe_Version = 0;
int Eingabe_Fehlerzeile = 0;

namespace {

using namespace fram52_datei;

// Whether every %lf target among the first n conversions of the format holds a finite
// number; a target that does not is set to 0, so that nothing damaged reaches the
// object. The other targets (%d, %Ns) are passed over. Only the conversions this
// reader's formats use occur.
bool Endlich(const char* format, va_list args, int n) {
    bool endlich = true;
    for (const char* p = format; *p && n > 0; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '%') continue;
        while (*p >= '0' && *p <= '9') ++p;
        --n;
        if (p[0] == 'l' && p[1] == 'f') {
            double* wert = va_arg(args, double*);
            if (!std::isfinite(*wert)) {
                *wert = 0.0;
                endlich = false;
            }
            ++p;
        } else {
            (void)va_arg(args, void*);
        }
    }
    return endlich;
}

// The records of the file in order, with the number of the line being read.
class Leser {
public:
    explicit Leser(FILE* f) : f_(f) {}

    // Reads the next line; true when all its conversions succeeded and every number
    // read is finite ("nan", "inf" or a number beyond the double range is no value of
    // the position: it is a read error of its line).
    bool operator()(int anzahl, const char* format, ...) __attribute__((format(scanf, 3, 4))) {
        ++zeile_;
        va_list args;
        va_start(args, format);
        va_list pruefen;
        va_copy(pruefen, args);
        const int n = std::vfscanf(f_, format, args);
        va_end(args);
        // Also the numbers of a line read in part: none of them may stay non-finite.
        const bool endlich = Endlich(format, pruefen, n);
        const bool ok = n == anzahl && endlich;
        va_end(pruefen);
        return ok;
    }
    // A line of n integers that are not used (filler lines).
    bool Fueller(int n) {
        ++zeile_;
        int wert;
        for (int i = 0; i < n; ++i)
            if (std::fscanf(f_, " %d", &wert) != 1) return false;
        return true;
    }
    // A text token of at most max_len bytes (max_len < 256) into text, made plain
    // again. Missing at the end of the file: kEnde; longer than max_len: kZuLang.
    enum Text_Ergebnis { kOk, kEnde, kZuLang };
    Text_Ergebnis Text(char* text, std::size_t max_len) {
        ++zeile_;
        char puffer[258];
        char format[16];
        std::snprintf(format, sizeof(format), " %%%zus", max_len + 1);
        if (std::fscanf(f_, format, puffer) != 1) return kEnde;
        if (std::strlen(puffer) > max_len) return kZuLang;
        Token_Text(puffer);
        std::memcpy(text, puffer, std::strlen(puffer) + 1);
        return kOk;
    }
    int Zeile() const { return zeile_; }

private:
    FILE* f_;
    int zeile_ = 0;
};

// The derived values of a layup read from the file, every one the calculation reads as
// the layup dialog's OK makes it: per layer the moduli and the grade strengths, f_c,90
// under a bolt's washer among them, then the centroids for the panel's cover-layer
// direction, static moments, sums and shear correction factors. The grade tables depend
// on the annex: this runs once the file's annex is current.
void Aufbau_Berechnen(CLT_LAYUP* a, int decklage_quer, int nkl) {
    for (int i = 0; i < a->n_schichten; ++i) Bsph_Schicht_Werte(&a->schicht[i], nkl);
    Bsph_Schwerpunkte(a, decklage_quer);
    Bsph_Stat_Momente(a, 0);
    Bsph_Stat_Momente(a, 1);
    a->sum_gt = Bsph_Sum_GT(a);
    a->dicke_x = Bsph_Sum_Dicke(a, 0);
    a->dicke_y = Bsph_Sum_Dicke(a, 1);
    a->dicke = a->dicke_x + a->dicke_y;
    a->kappa_x = Bsph_Schubkorrektur(a, 0);
    a->kappa_y = Bsph_Schubkorrektur(a, 1);
}

enum Ergebnis { kWeiter, kFehler };

// One panel's layup: name, header, layers with their filler lines. A file that ends
// before the name is damaged like any other: opened with defaults in place of the
// layups, its next save would write them over what the user had.
Ergebnis Aufbau_Lesen(Leser& r, CLT_LAYUP* a) {
    char name[AUFBAU_NAME_MAX + 1];
    if (r.Text(name, AUFBAU_NAME_MAX) != Leser::kOk) return kFehler;
    Copy_String_Bounded(a->name, name, sizeof(a->name));
    int schmal, kleber, n;
    double f_v, f_r, f_r2, f_tor, beta;
    if (!r(8, " %d %d %lf %lf %lf %lf %lf %d", &schmal, &kleber, &f_v, &f_r, &f_r2, &f_tor, &beta, &n)) return kFehler;
    if (n < 0 || n > CLT_MAX_SCHICHTEN) return kFehler;
    a->schmal_verleimt = schmal;
    a->klebstoff = kleber;
    a->f_v = f_v;
    a->f_r = f_r2;  // both fields hold the rolling shear strength; the second wins
    a->f_tor = f_tor;
    a->beta = beta;
    a->n_schichten = n;
    for (int i = 0; i < n; ++i) {
        CLT_LAYER& s = a->schicht[i];
        if (!r(4, " %d  %d %d  %lf", &s.richtung, &s.mat_typ, &s.mat_guete, &s.d)) return kFehler;
        if (!r.Fueller(SCHICHT_FUELLER_ZAHLEN)) return kFehler;
    }
    // The layup is the file's alone: nothing the record held before stays in it.
    Bsph_Nur_Eingaben(a);
    return kWeiter;
}

// Keeps the number read into `feld` when it lies in min..max; else the field gets back
// what it held before (nothing damaged reaches the object) and the line is a read error.
bool Im_Bereich(int& feld, int vorher, int min, int max) {
    if (feld >= min && feld <= max) return true;
    feld = vorher;
    return false;
}

// Counts and indices as the window offers them: a value beyond would be read as a row
// count, list index or table code the program has not got (10,100 rows of fasteners
// make the joint sketch take minutes).
constexpr int REIHEN_MAX = 5;        // rows of fasteners, 1..5
constexpr int STOSSTYP_MAX = 6;      // connection types 0..6
constexpr int KLED_MAX = 5;          // load-duration classes 0..5
constexpr int LASTART_MAX = 5;       // action categories 0..5
constexpr int TFKL_MAX = 2;          // load-bearing class of a special nail (1..3 as 0..2)
constexpr int KLASSE_MAX = 5;        // letter class of a special nail (A..F as 0..5)
constexpr int kArtBsp = -10;         // panel kind: cross-laminated timber
constexpr int kNklBspMax = 2;        // its highest service class

// A panel header (line 5 or 6) before it is stored.
bool Platte_Gueltig(int nkl, int linie, int produkt) {
    return nkl >= 1 && nkl <= 3 && linie >= 0 && linie < BSPH_LINIEN_ANZAHL && produkt >= 0 && produkt < BSPH_MAX_TYPEN;
}

Ergebnis Schraube_Lesen(Leser& r, BEN_SCHRAUBE_DATA* s) {
    char name[SCHRAUBE_NAME_MAX + 1];
    if (r.Text(name, SCHRAUBE_NAME_MAX) != Leser::kOk) return kFehler;
    std::memcpy(s->name, name, std::strlen(name) + 1);  // the rest of the field stays
    int* i = s->ints;
    if (!r(8, " %d %d %d %d %d %d %d %d", &i[0], &i[1], &i[2], &i[3], &i[4], &i[5], &i[6], &i[7])) return kFehler;
    double* v = s->werte;
    if (!r(8, " %lf %lf %lf %lf %lf %lf %lf %lf", &v[BS_D], &v[BS_D1], &v[BS_DK], &v[BS_L], &v[BS_LEF_K], &v[BS_LEF_S],
           &v[BS_DU], &v[BS_WINKEL]))
        return kFehler;
    return kWeiter;
}

// The fastener block. Every line is tested, so that a damaged line is reported as
// itself rather than as a later line that the reading then stumbles over; the ranges of
// a line hold also when it was read in part.
Ergebnis Verbindungsmittel_Lesen(Leser& r, VM_DATA& vm) {
    const VM_DATA alt = vm;
    double fueller;
    vm.assy.assy_plus = 1;
    if (!r(1, " %d", &vm.wert_g)) return kFehler;
    const bool art = r(6, " %d %d %d %d %d %d", &vm.typ, &vm.wert_a, &vm.vorgebohrt, &vm.snagel_tfkl,
                       &vm.snagel_klasse, &vm.frei_aktiv);
    if (!(Im_Bereich(vm.typ, alt.typ, VM_TYP_MIN, VM_TYP_MAX) & Im_Bereich(vm.snagel_tfkl, alt.snagel_tfkl, 0, TFKL_MAX) &
          Im_Bereich(vm.snagel_klasse, alt.snagel_klasse, 0, KLASSE_MAX)) ||
        !art)
        return kFehler;
    const bool bis_indizes =
        r(5, " %lf %lf %lf %lf %lf", &vm.d, &vm.d_k, &vm.d_scheibe, &vm.l, &vm.l_ef) &&
        r(6, " %d %d %d %d %d %d", &vm.seileffekt, &vm.wert_d, &vm.geharzt, &vm.passbolzen, &vm.gewindestange,
          &vm.guete) &&
        r(4, " %d %d %d %d", &vm.du_auto, &vm.mindestdicke_t, &vm.unterlegscheibe, &vm.vorgebohrt_12_8_1_8) &&
        r(3, " %lf %d %d", &vm.winkel, &vm.douglasie, &vm.fichte_tanne_kiefer);
    if (!bis_indizes) return kFehler;
    const bool indizes = r(3, " %d %d %d", &vm.index_d, &vm.index_l, &vm.index_bolzen);
    if (!(Im_Bereich(vm.index_d, alt.index_d, -1, VM_KATALOG_MAX - 1) &
          Im_Bereich(vm.index_l, alt.index_l, -1, VM_LAENGEN_MAX - 1)) ||
        !indizes)
        return kFehler;
    const bool ok = r(4, " %d %lf %d %lf", &vm.scheibe_art, &vm.d_1, &vm.fasersaettigung, &vm.f_uk) &&
                    r(1, " %d", &vm.rostfrei);
    if (!ok) return kFehler;
    if (Schraube_Lesen(r, &vm.assy) == kFehler) return kFehler;
    if (Schraube_Lesen(r, &vm.spax) == kFehler) return kFehler;
    if (Eingabe_Version <= 101) {
        vm.assy.werte[BS_WINKEL] = 90.0;
        vm.spax.werte[BS_WINKEL] = 90.0;
    }
    const bool rest_ok =
        r(4, " %d %lf %lf %lf", &vm.nagel_frei, &vm.nagel_werte[0], &vm.nagel_werte[1], &vm.nagel_werte[2]) &&
        r(5, " %d %lf %lf %lf %lf", &vm.sondernagel_frei, &vm.sondernagel_werte[0], &vm.sondernagel_werte[1],
          &vm.sondernagel_werte[2], &vm.sondernagel_werte[3]) &&
        r(5, " %d %lf %lf %lf %lf", &vm.klammer_frei, &vm.klammer_werte[0], &vm.klammer_werte[2],
          &vm.klammer_werte[1], &vm.klammer_werte[3]) &&
        r(9, " %d %d %d %lf %lf %lf %lf %lf %lf", &vm.schraube_frei, &vm.schraube_int_1, &vm.schraube_int_2,
          &vm.schraube_werte[0], &vm.schraube_werte[1], &vm.schraube_werte[2], &vm.schraube_werte[3],
          &vm.schraube_werte[4], &vm.schraube_wert_6) &&
        r(5, " %d %d %d %d %d", &vm.sa_rostfrei, &vm.sa_unterleg, &vm.sa_du_auto, &vm.u_du_auto,
          &vm.assy.assy_plus) &&
        r(4, " %lf %lf %lf %lf", &vm.sa_d_scheibe, &vm.sa_winkel, &vm.u_d_scheibe, &fueller);
    if (!rest_ok) return kFehler;
    if (Eingabe_Version <= 101) {
        vm.winkel = 90.0;
        vm.sa_winkel = 90.0;
    }
    // Line 22 came with version 101.
    if (Eingabe_Version >= 101) {
        int f1, f2;
        if (!r(7, " %lf %d %d %lf %lf %d %d", &vm.klammer_wert_5, &vm.wert_o, &vm.wert_p, &vm.kap_wert_1,
               &vm.kap_wert_2, &f1, &f2))
            return kFehler;
    }
    return kWeiter;
}

// The load cases: count line, then three lines per load case. A load case is added
// only when all three of its lines have been read.
Ergebnis Lastfaelle_Lesen(Leser& r, QVector<FUGEN_LASTFALL>& lastfaelle) {
    int n, f[11];
    if (!r(12, " %d %d %d %d %d %d %d %d %d %d %d %d", &n, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7],
           &f[8], &f[9], &f[10]))
        return kFehler;
    if (n < 0 || n > LASTFAELLE_MAX) return kFehler;
    lastfaelle.clear();
    for (int k = 0; k < n; ++k) {
        FUGEN_LASTFALL lf;
        if (!r(6, " %d  %d %d %lf  %lf %lf", &lf.aktiv, &lf.lastart, &lf.kled, &lf.n_yy, &lf.q_y, &lf.n_xy))
            return kFehler;
        if (!Im_Bereich(lf.lastart, 0, 0, LASTART_MAX)) return kFehler;
        char kommentar[KOMMENTAR_MAX + 1];
        if (r.Text(kommentar, KOMMENTAR_MAX) != Leser::kOk) return kFehler;
        lf.name = CText_to_QString(kommentar);
        if (!r(12, " %lf %d %d %d %d %d %d %d %d %d %d %d", &lf.m_yy, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6],
               &f[7], &f[8], &f[9], &f[10]))
            return kFehler;
        lastfaelle.append(lf);
    }
    return kWeiter;
}

void NAD_Zeiger_Setzen() {
    Act_NAD_EC5 = NAD_Get_EC5();
    Act_NAD_EC3 = NAD_Get_EC3();
    Act_NAD_EC9 = NAD_Get_EC9();
}

} // namespace

int FRAM52_DATA::read_data() {
    const C_Zahlenformat c_format;
    Eingabe_Fehlerzeile = 0;
    // The remarks are a file of their own: read whatever the input file holds, so that a
    // save after a damaged or missing input file does not write empty remarks over them.
    fram52_datei::Vorbemerkungen_Lesen(Vorbemerkungen_Datei, &druck.vorbemerkungen);
    FILE* f = std::fopen(Eingabe_Datei, "r");
    if (!f) {
        Show_Message_Box(MB_INFORMATION, QStringLiteral("Fehler"), QStringLiteral("Fehler beim Oeffnen der Eingabedatei"));
        return 0;
    }
    Leser r(f);
    // The layups read whole get their derived values once the annex pointers are set,
    // on every way out of the reading: with the grade tables of the annex, as the layup
    // dialog made them when the position was saved (a new start has no annex before).
    // Both panels take the service class stored with panel 1: the form gives both the same.
    bool aufbau_gelesen[2] = {false, false};
    const auto anhang_und_aufbauten = [&]() {
        NAD_Zeiger_Setzen();
        PLATTE_DATA* const platten[2] = {&platte1, &platte2};
        for (int i = 0; i < 2; ++i)
            if (aufbau_gelesen[i]) Aufbau_Berechnen(&platten[i]->aufbau, platten[i]->decklage_quer, platte1.nkl);
    };
    const auto fehler = [&]() {
        std::fclose(f);
        anhang_und_aufbauten();
        Eingabe_Fehlerzeile = r.Zeile();
        Show_Message_Box(MB_INFORMATION, QStringLiteral("Fehler"),
                         QStringLiteral("Fehler beim Lesen der Eingabedatei in Zeile %1").arg(r.Zeile()));
        return 0;
    };

    if (!r(1, "%d", &Eingabe_Version)) return fehler();
    if (!r(9, " %d %d %d %d %d %d %d %d %d ", &Ec5_Nagel_Katalog.version, &Ec5_Klammer_Katalog.version,
           &Ec5_Schraube_Katalog.version, &Ec5_Spax_S_VG_Katalog.version, &Ec5_Spax_S_TG_Katalog.version,
           &Ec5_Spax_T_TG_Katalog.version, &Ec5_Assy_Plus_VG_Z_Katalog.version, &Ec5_Assy_Plus_VG_S_Katalog.version,
           &Ec5_Sondernagel_Katalog.version))
        return fehler();
    if (!r(7, " %d %d %d %d %lf %lf %d ", &stoss.reserve_int, &druck.flags, &reserve_int_1, &reserve_int_2,
           &druck.schnitt_breite, &druck.schnitt_hoehe, &stoss.brett_quer))
        return fehler();
    if (!r(6, " %d %d %d %d %lf %lf ", &stoss.platten_gleich, &schnee_ueber_1000, &stoss.brett_mat_typ,
           &stoss.brett_mat_guete, &druck.grundriss_breite, &druck.grundriss_hoehe))
        return fehler();
    int platten_zeile[2] = {0, 0};
    const int nkl_vorher[2] = {platte1.nkl, platte2.nkl};
    for (PLATTE_DATA* p : {&platte1, &platte2}) {
        int nkl, linie, produkt, benutzer, quer, a, b;
        if (!r(7, " %d %d %d %d  %d %d %d", &nkl, &linie, &produkt, &benutzer, &quer, &a, &b)) return fehler();
        platten_zeile[p == &platte1 ? 0 : 1] = r.Zeile();
        if (!Platte_Gueltig(nkl, linie, produkt)) return fehler();
        p->nkl = nkl;
        p->linie = linie;
        p->produkt = produkt;
        p->benutzerdefiniert = benutzer;
        p->decklage_quer = quer;
        if (p == &platte1) {
            stoss.a1_auto = a;
            stoss.breite_min_auto = b;
        } else {
            erg_vm_beidseitig.anordnung = a;
            stoss.a2_auto = b;
        }
    }
    const int typ_vorher = stoss.stosstyp, reihen_vorher = stoss.reihen;
    // The ranges hold also for a line read in part: its counts stay in the object.
    const bool zeile7 = r(7, " %d %lf %lf %d %lf %lf %lf", &stoss.stosstyp, &stoss.reserve_double, &stoss.a1,
                          &stoss.reihen, &stoss.a2, &stoss.brett_breite, &stoss.brett_dicke);
    if (!(Im_Bereich(stoss.stosstyp, typ_vorher, 0, STOSSTYP_MAX) & Im_Bereich(stoss.reihen, reihen_vorher, 1, REIHEN_MAX)) ||
        !zeile7)
        return fehler();
    if (Eingabe_Version <= 101) {
        druck.grundriss_breite = 15.0;
        druck.grundriss_hoehe = 10.0;
    }

    for (int i = 0; i < 2; ++i) {
        if (Aufbau_Lesen(r, i == 0 ? &platte1.aufbau : &platte2.aufbau) == kFehler) return fehler();
        aufbau_gelesen[i] = true;
    }

    int fueller;
    const int kled_vorher = kled_nutzlast;
    const bool allgemein = r(12, " %lf %lf %d %d %d %d %lf %lf %lf %d %d %d", &stoss.fuge, &stoss.b_in, &platte1_art,
                             &platte1_guete, &platte2_art, &platte2_guete, &platte1_dicke, &platte2_dicke,
                             &stoss.rand_min, &kled_nutzlast_auto, &kled_nutzlast, &fueller);
    if (!Im_Bereich(kled_nutzlast, kled_vorher, 0, KLED_MAX) || !allgemein) return fehler();
    if (Eingabe_Version <= 102) {
        platte1_art = -10;
        platte1_guete = 5;
        platte2_art = -10;
        platte2_guete = 5;
        platte1_dicke = 150.0;
        platte2_dicke = 150.0;
    }
    if (Eingabe_Version <= 103) {
        schnee_ueber_1000 = 0;
        kled_nutzlast_auto = 1;
        kled_nutzlast = 2;
    }
    // Cross-laminated timber is made for service classes 1 and 2, the only ones the window
    // offers: a panel of class 3 is refused as the window refuses a value outside its range,
    // and the refused class is not used: the panel keeps the class it had. Checked after the
    // older versions' panels have become the CLT they stand for.
    int abgelehnt = -1;
    int abgelehnt_nkl = 0;
    for (int i = 1; i >= 0; --i) {
        PLATTE_DATA& p = i == 0 ? platte1 : platte2;
        const int art = i == 0 ? platte1_art : platte2_art;
        if (art != kArtBsp || p.nkl <= kNklBspMax) continue;
        abgelehnt = i;
        abgelehnt_nkl = p.nkl;
        p.nkl = nkl_vorher[i];
    }
    if (abgelehnt >= 0) {
        // The layups take the service class panel 1 keeps.
        std::fclose(f);
        anhang_und_aufbauten();
        Eingabe_Fehlerzeile = platten_zeile[abgelehnt];
        Show_Message_Box(MB_INFORMATION, QStringLiteral("Fehler"),
                         QStringLiteral("Fehler beim Lesen der Eingabedatei in Zeile %1: Nutzungsklasse %2 der Platte %3\n"
                                        "Eingabe außerhalb des zulässigen Bereichs von 1 bis %4")
                             .arg(platten_zeile[abgelehnt])
                             .arg(abgelehnt_nkl)
                             .arg(abgelehnt + 1)
                             .arg(kNklBspMax));
        return 0;
    }
    int g[10];
    if (!r(12, " %d %lf %d %d %d %d %d %d %d %d %d %d", &stoss.rand_auto, &stoss.rand, &g[0], &g[1], &g[2], &g[3],
           &g[4], &g[5], &g[6], &g[7], &g[8], &g[9]))
        return fehler();
    if (Eingabe_Version <= 104) {
        stoss.rand_auto = 1;
        stoss.rand = stoss.rand_min;
    }
    if (Verbindungsmittel_Lesen(r, vm) == kFehler) return fehler();
    if (Lastfaelle_Lesen(r, lastfaelle) == kFehler) return fehler();

    Read_Activ_NADName(f);
    std::fclose(f);
    anhang_und_aufbauten();
    return 1;
}
