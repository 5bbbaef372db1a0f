#include "nachweis_val.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "faktoren_tabellen.h"
#include "paths.h"
#include "rmx_env.h"
#include "ttool_strings.h"

namespace {

constexpr const char* kDefaultName = "nachweis.val";
constexpr int kNameMax = 32;
// Each read of the file takes at most this many characters; the rest of a longer line
// comes with the next read, as a line of its own.
constexpr int kLineMax = 298;

char g_val_name[kNameMax + 1] = "nachweis.val";

void Report_Format_Error(const char* key) {
    std::printf("Formatfehler in NACHWEIS.VAL bei Steuerwort %s\n", key);
    std::fflush(stdout);
}

// Reads count numbers with the C library's "%lf" conversion; anything behind the last
// one is ignored. True when all were read.
bool Scan_Values(const char* p, double* out, int count) {
    for (int i = 0; i < count; ++i) {
        int used = 0;
        if (std::sscanf(p, "%lf%n", &out[i], &used) != 1) return false;
        p += used;
    }
    return true;
}

int Read_Keyed_Line(const char* line, const char* key, double* table, int count) {
    if (!line || !key) return 0;
    size_t n = std::strlen(key);
    if (std::strncmp(line, key, n) != 0) return 0;
    double values[NCHW_PSI_N];
    if ((count != NCHW_GAMMA_N && count != NCHW_PSI_N) || !table || !Scan_Values(line + n, values, count)) {
        Report_Format_Error(key);
        return 1;
    }
    for (int i = 0; i < count; ++i) table[i] = values[i];
    return 1;
}

} // namespace

int Read_Nachweis_Val_Gamma(const char* line, const char* key, double* table) {
    return Read_Keyed_Line(line, key, table, NCHW_GAMMA_N);
}

int Read_Nachweis_Val_Psi(const char* line, const char* key, double* table, int count) {
    return Read_Keyed_Line(line, key, table, count);
}

void Set_Nachweis_Val_Name(const char* name) {
    Copy_String_Bounded(g_val_name, name ? name : kDefaultName, sizeof g_val_name);
}

const char* Nachweis_Val_Name() { return g_val_name; }

void Read_Nachweis_Val() {
    std::string path = platform::Path_Join(CurOb_Privat_Datapath(), g_val_name);
    std::FILE* f = std::fopen(path.c_str(), "r");
    if (!f) return;

    int count = 0;
    const NCHW_FAKTOR_TABELLE* tables = Faktor_Tabellen(&count);
    char line[kLineMax + 1];
    std::string key;
    while (std::fgets(line, sizeof line, f)) {
        for (int i = 0; i < count; ++i) {
            const NCHW_FAKTOR_TABELLE& t = tables[i];
            if (!t.file_key) continue;
            key.assign(t.name).push_back(':');
            int used = t.n_values == NCHW_GAMMA_N ? Read_Nachweis_Val_Gamma(line, key.c_str(), t.values)
                                                  : Read_Nachweis_Val_Psi(line, key.c_str(), t.values, NCHW_PSI_N);
            if (used) break;
        }
    }
    std::fclose(f);
}
