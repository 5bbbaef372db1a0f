/*
 * Keeps the load library's process-wide settings in one record that other code reads through a
 * const reference and changes through the setters here. A host can move most of them in bulk with
 * an EINW_CONFIG, while the callbacks and current ids have their own setters and stay outside that
 * record. The view standard and the load-scheme flags are held elsewhere, so the bulk calls gather
 * and spread them along with the record. Two functions also walk the model's load cases, one to
 * refresh picture counts, one to warn about the limit.
 */
#include "einw_config.h"

#include "core_charset.h"
#include "einwirkungen.h"
#include "lastschema.h"
#include "message_window.h"
#include "section_io.h"

namespace {

EINW_SETTINGS g_settings;

} // namespace

const EINW_SETTINGS& Einw_Settings() { return g_settings; }

int Get_Einw_Config(EINW_CONFIG* config) {
    if (!config) return 0;
    // The view standard is a global of its own, not a field of g_settings, so it is fetched
    // separately.
    config->view_standard = Einw_View_Standard;
    config->imperf_flags = g_settings.imperf_flags;
    Get_Lastschema_Flags(config->scheme_flags, &config->scheme_current, &config->scheme_count,
                         EINW_SCHEME_FLAGS_MAX);
    config->annot_action = g_settings.annot_action;
    config->annot_folder = g_settings.annot_folder;
    config->annot_lastfall = g_settings.annot_lastfall;
    config->annot_imperf = g_settings.annot_imperf;
    config->show_fatigue = g_settings.fatigue_option;
    config->show_kled = g_settings.kled_option;
    Copy_Cut(config->help_key, g_settings.help_key, EINW_CONFIG_TEXT_MAX);
    config->lastfall_limit = g_settings.lastfall_limit;
    Copy_Cut(config->program_name, g_settings.program_name, EINW_CONFIG_TEXT_MAX);
    return 1;
}

// Overwrites every setting the record carries, so a host that wants to change one field should
// fill the record with Get_Einw_Config first. Going through the single setters keeps their length
// limits in force here too.
int Set_Einw_Config(const EINW_CONFIG* config) {
    if (!config) return 0;
    Set_Einw_Norm_and_Imperf_Flags(config->view_standard, config->imperf_flags);
    Set_Lastschema_Flags(config->scheme_flags, config->scheme_current, config->scheme_count);
    Set_Einw_Annotation_Flags(config->annot_action, config->annot_folder, config->annot_lastfall,
                              config->annot_imperf);
    Set_Einw_Fatigue_Option(config->show_fatigue);
    Set_Einw_KLED_Option(config->show_kled);
    Set_Einw_Help_Key(config->help_key);
    Set_Lastfall_Program_Limit(config->lastfall_limit, config->program_name);
    return 1;
}

void Set_Einw_Norm_and_Imperf_Flags(int view_standard, int imperf_flags) {
    Einw_View_Standard = view_standard;
    g_settings.imperf_flags = imperf_flags;
}

void Set_Einw_Help_Key(const char* key) {
    if (key) Copy_Cut(g_settings.help_key, key, EINW_CONFIG_TEXT_MAX);
}

void Set_Einw_Annotation_Flags(int action, int folder, int lastfall, int imperf) {
    g_settings.annot_action = action;
    g_settings.annot_folder = folder;
    g_settings.annot_lastfall = lastfall;
    g_settings.annot_imperf = imperf;
}

void Set_Einw_Fatigue_Option(int on) { g_settings.fatigue_option = on; }
void Set_Einw_KLED_Option(int on) { g_settings.kled_option = on; }

void Set_Lastfall_Program_Limit(int limit, const char* program_name) {
    g_settings.lastfall_limit = limit;
    // The stored name is shorter than the record's field: a name of 47 characters comes back from
    // Get_Einw_Config with 43.
    Copy_Cut(g_settings.program_name, program_name, EINW_PROGRAM_NAME_MAX);
}

void Set_Lastfall_Check_Callback(EINW_LASTFALL_CHECK_FCT callback) { g_settings.check_callback = callback; }

int Refresh_Lastfall_Host_Flags() {
    if (!g_settings.check_callback) return 0;
    // The counts are a snapshot, so this has to run again after the host's pictures change.
    // Without a callback the old counts stay.
    for (EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next)
        lf->picture_count = g_settings.check_callback(lf->id);
    return 1;
}

void Set_Lastfall_Import_Callback(EINW_LASTFALL_IMPORT_FCT callback) { g_settings.import_callback = callback; }

namespace {
// Returning the old id lets a caller select something temporarily and put the former selection
// back. The id is not checked against the model.
int Exchange(int& field, int id) {
    const int old = field;
    field = id;
    return old;
}
} // namespace

int Set_Current_Einwirkung_Id(int id) { return Exchange(g_settings.current_action_id, id); }
int Set_Current_Lastfall_Id(int id) { return Exchange(g_settings.current_lastfall_id, id); }
int Set_Current_Imperf_Id(int id) { return Exchange(g_settings.current_imperf_id, id); }
int Get_Current_Einwirkung_Id() { return g_settings.current_action_id; }
int Get_Current_Lastfall_Id() { return g_settings.current_lastfall_id; }
int Get_Current_Imperf_Id() { return g_settings.current_imperf_id; }

void Check_Lastfall_Limit() {
    if (g_settings.lastfall_limit < 0) return;
    int count = 0;
    for (const EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next) ++count;
    // Reaching the limit is still allowed: with a limit of 5, five load cases pass silently and
    // the sixth brings the warning. A limit of 0 warns from the first one.
    if (count <= g_settings.lastfall_limit) return;
    Init_Message();
    Set_Message_Title("Warnung");
    Set_Message_Symbol(2, 1, 10, 20);
    Fill_Message("Das Programm %s beschränkt die mögliche Anzahl der"_ct, g_settings.program_name);
    Fill_Message("Lastfälle auf maximal %d. Es sind aktuell %d Lastfälle definiert."_ct, g_settings.lastfall_limit,
                 count);
    Fill_Message("%s", "Bitte reduzieren Sie die Anzahl der Lastfälle, um einen"_ct);
    Fill_Message("%s", "konfliktfreien nachfolgenden Rechenlauf zu gewährleisten."_ct);
    Draw_Message();
}
