#include "host_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "file_services.h"
#include "line_ends.h"
#include "memory_stream.h"
#include "section_io.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kKeywords[HOST_SECTION_COUNT] = {"EINWIRK-2003",   "EINWIRK-ARGS",   "EINWIRK-STATE",
                                                       "NACHWEISE-2003", "NACHWEISE-ARGS", "NACHWEISE-STATE"};
// The older keywords of the two model sections.
constexpr const char* kOldKeywords[HOST_SECTION_COUNT] = {"EINWIRK-2001", nullptr, nullptr, "NACHWEISE-2001",
                                                          nullptr,        nullptr};

bool Starts_With(const std::string& bytes, size_t at, const char* keyword) {
    return keyword && bytes.compare(at, std::strlen(keyword), keyword) == 0;
}

int Lines_Before(const std::string& bytes, size_t begin, size_t offset);

int Section_Of_Line(const std::string& bytes, size_t at) {
    for (int s = 0; s < HOST_SECTION_COUNT; ++s)
        if (Starts_With(bytes, at, kKeywords[s]) || Starts_With(bytes, at, kOldKeywords[s])) return s;
    return -1;
}

// Every line that begins a section, with the first one of each section kept in h. The
// lines are found as the section readers find their keywords, by the line's beginning
// alone: what a line is does not depend on the text before it, so writing a section
// anew never changes where the others stand.
//
// The file is gone through from line feed to line feed, and only a line that begins with
// the first letter of a keyword is compared with them: looking at every byte, and at every
// line with every keyword, cost as much as reading a section of the file's load cases.
void Find_Sections(HOST_FILE& h) {
    const std::string& b = h.bytes;
    std::vector<size_t> starts;  // keyword lines of any section, in file order
    const auto first_letter = [](char c) {
        for (int s = 0; s < HOST_SECTION_COUNT; ++s)
            if (c == kKeywords[s][0] || (kOldKeywords[s] && c == kOldKeywords[s][0])) return true;
        return false;
    };
    int line = 1;
    for (size_t i = 0; i < b.size(); ++line) {
        const int s = first_letter(b[i]) ? Section_Of_Line(b, i) : -1;
        if (s >= 0) {
            starts.push_back(i);
            if (!h.place[s].present) {
                h.place[s].present = true;
                h.place[s].begin = i;
                h.place[s].line = line;
            } else {
                h.place[s].copies.push_back({i, i, line, line});
            }
        }
        const size_t feed = b.find('\n', i);
        if (feed == std::string::npos) break;
        i = feed + 1;
    }
    for (HOST_SECTION_PLACE& p : h.place) {
        if (!p.present) continue;
        for (HOST_SECTION_PLACE::COPY& c : p.copies) {
            const size_t feed = b.find('\n', c.begin);
            c.end = feed == std::string::npos ? b.size() : Section_Text_End(b, feed + 1);
            c.last_line = c.line + Lines_Before(b, c.begin, c.end - c.begin - (c.end > c.begin ? 1 : 0));
        }
        p.chunk_end = b.size();
        for (size_t start : starts)
            if (start > p.begin) {
                p.chunk_end = start;
                break;
            }
        p.end = p.chunk_end;
    }
}

// The end of the damaged rest of a section that begins at from: where the section's
// text ends (Section_Text_End). The writers put no empty line and no line of blanks
// inside a section, and a section of another program begins after one, or at its keyword
// line: what follows is not the section's.
size_t Damaged_Rest_End(const std::string& bytes, size_t from, size_t end) {
    return Section_Text_End(std::string_view(bytes).substr(0, end), from);
}

// The first byte of the line the offset lies on.
size_t Line_Begin(const std::string& bytes, size_t begin, size_t at) {
    while (at > begin && bytes[at - 1] != '\n') --at;
    return at;
}

int Lines_Before(const std::string& bytes, size_t begin, size_t offset) {
    int n = 0;
    for (size_t i = begin; i < begin + offset && i < bytes.size(); ++i)
        if (bytes[i] == '\n') ++n;
    return n;
}

// The line end of the section's keyword line; fallback where that line has none.
LINE_END Section_Line_End(const HOST_FILE& h, int section, LINE_END fallback) {
    return Line_End_Of(std::string_view(h.bytes).substr(h.place[section].begin), fallback);
}

// The line end of a section the file lacks: that of the first section of the actions or
// the verifications in the file, so that they all end their lines alike; in a file
// without any, that of its first line.
LINE_END New_Section_Line_End(const HOST_FILE& h) {
    int first = -1;
    for (int s = 0; s < HOST_SECTION_COUNT; ++s)
        if (h.place[s].present && (first < 0 || h.place[s].begin < h.place[first].begin)) first = s;
    const LINE_END file_end = Line_End_Of(h.bytes);
    return first < 0 ? file_end : Section_Line_End(h, first, file_end);
}

} // namespace

const char* Host_Section_Keyword(int section) {
    return section >= 0 && section < HOST_SECTION_COUNT ? kKeywords[section] : "";
}

HOST_OPEN_RESULT Open_Host_File(const char* path, HOST_FILE& h, int* errno_out) {
    h = HOST_FILE{};
    h.path = path ? path : "";
    if (errno_out) *errno_out = 0;
    std::error_code ec;
    const fs::path p(h.path);
    const fs::path folder = p.has_parent_path() ? p.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, ec)) return HOST_OPEN_NO_FOLDER;
    if (!fs::exists(p, ec)) return HOST_OPEN_OK;
    errno = 0;
    FILE* f = fs::is_directory(p, ec) ? nullptr : std::fopen(h.path.c_str(), "rb");
    if (!f) {
        if (errno_out) *errno_out = errno ? errno : EISDIR;
        return HOST_OPEN_UNREADABLE;
    }
    h.exists = true;
    char buffer[65536];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) h.bytes.append(buffer, got);
    const bool failed = std::ferror(f) != 0;
    const int error = errno;
    std::fclose(f);
    if (failed) {
        if (errno_out) *errno_out = error ? error : EIO;
        return HOST_OPEN_UNREADABLE;
    }
    Find_Sections(h);
    return HOST_OPEN_OK;
}

void Take_Host_File_Bytes(HOST_FILE& h, std::string bytes) {
    const std::string path = h.path;
    h = HOST_FILE{};
    h.path = path;
    h.exists = true;
    h.bytes = std::move(bytes);
    Find_Sections(h);
}

namespace {

// Further copies of the section are damage: what the program reads is the first one, and
// a save of the section's writer drops them.
void Note_Copies(HOST_FILE& h, int section) {
    HOST_SECTION_PLACE& p = h.place[section];
    for (const HOST_SECTION_PLACE::COPY& c : p.copies) {
        p.dropped.push_back({c.line, c.last_line, std::string("eine weitere Fassung des Abschnitts ") + kKeywords[section]});
        if (p.fault_line == 0) {
            p.fault_line = c.line;
            p.rest_begin = c.begin;
        }
    }
    if (p.fault_line > 0 && (h.fault_section < 0 || p.fault_line < h.fault_line)) {
        h.fault_section = section;
        h.fault_line = p.fault_line;
    }
}

} // namespace

void Read_Host_Section(HOST_FILE& h, int section, const std::function<void(FILE*)>& read) {
    HOST_SECTION_PLACE& p = h.place[section];
    const size_t size = p.present ? p.chunk_end - p.begin : 0;
    const std::string_view chunk(h.bytes.data() + (p.present ? p.begin : 0), size);
    // The readers take lines that end with LF; the offsets they note are the file's.
    const bool cr_lf = chunk.find("\r\n") != std::string_view::npos;
    const std::string lf_lines = cr_lf ? Lf_Lines(chunk) : std::string();
    const std::string_view input = cr_lf ? std::string_view(lf_lines) : chunk;
    const auto in_file = [&](long offset) {
        return offset < 0 || !cr_lf ? offset : static_cast<long>(Offset_In_Bytes(chunk, static_cast<size_t>(offset)));
    };
    errno = 0;
    FILE* f = platform::Open_Memory_Input(input.data(), input.size());
    if (!f) {
        if (h.read_error == 0) h.read_error = errno ? errno : ENOMEM;
        return;
    }
    Clear_Section_Fault();
    read(f);
    const long fault = in_file(Section_Fault_Offset());
    const long stopped_at_damage = in_file(Section_Stop_Offset());
    const long left_out = in_file(Section_Left_Out_Offset());
    const long stop = in_file(std::ftell(f));
    std::vector<SECTION_SKIP> skips = Section_Skips();
    for (SECTION_SKIP& s : skips) {
        s.from = in_file(s.from);
        s.resumed = in_file(s.resumed);
    }
    std::fclose(f);
    Clear_Section_Fault();
    if (!p.present) return;
    const auto line_of = [&](size_t offset) { return p.line + Lines_Before(h.bytes, p.begin, offset); };
    if (left_out >= 0 && p.left_out_line == 0) {
        p.left_out_line = line_of(static_cast<size_t>(left_out));
        if (h.left_out_section < 0 || p.left_out_line < h.left_out_line) {
            h.left_out_section = section;
            h.left_out_line = p.left_out_line;
        }
    }
    // A section read to its end ends with the line where its reader stopped; its keyword
    // line is its own also where the reader took nothing behind it (the writer writes it
    // anew: the old one would stay behind as a second copy).
    size_t end = p.begin + std::min(static_cast<size_t>(std::max(stop, 0L)), size);
    if (end == p.begin) ++end;
    while (end < p.chunk_end && end > p.begin && h.bytes[end - 1] != '\n') ++end;
    p.end = std::min(end, p.chunk_end);
    const size_t keyword_line_end = p.end;  // at least behind the keyword line
    if (fault < 0) {
        Note_Copies(h, section);
        return;
    }
    p.fault_line = line_of(static_cast<size_t>(fault));
    p.rest_begin = Line_Begin(h.bytes, p.begin, p.begin + std::min(static_cast<size_t>(fault), size));
    if (h.fault_section < 0 || p.fault_line < h.fault_line) {
        h.fault_section = section;
        h.fault_line = p.fault_line;
    }
    // Each item passed over is dropped when the section is written anew: its lines, up
    // to the line the reading went on with.
    for (const SECTION_SKIP& s : skips) {
        if (s.resumed <= s.from) {
            // Nothing of the file is passed over; what is missing and named is written
            // anew with its defaults. It is missing before the line where it was looked
            // for (an empty line, the end, another program's line): after the one before.
            if (!s.what.empty()) {
                const size_t offset = std::min(static_cast<size_t>(s.from), size);
                const int at = line_of(offset);
                // At the end of a last line without its line feed: after that line.
                size_t before = offset;
                while (before > 0 && (h.bytes[p.begin + before - 1] == ' ' || h.bytes[p.begin + before - 1] == '\t'))
                    --before;
                const bool line_start = before == 0 || h.bytes[p.begin + before - 1] == '\n';
                HOST_DROPPED d{at, at, s.what};
                d.kept = true;
                d.after = at > p.line;
                if (d.after && line_start) d.first_line = d.last_line = at - 1;
                p.dropped.push_back(d);
            }
            continue;
        }
        const size_t from = Line_Begin(h.bytes, p.begin, p.begin + std::min(static_cast<size_t>(s.from), size));
        const size_t to = p.begin + std::min(static_cast<size_t>(s.resumed), size);
        if (to <= from || (s.kept && s.what.empty())) continue;
        HOST_DROPPED d{line_of(from - p.begin), line_of(to - 1 - p.begin), s.what};
        d.kept = s.kept;
        p.dropped.push_back(d);
    }
    if (stopped_at_damage >= 0) {
        // The damaged rest, from the line of the damage on, goes with the section: written
        // anew, the section takes its place, and no remnant of it is left to be taken
        // for data later.
        const size_t from =
            Line_Begin(h.bytes, p.begin, p.begin + std::min(static_cast<size_t>(stopped_at_damage), size));
        p.end = std::max(Damaged_Rest_End(h.bytes, from, p.chunk_end), keyword_line_end);
        p.rest_last_line = p.end > from ? line_of(p.end - 1 - p.begin) : 0;
        if (p.rest_last_line > 0) p.dropped.push_back({line_of(from - p.begin), p.rest_last_line, std::string(), true});
    }
    Note_Copies(h, section);
    std::sort(p.dropped.begin(), p.dropped.end(),
              [](const HOST_DROPPED& a, const HOST_DROPPED& b) { return a.first_line < b.first_line; });
}

std::vector<int> Host_Damaged_Sections(const HOST_FILE& h) {
    std::vector<int> out;
    for (int s = 0; s < HOST_SECTION_COUNT; ++s)
        if (h.place[s].present && h.place[s].fault_line > 0) out.push_back(s);
    std::sort(out.begin(), out.end(), [&](int a, int b) { return h.place[a].fault_line < h.place[b].fault_line; });
    return out;
}

void Drop_Damaged_Remnant(HOST_FILE& now, int section, const HOST_FILE& was) {
    HOST_SECTION_PLACE& p = now.place[section];
    const HOST_SECTION_PLACE& w = was.place[section];
    if (!p.present || p.fault_line == 0 || w.fault_line > 0) return;
    const size_t trailer = w.present ? w.chunk_end - w.end : 0;
    const bool trailer_kept = trailer > 0 && p.chunk_end - p.rest_begin >= trailer &&
                              now.bytes.compare(p.chunk_end - trailer, trailer, was.bytes, w.end, trailer) == 0;
    if (trailer_kept) p.end = std::min(p.end, p.chunk_end - trailer);
}

bool Write_Host_Section(const HOST_WRITER& writer, std::string* out) {
    out->clear();
    platform::MEMORY_OUTPUT m;
    if (!platform::Open_Memory_Output(m)) return false;
    const bool written = writer(m.stream) != 0;
    return platform::Close_Memory_Output(m, out) && written;
}

std::string Host_Section_Bytes(const HOST_FILE& h, int section) {
    const HOST_SECTION_PLACE& p = h.place[section];
    return p.present ? h.bytes.substr(p.begin, p.end - p.begin) : std::string();
}

bool Compose_Host_File(const HOST_FILE& h, const HOST_WRITER (&writers)[HOST_SECTION_COUNT], std::string* out) {
    std::string written[HOST_SECTION_COUNT];
    for (int s = 0; s < HOST_SECTION_COUNT; ++s)
        if (writers[s] && !Write_Host_Section(writers[s], &written[s])) return false;
    // The places of the owned sections in the file, in file order, each with what takes
    // it: the section written anew, or nothing for a further copy of it.
    struct Region {
        size_t begin, end;
        int section;  // -1: a copy, dropped
    };
    std::vector<Region> order;
    for (int s = 0; s < HOST_SECTION_COUNT; ++s) {
        if (!writers[s] || !h.place[s].present) continue;
        order.push_back({h.place[s].begin, h.place[s].end, s});
        for (const HOST_SECTION_PLACE::COPY& c : h.place[s].copies) order.push_back({c.begin, c.end, -1});
    }
    std::sort(order.begin(), order.end(), [](const Region& a, const Region& b) { return a.begin < b.begin; });
    // Sections the file lacks go before everything else, where no text of the file can
    // run into them (a last line without its line feed).
    const LINE_END file_end = New_Section_Line_End(h);
    out->clear();
    for (int s = 0; s < HOST_SECTION_COUNT; ++s)
        if (writers[s] && !h.place[s].present) out->append(With_Line_End(written[s], file_end));
    size_t at = 0;
    for (const Region& r : order) {
        if (r.begin < at) continue;  // cannot happen: sections do not overlap
        out->append(h.bytes, at, r.begin - at);
        if (r.section >= 0) {
            const std::string_view w = written[r.section];
            out->append(With_Line_End(w.substr(!w.empty() && w[0] == '\n' ? 1 : 0), Section_Line_End(h, r.section, file_end)));
        }
        at = r.end;
    }
    out->append(h.bytes, at, std::string::npos);
    return true;
}

std::string Host_File_Read_Only_Reason(const std::string& path) {
    std::error_code ec;
    const fs::path p(path);
    const fs::path folder = p.has_parent_path() ? p.parent_path() : fs::path(".");
    // The permission bits count even for a user whom the system would let write.
    constexpr fs::perms kWrite = fs::perms::owner_write;
    if (fs::exists(p, ec)) {
        if ((fs::status(p, ec).permissions() & kWrite) == fs::perms::none) return System_Error_Text(EACCES);
        errno = 0;
        FILE* f = std::fopen(path.c_str(), "r+b");
        if (!f) return System_Error_Text(errno ? errno : EACCES);
        std::fclose(f);
    }
    if ((fs::status(folder, ec).permissions() & kWrite) == fs::perms::none) return System_Error_Text(EACCES);
    // The new file is made beside the old one: the folder must take it.
    std::string probe;
    errno = 0;
    FILE* f = platform::Open_Temp_Stream(folder.string().c_str(), ".j7probe", "", "wb", &probe);
    if (!f) return System_Error_Text(errno ? errno : EACCES);
    std::fclose(f);
    std::remove(probe.c_str());
    return std::string();
}

int Replace_Host_File(const std::string& path, const std::string& content) {
    std::error_code ec;
    const fs::path p(path);
    const fs::path folder = p.has_parent_path() ? p.parent_path() : fs::path(".");
    const std::string name = p.filename().string();
    std::string copy;
    errno = 0;
    FILE* f = platform::Open_Temp_Stream(folder.string().c_str(), (name + ".").c_str(), "~", "wb", &copy);
    if (!f) return errno ? errno : EACCES;
    bool ok = content.empty() || std::fwrite(content.data(), 1, content.size(), f) == content.size();
    ok = std::fflush(f) == 0 && ok;
    int error = ok ? 0 : (errno ? errno : EIO);
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        error = errno ? errno : EIO;
    }
    // The old file's permissions; a new file gets those a new file would have.
    const fs::perms perms = fs::exists(p, ec) ? fs::status(p, ec).permissions()
                                              : fs::perms::owner_read | fs::perms::owner_write |
                                                    fs::perms::group_read | fs::perms::others_read;
    if (ok) fs::permissions(copy, perms, ec);
    if (ok && std::rename(copy.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno ? errno : EIO;
    }
    if (!ok) std::remove(copy.c_str());
    return ok ? 0 : error;
}

std::string Host_Copy_Name(const std::string& path) {
    const fs::path p(path);
    const std::string stem = p.stem().string();
    const std::string extension = p.extension().string();
    std::error_code ec;
    for (int n = 1;; ++n) {
        const std::string name = stem + (n == 1 ? " (Kopie)" : " (Kopie " + std::to_string(n) + ")") + extension;
        const fs::path copy = p.has_parent_path() ? p.parent_path() / name : fs::path(name);
        if (!fs::exists(fs::symlink_status(copy, ec)) || n == 1000) return copy.string();
    }
}

bool Same_Host_File(const std::string& a, const std::string& b) {
    std::error_code ec;
    if (fs::exists(a, ec) && fs::exists(b, ec)) return fs::equivalent(a, b, ec) && !ec;
    const fs::path pa = fs::weakly_canonical(fs::absolute(a, ec), ec);
    const fs::path pb = fs::weakly_canonical(fs::absolute(b, ec), ec);
    return pa == pb;
}
