#pragma once
// Test base for the verification library: every test starts without verifications and
// types, with the settings and the configuration the library starts with, and leaves
// the general settings, the configuration, the factor tables and the private data
// folder as it found them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "faktoren_tabellen.h"
#include "lkom_limits.h"
#include "nachweis_val.h"
#include "nchw_config.h"
#include "nchw_data.h"
#include "nchw_globals.h"
#include "nchw_typ_tree.h"
#include "platform_record.h"
#include "rmx_env.h"

// No verifications and no types; the settings, limits, switches and configuration the
// library starts with.
inline void Nchw_Library_As_It_Starts() {
    Free_Nachweis_Data();
    Free_Nachweis_Typ_Tree();
    platform::Clear_Recorded_Calls();
    Nchw_Globals = Nchw_Globals_Defaults();
    Lkom_Limits = LKOM_LIMITS{};
    Lkom_Option_Defaults = LKOM_OPTIONS{};
    Set_Nachweis_Def_Name(nullptr);
    Set_Nachweis_Val_Name(nullptr);
    Set_Nchw_Help_Key("XNCHW_GLOBAL");
    Set_Lkom_Program_Limit(-1, "");
    Enable_Nchw_Comments(0);
    Set_Auto_LkomGen(0);
}

class NchwFresh : public ::testing::Test {
protected:
    void SetUp() override {
        globals_ = Nchw_Globals;
        Get_Nchw_Config(&config_);
        privat_ = CurOb_Privat_Datapath();
        int count = 0;
        const NCHW_FAKTOR_TABELLE* t = Faktor_Tabellen(&count);
        for (int i = 0; i < count; ++i) tables_.emplace_back(t[i].values, t[i].values + t[i].n_values);
        Nchw_Library_As_It_Starts();
    }
    void TearDown() override {
        Free_Nachweis_Data();
        Free_Nachweis_Typ_Tree();
        Nchw_Globals = globals_;
        Set_Nchw_Config(&config_);
        Set_CurOb_Privat_Datapath(privat_.c_str());
        int count = 0;
        const NCHW_FAKTOR_TABELLE* t = Faktor_Tabellen(&count);
        for (int i = 0; i < count; ++i)
            Set_Faktor_Tabelle(t[i].name, tables_[static_cast<size_t>(i)].data(), t[i].n_values);
    }

    // The shipped type file.
    static void Use_Shipped_Types() { Set_CurOb_Privat_Datapath(J7_SOURCE_DIR "/data/private"); }

private:
    NCHW_GLOBALS globals_;
    NCHW_CONFIG config_{};
    std::string privat_;
    std::vector<std::vector<double>> tables_;
};
