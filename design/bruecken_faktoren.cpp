/*
 * Picks the factors of one load case by its application number and superposition code, from tables
 * for three kinds of bridge. Faktoren_nach_Anwendung is the way in: it counts the load cases
 * concerned, refreshes the working state from the record, then hands over to one constant or
 * computed set, which writes the outputs. Two objects live as long as the program: the record,
 * which a caller may replace, and the working state, which the sets read. The state holds copies,
 * so a changed record counts only from the next preparation on. A static initializer registers the
 * selection with the verification library at program start.
 */
#include "design/bruecken_faktoren.h"

#include <algorithm>

#include "design/bruecken_saetze.h"
#include "nachweise/anwendung_faktoren.h"
#include "nachweise/einwirkungen.h"

namespace {

// Superposition codes whose load cases the preparations count.
constexpr int kCodeMoeglicheSenkung = 108; // "mögliche Stützensenkung"
constexpr int kCodeEisenbahnTypen = 122;   // "alternative Eisenbahnlasttypen"

// The first row fills gamma_ult, the second gamma_acc, both by position: a value inserted in the
// middle shifts the meaning of all that follow it.
constexpr BRUECKEN_GAMMA kGammaStrasse = {
    {1.35, 1.0, 1.5, 1.0, 1.0, 1.0, 1.5, 0.0, 1.35, 0.0, 1.5, 0.0},
    {1.0, 1.0, 0.0, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0},
};
constexpr BRUECKEN_GAMMA kGammaBahn = {
    {1.35, 1.0, 1.5, 1.0, 1.0, 1.5, 1.45, 0.0, 1.5, 0.0, 0.0, 0.0},
    {1.0, 1.0, 0.0, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0},
};

// The position in gamma and psi is the bridge kind, so the blocks must keep the order of the
// BRUECKE_ constants; the footbridge takes the road's partial factors. The four rows of a psi
// block are psi0, psi1, psi2 and psi1_nf.
constexpr BRUECKEN_FAKTOREN kStandard =
    {
        .bridge_kind = BRUECKE_STRASSE,
        .kopfwerte = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.5, 1.3, 1.5, 1.5, 1.15, 1.0, 1.15, 1.15},
        .gamma = {kGammaStrasse, kGammaStrasse, kGammaBahn},
        .psi =
            {
                // road bridge
                {{0.75, 0.4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.3, 0.8},
                 {0.75, 0.4, 0.75, 0, 0, 0, 0, 0, 0, 0, 0, 0.5, 0.6},
                 {0.2, 0.2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0, 0.5},
                 {0.8, 0.8, 0.8, 0.0, 0.8, 0, 0, 0, 0, 0, 0, 0.6, 0.8}},
                // footbridge
                {{0.4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0, 0.0},
                 {0.4, 0.0, 0.0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5, 0.6},
                 {0.2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5},
                 {0.8, 0.0, 1.0, 0.0, 0.8, 0, 0, 0, 0, 0, 0, 0.6, 0.8}},
                // railway bridge
                {{0.8, 0.8, 0.0, 1.0, 1.0, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.6, 0.8},
                 {0.8, 0.8, 0.8, 0.0, 0.8, 0.5, 0.8, 0.5, 0.8, 0.7, 0.6, 0.5, 0.6},
                 {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5},
                 {1.0, 1.0, 1.0, 0.0, 1.0, 0.8, 1.0, 1.0, 1.0, 1.0, 1.0, 0.6, 0.8}},
            },
        .psi_temp = {0.8, 0.8, 0.8},
        .psi_temp_b = {0.0, 0.0, 0.0},
        .reserve_1 = 1,
        .psi_tracks = {0.8, 0.7, 0.6},
        .r_sup_pre = 1.05,
        .r_sup_post = 1.1,
        .r_inf_pre = 0.95,
        .r_inf_post = 0.9,
        .reserve_2 = 4,
        .k_settlement = 0.4,
        .k_temperature = 0.6,
        .reserve_3 = 1.0,
        .reserve_4 = 2,
        .reserve_5 = 1,
        .reserve_6 = 10.0,
};

// A writable copy, so that the defaults survive both a replacement and the track rule. Being
// constinit, it is filled before the registration below runs as dynamic initialization.
constinit BRUECKEN_FAKTOREN g_faktoren = kStandard;
// Overwritten by each selection. ec0 and ec2 stay null until the annex preparation has run.
constinit BRUECKEN_STAND g_stand = {};

// Entries of the railway ψ1 table that the track rule rewrites.
constexpr int kGleisEintraege[] = {0, 6};

// The bridge rules of the verification library ask for the sets through its hook.
[[maybe_unused]] const bool g_fuer_nachweise_angemeldet =
    (Set_Nchw_Anwendung_Faktoren_Fct(Faktoren_nach_Anwendung), true);

} // namespace

BRUECKEN_FAKTOREN Bruecken_Faktoren_Standard() { return kStandard; }

// Points at the live record: a later replacement or track rule shows through the same pointer.
const BRUECKEN_FAKTOREN* Bruecken_Faktoren() { return &g_faktoren; }

// Also discards ψ1 values that the track rule wrote earlier; passing the defaults therefore resets
// the record.
void Set_Anwendung_Faktor_Record(BRUECKEN_FAKTOREN record) { g_faktoren = record; }

const BRUECKEN_STAND& Bruecken_Stand() { return g_stand; }

// The order matters: the kind selects the tables and decides on the track rule, and the rule must
// have changed the record before the tables are copied.
void Prepare_Bruecken_Faktoren() {
    BRUECKEN_STAND& s = g_stand;
    s.lastfaelle_122 = Count_Lastfaelle_of_Ordnerkind(kCodeEisenbahnTypen);
    // A replaced record with a kind outside the three reads the road bridge's tables.
    const int art = g_faktoren.bridge_kind;
    // Limits the index into the three-element arrays; the record's own bridge_kind stays as it was
    // handed over.
    s.art = art >= BRUECKE_STRASSE && art <= BRUECKE_BAHN ? art : BRUECKE_STRASSE;
    // A reference, not a copy: the track rule's write to g_faktoren is seen by the copying loops
    // through f.
    const BRUECKEN_FAKTOREN& f = g_faktoren;
    s.p_plus[0] = f.r_sup_pre;
    s.p_plus[1] = f.r_sup_post;
    s.p_minus[0] = f.r_inf_pre;
    s.p_minus[1] = f.r_inf_post;
    s.p_plus[2] = s.p_plus[3] = s.p_minus[2] = s.p_minus[3] = 1.0;
    // The test for a count above zero also keeps the index below from becoming -1.
    if (s.lastfaelle_122 > 0 && s.art == BRUECKE_BAHN) {
        // With the defaults, 1 load case gives 0.8, 2 give 0.7, and 5 are cut to 3 and give 0.6.
        const double psi = f.psi_tracks[std::min(s.lastfaelle_122, 3) - 1];
        // A later run that counts no such load case skips this and so keeps the value last
        // written.
        for (int k : kGleisEintraege) g_faktoren.psi[BRUECKE_BAHN].psi1[k] = psi;
    }
    // Aligned copies of the tables for the sets.
    BRUECKEN_TAFELN& t = s.tafeln;
    for (int i = 0; i < BRUECKEN_GAMMA_N; ++i) {
        t.gamma_ult[i] = f.gamma[s.art].gamma_ult[i];
        t.gamma_acc[i] = f.gamma[s.art].gamma_acc[i];
    }
    for (int i = 0; i < BRUECKEN_PSI_N; ++i) {
        t.psi0[i] = f.psi[s.art].psi0[i];
        t.psi1[i] = f.psi[s.art].psi1[i];
        t.psi2[i] = f.psi[s.art].psi2[i];
        t.psi1_nf[i] = f.psi[s.art].psi1_nf[i];
    }
    t.psi_temp = f.psi_temp[s.art];
    t.psi_temp_b = f.psi_temp_b[s.art];
}

// Leaves the bridge kind, the copied tables and the count for code 108 alone. The built-in
// preparation overwrites the prestress vectors with the record's values, so this one has to run
// after it wherever the annex's are wanted.
void Prepare_Bruecken_Faktoren_NAD() {
    BRUECKEN_STAND& s = g_stand;
    s.lastfaelle_122 = Count_Lastfaelle_of_Ordnerkind(kCodeEisenbahnTypen);
    s.ec0 = NAD_Get_EC0();
    // Dereferenced just below, so a current annex with an EC2 part must exist by now.
    s.ec2 = NAD_Get_EC2();
    s.p_plus[0] = s.ec2->r_sup_pre;
    s.p_plus[1] = s.ec2->r_sup_post;
    s.p_minus[0] = s.ec2->r_inf_pre;
    s.p_minus[1] = s.ec2->r_inf_post;
    s.p_plus[2] = s.p_plus[3] = s.p_minus[2] = s.p_minus[3] = 1.0;
}

void Bruecken_Zaehle_Senkungen() { g_stand.lastfaelle_108 = Count_Lastfaelle_of_Ordnerkind(kCodeMoeglicheSenkung); }

// ---- the selection ----

namespace {

// Applications that some callers pass as the characters "=", ">", "?", "@", "[", "\",
// "]" and "^".
constexpr int kGleich = 61, kGroesser = 62, kFrage = 63, kKlammeraffe = 64;
constexpr int kEckigAuf = 91, kRueckstrich = 92, kEckigZu = 93, kDach = 94;

// The first option value: the variant of the applications 371 to 373, 571 and 572.
int Variante(const int* options) { return options ? options[0] : 0; }

} // namespace

// Each case returns by itself, so nothing runs after the switch.
void Faktoren_nach_Anwendung(int application, int code, const int* options, double* pl, double* pa, double* gs,
                             double* gi) {
    // Both steps run for every application, even one with a constant set, so any call can trigger
    // the track rule.
    Bruecken_Zaehle_Senkungen();
    Prepare_Bruecken_Faktoren();
    const bool eingeschraenkt = Variante(options) == 2;
    // Read only after the preparation, which sets the kind.
    const bool bahn = Bruecken_Stand().art == BRUECKE_BAHN;
    switch (application) {
    case 1:
    case 2:
    case 3:
    case 311: Bruecken_Schreiben(Bruecken_Konstanter_Satz('A', code), pl, pa, gs, gi); return;
    case 301:
    case 317: Bruecken_Schreiben(Bruecken_Konstanter_Satz('B', code), pl, pa, gs, gi); return;
    case 312: Bruecken_Schreiben(Bruecken_Konstanter_Satz('C', code), pl, pa, gs, gi); return;
    case 316: Bruecken_Schreiben(Bruecken_Konstanter_Satz('D', code), pl, pa, gs, gi); return;
    case 321: Bruecken_Schreiben(Bruecken_Konstanter_Satz('E', code), pl, pa, gs, gi); return;
    case 322: Bruecken_Schreiben(Bruecken_Konstanter_Satz('F', code), pl, pa, gs, gi); return;
    case 323: Bruecken_Schreiben(Bruecken_Konstanter_Satz('G', code), pl, pa, gs, gi); return;
    case 324: Bruecken_Schreiben(Bruecken_Konstanter_Satz('H', code), pl, pa, gs, gi); return;
    case 999: Bruecken_Schreiben(Bruecken_Konstanter_Satz('I', code), pl, pa, gs, gi); return;
    case 331:
    case 336: Faktoren_331(code, pl, pa, gs, gi); return;
    case 332:
    case 337: Faktoren_332(code, pl, pa, gs, gi); return;
    case 333:
    case 338: Faktoren_333(code, pl, pa, gs, gi); return;
    // Any switch value but 1 and 2, the initial -1 included, leads to the set of 331.
    case kGleich:
        if (Faktoren_Regelschalter == 1)
            Faktoren_332(code, pl, pa, gs, gi);
        else if (Faktoren_Regelschalter == 2)
            Faktoren_333(code, pl, pa, gs, gi);
        else
            Faktoren_331(code, pl, pa, gs, gi);
        return;
    case 341:
    case 361:
    case 363:
    case 541:
    case kKlammeraffe: Faktoren_341(code, true, false, pl, pa, gs, gi); return;
    case 352: Faktoren_341(code, false, false, pl, pa, gs, gi); return;
    // Variant 2 alone sets the last flag; with any other variant 371 makes the same call as 352,
    // and likewise 372 as 353 and 373 as 355.
    case 371: Faktoren_341(code, false, eingeschraenkt, pl, pa, gs, gi); return;
    case 342: Faktoren_342(code, pl, pa, gs, gi); return;
    case 343:
    case 543:
    // The application number goes along because three numbers share this set.
    case kFrage: Faktoren_343(code, options, application, pl, pa, gs, gi); return;
    case 350:
    case 351: Faktoren_350(code, pl, pa, gs, gi); return;
    case 353:
    case kGroesser: Faktoren_353(code, false, false, pl, pa, gs, gi); return;
    case 372: Faktoren_353(code, false, eingeschraenkt, pl, pa, gs, gi); return;
    case 380: Faktoren_353(code, true, false, pl, pa, gs, gi); return;
    case 355: Faktoren_355(code, false, false, pl, pa, gs, gi); return;
    case 362: Faktoren_355(code, true, false, pl, pa, gs, gi); return;
    case 373: Faktoren_355(code, false, eingeschraenkt, pl, pa, gs, gi); return;
    case 360: Faktoren_360(code, pl, pa, gs, gi); return;
    case 364: Faktoren_364(code, pl, pa, gs, gi); return;
    case 531:
    case 536: Faktoren_531(code, pl, pa, gs, gi); return;
    case 532:
    case 537: Faktoren_532(code, pl, pa, gs, gi); return;
    case 533:
    case 538: Faktoren_533(code, pl, pa, gs, gi); return;
    // The same choice as for "=", among the sets 531 to 533.
    case kEckigAuf:
        if (Faktoren_Regelschalter == 1)
            Faktoren_532(code, pl, pa, gs, gi);
        else if (Faktoren_Regelschalter == 2)
            Faktoren_533(code, pl, pa, gs, gi);
        else
            Faktoren_531(code, pl, pa, gs, gi);
        return;
    case 542: Faktoren_542(code, pl, pa, gs, gi); return;
    case 550:
    case kDach: Faktoren_550(code, false, pl, pa, gs, gi); return;
    case 561: Faktoren_550(code, true, pl, pa, gs, gi); return;
    case 551:
    case kRueckstrich: Faktoren_551(code, false, pl, pa, gs, gi); return;
    case 562: Faktoren_562(code, true, 0, pl, pa, gs, gi); return;
    case 564: Faktoren_564(code, pl, pa, gs, gi); return;
    // Null options count as variant 0 and end in the default, where the outputs keep their old
    // contents: a caller must preset them.
    case 571:
        switch (Variante(options)) {
        case 1: Faktoren_562(code, false, 2, pl, pa, gs, gi); return;
        case 2: Faktoren_562(code, false, 1, pl, pa, gs, gi); return;
        case 3: Faktoren_550(code, false, pl, pa, gs, gi); return;
        // The one variant of 571 that depends on the bridge kind.
        case 4:
            if (bahn)
                Faktoren_562(code, false, 2, pl, pa, gs, gi);
            else
                Faktoren_550(code, false, pl, pa, gs, gi);
            return;
        default: return; // an unknown variant writes nothing
        }
    case 572:
        // Every path of the inner switch returns, so a railway bridge never reaches the second
        // one. Variant 5, for example, passes 2 to Faktoren_562 here but 3 on the other bridges,
        // while variant 4 is the same for both.
        if (bahn) {
            switch (Variante(options)) {
            case 1:
            case 2: Faktoren_551(code, false, pl, pa, gs, gi); return;
            case 3: Faktoren_551(code, true, pl, pa, gs, gi); return;
            case 4: Faktoren_550(code, false, pl, pa, gs, gi); return;
            case 5: Faktoren_562(code, false, 2, pl, pa, gs, gi); return;
            default: return;
            }
        }
        switch (Variante(options)) {
        case 1: Faktoren_562(code, false, 0, pl, pa, gs, gi); return;
        case 2:
        case 5: Faktoren_562(code, false, 3, pl, pa, gs, gi); return;
        case 3: Faktoren_562(code, false, 1, pl, pa, gs, gi); return;
        case 4: Faktoren_550(code, false, pl, pa, gs, gi); return;
        default: return;
        }
    case kEckigZu: Faktoren_93(code, options, application, pl, pa, gs, gi); return;
    // An unknown application does write, unlike an unknown variant of 571 or 572, and its result
    // does not depend on the code.
    default: Bruecken_Schreiben({1, 1, 1, 0}, pl, pa, gs, gi); return;
    }
}
