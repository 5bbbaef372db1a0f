// The generator of a bridge scheme: blocks of permanent loads, prestress, support
// settlement, temperature, wind, traffic and exceptional loads, each an action with its
// bridge-specific folders and their load cases.
#include "core_charset.h"
#include "einwirkungen.h"
#include "lastschema_bruecke_schemes.h"
#include "lastschema_generate.h"

namespace {

// Set when an object could not be made (its constructor said so): the run creates
// nothing further.
bool g_bridge_failed = false;

// The flag latches: after a failure `e` is null and the flag is set again, so later calls return
// null without creating anything.
EINW_DATA* Bridge_Action(const char* name, int kind, int category) {
    EINW_DATA* e = g_bridge_failed ? nullptr : Schema_Action(name, kind, category);
    g_bridge_failed = !e;
    return e;
}

// A null parent puts the folder directly under the action. A parent that could not be made is null
// too, but then the flag is set and nothing lands in the wrong place.
EINW_ORDNER* Bridge_Folder(const char* name, int subtype, EINW_ORDNER* parent, EINW_DATA* action) {
    EINW_ORDNER* o = g_bridge_failed ? nullptr : Schema_Folder(name, EINW_ORDNER_BRUECKE, subtype, parent, action);
    g_bridge_failed = !o;
    return o;
}

// `type` is 1 unless given; temperature and wind pass 2. Nothing is returned, since no further
// object hangs below a load case.
void Bridge_Lastfall(const char* name, EINW_DATA* action, EINW_ORDNER* folder, int type = 1) {
    if (!g_bridge_failed) g_bridge_failed = !Schema_Lastfall(name, action, folder, type, 1);
}

void Permanent(const Bruecke_Schema& s, const BRUECKE_INPUT& in) {
    const int* l = in.loads;
    // Without this exit an action with no folders would be left in the structure.
    if (!l[BRUECKE_G1] && !l[BRUECKE_G2] && !l[BRUECKE_G3] && !l[BRUECKE_ERDDRUCK]) return;
    EINW_DATA* a = Bridge_Action("ständige Lasten"_ct, 1, 1);
    if (l[BRUECKE_G1]) {
        EINW_ORDNER* f = Bridge_Folder("G1", 0, nullptr, a);
        // Per girder, the name must hold a "%d": "Eg (HT %d)" with 3 girders gives "Eg (HT 1)" to
        // "Eg (HT 3)". Otherwise it names a single load case as it stands.
        if (!s.g1_per_girder) Bridge_Lastfall(s.g1_lastfall, a, f);
        else
            for (int h = 1, n = Schema_Count(in.girders); h <= n; ++h) Bridge_Lastfall(Schema_Name(s.g1_lastfall, h), a, f);
    }
    if (l[BRUECKE_G2]) {
        EINW_ORDNER* f = Bridge_Folder("G2", 1, nullptr, a);
        Bridge_Lastfall("Eg Kappen", a, f);
        Bridge_Lastfall("Eg Belag", a, f);
    }
    if (l[BRUECKE_G3]) Bridge_Lastfall("Eg Lärmschutzwand"_ct, a, Bridge_Folder("G3", 2, nullptr, a));
    if (l[BRUECKE_ERDDRUCK]) Bridge_Lastfall("aus EG Boden + Auflast", a, Bridge_Folder("horizontaler Erddruck", 3, nullptr, a));
}

// A folder for one load kind and the name of its load cases ("%d" the running number).
struct Folder_Kind {
    int index;  // in `loads`
    const char* folder;
    int subtype;
    const char* lastfall;
};

// When one of the kinds is switched on: the action, then for each kind switched on its
// folder with n load cases.
void Kind_Block(const BRUECKE_INPUT& in, const Folder_Kind* kinds, int count, const char* action, int kind,
                int category, int n) {
    // A separate pass, since the action must exist before its folders but may be made only when at
    // least one folder will follow.
    bool any = false;
    for (int k = 0; k < count; ++k) any = any || in.loads[kinds[k].index];
    if (!any) return;
    EINW_DATA* a = Bridge_Action(action, kind, category);
    for (int k = 0; k < count; ++k) {
        if (!in.loads[kinds[k].index]) continue;
        EINW_ORDNER* f = Bridge_Folder(kinds[k].folder, kinds[k].subtype, nullptr, a);
        for (int j = 1; j <= n; ++j) Bridge_Lastfall(Schema_Name(kinds[k].lastfall, j), a, f);
    }
}

void Prestress(const Bruecke_Schema& s, const BRUECKE_INPUT& in) {
    // The order of the rows matters: a count of 2 cuts off the last two, so a DIN scheme ignores
    // their flags. With 3 cases and just the subsequent bond on, one folder gets
    // "Vorsp.m.ntr.Verbund 1" to "Vorsp.m.ntr.Verbund 3".
    const Folder_Kind kinds[] = {
        {BRUECKE_VORSP_SOFORT, "mit sofortigem Verbund", 4, "Vorsp.m.sof.Verbund %d"},
        {BRUECKE_VORSP_NACHTR, "mit nachträglichem Verbund"_ct, 5, "Vorsp.m.ntr.Verbund %d"},
        {BRUECKE_VORSP_OHNE, "ohne Verbund", 25, "Vorsp. ohne Verbund %d"},
        {BRUECKE_VORSP_EXTERN, "Extern", 26, "Vorspannung extern %d"},
    };
    // Unbonded and external prestress are loads of the Eurocode schemes only.
    Kind_Block(in, kinds, s.eurocode ? 4 : 2, "Vorspannung", 5, 10, Schema_Count(in.prestress_cases));
}

// Support settlement and bearing change: one load case per bearing axis.
void Settlement(const BRUECKE_INPUT& in) {
    // The axis count applies to each kind switched on: 3 axes with probable settlement and bearing
    // change give two folders of three load cases.
    const Folder_Kind kinds[] = {
        {BRUECKE_SENKUNG_WAHRSCH, "wahrsch. Stützensenkung"_ct, 6, "wahrsch. Δs (Achse %d)"_ct},
        {BRUECKE_SENKUNG_MOEGLICH, "mögliche Stützensenkung"_ct, 7, "mögliche Δs (Achse %d)"_ct},
        {BRUECKE_LAGERWECHSEL, "Lagerwechsel", 8, "Lagerwechsel (Achse %d)"},
    };
    Kind_Block(in, kinds, 3, "Stützensenkung"_ct, 2, 10, Schema_Count(in.axes));
}

// The load cases are fixed pairs, independent of the counts of girders, spans and axes.
void Temperature_And_Wind(const BRUECKE_INPUT& in) {
    if (in.loads[BRUECKE_TEMPERATUR]) {
        EINW_DATA* a = Bridge_Action("Temperaturlasten", 2, 9);
        EINW_ORDNER* uniform = Bridge_Folder("gleichmäßige Temperatur"_ct, 9, nullptr, a);
        Bridge_Lastfall("Temperatur T+", a, uniform, 2);
        Bridge_Lastfall("Temperatur T-", a, uniform, 2);
        EINW_ORDNER* gradient = Bridge_Folder("ungleichmäßige Temperatur"_ct, 10, nullptr, a);
        Bridge_Lastfall("Temperatur ΔT+"_ct, a, gradient, 2);
        Bridge_Lastfall("Temperatur ΔT-"_ct, a, gradient, 2);
    }
    if (in.loads[BRUECKE_WIND]) {
        EINW_DATA* a = Bridge_Action("Windlasten", 2, 8);
        EINW_ORDNER* f = Bridge_Folder("alternative Windlasten", 11, nullptr, a);
        Bridge_Lastfall("Wind von links", a, f, 2);
        Bridge_Lastfall("Wind von rechts", a, f, 2);
    }
}

// Two load cases, left and right, per span, or per main girder and span.
void Left_Right(EINW_DATA* a, EINW_ORDNER* f, const BRUECKE_INPUT& in, bool per_girder, const char* left,
                const char* right) {
    // `per_girder` must fit the name strings: with it they take two numbers, girder then span,
    // without it the span alone. 2 girders and 3 spans give 12 load cases, or 6 without it.
    const int girders = per_girder ? Schema_Count(in.girders) : 1;
    const int spans = Schema_Count(in.spans);
    for (int h = 1; h <= girders; ++h)
        for (int s = 1; s <= spans; ++s) {
            Bridge_Lastfall(per_girder ? Schema_Name(left, h, s) : Schema_Name(left, s), a, f);
            Bridge_Lastfall(per_girder ? Schema_Name(right, h, s) : Schema_Name(right, s), a, f);
        }
}

// Nests the lanes in one folder of alternatives; a lane holds its area overload beside its
// position folders. In the Eurocode road scheme the initial 2 lanes, 2 spans and 20 positions give
// 2 + 20 + 20 load cases per lane, 84 in all.
void Road_Lanes(const Bruecke_Schema& s, const BRUECKE_INPUT& in, EINW_DATA* a) {
    EINW_ORDNER* alternative = Bridge_Folder("alternative Spuren", 14, nullptr, a);
    // The generator reads the input itself and so keeps its own limit: beyond SCHEMA_LANES, the
    // index l - 1 would leave the `positions` table.
    const int lanes = Schema_Count(in.lanes) < SCHEMA_LANES ? Schema_Count(in.lanes) : SCHEMA_LANES;
    const int spans = Schema_Count(in.spans);
    for (int l = 1; l <= lanes; ++l) {
        EINW_ORDNER* lane = Bridge_Folder(Schema_Name("Hauptspur %d", l), 15, alternative, a);
        EINW_ORDNER* overload = Bridge_Folder(Schema_Name("Flächenüberlasten HS%d"_ct, l), 16, lane, a);
        for (int f = 1; f <= spans; ++f) Bridge_Lastfall(Schema_Name("Überlast HS%d (Feld %d)"_ct, l, f), a, overload);
        for (int p = 0; p < s.position_folders; ++p) {
            const Bruecke_Position_Folder& pf = s.positions[p];
            EINW_ORDNER* positions = Bridge_Folder(Schema_Name(pf.folder, l), pf.subtype, lane, a);
            for (int n = 1, count = Schema_Count(in.positions[pf.model][l - 1]); n <= count; ++n)
                Bridge_Lastfall(Schema_Name(pf.lastfall, l, n), a, positions);
        }
    }
}

void Rail_Tracks(const BRUECKE_INPUT& in, EINW_DATA* a) {
    struct Model {
        const char* folder;
        int subtype;
        const char* lastfall;
    };
    // A model's index here is also its row in `positions`, so the order must match the rail
    // schemes' input rows.
    const Model models[BRUECKE_MODELS] = {
        {"UIC71-Laststellungen Gleis %d", 22, "Gleis %d: UIC71 (%d)"},
        {"SW/0-Laststellungen Gleis %d", 23, "Gleis %d: SW/0 (%d)"},
        {"SW/2-Laststellungen Gleis %d", 24, "Gleis %d: SW/2 (%d)"},
    };
    const int tracks = Schema_Count(in.lanes) < SCHEMA_LANES ? Schema_Count(in.lanes) : SCHEMA_LANES;
    for (int t = 1; t <= tracks; ++t) {
        EINW_ORDNER* track = Bridge_Folder(Schema_Name("Gleis %d", t), 21, nullptr, a);
        for (int m = 0; m < BRUECKE_MODELS; ++m) {
            const double positions = in.positions[m][t - 1];
            // A model without positions gets no folder, whereas Road_Lanes keeps an empty one. A
            // track whose three entries are 0 still has its own folder.
            if (positions == 0) continue;
            EINW_ORDNER* f = Bridge_Folder(Schema_Name(models[m].folder, t), models[m].subtype, track, a);
            for (int n = 1, count = Schema_Count(positions); n <= count; ++n)
                Bridge_Lastfall(Schema_Name(models[m].lastfall, t, n), a, f);
        }
    }
}

// The action is made without a condition, so a foot bridge with footway loads switched off still
// gets "Verkehrslasten", with nothing below it.
void Traffic(const Bruecke_Schema& s, const BRUECKE_INPUT& in) {
    EINW_DATA* a = Bridge_Action("Verkehrslasten", 2, 5);
    if (s.t1_folder) {
        EINW_ORDNER* f = Bridge_Folder(s.t1_folder, 12, nullptr, a);
        Left_Right(a, f, in, !s.t1_per_span_only, s.t1_left, s.t1_right);
    }
    if (in.loads[BRUECKE_GEHWEG]) {
        EINW_ORDNER* f = Bridge_Folder("Gehwegflächenlasten (5.0 kN/m2)"_ct, 13, nullptr, a);
        Left_Right(a, f, in, s.t2_per_girder, s.t2_left, s.t2_right);
    }
    if (s.traffic == Bruecke_Traffic::Road) Road_Lanes(s, in, a);
    if (s.traffic == Bruecke_Traffic::Rail) Rail_Tracks(in, a);
}

void Exceptional(const Bruecke_Schema& s, const BRUECKE_INPUT& in) {
    // The DIN pages have no earthquake field, so a count in their input is not used.
    const int earthquakes = s.eurocode ? Schema_Count(in.earthquake_cases) : 0;
    const int specials = Schema_Count(in.special_cases);
    if (earthquakes <= 0 && specials <= 0) return;
    EINW_DATA* a = Bridge_Action("außergewöhnliche Lasten "_ct, 6, 11);
    if (earthquakes > 0) {
        EINW_ORDNER* f = Bridge_Folder("Lasten aus Erdbeben", 18, nullptr, a);
        for (int n = 1; n <= earthquakes; ++n) Bridge_Lastfall(Schema_Name("Erdbeben (%d)", n), a, f);
    }
    if (specials > 0) {
        EINW_ORDNER* f = Bridge_Folder("Sonderlasten", 19, nullptr, a);
        for (int n = 1; n <= specials; ++n) Bridge_Lastfall(Schema_Name("Sonderlast (%d)", n), a, f);
    }
}

} // namespace

// Clearing the flag lets a run start after a failed one. The order of the blocks is the order in
// which the actions are created. After a failure the remaining blocks still run, but their helpers
// do nothing; objects made before it are not removed here, and the view standard is set
// regardless.
void Bruecke_Generate(const Bruecke_Schema& s) {
    const BRUECKE_INPUT& in = *s.input;
    g_bridge_failed = false;
    Permanent(s, in);
    Prestress(s, in);
    Settlement(in);
    Temperature_And_Wind(in);
    Traffic(s, in);
    Exceptional(s, in);
    Einw_View_Standard = 5;
}
