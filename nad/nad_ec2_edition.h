#pragma once
// Switch between the two sets of editions of the concrete standards: it decides which
// editions the standard names quote and which joint table the second EC2 default set
// takes. 1 at program start.

void NAD_Set_Edition_Switch(int value);
int NAD_Edition_Switch();
