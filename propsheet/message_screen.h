#pragma once
// The screen-text window of the message channel on the mask helpers and the mask
// dialog: installed once at start-up (the message channel itself knows nothing of the
// property sheets).
void Install_Message_Screen_Window();
