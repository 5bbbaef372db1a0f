/*
 * Produces message texts in the core's one-byte character set. One function looks an error number
 * up in a fixed German table; the other decodes a UTF-8 path and re-encodes it character by
 * character, putting '?' where no suitable byte exists. Neither reports failure: unknown numbers
 * and malformed bytes still give a text.
 */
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
    // A number not in the table still shows up in the message: 200 gives "Systemfehler 200".
    return "Systemfehler " + std::to_string(error);
}

std::string System_Path_Text(const std::string& path) {
    std::string out;
    for (size_t i = 0; i < path.size();) {
        const auto c0 = static_cast<unsigned char>(path[i]);
        // The lead byte fixes the sequence length; 0 marks a byte that cannot start one, such as a
        // lone continuation byte.
        const size_t len = c0 < 0x80 ? 1 : (c0 & 0xE0) == 0xC0 ? 2 : (c0 & 0xF0) == 0xE0 ? 3 : (c0 & 0xF8) == 0xF0 ? 4 : 0;
        char32_t cp = len == 1 ? c0 : len == 2 ? (c0 & 0x1F) : len == 3 ? (c0 & 0x0F) : (c0 & 0x07);
        // The length check comes first so that a sequence cut off at the end is not read past the
        // string.
        bool valid = len > 0 && i + len <= path.size();
        for (size_t k = 1; valid && k < len; ++k) {
            const auto ck = static_cast<unsigned char>(path[i + k]);
            valid = (ck & 0xC0) == 0x80;
            // Each continuation byte adds six bits: C3 A4 gives 3, then 3 * 64 + 36 = 228, the
            // code of ä.
            cp = (cp << 6) | (ck & 0x3F);
        }
        // Overlong forms and surrogates are no characters.
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        // least is indexed by length: C0 80 decodes to 0, below the 0x80 required of two bytes,
        // and is rejected.
        valid = valid && cp >= least[len] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
        const char byte = valid && core_charset::Has_Exact_Byte(cp) ? static_cast<char>(core_charset::Encode_Char(cp)) : '?';
        out.push_back(Control_Byte(byte) ? '?' : byte);
        // After a malformed sequence only one byte is skipped, so decoding can resume at the next
        // valid lead byte. A final E2 82 gives two '?', whereas a valid character without a byte
        // gives one.
        i += valid ? len : 1;
    }
    return out;
}
