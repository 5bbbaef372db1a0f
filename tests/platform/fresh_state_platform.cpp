// State of the platform layer that one case may leave behind: open view areas and the
// window side's handlers.
#include "fresh_state.h"
#include "lqt_view.h"
#include "view_area.h"

namespace {

const bool registered = j7test::On_Each_Test([] {
    for (int area = 0; area < SCROLLABLE_VIEW_AREA_COUNT; ++area) Free_Scrollable_View_Area(area);
    platform::Set_Lqt_View_Handlers({});
    platform::Set_Busy_Window_Handlers(nullptr, nullptr);
});

} // namespace
