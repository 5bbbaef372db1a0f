/*
 * Moves the library's settings between one flat record and the places where they live: this file's
 * own settings, the general settings in Nchw_Globals, and the modules for collective limits,
 * generator options and file names. Reading collects from all of them, and writing goes through
 * the single setters, so a host can use either way and reach the same state. The remaining code
 * registers extra buttons and hands out or writes material factors from Nchw_Globals.
 */
#include "nchw_config.h"

#include <cstdio>
#include <string>

#include "c_zahlenformat.h"
#include "lkom_limits.h"
#include "nachweis_val.h"
#include "nchw_globals.h"
#include "nchw_typ.h"
#include "section_io.h"

namespace {

NCHW_SETTINGS g_settings;

} // namespace

// The reference shows the live settings, so a later setter call is visible through one obtained
// earlier.
const NCHW_SETTINGS& Nchw_Settings() { return g_settings; }

int Get_Nchw_Config(NCHW_CONFIG* config) {
    if (!config) return 0;
    config->settings_word = Nchw_Globals.settings_word;
    Get_Lkom_Limits(&config->lkom_limits[0], &config->lkom_limits[1], &config->lkom_limits[2],
                    &config->lkom_limits[3]);
    config->comments_enabled = g_settings.comments_enabled;
    int* o = config->gen_options;
    Get_LkomGen_Options(&o[0], &o[1], &o[2], &o[3], &o[4]);
    config->auto_lkomgen = g_settings.auto_lkomgen;
    // The length passed is one less than the array size, which leaves room for the terminating
    // zero.
    Copy_Cut(config->def_name, Nachweis_Def_Name(), NCHW_CONFIG_FILE_NAME_LEN);
    Copy_Cut(config->val_name, Nachweis_Val_Name(), NCHW_CONFIG_FILE_NAME_LEN);
    config->extr_enabled = Nchw_Globals.extr_enabled;
    Copy_Cut(config->help_key, g_settings.help_key, NCHW_HELP_KEY_LEN);
    config->program_limit = g_settings.program_limit;
    Copy_Cut(config->program_name, g_settings.program_name, NCHW_PROGRAM_NAME_LEN);
    return 1;
}

// Takes over each field unconditionally, so a caller who wants to change one value should fill the
// record with Get_Nchw_Config first.
int Set_Nchw_Config(const NCHW_CONFIG* config) {
    if (!config) return 0;
    Set_Nchw_Settings_Word(config->settings_word);
    Set_Lkom_Limits(config->lkom_limits[0], config->lkom_limits[1], config->lkom_limits[2], config->lkom_limits[3]);
    Enable_Nchw_Comments(config->comments_enabled);
    const int* o = config->gen_options;
    Set_LkomGen_Options(o[0], o[1], o[2], o[3], o[4]);
    Set_Auto_LkomGen(config->auto_lkomgen);
    Set_Nachweis_Def_Name(config->def_name);
    Set_Nachweis_Val_Name(config->val_name);
    Set_Extr_Enabled(config->extr_enabled);
    Set_Nchw_Help_Key(config->help_key);
    Set_Lkom_Program_Limit(config->program_limit, config->program_name);
    return 1;
}

void Set_Nchw_Help_Key(const char* key) {
    if (key) Copy_Cut(g_settings.help_key, key, NCHW_HELP_KEY_LEN);
}

void Set_Lkom_Program_Limit(int limit, const char* name) {
    g_settings.program_limit = limit;
    Copy_Cut(g_settings.program_name, name, NCHW_PROGRAM_NAME_LEN);
}

void Enable_Nchw_Comments(int flag) { g_settings.comments_enabled = flag; }
void Set_Auto_LkomGen(int flag) { g_settings.auto_lkomgen = flag; }
void Set_Extr_Enabled(int flag) { Nchw_Globals.extr_enabled = flag; }
void Set_Nchw_Settings_Word(int word) { Nchw_Globals.settings_word = word; }

// The stored order is persistent, accidental, earthquake and differs from the parameter order,
// hence the crossed indices 2 and 1. A null pointer skips that value.
void Get_Timber_GammaM(double* persistent, double* earthquake, double* accidental) {
    if (persistent) *persistent = Nchw_Globals.gamma_m[0];
    if (accidental) *accidental = Nchw_Globals.gamma_m[1];
    if (earthquake) *earthquake = Nchw_Globals.gamma_m[2];
}

void Add_Nchw_Host_Button(const char* picture, const char* text, NCHW_HOST_BUTTON_FCT callback) {
    // Tested before the count is raised: with 3 buttons the next one takes slot 3 and the count
    // becomes 4, after which calls return here.
    if (g_settings.host_button_count >= NCHW_HOST_BUTTONS_MAX) return;
    NCHW_HOST_BUTTON& b = g_settings.host_buttons[g_settings.host_button_count++];
    Copy_Cut(b.picture, picture, sizeof b.picture - 1);
    Copy_Cut(b.text, text, sizeof b.text - 1);
    b.callback = callback;
}

int Write_Partial_Factor_File(const char* name) {
    if (!(Nchw_Globals.settings_word & NCHW_SETTINGS_DIN1045_1) || !name) return 0;
    // With name "ABCDEF" the target is "ABCD_BOP.EIN" and the text goes to "ABCD_BOP.EIN~" first.
    const std::string file = std::string(name).substr(0, 4) + "_BOP.EIN";
    const std::string temp = file + "~";
    FILE* f = std::fopen(temp.c_str(), "w");
    if (!f) return 0;
    {
        // Lives just for this block, around the prints whose decimal sign depends on the locale.
        const C_Zahlenformat c_format;
        const NCHW_GLOBALS& g = Nchw_Globals;
        std::fprintf(f, "V%d\n", 2);
        std::fprintf(f, " %.2f  %.2f  %.2f  %.2f  %.2f  %.2f  %.2f  %.2f\n", g.gamma_c[0], g.gamma_s[0],
                     g.gamma_c[1], g.gamma_s[1], g.gamma_c[2], g.gamma_s[2], g.gamma_c[3], g.gamma_s[3]);
    }
    // The error flag has to be read before fclose ends the stream. fclose stands left of && so
    // that it runs even after a write error, and its own result counts because buffered text may
    // fail only then.
    bool ok = !std::ferror(f);
    ok = std::fclose(f) == 0 && ok;
    // Renaming waits for a clean close, so a partly written file never gets the final name.
    ok = ok && std::rename(temp.c_str(), file.c_str()) == 0;
    if (!ok) std::remove(temp.c_str());
    return ok ? 1 : 0;
}
