#pragma once
// The objects the actions manager creates on its buttons: each is appended with the next
// id and number, placed by what is current, shown on its page and made current.

// "neue Einwirkung": permanent when it is the only action, else variable of the
// category chosen last.
void New_Einw_Action();
// "neuer Lastfall": under the current action, else beside the current load case (its
// folder and action), else in the current folder, else without action.
void New_Einw_Lastfall();
// "neue Imperfektion" of type "manuell".
void New_Einw_Imperf();
// "Ordner für Lastfälle": under the current action, else inside the current folder or
// the current load case's folder, else under the first action; without any action the
// message "Erzeugen Sie bitte zunächst eine Einwirkung" instead.
void New_Einw_Folder();
