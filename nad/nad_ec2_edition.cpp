/*
 * Keeps one process-wide integer, constant-initialised so that other files' static initialisers
 * already read 1.
 */
#include "nad_ec2_edition.h"

namespace {

constinit int edition_switch = 1;

} // namespace

void NAD_Set_Edition_Switch(int value) { edition_switch = value; }

int NAD_Edition_Switch() { return edition_switch; }
