// The wrap width of the report's text paragraphs is a setting of the program that the
// user-text writers change; every case starts from the value at program start.
#include "fresh_state.h"
#include "report_text_wrap.h"

namespace {

const int wrap_width_at_start = Lqt_Wrap_Width;

const bool registered = j7test::On_Each_Test([] { Lqt_Wrap_Width = wrap_width_at_start; });

} // namespace
