/*
 * Saves two records as lines of text and reads them back: the library's configuration and the
 * manager's arguments. Writer and reader of a section go through the same fields in the same
 * order, one line for each group, so a field added on one side must be added at the same place on
 * the other. The configuration is read into the caller's record, whereas the arguments come back
 * in a newly allocated one that the caller must release.
 */
#include "nachweise_state_args.h"

#include "c_zahlenformat.h"
#include "counted_alloc.h"
#include "section_io.h"
#include "textfile.h"

int Write_Nachweise_State(FILE* f, const NCHW_CONFIG* config) {
    if (!f || !config) return 0;
    const C_Zahlenformat c_format;
    const NCHW_CONFIG& c = *config;
    std::fprintf(f, "\nNACHWEISE-STATE %d\n", 0);
    std::fprintf(f, "%d\n", c.settings_word);
    std::fprintf(f, "%d %d %d %d\n", c.lkom_limits[0], c.lkom_limits[1], c.lkom_limits[2], c.lkom_limits[3]);
    std::fprintf(f, "%d\n", c.comments_enabled);
    std::fprintf(f, "%d %d %d %d %d\n", c.gen_options[0], c.gen_options[1], c.gen_options[2], c.gen_options[3],
                 c.gen_options[4]);
    std::fprintf(f, "%d\n", c.auto_lkomgen);
    Write_Quoted_Line(f, c.def_name);
    Write_Quoted_Line(f, c.val_name);
    std::fprintf(f, "%d\n", c.extr_enabled);
    Write_Quoted_Line(f, c.help_key);
    std::fprintf(f, "%d\n", c.program_limit);
    Write_Quoted_Line(f, c.program_name);
    return std::ferror(f) ? 0 : 1;
}

// A missing section returns 0 at once, while a line that fails goes through Fault_At. The && chain
// stops at that line, so the fields after it keep their old values; a caller that must not lose
// its configuration reads into a copy.
int Read_Nachweise_State(FILE* f, NCHW_CONFIG* config) {
    if (!f || !config) return 0;
    const C_Zahlenformat c_format;
    if (!Find_Keyword_Line("NACHWEISE-STATE", f, nullptr)) return 0;
    NCHW_CONFIG& c = *config;
    // Each line as written, with its values and nothing else: a number too few or too
    // many never moves a value into the next field.
    const bool ok = Read_Line_Decimals(f, &c.settings_word, 1) && Read_Line_Decimals(f, c.lkom_limits, 4) &&
                    Read_Line_Decimals(f, &c.comments_enabled, 1) && Read_Line_Decimals(f, c.gen_options, 5) &&
                    Read_Line_Decimals(f, &c.auto_lkomgen, 1) &&
                    Read_Line_Name(f, c.def_name, NCHW_CONFIG_FILE_NAME_LEN) &&
                    Read_Line_Name(f, c.val_name, NCHW_CONFIG_FILE_NAME_LEN) &&
                    Read_Line_Decimals(f, &c.extr_enabled, 1) && Read_Line_Name(f, c.help_key, NCHW_HELP_KEY_LEN) &&
                    Read_Line_Decimals(f, &c.program_limit, 1) &&
                    Read_Line_Name(f, c.program_name, NCHW_PROGRAM_NAME_LEN);
    return ok ? 1 : Fault_At(f);
}

int Write_Nachweise_Args(FILE* f, const NCHW_MANAGER_ARGS* args) {
    if (!f) return 0;
    const C_Zahlenformat c_format;
    // Null is replaced by the defaults by reference, so the lines below need no second path.
    const NCHW_MANAGER_ARGS& a = args ? *args : NCHW_MANAGER_ARGS_DEFAULT;
    std::fprintf(f, "\nNACHWEISE-ARGS %d\n", 0);
    std::fprintf(f, "%d\n", a.flags);
    std::fprintf(f, "%d %d %d %d\n", a.cur_nachweis, a.cur_extr, a.cur_lkom, a.cur_lkomgen);
    std::fprintf(f, "%d %d %d %d\n", a.reserved[0], a.reserved[1], a.reserved[2], a.reserved[3]);
    return std::ferror(f) ? 0 : 1;
}

NCHW_MANAGER_ARGS* Read_Nachweise_Args(FILE* f) {
    if (!f) return nullptr;
    const C_Zahlenformat c_format;
    if (!Find_Keyword_Line("NACHWEISE-ARGS", f, nullptr)) return nullptr;
    auto* args = static_cast<NCHW_MANAGER_ARGS*>(
        Dbg_Malloc(__FILE__, __LINE__, "NCHW_MANAGER_ARGS", sizeof(NCHW_MANAGER_ARGS)));
    if (!args) return nullptr;
    *args = NCHW_MANAGER_ARGS_DEFAULT;
    // Each line as written, with its numbers and nothing else.
    int current[4];
    // The four cur_ values share one line but are separate members, so they pass through an array
    // and are copied once every line has been read.
    const bool ok = Read_Line_Decimals(f, &args->flags, 1) && Read_Line_Decimals(f, current, 4) &&
                    Read_Line_Decimals(f, args->reserved, 4);
    if (ok) {
        args->cur_nachweis = current[0];
        args->cur_extr = current[1];
        args->cur_lkom = current[2];
        args->cur_lkomgen = current[3];
    }
    if (!ok) {
        // The caller gets only null, so the half-filled record has to be released here.
        Note_Section_Fault(f);
        Free_Nachweise_Args(args);
        return nullptr;
    }
    return args;
}

void Free_Nachweise_Args(NCHW_MANAGER_ARGS* args) { Dbg_Free(__FILE__, __LINE__, "NCHW_MANAGER_ARGS", args); }
