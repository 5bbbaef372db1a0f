// The three-level colour classification of the mask helpers.
#include "mask_helpers.h"
#include "module_state.h"
#include "screen_text.h"

namespace {

// Sorts a number into one of three levels by an offset and a step, and returns that level's colour
// from one of two sets. Scale and colours share one module state; the default colours are looked
// up on the first use.
struct Level_Colour_State {
    double offset = 10.0;
    double step = 20.0;
    int a[3] = {-1, -1, -1};
    int b[3] = {-1, -1, -1};
};

Level_Colour_State& Level_Colours_Of() { return Module_State<Level_Colour_State>(); }

void Level_Resolve_When_Unset() {
    // -1 in both first entries marks the sets as not yet filled.
    if (Level_Colours_Of().a[0] == -1 && Level_Colours_Of().b[0] == -1) Init_Level_Colours();
}

void Level_Store(int* set, int index, int colour) {
    if (index < 0) return;
    // Fills the defaults first; otherwise the next lookup could run them over the colour stored
    // here.
    Level_Resolve_When_Unset();
    // Indexes above 2 change the last entry.
    set[index > 2 ? 2 : index] = colour;
}

int Level_Entry_For(const int* set, int v) {
    const Level_Colour_State& l = Level_Colours_Of();
    // With offset 10 and step 20, values from 50 take the third colour, 30 to 49 the second and
    // lower ones the first.
    if (v >= l.offset + 2.0 * l.step) return set[2];
    if (v >= l.offset + l.step) return set[1];
    return set[0];
}

} // namespace

void Reset_Level_Scale() {
    Level_Colours_Of().offset = 10.0;
    Level_Colours_Of().step = 20.0;
}

void Set_Level_Scale_Offset(double offset) { Level_Colours_Of().offset = offset; }
void Set_Level_Scale_Step(double step) { Level_Colours_Of().step = step; }

int Level_Scale_Value(int i) { return static_cast<int>(i * Level_Colours_Of().step + Level_Colours_Of().offset); }

// Overwrites both sets, including colours set by callers.
void Init_Level_Colours() {
    Level_Colour_State& l = Level_Colours_Of();
    l.a[0] = BLACK_CI;
    l.a[1] = Nearest_Color_Index(132, 97, 66);
    l.a[2] = Nearest_Color_Index(64, 128, 192);
    l.b[0] = BLACK_CI;
    l.b[1] = Nearest_Color_Index(100, 72, 49);
    l.b[2] = Nearest_Color_Index(0, 0, 150);
}

void Set_Level_Colour_A(int index, int colour) { Level_Store(Level_Colours_Of().a, index, colour); }
void Set_Level_Colour_B(int index, int colour) { Level_Store(Level_Colours_Of().b, index, colour); }

int Level_Colour_A(int v) {
    Level_Resolve_When_Unset();
    return Level_Entry_For(Level_Colours_Of().a, v);
}

int Level_Colour_B(int v) {
    Level_Resolve_When_Unset();
    return Level_Entry_For(Level_Colours_Of().b, v);
}
