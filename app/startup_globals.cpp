// The start-up globals and the global data object, in the order in which they are
// constructed before main: the data object first, then main's strings.
#include "fram52_data.h"
#include "startup.h"

char Bauteilkennung[BAUTEILKENNUNG_LEN];
int File_Id;

// Built before main's strings and destroyed after them.
FRAM52_DATA Daten;

QString Positions_Name;
QString Positions_Titel;
QString Programm_Ordner;
QString Daten_Ordner;

char Eingabe_Datei[DATEINAME_LEN];
char Vorbemerkungen_Datei[DATEINAME_LEN];
char Lqt_Datei[DATEINAME_LEN];
char Ini_Datei[DATEINAME_LEN];
