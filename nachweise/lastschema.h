#pragma once
// The registry of load schemes: ten slots in a fixed order, eight of them filled with
// the templates that turn a few numbers into a starting load structure (buildings,
// steel structures, road, rail and foot bridges), two left empty. The host decides
// through the action configuration which slots are enabled.

inline constexpr int LASTSCHEMA_SLOTS = 10;
inline constexpr int LASTSCHEMA_NAME_SIZE = 52;

// Builds (mode 1) or updates (mode 0) a scheme's input page in a scrollable view area.
using LASTSCHEMA_SHEET_FCT = void (*)(int area, int mode);
// Creates the scheme's structure from the values of its input page.
using LASTSCHEMA_GENERATE_FCT = void (*)();

struct LASTSCHEMA {
    int enabled;                       // set only through Set_Lastschema_Flags
    char name[LASTSCHEMA_NAME_SIZE];   // " " in an unregistered slot
    LASTSCHEMA_SHEET_FCT input_sheet;  // null in an unregistered slot
    LASTSCHEMA_GENERATE_FCT generate;
};

extern LASTSCHEMA Lastschema_Slots[LASTSCHEMA_SLOTS];

// Position of the selected scheme among the offered ones (not a slot index); 0 at start.
extern int Lastschema_Current;

// Each fills its slot (0 to 7 in this order) with its name the first time it is called
// and does nothing later; the enabled flag stays as it is.
void Register_Lastschema_Hochbau();
void Register_Lastschema_Strassenbruecke_EC();
void Register_Lastschema_Stahlbau();
void Register_Lastschema_Eisenbahnbruecke_EC();
void Register_Lastschema_Strassenbruecke_DIN();
void Register_Lastschema_Gehwegbruecke_DIN();
void Register_Lastschema_Gehwegbruecke_EC();
void Register_Lastschema_Eisenbahnbruecke_DIN();

// All eight registrations.
void Register_All_Lastschemata();

// 1 when the slot is enabled and has an input page: the assistant offers it.
int Lastschema_Offered(int slot);

// Takes the enabled flags of the first min(count, 10) slots and turns the slot index
// current_slot into Lastschema_Current (the position among the enabled slots up to it;
// -1 when none is enabled up to it). Nothing happens for count <= 0; a current_slot
// outside those slots leaves Lastschema_Current alone.
void Set_Lastschema_Flags(const int* flags, int current_slot, int count);
// Writes the flags of the first min(max, 10) slots, the highest slot index whose count
// of enabled slots up to it is Lastschema_Current + 1 (0 when none is), and count 10.
void Get_Lastschema_Flags(int* flags, int* current_slot, int* count, int max);
