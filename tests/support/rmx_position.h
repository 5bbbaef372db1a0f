#pragma once
// A component position in a fresh temporary folder, laid out as run.sh lays out
// build/rmx, for tests that run the program's window:
//
//   <root>/exec/j7-frm47/       program folder (copy of data/program: style sheets, sketches)
//   <root>/privat/              private data folder (data/private: catalogues, help file)
//   <root>/data/                environment data (data/rmxdata: national annexes)
//   <root>/zudo/                user folder (data/zudo)
//   <root>/temp/
//   <root>/work/                working folder with the sample position W12_07.* (data/sample)
//
// While the object lives, EXEC, ZUDO, DATA, TEMP, _RMX_CWD_ and RMX_PRIVAT_DATAPATH
// point there, the process works in work/, and the start-up globals are set as main sets
// them for "W12 1 7 1" (identifier, file number, folders, title, file names, help file).
// The destructor restores the environment, the working folder and the globals and
// resets the data object Daten to its defaults, so the next test starts fresh.
//
//   j7test::RmxPosition pos;              // the sample position
//   MainWindow47 window;                  // reads pos.inp()
//   ...
//   j7test::RmxPosition neu(j7test::RmxPosition::LEER);  // a position without files
#include <memory>
#include <string>

#include "test_support.h"

namespace j7test {

class RmxPosition {
public:
    enum Inhalt { BEISPIEL, LEER };
    explicit RmxPosition(Inhalt inhalt = BEISPIEL);
    ~RmxPosition();
    RmxPosition(const RmxPosition&) = delete;
    RmxPosition& operator=(const RmxPosition&) = delete;

    const std::string& root() const { return dir_.path(); }
    std::string work() const { return dir_.file("work"); }
    std::string program_dir() const { return dir_.file("exec/j7-frm47"); }
    std::string privat() const { return dir_.file("privat"); }
    std::string zudo() const { return dir_.file("zudo"); }
    // A file of the working folder.
    std::string file(const std::string& name) const { return work() + "/" + name; }
    // The position's files: input, remarks, settings, report, title.
    std::string inp() const { return file("W12_07.inp"); }
    std::string vbm() const { return file("W12_07.vbm"); }
    std::string ini() const { return file("W12_07.ini"); }
    std::string lqt() const { return file("W12_07.lqt"); }

private:
    TempDir dir_;
    struct Saved;
    std::unique_ptr<Saved> saved_;
};

// Puts the data object back to the state of a freshly built one.
void Daten_Zuruecksetzen();

} // namespace j7test
