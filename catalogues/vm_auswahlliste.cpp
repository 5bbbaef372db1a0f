/*
 * Copies the row colours into the caller's choice items, adds the list to the view area and
 * returns the selected row's code.
 */
#include "vm_auswahlliste.h"

int Add_Coded_Choice_List_to_Scrollable_View_Area(int area, int x, int y, const PS_CODE_ITEM* rows, CHOICE_ITEM* items,
                                                   int flags, int width, int count, int* selection, int* active) {
    // A count of 0 or less also ends here, since no selection fits.
    if (count > 99 || !selection || *selection < 0 || *selection >= count || !rows || !items) return -1;
    for (int i = 0; i < count; ++i) items[i].colour = rows[i].colour;
    Add_Choice_List_to_Scrollable_View_Area(area, x, y, items, flags, width, count, selection, active);
    return rows[*selection].code;
}
