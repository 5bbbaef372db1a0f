#include "startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <clocale>
#include <cstdio>
#include <cstring>

#include "ctext_convert.h"
#include "helpview.h"
#include "paths.h"
#include "rmx_env.h"

namespace {

// Folder below EXEC; the environment's "\\j7-frm47\\" with this system's separator.
QString Exec_Subfolder(const char* sub) {
    const QByteArray exec = qgetenv("EXEC");
    std::string joined = platform::Path_Join(exec.toStdString(), sub);
    return QString::fromLocal8Bit(joined.c_str()) + QLatin1Char('/');
}

// Title files are written on this system as UTF-8; files from the old system are
// Windows-1252/Latin-1 and are recognised by being no valid UTF-8.
QString Decode_Title_Bytes(const QByteArray& bytes) {
    const QString s = QString::fromUtf8(bytes);
    if (s.toUtf8() == bytes) return s;
    return QString::fromLatin1(bytes);
}

QString Title_Line(QFile& f) {
    if (f.atEnd()) return QString();
    QByteArray line = f.readLine();
    while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
    return Decode_Title_Bytes(line);
}

} // namespace

void RMXCheckCWD() {
    const char* cwd = RMXGetEnv("_RMX_CWD_");
    if (!cwd) return;
    if (!SetCurrentDirectoryA(cwd)) {
        std::printf("RMXCheckCWD: Fehler beim Setzen des CWD=%s\n", cwd);
        std::fflush(stdout);
    }
}

void Init_RMX_Runtime() {
    SetRMXDllDirectory(nullptr);
    RMXCheckCWD();
    Pass_Stdio_To_RMX();
}

bool Startup_Read_Command_Line(int argc, char** argv) {
    // The identifier field holds 15 characters and its terminator; a longer one is
    // refused like a missing argument rather than cut to another component's name.
    if (argc <= 4 || std::strlen(argv[1]) >= sizeof(Bauteilkennung)) {
        std::printf("usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n", argc > 0 ? argv[0] : "");
        std::fflush(stdout);
        return false;
    }
    std::memset(Bauteilkennung, 0, sizeof(Bauteilkennung));
    std::strncpy(Bauteilkennung, argv[1], sizeof(Bauteilkennung) - 1);
    File_Id = 0;
    std::sscanf(argv[3], "%d", &File_Id);
    // No program string of its own: it comes from the environment (CurOb_Programstring).
    platform::Set_Current_Object(Bauteilkennung, File_Id, "J7-ZEPT", nullptr, "4.0");
    return true;
}

void Startup_Set_Folders() {
    Programm_Ordner = Exec_Subfolder("j7-frm47");
    Daten_Ordner = Exec_Subfolder("j7-frm47/data");
}

void Startup_Pass_Private_Datapath() {
    // The folder goes back to the library in the file system's own 8-bit form, so
    // that a folder name with umlauts still opens.
    const QString path = QString::fromUtf8(CurOb_Privat_Datapath());
    const QByteArray native = QFile::encodeName(path);
    Set_CurOb_Privat_Datapath(native.constData());
    Set_RMX_Data_Path(native.constData());
}

void Startup_Read_Title() {
    Positions_Name.clear();
    Positions_Titel.clear();
    char name[DATEINAME_LEN];
    std::snprintf(name, sizeof(name), "%s_%02d.txt", Bauteilkennung, File_Id);
    QFile f(QFile::decodeName(name));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return;
    Title_Line(f); // line 1 is not used
    const QString line2 = Title_Line(f);
    const QString line3 = Title_Line(f);
    Positions_Name = QString_Through_CText(line3);
    Positions_Titel = QStringLiteral("Position ") + line2 + QStringLiteral(": ") + Positions_Name;
}

void Startup_Build_File_Names() {
    std::snprintf(Eingabe_Datei, sizeof(Eingabe_Datei), "%s_%02d.inp", Bauteilkennung, File_Id);
    std::snprintf(Vorbemerkungen_Datei, sizeof(Vorbemerkungen_Datei), "%s_%02d.vbm", Bauteilkennung, File_Id);
    std::snprintf(Lqt_Datei, sizeof(Lqt_Datei), "%s_%02d.lqt", Bauteilkennung, File_Id);
    std::snprintf(Ini_Datei, sizeof(Ini_Datei), "%s_%02d.ini", Bauteilkennung, File_Id);
}

void Startup_Init_Help() { Init_Helpview(CurOb_Privat_Datapath(), "J7_FRAM47.HLP"); }

void Startup_Without_OpenGL() {
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) qputenv("QT_XCB_GL_INTEGRATION", "none");
}

void Startup_Set_Application(QCoreApplication& app) {
    app.setApplicationName(QStringLiteral("J7-ZEPT"));
    app.setApplicationVersion(QStringLiteral("4.0"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // QApplication takes the numeric locale from the environment; every data file is
    // written with printf and must keep the decimal point.
    std::setlocale(LC_NUMERIC, "C");
}

