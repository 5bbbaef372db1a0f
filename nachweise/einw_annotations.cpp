#include "einw_annotations.h"

#include <cstdio>

#include "einw_config.h"
#include "einwirkungen.h"
#include "user_comment.h"

namespace {

// The current object's annotation field, null when its kind carries none.
char** Current_Annotation() {
    const EINW_SETTINGS& s = Einw_Settings();
    const EINW_CURRENT& c = Einw_Current;
    if (c.einwirkung) return s.annot_action ? &c.einwirkung->annotation : nullptr;
    if (c.ordner) return s.annot_folder ? &c.ordner->annotation : nullptr;
    if (c.lastfall) return s.annot_lastfall ? &c.lastfall->annotation : nullptr;
    if (c.imperf) return s.annot_imperf ? &c.imperf->annotation : nullptr;
    return nullptr;
}

} // namespace

int Einw_Annotation_Offered() { return Current_Annotation() ? 1 : 0; }

// The name goes in as stored, blanks of its field included: the title is the object's
// heading, not a list entry.
const char* Einw_Annotation_Title() {
    static char title[128];
    const EINW_CURRENT& c = Einw_Current;
    title[0] = '\0';
    if (c.einwirkung)
        std::snprintf(title, sizeof title, "Anmerkungen zur Einwirkung %d: %s", c.einwirkung->number,
                      c.einwirkung->name);
    else if (c.ordner)
        std::snprintf(title, sizeof title, "Anmerkungen zum Lastfallordner %s", c.ordner->name);
    else if (c.lastfall)
        std::snprintf(title, sizeof title, "Anmerkungen zum Lastfall %d: %s", c.lastfall->number, c.lastfall->name);
    else if (c.imperf)
        std::snprintf(title, sizeof title, "Anmerkungen zur Imperfektion %d: %s", c.imperf->number, c.imperf->name);
    return title;
}

void Edit_Einw_Annotation() {
    char** annotation = Current_Annotation();
    if (!annotation) return;
    *annotation = Edit_User_Comment(*annotation, Einw_Annotation_Title());
}
