// The named data-set store file ("<ZUDO>/<program string>.VRS") with the layup entries
// of the layup dialog: the scan of the entry headers, every shown entry's body read
// into a layup, and the file written anew with a deletion, a rename and a new entry.
//
// Checked: the entries lie in the file in order and within it, with keys and names of
// at most 48 bytes; a body that is read (of either format) holds 0..20 layers and a name
// of at most 255 bytes, and what its writer writes of it reads back whole to the same
// bytes; a rewrite keeps
// every entry that was not deleted, byte for byte, in order, and adds the new one,
// which reads back as the layup it was written from.
#include <algorithm>
#include <cstring>
#include <vector>

#include "fuzz_support.h"
#include "gui/matfreibsphdialog.h"
#include "gui/vrs_store_file.h"
#include "platform/rmx_env.h"

namespace {

int Lies(FILE* f, void* o) { return read_bsph_aufbau(f, static_cast<CLT_LAYUP*>(o)); }
void Schreib(FILE* f, void* o) { write_bsph_aufbau(f, static_cast<CLT_LAYUP*>(o)); }

std::string Koerper(CLT_LAYUP* a) {
    return j7fuzz::Written([a](FILE* f) { write_bsph_aufbau(f, a); });
}

// What a rewrite must keep of an entry: its header texts, its time and its body bytes.
struct Bild {
    std::string key, name, rumpf;
    std::uint32_t zeit;
};

std::vector<Bild> Bilder(const VRS_Bestand& b, const std::string& bytes) {
    std::vector<Bild> bilder;
    for (const STOROB& e : b.eintraege())
        if (e.status != STOROB_GELOESCHT)
            bilder.push_back({e.key, e.name, bytes.substr(e.rumpf, e.ende - e.rumpf), e.zeit});
    return bilder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    j7fuzz::Start_Run();
    const std::string datei = VRS_Datei_Name(j7fuzz::Environment().zudo.c_str(), CurOb_Programstring());
    j7fuzz::Write_File(datei, data, size);
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    VRS_Bestand b;
    b.setze(datei, BSPH_VORLAGEN_KEY);
    b.scan();
    long vorher = -1;
    for (STOROB& e : b.eintraege()) {
        j7fuzz::Check(e.offset > vorher && e.offset < e.rumpf && e.rumpf <= e.ende &&
                          e.ende <= static_cast<long>(size),
                      "an entry lies outside the file or out of order");
        vorher = e.offset;
        j7fuzz::Check(std::strlen(e.key) <= VRS_TEXT_MAX && std::strlen(e.name) <= VRS_TEXT_MAX,
                      "a key or name is longer than the store keeps");
        j7fuzz::Check(e.status == (std::strcmp(e.key, BSPH_VORLAGEN_KEY) == 0 ? STOROB_SICHTBAR : STOROB_FREMD),
                      "an entry's status does not follow its key");
        if (e.status != STOROB_SICHTBAR) continue;
        b.gewaehlt = &e;
        CLT_LAYUP a{};
        if (b.lesen(Lies, &a) != 1) continue;
        j7fuzz::Check(a.n_schichten >= 0 && a.n_schichten <= CLT_MAX_SCHICHTEN, "a layer count beyond the table");
        j7fuzz::Check(std::memchr(a.name, '\0', 256) != nullptr, "a name without its end");
        const std::string einmal = Koerper(&a);
        CLT_LAYUP wieder{};
        j7fuzz::Memory_File gelesen(reinterpret_cast<const std::uint8_t*>(einmal.data()), einmal.size());
        bool vollstaendig = false;
        j7fuzz::Check(read_bsph_aufbau(gelesen.get(), &wieder, &vollstaendig) == 1, "a written body is not read");
        j7fuzz::Check(vollstaendig, "a written body lacks a value of the layup");
        j7fuzz::Check_Equal(Koerper(&wieder), einmal, "a body read again is written otherwise");
    }

    // Delete the first shown entry, rename the second, add a new one.
    STOROB* erster = b.sichtbar(0);
    STOROB* zweiter = b.sichtbar(1);
    if (zweiter) {
        std::strcpy(zweiter->name, "Umbenannt");
        zweiter->status = STOROB_UMBENANNT;
    }
    if (erster) erster->status = STOROB_GELOESCHT;
    std::vector<Bild> soll = Bilder(b, bytes);
    // A file that ends inside a line gets its line end before the new entry.
    if (!soll.empty() && !soll.back().rumpf.empty() && soll.back().rumpf.back() != '\n') soll.back().rumpf += "\r\n";
    CLT_LAYUP neu{};
    std::strcpy(neu.name, "Neu 1");
    neu.n_schichten = 3;
    for (int i = 0; i < 3; ++i) {
        neu.schicht[i].mat_guete = 5;
        neu.schicht[i].richtung = i % 2;
        neu.schicht[i].d = 40.0;
    }
    j7fuzz::Check(b.schreiben("  Neu  ", Schreib, &neu, 1700000000u) == VRS_Schreiben::geschrieben,
                  "the store file is not written");
    const std::string neue_bytes = j7fuzz::Read_File(datei);
    VRS_Bestand c;
    c.setze(datei, BSPH_VORLAGEN_KEY);
    c.scan();
    std::vector<Bild> ist = Bilder(c, neue_bytes);
    j7fuzz::Check(ist.size() == soll.size() + 1, "a rewrite lost or added an entry");
    for (std::size_t i = 0; i < soll.size(); ++i) {
        j7fuzz::Check(ist[i].key == soll[i].key && ist[i].name == soll[i].name && ist[i].zeit == soll[i].zeit,
                      "a rewrite changed an entry's header");
        j7fuzz::Check_Equal(ist[i].rumpf, soll[i].rumpf, "a rewrite changed an entry's body");
    }
    j7fuzz::Check(ist.back().name == "Neu" && ist.back().key == BSPH_VORLAGEN_KEY && ist.back().zeit == 1700000000u,
                  "the new entry's header");
    c.gewaehlt = c.sichtbar(static_cast<int>(std::count_if(ist.begin(), ist.end(), [](const Bild& x) {
                                 return x.key == BSPH_VORLAGEN_KEY;
                             })) - 1);
    CLT_LAYUP zurueck{};
    j7fuzz::Check(c.lesen(Lies, &zurueck) == 1, "the new entry is not read");
    j7fuzz::Check_Equal(Koerper(&zurueck), Koerper(&neu), "the new entry reads back otherwise");
    return 0;
}
