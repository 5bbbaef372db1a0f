#include "system_error_text.h"

#include <cerrno>

#include "core_charset.h"

namespace {

struct Error_Text {
    int error;
    const char* text;
};

// The reasons a file of the user's can fail to be read or written with, worded as the C
// library's German messages word them.
constexpr Error_Text kTexts[] = {
    {EACCES, "Keine Berechtigung"},
    {EPERM, "Die Operation ist nicht erlaubt"},
    {ENOENT, "Datei oder Verzeichnis nicht gefunden"},
    {EROFS, "Das Dateisystem ist nur lesbar"},
    {ENOSPC, "Auf dem Gerät ist kein Speicherplatz mehr verfügbar"_ct},
    {EDQUOT, "Der zugewiesene Plattenplatz (Quota) ist überschritten"_ct},
    {EFBIG, "Die Datei ist zu groß"_ct},
    {EISDIR, "Ist ein Verzeichnis"},
    {ENOTDIR, "Ist kein Verzeichnis"},
    {EEXIST, "Die Datei existiert bereits"},
    {EIO, "Eingabe-/Ausgabefehler"},
    {ENOMEM, "Nicht genügend Hauptspeicher verfügbar"_ct},
    {EMFILE, "Zu viele offene Dateien"},
    {ENFILE, "Zu viele offene Dateien im System"},
    {ENAMETOOLONG, "Der Dateiname ist zu lang"},
    {ELOOP, "Zu viele Ebenen aus symbolischen Links"},
    {EBUSY, "Das Gerät oder die Ressource ist belegt"_ct},
    {ETXTBSY, "Das Programm kann nicht geändert werden, während es läuft"_ct},
    {EXDEV, "Ungültiger Link über Gerätegrenzen hinweg"_ct},
    {EINVAL, "Das Argument ist ungültig"_ct},
    {EAGAIN, "Die Ressource ist zur Zeit nicht verfügbar"_ct},
};

} // namespace

std::string System_Error_Text(int error) {
    for (const Error_Text& t : kTexts)
        if (t.error == error) return t.text;
    return "Systemfehler " + std::to_string(error);
}
