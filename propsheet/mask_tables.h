#pragma once
// The tables that let a mask edit values that are not plain doubles: integer shadows
// (a number field edits a double that is written back into an int), clamped doubles
// and display factors (a value shown and edited multiplied by a factor).
//
// Every entry belongs to the mask dialog level that was innermost when it was added;
// entries made while no dialog runs belong to the base level 0. The tables grow as
// needed, and an entry keeps its address while it lives (fields are bound to it).

// ---- levels ----

// The innermost level (0 while no mask dialog runs).
int Mask_Level_Depth();
// A dialog opens a level / its level ends: what its entries still hold passes to the
// level around it.
void Enter_Mask_Level();
void Leave_Mask_Level();

// ---- integer shadows ----

// The shadow of target in the innermost level. Found: the int takes the shadow
// rounded half away from zero. Not found: a new shadow with the int's value.
double* Mask_Int_Shadow(int* target);
// Sets the int and its shadow (the first shadow of target in any level).
void Set_Mask_Int_Shadow(int* target, int value);
// *target when it has a shadow, else MASK_NO_SHADOW.
int Get_Mask_Int_Shadow(int* target);
inline constexpr int MASK_NO_SHADOW = -99999999;
// The level's ints take their shadows (rounded half away from zero); with drop the
// level's shadows are removed.
void Write_Back_Mask_Int_Shadows(int level, bool drop);
// Number of shadows of a level.
int Mask_Int_Shadow_Count(int level);

// ---- clamped values ----

// Registers value with its range in the innermost level unless it is there already.
void Register_Mask_Clamp(double* value, double minimum, double maximum);
// The value limited to the range registered for it in the innermost level.
void Clamp_Registered_Mask_Value(double* value);
void Drop_Mask_Clamps(int level);
int Mask_Clamp_Count(int level);

// ---- display factors ----

// Registers value with the factor in the innermost level and multiplies it, unless
// the level has it already (a value is multiplied once).
void Register_Mask_Display_Factor(double* value, double factor);
// Every value of the level divided by its factor; the level's entries removed.
void Undo_Mask_Display_Factors(int level);
int Mask_Display_Factor_Count(int level);
// The factor the value is shown with now (the product over the levels; 1 unregistered).
double Mask_Display_Factor_of(const double* value);
