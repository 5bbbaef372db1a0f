// Input files of older format versions: what the reader replaces by version.
#include <gtest/gtest.h>

#include <string>

#include "app/fram52_data.h"
#include "fram52_fixture.h"
#include "test_support.h"

using fram52test::Meldungen;
using fram52test::Neues_Objekt;
using fram52test::Position;

namespace {

// What a fixture holds (tests/app/data/make_fixtures.py) and what each version rule
// puts in its place.
struct Erwartet {
    // The tables below fill this struct by position, without field names, so a new field must be
    // added at the same place in every row. Two neighbouring doubles swapped by mistake would
    // still compile.
    int version;
    double grundriss_breite, grundriss_hoehe;  // file: 17.75 × 12.125
    double assy_winkel, spax_winkel;           // file: 45
    double winkel, sa_winkel;                  // file: 45
    int platte1_art, platte1_guete;            // file: 2, 6
    double platte1_dicke, platte2_dicke;       // file: 120, 140
    int schnee, kled_auto, kled;               // file: 1, 0, 3
    // Every row expects 1 here, even version 104, so the stored 0 survives in none of these
    // versions. With the automatic on, rand comes out as its minimum 30 and the stored 35.5 is
    // dropped.
    int rand_auto;                             // file: 0
    double rand;                               // file: 35.5, minimum 30
    double klammer_wert_5;                     // line 22 (file: 30; default 90)
    int wert_p;                                // line 22 (file: -12; default -10)
};

const Erwartet kFaelle[] = {
    {104, 17.75, 12.125, 45, 45, 45, 45, 2, 6, 120, 140, 1, 0, 3, 1, 30.0, 30.0, -12},
    {103, 17.75, 12.125, 45, 45, 45, 45, 2, 6, 120, 140, 0, 1, 2, 1, 30.0, 30.0, -12},
    {102, 17.75, 12.125, 45, 45, 45, 45, -10, 5, 150, 150, 0, 1, 2, 1, 30.0, 30.0, -12},
    {101, 15.0, 10.0, 90, 90, 90, 90, -10, 5, 150, 150, 0, 1, 2, 1, 30.0, 30.0, -12},
    {100, 15.0, 10.0, 90, 90, 90, 90, -10, 5, 150, 150, 0, 1, 2, 1, 30.0, 90.0, -10},
};

} // namespace

TEST(Fram52Versions, OlderFilesReadAsTheirVersionSays) {
    for (const Erwartet& e : kFaelle) {
        SCOPED_TRACE("version " + std::to_string(e.version));
        // read_data takes no path, so the folder must exist and be the current position before the
        // object reads. A new one for each version keeps the passes apart.
        Position pos;
        const std::string name = "version_" + std::to_string(e.version) + ".inp";
        ASSERT_TRUE(j7test::Write_File(pos.inp(), j7test::Read_File(std::string(J7_TEST_DATA_DIR) + "/" + name)));
        auto d = Neues_Objekt();
        // Collecting has to start before read_data, since only boxes shown during the collector's
        // lifetime are seen. An old version is converted without telling the user.
        Meldungen meldungen;
        ASSERT_EQ(d->read_data(), 1);
        EXPECT_TRUE(meldungen.boxes().empty());
        EXPECT_EQ(Eingabe_Version, e.version);

        EXPECT_EQ(d->druck.grundriss_breite, e.grundriss_breite);
        EXPECT_EQ(d->druck.grundriss_hoehe, e.grundriss_hoehe);
        EXPECT_EQ(d->vm.assy.werte[BS_WINKEL], e.assy_winkel);
        EXPECT_EQ(d->vm.spax.werte[BS_WINKEL], e.spax_winkel);
        EXPECT_EQ(d->vm.winkel, e.winkel);
        EXPECT_EQ(d->vm.sa_winkel, e.sa_winkel);
        EXPECT_EQ(d->platte1_art, e.platte1_art);
        EXPECT_EQ(d->platte1_guete, e.platte1_guete);
        // The second plate needs no columns of its own: up to version 102 it gets the same -10 and
        // 5 as the first, and from 103 on the file's own 1 and 3 stay.
        EXPECT_EQ(d->platte2_art, e.version <= 102 ? -10 : 1);
        EXPECT_EQ(d->platte2_guete, e.version <= 102 ? 5 : 3);
        EXPECT_EQ(d->platte1_dicke, e.platte1_dicke);
        EXPECT_EQ(d->platte2_dicke, e.platte2_dicke);
        EXPECT_EQ(d->schnee_ueber_1000, e.schnee);
        EXPECT_EQ(d->kled_nutzlast_auto, e.kled_auto);
        EXPECT_EQ(d->kled_nutzlast, e.kled);
        EXPECT_EQ(d->stoss.rand_auto, e.rand_auto);
        EXPECT_EQ(d->stoss.rand, e.rand);
        EXPECT_EQ(d->stoss.rand_min, 30.0);
        EXPECT_EQ(d->vm.klammer_wert_5, e.klammer_wert_5);
        EXPECT_EQ(d->vm.wert_p, e.wert_p);

        // Everything behind the version rules is read in place: the screws, the schnitt
        // sketch, the layup and both load cases.
        EXPECT_STREQ(d->vm.assy.name, "Assy alt");
        EXPECT_EQ(d->vm.spax.ints[7], 27);
        EXPECT_EQ(d->vm.spax.werte[BS_D1], 4.0);
        EXPECT_EQ(d->vm.spax.werte[BS_DK], 12.0);
        EXPECT_EQ(d->druck.schnitt_breite, 16.5);
        EXPECT_STREQ(d->platte1.aufbau.name, "Alt 3s");
        EXPECT_EQ(d->platte1.aufbau.n_schichten, 3);
        EXPECT_EQ(d->platte1.aufbau.f_r, 1.1) << "the second rolling shear field wins";
        EXPECT_EQ(d->platte1.aufbau.dicke, 100.0);
        EXPECT_STREQ(d->platte2.aufbau.name, "");
        // This must be an ASSERT, because the lines below index the second load case and would run
        // past the end of a shorter list.
        ASSERT_EQ(d->lastfaelle.size(), 2);
        EXPECT_EQ(d->lastfaelle[1].name, QStringLiteral("Ausbau Decke"));
        EXPECT_EQ(d->lastfaelle[1].aktiv, 0);
        EXPECT_EQ(d->lastfaelle[1].lastart, 1);
        EXPECT_EQ(d->lastfaelle[1].n_yy, 3.0);
        EXPECT_EQ(d->lastfaelle[1].q_y, 1.5);
        EXPECT_EQ(d->lastfaelle[1].n_xy, 4.25);
        EXPECT_EQ(d->lastfaelle[1].m_yy, -1.0);
    }
}

TEST(Fram52Versions, AnOlderFileIsSavedAsTheCurrentVersion) {
    Position pos;
    j7test::Write_File(pos.inp(), j7test::Read_File(std::string(J7_TEST_DATA_DIR) + "/version_100.inp"));
    auto d = Neues_Objekt();
    ASSERT_EQ(d->read_data(), 1);
    ASSERT_EQ(d->write_data(), 1);
    const std::string neu = j7test::Read_File(pos.inp());
    // Five characters cover the leading blank, the three digits and the line end, so a longer
    // number such as 1050 would fail.
    EXPECT_EQ(neu.substr(0, 5), " 105\n");
    // The line ends on both sides force a match of the whole line. Its 90 and -10 are the defaults
    // that the row for version 100 expects after reading.
    EXPECT_NE(neu.find("\n 90.000000 6 -10 24.000000 176.000000 96 99\n"), std::string::npos)
        << "the fastener line that version 100 lacks is written with its defaults";
}
