// The six bridge schemes: their input values and what distinguishes them.
#include "core_charset.h"
#include "lastschema_bruecke_schemes.h"
#include "module_state.h"

BRUECKE_INPUT Bruecke_Input_Initial(int footway) {
    // The braces zero every member first, so load kinds not named below start switched off, such
    // as G3, earth pressure and wind.
    BRUECKE_INPUT in{};
    for (int i : {BRUECKE_G1, BRUECKE_G2, BRUECKE_VORSP_NACHTR, BRUECKE_SENKUNG_WAHRSCH, BRUECKE_TEMPERATUR})
        in.loads[i] = 1;
    in.loads[BRUECKE_GEHWEG] = footway;
    // Fills the whole table, not just the two lanes in use, so a lane added later starts with 20
    // positions too.
    for (auto& model : in.positions)
        for (double& p : model) p = 20;
    in.prestress_cases = 1;
    in.lanes = 2;
    in.spans = 2;
    in.axes = 3;
    in.girders = 1;
    in.earthquake_cases = 0;
    in.special_cases = 0;
    // These two match the values above, 2 lanes and a bonded prestress kind switched on.
    in.drawn_lanes = 2;
    in.drawn_prestress = 1;
    return in;
}

BRUECKE_INPUT Strassenbruecke_EC_Input = Bruecke_Input_Initial(1);
BRUECKE_INPUT Eisenbahnbruecke_EC_Input = Bruecke_Input_Initial(1);
// Footway loads start off in the DIN road and rail schemes: their toggle list lacks index 11, so a
// 1 could not be switched off on the page and Traffic would create the folder on every run.
BRUECKE_INPUT Strassenbruecke_DIN_Input = Bruecke_Input_Initial(0);
BRUECKE_INPUT Gehwegbruecke_DIN_Input = Bruecke_Input_Initial(1);
BRUECKE_INPUT Gehwegbruecke_EC_Input = Bruecke_Input_Initial(1);
BRUECKE_INPUT Eisenbahnbruecke_DIN_Input = Bruecke_Input_Initial(0);

namespace {

// A fresh start of the program (the test runner's before each case) begins with the
// initial values.
const bool bruecke_reset = Register_Module_State_Reset([] {
    // The arguments must equal those of the definitions above, or a reset would start from other
    // values than the first run.
    Strassenbruecke_EC_Input = Bruecke_Input_Initial(1);
    Eisenbahnbruecke_EC_Input = Bruecke_Input_Initial(1);
    Strassenbruecke_DIN_Input = Bruecke_Input_Initial(0);
    Gehwegbruecke_DIN_Input = Bruecke_Input_Initial(1);
    Gehwegbruecke_EC_Input = Bruecke_Input_Initial(1);
    Eisenbahnbruecke_DIN_Input = Bruecke_Input_Initial(0);
});

// Each toggle macro fills two members, the index list and its length, which must agree. The list's
// order is the order on the page: 12 and 13 follow 5 to keep the four prestress kinds together.
#define EC_TOGGLES {0, 1, 2, 3, 4, 5, 12, 13, 6, 7, 8, 9, 10, 11}, 14
#define DIN_TOGGLES {0, 1, 2, 4, 5, 6, 7, 8, 9, 10}, 10
#define RAIL_ROWS                                                                                                 \
    {"Anzahl UIC71-Stellungen in Spur %d", "Anzahl SW/0-Stellungen in Spur %d", "Anzahl SW/2-Stellungen in Spur %d"}

} // namespace

// The static object is built on the first call and holds a pointer to the input, not its values,
// so page and generator see later edits and resets. Input rows and position folders meet through
// the model number: tandem is 0, LM3 is 1.
const Bruecke_Schema& Strassenbruecke_EC_Schema() {
    static const Bruecke_Schema s{
        &Strassenbruecke_EC_Input, true, "Anzahl Spuren",
        {"Anzahl Tandem-Stellungen in Spur %d", "Anzahl LM3-Stellungen in Spur %d", nullptr}, EC_TOGGLES,
        "Eg Hauptträger"_ct, false,
        "Restflächenlasten (2.5 kN/m2)"_ct, "p=2.5 HT%d, Feld%d, links", "p=2.5 HT%d, Feld%d, rechts", false,
        "Gehweg (Feld %d, links)", "Gehweg (Feld %d, rechts)", false,
        Bruecke_Traffic::Road,
        {{"Tandem-Laststellungen HS%d", 17, 0, "HS%d (Tandem %d)"}, {"LM3-Laststellungen HS%d", 20, 1, "HS%d (LM3 %d)"}}, 2};
    return s;
}

// No position folders are given here, because Rail_Tracks brings its own table of models.
const Bruecke_Schema& Eisenbahnbruecke_EC_Schema() {
    static const Bruecke_Schema s{
        &Eisenbahnbruecke_EC_Input, true, "Anzahl Gleise", RAIL_ROWS, EC_TOGGLES,
        "Eg Hauptträger"_ct, false,
        "Restflächenlasten (3.0 kN/m2)"_ct, "p=2.5 HT%d, Feld%d, links", "p=2.5 HT%d, Feld%d, rechts", false,
        "Gehweg (Feld %d, links)", "Gehweg (Feld %d, rechts)", false,
        Bruecke_Traffic::Rail, {}, 0};
    return s;
}

// A single model is in use, so row 0 alone has a label and a folder. G1 gets a load case per main
// girder, hence the "%d" in its name.
const Bruecke_Schema& Strassenbruecke_DIN_Schema() {
    static const Bruecke_Schema s{
        &Strassenbruecke_DIN_Input, false, "Anzahl Spuren", {"Anzahl SLW-Stellungen in Spur %d", nullptr, nullptr},
        DIN_TOGGLES,
        "Eg (HT %d)", true,
        "Restflächenlasten (3.0 kN/m2)"_ct, "p=3.0 HT%d, Feld%d, links", "p=3.0 HT%d, Feld%d, rechts", false,
        "Gehweg (Feld %d, links)", "Gehweg (Feld %d, rechts)", false,
        Bruecke_Traffic::Road, {{"SLW-Laststellungen HS%d", 17, 0, "HS%d (SLW %d)"}, {}}, 1};
    return s;
}

// The null lane label keeps lane and position fields off the page, and the null area load folder
// makes Traffic skip that part. Footway loads run per girder and span: 1 girder and 2 spans give 4
// load cases.
const Bruecke_Schema& Gehwegbruecke_DIN_Schema() {
    static const Bruecke_Schema s{
        &Gehwegbruecke_DIN_Input, false, nullptr, {nullptr, nullptr, nullptr}, {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11}, 11,
        "Eg (HT %d)", true,
        nullptr, nullptr, nullptr, false,
        "Gehweg HT%d Feld%d links", "Gehweg HT%d Feld%d rechts", true,
        Bruecke_Traffic::None, {}, 0};
    return s;
}

// Differs from the DIN foot bridge in its single G1 load case, the full toggle list and, through
// the Eurocode flag, the earthquake count.
const Bruecke_Schema& Gehwegbruecke_EC_Schema() {
    static const Bruecke_Schema s{
        &Gehwegbruecke_EC_Input, true, nullptr, {nullptr, nullptr, nullptr}, EC_TOGGLES,
        "Eg Hauptträger"_ct, false,
        nullptr, nullptr, nullptr, false,
        "Gehweg HT%d Feld%d links", "Gehweg HT%d Feld%d rechts", true,
        Bruecke_Traffic::None, {}, 0};
    return s;
}

// The area loads run per span alone, so their names hold one "%d": 2 spans give 4 load cases
// whatever the girder count.
const Bruecke_Schema& Eisenbahnbruecke_DIN_Schema() {
    static const Bruecke_Schema s{
        &Eisenbahnbruecke_DIN_Input, false, "Anzahl Gleise", RAIL_ROWS, DIN_TOGGLES,
        "Eg (HT)", false,
        "Restflächenlasten (3.0 kN/m2)"_ct, "p=3.0 (Feld %d, links)", "p=3.0 (Feld %d, rechts)", true,
        "Gehweg (Feld %d, links)", "Gehweg (Feld %d, rechts)", false,
        Bruecke_Traffic::Rail, {}, 0};
    return s;
}

#undef EC_TOGGLES
#undef DIN_TOGGLES
#undef RAIL_ROWS

// The labels stand in the order of the `loads` indices, not of the page; a new kind needs its
// label at its own index.
const char* Bruecke_Load_Label(int index) {
    static const char* const kLabels[BRUECKE_LOADS] = {
        "Eigengewicht G1",
        "Eigengewicht G2",
        "Eigengewicht G3",
        "hor. Erddruck aus Bodeneigengewicht",
        "Vorspannung mit sofortigem Verbund",
        "Vorspannung mit nachträgl. Verbund"_ct,
        "wahrscheinliche Stützensenkung"_ct,
        "mögliche Stützensenkung"_ct,
        "Lagerwechsel",
        "Temperatur",
        "Windlasten",
        "Gehwegflächenlasten"_ct,
        "Vorspannung ohne Verbund",
        "externe Vorspannung",
    };
    return index >= 0 && index < BRUECKE_LOADS ? kLabels[index] : "";
}

void Lastschema_Strassenbruecke_EC_Sheet(int area, int mode) { Bruecke_Sheet(Strassenbruecke_EC_Schema(), area, mode); }
void Lastschema_Eisenbahnbruecke_EC_Sheet(int area, int mode) { Bruecke_Sheet(Eisenbahnbruecke_EC_Schema(), area, mode); }
void Lastschema_Strassenbruecke_DIN_Sheet(int area, int mode) { Bruecke_Sheet(Strassenbruecke_DIN_Schema(), area, mode); }
void Lastschema_Gehwegbruecke_DIN_Sheet(int area, int mode) { Bruecke_Sheet(Gehwegbruecke_DIN_Schema(), area, mode); }
void Lastschema_Gehwegbruecke_EC_Sheet(int area, int mode) { Bruecke_Sheet(Gehwegbruecke_EC_Schema(), area, mode); }
void Lastschema_Eisenbahnbruecke_DIN_Sheet(int area, int mode) { Bruecke_Sheet(Eisenbahnbruecke_DIN_Schema(), area, mode); }

// These take no arguments, as LASTSCHEMA_GENERATE_FCT demands; the values come from the global
// input the schema points to.
void Generate_Lastschema_Strassenbruecke_EC() { Bruecke_Generate(Strassenbruecke_EC_Schema()); }
void Generate_Lastschema_Eisenbahnbruecke_EC() { Bruecke_Generate(Eisenbahnbruecke_EC_Schema()); }
void Generate_Lastschema_Strassenbruecke_DIN() { Bruecke_Generate(Strassenbruecke_DIN_Schema()); }
void Generate_Lastschema_Gehwegbruecke_DIN() { Bruecke_Generate(Gehwegbruecke_DIN_Schema()); }
void Generate_Lastschema_Gehwegbruecke_EC() { Bruecke_Generate(Gehwegbruecke_EC_Schema()); }
void Generate_Lastschema_Eisenbahnbruecke_DIN() { Bruecke_Generate(Eisenbahnbruecke_DIN_Schema()); }
