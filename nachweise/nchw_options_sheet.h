#pragma once
// The sheet "Nachweisoptionen": the option buttons of a verification's type (check
// boxes, alternative buttons and text lines), each option that depends on another one
// usable only while that one is set and usable itself. Element i of the type's buttons
// returns 100 + i, OK 999, break 1000 (also closing the window).
#include "nchw_typ.h"

inline constexpr int NCHW_OPTIONS_OK = 999;
inline constexpr int NCHW_OPTIONS_BREAK = 1000;
inline constexpr int NCHW_OPTIONS_FIRST_CODE = 100;

// Edits the verification's option values (20 slots, indexed like the type's buttons);
// on OK the values are stored and the verification page's options overview redrawn.
void Nachweis_Options_Sheet(NCHW_TYP* type, int* option_value);

// Whether option i is usable with the values: every option it depends on, up the
// chain, is set and usable.
int Nchw_Option_Active(const NCHW_TYP* type, const int* values, int i);
