#pragma once
// A joint with its six load cases for the tests of the combinations and the calculation.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ctext_convert.h"
#include "app/fram52_data.h"
#include "design/kombi_tabelle.h"

namespace {

// A data object on the heap (it is large) holding six inactive load cases, one per
// position, with zero forces; imposed loads of class 2 chosen automatically.
inline std::unique_ptr<FRAM52_DATA> Neue_Fuge() {
    auto d = std::make_unique<FRAM52_DATA>();
    d->lastfaelle.resize(6);
    for (int i = 0; i < 6; ++i) {
        d->lastfaelle[i].lastart = i;
        d->lastfaelle[i].aktiv = 0;
    }
    d->kled_nutzlast_auto = 1;
    d->kled_nutzlast = 2;
    d->schnee_ueber_1000 = 0;
    return d;
}

// Makes the load case at pos active with these characteristic forces (as the load table
// marks a checked row: 2).
inline void Lastfall(FRAM52_DATA& d, int pos, double n_yy, double n_xy = 0.0, double q_y = 0.0, double m_yy = 0.0) {
    FUGEN_LASTFALL& lf = d.lastfaelle[pos];
    lf.aktiv = 2;
    lf.n_yy = n_yy;
    lf.n_xy = n_xy;
    lf.q_y = q_y;
    lf.m_yy = m_yy;
}

// One filed combination as the tests expect it: text (UTF-8, as the user reads it) and
// the design force n_yy,d.
struct Kombi {
    std::string text;
    double n_yy_d;
};

// One group of the table: its class and its combinations in filing order.
struct Gruppe {
    int kled;
    std::vector<Kombi> kombis;
};

// Core text -> UTF-8 for readable comparisons.
inline std::string Utf8(const char* core) { return CText_to_QString(core).toStdString(); }

// The table as groups of (text, n_yy,d); active groups and places only, in table order.
inline std::vector<Gruppe> Tabelle(const LAST_KOMBI_TABELLE& t) {
    std::vector<Gruppe> out;
    for (int g = 0; g < KOMBI_GRUPPEN; ++g) {
        if (t.gruppe[g].aktiv == 0) continue;
        Gruppe gr{t.gruppe[g].kled, {}};
        for (int s = 0; s < KOMBI_SLOTS; ++s) {
            const LAST_KOMBI& k = t.gruppe[g].kombi[s];
            if (k.aktiv == 0) continue;
            gr.kombis.push_back({Utf8(Get_Kombination_Text(t, g, s, 1000)), k.n_yy_d});
        }
        out.push_back(gr);
    }
    return out;
}

// Expects the table to hold exactly these groups, combinations, texts and forces.
inline void Erwarte_Tabelle(const LAST_KOMBI_TABELLE& t, const std::vector<Gruppe>& soll) {
    const std::vector<Gruppe> ist = Tabelle(t);
    ASSERT_EQ(ist.size(), soll.size()) << "groups";
    for (size_t g = 0; g < soll.size(); ++g) {
        EXPECT_EQ(ist[g].kled, soll[g].kled) << "group " << g;
        ASSERT_EQ(ist[g].kombis.size(), soll[g].kombis.size()) << "group " << g;
        for (size_t s = 0; s < soll[g].kombis.size(); ++s) {
            EXPECT_EQ(ist[g].kombis[s].text, soll[g].kombis[s].text) << "group " << g << " slot " << s;
            EXPECT_NEAR(ist[g].kombis[s].n_yy_d, soll[g].kombis[s].n_yy_d, 1e-9) << "group " << g << " slot " << s;
        }
    }
}

} // namespace
