/*
 * Gives actions, load cases and imperfections new numbers from 1 upwards. Renumber_Einw_Objects
 * runs the sheet, lets Einw_Renumbering_Changes work out which numbers would change their holder,
 * asks if verifications use them, and only then has Renumber_Einw_Lists number for good. The check
 * is a trial run on the real model: the numbers are noted by list position, the lists renumbered
 * and the old numbers written back. This needs lists that keep their order meanwhile, so the load
 * cases are sorted after the final renumbering, not within it.
 */
#include "einw_renumber.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core_charset.h"
#include "einw_nchw_uses.h"
#include "einw_page_einwirkung.h"
#include "einw_pages.h"
#include "einw_sheet_frame.h"
#include "einw_tree.h"
#include "einwirkungen.h"
#include "message_window.h"
#include "module_state.h"
#include "screen_text.h"

namespace {

struct Renumber_Centre {
    EINW_SHEET_CENTRE centre;
};

template <class T>
void Number_In_List_Order(EINW_LIST<T>& list) {
    int n = 1;
    for (T* r = list.first; r; r = r->next) r->number = n++;
}

// The load cases as the tree shows them: per action its top-level folders (each with its
// sub-folders' load cases first), then its load cases without folder; then those
// without action.
std::vector<EINW_LASTFALL*> Lastfaelle_In_Tree_Order() {
    // With a folder holding load case 7, a load case 3 directly in the same action and a load case
    // 9 without action, the order is 7, 3, 9, and they become 1, 2, 3.
    std::vector<EINW_LASTFALL*> order;
    for (const EINW_DATA* e = Einw_Model.einwirkungen.first; e; e = e->next) {
        for (const EINW_ORDNER* o = Einw_Model.ordner.first; o; o = o->next)
            if (o->action == e && !o->parent) Collect_Ordner_Lastfaelle(o, order);
        for (EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next)
            if (lf->action == e && !lf->folder) order.push_back(lf);
    }
    for (EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next)
        if (!lf->action) order.push_back(lf);
    return order;
}

// The numbers of a list's records, in list order.
template <class T>
std::vector<int> Numbers_Of(const EINW_LIST<T>& list) {
    std::vector<int> out;
    for (const T* r = list.first; r; r = r->next) out.push_back(r->number);
    return out;
}

// Counterpart of Numbers_Of: the records must still stand in the order in which the numbers were
// taken.
template <class T>
void Put_Numbers(EINW_LIST<T>& list, const std::vector<int>& numbers) {
    size_t i = 0;
    for (T* r = list.first; r && i < numbers.size(); r = r->next) r->number = numbers[i++];
}

// The numbers (before or after) whose records differ between the two numberings of one
// list (position i held before[i], then after[i]): a row that names such a number names
// another record afterwards, or none.
void Changed_Numbers(int kind, const std::vector<int>& before, const std::vector<int>& after,
                     std::vector<NCHW_LOAD_OBJECT>* out) {
    auto holders = [](const std::vector<int>& numbers, int n) {
        std::vector<size_t> at;
        for (size_t i = 0; i < numbers.size(); ++i)
            if (numbers[i] == n) at.push_back(i);
        return at;
    };
    // Both numberings are searched, as a number may vanish or appear. From 1, 3, 2 to 1, 2, 3 the
    // number 1 stays at position 0, while 2 moves from position 2 to 1 and 3 from 1 to 2, so 2 and
    // 3 are reported. From 5 to 1 both are: 5 loses its record and 1 gains one.
    std::vector<int> all = before;
    all.insert(all.end(), after.begin(), after.end());
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    // Whole lists of positions are compared, so duplicates count: when 2, 2 becomes 1, 2, the
    // number 2 is reported because one of its two holders is gone.
    for (int n : all)
        if (holders(before, n) != holders(after, n)) out->push_back({kind, n});
}

} // namespace

// A kind whose flag is 0 keeps its numbers and so adds nothing to the result.
std::vector<NCHW_LOAD_OBJECT> Einw_Renumbering_Changes(int actions, int lastfaelle, int imperfections) {
    EINW_MODEL& m = Einw_Model;
    const std::vector<int> a = Numbers_Of(m.einwirkungen), l = Numbers_Of(m.lastfaelle), i = Numbers_Of(m.imperfektionen);
    Renumber_Einw_Lists(actions, lastfaelle, imperfections);
    std::vector<NCHW_LOAD_OBJECT> out;
    Changed_Numbers(NCHW_LOAD_EINWIRKUNG, a, Numbers_Of(m.einwirkungen), &out);
    Changed_Numbers(NCHW_LOAD_LASTFALL, l, Numbers_Of(m.lastfaelle), &out);
    Changed_Numbers(NCHW_LOAD_IMPERF, i, Numbers_Of(m.imperfektionen), &out);
    Put_Numbers(m.einwirkungen, a);
    Put_Numbers(m.lastfaelle, l);
    Put_Numbers(m.imperfektionen, i);
    return out;
}

void Renumber_Einw_Lists(int actions, int lastfaelle, int imperfections) {
    if (actions) Number_In_List_Order(Einw_Model.einwirkungen);
    if (lastfaelle) {
        // A load case the tree does not reach (in a folder no action holds) keeps its
        // place after the others.
        std::vector<EINW_LASTFALL*> order = Lastfaelle_In_Tree_Order();
        int n = 1;
        for (EINW_LASTFALL* lf : order) lf->number = n++;
        // The search goes by address, since the numbers are already overwritten, and n counts on
        // from the loop above so that no number is given out again.
        for (EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next) {
            bool numbered = false;
            for (const EINW_LASTFALL* o : order) numbered = numbered || o == lf;
            if (!numbered) lf->number = n++;
        }
    }
    if (imperfections) Number_In_List_Order(Einw_Model.imperfektionen);
}

void Renumber_Einw_Objects() {
    EINW_SHEET_CENTRE& centre = Module_State<Renumber_Centre>().centre;
    // 340 wide: the longest line, "Bei Bestätigung des Eigenschaftsblattes werden", ends
    // clear of the frame.
    const EINW_SHEET_RECT r = Define_Einw_Sheet(centre, 340, 220, "Objekte neu durchnumerieren", 6);
    const EINW_MODEL& m = Einw_Model;
    // The boxes are tied to these variables by address, so they hold the choice once the sheet has
    // ended. A kind without records starts at 0 and its box gets -1 below.
    int actions = m.einwirkungen.count > 0, lastfaelle = m.lastfaelle.count > 0, imperfections = m.imperfektionen.count > 0;
    const int boxes[3] = {
        Add_Logical_Button_to_PS(r.left + 20, r.top + 90, "Einwirkungen", &actions, EINW_RENUMBER_ACTIONS),
        Add_Logical_Button_to_PS(r.left + 20, r.top + 112, "Lastfälle"_ct, &lastfaelle, EINW_RENUMBER_LASTFAELLE),
        Add_Logical_Button_to_PS(r.left + 20, r.top + 134, "Imperfektionen", &imperfections, EINW_RENUMBER_IMPERFS),
    };
    const int counts[3] = {m.einwirkungen.count, m.lastfaelle.count, m.imperfektionen.count};
    for (int i = 0; i < 3; ++i) Change_Activity_PS(boxes[i], counts[i] > 0 ? 1 : -1);
    Add_Single_Button_to_PS(r.right - 116, r.bottom - 36, 1, EINW_RENUMBER_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(r.right - 80, r.bottom - 36, 1, 0, nullptr, "XEINW_RENUMBER");
    Add_Single_Button_to_PS(r.right - 44, r.bottom - 36, 1, EINW_RENUMBER_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Windows_Break_Button(EINW_RENUMBER_CANCEL);
    Activate_Prop_Sheet();
    const char* const lines[] = {"Bei Bestätigung des Eigenschaftsblattes werden"_ct, "die unten ausgewählten Objekttypen in der"_ct,
                                 "Reihenfolge ihres Auftretens im Baumfenster", "mit '1' beginnend neu durchnumeriert."};
    for (int i = 0; i < 4; ++i) Einw_Sheet_Text(r.left + 16, r.top + 22 + 15 * i, lines[i], RFONT_NORMAL, BLACK_CI);
    int code = 0;
    // A code other than OK or cancel, such as that of a box, only leads back into the sheet.
    do code = Edit_Prop_Sheet();
    while (code != EINW_RENUMBER_OK && code != EINW_RENUMBER_CANCEL);
    // Comes before the test of the code, so that cancelling also removes the sheet and keeps its
    // place.
    Close_Einw_Sheet(centre);
    if (code != EINW_RENUMBER_OK) return;
    // Verifications whose tables name numbers that then name other objects: asked first.
    const std::vector<std::string> uses =
        Einw_Nchw_Uses_Lines(Einw_Renumbering_Changes(actions, lastfaelle, imperfections), EINW_USES_CHANGE::renumbered);
    if (!uses.empty()) {
        Init_Message();
        Set_Message_Title("Warnung");
        Set_Message_Symbol(2, 1, 5, 5);
        Fill_Message("%s", "Objekte neu durchnumerieren?");
        for (const std::string& line : uses) Fill_Message("%s", line.c_str());
        if (!Answer_is_Yes(0)) return;
    }

    Renumber_Einw_Lists(actions, lastfaelle, imperfections);
    Sort_Lastfaelle();
    Clear_Einw_Tree();
    Build_Einw_Tree(0);
    if (TREEVIEW* tree = Get_Einw_Tree()) redrawTreeView(tree);
    // The open page was filled before the renumbering, so it is filled again from its record.
    const EINW_CURRENT c = Einw_Current;
    if (c.einwirkung) Edit_Einwirkung_Page(c.einwirkung);
    else if (c.lastfall) Edit_Lastfall_Page(c.lastfall);
    else if (c.imperf) Edit_Imperfektion_Page(c.imperf);
}
