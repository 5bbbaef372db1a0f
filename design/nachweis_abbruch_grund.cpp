#include "design/nachweis_abbruch_grund.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "app/fram52_data.h"
#include "catalogues/vm_typ.h"
#include "design/berechnung.h"
#include "design/vm_praedikate.h"
#include "foundation/core_charset.h"

namespace {

// A capacity or strength that carries something: a number above 0.
bool Traegt(double wert) { return wert > 0.0; }

// A capacity by its name (core text) and design value.
struct WERT {
    const char* name;
    double wert;
};

// "<name> = <value>"; a value that is no finite number is said in words (the report
// prints no number that is none).
std::string Gleich(const WERT& w) {
    if (!std::isfinite(w.wert)) return std::string(w.name) + " ist keine endliche Zahl";
    char zahl[32];
    std::snprintf(zahl, sizeof zahl, "%g", w.wert);
    return std::string(w.name) + " = " + zahl;
}

// The capacities of the list that carry nothing, separated by commas.
std::string Nullwerte(std::initializer_list<WERT> werte) {
    std::string text;
    for (const WERT& w : werte) {
        if (Traegt(w.wert)) continue;
        if (!text.empty()) text += ", ";
        text += Gleich(w);
    }
    return text;
}

// "<capacity> = 0 (<its parts that are 0>)".
std::string Mit_Teilen(const WERT& ganz, const std::string& teile) {
    return teile.empty() ? Gleich(ganz) : Gleich(ganz) + " (" + teile + ")";
}

void Anfuegen(std::string* grund, const std::string& teil) {
    if (teil.empty()) return;
    if (!grund->empty()) *grund += ", ";
    *grund += teil;
}

// The fasteners of a splice board: the axial ratio divides the tie Z_d by F_ax,Rd, the
// least of the steel's tension, the head side (for a bolt its head alone) and the
// withdrawal from both panels; the lateral ratio F_v,d by F_v,Rd.
std::string Grund_Brett_VM(const ERGEBNIS_VM_ZEILE& z, int vm_typ) {
    // Without k_mod every timber capacity is 0: that is the reason.
    if (!Traegt(z.k_mod)) return Gleich({"Modifikationsbeiwert kmod", z.k_mod});
    std::string grund;
    if (!std::isfinite(z.u_Fax)) {
        const bool bolzen = vm_typ == VM_BOLZEN;
        const double kopfseite = bolzen ? z.F_head_Rd : std::fmax(z.F_ax_Rd_b, z.F_head_Rd);
        std::string teile = Nullwerte({{"Zugtragfähigkeit Rtu,d"_ct, z.R_tu_d}});
        if (!Traegt(kopfseite))
            Anfuegen(&teile, bolzen ? Nullwerte({{"Kopfseite Fhead,Rd", z.F_head_Rd}})
                                    : Nullwerte({{"Kopfdurchziehen Fhead,Rd", z.F_head_Rd},
                                                 {"Herausziehen im Stoßbrett Fax,b,Rd"_ct, z.F_ax_Rd_b}}));
        // A bolt on a metal plate (which has its γM2): the plate's punching under it.
        if (bolzen && z.gamma_M2_b > 0.0) Anfuegen(&teile, Nullwerte({{"Durchstanzen des Blechs Bp,Rd", z.B_p_Rd}}));
        if (!bolzen)
            Anfuegen(&teile, Nullwerte({{"Herausziehen aus Platte 1 Fax,1,Rd", z.F_ax_Rd_1},
                                        {"Herausziehen aus Platte 2 Fax,2,Rd", z.F_ax_Rd_2}}));
        Anfuegen(&grund, Mit_Teilen({"Tragfähigkeit in Schaftrichtung Fax,Rd"_ct, z.F_ax_Rd}, teile));
    }
    if (!std::isfinite(z.u_Fv)) Anfuegen(&grund, Gleich({"Tragfähigkeit auf Abscheren Fv,Rd"_ct, z.F_v_Rd}));
    return grund;
}

std::string Grund_VGS(const ERGEBNIS_VGS_ZEILE& z) {
    if (!Traegt(z.k_mod)) return Gleich({"Modifikationsbeiwert kmod", z.k_mod});
    std::string grund;
    if (!std::isfinite(z.u_ax))
        Anfuegen(&grund, Mit_Teilen({"Tragfähigkeit in Schaftrichtung Fax,Rd"_ct, z.F_ax_Rd},
                                    Nullwerte({{"Zugtragfähigkeit Rtu,d"_ct, z.R_tu_d},
                                               {"Knicken Fki,Rd", z.F_ki_Rd},
                                               {"Herausziehen aus Platte 1 Fax,1,Rd", z.F_ax_Rd_1},
                                               {"Herausziehen aus Platte 2 Fax,2,Rd", z.F_ax_Rd_2}})));
    if (!std::isfinite(z.u_v)) Anfuegen(&grund, Gleich({"Tragfähigkeit auf Abscheren Fv,Rd"_ct, z.F_v_Rd}));
    if (!std::isfinite(z.u_M)) Anfuegen(&grund, Gleich({"Momententragfähigkeit MRd"_ct, z.M_Rd}));
    return grund;
}

// The board: a net section that is not positive carries nothing at all; otherwise the
// design strengths of the ratios that are not finite.
std::string Grund_Brett(const ERGEBNIS_BRETT_ZEILE& z, double A, double W, bool metall) {
    const auto endlich_positiv = [](double v) { return std::isfinite(v) && v > 0.0; };
    if (!endlich_positiv(A) || !endlich_positiv(W))
        return Nullwerte({{"Nettoquerschnitt des Stoßbretts A"_ct, A}, {"Widerstandsmoment W", W}});
    if (!metall && !Traegt(z.k_mod_A)) return Gleich({"Modifikationsbeiwert kmod", z.k_mod_A});
    std::string grund;
    if (metall) {
        if (!std::isfinite(z.u_sigma) || !std::isfinite(z.u_v))
            Anfuegen(&grund, Nullwerte({{"Bemessungswert der Streckgrenze fy,d", z.f_y_d}}));
        if (!std::isfinite(z.u_tau)) Anfuegen(&grund, Nullwerte({{"Schubfestigkeit fy,d/3^0,5", z.tau_y_d}}));
        return grund;
    }
    if (!std::isfinite(z.u_sigma))
        Anfuegen(&grund, Nullwerte({{"Zugfestigkeit ft,d", z.f_t_d},
                                    {"Druckfestigkeit fc,d", z.f_c_d},
                                    {"Biegefestigkeit fm,d", z.f_m_d}}));
    if (!std::isfinite(z.u_tau_q)) Anfuegen(&grund, Nullwerte({{"Schubfestigkeit fv,d", z.f_v_d}}));
    if (!std::isfinite(z.u_tau_xy)) Anfuegen(&grund, Nullwerte({{"Schubfestigkeit fv,xy,d", z.f_v_xy_d}}));
    return grund;
}

std::string Grund_Verbindung(const FRAM52_DATA& d) {
    switch (d.stoss.stosstyp) {
    case STOSSTYP_BRETT_OBEN:
    case STOSSTYP_BRETT_UNTEN: {
        const ERGEBNIS_VM_EINSEITIG& e = d.erg_vm_einseitig;
        return Grund_Brett_VM(e.zeile[e.max_group][e.max_slot], d.vm.typ);
    }
    case STOSSTYP_BRETT_BEIDSEITIG: {
        const ERGEBNIS_VM_BEIDSEITIG& e = d.erg_vm_beidseitig;
        return Grund_Brett_VM(e.zeile[e.max_group][e.max_slot], d.vm.typ);
    }
    case STOSSTYP_VOVO90: {
        const ERGEBNIS_SLOT_ZEILE& z = d.erg_slot.zeile[d.erg_slot.max_group][d.erg_slot.max_slot];
        if (!Traegt(z.k_mod)) return Gleich({"Modifikationsbeiwert kmod", z.k_mod});
        return Nullwerte({{"Tragfähigkeit des Verbinders Rd"_ct, z.R_d}});
    }
    case STOSSTYP_XFIX_C45:
    case STOSSTYP_XFIX_C90: {
        const ERGEBNIS_XFIX_ZEILE& z = d.erg_xfix.zeile[d.erg_xfix.max_group][d.erg_xfix.max_slot];
        if (!Traegt(z.k_mod)) return Gleich({"Modifikationsbeiwert kmod", z.k_mod});
        std::string grund;
        if (!std::isfinite(z.u_x)) Anfuegen(&grund, Gleich({"Tragfähigkeit längs der Fuge Fx,Rd"_ct, z.F_x_Rd}));
        if (!std::isfinite(z.u_y)) Anfuegen(&grund, Gleich({"Tragfähigkeit quer zur Fuge Fy,Rd"_ct, z.F_y_Rd}));
        return grund;
    }
    case STOSSTYP_VGS45: return Grund_VGS(d.erg_vgs.zeile[d.erg_vgs.max_group][d.erg_vgs.max_slot]);
    default: return {};
    }
}

std::string Grund_Stossbrett(const FRAM52_DATA& d) {
    const bool metall = Is_Mat_Metallblech(d.stoss.brett_mat_typ) != 0;
    switch (d.stoss.stosstyp) {
    case STOSSTYP_BRETT_OBEN:
    case STOSSTYP_BRETT_UNTEN: {
        const ERGEBNIS_BRETT_EINSEITIG& e = d.erg_brett_einseitig;
        return Grund_Brett(e.zeile[e.max_group][e.max_slot], e.A_x, e.W_x, metall);
    }
    case STOSSTYP_BRETT_BEIDSEITIG: {
        const ERGEBNIS_BRETT_BEIDSEITIG& e = d.erg_brett_beidseitig;
        return Grund_Brett(e.zeile[e.max_group][e.max_slot], e.A_x, e.W_x, metall);
    }
    default: return {};
    }
}

const char* Verbindung_Name(int stosstyp) {
    switch (stosstyp) {
    case STOSSTYP_VOVO90: return "Rothoblaas VOVO 90";
    case STOSSTYP_XFIX_C45: return "X-FIX C 45";
    case STOSSTYP_XFIX_C90: return "X-FIX C 90";
    case STOSSTYP_VGS45: return "Vollgewindeschrauben unter 45°"_ct;
    default: return "Verbindungsmittel";
    }
}

} // namespace

void Nachweis_Abbruch_Begruenden(const FRAM52_DATA& d, int code) {
    const bool brett = code == VM_BRETT_NACHWEIS_UNENDLICH;
    const std::string grund = brett ? Grund_Stossbrett(d) : Grund_Verbindung(d);
    Nachweis_Abbruch_Setzen(code, brett ? "Stoßbrett"_ct : Verbindung_Name(d.stoss.stosstyp), grund.c_str());
}
