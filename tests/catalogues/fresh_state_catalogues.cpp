// Catalogue state that one case may leave behind besides the loaders' own: user-defined
// grades and the built-in diameter lists.
#include "alguete.h"
#include "fresh_state.h"
#include "stguete.h"
#include "vm_katalog.h"

namespace {

const bool registered = j7test::On_Each_Test([] {
    Init_Stabduebel_Bolzen();
    AlGuete_Free_User();
    StGuete_Free_User();
});

} // namespace
