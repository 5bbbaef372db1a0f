#pragma once
// Built-in timber grade tables. The solid-timber tables come in two sets: while an EC5
// part of a national annex is current (Act_NAD_EC5 set) softwood follows EN 338:2016
// and hardwood runs D18..D70; while it is null the alternative softwood table and
// hardwood D30..D70 apply. Glulam, older glulam and beech LVL glulam have one table.
#include "mat_typ.h"

// Grade table of a type for the given annex state (mit_nad non-zero: Act_NAD_EC5 set);
// the row count goes to *anzahl (may be null). Types 0, 1, 2, 3, 17 have tables; 13
// reads the softwood table. Any other type: null and count 0.
const HOLZ_GUETE* Holz_Gueten_Tabelle_Fuer(MAT_TYP typ, int mit_nad, int* anzahl);

// The same for the current state of Act_NAD_EC5.
const HOLZ_GUETE* Holz_Gueten_Tabelle(MAT_TYP typ, int* anzahl);

// One grade record under the current state of Act_NAD_EC5; null when the type has no
// grade table or the grade lies outside it.
const HOLZ_GUETE* Holz_Guete(MAT_TYP typ, MAT_GUETE guete);

// Non-zero while an EC5 part of a national annex is current.
int Holz_Mit_NAD();
