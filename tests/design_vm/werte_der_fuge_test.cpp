// Every value the window and the report show belongs to the joint they describe: a
// refused joint leaves nothing of an earlier run in the result blocks, and the fastener's
// characteristic values (the input chapter's M_y,k, F_vR,k, the minimum spacings) are its
// own, whether it was calculated after another joint or opened from its file.
#include <string>

#include "design/stossbrett_tabelle.h"
#include "beispiel_position.h"
#include "vm_fuge.h"

namespace werte_der_fuge {
namespace {

constexpr int OSB_2 = 0;

// The sample's board made OSB/2 and both panels put into service class 2: OSB/2 is not
// for service class 2 (EN 1995-1-1 Table 3.1).
void Osb2_In_Klasse_2(FRAM52_DATA& d) {
    d.stoss.brett_mat_typ = MAT_OSB;
    d.stoss.brett_mat_guete = OSB_2;
    d.stoss.brett_dicke = 22.0;
    d.platte1.nkl = 2;
    d.platte2.nkl = 2;
    d.berechnet = false;
}

void Gleiche_Kennwerte(const VM_KENNWERTE& ist, const VM_KENNWERTE& soll) {
    Gleich(ist.M_y_Rk, soll.M_y_Rk, "M_y,k");
    Gleich(ist.F_v_Rk, soll.F_v_Rk, "F_vR,k");
    Gleich(ist.R_tu_k, soll.R_tu_k, "R_tu,k");
    Gleich(ist.F_ax_Rk_1, soll.F_ax_Rk_1, "F_ax,k panel 1");
    Gleich(ist.abst_1.a1_0, soll.abst_1.a1_0, "a1 panel 1");
    Gleich(ist.abst_b.a4_t_90, soll.abst_b.a4_t_90, "a4,t board");
}

} // namespace

// The sample calculated, then made a joint the calculation refuses (OSB/2 in service
// class 2): the fastener's values are those of the refused joint (the SPAX screw in a
// 22 mm OSB board), as a fresh object that opened the same joint from its file computes
// them, not the sample's (M_y,k 9493.71 Nmm, F_vR,k 2068 N in the plywood board 27 mm).
TEST(WerteDerFuge, EineAbgelehnteFugeZeigtIhreEigenenKennwerte) {
    Ec5Teil ec5(true);
    Ec3Teil ec3(false);
    Ec9Teil ec9(false);
    j7test::TempDir ordner;
    auto d = Aus_Datei(ordner, Beispiel_Mit_Zeilen({}));
    ASSERT_EQ(d->calculate(), 0);
    const VM_KENNWERTE beispiel = d->erg_vm_einseitig.kennwerte;
    ASSERT_GT(beispiel.F_v_Rk, 0.0);
    ASSERT_GT(d->erg_vm_einseitig.u_max, 0.0);

    Osb2_In_Klasse_2(*d);
    EXPECT_EQ(d->calculate(), VM_BRETT_NUTZUNGSKLASSE_UNGEEIGNET);
    // Nothing of the run before: no maximum, no row.
    EXPECT_EQ(d->erg_vm_einseitig.u_max, 0.0);
    EXPECT_EQ(d->erg_vm_einseitig.zeile[0][0].u, 0.0);
    EXPECT_EQ(d->erg_brett_einseitig.u_max, 0.0);

    // The same joint written and opened again by a fresh object, as the window shows it.
    ASSERT_EQ(d->write_data(), 1);
    auto neu = std::make_unique<FRAM52_DATA>();
    ASSERT_EQ(neu->read_data(), 1);
    EXPECT_EQ(Verbindung_Tragfaehigkeit(*neu), VM_BRETT_NUTZUNGSKLASSE_UNGEEIGNET);
    Gleiche_Kennwerte(d->erg_vm_einseitig.kennwerte, neu->erg_vm_einseitig.kennwerte);
    EXPECT_NE(d->erg_vm_einseitig.kennwerte.F_v_Rk, beispiel.F_v_Rk);
}

// An X-fix C 45 joint under the sample's wind calculated, then without an active load case: refused with code
// 174, its block keeps no maximum of the run before (it kept 0.6686 and showed it).
TEST(WerteDerFuge, OhneAktivenLastfallBleibtKeinMaximumStehen) {
    Ec5Teil ec5(true);
    Ec3Teil ec3(false);
    Ec9Teil ec9(false);
    j7test::TempDir ordner;
    // The connector takes n_yy and n_xy, not the self weight's q_y: the wind alone.
    auto d = Aus_Datei(ordner, Beispiel_Mit_Zeilen({{7, " 4 2500.000000 300.000000 1  60.000000 300.000000 27.000000  "},
                                                    {37, " 0  0 0 0.000000  1.800000 0.000000"},
                                                    {40, " 0  1 0 0.000000  1.200000 0.000000"},
                                                    {43, " 0  2 2 0.000000  2.000000 0.000000"}}));
    ASSERT_EQ(d->stoss.stosstyp, STOSSTYP_XFIX_C45);
    ASSERT_EQ(d->calculate(), 0) << Fehlertext(d->code_verbindung);
    ASSERT_GT(d->erg_xfix.u_max, 0.0);
    for (FUGEN_LASTFALL& lf : d->lastfaelle) lf.aktiv = 0;
    d->berechnet = false;
    EXPECT_EQ(d->calculate(), VM_KEIN_LASTFALL_AKTIV);
    EXPECT_EQ(d->erg_xfix.u_max, 0.0);
    EXPECT_EQ(d->erg_xfix.zeile[0][0].u, 0.0);
    // The connector's capacities are the joint's own all the same.
    EXPECT_GT(d->erg_xfix.F_x_Rk, 0.0);
}

}  // namespace werte_der_fuge
