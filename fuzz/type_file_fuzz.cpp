// The verification type file ("nachweis.def" in the private data folder) with its
// colour and tree chapters.
#include "fuzz_support.h"
#include "nchw_typ.h"
#include "nchw_typ_tree.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    j7fuzz::Start_Run();
    j7fuzz::Write_File(j7fuzz::Environment().privat + "/nachweis.def", data, size);
    j7fuzz::Check(Read_Nachweis_Def() == 1, "an existing type file is not read");
    for (const NCHW_TYP* t = Nchw_Typen.first; t; t = t->next) {
        j7fuzz::Check(t->n_buttons >= 0 && t->n_buttons < NCHW_BUTTON_SLOTS, "a button count outside its slots");
        j7fuzz::Check(t->n_object_kinds >= 0 && t->n_object_kinds <= NCHW_OBJECT_KINDS_MAX,
                      "an object-kind count outside its slots");
    }
    Free_Nachweis_Typ_Tree();
    Free_Nachweis_Typen();
    return 0;
}
