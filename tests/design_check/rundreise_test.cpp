// A saved joint calculates again as it was saved: each random joint of the independent
// check (every connection type, fastener kind, board material, one and two boards, both
// service classes) is calculated as the window leaves it, saved, read into a new data
// object as a new start of the program reads it (the annex pointers still null), and
// calculated again. A refusal must come back with its codes, an accepted joint with
// every utilisation and every characteristic value of its fastener, bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/fram52_data.h"
#include "app/startup.h"
#include "nad/nad_parameter_set.h"
#include "test_support.h"
#include "zufallsfuge.h"

namespace {

constexpr std::uint32_t kRundreiseSeed = 20261215;  // the joints of the independent check
constexpr int kRundreiseFugen = 600;

// What a calculation leaves for the engineer: refusal codes, the result list, and the
// characteristic values of the fastener that the report prints.
struct Rechenbild {
    int code_verbindung = 0;
    int code_stossbrett = 0;
    double max_ausnutzung = 0.0;
    std::vector<std::string> nachweise;
    std::vector<double> ausnutzungen;
    std::vector<double> kennwerte;
};

void Kennwerte(const VM_KENNWERTE& k, double F_head_Rk, std::vector<double>& out) {
    out = {k.f_h_1_k, k.f_h_2_k, k.M_y_Rk,    k.f_ax_k_1, k.f_ax_k_2, k.f_ax_k_b, k.F_v_Rk,
           k.F_ax_Rk_1, k.F_ax_Rk_2, k.F_ki_Rk, k.R_tu_k,  k.f_head_k, F_head_Rk, k.blech.F_b_Rk};
}

Rechenbild Bild(const FRAM52_DATA& d) {
    Rechenbild b;
    b.code_verbindung = d.code_verbindung;
    b.code_stossbrett = d.code_stossbrett;
    b.max_ausnutzung = d.max_ausnutzung;
    for (const NACHWEIS_ERGEBNIS& e : d.ergebnisse) {
        b.nachweise.push_back(e.name.toStdString());
        b.ausnutzungen.push_back(e.ausnutzung);
    }
    if (d.stoss.stosstyp == 2) Kennwerte(d.erg_vm_beidseitig.kennwerte, d.erg_vm_beidseitig.F_head_Rk, b.kennwerte);
    else if (d.stoss.stosstyp <= 1) Kennwerte(d.erg_vm_einseitig.kennwerte, d.erg_vm_einseitig.F_head_Rk, b.kennwerte);
    return b;
}

// NaN equals NaN here: a value the calculation leaves undefined must stay so.
bool Bitgleich(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i] || (std::isnan(a[i]) && std::isnan(b[i])))) return false;
    return true;
}

std::string Bild_Text(const Rechenbild& b) {
    std::string s = "codes " + std::to_string(b.code_verbindung) + "/" + std::to_string(b.code_stossbrett);
    for (std::size_t i = 0; i < b.nachweise.size(); ++i) {
        char z[120];
        std::snprintf(z, sizeof z, ", %s %.9g", b.nachweise[i].c_str(), b.ausnutzungen[i]);
        s += z;
    }
    s += "; values";
    for (double v : b.kennwerte) {
        char z[32];
        std::snprintf(z, sizeof z, " %.9g", v);
        s += z;
    }
    return s;
}

double Gerundet(double wert, int stellen) {
    const double f = std::pow(10.0, stellen);
    return std::round(wert * f) / f;
}

// The generator's numbers as a user types them and the file keeps them: loads with the
// table's three decimals, the fastener's sizes with the decimals of their file lines (a
// d_1 of 0.65 · d or a head of 2.4 · d is no number a user types).
void Wie_Getippt(FRAM52_DATA& d) {
    for (FUGEN_LASTFALL& lf : d.lastfaelle)
        for (double* k : {&lf.n_yy, &lf.n_xy, &lf.q_y, &lf.m_yy}) *k = Gerundet(*k, 3);
    VM_DATA& vm = d.vm;
    for (double* k : {&vm.d, &vm.d_k, &vm.d_scheibe}) *k = Gerundet(*k, 2);
    for (double* k : {&vm.l, &vm.l_ef}) *k = Gerundet(*k, 3);
    vm.d_1 = Gerundet(vm.d_1, 6);
    for (BEN_SCHRAUBE_DATA* s : {&vm.assy, &vm.spax})
        for (double& w : s->werte) w = Gerundet(w, 3);
}

// The annex pointers as the window sets them, and as a new start has them before the
// input file is read.
void Anhang_Des_Speichers() {
    Act_NAD_EC5 = NAD_Get_EC5();
    Act_NAD_EC3 = NAD_Get_EC3();
    Act_NAD_EC9 = NAD_Get_EC9();
}
void Ohne_Anhang() {
    Act_NAD_EC5 = nullptr;
    Act_NAD_EC3 = nullptr;
    Act_NAD_EC9 = nullptr;
}

} // namespace

TEST(Rundreise, EineGespeicherteFugeRechnetNachDemOeffnenWieVorDemSpeichern) {
    j7test::TempDir ordner;
    std::snprintf(Eingabe_Datei, sizeof Eingabe_Datei, "%s", ordner.file("W12_07.inp").c_str());
    std::snprintf(Vorbemerkungen_Datei, sizeof Vorbemerkungen_Datei, "%s", ordner.file("W12_07.vbm").c_str());
    Zufall z(kRundreiseSeed);
    int gerechnet = 0, abgelehnt = 0;
    std::vector<std::string> fehler;
    for (int i = 0; i < kRundreiseFugen; ++i) {
        const int typ = i % 7;
        Anhang_Des_Speichers();
        auto vorher = std::make_unique<FRAM52_DATA>();
        Zufallsfuge(z, typ, *vorher);
        Wie_Getippt(*vorher);
        vorher->calculate();
        const Rechenbild a = Bild(*vorher);
        ASSERT_EQ(vorher->write_data(), 1);

        // A new start: the data object's defaults, no annex yet, then the file.
        Ohne_Anhang();
        auto nachher = std::make_unique<FRAM52_DATA>();
        ASSERT_EQ(nachher->read_data(), 1) << "joint " << i;
        nachher->calculate();
        const Rechenbild b = Bild(*nachher);

        (a.nachweise.empty() ? abgelehnt : gerechnet)++;
        if (a.code_verbindung != b.code_verbindung || a.code_stossbrett != b.code_stossbrett ||
            a.nachweise != b.nachweise || !Bitgleich(a.ausnutzungen, b.ausnutzungen) ||
            !Bitgleich({a.max_ausnutzung}, {b.max_ausnutzung}) || !Bitgleich(a.kennwerte, b.kennwerte)) {
            char kopf[160];
            std::snprintf(kopf, sizeof kopf, "joint %d: type %d, fastener %d d %.2f, board %d t %.0f: ", i, typ,
                          vorher->vm.typ, vorher->vm.d, vorher->stoss.brett_mat_typ, vorher->stoss.brett_dicke);
            fehler.push_back(kopf + ("saved " + Bild_Text(a) + "\n   opened " + Bild_Text(b)));
        }
    }
    std::printf("round trip: %d joints calculated, %d refused, %zu differ\n", gerechnet, abgelehnt, fehler.size());
    for (std::size_t i = 0; i < fehler.size() && i < 20; ++i) ADD_FAILURE() << fehler[i];
    EXPECT_TRUE(fehler.empty()) << fehler.size() << " joints calculate otherwise after opening";
    // The table covers what it is meant to: most joints calculate.
    EXPECT_GE(gerechnet, 500);
}
