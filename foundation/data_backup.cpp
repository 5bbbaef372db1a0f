/*
 * Writes the owner's data through a callback into side files and compares files byte by byte to
 * tell whether the data have changed. A setup call has to come first, since it stores the
 * callbacks and paths in the one state that the other routines share. A comparison with the data
 * in memory first saves them to the comparison file and then reads both files.
 * Offer_Backup_Recovery ties this together at opening: it looks for a leftover backup, compares,
 * asks, loads and cleans up.
 */
#include "data_backup.h"

#include <cstring>
#include <string>

#include "core_charset.h"
#include "file_utils.h"
#include "message_window.h"
#include "messages.h"
#include "paths.h"

namespace {

struct Backup_State {
    BACKUP_LOAD load = nullptr;
    BACKUP_SAVE save = nullptr;
    std::string temp_backup, calc_backup, compare_file, data_file, temp_file;
    // Cleared by the two switch-off routines and set nowhere else; a later setup leaves it at 0.
    int enabled = 1;
};

Backup_State& B() {
    static Backup_State state;
    return state;
}

// A name that does not fit is not used at all.
std::string Fitting(const std::string& name) { return name.size() <= BACKUP_NAME_MAX ? name : std::string(); }

void Set_Names(BACKUP_LOAD load, BACKUP_SAVE save, const char* folder, const char* name) {
    Backup_State& b = B();
    b.load = load;
    b.save = save;
    const std::string base = platform::Path_Join(folder ? folder : "", name ? name : "");
    // Each name is tested for length by itself, so one may be dropped while others stay: a base of
    // 281 characters gives a .bak name of 285, but the .clcbak name would need 288 and becomes
    // empty.
    b.temp_backup = Fitting(base + ".bak");
    b.calc_backup = Fitting(base + ".clcbak");
    b.compare_file = Fitting(base + ".cmp");
}

// An empty path stands for a name that did not fit, and is answered like a file that cannot be
// opened.
FILE* Open(const std::string& path, const char* mode) {
    return path.empty() ? nullptr : std::fopen(path.c_str(), mode);
}

// The result is 0 even when nothing was removed, so a missing file does not count as an error for
// the callers.
int Remove(const std::string& path) {
    if (!path.empty()) std::remove(path.c_str());
    return 0;
}

int Load_Plain(int (*fn)(FILE*), const std::string& path) {
    FILE* f = Open(path, "rb");
    if (!f) return 1;
    // The stream passes to fn and is not closed here afterwards, so fn has to close it. This
    // differs from the load callback of the setup, whose stream Offer_Backup_Recovery closes.
    return fn ? fn(f) : 1;
}

} // namespace

void Backup_Setup(BACKUP_LOAD load, BACKUP_SAVE save, const char* folder, const char* name, const char* data_path,
                  const char* temp_path) {
    Set_Names(load, save, folder, name);
    // A null path keeps the one stored by an earlier setup, whereas Backup_Setup_in_Folder
    // replaces both paths on each call.
    if (data_path) B().data_file = Fitting(data_path);
    if (temp_path) B().temp_file = Fitting(temp_path);
}

void Backup_Setup_in_Folder(BACKUP_LOAD load, BACKUP_SAVE save, const char* folder, const char* name,
                            const char* data_name, const char* temp_name) {
    Set_Names(load, save, folder, name);
    const std::string dir = folder ? folder : "";
    B().data_file = Fitting(platform::Path_Join(dir, data_name ? data_name : ""));
    B().temp_file = Fitting(platform::Path_Join(dir, temp_name ? temp_name : ""));
}

void Backup_Disable() { B().enabled = 0; }
void Backup_Off() { B().enabled = 0; }

// Does not look at the enabled flag, so a leftover file is reported even after backups were
// switched off.
int Backup_Exists() { return File_Exists(B().temp_backup.c_str()); }

int Save_Data_To(const char* path) {
    const Backup_State& b = B();
    if (!b.enabled || !b.save || !path || !*path) return 1;
    FILE* f = std::fopen(path, "wb");
    if (!f) return 1;
    const int rc = b.save(f);
    // The file is closed whatever the callback returned, so the callback must leave it open.
    // Buffered bytes may reach the disk only now, which is why a failed close also makes the save
    // fail. An error code of the callback takes precedence: 5 stays 5.
    const bool closed = std::fclose(f) == 0;
    return rc != 0 ? rc : (closed ? 0 : 1);
}

int Save_Backup() { return Save_Data_To(B().temp_backup.c_str()); }
int Save_Calc_Backup() { return Save_Data_To(B().calc_backup.c_str()); }

FILE* Open_Backup() { return B().enabled ? Open(B().temp_backup, "rb") : nullptr; }

int Load_From(int (*fn)(FILE*, const char*), const char* path) {
    if (!path || !File_Exists(path)) return 1;
    FILE* f = std::fopen(path, "rb");
    if (!f) return 1;
    return fn ? fn(f, path) : 1;
}

int Load_Backup(int (*fn)(FILE*)) { return Load_Plain(fn, B().temp_backup); }
int Load_Calc_Backup(int (*fn)(FILE*)) { return Load_Plain(fn, B().calc_backup); }

int Files_Differ(const char* a, const char* b) {
    if (!B().enabled || !a || !b) return 1;
    FILE* fa = std::fopen(a, "rb");
    FILE* fb = fa ? std::fopen(b, "rb") : nullptr;
    int differ = 1;
    if (fa && fb) {
        int ca, cb;
        do {
            ca = std::fgetc(fa);
            // Stops at the first unequal pair or at the common end. For "ab" and "abc" the third
            // round reads EOF against 'c', so the files differ; equal files end with EOF on both
            // sides. The int variables keep byte 255 distinct from EOF.
            cb = std::fgetc(fb);
        } while (ca == cb && ca != EOF);
        differ = ca == cb ? 0 : 1;
    }
    if (fa) std::fclose(fa);
    if (fb) std::fclose(fb);
    return differ;
}

int Data_Files_Differ(const char* a, const char* b) { return Files_Differ(a, b); }

int Data_Differs_From(const char* path) {
    if (!B().enabled) return 1;
    // A failed save is reported as a difference, so in doubt the data count as changed. The
    // comparison file is left on disk for the removal routines.
    if (Save_Data_To(B().compare_file.c_str()) != 0) return 1;
    return Files_Differ(path, B().compare_file.c_str());
}

int Data_Differs_From_Backup() { return Data_Differs_From(B().temp_backup.c_str()); }
int Data_Differs_From_Data_File() { return Data_Differs_From(B().data_file.c_str()); }

int Calc_Backup_Outdated() {
    const Backup_State& b = B();
    // A temporary file that was named but is missing makes the calculation backup outdated at
    // once, before anything is written. Without a stored name this test is skipped.
    if (!b.temp_file.empty() && !File_Exists(b.temp_file.c_str())) return 1;
    if (!b.enabled) return 1;
    if (Save_Data_To(b.compare_file.c_str()) != 0) return 1;
    return Files_Differ(b.calc_backup.c_str(), b.compare_file.c_str());
}

int Remove_Backup() { return B().enabled ? Remove(B().temp_backup) : 0; }
int Remove_Calc_Backup() { return B().enabled ? Remove(B().calc_backup) : 0; }

// The data file and the temporary file named by the owner are not touched.
int Remove_All_Backups() {
    if (!B().enabled) return 0;
    Remove(B().temp_backup);
    Remove(B().calc_backup);
    return Remove(B().compare_file);
}

int Offer_Backup_Recovery() {
    Backup_State& b = B();
    if (!Backup_Exists()) return 0;
    int result = 0;
    // A backup equal to the data in memory offers nothing new, so no question is asked and the
    // cleanup below removes it.
    if (!b.enabled || Data_Differs_From(b.temp_backup.c_str()) != 0) {
        Init_Message();
        Fill_Message("%s", "Es existiert noch eine temporäre Sicherung, die während"_ct);
        Fill_Message("%s", "der letzten Bearbeitung der Position angelegt wurde.");
        Fill_Message("%s", "Dies läßt auf einen irregulären Abbruch schließen."_ct);
        Fill_Message("%s", "");
        Fill_Message("%s", "Soll die temporäre Sicherung anstelle der"_ct);
        Fill_Message("%s", "älteren regulären Sicherung geladen werden?"_ct);
        Set_Message_Symbol(3, 1, 0, 0);
        if (Answer_is_Yes(1)) {
            FILE* f = Open_Backup();
            if (!f || !b.load || b.load(f) != 0) {
                Message_Fehler_Current("%s", "Datensatz der temporären Sicherung nicht lesbar!"_ct);
                result = 1;
            }
            // Closed after a failed load too, so the load callback must not close the stream
            // itself.
            if (f) std::fclose(f);
        }
    }
    if (b.enabled) {
        if (result == 0) {
            Remove(b.temp_backup);
            Remove(b.calc_backup);
        }
        // The comparison file goes even after a failed load, since it is a copy of the data in
        // memory that the next comparison writes anew.
        Remove(b.compare_file);
    }
    return result;
}

// Tests by opening for reading, so a file that exists but may not be read counts as missing.
int File_Exists(const char* path) {
    if (!path || !*path) return 0;
    FILE* f = std::fopen(path, "rb");
    if (!f) return 0;
    std::fclose(f);
    return 1;
}

int Copy_File(const char* dst, const char* src) {
    FILE* in = src ? std::fopen(src, "rb") : nullptr;
    // The target is opened only once the source is open; a missing source therefore neither
    // creates nor empties the target. Both names must denote different files, because "wb" empties
    // the target before the first read.
    FILE* out = in && dst ? std::fopen(dst, "wb") : nullptr;
    if (!in || !out) {
        if (in) std::fclose(in);
        return 1;
    }
    int c;
    bool ok = true;
    while ((c = std::fgetc(in)) != EOF)
        if (std::fputc(c, out) == EOF) ok = false;
    std::fclose(in);
    // Closing writes out the remaining buffer, so a full disk may show up only here.
    if (std::fclose(out) != 0) ok = false;
    return ok ? 0 : 1;
}

int Copy_File_Bytes_Prefixed(const char* dst, const char* src) {
    char pdst[BACKUP_NAME_MAX + 1], psrc[BACKUP_NAME_MAX + 1];
    // The limit that applies is the 260 characters of a combined path, not the larger buffers: 261
    // characters are refused although they would fit.
    if (!dst || !src || !Build_Prefixed_Path(pdst, dst, sizeof pdst) || !Build_Prefixed_Path(psrc, src, sizeof psrc))
        return 1;
    return Copy_File(pdst, psrc);
}
