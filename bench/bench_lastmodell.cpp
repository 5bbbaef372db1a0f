#include "bench_lastmodell.h"

#include <cstdio>

#include "foundation/counted_alloc.h"
#include "foundation/ttool_strings.h"
#include "nachweise/einw_host_run.h"
#include "nachweise/einw_lookup.h"
#include "nachweise/einwirkungen.h"
#include "nachweise/host_file.h"
#include "nachweise/lastauswahl.h"
#include "nachweise/lkomgen_state.h"
#include "nachweise/nchw_data.h"
#include "nachweise/nchw_host.h"
#include "nachweise/nchw_typ.h"

namespace {

template <class T>
void Name(T* object, int width, const char* text, int number) {
    char name[64];
    std::snprintf(name, sizeof name, "%s %d", text, number);
    Copy_String_Bounded(object->name, name, static_cast<unsigned>(width + 1));
    Pad_To_Length(object->name, width);
}

char* Anmerkung(int number) {
    constexpr size_t groesse = 64;
    auto* a = static_cast<char*>(Dbg_Malloc(__FILE__, __LINE__, "null", groesse));
    if (a) std::snprintf(a, groesse, "Laststellung %d, siehe Plan", number);
    return a;
}

EINW_LASTFALL* Lastfall(int number, EINW_DATA* action, EINW_ORDNER* folder) {
    EINW_LASTFALL* lf = New_Lastfall();
    if (!lf) return nullptr;
    Name(lf, EINW_NAME_LEN, "Laststellung", number);
    lf->id = number;
    lf->number = number;
    lf->type = 1;
    lf->group = 1;
    lf->action = number % 97 == 0 ? nullptr : action;
    lf->folder = lf->action ? folder : nullptr;
    if (number % 10 == 0) lf->annotation = Anmerkung(number);
    return lf;
}

// One verification of type 500 with the standard generation rule, as a new verification
// gets it, but for one switch; false when the type file has no such type.
bool Nachweis_Mit_Vorschrift() {
    Free_All_Nachweise();
    if (!Read_Nachweis_Def()) return false;
    NCHW_TYP* t = Find_Nachweis_Typ(500);
    if (!t) return false;
    NCHW_DATA* v = New_Nachweis();
    if (!v) return false;
    Copy_String_Bounded(v->name, t->name, sizeof v->name);
    Pad_To_Length(v->name, NCHW_NAME_LEN);
    v->number = 1;
    v->typ = t;
    for (int i = 0; i < NCHW_OPTION_VALUES; ++i) v->option_value[i] = t->buttons[i].preset;
    v->active = 1;
    for (int k = 0; k < NCHW_OBJECT_KINDS_MAX; ++k) v->object_mode[k] = k < t->n_object_kinds ? t->object_default_mode[k] : 0;
    v->tree_state = 2;
    Build_Lastauswahl_Tables(0);
    NCHW_LKOMGEN* g = New_Standard_LkomGen(v);
    if (!g) return false;
    // Without "at least one load case of the leading action acts unfavourably": the
    // leading actions' load cases lie far up the table, and the run would examine its
    // bound of states (four million) before it found one; so it ends at the bound on the
    // collectives, 3,001, after a few thousand states, as a rule of a large model does.
    g->opt_leading_unfav = 0;
    return true;
}

} // namespace

void Bench_Lastmodell(int lastfaelle) {
    Free_All_Einwirkungen();
    EINW_DATA* action = nullptr;
    EINW_ORDNER* alternativ = nullptr;
    EINW_ORDNER* additiv = nullptr;
    int actions = 0;
    for (int n = 1; n <= lastfaelle; ++n) {
        const int k = (n - 1) % 10;
        if (k == 0) {
            action = New_Einwirkung();
            if (!action) return;
            ++actions;
            Name(action, EINW_NAME_LEN, actions == 1 ? "Eigengewicht" : "Verkehr", actions);
            action->id = action->number = actions;
            action->kind = actions == 1 ? EINW_KIND_STAENDIG : EINW_KIND_VERAENDERLICH;
            action->category = actions == 1 ? 0 : 1 + actions % 11;
            action->tree_state = actions % 3 == 0 ? 0 : 2;
            alternativ = New_Lastfallordner();
            additiv = New_Lastfallordner();
            if (!alternativ || !additiv) return;
            Name(alternativ, EINW_ORDNER_NAME_LEN, "Spuren", actions);
            alternativ->kind = EINW_ORDNER_ALTERNATIV;
            alternativ->action = action;
            alternativ->tree_state = 2;
            Name(additiv, EINW_ORDNER_NAME_LEN, "Spur mit Zusatzlast", actions);
            additiv->kind = EINW_ORDNER_ADDITIV;
            additiv->action = action;
            additiv->parent = alternativ;
        }
        if (!Lastfall(n, action, k < 4 ? nullptr : k < 7 ? alternativ : additiv)) return;
    }
    for (int i = 1; i <= 5; ++i) {
        EINW_IMPERF* im = New_Imperfektion();
        if (!im) return;
        Name(im, EINW_NAME_LEN, "Vorverformung", i);
        im->id = im->number = i;
        im->type = 1;
        im->eccentricity = 0.002 * i;
    }
    Einw_Model.einw_id = actions;
    Einw_Model.lastfall_id = lastfaelle;
    Einw_Model.imperf_id = 5;
    Set_Altgroup_Text(0, "Wind");
    Set_Altgroup_Text(1, "Schnee");
    Set_Altgroup_Text(2, "Temperatur");
}

std::string Bench_Host_Datei(int lastfaelle, bool vorschrift) {
    Bench_Lastmodell(lastfaelle);
    if (!vorschrift) Free_All_Nachweise();
    else if (!Nachweis_Mit_Vorschrift()) return {};
    // The settings j7-einw gives a file it writes first.
    Set_Einw_Host_Settings();
    HOST_WRITER writers[HOST_SECTION_COUNT];
    Set_Einw_Host_Writers(writers, nullptr);
    HOST_WRITER nachweise[HOST_SECTION_COUNT];
    Set_Nchw_Host_Writers(nachweise, nullptr);
    for (int s : {HOST_NACHWEISE_2003, HOST_NACHWEISE_ARGS, HOST_NACHWEISE_STATE}) writers[s] = nachweise[s];
    HOST_FILE leer;
    Take_Host_File_Bytes(leer, std::string());
    std::string bytes;
    if (!Compose_Host_File(leer, writers, &bytes)) bytes.clear();
    return bytes;
}
