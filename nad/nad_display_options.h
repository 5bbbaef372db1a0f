#pragma once
// The display-options sheet "Darstellungsoptionen": all rules, or the rules of one
// application from the application table, decide which rows the parameter prints and
// sheets show.

// Shows the sheet. OK (1): with an application chosen, its part mask and number become
// the store's current ones, otherwise the part mask 623 and the number 0; the no-rules
// flag is set exactly when no application is chosen. Cancel (0): the choice stays as it
// was before the sheet opened.
int NAD_Display_Options_Sheet();
