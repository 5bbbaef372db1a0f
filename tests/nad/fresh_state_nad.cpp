// The editions' switch is set by the cases of the concrete standards; every case starts
// from the value the program starts with, taken before any case ran.
#include "fresh_state.h"
#include "nad_ec2_edition.h"

namespace {

const int edition_at_start = NAD_Edition_Switch();

const bool registered = j7test::On_Each_Test([] { NAD_Set_Edition_Switch(edition_at_start); });

} // namespace
