#include "einwirk_state_args.h"

#include <algorithm>
#include <vector>

#include "c_zahlenformat.h"
#include "counted_alloc.h"
#include "einwirk_2003.h"
#include "section_io.h"
#include "textfile.h"

namespace {

int List_Length(int count, const int* list) { return list ? std::max(count, 0) : 0; }

} // namespace

int Write_Einwirk_State(FILE* f, const EINW_CONFIG* config) {
    if (!f || !config) return 0;
    const C_Zahlenformat c_format;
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
    return std::ferror(f) ? 0 : 1;
}

int Read_Einwirk_State(FILE* f, EINW_CONFIG* config) {
    if (!f || !config) return 0;
    const C_Zahlenformat c_format;
    if (!Find_Keyword_Line("EINWIRK-STATE", f, nullptr)) return 0;
    if (!Read_Decimal(f, &config->view_standard) || !Read_Decimal(f, &config->imperf_flags)) return Fault_At(f);
    if (!Read_Decimal(f, &config->scheme_current) || !Read_Decimal(f, &config->scheme_count)) return Fault_At(f);
    if (config->scheme_count < 0) return Fault_At(f);
    for (int i = 0; i < config->scheme_count; ++i) {
        int flag = 0;
        if (!Read_Decimal(f, &flag)) return Fault_At(f);
        if (i < EINW_SCHEME_FLAGS_MAX) config->scheme_flags[i] = flag;
    }
    if (!Read_Decimal(f, &config->annot_action) || !Read_Decimal(f, &config->annot_folder) ||
        !Read_Decimal(f, &config->annot_lastfall) || !Read_Decimal(f, &config->annot_imperf))
        return Fault_At(f);
    if (!Read_Decimal(f, &config->show_fatigue) || !Read_Decimal(f, &config->show_kled)) return Fault_At(f);
    if (!Read_Quoted_Field(f, config->help_key, EINW_CONFIG_TEXT_MAX)) return Fault_At(f);
    if (!Read_Decimal(f, &config->lastfall_limit)) return Fault_At(f);
    if (!Read_Quoted_Field(f, config->program_name, EINW_CONFIG_TEXT_MAX)) return Fault_At(f);
    return 1;
}

int Write_Einwirk_Args(FILE* f, const EINW_ARGS* args) {
    if (!f) return 0;
    const C_Zahlenformat c_format;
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
    if (!Read_Decimal(f, &a.norm_count) || !Read_Decimal(f, &a.lctype_count) || !Read_Decimal(f, &a.fkind_count))
        return Fault_At(f), nullptr;
    if (a.norm_count < 0 || a.lctype_count < 0 || a.fkind_count < 0) return Fault_At(f), nullptr;
    if (!Read_Decimal(f, &a.flags) || !Read_Decimal(f, &a.cur_action_id) || !Read_Decimal(f, &a.cur_lastfall_id) ||
        !Read_Decimal(f, &a.cur_imperf_id) || !Read_Decimal(f, &a.locked_action_id) || !Read_Decimal(f, &a.locked_lastfall_id) ||
        !Read_Decimal(f, &a.locked_imperf_id))
        return Fault_At(f), nullptr;
    // The entries are read before the block is made, so a count the file does not hold
    // never sizes an allocation.
    std::vector<int> entries;
    const long long total = static_cast<long long>(a.norm_count) + a.lctype_count + a.fkind_count;
    for (long long i = 0; i < total; ++i) {
        int v = 0;
        if (!Read_Decimal(f, &v)) return Fault_At(f), nullptr;
        entries.push_back(v);
    }
    void* block = Dbg_Malloc(__FILE__, __LINE__, "EINW_ARGS", sizeof(EINW_ARGS) + entries.size() * sizeof(int));
    if (!block) return Fault_At(f), nullptr;
    EINW_ARGS* args = static_cast<EINW_ARGS*>(block);
    *args = a;
    int* lists = reinterpret_cast<int*>(args + 1);
    std::copy(entries.begin(), entries.end(), lists);
    args->norm_list = lists;
    args->lctype_list = lists + a.norm_count;
    args->fkind_list = lists + a.norm_count + a.lctype_count;
    return args;
}

void Free_Einwirk_Args(EINW_ARGS* args) { Dbg_Free(__FILE__, __LINE__, "EINW_ARGS", args); }
