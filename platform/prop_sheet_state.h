#pragma once
// The module state shared by the property-sheet files of this layer (not for callers).
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "prop_sheet_model.h"

namespace platform {

struct Scripted_Edit {
    int element;
    std::string text;
};

struct Sheet_State {
    std::vector<Sheet> sheets;
    std::map<int, Element> elements;
    int next_number = 1;
    bool no_frame_next = false;
    bool base_set = false;
    int base[4] = {0, 0, 0, 0};
    PROP_SHEET_FRAME frame;  // as the window side measured it
    PS_CALL_ALLWAYS_FUNC call_allways = nullptr;
    bool call_allways_on = false;
    PS_SOMETIMES_FUNC sometimes = nullptr;
    std::deque<Scripted_Edit> edits;
    std::deque<std::function<int()>> turns;
    int unanswered = 0; // test-mode questions in a row that found nothing queued
    Sheet_Window_Handlers window;
};

Sheet_State& State();
// True when the window side shows the sheets (not in the recording test mode).
bool Window_Shown();
// Tells the window side that an element was added or changed.
void Notify_Element(Element& e);
void Notify_Settings(Sheet& sheet);
// Applies the queued test-mode edits to their elements.
void Apply_Scripted_Edits();
// Drops the queued test-mode turns and restarts the count of unanswered questions
// (Clear_Scripted_Answers does it too).
void Drop_Sheet_Turns();
// The code of the test mode's Edit_Prop_Sheet: the next queued turn's result, else the
// next scripted answer, else a reported test failure and the current sheet's cancel
// code.
int Scripted_Sheet_Code();

} // namespace platform
