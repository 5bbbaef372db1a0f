#include "nachweise_2003.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "c_zahlenformat.h"
#include "core_charset.h"
#include "counted_alloc.h"
#include "faktoren_nad_ec0.h"
#include "lkomgen_factors.h"
#include "message_window.h"
#include "nchw_data.h"
#include "nchw_globals.h"
#include "object_numbers.h"
#include "section_io.h"
#include "textfile.h"
#include "ttool_strings.h"
#include "txb_string.h"

namespace {

template <class T>
int List_Length(const T* first) {
    int n = 0;
    for (const T* r = first; r; r = r->next) ++n;
    return n;
}

template <class R>
int Row_Count(int n_rows, const R* rows) {
    return rows ? std::max(n_rows, 0) : 0;
}

void Write_Object_List(FILE* f, const int* list) {
    const int n = list ? std::max(list[0], 0) : 0;
    std::fprintf(f, "%6d", n);
    for (int i = 1; i <= n; ++i) {
        std::fprintf(f, " %d", list[i]);
        if (i % NCHW_OBJECTS_PER_LINE == 0 && i < n) std::fprintf(f, "\n      ");
    }
    std::fprintf(f, "\n");
}

void Write_Extr(FILE* f, const NCHW_EXTR* e) {
    const int rows = Row_Count(e->n_rows, e->rows);
    std::fprintf(f, "     %d %d %d %d %d %d %d %d %d %d %d %d %d ", e->number, rows, e->standard, e->rule,
                 e->rule_default, e->basis, e->basis_default, e->kind, e->kind_default, e->combination,
                 e->combination_default, e->gamma_set, e->gamma_set_default);
    Write_Quoted_Line(f, e->name);
    for (int i = 0; i < rows; ++i) {
        const NCHW_EXTR_ROW& r = e->rows[i];
        std::fprintf(f, "          %d %f %f %f %f\n", r.number, r.psi_dom, r.psi_sub, r.gamma_sup, r.gamma_inf);
    }
}

void Write_Lkom(FILE* f, const NCHW_LKOM* l) {
    const int rows = Row_Count(l->n_rows, l->rows);
    std::fprintf(f, "     %d %d %d %d %d %d %d %d %d %d %d %d ", l->number, rows, l->rule, l->rule_default, l->basis,
                 l->basis_default, l->kind, l->kind_default, l->combination, l->combination_default, l->gamma_set,
                 l->gamma_set_default);
    Write_Quoted_Line(f, l->name);
    for (int i = 0; i < rows; ++i)
        std::fprintf(f, "          %d %d %f %f\n", l->rows[i].number, l->rows[i].marker, l->rows[i].psi,
                     l->rows[i].gamma);
}

void Write_LkomGen(FILE* f, const NCHW_LKOMGEN* g) {
    const int rows = Row_Count(g->n_rows, g->rows);
    std::fprintf(f, "     %d %d %d %d %d %d %d %d %d %d %d ", g->number, g->n_generated, rows, g->rule_index,
                 g->kind_index, g->combination_index, g->opt_without_imperf, g->opt_diff_imperf, g->opt_leading_unfav,
                 g->opt_main_comb, g->opt_imperf_pm);
    Write_Quoted_Line(f, g->name);
    for (int i = 0; i < rows; ++i)
        std::fprintf(f, "          %d %d %d %d\n", g->rows[i].entry_kind, g->rows[i].number, g->rows[i].state,
                     g->rows[i].group);
    Write_LkomGen_Factors(f, g);
}

void Write_Nachweis(FILE* f, const NCHW_DATA* v) {
    std::fprintf(f, " %d %d %d %d %d %d %d %d %d ", v->number, v->typ ? v->typ->id : 0, v->active,
                 List_Length(v->extr_first), List_Length(v->lkom_first), List_Length(v->lkomgen_first),
                 v->object_mode[0], v->object_mode[1], v->object_mode[2]);
    Write_Quoted_Line(f, v->name);
    for (const int* list : v->object_list) Write_Object_List(f, list);
    const int options = v->typ ? std::clamp(v->typ->n_buttons, 0, NCHW_OPTION_VALUES) : 0;
    std::fprintf(f, "%6d", options);
    for (int i = 0; i < options; ++i) std::fprintf(f, " %d", v->option_value[i]);
    std::fprintf(f, "\n");
    for (const NCHW_EXTR* e = v->extr_first; e; e = e->next) Write_Extr(f, e);
    for (const NCHW_LKOM* l = v->lkom_first; l; l = l->next) Write_Lkom(f, l);
    for (const NCHW_LKOMGEN* g = v->lkomgen_first; g; g = g->next) Write_LkomGen(f, g);
    Write_TXB_String(f, v->comment);
}

void Write_Settings(FILE* f) {
    const NCHW_GLOBALS& g = Nchw_Globals;
    std::fprintf(f, "Snow: %d\n", g.snow_above_1000);
    std::fprintf(f, "Para: %d %d %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f\n", g.steel_rule, g.gamma_g_set, g.gamma_c[0],
                 g.gamma_s[0], g.gamma_c[1], g.gamma_s[1], g.gamma_c[2], g.gamma_s[2], g.gamma_c[3], g.gamma_s[3]);
    std::fprintf(f, "Holz: %d %d %d %d %.2f %.2f %.2f %.2f", g.service_class, g.gamma_m_standard, g.kmod_standard,
                 g.timber_switch4, g.gamma_m[0], g.gamma_m[2], g.gamma_m[1], g.kdef);
    for (double kmod : g.kmod) std::fprintf(f, " %.2f", kmod);
    std::fprintf(f, "\n");
    std::fprintf(f, "more: %d %.0f %.0f %.0f %.0f %.0f %.0f\n", g.deflection_standard, g.deflection_limit[0],
                 g.deflection_limit[1], g.deflection_limit[2], g.deflection_limit[3], g.deflection_limit[4],
                 g.deflection_limit[5]);
    std::fprintf(f, "rest: %d 0\n", g.auto_extr);
}

} // namespace

int Write_Nachweise_2003(FILE* f) {
    if (!f) return 0;
    NAD_EC0_to_Nachweis_Faktoren();
    return Write_Nachweise_2003_As_They_Stand(f);
}

int Write_Nachweise_2003_As_They_Stand(FILE* f) {
    if (!f) return 0;
    const C_Zahlenformat c_format;
    std::fprintf(f, "\nNACHWEISE-2003 %d\n%d\n", List_Length(Nchw_Liste.first), NACHWEISE_2003_VERSION);
    for (const NCHW_DATA* v = Nchw_Liste.first; v; v = v->next) Write_Nachweis(f, v);
    Write_Settings(f);
    return std::ferror(f) ? 0 : 1;
}

namespace {

void Warn_Newer_Nachweise_Version() {
    Init_Message();
    Set_Message_Title("Warnung");
    Fill_Message("%s", "Die das System beschreibende Datei wurde mit");
    Fill_Message("%s", "einer jüngeren Version des Eingabemoduls erzeugt."_ct);
    Fill_Message("%s", "Der Versuch, die Struktur der definierten");
    Fill_Message("%s", "Nachweise einzulesen, kann hierbei fehlschlagen!");
    Draw_Message();
}

// An array of the rows read; null for none. False when memory is short.
template <class R>
bool Rows_Array(const std::vector<R>& rows, R** out) {
    *out = nullptr;
    if (rows.empty()) return true;
    *out = static_cast<R*>(Dbg_Malloc(__FILE__, __LINE__, "NCHW rows", rows.size() * sizeof(R)));
    if (!*out) return false;
    std::copy(rows.begin(), rows.end(), *out);
    return true;
}

// Negative settings of a rule or collective are the type's own.
template <class R>
void Type_Values_For_Negative(R* r, const NCHW_TYP* t) {
    if (!t) return;
    if (r->rule < 0) r->rule = t->rule_allowed;
    if (r->rule_default < 0) r->rule_default = t->rule_preset;
    if (r->kind < 0) r->kind = t->kind_allowed;
    if (r->kind_default < 0) r->kind_default = t->kind_allowed;
    if (r->combination < 0) r->combination = t->comb_allowed;
    if (r->combination_default < 0) r->combination_default = t->comb_preset;
}

// What a line of the section is, by its look (from its first byte that is no blank):
// the head line of a verification, an extremisation rule, a collective or a generation
// rule (the integers before the name tell them apart), a comment's length line, a line
// of the general settings, or something else (a row, a factor block, a chunk).
enum class Line_Kind { nachweis, extr, lkom, lkomgen, comment, settings, other };

constexpr const char* kSettingKeys[] = {"Snow:", "Para:", "Holz:", "more:", "rest:"};

int Integers_Before_Name(std::string_view line) {
    const size_t quote = line.find(BYTE_QUOTE_OPEN);
    if (quote == std::string_view::npos) return -1;
    int n = 0;
    for (size_t i = 0; i < quote;) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        size_t j = i + (line[i] == '-' ? 1 : 0);
        const size_t digits = j;
        while (j < quote && line[j] >= '0' && line[j] <= '9') ++j;
        if (j == digits || (j < quote && line[j] != ' ' && line[j] != '\t')) return -1;
        ++n;
        i = j;
    }
    return n;
}

Line_Kind Kind_Of(std::string_view line, int version) {
    if (line.size() > 3 && line.substr(0, 3) == "TXB" && line[3] >= '0' && line[3] <= '9') return Line_Kind::comment;
    for (const char* key : kSettingKeys)
        if (line.substr(0, 5) == key) return Line_Kind::settings;
    const int n = Integers_Before_Name(line);
    if (n == (version >= 2 ? 9 : 8)) return Line_Kind::nachweis;
    if (n == 13) return Line_Kind::extr;
    if (n == 12) return Line_Kind::lkom;
    if (version >= 2 && n == (version >= 4 ? 11 : 10)) return Line_Kind::lkomgen;
    return Line_Kind::other;
}

// An item read: taken, damaged (not taken, nothing else changed), or no memory for it
// (the reading stops).
enum class Item { taken, damaged, no_memory };

// Reads the verifications one after another. An item that is not read whole (a
// verification's head, object lists or options, a rule, a collective, a generation rule
// with its rows and factors, a comment, a line of the settings) is not taken; the
// reading passes over its lines and goes on with the next item its lines show (another
// rule of the verification, the next verification, the settings), so that what follows
// it is read and kept. What it passed over is noted with the item in the person's words.
struct Nachweise_Reader {
    FILE* f;
    int version;
    NCHW_DATA* v = nullptr;
    // After a damaged item the items are taken as their lines show them (the counts of
    // the head lines no longer say where they stand).
    bool reading_on = false;

    // The kind of the next line. Once the reading goes on behind damage, lines of no item
    // between items (the rest of a damaged line, rubbish) are passed over where a line of
    // an item follows them before an empty line or a line that begins a section; without
    // one they stay as they are (another program's text may follow the section).
    Line_Kind Next() {
        long at = 0;
        const std::string line = Peek_Item_Line(f, &at);
        const Line_Kind kind = Kind_Of(line, version);
        if (!reading_on || line.empty() || kind != Line_Kind::other) return kind;
        const long pos = std::ftell(f);
        long resumed = at;
        if (!Pass_Damaged_Lines(f, at, [this](std::string_view l) { return Kind_Of(l, version) != Line_Kind::other; },
                                &resumed)) {
            std::fseek(f, pos, SEEK_SET);
            return Line_Kind::other;
        }
        Note_Section_Skipped(at, resumed, std::string());
        return Kind_Of(Peek_Item_Line(f), version);
    }

    std::string Owner() const { return v ? " zum Nachweis " + std::to_string(v->number) : std::string(); }

    // Where the next item's line is an empty one (or of blanks before one): when a line
    // of the kinds the reading goes on with follows it, the empty line stands inside the
    // section, in the place of the item's line: it is passed over with the lines of the
    // item behind it, and noted with the item in the person's words. False where the
    // section's text ends there.
    bool Past_Empty_Line(long at, const std::vector<Line_Kind>& goes_on, const std::string& what) {
        const long pos = std::ftell(f);
        long resumed = at;
        const auto takes = [&](std::string_view l) {
            return std::find(goes_on.begin(), goes_on.end(), Kind_Of(l, version)) != goes_on.end();
        };
        if (!Pass_Damaged_Lines(f, at, takes, &resumed)) {
            std::fseek(f, pos, SEEK_SET);
            return false;
        }
        reading_on = true;
        Note_Section_Skipped(at, resumed, what);
        return true;
    }

    // The three object lists, each on its lines: its count and its first numbers on the
    // first line, thirty numbers to a line, the rest on the last.
    bool Object_Lists() {
        for (int k = 0; k < NCHW_OBJECT_KINDS_MAX; ++k) {
            std::string line = Take_Item_Line(f);
            SECTION_LINE fields(line);
            int count = 0;
            if (line.empty() || !fields.Int(&count) || count < 0) return false;
            std::vector<int> list{count};
            for (int i = 0; i < count; ++i) {
                if (i > 0 && i % NCHW_OBJECTS_PER_LINE == 0) {
                    if (!fields.Ends()) return false;
                    line = Take_Item_Line(f);
                    fields = SECTION_LINE(line);
                    if (line.empty()) return false;
                }
                int number = 0;
                if (!fields.Int(&number)) return false;
                list.push_back(number);
            }
            if (!fields.Ends()) return false;
            if (count > 0 && !Rows_Array(list, &v->object_list[k])) return false;
        }
        return true;
    }

    // The options' line: their count and as many values.
    bool Options() {
        const std::string line = Take_Item_Line(f);
        SECTION_LINE fields(line);
        int count = 0;
        if (line.empty() || !fields.Int(&count) || count < 0) return false;
        for (int i = 0; i < count; ++i) {
            int value = 0;
            if (!fields.Int(&value)) return false;
            if (i < NCHW_OPTION_VALUES) v->option_value[i] = value;
        }
        return fields.Ends();
    }

    // Reads n_rows rows with read_row into the record's rows; a missing row (or a
    // negative count) removes the record.
    template <class Rec, class Row, class Read_Row, class Free_Rec>
    Item Rows(Rec* r, Row** rows, Read_Row read_row, Free_Rec free_record) {
        std::vector<Row> read;
        bool ok = r->n_rows >= 0;
        for (int i = 0; ok && i < r->n_rows; ++i) {
            // Each row on its own line, with its fields and nothing else.
            const std::string line = Take_Item_Line(f);
            SECTION_LINE fields(line);
            Row row{};
            ok = !line.empty() && read_row(fields, row) && fields.Ends();
            if (ok) read.push_back(row);
        }
        if (ok && !Rows_Array(read, rows)) ok = false;
        if (ok) return Item::taken;
        r->n_rows = 0;
        free_record(r);
        return Item::damaged;
    }

    Item Extr(std::string* what) {
        int h[13];
        NCHW_EXTR tmp{};
        *what = "eine Extremalbildungsvorschrift" + Owner();
        const std::string line = Take_Item_Line(f);
        SECTION_LINE head(line);
        if (!head.Ints(h, 13)) return Item::damaged;
        tmp.number = h[0];
        *what = "Extremalbildungsvorschrift " + std::to_string(h[0]) + Owner();
        if (!head.Padded_Name(tmp.name, NCHW_RULE_NAME_LEN) || !head.Ends()) return Item::damaged;
        *what = Object_Label("Extremalbildungsvorschrift", &tmp) + Owner();
        NCHW_EXTR* e = New_Extr(v);
        if (!e) return Item::no_memory;
        ++v->n_extr;
        std::memcpy(e->name, tmp.name, sizeof e->name);
        e->number = h[0];
        e->n_rows = h[1];
        e->standard = h[2];
        e->rule = h[3];
        e->rule_default = h[4];
        e->basis = h[5];
        e->basis_default = h[6];
        e->kind = h[7];
        e->kind_default = h[8];
        e->combination = h[9];
        e->combination_default = h[10];
        e->gamma_set = h[11];
        e->gamma_set_default = h[12];
        Type_Values_For_Negative(e, v->typ);
        return Rows(e, &e->rows,
                    [&](SECTION_LINE& row, NCHW_EXTR_ROW& r) {
                        double d[4];
                        if (!row.Int(&r.number) || !row.Factors(d, 4)) return false;
                        r.psi_dom = d[0];
                        r.psi_sub = d[1];
                        r.gamma_sup = d[2];
                        r.gamma_inf = d[3];
                        return true;
                    },
                    Free_Extr);
    }

    Item Lkom(std::string* what) {
        int h[12];
        NCHW_LKOM tmp{};
        *what = "ein Lastkollektiv" + Owner();
        const std::string line = Take_Item_Line(f);
        SECTION_LINE head(line);
        if (!head.Ints(h, 12)) return Item::damaged;
        tmp.number = h[0];
        *what = "Lastkollektiv " + std::to_string(h[0]) + Owner();
        if (!head.Padded_Name(tmp.name, NCHW_RULE_NAME_LEN) || !head.Ends()) return Item::damaged;
        *what = Object_Label("Lastkollektiv", &tmp) + Owner();
        NCHW_LKOM* l = New_Lkom(v);
        if (!l) return Item::no_memory;
        l->owner = v;
        ++v->n_lkom;
        std::memcpy(l->name, tmp.name, sizeof l->name);
        l->number = h[0];
        l->n_rows = h[1];
        l->rule = h[2];
        l->rule_default = h[3];
        l->basis = h[4];
        l->basis_default = h[5];
        l->kind = h[6];
        l->kind_default = h[7];
        l->combination = h[8];
        l->combination_default = h[9];
        l->gamma_set = h[10];
        l->gamma_set_default = h[11];
        Type_Values_For_Negative(l, v->typ);
        return Rows(l, &l->rows,
                    [&](SECTION_LINE& row, NCHW_LKOM_ROW& r) {
                        double d[2];
                        if (!row.Int(&r.number) || !row.Int(&r.marker) || !row.Factors(d, 2)) return false;
                        r.psi = d[0];
                        r.gamma = d[1];
                        r.factor = r.psi * r.gamma;
                        return true;
                    },
                    Free_Lkom);
    }

    Item LkomGen(std::string* what) {
        int h[11] = {};
        NCHW_LKOMGEN tmp{};
        const int n = version >= 4 ? 11 : 10;
        *what = "eine Lastkollektiv-Generierungsvorschrift" + Owner();
        const std::string line = Take_Item_Line(f);
        SECTION_LINE head(line);
        if (!head.Ints(h, n)) return Item::damaged;
        tmp.number = h[0];
        *what = "Lastkollektiv-Generierungsvorschrift " + std::to_string(h[0]) + Owner();
        if (!head.Padded_Name(tmp.name, NCHW_RULE_NAME_LEN) || !head.Ends()) return Item::damaged;
        *what = Object_Label("Lastkollektiv-Generierungsvorschrift", &tmp) + Owner();
        NCHW_LKOMGEN* g = New_LkomGen(v);
        if (!g) return Item::no_memory;
        g->owner = v;
        ++v->n_lkomgen;
        std::memcpy(g->name, tmp.name, sizeof g->name);
        g->number = h[0];
        g->n_generated = h[1];
        g->n_rows = h[2];
        g->rule_index = h[3];
        g->kind_index = h[4];
        g->combination_index = h[5];
        g->opt_without_imperf = h[6];
        g->opt_diff_imperf = h[7];
        g->opt_leading_unfav = h[8];
        g->opt_main_comb = h[9];
        g->opt_imperf_pm = h[10];
        const Item rows = Rows(g, &g->rows,
                               [&](SECTION_LINE& row, NCHW_LKOMGEN_ROW& r) {
                                   return row.Int(&r.entry_kind) && row.Int(&r.number) && row.Int(&r.state) &&
                                          row.Int(&r.group);
                               },
                               Free_LkomGen);
        if (rows != Item::taken) return rows;
        if (version >= 3 && !Read_LkomGen_Factors(f, g)) {
            Free_LkomGen(g);
            return Item::damaged;
        }
        return Item::taken;
    }

    // The rules, collectives and generation rules of the verification: as many as its
    // head says, or, once the reading goes on behind damage, as its lines show them.
    // False when the reading stops.
    bool Items(const int (&stated)[3]) {
        constexpr Line_Kind kinds[3] = {Line_Kind::extr, Line_Kind::lkom, Line_Kind::lkomgen};
        const int stages = version >= 2 ? 3 : 2;
        for (int stage = 0; stage < stages; ++stage) {
            for (int i = 0; reading_on ? Next() == kinds[stage] : i < stated[stage]; ++i) {
                long at = 0;
                // The reading goes on with the next item of this kind or a later one, the
                // comment, the next verification or the settings.
                std::vector<Line_Kind> goes_on(kinds + stage, kinds + stages);
                goes_on.insert(goes_on.end(), {Line_Kind::comment, Line_Kind::nachweis, Line_Kind::settings});
                if (Peek_Item_Line(f, &at).empty()) {
                    constexpr const char* one[3] = {"eine Extremalbildungsvorschrift", "ein Lastkollektiv",
                                                    "eine Lastkollektiv-Generierungsvorschrift"};
                    if (!Past_Empty_Line(at, goes_on, one[stage] + Owner())) return Ends_Here(at);
                    continue;
                }
                std::string what;
                const Item item = stage == 0 ? Extr(&what) : stage == 1 ? Lkom(&what) : LkomGen(&what);
                if (item == Item::no_memory) return false;
                if (item == Item::taken) continue;
                if (!Skip(at, what, goes_on, kinds[stage])) return false;
            }
        }
        return true;
    }

    // The section's text ends where an item should follow (an empty line, the end): the
    // damage is noted there, and the reading of the verifications stops.
    static bool Ends_Here(long at) {
        Note_Section_Skipped(at, at, kSectionRestMissing, true);
        return false;
    }

    // Passes over the damaged item that began at the offset, up to a line of a kind that
    // the reading goes on with; false when there is none (the reading ends there).
    // Where the item's own line is the head of another kind of item (a count that said
    // more items than there are), the reading goes on with it.
    bool Skip(long at, const std::string& what, const std::vector<Line_Kind>& goes_on, Line_Kind expected) {
        reading_on = true;
        const auto takes = [&](std::string_view line) {
            return std::find(goes_on.begin(), goes_on.end(), Kind_Of(line, version)) != goes_on.end();
        };
        std::fseek(f, at, SEEK_SET);
        const std::string own = Peek_Item_Line(f);
        if (Kind_Of(own, version) != expected && takes(own)) return true;
        return Skip_Damaged_Item(f, at, what, takes);
    }

    // One verification; false when the reading stops.
    bool Nachweis() {
        // Where the verification's line begins, for the note when it is left out.
        long at = 0;
        const std::string line = Take_Item_Line(f, &at);
        const std::vector<Line_Kind> next = {Line_Kind::nachweis, Line_Kind::settings};
        if (line.empty()) return Past_Empty_Line(at, next, "ein Nachweis") || Ends_Here(at);
        SECTION_LINE fields(line);
        int h[9] = {};
        const int n = version >= 2 ? 9 : 8;
        if (!fields.Ints(h, n)) return Skip(at, "ein Nachweis", next, Line_Kind::nachweis);
        int head[9];  // number, type, active, n_extr, n_lkom, n_lkomgen, three modes
        std::copy(h, h + 5, head);
        head[5] = version >= 2 ? h[5] : 0;
        std::copy(h + n - 3, h + n, head + 6);
        char name[NCHW_NAME_LEN + 1];
        const std::string number = "Nachweis " + std::to_string(head[0]);
        if (!fields.Padded_Name(name, NCHW_NAME_LEN) || !fields.Ends())
            return Skip(at, number, next, Line_Kind::nachweis);
        const std::string label = number + ": " + Trim_Copy(name);
        if (head[3] < 0 || head[4] < 0 || head[5] < 0) return Skip(at, label, next, Line_Kind::nachweis);
        v = New_Nachweis();
        if (!v) return false;
        v->number = head[0];
        v->typ = Find_Nachweis_Typ(head[1]);
        v->active = head[2];
        std::copy(head + 6, head + 9, v->object_mode);
        std::memcpy(v->name, name, sizeof name);
        v->tree_state = 2;
        if (v->typ)
            for (int i = 0; i < NCHW_OPTION_VALUES; ++i) v->option_value[i] = v->typ->buttons[i].preset;
        // Without its objects and options the verification is not taken.
        if (!Object_Lists() || !Options()) {
            Free_Nachweis(v);
            v = nullptr;
            return Skip(at, label, next, Line_Kind::nachweis);
        }
        bool going_on = Items({head[3], head[4], head[5]});
        if (going_on && version >= 5 && (!reading_on || Next() == Line_Kind::comment)) {
            long comment_at = 0;
            if (Peek_Item_Line(f, &comment_at).empty()) {
                going_on = Past_Empty_Line(comment_at, next, "Anmerkung zum " + label) || Ends_Here(comment_at);
            } else {
                std::fseek(f, comment_at, SEEK_SET);
                bool damaged = false;
                v->comment = Read_TXB_String_In_Lines(f, &damaged);
                if (damaged) {
                    Dbg_Free(__FILE__, __LINE__, "null", v->comment);
                    v->comment = nullptr;
                    going_on = Skip(comment_at, "Anmerkung zum " + label, next, Line_Kind::comment);
                }
            }
        }
        // A verification needs its type.
        if (!v->typ) {
            Free_Nachweis(v);
            Note_Section_Left_Out(at);
        }
        v = nullptr;
        return going_on;
    }
};

// One line of the general settings behind its key, with its values and nothing else;
// false when it cannot be taken (a number too few or too many, a factor that is not
// finite): its settings stay as they were. A factor outside its range is the check's
// finding, not damage.
bool Read_Setting(SECTION_LINE& line, int key) {
    NCHW_GLOBALS& g = Nchw_Globals;
    switch (key) {
    case 0: {
        int snow = 0;
        if (!line.Int(&snow) || snow < 0) return false;
        g.snow_above_1000 = snow;
        return true;
    }
    case 1: {
        int ints[2];
        double d[6];
        if (!line.Ints(ints, 2) || !line.Factors(d, 6)) return false;
        // Older files end the line before the two factors of the seismic situation.
        double quake[2] = {1.5, 1.15};
        if (!line.Ends() && !line.Factors(quake, 2)) return false;
        g.steel_rule = ints[0];
        g.gamma_g_set = ints[1];
        for (int s = 0; s < 3; ++s) {
            g.gamma_c[s] = d[2 * s];
            g.gamma_s[s] = d[2 * s + 1];
        }
        g.gamma_c[3] = quake[0];
        g.gamma_s[3] = quake[1];
        return true;
    }
    case 2: {
        int ints[4];
        double d[9];
        if (!line.Ints(ints, 4) || !line.Factors(d, 9)) return false;
        g.service_class = ints[0];
        g.gamma_m_standard = ints[1];
        g.kmod_standard = ints[2];
        g.timber_switch4 = ints[3];
        g.gamma_m[0] = d[0];
        g.gamma_m[2] = d[1];
        g.gamma_m[1] = d[2];
        g.kdef = d[3];
        std::copy(d + 4, d + 9, g.kmod);
        return true;
    }
    case 3: {
        double d[6];
        int standard = 0;
        if (!line.Int(&standard) || !line.Factors(d, 6)) return false;
        g.deflection_standard = standard;
        std::copy(d, d + 6, g.deflection_limit);
        return true;
    }
    default: {
        int auto_extr = 0;
        double dropped = 0;
        if (!line.Int(&auto_extr) || !line.Factors(&dropped, 1)) return false;
        g.auto_extr = auto_extr;
        return true;
    }
    }
}

// The next line of the settings: lines of none between them (rubbish, the rest of a
// damaged line, an empty line) are passed over where a line of the settings follows them
// before a line that begins a section; else they stay as they are.
template <class Key_Of>
std::string Next_Setting_Line(FILE* f, Key_Of key_of) {
    long at = 0;
    std::string line = Peek_Item_Line(f, &at);
    if (key_of(line) >= 0) return line;
    const long pos = std::ftell(f);
    long resumed = at;
    if (!Pass_Damaged_Lines(f, at, [&](std::string_view l) { return key_of(l) >= 0; }, &resumed)) {
        std::fseek(f, pos, SEEK_SET);
        return line;
    }
    Note_Section_Skipped(at, resumed, std::string());
    return Peek_Item_Line(f);
}

// The general settings behind the verifications, line by line, each behind its key.
// Files of the current version hold all five lines (a missing one is damage, though
// nothing of the file is lost); a line that is there but cannot be taken is passed over
// and leaves its settings as they were (the snow flag and the automatic extremisation
// 0, as where their lines are missing).
void Read_Settings(FILE* f, int version) {
    NCHW_GLOBALS& g = Nchw_Globals;
    g.snow_above_1000 = 0;
    g.auto_extr = 0;
    const auto key_of = [](std::string_view line) {
        for (int k = 0; k < 5; ++k)
            if (line.substr(0, 5) == kSettingKeys[k]) return k;
        return -1;
    };
    bool seen[5] = {};
    // "rest:" is the last line written: behind it the section ends.
    for (int key; !seen[4] && (key = key_of(Next_Setting_Line(f, key_of))) >= 0;) {
        long at = 0;
        const std::string line = Take_Item_Line(f, &at);
        SECTION_LINE fields(line);
        seen[key] = true;
        // A line with more on it than its values is no line of the settings either.
        const NCHW_GLOBALS before = g;
        if (fields.Key(kSettingKeys[key]) && Read_Setting(fields, key) && fields.Ends()) continue;
        g = before;
        const std::string what = std::string("allgemeine Nachweiseinstellungen \"") + kSettingKeys[key] + '"';
        if (!Skip_Damaged_Item(f, at, what, [&](std::string_view line) { return key_of(line) >= 0; })) return;
    }
    if (version < NACHWEISE_2003_VERSION) return;
    std::string missing;
    int found = 0;
    for (int k = 0; k < 5; ++k) {
        if (!seen[k]) missing += std::string(" \"") + kSettingKeys[k] + '"';
        found += seen[k] ? 1 : 0;
    }
    if (found == 5) return;
    if (found == 0) missing.clear();  // all of them
    long end = 0;
    Peek_Item_Line(f, &end);
    Note_Section_Skipped(end, end, "allgemeine Nachweiseinstellungen" + missing + " (nicht gefunden: es gelten die Vorgaben)");
}

} // namespace

void Read_Nachweise_2003(FILE* f) {
    if (!Read_Nachweis_Def()) return;
    Free_All_Nachweise();
    if (!f) return;
    const C_Zahlenformat c_format;
    int count = 0;
    int version = 0;
    if (Find_Keyword_Line("NACHWEISE-2003", f, &count)) {
        // The version on its own line.
        if (!Read_Line_Decimals(f, &version, 1)) {
            Note_Section_Fault(f);
            return;
        }
    } else if (Find_Keyword_Line("NACHWEISE-2001", f, &count)) {
        version = 1;
    } else {
        return;
    }
    if (version > NACHWEISE_2003_VERSION) Warn_Newer_Nachweise_Version();
    if (version <= 0 || count < 0) {
        Note_Section_Fault(f);
        return;
    }
    Nachweise_Reader r{f, std::min(version, NACHWEISE_2003_VERSION)};
    // Where the verifications' lines give out, the settings are looked for all the same:
    // without them a save writes the defaults, which the question names.
    for (int i = 0; r.reading_on ? r.Next() == Line_Kind::nachweis : i < count; ++i)
        if (!r.Nachweis()) break;
    Read_Settings(f, r.version);
}
