#pragma once
// Renumbering of actions, load cases and imperfections in the order the tree shows them.
#include <vector>

#include "nchw_load_refs.h"

// Codes of the renumbering sheet: OK, cancel and the three boxes.
inline constexpr int EINW_RENUMBER_OK = 1;
inline constexpr int EINW_RENUMBER_CANCEL = 2;
inline constexpr int EINW_RENUMBER_ACTIONS = 3;
inline constexpr int EINW_RENUMBER_LASTFAELLE = 4;
inline constexpr int EINW_RENUMBER_IMPERFS = 5;

// The sheet "Objekte neu durchnumerieren"; on OK the boxed object kinds are numbered 1,
// 2, ... (load cases in tree order), the load cases sorted and the tree rebuilt. Where
// the verifications' tables name numbers that then name other objects (or none), a
// question names those verifications first; "Nein" changes nothing.
void Renumber_Einw_Objects();
// The renumbering itself, for the kinds given.
void Renumber_Einw_Lists(int actions, int lastfaelle, int imperfections);
// The numbers the renumbering of those kinds gives to other objects or takes away (a
// number held by other records before than after); the model stays as it is.
std::vector<NCHW_LOAD_OBJECT> Einw_Renumbering_Changes(int actions, int lastfaelle, int imperfections);
