// Start values of the verification result blocks.
#include <gtest/gtest.h>

#include <memory>

#include "design/ergebnisse.h"
#include "nad/nad_parameter_set.h"

namespace {

// Every double of a record (its size a multiple of 8, no ints) equals `wert` except
// the listed places.
template <class T>
void Alle_Doubles(const T& r, double wert, std::initializer_list<int> ausser, const char* name) {
    static_assert(sizeof(T) % sizeof(double) == 0);
    const double* v = reinterpret_cast<const double*>(&r);
    for (size_t i = 0; i < sizeof(T) / sizeof(double); ++i) {
        bool ausgenommen = false;
        for (int a : ausser) ausgenommen = ausgenommen || static_cast<size_t>(a) == i;
        if (!ausgenommen) {
            ASSERT_EQ(v[i], wert) << name << " double " << i;
        }
    }
}

template <class Block, class Pruefen>
void Jede_Zeile(const Block& b, Pruefen pruefen) {
    for (int g = 0; g < KOMBI_GRUPPEN; ++g)
        for (int s = 0; s < KOMBI_SLOTS; ++s) pruefen(b.zeile[g][s]);
}

} // namespace

TEST(Ergebnisse, BlocksStartAtZeroExceptTheirNamedValues) {
    auto slot = std::make_unique<ERGEBNIS_SLOT>();
    EXPECT_EQ(slot->h_slot, 89.0);
    EXPECT_EQ(slot->u_max, 0.0);
    EXPECT_EQ(slot->F_x_Rk + slot->f_c_k + slot->rho_2, 0.0);
    EXPECT_EQ(slot->max_group, 0);
    EXPECT_EQ(slot->max_slot, 0);
    Jede_Zeile(*slot, [](const ERGEBNIS_SLOT_ZEILE& z) { Alle_Doubles(z, 0.0, {}, "SLOT row"); });

    auto xfix = std::make_unique<ERGEBNIS_XFIX>();
    EXPECT_EQ(xfix->typ, 5);
    EXPECT_EQ(xfix->F_x_Rk + xfix->F_y_Rk + xfix->u_max + xfix->t_rest, 0.0);
    EXPECT_EQ(xfix->max_group + xfix->max_slot, 0);
    Jede_Zeile(*xfix, [](const ERGEBNIS_XFIX_ZEILE& z) { Alle_Doubles(z, 0.0, {}, "XFIX row"); });

    auto vgs = std::make_unique<ERGEBNIS_VGS>();
    EXPECT_EQ(vgs->kennwerte.code_1, 0);
    EXPECT_EQ(vgs->kennwerte.F_v_Rk, 0.0);
    EXPECT_EQ(vgs->kennwerte.abst_b.a4_c_90, 0.0);
    EXPECT_EQ(vgs->u_max + vgs->a_req + vgs->l_2 + vgs->l_ef_45, 0.0);
    Jede_Zeile(*vgs, [](const ERGEBNIS_VGS_ZEILE& z) { Alle_Doubles(z, 0.0, {}, "VGS row"); });

    auto ein = std::make_unique<ERGEBNIS_VM_EINSEITIG>();
    auto beid = std::make_unique<ERGEBNIS_VM_BEIDSEITIG>();
    EXPECT_EQ(ein->F_head_Rk + ein->e_M + ein->u_max, 0.0);
    EXPECT_EQ(beid->z_M, 0.0);
    EXPECT_EQ(beid->anordnung, 0);
    Jede_Zeile(*ein, [](const ERGEBNIS_VM_ZEILE& z) { Alle_Doubles(z, 0.0, {}, "VM row"); });
    Jede_Zeile(*beid, [](const ERGEBNIS_VM_ZEILE& z) { Alle_Doubles(z, 0.0, {}, "VM row"); });

    // The board blocks: k_h 1.0 in the setup, u_tau 1.0 in every row.
    auto brett1 = std::make_unique<ERGEBNIS_BRETT_EINSEITIG>();
    auto brett2 = std::make_unique<ERGEBNIS_BRETT_BEIDSEITIG>();
    EXPECT_EQ(brett1->k_h, 1.0);
    EXPECT_EQ(brett2->k_h, 1.0);
    EXPECT_EQ(brett1->moment_art, 0);
    EXPECT_EQ(brett1->q_flag, 0);
    EXPECT_EQ(brett2->q_flag, 0);
    EXPECT_EQ(brett1->u_max + brett1->f_m_k + brett1->I_y + brett1->e_M, 0.0);
    EXPECT_EQ(brett2->u_max + brett2->z_M + brett2->I_y, 0.0);
    Jede_Zeile(*brett1, [](const ERGEBNIS_BRETT_EINSEITIG_ZEILE& z) {
        ASSERT_EQ(z.u_tau, 1.0);
        Alle_Doubles(z, 0.0, {6}, "BRETT_EINSEITIG row");
    });
    Jede_Zeile(*brett2, [](const ERGEBNIS_BRETT_BEIDSEITIG_ZEILE& z) {
        ASSERT_EQ(z.u_tau, 1.0);
        Alle_Doubles(z, 0.0, {6}, "BRETT_BEIDSEITIG row");
    });

    const NACHWEIS_ERGEBNIS n;
    EXPECT_TRUE(n.name.isEmpty());
    EXPECT_EQ(n.ausnutzung, 0.0);
    EXPECT_EQ(n.flag, 0);
}

TEST(Ergebnisse, FastenerBlocksPrepareTheAnnexStore) {
    // A test program whose link takes in the global data object (a build that compiles
    // each source on its own does) has the store prepared before main, by the data
    // object's own result blocks: the case starts from an unprepared store either way.
    NAD_Current_Set()->flag_index = -1;
    ASSERT_FALSE(NAD_Set_Is_Prepared());
    auto ein = std::make_unique<ERGEBNIS_VM_EINSEITIG_KOPF>();
    EXPECT_TRUE(NAD_Set_Is_Prepared());
}

TEST(Ergebnisse, RowTablesHaveTheShapeOfTheCombinationTable) {
    EXPECT_EQ(sizeof(ERGEBNIS_SLOT_ZEILE), 7 * sizeof(double));
    EXPECT_EQ(sizeof(ERGEBNIS_XFIX_ZEILE), 12 * sizeof(double));
    EXPECT_EQ(sizeof(ERGEBNIS_VGS_ZEILE), 21 * sizeof(double));
    // 25, the two design values of a plate and its γM2, and its punching under a bolt
    EXPECT_EQ(sizeof(ERGEBNIS_VM_ZEILE), 29 * sizeof(double));
    EXPECT_EQ(sizeof(ERGEBNIS_BRETT_EINSEITIG_ZEILE), 39 * sizeof(double));  // 35 and the aluminium fracture
    EXPECT_EQ(sizeof(ERGEBNIS_BRETT_BEIDSEITIG_ZEILE), 38 * sizeof(double));  // 34 and the aluminium fracture
    // the capacity rule's bearing, f_ub and the bearing in the two directions of force
    EXPECT_EQ(sizeof(BLECH_RICHTUNG), 7 * sizeof(double));
    EXPECT_EQ(sizeof(BLECH_LOCHLEIBUNG), 2 * sizeof(int) + 8 * sizeof(double) + 2 * sizeof(BLECH_RICHTUNG));
    EXPECT_EQ(sizeof(VM_KENNWERTE),
              2 * sizeof(int) + 22 * sizeof(double) + sizeof(BLECH_LOCHLEIBUNG) + 3 * sizeof(MINDESTABSTAENDE));
    EXPECT_EQ(sizeof(ERGEBNIS_SLOT::zeile) / sizeof(ERGEBNIS_SLOT_ZEILE), 288u);  // 6 groups × 48
}
