#pragma once
// A click on a button of the annex editor while a field's in-place editor is open ends
// that edit and then does what the button does. The sheet's buttons take no focus, so
// without this the editor stayed open and the button's action waited for a second click.

// While an object of this kind lives (and a Qt application runs), the application's
// button presses are watched. Nothing happens without a Qt application (recording test
// mode).
class NAD_LUX_CLICK_ENDS_EDIT {
public:
    NAD_LUX_CLICK_ENDS_EDIT();
    ~NAD_LUX_CLICK_ENDS_EDIT();
    NAD_LUX_CLICK_ENDS_EDIT(const NAD_LUX_CLICK_ENDS_EDIT&) = delete;
    NAD_LUX_CLICK_ENDS_EDIT& operator=(const NAD_LUX_CLICK_ENDS_EDIT&) = delete;

private:
    class Filter;
    Filter* filter_ = nullptr;
};
