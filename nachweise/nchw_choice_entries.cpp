/*
 * Adds texts to a choice list and colours each by its bit, so mask 5 gives black, red, black.
 */
#include "nchw_choice_entries.h"

#include "ps_lists.h"
#include "screen_text.h"

void Fill_Allowed_Entries(int list, const char* const* entries, int n, int allowed_bits) {
    for (int i = 0; i < n; ++i)
        Fill_Stringlist_of_PS(list, entries[i], (allowed_bits & (1 << i)) ? BLACK_CI : RED_CI);
}
