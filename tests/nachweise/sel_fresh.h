#pragma once
// Test base for the selection tables and everything built on them: an empty action
// model (EinwFresh), empty selection tables, no factor records, no standard factor
// tables, no verifications, the rule builders' flags cleared and the default general
// settings (the factor tables start built-in before every case); afterwards the general
// verification settings, the bridge rule switch and the bridge factor routine as they
// were before.
#include "anwendung_faktoren.h"
#include "einw_fresh.h"
#include "extr_tabellen.h"
#include "lastauswahl.h"
#include "lf_faktoren.h"
#include "nchw_data.h"
#include "nchw_globals.h"
#include "nchw_verwaltung.h"
#include "standard_lf_faktoren.h"

class SelFresh : public EinwFresh {
protected:
    void SetUp() override {
        EinwFresh::SetUp();
        globals_ = Nchw_Globals;
        Nchw_Globals = Nchw_Globals_Defaults();
        regel_ = Faktoren_Regelschalter;
        fct_ = Set_Nchw_Anwendung_Faktoren_Fct(nullptr);
        Reset();
    }
    void TearDown() override {
        Reset();
        Nchw_Globals = globals_;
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

    NCHW_GLOBALS globals_{};
    int regel_ = -1;
    NCHW_ANWENDUNG_FAKTOREN_FCT fct_ = nullptr;
};
