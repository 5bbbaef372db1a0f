#include "bench_fugen.h"

#include "catalogues/mat_typ.h"
#include "catalogues/vm_typ.h"
#include "design/berechnung.h"

namespace {

constexpr int C24 = 5;

// Panels of the sample position: a catalogue product of five 30 mm layers (150 mm) in
// service class 1; the six load cases with every component.
std::unique_ptr<FRAM52_DATA> Grundfuge(int stosstyp) {
    auto d = std::make_unique<FRAM52_DATA>();
    for (PLATTE_DATA* p : {&d->platte1, &d->platte2}) {
        p->benutzerdefiniert = 0;
        p->linie = 1;
        p->produkt = 12;
        p->nkl = 1;
        p->decklage_quer = 0;
    }
    d->platte1_art = MAT_BSP;
    d->platte2_art = MAT_BSP;
    d->platte1_guete = C24;
    d->platte2_guete = C24;
    d->platte1_dicke = 150.0;
    d->platte2_dicke = 150.0;
    d->kled_nutzlast_auto = 1;
    d->kled_nutzlast = 2;
    // n_yy, n_xy, q_y (kN/m), m_yy (kNm/m) of self weight, permanent, imposed, snow,
    // wind and earthquake.
    const double lasten[6][4] = {{4.0, 6.0, 2.0, 0.5},  {2.0, 3.0, 1.0, 0.2}, {3.0, 4.0, 1.5, -0.4},
                                 {1.0, 2.0, 0.5, 0.1},  {2.0, 5.0, 0.0, 0.2}, {1.0, 4.0, 0.5, 0.1}};
    d->lastfaelle.resize(6);
    for (int i = 0; i < 6; ++i) {
        FUGEN_LASTFALL& lf = d->lastfaelle[i];
        lf.lastart = i;
        lf.aktiv = 2;
        lf.n_yy = lasten[i][0];
        lf.n_xy = lasten[i][1];
        lf.q_y = lasten[i][2];
        lf.m_yy = lasten[i][3];
    }
    d->stoss.stosstyp = stosstyp;
    d->stoss.reihen = 2;
    d->stoss.a1 = 100.0;
    // The rows 48 mm apart and 60 mm from the joint edge: the spacing a2 = 4 d and the
    // loaded edge a4,t = 4 d of M12 bolts in the panels (a metal plate's bearing asks
    // 2.4 d0 = 33.6 mm between them); the boards wide enough to keep their own edge
    // distance beyond the outer row.
    d->stoss.a2 = 48.0;
    d->stoss.rand = 60.0;
    d->stoss.fuge = 10.0;
    d->stoss.b_in = 10.0;
    d->berechnet = false;
    return d;
}

void Brett(FRAM52_DATA& d, int mat, int guete, double t, double b) {
    d.stoss.brett_mat_typ = mat;
    d.stoss.brett_mat_guete = guete;
    d.stoss.brett_dicke = t;
    d.stoss.brett_breite = b;
}

// The loads of the sample scaled by faktor, of each only the components the connection
// transfers: a joint that is refused for a force it cannot take measures nothing.
void Uebertragene_Lasten(FRAM52_DATA& d, double faktor) {
    Lastkomponenten_Entfernen(d);
    for (FUGEN_LASTFALL& lf : d.lastfaelle) {
        lf.n_yy *= faktor;
        lf.n_xy *= faktor;
        lf.q_y *= faktor;
        lf.m_yy *= faktor;
    }
}

void Verbindungsmittel(FRAM52_DATA& d, int typ, double dm, double d1, double l, double l_ef, double d_k) {
    d.vm.typ = typ;
    d.vm.d = dm;
    d.vm.d_1 = d1;
    d.vm.l = l;
    d.vm.l_ef = l_ef;
    d.vm.d_k = d_k;
}

} // namespace

std::vector<BENCH_FUGE> Bench_Fugen() {
    std::vector<BENCH_FUGE> f;

    // Nails in a softwood board take the shear along the joint only.
    auto nagel = Grundfuge(STOSSTYP_BRETT_OBEN);
    Brett(*nagel, MAT_NADELHOLZ, C24, 40.0, 320.0);
    Verbindungsmittel(*nagel, VM_NAGEL, 4.2, 4.2, 100.0, 80.0, 9.0);
    nagel->vm.mindestdicke_t = 1;
    Uebertragene_Lasten(*nagel, 0.75);
    f.push_back({"type 0, C24 board, nails 4.2 x 100", std::move(nagel)});

    auto alu = Grundfuge(STOSSTYP_BRETT_OBEN);
    Brett(*alu, MAT_ALUMINIUMBLECH, 0, 6.0, 320.0);
    Verbindungsmittel(*alu, VM_BOLZEN, 10.0, 10.0, 140.0, 80.0, 36.0);
    alu->vm.unterlegscheibe = 1;
    alu->vm.d_scheibe = 36.0;
    Uebertragene_Lasten(*alu, 0.5);
    f.push_back({"type 0, aluminium plate, bolts M10", std::move(alu)});

    auto schraube = Grundfuge(STOSSTYP_BRETT_UNTEN);
    Brett(*schraube, MAT_SPERRHOLZ, 2, 27.0, 320.0);
    Verbindungsmittel(*schraube, 5, 6.0, 4.2, 120.0, 72.0, 12.0);
    schraube->stoss.a1 = 50.0;
    Uebertragene_Lasten(*schraube, 0.5);
    f.push_back({"type 1, plywood board, wood screws 6 x 120", std::move(schraube)});

    auto bolzen = Grundfuge(STOSSTYP_BRETT_BEIDSEITIG);
    Brett(*bolzen, MAT_STAHLBLECH, 5, 10.0, 320.0);
    Verbindungsmittel(*bolzen, VM_BOLZEN, 12.0, 12.0, 170.0, 80.0, 44.0);
    bolzen->vm.unterlegscheibe = 1;
    bolzen->vm.d_scheibe = 44.0;
    Uebertragene_Lasten(*bolzen, 1.0);
    f.push_back({"type 2, steel plates, bolts M12", std::move(bolzen)});

    // Softwood boards take no n_yy and no m_yy.
    auto assy = Grundfuge(STOSSTYP_BRETT_BEIDSEITIG);
    Brett(*assy, MAT_NADELHOLZ, C24, 40.0, 340.0);
    assy->erg_vm_beidseitig.anordnung = 1;
    Verbindungsmittel(*assy, VM_ASSY_VG_ZYLINDERKOPF, 8.0, 5.0, 120.0, 110.0, 14.5);
    Uebertragene_Lasten(*assy, 0.15);
    f.push_back({"type 2, C24 boards, ASSY 8 x 120 alternating", std::move(assy)});

    // The VOVO 90 takes the shear along the joint, the X-fix C that and the tension
    // across it.
    auto vovo = Grundfuge(STOSSTYP_VOVO90);
    Uebertragene_Lasten(*vovo, 1.0);
    f.push_back({"type 3, VOVO 90", std::move(vovo)});
    auto xfix45 = Grundfuge(STOSSTYP_XFIX_C45);
    Uebertragene_Lasten(*xfix45, 1.0);
    f.push_back({"type 4, X-fix C 45", std::move(xfix45)});
    auto xfix90 = Grundfuge(STOSSTYP_XFIX_C90);
    Uebertragene_Lasten(*xfix90, 1.0);
    f.push_back({"type 5, X-fix C 90", std::move(xfix90)});

    auto kreuz = Grundfuge(STOSSTYP_VGS45);
    Verbindungsmittel(*kreuz, VM_ASSY_VG_ZYLINDERKOPF, 8.0, 5.0, 200.0, 190.0, 14.5);
    kreuz->vm.winkel = 45.0;
    kreuz->stoss.a1 = 50.0;
    Uebertragene_Lasten(*kreuz, 0.5);
    f.push_back({"type 6, screw cross, ASSY 8 x 200", std::move(kreuz)});
    return f;
}
