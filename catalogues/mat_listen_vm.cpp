// The fastener-kind selection list of the property sheets.
#include <cstdio>

#include "mat_listen.h"
#include "vm_typ.h"

namespace {

constexpr int kVmArten = 20;
constexpr int kVmText = 50;

// The fastener kinds by list code: type code and whether the family name stands.
struct VM_Art {
    int typ;
    int generisch;
};

constexpr VM_Art kVmArt[kVmArten] = {
    {-2, 0}, {-1, 0}, {0, 0},  {1, 0},  {2, 1},  {11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 1},
    {16, 1}, {25, 1}, {26, 1}, {27, 1}, {28, 1}, {29, 1}, {30, 1}, {31, 1}, {32, 1}, {33, 1},
};

// The groups in list order: flag bit and the range of list codes it adds.
struct VM_Gruppe {
    int bit;
    int von;
    int bis;
};

constexpr VM_Gruppe kVmGruppen[] = {
    {0x20, 0, 0}, {0x10, 1, 1}, {0x01, 2, 10}, {0x02, 15, 16}, {0x04, 11, 14}, {0x08, 17, 19},
};

PS_LIST_ITEM g_vm_liste[kVmArten];
char g_vm_text[kVmArten][kVmText];

} // namespace

PS_LIST_ITEM* VM_Typ_Liste(int flags, int colour, int* count, int* codes) {
    Ensure_Mat_Listen();
    int n = 0;
    for (const VM_Gruppe& g : kVmGruppen) {
        if (!(flags & g.bit)) continue;
        for (int code = g.von; code <= g.bis; ++code) {
            const VM_Art& art = kVmArt[code];
            const char* name = VM_Typ_Name(art.typ, art.generisch);
            std::snprintf(g_vm_text[n], kVmText, "%s", name ? name : "");
            if (codes) codes[n] = code;
            ++n;
        }
    }
    for (int i = 0; i < kVmArten; ++i) g_vm_liste[i] = {colour, g_vm_text[i]};
    if (count) *count = n;
    return g_vm_liste;
}
