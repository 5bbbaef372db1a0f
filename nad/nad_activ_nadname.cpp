/*
 * Saves the name of the current annex as a keyword block in the input file and makes the named
 * annex current again on reading.
 */
#include "nad_activ_nadname.h"

#include "nad_list.h"
#include "nad_parameter_set.h"
#include "textfile.h"

int Write_Activ_NADName(FILE* f) {
    // Runs before the file check, so the set is prepared even for a null file.
    NAD_Prepared_Set();
    if (!f) return -1;
    std::fprintf(f, "\n\n%s\n", NAD_ACTIV_KEYWORD);
    Write_Quoted_String(f, NAD_Current_Name_If_Set());
    return std::fprintf(f, "\n");
}

void Read_Activ_NADName(FILE* f) {
    char name[QUOTED_NAME_MAX + 1] = "";
    if (f && Find_Keyword_Line(NAD_ACTIV_KEYWORD, f, nullptr)) Read_Quoted_Name(f, name);
    if (name[0] != '\0') NAD_Set_Current_By_Name(name);
    else NAD_Make_Deutschland_Current();
}
