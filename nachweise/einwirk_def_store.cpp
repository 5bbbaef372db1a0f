#include "einwirk_def_store.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "c_zahlenformat.h"
#include "einw_config.h"
#include "einwirk_2003.h"
#include "einwirkungen.h"
#include "paths.h"
#include "rmx_env.h"
#include "textfile.h"
#include "textfile_trim.h"
#include "ttool_strings.h"

namespace {

EINW_DEF_ENTRY g_index[EINW_DEF_INDEX_MAX];
int g_count = 0;

// The folder of the store; empty when ZUDO is not set (an empty value counts as unset).
std::string Store_Folder() {
    const char* zudo = RMXGetEnv("ZUDO");
    return zudo ? zudo : "";
}

std::string In_Store(const char* file) { return platform::Path_Join(Store_Folder(), file); }

bool Valid_Index(int index) { return index >= 0 && index < g_count; }

// Copies the bytes from position from up to position to (to the end for to < 0).
bool Copy_Bytes(FILE* in, FILE* out, long from, long to) {
    if (std::fseek(in, from, SEEK_SET) != 0) return false;
    char buffer[4096];
    long left = to < 0 ? -1 : to - from;
    while (left != 0) {
        const size_t want = left < 0 || left > static_cast<long>(sizeof buffer) ? sizeof buffer : static_cast<size_t>(left);
        const size_t got = std::fread(buffer, 1, want, in);
        if (got == 0) return to < 0 && !std::ferror(in);
        if (std::fwrite(buffer, 1, got, out) != got) return false;
        if (left > 0) left -= static_cast<long>(got);
    }
    return true;
}

// The position just behind the line at pos (behind its line feed; the end of the file
// when there is none) and, in header_end, where its text ends (before "\r\n" or "\n").
long Line_End(FILE* in, long pos, long* header_end) {
    std::fseek(in, pos, SEEK_SET);
    int c = 0;
    long at = pos;
    long text_end = pos;
    while ((c = std::fgetc(in)) != EOF) {
        ++at;
        if (c == '\n') break;
        if (c != '\r') text_end = at;
    }
    if (header_end) *header_end = text_end;
    return at;
}

// The position of the next line from pos on that begins with "#", or -1.
long Next_Entry_Line(FILE* in, long pos) {
    std::fseek(in, pos, SEEK_SET);
    int c = 0;
    long at = pos;
    bool line_start = true;
    while ((c = std::fgetc(in)) != EOF) {
        if (line_start && c == '#') return at;
        line_start = c == '\n';
        ++at;
    }
    return -1;
}

// Writes the new store into the copy beside it and puts it in the store's place when
// every write and the close succeeded; the copy is removed otherwise. The old store is
// handed to the writer (null when there is none).
bool Rewrite_Store(const std::function<bool(FILE* old_store, FILE* out)>& write) {
    const std::string store = In_Store(EINW_DEF_FILE);
    const std::string temp = In_Store(EINW_DEF_TEMP_FILE);
    FILE* out = std::fopen(temp.c_str(), "wb");
    if (!out) return false;
    FILE* in = std::fopen(store.c_str(), "rb");
    bool ok = write(in, out);
    if (in) std::fclose(in);
    ok = !std::ferror(out) && ok;
    ok = std::fclose(out) == 0 && ok;
    ok = ok && std::rename(temp.c_str(), store.c_str()) == 0;
    if (!ok) std::remove(temp.c_str());
    return ok;
}

void Write_Header(FILE* out, int number, int version, const char* name) {
    std::fprintf(out, "%d %d ", number, version);
    Write_Quoted_String(out, Pad_String(name, EINW_DEF_NAME_WIDTH));
}

// Runs the body reader or writer in embedded mode with the version and restores the
// mode afterwards.
template <class F>
void Embedded(int version, F body) {
    const int flag = Einw_Embedded();
    const int old_version = Einw_Embedded_Version();
    Set_Einw_Embedded(1, version);
    body();
    Set_Einw_Embedded(flag, old_version);
}

void Remove_Imperfections_Not_Offered() {
    const int offered = Einw_Settings().imperf_flags;
    for (EINW_IMPERF* im = Einw_Model.imperfektionen.first; im;) {
        EINW_IMPERF* next = im->next;
        const bool allowed = (im->type == 1 && (offered & EINW_IMPERF_MANUELL)) ||
                             (im->type == 2 && (offered & EINW_IMPERF_EIGENWERT));
        if (!allowed) Remove_Imperfektion(im);
        im = next;
    }
}

} // namespace

int Read_Einwirk_Def_Index() {
    g_count = 0;
    if (Store_Folder().empty()) return 0;
    FILE* f = std::fopen(In_Store(EINW_DEF_FILE).c_str(), "rb");
    if (!f) return 0;
    const C_Zahlenformat c_format;
    bool line_start = true;
    int c = 0;
    while (g_count < EINW_DEF_INDEX_MAX && (c = std::fgetc(f)) != EOF) {
        if (!(line_start && c == '#')) {
            line_start = c == '\n';
            continue;
        }
        EINW_DEF_ENTRY& e = g_index[g_count];
        e.position = std::ftell(f);
        if (std::fscanf(f, "%d", &e.number) != 1) break;
        if (std::fscanf(f, "%d", &e.version) != 1) e.version = 1;
        char name[QUOTED_TOKEN_MAX + 1];
        if (Read_Quoted_Token(f, name) <= 0) break;
        Copy_String_Bounded(e.name, name, sizeof e.name);
        ++g_count;
        Skip_Line(f);
        line_start = true;
    }
    std::fclose(f);
    return g_count;
}

const EINW_DEF_ENTRY* Get_Einw_Def_Entry(int index) { return Valid_Index(index) ? &g_index[index] : nullptr; }

int Einwirk_Def_Save(const char* name) {
    if (!name || !*Trim_Copy(name) || Store_Folder().empty()) return 0;
    const int number = Read_Einwirk_Def_Index();
    const bool ok = Rewrite_Store([&](FILE* old_store, FILE* out) {
        if (old_store && !Copy_Bytes(old_store, out, 0, -1)) return false;
        const C_Zahlenformat c_format;
        std::fprintf(out, "\n#");
        Write_Header(out, number, EINWIRK_2003_VERSION, name);
        std::fprintf(out, "\n");
        int written = 0;
        Embedded(EINWIRK_2003_VERSION, [&] { written = Write_Einwirk_2003(out); });
        return written == 1;
    });
    Read_Einwirk_Def_Index();
    return ok ? 1 : 0;
}

int Einwirk_Def_Load(int index) {
    if (!Valid_Index(index) || Store_Folder().empty()) return 0;
    FILE* f = std::fopen(In_Store(EINW_DEF_FILE).c_str(), "rb");
    if (!f) return 0;
    const EINW_DEF_ENTRY entry = g_index[index];
    if (std::fseek(f, entry.position, SEEK_SET) != 0) {
        std::fclose(f);
        return 0;
    }
    Skip_Line(f);
    Embedded(entry.version, [&] { Read_Einwirk_2003(f); });
    std::fclose(f);
    Remove_Imperfections_Not_Offered();
    Sort_Einwirkungen();
    return 1;
}

int Einwirk_Def_Rename(int index, const char* name) {
    if (!Valid_Index(index) || !name || !*Trim_Copy(name) || Store_Folder().empty()) return 0;
    const std::string store = In_Store(EINW_DEF_FILE);
    FILE* f = std::fopen(store.c_str(), "rb");
    if (!f) return 0;
    const EINW_DEF_ENTRY entry = g_index[index];
    long header_end = 0;
    Line_End(f, entry.position, &header_end);
    std::fclose(f);

    char header[512];
    {
        const C_Zahlenformat c_format;
        std::snprintf(header, sizeof header, "%d %d %c%s%c", entry.number, entry.version, BYTE_QUOTE_OPEN,
                      Pad_String(name, EINW_DEF_NAME_WIDTH), BYTE_QUOTE_CLOSE);
    }
    const long length = static_cast<long>(std::strlen(header));
    bool ok = false;
    if (length == header_end - entry.position) {
        FILE* io = std::fopen(store.c_str(), "r+b");
        if (!io) return 0;
        ok = std::fseek(io, entry.position, SEEK_SET) == 0 &&
             std::fwrite(header, 1, static_cast<size_t>(length), io) == static_cast<size_t>(length);
        ok = std::fclose(io) == 0 && ok;
        if (ok) Copy_String_Bounded(g_index[index].name, Pad_String(name, EINW_DEF_NAME_WIDTH), sizeof entry.name);
        return ok ? 1 : 0;
    }
    // Another length: the entries behind it move, so the store is written anew.
    ok = Rewrite_Store([&](FILE* old_store, FILE* out) {
        if (!old_store || !Copy_Bytes(old_store, out, 0, entry.position)) return false;
        if (std::fwrite(header, 1, static_cast<size_t>(length), out) != static_cast<size_t>(length)) return false;
        return Copy_Bytes(old_store, out, header_end, -1);
    });
    Read_Einwirk_Def_Index();
    return ok ? 1 : 0;
}

int Einwirk_Def_Delete(int index) {
    if (!Valid_Index(index) || Store_Folder().empty()) return 0;
    const EINW_DEF_ENTRY entry = g_index[index];
    bool found = false;
    const bool ok = Rewrite_Store([&](FILE* old_store, FILE* out) {
        if (!old_store) return false;
        found = true;
        if (!Copy_Bytes(old_store, out, 0, entry.position - 1)) return false;
        const long next = Next_Entry_Line(old_store, Line_End(old_store, entry.position, nullptr));
        return next < 0 || Copy_Bytes(old_store, out, next, -1);
    });
    Read_Einwirk_Def_Index();
    return ok && found ? 1 : 0;
}
