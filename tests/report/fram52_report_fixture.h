#pragma once
// Fixture joints of the report tests: a data object filled directly (no calculation)
// for each connection type, the position folder of its report file, and the golden
// report files.
#include <QString>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/fram52_data.h"
#include "app/message_box_hook.h"
#include "nad/nad_parameter_set.h"
#include "test_support.h"

namespace r3test {

// A position folder whose report file "W12_07.lqt" the report writes, with the
// component identifier "W12", a position title, and the annex pointers of the report
// (an EC5 part without national rules, no EC3 part) for the life of the object.
class Position {
public:
    Position();
    ~Position();
    std::string lqt() const { return dir_.file("W12_07.lqt"); }
    std::string file(const std::string& name) const { return dir_.file(name); }
    // Makes this folder's report file the data object's report file again.
    void Aktivieren() const;
    NAD_EC5_PARAMS ec5{};
    NAD_EC3_PARAMS ec3{};

private:
    j7test::TempDir dir_;
};

// The joint of a connection type 0..6 (see the definitions for what each shows); any
// other type takes the joint of type 0 with that type set.
std::unique_ptr<FRAM52_DATA> Stoss(int stosstyp);

// The report file that makeLqtFiles(mit_ergebnissen) wrote for d, or "<-1>" when it
// returned -1.
std::string Bericht(FRAM52_DATA& d, const Position& position, bool mit_ergebnissen = false);

// The text lines of a list file: every line that starts with one blank, without it
// (paragraph lines and table rows), in order.
std::vector<std::string> Textzeilen(const std::string& bytes);

// True when one of the text lines equals the line.
bool Hat_Zeile(const std::string& bytes, const std::string& line);

// Compares with the golden file tests/report/data/fram52/<name>. With the environment
// value J7_WRITE_GOLDEN set the file is written instead (for a deliberate change of the
// report; review the difference before committing it).
void Expect_Golden(const std::string& actual, const std::string& name);

// Collects the message boxes shown while it lives.
class Meldungen {
public:
    Meldungen();
    ~Meldungen();
    std::vector<std::string> texte() const;  // "title|text", UTF-8
};

} // namespace r3test
