#pragma once
// The pages of the actions manager for a load case, a folder and an imperfection, the
// page of the special folder "Lastfälle ohne Nachweis", the empty page, and the one entry
// through which the manager hands the pages' codes 19 to 47 to their handlers. The
// action page is einw_page_einwirkung.h.
#include "einw_page_area.h"
#include "einwirkungen.h"

// Return codes of the pages' elements.
inline constexpr int EINW_CODE_ORDNER_NAME = 24;
inline constexpr int EINW_CODE_ORDNER_ACTION = 25;
inline constexpr int EINW_CODE_ORDNER_KIND = 26;
inline constexpr int EINW_CODE_ORDNER_PARENT = 27;
inline constexpr int EINW_CODE_ORDNER_TYPE = 28;
inline constexpr int EINW_CODE_LASTFALL_NUMBER = 29;
inline constexpr int EINW_CODE_LASTFALL_NAME = 30;
inline constexpr int EINW_CODE_LASTFALL_ACTION = 31;
inline constexpr int EINW_CODE_LASTFALL_KEINE = 32;
inline constexpr int EINW_CODE_LASTFALL_TYPE = 34;
inline constexpr int EINW_CODE_LASTFALL_GROUP = 35;
inline constexpr int EINW_CODE_LASTFALL_FOLDER = 36;
inline constexpr int EINW_CODE_IMPERF_NUMBER = 39;
inline constexpr int EINW_CODE_IMPERF_NAME = 40;
inline constexpr int EINW_CODE_IMPERF_TYPE = 41;
inline constexpr int EINW_CODE_IMPERF_EIGENMODE = 44;
inline constexpr int EINW_CODE_IMPERF_ECCENTRICITY = 45;
inline constexpr int EINW_CODE_IMPERF_CREEP = 46;
inline constexpr int EINW_CODE_IMPERF_TABLE = 47;
inline constexpr int EINW_PAGE_CODE_FIRST = 19;
inline constexpr int EINW_PAGE_CODE_LAST = 47;

// Largest numbers the number fields take, and show whole: files of tens of thousands of
// load cases number them so.
inline constexpr int EINW_ACTION_NUMBER_MAX = 9999;
inline constexpr int EINW_LASTFALL_NUMBER_MAX = 99999;
inline constexpr int EINW_IMPERF_NUMBER_MAX = 99999;
inline constexpr int EINW_EIGENMODE_MAX = 99999;

// Create the elements once, hidden, with the page area's corner at (x, y).
void Create_Lastfall_Page_Elements(int x, int y);
void Create_Ordner_Page_Elements(int x, int y);
void Create_Imperfektion_Page_Elements(int x, int y);
// The elements went with their sheet: the pages draw nothing until they are made again
// (all pages, the action page too).
void Forget_Einw_Page_Elements();

// Fills a folder list: "kein Lastfallordner" in green, then the folders of the action in
// list order except `excluded` and the folders below it; each listed folder's ordinal is
// its position in the list (1, 2, ...), the others' 0. Returns the number of entries.
int Fill_Ordner_Choice_List(int element, const EINW_ORDNER* excluded, const EINW_DATA* action);

// Show the page of the object and make it current.
void Edit_Lastfall_Page(EINW_LASTFALL* lastfall);
void Edit_Ordner_Page(EINW_ORDNER* ordner);
void Edit_Imperfektion_Page(EINW_IMPERF* imperf);
// The pages without object: nothing current; the special folder's page allows deleting.
void Show_Empty_Page();
void Show_Sonderordner_Page();
// Hide the page's elements, clear the page area and clear the current object of the kind.
void Hide_Lastfall_Page();
void Hide_Ordner_Page();
void Hide_Imperf_Page();
// Hides every page shown other than `keep`.
void Hide_Einw_Pages_Except(Einw_Page keep);

// Hands a page element's code (19 to 47) to its handler; other codes do nothing.
void Einw_Page_Event(int code);
