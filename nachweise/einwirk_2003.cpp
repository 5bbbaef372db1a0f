#include "einwirk_2003.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "c_zahlenformat.h"
#include "core_charset.h"
#include "counted_alloc.h"
#include "einw_lookup.h"
#include "einwirkungen.h"
#include "message_window.h"
#include "section_io.h"
#include "textfile.h"
#include "ttool_strings.h"
#include "txb_string.h"

namespace {

int g_embedded = 0;
int g_embedded_version = EINWIRK_2003_VERSION;

// Object kinds of the annotation list.
constexpr int kAnnotAction = 1;
constexpr int kAnnotFolder = 2;
constexpr int kAnnotLastfall = 3;
constexpr int kAnnotImperf = 4;

template <class T>
void Write_Annotations(FILE* f, const EINW_LIST<T>& list, int kind) {
    int position = 0;
    for (const T* r = list.first; r; r = r->next, ++position) {
        if (!r->annotation) continue;
        std::fprintf(f, " %d %d ", kind, position);
        Write_TXB_String(f, r->annotation);
    }
}

} // namespace

void Set_Einw_Embedded(int flag, int version) {
    g_embedded = flag;
    g_embedded_version = version;
}
int Einw_Embedded() { return g_embedded; }
int Einw_Embedded_Version() { return g_embedded_version; }

int Write_Einwirk_2003(FILE* f) {
    if (!f) return 0;
    const C_Zahlenformat c_format;
    EINW_MODEL& m = Einw_Model;
    if (!g_embedded) std::fprintf(f, "\nEINWIRK-2003 %d\n", EINWIRK_2003_VERSION);
    std::fprintf(f, " %d %d %d %d %d %d %d %d\n", m.einwirkungen.count, m.einw_id, m.lastfaelle.count,
                 m.lastfall_id, m.imperfektionen.count, m.imperf_id, m.ordner.count, Einw_View_Standard);

    Update_Auto_KLED();
    for (const EINW_DATA* e = m.einwirkungen.first; e; e = e->next) {
        std::fprintf(f, " %d %d %d %d %d %d %d %d ", e->id, e->number, e->kind, e->category, e->fatigue, e->kled,
                     e->kled_auto, e->tree_state);
        Write_Quoted_Line(f, e->name);
    }
    std::fprintf(f, " -1\n");

    const EINW_ACTION_POSITIONS action_position;
    int ordinal = 0;
    for (EINW_ORDNER* o = m.ordner.first; o; o = o->next) o->ordinal = ++ordinal;
    for (const EINW_ORDNER* o = m.ordner.first; o; o = o->next) {
        std::fprintf(f, " %d %d 0 0 %d %d %d ", o->kind, o->subtype, o->parent ? o->parent->ordinal : 0,
                     action_position(o->action), o->tree_state);
        Write_Quoted_Line(f, o->name);
    }
    std::fprintf(f, " -1\n");

    for (const EINW_LASTFALL* lf = m.lastfaelle.first; lf; lf = lf->next) {
        std::fprintf(f, " %d %d %d %d %d %d ", lf->id, lf->number, lf->type, lf->group,
                     action_position(lf->action), lf->folder ? lf->folder->ordinal : 0);
        Write_Quoted_Line(f, lf->name);
    }
    std::fprintf(f, " -1\n");

    for (const EINW_IMPERF* im = m.imperfektionen.first; im; im = im->next) {
        const int rows = im->rows ? std::max(im->row_count, 0) : 0;
        std::fprintf(f, " %d %d %d %d %d %d %f %f ", im->id, im->number, im->type, rows, im->reserved_int,
                     im->eigenmode, im->eccentricity, im->creep);
        Write_Quoted_Line(f, im->name);
        for (int i = 0; i < rows; ++i) std::fprintf(f, "     %d %f\n", im->rows[i].number, im->rows[i].factor);
    }
    std::fprintf(f, " -1\n");

    for (int g = 0; g < EINW_GROUP_COUNT; ++g) {
        const char* name = Get_Altgroup_Text(g);
        if (!*name) continue;
        std::fprintf(f, " %d ", g);
        Write_Quoted_Line(f, name);
    }
    std::fprintf(f, " -1\n");

    Write_Annotations(f, m.einwirkungen, kAnnotAction);
    Write_Annotations(f, m.ordner, kAnnotFolder);
    Write_Annotations(f, m.lastfaelle, kAnnotLastfall);
    Write_Annotations(f, m.imperfektionen, kAnnotImperf);
    std::fprintf(f, " -1\n");
    return std::ferror(f) ? 0 : 1;
}

namespace {

template <class T>
T* At(const std::vector<T*>& list, int position) {
    return position >= 0 && position < static_cast<int>(list.size()) ? list[static_cast<size_t>(position)] : nullptr;
}

void Warn_Newer_Version() {
    Init_Message();
    Set_Message_Title("Warnung");
    Fill_Message("%s", "Die das System beschreibende Datei wurde mit");
    Fill_Message("%s", "einer jüngeren Version des Eingabemoduls erzeugt."_ct);
    Fill_Message("%s", "Der Versuch, die Struktur von Einwirkungen und");
    Fill_Message("%s", "Lastfällen einzulesen, kann hierbei fehlschlagen!"_ct);
    Draw_Message();
}

// The section's version, or 0 when there is none to read.
int Section_Version(FILE* f) {
    if (g_embedded) return g_embedded_version;
    // Without a number behind it, "EINWIRK-2003" stands for its oldest layout.
    int version = 2;
    if (Find_Keyword_Line("EINWIRK-2003", f, &version)) return version;
    if (Find_Keyword_Line("EINWIRK-2001", f, nullptr)) return 1;
    Einwirk_Section_Missing_Hook(f);
    return 0;
}

// The reading stops at the first damage: what follows it is not taken, so that it is
// not mistaken for what it is not (the rest of a damaged line for the next record).
struct Reader {
    FILE* f;
    int version;
    std::vector<EINW_DATA*> actions;
    std::vector<EINW_ORDNER*> folders;
    bool damaged = false;

    // Notes where the damage begins and tells the caller to stop.
    bool Fault() {
        Note_Section_Fault(f);
        damaged = true;
        return false;
    }

    // The closing -1 of a list; anything else is damage.
    bool End_Of_List() { return Read_End_Mark(f) || Fault(); }

    bool Counts() {
        int c[8] = {};
        if (!Read_Decimals(f, c, 6)) return Fault();
        if (version >= 2 && !Read_Decimals(f, &c[6], 1)) return Fault();
        if (version >= 3 && !Read_Decimals(f, &c[7], 1)) return Fault();
        Einw_Model.einw_id = c[1];
        Einw_Model.lastfall_id = c[3];
        Einw_Model.imperf_id = c[5];
        Einw_View_Standard = c[7];
        stated_actions = c[0];
        stated_lastfaelle = c[2];
        stated_imperfs = c[4];
        stated_folders = c[6];
        return true;
    }

    bool Actions() {
        // id, number, kind, category, [fatigue], [kled], [kled_auto], tree_state
        const int n = version <= 3 ? 5 : version == 4 ? 6 : version == 5 ? 7 : 8;
        for (int read = 0; read < stated_actions; ++read) {
            int v[8] = {};
            char name[EINW_NAME_LEN + 1];
            if (!Read_Decimals(f, v, n) || !Read_Padded_Name(f, name, EINW_NAME_LEN)) {
                Fault();
                break;
            }
            EINW_DATA* e = New_Einwirkung();  // kled 0 for the first action, else 2
            if (!e) return false;
            e->id = v[0];
            e->number = v[1];
            e->kind = v[2];
            e->category = v[3];
            e->fatigue = version >= 4 ? v[4] : 0;
            if (version >= 5) e->kled = v[5];
            // A version without load-duration classes chose none: its actions take the
            // classes of their kinds and categories, as new actions do, so that k_mod
            // of wind and snow is not changed by a class the file never held. Version 5
            // holds the classes chosen, and keeps them.
            e->kled_auto = version >= 6 ? v[6] : version <= 4 ? 1 : 0;
            e->tree_state = v[n - 1];
            e->tree_item = nullptr;
            Copy_String_Bounded(e->name, name, sizeof e->name);
            actions.push_back(e);
        }
        Update_Auto_KLED();
        return !damaged && End_Of_List();
    }

    bool Folders() {
        std::vector<int> parents;
        for (int read = 0; read < stated_folders; ++read) {
            int v[7] = {};
            char name[EINW_ORDNER_NAME_LEN + 1];
            if (!Read_Decimals(f, v, 7) || !Read_Padded_Name(f, name, EINW_ORDNER_NAME_LEN)) {
                Fault();
                break;
            }
            EINW_ORDNER* o = New_Lastfallordner();
            if (!o) return false;
            o->kind = v[0];
            o->subtype = v[1];
            o->action = At(actions, v[5]);
            o->tree_state = v[6];
            o->tree_item = nullptr;
            Copy_String_Bounded(o->name, name, sizeof o->name);
            folders.push_back(o);
            parents.push_back(v[4]);
        }
        Link_Parents(parents);
        return !damaged && End_Of_List();
    }

    // A stated parent that does not exist, is the folder itself or would close a loop
    // of parents leaves the folder directly under its action.
    void Link_Parents(const std::vector<int>& parents) {
        for (size_t i = 0; i < folders.size(); ++i) {
            EINW_ORDNER* parent = parents[i] > 0 ? At(folders, parents[i] - 1) : nullptr;
            for (const EINW_ORDNER* p = parent; p; p = p->parent)
                if (p == folders[i]) parent = nullptr;
            folders[i]->parent = parent;
        }
    }

    bool Lastfaelle() {
        const int n = version >= 2 ? 6 : 5;
        for (int read = 0; read < stated_lastfaelle; ++read) {
            int v[6] = {};
            char name[EINW_NAME_LEN + 1];
            if (!Read_Decimals(f, v, n) || !Read_Padded_Name(f, name, EINW_NAME_LEN)) return Fault();
            EINW_LASTFALL* lf = New_Lastfall();
            if (!lf) return false;
            lf->id = v[0];
            lf->number = v[1];
            lf->type = v[2];
            // Groups from 11 on belong to the verification library's alternative folders.
            lf->group = v[3] >= 1 && v[3] <= EINW_GROUP_COUNT ? v[3] : 1;
            lf->action = At(actions, v[4]);
            lf->folder = version >= 2 && v[5] > 0 ? At(folders, v[5] - 1) : nullptr;
            lf->tree_item = nullptr;
            Copy_String_Bounded(lf->name, name, sizeof lf->name);
        }
        return End_Of_List();
    }

    bool Imperfektionen() {
        for (int read = 0; read < stated_imperfs; ++read) {
            int v[6] = {};
            double d[2] = {};
            char name[EINW_NAME_LEN + 1];
            if (!Read_Decimals(f, v, 6) || std::fscanf(f, "%lf%lf", &d[0], &d[1]) != 2 ||
                !std::isfinite(d[0]) || !std::isfinite(d[1]) || !Read_Padded_Name(f, name, EINW_NAME_LEN))
                return Fault();
            if (v[3] < 0) return Fault();  // a negative row count is no imperfection line
            EINW_IMPERF* im = New_Imperfektion();
            if (!im) return false;
            im->id = v[0];
            im->number = v[1];
            im->type = v[2];
            im->reserved_int = v[4];
            im->eigenmode = v[5];
            im->eccentricity = d[0];
            im->creep = d[1];
            im->tree_item = nullptr;
            Copy_String_Bounded(im->name, name, sizeof im->name);
            if (!Rows(im, v[3]) || damaged) return false;
        }
        return End_Of_List();
    }

    // Rows are kept as they come; the stated count only bounds them. A row that cannot
    // be read ends them (the imperfection keeps those before it) and the reading.
    bool Rows(EINW_IMPERF* im, int stated) {
        std::vector<EINW_IMPERF_ROW> rows;
        for (int i = 0; i < stated; ++i) {
            EINW_IMPERF_ROW row{};
            if (std::fscanf(f, "%d%lf", &row.number, &row.factor) != 2 || !std::isfinite(row.factor)) {
                Fault();
                break;
            }
            rows.push_back(row);
        }
        im->row_count = 0;
        im->rows = nullptr;
        if (rows.empty()) return true;
        const size_t bytes = rows.size() * sizeof(EINW_IMPERF_ROW);
        im->rows = static_cast<EINW_IMPERF_ROW*>(Dbg_Malloc(__FILE__, __LINE__, "null", bytes));
        if (!im->rows) return false;
        std::copy(rows.begin(), rows.end(), im->rows);
        im->row_count = static_cast<int>(rows.size());
        return true;
    }

    void Group_Names() {
        for (;;) {
            int index = -1;
            char name[QUOTED_TOKEN_MAX + 1];
            if (!Read_Decimals(f, &index, 1)) {
                Fault();
                return;
            }
            if (index < 0 || index >= EINW_GROUP_COUNT) return;
            if (!Read_Quoted_Field(f, name, QUOTED_TOKEN_MAX)) {
                Fault();
                return;
            }
            Set_Altgroup_Text(index, name);
        }
    }

    void Annotations() {
        for (;;) {
            int kind = -1, position = -1;
            if (!Read_Decimals(f, &kind, 1)) {
                Fault();
                return;
            }
            if (kind < 0) return;
            if (!Read_Decimals(f, &position, 1)) {
                Fault();
                return;
            }
            char** slot = Annotation_Slot(kind, position);
            if (!slot) continue;
            bool damaged = false;
            char* text = Read_TXB_String_In_Lines(f, &damaged);
            Dbg_Free(__FILE__, __LINE__, "null", *slot);
            *slot = text;
            if (damaged) {
                Fault();
                return;
            }
        }
    }

    char** Annotation_Slot(int kind, int position) {
        switch (kind) {
        case kAnnotAction: return Slot_In(Einw_Model.einwirkungen, position, action_cursor);
        case kAnnotFolder: return Slot_In(Einw_Model.ordner, position, folder_cursor);
        case kAnnotLastfall: return Slot_In(Einw_Model.lastfaelle, position, lastfall_cursor);
        case kAnnotImperf: return Slot_In(Einw_Model.imperfektionen, position, imperf_cursor);
        default: return nullptr;
        }
    }

    // Where the last annotation of a kind was found. The annotations of a kind come in
    // list order, so each is looked for from the last one on, and the list is walked
    // once; a position before it starts again from the head.
    template <class T>
    struct Cursor {
        T* record = nullptr;
        int position = -1;
    };

    template <class T>
    static char** Slot_In(const EINW_LIST<T>& list, int position, Cursor<T>& c) {
        if (position < 0) return nullptr;
        if (c.position < 0 || position < c.position) c = {list.first, 0};
        while (c.record && c.position < position) {
            c.record = c.record->next;
            ++c.position;
        }
        return c.record ? &c.record->annotation : nullptr;
    }

    Cursor<EINW_DATA> action_cursor{};
    Cursor<EINW_ORDNER> folder_cursor{};
    Cursor<EINW_LASTFALL> lastfall_cursor{};
    Cursor<EINW_IMPERF> imperf_cursor{};

    int stated_actions = 0;
    int stated_lastfaelle = 0;
    int stated_imperfs = 0;
    int stated_folders = 0;
};

} // namespace

void Read_Einwirk_2003(FILE* f) {
    Free_All_Einwirkungen();
    if (!f) return;
    const C_Zahlenformat c_format;
    int version = Section_Version(f);
    if (version < 1) return;
    if (version > EINWIRK_2003_VERSION) {
        Warn_Newer_Version();
        version = EINWIRK_2003_VERSION;
    }
    Reader r{f, version, {}, {}};
    if (!r.Counts() || !r.Actions()) return;
    if (version >= 2 && !r.Folders()) return;
    if (!r.Lastfaelle() || !r.Imperfektionen()) return;
    r.Group_Names();
    if (version >= 7 && !r.damaged) r.Annotations();
}
