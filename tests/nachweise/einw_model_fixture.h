#pragma once
// A small action model for the tests: two actions, five folders (one additive folder
// holding two folders of bridge type 7 — one bridge-specific, one split section-wise —
// and a folder of bridge type 21 below the first; an alternative folder of the first
// action), eight load cases and two imperfections.
//
//   A1 "Eigengewicht" (kind 1)            A2 "Verkehr" (kind 2, category 4)
//     L1                                    F1 additiv
//     F5 alternativ: L8                       F2 bridge type 7 (code 108): L2, L6
//                                               F4 bridge type 21 (code 122): L4
//                                             F3 aufteilen, subtype 7 (code 108): L3
//                                             L5 (in F1)
//   without action: L7 (type 2, group 3)
#include <cstdio>
#include <string>

#include "einw_config.h"
#include "einwirk_2003.h"
#include "einwirk_state_args.h"
#include "einwirkungen.h"
#include "ttool_strings.h"

struct Einw_Model_Fixture {
    EINW_DATA* a1;
    EINW_DATA* a2;
    EINW_ORDNER* f1;
    EINW_ORDNER* f2;
    EINW_ORDNER* f3;
    EINW_ORDNER* f4;
    EINW_ORDNER* f5;
    EINW_LASTFALL* l[9];  // l[1] .. l[8]
    EINW_IMPERF* i1;
    EINW_IMPERF* i2;

    static void Set_Name(char* field, int width, const char* name) {
        Copy_String_Bounded(field, name, static_cast<unsigned>(width + 1));
        Pad_To_Length(field, width);
    }

    static EINW_DATA* Action(const char* name, int kind, int category) {
        int number = Next_Einwirkung_Nummer();
        EINW_DATA* e = New_Einwirkung();
        Set_Name(e->name, EINW_NAME_LEN, name);
        e->id = Next_Einwirkung_Id();
        e->number = number;
        e->kind = kind;
        e->category = category;
        return e;
    }

    static EINW_ORDNER* Folder(const char* name, EINW_DATA* action, EINW_ORDNER* parent, int kind, int subtype) {
        EINW_ORDNER* o = New_Lastfallordner();
        Set_Name(o->name, EINW_ORDNER_NAME_LEN, name);
        o->action = action;
        o->parent = parent;
        o->kind = kind;
        o->subtype = subtype;
        return o;
    }

    static EINW_LASTFALL* Case(const char* name, EINW_DATA* action, EINW_ORDNER* folder) {
        int number = Next_Lastfall_Nummer();
        EINW_LASTFALL* lf = New_Lastfall();
        Set_Name(lf->name, EINW_NAME_LEN, name);
        lf->id = Next_Lastfall_Id();
        lf->number = number;
        lf->action = action;
        lf->folder = folder;
        lf->type = 1;
        lf->group = 1;
        return lf;
    }

    // The actions' three sections as j7-einw writes them for the model as it stands, with
    // the arguments given (the defaults for null).
    static std::string Sections(const EINW_ARGS* args = nullptr) {
        EINW_CONFIG config{};
        Get_Einw_Config(&config);
        std::FILE* f = std::tmpfile();
        if (!f) return std::string();
        Write_Einwirk_2003(f);
        Write_Einwirk_Args(f, args);
        Write_Einwirk_State(f, &config);
        std::string out(static_cast<size_t>(std::ftell(f)), '\0');
        std::rewind(f);
        out.resize(std::fread(out.data(), 1, out.size(), f));
        std::fclose(f);
        return out;
    }

    // Three actions "Eigengewicht", "Nutzlast Wohnen" and "Schnee" with one load case each
    // ("LF 1" to "LF 3"): their sections as j7-einw writes them (content), and as another
    // actions manager writes them after renaming the second "Nutzlast Buero" and deleting
    // the third with its load case (other; with selects, its selection is the first
    // action). The model is empty afterwards.
    static void Three_Actions_Changed_Elsewhere(std::string* content, std::string* other, bool selects = false) {
        EINW_DATA* g = Action("Eigengewicht", EINW_KIND_STAENDIG, 0);
        EINW_DATA* q = Action("Nutzlast Wohnen", EINW_KIND_VERAENDERLICH, 1);
        EINW_DATA* w = Action("Schnee", EINW_KIND_VERAENDERLICH, 3);
        Case("LF 1", g, nullptr);
        Case("LF 2", q, nullptr);
        EINW_LASTFALL* snow = Case("LF 3", w, nullptr);
        *content = Sections();
        Set_Name(q->name, EINW_NAME_LEN, "Nutzlast Buero");
        Remove_Lastfall(snow);
        Remove_Einwirkung(w);
        EINW_ARGS theirs = EINW_ARGS_DEFAULT;
        if (selects) theirs.cur_action_id = g->id;
        *other = Sections(&theirs);
        Free_All_Einwirkungen();
    }

    static EINW_IMPERF* Imperf(const char* name) {
        int number = Next_Imperf_Nummer();
        EINW_IMPERF* im = New_Imperfektion();
        Set_Name(im->name, EINW_NAME_LEN, name);
        im->id = Next_Imperf_Id();
        im->number = number;
        im->type = 1;
        return im;
    }

    Einw_Model_Fixture() {
        a1 = Action("Eigengewicht", EINW_KIND_STAENDIG, 0);
        a2 = Action("Verkehr", EINW_KIND_VERAENDERLICH, 4);
        f1 = Folder("Verkehr gesamt", a2, nullptr, EINW_ORDNER_ADDITIV, 0);
        f2 = Folder("Stuetzensenkung", a2, f1, EINW_ORDNER_BRUECKE, 7);
        f3 = Folder("Senkung abschnittsweise", a2, f1, EINW_ORDNER_AUFTEILEN, 7);
        f4 = Folder("Eisenbahn", a2, f2, EINW_ORDNER_BRUECKE, 21);
        f5 = Folder("Ausbau", a1, nullptr, EINW_ORDNER_ALTERNATIV, 0);
        l[0] = nullptr;
        l[1] = Case("  Eigengewicht", a1, nullptr);
        l[2] = Case("Senkung Achse 2", a2, f2);
        l[3] = Case("Senkung Achse 3", a2, f3);
        l[4] = Case("LM71", a2, f4);
        l[5] = Case("Restflaeche", a2, f1);
        l[6] = Case("Senkung Achse 4", a2, f2);
        l[7] = Case("frei", nullptr, nullptr);
        l[7]->type = 2;
        l[7]->group = 3;
        l[8] = Case("Estrich", a1, f5);
        i1 = Imperf("Vorkruemmung");
        i2 = Imperf("Eigenform 1");
    }
};
