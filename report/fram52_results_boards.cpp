// Result chapters of the recessed splice boards: the board in tension, compression,
// bending and shear per design combination, one board (connection types 0, 1) or one
// of the boards on both faces (type 2).
//
// A timber or wood-based board shows its design strengths and stresses (15 columns), a
// steel sheet the forces of its shear, its yield strength and equivalent stress (13
// columns), an aluminium sheet besides these the fracture of its net section (16
// columns), and below the table which of its two checks governs, with its values.
// Formula lines above the table give every stress and utilisation from the section
// values and the forces, and say how boards on both faces share the forces.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/fram52_data.h"
#include "catalogues/alguete.h"
#include "catalogues/mat_names.h"
#include "catalogues/mat_typ.h"
#include "catalogues/stguete.h"
#include "catalogues/vm_typ.h"
#include "design/berechnung.h"
#include "design/ec5_anhang.h"
#include "design/nachweis_brett.h"
#include "design/vm_praedikate.h"
#include "ergebnis_zahl.h"
#include "fram52_results.h"
#include "lqt_codes.h"
#include "lqt_heading.h"
#include "lqt_table.h"
#include "lqt_text.h"

namespace {

constexpr int BRETT_SPALTEN = 18;  // column records allocated
// A board moment of this magnitude or less (kNm/m) has no bending stress; the row may
// still hold one from an earlier combination.
constexpr double BRETT_MOMENT_GRENZE = 0.0001;

#define N_MM2 "N/mm" LQT_IC_SUPERSCRIPT "2" LQT_IC_REGULAR
// The system's own symbol bytes in the column titles: σ 0xCC, τ 0xD6, ⊥ 0x87, ∥ 0x86.
#define SIGMA "\uF7CC"
#define TAU "\uF7D6"
#define SENKRECHT "\uF787"
#define PARALLEL "\uF786"

// Axial stress of a row: the tensile stress when the board force is positive, else the
// compressive stress (the verification writes only the one of its sign).
template <class Zeile>
double Normalspannung(const Zeile& z) {
    return z.n_yym_d > 0.0 ? z.sigma_t : z.sigma_c;
}

template <class Zeile>
double Biegespannung(const Zeile& z) {
    return std::fabs(z.M_d) > BRETT_MOMENT_GRENZE ? z.sigma_m : 0.0;
}

// The column values of a board block's rows.
template <class Block>
struct Brett_Spalten {
    static const auto& Z(const FRAM52_DATA& d, int g, int s) { return Ergebnis_Block<Block>(d).zeile[g][s]; }
    static double k_mod(const FRAM52_DATA& d, int g, int s) { return Z(d, g, s).k_mod; }
    static double n_yym(const FRAM52_DATA& d, int g, int s) { return Z(d, g, s).n_yym_d; }
    static double m_yy(const FRAM52_DATA& d, int g, int s) { return Z(d, g, s).M_d; }
    static double f_m(const FRAM52_DATA& d, int g, int s) { return Z(d, g, s).f_m_d; }
    static double f_t(const FRAM52_DATA& d, int g, int s) { return Z(d, g, s).f_t_d; }
    static double f_c(const FRAM52_DATA& d, int g, int s) { return Z(d, g, s).f_c_d; }
    static double f_v_q(const FRAM52_DATA& d, int g, int s) { return Z(d, g, s).f_v_d; }
    static double f_v_xy(const FRAM52_DATA& d, int g, int s) { return Z(d, g, s).f_v_xy_d; }
    static double sigma_t(const FRAM52_DATA& d, int g, int s) { return Normalspannung(Z(d, g, s)); }
    static double sigma_m(const FRAM52_DATA& d, int g, int s) { return Biegespannung(Z(d, g, s)); }
    static double tau_q(const FRAM52_DATA& d, int g, int s) { return Z(d, g, s).tau_q; }
    static double tau_xy(const FRAM52_DATA& d, int g, int s) { return Z(d, g, s).tau_xy; }
    static double u_sigma(const FRAM52_DATA& d, int g, int s) { return Z(d, g, s).u_sigma; }
    static double u_tau(const FRAM52_DATA& d, int g, int s) { return Z(d, g, s).u_tau; }
    static double f_y(const FRAM52_DATA& d, int g, int s) { return Z(d, g, s).f_y_d; }
    static double f_v(const FRAM52_DATA& d, int g, int s) { return Z(d, g, s).tau_y_d; }
    static double sigma_y(const FRAM52_DATA& d, int g, int s) { return Z(d, g, s).sigma_pl; }
    static double tau_v(const FRAM52_DATA& d, int g, int s) { return Z(d, g, s).tau_pl; }
    static double sigma_sv(const FRAM52_DATA& d, int g, int s) { return Z(d, g, s).sigma_v_pl; }
    static double u_sv(const FRAM52_DATA& d, int g, int s) { return Z(d, g, s).u_v; }
    static double f_u(const FRAM52_DATA& d, int g, int s) { return Z(d, g, s).f_u_d; }
    static double sigma_zug(const FRAM52_DATA& d, int g, int s) { return Z(d, g, s).sigma_t_pl; }
    static double u_u(const FRAM52_DATA& d, int g, int s) { return Z(d, g, s).u_u; }
    // The combination's transverse force and in-plane shear, whole.
    static double q_y(const FRAM52_DATA& d, int g, int s) { return d.kombinationen.gruppe[g].kombi[s].q_y_d; }
    static double n_xy(const FRAM52_DATA& d, int g, int s) { return d.kombinationen.gruppe[g].kombi[s].n_xy_d; }
};

// The board's material for its table: timber or wood-based, steel, aluminium.
enum class Brett_Art { holz, stahl, aluminium };

Brett_Art Art_des_Bretts(int mat_typ) {
    if (mat_typ == MAT_ALUMINIUMBLECH) return Brett_Art::aluminium;
    return Is_Mat_Metallblech(mat_typ) != 0 ? Brett_Art::stahl : Brett_Art::holz;
}

// The table of a board: the force and moment columns differ between one board (per
// metre) and two boards (per board); the rest is shared.
template <class Block>
int Brett_Tabelle(Brett_Art art, bool beidseitig, ERGEBNIS_SPALTE* sp) {
    using S = Brett_Spalten<Block>;
    const bool metall = art != Brett_Art::holz;
    const bool aluminium = art == Brett_Art::aluminium;
    int c = 0;
    if (!metall) sp[c++] = {"k" LQT_IC_SUBSCRIPT "mod" LQT_IC_REGULAR ""_ct, "-", 5, 2, 0, S::k_mod};
    if (beidseitig) {
        // One board's forces per metre of joint.
        sp[c++] = {"n" LQT_IC_SUBSCRIPT "yym,d" LQT_IC_REGULAR ""_ct, "kN/m", 7, 3, 0, S::n_yym};
        sp[c++] = {"m" LQT_IC_SUBSCRIPT "yy,d" LQT_IC_REGULAR ""_ct, "kNm/m", 7, 3, 0, S::m_yy};
    } else {
        sp[c++] = {"n" LQT_IC_SUBSCRIPT "yym,d" LQT_IC_REGULAR ""_ct, "kN/m", 6, 2, 0, S::n_yym};
        sp[c++] = {"m" LQT_IC_SUBSCRIPT "yyn,d" LQT_IC_REGULAR ""_ct, "kNm/m", 7, 3, 0, S::m_yy};
    }
    if (metall) {
        // The shear of a metal plate comes from both forces: they stand beside it.
        sp[c++] = {"q" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR ""_ct, "kN/m", 7, 3, LQT_MARK_NONE, S::q_y};
        sp[c++] = {"n" LQT_IC_SUBSCRIPT "xy,d" LQT_IC_REGULAR ""_ct, "kN/m", 7, 3, LQT_MARK_NONE, S::n_xy};
        sp[c++] = {"f" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR ""_ct, N_MM2 ""_ct, 6, 2, LQT_MARK_NONE, S::f_y};
        sp[c++] = {"f" LQT_IC_SUBSCRIPT "v,d" LQT_IC_REGULAR ""_ct, N_MM2 ""_ct, 6, 2, LQT_MARK_NONE, S::f_v};
        if (aluminium)
            sp[c++] = {"f" LQT_IC_SUBSCRIPT "u,d" LQT_IC_REGULAR ""_ct, N_MM2 ""_ct, 6, 2, LQT_MARK_NONE, S::f_u};
        sp[c++] = {SIGMA LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR ""_ct, N_MM2 ""_ct, 7, 2, LQT_MARK_NONE, S::sigma_y};
        sp[c++] = {TAU LQT_IC_SUBSCRIPT "v,d" LQT_IC_REGULAR ""_ct, N_MM2 ""_ct, 7, 2, LQT_MARK_LARGEST_MAGNITUDE,
                   S::tau_v};
        sp[c++] = {SIGMA LQT_IC_SUBSCRIPT "sv,d" LQT_IC_REGULAR ""_ct, N_MM2 ""_ct, 7, 2, LQT_MARK_LARGEST_MAGNITUDE,
                   S::sigma_sv};
        if (aluminium)
            sp[c++] = {SIGMA LQT_IC_SUBSCRIPT "t,d" LQT_IC_REGULAR ""_ct, N_MM2 ""_ct, 7, 2, LQT_MARK_LARGEST_MAGNITUDE,
                       S::sigma_zug};
        sp[c++] = {"U" LQT_IC_SUBSCRIPT SIGMA "sv" LQT_IC_REGULAR ""_ct, "-", 5, 2, LQT_MARK_LARGEST, S::u_sv};
        if (aluminium) sp[c++] = {"U" LQT_IC_SUBSCRIPT "u" LQT_IC_REGULAR ""_ct, "-", 5, 2, LQT_MARK_LARGEST, S::u_u};
    } else {
        sp[c++] = {"f" LQT_IC_SUBSCRIPT "m,d" LQT_IC_REGULAR ""_ct, N_MM2 ""_ct, 5, 2, LQT_MARK_NONE, S::f_m};
        sp[c++] = {"f" LQT_IC_SUBSCRIPT "t,d" LQT_IC_REGULAR ""_ct, N_MM2 ""_ct, 5, 2, LQT_MARK_NONE, S::f_t};
        sp[c++] = {"f" LQT_IC_SUBSCRIPT "c,d" LQT_IC_REGULAR ""_ct, N_MM2 ""_ct, 5, 2, LQT_MARK_NONE, S::f_c};
        sp[c++] = {"f" LQT_IC_SUBSCRIPT "v" SENKRECHT ",d" LQT_IC_REGULAR ""_ct, N_MM2 ""_ct, 5, 2, LQT_MARK_NONE,
                   S::f_v_q};
        sp[c++] = {"f" LQT_IC_SUBSCRIPT "v" PARALLEL ",d" LQT_IC_REGULAR ""_ct, N_MM2 ""_ct, 5, 2, LQT_MARK_NONE,
                   S::f_v_xy};
        sp[c++] = {SIGMA LQT_IC_SUBSCRIPT "t,d" LQT_IC_REGULAR ""_ct, N_MM2 ""_ct, 6, 2, LQT_MARK_LARGEST_MAGNITUDE,
                   S::sigma_t};
        sp[c++] = {SIGMA LQT_IC_SUBSCRIPT "m,d" LQT_IC_REGULAR ""_ct, N_MM2 ""_ct, 6, 2, LQT_MARK_LARGEST_MAGNITUDE,
                   S::sigma_m};
        sp[c++] = {TAU LQT_IC_SUBSCRIPT SENKRECHT ",d" LQT_IC_REGULAR ""_ct, N_MM2 ""_ct, 6, 2,
                   LQT_MARK_LARGEST_MAGNITUDE, S::tau_q};
        sp[c++] = {TAU LQT_IC_SUBSCRIPT PARALLEL ",d" LQT_IC_REGULAR ""_ct, N_MM2 ""_ct, 5, 2,
                   LQT_MARK_LARGEST_MAGNITUDE, S::tau_xy};
    }
    sp[c++] = {"U" LQT_IC_SUBSCRIPT SIGMA LQT_IC_REGULAR ""_ct, "-", 5, 2, LQT_MARK_LARGEST, S::u_sigma};
    sp[c++] = {"U" LQT_IC_SUBSCRIPT TAU LQT_IC_REGULAR ""_ct, "-", 5, 2, LQT_MARK_LARGEST, S::u_tau};
    return c;
}

// The board's γM as the governing row has it, and the accidental combinations' one
// where a printed row has another.
template <class Block>
std::string Brett_Gamma_M(const Block& e, const ERGEBNIS_ZEILEN& zeilen) {
    const std::string gamma = Ergebnis_Zahl(e.zeile[e.max_group][e.max_slot].gamma_M, 2);
    for (int r = 0; r < zeilen.anzahl; ++r) {
        const std::string g = Ergebnis_Zahl(e.zeile[zeilen.gruppe[r]][zeilen.slot[r]].gamma_M, 2);
        if (g != gamma) return gamma + ", in außergewöhnlichen Kombinationen "_ct + g;
    }
    return gamma;
}

// Under the table of a softwood board: its tension, bending and transverse-shear columns
// hold strengths across the grain, each k_mod of its row · f_k / γM; the tensile
// strength (and with it the bending strength) is 0.6 f_t,90,k, a factor that the
// engineer cannot find in the grade's table and that is therefore named with its reason.
template <class Block>
void Nadelholz_Festigkeiten(FILE* f, const FRAM52_DATA& d, const Block& e, const ERGEBNIS_ZEILEN& zeilen) {
    if (d.stoss.brett_mat_typ != MAT_NADELHOLZ || zeilen.anzahl <= 0) return;
    Lqt_Paragraph(f,
                  "Stoßbrett aus Nadelholz, beansprucht quer zur Faser, mit k" LQT_IC_SUBSCRIPT "mod" LQT_IC_REGULAR
                  " der Zeile und γ" LQT_IC_SUBSCRIPT "M" LQT_IC_REGULAR " = %s:"_ct,
                  Brett_Gamma_M(e, zeilen).c_str());
    Lqt_Paragraph(f,
                  "f" LQT_IC_SUBSCRIPT "t,d" LQT_IC_REGULAR " = f" LQT_IC_SUBSCRIPT "m,d" LQT_IC_REGULAR " = 0.6 k"
                  LQT_IC_SUBSCRIPT "mod" LQT_IC_REGULAR " f" LQT_IC_SUBSCRIPT "t,90,k" LQT_IC_REGULAR " / γ" LQT_IC_SUBSCRIPT
                  "M" LQT_IC_REGULAR " mit f" LQT_IC_SUBSCRIPT "t,90,k" LQT_IC_REGULAR " = %s " N_MM2 ""_ct,
                  Ergebnis_Zahl(e.f_t_90_k, 2).c_str());
    Lqt_Paragraph(f,
                  "Faktor 0.6: Querzug wirkt im ganzen Brett über die Fugenlänge; Abminderung für das große "
                  "beanspruchte Volumen (EN 1995-1-1, 6.1.3(1))"_ct);
    Lqt_Paragraph(f,
                  "f" LQT_IC_SUBSCRIPT "c,d" LQT_IC_REGULAR " = k" LQT_IC_SUBSCRIPT "mod" LQT_IC_REGULAR " f"
                  LQT_IC_SUBSCRIPT "c,90,k" LQT_IC_REGULAR " / γ" LQT_IC_SUBSCRIPT "M" LQT_IC_REGULAR " mit f"
                  LQT_IC_SUBSCRIPT "c,90,k" LQT_IC_REGULAR " = %s " N_MM2 ", f" LQT_IC_SUBSCRIPT "v" SENKRECHT ",d"
                  LQT_IC_REGULAR " = k" LQT_IC_SUBSCRIPT "mod" LQT_IC_REGULAR " 2 f" LQT_IC_SUBSCRIPT "t,90,k"
                  LQT_IC_REGULAR " / γ" LQT_IC_SUBSCRIPT "M" LQT_IC_REGULAR " (Rollschub)"_ct,
                  Ergebnis_Zahl(e.f_c_k, 2).c_str());
}

// Above the table of a plywood or OSB board: each strength column is k_mod of its row ·
// f_k / γM with the characteristic values of the board's grade, which the engineer
// would otherwise look up in the product standard: bending and the shear from the
// transverse force of the board read as a plate, tension, compression and the in-plane
// shear along the joint read as a panel.
template <class Block>
void Holzwerkstoff_Festigkeiten(FILE* f, const FRAM52_DATA& d, const Block& e, const ERGEBNIS_ZEILEN& zeilen) {
    const int mat = d.stoss.brett_mat_typ;
    if ((mat != MAT_SPERRHOLZ && mat != MAT_OSB) || zeilen.anzahl <= 0) return;
    Lqt_Paragraph(f,
                  "Stoßbrett aus %s mit k" LQT_IC_SUBSCRIPT "mod" LQT_IC_REGULAR " der Zeile und γ" LQT_IC_SUBSCRIPT "M"
                  LQT_IC_REGULAR " = %s: f" LQT_IC_SUBSCRIPT "d" LQT_IC_REGULAR " = k" LQT_IC_SUBSCRIPT "mod"
                  LQT_IC_REGULAR " f" LQT_IC_SUBSCRIPT "k" LQT_IC_REGULAR " / γ" LQT_IC_SUBSCRIPT "M" LQT_IC_REGULAR
                  " mit"_ct,
                  Mat_Name(mat, d.stoss.brett_mat_guete), Brett_Gamma_M(e, zeilen).c_str());
    Lqt_Paragraph(f,
                  "f" LQT_IC_SUBSCRIPT "m,k" LQT_IC_REGULAR " = %s, f" LQT_IC_SUBSCRIPT "v" SENKRECHT ",k" LQT_IC_REGULAR
                  " = %s " N_MM2 " (als Platte), f" LQT_IC_SUBSCRIPT "t,k" LQT_IC_REGULAR " = %s, f" LQT_IC_SUBSCRIPT
                  "c,k" LQT_IC_REGULAR " = %s, f" LQT_IC_SUBSCRIPT "v" PARALLEL ",k" LQT_IC_REGULAR " = %s " N_MM2
                  " (als Scheibe)"_ct,
                  Ergebnis_Zahl(e.f_m_k, 2).c_str(), Ergebnis_Zahl(e.f_v_k, 2).c_str(), Ergebnis_Zahl(e.f_t_k, 2).c_str(),
                  Ergebnis_Zahl(e.f_c_k, 2).c_str(), Ergebnis_Zahl(e.f_v_xy_k, 2).c_str());
}

// Under the table of an aluminium sheet: its two checks with the design strengths of
// the governing combination, and which of them governs there, with its values.
template <class Zeile>
void Aluminium_Nachweise(FILE* f, int guete, int nummer, const Zeile& z) {
    const AL_GUETE* al = AlGuete_Record(guete);
    Lqt_Paragraph(f,
                  "Aluminium %s, Fließen: f" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR " = f" LQT_IC_SUBSCRIPT "o"
                  LQT_IC_REGULAR " / γ" LQT_IC_SUBSCRIPT "M0" LQT_IC_REGULAR " = %s / %s = %s " N_MM2 ""_ct,
                  al->name, Ergebnis_Zahl(al->f_o, 2).c_str(), Ergebnis_Zahl(z.gamma_M0_alu, 2).c_str(),
                  Ergebnis_Zahl(z.f_y_d, 2).c_str());
    Lqt_Paragraph(f,
                  "Bruch des Nettoquerschnitts: f" LQT_IC_SUBSCRIPT "u,d" LQT_IC_REGULAR " = 0.9 f" LQT_IC_SUBSCRIPT "u"
                  LQT_IC_REGULAR " / γ" LQT_IC_SUBSCRIPT "M2" LQT_IC_REGULAR " = 0.9 * %s / %s = %s " N_MM2 ""_ct,
                  Ergebnis_Zahl(al->f_u, 2).c_str(), Ergebnis_Zahl(z.gamma_M2_alu, 2).c_str(),
                  Ergebnis_Zahl(z.f_u_d, 2).c_str());
    if (z.u_u > z.u_v)
        Lqt_Paragraph(f,
                      "Maßgebend (Nr %d): Bruch des Nettoquerschnitts, U" LQT_IC_SUBSCRIPT "u" LQT_IC_REGULAR
                      " = " SIGMA LQT_IC_SUBSCRIPT "t,d" LQT_IC_REGULAR " / f" LQT_IC_SUBSCRIPT "u,d" LQT_IC_REGULAR
                      " = %s / %s = %s"_ct,
                      nummer, Ergebnis_Zahl(z.sigma_t_pl, 2).c_str(), Ergebnis_Zahl(z.f_u_d, 2).c_str(),
                      Ergebnis_Zahl(z.u_u, 2).c_str());
    else
        Lqt_Paragraph(f,
                      "Maßgebend (Nr %d): Fließen, U" LQT_IC_SUBSCRIPT SIGMA "sv" LQT_IC_REGULAR " = " SIGMA
                      LQT_IC_SUBSCRIPT "sv,d" LQT_IC_REGULAR " / f" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR
                      " = %s / %s = %s"_ct,
                      nummer, Ergebnis_Zahl(z.sigma_v_pl, 2).c_str(), Ergebnis_Zahl(z.f_y_d, 2).c_str(),
                      Ergebnis_Zahl(z.u_v, 2).c_str());
}

// Under the table of a steel plate: its design yield strength from the grade's yield
// strength at the plate's thickness, with the values of the governing combination.
template <class Zeile>
void Stahl_Fliessgrenze(FILE* f, const FRAM52_DATA& d, const Zeile& z) {
    const ST_GUETE_CODE code = Stahlblech_Guete_Code(d.stoss.brett_mat_guete);
    Lqt_Paragraph(f,
                  "Stahl %s, Fließen: f" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR " = f" LQT_IC_SUBSCRIPT "y" LQT_IC_REGULAR
                  " / γ" LQT_IC_SUBSCRIPT "M0" LQT_IC_REGULAR " = %s / %s = %s " N_MM2 ""_ct,
                  StGuete_Name(code), Ergebnis_Zahl(StGuete_Fy(code, d.stoss.brett_dicke), 2).c_str(),
                  Ergebnis_Zahl(z.gamma_M0, 2).c_str(), Ergebnis_Zahl(z.f_y_d, 2).c_str());
}

// The stresses and the utilisations of the table's columns from the section values
// above them and the forces (the combination's in the combinations table); `beidseitig`
// for one of the boards on both faces, which says how the boards share the forces.
// Each line stays within the length of one formatted text.
void Spannungen_Formeln(FILE* f, bool metall, bool beidseitig) {
    const char* m = beidseitig ? "m" LQT_IC_SUBSCRIPT "yy,d" LQT_IC_REGULAR ""_ct
                               : "m" LQT_IC_SUBSCRIPT "yyn,d" LQT_IC_REGULAR ""_ct;
    if (metall) {
        Lqt_Paragraph(f,
                      SIGMA LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR " = |n" LQT_IC_SUBSCRIPT "yym,d" LQT_IC_REGULAR
                            "| / A" LQT_IC_SUBSCRIPT "n" LQT_IC_REGULAR " + |%s| / W" LQT_IC_SUBSCRIPT "n" LQT_IC_REGULAR
                            ", " TAU LQT_IC_SUBSCRIPT "v,d" LQT_IC_REGULAR " = 1.5 sqrt(q" LQT_IC_SUBSCRIPT "y,d"
                            LQT_IC_REGULAR "² + n" LQT_IC_SUBSCRIPT "xy,d" LQT_IC_REGULAR "²) / A" LQT_IC_SUBSCRIPT "n"
                            LQT_IC_REGULAR ""_ct,
                      m);
        // A plate on each face is given the whole shear, as its fasteners are.
        if (beidseitig)
            Lqt_Paragraph(f, "Je Stoßblech das ganze q" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR " und n" LQT_IC_SUBSCRIPT
                             "xy,d" LQT_IC_REGULAR ", auf der sicheren Seite (so auch die Verbindungsmittel)"_ct);
        Lqt_Paragraph(f,
                      SIGMA LQT_IC_SUBSCRIPT "sv,d" LQT_IC_REGULAR " = sqrt(" SIGMA LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR
                            "² + 3 " TAU LQT_IC_SUBSCRIPT "v,d" LQT_IC_REGULAR "²), f" LQT_IC_SUBSCRIPT "v,d"
                            LQT_IC_REGULAR " = f" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR " / sqrt(3)"_ct);
        Lqt_Paragraph(f,
                      "U" LQT_IC_SUBSCRIPT SIGMA LQT_IC_REGULAR " = " SIGMA LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR
                      " / f" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR ", U" LQT_IC_SUBSCRIPT TAU LQT_IC_REGULAR " = " TAU
                      LQT_IC_SUBSCRIPT "v,d" LQT_IC_REGULAR " / f" LQT_IC_SUBSCRIPT "v,d" LQT_IC_REGULAR ", U"
                      LQT_IC_SUBSCRIPT SIGMA "sv" LQT_IC_REGULAR " = " SIGMA LQT_IC_SUBSCRIPT "sv,d" LQT_IC_REGULAR
                      " / f" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR ""_ct);
        return;
    }
    // A timber board: each of two boards takes half the transverse force and half the
    // in-plane shear.
    const char* q = beidseitig ? "(q" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR "/2)"_ct : "q" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR ""_ct;
    const char* n = beidseitig ? "(n" LQT_IC_SUBSCRIPT "xy,d" LQT_IC_REGULAR "/2)"_ct : "n" LQT_IC_SUBSCRIPT "xy,d" LQT_IC_REGULAR ""_ct;
    Lqt_Paragraph(f,
                  SIGMA LQT_IC_SUBSCRIPT "t,d" LQT_IC_REGULAR " = n" LQT_IC_SUBSCRIPT "yym,d" LQT_IC_REGULAR " / A"
                        LQT_IC_SUBSCRIPT "n" LQT_IC_REGULAR ", " SIGMA LQT_IC_SUBSCRIPT "m,d" LQT_IC_REGULAR
                        " = |%s| / W" LQT_IC_SUBSCRIPT "n" LQT_IC_REGULAR ", " TAU LQT_IC_SUBSCRIPT SENKRECHT ",d"
                        LQT_IC_REGULAR " = 1.5 %s / A" LQT_IC_SUBSCRIPT "n" LQT_IC_REGULAR ", " TAU LQT_IC_SUBSCRIPT
                        PARALLEL ",d" LQT_IC_REGULAR " = 1.5 %s / A" LQT_IC_SUBSCRIPT "n" LQT_IC_REGULAR ""_ct,
                  m, q, n);
    if (beidseitig)
        Lqt_Paragraph(f, "Je Stoßbrett die Hälfte von q" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR " und n" LQT_IC_SUBSCRIPT
                         "xy,d" LQT_IC_REGULAR "; die Verbindungsmittel rechnen je Stoßbrett mit dem ganzen n"
                         LQT_IC_SUBSCRIPT "xy,d" LQT_IC_REGULAR " (auf der sicheren Seite)"_ct);
    Lqt_Paragraph(f,
                  "U" LQT_IC_SUBSCRIPT SIGMA LQT_IC_REGULAR " = |" SIGMA LQT_IC_SUBSCRIPT "t,d" LQT_IC_REGULAR "| / f"
                  LQT_IC_SUBSCRIPT "t,d" LQT_IC_REGULAR " + " SIGMA LQT_IC_SUBSCRIPT "m,d" LQT_IC_REGULAR " / f"
                  LQT_IC_SUBSCRIPT "m,d" LQT_IC_REGULAR " bei Zug, (" SIGMA LQT_IC_SUBSCRIPT "t,d" LQT_IC_REGULAR " / f"
                  LQT_IC_SUBSCRIPT "c,d" LQT_IC_REGULAR ")² + " SIGMA LQT_IC_SUBSCRIPT "m,d" LQT_IC_REGULAR " / f"
                  LQT_IC_SUBSCRIPT "m,d" LQT_IC_REGULAR " bei Druck mit Biegung, |" SIGMA LQT_IC_SUBSCRIPT "t,d"
                  LQT_IC_REGULAR "| / f" LQT_IC_SUBSCRIPT "c,d" LQT_IC_REGULAR " ohne Biegung"_ct);
    Lqt_Paragraph(f,
                  "U" LQT_IC_SUBSCRIPT TAU LQT_IC_REGULAR " = max(|" TAU LQT_IC_SUBSCRIPT SENKRECHT ",d" LQT_IC_REGULAR
                  "| / f" LQT_IC_SUBSCRIPT "v" SENKRECHT ",d" LQT_IC_REGULAR "; |" TAU LQT_IC_SUBSCRIPT PARALLEL ",d"
                  LQT_IC_REGULAR "| / f" LQT_IC_SUBSCRIPT "v" PARALLEL ",d" LQT_IC_REGULAR ")"_ct);
}

// A section value with six significant digits, trailing zeros dropped (2376, 30.4762):
// a thin plate's W_n of some 30 mm³/m as a whole number would make the stress it gives
// recompute a per cent off.
std::string Querschnitt_Zahl(double x) {
    if (!std::isfinite(x)) return Ergebnis_Zahl(x, 0);
    char text[48];
    std::snprintf(text, sizeof text, "%.6g", x);
    // Six digits before the point print as a whole number, never in exponent form.
    if (std::strchr(text, 'e')) std::snprintf(text, sizeof text, "%.0f", x);
    return text;
}

// A board too thick for its section to be a number prints ∞ here (its verification
// then fails).
void Querschnittswerte(FILE* f, double A, double W, double I, const char* zusatz) {
    Lqt_Paragraph(f,
                  "A" LQT_IC_SUBSCRIPT "n" LQT_IC_REGULAR " = %s mm" LQT_IC_SUPERSCRIPT "2" LQT_IC_REGULAR
                  "/m, W" LQT_IC_SUBSCRIPT "n" LQT_IC_REGULAR " = %s mm" LQT_IC_SUPERSCRIPT "3" LQT_IC_REGULAR
                  "/m, I" LQT_IC_SUBSCRIPT "n" LQT_IC_REGULAR " = %s mm" LQT_IC_SUPERSCRIPT "4" LQT_IC_REGULAR
                  "/m%s"_ct,
                  Querschnitt_Zahl(A).c_str(), Querschnitt_Zahl(W).c_str(), Querschnitt_Zahl(I).c_str(), zusatz);
}

// The hole that the net section loses per spacing and the net width it leaves, so that
// A_n = t b_n, W_n = t² b_n / 6 and I_n = t³ b_n / 12 can be re-checked.
void Lochabzug(FILE* f, const FRAM52_DATA& d, double b_net) {
    const VM_DATA& vm = d.vm;
    const double loch = Stossbrett_Lochdurchmesser(vm.typ, vm.passbolzen, vm.d, d.stoss.brett_mat_typ);
    const char* regel = "d"_ct;
    if (loch > vm.d) {
        if (!Is_Mat_Metallblech(d.stoss.brett_mat_typ)) regel = "d + 1 mm, Bolzenloch im Holz"_ct;
        else if (vm.typ == VM_BOLZEN) regel = "d + max(2 mm, 0.1 d), größtes Bolzenloch im Blech"_ct;
        else regel = "d + 1 mm, größtes Loch im Blech"_ct;
    }
    Lqt_Paragraph(f,
                  "Lochdurchmesser d" LQT_IC_SUBSCRIPT "L" LQT_IC_REGULAR " = %s mm (%s), b" LQT_IC_SUBSCRIPT "n"
                  LQT_IC_REGULAR " = 1000 - d" LQT_IC_SUBSCRIPT "L" LQT_IC_REGULAR " 1000 / e" LQT_IC_SUBSCRIPT "x"
                  LQT_IC_REGULAR " = %s mm/m mit e" LQT_IC_SUBSCRIPT "x" LQT_IC_REGULAR " = %s mm, t = %s mm"_ct,
                  Ergebnis_Zahl(loch, 1).c_str(), regel, Ergebnis_Zahl(b_net, 1).c_str(),
                  Ergebnis_Laenge(d.stoss.a1).c_str(), Ergebnis_Laenge(d.stoss.brett_dicke).c_str());
}

} // namespace

void FRAM52_DATA::Print_Ergebnisse_DecklageEinseitig(FILE* f_lqt) {
    FILE* f = f_lqt;
    const ERGEBNIS_BRETT_EINSEITIG& e = erg_brett_einseitig;
    Lqt_Heading(f, 2, "%s", "Nachweis des eingelassenen Stoßbretts"_ct);
    if (Nachweis_Nicht_Gefuehrt(f, *this, KAPITEL_BRETT_EINSEITIG)) return;
    Ergebnis_Kraeftepaar(f, *this, true);
    if (e.q_flag != 0)
        Lqt_Paragraph(f,
                      "m" LQT_IC_SUBSCRIPT "yy,d" LQT_IC_REGULAR " wird erhöht um: q" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR
                      " e" LQT_IC_SUBSCRIPT "z" LQT_IC_REGULAR " mit e" LQT_IC_SUBSCRIPT "z" LQT_IC_REGULAR
                      " = %s mm"_ct,
                      Ergebnis_Laenge(e.e_Z).c_str());
    const ERGEBNIS_ZEILEN zeilen = Ergebnis_Zeilen(*this, e.max_group, e.max_slot);
    const Brett_Art art = Art_des_Bretts(stoss.brett_mat_typ);
    ERGEBNIS_SPALTE spalten[BRETT_SPALTEN];
    const int c = Brett_Tabelle<ERGEBNIS_BRETT_EINSEITIG>(art, false, spalten);
    if (art == Brett_Art::holz)
        Lqt_Paragraph(f, LQT_IC_UNDERSCORE "Beanspruchung in x-Richtung (Fugenrichtung)"_ct);
    Querschnittswerte(f, e.A_x, e.W_x, e.I_x, "");
    Lochabzug(f, *this, e.b_net_x);
    Spannungen_Formeln(f, art != Brett_Art::holz, false);
    Holzwerkstoff_Festigkeiten(f, *this, e, zeilen);
    Ergebnis_Tabelle(f, *this, zeilen, spalten, c, BRETT_SPALTEN);
    Nadelholz_Festigkeiten(f, *this, e, zeilen);
    if (art == Brett_Art::stahl && zeilen.anzahl > 0) Stahl_Fliessgrenze(f, *this, e.zeile[e.max_group][e.max_slot]);
    if (art == Brett_Art::aluminium && zeilen.anzahl > 0)
        Aluminium_Nachweise(f, stoss.brett_mat_guete, kombinationen.gruppe[e.max_group].kombi[e.max_slot].nummer,
                            e.zeile[e.max_group][e.max_slot]);
    Ergebnis_Urteil(f, GEGENSTAND_STAB, e.u_max);
}

void FRAM52_DATA::Print_Ergebnisse_DecklageBeidseitig(FILE* f_lqt) {
    FILE* f = f_lqt;
    const ERGEBNIS_BRETT_BEIDSEITIG& e = erg_brett_beidseitig;
    Lqt_Heading(f, 2, "%s", "Nachweis der eingelassenen Stoßbretter"_ct);
    if (Nachweis_Nicht_Gefuehrt(f, *this, KAPITEL_BRETT_BEIDSEITIG)) return;
    Querschnittswerte(f, e.A_x, e.W_x, e.I_x, " (Nachweis für ein Stoßbrett)"_ct);
    Lochabzug(f, *this, e.b_net_x);
    // Both boards are checked, the couple raising the one and easing the other; the row
    // holds the board that governs.
    Lqt_Paragraph(f,
                  "n" LQT_IC_SUBSCRIPT "yym,d" LQT_IC_REGULAR " = n" LQT_IC_SUBSCRIPT "yy,d" LQT_IC_REGULAR "/2 ± m"
                  LQT_IC_SUBSCRIPT "yy,d" LQT_IC_REGULAR " / e" LQT_IC_SUBSCRIPT "M" LQT_IC_REGULAR " mit e"
                  LQT_IC_SUBSCRIPT "M" LQT_IC_REGULAR " = %s mm (je Stoßbrett, das maßgebende der beiden)"_ct,
                  Ergebnis_Laenge(e.z_M).c_str());
    Lqt_Paragraph(f,
                  "m" LQT_IC_SUBSCRIPT "yy,d" LQT_IC_REGULAR " = |n" LQT_IC_SUBSCRIPT "yym,d" LQT_IC_REGULAR
                  "| t/2 + |q" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR "|/2 e" LQT_IC_SUBSCRIPT "z" LQT_IC_REGULAR
                  " mit t = %s mm, e" LQT_IC_SUBSCRIPT "z" LQT_IC_REGULAR " = %s mm (je Stoßbrett)"_ct,
                  Ergebnis_Laenge(stoss.brett_dicke).c_str(), Ergebnis_Laenge(e.e_Z).c_str());
    const ERGEBNIS_ZEILEN zeilen = Ergebnis_Zeilen(*this, e.max_group, e.max_slot);
    const Brett_Art art = Art_des_Bretts(stoss.brett_mat_typ);
    ERGEBNIS_SPALTE spalten[BRETT_SPALTEN];
    const int c = Brett_Tabelle<ERGEBNIS_BRETT_BEIDSEITIG>(art, true, spalten);
    Spannungen_Formeln(f, art != Brett_Art::holz, true);
    Holzwerkstoff_Festigkeiten(f, *this, e, zeilen);
    Ergebnis_Tabelle(f, *this, zeilen, spalten, c, BRETT_SPALTEN);
    Nadelholz_Festigkeiten(f, *this, e, zeilen);
    if (art == Brett_Art::stahl && zeilen.anzahl > 0) Stahl_Fliessgrenze(f, *this, e.zeile[e.max_group][e.max_slot]);
    if (art == Brett_Art::aluminium && zeilen.anzahl > 0)
        Aluminium_Nachweise(f, stoss.brett_mat_guete, kombinationen.gruppe[e.max_group].kombi[e.max_slot].nummer,
                            e.zeile[e.max_group][e.max_slot]);
    Ergebnis_Urteil(f, GEGENSTAND_STAB, e.u_max);
}
