/*
 * Writes and reads two sections of the text data file: the configuration state and the arguments
 * of a call. Their lines carry no labels, so a value is known only by its place, and each writer
 * and its reader must keep the same order of lines. The state is read into a structure the caller
 * owns, while the arguments come back as a newly allocated block that goes to Free_Einwirk_Args.
 * Only the arguments follow the embedded mode, which leaves out their keyword line.
 */
#include "einwirk_state_args.h"

#include <algorithm>
#include <vector>

#include "c_zahlenformat.h"
#include "counted_alloc.h"
#include "einwirk_2003.h"
#include "section_io.h"
#include "textfile.h"

namespace {

// A null list counts as empty whatever its count says, so a count of 3 without a list is written
// as 0 and the counts line matches the entries that follow.
int List_Length(int count, const int* list) { return list ? std::max(count, 0) : 0; }

} // namespace

int Write_Einwirk_State(FILE* f, const EINW_CONFIG* config) {
    if (!f || !config) return 0;
    const C_Zahlenformat c_format;
    // The clamped count is both written and looped over, so the reader finds exactly as many flag
    // lines as announced and the loop stays inside scheme_flags.
    const int schemes = std::clamp(config->scheme_count, 0, EINW_SCHEME_FLAGS_MAX);
    std::fprintf(f, "\nEINWIRK-STATE %d\n", 0);
    std::fprintf(f, "%d %d\n", config->view_standard, config->imperf_flags);
    std::fprintf(f, "%d %d\n", config->scheme_current, schemes);
    for (int i = 0; i < schemes; ++i) std::fprintf(f, "%d\n", config->scheme_flags[i]);
    std::fprintf(f, "%d %d %d %d\n", config->annot_action, config->annot_folder, config->annot_lastfall,
                 config->annot_imperf);
    std::fprintf(f, "%d\n", config->show_fatigue);
    std::fprintf(f, "%d\n", config->show_kled);
    Write_Quoted_Line(f, config->help_key);
    std::fprintf(f, "%d\n", config->lastfall_limit);
    Write_Quoted_Line(f, config->program_name);
    // The stream's error flag stays set after a failed write, so one check covers the lines above.
    return std::ferror(f) ? 0 : 1;
}

// Fields are filled as the lines are read: after a failure the earlier ones already hold the
// file's values.
int Read_Einwirk_State(FILE* f, EINW_CONFIG* config) {
    if (!f || !config) return 0;
    const C_Zahlenformat c_format;
    if (!Find_Keyword_Line("EINWIRK-STATE", f, nullptr)) return 0;
    // Each line as written, with its numbers and nothing else: a number too few or too
    // many never moves a value into the next field.
    EINW_CONFIG& c = *config;
    // Both numbers go through this buffer, so a line that fails leaves its two fields untouched.
    int pair[2];
    if (!Read_Line_Decimals(f, pair, 2)) return Fault_At(f);
    c.view_standard = pair[0];
    c.imperf_flags = pair[1];
    if (!Read_Line_Decimals(f, pair, 2)) return Fault_At(f);
    c.scheme_current = pair[0];
    c.scheme_count = pair[1];
    if (c.scheme_count < 0) return Fault_At(f);
    for (int i = 0; i < c.scheme_count; ++i) {
        int flag = 0;
        if (!Read_Line_Decimals(f, &flag, 1)) return Fault_At(f);
        // Flags beyond the array are read and dropped, because the annotation line is expected
        // right behind the last of them.
        if (i < EINW_SCHEME_FLAGS_MAX) c.scheme_flags[i] = flag;
    }
    int annot[4];
    if (!Read_Line_Decimals(f, annot, 4)) return Fault_At(f);
    c.annot_action = annot[0];
    c.annot_folder = annot[1];
    c.annot_lastfall = annot[2];
    c.annot_imperf = annot[3];
    if (!Read_Line_Decimals(f, &c.show_fatigue, 1) || !Read_Line_Decimals(f, &c.show_kled, 1)) return Fault_At(f);
    if (!Read_Line_Name(f, c.help_key, EINW_CONFIG_TEXT_MAX)) return Fault_At(f);
    if (!Read_Line_Decimals(f, &c.lastfall_limit, 1)) return Fault_At(f);
    if (!Read_Line_Name(f, c.program_name, EINW_CONFIG_TEXT_MAX)) return Fault_At(f);
    return 1;
}

int Write_Einwirk_Args(FILE* f, const EINW_ARGS* args) {
    if (!f) return 0;
    const C_Zahlenformat c_format;
    // Null arguments still write a complete section, with the default values.
    const EINW_ARGS& a = args ? *args : EINW_ARGS_DEFAULT;
    const int norms = List_Length(a.norm_count, a.norm_list);
    const int lctypes = List_Length(a.lctype_count, a.lctype_list);
    const int fkinds = List_Length(a.fkind_count, a.fkind_list);
    if (!Einw_Embedded()) std::fprintf(f, "\nEINWIRK-ARGS %d\n", EINWIRK_ARGS_VERSION);
    std::fprintf(f, "%d %d %d\n", norms, lctypes, fkinds);
    std::fprintf(f, "%d\n", a.flags);
    std::fprintf(f, "%d %d %d\n", a.cur_action_id, a.cur_lastfall_id, a.cur_imperf_id);
    std::fprintf(f, "%d %d %d\n", a.locked_action_id, a.locked_lastfall_id, a.locked_imperf_id);
    for (int i = 0; i < norms; ++i) std::fprintf(f, "%d\n", a.norm_list[i]);
    for (int i = 0; i < lctypes; ++i) std::fprintf(f, "%d\n", a.lctype_list[i]);
    for (int i = 0; i < fkinds; ++i) std::fprintf(f, "%d\n", a.fkind_list[i]);
    return std::ferror(f) ? 0 : 1;
}

EINW_ARGS* Read_Einwirk_Args(FILE* f) {
    if (!f) return nullptr;
    const C_Zahlenformat c_format;
    if (!Einw_Embedded() && !Find_Keyword_Line("EINWIRK-ARGS", f, nullptr)) return nullptr;
    EINW_ARGS a = EINW_ARGS_DEFAULT;
    // Each line as written, with its numbers and nothing else.
    int line[3];
    // The comma calls Fault_At for its effect and drops its result, as this function returns a
    // pointer.
    if (!Read_Line_Decimals(f, line, 3)) return Fault_At(f), nullptr;
    a.norm_count = line[0];
    a.lctype_count = line[1];
    a.fkind_count = line[2];
    if (a.norm_count < 0 || a.lctype_count < 0 || a.fkind_count < 0) return Fault_At(f), nullptr;
    if (!Read_Line_Decimals(f, &a.flags, 1) || !Read_Line_Decimals(f, line, 3)) return Fault_At(f), nullptr;
    a.cur_action_id = line[0];
    a.cur_lastfall_id = line[1];
    a.cur_imperf_id = line[2];
    if (!Read_Line_Decimals(f, line, 3)) return Fault_At(f), nullptr;
    a.locked_action_id = line[0];
    a.locked_lastfall_id = line[1];
    a.locked_imperf_id = line[2];
    // The entries are read before the block is made, so a count the file does not hold
    // never sizes an allocation.
    std::vector<int> entries;
    // Summed as long long: two counts of 2,000,000,000 would already overflow an int.
    const long long total = static_cast<long long>(a.norm_count) + a.lctype_count + a.fkind_count;
    for (long long i = 0; i < total; ++i) {
        int v = 0;
        if (!Read_Line_Decimals(f, &v, 1)) return Fault_At(f), nullptr;
        entries.push_back(v);
    }
    // One block holds the structure and behind it all list entries. With counts 2, 1 and 3 it has
    // room for six ints, and the lists start at entries 0, 2 and 3.
    void* block = Dbg_Malloc(__FILE__, __LINE__, "EINW_ARGS", sizeof(EINW_ARGS) + entries.size() * sizeof(int));
    if (!block) return Fault_At(f), nullptr;
    EINW_ARGS* args = static_cast<EINW_ARGS*>(block);
    *args = a;
    int* lists = reinterpret_cast<int*>(args + 1);
    std::copy(entries.begin(), entries.end(), lists);
    // These point into the block itself, so they live only as long as it does. An empty list gets
    // a non-null pointer too; its count tells that it is empty.
    args->norm_list = lists;
    args->lctype_list = lists + a.norm_count;
    args->fkind_list = lists + a.norm_count + a.lctype_count;
    return args;
}

// Releases the lists together with the structure, so none of them may be freed on its own.
void Free_Einwirk_Args(EINW_ARGS* args) { Dbg_Free(__FILE__, __LINE__, "EINW_ARGS", args); }
