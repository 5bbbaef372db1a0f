#pragma once
// Fixture joints of the result-chapter tests: the joints of fram52_report_fixture.h with
// a combination table and the result blocks and result list filled by hand, by field
// name (nothing is calculated), and the writers of the results chapter.
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "app/fram52_data.h"
#include "fram52_report_fixture.h"

namespace r4test {

// One combination of the table, as the fixture files it.
struct Kombi {
    int gruppe;
    int slot;
    int nummer;    // running number
    double n_yy;   // design forces, kN/m and kNm/m
    double n_xy;
    double q_y;
    double m_yy;
    std::initializer_list<int> lastfaelle;  // load-case positions
    std::initializer_list<double> gamma;    // partial factor per listed position
    std::initializer_list<double> psi;      // combination factor per listed position
};

// Files the combination (active, with its group active and of class kled).
void Kombination(FRAM52_DATA& d, int kled, const Kombi& k);

// Appends an entry to the result list (name as UTF-8) and raises the overall maximum.
void Eintrag(FRAM52_DATA& d, const char* name_utf8, double u);

// The joint of a connection type 0..6 with its combinations, result blocks and result
// list (see the definitions for what each shows). Variants: a steel sheet as the board
// of type 0, an aluminium sheet of type 2, a moment in the screw cross of type 6.
enum class Variante { keine, stahlblech, aluminiumblech, moment };
std::unique_ptr<FRAM52_DATA> Ergebnis_Stoss(int stosstyp, Variante variante = Variante::keine);

// The fixture joint of the type (r3test::Stoss), calculated with the default EC5 part
// of the position. Its load cases lose the components that the connection type does not
// transfer (the calculation would refuse the joint with them). Unless `wie_fixture`, the
// boards of type 2 are 30 mm and its screws 100 mm long (the fixture's 40 mm boards
// leave 20 mm of panel between them, less than the screw's approval asks), and the VOVO
// 90 connector of type 3 sits within the panel. `anpassen` changes the fixture joint
// first.
std::unique_ptr<FRAM52_DATA> Berechnet(int typ, r3test::Position& position, bool wie_fixture = false,
                                       const std::function<void(FRAM52_DATA&)>& anpassen = nullptr);

// What the writer calls put into a fresh list file, with the heading numbering reset as
// the report resets it.
std::string Liste(const std::function<void(FILE*)>& calls);

// The results chapter and the summary of the joint, as the report writes them.
std::string Ergebnisse(FRAM52_DATA& d);

// Compares with the golden file tests/report/data/fram52_results/<name> (J7_WRITE_GOLDEN
// writes it instead).
void Expect_Golden(const std::string& actual, const std::string& name);

// The text lines of a list file (lines that start with one blank, without it).
std::vector<std::string> Zeilen(const std::string& bytes);
// True when a text line equals the line.
bool Hat_Zeile(const std::string& bytes, const std::string& line);
// Index of the first text line that starts with the prefix, or -1.
int Zeile_Mit(const std::vector<std::string>& zeilen, const std::string& anfang);

} // namespace r4test
