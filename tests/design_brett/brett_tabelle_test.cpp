// A splice board outside its material's tables: a thickness beyond the thickness range
// of its values, a service class its k_mod table lacks. The joint is refused with a text
// that names the table, instead of a verification with strengths or a k_mod of 0.
#include <cmath>
#include <string>

#include "brett_fuge.h"
#include "design/stossbrett_tabelle.h"
#include "design/stossbrett_tabelle_pruefen.h"
#include "design/vm_meldungen.h"

namespace {

constexpr int OSB_2 = 0;
constexpr int OSB_3 = 1;
constexpr int S355 = 7;
// 6061 T651 plate: 12.5 to 80 mm.
constexpr int AL_6061_T651 = 38;

}  // namespace

// The thickness ranges of the board materials the window offers. OSB: the strength
// classes of EN 12369-1 in the catalogue, over 6 up to 10, 18 and 25 mm; steel: the
// catalogue's t_2 of the grade, where EN 1993-1-1 Table 3.1 ends (S235 f_y 235 up to 40 mm,
// 215 up to 80 mm; S355 335 up to 80 mm); aluminium: the alloy's row (3004 H14 up to 6 mm, 6061 T651 12.5 to 80 mm);
// plywood: values of every thickness within the catalogue's plywood, 3 to 999 mm;
// softwood: values without a thickness, no range.
TEST(StossbrettTabelle, DieDickenbereicheDerBrettwerkstoffe) {
    Anhang anhang(true, false, false);
    struct Fall {
        int mat, guete;
        double t;
        bool drin;
    };
    const Fall faelle[] = {
        {MAT_OSB, OSB_3, 6.0, false},        {MAT_OSB, OSB_3, 6.01, true},
        {MAT_OSB, OSB_3, 25.0, true},        {MAT_OSB, OSB_3, 25.01, false},
        {MAT_OSB, 2, 30.0, false},           {MAT_STAHLBLECH, S235, 80.0, true},
        {MAT_STAHLBLECH, S235, 80.5, false}, {MAT_STAHLBLECH, S355, 80.0, true},
        {MAT_STAHLBLECH, S355, 81.0, false},  {MAT_ALUMINIUMBLECH, AL_3004_H14, 6.0, true},
        {MAT_ALUMINIUMBLECH, AL_3004_H14, 8.0, false}, {MAT_ALUMINIUMBLECH, AL_6061_T651, 12.4, false},
        {MAT_ALUMINIUMBLECH, AL_6061_T651, 12.5, true}, {MAT_ALUMINIUMBLECH, AL_6061_T651, 80.0, true},
        {MAT_SPERRHOLZ, SPERRHOLZ_3, 2.9, false}, {MAT_SPERRHOLZ, SPERRHOLZ_3, 3.0, true},
        {MAT_SPERRHOLZ, SPERRHOLZ_3, 300.0, true}, {MAT_SPERRHOLZ, SPERRHOLZ_3, 999.5, false},
        {MAT_NADELHOLZ, C24, 300.0, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << "material " << f.mat << " grade " << f.guete << " t " << f.t);
        EXPECT_EQ(Stossbrett_Dicke_Im_Bereich(Stossbrett_Dickenbereich(f.mat, f.guete), f.t), f.drin);
    }
    const BRETT_DICKENBEREICH osb = Stossbrett_Dickenbereich(MAT_OSB, OSB_3);
    EXPECT_EQ(osb.von, 6.0);
    EXPECT_TRUE(osb.von_offen);
    EXPECT_EQ(osb.bis, 25.0);
    EXPECT_FALSE(Stossbrett_Dickenbereich(MAT_NADELHOLZ, C24).begrenzt);
    // A thickness that is no number lies in no range that has limits.
    EXPECT_FALSE(Stossbrett_Dicke_Im_Bereich(osb, std::nan("")));
}

// k_mod of EN 1995-1-1 Table 3.1 (the catalogue's rows): OSB/2 (EN 300) only in service
// class 1, OSB/3 and OSB/4 in classes 1 and 2, plywood and solid timber in all three; a
// metal plate has none of its own.
TEST(StossbrettTabelle, NutzungsklassenMitKmod) {
    Anhang anhang(true, false, false);
    struct Fall {
        int mat, guete, nkl;
        bool geeignet;
    };
    const Fall faelle[] = {
        {MAT_OSB, OSB_2, 1, true},   {MAT_OSB, OSB_2, 2, false},       {MAT_OSB, OSB_3, 2, true},
        {MAT_OSB, 2, 2, true},       {MAT_OSB, OSB_3, 3, false},       {MAT_SPERRHOLZ, SPERRHOLZ_3, 3, true},
        {MAT_NADELHOLZ, C24, 3, true}, {MAT_STAHLBLECH, S235, 3, true}, {MAT_ALUMINIUMBLECH, AL_3004_H14, 2, true},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Stossbrett_Nutzungsklasse_Geeignet(f.mat, f.guete, f.nkl), f.geeignet)
            << "material " << f.mat << " grade " << f.guete << " class " << f.nkl;
}

// The calculation refuses the board with the table's words, for the types with one board
// and with two; both loops keep the code, and no verification has an entry. Before, OSB/3
// of 30 mm was verified with f_t,d = f_c,d = f_m,d = 0 and refused as "Nachweis "Stoßbrett"
// nicht möglich, …: Zugfestigkeit ft,d = 0, Druckfestigkeit fc,d = 0, …", OSB/2 over
// panels in service class 2 with "… Modifikationsbeiwert kmod = 0".
TEST(StossbrettTabelle, DieRechnungLehntEinBrettAusserhalbSeinerTabelleMitIhremBereichAb) {
    Anhang anhang(true, false, false);
    struct Fall {
        int stosstyp, mat, guete, nkl;
        double t;
        int code;
        const char* text;
    };
    const Fall faelle[] = {
        {STOSSTYP_BRETT_OBEN, MAT_OSB, OSB_3, 1, 30.0, VM_BRETT_DICKE_AUSSERHALB,
         "Stoßbrett: die Dicke t = 30 mm liegt außerhalb der Tabelle der Kennwerte von OSB 3 (über 6 bis 25 mm nach "
         "EN 12369-1)"},
        {STOSSTYP_BRETT_BEIDSEITIG, MAT_OSB, OSB_3, 1, 6.0, VM_BRETT_DICKE_AUSSERHALB,
         "Stoßbrett: die Dicke t = 6 mm liegt außerhalb der Tabelle der Kennwerte von OSB 3 (über 6 bis 25 mm nach "
         "EN 12369-1)"},
        {STOSSTYP_BRETT_UNTEN, MAT_OSB, OSB_2, 2, 22.0, VM_BRETT_NUTZUNGSKLASSE_UNGEEIGNET,
         "Stoßbrett: OSB 2 ist nach EN 1995-1-1, Tabelle 3.1 nicht für Nutzungsklasse 2 geeignet (nur für "
         "Nutzungsklasse 1)"},
        {STOSSTYP_BRETT_OBEN, MAT_OSB, OSB_3, 3, 22.0, VM_BRETT_NUTZUNGSKLASSE_UNGEEIGNET,
         "Stoßbrett: OSB 3 ist nach EN 1995-1-1, Tabelle 3.1 nicht für Nutzungsklasse 3 geeignet (nur für "
         "Nutzungsklassen 1 und 2)"},
        {STOSSTYP_BRETT_OBEN, MAT_STAHLBLECH, S235, 1, 120.0, VM_BRETT_DICKE_AUSSERHALB,
         "Stoßbrett: die Dicke t = 120 mm liegt außerhalb der Tabelle der Kennwerte von S235 (St37) (bis 80 mm)"},
        {STOSSTYP_BRETT_OBEN, MAT_ALUMINIUMBLECH, AL_3004_H14, 2, 8.0, VM_BRETT_DICKE_AUSSERHALB,
         "Stoßbrett: die Dicke t = 8 mm liegt außerhalb der Tabelle der Kennwerte von 3004 H14 (bis 6 mm nach "
         "EN 1999-1-1)"},
        {STOSSTYP_BRETT_OBEN, MAT_ALUMINIUMBLECH, AL_6061_T651, 1, 10.0, VM_BRETT_DICKE_AUSSERHALB,
         "Stoßbrett: die Dicke t = 10 mm liegt außerhalb der Tabelle der Kennwerte von 6061 T651 (12.5 bis 80 mm "
         "nach EN 1999-1-1)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        auto d = Brettfuge(f.stosstyp);
        d->stoss.brett_mat_typ = f.mat;
        d->stoss.brett_mat_guete = f.guete;
        d->stoss.brett_dicke = f.t;
        d->platte1.nkl = f.nkl;
        d->platte2.nkl = f.nkl;
        Lastfall(*d, 0, 5.0);
        EXPECT_EQ(d->calculate(), f.code);
        EXPECT_EQ(d->code_verbindung, f.code);
        EXPECT_EQ(d->code_stossbrett, f.code);
        EXPECT_TRUE(d->ergebnisse.isEmpty());
        EXPECT_EQ(Utf8(VM_Fehlertext(f.code)), f.text);
        // The fastener display asks the same before it shows a fastener.
        EXPECT_EQ(Verbindung_Tragfaehigkeit(*d), f.code);
    }
}

// Inside the tables the same boards are verified: OSB/3 of 25 mm and OSB/2 over panels in
// service class 1, OSB/3 in class 2, a 6 mm plate of 3004 H14, 12.5 mm of 6061 T651. The
// connector types have no board: a board's fields do not matter there.
TEST(StossbrettTabelle, InnerhalbDerTabellenWirdGerechnet) {
    Anhang anhang(true, false, false);
    struct Fall {
        int stosstyp, mat, guete, nkl;
        double t;
    };
    const Fall faelle[] = {
        {STOSSTYP_BRETT_OBEN, MAT_OSB, OSB_3, 1, 25.0},
        {STOSSTYP_BRETT_OBEN, MAT_OSB, OSB_2, 1, 22.0},
        {STOSSTYP_BRETT_BEIDSEITIG, MAT_OSB, OSB_3, 2, 22.0},
        {STOSSTYP_BRETT_OBEN, MAT_ALUMINIUMBLECH, AL_3004_H14, 1, 6.0},
        {STOSSTYP_BRETT_OBEN, MAT_ALUMINIUMBLECH, AL_6061_T651, 1, 12.5},
        {STOSSTYP_XFIX_C90, MAT_OSB, OSB_2, 2, 30.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << "type " << f.stosstyp << " material " << f.mat << " t " << f.t);
        auto d = Brettfuge(f.stosstyp);
        d->stoss.brett_mat_typ = f.mat;
        d->stoss.brett_mat_guete = f.guete;
        d->stoss.brett_dicke = f.t;
        d->platte1.nkl = f.nkl;
        d->platte2.nkl = f.nkl;
        Lastfall(*d, 0, 5.0);
        d->calculate();
        EXPECT_NE(d->code_verbindung, VM_BRETT_DICKE_AUSSERHALB);
        EXPECT_NE(d->code_verbindung, VM_BRETT_NUTZUNGSKLASSE_UNGEEIGNET);
        EXPECT_EQ(Stossbrett_Tabelle_Pruefen(*d), 0);
    }
}

// A steel plate takes the yield strength of its thickness: S235 has 235 N/mm² up to 40 mm
// and 215 N/mm² above (the catalogue's grade, EN 10025-2), γM0 1.1 without an EC3 part:
// 40 mm: f_y,d = 235 / 1.1 = 213.636 N/mm²; 50 mm: 215 / 1.1 = 195.455 N/mm² (it was 213.636).
TEST(StossbrettTabelle, EinStahlblechNimmtDieStreckgrenzeSeinerDicke) {
    Anhang anhang(true, false, false);
    for (const auto& [t, f_y] : {std::pair{40.0, 235.0}, std::pair{50.0, 215.0}}) {
        SCOPED_TRACE(t);
        auto d = Brettfuge(STOSSTYP_BRETT_OBEN);
        Metallblech(*d, MAT_STAHLBLECH, S235, t);
        Lastfall(*d, 0, 5.0);
        d->calculate();
        const ERGEBNIS_BRETT_ZEILE& z = d->erg_brett_einseitig.zeile[0][0];
        EXPECT_NEAR(z.f_y_d, f_y / 1.1, 1e-9);
    }
}

// A thickness that is no finite positive number never gives a verified joint, whatever
// the board's material: the joint is refused (no results), and a thickness that is no
// finite number is named as such where the material's values have a range. A board
// thinner than a hair may be verified, but every utilisation it shows is a finite number
// of at least 0, and the joint does not pass.
TEST(StossbrettTabelle, EineDickeOhneEndlichenPositivenWertGibtKeinenNachweis) {
    Anhang anhang(true, false, false);
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    struct Brett {
        int mat, guete;
    };
    const Brett bretter[] = {{MAT_SPERRHOLZ, SPERRHOLZ_3}, {MAT_NADELHOLZ, 5},          {MAT_OSB, OSB_3},
                             {MAT_STAHLBLECH, S235},        {MAT_ALUMINIUMBLECH, AL_3004_H14}};
    for (int typ : {STOSSTYP_BRETT_OBEN, STOSSTYP_BRETT_UNTEN, STOSSTYP_BRETT_BEIDSEITIG})
        for (const Brett& b : bretter)
            for (double t : {NaN, INF, -INF, -27.0, 0.0, 1e-9}) {
                SCOPED_TRACE(::testing::Message() << "type " << typ << " material " << b.mat << " t " << t);
                auto d = Brettfuge(typ);
                d->stoss.brett_mat_typ = b.mat;
                d->stoss.brett_mat_guete = b.guete;
                d->stoss.brett_dicke = t;
                Lastfall(*d, 0, 5.0);
                const int code = d->calculate();
                if (!(t > 0.0) || !std::isfinite(t)) {
                    EXPECT_TRUE(d->ergebnisse.isEmpty());
                    EXPECT_FALSE(Nachweis_Code_Gueltig(code));
                }
                if (!std::isfinite(t) && b.mat != MAT_SPERRHOLZ && b.mat != MAT_NADELHOLZ) {
                    EXPECT_EQ(code, VM_BRETT_DICKE_AUSSERHALB);
                    EXPECT_NE(Utf8(VM_Fehlertext(code)).find("keine endliche Zahl"), std::string::npos);
                }
                if (d->ergebnisse.isEmpty()) continue;
                for (const NACHWEIS_ERGEBNIS& e : d->ergebnisse)
                    EXPECT_TRUE(std::isfinite(e.ausnutzung) && e.ausnutzung >= 0.0) << e.name.toStdString();
                EXPECT_GT(d->max_ausnutzung, 1.0);
            }
}
