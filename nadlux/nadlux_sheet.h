#pragma once
// The annex editor's sheet "Nationalen Anhang bearbeiten": one register member per part
// (EC 0, EC 2, EC 3, EC 5, EC 6, EC 9) whose page is that part's edit sheet, the name the
// annex is saved under, and the buttons "Speichern", "Vorschau", "Darstellung..." and
// "Schließen". The pages edit the current parameter set in place. Under the pages a note
// says which pages the joint program does not read.

// Event codes of the sheet's elements.
inline constexpr int NAD_LUX_AREA_EVENT = 10;
inline constexpr int NAD_LUX_NAME_EVENT = 11;
inline constexpr int NAD_LUX_SAVE_EVENT = 21;
inline constexpr int NAD_LUX_PREVIEW_EVENT = 22;
inline constexpr int NAD_LUX_OPTIONS_EVENT = 23;
inline constexpr int NAD_LUX_CLOSE_EVENT = 24;
inline constexpr int NAD_LUX_FIRST_PAGE_EVENT = 101; // + the page index 0 .. 5
inline constexpr int NAD_LUX_PAGES = 6;

// Runs the sheet on the current annex until it is closed. Closing with changes that were
// not saved asks first; answering no keeps the sheet open. Returns 0.
int NAD_Lux_Sheet();

// ---- what the sheet holds while it runs (for tests) ----

// The scrollable view area of the pages (-1 while the sheet is not open).
int NAD_Lux_Page_Area();
// The page shown: 0 EC 0, 1 EC 2, 2 EC 3, 3 EC 5, 4 EC 6, 5 EC 9.
int NAD_Lux_Page();
// The name field's buffer.
const char* NAD_Lux_Name();
// The element numbers of the name field and of the register member of a page.
int NAD_Lux_Name_Element();
int NAD_Lux_Page_Element(int page);
// 1 when the current set differs from the one last loaded or saved.
int NAD_Lux_Changed();
// The lines of the note under the pages (core text), NAD_LUX_NOTE_LINES of them, drawn
// from 14 pixels inside the sheet in font NAD_LUX_NOTE_FONT; null for another line.
inline constexpr int NAD_LUX_NOTE_LINES = 2;
inline constexpr int NAD_LUX_NOTE_FONT = 4098;
const char* NAD_Lux_Note(int line);
