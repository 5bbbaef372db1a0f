#pragma once
// Help of the environment: a help file is registered once, topics are shown from it.
#include <functional>
#include <string>

// Registers the help file `file` in the folder `path`.
void Init_Helpview(const char* path, const char* file);
// Shows a topic of the registered help file (recorded; shown by the window handler).
void Helpview(const char* topic);

namespace platform {
// The registered help file (folder joined with the file name); empty until registered.
std::string Help_File();
// The window side installs the function that shows a topic to a person.
void Set_Help_Handler(std::function<void(const std::string& file, const std::string& topic)> handler);
} // namespace platform
