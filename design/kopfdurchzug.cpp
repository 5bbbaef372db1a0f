// Head pull-through by fastener family and washer bearing.
#include "kopfdurchzug.h"

#include <algorithm>
#include <cmath>

#include "design/ausziehparameter.h"
#include "design/ec5_anhang.h"
#include "design/vm_praedikate.h"
#include "mat_lookup.h"
#include "vm_typ.h"

namespace {

// Density cap of an ASSY head by the member's material.
double Assy_Dichtegrenze(int mat_typ, double rho) {
    // The named cases come before the general panel cap because they carry higher limits:
    // MAT_KERTO_S at 600 kg/m³ counts as 590, not 380. Materials outside both groups keep their
    // density.
    switch (mat_typ) {
    case MAT_LAUBHOLZ:
    case MAT_KERTO_S:
    case MAT_KERTO_Q:
    case MAT_STEICO_LVL: return std::min(rho, 590.0);
    case MAT_BAUBUCHE_GL75:
    case MAT_BAUBUCHE_PLATTE: return std::min(rho, 730.0);
    default: return Is_Mat_Holzwerkstoff(mat_typ) ? std::min(rho, 380.0) : rho;
    }
}

// Panels in which a special nail's head is rated by the panel thickness.
bool Sondernagel_Platte(int mat_typ) {
    return mat_typ == MAT_OSB || mat_typ == MAT_SPERRHOLZ || mat_typ == MAT_SPANPLATTE || mat_typ == MAT_KERTO_S ||
           mat_typ == MAT_KERTO_Q;
}

} // namespace

// Settles the density first, then the family's head parameter f, then the panel rules that may
// replace f, and only then the force, so each later step relies on the earlier caps.
double Kopfdurchzug_VM(int vm_typ, int mat_typ, int guete, double t, int kopf, double d, double d_h, double d1,
                       int scheibe, int fasersaettigung, int /*geharzt*/, double theta, double* f_head, int* code) {
    double rho = 0.0;
    Mat_Rhok(mat_typ, guete, t, &rho, nullptr);
    const bool bsp = mat_typ == MAT_BSP;
    // Through the whole panel the head is held by more than the outer layer.
    const double t_ef = bsp ? 3.0 * t : t;
    if (bsp) rho = std::min(rho, 500.0);

    const bool spax = Is_VM_Spax(vm_typ) != 0;
    const bool assy = Is_VM_Assy(vm_typ) != 0;
    // The 32 mm limit applies to SPAX and ASSY only: a 40 mm washer there counts with 32² = 1024
    // mm² instead of 1600 mm².
    const double D = spax || assy ? std::min(d_h, 32.0) : d_h;
    double f;
    if (spax) {
        if (Is_Mat_Holzwerkstoff(mat_typ)) rho = std::min(rho, 380.0);
        f = Kopfdurchziehparameter_Spax(vm_typ, kopf, D, d1, scheibe, t_ef, mat_typ);
    } else if (assy) {
        // The capped density acts only through the power term of the force below; the ASSY
        // parameter is not given it.
        rho = Assy_Dichtegrenze(mat_typ, rho);
        f = Kopfdurchziehparameter_Assy(D, d1, t_ef, mat_typ);
    } else if (Is_VM_Holzschraube(vm_typ)) {
        f = Kopfdurchziehparameter_Schraube(vm_typ, mat_typ, rho, t_ef, d_h, 0);
    } else {
        f = Kopfdurchziehparameter(vm_typ, fasersaettigung, rho);
    }

    // At 350 kg/m³ the limit is 12.25 N/mm². The 0.001 keeps a parameter that meets it apart from
    // rounding. Below it f, and with it the force, becomes 0.
    if (bsp && Is_VM_Nagelartig(vm_typ)) {
        if (f < 100e-6 * rho * rho - 0.001) f = 0.0;
        if (code) *code = VM_HINWEIS_KOPFDURCHZIEHPARAMETER_BSP;
    } else if (Is_VM_Sondernagel_Gruppe(vm_typ) && Sondernagel_Platte(mat_typ)) {
        // The bounds sit just under 20 and 12 mm so that nominal thicknesses fall in the upper
        // class. In the thinnest class, 400 / D² cancels the D² of the force, leaving 400 N for
        // every head size.
        if (t_ef > 19.99) {
            const int art = vm_typ >= VM_SONDERNAGEL_1D && vm_typ <= VM_SONDERNAGEL_3F ? 18 : vm_typ;
            f = Kopfdurchziehparameter(art, fasersaettigung, 380.0);
        } else if (t_ef > 11.99) {
            f = 8.0;
        } else {
            // A head without diameter holds nothing.
            f = D > 0.0 ? 400.0 / (D * D) : 0.0;
        }
    }

    double F;
    if (spax) {
        F = std::pow(rho / 350.0, 0.8) * D * D * f;
        // In cross-laminated timber t_ef is already tripled, so a first layer as thick as D
        // reaches the ratio.
        if (D > 0.0 && t_ef / D >= 3.0) F *= 1.3;
        // Must follow the 1.3 increase, so that 400 N stays the upper bound.
        if (t_ef < 12.0 && Is_Mat_Holzwerkstoff(mat_typ)) F = std::min(F, 400.0);
    } else if (assy) {
        F = std::pow(rho / 350.0, 0.8) * D * D * f;
    } else if (vm_typ == VM_KLAMMER) {
        F = d * D * f;
        if (EC5_Nationale_Regeln() && theta < 30.0) F *= 0.7;
    } else {
        F = D * D * f;
    }
    // Reports f after the panel rules but without the density term, the 1.3 or the 0.7.
    if (f_head) *f_head = f;
    return F;
}

double Kopfdurchzug_BSP(const CLT_LAYUP* lay, int vm_typ, int kopf, double d, double d_h, double d1, int scheibe,
                        int fasersaettigung, int geharzt, double theta, double* f_head, int* code) {
    // Without a layup, *f_head and *code stay unwritten.
    if (!lay) return 0.0;
    const CLT_LAYER& s = lay->schicht[0];
    return Kopfdurchzug_VM(vm_typ, s.mat_typ, s.mat_guete, s.d, kopf, d, d_h, d1, scheibe, fasersaettigung, geharzt,
                           theta, f_head, code);
}

namespace {

// x is the sheet thickness for a metal sheet, otherwise the washer diameter.
double Pressung(int mat_typ, double f_c90k, double d, double x) {
    const double A = Is_Mat_Metallblech(mat_typ) ? Unterlegscheibe_Flaeche_Blech(d, 0.0, x) : Unterlegscheibe_Flaeche(d, x);
    return 3.0 * f_c90k * A;
}

} // namespace

double Unterlegscheibe_Pressung(int mat_typ, double f_c90k, double t, double d, double d_w) {
    return Pressung(mat_typ, f_c90k, d, Is_Mat_Metallblech(mat_typ) ? t : d_w);
}

double Unterlegscheibe_Pressung_BSP(const CLT_LAYUP* lay, int mat_typ, int nkl, double d, double x) {
    if (!lay) return 0.0;
    const CLT_LAYER& s = lay->schicht[0];
    // The strength comes from the outer layer, while mat_typ only selects the area formula; the
    // division converts to N/mm².
    return Pressung(mat_typ, Mat_Fc90k(s.mat_typ, s.mat_guete, nkl, 1) / 1000.0, d, x);
}
