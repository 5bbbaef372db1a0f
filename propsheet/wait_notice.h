#pragma once
// The wait notice of long work: the message window with "Bitte etwas Geduld", the busy
// animation above it and one status line below, which every call rewrites. It follows
// the message channel's switch: while messages are off it shows nothing.

// The status line (at most 255 characters); the notice opens first when not shown.
void Wait_Notice_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same, only while the notice is shown.
void Wait_Notice_Update(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Stops the animation and closes the message window.
void Wait_Notice_End();

namespace propsheet {
// Whether the notice is shown, for the tests.
bool Wait_Notice_Shown();
} // namespace propsheet
