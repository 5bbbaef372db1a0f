#pragma once
// Short editors, pop-up menus, the special-character choice and the clipboard of the
// platform layer for a person at the screen.
void Editors_Qt_Install();
