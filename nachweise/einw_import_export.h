#pragma once
// The sheet "Import / Export": stores the whole load definition under a name in the
// desk's store "Einwirk.def" (in the user folder ZUDO), and loads, renames or deletes
// stored definitions.

// Codes of the sheet's tabs and elements.
inline constexpr int EINW_STORE_CLOSE = 500;          // the window's close button
inline constexpr int EINW_STORE_TAB_SAVE = 10001;     // "sichern"; 10002 to 10004 the others
inline constexpr int EINW_STORE_SAVE_NAME = 100;
inline constexpr int EINW_STORE_SAVE = 101;
inline constexpr int EINW_STORE_LOAD_LIST = 200;
inline constexpr int EINW_STORE_LOAD = 201;
inline constexpr int EINW_STORE_NEW_NAME = 301;     // the field: what is typed is kept
inline constexpr int EINW_STORE_RENAME_LIST = 302;
inline constexpr int EINW_STORE_RENAME = 303;       // OK, or Return, on "umbenennen"
inline constexpr int EINW_STORE_DELETE_LIST = 400;
inline constexpr int EINW_STORE_DELETE = 401;

void Einw_Import_Export_Sheet();
