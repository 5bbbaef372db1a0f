#pragma once
// The bundled sample position with some of its lines replaced, as an older version,
// another program or a hand edit may have written it, read as the program reads a
// position file. The sample: a plywood board 27 mm (line 4: material 6, grade 0) on two
// cross-laminated panels, SPAX countersunk fully threaded screws d = 6 mm, not
// pre-drilled, at a1 = 100 mm, two rows 60 mm apart, 40 mm from the joint edge, on a
// 300 mm board (line 7: ... a1, rows, a2, width, thickness).
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "app/ctext_convert.h"
#include "app/fram52_data.h"
#include "app/startup.h"
#include "design/vm_meldungen.h"
#include "test_support.h"

namespace {

// The message text of an error code as the window shows it (UTF-8).
inline std::string Fehlertext(int code) { return CText_to_QString(VM_Fehlertext(code)).toStdString(); }

// The sample's text with line `nr` (from 1) replaced by its text, for each pair.
inline std::string Beispiel_Mit_Zeilen(std::initializer_list<std::pair<int, std::string>> ersatz) {
    const std::string beispiel = j7test::Read_File(J7_SOURCE_DIR "/data/sample/W12_07.inp");
    std::istringstream ein(beispiel);
    std::string zeile, aus;
    for (int nr = 1; std::getline(ein, zeile); ++nr) {
        for (const auto& [n, text] : ersatz)
            if (n == nr) zeile = text;
        aus += zeile + "\n";
    }
    return aus;
}

// A data object that has read `inhalt` as its position file in `ordner`.
inline std::unique_ptr<FRAM52_DATA> Aus_Datei(const j7test::TempDir& ordner, const std::string& inhalt) {
    std::snprintf(Eingabe_Datei, sizeof Eingabe_Datei, "%s", ordner.file("W12_07.inp").c_str());
    std::snprintf(Vorbemerkungen_Datei, sizeof Vorbemerkungen_Datei, "%s", ordner.file("W12_07.vbm").c_str());
    EXPECT_TRUE(j7test::Write_File(Eingabe_Datei, inhalt));
    auto d = std::make_unique<FRAM52_DATA>();
    EXPECT_EQ(d->read_data(), 1);
    return d;
}

} // namespace
