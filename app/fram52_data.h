#pragma once
// The data object: every input and every result of the one joint the program edits.
//
// One global instance, Daten, is built during static initialisation (before main) and
// lives until the process ends; the engineering core, the main window and the report
// reach it by name. The class can also be built as an ordinary object (tests).
//
// Constructing it sets every default, runs the fastener catalogue loaders (a loader
// returns at once when its table is filled) and prepares the national-annex store.
// It touches no GUI object.
#include <QList>
#include <QObject>
#include <QVector>
#include <cstdio>

#include "app/druckeinstellungen.h"
#include "app/fugen_lastfall.h"
#include "app/last_kombi.h"
#include "app/platte_data.h"
#include "app/stoss_data.h"
#include "app/vm_data.h"
#include "design/ergebnisse.h"

struct VM_VERBINDUNG;

class FRAM52_DATA : public QObject {
    Q_OBJECT
public:
    FRAM52_DATA();
    ~FRAM52_DATA() override;
    FRAM52_DATA(const FRAM52_DATA&) = delete;
    FRAM52_DATA& operator=(const FRAM52_DATA&) = delete;

    // The joint calculation (design area).
    int calculate();
    // The verification loops of the connection types, called by calculate (design
    // area). Each fills its result block for every combination and returns 0, or the
    // code (VM_MELDUNG) that stopped it.
    int Nachweis_RothoBlaasSLOT();
    int Nachweis_X_FIX_C();
    int Nachweis_vmDecklageEinseitig();
    int Nachweis_vmDecklageBeidseitig();
    int Nachweis_DecklageEinseitig();
    int Nachweis_DecklageBeidseitig();
    int Nachweis_Vollgewindeschrauben(double winkel);  // panel-grain angle, degrees
    // Connector capacity routines (fill the setup record of their block, return 0; the
    // main window calls them for its live values) and the utilisation of one
    // combination, which fills that combination's row (design area).
    int Tragfaehigkeit_RothoBlaasSLOT();
    int Tragfaehigkeit_X_FIX_C(int stosstyp);
    double Ausnutzung_RothoBlaasSLOT(const LAST_KOMBI* kombi, double F_x_Rk, int kled, ERGEBNIS_SLOT_ZEILE* zeile);
    double Ausnutzung_X_FIX_C(const LAST_KOMBI* kombi, double F_x_Rk, double F_y_Rk, int kled,
                              ERGEBNIS_XFIX_ZEILE* zeile);
    // The splice board itself (design area): characteristic strengths and net sections
    // of one board or of the boards on both faces (fill the setup record, return 0; the
    // main window calls them for its live values), the utilisation of one combination,
    // which fills that combination's row, and the net section of the board (along != 0:
    // per metre of joint length; 0: across the board width). The net section returns 1
    // when it is positive, 0 when the board cannot be verified; outputs may be null.
    int Tragfaehigkeit_DecklageEinseitig();
    int Tragfaehigkeit_DecklageBeidseitig();
    double Ausnutzung_DecklageEinseitig(const LAST_KOMBI* kombi, ERGEBNIS_BRETT_EINSEITIG* block, int kled,
                                       ERGEBNIS_BRETT_EINSEITIG_ZEILE* zeile);
    double Ausnutzung_DecklageBeidseitig(const LAST_KOMBI* kombi, ERGEBNIS_BRETT_BEIDSEITIG* block, int kled,
                                         ERGEBNIS_BRETT_BEIDSEITIG_ZEILE* zeile);
    int Stossbrett_Nettoquerschnitt(int along, double* breite = nullptr, double* flaeche = nullptr,
                                    double* widerstandsmoment = nullptr, double* traegheitsmoment = nullptr) const;
    // The fasteners of the splice boards and the screw cross (design area): the
    // characteristic values of one fastener into the setup record of the block of the
    // arrangement (one board, boards on both faces, screws crossed at 45°) with the
    // angle between force and grain in degrees, returning 0, the error (1..999) at
    // which it stopped, or the last hint (1000 and above); the main window calls them
    // for its live values. The utilisation of one combination fills that combination's
    // row. The length check of the fastener in the connection record returns 0, 6
    // (too short) or 11 (too long).
    int Tragfaehigkeit_vmDecklageEinseitig(double winkel);
    int Tragfaehigkeit_vmDecklageBeidseitig(double winkel);
    int Tragfaehigkeit_Vollgewindeschrauben(double winkel);
    double Ausnutzung_vmDecklageEinseitig(const LAST_KOMBI* kombi, ERGEBNIS_VM_EINSEITIG* block, int kled,
                                          ERGEBNIS_VM_ZEILE* zeile);
    double Ausnutzung_vmDecklageBeidseitig(const LAST_KOMBI* kombi, ERGEBNIS_VM_BEIDSEITIG* block, int kled,
                                           ERGEBNIS_VM_ZEILE* zeile);
    double Ausnutzung_Vollgewindeschrauben(const LAST_KOMBI* kombi, ERGEBNIS_VGS* block, int kled,
                                           ERGEBNIS_VGS_ZEILE* zeile);
    int check_VM_Laenge(const VM_VERBINDUNG* verbindung) const;

    // The number of active design combinations: over the active groups of the
    // combination table, the combinations whose active flag is set (report area).
    int Anzahl_Kombinationen() const;

signals:
    // The input file and the remarks file have been written.
    void data_saved();

public slots:
    // Input file and remarks file (fram52_file.cpp).
    int write_data();
    int read_data();
    // The report (report area).
    void Print_LqtView();
    void Print_LqtPrint();
    int makeLqtFiles(bool PrintErg);
    int makeLqtFiles();
    int Print_Ergebnisse_Kombinationen(FILE* f_lqt);
    void Print_Ergebnisse_RothoBlaasSLOT(FILE* f_lqt);
    void Print_Ergebnisse_X_FIX_C(FILE* f_lqt);
    void Print_Ergebnisse_DecklageEinseitig(FILE* f_lqt);
    void Print_Ergebnisse_DecklageBeidseitig(FILE* f_lqt);
    void Print_Ergebnisse_vmDecklageEinseitig(FILE* f_lqt);
    void Print_Ergebnisse_vmDecklageBeidseitig(FILE* f_lqt);
    void Print_Ergebnisse_Vollgewindeschrauben(FILE* f_lqt);
    void Print_Mindestabstaende(FILE* f_lqt);
    void Print_Verbindungsmittel(FILE* f_lqt);
    void Print_Eingabedaten_System(FILE* f_lqt);
    void Print_Eingabedaten_Lasten(FILE* f_lqt);
    void Print_Ergebnisse(FILE* f_lqt);

public:
    // The two sketches of the joint in the input chapter (steps of the input chapter's
    // print, not slots).
    void Print_Schnitt_Skizze(FILE* f, VM_DATA* vm);
    void Print_Draufsicht_Skizze(FILE* f);

    bool clean;                  // saved since the last change
    bool berechnet;              // results are current; calculate returns at once while set
    int schnee_ueber_1000;       // 1: site above 1000 m (changes the snow load-duration class)
    int pruefcode;               // input-check code of the fastener choice (VM_MELDUNG)
    int kled_nutzlast_auto;      // 1: load-duration class of imposed loads chosen automatically
    int kled_nutzlast;           // that class when not automatic (KLED)
    QList<NACHWEIS_ERGEBNIS> ergebnisse;  // result list of the last calculation
    ERGEBNIS_SLOT erg_slot;
    ERGEBNIS_XFIX erg_xfix;
    ERGEBNIS_VGS erg_vgs;
    ERGEBNIS_VM_EINSEITIG erg_vm_einseitig;
    ERGEBNIS_VM_BEIDSEITIG erg_vm_beidseitig;  // its anordnung is an input of the joint
    ERGEBNIS_BRETT_EINSEITIG erg_brett_einseitig;
    ERGEBNIS_BRETT_BEIDSEITIG erg_brett_beidseitig;
    QVector<FUGEN_LASTFALL> lastfaelle;   // load cases in the order of the load table
    double max_ausnutzung;       // largest utilisation of the last calculation
    LAST_KOMBI_TABELLE kombinationen;
    DRUCKEINSTELLUNGEN druck;
    int anzahl_nachweise;        // running count of the verification loops
    VM_DATA vm;
    int reserve_int_1;           // carried in the input file only
    int reserve_int_2;
    int platte1_art;             // −10 CLT product line, else the material of a solid panel
    int platte1_guete;
    int platte2_art;
    int platte2_guete;
    double platte1_dicke;        // mm as entered
    double platte2_dicke;
    PLATTE_DATA platte1;
    PLATTE_DATA platte2;
    STOSS_DATA stoss;
    // Codes (VM_MELDUNG) that the verification loops of the last calculation returned:
    // the fastener's, connector's or screw cross's loop, and the splice board's own loop
    // (0 where no such loop ran). An error names why a verification is missing.
    int code_verbindung = 0;
    int code_stossbrett = 0;
};

// The one data object of the program.
extern FRAM52_DATA Daten;

// Format version of the input file read last (0 before the first read).
extern int Eingabe_Version;
// Line at which the last read of the input file failed; 0 when it was read whole or
// could not be opened. A position opened from a damaged file must not be saved over it
// unasked.
extern int Eingabe_Fehlerzeile;
