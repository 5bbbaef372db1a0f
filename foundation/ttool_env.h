#pragma once
// Environment tools: the test for the sibling program and the stack of idle
// callbacks that the property sheets call while they wait for input.
#include "screen_text.h"

// 1 when the file Z.exe exists in the folder J7-ZIRK below the program folder
// (environment value EXEC). The file is looked for once per process; without EXEC
// the answer is 0.
int Sibling_Installed();

// Pushes fn and hands it to the property sheets.
void Push_Idle_Callback(PS_SOMETIMES_FUNC fn);
// Drops the top and hands the new top (null when empty) to the property sheets.
void Pop_Idle_Callback();
// Hands null to the property sheets; the stack stays.
void Suspend_Idle_Callback();
// Hands the top again (null when empty).
void Resume_Idle_Callback();
// Empties the stack and hands null.
void Clear_Idle_Callbacks();
