// The six bridge generators: the structures of their initial values, the cases their
// description names, every load kind on, and the bytes of the names.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core_charset.h"
#include "einw_fresh.h"
#include "lastschema_bruecke.h"
#include "lastschema_dump.h"

namespace {

using Lines = std::vector<std::string>;

// Dump_Name turns blanks into underscores, so the expected names have to go through Padded, which
// ends in the same replacement. A raw literal with a blank in it would never match.
std::string Br_Name_Of(const EINW_LASTFALL* lf) { return Dump_Name(lf->name); }

// Names come out in list order and the tests compare the whole sequence, so a load case created at
// the wrong place fails just as a wrong name does.
Lines Br_Lastfall_Names() {
    Lines out;
    for (const EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next) out.push_back(Br_Name_Of(lf));
    return out;
}

Lines Br_Folder_Names() {
    Lines out;
    for (const EINW_ORDNER* o = Einw_Model.ordner.first; o; o = o->next) out.push_back(Dump_Name(o->name));
    return out;
}

Lines Br_Action_Names() {
    Lines out;
    for (const EINW_DATA* e = Einw_Model.einwirkungen.first; e; e = e->next) out.push_back(Dump_Name(e->name));
    return out;
}

// Action and load case names are compared at a width of 24. Padded fills shorter names but also
// cuts longer ones, so a new literal has to stay within 24 bytes; "p=2.5 HT1, Feld1, rechts" uses
// them all.
Lines Br_P24(std::initializer_list<const char*> names) {
    Lines out;
    for (const char* n : names) out.push_back(Padded(n, 24));
    return out;
}

// Folder names are wider, 31 bytes. Literals with umlauts take the _ct conversion before padding,
// because the width counts bytes: "Gehwegflächenlasten (5.0 kN/m2)" fills the 31 exactly only when
// the ä is a single byte.
Lines Br_P31(std::initializer_list<const char*> names) {
    Lines out;
    for (const char* n : names) out.push_back(Padded(n, 31));
    return out;
}

class LastschemaBruecke : public EinwFresh {};

TEST_F(LastschemaBruecke, RoadBridgeEurocodeWithItsInitialValues) {
    // Any value other than 5 will do here; it makes the check after the run prove that the
    // generator sets the view itself.
    Einw_View_Standard = 0;
    Generate_Lastschema_Strassenbruecke_EC();
    EXPECT_EQ(Einw_View_Standard, 5);
    // Each line gives number, id, name, kind (k), category (c) and tree state (t). The folder
    // lines below refer to the actions by these numbers, so a5 there means Verkehrslasten.
    EXPECT_EQ(Dump_Actions(), (Lines{"1 id1 " + Padded("ständige Lasten"_ct, 24) + " k1 c1 t2",
                                     "2 id2 " + Padded("Vorspannung", 24) + " k5 c10 t2",
                                     "3 id3 " + Padded("Stützensenkung"_ct, 24) + " k2 c10 t2",
                                     "4 id4 " + Padded("Temperaturlasten", 24) + " k2 c9 t2",
                                     "5 id5 " + Padded("Verkehrslasten", 24) + " k2 c5 t2"}));
    // A folder line gives kind, subtype, parent folder and action number. Lanes nest three deep:
    // "alternative Spuren" holds "Hauptspur 1", which holds the overload, tandem and LM3 folders.
    // Nine folders up to "alternative Spuren" plus four per lane make 17.
    const Lines folders = Dump_Folders();
    const Lines expected_folders = {
        Padded("G1", 31) + " k2 s0 in - a1 t2",
        Padded("G2", 31) + " k2 s1 in - a1 t2",
        Padded("mit nachträglichem Verbund"_ct, 31) + " k2 s5 in - a2 t2",
        Padded("wahrsch. Stützensenkung"_ct, 31) + " k2 s6 in - a3 t2",
        Padded("gleichmäßige Temperatur"_ct, 31) + " k2 s9 in - a4 t2",
        Padded("ungleichmäßige Temperatur"_ct, 31) + " k2 s10 in - a4 t2",
        Padded("Restflächenlasten (2.5 kN/m2)"_ct, 31) + " k2 s12 in - a5 t2",
        Padded("Gehwegflächenlasten (5.0 kN/m2)"_ct, 31) + " k2 s13 in - a5 t2",
        Padded("alternative Spuren", 31) + " k2 s14 in - a5 t2",
        Padded("Hauptspur 1", 31) + " k2 s15 in " + Padded("alternative Spuren", 31) + " a5 t2",
        Padded("Flächenüberlasten HS1"_ct, 31) + " k2 s16 in " + Padded("Hauptspur 1", 31) + " a5 t2",
        Padded("Tandem-Laststellungen HS1", 31) + " k2 s17 in " + Padded("Hauptspur 1", 31) + " a5 t2",
        Padded("LM3-Laststellungen HS1", 31) + " k2 s20 in " + Padded("Hauptspur 1", 31) + " a5 t2",
        Padded("Hauptspur 2", 31) + " k2 s15 in " + Padded("alternative Spuren", 31) + " a5 t2",
        Padded("Flächenüberlasten HS2"_ct, 31) + " k2 s16 in " + Padded("Hauptspur 2", 31) + " a5 t2",
        Padded("Tandem-Laststellungen HS2", 31) + " k2 s17 in " + Padded("Hauptspur 2", 31) + " a5 t2",
        Padded("LM3-Laststellungen HS2", 31) + " k2 s20 in " + Padded("Hauptspur 2", 31) + " a5 t2",
    };
    EXPECT_EQ(folders, expected_folders);
    // This has to stop the test on a mismatch, because the names below are read by fixed index up
    // to 102 and a shorter list would be read past its end.
    ASSERT_EQ(Einw_Model.lastfaelle.count, 103);
    const Lines names = Br_Lastfall_Names();
    // These 22 names are the 19 load cases before the lanes, the two span overloads of HS1 and its
    // first tandem position. In the residual loads the side changes fastest, then the span.
    const Lines first = Br_P24({"Eg Hauptträger"_ct, "Eg Kappen", "Eg Belag", "Vorsp.m.ntr.Verbund 1",
                             "wahrsch. Δs (Achse 1)"_ct, "wahrsch. Δs (Achse 2)"_ct, "wahrsch. Δs (Achse 3)"_ct,
                             "Temperatur T+", "Temperatur T-", "Temperatur ΔT+"_ct, "Temperatur ΔT-"_ct,
                             "p=2.5 HT1, Feld1, links", "p=2.5 HT1, Feld1, rechts", "p=2.5 HT1, Feld2, links",
                             "p=2.5 HT1, Feld2, rechts", "Gehweg (Feld 1, links)", "Gehweg (Feld 1, rechts)",
                             "Gehweg (Feld 2, links)", "Gehweg (Feld 2, rechts)", "Überlast HS1 (Feld 1)"_ct,
                             "Überlast HS1 (Feld 2)"_ct, "HS1 (Tandem 1)"});
    EXPECT_EQ(Lines(names.begin(), names.begin() + 22), first);
    // The block of HS1 starts at index 19: overloads at 19 and 20, tandem positions at 21 to 40,
    // LM3 positions at 41 to 60. HS2 repeats these 42 entries at 61 to 102.
    EXPECT_EQ(names[40], Padded("HS1 (Tandem 20)", 24));
    EXPECT_EQ(names[41], Padded("HS1 (LM3 1)", 24));
    EXPECT_EQ(names[61], Padded("Überlast HS2 (Feld 1)"_ct, 24));
    EXPECT_EQ(names[102], Padded("HS2 (LM3 20)", 24));
    // Numbers and ids run 1 .. 103; temperature load cases are alternatives in group 1.
    int n = 1;
    for (const EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next, ++n) {
        EXPECT_EQ(lf->number, n);
        EXPECT_EQ(lf->id, n);
        // Three self-weight, one prestress and three settlement cases take the numbers 1 to 7, so
        // the four temperature cases are 8 to 11. Type 2 marks an alternative load case.
        const bool temperature = n >= 8 && n <= 11;
        EXPECT_EQ(lf->type, temperature ? 2 : 1) << n;
        EXPECT_EQ(lf->group, 1);
    }
    // The Greek capital delta is the byte 0xA3.
    EXPECT_EQ(static_cast<unsigned char>(Einw_Model.lastfaelle.first->next->next->next->next->name[9]), 0xA3);
}

// Compares counts instead of full dumps. They are written as sums, one term per block of loads, so
// that a wrong total can be traced to its block.
TEST_F(LastschemaBruecke, EverySchemeWithItsInitialValues) {
    struct Case {
        const char* scheme;
        // A plain function pointer is enough, since a generator takes no arguments and reads the
        // global input of its scheme.
        void (*generate)();
        int actions, folders, lastfaelle;
    };
    // The order of the rows matters: the name checks after the loop read the model that the last
    // row, railway DIN, leaves behind.
    const Case cases[] = {
        // road EC: G 3, prestress 1, settlement 3, temperature 4, residual 4, footway 4,
        // two lanes of 2 overloads, 20 tandem and 20 LM3 positions
        {"road EC", Generate_Lastschema_Strassenbruecke_EC, 5, 17, 3 + 1 + 3 + 4 + 4 + 4 + 2 * 42},
        // railway EC: two tracks of 20 UIC71, SW/0 and SW/2 positions
        {"railway EC", Generate_Lastschema_Eisenbahnbruecke_EC, 5, 6 + 2 + 2 * 4, 19 + 2 * 60},
        // road DIN: no footway; G1 per girder; two lanes of 2 overloads and 20 SLW positions
        {"road DIN", Generate_Lastschema_Strassenbruecke_DIN, 5, 6 + 1 + 1 + 2 * 3, 11 + 4 + 2 * 22},
        // footbridges: no lanes, footway per girder and span
        {"foot DIN", Generate_Lastschema_Gehwegbruecke_DIN, 5, 7, 11 + 4},
        {"foot EC", Generate_Lastschema_Gehwegbruecke_EC, 5, 7, 11 + 4},
        // railway DIN: no footway, residual areas per span only
        {"railway DIN", Generate_Lastschema_Eisenbahnbruecke_DIN, 5, 6 + 1 + 2 * 4, 11 + 4 + 2 * 60},
    };
    for (const Case& c : cases) {
        // The expected counts cover one run alone, so each scheme has to start from an empty
        // model.
        Free_All_Einwirkungen();
        c.generate();
        EXPECT_EQ(Einw_Model.einwirkungen.count, c.actions) << c.scheme;
        EXPECT_EQ(Einw_Model.ordner.count, c.folders) << c.scheme;
        EXPECT_EQ(Einw_Model.lastfaelle.count, c.lastfaelle) << c.scheme;
        EXPECT_EQ(Einw_Model.imperfektionen.count, 0) << c.scheme;
        // The bridge schemes write no group names, unlike the building and steel schemes, even
        // though the temperature cases of the road bridge are alternatives in group 1.
        for (int g = 0; g < EINW_GROUP_COUNT; ++g) EXPECT_STREQ(Get_Altgroup_Text(g), "") << c.scheme;
        // Every folder is bridge-specific and belongs to an action.
        for (const EINW_ORDNER* o = Einw_Model.ordner.first; o; o = o->next) {
            EXPECT_EQ(o->kind, EINW_ORDNER_BRUECKE) << c.scheme;
            EXPECT_NE(o->action, nullptr) << c.scheme;
        }
    }
    // The model is still that of railway DIN. Index 11 is the first residual load after 11 general
    // cases, and index 15 the first track position after the 4 residual ones.
    EXPECT_EQ(Br_Folder_Names().back(), Padded("SW/2-Laststellungen Gleis 2", 31));
    EXPECT_EQ(Br_Lastfall_Names()[0], Padded("Eg (HT)", 24));
    EXPECT_EQ(Br_Lastfall_Names()[11], Padded("p=3.0 (Feld 1, links)", 24));
    EXPECT_EQ(Br_Lastfall_Names()[15], Padded("Gleis 1: UIC71 (1)", 24));
}

TEST_F(LastschemaBruecke, EdgeCasesOfTheGenerators) {
    struct Case {
        const char* what;
        // Points at the global that generate reads, and change edits it in place, so input and
        // generate in a row must belong to the same scheme.
        BRUECKE_INPUT* input;
        void (*generate)();
        std::function<void(BRUECKE_INPUT&)> change;
        Lines actions, folders, lastfaelle;  // names
    };
    // Clears the load switches and the counts but leaves positions alone. A row that turns lanes
    // on again therefore has to set the positions it depends on.
    auto all_off = [](BRUECKE_INPUT& in) {
        for (int& l : in.loads) l = 0;
        in.girders = in.spans = in.lanes = in.axes = 0;
        in.prestress_cases = in.earthquake_cases = in.special_cases = 0;
    };
    // The action Verkehrslasten appears in every row, even with all loads off. The road and
    // railway rows also list the folder for residual areas, without load cases, while the
    // footbridge rows do not.
    const Case cases[] = {
        {"road EC, everything off", &Strassenbruecke_EC_Input, Generate_Lastschema_Strassenbruecke_EC, all_off,
         Br_P24({"Verkehrslasten"}), Br_P31({"Restflächenlasten (2.5 kN/m2)"_ct, "alternative Spuren"}), {}},
        {"foot DIN, everything off", &Gehwegbruecke_DIN_Input, Generate_Lastschema_Gehwegbruecke_DIN, all_off,
         Br_P24({"Verkehrslasten"}), {}, {}},
        {"foot EC, everything off", &Gehwegbruecke_EC_Input, Generate_Lastschema_Gehwegbruecke_EC, all_off,
         Br_P24({"Verkehrslasten"}), {}, {}},
        {"railway EC, track 1 without SW positions", &Eisenbahnbruecke_EC_Input, Generate_Lastschema_Eisenbahnbruecke_EC,
         [all_off](BRUECKE_INPUT& in) {
             all_off(in);
             in.lanes = 2;
             // The first index is the load model, 0 for UIC71 and 1 for SW/0, the second the
             // track. A count of 0 leaves out the folder as well as the load cases, whereas the -3
             // below still creates the folder.
             in.positions[0][0] = 2;
             in.positions[1][0] = 0;
             in.positions[2][0] = 0;
             in.positions[0][1] = 0;
             in.positions[1][1] = -3;  // a folder without load cases
             in.positions[2][1] = 0;
         },
         Br_P24({"Verkehrslasten"}),
         Br_P31({"Restflächenlasten (3.0 kN/m2)"_ct, "Gleis 1", "UIC71-Laststellungen Gleis 1", "Gleis 2",
              "SW/0-Laststellungen Gleis 2"}),
         Br_P24({"Gleis 1: UIC71 (1)", "Gleis 1: UIC71 (2)"})},
        {"road DIN, two special load cases; earthquakes are no DIN load", &Strassenbruecke_DIN_Input,
         Generate_Lastschema_Strassenbruecke_DIN,
         [all_off](BRUECKE_INPUT& in) {
             all_off(in);
             // Special load cases bring an action of their own after Verkehrslasten and a folder
             // of their own. The three earthquake cases must leave no trace in any of the lists.
             in.special_cases = 2;
             in.earthquake_cases = 3;
         },
         Br_P24({"Verkehrslasten", "außergewöhnliche Lasten "_ct}),
         Br_P31({"Restflächenlasten (3.0 kN/m2)"_ct, "alternative Spuren", "Sonderlasten"}),
         Br_P24({"Sonderlast (1)", "Sonderlast (2)"})},
        {"road DIN without girders", &Strassenbruecke_DIN_Input, Generate_Lastschema_Strassenbruecke_DIN,
         [all_off](BRUECKE_INPUT& in) {
             all_off(in);
             // G1 is created once per girder in this scheme, so with no girders its action and
             // folder appear but stay without load cases, and the two spans change nothing.
             in.loads[BRUECKE_G1] = 1;
             in.spans = 2;
         },
         Br_P24({"ständige Lasten"_ct, "Verkehrslasten"}),
         Br_P31({"G1", "Restflächenlasten (3.0 kN/m2)"_ct, "alternative Spuren"}), {}},
        {"foot EC, earthquakes and special loads", &Gehwegbruecke_EC_Input, Generate_Lastschema_Gehwegbruecke_EC,
         [all_off](BRUECKE_INPUT& in) {
             all_off(in);
             // A fractional count goes up to the next whole number, so 1.5 gives "Erdbeben (1)"
             // and "Erdbeben (2)". Earthquake and special loads share one action but have separate
             // folders.
             in.earthquake_cases = 1.5;
             in.special_cases = 1;
         },
         Br_P24({"Verkehrslasten", "außergewöhnliche Lasten "_ct}), Br_P31({"Lasten aus Erdbeben", "Sonderlasten"}),
         Br_P24({"Erdbeben (1)", "Erdbeben (2)", "Sonderlast (1)"})},
        {"railway DIN, twelve tracks count as nine", &Eisenbahnbruecke_DIN_Input, Generate_Lastschema_Eisenbahnbruecke_DIN,
         [all_off](BRUECKE_INPUT& in) {
             all_off(in);
             in.lanes = 12;
             // Since all_off keeps the positions, they are cleared here; otherwise position
             // folders would appear between the nine track folders.
             for (auto& model : in.positions)
                 for (double& p : model) p = 0;
         },
         Br_P24({"Verkehrslasten"}),
         Br_P31({"Restflächenlasten (3.0 kN/m2)"_ct, "Gleis 1", "Gleis 2", "Gleis 3", "Gleis 4", "Gleis 5", "Gleis 6",
              "Gleis 7", "Gleis 8", "Gleis 9"}),
         {}},
    };
    for (const Case& c : cases) {
        Free_All_Einwirkungen();
        // The input goes back right after the run because rows share inputs: road DIN and foot EC
        // each occur twice, and every change is meant to start from the initial values.
        BRUECKE_INPUT saved = *c.input;
        c.change(*c.input);
        c.generate();
        *c.input = saved;
        EXPECT_EQ(Br_Action_Names(), c.actions) << c.what;
        EXPECT_EQ(Br_Folder_Names(), c.folders) << c.what;
        EXPECT_EQ(Br_Lastfall_Names(), c.lastfaelle) << c.what;
        EXPECT_EQ(Einw_View_Standard, 5) << c.what;
    }
}

TEST_F(LastschemaBruecke, RoadBridgeWithEveryLoadKind) {
    // A reference, so the edits below reach the global that the generator reads.
    BRUECKE_INPUT& in = Strassenbruecke_EC_Input;
    for (int& l : in.loads) l = 1;
    in.lanes = 1;
    // In the road scheme the first index is 0 for tandem and 1 for LM3 positions, so one of each
    // gives "HS1 (Tandem 1)" and "HS1 (LM3 1)".
    in.positions[0][0] = 1;
    in.positions[1][0] = 1;
    in.axes = 1;
    in.spans = 1;
    // Residual loads count girders, spans and sides: 2 * 1 * 2 = 4 cases. The footway loads ignore
    // the girders and stay at 1 * 2 = 2.
    in.girders = 2;
    // The count applies to each of the four kinds of prestress separately, so 2 gives eight load
    // cases.
    in.prestress_cases = 2;
    in.earthquake_cases = 1;
    in.special_cases = 1;
    Generate_Lastschema_Strassenbruecke_EC();
    EXPECT_EQ(Br_Action_Names(), Br_P24({"ständige Lasten"_ct, "Vorspannung", "Stützensenkung"_ct, "Temperaturlasten",
                                   "Windlasten", "Verkehrslasten", "außergewöhnliche Lasten "_ct}));
    EXPECT_EQ(Br_Folder_Names(),
              Br_P31({"G1", "G2", "G3", "horizontaler Erddruck", "mit sofortigem Verbund", "mit nachträglichem Verbund"_ct,
                   "ohne Verbund", "Extern", "wahrsch. Stützensenkung"_ct, "mögliche Stützensenkung"_ct, "Lagerwechsel",
                   "gleichmäßige Temperatur"_ct, "ungleichmäßige Temperatur"_ct, "alternative Windlasten",
                   "Restflächenlasten (2.5 kN/m2)"_ct, "Gehwegflächenlasten (5.0 kN/m2)"_ct, "alternative Spuren",
                   "Hauptspur 1", "Flächenüberlasten HS1"_ct, "Tandem-Laststellungen HS1", "LM3-Laststellungen HS1",
                   "Lasten aus Erdbeben", "Sonderlasten"}));
    EXPECT_EQ(Br_Lastfall_Names(),
              Br_P24({"Eg Hauptträger"_ct, "Eg Kappen", "Eg Belag", "Eg Lärmschutzwand"_ct, "aus EG Boden + Auflast",
                   "Vorsp.m.sof.Verbund 1", "Vorsp.m.sof.Verbund 2", "Vorsp.m.ntr.Verbund 1", "Vorsp.m.ntr.Verbund 2",
                   "Vorsp. ohne Verbund 1", "Vorsp. ohne Verbund 2", "Vorspannung extern 1", "Vorspannung extern 2",
                   "wahrsch. Δs (Achse 1)"_ct, "mögliche Δs (Achse 1)"_ct, "Lagerwechsel (Achse 1)", "Temperatur T+",
                   "Temperatur T-", "Temperatur ΔT+"_ct, "Temperatur ΔT-"_ct, "Wind von links", "Wind von rechts",
                   "p=2.5 HT1, Feld1, links", "p=2.5 HT1, Feld1, rechts", "p=2.5 HT2, Feld1, links",
                   "p=2.5 HT2, Feld1, rechts", "Gehweg (Feld 1, links)", "Gehweg (Feld 1, rechts)",
                   "Überlast HS1 (Feld 1)"_ct, "HS1 (Tandem 1)", "HS1 (LM3 1)", "Erdbeben (1)", "Sonderlast (1)"}));
    // The wind load cases are alternatives, the prestress action has category 10, the
    // exceptional one kind 6 and category 11.
    const EINW_LASTFALL* wind = Einw_Model.lastfaelle.first;
    while (std::string(wind->name).rfind("Wind von links", 0) != 0) wind = wind->next;
    EXPECT_EQ(wind->type, 2);
    EXPECT_EQ(Einw_Model.einwirkungen.last->kind, 6);
    EXPECT_EQ(Einw_Model.einwirkungen.last->category, 11);
    // The DIN schemes know no unbonded or external prestress.
    Free_All_Einwirkungen();
    BRUECKE_INPUT& din = Strassenbruecke_DIN_Input;
    for (int& l : din.loads) l = 0;
    // With the other switches off, a prestress action could only come from these two.
    // Verkehrslasten is created regardless, so it has to be the sole action.
    din.loads[BRUECKE_VORSP_OHNE] = din.loads[BRUECKE_VORSP_EXTERN] = 1;
    din.lanes = 0;
    Generate_Lastschema_Strassenbruecke_DIN();
    EXPECT_EQ(Br_Action_Names(), Br_P24({"Verkehrslasten"}));
}

} // namespace
