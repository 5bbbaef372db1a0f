// The report driver: writes the report file of the joint and hands it to the
// environment for preview or printing.
#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/ctext_convert.h"
#include "app/fram52_data.h"
#include "app/message_box_hook.h"
#include "app/startup.h"
#include "design/vm_meldungen.h"
#include "fram52_report.h"
#include "fram52_summary.h"
#include "lqt_codes.h"
#include "lqt_file.h"
#include "lqt_grafic.h"
#include "lqt_heading.h"
#include "lqt_records.h"
#include "lqt_text.h"
#include "lqt_view.h"
#include "module_state.h"
#include "nad/nad_parameter_set.h"
#include "ttool_output.h"

namespace {

// Path of the report that the last makeLqtFiles wrote completely (empty: none).
struct Geschriebene_Liste {
    std::string pfad;
};
std::string& Geschriebene_Druckliste() { return Module_State<Geschriebene_Liste>().pfad; }

// Why the last makeLqtFiles wrote no report: the file and the system's error text
// (empty after a report was written).
struct Druckliste_Fehler {
    std::string datei;
    std::string grund;
};
Druckliste_Fehler& Letzter_Fehler() { return Module_State<Druckliste_Fehler>(); }

// Remembers errno's text for the file; errno 0 (a short write without a code) says so.
void Fehler_Merken(const std::string& datei, int fehler_nummer) {
    Letzter_Fehler() = {datei, fehler_nummer != 0 ? std::strerror(fehler_nummer)
                                                  : std::string("Schreibfehler")};
}

// Numbered heading depth, indent mode and flags of the report's headings.
constexpr int UEBERSCHRIFT_TIEFE = 3;
constexpr int UEBERSCHRIFT_EINRUECKUNG = 2;

void Fehler_Druckdatei(const char* pfad) {
    std::printf("Fehler: Druckdatei: %s konnte nicht angelegt werden\n", pfad);
    std::fflush(stdout);
}

// An existing report that cannot be written (read-only, a folder, locked) is not
// replaced by a run either.
bool Ziel_Beschreibbar(const std::string& ziel) {
    errno = 0;
    FILE* probe = std::fopen(ziel.c_str(), "r+");
    if (probe) {
        std::fclose(probe);
        return true;
    }
    return errno == ENOENT;
}

void Contents(FILE* f) {
    Fprintf_If_Open(f, "%s\n", LQT_KEY_CONTENTS);
    char* titel = QString_to_CText(Positions_Titel);
    Fprintf_If_Open(f, " %s", titel ? titel : "");
    std::free(titel);
    Fprintf_If_Open(f, " \n");
}

// The title names the national annex the joint was calculated with: the German annex by
// its rules, and a user's annex by its name as well.
void Titel(FILE* f) {
    const bool national = Act_NAD_EC5 && Act_NAD_EC5->national != 0;
    const char* eigener = NAD_User_Annex_Name(Act_NAD_EC5);
    const std::string anhang = eigener ? std::string(", Anhang \"") + eigener + "\"" : std::string();
    Lqt_Title(f, "Allgemeiner Holzstoß" LQT_IC_REGULAR " nach EC 5%s%s"_ct, national ? " - NA-Deutschland" : "",
              anhang.c_str());
}

// Why the report cannot be shown: the file that could not be written or read and the
// system's error text; empty when nothing tells more.
QString Druckliste_Grund(int pruefcode) {
    // A fastener the input check refuses has no report: its error says why.
    if (pruefcode > VM_MELDUNG_KEINE && pruefcode <= VM_FEHLER_MAX)
        return QStringLiteral("\n") + CText_to_QString(VM_Fehlertext(pruefcode));
    const Druckliste_Fehler& fehler = Letzter_Fehler();
    std::string datei = fehler.datei, grund = fehler.grund;
    if (datei.empty()) {
        const std::string& pfad = Geschriebene_Druckliste();
        if (pfad.empty()) return QString();
        errno = 0;
        FILE* f = std::fopen(pfad.c_str(), "r");
        if (f) std::fclose(f);
        if (f || errno == 0) return QString();
        datei = pfad;
        grund = std::strerror(errno);
    }
    return QStringLiteral("\n%1\n%2").arg(QFile::decodeName(datei.c_str()), QString::fromLocal8Bit(grund.c_str()));
}

void Druckliste_Zeigen(bool drucken, int pruefcode) {
    if (!Druckliste_Aktuell()) {
        Show_Message_Box(MB_WARNUNG, QStringLiteral("ABBRUCH"),
                         QStringLiteral("Die Druckliste kann nicht erzeugt werden!") + Druckliste_Grund(pruefcode));
        return;
    }
    Busy_Window_Show();
    // Let the busy window paint before the environment takes over.
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (drucken) Quick_LQT_Print(Bauteilkennung, Lqt_Datei);
    else Quick_LQT_View(Bauteilkennung, Lqt_Datei);
    Busy_Window_Hide();
}

} // namespace

bool Druckliste_Aktuell() {
    const std::string& pfad = Geschriebene_Druckliste();
    if (pfad.empty() || pfad != Lqt_Datei) return false;
    FILE* f = std::fopen(pfad.c_str(), "r");
    if (!f) return false;
    std::fclose(f);
    return true;
}

int Anzahl_Kombinationen(const LAST_KOMBI_TABELLE& tabelle) {
    int n = 0;
    for (const LAST_KOMBI_GRUPPE& gruppe : tabelle.gruppe) {
        if (gruppe.aktiv == 0) continue;
        for (const LAST_KOMBI& kombi : gruppe.kombi)
            if (kombi.aktiv != 0) ++n;
    }
    return n;
}

int FRAM52_DATA::makeLqtFiles(bool PrintErg) {
    Geschriebene_Druckliste().clear();
    Letzter_Fehler() = {};
    const std::string ziel = Lqt_Datei;
    const std::string kopie = ziel + "~";
    if (!Ziel_Beschreibbar(ziel)) {
        Fehler_Merken(ziel, errno);
        Fehler_Druckdatei(Lqt_Datei);
        return -1;
    }
    FILE* f = std::fopen(kopie.c_str(), "w");
    if (!f) {
        Fehler_Merken(kopie, errno);
        Fehler_Druckdatei(Lqt_Datei);
        return -1;
    }
    LQT_newFile();
    // A failing write leaves its code here for the message.
    errno = 0;
    LQT_setFlags(f, LQT_BERICHT_FLAGS);
    LQT_setLayout(f, LQT_BERICHT_LAYOUT);
    Lqt_Grafic_Set_Verbose(1);
    Lqt_Reset_Headings(UEBERSCHRIFT_TIEFE, UEBERSCHRIFT_EINRUECKUNG, LQT_HEADINGS_NO_HANGING_INDENT);
    Contents(f);
    Titel(f);
    Print_Eingabedaten_System(f);
    if (PrintErg) {
        Print_Ergebnisse(f);
        Print_Zusammenfassung(f, *this);
    }
    Lqt_Close_Bookmarks(f);
    const bool geschrieben = std::ferror(f) == 0;
    const int schreib_fehler = errno;
    const bool geschlossen = std::fclose(f) == 0;
    const int schliess_fehler = errno;
    const bool umbenannt = geschrieben && geschlossen && std::rename(kopie.c_str(), ziel.c_str()) == 0;
    if (!umbenannt) {
        if (!geschrieben || !geschlossen) Fehler_Merken(kopie, !geschrieben ? schreib_fehler : schliess_fehler);
        else Fehler_Merken(ziel, errno);
        std::remove(kopie.c_str());
        Fehler_Druckdatei(Lqt_Datei);
        return -1;
    }
    Geschriebene_Druckliste() = ziel;
    return 0;
}

int FRAM52_DATA::makeLqtFiles() { return makeLqtFiles(true); }

void FRAM52_DATA::Print_LqtView() { Druckliste_Zeigen(false, pruefcode); }

void FRAM52_DATA::Print_LqtPrint() { Druckliste_Zeigen(true, pruefcode); }
