// The relevance flags are set by every application selection, the editions' switch by
// the cases of the concrete standards; every case starts from the values the program
// starts with, taken before any case ran.
#include <algorithm>
#include <array>

#include "fresh_state.h"
#include "nad_ec2_edition.h"
#include "nad_relevance.h"

namespace {

template <std::size_t N>
std::array<int, N> Copy_FreshStateNad(const int (&flags)[N]) {
    std::array<int, N> copy{};
    std::copy(std::begin(flags), std::end(flags), copy.begin());
    return copy;
}

const auto ec5_at_start = Copy_FreshStateNad(NAD_EC5_RELEVANT);
const auto ec3_at_start = Copy_FreshStateNad(NAD_EC3_RELEVANT);
const int edition_at_start = NAD_Edition_Switch();

const bool registered = j7test::On_Each_Test([] {
    std::copy(ec5_at_start.begin(), ec5_at_start.end(), NAD_EC5_RELEVANT);
    std::copy(ec3_at_start.begin(), ec3_at_start.end(), NAD_EC3_RELEVANT);
    NAD_Set_Edition_Switch(edition_at_start);
});

} // namespace
