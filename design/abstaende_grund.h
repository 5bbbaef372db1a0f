#pragma once
// The reason of the last refusal of a joint's spacings (a plate's, blech_abstaende.h;
// a timber member's, holz_abstaende.h), apart from the checks: the message texts reach
// it without the data object the checks read.
#include <string>

// Why the last check refused with `code` (core text); before any such refusal a general
// reason of that code.
const char* Abstaende_Grund(int code);
// Keeps the reason (core text) of a refusal with `code`.
void Abstaende_Grund_Setzen(int code, const std::string& grund);
