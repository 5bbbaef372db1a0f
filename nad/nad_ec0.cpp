/*
 * Supplies default partial and combination factors for buildings and bridges, and writes, reads,
 * compares and copies such a set. The body is a plain sequence of numbers without labels, so
 * writer and reader must walk the members in the same order; one number more or less shifts all
 * that follow. A version number between the building and the bridge part tells the reader which
 * later additions to expect. Reading changes only what it finds, so the caller decides by its
 * preparation of the record what older bodies fall back to.
 */
#include "nad_ec0.h"

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <type_traits>

#include "nad_find_section.h"
#include "nad_parameter_set.h"
#include "nad_part_tools.h"

namespace {

// Buildings: "ständige Lasten", "veränderliche Lasten", "Flüssigkeitsdruck/Maschinenlasten",
// "Zwang", "Vorspannung", "außergewöhnliche Einwirkungen", "Erdbeben".
constexpr double kBuildingGamma[4][NAD_EC0_BUILDING_ROWS][2] = {
    {{1.35, 1.0}, {1.5, 0.0}, {1.35, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 0.0}, {0.0, 0.0}},
    {{1.0, 1.0}, {1.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {1.0, 1.0}, {0.0, 0.0}},
    {{1.0, 1.0}, {1.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 0.0}, {1.0, 1.0}},
    {{1.0, 1.0}, {1.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 0.0}, {0.0, 0.0}},
};

// ψ0, ψ1, ψ2, ψ2E: "Wohn-, Büroräume" ... "sonstige Einwirkungen".
constexpr double kBuildingPsi[NAD_EC0_BUILDING_CATEGORIES][4] = {
    {0.7, 0.5, 0.3, 0.3}, {0.7, 0.7, 0.6, 0.6}, {1.0, 0.9, 0.8, 0.8}, {0.7, 0.7, 0.6, 0.6},
    {0.7, 0.5, 0.3, 0.3}, {0.0, 0.0, 0.0, 0.0}, {0.5, 0.2, 0.0, 0.5}, {0.7, 0.5, 0.2, 0.5},
    {0.6, 0.2, 0.0, 0.0}, {0.6, 0.5, 0.0, 0.0}, {1.0, 1.0, 1.0, 1.0}, {0.8, 0.7, 0.5, 0.5},
};

// Bridges, persistent and transient situation: "ständige Lasten" ... "Temperatur",
// accidental action, earthquake. The other situations take sup 1.0 (0.0 in the last two
// rows) and the same inf.
constexpr double kBridgeGamma0[NAD_EC0_BRIDGE_ROWS][2] = {
    {1.35, 1.0}, {1.0, 1.0}, {1.0, 1.0}, {1.2, 1.0}, {1.2, 0.0}, {1.35, 0.0}, {1.5, 0.0}, {1.5, 0.0},
    {1.45, 0.0}, {1.2, 0.0}, {1.5, 0.0}, {1.5, 0.0}, {1.5, 0.0}, {0.0, 0.0}, {0.0, 0.0},
};

// Rows are identified by position alone, here and in the file. Inserting one changes the layout of
// the body and needs a new version step in the reader.
constexpr double kRoadPsi[NAD_EC0_ROAD_ROWS][3] = {
    {0.75, 0.75, 0.0}, {0.4, 0.4, 0.0}, {0.4, 0.4, 0.0}, {0.0, 0.75, 0.0}, {0.0, 0.0, 0.0},
    {0.0, 0.4, 0.0},   {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, {0.6, 0.2, 0.0},  {0.8, 0.0, 0.0},
    {1.0, 0.0, 0.0},   {0.6, 0.6, 0.5}, {0.8, 0.0, 0.0}, {1.0, 0.0, 1.0},
};

constexpr double kFootPsi[NAD_EC0_FOOT_ROWS][3] = {
    {0.4, 0.4, 0.0}, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, {0.3, 0.2, 0.0},
    {0.6, 0.6, 0.5}, {0.8, 0.0, 0.0}, {1.0, 0.0, 1.0},
};

// ψ1 of rows 0, 1 and 8 stands for the track-dependent factor "a".
constexpr double kRailPsi[NAD_EC0_RAIL_ROWS][3] = {
    {0.8, -0.1, 0.0}, {0.8, -0.1, 0.0}, {0.0, 1.0, 0.0}, {1.0, 0.0, 0.0}, {1.0, 1.0, 0.0},
    {1.0, 0.8, 0.0},  {0.8, 0.5, 0.0},  {1.0, 1.0, 0.0}, {0.8, -0.2, 0.0}, {0.8, 0.5, 0.0},
    {0.8, 0.8, 0.0},  {0.8, 0.8, 0.0},  {0.8, 0.8, 0.0}, {0.8, 0.8, 0.0},  {0.8, 0.8, 0.0},
    {0.8, 0.8, 0.0},  {0.8, 0.8, 0.0},  {0.8, 0.7, 0.0}, {0.8, 0.7, 0.0},  {0.8, 0.7, 0.0},
    {0.8, 0.7, 0.0},  {0.8, 0.7, 0.0},  {0.8, 0.7, 0.0}, {0.8, 0.6, 0.0},  {0.8, 0.5, 0.0},
    {0.8, 0.5, 0.0},  {0.75, 0.5, 0.0}, {1.0, 0.0, 0.0}, {0.6, 0.6, 0.5},  {0.8, 0.0, 0.0},
    {1.0, 0.0, 1.0},
};

// Factors by number of tracks. The negative ψ1 entries in kRailPsi are not resolved in this code:
// they are set, written, read and compared as ordinary numbers.
constexpr double kRailTracksPsi[3] = {0.8, 0.7, 0.6};

// The row of the bridge factors that bodies of version 3 or less do not carry: the
// footbridge traffic, which takes the road traffic factors.
constexpr int kBridgeRowFoot = 7;
constexpr int kBridgeRowRoad = 6;

// Assigned by the reader when the body ends after the building part, so such a record can be told
// from pure defaults, which have version 0.
constexpr int kVersionWithoutVersionLine = 2;
constexpr int kVersionFootbridgeRow = 4;  // bodies from this version carry 15 bridge rows
constexpr int kVersionPsi2E = 5;          // bodies from this version carry ψ2E

// Free-format numbers: a number that cannot be read leaves its member as it was.
void Get(FILE* f, double& v) {
    // Text such as "abc" stays in the stream, so each following call stops at it too and the
    // remaining members keep their values.
    double t;
    if (std::fscanf(f, "%lf", &t) == 1) v = t;
}

void Get_Pair(FILE* f, double (&pair)[2]) {
    Get(f, pair[0]);
    Get(f, pair[1]);
}

template <int R>
void Get_Triples(FILE* f, double (&rows)[R][3]) {
    for (auto& row : rows)
        for (double& v : row) Get(f, v);
}

// Factors with two decimals, more where a value has them (see NAD_Real).
void Put_Factors(FILE* f, std::initializer_list<double> values, const char* end) {
    for (double v : values) std::fprintf(f, " %s", NAD_Real(v, 2).c_str());
    std::fprintf(f, "%s", end);
}

void Put_Pair(FILE* f, const double (&pair)[2]) { Put_Factors(f, {pair[0], pair[1]}, "\n"); }

void Put_Triple(FILE* f, const double (&row)[3]) { Put_Factors(f, {row[0], row[1], row[2]}, "\n"); }

template <int R>
void Put_Triples(FILE* f, const double (&rows)[R][3]) {
    for (const auto& row : rows) Put_Triple(f, row);
}

// Any value of two equally shaped tables beyond the tolerance.
template <typename T>
bool Differs(const T& a, const T& b) {
    // Descends one array dimension per call until single numbers are left: building_gamma goes
    // through 4 situations, 7 rows and 2 values, at most 56 comparisons. Both arguments share the
    // type T, so tables of different shape do not compile.
    if constexpr (std::is_array_v<T>) {
        for (std::size_t i = 0; i < std::extent_v<T>; ++i)
            if (Differs(a[i], b[i])) return true;
        return false;
    } else {
        return !NAD_Within_Tolerance(a, b);
    }
}

// Relies on p->version being set already. For each situation it takes 15 pairs from version 4 on
// and 14 pairs before that; a wrong choice would shift all the ψ tables behind it.
void Read_Bridge_Gamma(FILE* f, NAD_EC0_PARAMS* p) {
    for (auto& situation : p->bridge_gamma) {
        if (p->version > 3) {
            for (auto& row : situation) Get_Pair(f, row);
            continue;
        }
        // 14 rows without the footbridge traffic.
        for (int row = 0; row < NAD_EC0_BRIDGE_ROWS; ++row)
            if (row != kBridgeRowFoot) Get_Pair(f, situation[row]);
        // Row 7 is filled rather than left alone: if the old body has 1.5 and 0.0 for road
        // traffic, the footbridge row gets 1.5 and 0.0 too.
        situation[kBridgeRowFoot][NAD_EC0_SUP] = situation[kBridgeRowRoad][NAD_EC0_SUP];
        situation[kBridgeRowFoot][NAD_EC0_INF] = situation[kBridgeRowRoad][NAD_EC0_INF];
    }
}

} // namespace

void Init_NAD_EC0_Parameter(NAD_EC0_PARAMS* p) {
    if (!p) return;
    std::memset(p, 0, sizeof *p);
    // The byte copies need constant tables of the same shape as the members. Both take their row
    // counts from the same constants; if a count is raised without adding a row of values, the new
    // row is zero.
    std::memcpy(p->building_gamma, kBuildingGamma, sizeof kBuildingGamma);
    std::memcpy(p->building_psi, kBuildingPsi, sizeof kBuildingPsi);
    for (int s = 0; s < 4; ++s) {
        for (int row = 0; row < NAD_EC0_BRIDGE_ROWS; ++row) {
            const bool no_factor = row >= 13;  // accidental action and earthquake
            // Row 6 gets sup 1.5 in situation 0 and 1.0 in the other three, with inf 0.0
            // throughout; rows 13 and 14 keep 0.0 in all four.
            p->bridge_gamma[s][row][NAD_EC0_SUP] = s == 0 || no_factor ? kBridgeGamma0[row][0] : 1.0;
            p->bridge_gamma[s][row][NAD_EC0_INF] = kBridgeGamma0[row][1];
        }
    }
    std::memcpy(p->road_psi, kRoadPsi, sizeof kRoadPsi);
    std::memcpy(p->foot_psi, kFootPsi, sizeof kFootPsi);
    std::memcpy(p->rail_psi, kRailPsi, sizeof kRailPsi);
    std::memcpy(p->rail_tracks_psi, kRailTracksPsi, sizeof kRailTracksPsi);
}

void Write_NAD_EC0_Parameter(FILE* f, const NAD_EC0_PARAMS* p) {
    if (!f || !p) return;
    for (const auto& situation : p->building_gamma)
        for (const auto& row : situation) Put_Pair(f, row);
    // Only three of the four columns go here, 36 numbers in all, because the reader expects no ψ2E
    // at this place. That column follows at the very end.
    for (const auto& c : p->building_psi) Put_Factors(f, {c[0], c[1], c[2]}, "\n");
    // Writes the constant and not p->version, since the body has the newest layout whatever was
    // read before. A record read from version 3 goes out as version 5, with its filled footbridge
    // row.
    std::fprintf(f, " %d\n", NAD_EC0_VERSION);
    for (const auto& situation : p->bridge_gamma)
        for (const auto& row : situation) Put_Pair(f, row);
    Put_Triples(f, p->road_psi);
    Put_Triples(f, p->foot_psi);
    Put_Triples(f, p->rail_psi);
    Put_Triple(f, p->rail_tracks_psi);
    for (const auto& c : p->building_psi) Put_Factors(f, {c[NAD_EC0_PSI2E]}, "");
}

// Two version numbers are at work: block_version covers the building part and comes from the
// collection's sub-block line, while p->version covers the bridge part and comes from the body
// itself.
int Read_NAD_EC0_Parameter(FILE* f, NAD_EC0_PARAMS* p, int nad_form) {
    if (!f || !p) return 0;
    // Stays 1 for the annex-file form, where no section is searched, so all four building
    // situations are read there.
    int block_version = 1;
    if (!nad_form && NAD_Find_Section(f, " Lastfaktoren", NAD_COLLECTION_STOP, &block_version) != 1) {
        if (NAD_Verbose) std::printf(" EC0:            (failed)\n");
        return 0;
    }
    if (NAD_Verbose) std::printf(" EC0: version=%2d  (ok)\n", block_version);
    for (auto& row : p->building_gamma[NAD_EC0_PERSISTENT]) Get_Pair(f, row);
    if (block_version > 0) {
        for (int s = NAD_EC0_ACCIDENTAL; s <= NAD_EC0_SERVICEABILITY; ++s)
            for (auto& row : p->building_gamma[s]) Get_Pair(f, row);
    }
    for (auto& c : p->building_psi)
        for (int k = NAD_EC0_PSI0; k <= NAD_EC0_PSI2; ++k) Get(f, c[k]);
    // Bodies without a version line end here.
    p->version = kVersionWithoutVersionLine;
    int version;
    // A missing number is no error: the building part has been read by then, and the bridge
    // members and ψ2E keep what they held.
    if (std::fscanf(f, "%d", &version) != 1) return 1;
    // Must be stored before the bridge factors are read, because the row count depends on it.
    p->version = version;
    Read_Bridge_Gamma(f, p);
    Get_Triples(f, p->road_psi);
    Get_Triples(f, p->foot_psi);
    Get_Triples(f, p->rail_psi);
    for (double& v : p->rail_tracks_psi) Get(f, v);
    // For older bodies the ψ2E column is not derived from ψ2. After the defaults, the first
    // category would keep 0.3 even if the body brought another ψ2.
    if (p->version >= kVersionPsi2E) {
        for (auto& c : p->building_psi) Get(f, c[NAD_EC0_PSI2E]);
    }
    return 1;
}

int Compare_NAD_EC0_Parameter(const NAD_EC0_PARAMS* a, const NAD_EC0_PARAMS* b) {
    // Comes before the null test, so two null parts count as equal.
    if (a == b) return 0;
    if (!a || !b) return 1;
    if (Differs(a->building_gamma, b->building_gamma) || Differs(a->bridge_gamma, b->bridge_gamma) ||
        Differs(a->road_psi, b->road_psi) || Differs(a->foot_psi, b->foot_psi) ||
        Differs(a->rail_psi, b->rail_psi) || Differs(a->rail_tracks_psi, b->rail_tracks_psi) ||
        Differs(a->building_psi, b->building_psi))
        return 1;
    return 0;
}

void Copy_NAD_EC0_Parameter(NAD_EC0_PARAMS* dst, const NAD_EC0_PARAMS* src) {
    if (!dst || !src || dst == src) return;
    // The assignment below overwrites the whole record, so the version is saved first and put back
    // afterwards. It describes the body last read into dst, not the factors copied in.
    const int version = dst->version;
    *dst = *src;
    dst->version = version;
}
