#pragma once
// The handlers of the pages' element codes, which Einw_Page_Event dispatches (each acts
// on the current object of its page and does nothing without one), and the forgetting of
// each page's elements.

void On_Einwirkung_Number();
void On_Einwirkung_Name();

void On_Lastfall_Number();
void On_Lastfall_Name();
void On_Lastfall_Action();
void On_Lastfall_Keine();
void On_Lastfall_Type();
void On_Lastfall_Group();
void On_Lastfall_Folder();
void Forget_Lastfall_Page_Elements();

void On_Ordner_Name();
void On_Ordner_Action();
void On_Ordner_Kind();
void On_Ordner_Parent();
void On_Ordner_Type();
void Forget_Ordner_Page_Elements();

void On_Imperf_Number();
void On_Imperf_Name();
void On_Imperf_Type();
void On_Imperf_Eigenmode();
void On_Imperf_Eccentricity();
void On_Imperf_Creep();
void On_Imperf_Table();
void Forget_Imperf_Page_Elements();
