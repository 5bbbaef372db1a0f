/*
 * Writes graphic block headers and picture records into the list file, and fetches picture
 * information from an external converter. A picture record is one text line whose flag word tells
 * which optional numbers it holds; an embedded picture follows it as hex. For the information,
 * Lqt_Get_Picture_Info lets the converter fill a temporary file and Lqt_Read_Picture_Info parses
 * it, expecting the item order that Lqt_Para_Write_Picture_Info writes.
 */
#include "lqt_picture.h"

#include <cstring>
#include <string>

#include "core_charset.h"
#include "file_services.h"
#include "lqt_file.h"
#include "lqt_stdio_out.h"
#include "paths.h"
#include "rmx_env.h"
#include "rmx_spawn.h"
#include "textfile.h"

namespace {

constexpr int kHexBytesPerLine = 64;

// The header line of a header writer, or "0 0 0" without one.
int write_header_line(FILE* f, LQT_PARA_WRITER w, int user_value) {
    // Writers return non-zero for success, which becomes 0 here. The substitute line keeps both
    // header lines present when no writer is set.
    if (w) return w(f, user_value) ? 0 : -1;
    return Lqt_Stdio_Fprintf(f, "%s", "0 0 0\n") < 0 ? -1 : 0;
}

int write_four(FILE* f, const double v[4]) {
    return Lqt_Stdio_Fprintf(f, "%.6g %.6g %.6g %.6g\n", v[0], v[1], v[2], v[3]) < 0 ? -1 : 0;
}

// The name a picture record carries: the path, or for an embedded picture only its
// extension from the last "." of the file name (a dot in a folder name is none).
std::string record_name(const char* path, bool embedded) {
    if (!embedded) return path;
    // Both kinds of slash end a folder name. "pics/photo.png" gives ".png", while "a.b/photo"
    // gives an empty name.
    const char* base = path;
    for (const char* p = path; *p; ++p)
        if (*p == '/' || *p == '\\') base = p + 1;
    const char* dot = std::strrchr(base, '.');
    return dot ? dot : "";
}

// "{", the bytes as lower-case hex with a line feed after every 64, "}" and a line feed.
int write_hex(FILE* f, FILE* picture) {
    if (Lqt_Stdio_Fprintf(f, "%s", "{") < 0) return -1;
    unsigned char bytes[kHexBytesPerLine];
    // Room for 128 hex digits, the line feed and the terminator.
    char line[2 * kHexBytesPerLine + 2];
    size_t n;
    while ((n = std::fread(bytes, 1, sizeof bytes, picture)) > 0) {
        char* out = line;
        // Size 3 is two digits and a terminator, which the next byte overwrites.
        for (size_t i = 0; i < n; ++i) out += std::snprintf(out, 3, "%.2x", bytes[i]);
        if (n == sizeof bytes) *out++ = '\n';
        *out = '\0';
        if (Lqt_Stdio_Fprintf(f, "%s", line) < 0) return -1;
        // A short block is the last one and gets no line feed, so "}" follows its digits directly:
        // 70 bytes give a line of 128 digits, then 12 digits and "}". An empty file gives "{}".
        if (n < sizeof bytes) break;
    }
    // A short read can also mean a read error, which must not pass as the end of the file.
    if (std::ferror(picture)) return -1;
    return Lqt_Stdio_Fprintf(f, "%s", "}\n") < 0 ? -1 : 0;
}

} // namespace

int Lqt_Para_Write_Graphic_Header(FILE* f, const LQT_PARA_GRAFIC* header) {
    if (!f) return -1;
    const LQT_PARA_GRAFIC defaults;
    const LQT_PARA_GRAFIC& h = header ? *header : defaults;
    if (Lqt_Stdio_Fprintf(f, "\n\n%s\n", LQT_KEY_SHOWGRAFIC) < 0) return -1;
    if (write_header_line(f, h.header_writer_a, h.user_value) < 0) return -1;
    if (write_header_line(f, h.header_writer_b, h.user_value) < 0) return -1;
    // Non-zero flags go in front of the mode on the same line. Flags 0x10000 with mode 1 give
    // "-999 65536 1", and the four further values then come before the extent; without flags the
    // line is just "1".
    if (h.flags != 0 && Lqt_Stdio_Fprintf(f, "-999 %d ", h.flags) < 0) return -1;
    if (Lqt_Stdio_Fprintf(f, "%d\n", h.mode) < 0) return -1;
    if ((h.flags & 0x10000) && write_four(f, h.further) < 0) return -1;
    if (write_four(f, h.extent) < 0) return -1;
    if (h.mode == 3 && Lqt_Stdio_Fprintf(f, "%.6g\n", h.mode3_value) < 0) return -1;
    return 0;
}

int Lqt_Para_Write_Graphic_Zero(FILE* f) {
    if (!f) return -1;
    return Lqt_Stdio_Fprintf(f, "%s", "0\n\n") < 0 ? -1 : 0;
}

int Lqt_Para_Write_Picture(FILE* f, double x, double y, const char* path, const LQT_PICTURE_ATTR* attrs) {
    if (!f || !path) return -1;
    const LQT_PICTURE_ATTR defaults;
    const LQT_PICTURE_ATTR& a = attrs ? *attrs : defaults;
    const bool embed = (a.flags & LQT_PICTURE_EMBED) != 0;
    FILE* picture = nullptr;
    if (embed) {
        picture = std::fopen(platform::Native_Path(path).c_str(), "rb");
        if (!picture) return -1;
    }
    // From here errors go into rc instead of returning, so the open picture file is closed on each
    // path.
    int rc = 0;
    // The flags are written in decimal. With 0x1011, the position (1, 2) and default options,
    // "pics/photo.png" gives "75 4113 1 2 300 1 1", then the delimited ".png" and the hex data.
    if (Lqt_Stdio_Fprintf(f, "75 %d %.6g %.6g", a.flags, x, y) < 0) rc = -1;
    if (rc == 0 && (a.flags & LQT_PICTURE_RESOLUTION) && Lqt_Stdio_Fprintf(f, " %d", a.resolution) < 0) rc = -1;
    if (rc == 0 && (a.flags & LQT_PICTURE_SCALES) && Lqt_Stdio_Fprintf(f, " %.6g %.6g", a.scale_x, a.scale_y) < 0)
        rc = -1;
    if (rc == 0 && (a.flags & LQT_PICTURE_SIZES) && Lqt_Stdio_Fprintf(f, " %.6g %.6g", a.size_x, a.size_y) < 0)
        rc = -1;
    if (rc == 0 && Lqt_Stdio_Fprintf(f, "%s", " ") < 0) rc = -1;
    if (rc == 0 &&
        Write_Delimited_String(f, record_name(path, embed).c_str(), BYTE_QUOTE_OPEN, BYTE_QUOTE_CLOSE) != 0)
        rc = -1;
    if (rc == 0 && Lqt_Stdio_Fprintf(f, "%s", "\n") < 0) rc = -1;
    if (rc == 0 && embed) rc = write_hex(f, picture);
    if (picture) std::fclose(picture);
    return rc;
}

bool Lqt_Para_Write_Picture_Info(FILE* f, const LQT_PICTURE_INFO* info) {
    if (!f) return false;
    const LQT_PICTURE_INFO defaults;
    const LQT_PICTURE_INFO& i = info ? *info : defaults;
    // The length is bounded because a name may fill all 20 bytes without a terminator.
    const std::string name(i.name, strnlen(i.name, sizeof i.name));
    if (std::fprintf(f, "%s\n", LQT_PICTURE_INFO_KEYWORD) < 0) return false;
    if (Write_Delimited_String(f, name.c_str(), BYTE_QUOTE_OPEN, BYTE_QUOTE_CLOSE) != 0) return false;
    if (std::fprintf(f, "\n%d %d\n", i.width, i.height) < 0) return false;
    if (std::fprintf(f, "%d\n", i.resolution) < 0) return false;
    return std::fprintf(f, "%.4f %.4f\n", i.value_a, i.value_b) >= 0;
}

bool Lqt_Read_Picture_Info(FILE* f, LQT_PICTURE_INFO* out) {
    if (!out) return false;
    *out = LQT_PICTURE_INFO{};
    if (!f) return false;
    // The width 63 in the format leaves room for the terminator; change both together.
    char word[64];
    if (std::fscanf(f, "%63s", word) != 1 || std::strcmp(word, LQT_PICTURE_INFO_KEYWORD) != 0) return false;
    // Files from Windows carry a carriage return before each line feed.
    if (std::fscanf(f, " ") < 0) return false;
    if (Read_Delimited_String(f, out->name, sizeof out->name, BYTE_QUOTE_OPEN, BYTE_QUOTE_CLOSE) < 0) return false;
    // Number formats skip blanks and line ends, so the line layout does not matter from here on.
    // When a read fails, the items read before it stay in out.
    if (std::fscanf(f, "%d %d", &out->width, &out->height) != 2) return false;
    if (std::fscanf(f, "%d", &out->resolution) != 1) return false;
    return std::fscanf(f, "%lf %lf", &out->value_a, &out->value_b) == 2;
}

bool Lqt_Get_Picture_Info(const char* picture, LQT_PICTURE_INFO* out) {
    // Set before the other checks, so a caller that ignores the result finds the defaults when the
    // converter was not run.
    if (out) *out = LQT_PICTURE_INFO{};
    if (!out || !picture || !*picture) return false;
    const char* exec = RMXGetEnv("EXEC");
    if (!exec || !*exec) return false;
    // The answer file is created here, exclusively, and the converter writes into it:
    // no other process can slip a file in under its name.
    std::string answer;
    FILE* reserved = platform::Open_Temp_Stream(RMXGetEnv("TEMP"), "RMX", ".TMP", "w", &answer);
    if (!reserved) return false;
    std::fclose(reserved);
    const std::string program = platform::Path_Join(exec, "mobinfo.exe");
    const char* argv[] = {program.c_str(), picture, answer.c_str(), nullptr};
    bool ok = false;
    // Only a negative result counts as a failed run. After any other, the answer file decides: if
    // it is still empty, the keyword check fails and the result is false.
    if (RMXSpawnv(RMX_P_WAIT, program.c_str(), argv) >= 0) {
        if (FILE* f = std::fopen(answer.c_str(), "r")) {
            ok = Lqt_Read_Picture_Info(f, out);
            std::fclose(f);
        }
    }
    // Reached whether or not the converter ran, so the reserved file does not stay behind.
    std::remove(answer.c_str());
    return ok;
}
