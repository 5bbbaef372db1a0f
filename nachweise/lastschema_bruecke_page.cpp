// The input page of a bridge scheme: basic values, traffic positions per lane or track,
// the load kinds to consider and the counts of prestress, earthquake and special load
// cases.
#include "core_charset.h"
#include "lastschema_bruecke_schemes.h"
#include "lastschema_generate.h"
#include "lastschema_page.h"
#include "screen_text.h"
#include "view_area.h"

namespace {

constexpr int kBridgeFieldX = 200;  // the fields stand right of their labels

void Build_Bridge_Page(const Bruecke_Schema& s, int area) {
    BRUECKE_INPUT& in = *s.input;
    const int normal = SCHEMA_FONT_NORMAL, bold = SCHEMA_FONT_BOLD;
    Schema_Page p = Schema_Page_Start(area);
    Schema_Text_Row(p, "Basiskennwerte der Brücke"_ct, bold, BLACK_CI);
    Schema_Field_Row(p, SCHEMA_FIELD_X, "Anzahl Hauptträger"_ct, &in.girders, "%2.0f", kBridgeFieldX, normal, BLACK_CI);
    Schema_Field_Row(p, SCHEMA_FIELD_X, "Anzahl Lagerachsen", &in.axes, "%2.0f", kBridgeFieldX, normal, BLACK_CI);
    Schema_Field_Row(p, SCHEMA_FIELD_X, "Anzahl Felder", &in.spans, "%2.0f", kBridgeFieldX, normal, BLACK_CI);
    if (s.lane_label) {
        Schema_Field_Row(p, SCHEMA_FIELD_X, s.lane_label, &in.lanes, "%2.0f", kBridgeFieldX, normal, BLACK_CI);
        const int lanes = Schema_Count(in.lanes);
        for (int m = 0; m < BRUECKE_MODELS; ++m) {
            if (!s.traffic_rows[m]) continue;
            for (int i = 1; i <= lanes; ++i)
                Schema_Field_Row(p, SCHEMA_FIELD_X, Schema_Name(s.traffic_rows[m], i), &in.positions[m][i - 1], "%3.0f",
                                 kBridgeFieldX, normal, BLACK_CI);
        }
    }
    p.y += SCHEMA_GROUP_GAP;
    Schema_Text_Row(p, "Folgende Lastarten werden berücksichtigt"_ct, bold, BLACK_CI);
    for (int t = 0; t < s.toggle_count; ++t)
        Schema_Toggle_Row(p, Bruecke_Load_Label(s.toggles[t]), &in.loads[s.toggles[t]], BLACK_CI);
    p.y += SCHEMA_GROUP_GAP;
    if (in.drawn_prestress == 1)
        Schema_Field_Row(p, SCHEMA_FIELD_X, "Anzahl Vorspannungslastfälle"_ct, &in.prestress_cases, "%2.0f", kBridgeFieldX,
                         normal, BLACK_CI, &in.drawn_prestress);
    if (s.eurocode)
        Schema_Field_Row(p, SCHEMA_FIELD_X, "Anzahl Erdbebenlastfälle"_ct, &in.earthquake_cases, "%2.0f", kBridgeFieldX,
                         normal, BLACK_CI);
    Schema_Field_Row(p, SCHEMA_FIELD_X, "Anzahl Sonderlastfälle"_ct, &in.special_cases, "%2.0f", kBridgeFieldX, normal,
                     BLACK_CI);
}

// 1 when a prestress kind that has its own count on the page is switched on.
int Bonded_Prestress(const BRUECKE_INPUT& in) {
    return in.loads[BRUECKE_VORSP_SOFORT] || in.loads[BRUECKE_VORSP_NACHTR] ? 1 : 0;
}

} // namespace

void Bruecke_Sheet(const Bruecke_Schema& s, int area, int mode) {
    BRUECKE_INPUT& in = *s.input;
    const int prestress = Bonded_Prestress(in);
    if (mode == 0) {
        const bool same_lanes = !s.lane_label || in.lanes == in.drawn_lanes;
        if (same_lanes && in.drawn_prestress == prestress) return;
        Clear_Scrollable_View_Area(area);
    }
    in.drawn_prestress = prestress;
    if (s.lane_label) {
        // The position tables hold nine lanes or tracks.
        if (in.lanes > SCHEMA_LANES) in.lanes = SCHEMA_LANES;
        in.drawn_lanes = Schema_Nearest(in.lanes);
    }
    Build_Bridge_Page(s, area);
    if (mode == 0) Show_Scrollable_View_Area(area);
}
