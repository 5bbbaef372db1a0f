/*
 * Turns names and counts into objects of the action model: actions, folders, load cases and
 * imperfections, each created by its list's constructor and then filled field by field.
 * Schema_Type joins these steps for the common case of one action with a row of numbered load
 * cases, and Schema_Next_Group hands out the alternative group they share. A failed constructor is
 * passed up as null or false, and what was appended before it stays in the model.
 */
#include "lastschema_generate.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "einw_lookup.h"
#include "textfile_trim.h"
#include "ttool_strings.h"

int Schema_Count(double n) {
    if (!(n > 0)) return 0;  // also not a number
    // Compared before the cast, because converting a double beyond the range of int is undefined;
    // 2.1 goes on and gives 3.
    if (n >= SCHEMA_COUNT_MAX) return SCHEMA_COUNT_MAX;
    return static_cast<int>(std::ceil(n));
}

EINW_DATA* Schema_Action(const char* name, int kind, int category) {
    // The number is fetched before the object is created, the id only after that succeeded, so a
    // failure asks for no id.
    const int number = Next_Einwirkung_Nummer();
    EINW_DATA* e = New_Einwirkung();
    if (!e) return nullptr;
    Copy_String_Bounded(e->name, Pad_String(name, EINW_NAME_LEN), sizeof e->name);
    e->id = Next_Einwirkung_Id();
    e->number = number;
    e->kind = kind;
    e->category = category;
    e->kled = Einw_Auto_KLED(kind, category);
    e->tree_state = 2;
    e->tree_item = nullptr;
    return e;
}

EINW_ORDNER* Schema_Folder(const char* name, int kind, int subtype, EINW_ORDNER* parent, EINW_DATA* action) {
    EINW_ORDNER* o = New_Lastfallordner();
    if (!o) return nullptr;
    Copy_String_Bounded(o->name, Pad_String(name, EINW_ORDNER_NAME_LEN), sizeof o->name);
    o->kind = kind;
    o->subtype = subtype;
    o->parent = parent;
    o->action = action;
    o->tree_state = 2;
    o->tree_item = nullptr;
    return o;
}

EINW_LASTFALL* Schema_Lastfall(const char* name, EINW_DATA* action, EINW_ORDNER* folder, int type, int group) {
    const int number = Next_Lastfall_Nummer();
    EINW_LASTFALL* lf = New_Lastfall();
    if (!lf) return nullptr;
    Copy_String_Bounded(lf->name, Pad_String(name, EINW_NAME_LEN), sizeof lf->name);
    lf->id = Next_Lastfall_Id();
    lf->number = number;
    lf->type = type;
    lf->group = group;
    lf->folder = folder;
    lf->action = action;
    lf->tree_item = nullptr;
    return lf;
}

EINW_IMPERF* Schema_Imperf(const char* name) {
    const int number = Next_Imperf_Nummer();
    EINW_IMPERF* im = New_Imperfektion();
    if (!im) return nullptr;
    Copy_String_Bounded(im->name, Pad_String(name, EINW_NAME_LEN), sizeof im->name);
    im->id = Next_Imperf_Id();
    im->number = number;
    im->type = 1;
    im->row_count = 0;
    im->rows = nullptr;
    im->reserved_int = 1;
    im->eigenmode = 1;
    im->eccentricity = 0.0;
    im->creep = 2.5;
    im->tree_item = nullptr;
    return im;
}

int Schema_Next_Group(int g, const char* name) {
    // From g = 0 the first call gives group 1 and writes text 0; at the last group g stays and its
    // text is overwritten.
    if (g < EINW_GROUP_COUNT) ++g;
    Set_Altgroup_Text(g - 1, Pad_String(name, EINW_GROUP_NAME_LEN));
    return g;
}

bool Schema_Type(const char* action_name, int kind, int category, const char* lastfall, int n, const char* group_name,
                 int* g) {
    EINW_DATA* action = Schema_Action(action_name, kind, category);
    if (!action) return false;
    int type = 1, group = 1;
    if (group_name) {
        *g = Schema_Next_Group(*g, group_name);
        type = 2;
        group = *g;
    }
    for (int j = 1; j <= n; ++j)
        if (!Schema_Lastfall(Schema_Name(lastfall, j), action, nullptr, type, group)) return false;
    return true;
}

const char* Schema_Name(const char* format, ...) {
    // One static buffer serves all calls: a result holds only until the next call, and a name over
    // 63 characters is cut.
    static char name[64];
    va_list args;
    va_start(args, format);
    std::vsnprintf(name, sizeof name, format, args);
    va_end(args);
    return name;
}
