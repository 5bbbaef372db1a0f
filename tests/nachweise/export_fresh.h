#pragma once
// Test base for the export, the timber writers, the update and the print: LkomGenFresh,
// the shipped type file, empty host object tables, the print settings and hooks as the
// library starts, no current objects; the annex's timber record is put back afterwards.
// Small builders for actions, load cases, verifications, rules and collectives.
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "einw_model_fixture.h"
#include "lkomgen_fresh.h"
#include "nad/nad_ec5.h"
#include "nad/nad_parameter_set.h"
#include "nchw_objekte.h"
#include "nchw_print.h"
#include "nchw_update.h"
#include "rmx_env.h"
#include "ttool_strings.h"

// The name blank-padded to n characters, as the records hold it.
inline std::string Pad(const char* s, int n) {
    std::string t(s);
    t.resize(static_cast<size_t>(n), ' ');
    return t;
}

class ExportFresh : public LkomGenFresh {
protected:
    void SetUp() override {
        LkomGenFresh::SetUp();
        privat_ = CurOb_Privat_Datapath();
        Set_CurOb_Privat_Datapath(J7_SOURCE_DIR "/data/private");
        ec5_ = *NAD_Get_EC5();
        Reset();
    }
    void TearDown() override {
        Reset();
        *NAD_Get_EC5() = ec5_;
        Free_Nachweis_Data();
        Set_CurOb_Privat_Datapath(privat_.c_str());
        LkomGenFresh::TearDown();
    }

    static void Reset() {
        for (int i = 0; i < NCHW_OBJECT_TABLES; ++i) Init_Nchw_Object_Table(i, 0);
        cur_object_table = 0;
        Nchw_Print_Settings = NCHW_PRINT_SETTINGS{};
        Set_Nchw_Comment_Printer(nullptr);
        Set_Nchw_View_Hooks(nullptr);
        Free_All_Nachweise();
    }

    // An action of fixed load-duration class (kled_auto 0 unless auto_class).
    static EINW_DATA* Action(const char* name, int kind, int category, int kled, int auto_class = 0) {
        EINW_DATA* e = Einw_Model_Fixture::Action(name, kind, category);
        e->kled = kled;
        e->kled_auto = auto_class;
        return e;
    }
    static EINW_LASTFALL* Case(const char* name, EINW_DATA* action) {
        return Einw_Model_Fixture::Case(name, action, nullptr);
    }

    static NCHW_DATA* Verification(int number, NCHW_TYP* typ, const char* name = "Nachweis") {
        NCHW_DATA* v = New_Nachweis();
        std::snprintf(v->name, sizeof v->name, "%-50s", name);
        v->number = number;
        v->active = 1;
        v->typ = typ;
        v->tree_state = 2;
        if (typ)
            for (int k = 0; k < NCHW_OBJECT_KINDS_MAX; ++k) v->object_mode[k] = typ->object_default_mode[k];
        return v;
    }
    static NCHW_DATA* Verification(int number, int type_id, const char* name = "Nachweis") {
        Read_Nachweis_Def();
        return Verification(number, Find_Nachweis_Typ(type_id), name);
    }

    // A user rule (standard 2) on an action (basis 0) or load-case basis.
    static NCHW_EXTR* Rule(NCHW_DATA* v, int number, const char* name, int basis,
                           std::initializer_list<NCHW_EXTR_ROW> rows, int rule = NCHW_RULE_EUROCODE) {
        NCHW_EXTR* e = New_Extr(v);
        std::snprintf(e->name, sizeof e->name, "%-30s", name);
        e->number = number;
        e->standard = 2;
        e->rule = e->rule_default = rule;
        e->basis = e->basis_default = basis;
        e->kind = e->kind_default = NCHW_KIND_ULTIMATE;
        e->rows = Copy_Rows(rows);
        e->n_rows = static_cast<int>(rows.size());
        ++v->n_extr;
        return e;
    }
    // A collective; rows given as (number, psi, gamma), factor psi x gamma.
    struct Row {
        int number;
        double psi, gamma;
    };
    static NCHW_LKOM* Collective(NCHW_DATA* v, int number, const char* name, std::initializer_list<Row> rows,
                                 int rule = NCHW_RULE_EUROCODE) {
        NCHW_LKOM* k = New_Lkom(v);
        std::snprintf(k->name, sizeof k->name, "%-30s", name);
        k->number = number;
        k->owner = v;
        k->rule = k->rule_default = rule;
        k->kind = k->kind_default = NCHW_KIND_ULTIMATE;
        k->n_rows = static_cast<int>(rows.size());
        k->rows = static_cast<NCHW_LKOM_ROW*>(std::calloc(rows.size() + 1, sizeof(NCHW_LKOM_ROW)));
        int i = 0;
        for (const Row& r : rows) k->rows[i++] = NCHW_LKOM_ROW{r.number, 1, r.psi, r.gamma, r.psi * r.gamma};
        ++v->n_lkom;
        return k;
    }

    static NCHW_EXTR_ROW* Copy_Rows(std::initializer_list<NCHW_EXTR_ROW> rows) {
        auto* p = static_cast<NCHW_EXTR_ROW*>(std::calloc(rows.size() + 1, sizeof(NCHW_EXTR_ROW)));
        int i = 0;
        for (const NCHW_EXTR_ROW& r : rows) p[i++] = r;
        return p;
    }

    // A type made here: no buttons, no object kinds, the given calculation mode.
    static NCHW_TYP Plain_Type(int id, int calc_mode = 1) {
        NCHW_TYP t{};
        std::snprintf(t.name, sizeof t.name, "%-50s", "Testtyp");
        std::snprintf(t.text, sizeof t.text, "%s", "Typ der Tests");
        t.id = id;
        t.calc_mode = calc_mode;
        t.extr_modes = t.lkom_modes = 1;
        t.kind_allowed = 1;
        t.rule_allowed = t.rule_preset = NCHW_RULE_EUROCODE;
        t.char_factor = 1.0;
        return t;
    }

private:
    std::string privat_;
    NAD_EC5_PARAMS ec5_{};
};
