#pragma once
// The page "Faktorisierung" of the generation-rule sheet: in a scrollable view area the
// choice between standard and user-defined factors, the design situation of the
// standard factors or the basis of the user factors (per action or per load case), and
// the table of the generator's factor work tables, editable with user factors.

// Clears and refills the view area from the generator's settings and work tables.
void Draw_Factor_Page(int area);
