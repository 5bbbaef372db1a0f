#include "app/fram52_data.h"

#include <cstring>

#include "catalogues/vm_katalog.h"

namespace {

// Twenty blanks: the start text of a load-case comment and of a combination name.
QString Zwanzig_Leerzeichen() { return QString(20, QLatin1Char(' ')); }

} // namespace

FUGEN_LASTFALL::FUGEN_LASTFALL()
    : lastart(1), kled(0), aktiv(1), name(Zwanzig_Leerzeichen()), n_yy(0.0), n_xy(0.0), q_y(0.0),
      m_yy(0.0), faktor{1.0, 1.0, 1.0, 1.0}, lauf_werte{} {}

LAST_KOMBI::LAST_KOMBI()
    : aussergewoehnlich(0), kled(0), nummer(0), frei_int(0), kopie_1(1), kopie_2(0), aktiv(1),
      name(Zwanzig_Leerzeichen()), n_yy_d(0.0), n_xy_d(0.0), q_y_d(0.0), m_yy_d(0.0),
      faktor{1.0, 1.0, 1.0, 1.0}, int_werte{}, lastfall{-1, -1, -1, -1, -1, -1}, gamma{}, psi{}, ende(0) {}

int Init_Benutzer_Schraube(int type, BEN_SCHRAUBE_DATA* record) {
    record->assy_plus = 1;
    if (type != 43 && type != 44) return 0;
    const bool assy = type == 43;
    // Four letters and 22 blanks; the bytes after the terminator keep what they held.
    std::memcpy(record->name, assy ? "Assy                      " : "Spax                      ", 27);
    record->ints[BS_INIT] = 1;
    record->ints[BS_KOPF] = assy ? 6 : 1;  // "Zylinderkopf" in either system's table
    record->ints[BS_GEWINDE] = 2;          // "Vollgewinde"
    record->ints[BS_SPITZE] = 0;
    record->ints[BS_ROSTFREI] = 0;
    record->ints[BS_SCHEIBE] = 0;
    record->ints[BS_SCHEIBE_ART] = assy ? 1 : 3;
    record->werte[BS_D] = 8.0;
    record->werte[BS_DK] = 10.0;
    record->werte[BS_D1] = 5.0;
    record->werte[BS_L] = 100.0;
    record->werte[BS_LEF_K] = 20.0;
    record->werte[BS_LEF_S] = 20.0;
    record->werte[BS_DU] = 28.0;
    record->werte[BS_WINKEL] = 90.0;
    return 1;
}

// The records' own initialisers give the result blocks (each setup record, then its
// rows), the combinations, the print settings, the panel headers, the joint and the
// fastener defaults in member order; the body adds what needs the catalogues.
FRAM52_DATA::FRAM52_DATA()
    : QObject(nullptr), clean(true), berechnet(false), schnee_ueber_1000(0), pruefcode(0),
      kled_nutzlast_auto(1), kled_nutzlast(2), max_ausnutzung(0.0), anzahl_nachweise(0),
      reserve_int_1(1), reserve_int_2(0), platte1_art(0), platte1_guete(0), platte2_art(0),
      platte2_guete(0), platte1_dicke(0.0), platte2_dicke(0.0) {
    // Fastener catalogues. The two Simpson catalogues are loaded by the main window only.
    Stift_Kataloge_Laden();
    Duebel_Kataloge_Laden();

    Init_Benutzer_Schraube(43, &vm.assy);
    Init_Benutzer_Schraube(44, &vm.spax);

    platte1.aufbau.linie = -999;
    platte2.aufbau.linie = -999;
}

// Members go in reverse order: the remarks, the combination texts from the last group
// and slot back to the first, the load vector, the result list.
FRAM52_DATA::~FRAM52_DATA() = default;
