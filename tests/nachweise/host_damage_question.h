#pragma once
// The question a manager asks at opening a host file damaged from the line first in the
// section: what a save drops, one line each ("Zeilen 29 bis 33: ..."), and that
// "<file>.bak" keeps it; then what it writes otherwise than the lines stand ("nach
// Zeile 28: das Ende des Abschnitts fehlt") (core bytes).
#include <string>
#include <vector>

#include "core_charset.h"

inline std::vector<std::string> Damage_Question_Lines(const std::string& file, int first, const std::string& section,
                                                      const std::vector<std::string>& dropped,
                                                      const std::vector<std::string>& rewritten = {}) {
    std::vector<std::string> out = {"Die Datei", file, "ist ab Zeile " + std::to_string(first) + " beschädigt."_ct,
                                    "(Abschnitt " + section + ")"};
    if (!dropped.empty()) {
        out.push_back("Beim Speichern entfallen:");
        out.insert(out.end(), dropped.begin(), dropped.end());
        out.push_back("Die Kopie Einwirkungen.dat.bak behält sie."_ct);
    }
    if (!rewritten.empty()) {
        out.push_back("Beim Speichern neu geschrieben:");
        out.insert(out.end(), rewritten.begin(), rewritten.end());
    }
    out.push_back("Trotzdem öffnen?"_ct);
    return out;
}
