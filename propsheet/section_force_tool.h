#pragma once
// Whether the environment's section-force selection tool can be started: the masks
// offer their import buttons only then, and the import starts it.

// The tool's program in the environment's program folder.
inline constexpr const char* SECTION_FORCE_PROGRAM = "Quorvex.exe";

// 1 when the tool lies executable in the program folder (EXEC).
int Section_Force_Tool_Available();
