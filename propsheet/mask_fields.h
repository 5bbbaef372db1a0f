#pragma once
// Numeric fields of the input masks: integer and real fields on the current mask
// area, optionally with a label and a unit text, a display factor (the value is shown
// and edited multiplied by it) and limits with a notice to the user.
//
// A field of n characters is 8 n + 15 pixels wide; its number sits at (x0 + 7, y) and
// its rectangle (x0, y - 13)-(x0 + w, y + 5) becomes the last-element rectangle. Ints
// are edited through their shadows and factors undone when the mask level is committed
// or left. Activity 1 normal, -1 read-only on a light grey patch, other values grey.

int Add_Int_Field_to_Mask(int x, int y, int* value, int n, const int* activity);
// The shadow (not the int) is limited to lo, then to hi.
int Add_Int_Field_with_Limits_to_Mask(int x, int y, int* value, int n, int lo, int hi, const int* activity);
int Add_Float_Field_to_Mask(int x, int y, double* value, int n, int d, const int* activity);
int Add_Colored_Float_Field_to_Mask(int x, int y, double* value, int n, int d, int colour, const int* activity);
int Add_Labelled_Float_Field_to_Mask(int x, int y, const char* label, double* value, int n, int d,
                                     const char* unit, const int* activity);
// With a name, a value beyond the limits (at d decimals) gives the notice "<name> darf
// den Wert <limit> nicht überschreiten/unterschreiten"; the value is always clamped.
int Add_Float_Field_with_Limits_to_Mask(int x, int y, double* value, double factor, int n, int d, double lo,
                                        double hi, const char* name, const int* activity);
int Add_Scaled_Float_Field_to_Mask(int x, int y, const char* label, const char* value_text, double* value,
                                   double factor, int n, int d, const char* unit, const int* activity);
