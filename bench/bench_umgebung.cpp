/*
 * Sets process-wide variables in the constructor and undoes only the folder it made in the
 * destructor, so the object has to outlive the code that uses that folder.
 */
#include "bench_umgebung.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstdio>
#include <string>
#include <system_error>

#include "app/startup.h"

namespace {
const std::string kQuelle = J7_SOURCE_DIR;
}

Bench_Umgebung::Bench_Umgebung() {
    if (!qEnvironmentVariableIsSet("DATA")) qputenv("DATA", QByteArray::fromStdString(kQuelle + "/data/rmxdata"));
    if (!qEnvironmentVariableIsSet("ZUDO")) {
        zudo_ = std::filesystem::temp_directory_path() / "j7_bench_zudo";
        std::error_code fehler;
        std::filesystem::create_directories(zudo_, fehler);
        qputenv("ZUDO", QByteArray::fromStdString(zudo_.string()));
    }
}

Bench_Umgebung::~Bench_Umgebung() {
    std::error_code fehler;
    // zudo_ is filled only when ZUDO was unset; empty means the folder is the caller's and must
    // stay. The error_code overload keeps a failed removal from throwing out of the destructor.
    if (!zudo_.empty()) std::filesystem::remove_all(zudo_, fehler);
}

void Bench_Sample_Setzen() {
    std::snprintf(Eingabe_Datei, sizeof Eingabe_Datei, "%s", (kQuelle + "/data/sample/W12_07.inp").c_str());
    std::snprintf(Vorbemerkungen_Datei, sizeof Vorbemerkungen_Datei, "%s",
                  (kQuelle + "/data/sample/W12_07.vbm").c_str());
}
