#pragma once
// The boxes of a manager run on a host data file (texts in core bytes).
#include <string>
#include <vector>

#include "host_file.h"

// "Die Datei … ist ab Zeile N beschädigt; was danach steht, fehlt. Trotzdem öffnen?",
// naming the section, and each further damaged section with its line, in file order;
// then, of the sections the program writes (owned: those with a writer), the lines a
// save drops (damaged items and rests) and that "<file>.bak" keeps them, and what it
// writes otherwise than the lines stand ("Beim Speichern neu geschrieben": items the
// lines lack, a count that does not fit them, settings not found); of the others, what
// the program did not read of them (the file keeps them as they are). True when the
// user answers yes.
bool Ask_Open_Damaged_Host_File(const HOST_FILE& h, const HOST_WRITER (&owned)[HOST_SECTION_COUNT]);
// Before saving into a file another program changed since it was read: names the
// objects whose changes by the other program the save overwrites (labels as
// Host_Objects_Changed gives them; at most twelve, and how many more) and each section
// that is damaged now, in the person's words with its line, in file order; true when
// the user wants to save all the same.
bool Ask_Save_Into_Changed_Host_File(const HOST_FILE& now, const std::vector<std::string>& overwritten,
                                     const std::vector<int>& damaged_sections);
// Before saving into a file another program changed, when the verifications no longer
// fit its actions and load cases as they now are: names what does not fit (the checks'
// texts, at most twelve, and how many more); true when the user wants to save all the
// same.
bool Ask_Save_Not_Fitting_Changed_Host_File(const HOST_FILE& now, const std::vector<std::string>& findings);
// Before saving the actions into a file another program changed, when rows of the
// verifications it saved lose or change their objects by the save: the lines name them
// (Einw_Nchw_Load_Change_Lines); true when the user wants to save all the same ("no":
// back to the manager).
bool Ask_Save_Changing_Rows_Of_Changed_Host_File(const HOST_FILE& now, const std::vector<std::string>& lines);
// "Die Datei … enthält ab Zeile N Nachweise, deren Typ die Typdatei nicht kennt; …
// Trotzdem öffnen?": true on Yes (a save then keeps "<file>.bak" too).
bool Ask_Open_Host_File_With_Left_Out(const HOST_FILE& h);
// The file was there when it was opened and is no longer (moved, renamed or deleted):
// true when the user wants it written again, whole, as it was opened with his edits
// ("no": another name).
bool Ask_Save_Vanished_Host_File(const std::string& path);
// A file that holds something, but none of the managers' sections: true when the user
// wants to open it all the same (a save then puts the sections before its content and
// keeps "<file>.bak").
bool Ask_Open_Foreign_Host_File(const HOST_FILE& h);
// The actions' section of the file has a layout without load-duration classes (version
// 1 to 4): names the classes its actions took (one line per action: "Einwirkung 1:
// Eigengewicht - ständig", at most twelve, and how many more).
void Tell_Assumed_Load_Duration_Classes(const std::string& path, int version, const std::vector<std::string>& actions);
// The file can only be read: changes can be saved under another name only.
void Tell_Host_File_Read_Only(const std::string& path, const std::string& reason);
// A save that failed, with the system's reason and a warning symbol.
void Tell_Host_File_Not_Written(const std::string& path, const std::string& reason);
// The file or its folder is not there, or cannot be read.
void Tell_Host_File_Missing(const std::string& path);
void Tell_Host_Folder_Missing(const std::string& path);
void Tell_Host_File_Unreadable(const std::string& path, const std::string& reason);
// Before changes are thrown away; true when the user wants that.
bool Ask_Discard_Host_Changes();
