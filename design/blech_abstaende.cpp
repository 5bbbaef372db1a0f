#include "design/blech_abstaende.h"

#include <cmath>
#include <string>

#include "app/fram52_data.h"
#include "catalogues/mat_typ.h"
#include "design/abstaende_grund.h"
#include "design/berechnung.h"
#include "design/blech_richtungen.h"
#include "design/holz_bemessung.h"
#include "design/mindestabstaende.h"
#include "design/stoss_abstaende.h"
#include "design/vm_praedikate.h"
#include "design/zulaessigkeit_grund.h"
#include "foundation/core_charset.h"

namespace {

// A distance equal to its minimum but for the noise of the minimum's product (2.4 · 7 =
// 16.800000000000001 against 16.8 as typed) holds.
constexpr double kToleranz = 1e-6;

// One distance of the plate against its least value; true when it holds (a value that
// is no number does not).
bool Haelt(const char* was, double wert, const char* regel, double minimum, double d0, const char* blech,
           const char* norm) {
    if (wert >= minimum - kToleranz) return true;
    const std::string wert_text = std::isfinite(wert) ? Zahl(wert) : std::string("?");
    const std::string mit =
        "d0 = " + Zahl(d0) + " mm, dem kleinsten Wert, bei dem die Lochleibung gilt ("_ct + norm + ")";
    Abstaende_Grund_Setzen(VM_BLECH_ABSTAND_ZU_KLEIN, Kleiner_Als(std::string(blech) + ": " + was, wert_text, Zahl(minimum), regel, mit, " mm"));
    return false;
}

} // namespace

int Blech_Abstaende_Pruefen(const FRAM52_DATA& d) {
    const STOSS_DATA& st = d.stoss;
    if (!Ist_Brettstoss(st.stosstyp) || !Is_Mat_Metallblech(st.brett_mat_typ)) return 0;
    const VM_DATA& vm = d.vm;
    const int M = st.brett_mat_typ;
    const int G = st.brett_mat_guete;
    const double t = st.brett_dicke;
    // The plate's own rules: they depend on the fastener's hole alone, not on an angle.
    const double p1 = Mindestabstand_a1(M, G, t, vm.typ, vm.d, vm.klammer_wert_5, vm.vorgebohrt, vm.passbolzen,
                                        vm.douglasie, vm.assy.assy_plus, 0.0);
    const double p2 = Mindestabstand_a2(M, G, t, vm.typ, vm.d, vm.klammer_wert_5, vm.vorgebohrt, vm.passbolzen,
                                        vm.assy.assy_plus, 90.0);
    const double e = Mindestabstand_a4t(M, G, t, vm.typ, vm.d, vm.vorgebohrt, vm.passbolzen, vm.mindestdicke_t,
                                        vm.assy.assy_plus, 90.0);
    const double d0 = Blech_Lochdurchmesser(vm.typ, vm.passbolzen, vm.d);
    const bool stahl = M == MAT_STAHLBLECH;
    const char* blech = stahl ? "Stahlblech" : "Aluminiumblech";
    const char* norm = stahl ? "EN 1993-1-8, Tab. 3.3" : "EN 1999-1-1, Tab. 8.2";

    // A force across the joint bears across the fasteners along it: their spacing is
    // then the plate's p2, and the outer row's edge the end e1 in the force's direction.
    const bool quer = Stoss_Quer_Belastet(d);
    const BLECH_LAGE l = Blech_Lage(d);
    const bool haelt =
        Haelt(l.wechselnd ? "der Abstand der Verbindungsmittel je Blech 2 a1" : "der Verbindungsmittelabstand a1", l.e_x,
              quer ? "p2 = 2.4 d0 (Kraft quer zur Fuge)" : "p1 = 2.2 d0", quer ? p2 : p1, d0, blech, norm) &&
        (l.reihen <= 1 ||
         Haelt("der Abstand der Verbindungsmittelreihen a2", l.a2, "p2 = 2.4 d0", p2, d0, blech, norm)) &&
        Haelt("der Abstand der Reihen beiderseits der Fuge 2 e_Z", l.zwei_e_Z, "p2 = 2.4 d0", p2, d0, blech, norm) &&
        Haelt("der Randabstand der äußeren Reihe b/2 - e_Z - (n - 1) a2"_ct, l.rand,
              quer ? "e1 = 1.2 d0" : "e2 = 1.2 d0", e, d0, blech, norm);
    return haelt ? 0 : VM_BLECH_ABSTAND_ZU_KLEIN;
}
