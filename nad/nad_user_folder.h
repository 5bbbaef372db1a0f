#pragma once
// Set-up of the user annex folder "<ZUDO>/NADS".
//
// On the run that creates the folder, an old collection file of annexes
// "<ZUDO>/NADs-EC2.DEF" is split into the numbered user annex files 1, 2, 3, ... (one
// per "#NAD" block); the collection file stays in place. Once the folder exists nothing
// happens. Writes "Safeguard_Proper_Version: ERROR <n>" to stdout with 1 (no ZUDO
// folder), 2 (the folder cannot be created) or 3 (it is not accessible after creation).

inline constexpr const char* NAD_COLLECTION_FILE = "NADs-EC2.DEF";

void Safeguard_Proper_Version();
