/*
 * Turns a factor request (standard, limit state, situation, action number, kind, category) into
 * two ψ and two γ values, and fills the joint's load cases with them. Faktoren first lets the
 * routine of the standard pick four tables, then reads them by category and kind; standards 16 and
 * 32 go to a replaceable routine instead. Whatever selects nothing ends as four zeros and result
 * 0. Set_Lastfall_Rolle writes the request into the load case, fetches its factors through
 * Get_Lastfall_Faktoren and corrects high-altitude snow last, while variant 2 bypasses the tables.
 * Set_Einw_Faktor_Optionen adjusts a request and must therefore run before the factors are
 * fetched.
 */
#include "design/lastfall_faktoren.h"

#include <cstring>

#include "app/fram52_data.h"
#include "design/bruecken_faktoren.h"
#include "design/ec5_anhang.h"
#include "nachweise/faktoren_tabellen.h"
#include "nachweise/nchw_globals.h"
#include "nad/nad_parameter_set.h"

namespace {

// Shared by all requests of the program and read anew on each one, so a replacement takes effect
// with the next request.
FAKTOREN_NACH_ANWENDUNG_FCT Faktoren_nach_Anwendung_Fct = Faktoren_nach_Anwendung;

// Action numbers with rules of their own.
constexpr int NR_MUED = 33;            // DIN 1045 fatigue
constexpr int NR_GEBRAUCH_43 = 43;     // Eurocode: serviceability factors in the ULS request
constexpr int NR_SPEC_71 = 71;
constexpr int NR_SPEC_72 = 72;
constexpr int NR_SPEC_124 = 124;
constexpr int NR_EC1_81 = 81;          // Eurocode: accidental tables and the EC1 ψ rule
constexpr int NR_EC1_82 = 82;
constexpr int NR_EC1_224 = 224;

// Decides both the switch to the accidental tables in Waehle_Eurocode and the annex rule in
// Faktoren, so a number added here gets both.
bool Ist_EC1_Nummer(int n) { return n == NR_EC1_81 || n == NR_EC1_82 || n == NR_EC1_224; }

// The four tables chosen for a request.
struct TABELLEN {
    const double* psi_lead = nullptr;
    const double* psi_acc = nullptr;
    const double* gamma_sup = nullptr;
    const double* gamma_inf = nullptr;
    void Setze(const double* pl, const double* pa, const double* gs, const double* gi) {
        psi_lead = pl;
        psi_acc = pa;
        gamma_sup = gs;
        gamma_inf = gi;
    }
    // Zero tables still count as a choice: Gewaehlt is true afterwards, and the request comes to
    // nothing only at the zero test at the end of Faktoren.
    void Null() { Setze(Faktor_Null_Tabelle, Faktor_Null_Tabelle, Faktor_Null_Tabelle, Faktor_Null_Tabelle); }
    // Looks at the leading ψ table alone, so a branch that sets this pointer must set the other
    // three as well before Faktoren reads them.
    bool Gewaehlt() const { return psi_lead != nullptr; }
};

// The four ψ tables of a family: ψX (all 1.0), ψ0, ψ1, ψ2.
struct PSI_SATZ {
    // The callers fill this by position, so the order of the four members must not change.
    const double* x;
    const double* p0;
    const double* p1;
    const double* p2;
};

// Serviceability: the ψ tables by combination variant (1 characteristic, 2 frequent,
// 4 quasi-permanent, others zero) with the family's serviceability γ tables.
void Waehle_Gebrauch(int variante, const PSI_SATZ& psi, const double* gamma_sup, const double* gamma_inf,
                     TABELLEN& t) {
    // Compares the whole value, not single bits: variant 3 matches no case and gets zero ψ tables,
    // which drops variable actions, while kinds with a fixed ψ of 1.0 keep their γ.
    switch (variante) {
    case 1: t.Setze(psi.x, psi.p0, gamma_sup, gamma_inf); break;
    case 2: t.Setze(psi.p1, psi.p2, gamma_sup, gamma_inf); break;
    case 4: t.Setze(psi.p2, psi.p2, gamma_sup, gamma_inf); break;
    default: t.Setze(Faktor_Null_Tabelle, Faktor_Null_Tabelle, gamma_sup, gamma_inf); break;
    }
}

// Leaves t untouched for combinations it does not know, which Faktoren reads as "no factors". The
// variant plays no part in the ultimate limit state here.
void Waehle_Eurocode(const EINW_FAKTOR_DESCR& d, TABELLEN& t) {
    if (d.grenzzustand == GRENZZUSTAND_TRAG) {
        int situation = d.situation;
        // Changes only the local copy; the request keeps its situation. Number 81 in situation 1
        // thus reads ψ1 as leading and ψ2 as accompanying factor.
        if (situation == SITUATION_STAENDIG && Ist_EC1_Nummer(d.nummer)) situation = SITUATION_AUSSERGEW;
        switch (situation) {
        case SITUATION_STAENDIG:
            if (d.nummer == NR_GEBRAUCH_43) {
                // Both forms take serviceability γ; the flag only decides between ψ1/ψ2 and the ψX
                // table for leading and accompanying alike.
                if (d.flags & FAKTOR_FLAG_NR43_PSI)
                    t.Setze(Eurocode_psi_1, Eurocode_psi_2, EC_gamma_sup_gebrauch, EC_gamma_inf_gebrauch);
                else
                    t.Setze(Eurocode_psi_X, Eurocode_psi_X, EC_gamma_sup_gebrauch, EC_gamma_inf_gebrauch);
            } else {
                t.Setze(Eurocode_psi_X, Eurocode_psi_0, Eurocode_gamma_sup1_norm, Eurocode_gamma_inf1_norm);
            }
            break;
        case SITUATION_AUSSERGEW:
        case SITUATION_AUSSERGEW_2:
            t.Setze(Eurocode_psi_1, Eurocode_psi_2, Eurocode_gamma_sup1_spec, Eurocode_gamma_inf1_spec);
            break;
        case SITUATION_ERDBEBEN:
            t.Setze(EC_psi_2_erdbeben, EC_psi_2_erdbeben, EC_gamma_sup_erdbeben, EC_gamma_inf_erdbeben);
            break;
        case SITUATION_NULL:
            t.Null();
            break;
        default:
            break;
        }
    } else if (d.grenzzustand == GRENZZUSTAND_GEBRAUCH && d.situation == SITUATION_STAENDIG) {
        // Serviceability has tables only for situation 1; in another situation nothing is chosen
        // and the request yields zeros.
        Waehle_Gebrauch(d.variante, {Eurocode_psi_X, Eurocode_psi_0, Eurocode_psi_1, Eurocode_psi_2},
                        EC_gamma_sup_gebrauch, EC_gamma_inf_gebrauch, t);
    }
}

// γ tables of the accidental and seismic situations of DIN 1045, chosen by variant.
void DIN1045_Gamma_Spec(int variante, TABELLEN& t) {
    if (variante == 2) {
        t.gamma_sup = DIN1045_gamma_sup1_linear_spe1;
        t.gamma_inf = DIN1045_gamma_inf1_linear_spe1;
    } else if (variante == 4) {
        t.gamma_sup = DIN1045_gamma_sup1_linear_spe2;
        t.gamma_inf = DIN1045_gamma_inf1_linear_spe2;
    } else {
        t.gamma_sup = DIN1045_gamma_sup1_linear_spec;
        t.gamma_inf = DIN1045_gamma_inf1_linear_spec;
    }
}

void Waehle_DIN1045(const EINW_FAKTOR_DESCR& d, TABELLEN& t) {
    // Exchanges ψ0, ψ1 and ψ2 together, so ultimate and serviceability requests see the same snow
    // variant; the fatigue ψ table does not depend on it.
    const bool schnee = (d.flags & FAKTOR_FLAG_SCHNEE) != 0;
    const double* psi_0 = schnee ? DIN1045_psi_0snow : DIN1045_psi_0;
    const double* psi_1 = schnee ? DIN1045_psi_1snow : DIN1045_psi_1;
    const double* psi_2 = schnee ? DIN1045_psi_2snow : DIN1045_psi_2;
    if (d.grenzzustand == GRENZZUSTAND_TRAG) {
        switch (d.situation) {
        case SITUATION_STAENDIG:
        // Shares the persistent tables in this family, whereas the Eurocode branch puts situation
        // 16 with the accidental ones.
        case SITUATION_AUSSERGEW_2:
            // The number is tested before the variant, so fatigue and the numbers 71, 72 and 124
            // get the same tables whatever the variant.
            if (d.nummer == NR_MUED) {
                t.Setze(DIN1045_psi_mued, DIN1045_psi_mued, DIN1045_gamma_sup1_linear_mued,
                        DIN1045_gamma_inf1_linear_mued);
            } else if (d.nummer == NR_SPEC_71 || d.nummer == NR_SPEC_72 || d.nummer == NR_SPEC_124) {
                t.Setze(psi_1, psi_2, DIN1045_gamma_sup1_linear_spec, DIN1045_gamma_inf1_linear_spec);
            } else if (d.variante == 2) {
                t.Setze(DIN1045_psi_X, psi_0, DIN1045_gamma_sup1_linear_nor1, DIN1045_gamma_inf1_linear_nor1);
            } else if (d.variante == 4) {
                t.Setze(DIN1045_psi_X, psi_0, DIN1045_gamma_sup1_linear_nor2, DIN1045_gamma_inf1_linear_nor2);
            } else {
                t.Setze(DIN1045_psi_X, psi_0, DIN1045_gamma_sup1_linear_norm, DIN1045_gamma_inf1_linear_norm);
            }
            break;
        case SITUATION_AUSSERGEW:
            // Here the four pointers are set in two steps: ψ directly, γ by variant in
            // DIN1045_Gamma_Spec. Both steps are needed for a complete choice.
            t.psi_lead = psi_1;
            t.psi_acc = psi_2;
            DIN1045_Gamma_Spec(d.variante, t);
            break;
        case SITUATION_ERDBEBEN:
            t.psi_lead = psi_2;
            t.psi_acc = psi_2;
            DIN1045_Gamma_Spec(d.variante, t);
            break;
        case SITUATION_NULL:
            t.Null();
            break;
        default:
            break;
        }
    } else if (d.grenzzustand == GRENZZUSTAND_GEBRAUCH && d.situation == SITUATION_STAENDIG) {
        Waehle_Gebrauch(d.variante, {DIN1045_psi_X, psi_0, psi_1, psi_2}, gamma_sup_gebrauch_allways,
                        gamma_inf_gebrauch_allways, t);
    }
}

void Waehle_DIN18800(const EINW_FAKTOR_DESCR& d, TABELLEN& t) {
    // The limit state is not asked in situation 1, so serviceability gets these tables too; the
    // accidental tables need the ultimate limit state. Situation 16 selects nothing.
    if (d.situation == SITUATION_STAENDIG) {
        t.Setze(DIN18800_psi_N, DIN18800_psi_H, DIN18800_gamma_sup1_norm, DIN18800_gamma_inf1_norm);
    } else if (d.situation == SITUATION_AUSSERGEW && d.grenzzustand == GRENZZUSTAND_TRAG) {
        t.Setze(DIN18800_psi_H, DIN18800_psi_H, DIN18800_gamma_sup1_spec, DIN18800_gamma_inf1_spec);
    } else if (d.situation == SITUATION_ERDBEBEN || d.situation == SITUATION_NULL) {
        t.Null();
    }
}

void Waehle_Alt(const EINW_FAKTOR_DESCR& d, TABELLEN& t) {
    // Only the upper γ table depends on the request, through numbers 1 and 2. Situation, limit
    // state and variant are ignored, so this family always has a choice.
    const double* sup = d.nummer == 1   ? gamma_altenorm_NCHW001_sup
                        : d.nummer == 2 ? gamma_altenorm_NCHW002_sup
                                        : gamma_altenorm_allways_sup;
    t.Setze(DIN1045_psi_X, DIN1045_psi_X, sup, gamma_altenorm_allways_inf);
}

// The request that stands for a null pointer.
constexpr EINW_FAKTOR_DESCR Standard_Anfrage{0, GRENZZUSTAND_TRAG, NORM_DIN1045, 2, SITUATION_STAENDIG,
                                             EINW_ART_VERAENDERLICH, 1, -1, 0, nullptr};

void Ausgeben(const double w[4], double* psi_lead, double* psi_acc, double* gamma_sup, double* gamma_inf) {
    if (psi_lead) *psi_lead = w[0];
    if (psi_acc) *psi_acc = w[1];
    if (gamma_sup) *gamma_sup = w[2];
    if (gamma_inf) *gamma_inf = w[3];
}

// The four factors of a request; 1 when it selects factors. w is zero when it does not.
int Faktoren(const EINW_FAKTOR_DESCR& d, double w[4]) {
    // Cleared first, so each early return below leaves four zeros for the caller.
    w[0] = w[1] = w[2] = w[3] = 0.0;
    if (d.norm == NORM_ANWENDUNG_1 || d.norm == NORM_ANWENDUNG_2) {
        // Kind characters up to 100 give no factors, which includes the −1 of the default request.
        if (d.art_zeichen <= 100 || Faktoren_nach_Anwendung_Fct == nullptr) return 0;
        Faktoren_nach_Anwendung_Fct(d.nummer, d.art_zeichen, static_cast<const int*>(d.override_daten), &w[0],
                                    &w[1], &w[2], &w[3]);
    } else {
        int art = d.art;
        // These two tests use the kind as given and must stay ahead of the mapping below. After
        // it, kind 7 would no longer be recognised here, and kind 99 would be dropped in the
        // seismic situation instead of counting as kind 6.
        if (art == 7 && d.situation == SITUATION_AUSSERGEW) return 0;
        if (art == EINW_ART_ERDBEBEN && d.situation == SITUATION_ERDBEBEN) return 0;
        if (art > 98 || art == 7) art = EINW_ART_ERDBEBEN;

        TABELLEN t;
        switch (d.norm) {
        case NORM_EUROCODE: Waehle_Eurocode(d, t); break;
        case NORM_DIN1045: Waehle_DIN1045(d, t); break;
        case NORM_DIN18800: Waehle_DIN18800(d, t); break;
        case NORM_ALT: Waehle_Alt(d, t); break;
        default: break;
        }
        if (!t.Gewaehlt()) return 0;

        // These kinds are not reduced: ψ is 1.0 without a look at the category, so a category
        // outside the tables does no harm here.
        if (art == 1 || art == 3 || art == 5 || art == 6) {
            w[0] = 1.0;
            w[1] = 1.0;
        } else if (art == 2 || art == 4) {
            // Must come before Psi_Wert, since the category is the table index; 0 or a value above
            // NCHW_PSI_N ends the request with zeros.
            if (d.kategorie < 1 || d.kategorie > NCHW_PSI_N) return 0;
            w[0] = Psi_Wert(t.psi_lead, d.kategorie);
            w[1] = Psi_Wert(t.psi_acc, d.kategorie);
            if (Ist_EC1_Nummer(d.nummer)) {
                // The annex's EC1 rule: the action leads with its accompanying factor.
                const NAD_EC1_TABLES* ec1 = NAD_Get_EC1();
                if (ec1 != nullptr) {
                    // Wind follows its own mode and the other categories the general one, so wind
                    // is unaffected by psi_mode. For number 81 in the persistent ultimate request,
                    // mode 2 replaces the leading ψ1 by ψ2.
                    if (ec1->psi_mode_wind == 2 && d.kategorie == KATEGORIE_WIND)
                        w[0] = Psi_Wert(t.psi_acc, KATEGORIE_WIND);
                    else if (ec1->psi_mode == 2 && d.kategorie != KATEGORIE_WIND)
                        w[0] = w[1];
                }
            }
        } else {
            return 0;
        }
        // Uses the mapped kind: kinds 7 and 99 read the γ of kind 6.
        w[2] = Gamma_Wert(t.gamma_sup, art);
        w[3] = Gamma_Wert(t.gamma_inf, art);
    }
    // One zero in a pair is valid, as with γ_sup 1.5 and γ_inf 0.0 for a load that may be absent.
    // Only a pair that is zero on both sides voids the whole set, including values from the
    // application routine.
    if ((w[0] == 0.0 && w[1] == 0.0) || (w[2] == 0.0 && w[3] == 0.0)) {
        w[0] = w[1] = w[2] = w[3] = 0.0;
        return 0;
    }
    return 1;
}

// Role of a position: action kind, combination category, load-duration class.
struct ROLLE {
    int art;
    int kategorie;
    int kled;
};

ROLLE Rolle(const FRAM52_DATA& daten, int position, int imposed_auto, int imposed_kled) {
    switch (position) {
    case 0:
    // The category is only a filler, because Faktoren gives permanent actions a ψ of 1.0 without
    // reading it.
    case 1: return {EINW_ART_STAENDIG, KATEGORIE_WOHNEN_BUERO, 0};
    // imposed_kled is taken over unchecked, so its range is the caller's duty.
    case 2: return {EINW_ART_VERAENDERLICH, KATEGORIE_WOHNEN_BUERO, imposed_auto != 0 ? 2 : imposed_kled};
    case 3: return {EINW_ART_VERAENDERLICH, KATEGORIE_SCHNEE, daten.schnee_ueber_1000 != 0 ? 2 : 3};
    case 4: return {EINW_ART_VERAENDERLICH, KATEGORIE_WIND, EC5_Nationale_Regeln() ? 5 : 3};
    // Stands for position 5, as the caller admits only 0 to 5. Through its kind, this load case
    // gets four zeros from Faktoren in the seismic situation.
    default: return {EINW_ART_ERDBEBEN, KATEGORIE_SONSTIGE, 4};
    }
}

} // namespace

FAKTOREN_NACH_ANWENDUNG_FCT Set_Faktoren_nach_Anwendung_Fct(FAKTOREN_NACH_ANWENDUNG_FCT fct) {
    const FAKTOREN_NACH_ANWENDUNG_FCT former = Faktoren_nach_Anwendung_Fct;
    Faktoren_nach_Anwendung_Fct = fct;
    return former;
}

int Get_Teilsicherheitsbeiwerte(const EINW_FAKTOR_DESCR* descriptor, double* psi_lead, double* psi_acc,
                                double* gamma_sup, double* gamma_inf) {
    double w[4];
    const int ergebnis = Faktoren(descriptor ? *descriptor : Standard_Anfrage, w);
    Ausgeben(w, psi_lead, psi_acc, gamma_sup, gamma_inf);
    return ergebnis;
}

int Get_Lastfall_Faktoren(const EINW_FAKTOR_DESCR* descriptor, double* psi_lead, double* psi_acc,
                          double* gamma_sup, double* gamma_inf) {
    // Local copies let the zero tests see all four values even when the caller passes null for
    // some outputs.
    double w[4] = {0.0, 0.0, 0.0, 0.0};
    int ergebnis = Get_Teilsicherheitsbeiwerte(descriptor, &w[0], &w[1], &w[2], &w[3]);
    if (ergebnis != 0) {
        if (w[0] == 0.0 && w[1] == 0.0) {
            ergebnis = 0;
            w[2] = w[3] = 0.0;
        }
        if (w[2] == 0.0 && w[3] == 0.0) {
            ergebnis = 0;
            w[0] = w[1] = 0.0;
        }
    }
    Ausgeben(w, psi_lead, psi_acc, gamma_sup, gamma_inf);
    return ergebnis;
}

namespace {

// Snow at a site more than 1000 m above sea level stays longer: EN 1990 Table A1.1 gives
// it ψ0 = 0.7, ψ1 = 0.5 and ψ2 = 0.2 instead of 0.5, 0.2 and 0. The table of the
// Eurocode branch holds the lower values of category 7; the joint's altitude flag
// raises them for the snow load case. The seismic situation keeps its ψ2 of 0.5,
// which is above 0.2 already.
constexpr int kPosSchnee = 3;
constexpr double kPsi0SchneeHoch = 0.7;
constexpr double kPsi1SchneeHoch = 0.5;
constexpr double kPsi2SchneeHoch = 0.2;

void Schnee_Ueber_1000(const FRAM52_DATA& daten, int position, int situation, double faktor[4]) {
    // A γ_sup of zero marks a load case without factors; raising its ψ would leave a half-filled
    // set.
    if (position != kPosSchnee || daten.schnee_ueber_1000 == 0 || faktor[2] == 0.0) return;
    if (situation == SITUATION_STAENDIG) {
        // Only the accompanying factor changes: as leading action, snow keeps the value of the ψX
        // table. The accidental situations below replace both.
        faktor[1] = kPsi0SchneeHoch;
    } else if (situation == SITUATION_AUSSERGEW || situation == SITUATION_AUSSERGEW_2) {
        faktor[0] = kPsi1SchneeHoch;
        faktor[1] = kPsi2SchneeHoch;
    }
}

} // namespace

void Set_Lastfall_Rolle(const FRAM52_DATA& daten, FUGEN_LASTFALL& lf, int position, int situation, int variant,
                        int imposed_auto, int imposed_kled) {
    // A reference into the load case, so the request stays stored there. Flags, kind character and
    // override record are not set here and keep their former values.
    EINW_FAKTOR_DESCR& d = lf.lauf_werte;
    d.nummer = EINW_NUMMER_FUGE;
    d.grenzzustand = GRENZZUSTAND_TRAG;
    d.norm = NORM_EUROCODE;
    d.variante = variant;
    d.situation = situation;
    if (position >= 0 && position < FUGE_LASTFAELLE) {
        const ROLLE r = Rolle(daten, position, imposed_auto, imposed_kled);
        d.art = r.art;
        d.kategorie = r.kategorie;
        lf.kled = r.kled;
    }
    // Variant 2 never reaches the tables or the snow correction; its factors depend only on
    // position and on whether the situation is seismic.
    if (variant != 2) {
        Get_Lastfall_Faktoren(&d, &lf.faktor[0], &lf.faktor[1], &lf.faktor[2], &lf.faktor[3]);
        Schnee_Ueber_1000(daten, position, situation, lf.faktor);
        return;
    }
    // Fixed factors.
    const bool staendig = position == 0 || position == 1;
    // In the persistent situation self weight gets 1.1 and 0.9, snow 1.5 and 0.0. In the seismic
    // one self weight gets 1.0 and 0.95, and every position from 2 up gets zero for both γ.
    lf.faktor[0] = 1.0;
    lf.faktor[1] = 1.0;
    if (situation == SITUATION_ERDBEBEN) {
        lf.faktor[2] = staendig ? 1.0 : 0.0;
        lf.faktor[3] = staendig ? 0.95 : 0.0;
    } else {
        lf.faktor[2] = staendig ? 1.1 : 1.5;
        lf.faktor[3] = staendig ? 0.9 : 0.0;
    }
}

void Set_Lastfall_Faktoren(FRAM52_DATA& daten, int situation, int variant, int imposed_auto, int imposed_kled) {
    // The list index is the position, so reordering the list changes the roles. Entries from index
    // 6 on still get factors, computed from the kind and category they already hold.
    for (int i = 0; i < daten.lastfaelle.size(); ++i)
        Set_Lastfall_Rolle(daten, daten.lastfaelle[i], i, situation, variant, imposed_auto, imposed_kled);
}

void Set_Lastfall_Faktoren(int situation, int variant, int imposed_auto, int imposed_kled) {
    Set_Lastfall_Faktoren(Daten, situation, variant, imposed_auto, imposed_kled);
}

int Set_Einw_Faktor_Optionen(EINW_FAKTOR_DESCR* descriptor, const void* settings) {
    if (descriptor == nullptr) return 0;
    int modus = Nchw_Globals.gamma_g_set;
    int schalter = Nchw_Snow_Above_1000();
    // The record's type belongs to its owner; only the block pointer at its start is read.
    const int* optionen = nullptr;
    // Copies the pointer's bytes because the record's real type is unknown here; the record must
    // be at least one pointer long.
    if (settings != nullptr) std::memcpy(&optionen, settings, sizeof optionen);
    if (optionen != nullptr) {
        // The block replaces both general settings at once, even with zeros, and must hold at
        // least three ints.
        schalter = optionen[0];
        modus = optionen[2];
    }
    if (descriptor->grenzzustand == GRENZZUSTAND_TRAG) {
        const int bits = modus == 2 ? 2 : modus == 3 ? 4 : 1;
        // Replaces the lowest three bits and keeps the higher ones: variant 5 with mode 2 becomes
        // 5 & ~7 = 0, then 0 | 2 = 2.
        descriptor->variante = (descriptor->variante & ~7) | bits;
    }
    // Applies in either limit state and clears a flag left from an earlier call; the other flag
    // bits stay. Of the table choices above, only Waehle_DIN1045 reads it.
    if (schalter != 0)
        descriptor->flags |= FAKTOR_FLAG_SCHNEE;
    else
        descriptor->flags &= ~FAKTOR_FLAG_SCHNEE;
    return 1;
}
