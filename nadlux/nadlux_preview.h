#pragma once
// The annex editor's preview: the parameter prints of every part of the current annex
// in one list file, shown in the environment's list previewer.

// Writes the list file: the prints of EC0, EC2, EC3, EC5, EC6 and EC9 in this order,
// headed by the annex name. Returns 0, or -1 when the file cannot be written.
int NAD_Lux_Write_Preview(const char* path);

// Writes the list file into the TEMP folder ("NAD-Lux.lqt") and shows it; -1 when the
// file could not be written (a message says so).
int NAD_Lux_Preview();
