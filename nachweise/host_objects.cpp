/*
 * Flattens the actions' model and the verifications with their settings into lists of key, label
 * and content, and compares two such lists to name what was added, changed or deleted. The key
 * decides which objects belong together, the content whether they differ, and the label is only
 * shown. The lists are built from the global models as they stand at the call and hold copies of
 * the text. To compare two readings, the list of the first must therefore be made before the
 * second replaces it in the models.
 */
#include "host_objects.h"

#include <cstdio>
#include <map>

#include "core_charset.h"
#include "einw_lookup.h"
#include "einwirkungen.h"
#include "host_file.h"
#include "nchw_data.h"
#include "nchw_globals.h"
#include "object_numbers.h"

namespace {

// The fields of an object, one after the other, each ended by a byte no text holds.
class Fields {
public:
    Fields& operator<<(int v) { return Add(std::to_string(v)); }
    Fields& operator<<(double v) {
        // 17 significant digits tell any two different doubles apart, so even the smallest change
        // is noticed. The longest result has 24 characters, well within the buffer.
        char text[40];
        std::snprintf(text, sizeof text, "%.17g", v);
        return Add(text);
    }
    // A null text counts as an empty one, so a change between the two is not reported.
    Fields& operator<<(const char* text) { return Add(text ? text : ""); }
    const std::string& Text() const { return text_; }

private:
    Fields& Add(const std::string& field) {
        text_ += field;
        // Without the end byte, the fields 1 and 23 would read the same as 12 and 3.
        text_ += '\x1F';
        return *this;
    }
    std::string text_;
};

// The kind letter keeps an action and a load case with the same id apart: "E3" and "L3".
std::string Id_Key(char kind, int id) { return kind + std::to_string(id); }

// A folder by its action and the names of the folders it lies in: folders have no id.
std::string Folder_Key(const EINW_ORDNER* o) {
    std::string path;
    // Goes from the folder up to the outermost one and puts each name in front. A folder Dach in a
    // folder Wind of the action with id 3 gets "O3/Wind/Dach/". Renaming or moving a folder
    // changes its key and those of the folders below it, so they are reported as deleted and new.
    for (const EINW_ORDNER* f = o; f; f = f->parent) path = std::string(Trim_Copy(f->name)) + '/' + path;
    return "O" + std::to_string(o->action ? o->action->id : -1) + '/' + path;
}

std::vector<HOST_OBJECT> Einw_Model_Objects() {
    std::vector<HOST_OBJECT> out;
    const EINW_MODEL& m = Einw_Model;
    for (const EINW_DATA* e = m.einwirkungen.first; e; e = e->next) {
        Fields f;
        // The number is content, while the key is the id: a renumbered action is reported as
        // changed, not as deleted and new.
        f << e->number << e->kind << e->category << e->fatigue << e->kled << e->kled_auto << e->name << e->annotation;
        out.push_back({Id_Key('E', e->id), Object_Label("Einwirkung", e), f.Text()});
    }
    for (const EINW_ORDNER* o = m.ordner.first; o; o = o->next) {
        Fields f;
        f << o->kind << o->subtype << o->name << o->annotation;
        out.push_back({Folder_Key(o), std::string("Lastfallordner \"") + Trim_Copy(o->name) + '"', f.Text()});
    }
    for (const EINW_LASTFALL* lf = m.lastfaelle.first; lf; lf = lf->next) {
        Fields f;
        // The action is recorded by its id, so renumbering an action does not mark its load cases
        // as changed. The folder is recorded by its key, so renaming a folder does mark the load
        // cases in it.
        f << lf->number << lf->type << lf->group << (lf->action ? lf->action->id : -1)
          << (lf->folder ? Folder_Key(lf->folder).c_str() : "") << lf->name << lf->annotation;
        out.push_back({Id_Key('L', lf->id), Object_Label("Lastfall", lf), f.Text()});
    }
    for (const EINW_IMPERF* im = m.imperfektionen.first; im; im = im->next) {
        Fields f;
        f << im->number << im->type << im->reserved_int << im->eigenmode << im->eccentricity << im->creep << im->name
          << im->annotation;
        for (int r = 0; r < im->row_count && im->rows; ++r) f << im->rows[r].number << im->rows[r].factor;
        out.push_back({Id_Key('I', im->id), Object_Label("Imperfektion", im), f.Text()});
    }
    for (int g = 0; g < EINW_GROUP_COUNT; ++g) {
        Fields f;
        f << Get_Altgroup_Text(g);
        // Group 0 is shown as A, group 1 as B; the second element ends the string.
        const char letter[2] = {static_cast<char>('A' + g), '\0'};
        out.push_back({Id_Key('G', g), std::string("Name der alternativen Lastfallgruppe ") + letter, f.Text()});
    }
    // The view, like the group names, is listed at every call, so it can only turn up as changed,
    // not as new or deleted.
    Fields view;
    view << Einw_View_Standard;
    out.push_back({"V", "Darstellung der Einwirkungsattribute", view.Text()});
    return out;
}

// Verifications, and the rules, collectives and generation rules of one, are known by
// their numbers; a number several of them carry (a file written elsewhere) is told apart
// by its place among them.
struct Number_Keys {
    std::map<std::string, int> seen;
    // The count begins at 0 for a key not seen before: two verifications numbered 3 become "N3#0"
    // and "N3#1". Pairing them across two readings thus depends on their order.
    std::string operator()(const std::string& key) { return key + '#' + std::to_string(seen[key]++); }
};

void Factor_Rows(Fields& f, const NCHW_FACTOR_ROW* rows, int n) {
    for (int i = 0; i < n && rows; ++i)
        f << rows[i].number << rows[i].mode << rows[i].psi_dom << rows[i].psi_sub << rows[i].gamma_sup
          << rows[i].gamma_inf;
}

std::vector<HOST_OBJECT> Nchw_Model_Objects() {
    std::vector<HOST_OBJECT> out;
    Number_Keys keys;
    for (const NCHW_DATA* v = Nchw_Liste.first; v; v = v->next) {
        // The owner's key is the front part of the keys of its rules and collectives, such as
        // "N3#0/E2#0". Renumbering a verification therefore reports it and all its parts as
        // deleted and new.
        const std::string owner = keys("N" + std::to_string(v->number));
        const std::string of = " zum Nachweis " + std::to_string(v->number);
        Fields f;
        f << v->number << (v->typ ? v->typ->id : -1) << v->active << v->name << v->comment;
        for (int k = 0; k < NCHW_OBJECT_KINDS_MAX; ++k) {
            f << v->object_mode[k];
            const int* list = v->object_list[k];
            // Element 0 of the list holds the count, so the loop runs up to and including list[0]:
            // a list 2, 5, 7 is written as 2, 5, 7. A null list adds nothing after the mode.
            for (int i = 0; list && i <= list[0]; ++i) f << list[i];
        }
        for (int option : v->option_value) f << option;
        out.push_back({owner, Object_Label("Nachweis", v), f.Text()});
        // Rules, collectives and generation rules are objects of their own: a change in one names
        // that one and leaves the verification itself unmarked.
        for (const NCHW_EXTR* e = v->extr_first; e; e = e->next) {
            Fields r;
            r << e->number << e->name << e->standard << e->situation << e->rule << e->basis << e->kind
              << e->combination << e->gamma_set;
            for (int i = 0; i < e->n_rows && e->rows; ++i)
                r << e->rows[i].number << e->rows[i].psi_dom << e->rows[i].psi_sub << e->rows[i].gamma_sup
                  << e->rows[i].gamma_inf;
            out.push_back({keys(owner + "/E" + std::to_string(e->number)), Object_Label("Extremalbildungsvorschrift", e) + of,
                           r.Text()});
        }
        for (const NCHW_LKOM* k = v->lkom_first; k; k = k->next) {
            Fields r;
            r << k->number << k->name << k->rule << k->basis << k->kind << k->combination << k->gamma_set;
            for (int i = 0; i < k->n_rows && k->rows; ++i)
                r << k->rows[i].number << k->rows[i].marker << k->rows[i].psi << k->rows[i].gamma << k->rows[i].factor;
            out.push_back({keys(owner + "/K" + std::to_string(k->number)), Object_Label("Lastkollektiv", k) + of, r.Text()});
        }
        // The count of collectives a rule yields is the generator's, not the person's.
        for (const NCHW_LKOMGEN* g = v->lkomgen_first; g; g = g->next) {
            Fields r;
            r << g->number << g->name << g->standard_factors << g->factor_mode << g->rule_index << g->kind_index
              << g->combination_index << g->opt_without_imperf << g->opt_diff_imperf << g->opt_imperf_pm
              << g->opt_leading_unfav << g->opt_main_comb;
            for (int i = 0; i < g->n_rows && g->rows; ++i)
                r << g->rows[i].entry_kind << g->rows[i].number << g->rows[i].state << g->rows[i].group;
            Factor_Rows(r, g->case_factors, g->n_case_factors);
            Factor_Rows(r, g->action_factors, g->n_action_factors);
            Factor_Rows(r, g->imperf_factors, g->n_imperf_factors);
            out.push_back({keys(owner + "/G" + std::to_string(g->number)),
                           Object_Label("Lastkollektiv-Generierungsvorschrift", g) + of, r.Text()});
        }
    }
    // All the general settings form one object under a fixed key, so any number of changes among
    // them gives a single line.
    const NCHW_GLOBALS& s = Nchw_Globals;
    Fields f;
    f << s.snow_above_1000 << s.steel_rule << s.gamma_g_set << s.service_class << s.gamma_m_standard << s.kmod_standard
      << s.timber_switch4 << s.kdef << s.deflection_standard << s.auto_extr << s.extr_enabled << s.settings_word;
    for (double v : s.gamma_c) f << v;
    for (double v : s.gamma_s) f << v;
    for (double v : s.gamma_m) f << v;
    for (double v : s.kmod) f << v;
    for (double v : s.deflection_limit) f << v;
    out.push_back({"S", "allgemeine Nachweiseinstellungen", f.Text()});
    return out;
}

} // namespace

// The section only decides whether there is a list; the objects come from the global model,
// whichever file it was read from.
std::vector<HOST_OBJECT> Einw_Host_Objects(int section) {
    return section == HOST_EINWIRK_2003 ? Einw_Model_Objects() : std::vector<HOST_OBJECT>{};
}

std::vector<HOST_OBJECT> Nchw_Host_Objects(int section) {
    return section == HOST_NACHWEISE_2003 ? Nchw_Model_Objects() : std::vector<HOST_OBJECT>{};
}

// For example, was holds E1, E2, E3 and now holds E1 with other content, E3 and E4: the result
// names E1 as changed, E4 as new and then E2 as deleted. An empty result means that no difference
// was found.
std::vector<std::string> Host_Objects_Changed(const std::vector<HOST_OBJECT>& was, const std::vector<HOST_OBJECT>& now) {
    std::map<std::string, const HOST_OBJECT*> before;
    // The map points into was, which stays untouched during the call. If a key occurs twice,
    // emplace keeps the first object.
    for (const HOST_OBJECT& o : was) before.emplace(o.key, &o);
    // Only the presence of a key counts; the bool is not read.
    std::map<std::string, bool> still;
    std::vector<std::string> out;
    for (const HOST_OBJECT& o : now) {
        still[o.key] = true;
        const auto it = before.find(o.key);
        if (it == before.end()) out.push_back(o.label + " (neu)");
        else if (it->second->content != o.content) out.push_back(o.label + " (geändert)"_ct);
    }
    for (const HOST_OBJECT& o : was)
        if (!still.count(o.key)) out.push_back(o.label + " (gelöscht)"_ct);
    return out;
}

// The words are lower case so that they fit inside a sentence; a caller that begins a line with
// them sets the capital itself. An unknown section gives an empty string rather than null, so the
// result can go straight into a std::string.
const char* Host_Section_Words(int section) {
    switch (section) {
    case HOST_EINWIRK_2003: return "die Einwirkungen und Lastfälle"_ct;
    case HOST_EINWIRK_ARGS: return "die Vorgaben der Verwaltung der Einwirkungen";
    case HOST_EINWIRK_STATE: return "die Einstellungen der Einwirkungen";
    case HOST_NACHWEISE_2003: return "die Nachweise";
    case HOST_NACHWEISE_ARGS: return "die Vorgaben der Verwaltung der Nachweise";
    case HOST_NACHWEISE_STATE: return "die Einstellungen der Nachweise";
    default: return "";
    }
}
