/*
 * Writes the load structure as text commands, row by row. Print_Belastungsstruktur puts out the
 * group table and the graphic's head, then for each action its row, its folders and its direct
 * load cases, and last the load cases without action and the imperfections. Print_Einw_Ordner
 * prints folders recursively, 45 units further right per level. Print_Column_Stack, shared by both
 * levels of printing, holds the vertical lines around a row: an action sets it up afresh, a folder
 * adds its column for its sub-folders and takes it off again.
 */
#include "einw_print.h"

#include <vector>

#include "core_charset.h"
#include "einw_kind_text.h"
#include "einw_lookup.h"

namespace {

// x positions of the vertical tree lines that run through the rows being written;
// 0 stands for no line.
std::vector<int> Print_Column_Stack;

const char* const kAdditiv = "additiv";
const char* const kAufteilen = "additiv (abschnittsweise aufzuteilen)";

void Text(FILE* f, const char* head, int x, int y, const char* text) {
    std::fprintf(f, "%s%d %d %c%s%c\n", head, x, y, BYTE_QUOTE_OPEN, text, BYTE_QUOTE_CLOSE);
}

void Text(FILE* f, int x, int y, const char* text) { Text(f, " 2 ", x, y, text); }

void Numbered(FILE* f, int x, int y, int number, const char* name) {
    std::fprintf(f, " 2 %d %d %c%d: %s%c\n", x, y, BYTE_QUOTE_OPEN, number, name, BYTE_QUOTE_CLOSE);
}

// The doubled percent signs print as one: EINWIRKUNG.OCM at 0, 59 gives "27 0 59
// %FONT%\EINWIRKUNG.OCM".
void Symbol(FILE* f, int x, int y, const char* file) { std::fprintf(f, "27 %d %d %%FONT%%\\%s\n", x, y, file); }

// The connector down the column c: to the row's middle for the last child, else through.
void Connector(FILE* f, int c, int last) {
    if (last) std::fprintf(f, " 1 %d 30 %d 58\n", c, c);
    else std::fprintf(f, " 1 %d  0 %d 58\n", c, c);
}

void Column_Lines(FILE* f) {
    // A 0 is a level whose last child is already being printed, so its line no longer runs on.
    for (int v : Print_Column_Stack)
        if (v != 0) std::fprintf(f, " 1 %d 0 %d 58\n", v, v);
}

// Describes a load case that lies directly in its action; one in a folder gets the folder's kind
// instead. Group 1 gives 64 + 1, the letter A, which Group_Table prints for index 0. The text for
// type 2 stands in a static buffer that the next such call overwrites.
const char* Lastfall_Text(const EINW_LASTFALL* lf) {
    static char text[32];
    switch (lf->type) {
    case 2:
        std::snprintf(text, sizeof text, "alternativ in Gruppe %c", static_cast<char>(64 + lf->group));
        return text;
    case 999: return kAufteilen;
    case 1: return kAdditiv;
    default: return "?????";
    }
}

void Group_Table(FILE* f) {
    bool named = false;
    // Without a single named group the table is left out altogether, heading included.
    for (int g = 0; g < EINW_GROUP_COUNT; ++g) named = named || *Get_Altgroup_Text(g);
    if (!named) return;
    std::fputs("#SHOWTABLE\n 0 1 0\n Bezeichnungen der alternativen Gruppen\n 1 0 -1 -1 1\n 7\n"
               " Gruppe  Bezeichnung\n", f);
    for (int g = 0; g < EINW_GROUP_COUNT; ++g)
        if (*Get_Altgroup_Text(g)) std::fprintf(f, "    %c    %s\n", 'A' + g, Get_Altgroup_Text(g));
    std::fputs("#END_OF_TEXT\n\n", f);
}

void Graphic_Head(FILE* f) {
    std::fputs("#STRIPEGRAFIC\n1 0 4\n Beschreibung der Belastungsstruktur\n \n", f);
    std::fputs(" Auf der linken Seite sind die Beziehungen der Einwirkungen, Lastfallordner und Lastfälle zueinander "
               "in einer Baumstruktur dargestellt. Auf der\n"_ct, f);
    std::fputs(" rechten Seite sind die überlagerungsspezifischen Eigenschaften den links stehenden Objekten "
               "zugeordnet angegeben. Ein Lastfallordner entspricht\n"_ct, f);
    std::fputs(" überlagerungstechnisch einer Extremierung der in ihm definierten Objekte und kann seinerseits "
               "wiederum additiv oder alternativ überlagert werden.\n"_ct, f);
    std::fputs("0 0 0\n-2\n", f);
    std::fputs("0 2200 0 85\n7 4\n", f);
    Text(f, 0, 46, "verwendete Symbole:");
    Symbol(f, 500, 89, "EINWIRKUNG.OCM");
    Text(f, 590, 46, "Einwirkung");
    Symbol(f, 860, 87, "LCSEFOLDER.OCM");
    Text(f, 950, 46, "Lastfallordner");
    Symbol(f, 1285, 87, "LOADCASE.OCM");
    Text(f, 1360, 46, "Lastfall");
    Symbol(f, 1550, 89, "IMPRFOLDER.OCM");
    Text(f, 1640, 46, "Imperfektionsfälle"_ct);
    std::fputs(" 1 0 15 2200 15\n0\n", f);
}

void Print_Action(FILE* f, const EINW_DATA* e) {
    std::fputs("65 260\n", f);
    Symbol(f, 0, 59, "EINWIRKUNG.OCM");
    std::fputs("7 4\n", f);
    Numbered(f, 90, 16, e->number, e->name);
    // The same text again, 2 units further right, makes the line look bold.
    Numbered(f, 92, 16, e->number, e->name);
    Text(f, 900, 16, Einw_Kind_Text(e->kind, e->category));
    Text(f, 902, 16, Einw_Kind_Text(e->kind, e->category));
    std::fputs("0\n", f);

    // The last child: folders are drawn before the load cases.
    const void* last = nullptr;
    // A void pointer can hold a folder or a load case, as only the address is compared. With two
    // folders and one direct load case the load case ends up as last, so both folders get a
    // connector that runs through.
    for (const EINW_ORDNER* o = Einw_Model.ordner.first; o; o = o->next)
        if (o->action == e && !o->parent) last = o;
    for (const EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next)
        if (lf->action == e && !lf->folder) last = lf;

    // Column 25 is where the connectors of the action's children run (45 - 20). Setting it anew
    // also removes a 0 left by the action before.
    Print_Column_Stack.assign(1, 25);
    for (const EINW_ORDNER* o = Einw_Model.ordner.first; o; o = o->next) {
        if (o->action != e || o->parent) continue;
        // Cleared before the folder is printed, so that neither its own row nor the rows inside it
        // carry the action's line on past the last child.
        if (o == last) Print_Column_Stack.back() = 0;
        Print_Einw_Ordner(f, o, 45, o == last);
    }
    for (const EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next) {
        if (lf->action != e || lf->folder) continue;
        std::fputs("58 58\n", f);
        Symbol(f, 45, 53, "LOADCASE.OCM");
        std::fputs("7 4\n", f);
        Numbered(f, 135, 16, lf->number, lf->name);
        Text(f, "2 ", 900, 16, Lastfall_Text(lf));
        Connector(f, 25, lf == last);
        std::fputs(" 1 25 30 45 30\n0\n", f);
    }
}

} // namespace

const char* Einw_Ordner_Text(const EINW_ORDNER* ordner) {
    static char text[64];
    if (!ordner) return kAdditiv;
    switch (ordner->kind) {
    case EINW_ORDNER_ADDITIV: return "allgemein additiv";
    case EINW_ORDNER_ALTERNATIV: return "allgemein alternativ";
    case EINW_ORDNER_AUFTEILEN: return kAufteilen;
    case EINW_ORDNER_BRUECKE: {
        const char* name = Einw_Bruecken_Typ_Text(ordner->subtype);
        std::snprintf(text, sizeof text, "%s%s", "Brückenbau: "_ct, name ? name : " ??? ");
        return text;
    }
    default: return "?????";
    }
}

// Finds its children by their parent and folder pointers alone, without comparing their action. On
// entry the column stack must hold the lines of the enclosing levels; on return it has its old
// length again.
void Print_Einw_Ordner(FILE* f, const EINW_ORDNER* ordner, int x, int last) {
    if (!f || !ordner) return;
    const int c = x - 20;
    const void* last_child = nullptr;
    for (const EINW_ORDNER* o = Einw_Model.ordner.first; o; o = o->next)
        if (o->parent == ordner) last_child = o;
    for (const EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next)
        if (lf->folder == ordner) last_child = lf;

    std::fputs("58 58\n", f);
    Symbol(f, x, 53, "LCSEFOLDER.OCM");
    std::fputs("7 4\n", f);
    Text(f, x + 90, 16, ordner->name);
    Text(f, x + 91, 16, ordner->name);
    // The right side tells how the row's object is superposed in its container, hence the parent's
    // kind here and this folder's own kind for its load cases below.
    Text(f, 900, 16, Einw_Ordner_Text(ordner->parent));
    Text(f, 901, 16, Einw_Ordner_Text(ordner->parent));
    Column_Lines(f);
    Connector(f, c, last);
    std::fprintf(f, " 1 %d 30 %d 30\n0\n", c, x);

    const bool pushed = Print_Column_Stack.size() < EINW_PRINT_COLUMNS_MAX;
    // The children's connectors run here: a folder at x = 45 adds 70, and its sub-folder at 90
    // connects at 90 - 20 = 70.
    if (pushed) Print_Column_Stack.push_back(x + 25);
    for (const EINW_ORDNER* o = Einw_Model.ordner.first; o; o = o->next) {
        if (o->parent != ordner) continue;
        if (o == last_child) Print_Column_Stack.back() = 0;
        Print_Einw_Ordner(f, o, x + 45, o == last_child);
    }
    // Taken off before the load cases, which draw this column with their own connector; left on,
    // it could run on below the last of them.
    if (pushed) Print_Column_Stack.pop_back();

    for (const EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next) {
        if (lf->folder != ordner) continue;
        std::fputs("58 58\n", f);
        Symbol(f, x + 45, 53, "LOADCASE.OCM");
        std::fputs("7 4\n", f);
        Numbered(f, x + 135, 16, lf->number, lf->name);
        Text(f, 900, 16, Einw_Ordner_Text(ordner));
        Column_Lines(f);
        Connector(f, x + 25, lf == last_child);
        std::fprintf(f, " 1 %d 30 %d 30\n0\n", x + 25, x + 45);
    }
}

void Print_Belastungsstruktur(FILE* f) {
    if (!f) return;
    Update_Auto_KLED();
    Group_Table(f);
    Graphic_Head(f);
    for (const EINW_DATA* e = Einw_Model.einwirkungen.first; e; e = e->next) Print_Action(f, e);
    for (const EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next) {
        if (lf->action) continue;
        std::fputs("58 58\n", f);
        Symbol(f, 0, 53, "LOADCASE.OCM");
        std::fputs("7 4\n", f);
        Numbered(f, 90, 16, lf->number, lf->name);
        Text(f, "2 ", 900, 16, "bleibt bei den Nachweisen unberücksichtigt"_ct);
        std::fputs("0\n", f);
    }
    // An empty list leaves out the heading row as well.
    if (!Einw_Model.imperfektionen.first) return;
    std::fputs("58 58\n", f);
    Symbol(f, 0, 53, "IMPRFOLDER.OCM");
    std::fputs("7 4\n", f);
    Text(f, 90, 16, "Imperfektionsfälle"_ct);
    Text(f, 92, 16, "Imperfektionsfälle"_ct);
    std::fputs("0\n", f);
    for (const EINW_IMPERF* im = Einw_Model.imperfektionen.first; im; im = im->next) {
        std::fputs("58 58\n", f);
        Symbol(f, 45, 53, "IMPERFEKTION.OCM");
        std::fputs("7 4\n", f);
        Numbered(f, 135, 16, im->number, im->name);
        // The list is flat, so its last record is the last child and no search is needed.
        Connector(f, 25, im->next == nullptr);
        std::fputs(" 1 25 30 45 30\n0\n", f);
    }
}
