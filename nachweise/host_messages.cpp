/*
 * Builds the German message boxes for opening and saving a host data file and returns the user's
 * answer where one is asked for. A box begins with Start, gets its lines from top to bottom, and
 * ends in Answer_is_Yes for a question or Draw_Message for a notice. The lines go to the message
 * window without a handle, so one box must be finished before the next is started. Nothing here
 * opens or saves a file: a question only returns the answer as a bool, and acting on it is left to
 * the caller.
 */
#include "host_messages.h"

#include <filesystem>

#include "core_charset.h"
#include "host_objects.h"
#include "message_window.h"
#include "system_error_text.h"

namespace {

constexpr int kSymbolQuestion = 0;
constexpr int kSymbolInformation = 1;
constexpr int kSymbolWarning = 2;

// Must run before the first Fill_Message of a box. The other symbol arguments are fixed here, so
// changing them changes all the boxes.
void Start(const char* title, int symbol) {
    Init_Message();
    Set_Message_Title(title);
    Set_Message_Symbol(symbol, 1, 10, 20);
}

// The path stands on a line of its own in the middle of a sentence, which is why the callers' next
// line goes on in lower case ("ist ab Zeile ..."). It is passed as an argument to "%s", so a
// percent sign in a file name stays text.
void Name_File(const std::string& path) {
    Fill_Message("%s", "Die Datei");
    Fill_Message("%s", System_Path_Text(path).c_str());
}

// The first twelve lines, and how many more there are: a box stays on the screen.
void Fill_Shown(const std::vector<std::string>& lines, const char* more = nullptr) {
    // With 15 lines, 12 are shown and rest is 3: "(und 3 weitere)", or "(und 3 weitere Meldungen)"
    // when more is "Meldungen". With exactly 12 lines there is no such note.
    constexpr size_t kShown = 12;
    for (size_t i = 0; i < lines.size() && i < kShown; ++i) Fill_Message("%s", lines[i].c_str());
    if (lines.size() <= kShown) return;
    const int rest = static_cast<int>(lines.size() - kShown);
    if (more) Fill_Message("(und %d weitere %s)", rest, more);
    else Fill_Message("(und %d weitere)", rest);
}

} // namespace

// An entry of owned that tests false marks a section this run has no writer for; what was not read
// there goes to the unread list, whatever its kept flag says.
bool Ask_Open_Damaged_Host_File(const HOST_FILE& h, const HOST_WRITER (&owned)[HOST_SECTION_COUNT]) {
    Start("Lesefehler", kSymbolWarning);
    Name_File(h.path);
    // Literals with umlauts carry _ct so that they are in core bytes like the rest of the box;
    // plain ASCII literals do without it. A new text with an umlaut needs it too.
    const std::string where = "ist ab Zeile " + std::to_string(h.fault_line) + " beschädigt."_ct;
    Fill_Message("%s", where.c_str());
    Fill_Message("(Abschnitt %s)", Host_Section_Keyword(h.fault_section));
    // Each further damaged section, in file order.
    for (int s : Host_Damaged_Sections(h))
        if (s != h.fault_section)
            Fill_Message("ebenso ab Zeile %d (Abschnitt %s)", h.place[s].fault_line, Host_Section_Keyword(s));
    // What a save drops of the program's own sections: it writes them whole in their
    // places, so that nothing of a damaged item or rest is taken for data at the next
    // opening; what it writes otherwise than the lines stand (an item the lines lack, a
    // count that does not fit them); and what the program does not read of the sections
    // it copies through as they are.
    std::vector<std::string> dropped, rewritten, unread;
    // Unlike the loop above, this one takes in fault_section as well, since its dropped entries
    // have not been named yet.
    for (int s : Host_Damaged_Sections(h)) {
        for (const HOST_DROPPED& d : h.place[s].dropped) {
            // The place is worded in one of three ways: "nach Zeile 40" when the entry belongs
            // after a line, "Zeile 41" when first and last line are the same, and "Zeilen 41 bis
            // 44" for a range.
            std::string text = d.after ? "nach Zeile " + std::to_string(d.first_line)
                               : d.first_line == d.last_line
                                   ? "Zeile " + std::to_string(d.first_line)
                                   : "Zeilen " + std::to_string(d.first_line) + " bis " + std::to_string(d.last_line);
            text += ": ";
            // The rest flag is tested before what, so an entry for a whole rest reads like "Zeilen
            // 41 bis 60: die Nachweise von dort an", even if it has a text of its own.
            if (d.rest) text += std::string(Host_Section_Words(s)) + " von dort an";
            else if (d.what.empty()) text += "nicht lesbar";
            else text += d.what;
            (!owned[s] ? unread : d.kept ? rewritten : dropped).push_back(text);
        }
    }
    // The three lists are cut separately, so a box can show up to twelve entries of each kind. An
    // empty list leaves out its heading too.
    if (!dropped.empty()) {
        Fill_Message("%s", "Beim Speichern entfallen:");
        Fill_Shown(dropped);
        // The suffix is added to the whole file name, extension included, and the folder is left
        // out: "bau/halle.dat" gives "halle.dat.bak".
        const std::string backup = System_Path_Text(std::filesystem::path(h.path).filename().string() + ".bak");
        Fill_Message("Die Kopie %s behält sie."_ct, backup.c_str());
    }
    if (!rewritten.empty()) {
        Fill_Message("%s", "Beim Speichern neu geschrieben:");
        Fill_Shown(rewritten);
    }
    if (!unread.empty()) {
        Fill_Message("%s", "Nicht gelesen (die Datei behält es, wie es ist):"_ct);
        Fill_Shown(unread);
    }
    Fill_Message("%s", "Trotzdem öffnen?"_ct);
    return Answer_is_Yes(0) != 0;
}

// The line numbers come from now, the file as it has just been read. Both lists may be empty; the
// box then only says that the file was changed and asks.
bool Ask_Save_Into_Changed_Host_File(const HOST_FILE& now, const std::vector<std::string>& overwritten,
                                     const std::vector<int>& damaged_sections) {
    Start("Warnung", kSymbolWarning);
    Name_File(now.path);
    Fill_Message("%s", "wurde nach dem Öffnen von einem anderen Programm geändert."_ct);
    if (!overwritten.empty()) {
        Fill_Message("%s", "Speichern überschreibt seine Änderungen an:"_ct);
        Fill_Shown(overwritten);
    }
    for (int s : damaged_sections) {
        std::string damage = std::string(Host_Section_Words(s)) + " sind jetzt ab Zeile " +
                             std::to_string(now.place[s].fault_line) + " beschädigt."_ct;
        // The section's words begin in lower case ("die Nachweise") but open a sentence here. This
        // relies on the wordings starting with "die"; they must also be plural to fit "sind".
        damage[0] = 'D';
        Fill_Message("%s", damage.c_str());
    }
    Fill_Message("%s", "Die Änderungen trotzdem speichern?"_ct);
    return Answer_is_Yes(0) != 0;
}

bool Ask_Save_Not_Fitting_Changed_Host_File(const HOST_FILE& now, const std::vector<std::string>& findings) {
    Start("Warnung", kSymbolWarning);
    Name_File(now.path);
    Fill_Message("%s", "wurde nach dem Öffnen von einem anderen Programm geändert."_ct);
    Fill_Message("%s", "Zu den Einwirkungen und Lastfällen, wie sie jetzt sind,"_ct);
    Fill_Message("%s", "passen die Nachweise nicht mehr:");
    Fill_Shown(findings, "Meldungen");
    Fill_Message("%s", "Die Nachweise trotzdem so speichern?");
    Fill_Message("%s", "(Nein: zurück zur Verwaltung der Nachweise)"_ct);
    return Answer_is_Yes(0) != 0;
}

bool Ask_Save_Changing_Rows_Of_Changed_Host_File(const HOST_FILE& now, const std::vector<std::string>& lines) {
    Start("Warnung", kSymbolWarning);
    Name_File(now.path);
    Fill_Message("%s", "wurde nach dem Öffnen von einem anderen Programm geändert."_ct);
    Fill_Message("%s", "Seine Nachweise nennen Nummern, die Ihre Änderungen"_ct);
    Fill_Message("%s", "löschen oder anderen Objekten geben:"_ct);
    // These lines are all shown, without the limit of twelve that Fill_Shown sets.
    for (const std::string& line : lines) Fill_Message("%s", line.c_str());
    Fill_Message("%s", " ");
    Fill_Message("%s", "Die Einwirkungen trotzdem so speichern?");
    Fill_Message("%s", "(Nein: zurück zur Verwaltung der Einwirkungen)"_ct);
    return Answer_is_Yes(0) != 0;
}

// Uses the left_out line and section, which are separate from the fault fields of a damaged file.
bool Ask_Open_Host_File_With_Left_Out(const HOST_FILE& h) {
    Start("Lesefehler", kSymbolWarning);
    Name_File(h.path);
    const std::string where = "enthält ab Zeile "_ct + std::to_string(h.left_out_line) + " Nachweise, deren Typ";
    Fill_Message("%s", where.c_str());
    Fill_Message("%s", "die Typdatei nicht kennt; sie fehlen nach dem Speichern.");
    Fill_Message("(Abschnitt %s)", Host_Section_Keyword(h.left_out_section));
    Fill_Message("%s", "Trotzdem öffnen?"_ct);
    return Answer_is_Yes(0) != 0;
}

// Takes only the path, as the vanished file has no new reading to report from. False stands for
// the other offer in the box, saving under another name.
bool Ask_Save_Vanished_Host_File(const std::string& path) {
    Start("Warnung", kSymbolWarning);
    Name_File(path);
    Fill_Message("%s", "gibt es nicht mehr: sie wurde nach dem Öffnen verschoben,"_ct);
    Fill_Message("%s", "umbenannt oder gelöscht."_ct);
    Fill_Message("%s", "Soll sie wieder angelegt werden, ganz, wie sie geöffnet wurde,"_ct);
    Fill_Message("%s", "mit Ihren Änderungen?"_ct);
    Fill_Message("%s", "(Nein: unter einem anderen Namen speichern)");
    return Answer_is_Yes(0) != 0;
}

bool Ask_Open_Foreign_Host_File(const HOST_FILE& h) {
    Start("Warnung", kSymbolWarning);
    Name_File(h.path);
    // The size shows the user that the file is not empty; %zu fits the size_t that size() returns.
    Fill_Message("enthält %zu Bytes, aber weder Einwirkungen noch Nachweise:"_ct, h.bytes.size());
    Fill_Message("%s", "sie ist wohl keine Datei dieser Programme.");
    Fill_Message("%s", "Beim Speichern kommen sie vor ihren Inhalt, der bleibt, wie er ist;");
    const std::string backup = System_Path_Text(std::filesystem::path(h.path).filename().string() + ".bak");
    Fill_Message("die Kopie %s behält die Datei, wie sie jetzt ist."_ct, backup.c_str());
    Fill_Message("%s", "Trotzdem öffnen?"_ct);
    return Answer_is_Yes(0) != 0;
}

void Tell_Assumed_Load_Duration_Classes(const std::string& path, int version, const std::vector<std::string>& actions) {
    Start("Hinweis", kSymbolInformation);
    Name_File(path);
    Fill_Message("hält die Einwirkungen in der älteren Fassung %d, ohne Klassen der"_ct, version);
    Fill_Message("%s", "Lasteinwirkungsdauer. Sie sind nach Art und Kategorie gesetzt:");
    Fill_Shown(actions, "Einwirkungen");
    Fill_Message("%s", "Bitte prüfen Sie sie in der Verwaltung der Einwirkungen;"_ct);
    Fill_Message("%s", "dort gespeichert, stehen sie in der Datei.");
    // Draw_Message ends a notice: there is no answer, so the function returns nothing.
    Draw_Message();
}

void Tell_Host_File_Read_Only(const std::string& path, const std::string& reason) {
    Start("Warnung", kSymbolWarning);
    Name_File(path);
    Fill_Message("kann nicht ersetzt werden (%s).", reason.c_str());
    Fill_Message("%s", "Änderungen lassen sich nur unter einem anderen Namen speichern."_ct);
    Draw_Message();
}

void Tell_Host_File_Not_Written(const std::string& path, const std::string& reason) {
    // There is no symbol of its own for errors; boxes titled "Fehler" take the warning symbol.
    Start("Fehler", kSymbolWarning);
    Name_File(path);
    Fill_Message("%s", "kann nicht geschrieben werden; sie bleibt, wie sie war.");
    Fill_Message("Grund: %s", reason.c_str());
    Draw_Message();
}

void Tell_Host_File_Missing(const std::string& path) {
    Start("Fehler", kSymbolWarning);
    Name_File(path);
    Fill_Message("%s", "gibt es nicht.");
    Draw_Message();
}

// Does not use Name_File, because its "Die Datei" would say that the file is missing, while this
// sentence is about the folder.
void Tell_Host_Folder_Missing(const std::string& path) {
    Start("Fehler", kSymbolWarning);
    Fill_Message("%s", "Den Ordner der Datei");
    Fill_Message("%s", System_Path_Text(path).c_str());
    Fill_Message("%s", "gibt es nicht.");
    Draw_Message();
}

void Tell_Host_File_Unreadable(const std::string& path, const std::string& reason) {
    Start("Fehler", kSymbolWarning);
    Name_File(path);
    Fill_Message("kann nicht gelesen werden (%s).", reason.c_str());
    Draw_Message();
}

// True means that the changes are thrown away, so a caller must treat false as keeping them. The
// box names no file and is the only one with the question symbol.
bool Ask_Discard_Host_Changes() {
    Start("Frage", kSymbolQuestion);
    Fill_Message("%s", "Die Änderungen sind nicht gespeichert."_ct);
    Fill_Message("%s", "Sollen sie verworfen werden?");
    return Answer_is_Yes(0) != 0;
}
