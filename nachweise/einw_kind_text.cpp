/*
 * Turns the kind and category numbers of an action into a fixed German description, chosen by the
 * view standard that is set globally. Einw_Kind_Text selects one helper per standard; the helpers
 * share several texts and differ in how finely they tell the kinds apart. A combination without a
 * description gives a placeholder and not null, so the result can be printed without a check. The
 * bridge folder names are a separate table indexed by subtype, and there an unknown subtype does
 * give null.
 */
#include "einw_kind_text.h"

#include "core_charset.h"
#include "einwirkungen.h"

namespace {

const char* const kUnknown = "????????";

// Variable actions by category 1..11.
const char* Variable_Text(int category) {
    switch (category) {
    case 1: return "veränderliche Nutzlasten in Wohn-, Büroräumen"_ct;
    // With 57 characters the longest of the kind texts, which is the value of EINW_KIND_TEXT_MAX.
    // A longer text needs a larger constant, as Get_Lastfall_Info bounds its copy by it.
    case 2: return "veränderliche Nutzlasten in Versammlungs-, Verkaufsräumen"_ct;
    case 3: return "veränderliche Nutzlasten in Lagerräumen"_ct;
    case 4: return "veränderliche Verkehrslasten - Fahrzeuge bis 30 kN"_ct;
    case 5: return "veränderliche Verkehrslasten - Fahrzeuge bis 160 kN"_ct;
    case 6: return "veränderliche Dachlasten"_ct;
    case 7: return "veränderliche Schneelasten"_ct;
    case 8: return "veränderliche Windlasten"_ct;
    case 9: return "veränderliche Temperaturlasten"_ct;
    case 10: return "veränderliche Baugrundsetzungen"_ct;
    case 11: return "sonstige veränderliche Einwirkungen"_ct;
    default: return kUnknown;
    }
}

const char* Permanent_Text() { return "ständige Lasten"_ct; }
const char* Variable_Plain_Text() { return "veränderliche Lasten"_ct; }
const char* Special_Text() { return "Sonderlast für außergewöhnliche Bemessungssituation"_ct; }

// DIN 1055-100 / Eurocode: every kind described in full.
const char* Standard0_Text(int kind, int category) {
    switch (kind) {
    case 1: return Permanent_Text();
    case 2: return Variable_Text(category);
    case 3: return "Flüssigkeitsdruck/Maschinenlasten (γ=1.35)"_ct;
    // Only categories 9 to 11 have a text for this kind. Category 9 reads "Zwang aus Temperatur"
    // here, but "veränderliche Temperaturlasten" under kind 2.
    case 4:
        switch (category) {
        case 9: return "Zwang aus Temperatur";
        case 10: return "Zwang aus Baugrundsetzungen";
        case 11: return "Zwang aus sonstigen Einwirkungen";
        default: return kUnknown;
        }
    case 5: return "Vorspannung";
    case 6: return Special_Text();
    case 7: return "Erdbebenlast";
    default: return kUnknown;
    }
}

// Eurocode: kinds 2 to 5 by the categories the standard distinguishes.
const char* Standard1_Text(int kind, int category) {
    switch (kind) {
    case 1: return Permanent_Text();
    // The four kinds read alike; the category alone decides.
    case 2: case 3: case 4: case 5:
        switch (category) {
        case 1: case 2: case 3: case 7: case 8: return Variable_Text(category);
        // Categories without a wording of their own here share that of category 11: category 9
        // gives "sonstige veränderliche Einwirkungen". Values outside 1 to 11 still get the
        // placeholder.
        case 4: case 5: case 6: case 9: case 10: case 11: return Variable_Text(11);
        default: return kUnknown;
        }
    case 6: return Special_Text();
    default: return kUnknown;
    }
}

const char* Standard2_Text(int kind) {  // DIN 18800
    if (kind == 1) return Permanent_Text();
    if (kind >= 2 && kind <= 5) return Variable_Plain_Text();
    // Kind 6 keeps its own text here, while standards 3 and 4 count it among the plain variable
    // loads.
    if (kind == 6) return Special_Text();
    return kUnknown;
}

const char* Standard3_Text(int kind) {  // DIN 1045 (1988)
    if (kind == 1) return Permanent_Text();
    // The only kind besides 1 that this standard names separately; it has to be left out of the
    // list in the next line.
    if (kind == 4) return "Zwangslasten";
    if (kind == 2 || kind == 3 || kind == 5 || kind == 6) return Variable_Plain_Text();
    return kUnknown;
}

const char* Standard4_Text(int kind) {  // DIN 1052 (1988)
    if (kind == 1) return Permanent_Text();
    if (kind >= 2 && kind <= 6) return Variable_Plain_Text();
    return kUnknown;
}

} // namespace

const char* Einw_Kind_Text(int kind, int category) {
    // The standard is read at each call, so a text kept from before a change of Einw_View_Standard
    // no longer fits the current view.
    switch (Einw_View_Standard) {
    case 1: return Standard1_Text(kind, category);
    case 2: return Standard2_Text(kind);
    case 3: return Standard3_Text(kind);
    case 4: return Standard4_Text(kind);
    // The bridge standard steers superposition through the folders; its actions keep
    // the full descriptions of standard 0.
    default: return Standard0_Text(kind, category);
    }
}

const char* Einw_Bruecken_Typ_Text(int subtype) {
    // The position in the table is the subtype: 0 is "Eigengewicht G1", 8 "Lagerwechsel", 26
    // "externe Vorspannung". Inserting or reordering names would rename existing folders. If
    // EINW_BRUECKEN_TYPEN grew without a new name, the last places would be null.
    static constexpr const char* kNames[EINW_BRUECKEN_TYPEN] = {
        "Eigengewicht G1",
        "Eigengewicht G2",
        "Eigengewicht G3",
        "horizontaler Erddruck",
        "Vorspannung mit sofortigem Verbund",
        "Vorspannung mit nachträgl. Verbund"_ct,
        "wahrscheinliche Stützensenkung"_ct,
        "mögliche Stützensenkung"_ct,
        "Lagerwechsel",
        "alt. gleichmäßige Temperatur"_ct,
        "alt. ungleichmäßige Temperatur"_ct,
        "alternative Windlast",
        "Restflächenlast (p=3.0 kN/m2)"_ct,
        "Gehwegflächenlast (p=5.0 kN/m2)"_ct,
        "alternative Spur",
        "Hauptspur",
        "Flächenüberlast einer Hauptspur"_ct,
        "Tandem-Stellung einer Hauptspur",
        "alternative Erdbebenlast",
        "alternative Sonderlast",
        "Fahrzeug LM3",
        "alternative Eisenbahnlasttypen",
        "alternative UIC71-Stellungen",
        "alternative SW/0-Stellungen",
        "alternative SW/2-Stellungen",
        "verbundlose Vorspannung",
        "externe Vorspannung",
    };
    return subtype >= 0 && subtype < EINW_BRUECKEN_TYPEN ? kNames[subtype] : nullptr;
}
