#pragma once
// Joining folder and file names. The environment's paths are written with
// backslashes; on this system every separator becomes '/'.
#include <string>
#include <string_view>

namespace platform {

// Converts every backslash to '/'.
std::string Native_Path(std::string_view path);

// dir + "/" + name with the separators normalised and no doubled separator;
// an empty dir gives name alone (relative to the working folder).
std::string Path_Join(std::string_view dir, std::string_view name);

} // namespace platform
