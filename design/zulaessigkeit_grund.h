#pragma once
// Why the admissibility check refused a connection the last time it ran, apart from the
// check: the message texts reach it without the record the check read.
//
// A refusal because a value lies outside a rule's limit (a member thinner than the rule
// asks, a penetration, a diameter, a length, a strength or an angle below its least
// value) names the value and the limit, with the program's decimal point:
// "Dicke des Stoßbretts t = 5 mm ist kleiner als 1.2 d = 7.2 mm mit d = 6 mm". The
// message text of the code carries it after the code's own words (vm_meldungen.h).
#include <string>

// The reason (core text) of the last check's verdict when the verdict is `code` and
// came from a limit; null otherwise.
const char* Zulaessigkeit_Grund(int code);

// Keeps the verdict of a check and its reason (core text; empty: the verdict names no
// limit, or there is none).
void Zulaessigkeit_Grund_Setzen(int code, const std::string& grund);

// A number as a reason prints it ("%g"): the program's decimal point, no trailing zeros.
// A value that is no finite number is printed as the C library prints it; a caller with
// its own word for such a value chooses it before.
std::string Zahl(double wert);

// The sentence of a value below its limit, with the numbers as the caller printed them:
// "<was> = <wert><einheit> ist kleiner als [<regel> = ]<minimum><einheit>[ mit <mit>]"
// (regel null: the limit is a fixed value; mit empty: nothing to name).
std::string Kleiner_Als(const std::string& was, const std::string& wert, const std::string& minimum,
                        const char* regel, const std::string& mit, const char* einheit);
