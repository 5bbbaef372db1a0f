#include "einwirk_2003.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "c_zahlenformat.h"
#include "core_charset.h"
#include "counted_alloc.h"
#include "einw_lookup.h"
#include "einwirkungen.h"
#include "message_window.h"
#include "object_numbers.h"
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

// The numbers of an item line, " %d" each, and the blank before its name: put together
// by hand and written at once. A formatted print of them took two thousand instructions
// a line, and the section is written when a manager opens, when it ends and when it saves.
template <size_t N>
void Write_Numbers(FILE* f, const int (&numbers)[N]) {
    char line[N * 12 + 1];
    char* p = line;
    for (const int n : numbers) {
        *p++ = ' ';
        p = std::to_chars(p, line + sizeof line, n).ptr;
    }
    *p++ = ' ';
    std::fwrite(line, 1, static_cast<size_t>(p - line), f);
}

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
        Write_Numbers(f, {e->id, e->number, e->kind, e->category, e->fatigue, e->kled, e->kled_auto, e->tree_state});
        Write_Quoted_Line(f, e->name);
    }
    std::fprintf(f, " -1\n");

    const EINW_ACTION_POSITIONS action_position;
    int ordinal = 0;
    for (EINW_ORDNER* o = m.ordner.first; o; o = o->next) o->ordinal = ++ordinal;
    for (const EINW_ORDNER* o = m.ordner.first; o; o = o->next) {
        Write_Numbers(f, {o->kind, o->subtype, 0, 0, o->parent ? o->parent->ordinal : 0, action_position(o->action),
                          o->tree_state});
        Write_Quoted_Line(f, o->name);
    }
    std::fprintf(f, " -1\n");

    for (const EINW_LASTFALL* lf = m.lastfaelle.first; lf; lf = lf->next) {
        Write_Numbers(f, {lf->id, lf->number, lf->type, lf->group, action_position(lf->action),
                          lf->folder ? lf->folder->ordinal : 0});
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

// The integers of the section's counts line, of an action's line and of a load case's
// line before its name, by the section's version.
int Count_Fields(int version) { return version >= 3 ? 8 : version == 2 ? 7 : 6; }
int Action_Fields(int version) { return version <= 3 ? 5 : version == 4 ? 6 : version == 5 ? 7 : 8; }
int Lastfall_Fields(int version) { return version >= 2 ? 6 : 5; }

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

// What a line of a list is, from its first byte that is no blank: the list's end mark,
// the line of an item (numbers, then its name), the line of an annotation (its object's
// kind and position, then its text block), or neither (an imperfection's row, a chunk
// of an annotation, rubbish).
bool End_Mark_Line(std::string_view line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    return line == "-1";
}

bool Starts_With_Number(std::string_view line) {
    const size_t digit = !line.empty() && line[0] == '-' ? 1 : 0;
    return line.size() > digit && line[digit] >= '0' && line[digit] <= '9';
}

bool Item_Line(std::string_view line) {
    return Starts_With_Number(line) && line.find(BYTE_QUOTE_OPEN) != std::string_view::npos;
}

bool Annotation_Line(std::string_view line) {
    return Starts_With_Number(line) && line.find("TXB") != std::string_view::npos;
}

// The numbers before the name of an item's line and its name (up to its closing byte or
// the line's end), as far as they can be read.
struct Line_Fields {
    std::vector<int> numbers;
    std::string name;
    bool named = false;
};

Line_Fields Fields_Of(std::string_view line) {
    Line_Fields out;
    const size_t quote = line.find(BYTE_QUOTE_OPEN);
    std::string head(line.substr(0, quote));
    std::istringstream in(head);
    for (int n; in >> n;) out.numbers.push_back(n);
    if (quote != std::string_view::npos) {
        std::string_view name = line.substr(quote + 1);
        name = name.substr(0, name.find(BYTE_QUOTE_CLOSE));
        std::string shown(name);
        for (char& c : shown) c = Quoted_Text_Byte(c);  // a control byte shows as '?'
        out.name = Trim_Copy(shown.c_str());
        out.named = true;
    }
    return out;
}

// How the person knows the item of a damaged line ("Lastfall 5: Schnee voll"): the kind,
// the number in its field (-1: none) and the name, as far as they can be read.
std::string Item_Words(std::string_view line, const char* kind, int number_field) {
    const Line_Fields fields = Fields_Of(line);
    std::string words = kind;
    if (number_field >= 0 && static_cast<int>(fields.numbers.size()) > number_field)
        words += ' ' + std::to_string(fields.numbers[static_cast<size_t>(number_field)]);
    if (fields.named && !fields.name.empty()) words += (number_field >= 0 ? ": " : " \"") + fields.name +
                                                       (number_field >= 0 ? "" : "\"");
    return words;
}

// Reads the section's lists, each item within its own lines: a line with more or fewer
// fields than its kind writes is damage of its item. An item whose line cannot be read
// is not taken; the reading passes over its lines and goes on with the next item or the
// list's end mark, so that what follows it is read and kept (an item's place in its list
// still counts: the load cases name their actions and folders by it, the annotations
// their objects). The lines passed over are noted with the item in the person's words.
// The reading stops where the lines give out: at the end of the file, an empty line or
// a line that begins a section.
struct Reader {
    Reader(FILE* file, int layout) : f(file), version(layout) {}
    FILE* f;
    int version;
    // The items by their places in their lists, null where a damaged line stood.
    std::vector<EINW_DATA*> actions;
    std::vector<EINW_ORDNER*> folders;
    std::vector<EINW_LASTFALL*> lastfaelle;
    std::vector<EINW_IMPERF*> imperfs;
    bool reading_on = false;  // after damage: the lines say where a list ends
    // The lines passed over, noted when the reading ends: an action's note says how many
    // load cases lose it.
    struct Skipped {
        long from, resumed;
        std::string what;
        int action = -1;  // the place of a damaged action's line
    };
    std::vector<Skipped> skipped;
    std::vector<int> lost_action;  // load cases per action place whose action was damaged

    ~Reader() {
        for (const Skipped& s : skipped) {
            std::string what = s.what;
            const int lost = s.action >= 0 && s.action < static_cast<int>(lost_action.size())
                                 ? lost_action[static_cast<size_t>(s.action)]
                                 : 0;
            if (lost == 1) what += " (ein Lastfall bleibt ohne Einwirkung)"_ct;
            if (lost > 1) what += " (" + std::to_string(lost) + " Lastfälle bleiben ohne Einwirkung)"_ct;
            Note_Section_Skipped(s.from, s.resumed, what);
        }
    }

    // Passes over the damaged item that began at the offset up to the next line the
    // reading goes on with; false when the lines give out.
    bool Skip(long at, std::string what, const std::function<bool(std::string_view)>& goes_on, int action = -1) {
        reading_on = true;
        long resumed = at;
        const bool going_on = Pass_Damaged_Lines(f, at, goes_on, &resumed);
        skipped.push_back({at, resumed, std::move(what), action});
        return going_on;
    }

    static bool Item_Or_End(std::string_view line) { return Item_Line(line) || End_Mark_Line(line); }

    // The lines give out before a list's end (the file cut, an empty line, another
    // section): the damage is where the section's text ends, and the reading stops.
    bool End_Missing(long at) {
        if (!stopped) skipped.push_back({at, at, std::string()});
        stopped = true;
        return false;
    }

    bool Counts() {
        int c[8] = {};
        long at = 0;
        Peek_Item_Line(f, &at);
        const int n = Count_Fields(version);
        if (!Read_Line_Decimals(f, c, n)) {
            // Without its counts nothing of the section can be placed.
            Note_Section_Fault_At(at);
            return false;
        }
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

    // Damaged lines of no item (a line of blanks, rubbish) in a list read to its end
    // mark: each may stand where an item's line stood. They take places where the list
    // then holds no more places than it states, so that a line of blanks in place of an
    // action's leaves the later actions at their places.
    struct Gap {
        size_t place;    // the place it would take
        size_t skipped;  // its note
    };

    template <class T>
    void Place_Gaps(int stated, std::vector<T*>& places, const std::vector<Gap>& gaps, const char* words) {
        if (gaps.empty() || places.size() + gaps.size() > static_cast<size_t>(std::max(stated, 0))) return;
        for (size_t i = gaps.size(); i-- > 0;) {
            const Gap& g = gaps[i];
            places.insert(places.begin() + static_cast<std::ptrdiff_t>(g.place), nullptr);
            skipped[g.skipped].what = words;
            if (std::is_same_v<T, EINW_DATA>) skipped[g.skipped].action = static_cast<int>(g.place + i);
        }
    }

    // Reads a list: as many items as stated, then its end mark; once the reading went on
    // behind damage, or more lines of items follow than stated, the items its lines show
    // up to the end mark. read_item reads one from its line (true: taken; false: damaged,
    // or null with no memory: the reading stops) and gives what names it; places counts
    // the items by their places. False when the reading stops.
    template <class T, class Read_Item>
    bool List(int stated, std::vector<T*>& places, const char* kind, const char* words, int number_field,
              Read_Item read_item, bool* no_memory) {
        std::vector<Gap> gaps;
        // Where the lines give out before the list's end mark, the list's count says
        // nothing about the lines that were there.
        const auto ends = [&](bool going_on) {
            if (going_on) Place_Gaps(stated, places, gaps, words);
            return going_on;
        };
        for (;;) {
            long at = 0;
            const std::string line = Take_Item_Line(f, &at);
            if (stopped || line.empty()) return ends(End_Missing(at));
            if (End_Mark_Line(line)) return ends(true);
            if (static_cast<int>(places.size()) >= stated) reading_on = true;
            // A line that holds no item has no place of its own in the list.
            if (reading_on && !Item_Line(line)) {
                gaps.push_back({places.size(), skipped.size()});
                if (!Skip(at, std::string(), Item_Or_End)) return ends(false);
                continue;
            }
            T* item = nullptr;
            if (read_item(SECTION_LINE(line), &item)) {
                places.push_back(item);
                continue;
            }
            if (*no_memory) return false;
            const int place = static_cast<int>(places.size());
            if (Item_Line(line)) places.push_back(nullptr);
            else gaps.push_back({places.size(), skipped.size()});
            if (!Skip(at, Item_Line(line) ? Item_Words(line, kind, number_field) : std::string(), Item_Or_End,
                      std::is_same_v<T, EINW_DATA> && Item_Line(line) ? place : -1))
                return ends(false);
        }
    }

    bool no_memory = false;

    bool Actions() {
        // id, number, kind, category, [fatigue], [kled], [kled_auto], tree_state
        const int n = Action_Fields(version);
        const bool going_on = List(stated_actions, actions, "Einwirkung", "eine Einwirkung", 1,
                                   [&](SECTION_LINE line, EINW_DATA** out) {
            int v[8] = {};
            char name[EINW_NAME_LEN + 1];
            if (!line.Ints(v, n) || !line.Padded_Name(name, EINW_NAME_LEN) || !line.Ends()) return false;
            EINW_DATA* e = New_Einwirkung();  // kled 0 for the first action, else 2
            if (!e) return !(no_memory = true);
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
            *out = e;
            return true;
        }, &no_memory);
        Update_Auto_KLED();
        lost_action.assign(actions.size(), 0);
        return going_on;
    }

    bool Folders() {
        std::vector<int> parents;  // by the folders' places
        std::vector<EINW_ORDNER*> read;
        const bool going_on = List(stated_folders, folders, "Lastfallordner", "ein Lastfallordner", -1,
                                   [&](SECTION_LINE line, EINW_ORDNER** out) {
            int v[7] = {};
            char name[EINW_ORDNER_NAME_LEN + 1];
            if (!line.Ints(v, 7) || !line.Padded_Name(name, EINW_ORDNER_NAME_LEN) || !line.Ends()) return false;
            EINW_ORDNER* o = New_Lastfallordner();
            if (!o) return !(no_memory = true);
            o->kind = v[0];
            o->subtype = v[1];
            o->action = At(actions, v[5]);
            o->tree_state = v[6];
            o->tree_item = nullptr;
            Copy_String_Bounded(o->name, name, sizeof o->name);
            parents.push_back(v[4]);
            read.push_back(o);
            *out = o;
            return true;
        }, &no_memory);
        Link_Parents(read, parents);
        return going_on;
    }

    // A stated parent that does not exist, is the folder itself or would close a loop
    // of parents leaves the folder directly under its action.
    void Link_Parents(const std::vector<EINW_ORDNER*>& read, const std::vector<int>& parents) {
        for (size_t i = 0; i < read.size(); ++i) {
            EINW_ORDNER* parent = parents[i] > 0 ? At(folders, parents[i] - 1) : nullptr;
            for (const EINW_ORDNER* p = parent; p; p = p->parent)
                if (p == read[i]) parent = nullptr;
            read[i]->parent = parent;
        }
    }

    bool Lastfaelle() {
        const int n = Lastfall_Fields(version);
        return List(stated_lastfaelle, lastfaelle, "Lastfall", "ein Lastfall", 1,
                    [&](SECTION_LINE line, EINW_LASTFALL** out) {
            int v[6] = {};
            char name[EINW_NAME_LEN + 1];
            if (!line.Ints(v, n) || !line.Padded_Name(name, EINW_NAME_LEN) || !line.Ends()) return false;
            EINW_LASTFALL* lf = New_Lastfall();
            if (!lf) return !(no_memory = true);
            lf->id = v[0];
            lf->number = v[1];
            lf->type = v[2];
            // Groups from 11 on belong to the verification library's alternative folders.
            lf->group = v[3] >= 1 && v[3] <= EINW_GROUP_COUNT ? v[3] : 1;
            lf->action = At(actions, v[4]);
            if (!lf->action && v[4] >= 0 && v[4] < static_cast<int>(actions.size()))
                ++lost_action[static_cast<size_t>(v[4])];
            lf->folder = version >= 2 && v[5] > 0 ? At(folders, v[5] - 1) : nullptr;
            lf->tree_item = nullptr;
            Copy_String_Bounded(lf->name, name, sizeof lf->name);
            *out = lf;
            return true;
        }, &no_memory);
    }

    bool Imperfektionen() {
        return List(stated_imperfs, imperfs, "Imperfektion", "eine Imperfektion", 1,
                    [&](SECTION_LINE line, EINW_IMPERF** out) {
            int v[6] = {};
            double d[2] = {};
            char name[EINW_NAME_LEN + 1];
            if (!line.Ints(v, 6) || !line.Factors(d, 2) || !line.Padded_Name(name, EINW_NAME_LEN) || !line.Ends())
                return false;
            if (v[3] < 0) return false;  // a negative row count is no imperfection line
            EINW_IMPERF* im = New_Imperfektion();
            if (!im) return !(no_memory = true);
            im->id = v[0];
            im->number = v[1];
            im->type = v[2];
            im->reserved_int = v[4];
            im->eigenmode = v[5];
            im->eccentricity = d[0];
            im->creep = d[1];
            im->tree_item = nullptr;
            Copy_String_Bounded(im->name, name, sizeof im->name);
            *out = im;
            return Rows(im, v[3]) || !(no_memory = true);
        }, &no_memory);
    }

    // Rows are kept as they come, each on its own line; the stated count only bounds
    // them. A row that cannot be read ends them: the imperfection keeps those before it,
    // and the lines from the damaged row on are passed over (a line of the next item,
    // where the count said more rows than there are, is read as that item).
    bool Rows(EINW_IMPERF* im, int stated) {
        std::vector<EINW_IMPERF_ROW> rows;
        for (int i = 0; i < stated; ++i) {
            long at = 0;
            const std::string line = Take_Item_Line(f, &at);
            SECTION_LINE fields(line);
            EINW_IMPERF_ROW row{};
            double factor = 0;
            if (fields.Int(&row.number) && fields.Factors(&factor, 1) && fields.Ends()) {
                row.factor = factor;
                rows.push_back(row);
                continue;
            }
            std::fseek(f, at, SEEK_SET);
            const std::string what =
                "Lastkollektiv der " + Object_Label("Imperfektion", im) + ", ab seiner Zeile " + std::to_string(i + 1);
            if (line.empty()) {
                End_Missing(at);
            } else if (Item_Or_End(line)) {
                reading_on = true;
                skipped.push_back({at, at, what});
            } else if (!Skip(at, what, Item_Or_End)) {
                stopped = true;
            }
            break;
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

    bool stopped = false;  // the lines gave out behind a damaged imperfection's rows

    void Group_Names() {
        for (;;) {
            long at = 0;
            const std::string line = Peek_Item_Line(f, &at);
            if (line.empty()) {
                End_Missing(at);
                return;
            }
            SECTION_LINE fields(line);
            int index = -1;
            if (!Item_Or_End(line) || !fields.Int(&index)) {
                if (!Skip(at, std::string(), Item_Or_End)) return;
                continue;
            }
            if (index < 0 || index >= EINW_GROUP_COUNT) {
                // The list's end mark (or an index of no group, which ends it as well).
                Take_Item_Line(f);
                return;
            }
            char name[QUOTED_TOKEN_MAX + 1];
            if (!fields.Name(name, QUOTED_TOKEN_MAX) || !fields.Ends()) {
                const char letter[2] = {static_cast<char>('A' + index), '\0'};
                if (!Skip(at, std::string("Name der alternativen Lastfallgruppe ") + letter, Item_Or_End)) return;
                continue;
            }
            Take_Item_Line(f);
            Set_Altgroup_Text(index, name);
        }
    }

    static bool Annotation_Or_End(std::string_view line) { return Annotation_Line(line) || End_Mark_Line(line); }

    void Annotations() {
        for (;;) {
            long at = 0;
            const std::string line = Peek_Item_Line(f, &at);
            if (line.empty()) {
                End_Missing(at);
                return;
            }
            SECTION_LINE fields(line);
            int kind = -1, position = -1;
            if (!Annotation_Or_End(line) || !fields.Int(&kind)) {
                if (!Skip(at, std::string(), Annotation_Or_End)) return;
                continue;
            }
            if (kind < 0) {  // the list's end mark
                Take_Item_Line(f);
                return;
            }
            // The object's kind and place, then the text block's length line on the same
            // line ("TXB12"), its chunks on the lines after it.
            std::string object;
            char** slot = fields.Int(&position) ? Annotation_Slot(kind, position, &object) : nullptr;
            if (fields.Rest().substr(0, 3) != "TXB") {
                if (!Skip(at, slot ? "die Anmerkung zu " + object : std::string(), Annotation_Or_End)) return;
                continue;
            }
            if (!slot) {
                // An annotation of no object of the lists: its block is none of theirs.
                if (!Skip(at, "eine Anmerkung ohne ihr Objekt", Annotation_Or_End)) return;
                continue;
            }
            std::fseek(f, at + static_cast<long>(line.size() - fields.Rest().size()), SEEK_SET);
            bool damaged = false;
            char* text = Read_TXB_String_In_Lines(f, &damaged);
            Dbg_Free(__FILE__, __LINE__, "null", *slot);
            *slot = text;
            if (!damaged) continue;
            // The text read before the damage stays; the rest is passed over (without any
            // text, the whole annotation from its line on).
            const std::string what = (text ? "der Rest der Anmerkung zu " : "die Anmerkung zu ") + object;
            long damage_at = at;
            if (text && Peek_Item_Line(f, &damage_at).empty()) {
                End_Missing(damage_at);
                skipped.back().what = what;
                return;
            }
            if (!Skip(damage_at, what, Annotation_Or_End)) return;
        }
    }

    char** Annotation_Slot(int kind, int position, std::string* object) {
        const auto slot = [&](auto* record, const char* words) -> char** {
            if (!record) return nullptr;
            *object = Object_Label(words, record);
            return &record->annotation;
        };
        switch (kind) {
        case kAnnotAction: return slot(At(actions, position), "Einwirkung");
        case kAnnotFolder: {
            EINW_ORDNER* o = At(folders, position);
            if (!o) return nullptr;
            *object = std::string("Lastfallordner \"") + Trim_Copy(o->name) + '"';
            return &o->annotation;
        }
        case kAnnotLastfall: return slot(At(lastfaelle, position), "Lastfall");
        case kAnnotImperf: return slot(At(imperfs, position), "Imperfektion");
        default: return nullptr;
        }
    }

    int stated_actions = 0;
    int stated_lastfaelle = 0;
    int stated_imperfs = 0;
    int stated_folders = 0;

    void Read() {
        if (!Counts() || !Actions()) return;
        if (version >= 2 && !Folders()) return;
        if (!Lastfaelle() || !Imperfektionen() || stopped) return;
        Group_Names();
        if (version >= 7 && !stopped) Annotations();
    }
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
    Reader r(f, version);
    r.Read();
}

namespace {

// One line of a list: n integers and a name, and nothing else; false at the list's end
// mark or a line that cannot be read (the file then stays at it).
bool Scan_Line(FILE* f, int* v, int n, std::string* name, double* d = nullptr, int n_d = 0) {
    long at = 0;
    const std::string line = Take_Item_Line(f, &at);
    SECTION_LINE fields(line);
    char text[QUOTED_TOKEN_MAX + 1];
    if (line.empty() || End_Mark_Line(line) || !fields.Ints(v, n) || (n_d > 0 && !fields.Factors(d, n_d)) ||
        !fields.Name(text, QUOTED_TOKEN_MAX) || !fields.Ends()) {
        std::fseek(f, at, SEEK_SET);
        return false;
    }
    *name = Trim_Copy(text);
    return true;
}

bool Scan_End_Mark(FILE* f) {
    const std::string line = Peek_Item_Line(f);
    if (!End_Mark_Line(line)) return false;
    Take_Item_Line(f);
    return true;
}

} // namespace

std::vector<EINW_LOAD_ITEM> Scan_Einwirk_2003(FILE* f) {
    std::vector<EINW_LOAD_ITEM> out;
    if (!f) return out;
    const C_Zahlenformat c_format;
    int version = g_embedded ? g_embedded_version : 0;
    if (!g_embedded) {
        version = 2;
        if (!Find_Keyword_Line("EINWIRK-2003", f, &version)) {
            if (!Find_Keyword_Line("EINWIRK-2001", f, nullptr)) return out;
            version = 1;
        }
    }
    version = std::clamp(version, 1, EINWIRK_2003_VERSION);
    int counts[8];
    if (!Read_Line_Decimals(f, counts, Count_Fields(version))) return out;
    int v[8];
    std::string name;
    std::vector<std::string> actions;
    const int action_fields = Action_Fields(version);
    while (Scan_Line(f, v, action_fields, &name)) {
        out.push_back({1, v[1], name, std::string()});
        actions.push_back(name);
    }
    if (!Scan_End_Mark(f)) return out;
    if (version >= 2) {
        while (Scan_Line(f, v, 7, &name)) {}
        if (!Scan_End_Mark(f)) return out;
    }
    while (Scan_Line(f, v, Lastfall_Fields(version), &name)) {
        const bool placed = v[4] >= 0 && v[4] < static_cast<int>(actions.size());
        out.push_back({2, v[1], name, placed ? actions[static_cast<size_t>(v[4])] : std::string()});
    }
    if (!Scan_End_Mark(f)) return out;
    double d[2];
    while (Scan_Line(f, v, 6, &name, d, 2)) {
        out.push_back({3, v[1], name, std::string()});
        // Its rows: a load case's number and a factor each.
        for (int i = 0; i < v[3]; ++i) {
            const std::string line = Take_Item_Line(f);
            SECTION_LINE row(line);
            int number = 0;
            double factor = 0;
            if (!row.Int(&number) || !row.Factors(&factor, 1) || !row.Ends()) return out;
        }
    }
    return out;
}
