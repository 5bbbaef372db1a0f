// The input file and the remarks file: exact layout, round trip, older versions,
// read errors with their line numbers, empty texts, failed saves, damaged counts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/fram52_data.h"
#include "catalogues/vm_katalog.h"
#include "clt/clt_section.h"
#include "fram52_fixture.h"
#include "app/startup.h"
#include "nad/nad_parameter_set.h"
#include "platform_record.h"
#include "test_support.h"

using fram52test::Befuellen;
using fram52test::Erwarte_Gespeichertes_Gleich;
using fram52test::Geschrieben;
using fram52test::Meldungen;
using fram52test::Neues_Objekt;
using fram52test::Position;

namespace {

std::string Fixture(const char* name) { return j7test::Read_File(std::string(J7_TEST_DATA_DIR) + "/" + name); }

// The lines of a file (without their line feeds).
std::vector<std::string> Zeilen(const std::string& bytes) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        out.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// The first n lines of a file, each with its line feed.
std::string Erste_Zeilen(const std::string& bytes, int n) {
    size_t pos = 0;
    for (int i = 0; i < n; ++i) pos = bytes.find('\n', pos) + 1;
    return bytes.substr(0, pos);
}

// Replaces line `nummer` (1-based) of a file by `neu`.
std::string Zeile_Ersetzen(const std::string& bytes, int nummer, const std::string& neu) {
    const std::string vorher = Erste_Zeilen(bytes, nummer - 1);
    const std::string mit = Erste_Zeilen(bytes, nummer);
    return vorher + neu + "\n" + bytes.substr(mit.size());
}

const std::string kFehlerText = "Fehler beim Lesen der Eingabedatei in Zeile ";

int Lies(FRAM52_DATA& d, const Position& pos, const std::string& bytes) {
    pos.Aktivieren();
    j7test::Write_File(pos.inp(), bytes);
    return d.read_data();
}

// Reads the bytes: without a message when fehlerzeile is 0, else with the one message
// that names that line.
void Lesen_Pruefen(FRAM52_DATA& d, const Position& pos, const std::string& bytes, int fehlerzeile,
                   const std::string& fall) {
    Meldungen meldungen;
    const int ergebnis = Lies(d, pos, bytes);
    if (fehlerzeile == 0) {
        EXPECT_EQ(ergebnis, 1) << fall;
        EXPECT_TRUE(meldungen.boxes().empty()) << fall;
    } else {
        EXPECT_EQ(ergebnis, 0) << fall;
        ASSERT_EQ(meldungen.texte().size(), 1u) << fall;
        EXPECT_EQ(meldungen.texte()[0], kFehlerText + std::to_string(fehlerzeile)) << fall;
    }
}

} // namespace

TEST(Fram52File, DefaultObjectGivesTheGoldenFile) {
    Position pos;
    fram52test::Katalog_Versionen_Setzen({11, 12, 13, 14, 15, 16, 17, 18, 19});
    auto d = Neues_Objekt();
    int gespeichert = 0;
    QObject::connect(d.get(), &FRAM52_DATA::data_saved, [&] { ++gespeichert; });
    Meldungen meldungen;
    ASSERT_EQ(d->write_data(), 1);
    EXPECT_EQ(j7test::Read_File(pos.inp()), Fixture("default_105.inp"));
    EXPECT_EQ(j7test::Read_File(pos.vbm()), "\n");
    EXPECT_EQ(gespeichert, 1);
    EXPECT_TRUE(meldungen.boxes().empty());
    EXPECT_FALSE(std::filesystem::exists(pos.inp() + "~")) << "the copy has replaced the file";
}

TEST(Fram52File, APopulatedObjectComesBackWhole) {
    Position pos;
    fram52test::Katalog_Versionen_Setzen({3, 1, 4, 1, 5, 9, 2, 6, 5});
    auto a = Neues_Objekt();
    Befuellen(*a);
    ASSERT_EQ(a->write_data(), 1);
    const std::string datei = j7test::Read_File(pos.inp());

    fram52test::Katalog_Versionen_Setzen({0, 0, 0, 0, 0, 0, 0, 0, 0});
    auto b = Neues_Objekt();
    Meldungen meldungen;
    ASSERT_EQ(b->read_data(), 1);
    EXPECT_TRUE(meldungen.boxes().empty());
    Erwarte_Gespeichertes_Gleich(*a, *b);
    EXPECT_EQ(Ec5_Nagel_Katalog.version, 3);
    EXPECT_EQ(Ec5_Spax_T_TG_Katalog.version, 9);
    EXPECT_EQ(Ec5_Sondernagel_Katalog.version, 5);
    EXPECT_EQ(Eingabe_Version, 105);

    // Writing the read object again gives the same bytes.
    ASSERT_EQ(b->write_data(), 1);
    EXPECT_EQ(j7test::Read_File(pos.inp()), datei);

    // Texts with blanks are one token each, with 0xFE for every blank.
    const auto zeilen = Zeilen(datei);
    EXPECT_EQ(zeilen[7], " CLT\xFE" "100\xFE" "5s");
    // The rolling shear strength stands twice in each panel header.
    EXPECT_EQ(zeilen[8], " 1 1  3.500000  1.250000  1.250000  2.500000 0.650000 5");
    EXPECT_EQ(zeilen[9], " 0  0 5  20.000000");
    EXPECT_EQ(zeilen[10], " 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 0 0 0 -1 -1");
    // Staple values in the order d, l, l_ef, back width; user screw doubles in the order 1, 3, 2, 4 … 8.
    EXPECT_NE(datei.find("\n 1 1.530000 65.000000 45.000000 11.250000\n"), std::string::npos);
    EXPECT_NE(datei.find("\n 10.125 10.375 10.250 10.500 10.625 10.750 10.875 11.000\n"), std::string::npos);
    EXPECT_NE(datei.find("\n 2  0 1 0.250000  0.000000 0.000000\n Eigengewicht\xFE" "Decke\n -0.000000 1 0 1 0 1 0 1 999 1 0 1\n"),
              std::string::npos);
    EXPECT_NE(datei.find("\n B\x81ro\n"), std::string::npos) << "comments are core text";
}

TEST(Fram52File, ReadingRecomputesTheUserLayups) {
    Position pos;
    auto a = Neues_Objekt();
    Befuellen(*a);
    ASSERT_EQ(a->write_data(), 1);
    auto b = Neues_Objekt();
    ASSERT_EQ(b->read_data(), 1);
    const CLT_LAYUP& p2 = b->platte2.aufbau;  // 40 / 20 / 40 mm of C24, cover layers in x
    EXPECT_EQ(p2.linie, -999);
    EXPECT_EQ(p2.typ, -1);
    EXPECT_EQ(b->platte1.aufbau.linie, -999);
    EXPECT_DOUBLE_EQ(p2.dicke_x, 80.0);
    EXPECT_DOUBLE_EQ(p2.dicke_y, 20.0);
    EXPECT_DOUBLE_EQ(p2.dicke, 100.0);
    EXPECT_DOUBLE_EQ(p2.zs_x, 50.0);  // symmetric layup: centroid at mid-depth
    // Layer values from the timber tables: E_0,mean 11000 N/mm² and f_m 24 N/mm² of C24 (kN/m²).
    EXPECT_DOUBLE_EQ(p2.schicht[0].e_modul, 11000000.0);
    EXPECT_DOUBLE_EQ(p2.schicht[0].f_m, 24000.0);
    EXPECT_DOUBLE_EQ(p2.schicht[0].f_c, 21000.0);
    EXPECT_TRUE(std::isfinite(p2.kappa_x));
    EXPECT_EQ(b->platte1.aufbau.dicke, 100.0);  // 5 × 20 mm
}

// A layup read back has every layer value it had when the layup dialog confirmed it,
// though the program has no annex yet when it reads (a new start): f_c,90 under a bolt's
// washer as much as the values of the grade tables, which the annex chooses (grade 0 of
// hardwood is D18 with an annex and D30 without one). EN 338:2016 Tables 1 and 2, kN/m²:
//   C24: E_0,mean 11 000 N/mm², f_t,0 14.5, f_c,90 2.5, f_v 4.0
//   D18: E_0,mean  9 500 N/mm², f_t,0 11,   f_c,90 4.8, f_v 3.5
// (without an annex the tables give C24 f_t,0 14, f_v 2.0 and in place of D18 the D30
// row with E 10 000, f_c,90 8.0, f_v 3.0).
TEST(Fram52File, AReadLayupHasTheLayerValuesItWasConfirmedWith) {
    Position pos;
    auto a = Neues_Objekt();
    Befuellen(*a);
    CLT_LAYUP& eigen = a->platte1.aufbau;
    eigen.n_schichten = 3;
    const int lagen[3][3] = {{0, 0, 5}, {1, 1, 0}, {0, 0, 5}};  // direction, material, grade: C24, D18, C24
    for (int i = 0; i < 3; ++i) {
        eigen.schicht[i].richtung = lagen[i][0];
        eigen.schicht[i].mat_typ = lagen[i][1];
        eigen.schicht[i].mat_guete = lagen[i][2];
        eigen.schicht[i].d = 30.0;
    }
    Act_NAD_EC5 = NAD_Get_EC5();
    Bsph_Update_Aufbau(&eigen);  // as the layup dialog's OK leaves it
    ASSERT_EQ(a->write_data(), 1);

    auto b = Neues_Objekt();
    b->platte1.aufbau.schicht[0].f_c90 = 777.0;
    Act_NAD_EC5 = nullptr;  // a new start reads the file before any annex is current
    ASSERT_EQ(b->read_data(), 1);
    const struct {
        int lage;
        double e, f_t, f_c90, f_v;
    } faelle[] = {
        {0, 11000000.0, 14500.0, 2500.0, 4000.0},
        {1, 9500000.0, 11000.0, 4800.0, 3500.0},
        {2, 11000000.0, 14500.0, 2500.0, 4000.0},
    };
    for (const auto& f : faelle) {
        const CLT_LAYER& s = b->platte1.aufbau.schicht[f.lage];
        SCOPED_TRACE(f.lage);
        EXPECT_DOUBLE_EQ(s.e_modul, f.e);
        EXPECT_DOUBLE_EQ(s.f_t, f.f_t);
        EXPECT_DOUBLE_EQ(s.f_c90, f.f_c90);
        EXPECT_DOUBLE_EQ(s.f_v, f.f_v);
        const CLT_LAYER& bestaetigt = eigen.schicht[f.lage];
        EXPECT_EQ(s.g_modul, bestaetigt.g_modul);
        EXPECT_EQ(s.f_m, bestaetigt.f_m);
        EXPECT_EQ(s.f_c, bestaetigt.f_c);
    }
    EXPECT_EQ(b->platte1.aufbau.sum_gt, eigen.sum_gt);
}

TEST(Fram52File, AfterAReadTheAnnexPointersAreSet) {
    Position pos;
    auto d = Neues_Objekt();
    ASSERT_EQ(d->write_data(), 1);
    Act_NAD_EC5 = nullptr;
    Act_NAD_EC3 = nullptr;
    Act_NAD_EC9 = nullptr;
    ASSERT_EQ(d->read_data(), 1);
    EXPECT_EQ(Act_NAD_EC5, NAD_Get_EC5());
    EXPECT_EQ(Act_NAD_EC3, NAD_Get_EC3());
    EXPECT_EQ(Act_NAD_EC9, NAD_Get_EC9());
}

TEST(Fram52File, MissingInputFileShowsTheOpeningMessage) {
    Position pos;
    auto d = Neues_Objekt();
    Act_NAD_EC5 = nullptr;
    Meldungen meldungen;
    EXPECT_EQ(d->read_data(), 0);
    ASSERT_EQ(meldungen.boxes().size(), 1u);
    EXPECT_EQ(meldungen.boxes()[0].title.toStdString(), "Fehler");
    EXPECT_EQ(meldungen.boxes()[0].icon, MB_INFORMATION);
    EXPECT_EQ(meldungen.texte()[0], "Fehler beim Oeffnen der Eingabedatei");
    EXPECT_EQ(Act_NAD_EC5, nullptr) << "the annex pointers keep their values";
    EXPECT_EQ(d->stoss.a1, 100.0);
}

TEST(Fram52File, WithoutAnInstalledHookTheBoxIsRecorded) {
    Position pos;
    auto d = Neues_Objekt();
    platform::Clear_Recorded_Calls();
    EXPECT_EQ(d->read_data(), 0);
    const auto calls = platform::Recorded_Calls_Of("Message_Box");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"1", "Fehler", "Fehler beim Oeffnen der Eingabedatei"}));
}

// A file cut after line n: the reader reports line n + 1, also where it ends before a
// panel's name or inside the fastener block (opened with defaults in their place, the
// next save would write the defaults over the user's layups, fastener and load cases).
TEST(Fram52File, TruncatedFilesReportTheLineThatFailed) {
    auto a = Neues_Objekt();
    Befuellen(*a);
    const std::string voll = Geschrieben(*a);
    // Layout of this file: panel 1 has 5 layers (lines 8..19), panel 2 3 layers
    // (lines 20..27), G = 28, fastener block 30..51, load-case count 52.
    struct Fall {
        int zeilen;
        int fehlerzeile;  // 0: accepted without a message
    };
    const Fall faelle[] = {{0, 1},   {1, 2},   {6, 7},   {7, 8},   {8, 9},   {9, 10},  {10, 11},
                           {18, 19}, {19, 20}, {20, 21}, {27, 28}, {28, 29}, {29, 30}, {38, 39},
                           {40, 41}, {45, 46}, {50, 51}, {51, 52}, {52, 53}, {53, 54}, {54, 55},
                           {55, 56}};
    for (const Fall& f : faelle) {
        Position pos;
        auto b = Neues_Objekt();
        Meldungen meldungen;
        const int ergebnis = Lies(*b, pos, Erste_Zeilen(voll, f.zeilen));
        if (f.fehlerzeile == 0) {
            EXPECT_EQ(ergebnis, 1) << f.zeilen;
            EXPECT_TRUE(meldungen.boxes().empty()) << f.zeilen;
        } else {
            EXPECT_EQ(ergebnis, 0) << f.zeilen;
            ASSERT_EQ(meldungen.boxes().size(), 1u) << f.zeilen;
            EXPECT_EQ(meldungen.texte()[0], kFehlerText + std::to_string(f.fehlerzeile)) << f.zeilen;
            EXPECT_EQ(meldungen.boxes()[0].title.toStdString(), "Fehler");
        }
    }
}

TEST(Fram52File, WhatWasReadBeforeAFailingLineStays) {
    auto a = Neues_Objekt();
    Befuellen(*a);
    const std::string voll = Geschrieben(*a);
    Position pos;
    auto b = Neues_Objekt();
    Act_NAD_EC3 = nullptr;
    Meldungen meldungen;
    // Ends inside the third load case: two load cases stay in the vector.
    EXPECT_EQ(Lies(*b, pos, Erste_Zeilen(voll, 52 + 3 * 2 + 1)), 0);
    EXPECT_EQ(b->lastfaelle.size(), 2);
    EXPECT_EQ(b->lastfaelle[1].name, QStringLiteral("Estrich, Belag"));
    EXPECT_EQ(b->stoss.a1, 60.5);
    EXPECT_EQ(b->vm.typ, 43);
    EXPECT_EQ(Act_NAD_EC3, NAD_Get_EC3()) << "a read error refreshes the annex pointers too";
    EXPECT_EQ(meldungen.texte().at(0), kFehlerText + "60");

    EXPECT_EQ(Eingabe_Fehlerzeile, 60);

    // A file that ends right after line 7 is damaged too: the panels keep their
    // defaults, and the failure is reported and kept for the window.
    auto c = Neues_Objekt();
    Act_NAD_EC3 = nullptr;
    EXPECT_EQ(Lies(*c, pos, Erste_Zeilen(voll, 7)), 0);
    EXPECT_EQ(c->platte1.aufbau.n_schichten, 0);
    EXPECT_EQ(c->stoss.a1, 60.5);
    EXPECT_EQ(Act_NAD_EC3, NAD_Get_EC3());
    EXPECT_EQ(meldungen.texte().at(1), kFehlerText + "8");
    EXPECT_EQ(Eingabe_Fehlerzeile, 8);

    // A whole file clears the mark again.
    auto d = Neues_Objekt();
    EXPECT_EQ(Lies(*d, pos, voll), 1);
    EXPECT_EQ(Eingabe_Fehlerzeile, 0);
}

// A damaged line of the fastener block is reported as itself (the block is lines 30 to
// 51 of this file; 39 and 42 are the two screw names), not as a later line that the
// reading then stumbles over.
TEST(Fram52File, ADamagedFastenerLineIsReportedAsItself) {
    auto a = Neues_Objekt();
    Befuellen(*a);
    const std::string voll = Geschrieben(*a);
    for (const int zeile : {30, 31, 32, 36, 38, 40, 41, 43, 44, 47, 49, 50, 51}) {
        Position pos;
        auto b = Neues_Objekt();
        Meldungen meldungen;
        EXPECT_EQ(Lies(*b, pos, Zeile_Ersetzen(voll, zeile, " x")), 0) << zeile;
        ASSERT_EQ(meldungen.texte().size(), 1u) << zeile;
        EXPECT_EQ(meldungen.texte()[0], kFehlerText + std::to_string(zeile)) << zeile;
    }
}

TEST(Fram52File, TheTruncatedFixtureReportsItsLine) {
    // The fixture ends inside the header of panel 1.
    Position pos;
    auto d = Neues_Objekt();
    Meldungen meldungen;
    EXPECT_EQ(Lies(*d, pos, Fixture("truncated_header.inp")), 0);
    ASSERT_EQ(meldungen.texte().size(), 1u);
    EXPECT_EQ(meldungen.texte()[0], "Fehler beim Lesen der Eingabedatei in Zeile 9");
}

TEST(Fram52File, EmptyTextsKeepTheFollowingFieldsInPlace) {
    auto a = Neues_Objekt();
    Befuellen(*a);
    a->platte1.aufbau.name[0] = '\0';
    a->lastfaelle[2].name.clear();
    a->vm.spax.name[0] = '\0';
    Position pos;
    ASSERT_EQ(a->write_data(), 1);
    const auto zeilen = Zeilen(j7test::Read_File(pos.inp()));
    EXPECT_EQ(zeilen[7], " \xFE") << "an empty text is a token of one protected blank";
    EXPECT_EQ(zeilen[41], " \xFE");
    EXPECT_EQ(zeilen[59], " \xFE");

    auto b = Neues_Objekt();
    Meldungen meldungen;
    ASSERT_EQ(b->read_data(), 1);
    EXPECT_TRUE(meldungen.boxes().empty());
    EXPECT_STREQ(b->platte1.aufbau.name, "");
    EXPECT_TRUE(b->lastfaelle[2].name.isEmpty());
    EXPECT_STREQ(b->vm.spax.name, "");
    Erwarte_Gespeichertes_Gleich(*a, *b);
}

TEST(Fram52File, TextsOfOlderFilesStillRead) {
    // Names written as protected tokens by the old program, and a text of blanks.
    auto a = Neues_Objekt();
    Befuellen(*a);
    std::string datei = Geschrieben(*a);
    datei = Zeile_Ersetzen(datei, 8, " Stora\xFE" "Enso\xFE\xFE" "CLT");
    Position pos;
    auto b = Neues_Objekt();
    ASSERT_EQ(Lies(*b, pos, datei), 1);
    EXPECT_STREQ(b->platte1.aufbau.name, "Stora Enso  CLT");
    // The default comment of 20 blanks stays 20 blanks.
    auto c = Neues_Objekt();
    c->lastfaelle.append(FUGEN_LASTFALL());
    const std::string mit_leerzeichen = Geschrieben(*c);
    auto e = Neues_Objekt();
    ASSERT_EQ(Lies(*e, pos, mit_leerzeichen), 1);
    ASSERT_EQ(e->lastfaelle.size(), 1);
    EXPECT_EQ(e->lastfaelle[0].name, QString(20, QLatin1Char(' ')));
}

// The old program wrote an empty layup name as a line holding one blank, and every
// position whose panels are catalogue products has two such names. Its reader then
// takes the first number of the (all-zero) panel header as the name and splits the
// next "0.000000" into 0 and .000000, which brings it back in step at the end of the
// header; these files must keep reading without a message and with every field behind
// the names in place.
TEST(Fram52File, OldFilesWithEmptyLayupNamesStillRead) {
    const std::string neu = j7test::Read_File(std::string(J7_SOURCE_DIR) + "/data/sample/W12_07.inp");
    ASSERT_FALSE(neu.empty());
    ASSERT_EQ(Zeilen(neu)[7], " \xFE");
    ASSERT_EQ(Zeilen(neu)[9], " \xFE");
    const std::string alt = Zeile_Ersetzen(Zeile_Ersetzen(neu, 8, " "), 10, " ");

    Position pos;
    auto a = Neues_Objekt();
    ASSERT_EQ(Lies(*a, pos, neu), 1);
    auto b = Neues_Objekt();
    Meldungen meldungen;
    ASSERT_EQ(Lies(*b, pos, alt), 1);
    EXPECT_TRUE(meldungen.boxes().empty());
    EXPECT_EQ(b->platte1.aufbau.n_schichten, 0);
    EXPECT_EQ(b->platte2.aufbau.n_schichten, 0);
    // The names are what the old reader made of them; everything else matches.
    b->platte1.aufbau.name[0] = '\0';
    b->platte2.aufbau.name[0] = '\0';
    Erwarte_Gespeichertes_Gleich(*a, *b);
}

TEST(Fram52File, ValuesOutsideTheirRangeAreAReadErrorOfTheirLine) {
    auto a = Neues_Objekt();
    Befuellen(*a);
    const std::string voll = Geschrieben(*a);
    const std::string lang256(256, 'N');
    const std::string lang255(255, 'N');
    struct Fall {
        int zeile;
        std::string neu;
        int fehlerzeile;  // 0: read without a message
    };
    const Fall faelle[] = {
        {9, " 1 1  3.500000  1.250000  1.250000  2.500000 0.650000 21", 9},
        {9, " 1 1  3.500000  1.250000  1.250000  2.500000 0.650000 -1", 9},
        {9, " 1 1  3.500000  1.250000  1.250000  2.500000 0.650000 2147483647", 9},
        {8, " " + lang256, 8},
        {8, " " + lang255, 0},
        {5, " 2 24 3 1 1 1 1 ", 5},
        {5, " 2 -1 3 1 1 1 1 ", 5},
        {6, " 2 7 -1 0 0 1 1 ", 6},
        {5, " 0 5 3 1 1 1 1 ", 5},
        {52, " 7 96 96 96 96 96 96 96 96 96 96 96", 52},
        {52, " -1 96 96 96 96 96 96 96 96 96 96 96", 52},
        {39, " " + std::string(100, 'S'), 39},
        {39, " " + std::string(99, 'S'), 0},
        {54, " " + lang256, 54},
        {54, " " + lang255, 0},
    };
    for (const Fall& f : faelle) {
        Position pos;
        auto b = Neues_Objekt();
        const std::string fall = std::to_string(f.zeile) + ":" + f.neu.substr(0, 40);
        Lesen_Pruefen(*b, pos, Zeile_Ersetzen(voll, f.zeile, f.neu), f.fehlerzeile, fall);
        // Nothing damaged reaches the object.
        EXPECT_GE(b->platte1.aufbau.n_schichten, 0) << fall;
        EXPECT_LE(b->platte1.aufbau.n_schichten, CLT_MAX_SCHICHTEN) << fall;
        EXPECT_LT(std::strlen(b->platte1.aufbau.name), sizeof(b->platte1.aufbau.name)) << fall;
        EXPECT_LE(b->lastfaelle.size(), 6) << fall;
    }
}

// Numbers that are no values of a position: "nan", "inf" and numbers beyond the double
// range (scanf would take them), and counts or indices outside what the window offers
// (10,100 rows of fasteners make the joint sketch take minutes). Each is a read error of
// its line; the edges of each range still read. Lines of the sample position: 7 the
// joint (type, -, a1, rows, a2, board width and thickness), 12 the panel kinds with the
// load-duration class of imposed loads, 15 the fastener kind with the special nail's
// classes, 16 its sizes, 20 its list indices, 37 the first load case.
TEST(Fram52File, NonFiniteNumbersAndCountsBeyondTheWindowsListsAreReadErrors) {
    const std::string beispiel = j7test::Read_File(std::string(J7_SOURCE_DIR) + "/data/sample/W12_07.inp");
    ASSERT_EQ(Zeilen(beispiel)[14], " 13 1 0 1 1 0");
    ASSERT_EQ(Zeilen(beispiel)[19], " 2 1 2");
    struct Fall {
        int zeile;
        const char* neu;
        int fehlerzeile;  // 0: read without a message
    };
    const Fall faelle[] = {
        {16, " 6.00 12.00 1.00 nan 88.000", 16},
        {16, " 6.00 12.00 1.00 -inf 88.000", 16},
        {16, " 6.00 12.00 1.00 100.000 INFINITY", 16},
        {7, " 0 2500.000000 26.000000 2  60.000000 200.000000 1e999", 7},
        {7, " 0 2500.000000 26.000000 2  60.000000 200.000000 1e308", 0},
        {37, " 2  0 0 NaN  1.800000 0.000000", 37},
        {7, " 0 2500.000000 26.000000 10100  60.000000 200.000000 27.000000", 7},
        {7, " 0 2500.000000 26.000000 0  60.000000 200.000000 27.000000", 7},
        {7, " 0 2500.000000 26.000000 5  60.000000 200.000000 27.000000", 0},
        {7, " 7 2500.000000 26.000000 2  60.000000 200.000000 27.000000", 7},
        {7, " 6 2500.000000 26.000000 2  60.000000 200.000000 27.000000", 0},
        {15, " 47 1 0 1 1 0", 15},
        {15, " -3 1 0 1 1 0", 15},
        {15, " 13 1 0 3 1 0", 15},
        {15, " 13 1 0 1 6 0", 15},
        {15, " 13 1 0 2 5 0", 0},
        {20, " 30 1 2", 20},
        {20, " 2 -2 2", 20},
        {20, " 29 29 2", 0},
        {20, " -1 -1 2", 0},
        {37, " 2  6 0 0.000000  1.800000 0.000000", 37},
        {12, " 0.000000  0.000000 -10  0 -10  0 150.000000 150.000000 30.000000  1 6 96", 12},
        {12, " 0.000000  0.000000 -10  0 -10  0 150.000000 150.000000 30.000000  1 5 96", 0},
    };
    for (const Fall& f : faelle) {
        Position pos;
        auto b = Neues_Objekt();
        const std::string fall = std::to_string(f.zeile) + ":" + f.neu;
        Lesen_Pruefen(*b, pos, Zeile_Ersetzen(beispiel, f.zeile, f.neu), f.fehlerzeile, fall);
        EXPECT_GE(b->stoss.reihen, 1) << fall;
        EXPECT_LE(b->stoss.reihen, 5) << fall;
    }
}

// A line read in part bounds its counts as a whole line does: the numbers before the
// damage are taken only inside their ranges, the rest keeps what the object held (here
// the defaults). Today's reading of " 0 … 10100 60 x 27" kept 10,100 rows of fasteners.
// Lines of the sample position as in the test above.
TEST(Fram52File, ADamagedLineKeepsItsCountsInTheirRanges) {
    const std::string beispiel = j7test::Read_File(std::string(J7_SOURCE_DIR) + "/data/sample/W12_07.inp");
    const auto frisch = Neues_Objekt();
    struct Fall {
        int zeile;
        const char* neu;
    };
    const Fall faelle[] = {
        {7, " 0 2500.000000 26.000000 10100  60.000000 x 27.000000"},
        {7, " 9 2500.000000 x"},
        {7, " 0 2500.000000 26.000000 -4 x"},
        {12, " 0.000000  0.000000 -10  0 -10  0 150.000000 150.000000 30.000000  1 9 x"},
        {15, " 47 1 0 x 1 0"},
        {15, " 13 1 0 7 9 x"},
        {20, " 30 x 2"},
        {20, " 2 99 x"},
    };
    for (const Fall& f : faelle) {
        Position pos;
        auto b = Neues_Objekt();
        const std::string fall = std::to_string(f.zeile) + ":" + f.neu;
        Lesen_Pruefen(*b, pos, Zeile_Ersetzen(beispiel, f.zeile, f.neu), f.zeile, fall);
        if (f.zeile == 7) {
            EXPECT_EQ(b->stoss.reihen, frisch->stoss.reihen) << fall;
            EXPECT_EQ(b->stoss.stosstyp, f.neu[1] == '0' ? 0 : frisch->stoss.stosstyp) << fall;
        }
        if (f.zeile == 12) {
            EXPECT_EQ(b->kled_nutzlast, frisch->kled_nutzlast) << fall;
        }
        if (f.zeile == 15) {
            EXPECT_EQ(b->vm.typ, f.neu[1] == '1' ? 13 : frisch->vm.typ) << fall;
            EXPECT_EQ(b->vm.snagel_tfkl, frisch->vm.snagel_tfkl) << fall;
            EXPECT_EQ(b->vm.snagel_klasse, frisch->vm.snagel_klasse) << fall;
        }
        if (f.zeile == 20) {
            EXPECT_EQ(b->vm.index_d, f.neu[1] == '2' ? 2 : frisch->vm.index_d) << fall;
            EXPECT_EQ(b->vm.index_l, frisch->vm.index_l) << fall;
        }
    }
}

// The remarks are a file of their own: read whatever the input file holds.
TEST(Fram52File, TheRemarksAreReadWhateverTheInputFileHolds) {
    const std::string beispiel = j7test::Read_File(std::string(J7_SOURCE_DIR) + "/data/sample/W12_07.inp");
    for (const std::string& eingabe : {Erste_Zeilen(beispiel, 7), std::string("kaputt\n"), std::string()}) {
        Position pos;
        j7test::Write_File(pos.vbm(), "Bemerkung\nzweite Zeile\n");
        auto b = Neues_Objekt();
        Meldungen meldungen;
        if (eingabe.empty()) {
            pos.Aktivieren();
            std::filesystem::remove(pos.inp());
            EXPECT_EQ(b->read_data(), 0);
        } else {
            EXPECT_EQ(Lies(*b, pos, eingabe), 0);
        }
        EXPECT_EQ(b->druck.vorbemerkungen, QStringLiteral("Bemerkung\nzweite Zeile")) << eingabe;
    }
}

TEST(Fram52File, ThreeRemarkLinesComeBack) {
    Position pos;
    auto a = Neues_Objekt();
    a->druck.vorbemerkungen = QString::fromUtf8("Erste Zeile\nzweite: Maße in mm\ndritte");
    ASSERT_EQ(a->write_data(), 1);
    EXPECT_EQ(j7test::Read_File(pos.vbm()), "Erste Zeile\nzweite: Ma\xC3\x9F" "e in mm\ndritte\n");
    auto b = Neues_Objekt();
    ASSERT_EQ(b->read_data(), 1);
    EXPECT_EQ(b->druck.vorbemerkungen, a->druck.vorbemerkungen);

    // A remarks file of the old system (Latin-1, CR LF) reads as the same text.
    j7test::Write_File(pos.vbm(), "Erste Zeile\r\nzweite: Ma\xDF" "e in mm\r\ndritte\r\n");
    auto c = Neues_Objekt();
    ASSERT_EQ(c->read_data(), 1);
    EXPECT_EQ(c->druck.vorbemerkungen, a->druck.vorbemerkungen);

    // Without a remarks file the remarks stay as they were.
    std::filesystem::remove(pos.vbm());
    auto e = Neues_Objekt();
    e->druck.vorbemerkungen = QStringLiteral("bleibt");
    ASSERT_EQ(e->read_data(), 1);
    EXPECT_EQ(e->druck.vorbemerkungen, QStringLiteral("bleibt"));
}

// A save that cannot create or complete the file keeps the old file, reports the
// failure and does not mark the data saved.
TEST(Fram52File, AFailedSaveKeepsTheOldFile) {
    auto alt = Neues_Objekt();
    const std::string alter_inhalt = Geschrieben(*alt);
    auto neu = Neues_Objekt();
    Befuellen(*neu);
    int gespeichert = 0;
    QObject::connect(neu.get(), &FRAM52_DATA::data_saved, [&] { ++gespeichert; });

    struct Fall {
        const char* name;
        void (*vorbereiten)(const Position&);
    };
    const Fall faelle[] = {
        // The copy cannot be created: a folder stands in its place.
        {"copy not created", [](const Position& p) { std::filesystem::create_directory(p.inp() + "~"); }},
        // The copy cannot be completed: every write to it fails (device full).
        {"copy not completed", [](const Position& p) { std::filesystem::create_symlink("/dev/full", p.inp() + "~"); }},
    };
    for (const Fall& f : faelle) {
        Position pos;
        j7test::Write_File(pos.inp(), alter_inhalt);
        j7test::Write_File(pos.vbm(), "alte Bemerkung\n");
        f.vorbereiten(pos);
        Meldungen meldungen;
        EXPECT_EQ(neu->write_data(), 0) << f.name;
        EXPECT_EQ(j7test::Read_File(pos.inp()), alter_inhalt) << f.name;
        EXPECT_EQ(j7test::Read_File(pos.vbm()), "alte Bemerkung\n") << f.name;
        ASSERT_EQ(meldungen.boxes().size(), 1u) << f.name;
        EXPECT_EQ(meldungen.texte()[0].rfind("Fehler beim Schreiben der Eingabedatei", 0), 0u) << f.name;
        EXPECT_EQ(gespeichert, 0) << f.name;
    }

    // A folder that does not exist.
    Position pos;
    std::snprintf(Eingabe_Datei, sizeof(Eingabe_Datei), "%s", pos.file("fehlt/W12_07.inp").c_str());
    Meldungen meldungen;
    EXPECT_EQ(neu->write_data(), 0);
    EXPECT_EQ(meldungen.boxes().size(), 1u);
    EXPECT_EQ(gespeichert, 0);
}

// A write-protected input or remarks file (mode 444) is not replaced: the save is
// refused with a message naming the file, both files keep their bytes and their mode,
// and the data object is not marked saved. A writable file that is replaced keeps its
// permissions (0640 stays 0640).
TEST(Fram52File, AWriteProtectedFileIsNotReplaced) {
    namespace fs = std::filesystem;
    auto alt = Neues_Objekt();
    const std::string alter_inhalt = Geschrieben(*alt);
    auto neu = Neues_Objekt();
    Befuellen(*neu);
    int gespeichert = 0;
    QObject::connect(neu.get(), &FRAM52_DATA::data_saved, [&] { ++gespeichert; });
    const fs::perms nur_lesen = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    struct Fall {
        const char* name;
        bool eingabe_geschuetzt;
    };
    for (const Fall f : {Fall{"input file 444", true}, Fall{"remarks file 444", false}}) {
        Position pos;
        j7test::Write_File(pos.inp(), alter_inhalt);
        j7test::Write_File(pos.vbm(), "alte Bemerkung\n");
        const std::string geschuetzt = f.eingabe_geschuetzt ? pos.inp() : pos.vbm();
        fs::permissions(geschuetzt, nur_lesen);
        Meldungen meldungen;
        EXPECT_EQ(neu->write_data(), 0) << f.name;
        EXPECT_EQ(j7test::Read_File(pos.inp()), alter_inhalt) << f.name;
        EXPECT_EQ(j7test::Read_File(pos.vbm()), "alte Bemerkung\n") << f.name;
        EXPECT_EQ(fs::status(geschuetzt).permissions(), nur_lesen) << f.name;
        EXPECT_FALSE(fs::exists(pos.inp() + "~")) << f.name;
        ASSERT_EQ(meldungen.texte().size(), 1u) << f.name;
        EXPECT_EQ(meldungen.texte()[0], "Die Datei\n" + fs::absolute(geschuetzt).string() +
                                           "\nist schreibgeschützt: die Position kann nicht gespeichert werden.\n"
                                           "Die Eingaben bleiben im Fenster erhalten.")
            << f.name;
        EXPECT_EQ(gespeichert, 0) << f.name;
        fs::permissions(geschuetzt, fs::perms::owner_write, fs::perm_options::add);
    }

    Position pos;
    j7test::Write_File(pos.inp(), alter_inhalt);
    const fs::perms eigene = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(pos.inp(), eigene);
    ASSERT_EQ(neu->write_data(), 1);
    EXPECT_EQ(j7test::Read_File(pos.inp()), Geschrieben(*neu));
    EXPECT_EQ(fs::status(pos.inp()).permissions(), eigene);
}

// The sample position that the run script opens reads without a message and is saved
// back byte for byte.
TEST(Fram52File, TheSamplePositionReadsAndSavesUnchanged) {
    Position pos;
    const std::string inp = j7test::Read_File(std::string(J7_SOURCE_DIR) + "/data/sample/W12_07.inp");
    const std::string vbm = j7test::Read_File(std::string(J7_SOURCE_DIR) + "/data/sample/W12_07.vbm");
    ASSERT_FALSE(inp.empty());
    j7test::Write_File(pos.inp(), inp);
    j7test::Write_File(pos.vbm(), vbm);
    auto d = Neues_Objekt();
    Meldungen meldungen;
    ASSERT_EQ(d->read_data(), 1);
    EXPECT_TRUE(meldungen.boxes().empty());
    EXPECT_EQ(d->stoss.stosstyp, 0);
    EXPECT_EQ(d->stoss.brett_mat_typ, 6);
    EXPECT_EQ(d->vm.typ, 13);
    EXPECT_EQ(d->platte1.linie, 1);
    EXPECT_EQ(d->platte1.produkt, 12);
    ASSERT_EQ(d->lastfaelle.size(), 6);
    EXPECT_EQ(d->lastfaelle[2].name, QString::fromUtf8("Büro Kat. B"));
    EXPECT_TRUE(d->lastfaelle[3].name.isEmpty());
    EXPECT_TRUE(d->druck.vorbemerkungen.startsWith(QString::fromUtf8("Deckenstoß Achse B")));
    ASSERT_EQ(d->write_data(), 1);
    EXPECT_EQ(j7test::Read_File(pos.inp()), inp);
    EXPECT_EQ(j7test::Read_File(pos.vbm()), vbm);
}
