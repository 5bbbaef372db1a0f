#pragma once
// The sheet "Allgemeine Nachweiseinstellungen": the general verification settings in
// sections that the host chooses through settings_word (Eurocode automatic rules, site
// height, service class, DIN 18800, DIN 1045-1, DIN 1052:2008, DIN 1055-100), each
// under a heading that opens or closes it; the open sections stay open for the next
// opening. The sheet works on a copy and stores it on OK, then brings the verifications
// up to date.
//
// Codes: OK 1, cancel 2 (also closing the window), a press in the sections' area 3.

// Does nothing while settings_word is 0.
void Nachweis_Settings_Sheet();
