// The constant bridge factor sets A to I of the selection, and the building blocks that
// every set uses.
#include "design/bruecken_faktoren.h"
#include "design/bruecken_saetze.h"

namespace {

// Bridge kinds of a row.
constexpr int kStrasse = 1 << BRUECKE_STRASSE;
// Each kind is one bit, so a row can name several kinds with | and be tested with a single &. This
// needs small, distinct, non-negative enum values.
constexpr int kFuss = 1 << BRUECKE_FUSS;
constexpr int kBahn = 1 << BRUECKE_BAHN;
constexpr int kAlle = kStrasse | kFuss | kBahn;

constexpr BRUECKEN_WERTE kEins = {1, 1, 1, 1};
// Differs from BRUECKEN_NULL only in its ψ of 1; the γ values are zero in both.
constexpr BRUECKEN_WERTE kOhneGamma = {1, 1, 0, 0};
constexpr BRUECKEN_WERTE kOberer = {1, 1, 1, 0}; // unfavourable only

// One row of a constant set: the codes first..last on the bridge kinds given. A code
// that no row of its set names takes no part.
struct KONSTANTE_ZEILE {
    // Both ends belong to the range; a single code is written with von equal to bis.
    int von;
    int bis;
    int arten;
    BRUECKEN_WERTE werte;
};

// 110, 111 and 121 have no row and so give zeros. Of the traffic codes, 115 to 118 count only on
// road bridges and 123 to 125 only on railway bridges, while 113 leaves out footbridges.
constexpr KONSTANTE_ZEILE kSatzA[] = {
    {101, 104, kAlle, kEins},
    {107, 107, kAlle, kEins},
    {127, 127, kAlle, kEins},
    {105, 106, kAlle, {1, 1, 0.9, 0.9}},
    {126, 126, kAlle, {1, 1, 0.9, 0.9}},
    {108, 108, kAlle, {1, 1, 0.4, 0}},
    {109, 109, kAlle, kOhneGamma},
    {119, 119, kAlle, kOhneGamma},
    {112, 112, kAlle, kOberer},
    {114, 114, kAlle, kOberer},
    {120, 120, kAlle, kOberer},
    {113, 113, kStrasse | kBahn, kOberer},
    {115, 118, kStrasse, kOberer},
    {122, 125, kBahn, kOberer},
};
// Only 105, 106, 126, 127 and the upper side of 107 carry a γ. The row order is free because the
// ranges do not overlap.
constexpr KONSTANTE_ZEILE kSatzC[] = {
    {101, 104, kAlle, kOhneGamma}, {108, 109, kAlle, kOhneGamma},
    {112, 112, kAlle, kOhneGamma}, {114, 114, kAlle, kOhneGamma},
    {105, 106, kAlle, kEins},      {126, 127, kAlle, kEins},
    {107, 107, kAlle, kOberer},    {113, 113, kStrasse | kBahn, kOhneGamma},
};
constexpr KONSTANTE_ZEILE kSatzD[] = {
    {101, 106, kAlle, kEins},      {126, 127, kAlle, kEins},
    {107, 107, kAlle, kOberer},    {114, 114, kAlle, kOberer},
    {108, 109, kAlle, kOhneGamma}, {112, 112, kAlle, kOhneGamma},
    {120, 120, kAlle, kOhneGamma}, {113, 113, kStrasse | kBahn, kOberer},
    {115, 118, kStrasse, kOberer}, {122, 125, kBahn, kOberer},
};
// Just 101, 105, 106, 126 and 127 have a γ other than 0. 107 to 109 have no row here.
constexpr KONSTANTE_ZEILE kSatzE[] = {
    {101, 101, kAlle, kEins},
    {105, 106, kAlle, kEins},
    {126, 127, kAlle, kEins},
    {102, 104, kAlle, kOhneGamma},
    {110, 112, kAlle, kOhneGamma},
    {114, 114, kAlle, kOhneGamma},
    {119, 120, kAlle, kOhneGamma},
    {113, 113, kStrasse | kBahn, kOhneGamma},
    {117, 118, kStrasse | kBahn, kOhneGamma},
};
// 119 has ψ 0 as leading and 1 as accompanying action, with γ 0 in either role.
constexpr KONSTANTE_ZEILE kSatzF[] = {
    {101, 103, kAlle, kEins},        {105, 106, kAlle, kEins},
    {126, 127, kAlle, kEins},        {104, 104, kAlle, kOhneGamma},
    {110, 112, kAlle, kOhneGamma},   {114, 114, kAlle, kOhneGamma},
    {120, 120, kAlle, kOhneGamma},   {113, 113, kStrasse | kBahn, kOhneGamma},
    {119, 119, kAlle, {0, 1, 0, 0}},
};
// Rows with {1, 0, ...} count only as leading action, since their accompanying ψ is 0. 113 and 114
// keep ψ 1 in both roles, with the upper γ halved to 0.5.
constexpr KONSTANTE_ZEILE kSatzG[] = {
    {101, 103, kAlle, kEins},          {105, 106, kAlle, kEins},
    {126, 127, kAlle, kEins},          {104, 104, kAlle, kOhneGamma},
    {112, 112, kAlle, kOhneGamma},     {107, 107, kAlle, {1, 0, 1, 0}},
    {108, 108, kAlle, {1, 0, 0.4, 0}}, {113, 113, kStrasse | kBahn, {1, 1, 0.5, 0}},
    {114, 114, kAlle, {1, 1, 0.5, 0}}, {115, 118, kStrasse, {1, 0, 0.5, 0}},
    {120, 120, kAlle, kOberer},        {122, 125, kBahn, {1, 0, 0.5, 0}},
};
// The temperature codes part ways here: 110 has γ 0 while 111 counts with the upper factor 1, so
// they cannot share a row as in sets E, F and I.
constexpr KONSTANTE_ZEILE kSatzH[] = {
    {101, 106, kAlle, kEins},          {126, 127, kAlle, kEins},      {107, 107, kAlle, kOberer},
    {111, 112, kAlle, kOberer},        {114, 114, kAlle, kOberer},    {120, 120, kAlle, kOberer},
    {108, 108, kAlle, {1, 1, 0.4, 0}}, {110, 110, kAlle, kOhneGamma}, {113, 113, kStrasse | kBahn, kOberer},
    {115, 118, kStrasse, kOberer},     {122, 125, kBahn, kOberer},
};
// Matches set D except for 110 to 112, which count here with the upper factor 1. A change to the
// rows they share probably concerns both sets.
constexpr KONSTANTE_ZEILE kSatzI[] = {
    {101, 106, kAlle, kEins},      {126, 127, kAlle, kEins},
    {107, 107, kAlle, kOberer},    {110, 112, kAlle, kOberer},
    {114, 114, kAlle, kOberer},    {108, 109, kAlle, kOhneGamma},
    {120, 120, kAlle, kOhneGamma}, {113, 113, kStrasse | kBahn, kOberer},
    {115, 118, kStrasse, kOberer}, {122, 125, kBahn, kOberer},
};

// The first row whose range holds the code decides, even if it excludes the current kind. For 116
// on a railway bridge, set A stops at the row 115 to 118, finds the rail bit unset and returns
// zeros. A code must therefore not be split over two rows by bridge kind.
template <int N> BRUECKEN_WERTE Aus_Tabelle(const KONSTANTE_ZEILE (&satz)[N], int code) {
    // Turns the current kind into the same bit form as the arten column.
    const int art = 1 << Bruecken_Stand().art;
    for (const KONSTANTE_ZEILE& z : satz)
        if (Im_Bereich(code, z.von, z.bis)) return (z.arten & art) ? z.werte : BRUECKEN_NULL;
    return BRUECKEN_NULL;
}

// Set B reads the settlement and temperature factors of the record, and the settlement
// that may occur gives way to one that does (code 108).
BRUECKEN_WERTE Satz_B(int code) {
    // The record must exist, as the pointer is dereferenced before any code is examined.
    const BRUECKEN_FAKTOREN& f = *Bruecken_Faktoren();
    const BRUECKEN_WERTE verkehr = {1, 1, 1.75, 0};
    switch (code) {
    case 101:
    case 102:
    case 103:
    // The lower factor stays 1, so permanent actions still count where they relieve, unlike
    // traffic with its lower factor 0.
    case 104: return {1, 1, 1.75, 1};
    case 105:
    case 106:
    case 126:
    case 127: return kEins;
    case 107:
        if (Bruecken_Stand().lastfaelle_108 > 0) return BRUECKEN_NULL;
        // The scale itself serves as the upper γ, with no table value to multiply as in Grundsatz;
        // temperature below works the same way.
        return {1, 1, f.k_settlement, 0};
    case 108: return {1, 1, f.k_settlement, 0};
    case 109: return kOhneGamma;
    case 110:
    case 111: return {1, 1, f.k_temperature, 0};
    case 112:
    case 114:
    case 120: return verkehr;
    // Footbridges get zeros for 113 but the full 1.75 for 114 just above.
    case 113: return Bruecken_Je_Art(verkehr, BRUECKEN_NULL, verkehr);
    case 115:
    case 116:
    case 117:
    case 118: return Bruecken_Je_Art(verkehr, BRUECKEN_NULL, BRUECKEN_NULL);
    case 119: return kOberer;
    case 122:
    case 123:
    case 124:
    case 125: return Bruecken_Je_Art(BRUECKEN_NULL, BRUECKEN_NULL, verkehr);
    // Reached by 121 and by codes outside 101 to 127.
    default: return BRUECKEN_NULL;
    }
}

} // namespace

void Bruecken_Schreiben(const BRUECKEN_WERTE& w, double* psi_lead, double* psi_acc, double* gamma_sup,
                        double* gamma_inf) {
    // Each pointer is tested by itself, so a caller can ask for a single value and pass null for
    // the rest.
    if (psi_lead) *psi_lead = w.psi_lead;
    if (psi_acc) *psi_acc = w.psi_acc;
    if (gamma_sup) *gamma_sup = w.gamma_sup;
    if (gamma_inf) *gamma_inf = w.gamma_inf;
}

BRUECKEN_WERTE Bruecken_Je_Art(const BRUECKEN_WERTE& road, const BRUECKEN_WERTE& foot, const BRUECKEN_WERTE& rail) {
    switch (Bruecken_Stand().art) {
    case BRUECKE_FUSS: return foot;
    case BRUECKE_BAHN: return rail;
    // Any kind other than foot and rail counts as road, so a further kind would silently take the
    // road values until it gets a case here.
    default: return road;
    }
}

bool Bruecken_Vorspannung_Oben(int code, BRUECKEN_WERTE* w) {
    const BRUECKEN_STAND& s = Bruecken_Stand();
    switch (code) {
    case 105: *w = {1, 1, s.p_plus[0], s.p_plus[0]}; return true;
    case 106: *w = {1, 1, s.p_plus[1], s.p_plus[1]}; return true;
    // The only code of the three with a separate lower value, P- of entry 0; 105 and 106 repeat P+
    // for both bounds.
    case 126: *w = {1, 1, s.p_plus[0], s.p_minus[0]}; return true;
    // Leaves *w as it was, so a caller's start value survives for other codes.
    default: return false;
    }
}

bool Ist_Bruecken_Code(int code) { return Im_Bereich(code, 101, 127); }

// B is the one set computed in code, because it needs factors of the record and the count of 108
// load cases. An unknown letter, lower case included, gives the same zeros as a code without a
// part.
BRUECKEN_WERTE Bruecken_Konstanter_Satz(char satz, int code) {
    switch (satz) {
    case 'A': return Aus_Tabelle(kSatzA, code);
    case 'B': return Satz_B(code);
    case 'C': return Aus_Tabelle(kSatzC, code);
    case 'D': return Aus_Tabelle(kSatzD, code);
    case 'E': return Aus_Tabelle(kSatzE, code);
    case 'F': return Aus_Tabelle(kSatzF, code);
    case 'G': return Aus_Tabelle(kSatzG, code);
    case 'H': return Aus_Tabelle(kSatzH, code);
    case 'I': return Aus_Tabelle(kSatzI, code);
    default: return BRUECKEN_NULL;
    }
}
