/*
 * Test support for writing and comparing FRAM52_DATA objects. A Position points the program's
 * global file paths at its own input and remarks files, Befuellen loads an object with known
 * values, and Geschrieben writes such an object and returns the text of the resulting input file.
 * Erwarte_Gespeichertes_Gleich is the counterpart of Befuellen: it compares two objects field by
 * field, so a field added to one of the two functions belongs in the other as well. Meldungen
 * records message boxes through a global hook, and the catalogue versions are global too, so tests
 * using these helpers share state within the process.
 */
#include "fram52_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "app/startup.h"
#include "catalogues/vm_katalog.h"

namespace fram52test {

namespace {

// The hook is a free function without a context argument, so the recorded boxes live in one
// function-local static, created on first use and shared by all Meldungen objects.
std::vector<MESSAGE_BOX>& Gezeigt() {
    static std::vector<MESSAGE_BOX> boxes;
    return boxes;
}

void Merken(const MESSAGE_BOX& box) { Gezeigt().push_back(box); }

void Schicht(CLT_LAYER& s, int richtung, int typ, int guete, double d) {
    s.richtung = richtung;
    s.mat_typ = typ;
    s.mat_guete = guete;
    s.d = d;
}

// Derives 16 distinct numbers from one base, so that a swapped index or a mix-up of two screws
// shows up. With basis 10, ints run from 10 to 17 and werte from 10.125 to 11.0 in steps of 0.125,
// which binary doubles hold exactly. A name longer than the field is cut, but stays terminated.
void Schraube(BEN_SCHRAUBE_DATA& s, const char* name, int basis) {
    std::snprintf(s.name, sizeof(s.name), "%s", name);
    for (int i = 0; i < 8; ++i) s.ints[i] = basis + i;
    for (int i = 0; i < 8; ++i) s.werte[i] = basis + 0.125 * (i + 1);
}

} // namespace

Position::Position() { Aktivieren(); }

// Copies this object's paths into the global buffers; the object itself stays unchanged, hence
// const. The buffers hold one pair of paths, so with several Positions the one activated last
// wins, and an earlier one needs another call before it is used again. A path longer than its
// buffer is truncated.
void Position::Aktivieren() const {
    std::snprintf(Eingabe_Datei, sizeof(Eingabe_Datei), "%s", inp().c_str());
    std::snprintf(Vorbemerkungen_Datei, sizeof(Vorbemerkungen_Datei), "%s", vbm().c_str());
}

// Empties the shared list before hooking in, so each recording starts without boxes from an
// earlier test.
Meldungen::Meldungen() {
    Gezeigt().clear();
    Set_Message_Box_Hook(&Merken);
}

// Removes the hook but keeps the recorded boxes. There is a single hook, not a stack: destroying
// an inner Meldungen also ends the recording of an outer one, so use one at a time.
Meldungen::~Meldungen() { Set_Message_Box_Hook(nullptr); }

// Refers to the shared list, not to a copy: it grows with further boxes and is emptied when the
// next Meldungen is constructed.
const std::vector<MESSAGE_BOX>& Meldungen::boxes() const { return Gezeigt(); }

std::vector<std::string> Meldungen::texte() const {
    std::vector<std::string> out;
    for (const MESSAGE_BOX& b : Gezeigt()) out.push_back(b.text.toStdString());
    return out;
}

// Taking a reference to an array of exactly 9 ints makes the compiler reject a shorter or longer
// list. The position decides the catalogue: v[0] goes to the nails, v[3] to Spax S VG, v[8] to the
// special nails. The catalogues are global and nothing here restores them, so the versions stay in
// force for later tests.
void Katalog_Versionen_Setzen(const int (&v)[9]) {
    VM_KATALOG* tabellen[9] = {&Ec5_Nagel_Katalog,          &Ec5_Klammer_Katalog,        &Ec5_Schraube_Katalog,
                               &Ec5_Spax_S_VG_Katalog,      &Ec5_Spax_S_TG_Katalog,      &Ec5_Spax_T_TG_Katalog,
                               &Ec5_Assy_Plus_VG_Z_Katalog, &Ec5_Assy_Plus_VG_S_Katalog, &Ec5_Sondernagel_Katalog};
    for (int i = 0; i < 9; ++i) tabellen[i]->version = v[i];
}

std::unique_ptr<FRAM52_DATA> Neues_Objekt() { return std::make_unique<FRAM52_DATA>(); }

void Befuellen(FRAM52_DATA& d) {
    d.schnee_ueber_1000 = 1;
    d.kled_nutzlast_auto = 0;
    d.kled_nutzlast = 3;
    d.reserve_int_1 = 7;
    d.reserve_int_2 = 8;
    // Negative here, as is wert_p further down, so a lost sign is noticed.
    d.platte1_art = -10;
    d.platte1_guete = 4;
    d.platte2_art = 2;
    d.platte2_guete = 6;
    // The stored thickness is independent of the layers: 100.5 here against 5 x 20 = 100 in the
    // layup below, and 160.25 against 40 + 20 + 40 = 100 for the second plate. A value recomputed
    // from the layers would therefore fail the comparison.
    d.platte1_dicke = 100.5;
    d.platte2_dicke = 160.25;
    d.erg_vm_beidseitig.anordnung = 1;

    d.druck.flags = 0x2B;
    d.druck.schnitt_breite = 16.5;
    d.druck.schnitt_hoehe = 11.25;
    d.druck.grundriss_breite = 17.75;
    d.druck.grundriss_hoehe = 12.125;
    // Line breaks and non-ASCII letters are deliberate parts of the value: the comparison fails if
    // lines are lost or the encoding changes.
    d.druck.vorbemerkungen = QString::fromUtf8("Bemerkung zur Fuge\nzweite Zeile mit Umlaut äöüß\ndritte Zeile");

    d.platte1.nkl = 2;
    d.platte1.linie = 5;
    d.platte1.produkt = 3;
    d.platte1.benutzerdefiniert = 1;
    d.platte1.decklage_quer = 1;
    d.platte2.nkl = 2;
    d.platte2.linie = 7;
    d.platte2.produkt = 1;
    d.platte2.benutzerdefiniert = 0;
    d.platte2.decklage_quer = 0;

    CLT_LAYUP& a = d.platte1.aufbau;
    std::snprintf(a.name, sizeof(a.name), "CLT 100 5s");
    a.schmal_verleimt = 1;
    a.klebstoff = 1;
    a.f_v = 3.5;
    a.f_r = 1.25;
    a.f_tor = 2.5;
    a.beta = 0.65;
    a.n_schichten = 5;
    Schicht(a.schicht[0], 0, 0, 5, 20.0);
    Schicht(a.schicht[1], 1, 0, 5, 20.0);
    // The middle layer alone has mat_guete 1, which breaks the otherwise uniform grades.
    Schicht(a.schicht[2], 0, 0, 1, 20.0);
    Schicht(a.schicht[3], 1, 0, 5, 20.0);
    Schicht(a.schicht[4], 0, 0, 5, 20.0);

    CLT_LAYUP& b = d.platte2.aufbau;
    std::snprintf(b.name, sizeof(b.name), "Eigener Aufbau 3s");
    b.schmal_verleimt = 0;
    b.klebstoff = 1;
    b.f_v = 2.5;
    b.f_r = 1.0;
    b.f_tor = 2.0;
    b.beta = 0.7;
    b.n_schichten = 3;
    Schicht(b.schicht[0], 0, 0, 5, 40.0);
    Schicht(b.schicht[1], 1, 0, 5, 20.0);
    Schicht(b.schicht[2], 0, 0, 5, 40.0);

    STOSS_DATA& s = d.stoss;
    s.stosstyp = 2;
    s.reihen = 3;
    s.brett_mat_typ = 6;
    s.brett_mat_guete = 2;
    s.reserve_int = 9;
    s.brett_quer = 1;
    s.a1_auto = 1;
    s.a2_auto = 1;
    s.breite_min_auto = 1;
    s.rand_auto = 1;
    s.reserve_double = 2400.5;
    s.a1 = 60.5;
    s.a2 = 40.25;
    s.rand = 35.5;
    s.brett_breite = 240.0;
    s.brett_dicke = 27.0;
    s.fuge = 10.0;
    s.b_in = 20.0;
    s.rand_min = 30.0;
    s.platten_gleich = 1;

    VM_DATA& v = d.vm;
    v.wert_a = 2;
    v.typ = 43;
    v.fasersaettigung = 1;
    v.mindestdicke_t = 1;
    v.geharzt = 0;
    v.seileffekt = 0;
    v.wert_d = 1;
    v.passbolzen = 1;
    v.gewindestange = 1;
    v.index_d = 6;
    v.index_l = 9;
    v.guete = 12;
    v.index_bolzen = 4;
    v.vorgebohrt = 1;
    v.vorgebohrt_12_8_1_8 = 1;
    v.fichte_tanne_kiefer = 0;
    v.douglasie = 1;
    v.wert_g = 3;
    v.f_uk = 1000.0;
    v.d = 8.25;
    v.l = 180.125;
    v.l_ef = 90.5;
    v.d_1 = 5.4;
    v.d_scheibe = 32.5;
    v.d_k = 14.75;
    v.winkel = 45.0;
    // Bases 10 and 20 give the two screws disjoint ranges, 10 to 17 and 20 to 27, so data read
    // into the wrong one is recognised.
    Schraube(v.assy, "Assy Plus VG 8", 10);
    Schraube(v.spax, "Spax S 6x200", 20);
    v.assy.assy_plus = 0;  // the only screw flag stored
    v.nagel_frei = 1;
    v.klammer_frei = 1;
    v.sondernagel_frei = 1;
    v.schraube_frei = 1;
    v.frei_aktiv = 1;
    // The lengths of these arrays (3, 4, 4 and 5 entries) are repeated as loop bounds in
    // Erwarte_Gespeichertes_Gleich.
    v.nagel_werte[0] = 5.5;
    v.nagel_werte[1] = 120.0;
    v.nagel_werte[2] = 11.5;
    v.sondernagel_werte[0] = 4.0;
    v.sondernagel_werte[1] = 75.0;
    v.sondernagel_werte[2] = 55.0;
    v.sondernagel_werte[3] = 7.5;
    v.klammer_werte[0] = 1.53;  // d
    v.klammer_werte[1] = 45.0;  // l_ef
    v.klammer_werte[2] = 65.0;  // l
    v.klammer_werte[3] = 11.25; // back width
    v.klammer_wert_5 = 30.0;
    v.schraube_werte[0] = 8.0;
    v.schraube_werte[1] = 5.25;
    v.schraube_werte[2] = 160.0;
    v.schraube_werte[3] = 100.0;
    v.schraube_werte[4] = 12.0;
    v.schraube_int_1 = 1;
    v.schraube_int_2 = 0;
    v.schraube_wert_6 = 30.0;
    v.sa_unterleg = 1;
    v.sa_du_auto = 1;
    v.sa_rostfrei = 1;
    v.sa_d_scheibe = 25.5;
    v.sa_winkel = 45.0;
    v.u_d_scheibe = 26.5;
    v.scheibe_art = 1;
    v.rostfrei = 1;
    v.du_auto = 0;
    v.unterlegscheibe = 1;
    v.u_du_auto = 0;
    v.snagel_tfkl = 2;
    v.snagel_klasse = 4;
    v.wert_o = 5;
    v.wert_p = -12;
    v.kap_wert_1 = 27.0;
    v.kap_wert_2 = 133.5;

    // The names contain a comma, an umlaut and a double space, so splitting at commas, a wrong
    // encoding or collapsed blanks would alter them.
    const char* kommentare[6] = {"Eigengewicht Decke", "Estrich, Belag", "Büro", "Schnee  Ort", "Wind",
                                 "Erdbeben"};
    // Without this, filling the same object twice would leave 12 load cases instead of 6.
    d.lastfaelle.clear();
    for (int k = 0; k < 6; ++k) {
        FUGEN_LASTFALL lf;
        // Only k = 4 is switched off; the others get 2 rather than 1, so reducing the value to a
        // plain yes/no would be noticed.
        lf.aktiv = k == 4 ? 0 : 2;
        lf.lastart = k;
        lf.kled = k + 1;
        lf.name = QString::fromUtf8(kommentare[k]);
        // The forces scale with k, so each case differs: k = 3 gives n_yy 4.75, n_xy 6.375, q_y
        // 2.25 and m_yy -1.5.
        lf.n_yy = 1.5 * k + 0.25;
        lf.n_xy = 2.125 * k;
        lf.q_y = 0.75 * k;
        lf.m_yy = -0.5 * k;
        d.lastfaelle.append(lf);
    }
}

// Doubles are compared exactly, without tolerance, so stored numbers must come back bit for bit in
// value. EXPECT lines report and carry on, while a failed ASSERT leaves this function at once,
// though not the calling test.
void Erwarte_Gespeichertes_Gleich(const FRAM52_DATA& a, const FRAM52_DATA& b) {
// #m puts the member path into the failure message. Inside the loops below it prints the literal
// index name, for example vm.nagel_werte[i], not the number.
#define GLEICH(m) EXPECT_EQ(a.m, b.m) << #m
    GLEICH(schnee_ueber_1000);
    GLEICH(kled_nutzlast_auto);
    GLEICH(kled_nutzlast);
    GLEICH(reserve_int_1);
    GLEICH(reserve_int_2);
    GLEICH(platte1_art);
    GLEICH(platte1_guete);
    GLEICH(platte2_art);
    GLEICH(platte2_guete);
    GLEICH(platte1_dicke);
    GLEICH(platte2_dicke);
    GLEICH(erg_vm_beidseitig.anordnung);
    GLEICH(druck.flags);
    GLEICH(druck.schnitt_breite);
    GLEICH(druck.schnitt_hoehe);
    GLEICH(druck.grundriss_breite);
    GLEICH(druck.grundriss_hoehe);
    GLEICH(druck.vorbemerkungen);
    // Pointers to members let one loop body check both plates; welche names the plate in the
    // message.
    for (const PLATTE_DATA FRAM52_DATA::*p : {&FRAM52_DATA::platte1, &FRAM52_DATA::platte2}) {
        const PLATTE_DATA& pa = a.*p;
        const PLATTE_DATA& pb = b.*p;
        const char* welche = p == &FRAM52_DATA::platte1 ? "platte1" : "platte2";
        EXPECT_EQ(pa.nkl, pb.nkl) << welche;
        EXPECT_EQ(pa.linie, pb.linie) << welche;
        EXPECT_EQ(pa.produkt, pb.produkt) << welche;
        EXPECT_EQ(pa.benutzerdefiniert, pb.benutzerdefiniert) << welche;
        EXPECT_EQ(pa.decklage_quer, pb.decklage_quer) << welche;
        // Compares the characters up to the terminator; EXPECT_EQ on char arrays would compare
        // addresses.
        EXPECT_STREQ(pa.aufbau.name, pb.aufbau.name) << welche;
        EXPECT_EQ(pa.aufbau.schmal_verleimt, pb.aufbau.schmal_verleimt) << welche;
        EXPECT_EQ(pa.aufbau.klebstoff, pb.aufbau.klebstoff) << welche;
        EXPECT_EQ(pa.aufbau.f_v, pb.aufbau.f_v) << welche;
        EXPECT_EQ(pa.aufbau.f_r, pb.aufbau.f_r) << welche;
        EXPECT_EQ(pa.aufbau.f_tor, pb.aufbau.f_tor) << welche;
        EXPECT_EQ(pa.aufbau.beta, pb.aufbau.beta) << welche;
        // Must hold before the loop, which takes its bound from pa only. Entries beyond
        // n_schichten are not compared.
        ASSERT_EQ(pa.aufbau.n_schichten, pb.aufbau.n_schichten) << welche;
        for (int i = 0; i < pa.aufbau.n_schichten; ++i) {
            EXPECT_EQ(pa.aufbau.schicht[i].richtung, pb.aufbau.schicht[i].richtung) << welche << " " << i;
            EXPECT_EQ(pa.aufbau.schicht[i].mat_typ, pb.aufbau.schicht[i].mat_typ) << welche << " " << i;
            EXPECT_EQ(pa.aufbau.schicht[i].mat_guete, pb.aufbau.schicht[i].mat_guete) << welche << " " << i;
            EXPECT_EQ(pa.aufbau.schicht[i].d, pb.aufbau.schicht[i].d) << welche << " " << i;
        }
    }
    GLEICH(stoss.stosstyp);
    GLEICH(stoss.reihen);
    GLEICH(stoss.brett_mat_typ);
    GLEICH(stoss.brett_mat_guete);
    GLEICH(stoss.reserve_int);
    GLEICH(stoss.brett_quer);
    GLEICH(stoss.a1_auto);
    GLEICH(stoss.a2_auto);
    GLEICH(stoss.breite_min_auto);
    GLEICH(stoss.rand_auto);
    GLEICH(stoss.reserve_double);
    GLEICH(stoss.a1);
    GLEICH(stoss.a2);
    GLEICH(stoss.rand);
    GLEICH(stoss.brett_breite);
    GLEICH(stoss.brett_dicke);
    GLEICH(stoss.fuge);
    GLEICH(stoss.b_in);
    GLEICH(stoss.rand_min);
    GLEICH(stoss.platten_gleich);
    GLEICH(vm.wert_a);
    GLEICH(vm.typ);
    GLEICH(vm.fasersaettigung);
    GLEICH(vm.mindestdicke_t);
    GLEICH(vm.geharzt);
    GLEICH(vm.seileffekt);
    GLEICH(vm.wert_d);
    GLEICH(vm.passbolzen);
    GLEICH(vm.gewindestange);
    GLEICH(vm.index_d);
    GLEICH(vm.index_l);
    GLEICH(vm.guete);
    GLEICH(vm.index_bolzen);
    GLEICH(vm.vorgebohrt);
    GLEICH(vm.vorgebohrt_12_8_1_8);
    GLEICH(vm.fichte_tanne_kiefer);
    GLEICH(vm.douglasie);
    GLEICH(vm.wert_g);
    GLEICH(vm.f_uk);
    GLEICH(vm.d);
    GLEICH(vm.l);
    GLEICH(vm.l_ef);
    GLEICH(vm.d_1);
    GLEICH(vm.d_scheibe);
    GLEICH(vm.d_k);
    GLEICH(vm.winkel);
    for (const BEN_SCHRAUBE_DATA VM_DATA::*s : {&VM_DATA::assy, &VM_DATA::spax}) {
        const BEN_SCHRAUBE_DATA& sa = a.vm.*s;
        const BEN_SCHRAUBE_DATA& sb = b.vm.*s;
        EXPECT_STREQ(sa.name, sb.name);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(sa.ints[i], sb.ints[i]) << sa.name << " int " << i;
        for (int i = 0; i < 8; ++i) EXPECT_EQ(sa.werte[i], sb.werte[i]) << sa.name << " value " << i;
    }
    // Checked for assy alone, outside the screw loop, since the corresponding spax flag is not
    // part of the comparison.
    GLEICH(vm.assy.assy_plus);
    GLEICH(vm.nagel_frei);
    GLEICH(vm.klammer_frei);
    GLEICH(vm.sondernagel_frei);
    GLEICH(vm.schraube_frei);
    GLEICH(vm.frei_aktiv);
    for (int i = 0; i < 3; ++i) GLEICH(vm.nagel_werte[i]);
    for (int i = 0; i < 4; ++i) GLEICH(vm.sondernagel_werte[i]);
    for (int i = 0; i < 4; ++i) GLEICH(vm.klammer_werte[i]);
    GLEICH(vm.klammer_wert_5);
    for (int i = 0; i < 5; ++i) GLEICH(vm.schraube_werte[i]);
    GLEICH(vm.schraube_int_1);
    GLEICH(vm.schraube_int_2);
    GLEICH(vm.schraube_wert_6);
    GLEICH(vm.sa_unterleg);
    GLEICH(vm.sa_du_auto);
    GLEICH(vm.sa_rostfrei);
    GLEICH(vm.sa_d_scheibe);
    GLEICH(vm.sa_winkel);
    GLEICH(vm.u_d_scheibe);
    GLEICH(vm.scheibe_art);
    GLEICH(vm.rostfrei);
    GLEICH(vm.du_auto);
    GLEICH(vm.unterlegscheibe);
    GLEICH(vm.u_du_auto);
    GLEICH(vm.snagel_tfkl);
    GLEICH(vm.snagel_klasse);
    GLEICH(vm.wert_o);
    GLEICH(vm.wert_p);
    GLEICH(vm.kap_wert_1);
    GLEICH(vm.kap_wert_2);
    // Guards the indexing of b in the loop below, which runs to the size of a.
    ASSERT_EQ(a.lastfaelle.size(), b.lastfaelle.size());
    for (int k = 0; k < a.lastfaelle.size(); ++k) {
        const FUGEN_LASTFALL& la = a.lastfaelle[k];
        const FUGEN_LASTFALL& lb = b.lastfaelle[k];
        EXPECT_EQ(la.aktiv, lb.aktiv) << k;
        EXPECT_EQ(la.lastart, lb.lastart) << k;
        EXPECT_EQ(la.kled, lb.kled) << k;
        EXPECT_EQ(la.name, lb.name) << k;
        EXPECT_EQ(la.n_yy, lb.n_yy) << k;
        EXPECT_EQ(la.n_xy, lb.n_xy) << k;
        EXPECT_EQ(la.q_y, lb.q_y) << k;
        EXPECT_EQ(la.m_yy, lb.m_yy) << k;
    }
#undef GLEICH
}

std::string Geschrieben(FRAM52_DATA& d) {
    // Has to exist before write_data, because its constructor sets the global paths, and until the
    // file has been read back.
    Position pos;
    // EXPECT rather than ASSERT, because ASSERT needs a function returning void. After a failed
    // write the file is therefore still read, and the caller gets whatever that yields.
    EXPECT_EQ(d.write_data(), 1);
    return j7test::Read_File(pos.inp());
}

} // namespace fram52test
