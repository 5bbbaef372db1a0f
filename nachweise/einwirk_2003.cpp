#include "einwirk_2003.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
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

long long& Einwirk_2003_Writings() {
    static long long writings = 0;
    return writings;
}

int Write_Einwirk_2003(FILE* f) {
    if (!f) return 0;
    ++Einwirk_2003_Writings();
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

// A line that ends with the list's end mark behind something else: the end mark's line
// joined to the line before it.
bool End_Mark_Behind(std::string_view line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.remove_suffix(1);
    return line.size() > 3 && line.substr(line.size() - 3) == " -1" &&
           line.substr(0, line.size() - 3).find_first_not_of(" \t") != std::string_view::npos;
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

// The words of one list of the section for its notes: the kind ("Einwirkung"), one item
// of no known kind ("eine Einwirkung"), the kind in the plural, the field of an item's
// number (-1: none), whether each item is one line (actions, folders, load cases; an
// imperfection's rows follow its line) and which references to its places are counted.
struct List_Words {
    const char* kind;
    const char* one;
    const char* plural;
    int number_field;
    bool one_line;
    int refs;  // kRefsAction, kRefsFolder or -1
};

constexpr int kRefsAction = 0;
constexpr int kRefsFolder = 1;

// The objects of sound lines that lose what they named by place: an action (load cases and
// folders) or a folder (load cases and sub-folders).
struct Lost {
    int cases = 0;
    int folders = 0;
};

// " (2 Lastfälle und ein Lastfallordner bleiben ohne Einwirkung)" (core bytes); empty
// where nothing is lost.
std::string Lost_Words(const Lost& lost, const char* without) {
    if (lost.cases <= 0 && lost.folders <= 0) return std::string();
    const auto count = [](int n, const char* one, const char* many) {
        return n == 1 ? std::string(one) : std::to_string(n) + ' ' + many;
    };
    std::string who;
    if (lost.cases > 0) who = count(lost.cases, "ein Lastfall", "Lastfälle"_ct);
    if (lost.folders > 0) who += (who.empty() ? "" : " und ") + count(lost.folders, "ein Lastfallordner", "Lastfallordner");
    const bool many = lost.cases + lost.folders > 1;
    return " (" + who + (many ? " bleiben ohne " : " bleibt ohne ") + without + ")";
}

// The number of entries at the beginning of a list whose places are certain where the
// lines are short of the stated count by missing lines (deleted ones): entries is the
// number of each place read in order (nothing for a damaged line). A missing line may
// have stood in any gap between two entries where the numbers leave room for one (the
// lists are sorted by unique numbers from 1 on, as the manager keeps them) and behind
// the last; an entry is at its place for certain only where no gap before it leaves
// room. Without numbers, or where they do not ascend, no place is certain.
size_t Certain_Places(const std::vector<std::optional<int>>& entries) {
    std::vector<size_t> known;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i]) known.push_back(i);
    if (known.empty()) return 0;
    // The room in the gap before entry h (h == entries.size(): behind the last).
    const auto room = [&](size_t h) -> long long {
        if (h <= known.front()) return static_cast<long long>(*entries[known.front()]) - 1 - static_cast<long long>(known.front());
        if (h > known.back()) return 1;  // any number of lines may follow the last
        size_t t = 0;
        while (known[t + 1] < h) ++t;
        return static_cast<long long>(*entries[known[t + 1]]) - *entries[known[t]] - 1 -
               static_cast<long long>(known[t + 1] - known[t] - 1);
    };
    for (size_t h = 0; h <= entries.size(); ++h) {
        const long long r = room(h);
        if (r < 0) return 0;  // numbers that do not ascend say nothing of the places
        if (r > 0) return h;
    }
    return entries.size();
}

// Reads the section's lists, each item within its own lines: a line with more or fewer
// fields than its kind writes is damage of its item. An item whose line cannot be read
// is not taken; the reading passes over its lines and goes on with the next item or the
// list's end mark, so that what follows it is read and kept. An item's place in its list
// counts: the load cases name their actions and folders by it, the folders their actions
// and parents, the annotations their objects. So every line keeps its place, also a
// damaged one, a line of blanks, an empty line that more of the list follows, and each
// item of lines joined into one; and where lines are missing (the counts line states
// more items than there are), the places behind the first place one may have held are
// no longer known: what names them names nothing. The lines passed over are noted with
// the item in the person's words, and what loses the object it named is counted there.
// The reading stops where the lines give out: at the end of the file, an empty line
// that no more of the section follows, or a line that begins a section.
struct Reader {
    Reader(FILE* file, int layout) : f(file), version(layout) {}
    FILE* f;
    int version;
    // The items by their places in their lists, null where a damaged line stood or the
    // place is not known.
    std::vector<EINW_DATA*> actions;
    std::vector<EINW_ORDNER*> folders;
    std::vector<EINW_LASTFALL*> lastfaelle;
    std::vector<EINW_IMPERF*> imperfs;
    bool reading_on = false;  // after damage: the lines say where a list ends
    // The lines passed over, noted when the reading ends: the note of an action's or a
    // folder's place says what lost it.
    struct Skipped {
        long from, resumed;
        std::string what;
        int refs = -1;       // kRefsAction, kRefsFolder: the places are counted in lost
        int place = -1;      // the first place of the note
        int places = 0;      // and how many
        bool kept = false;   // nothing of the file is dropped (Note_Section_Skipped)
    };
    std::vector<Skipped> skipped;
    std::vector<Lost> lost[2];  // by place of an action or a folder: what lost its object

    ~Reader() {
        for (const Skipped& s : skipped) {
            std::string what = s.what;
            if (s.refs >= 0) {
                Lost sum;
                const std::vector<Lost>& by_place = lost[s.refs];
                for (int p = s.place; p >= 0 && p < s.place + s.places && p < static_cast<int>(by_place.size()); ++p) {
                    sum.cases += by_place[static_cast<size_t>(p)].cases;
                    sum.folders += by_place[static_cast<size_t>(p)].folders;
                }
                what += Lost_Words(sum, s.refs == kRefsAction ? "Einwirkung" : "Lastfallordner");
            }
            Note_Section_Skipped(s.from, s.resumed, what, s.kept);
        }
    }

    // Passes over the damaged item that began at the offset up to the next line the
    // reading goes on with; false when the lines give out.
    bool Skip(long at, std::string what, const std::function<bool(std::string_view)>& goes_on) {
        reading_on = true;
        long resumed = at;
        const bool going_on = Pass_Damaged_Lines(f, at, goes_on, &resumed);
        skipped.push_back({at, resumed, std::move(what)});
        return going_on;
    }

    // Passes over the one line that begins at the offset; the reading goes on behind it.
    void Pass_Line(long at, std::string what) {
        reading_on = true;
        const long next = Line_After(f, at);
        skipped.push_back({at, next, std::move(what)});
        std::fseek(f, next, SEEK_SET);
    }

    static bool Item_Or_End(std::string_view line) { return Item_Line(line) || End_Mark_Line(line); }

    // The lines give out before a list's end (the file cut, an empty line, another
    // section): the damage is where the section's text ends, and the reading stops.
    bool End_Missing(long at) {
        if (!stopped) {
            skipped.push_back({at, at, kSectionRestMissing, -1, -1, 0, true});
            std::fseek(f, at, SEEK_SET);  // what follows is none of the section's
        }
        stopped = true;
        return false;
    }

    bool counts_known = false;

    bool Counts() {
        int c[8] = {};
        long at = 0;
        const std::string line = Peek_Item_Line(f, &at);
        const int n = Count_Fields(version);
        if (Read_Line_Decimals(f, c, n)) {
            Einw_Model.einw_id = c[1];
            Einw_Model.lastfall_id = c[3];
            Einw_Model.imperf_id = c[5];
            Einw_View_Standard = c[7];
            stated_actions = c[0];
            stated_lastfaelle = c[2];
            stated_imperfs = c[4];
            stated_folders = c[6];
            counts_known = true;
            return true;
        }
        // Without its counts the lists are read as their lines show them, and the counts
        // and the counters of the ids are taken from what they hold. A line of an item
        // or of a list's end is no counts line: the counts line is missing before it.
        // An empty line, or one of blanks, stands in its place where the lists follow it.
        const bool no_text = line.empty() || line == SECTION_BLANK_LINE;
        if (Begins_Section(line) || (no_text && !Section_Goes_On_After(f, at, Item_Or_End))) {
            Note_Section_Fault_At(at);
            return false;
        }
        const bool missing = !no_text && Item_Or_End(line);
        const long resumed = missing ? at : Line_After(f, at);
        std::fseek(f, resumed, SEEK_SET);
        reading_on = true;
        counts_missing = missing;
        counts_note = skipped.size();
        skipped.push_back({at, resumed, std::string(), -1, -1, 0, missing});
        stated_actions = stated_lastfaelle = stated_imperfs = stated_folders = -1;
        return true;
    }
    size_t counts_note = 0;
    bool counts_missing = false;

    // Without a counts line: the counters of the ids behind every id read, and the view
    // standard's default; the note says so.
    void Counts_From_Lines() {
        if (counts_known) return;
        const auto highest = [](const auto& list) {
            int id = 0;
            for (const auto* r = list.first; r; r = r->next) id = std::max(id, r->id);
            return id;
        };
        Einw_Model.einw_id = highest(Einw_Model.einwirkungen);
        Einw_Model.lastfall_id = highest(Einw_Model.lastfaelle);
        Einw_Model.imperf_id = highest(Einw_Model.imperfektionen);
        Einw_View_Standard = 0;
        skipped[counts_note].what = std::string("die Zeile der Anzahlen") + (counts_missing ? " fehlt" : "") +
                                    " (bestimmt aus den Zeilen; Darstellung nach DIN 1055-100 bzw. Eurocode)";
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
    void Place_Gaps(int stated, std::vector<T*>& places, const std::vector<Gap>& gaps, const List_Words& w) {
        if (gaps.empty() || (stated >= 0 && places.size() + gaps.size() > static_cast<size_t>(stated))) return;
        for (size_t i = gaps.size(); i-- > 0;) {
            const Gap& g = gaps[i];
            places.insert(places.begin() + static_cast<std::ptrdiff_t>(g.place), nullptr);
            Skipped& s = skipped[g.skipped];
            s.what = w.one;
            s.refs = w.refs;
            s.place = static_cast<int>(g.place + i);
            s.places = 1;
        }
    }

    // The items of a damaged line in the person's words, and how many there are: lines
    // joined into one hold several, each with its name.
    static std::pair<std::string, int> Items_Of_Line(std::string_view line, const List_Words& w, bool* end_joined) {
        std::vector<std::string_view> parts;
        while (!line.empty()) {
            const size_t close = line.find(BYTE_QUOTE_CLOSE);
            const size_t open = line.find(BYTE_QUOTE_OPEN);
            if (open == std::string_view::npos) break;
            const size_t end = close == std::string_view::npos || close < open ? line.size() : close + 1;
            parts.push_back(line.substr(0, end));
            line.remove_prefix(end);
        }
        // The list's end mark joined to its last item's line.
        *end_joined = !parts.empty() && End_Mark_Line(std::string(line.substr(line.find_first_not_of(" \t\r") ==
                                                                                          std::string_view::npos
                                                                                      ? line.size()
                                                                                      : line.find_first_not_of(" \t\r"))));
        std::string words;
        for (size_t i = 0; i < parts.size(); ++i)
            words += (i ? " und " : "") + Item_Words(parts[i], w.kind, w.number_field);
        return {words, std::max<int>(1, static_cast<int>(parts.size()))};
    }

    // The list's count compared with its lines (read to its end mark; offsets of its
    // first line and of the line behind its end mark): fewer lines than stated leave the
    // places behind the first gap that may hold a missing one unknown, more lines are
    // read as they stand. Either is noted.
    template <class T>
    void Compare_Count(int stated, std::vector<T*>& places, const List_Words& w, long first, long behind_end,
                       const std::function<std::optional<int>(const T*)>& number_of) {
        const int lines = static_cast<int>(places.size());
        if (stated < 0 || lines == stated) return;
        const std::string stated_words = "die Zählzeile nennt "_ct + std::to_string(stated) + ' ' +
                                         (stated == 1 ? w.kind : w.plural) + ", es stehen " + std::to_string(lines) + " da";
        if (lines > stated) {
            skipped.push_back({first, behind_end, stated_words, -1, -1, 0, true});
            return;
        }
        std::vector<std::optional<int>> entries;
        for (const T* item : places) entries.push_back(item ? number_of(item) : std::nullopt);
        const int certain = static_cast<int>(Certain_Places(entries));
        for (size_t i = static_cast<size_t>(certain); i < places.size(); ++i) places[i] = nullptr;
        places.resize(static_cast<size_t>(stated), nullptr);
        // What named a place from there on names nothing now: counted with this note.
        for (Skipped& s : skipped)
            if (s.refs == w.refs && s.place >= certain) s.refs = -1;
        const int missing = stated - lines;
        std::string what = missing == 1 ? std::string(w.one) + " fehlt"
                                        : std::to_string(missing) + ' ' + w.plural + " fehlen";
        what += " (" + stated_words;
        if (certain < lines) what += "; ab der " + std::to_string(certain + 1) + ". ist der Platz unbekannt";
        what += ")";
        skipped.push_back({first, behind_end, what, w.refs, certain, stated - certain, true});
    }

    // Reads a list: as many items as stated, then its end mark; once the reading went on
    // behind damage, or more lines of items follow than stated, the items its lines show
    // up to the end mark. read_item reads one from its line (true: taken; false: damaged,
    // or null with no memory: the reading stops). places counts the items by their
    // places. False when the reading stops.
    template <class T, class Read_Item>
    bool List(int stated, std::vector<T*>& places, const List_Words& w, Read_Item read_item, bool* no_memory,
              const std::function<std::optional<int>(const T*)>& number_of) {
        if (stated < 0) reading_on = true;
        std::vector<Gap> gaps;
        long first = -1;
        // Where the lines give out before the list's end mark, the list's count says
        // nothing about the lines that were there.
        const auto ends = [&](bool going_on) {
            if (going_on) Place_Gaps(stated, places, gaps, w);
            return going_on;
        };
        const auto ended = [&](long behind_end) {
            ends(true);
            Compare_Count(stated, places, w, first, behind_end, number_of);
            if (w.refs >= 0) lost[w.refs].assign(places.size(), Lost{});
            return true;
        };
        for (;;) {
            long at = 0;
            const std::string line = Take_Item_Line(f, &at);
            if (first < 0) first = at;
            if (stopped) return ends(End_Missing(at));
            // A line of no text (empty, or of blanks) that more of the list follows stands
            // where an item's line stood; else the section's text ends there. A line that
            // begins a section ends it too.
            if (line.empty() || line == SECTION_BLANK_LINE || Begins_Section(line)) {
                if (Begins_Section(line) || !Section_Goes_On_After(f, at, Item_Or_End)) return ends(End_Missing(at));
                gaps.push_back({places.size(), skipped.size()});
                if (w.one_line) Pass_Line(at, std::string());
                else Skip(at, std::string(), Item_Or_End);  // with the rows of its item
                continue;
            }
            if (End_Mark_Line(line)) return ended(std::ftell(f));
            if (stated >= 0 && static_cast<int>(places.size()) >= stated) reading_on = true;
            // A line that holds no item has no place of its own in the list, unless the
            // list's count leaves it one.
            if (!Item_Line(line)) {
                gaps.push_back({places.size(), skipped.size()});
                if (w.one_line) Pass_Line(at, std::string());
                else if (!Skip(at, std::string(), Item_Or_End)) return ends(false);
                continue;
            }
            T* item = nullptr;
            if (read_item(SECTION_LINE(line), &item)) {
                places.push_back(item);
                if (std::exchange(list_end_joined, false)) return ended(std::ftell(f));
                continue;
            }
            if (*no_memory) return false;
            bool end_joined = false;
            const auto [what, count] = Items_Of_Line(line, w, &end_joined);
            const int place = static_cast<int>(places.size());
            places.resize(places.size() + static_cast<size_t>(count), nullptr);
            if (w.one_line || end_joined) {
                Pass_Line(at, what);
            } else if (!Skip(at, what, Item_Or_End)) {
                skipped.back().refs = w.refs;
                skipped.back().place = place;
                skipped.back().places = count;
                return ends(false);
            }
            skipped.back().refs = w.refs;
            skipped.back().place = place;
            skipped.back().places = count;
            if (end_joined) return ended(std::ftell(f));
        }
    }

    bool no_memory = false;

    bool Actions() {
        // id, number, kind, category, [fatigue], [kled], [kled_auto], tree_state
        const int n = Action_Fields(version);
        const List_Words words{"Einwirkung", "eine Einwirkung", "Einwirkungen", 1, true, kRefsAction};
        const bool going_on = List<EINW_DATA>(stated_actions, actions, words,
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
        }, &no_memory, [](const EINW_DATA* e) { return std::optional<int>(e->number); });
        Update_Auto_KLED();
        if (lost[kRefsAction].size() < actions.size()) lost[kRefsAction].resize(actions.size());
        return going_on;
    }

    // The object at a place that a sound line names, or null; what names a place whose
    // object is not there (a damaged line's, or not known) is counted for its note.
    template <class T>
    T* Named(const std::vector<T*>& places, int position, int refs, bool is_case) {
        T* named = At(places, position);
        if (!named && position >= 0 && position < static_cast<int>(places.size()) &&
            static_cast<size_t>(position) < lost[refs].size())
            ++(is_case ? lost[refs][static_cast<size_t>(position)].cases : lost[refs][static_cast<size_t>(position)].folders);
        return named;
    }

    bool Folders() {
        std::vector<int> parents;  // by the folders' places
        std::vector<EINW_ORDNER*> read;
        const List_Words words{"Lastfallordner", "ein Lastfallordner", "Lastfallordner", -1, true, kRefsFolder};
        const bool going_on = List<EINW_ORDNER>(stated_folders, folders, words,
                                   [&](SECTION_LINE line, EINW_ORDNER** out) {
            int v[7] = {};
            char name[EINW_ORDNER_NAME_LEN + 1];
            if (!line.Ints(v, 7) || !line.Padded_Name(name, EINW_ORDNER_NAME_LEN) || !line.Ends()) return false;
            EINW_ORDNER* o = New_Lastfallordner();
            if (!o) return !(no_memory = true);
            o->kind = v[0];
            o->subtype = v[1];
            o->action = Named(actions, v[5], kRefsAction, false);
            o->tree_state = v[6];
            o->tree_item = nullptr;
            Copy_String_Bounded(o->name, name, sizeof o->name);
            parents.push_back(v[4]);
            read.push_back(o);
            *out = o;
            return true;
        }, &no_memory, [](const EINW_ORDNER*) { return std::optional<int>(); });
        if (lost[kRefsFolder].size() < folders.size()) lost[kRefsFolder].resize(folders.size());
        Link_Parents(read, parents);
        return going_on;
    }

    // A stated parent that does not exist, is the folder itself or would close a loop
    // of parents leaves the folder directly under its action.
    void Link_Parents(const std::vector<EINW_ORDNER*>& read, const std::vector<int>& parents) {
        for (size_t i = 0; i < read.size(); ++i) {
            EINW_ORDNER* parent = parents[i] > 0 ? Named(folders, parents[i] - 1, kRefsFolder, false) : nullptr;
            for (const EINW_ORDNER* p = parent; p; p = p->parent)
                if (p == read[i]) parent = nullptr;
            read[i]->parent = parent;
        }
    }

    bool Lastfaelle() {
        const int n = Lastfall_Fields(version);
        const List_Words words{"Lastfall", "ein Lastfall", "Lastfälle"_ct, 1, true, -1};
        return List<EINW_LASTFALL>(stated_lastfaelle, lastfaelle, words,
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
            lf->action = Named(actions, v[4], kRefsAction, true);
            lf->folder = version >= 2 && v[5] > 0 ? Named(folders, v[5] - 1, kRefsFolder, true) : nullptr;
            lf->tree_item = nullptr;
            Copy_String_Bounded(lf->name, name, sizeof lf->name);
            *out = lf;
            return true;
        }, &no_memory, [](const EINW_LASTFALL* lf) { return std::optional<int>(lf->number); });
    }
    bool Imperfektionen() {
        const List_Words words{"Imperfektion", "eine Imperfektion", "Imperfektionen", 1, false, -1};
        return List<EINW_IMPERF>(stated_imperfs, imperfs, words,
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
        }, &no_memory, [](const EINW_IMPERF* im) { return std::optional<int>(im->number); });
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
            if (End_Mark_Behind(line)) {
                // The list's end mark joined to the row: the list ends there.
                Pass_Line(at, what);
                list_end_joined = true;
            } else if (line.empty()) {
                // An empty line among the rows: the section goes on where an item or the
                // list's end follows it.
                if (!Skip(at, what, Item_Or_End)) stopped = true;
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
    bool list_end_joined = false;  // the list's end mark stood on an item's last line

    void Group_Names() {
        for (;;) {
            long at = 0;
            const std::string line = Peek_Item_Line(f, &at);
            if (line.empty()) {
                if (Section_Goes_On_After(f, at, Item_Or_End)) {
                    Pass_Line(at, std::string());
                    continue;
                }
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
                const std::string what = std::string("Name der alternativen Lastfallgruppe ") + letter;
                if (End_Mark_Behind(line)) {  // the list's end mark joined to it: the list ends
                    Pass_Line(at, what);
                    return;
                }
                if (!Skip(at, what, Item_Or_End)) return;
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
                if (Section_Goes_On_After(f, at, Annotation_Or_End)) {
                    Pass_Line(at, std::string());
                    continue;
                }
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
        if (!Counts()) return;
        Read_Lists();
        Counts_From_Lines();
    }
    void Read_Lists() {
        if (!Actions()) return;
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
