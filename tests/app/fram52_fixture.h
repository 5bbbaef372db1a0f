#pragma once
// Shared by the tests of the input file: a position folder, the message boxes shown,
// a fully populated data object and the comparison of every stored member.
#include <memory>
#include <string>
#include <vector>

#include "app/fram52_data.h"
#include "app/message_box_hook.h"
#include "test_support.h"

namespace fram52test {

// A fresh folder whose input and remarks files the data object uses.
class Position {
public:
    Position();
    // Makes this folder's files the data object's files again.
    void Aktivieren() const;
    std::string inp() const { return dir_.file("W12_07.inp"); }
    std::string vbm() const { return dir_.file("W12_07.vbm"); }
    std::string file(const std::string& name) const { return dir_.file(name); }
    const std::string& path() const { return dir_.path(); }

private:
    j7test::TempDir dir_;
};

// Collects the message boxes shown while it lives.
class Meldungen {
public:
    Meldungen();
    ~Meldungen();
    const std::vector<MESSAGE_BOX>& boxes() const;
    // The texts of the boxes, UTF-8, one per box.
    std::vector<std::string> texte() const;
};

// The versions of the nine pin-fastener catalogues, in the order of the file's line 2.
void Katalog_Versionen_Setzen(const int (&versionen)[9]);

// A data object built on the heap (it is large).
std::unique_ptr<FRAM52_DATA> Neues_Objekt();

// Every member that the input file and the remarks file store gets a value other than
// its default (six load cases, user layups of 5 and 3 layers, texts with blanks).
void Befuellen(FRAM52_DATA& d);

// Expects every stored member of b to equal that of a.
void Erwarte_Gespeichertes_Gleich(const FRAM52_DATA& a, const FRAM52_DATA& b);

// The file written for d (write_data into a fresh position).
std::string Geschrieben(FRAM52_DATA& d);

} // namespace fram52test
