#pragma once
// Test base for the selection tables and everything built on them: an empty action
// model (EinwFresh), empty selection tables, no factor records, no standard factor
// tables, no verifications, the rule builders' flags cleared, the built-in factor tables
// and the default general settings; afterwards the factor tables, the general
// verification settings, the bridge rule switch and the bridge factor routine as they
// were before (whatever earlier tests of the process left).
#include <vector>

#include "anwendung_faktoren.h"
#include "faktoren_tabellen.h"
#include "einw_fresh.h"
#include "extr_tabellen.h"
#include "lastauswahl.h"
#include "lf_faktoren.h"
#include "nchw_data.h"
#include "nchw_globals.h"
#include "nchw_verwaltung.h"
#include "standard_lf_faktoren.h"

// The values of every factor table.
inline std::vector<std::vector<double>> Factor_Table_Values() {
    std::vector<std::vector<double>> values;
    int count = 0;
    const NCHW_FAKTOR_TABELLE* t = Faktor_Tabellen(&count);
    for (int i = 0; i < count; ++i) values.emplace_back(t[i].values, t[i].values + t[i].n_values);
    return values;
}
inline void Set_Factor_Table_Values(const std::vector<std::vector<double>>& values) {
    int count = 0;
    const NCHW_FAKTOR_TABELLE* t = Faktor_Tabellen(&count);
    for (int i = 0; i < count && i < static_cast<int>(values.size()); ++i)
        Set_Faktor_Tabelle(t[i].name, values[static_cast<size_t>(i)].data(), t[i].n_values);
}
// Taken while the test program starts, before any test changes a table.
inline const std::vector<std::vector<double>> kBuiltInFactorTables = Factor_Table_Values();

class SelFresh : public EinwFresh {
protected:
    void SetUp() override {
        EinwFresh::SetUp();
        tables_ = Factor_Table_Values();
        Set_Factor_Table_Values(kBuiltInFactorTables);
        globals_ = Nchw_Globals;
        Nchw_Globals = Nchw_Globals_Defaults();
        regel_ = Faktoren_Regelschalter;
        fct_ = Set_Nchw_Anwendung_Faktoren_Fct(nullptr);
        Reset();
    }
    void TearDown() override {
        Reset();
        Nchw_Globals = globals_;
        Set_Factor_Table_Values(tables_);
        Faktoren_Regelschalter = regel_;
        Set_Nchw_Anwendung_Faktoren_Fct(fct_);
        EinwFresh::TearDown();
    }

private:
    static void Reset() {
        Free_All_Nachweise();
        Init_Sel_Einw(0);
        Init_Sel_Ordner(0);
        Init_Sel_Lastfall(0);
        Init_Sel_Imperf(0);
        Lastauswahl.max_alt_group = 10;
        Clear_Standard_Faktor_Tables();
        Load_LF_Faktoren(nullptr);
        LF_Faktoren_Edit = LF_FAKTOREN_EDIT{};
        Set_Extr_Silence(0);
        Set_Extr_Lowland_Mode(0);
    }

    std::vector<std::vector<double>> tables_;
    NCHW_GLOBALS globals_{};
    int regel_ = -1;
    NCHW_ANWENDUNG_FAKTOREN_FCT fct_ = nullptr;
};
