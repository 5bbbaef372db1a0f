#include "einwirk_def_store.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "c_zahlenformat.h"
#include "einw_config.h"
#include "einw_lookup.h"
#include "einwirk_2003.h"
#include "einwirkungen.h"
#include "line_ends.h"
#include "memory_stream.h"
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

// An entry's header line as the store holds it: where its text starts (just behind
// the "#") and ends (before "\r\n" or "\n"), with what it says.
struct Header_Line {
    EINW_DEF_ENTRY entry;
    long text_end;
};

// The header of an entry, read from one line (the text behind its "#"): the entry
// number, the version (1 when it is missing) and the name between « and », nothing of
// it on another line. False for any other line that begins with "#" (a comment).
bool Parse_Header(const std::string& text, EINW_DEF_ENTRY* e) {
    const char* p = text.c_str();
    char* end = nullptr;
    const long number = std::strtol(p, &end, 10);
    if (end == p || number < INT_MIN || number > INT_MAX) return false;
    p = end;
    const long version = std::strtol(p, &end, 10);
    const bool with_version = end != p;
    if (with_version && (version < INT_MIN || version > INT_MAX)) return false;
    p = end;
    while (*p == ' ' || *p == '\t') ++p;
    if (*p != BYTE_QUOTE_OPEN) return false;
    const char* close = std::strchr(p + 1, BYTE_QUOTE_CLOSE);
    if (!close) return false;
    e->number = static_cast<int>(number);
    e->version = with_version ? static_cast<int>(version) : 1;
    const std::string name(p + 1, close);
    Copy_String_Bounded(e->name, name.c_str(), sizeof e->name);
    return true;
}

// Every entry header of the store in file order. One reading for the index, the
// rename and the delete, so that they agree on where an entry starts and ends: at
// its header line, up to the next header line or the end of the store.
std::vector<Header_Line> Header_Lines(FILE* in) {
    std::vector<Header_Line> headers;
    std::rewind(in);
    long at = 0;
    int c = 0;
    while ((c = std::fgetc(in)) != EOF) {
        ++at;
        if (c != '#') {
            while (c != '\n' && (c = std::fgetc(in)) != EOF) ++at;
            continue;
        }
        const long start = at;
        std::string text;
        while ((c = std::fgetc(in)) != EOF) {
            ++at;
            if (c == '\n') break;
            text.push_back(static_cast<char>(c));
        }
        if (!text.empty() && text.back() == '\r') text.pop_back();
        Header_Line h{};
        if (!Parse_Header(text, &h.entry)) continue;
        h.entry.position = start;
        h.text_end = start + static_cast<long>(text.size());
        headers.push_back(h);
    }
    return headers;
}

// The header line of the entry whose text starts at position; null when the store has
// none there any more.
const Header_Line* Header_At(const std::vector<Header_Line>& headers, long position) {
    for (const Header_Line& h : headers)
        if (h.entry.position == position) return &h;
    return nullptr;
}

// The name as a header holds it: 28 characters on the header's line, a control byte ('?'
// for a line break) and a quote byte (the double quote) as in every quoted text (either
// would end the header early, and the rest of the name would be read as another entry
// or as body).
std::string Header_Name(const char* name) {
    std::string text = Pad_String(name, EINW_DEF_NAME_WIDTH);
    for (char& c : text) c = Quoted_Text_Byte(c);
    return text;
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

// The line end of the store's first line (none: LF).
LINE_END Store_Line_End(FILE* store) {
    std::string line;
    if (!store) return LINE_END::lf;
    std::rewind(store);
    for (int c = 0; (c = std::fgetc(store)) != EOF;) {
        line.push_back(static_cast<char>(c));
        if (c == '\n') break;
    }
    return Line_End_Of(line);
}

void Write_Header(FILE* out, int number, int version, const char* name) {
    std::fprintf(out, "%d %d ", number, version);
    Write_Quoted_String(out, Header_Name(name).c_str());
}

void Clear_Group_Names() {
    for (int g = 0; g < EINW_GROUP_COUNT; ++g) Set_Altgroup_Text(g, "");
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
    for (const Header_Line& h : Header_Lines(f)) {
        if (g_count == EINW_DEF_INDEX_MAX) break;
        g_index[g_count++] = h.entry;
    }
    std::fclose(f);
    return g_count;
}

const EINW_DEF_ENTRY* Get_Einw_Def_Entry(int index) { return Valid_Index(index) ? &g_index[index] : nullptr; }

int Einwirk_Def_Save(const char* name) {
    if (!name || !*Trim_Copy(name) || Store_Folder().empty()) return 0;
    const int number = Read_Einwirk_Def_Index();
    if (number >= EINW_DEF_INDEX_MAX) return EINW_DEF_FULL;
    const bool ok = Rewrite_Store([&](FILE* old_store, FILE* out) {
        // The new entry ends its lines as the store does.
        const LINE_END end = Store_Line_End(old_store);
        if (old_store && !Copy_Bytes(old_store, out, 0, -1)) return false;
        platform::MEMORY_OUTPUT entry;
        if (!platform::Open_Memory_Output(entry)) return false;
        int written = 0;
        {
            const C_Zahlenformat c_format;
            std::fprintf(entry.stream, "\n#");
            Write_Header(entry.stream, number, EINWIRK_2003_VERSION, name);
            std::fprintf(entry.stream, "\n");
            Embedded(EINWIRK_2003_VERSION, [&] { written = Write_Einwirk_2003(entry.stream); });
        }
        std::string text;
        if (!platform::Close_Memory_Output(entry, &text) || written != 1) return false;
        text = With_Line_End(text, end);
        return std::fwrite(text.data(), 1, text.size(), out) == text.size();
    });
    Read_Einwirk_Def_Index();
    return ok ? 1 : 0;
}

int Einwirk_Def_Read(int index, const std::function<void(FILE*)>& read) {
    if (!Valid_Index(index) || Store_Folder().empty()) return 0;
    FILE* f = std::fopen(In_Store(EINW_DEF_FILE).c_str(), "rb");
    if (!f) return 0;
    const EINW_DEF_ENTRY entry = g_index[index];
    // A store changed since its index was read has no entry there any more.
    if (!Header_At(Header_Lines(f), entry.position) || std::fseek(f, entry.position, SEEK_SET) != 0) {
        std::fclose(f);
        return 0;
    }
    Skip_Line(f);
    Embedded(entry.version, [&] { read(f); });
    std::fclose(f);
    return 1;
}

int Einwirk_Def_Load(int index) {
    const int read = Einwirk_Def_Read(index, [](FILE* f) {
        // The group names belong to the definition: none of the model loaded before stays.
        Clear_Group_Names();
        Read_Einwirk_2003(f);
    });
    if (!read) return 0;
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
    const std::vector<Header_Line> headers = Header_Lines(f);
    std::fclose(f);
    const Header_Line* line = Header_At(headers, entry.position);
    if (!line) return 0;
    const long header_end = line->text_end;

    char header[512];
    {
        const C_Zahlenformat c_format;
        std::snprintf(header, sizeof header, "%d %d %c%s%c", entry.number, entry.version, BYTE_QUOTE_OPEN,
                      Header_Name(name).c_str(), BYTE_QUOTE_CLOSE);
    }
    const long length = static_cast<long>(std::strlen(header));
    bool ok = false;
    if (length == header_end - entry.position) {
        FILE* io = std::fopen(store.c_str(), "r+b");
        if (!io) return 0;
        ok = std::fseek(io, entry.position, SEEK_SET) == 0 &&
             std::fwrite(header, 1, static_cast<size_t>(length), io) == static_cast<size_t>(length);
        ok = std::fclose(io) == 0 && ok;
        if (ok) Copy_String_Bounded(g_index[index].name, Header_Name(name).c_str(), sizeof entry.name);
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
        const std::vector<Header_Line> headers = Header_Lines(old_store);
        if (!Header_At(headers, entry.position)) return false;
        found = true;
        if (!Copy_Bytes(old_store, out, 0, entry.position - 1)) return false;
        // The entry ends at the next header line (its "#"), or with the store.
        for (const Header_Line& h : headers)
            if (h.entry.position > entry.position) return Copy_Bytes(old_store, out, h.entry.position - 1, -1);
        return true;
    });
    Read_Einwirk_Def_Index();
    return ok && found ? 1 : 0;
}
