/*
 * Turns the numeric codes and bit masks of a verification type into the German phrases shown to
 * the user. The functions keep no state; they match the whole value, not single bits, so a mask
 * without a case of its own gets the default text. Texts with an umlaut or ß carry the suffix _ct,
 * pure ASCII ones do not.
 */
#include "nchw_typ_texts.h"

#include "core_charset.h"
#include "nchw_manager_state.h"

// The cases 3, 5, 6 and 7 are sums of the bits 1, 2 and 4. Other mixtures have no case: 9,
// concrete with user materials, gives the default text.
const char* Nchw_Material_Text(int materials) {
    switch (materials) {
    case 1: return "Stahlbeton";
    case 2: return "Stahl";
    case 3: return "Stahlbeton und Stahl";
    case 4: return "Holz";
    case 5: return "Stahlbeton und Holz";
    case 6: return "Stahl und Holz";
    case 7: return "Stahlbeton, Stahl und Holz";
    case 8: return "benutzerdefinierte Materialien";
    case 16: return "Stahlbeton (Brückenbau)"_ct;
    case 32: return "Aluminium";
    default: return "alle Materialien";
    }
}

const char* Nchw_Comb_Text(int comb_allowed) {
    switch (comb_allowed) {
    case 1: return "selten";
    case 2: return "häufig"_ct;
    case 3: return "selten oder häufig"_ct;
    case 4: return "quasiständig"_ct;
    case 5: return "selten oder quasiständig"_ct;
    case 6: return "häufig oder quasiständig"_ct;
    case 8: return "nicht-häufig"_ct;
    default: return "frei wählbar"_ct;
    }
}

const char* Nchw_Comb_Page_Text(int comb_allowed) {
    switch (comb_allowed) {
    case 1: return "für seltene Kombinationen"_ct;
    case 2: return "für häufige Kombinationen"_ct;
    case 3: return "für seltene oder häufige Kombinationen"_ct;
    case 4: return "für quasiständige Kombinationen"_ct;
    case 5: return "für seltene oder quasiständige Kombinationen"_ct;
    case 6: return "für häufige oder quasiständige Kombinationen"_ct;
    case 8: return "für nicht-häufige Kombinationen"_ct;
    default: return "für frei wählbare Kombinationen"_ct;
    }
}

const char* Nchw_Rule_Text(int rule_allowed) {
    switch (rule_allowed) {
    case 1: return "DIN1055-100";
    case 2: return "Eurocode";
    case 4: return "DIN 18800";
    case 8: return "charakteristisch";
    case 16: return "DIN 1072";
    case 32: return "Brückenbau"_ct;
    default: return "einstellbar";
    }
}

const char* Nchw_Calc_Mode_Text(int calc_mode) {
    switch (calc_mode) {
    case 1: return "lineare Schnittgrößenberechnung"_ct;
    case 2: return "nichtlineare Schnittgrößenberechnung"_ct;
    default: return "keine Angaben";
    }
}

// The wording depends on both abilities: a type that allows extremisation but no load collectives
// has only one way left, so this line says "erforderlich" while Nchw_Lkom_Line says "nicht
// möglich". If both are possible, both lines say "erlaubt".
const char* Nchw_Extr_Line(const NCHW_TYP* type) {
    if (!Nchw_Type_Allows_Extr(type)) return "Extremierungen nicht möglich"_ct;
    return Nchw_Type_Allows_Lkom(type) ? "Extremierungen erlaubt" : "Extremierungen erforderlich";
}

const char* Nchw_Lkom_Line(const NCHW_TYP* type) {
    if (!Nchw_Type_Allows_Lkom(type)) return "Lastkollektive nicht möglich"_ct;
    return Nchw_Type_Allows_Extr(type) ? "Lastkollektive erlaubt" : "Lastkollektive erforderlich";
}

const char* Nchw_Kind_Text(int kind_allowed) {
    switch (kind_allowed) {
    case 1: return "Tragfähigkeitsnachweis"_ct;
    case 2: return "Gebrauchstauglichkeitsnachweis";
    case 3: return "frei wählbar"_ct;
    default: return "irelevant";
    }
}

// Names one chosen rule, unlike Nchw_Rule_Text, which describes the mask of allowed rules; a sum
// such as 3 therefore has no name here.
const char* Nchw_Rule_Name(int rule) {
    switch (rule) {
    case 1: return "DIN 1055-100";
    case 2: return "Eurocode";
    case 4: return "DIN 18800";
    case 8: return "\"charakteristisch\"";
    case 16: return "DIN 1072";
    case 32: return "Brückenbau"_ct;
    default: return "";
    }
}
