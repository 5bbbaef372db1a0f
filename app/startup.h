#pragma once
// Start-up of the program: the environment hook, the command line, the folders,
// the position title and the per-position file names.
#include <QString>

class QCoreApplication;
class QTranslator;

// Process-wide globals written once by start-up and read by name elsewhere.
inline constexpr int BAUTEILKENNUNG_LEN = 16;
inline constexpr int DATEINAME_LEN = 288;

extern char Bauteilkennung[BAUTEILKENNUNG_LEN];
extern int File_Id;
extern QString Positions_Name;
extern QString Positions_Titel;
extern QString Programm_Ordner;
extern QString Daten_Ordner;
extern char Eingabe_Datei[DATEINAME_LEN];
extern char Vorbemerkungen_Datei[DATEINAME_LEN];
extern char Lqt_Datei[DATEINAME_LEN];
extern char Ini_Datei[DATEINAME_LEN];

// The environment hook: library folder, working folder, stdio table.
void Init_RMX_Runtime();
// Working folder from the environment value "_RMX_CWD_" (a failure is printed, not fatal).
void RMXCheckCWD();
// Hands the program's STDIO_FCT_TABLE to the environment library.
void Pass_Stdio_To_RMX();

// Reads the component identifier and the file number. Returns false (after printing
// the usage line) when the program must end with status 0: fewer than four
// arguments, or an identifier longer than its field.
bool Startup_Read_Command_Line(int argc, char** argv);
// Programm_Ordner and Daten_Ordner from EXEC.
void Startup_Set_Folders();
// Hands the private data folder back to the environment library.
void Startup_Pass_Private_Datapath();
// Positions_Name and Positions_Titel from the title file "%s_%02d.txt".
void Startup_Read_Title();
// Eingabe_Datei, Vorbemerkungen_Datei, Lqt_Datei and Ini_Datei.
void Startup_Build_File_Names();
// Registers the help file.
void Startup_Init_Help();
// The windows draw with Qt's raster engine and nothing of the program uses OpenGL; the
// X11 platform would still load the system's OpenGL driver for the first window, which
// costs more than building the main window. Call before the application is created; a
// QT_XCB_GL_INTEGRATION the user has set is kept.
void Startup_Without_OpenGL();
// Application name, version and the German default locale; resets LC_NUMERIC.
void Startup_Set_Application(QCoreApplication& app);
// Loads and installs the Qt translators that load; both are owned by the caller.
void Startup_Install_Translators(QCoreApplication& app, QTranslator& qt, QTranslator& qtbase);
