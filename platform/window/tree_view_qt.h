#pragma once
// Tree views on the property sheets for a person at the screen.

// Installs the tree widgets of the platform layer's tree views.
void Tree_View_Qt_Install();
