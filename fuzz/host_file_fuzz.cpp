// A host data file as j7-einw and j7-nachweise take it: the file is read into each
// program's models as the program reads it and written back as the program writes it
// (its own sections anew, a damaged one in the place of its damaged rest, with the line
// end each had, every other byte as read); that file read and written again gives the
// same bytes, its own sections are read without damage, the bytes around the program's
// sections are those of the input, and every factor of the collectives the
// verifications' generation rules make is a finite number.
#include <algorithm>
#include <cmath>
#include <vector>

#include "einw_host_run.h"
#include "einwirkungen.h"
#include "fuzz_support.h"
#include "host_file.h"
#include "host_read_state.h"
#include "lastauswahl.h"
#include "lkomgen.h"
#include "lkomgen_state.h"
#include "nchw_config.h"
#include "nchw_data.h"
#include "nchw_host.h"
#include "nchw_typ.h"

namespace {

struct Program {
    const char* name;
    bool (*read)(HOST_FILE&);
    void (*writers)(HOST_WRITER (&)[HOST_SECTION_COUNT]);
};

EINW_HOST_SECTIONS g_einw;
NCHW_MANAGER_ARGS g_nchw_args = NCHW_MANAGER_ARGS_DEFAULT;

const Program kPrograms[] = {
    {"j7-einw",
     [](HOST_FILE& f) {
         Read_Einw_Host_File(f, g_einw);
         return true;
     },
     [](HOST_WRITER (&w)[HOST_SECTION_COUNT]) { Set_Einw_Host_Writers(w, &g_einw.args); }},
    {"j7-nachweise",
     [](HOST_FILE& f) {
         Read_Nchw_Host_File(f, &g_nchw_args);
         return true;
     },
     [](HOST_WRITER (&w)[HOST_SECTION_COUNT]) { Set_Nchw_Host_Writers(w, &g_nchw_args); }},
};

// The settings every run starts from.
const HOST_READ_STATE& Start() {
    static const HOST_READ_STATE s = Host_Read_State();
    return s;
}

void Fresh_Models() {
    Free_All_Nachweise();
    Free_All_Einwirkungen();
    Restore_Host_Read_State(Start());
}

// The file's bytes without the spans of the program's own sections (a damaged one with
// its damaged rest, and the further copies of one, which its save drops).
std::string Around(const HOST_FILE& h, const HOST_WRITER (&w)[HOST_SECTION_COUNT]) {
    std::vector<std::pair<size_t, size_t>> own;
    for (int s = 0; s < HOST_SECTION_COUNT; ++s) {
        if (!w[s] || !h.place[s].present) continue;
        own.emplace_back(h.place[s].begin, h.place[s].end);
        for (const HOST_SECTION_PLACE::COPY& c : h.place[s].copies) own.emplace_back(c.begin, c.end);
    }
    std::sort(own.begin(), own.end());
    std::string out;
    size_t at = 0;
    for (const auto& [begin, end] : own) {
        if (begin < at) continue;
        out.append(h.bytes, at, begin - at);
        at = end;
    }
    out.append(h.bytes, at, std::string::npos);
    return out;
}

// The generation rules of the active verifications, each run as the manager runs it.
void Check_Generated_Factors() {
    Build_Lastauswahl_Tables(0);
    for (const NCHW_DATA* v = Nchw_Liste.first; v; v = v->next) {
        if (!(v->active & 1)) continue;
        for (const NCHW_LKOMGEN* rule = v->lkomgen_first; rule; rule = rule->next) {
            Run_LkomGen(rule, 0);
            for (const NCHW_LKOM* k = Lkom_Holding.lkom_first; k; k = k->next)
                for (int i = 0; i < k->n_rows; ++i)
                    j7fuzz::Check(std::isfinite(k->rows[i].factor), "a generated factor is not a finite number");
        }
    }
}

// Reads the file at path as the program does and composes what it writes.
std::string Read_And_Compose(const Program& p, const std::string& path, std::string* around, int* added,
                             bool* own_damage, bool generate) {
    Fresh_Models();
    HOST_FILE h;
    j7fuzz::Check(Open_Host_File(path.c_str(), h, nullptr) == HOST_OPEN_OK, "the host file cannot be opened");
    p.read(h);
    if (generate) Check_Generated_Factors();
    HOST_WRITER writers[HOST_SECTION_COUNT];
    p.writers(writers);
    std::string out;
    j7fuzz::Check(Compose_Host_File(h, writers, &out), "the host file cannot be composed");
    *around = Around(h, writers);
    *own_damage = false;
    for (int s = 0; s < HOST_SECTION_COUNT; ++s)
        if (writers[s] && h.place[s].fault_line > 0) *own_damage = true;
    // A section the file lacks is put before everything else, after an empty line.
    *added = 0;
    for (int s = 0; s < HOST_SECTION_COUNT; ++s)
        if (writers[s] && !h.place[s].present) ++*added;
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    j7fuzz::Start_Run();
    static const bool types = [] {
        j7fuzz::Copy_Source_File("data/private/nachweis.def", j7fuzz::Environment().privat + "/nachweis.def");
        Start();
        return Read_Nachweis_Def() == 1;
    }();
    j7fuzz::Check(types, "the shipped type file cannot be read");
    const std::string path = j7fuzz::Environment().temp + "/host.dat";
    const std::string again = j7fuzz::Environment().temp + "/host-again.dat";
    for (const Program& p : kPrograms) {
        j7fuzz::Write_File(path, data, size);
        std::string around_in, around_out;
        int added = 0, added_again = 0;
        bool damaged = false, damaged_again = false;
        const std::string once = Read_And_Compose(p, path, &around_in, &added, &damaged, p.read == kPrograms[1].read);
        j7fuzz::Write_File(again, once);
        const std::string twice = Read_And_Compose(p, again, &around_out, &added_again, &damaged_again, false);
        j7fuzz::Check_Equal(once, twice, p.name);
        j7fuzz::Check(!damaged_again, "a section the program wrote is read as damaged");
        j7fuzz::Check(added_again == 0, "a section written is not found again");
        // Each section added comes with its empty line, ended as the sections are (CR LF
        // in a file written on Windows).
        const std::string empty_line = once.compare(0, 2, "\r\n") == 0 ? "\r\n" : "\n";
        std::string added_lines;
        for (int i = 0; i < added; ++i) added_lines += empty_line;
        j7fuzz::Check_Equal(added_lines + around_in, around_out,
                            "the bytes around the program's sections changed");
    }
    Fresh_Models();
    return 0;
}
