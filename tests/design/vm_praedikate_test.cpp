// Fastener-kind and material families, each predicate over every type code at once.
#include "vm_praedikate.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Menge = std::set<int>;

// Both ends are included, so Bereich(2, 10) holds nine codes; von greater than bis gives an empty
// set.
Menge Bereich(int von, int bis) {
    Menge m;
    for (int i = von; i <= bis; ++i) m.insert(i);
    return m;
}

// Codes present in several parts collapse into one, so overlapping ranges do no harm.
Menge Vereinigung(std::initializer_list<Menge> teile) {
    Menge m;
    for (const auto& t : teile) m.insert(t.begin(), t.end());
    return m;
}

// Every code a caller may pass, and a margin on both sides of the defined ranges.
constexpr int kVon = -1000;
// The loops include this bound, so each predicate sees 2001 codes.
constexpr int kBis = 1000;

// wahr must list the complete set of accepted codes, because the test expects 0 for every walked
// code missing from it.
struct Fall_VmPraedikate {
    const char* name;
    int (*praedikat)(int);
    Menge wahr;
};

} // namespace

TEST(VmPraedikate, ArtenUeberAlleCodes) {
    const Menge sondernaegel = Vereinigung({Bereich(16, 24), Bereich(34, 42), {45, 46}});
    const Menge nagel_oder_schraube = Vereinigung({Bereich(0, 24), Bereich(34, 46)});
    // Same set as nagel_oder_schraube but without code 1; both leave out 25 to 33.
    const Menge stift = Vereinigung({{0}, Bereich(2, 24), Bereich(34, 46)});
    const Fall_VmPraedikate faelle[] = {
        {"Is_VM_Holzschraube", Is_VM_Holzschraube, Bereich(2, 10)},
        {"Is_VM_Spax", Is_VM_Spax, {11, 12, 13, 44}},
        {"Is_VM_Assy", Is_VM_Assy, {14, 15, 43}},
        {"Is_VM_Sondernagel_Gruppe", Is_VM_Sondernagel_Gruppe, sondernaegel},
        {"Is_VM_Nagelartig", Is_VM_Nagelartig, Vereinigung({{0}, sondernaegel})},
        {"Is_VM_Stift", Is_VM_Stift, stift},
        {"Is_VM_Nagel_oder_Schraube", Is_VM_Nagel_oder_Schraube, nagel_oder_schraube},
        {"Is_VM_Nagel_oder_Schraube2", Is_VM_Nagel_oder_Schraube2, nagel_oder_schraube},
        {"Is_VM_Duebel_besonderer_Bauart", Is_VM_Duebel_besonderer_Bauart,
         {25, 26, 27, 28, 31, 32, 33}},
        {"Is_Mat_Holzwerkstoff", Is_Mat_Holzwerkstoff,
         Vereinigung({Bereich(-13, -10), Bereich(4, 11), {18, 19}})},
        {"Is_Mat_Plattenwerkstoff", Is_Mat_Plattenwerkstoff, {4, 5, 7, 8, 9}},
        {"Is_Mat_Metallblech", Is_Mat_Metallblech, {12, 16}},
        {"Is_Mat_Furnierschichtholz", Is_Mat_Furnierschichtholz, {-11, 10, 11, 17, 18, 19}},
    };
    for (const Fall_VmPraedikate& f : faelle)
        for (int code = kVon; code <= kBis; ++code)
            EXPECT_EQ(f.praedikat(code), f.wahr.count(code) ? 1 : 0) << f.name << "(" << code << ")";
}

// The user-defined screws 43 (ASSY) and 44 (SPAX) take their thread type and their
// head from the screw's own choice; every other kind ignores those arguments.
TEST(VmPraedikate, VollgewindeUndSenkkopfDerFreienSchrauben) {
    for (int art = kVon; art <= kBis; ++art) {
        for (int wahl = -2; wahl <= 6; ++wahl) {
            // The argument not under test is -5, outside the walked choices. A kind reading the
            // wrong argument is therefore caught: with wahl 1, kind 43 must give 1 in the first
            // call and 0 in the second.
            int vollgewinde = art == 13 || art == 14 || art == 15 ||
                              (art == 43 && wahl >= 1 && wahl <= 3);
            EXPECT_EQ(Is_VM_Vollgewinde(art, wahl, -5), vollgewinde) << art << " ASSY " << wahl;
            vollgewinde = art == 13 || art == 14 || art == 15 ||
                          (art == 44 && (wahl == 1 || wahl == 2));
            EXPECT_EQ(Is_VM_Vollgewinde(art, -5, wahl), vollgewinde) << art << " SPAX " << wahl;

            // Choice 0 counts as a countersunk head for kind 43, although the same number gives no
            // full thread above. For wahl 3 the expected value is 1 for kind 43 and 0 for kind 44.
            int senkkopf = art == 11 || art == 13 || art == 15 ||
                           (art == 43 && wahl >= 0 && wahl <= 3) ||
                           (art == 44 && (wahl == 2 || wahl == 4));
            EXPECT_EQ(Is_VM_Senkkopf(art, wahl), senkkopf) << art << " Kopf " << wahl;
        }
    }
}

TEST(VmPraedikate, SchraubenGrenzwertBei6mm) {
    for (int art = kVon; art <= kBis; ++art) {
        // Kinds 1 and 16 lie just outside the range and must give 0 at any of the three diameters.
        // The 12.0 case checks that the result stays at 30 and doesn't grow with the diameter.
        const bool schraube = (art >= 2 && art <= 15) || art == 43 || art == 44;
        EXPECT_EQ(VM_Schraube_Grenzwert(art, 6.002), schraube ? 30 : 0) << art;
        EXPECT_EQ(VM_Schraube_Grenzwert(art, 6.001), 0) << art;
        EXPECT_EQ(VM_Schraube_Grenzwert(art, 12.0), schraube ? 30 : 0) << art;
    }
}
