#include "einw_host_run.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "einw_config.h"
#include "einw_manager.h"
#include "einw_nchw_uses.h"
#include "host_session.h"
#include "einwirk_2003.h"
#include "einwirk_state_args.h"
#include "einwirkungen.h"
#include "core_charset.h"
#include "host_messages.h"
#include "host_objects.h"
#include "object_numbers.h"
#include "host_read_state.h"
#include "lastschema.h"
#include "nachweise_2003.h"
#include "nachweise_state_args.h"
#include "nchw_config.h"
#include "nchw_data.h"

namespace {

void Read_Sections(HOST_FILE& file, EINW_HOST_SECTIONS& h) {
    Free_All_Einwirkungen();
    Free_All_Nachweise();
    Read_Host_Section(file, HOST_EINWIRK_2003, Read_Einwirk_2003);
    Read_Host_Section(file, HOST_EINWIRK_ARGS, [&](FILE* f) { h.einw_args = Read_Einwirk_Args(f); });
    Read_Host_Section(file, HOST_EINWIRK_STATE,
                      [&](FILE* f) { h.einw_state = Read_Einwirk_State(f, &h.einw_config) == 1; });
    // The verifications only tell the manager that there are some: they are not this
    // program's to write, so they stay in the file as they are, damaged or not. Their
    // settings name the type file they are read with.
    const HOST_FILE as_read = file;
    if (file.place[HOST_NACHWEISE_2003].present) {
        NCHW_CONFIG config{};
        Get_Nchw_Config(&config);
        bool stored = false;
        Read_Host_Section(file, HOST_NACHWEISE_STATE,
                          [&](FILE* f) { stored = Read_Nachweise_State(f, &config) == 1; });
        if (stored) Set_Nchw_Config(&config);
        Read_Host_Section(file, HOST_NACHWEISE_2003, Read_Nachweise_2003);
    }
    const int read_error = file.read_error;
    file = as_read;
    file.read_error = read_error;
}

// The actions' section as written (Write_Einwirk_2003) with every branch of the tree
// closed: what is written of the model without how the tree showed it. The state of an
// action's or a folder's branch is the last number of its line, before the name; the
// lines stand after the counts line, the actions' up to the first line " -1", the
// folders' up to the second.
std::string Einwirk_2003_Without_View(const std::string& written) {
    std::string out;
    out.reserve(written.size());
    size_t at = 0;
    const auto next_line = [&](std::string_view* line) {
        if (at >= written.size()) return false;
        const size_t end = written.find('\n', at);
        const size_t stop = end == std::string::npos ? written.size() : end + 1;
        *line = std::string_view(written).substr(at, stop - at);
        at = stop;
        return true;
    };
    std::string_view line;
    // The empty line and the section's heading, then the counts line.
    while (next_line(&line)) {
        out += line;
        if (line.rfind("EINWIRK-", 0) != 0 && line != "\n") break;
    }
    for (int list = 0; list < 2 && next_line(&line); ) {
        const size_t name = line.rfind(" \xAE");
        const size_t number = name == std::string_view::npos || name == 0 ? std::string_view::npos
                                                                             : line.rfind(' ', name - 1);
        if (line == " -1\n" || line == " -1") {
            ++list;
            out += line;
        } else if (number == std::string_view::npos) {
            out += line;
        } else {
            out += line.substr(0, number + 1);
            out += '0';
            out += line.substr(name);
        }
    }
    out.append(written, at, std::string::npos);
    return out;
}

} // namespace

int Einwirk_Section_Version(const HOST_FILE& file) {
    const HOST_SECTION_PLACE& p = file.place[HOST_EINWIRK_2003];
    if (!p.present) return 0;
    const std::string line = file.bytes.substr(p.begin, file.bytes.find('\n', p.begin) - p.begin);
    if (line.rfind("EINWIRK-2001", 0) == 0) return 1;
    int version = 2;
    std::sscanf(line.c_str() + std::strlen("EINWIRK-2003"), "%d", &version);
    return version;
}

void Tell_Assumed_Classes_Of(const std::string& path, int version) {
    if (version < 1 || version > 4 || !Einw_Model.einwirkungen.first) return;
    static const char* const kClasses[] = {"ständig"_ct, "lang", "mittel", "kurz", "sehr kurz"};
    std::vector<std::string> actions;
    for (const EINW_DATA* e = Einw_Model.einwirkungen.first; e; e = e->next)
        actions.push_back(Object_Label("Einwirkung", e) + " - " +
                          (e->kled >= 0 && e->kled < 5 ? kClasses[e->kled] : "?"));
    Tell_Assumed_Load_Duration_Classes(path, version, actions);
}

void Set_Einw_Host_Settings() {
    int flags[LASTSCHEMA_SLOTS] = {1, 1, 1, 1, 1, 1, 1, 1, 0, 0};
    Set_Lastschema_Flags(flags, 0, LASTSCHEMA_SLOTS);
    Set_Einw_Norm_and_Imperf_Flags(Einw_View_Standard, EINW_IMPERF_MANUELL | EINW_IMPERF_EIGENWERT);
    Set_Einw_Annotation_Flags(1, 1, 1, 1);
    Set_Einw_Fatigue_Option(1);
    Set_Einw_KLED_Option(1);
}

void Read_Einw_Host_File(HOST_FILE& file, EINW_HOST_SECTIONS& h) {
    Free_Einwirk_Args(h.einw_args);
    h = EINW_HOST_SECTIONS{};
    Read_Sections(file, h);
    if (h.einw_state) Set_Einw_Config(&h.einw_config);
    else Set_Einw_Host_Settings();
    h.args = h.einw_args ? *h.einw_args : EINW_ARGS_DEFAULT;
}

void Set_Einw_Host_Writers(HOST_WRITER (&writers)[HOST_SECTION_COUNT], const EINW_ARGS* args) {
    writers[HOST_EINWIRK_2003] = Write_Einwirk_2003;
    writers[HOST_EINWIRK_ARGS] = [args](FILE* f) { return Write_Einwirk_Args(f, args); };
    writers[HOST_EINWIRK_STATE] = [](FILE* f) {
        EINW_CONFIG config{};
        Get_Einw_Config(&config);
        return Write_Einwirk_State(f, &config);
    };
}

int Einw_Host_Run(const char* file) {
    EINW_HOST_SECTIONS h;
    HOST_RUN run;
    // Each reading starts from the state the program started with (host_read_state.h).
    const HOST_READ_STATE start = Host_Read_State();
    int layout = -1;  // the actions' section's version as first read
    run.read = [&](HOST_FILE& f) {
        Restore_Host_Read_State(start);
        Read_Einw_Host_File(f, h);
        if (layout < 0) layout = Einwirk_Section_Version(f);
    };
    Set_Einw_Host_Writers(run.writers, &h.args);
    // The tree's open and closed branches and the selection only show the model: on their
    // own they are no change of the user's.
    run.without_view[HOST_EINWIRK_2003] = Einwirk_2003_Without_View;
    run.view_free[HOST_EINWIRK_ARGS] = [&h](FILE* f) {
        EINW_ARGS args = h.args;
        args.cur_action_id = args.cur_lastfall_id = args.cur_imperf_id = -1;
        return Write_Einwirk_Args(f, &args);
    };
    run.objects = Einw_Host_Objects;
    // The verifications another program saved name load objects by their numbers, as
    // the actions stood in the file it saved: the rows whose objects the user's actions
    // take away or give to others are named before writing.
    run.findings = [](const HOST_FILE& on_disk) {
        HOST_FILE copy = on_disk;
        std::vector<EINW_LOAD_ITEM> written_against;
        Read_Host_Section(copy, HOST_EINWIRK_2003, [&](FILE* f) { written_against = Scan_Einwirk_2003(f); });
        return Einw_Nchw_Load_Changes(written_against, Einw_Load_Items());
    };
    run.ask_findings = [](const HOST_FILE& now, const std::vector<std::string>& changes) {
        return Ask_Save_Changing_Rows_Of_Changed_Host_File(now, Einw_Nchw_Load_Change_Lines(changes));
    };
    // A stored selection the manager corrects when it opens is no change of the user's.
    // Opened again after a save that did not happen, the manager stands where the user
    // left it, also where the file was read again in between (another program's save
    // brought its own selection).
    bool ended = false;
    EINW_ARGS left = EINW_ARGS_DEFAULT;
    bool shown = false;
    run.manager = [&](const std::function<void()>& opened_hook) {
        if (!std::exchange(shown, true)) Tell_Assumed_Classes_Of(file, layout);
        if (ended) {
            h.args.cur_action_id = left.cur_action_id;
            h.args.cur_lastfall_id = left.cur_lastfall_id;
            h.args.cur_imperf_id = left.cur_imperf_id;
        }
        Set_Einw_Manager_Opened_Hook(opened_hook);
        const int code = Einw_Manager_Sheet(&h.args);
        Set_Einw_Manager_Opened_Hook(nullptr);
        ended = code == 1;
        left = h.args;
        return code;
    };
    // The manager notes the models once it shows them.
    run.notes_opened = true;
    const int result = Run_Host_File(file, run);
    Free_Einwirk_Args(h.einw_args);
    h.einw_args = nullptr;
    return result;
}
