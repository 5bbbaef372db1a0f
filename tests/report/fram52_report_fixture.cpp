#include "fram52_report_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "app/startup.h"
#include "catalogues/mat_typ.h"
#include "clt/clt_access.h"
#include "core_charset.h"
#include "lqt_heading.h"

namespace r3test {

namespace {

FUGEN_LASTFALL Lastfall(int position, int aktiv, double n_yy, double m_yy, double q_y, double n_xy,
                        const QString& name) {
    FUGEN_LASTFALL lf;
    lf.lastart = position;
    lf.aktiv = aktiv ? 2 : 0;
    lf.n_yy = n_yy;
    lf.m_yy = m_yy;
    lf.q_y = q_y;
    lf.n_xy = n_xy;
    lf.name = name;
    return lf;
}

// The six load cases of a joint: the given ones at the positions of their action
// category, the others inactive and empty.
QVector<FUGEN_LASTFALL> Lastfaelle(std::initializer_list<FUGEN_LASTFALL> aktive) {
    QVector<FUGEN_LASTFALL> alle;
    for (int i = 0; i < 6; ++i) alle.push_back(Lastfall(i, 0, 0.0, 0.0, 0.0, 0.0, QString()));
    for (const FUGEN_LASTFALL& lf : aktive) alle[lf.lastart] = lf;
    return alle;
}

void Abstaende(MINDESTABSTAENDE& a, double d) {
    // a1, a2, a3,c, a3,t, a4,t, a4,c at 0° and at 90°, in multiples of d.
    const double f0[6] = {10, 5, 10, 15, 5, 5};
    const double f90[6] = {5, 5, 10, 10, 10, 5};
    double* w = &a.a1_0;
    for (int i = 0; i < 6; ++i) {
        w[i] = f0[i] * d;
        w[6 + i] = f90[i] * d;
    }
}

void Kennwerte(VM_KENNWERTE& k, double d) {
    k.f_h_1_k = 29.62;
    k.f_h_2_k = 20.43;
    k.M_y_Rk = 9495.51;
    k.f_ax_k_1 = 11.24;
    k.f_ax_k_2 = 10.87;
    k.f_ax_k_b = 9.11;
    k.F_v_Rk = 2201.6;
    k.F_ax_Rk_1 = 3912.7;
    k.F_ax_Rk_2 = 3512.2;
    // The thread in each panel: F_ax,k / (f_ax,k d) as the withdrawal rule takes it.
    k.l_ef_1 = 3912.7 / (11.24 * d);
    k.l_ef_2 = 3512.2 / (10.87 * d);
    k.R_tu_k = 11000.0;
    k.F_head_Rk_p = 2650.4;
    k.f_head_k = 13.5;
    Abstaende(k.abst_1, d);
    Abstaende(k.abst_2, d);
    Abstaende(k.abst_b, d);
    k.abst_2.a2_90 = 7 * d;  // panel 2: the second case governs a2 only
}

void BSP_Platte(PLATTE_DATA& p, double& dicke, int linie, int produkt, int quer) {
    p.linie = linie;
    p.produkt = produkt;
    p.benutzerdefiniert = 0;
    p.nkl = 1;
    p.decklage_quer = quer;
    const CLT_LAYUP* a = Bsph_Get_Typ(linie, produkt);
    dicke = a ? a->dicke : 0.0;
}

// Type 0: a floor joint with a plywood board on top, two equal CLT panels, SPAX
// countersunk full-thread screws in two rows with washers, four active load cases
// (one with a moment), remarks of two lines (the second longer than a report line).
void Typ_0(FRAM52_DATA& d) {
    d.platte1_art = d.platte2_art = MAT_BSP;
    BSP_Platte(d.platte1, d.platte1_dicke, 1, 12, 0);
    BSP_Platte(d.platte2, d.platte2_dicke, 1, 12, 0);
    d.stoss.platten_gleich = 1;
    d.stoss.stosstyp = 0;
    d.stoss.reihen = 2;
    d.stoss.a1 = 100.0;
    d.stoss.a2 = 60.0;
    d.stoss.brett_mat_typ = MAT_SPERRHOLZ;
    d.stoss.brett_mat_guete = 3;
    d.stoss.brett_quer = 1;
    // The rows 40 mm from the joint edge (the panels' loaded edge 6 d = 36 mm), the outer
    // row 175 − 40 − 60 = 75 mm from the board's end (12 d = 72 mm across its face grain).
    d.stoss.rand = 40.0;
    d.stoss.brett_breite = 350.0;
    d.stoss.brett_dicke = 27.0;
    d.vm.typ = VM_SPAX_SENKKOPF_VG;
    d.vm.d = 6.0;
    d.vm.l = 100.0;
    d.vm.d_k = 12.0;
    d.vm.l_ef = 88.0;
    d.vm.winkel = 90.0;
    d.vm.unterlegscheibe = 1;
    d.vm.d_scheibe = 20.0;
    d.vm.seileffekt = 1;
    Kennwerte(d.erg_vm_einseitig.kennwerte, 6.0);
    d.lastfaelle = Lastfaelle({
        Lastfall(0, 1, 0.0, 0.0, 1.8, 0.0, QStringLiteral("Eigenlast")),
        Lastfall(1, 1, 0.0, 0.25, 1.2, 0.0, QStringLiteral("Ausbau")),
        Lastfall(2, 1, 0.0, 0.0, 2.0, 0.0, QStringLiteral("Büro Kat. B")),
        Lastfall(4, 1, 4.5, 0.0, 0.0, 8.5, QStringLiteral("Scheibenschub Wind")),
    });
    d.druck.flags = DRUCK_VORBEMERKUNGEN;
    d.druck.vorbemerkungen = QStringLiteral(
        "Deckenstoß Achse B\n"
        "Die Platten sind über dem Unterzug gestoßen; das Stoßbrett wird bündig eingelassen und mit "
        "Vollgewindeschrauben angeschlossen.");
}

// Type 1: board below; a CLT panel and a solid C24 panel; plywood board with cover
// layers along the joint; a fitted bolt with washer and the washer rule; two active
// load cases at the positions 0 and 3, snow above 1000 m.
void Typ_1(FRAM52_DATA& d) {
    d.platte1_art = MAT_BSP;
    BSP_Platte(d.platte1, d.platte1_dicke, 0, 3, 0);
    d.platte2_art = MAT_NADELHOLZ;
    d.platte2_guete = 5;
    d.platte2_dicke = 120.0;
    d.platte2.nkl = 2;
    d.stoss.platten_gleich = 0;
    d.stoss.stosstyp = 1;
    d.stoss.reihen = 1;
    d.stoss.a1 = 150.0;
    d.stoss.brett_mat_typ = MAT_SPERRHOLZ;
    d.stoss.brett_mat_guete = 1;
    d.stoss.brett_quer = 0;
    // The row 50 mm from the joint edge: the loaded edge 4 d = 48 mm of the bolts.
    d.stoss.rand = 50.0;
    d.stoss.brett_breite = 240.0;
    d.stoss.brett_dicke = 30.0;
    d.vm.typ = VM_BOLZEN;
    d.vm.d = 12.0;
    d.vm.guete = 23;
    d.vm.passbolzen = 1;
    d.vm.unterlegscheibe = 1;
    d.vm.d_scheibe = 44.0;
    d.vm.seileffekt = 1;
    Kennwerte(d.erg_vm_einseitig.kennwerte, 12.0);
    d.schnee_ueber_1000 = 1;
    d.lastfaelle = Lastfaelle({
        Lastfall(0, 1, -2.0, 0.0, 3.1, 0.0, QStringLiteral("Dach")),
        Lastfall(3, 1, 0.0, 0.0, 4.25, 0.0, QStringLiteral("Schnee s=3,2")),
    });
}

// Type 2: boards on both faces of softwood; equal CLT panels with different cover-layer
// directions; a user-defined ASSY screw with double thread and countersunk head with a
// pressed washer, alternating on the two boards; two decimals in the load table.
void Typ_2(FRAM52_DATA& d) {
    d.platte1_art = d.platte2_art = MAT_BSP;
    BSP_Platte(d.platte1, d.platte1_dicke, 6, 4, 0);
    BSP_Platte(d.platte2, d.platte2_dicke, 6, 4, 1);
    d.platte1.nkl = 2;
    d.stoss.platten_gleich = 1;
    d.stoss.stosstyp = 2;
    d.stoss.reihen = 3;
    d.stoss.a1 = 80.0;
    d.stoss.a2 = 45.5;
    // The rows 60 mm from the joint edge (panel 2's cover layers across it), the outer
    // row 185 − 60 − 91 = 34 mm from the boards' edge (4 d = 32 mm).
    d.stoss.rand = 60.0;
    d.stoss.brett_mat_typ = MAT_NADELHOLZ;
    d.stoss.brett_mat_guete = 5;
    d.stoss.brett_breite = 370.0;
    d.stoss.brett_dicke = 40.0;
    d.erg_vm_beidseitig.anordnung = 1;
    d.vm.typ = VM_ASSY_BENUTZER;
    d.vm.winkel = 90.0;
    d.vm.vorgebohrt = 1;
    d.vm.douglasie = 1;
    std::snprintf(d.vm.assy.name, sizeof d.vm.assy.name, "ASSY   plus  VG   8x200");
    d.vm.assy.assy_plus = 1;
    d.vm.assy.ints[BS_KOPF] = 0;
    d.vm.assy.ints[BS_GEWINDE] = 3;
    d.vm.assy.ints[BS_SPITZE] = 1;
    d.vm.assy.ints[BS_ROSTFREI] = 1;
    d.vm.assy.ints[BS_SCHEIBE] = 1;
    d.vm.assy.ints[BS_SCHEIBE_ART] = 1;
    d.vm.assy.werte[BS_D] = 8.0;
    d.vm.assy.werte[BS_DK] = 14.5;
    d.vm.assy.werte[BS_D1] = 5.0;
    d.vm.assy.werte[BS_L] = 200.0;
    d.vm.assy.werte[BS_LEF_K] = 60.0;
    d.vm.assy.werte[BS_LEF_S] = 80.0;
    d.vm.assy.werte[BS_DU] = 25.0;
    d.vm.seileffekt = 0;
    Kennwerte(d.erg_vm_beidseitig.kennwerte, 8.0);
    d.druck.nachkommastellen = 2;
    d.lastfaelle = Lastfaelle({
        Lastfall(0, 1, 12.0, -1.5, 0.0, 3.0, QStringLiteral("Wand")),
        Lastfall(1, 1, 6.5, 0.0, 0.0, 0.0, QString()),
        Lastfall(2, 1, 8.0, 0.0, 0.0, 0.0, QStringLiteral("Kategorie C")),
    });
    d.kled_nutzlast_auto = 0;
    d.kled_nutzlast = 3;
}

// Type 3: VOVO 90 connectors in a wall joint of equal CLT panels.
void Typ_3(FRAM52_DATA& d) {
    d.platte1_art = d.platte2_art = MAT_BSP;
    BSP_Platte(d.platte1, d.platte1_dicke, 18, 7, 1);
    BSP_Platte(d.platte2, d.platte2_dicke, 18, 7, 1);
    d.stoss.platten_gleich = 1;
    d.stoss.stosstyp = 3;
    d.stoss.a1 = 400.0;
    d.stoss.fuge = 10.0;
    d.stoss.b_in = 60.0;
    d.erg_slot.F_x_Rk = 12345.6;
    d.lastfaelle = Lastfaelle({
        Lastfall(0, 1, 0.0, 0.0, 0.0, 2.0, QStringLiteral("G")),
        Lastfall(4, 1, 5.0, 0.7, 1.0, 14.0, QStringLiteral("Aussteifung")),
    });
}

// Types 4 and 5: X-fix C connectors.
void Typ_4(FRAM52_DATA& d, int typ) {
    d.platte1_art = d.platte2_art = MAT_BSP;
    BSP_Platte(d.platte1, d.platte1_dicke, 2, 5, 0);
    BSP_Platte(d.platte2, d.platte2_dicke, 2, 9, 0);
    d.stoss.platten_gleich = 0;
    d.stoss.stosstyp = typ;
    d.stoss.a1 = 600.0;
    d.erg_xfix.F_x_Rk = 18400.0;
    d.erg_xfix.F_y_Rk = 9200.0;
    d.erg_xfix.t_rest = 38.0;
    d.lastfaelle = Lastfaelle({
        Lastfall(0, 1, 3.0, 0.2, 1.0, 6.0, QStringLiteral("G")),
        Lastfall(2, 1, 2.0, 0.0, 0.0, 4.0, QStringLiteral("Q")),
    });
}

// Type 6: user-defined SPAX screws crossed at 45°, equal CLT panels.
void Typ_6(FRAM52_DATA& d) {
    d.platte1_art = d.platte2_art = MAT_BSP;
    BSP_Platte(d.platte1, d.platte1_dicke, 13, 10, 0);
    BSP_Platte(d.platte2, d.platte2_dicke, 13, 10, 0);
    d.stoss.platten_gleich = 1;
    d.stoss.stosstyp = 6;
    d.stoss.a1 = 250.0;
    d.vm.typ = VM_SPAX_BENUTZER;
    d.vm.winkel = 45.0;
    std::snprintf(d.vm.spax.name, sizeof d.vm.spax.name, "SPAX\tVG 8x240  ");
    d.vm.spax.ints[BS_KOPF] = 1;
    d.vm.spax.ints[BS_GEWINDE] = 0;
    d.vm.spax.ints[BS_SPITZE] = 2;
    d.vm.spax.werte[BS_D] = 8.0;
    d.vm.spax.werte[BS_DK] = 10.0;
    d.vm.spax.werte[BS_D1] = 5.4;
    d.vm.spax.werte[BS_L] = 240.0;
    d.vm.spax.werte[BS_LEF_S] = 110.0;
    d.vm.seileffekt = 0;
    Kennwerte(d.erg_vgs.kennwerte, 8.0);
    d.lastfaelle = Lastfaelle({
        Lastfall(0, 1, 1.0, 0.0, 2.5, 7.0, QStringLiteral("G")),
        Lastfall(4, 1, 0.0, 0.0, 0.0, 12.0, QStringLiteral("W")),
    });
}

std::vector<MESSAGE_BOX>& Gezeigt() {
    static std::vector<MESSAGE_BOX> boxes;
    return boxes;
}

void Merken(const MESSAGE_BOX& box) { Gezeigt().push_back(box); }

} // namespace

Position::Position() {
    Aktivieren();
    std::snprintf(Bauteilkennung, sizeof Bauteilkennung, "W12");
    Positions_Titel = QStringLiteral("Position 7: Deckenstoß Achse B");
    Act_NAD_EC5 = &ec5;
    Act_NAD_EC3 = nullptr;
}

Position::~Position() {
    Act_NAD_EC5 = nullptr;
    Act_NAD_EC3 = nullptr;
}

void Position::Aktivieren() const { std::snprintf(Lqt_Datei, sizeof Lqt_Datei, "%s", lqt().c_str()); }

std::unique_ptr<FRAM52_DATA> Stoss(int stosstyp) {
    auto d = std::make_unique<FRAM52_DATA>();
    d->vm.seileffekt = 0;
    switch (stosstyp) {
    case 1: Typ_1(*d); break;
    case 2: Typ_2(*d); break;
    case 3: Typ_3(*d); break;
    case 4:
    case 5: Typ_4(*d, stosstyp); break;
    case 6: Typ_6(*d); break;
    default:
        Typ_0(*d);
        d->stoss.stosstyp = stosstyp;
        break;
    }
    return d;
}

std::string Bericht(FRAM52_DATA& d, const Position& position, bool mit_ergebnissen) {
    position.Aktivieren();
    std::remove(position.lqt().c_str());
    if (d.makeLqtFiles(mit_ergebnissen) != 0) return "<-1>";
    return j7test::Read_File(position.lqt());
}

std::vector<std::string> Textzeilen(const std::string& bytes) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        if (end > start && bytes[start] == ' ') out.push_back(bytes.substr(start + 1, end - start - 1));
        start = end + 1;
    }
    return out;
}

bool Hat_Zeile(const std::string& bytes, const std::string& line) {
    for (const std::string& l : Textzeilen(bytes))
        if (l == line) return true;
    return false;
}

void Expect_Golden(const std::string& actual, const std::string& name) {
    const std::string path = std::string(J7_TEST_DATA_DIR) + "/fram52/" + name;
    if (std::getenv("J7_WRITE_GOLDEN")) {
        ASSERT_TRUE(j7test::Write_File(path, actual)) << path;
        return;
    }
    const std::string golden = j7test::Read_File(path);
    ASSERT_FALSE(golden.empty()) << "no golden file " << path;
    if (actual == golden) return;
    // Name the first line that differs rather than the whole report.
    size_t start = 0;
    int zeile = 1;
    while (true) {
        const size_t a = actual.find('\n', start);
        const size_t g = golden.find('\n', start);
        const std::string la = actual.substr(start, a == std::string::npos ? std::string::npos : a - start);
        const std::string lg = golden.substr(start, g == std::string::npos ? std::string::npos : g - start);
        if (la != lg || a != g || a == std::string::npos) {
            ADD_FAILURE() << "differs from " << path << " in line " << zeile << ":\n  written: " << la
                          << "\n  golden:  " << lg;
            return;
        }
        start = a + 1;
        ++zeile;
    }
}

Meldungen::Meldungen() {
    Gezeigt().clear();
    Set_Message_Box_Hook(&Merken);
}

Meldungen::~Meldungen() { Set_Message_Box_Hook(nullptr); }

std::vector<std::string> Meldungen::texte() const {
    std::vector<std::string> out;
    for (const MESSAGE_BOX& b : Gezeigt()) out.push_back((b.title + "|" + b.text).toStdString());
    return out;
}

} // namespace r3test
