#include "host_session.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <vector>

#include "host_messages.h"
#include "host_open_note.h"

namespace {

HOST_SAVE_NAME_ASKER& Asker() {
    static HOST_SAVE_NAME_ASKER asker;
    return asker;
}

// The sections the program owns as the models stand, one text per section (empty for
// the others), without what only shows the models (content): compared before and after
// the manager, they say whether and where the user changed anything. With whole, also
// as the plain writers write them where there are some (whole): the edits a save into a
// file another program changed carries over. Each text is a writing of the whole
// section, which for thousands of load cases costs more than reading them: only what is
// compared is written (a section whose text without the view follows from its written
// text is written whole, once, and kept). False when one could not be written.
struct OWN_TEXTS {
    std::array<std::string, HOST_SECTION_COUNT> whole, content;
};
bool Own_Models(const HOST_RUN& run, OWN_TEXTS* out, bool whole = false) {
    for (int s = 0; s < HOST_SECTION_COUNT; ++s) {
        std::string& whole_text = out->whole[static_cast<size_t>(s)];
        std::string& content = out->content[static_cast<size_t>(s)];
        whole_text.clear();
        content.clear();
        if (!run.writers[s]) continue;
        const HOST_WRITER& plain = run.plain[s] ? run.plain[s] : run.writers[s];
        if (run.without_view[s]) {
            if (!Write_Host_Section(plain, &whole_text)) return false;
            content = run.without_view[s](whole_text);
            continue;
        }
        if (!run.view_free[s]) {
            if (!Write_Host_Section(plain, &content)) return false;
            if (whole) whole_text = content;
            continue;
        }
        if (!Write_Host_Section(run.view_free[s], &content)) return false;
        if (whole && !Write_Host_Section(plain, &whole_text)) return false;
    }
    return true;
}

bool Opened(const char* path, HOST_FILE& h, const HOST_RUN& run) {
    int error = 0;
    switch (Open_Host_File(path, h, &error)) {
    case HOST_OPEN_NO_FOLDER: Tell_Host_Folder_Missing(h.path); return false;
    case HOST_OPEN_UNREADABLE: Tell_Host_File_Unreadable(h.path, System_Error_Text(error)); return false;
    case HOST_OPEN_OK: break;
    }
    if (!h.exists && !run.missing_is_new) {
        Tell_Host_File_Missing(h.path);
        return false;
    }
    return true;
}

// Writes the content to the file (first "<file>.bak" of the file as read, when it was
// damaged); 0 or the system's error number.
int Save(const HOST_FILE& h, const std::string& path, const std::string& content, bool keep_backup) {
    if (keep_backup) {
        if (const int error = Replace_Host_File(path + ".bak", h.bytes)) return error;
    }
    return Replace_Host_File(path, content);
}

// Whether the file holds something, but none of the managers' sections (blanks and line
// ends are nothing).
bool Foreign_Host_File(const HOST_FILE& h) {
    for (const HOST_SECTION_PLACE& p : h.place)
        if (p.present) return false;
    return h.bytes.find_first_not_of(" \t\r\n") != std::string::npos;
}

// Where damage or a left-out item of an own section means that writing it loses what
// the reader did not take (the user agreed at opening; "<file>.bak" keeps it).
bool Loses_Items(const HOST_FILE& h, const HOST_RUN& run) {
    if (h.fault_section >= 0) return true;
    return h.left_out_section >= 0 && run.writers[h.left_out_section];
}

// Whether another program changed (or added or removed) the section.
bool Changed_Elsewhere(const HOST_FILE& was, const HOST_FILE& now, int s) {
    const HOST_SECTION_PLACE& a = was.place[s];
    const HOST_SECTION_PLACE& b = now.place[s];
    return a.present != b.present || (a.fault_line > 0) != (b.fault_line > 0) ||
           Host_Section_Bytes(was, s) != Host_Section_Bytes(now, s);
}

// The sections, in file order, that are damaged now and were not: the program's own
// (cut or spoilt by another program; they are written whole) and those it reads.
std::vector<int> Newly_Damaged_Sections(const HOST_FILE& was, const HOST_FILE& now) {
    std::vector<int> out;
    for (int s : Host_Damaged_Sections(now))
        if (was.place[s].fault_line == 0) out.push_back(s);
    return out;
}

enum class Taken { yes, declined, back, failed };

// The file's bytes with the program's own sections as the user left them, read into the
// models; false (error set) when that could not be done.
bool Read_With_Own(const HOST_FILE& file, const HOST_WRITER (&as_left)[HOST_SECTION_COUNT], const HOST_RUN& run,
                   HOST_FILE* merged, int* error) {
    *merged = file;
    std::string bytes;
    if (!Compose_Host_File(file, as_left, &bytes)) {
        *error = ENOMEM;
        return false;
    }
    Take_Host_File_Bytes(*merged, std::move(bytes));
    if (run.read) run.read(*merged);
    if (merged->read_error) {
        *error = merged->read_error;
        return false;
    }
    return true;
}

// The lines of after that before does not hold (each line of before counts once).
std::vector<std::string> New_Lines(std::vector<std::string> before, const std::vector<std::string>& after) {
    std::vector<std::string> out;
    for (const std::string& line : after) {
        const auto seen = std::find(before.begin(), before.end(), line);
        if (seen != before.end()) before.erase(seen);
        else out.push_back(line);
    }
    return out;
}

// What of the program's own sections a reading of a file put into the models: the
// sections' texts and the objects each holds.
struct OWN_READING {
    OWN_TEXTS texts;
    std::vector<HOST_OBJECT> objects[HOST_SECTION_COUNT];
};
bool Note_Reading(const HOST_RUN& run, OWN_READING* out) {
    if (!Own_Models(run, &out->texts)) return false;
    for (int s = 0; s < HOST_SECTION_COUNT; ++s)
        if (run.writers[s] && run.objects) out->objects[s] = run.objects(s);
    return true;
}

// Whether the other program changed what is written of an own section (not only what
// shows it), from the file as it was to the file as it now is, each read alone (without
// a reader, the bytes tell).
bool Content_Changed_Elsewhere(const HOST_RUN& run, const HOST_FILE& was, const HOST_FILE& now, const OWN_READING& a,
                               const OWN_READING& b, int s) {
    if (!run.read) return Changed_Elsewhere(was, now, s);
    return was.place[s].present != now.place[s].present ||
           (was.place[s].fault_line > 0) != (now.place[s].fault_line > 0) ||
           a.texts.content[static_cast<size_t>(s)] != b.texts.content[static_cast<size_t>(s)];
}

// The file changed on disk since it was read (now holds its bytes): its sections are
// read into the models, then the program's own sections that the user changed are put
// back as he left them, so that the models hold the others' sections as they now are
// with the user's edits (every reading starts afresh: nothing read before stays in the
// models). An own section the user did not change and the other program did is the
// other program's as it now is, without a question, and what he changes afterwards is
// seen against it (edited_from); one the other program left as it was is his, as a
// save into the file as it was writes it. What only shows the models is no change of
// the user's: it does not make a section his where the other program changed it.
// Where the other program changed what the user changed too, or a section the program
// reads is damaged now, the user decides first (declined), told which objects his save
// overwrites; where the program's own data no longer fit the others' sections, he
// decides whether to write them so (back: he goes back to the manager). On yes h
// becomes the file as it now is.
Taken Take_Changed_File(HOST_FILE& h, HOST_FILE& now, const HOST_RUN& run, OWN_TEXTS& edited_from, int* error) {
    // The user's edits, before reading the file puts the sections on disk into the models.
    OWN_TEXTS own;
    if (!Own_Models(run, &own, true)) {
        *error = ENOMEM;
        return Taken::failed;
    }
    HOST_WRITER as_left[HOST_SECTION_COUNT];
    bool edited[HOST_SECTION_COUNT] = {};
    for (int s = 0; s < HOST_SECTION_COUNT; ++s) {
        if (!run.writers[s]) continue;
        const std::string* text = &own.whole[static_cast<size_t>(s)];
        as_left[s] = [text](FILE* f) { return std::fwrite(text->data(), 1, text->size(), f) == text->size() ? 1 : 0; };
        edited[s] = own.content[static_cast<size_t>(s)] != edited_from.content[static_cast<size_t>(s)];
    }
    // What did not fit the others' sections as they were read does not count again.
    std::vector<std::string> findings_before;
    HOST_FILE merged;
    if (run.findings) {
        if (!Read_With_Own(h, as_left, run, &merged, error)) return Taken::failed;
        findings_before = run.findings(h);
    }
    // The own sections as the file held them when it was read, and as it holds them now.
    OWN_READING before, after;
    HOST_FILE was = h;
    if (run.read) run.read(was);
    if (!Note_Reading(run, &before)) {
        *error = ENOMEM;
        return Taken::failed;
    }
    if (run.read) run.read(now);
    // An own section damaged since it was read is written whole, without its remnant.
    for (int s = 0; s < HOST_SECTION_COUNT; ++s)
        if (run.writers[s]) Drop_Damaged_Remnant(now, s, h);
    if (now.read_error) {
        *error = now.read_error;
        return Taken::failed;
    }
    if (!Note_Reading(run, &after)) {
        *error = ENOMEM;
        return Taken::failed;
    }
    const std::vector<int> damaged = Newly_Damaged_Sections(h, now);
    // The user's own sections that go in: those he changed, those the other program left
    // as they were, and those damaged or cut away since (written whole from his copy). The
    // file on disk with them in their places, read once more: the models hold the others'
    // sections as they are on disk and his own.
    HOST_WRITER mine[HOST_SECTION_COUNT];
    std::vector<std::string> overwritten;  // the other program's changes his save undoes
    for (int s = 0; s < HOST_SECTION_COUNT; ++s) {
        if (!as_left[s]) continue;
        const bool spoilt = std::find(damaged.begin(), damaged.end(), s) != damaged.end() ||
                            (h.place[s].present && !now.place[s].present);
        if (edited[s] || spoilt || !Changed_Elsewhere(h, now, s)) mine[s] = as_left[s];
        if (!edited[s] || !Content_Changed_Elsewhere(run, h, now, before, after, s)) continue;
        std::vector<std::string> objects = Host_Objects_Changed(before.objects[s], after.objects[s]);
        if (objects.empty()) objects.push_back(Host_Section_Words(s));
        overwritten.insert(overwritten.end(), objects.begin(), objects.end());
    }
    if (!Read_With_Own(now, mine, run, &merged, error)) return Taken::failed;
    OWN_TEXTS taken;
    if (!Own_Models(run, &taken)) {
        *error = ENOMEM;
        return Taken::failed;
    }
    for (int s = 0; s < HOST_SECTION_COUNT; ++s) {
        if (!run.writers[s] || mine[s]) continue;
        edited_from.content[static_cast<size_t>(s)] = taken.content[static_cast<size_t>(s)];
    }
    if ((!overwritten.empty() || !damaged.empty()) && !Ask_Save_Into_Changed_Host_File(now, overwritten, damaged))
        return Taken::declined;
    if (run.findings) {
        const std::vector<std::string> unfit = New_Lines(findings_before, run.findings(now));
        const bool write = unfit.empty() || (run.ask_findings ? run.ask_findings(now, unfit)
                                                              : Ask_Save_Not_Fitting_Changed_Host_File(now, unfit));
        if (!write) {
            if (run.told) run.told(unfit);
            return Taken::back;
        }
    }
    h = now;
    return Taken::yes;
}

constexpr int kDeclined = -1;  // not written into a file another program changed
constexpr int kBack = -2;      // not written: back to the manager

// Writes the models into the file at h.path: the file as it is on disk now, with the
// program's own sections written anew; a file that is no longer there, as it was opened,
// once the user agrees. 0 when written, kDeclined when the user chose not to write into
// a file another program changed or into one no longer there (seen is then the file a
// copy under another name is made from), kBack when he chose to go back to the manager,
// else the system's error number. as_left: the own sections as the manager left them,
// written just now (null: not known), for a file found as it was read.
int Save_Into_File(HOST_FILE& h, const HOST_RUN& run, OWN_TEXTS& edited_from, const OWN_TEXTS* as_left,
                   bool* keep_backup, HOST_FILE* seen) {
    *seen = h;
    HOST_FILE now;
    int error = 0;
    switch (Open_Host_File(h.path.c_str(), now, &error)) {
    case HOST_OPEN_NO_FOLDER:
        if (!h.exists) return ENOENT;
        break;  // gone with its folder
    case HOST_OPEN_UNREADABLE: return error ? error : EIO;
    case HOST_OPEN_OK: break;
    }
    if (h.exists && !now.exists) {
        // The file was moved or deleted while the manager had it open: it is written
        // whole, as it was opened with the user's edits, never only the program's own
        // sections; "no" offers another name for it.
        if (!Ask_Save_Vanished_Host_File(h.path)) return kDeclined;
        std::string content;
        if (!Compose_Host_File(h, run.writers, &content)) return ENOMEM;
        return Save(h, h.path, content, *keep_backup);
    }
    if (now.exists != h.exists || now.bytes != h.bytes) {
        switch (Take_Changed_File(h, now, run, edited_from, &error)) {
        case Taken::declined: *seen = now; return kDeclined;
        case Taken::back: return kBack;
        case Taken::failed: return error ? error : EIO;
        case Taken::yes: break;
        }
        *keep_backup = *keep_backup || Loses_Items(h, run);
        *seen = h;
        as_left = nullptr;  // the models were read again
    }
    // A section the end of the manager wrote whole (its writer's text) is not written again.
    HOST_WRITER writers[HOST_SECTION_COUNT];
    for (int s = 0; s < HOST_SECTION_COUNT; ++s) {
        writers[s] = run.writers[s];
        if (!as_left || !run.writers[s] || !run.without_view[s] || run.plain[s]) continue;
        const std::string* text = &as_left->whole[static_cast<size_t>(s)];
        writers[s] = [text](FILE* f) { return std::fwrite(text->data(), 1, text->size(), f) == text->size() ? 1 : 0; };
    }
    std::string content;
    if (!Compose_Host_File(h, writers, &content)) return ENOMEM;
    return Save(h, h.path, content, *keep_backup);
}

} // namespace

void Set_Host_Save_Name_Asker(HOST_SAVE_NAME_ASKER asker) { Asker() = std::move(asker); }

int Run_Host_File(const char* path, const HOST_RUN& run) {
    HOST_FILE h;
    if (!Opened(path, h, run)) return 1;
    // Another manager open on the file: this one's sheets open beside its.
    const HOST_OPEN_NOTE open_note(h.path);
    if (run.read) run.read(h);
    if (h.read_error) {
        Tell_Host_File_Unreadable(h.path, System_Error_Text(h.read_error));
        return 1;
    }
    const bool damaged = h.fault_section >= 0;
    if (damaged && !Ask_Open_Damaged_Host_File(h, run.writers)) return 1;
    // Items of an own section the model could not take are lost by its next writing.
    const bool left_out = !damaged && Loses_Items(h, run);
    if (left_out && !Ask_Open_Host_File_With_Left_Out(h)) return 1;
    // A file that holds none of the managers' sections may be any file under the name
    // (a report saved over it): the user decides before anything is written into it.
    const bool foreign = Foreign_Host_File(h);
    if (foreign && !Ask_Open_Foreign_Host_File(h)) return 1;
    bool keep_backup = damaged || left_out || foreign;
    const std::string read_only = Host_File_Read_Only_Reason(h.path);
    if (!read_only.empty()) Tell_Host_File_Read_Only(h.path, read_only);
    // The sections as the user found them: a section changed since is his change.
    OWN_TEXTS as_opened;
    bool known = run.notes_opened || Own_Models(run, &as_opened);
    // What the manager changes when it first opens is not the user's change; when it
    // opens again (after a question) the user's edits are in the models already.
    bool first = true, noted = false;
    const std::function<void()> opened = [&] {
        if (!first) return;
        known = Own_Models(run, &as_opened);
        noted = true;
    };
    bool failed = false;
    for (;;) {
        const int code = run.manager ? run.manager(opened) : 0;
        // A manager that notes its opening and ended before it showed the models changed
        // nothing.
        const bool shown = !first || !run.notes_opened || noted;
        first = false;
        OWN_TEXTS models;
        const bool written = shown && known && Own_Models(run, &models);
        // What only shows the models (a branch opened, a selection) is no change.
        const bool changed = shown && (!written || models.content != as_opened.content);
        if (code != 1) {
            if (!changed || Ask_Discard_Host_Changes()) return failed ? 1 : 0;
            continue;
        }
        if (!changed) return 0;
        // A save into the file, from the manager or by choosing the file itself for
        // another name. The texts just written are the models' only until the first
        // try, which may read the models again.
        const OWN_TEXTS* as_left = written ? &models : nullptr;
        for (;;) {
            HOST_FILE seen = h;  // what a copy under another name is made from
            const int error =
                !read_only.empty() ? EACCES : Save_Into_File(h, run, as_opened, as_left, &keep_backup, &seen);
            as_left = nullptr;
            if (error == 0) return 0;
            if (error == kBack) break;
            if (error != kDeclined) {
                failed = true;
                Tell_Host_File_Not_Written(h.path, read_only.empty() ? System_Error_Text(error) : read_only);
            }
            // After "no" the file holds the other program's save, or is no longer there;
            // a file that cannot be replaced cannot take the save under its own name:
            // the name proposed is another one.
            const bool other_name = error == kDeclined || !read_only.empty() || !Host_File_Read_Only_Reason(h.path).empty();
            const std::string other =
                Asker() ? Asker()(other_name ? Host_Copy_Name(h.path) : h.path, h.path) : std::string();
            if (other.empty()) break;
            if (Same_Host_File(other, h.path)) continue;
            std::string content;
            const int other_error =
                Compose_Host_File(seen, run.writers, &content) ? Save(seen, other, content, false) : ENOMEM;
            if (other_error == 0) return 0;
            failed = true;
            Tell_Host_File_Not_Written(other, System_Error_Text(other_error));
            break;
        }
    }
}
