/*
 * Builds a temporary position, points the process at it and undoes this on destruction. The
 * constructor lays out the folders first, because changing into work/ needs it to exist, then sets
 * the environment and the working folder, and fills the start-up globals last. The destructor
 * clears the globals before it restores folder and environment; the temporary tree goes after
 * that, with dir_.
 */
#include "rmx_position.h"

#include <cstring>
#include <filesystem>
#include <new>

#include "app/fram52_data.h"
#include "app/startup.h"
#include "platform_record.h"

namespace fs = std::filesystem;

namespace j7test {

namespace {

// The constructor's values[] pairs with these names by index, so both lists keep one order and
// length: DATA is third here and gets dir_.file("data").
const char* const ENV_NAMES[] = {"EXEC", "ZUDO", "DATA", "TEMP", "_RMX_CWD_", "RMX_PRIVAT_DATAPATH"};

// Copies a folder of the source tree's data/ into the position, when it exists.
void Copy_Data(const char* from, const std::string& to) {
    const fs::path source = fs::path(J7_SOURCE_DIR) / "data" / from;
    fs::create_directories(to);
    // A missing source is no failure: the target folder exists all the same.
    if (fs::exists(source)) fs::copy(source, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

} // namespace

struct RmxPosition::Saved {
    std::unique_ptr<ScopedEnv> env[std::size(ENV_NAMES)];
    std::unique_ptr<ScopedCwd> cwd;
};

RmxPosition::RmxPosition(Inhalt inhalt) : saved_(std::make_unique<Saved>()) {
    Copy_Data("program", program_dir());
    fs::create_directories(program_dir() + "/data");
    Copy_Data("private", privat());
    Copy_Data("rmxdata", dir_.file("data"));
    Copy_Data("zudo", zudo());
    fs::create_directories(dir_.file("temp"));
    if (inhalt == BEISPIEL) Copy_Data("sample", work());
    else fs::create_directories(work());

    const std::string values[] = {dir_.file("exec"), zudo(), dir_.file("data"), dir_.file("temp"), work(), privat()};
    for (size_t i = 0; i < std::size(ENV_NAMES); ++i)
        saved_->env[i] = std::make_unique<ScopedEnv>(ENV_NAMES[i], values[i].c_str());
    saved_->cwd = std::make_unique<ScopedCwd>(work());

    // main's start-up for "W12 1 7 1", without the environment hook.
    platform::Clear_Recorded_Calls();
    platform::Clear_Scripted_Answers();
    std::strcpy(Bauteilkennung, "W12");
    File_Id = 7;
    Startup_Set_Folders();
    Startup_Read_Title();
    Startup_Build_File_Names();
    Startup_Init_Help();
    Daten_Zuruecksetzen();
}

RmxPosition::~RmxPosition() {
    Daten_Zuruecksetzen();
    std::memset(Bauteilkennung, 0, sizeof(Bauteilkennung));
    File_Id = 0;
    Positions_Name.clear();
    Positions_Titel.clear();
    Programm_Ordner.clear();
    Daten_Ordner.clear();
    Eingabe_Datei[0] = Vorbemerkungen_Datei[0] = Lqt_Datei[0] = Ini_Datei[0] = '\0';
    platform::Clear_Scripted_Answers();
    saved_.reset();  // working folder, then the environment values
}

void Daten_Zuruecksetzen() {
    // The old object is destroyed first, then a new one is built in the same storage, so Daten
    // keeps its address.
    Daten.~FRAM52_DATA();
    new (&Daten) FRAM52_DATA();
}

} // namespace j7test
