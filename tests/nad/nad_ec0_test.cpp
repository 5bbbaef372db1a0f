/*
 * Checks the EC0 parameter record: its defaults, the text body written from it, reading that body
 * back, comparing and copying. The reading cases turn a default record into text, cut or alter
 * lines of it and mostly read the result into another default record, so a value the body lacks
 * shows up as its default. Bodies of older versions are made from the current one in the same way,
 * by line indices that the layout case pins down. The verbose flag is global, and its case has to
 * set it back to 0.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "nad_ec0.h"
#include "nad_parameter_set.h"
#include "nad_test_files.h"

using nadtest::TextFile;
using nadtest::Written;

namespace {

NAD_EC0_PARAMS Defaults() {
    NAD_EC0_PARAMS p;
    Init_NAD_EC0_Parameter(&p);
    return p;
}

std::string Body_Of(const NAD_EC0_PARAMS& p) {
    return Written([&](FILE* f) { Write_NAD_EC0_Parameter(f, &p); });
}

// std::getline also returns a last line without a line feed, so the unterminated ψ2E line counts
// as an entry.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Puts a line feed behind every line taken, even the last, which has none in the written body. A
// range past the end is cut at the last line.
std::string Join(const std::vector<std::string>& lines, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to && i < lines.size(); ++i) out += lines[i] + "\n";
    return out;
}

// Line ranges of a written body (0-based, end exclusive).
constexpr std::size_t kBuildingEnd = 40;   // 28 partial-factor lines, 12 ψ lines
constexpr std::size_t kVersionLine = 40;
// 40 + 1 version line + 4 situations of 15 rows = 101. The 14 road, 7 foot and 31 rail lines then
// lead to the tracks line at 153.
constexpr std::size_t kBridgeEnd = 101;    // 60 bridge lines behind the version
constexpr std::size_t kTracksLine = 153;
// The fourth ψ of the twelve building categories stands here in one line, since the categories'
// own lines carry three values.
constexpr std::size_t kPsi2ELine = 154;

// Reads a body into a part that holds the defaults (as after a reset of the set).
NAD_EC0_PARAMS Read_Into_Defaults(const std::string& body, int nad_form = 1, int* result = nullptr) {
    // Form 1 reads a bare body from the current position, form 0 first searches for the
    // "Lastfaktoren" sub-block. Values the reader does not reach keep the defaults set here.
    NAD_EC0_PARAMS p = Defaults();
    TextFile file(body);
    const int r = Read_NAD_EC0_Parameter(file.get(), &p, nad_form);
    if (result) *result = r;
    return p;
}

} // namespace

TEST(NadEc0, Defaults) {
    const NAD_EC0_PARAMS p = Defaults();
    EXPECT_EQ(p.version, 0);
    // Buildings, persistent situation: ständige 1.35/1.0, veränderliche 1.5/0.0,
    // Flüssigkeitsdruck 1.35/0.0; accidental row in situation 1, earthquake in 2.
    EXPECT_EQ(p.building_gamma[0][0][0], 1.35);
    EXPECT_EQ(p.building_gamma[0][0][1], 1.0);
    EXPECT_EQ(p.building_gamma[0][1][0], 1.5);
    EXPECT_EQ(p.building_gamma[0][2][0], 1.35);
    EXPECT_EQ(p.building_gamma[0][5][0], 0.0);
    EXPECT_EQ(p.building_gamma[1][5][0], 1.0);
    EXPECT_EQ(p.building_gamma[1][5][1], 1.0);
    EXPECT_EQ(p.building_gamma[2][6][1], 1.0);
    EXPECT_EQ(p.building_gamma[3][6][0], 0.0);
    EXPECT_EQ(p.building_gamma[3][4][1], 1.0);
    // Snow up to / above 1000 m: 0.5 0.2 0.0 0.5 and 0.7 0.5 0.2 0.5.
    const double snow_low[4] = {0.5, 0.2, 0.0, 0.5};
    const double snow_high[4] = {0.7, 0.5, 0.2, 0.5};
    EXPECT_EQ(std::memcmp(p.building_psi[6], snow_low, sizeof snow_low), 0);
    EXPECT_EQ(std::memcmp(p.building_psi[7], snow_high, sizeof snow_high), 0);
    EXPECT_EQ(p.building_psi[2][0], 1.0);
    EXPECT_EQ(p.building_psi[10][3], 1.0);
    // Bridges: rail traffic 1.45 persistent, 1.0 otherwise; accidental and earthquake rows 0.
    EXPECT_EQ(p.bridge_gamma[0][8][0], 1.45);
    EXPECT_EQ(p.bridge_gamma[2][8][0], 1.0);
    EXPECT_EQ(p.bridge_gamma[3][3][1], 1.0);
    EXPECT_EQ(p.bridge_gamma[1][13][0], 0.0);
    EXPECT_EQ(p.bridge_gamma[2][14][0], 0.0);
    EXPECT_EQ(p.bridge_gamma[1][4][1], 0.0);
    EXPECT_EQ(p.road_psi[0][0], 0.75);
    EXPECT_EQ(p.road_psi[13][2], 1.0);
    EXPECT_EQ(p.foot_psi[3][0], 0.3);
    // The track factor "a" cells carry -0.1 and -0.2.
    EXPECT_EQ(p.rail_psi[0][1], -0.1);
    EXPECT_EQ(p.rail_psi[1][1], -0.1);
    EXPECT_EQ(p.rail_psi[8][1], -0.2);
    EXPECT_EQ(p.rail_psi[23][1], 0.6);
    EXPECT_EQ(p.rail_psi[26][0], 0.75);
    EXPECT_EQ(p.rail_tracks_psi[2], 0.6);
    Init_NAD_EC0_Parameter(nullptr);
}

TEST(NadEc0, DefaultBodyLayout) {
    const std::string body = Body_Of(Defaults());
    const std::vector<std::string> lines = Lines(body);
    // The sum behind the index constants: 40 + 1 + 60 + 52 + 1 + 1. If the writer gains or loses a
    // line, the case stops before the indexed accesses below.
    ASSERT_EQ(lines.size(), 155u);
    EXPECT_EQ(lines[0], " 1.35 1.00");
    EXPECT_EQ(lines[27], " 0.00 0.00");  // serviceability, earthquake row
    EXPECT_EQ(lines[28], " 0.70 0.50 0.30");
    EXPECT_EQ(lines[kVersionLine], " 5");
    EXPECT_EQ(lines[kVersionLine + 1], " 1.35 1.00");
    EXPECT_EQ(lines[kBridgeEnd], " 0.75 0.75 0.00");
    EXPECT_EQ(lines[kBridgeEnd + 14 + 7], " 0.80 -0.10 0.00");
    EXPECT_EQ(lines[kTracksLine], " 0.80 0.70 0.60");
    EXPECT_EQ(lines[kPsi2ELine], " 0.30 0.60 0.80 0.60 0.30 0.00 0.50 0.50 0.00 0.00 1.00 0.50");
    EXPECT_NE(body.back(), '\n');  // the next section's line feeds end it
    EXPECT_EQ(Written([](FILE* f) { Write_NAD_EC0_Parameter(f, nullptr); }), "");
}

TEST(NadEc0, DefaultsReadBackWithVersionFive) {
    NAD_EC0_PARAMS p;
    // Zeros instead of defaults, so that a nonzero value the reader skipped would fail the
    // comparison.
    std::memset(&p, 0, sizeof p);
    TextFile file(Body_Of(Defaults()) + "\n\n#EC2\n 2 2");
    EXPECT_EQ(Read_NAD_EC0_Parameter(file.get(), &p, 1), 1);
    EXPECT_EQ(p.version, 5);
    const NAD_EC0_PARAMS d = Defaults();
    EXPECT_EQ(Compare_NAD_EC0_Parameter(&p, &d), 0);
    EXPECT_EQ(std::memcmp(p.rail_psi, d.rail_psi, sizeof d.rail_psi), 0);
    // Reading must stop directly behind the last ψ2E number; the next section's line feeds and
    // keyword are still there for the search that follows.
    EXPECT_EQ(file.Rest(), "\n\n#EC2\n 2 2");
}

TEST(NadEc0, ValuesKeepTheDecimalsTheyWereTypedWith) {
    // Two decimals as the records show them, more where a value has more: a factor typed
    // as 1.456 is saved and reloaded as 1.456, not 1.46.
    NAD_EC0_PARAMS in = Defaults();
    in.building_gamma[0][1][0] = 1.456;
    in.rail_tracks_psi[1] = 0.654;
    in.building_psi[11][3] = 0.444;
    in.building_psi[2][0] = 0.7125;
    const std::string body = Body_Of(in);
    EXPECT_NE(body.find(" 1.456 "), std::string::npos);
    EXPECT_NE(body.find(" 0.7125 "), std::string::npos);
    const NAD_EC0_PARAMS p = Read_Into_Defaults(body);
    EXPECT_EQ(p.building_gamma[0][1][0], 1.456);
    EXPECT_EQ(p.rail_tracks_psi[1], 0.654);
    EXPECT_EQ(p.building_psi[11][3], 0.444);
    EXPECT_EQ(p.building_psi[2][0], 0.7125);
}

TEST(NadEc0, OldBodyWithoutVersionLineKeepsTheBridgeFactors) {
    NAD_EC0_PARAMS in = Defaults();
    in.building_psi[8][0] = 0.55;
    in.bridge_gamma[0][0][0] = 1.6;  // not in the old body
    const std::vector<std::string> lines = Lines(Body_Of(in));
    // "#EC2" stands where the version number would. The reader then takes the body as version 2
    // and leaves the bridge part alone, so 1.35 is the default and not the 1.6 set above.
    const NAD_EC0_PARAMS p = Read_Into_Defaults(Join(lines, 0, kBuildingEnd) + "\n\n#EC2\n");
    EXPECT_EQ(p.version, 2);
    EXPECT_EQ(p.building_psi[8][0], 0.55);
    EXPECT_EQ(p.bridge_gamma[0][0][0], 1.35);
}

TEST(NadEc0, VersionThreeBodyWithFourteenBridgeRows) {
    // Write a body whose bridge rows are numbered by the pair read: pair k holds k/100.
    const std::vector<std::string> lines = Lines(Body_Of(Defaults()));
    std::string body = Join(lines, 0, kBuildingEnd) + " 3\n";
    // The counter runs on over the situations: situation 1 starts with pair 14, written as " 1.14
    // 0.01", and the last pair is 55.
    int pair = 0;
    for (int s = 0; s < 4; ++s)
        for (int row = 0; row < 14; ++row, ++pair) {
            char text[40];
            std::snprintf(text, sizeof text, " %.2f 0.%02d\n", 1 + pair / 100.0, s);
            body += text;
        }
    // The default ψ2E line is left off and twelve values of 0.99 take its place, so that reading
    // them would be noticed.
    body += Join(lines, kBridgeEnd, kTracksLine + 1);
    body += " 0.99 0.99 0.99 0.99 0.99 0.99 0.99 0.99 0.99 0.99 0.99 0.99";
    const NAD_EC0_PARAMS p = Read_Into_Defaults(body);
    EXPECT_EQ(p.version, 3);
    for (int s = 0; s < 4; ++s) {
        // The record has 15 rows against 14 in the body, so row 7 takes a copy of row 6 and the
        // later pairs move up by one. In situation 1, pair 20 gives 1.20 in rows 6 and 7, pair 21
        // gives 1.21 in row 8 and pair 27 gives 1.27 in row 14.
        EXPECT_EQ(p.bridge_gamma[s][7][0], p.bridge_gamma[s][6][0]) << s;
        EXPECT_EQ(p.bridge_gamma[s][7][1], p.bridge_gamma[s][6][1]) << s;
        EXPECT_DOUBLE_EQ(p.bridge_gamma[s][6][0], 1 + (14 * s + 6) / 100.0);
        // Row 8 holds the eighth pair of the situation.
        EXPECT_DOUBLE_EQ(p.bridge_gamma[s][8][0], 1 + (14 * s + 7) / 100.0) << s;
        EXPECT_DOUBLE_EQ(p.bridge_gamma[s][14][0], 1 + (14 * s + 13) / 100.0) << s;
    }
    // The first road value is right only if exactly 56 pairs were consumed; with 60, road lines
    // would have gone into the bridge rows.
    EXPECT_EQ(p.road_psi[0][0], 0.75);
    EXPECT_EQ(p.rail_tracks_psi[0], 0.8);
    // Version 3 carries no ψ2E: the twelve numbers behind are not read.
    EXPECT_EQ(p.building_psi[0][3], 0.3);
}

TEST(NadEc0, VersionFourKeepsPsi2E) {
    NAD_EC0_PARAMS in = Defaults();
    for (auto& c : in.building_psi) c[3] = 0.9;
    in.bridge_gamma[3][12][0] = 1.1;
    std::vector<std::string> lines = Lines(Body_Of(in));
    // Changing the number alone makes a version 4 body. Its 15 bridge rows are read, while the 0.9
    // values in the ψ2E line are not taken over.
    lines[kVersionLine] = " 4";
    const NAD_EC0_PARAMS p = Read_Into_Defaults(Join(lines, 0, lines.size()));
    EXPECT_EQ(p.version, 4);
    EXPECT_EQ(p.bridge_gamma[3][12][0], 1.1);
    EXPECT_EQ(p.building_psi[0][3], 0.3);
    EXPECT_EQ(p.building_psi[6][3], 0.5);
}

TEST(NadEc0, CollectionBlockForms) {
    NAD_EC0_PARAMS in = Defaults();
    for (auto& situation : in.building_gamma)
        for (auto& row : situation) row[0] = 2.0;
    const std::string body = Body_Of(in);
    struct Case {
        const char* what;
        std::string text;
        int result;
        double situation_0, situation_1;
    };
    // Form 0 passes over lines until "Lastfaktoren". A 0 behind the word takes situation 0 from
    // the body, but situation 1 ends with the default 1.0; a 1 or no number takes both. If "#NAD"
    // comes first, or there is no sub-block, the result is 0 and the defaults stay.
    const Case cases[] = {
        {"sub-block with 0", " EC5 Parameter\n 17\n Lastfaktoren 0\n" + body, 1, 2.0, 1.0},
        {"sub-block without number", " Lastfaktoren\n" + body, 1, 2.0, 2.0},
        {"sub-block with 1", "\n Lastfaktoren 1\n" + body, 1, 2.0, 2.0},
        {"next block first", " EC5 Parameter\n#NAD\n Lastfaktoren\n" + body, 0, 1.35, 1.0},
        {"no sub-block", " EC5 Parameter\n 17\n", 0, 1.35, 1.0},
    };
    for (const Case& c : cases) {
        int result = -1;
        const NAD_EC0_PARAMS p = Read_Into_Defaults(c.text, 0, &result);
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(p.building_gamma[0][0][0], c.situation_0) << c.what;
        EXPECT_EQ(p.building_gamma[1][0][0], c.situation_1) << c.what;
    }
}

TEST(NadEc0, ShortBodyLeavesTheRestAsItWas) {
    const std::vector<std::string> lines = Lines(Body_Of(Defaults()));
    NAD_EC0_PARAMS in = Defaults();
    in.building_gamma[0][0][0] = 1.4;
    const std::string first = Lines(Body_Of(in))[0];
    // The body breaks off in the middle of the building ψ lines.
    const NAD_EC0_PARAMS p = Read_Into_Defaults(first + "\n" + Join(lines, 1, 30) + " 0.95 x\n");
    EXPECT_EQ(p.building_gamma[0][0][0], 1.4);
    EXPECT_EQ(p.building_psi[2][0], 0.95);  // category 2 (Lagerräume) breaks off
    EXPECT_EQ(p.building_psi[2][1], 0.9);
    EXPECT_EQ(p.version, 2);
}

TEST(NadEc0, VerboseLines) {
    NAD_Verbose = 1;
    testing::internal::CaptureStdout();
    Read_Into_Defaults(Body_Of(Defaults()));
    Read_Into_Defaults(" Lastfaktoren 0\n" + Body_Of(Defaults()), 0);
    Read_Into_Defaults("#NAD\n", 0);
    const std::string out = testing::internal::GetCapturedStdout();
    NAD_Verbose = 0;
    // The number behind "version=" is 1 for the bare body and 0 for the sub-block, though both
    // bodies carry version 5. A failed search prints no number.
    EXPECT_EQ(out, " EC0: version= 1  (ok)\n EC0: version= 0  (ok)\n EC0:            (failed)\n");
}

TEST(NadEc0, CompareWithTolerance) {
    const NAD_EC0_PARAMS a = Defaults();
    struct Case {
        const char* what;
        void (*change)(NAD_EC0_PARAMS&);
        int differs;
    };
    // The tolerance lies between 0.00005 and 0.0002. The version does not count, so a part read
    // from a file can equal the defaults it was written from.
    const Case cases[] = {
        {"0.00005", [](NAD_EC0_PARAMS& b) { b.building_gamma[2][3][1] += 0.00005; }, 0},
        {"0.0002", [](NAD_EC0_PARAMS& b) { b.building_gamma[2][3][1] += 0.0002; }, 1},
        {"version", [](NAD_EC0_PARAMS& b) { b.version = 5; }, 0},
        {"psi2E", [](NAD_EC0_PARAMS& b) { b.building_psi[11][3] = 0.6; }, 1},
        {"bridge", [](NAD_EC0_PARAMS& b) { b.bridge_gamma[3][14][1] = 1; }, 1},
        {"road", [](NAD_EC0_PARAMS& b) { b.road_psi[13][0] = 0.9; }, 1},
        {"foot", [](NAD_EC0_PARAMS& b) { b.foot_psi[6][2] = 0.9; }, 1},
        {"rail a", [](NAD_EC0_PARAMS& b) { b.rail_psi[8][1] = -0.3; }, 1},
        {"tracks", [](NAD_EC0_PARAMS& b) { b.rail_tracks_psi[2] = 0.5; }, 1},
    };
    for (const Case& c : cases) {
        NAD_EC0_PARAMS b = a;
        c.change(b);
        EXPECT_EQ(Compare_NAD_EC0_Parameter(&a, &b), c.differs) << c.what;
    }
    EXPECT_EQ(Compare_NAD_EC0_Parameter(&a, nullptr), 1);
}

TEST(NadEc0, CopyKeepsTheVersion) {
    NAD_EC0_PARAMS src = Defaults();
    src.version = 5;
    src.rail_psi[30][2] = 0.5;
    src.building_psi[0][3] = 0.2;
    NAD_EC0_PARAMS dst = Defaults();
    // Different versions on the two sides show that the copy takes the factors and leaves the
    // target's version.
    dst.version = 3;
    Copy_NAD_EC0_Parameter(&dst, &src);
    EXPECT_EQ(dst.version, 3);
    EXPECT_EQ(dst.rail_psi[30][2], 0.5);
    EXPECT_EQ(dst.building_psi[0][3], 0.2);
    Copy_NAD_EC0_Parameter(&dst, nullptr);
    Copy_NAD_EC0_Parameter(nullptr, &src);
    EXPECT_EQ(Read_NAD_EC0_Parameter(nullptr, &dst, 1), 0);
}
