#pragma once
// The action model as lines a test compares: every action, folder and load case with the
// fields a load scheme sets, names as their exact bytes (blanks shown as '_' so that the
// padding shows).
#include <cstdio>
#include <string>
#include <vector>

#include "einwirkungen.h"

inline std::string Dump_Name(const char* name) {
    std::string s = name;
    for (char& c : s)
        if (c == ' ') c = '_';
    return s;
}

inline int Dump_Action_Number(const EINW_DATA* e) { return e ? e->number : 0; }

inline std::vector<std::string> Dump_Actions() {
    std::vector<std::string> out;
    for (const EINW_DATA* e = Einw_Model.einwirkungen.first; e; e = e->next) {
        char line[160];
        std::snprintf(line, sizeof line, "%d id%d %s k%d c%d t%d", e->number, e->id, Dump_Name(e->name).c_str(), e->kind,
                      e->category, e->tree_state);
        out.push_back(line);
    }
    return out;
}

inline std::vector<std::string> Dump_Folders() {
    std::vector<std::string> out;
    for (const EINW_ORDNER* o = Einw_Model.ordner.first; o; o = o->next) {
        char line[200];
        std::snprintf(line, sizeof line, "%s k%d s%d in %s a%d t%d", Dump_Name(o->name).c_str(), o->kind, o->subtype,
                      o->parent ? Dump_Name(o->parent->name).c_str() : "-", Dump_Action_Number(o->action), o->tree_state);
        out.push_back(line);
    }
    return out;
}

inline std::vector<std::string> Dump_Lastfaelle() {
    std::vector<std::string> out;
    for (const EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next) {
        char line[200];
        std::snprintf(line, sizeof line, "%d id%d %s ty%d g%d in %s a%d", lf->number, lf->id, Dump_Name(lf->name).c_str(),
                      lf->type, lf->group, lf->folder ? Dump_Name(lf->folder->name).c_str() : "-",
                      Dump_Action_Number(lf->action));
        out.push_back(line);
    }
    return out;
}

// A name as Dump_Name shows it after padding to width.
inline std::string Padded(const std::string& name, int width) {
    std::string s = name;
    s.resize(static_cast<size_t>(width), ' ');
    return Dump_Name(s.c_str());
}
