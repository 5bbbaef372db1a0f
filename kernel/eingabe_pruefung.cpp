#include "eingabe_pruefung.h"
#include "kern_gemeinsam.h"

#include <cmath>

#include "abscheren_verteilung.h"
#include "alguete.h"
#include "design/nachweis_gemeinsam.h"
#include "design/vm_praedikate.h"
#include "holz_gueten.h"
#include "mat_lookup.h"
#include "nad_parameter_set.h"
#include "panel_values.h"
#include "steico.h"
#include "stguete.h"
#include "stift_felder.h"
#include "stift_meldungen.h"
#include "vm_typ.h"
#include "vm_zugriff.h"

namespace {

bool Massivholz(int m) { return Is_Mat_Holz_oder_BSP(static_cast<uint32_t>(m)) != 0; }
bool Spaltgruppe(int m) { return Is_Mat_Holz_BSH_BSP(static_cast<uint32_t>(m)) != 0; }

// Head-side materials of the SPAX rules that are solid enough for 12 mm.
bool Spax_Massiv(int m) {
    return (m >= MAT_NADELHOLZ && m <= MAT_BSH_DIN) || m == MAT_FURNIERSCHICHTHOLZ || m == MAT_FREI ||
           m == MAT_OHNE || m == MAT_BAUBUCHE_GL75 || m == MAT_BENUTZER;
}

// Layered panels and LVL.
bool Geschichtet(int m) {
    return m == MAT_SPERRHOLZ || m == MAT_KERTO_S || m == MAT_KERTO_Q || m == MAT_BAUBUCHE_PLATTE ||
           m == MAT_STEICO_LVL || (m >= MAT_STEICO_JOIST && m <= MAT_BSP);
}

bool OSB_Span_Faser(int m) { return m == MAT_OSB || m == MAT_SPANPLATTE || m == MAT_FASERPLATTE; }

bool Ist_Zahnscheibe(int vm_typ) {
    return vm_typ == VM_SCHDUEBEL_C1 || vm_typ == VM_SCHDUEBEL_C5 || vm_typ == VM_SCHDUEBEL_C10 ||
           vm_typ == VM_SCHDUEBEL_C2 || vm_typ == VM_SCHDUEBEL_C11;
}

// Every number of the record, the user-defined values and screws included, is finite.
bool Alles_Endlich(const STIFT_INPUT& e) {
    for (const auto& f : kStift_Eingabe)
        if (f.d && !std::isfinite(e.*f.d)) return false;
    for (double w : e.mat_frei)
        if (!std::isfinite(w)) return false;
    for (const BEN_SCHRAUBE_DATA* s : {&e.ben_assy, &e.ben_spax})
        for (double w : s->werte)
            if (!std::isfinite(w)) return false;
    const LOCHLEIBUNG_FREI& u = e.lochleibung_frei;
    return std::isfinite(u.faktor) && std::isfinite(u.exp_d) && std::isfinite(u.exp_t) && std::isfinite(u.exp_rho);
}

// A material code of the tables: 0..19, the I-joist and CLT rows -13..-10, the user material.
bool Werkstoff_Bekannt(int m) {
    return (m >= 0 && m < MAT_TYP_ANZAHL) || (m >= MAT_STEICO_JOIST && m <= MAT_BSP) || m == MAT_BENUTZER;
}

bool Im_Bereich(int g, int n) { return g >= 0 && g < n; }

// A grade the material's lookups know: a row of its grade table; any grade where the
// kernel reads none (CLT, the user-defined and empty materials, steel sheet); the user
// grade -999 (its values come with the record).
bool Guete_Bekannt(int m, int g) {
    if (g == MAT_BENUTZER) return true;
    int n = 0;
    if (Holz_Gueten_Tabelle(m, &n)) return Im_Bereich(g, n);
    switch (m) {
    case MAT_BSP:
    case MAT_FREI:
    case MAT_OHNE:
    case MAT_BENUTZER:
    case MAT_STAHLBLECH: return true;
    case MAT_ALUMINIUMBLECH: return AlGuete_Waehlbar(g) != 0;
    case MAT_STEICO_WALL: return Im_Bereich(g, STEICO_WALL_ANZAHL);
    case MAT_STEICO_JOIST: return Im_Bereich(g, STEICO_JOIST_ANZAHL);
    default: return Im_Bereich(g, Mat_Platten_Gueten(m));
    }
}

// A steel grade code that names a built-in or user grade, not the default record.
bool Stahlguete_Bekannt(int code) {
    const ST_GUETE* g = StGuete_Record(code);
    return g != StGuete_Default(1) && g != StGuete_Default(0);
}

// The codes and factors of the record: 0 when every one of them is usable.
int Werte_Pruefen(const STIFT_INPUT& e) {
    if (!Alles_Endlich(e)) return STIFT_NICHT_ENDLICH;
    if (!Werkstoff_Bekannt(e.mat1)) return STIFT_WERKSTOFF1_UNBEKANNT;
    if (!Werkstoff_Bekannt(e.mat2)) return STIFT_WERKSTOFF2_UNBEKANNT;
    if (!Guete_Bekannt(e.mat1, e.guete1)) return STIFT_GUETE1_UNBEKANNT;
    if (!Guete_Bekannt(e.mat2, e.guete2)) return STIFT_GUETE2_UNBEKANNT;
    if (e.stahlguete >= 0 && !Stahlguete_Bekannt(e.stahlguete)) return STIFT_STAHLGUETE_UNBEKANNT;
    // A user-defined member brings its density with the record.
    const auto benutzer = [](int m, int g) { return m == MAT_FREI || m == MAT_BENUTZER || g == MAT_BENUTZER; };
    if ((benutzer(e.mat1, e.guete1) || benutzer(e.mat2, e.guete2)) && !(e.mat_frei[MAT_BENUTZER_RHOK] > 0.0))
        return STIFT_BENUTZERDICHTE;
    // The design values divide by the members' factors, the design-values routines (run by
    // the exact method too, and always for the Simpson nails) by the steel's.
    if (!(e.gammaM1 > 0.0) || !(e.gammaM2 > 0.0)) return STIFT_TEILSICHERHEIT;
    const bool genau = e.verfahren == 1 || e.verfahren == 2 || e.vm_typ == VM_SIMPSON_CNA || e.vm_typ == VM_SIMPSON_CSA;
    if (genau && !(e.gammaM_stahl > 0.0)) return STIFT_TEILSICHERHEIT;
    return 0;
}

// The kinds whose withdrawal counts a thread (or a profiled or coated length).
bool Mit_Gewinde(const STIFT_INPUT& e) {
    const int vm = e.vm_typ;
    return Is_VM_Holzschraube(vm) || Is_VM_Spax(vm) || Is_VM_Assy(vm) || Is_VM_Sondernagel_Gruppe(vm) ||
           (vm == VM_KLAMMER && e.geharzt);
}

// The sizes the calculation of the fastener uses: 0 when every one is positive.
int Groessen_Pruefen(const STIFT_INPUT& e) {
    const int vm = e.vm_typ;
    if (!(e.t1 > 0.0)) return STIFT_DICKE1_NICHT_POSITIV;
    if (!(e.t2 > 0.0)) return STIFT_DICKE2_NICHT_POSITIV;
    if (e.schnitte != 1 && e.schnitte != 2) return STIFT_SCHNITTE;
    // f_uk 0 gives a fastener without yield moment; below 0 no yield moment at all.
    if (e.f_uk < 0.0) return STIFT_ZUGFESTIGKEIT_NEGATIV;
    if (Is_VM_Nagel_oder_Schraube(vm) && !(e.l > 0.0)) return STIFT_LAENGE_NICHT_POSITIV;
    // A screw keeps its axis angle: the lengths in the members are divided by its sine.
    const bool schraube = Is_VM_Holzschraube(vm) || Is_VM_Spax(vm) || Is_VM_Assy(vm);
    if (schraube && !(e.winkel_achse > 0.0 && e.winkel_achse < 180.0)) return STIFT_ACHSWINKEL;
    if (Mit_Gewinde(e) && !(e.l_gewinde > 0.0)) return STIFT_GEWINDE_FEHLT;
    // Self-tapping screws buckle about their core; a wood screw whose smooth shank stays
    // short of the point-side member works with 1.1 times its core.
    const bool kern = Is_VM_Spax(vm) || Is_VM_Assy(vm) || (Is_VM_Holzschraube(vm) && !Holzschraube_Schaft_Traegt(e));
    if (kern && !(e.d_kern > 0.0)) return STIFT_KERN_FEHLT;
    if (Is_VM_Duebel_besonderer_Bauart(vm) &&
        !(Im_Bereich(e.katalog_nr, VM_Katalog_Anzahl(vm)) && VM_Duebel_Wert(vm, e.katalog_nr, "he") > 0.0 &&
          VM_Durchmesser(vm, e.katalog_nr) > 0.0))
        return STIFT_DUEBEL_UNBEKANNT;
    return 0;
}

struct Pruefung {
    const STIFT_INPUT& e;
    double rho1 = 0.0, rho2 = 0.0;
    bool anhang = Act_NAD_EC5 != nullptr;
    bool national = Act_NAD_EC5 != nullptr && Act_NAD_EC5->national != 0;

    // Without an annex a point-side member of solid timber below 24 mm replaces the code.
    int Schluss(int code) const {
        if (!anhang && Massivholz(e.mat2) && e.t2 < 24.0) return 24;
        return code;
    }

    int Naegel() const {
        if (Is_VM_Sondernagel_Gruppe(e.vm_typ) && anhang && !national) return 89;
        if (e.vorgebohrt) return Schluss(0);
        const bool sieben_d = e.randabstand_erhoeht != 0;
        const auto t_erf = [&](double rho) {
            return sieben_d ? Mindestdicke_Nagel(e.d, rho) : Mindestdicke_Spaltgefahr(e.d, rho);
        };
        int code = 0;
        if (Massivholz(e.mat2) && e.t2 < t_erf(rho2))
            code = sieben_d ? (e.schnitte == 1 ? 19 : 20) : (e.schnitte == 1 ? 15 : 16);
        else if (Massivholz(e.mat1) && e.t1 < t_erf(rho1))
            code = sieben_d ? 18 : 14;
        return Schluss(code);
    }

    int Duebel_Dicken() const {
        const double h_e = VM_Duebel_Wert(e.vm_typ, e.katalog_nr, "he");
        if (Metall(e.mat1) || Metall(e.mat2)) {
            const double t = Metall(e.mat1) ? e.t2 : e.t1;
            if (e.schnitte == 1 && t < 2.25 * h_e) return 25;
            if (e.schnitte == 2 && t < 3.75 * h_e) return 26;
            return Schluss(0);
        }
        if (e.schnitte == 1) {
            if (e.t1 < 2.25 * h_e || e.t2 < 2.25 * h_e || e.t1 < 3.0 * h_e) return 25;
            return Schluss(0);
        }
        if (e.t1 < 3.0 * h_e) return 25;
        if (e.schnitte == 2 && e.t2 < 3.75 * h_e) return 26;
        return Schluss(0);
    }

    int Duebel() const {
        const bool ring = e.vm_typ == VM_RINGDUEBEL_A1 || e.vm_typ == VM_SCHDUEBEL_B1;
        const bool nkl_3 = e.nkl1 == 3 || e.nkl2 == 3;
        if (!anhang) {
            if (e.vm_typ >= VM_SCHDUEBEL_C1 && e.vm_typ <= VM_SCHDUEBEL_C10 &&
                (e.mat1 == MAT_LAUBHOLZ || e.mat2 == MAT_LAUBHOLZ))
                return 97;
            if (rho2 >= 500.0 || (rho1 >= 500.0 && !Metall(e.mat1))) return 44;
            if (!Spaltgruppe(e.mat1) && !Spaltgruppe(e.mat2)) return 45;
        } else if (!national) {
            if (ring) return Schluss(0);
            return Duebel_Dicken();
        }
        if (ring) return nkl_3 ? 81 : Schluss(0);
        return Duebel_Dicken();
    }

    // Thicknesses of the full-thread countersunk SPAX screw without pre-drilling.
    int Spax_13_Dicken() const {
        const double d = e.d;
        const int T = d < 10.0 ? 30 : d < 12.0 ? 40 : 80;
        const bool glied1 = Spax_Massiv(e.mat1);
        const bool glied2 = (Spax_Massiv(e.mat1) || Metall(e.mat1)) && !Metall(e.mat2);
        const bool sonst1 = !Spax_Massiv(e.mat1) && !Metall(e.mat1);
        if (glied1 && e.t1 < 30.0) return 36;
        if (glied2 && e.t2 < 30.0) return 39;
        if (T == 40 && glied1 && e.t1 < 40.0) return 37;
        if (T == 40 && glied2 && e.t2 < 40.0) return 40;
        if (T == 80 && glied1 && e.t1 < 80.0) return 38;
        if (T == 80 && glied2 && e.t2 < 80.0) return 41;
        if (T == 80 && sonst1 && e.t1 < 80.0) return 38;
        if (T == 80 && sonst1 && !Metall(e.mat2) && e.t2 < 80.0) return 41;
        return 0;
    }

    // Head-side member of a SPAX screw; 0 when it passes.
    int Spax_Kopfseite() const {
        const double d = e.d, t1 = e.t1;
        const bool r34 = d > 11.9 && e.d_kopf > e.d_scheibe;
        const int m = e.mat1;
        if (Spax_Massiv(m)) return t1 < 12.0 ? 65 : 0;
        switch (m) {
        case MAT_OSB:
        case MAT_SPANPLATTE:
            if (t1 < 1.2 * d || t1 < 8.0) return 65;
            return r34 ? 34 : 0;
        case MAT_FASERPLATTE:
            if (t1 < 1.2 * d || t1 < 6.0) return 65;
            return r34 ? 34 : 0;
        case MAT_SPERRHOLZ:
            if (t1 < 6.0) return 65;
            if (r34) return 34;
            return t1 < 1.2 * d ? 33 : 0;
        case MAT_GIPSKARTON: return t1 < 1.2 * d ? 65 : 27;
        case MAT_FERMACELL: return t1 < 1.2 * d || t1 < 6.0 ? 65 : 28;
        default: break;
        }
        if (Geschichtet(m)) {
            if (r34) return 34;
            return t1 < 1.2 * d ? 33 : 0;
        }
        return 0;
    }

    int Spax() const {
        const int m2 = e.mat2;
        if (m2 == MAT_OSB || m2 == MAT_GIPSKARTON || m2 == MAT_SPANPLATTE || m2 == MAT_FASERPLATTE ||
            m2 == MAT_FERMACELL)
            return 64;
        if (const int code = Spax_Kopfseite()) return code;
        if (Geschichtet(m2) && e.t2 < 1.2 * e.d) return 33;
        if (!e.vorgebohrt) {
            if (e.vm_typ == VM_SPAX_SENKKOPF_VG)
                if (const int code = Spax_13_Dicken()) return code;
            if (e.mat1 == MAT_LAUBHOLZ || m2 == MAT_LAUBHOLZ) return 63;
            if (e.d >= 8.0 && (Spaltgruppe(e.mat1) || Spaltgruppe(m2)) && !e.fichte_tanne_kiefer) return 58;
        }
        if (e.schnitte == 2 && Metall(e.mat1)) return 10;
        if (e.d < 3.0) return 4;
        if (e.l < 10.0) return 5;
        return Schluss(0);
    }

    // Minimum thickness class of the ASSY rules by d; grenze is the first boundary.
    static int Assy_Klasse(double d, double grenze) {
        if (d <= grenze) return 0;
        if (d < 10.0) return 1;
        if (d < 12.0) return 2;
        return 3;
    }

    int Assy() const {
        static constexpr double kDicke[] = {24.0, 30.0, 40.0, 80.0};
        static constexpr int kCode1[] = {47, 49, 50, 51};
        static constexpr int kCode2[] = {48, 53, 54, 55};
        const int m1 = e.mat1, m2 = e.mat2;
        const double d = e.d;
        if (m1 == MAT_GIPSKARTON || m2 == MAT_GIPSKARTON) return 29;
        if (m1 == MAT_FERMACELL || m2 == MAT_FERMACELL) return 31;
        if (e.vm_typ == VM_ASSY_VG_ZYLINDERKOPF && Metall(m1)) return 32;
        if ((OSB_Span_Faser(m1) || Geschichtet(m1)) && e.t1 < 1.2 * d) return 35;
        if (!OSB_Span_Faser(m1) && !Metall(m1)) {
            const int k = Assy_Klasse(d, 7.99);
            if (e.t1 < kDicke[k]) return kCode1[k];
        }
        if (!OSB_Span_Faser(m2) && !Metall(m2)) {
            const int k = Assy_Klasse(d, 7.9);
            if (e.t2 < kDicke[k]) return kCode2[k];
        }
        const auto fichte_pflicht = [&](int m) {
            return anhang ? Spaltgruppe(m) : (m == MAT_NADELHOLZ || m == MAT_LAUBHOLZ || m == MAT_BSH_DIN || m == MAT_BSP);
        };
        if (d >= 8.0 && !e.vorgebohrt && !e.fichte_tanne_kiefer && (fichte_pflicht(m1) || fichte_pflicht(m2)))
            return 57;
        if (anhang && m2 == MAT_FASERPLATTE) return 30;
        if (!e.rostfrei) {
            if (d > 4.0 && (e.nkl1 == 3 || e.nkl2 == 3)) return 59;
            if (d < 4.001 && (e.nkl1 != 1 || e.nkl2 != 1)) return 60;
        }
        if (e.schnitte == 2 && Metall(m1)) return 10;
        if (d < 3.0) return 4;
        if (e.l < 20.0) return 5;
        return Schluss(0);
    }
};

} // namespace

namespace {

// The rules of the design code and the approvals.
int Regeln(const STIFT_INPUT& e) {
    Pruefung p{e};
    Mat_Rhok(e.mat1, e.guete1, e.t1, &p.rho1, e.mat_frei);
    Mat_Rhok(e.mat2, e.guete2, e.t2, &p.rho2, e.mat_frei);
    const int vm = e.vm_typ;
    if (vm == VM_KLEBEVERBINDUNG || vm == VM_OHNE_VERBUND) return 0;
    if (e.f_uk < 10.0 && ((vm >= VM_KLAMMER && vm <= VM_SCHRAUBE_3C) || Is_VM_Sondernagel_Gruppe(vm))) return 82;
    if (!p.anhang && Massivholz(e.mat1) && e.t1 < 24.0) return 21;
    if (Metall(e.mat1) && Metall(e.mat2)) return 12;
    // A fastener without a diameter has no capacity.
    if ((vm >= VM_NAGEL && vm <= VM_SIMPSON_CSA && !(e.d > 0.0)) || (Ist_Zahnscheibe(vm) && !(e.d_bolzen > 0.0)))
        return STIFT_DURCHMESSER_NICHT_POSITIV;
    if (vm == VM_NAGEL || vm == VM_KLAMMER || Is_VM_Sondernagel_Gruppe(vm)) return p.Naegel();
    if (Is_VM_Duebel_besonderer_Bauart(vm)) return p.Duebel();
    if (Is_VM_Spax(vm)) return p.Spax();
    if (Is_VM_Assy(vm)) return p.Assy();
    return p.Schluss(0);
}

} // namespace

// A record that the rules let pass may still hold values nothing can be designed with.
int Check_Stift_Input(STIFT_INPUT e) {
    if (const int code = Regeln(e)) return code;
    if (const int code = Werte_Pruefen(e)) return code;
    return e.vm_typ >= 0 ? Groessen_Pruefen(e) : 0;
}
