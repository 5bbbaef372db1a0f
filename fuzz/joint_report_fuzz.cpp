// The calculation and the report of any input file the reader accepts, as the program
// runs them: the file is written and read back (the window saves before it
// calculates), calculated, and its report written. No result may be a number that is no
// number, the report never prints one, and a report that passes the joint shows no
// negative utilisation.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "app/fram52_data.h"
#include "app/startup.h"
#include "fuzz_support.h"
#include "position_support.h"

namespace {

// Whether the text holds "nan" or "inf" as a word of its own (a number printf made of a
// value that is no number), in any case, with or without a sign.
bool Nicht_Endlich_Gedruckt(const std::string& text) {
    std::string klein(text);
    std::transform(klein.begin(), klein.end(), klein.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* wort : {"nan", "inf"}) {
        for (std::size_t at = klein.find(wort); at != std::string::npos; at = klein.find(wort, at + 1)) {
            const bool anfang = at == 0 || !std::isalpha(static_cast<unsigned char>(klein[at - 1]));
            const std::size_t ende = at + 3;
            const bool schluss = ende >= klein.size() || !std::isalpha(static_cast<unsigned char>(klein[ende])) ||
                                 klein.compare(ende, 5, "inity") == 0;
            if (anfang && schluss) return true;
        }
    }
    return false;
}

// The user's own texts (load-case comments, names of user screws and layups) are
// printed as they were typed; "Kat.nan" there is a word, not a number. Their letters
// "nan" and "inf" become "n_n" and "i_f" before the report is written, so that the
// check below sees only what the program prints of its numbers.
void Wort_Entschaerfen(char* text, std::size_t groesse) {
    for (std::size_t i = 0; i + 2 < groesse && text[i] && text[i + 1] && text[i + 2]; ++i) {
        const char a = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
        const char b = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 2])));
        if ((a == 'n' && b == 'a' && c == 'n') || (a == 'i' && b == 'n' && c == 'f')) text[i + 1] = '_';
    }
}

void Benutzertexte_Entschaerfen(FRAM52_DATA& d) {
    for (FUGEN_LASTFALL& lf : d.lastfaelle) {
        QByteArray text = lf.name.toUtf8();
        Wort_Entschaerfen(text.data(), static_cast<std::size_t>(text.size()));
        lf.name = QString::fromUtf8(text);
    }
    Wort_Entschaerfen(d.vm.assy.name, sizeof d.vm.assy.name);
    Wort_Entschaerfen(d.vm.spax.name, sizeof d.vm.spax.name);
    Wort_Entschaerfen(d.platte1.aufbau.name, sizeof d.platte1.aufbau.name);
    Wort_Entschaerfen(d.platte2.aufbau.name, sizeof d.platte2.aufbau.name);
}

// "Nachweis erfüllt" in the report's code page (ü is 0x81).
const std::string ERFUELLT = "Nachweis erf\x81llt";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    j7fuzz::Start_Run();
    j7fuzz::Position_Setup();
    j7fuzz::Daten_Neu();
    j7fuzz::Write_File(Eingabe_Datei, data, size);
    j7fuzz::Remove(Lqt_Datei);
    if (Daten.read_data() != 1) return 0;
    j7fuzz::Check(Daten.write_data() == 1, "the input file cannot be written");
    j7fuzz::Daten_Neu();
    j7fuzz::Check(Daten.read_data() == 1, "a file the program wrote is not read again");

    Benutzertexte_Entschaerfen(Daten);
    Daten.calculate();
    if (Daten.makeLqtFiles(true) != 0) return 0;
    const std::string bericht = j7fuzz::Read_File(Lqt_Datei);
    j7fuzz::Check(!Nicht_Endlich_Gedruckt(bericht), "the report prints a number that is no number");
    const bool erfuellt = bericht.find(ERFUELLT) != std::string::npos;
    if (erfuellt) {
        j7fuzz::Check(std::isfinite(Daten.max_ausnutzung) && Daten.max_ausnutzung >= 0.0,
                      "a report that passes the joint has no finite overall utilisation");
        for (const NACHWEIS_ERGEBNIS& e : Daten.ergebnisse)
            j7fuzz::Check(std::isfinite(e.ausnutzung) && e.ausnutzung >= 0.0,
                          "a report that passes the joint holds a utilisation that is no number or negative");
    }
    return 0;
}
