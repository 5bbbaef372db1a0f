#pragma once
// Small numeric rules shared by the verifications and the fastener rules: design value
// of a characteristic resistance, partial factor of connections, utilisation of a force,
// k_mod of a panel, the run over the combination table with its maximum, start values
// of the connection record, thickness class of a metal plate, minimum
// timber thicknesses against splitting, and the EN 1995-1-1 rules for column buckling
// factors, the rope-effect share and ring and shear-plate connectors (the last group
// serves the general dowel-type connection kernel; the joint program does not call it).
//
// Units: forces N, lengths mm, densities kg/m³, strengths N/mm²; angles in degrees
// where a function says so.
#include <cmath>

#include "app/last_kombi.h"
#include "app/platte_data.h"
#include "design/vm_verbindung.h"

// Design value of a characteristic timber capacity F: F · √(kA · kB) / gamma (EN 1995-1-1
// (2.6) for a connection between members of different k_mod).
double Bemessungswert(double F, double kA, double kB, double gamma);

// Design value of a steel capacity F (the fastener's tension): F / gamma. Steel does not
// creep, so no k_mod (EN 1993-1-8 Table 3.4).
inline double Stahl_Bemessungswert(double F, double gamma) { return F / gamma; }

// Partial factor γM of connections for one design combination: in an accidental (or
// seismic) combination the current EC5 part's factor of accidental situations, 1.0
// without an EC5 part; otherwise its factor of connections, 1.3 without an EC5 part.
double Gamma_M_Verbindung(int aussergewoehnlich);

// Utilisation |F_d| / R_d of a design force against its design resistance. A
// resistance that is not a finite positive number cannot carry anything: the result
// is +∞ (also for F_d = 0), so the verification fails instead of passing as 0 %.
double Ausnutzung_Kraft(double F_d, double R_d);

// k_mod of a member for service class nkl and load-duration class kled (Mat_Kmod's codes):
// for solid timber, glulam and cross-laminated timber of a catalogue grade the current
// EC5 part's table (EN 1995-1-1 Table 3.1, the row of these materials, as the annex holds
// it and the report prints it): "kurz/sehr kurz" as Mat_Kmod forms it (the mean of the
// two rows under the annex's switch, else "kurz"), accidental and earthquake as "sehr
// kurz". Every other material, and every material without an EC5 part, takes the
// catalogue's value (Mat_Kmod). Returns 1 with the value, 0 when the catalogue has none
// (then *kmod is left as Mat_Kmod leaves it).
int Kmod_Bemessung(int mat_typ, int guete, int nkl, int kled, double* kmod);

// k_mod of a panel: Kmod_Bemessung of the material and grade of its first layer for the
// service class and load-duration class; 0 when there is none, so that a capacity with
// it cannot pass.
double Kmod_Platte(const CLT_LAYUP* aufbau, int nkl, int kled);

// The layup of a panel, or an empty layup (no layers, thickness 0) when the panel names a
// catalogue product that does not exist. Never null.
inline const CLT_LAYUP* Plattenaufbau_oder_leer(const PLATTE_DATA& platte) {
    static const CLT_LAYUP leer{};
    const CLT_LAYUP* a = Get_Plattenaufbau(&platte);
    return a != nullptr ? a : &leer;
}

// Service class of a splice board, which covers both panels: the higher of theirs.
inline int Brett_Nutzungsklasse(const PLATTE_DATA& platte1, const PLATTE_DATA& platte2) {
    return platte1.nkl > platte2.nkl ? platte1.nkl : platte2.nkl;
}

// Writes into a result row the factors of a connection between the two panels for one
// combination: k_mod_1 and k_mod_2 of panel 1 and panel 2 (each with its own service
// class), k_mod = √(k_mod_1 · k_mod_2), and gamma_M of connections for the
// combination's situation. The row type needs those four fields.
template <class ZEILE>
void Verbindung_Beiwerte(const PLATTE_DATA& platte1, const PLATTE_DATA& platte2, const LAST_KOMBI& kombi, int kled,
                         ZEILE* z) {
    z->k_mod_1 = Kmod_Platte(Plattenaufbau_oder_leer(platte1), platte1.nkl, kled);
    z->k_mod_2 = Kmod_Platte(Plattenaufbau_oder_leer(platte2), platte2.nkl, kled);
    z->k_mod = std::sqrt(z->k_mod_1 * z->k_mod_2);
    z->gamma_M = Gamma_M_Verbindung(kombi.aussergewoehnlich);
}

// Runs a verification over the combination table: for every active combination, in
// table order (group 0..5, slot 0..47, active groups only), stores its running number
// 1, 2, 3 ... and calls ausnutzung(combination, the group's load-duration class, group,
// slot), which fills the row and returns the utilisation. Keeps the first strict
// maximum with its group and slot (written only when a combination becomes the
// maximum) and returns it; 0 when no utilisation exceeds 0. A utilisation that is not
// a number is never dropped: it becomes the maximum and stays it, so that the
// verification cannot pass on the combinations that had one.
template <class Fn>
double Kombinationen_Durchlaufen(LAST_KOMBI_TABELLE& tabelle, int* max_group, int* max_slot, Fn&& ausnutzung) {
    int n = 0;
    double m = 0.0;
    for (int g = 0; g < KOMBI_GRUPPEN; ++g) {
        LAST_KOMBI_GRUPPE& gruppe = tabelle.gruppe[g];
        if (gruppe.aktiv == 0) continue;
        for (int s = 0; s < KOMBI_SLOTS; ++s) {
            LAST_KOMBI& kombi = gruppe.kombi[s];
            if (kombi.aktiv == 0) continue;
            kombi.nummer = ++n;
            const double u = ausnutzung(kombi, gruppe.kled, g, s);
            if (!std::isnan(m) && (std::isnan(u) || u > m)) {
                m = u;
                *max_group = g;
                *max_slot = s;
            }
        }
    }
    return m;
}

// Sets the start values of a connection record and returns the pointer (null stays
// null): no layups; both sides softwood (0) of grade 5; kind 0, steel grade 23, not
// resin-coated; d 6, length 200, threaded length 180; fastener axis at 90°; no axial
// capacity for the rope effect; not pre-drilled, not stainless, no fitted bolt, no
// threaded rod; force to grain 0° on both sides; f_u,k 600; the four beech-panel angles
// π/4; not in the narrow face; t1 60 and t2 200; no user material values. Every other
// member keeps its value.
VM_VERBINDUNG* Init_VM_Verbindung(VM_VERBINDUNG* v);

// Thickness class of a steel or aluminium plate (plate_mat 16 aluminium, anything else
// steel) of thickness t under a fastener of kind vm_typ and diameter d: 2 thick, 1
// between thin and thick, 0 thin. The factor (written when the pointer is given) is
// 1.0 for a thick plate, 2t/(f·d) − 1 between, 0 for a thin one, with f = ∛3 for
// aluminium and 1 for steel; the Simpson nails 45 and 46 are always thick with factor
// −1.0, and the special nails 22..24 are thick from 2 mm (aluminium 2·∛3 mm).
int Blechdicke_Klasse(int vm_typ, int plate_mat, double d, double t, double* faktor = nullptr);

// Minimum timber thickness against splitting: max(14 d, (13 d − 30) ρk / 200).
double Mindestdicke_Spaltgefahr(double d, double rho_k);
// Minimum timber thickness of nailed members: max(7 d, (13 d − 30) ρk / 400).
double Mindestdicke_Nagel(double d, double rho_k);

// β_c of the buckling rule: 0.2 for solid timber (material types 0 and 1), 0.1 for
// every other type (negative codes included).
double Knickbeiwert_beta_c(int mat_typ);
// Relative slenderness λ / π · √(f_c / E).
double Schlankheitsgrad_rel(double lambda, double f_c, double E);
// k = 0.5 (1 + β_c (λ_rel − 0.3) + λ_rel²).
double Knickbeiwert_k(double beta_c, double lambda_rel);
// k_c = 1 / (k + √(k² − λ_rel²)), at most 1.
double Knickbeiwert_kc(double k, double lambda_rel);
// √(a / b), 0 when |b| ≤ 1e-17.
double Wurzel_Quotient(double a, double b);

// Share of the axial capacity F that the rope effect adds to a lateral value R:
// min(F/4, c·R) with c = 1 for screws, 0.15 for nails and staples, 0.4 for the Simpson
// CSA nail, 0.5 for special nails, 0.25 for bolts, 0 for dowels, 1 for every other kind;
// the Simpson CNA nail gives 0.6·F.
double Seilwirkung_Anteil(int vm_typ, double R, double F);

// Factors of a ring or shear-plate connector as the connection kernel keeps them.
struct DUEBEL_BEIWERTE {
    double k_eindring = 0.0;  // check factor, 1.0 for connectors
    double k_alpha = 0.0;     // angle factor
    double k3_duebel = 0.0;   // density factor
    double k1_duebel = 0.0;   // thickness factor
    double t1_erf = 0.0;      // required thickness of member 1
    double t2_erf = 0.0;      // required thickness of member 2
};

// Angle factor of a connector of diameter d_c at α degrees between force and grain:
// 1 / ((1.3 + 0.001 d_c) sin²α + cos²α).
double Dueben_Winkelfaktor(double d_c, double alpha);

// Characteristic capacity of a split-ring connector (EN 1995-1-1, 8.9) of diameter d_c
// and embedded depth h_e at α degrees, members t1 and t2, density ρk. With a record:
// k_eindring 1.0, k_alpha, k3_duebel, k1_duebel, and t1_erf, t2_erf raised to the
// required thicknesses max(3 h_e, 24) and max(5 h_e, 24) when these are larger.
double Ringduebel_Tragfaehigkeit(double d_c, double h_e, double alpha, double t1, double t2, double rho_k,
                                 DUEBEL_BEIWERTE* beiwerte = nullptr);

// Characteristic capacity of a shear-plate connector (EN 1995-1-1, 8.10) in a member of
// thickness t; 35 d_c^1.5 takes the factor 1.1 when an EC5 part is current. With a
// record: k_eindring 1.0, k_alpha, k3_duebel, k1_duebel, and t2_erf := the required
// thickness (2.4, or 5 h_e / 10 from 5 h_e = 24 on).
double Scheibenduebel_Tragfaehigkeit(double d_c, double h_e, double alpha, double t, double rho_k,
                                     DUEBEL_BEIWERTE* beiwerte = nullptr);
