// The data object: its defaults, its records, the user-defined screws, the name texts
// and the access to a panel's layup.
#include <gtest/gtest.h>

#include <QMetaMethod>
#include <cstring>
#include <memory>
#include <string>

#include "app/fram52_data.h"
#include "app/fram52_names.h"
#include "clt/clt_access.h"

namespace {

// One row of a comparison table: the label for the failure message, the value found and the value
// expected. Both values are double, so that integers, flags and doubles fit into one table.
struct Wert {
    const char* name;
    double ist;
    double soll;
};

// EXPECT and not ASSERT, so that one run reports every wrong member by its name. The comparison
// has no tolerance: a default of 4.2 has to be the same double as the literal 4.2.
void Pruefe(const Wert* werte, size_t n) {
    for (size_t i = 0; i < n; ++i) EXPECT_EQ(werte[i].ist, werte[i].soll) << werte[i].name;
}

// Builds a row from the member path: W(vm.d, 4.2) gives the label "vm.d", the value of d.vm.d and
// 4.2. It reads a variable named d, which has to be in scope where the macro is used.
#define W(member, value) Wert{#member, static_cast<double>(d.member), static_cast<double>(value)}

} // namespace

TEST(Fram52Data, FreshObjectHasEveryDefault) {
    auto objekt = std::make_unique<FRAM52_DATA>();
    const FRAM52_DATA& d = *objekt;
    // A panel's linie starts at 0 but the linie of its layup at -999, and an empty layup name
    // shows as a first character of 0. A default that is changed in the data object has to be
    // changed in this table too.
    const Wert werte[] = {
        W(clean, 1), W(berechnet, 0), W(schnee_ueber_1000, 0), W(pruefcode, 0), W(kled_nutzlast_auto, 1),
        W(kled_nutzlast, 2), W(ergebnisse.size(), 0), W(lastfaelle.size(), 0), W(max_ausnutzung, 0.0),
        W(anzahl_nachweise, 0), W(reserve_int_1, 1), W(reserve_int_2, 0), W(platte1_art, 0), W(platte1_guete, 0),
        W(platte2_art, 0), W(platte2_guete, 0), W(platte1_dicke, 0.0), W(platte2_dicke, 0.0),
        // print settings
        W(druck.flags, 0), W(druck.nachkommastellen, 3), W(druck.schnitt_breite, 15.0), W(druck.schnitt_hoehe, 10.0),
        W(druck.grundriss_breite, 15.0), W(druck.grundriss_hoehe, 10.0), W(druck.vorbemerkungen.size(), 0),
        // panels
        W(platte1.linie, 0), W(platte1.produkt, 16), W(platte1.benutzerdefiniert, 0), W(platte1.nkl, 1),
        W(platte1.decklage_quer, 0), W(platte1.aufbau.linie, -999), W(platte1.aufbau.n_schichten, 0),
        W(platte1.aufbau.name[0], 0), W(platte1.aufbau.dicke, 0.0),
        W(platte2.linie, 0), W(platte2.produkt, 16), W(platte2.benutzerdefiniert, 0), W(platte2.nkl, 1),
        W(platte2.decklage_quer, 0), W(platte2.aufbau.linie, -999), W(platte2.aufbau.n_schichten, 0),
        W(platte2.aufbau.name[0], 0),
        // joint
        W(stoss.stosstyp, 0), W(stoss.reihen, 1), W(stoss.brett_mat_typ, 0), W(stoss.brett_mat_guete, 0),
        W(stoss.reserve_int, 0), W(stoss.brett_quer, 0), W(stoss.a1_auto, 0), W(stoss.a2_auto, 0),
        W(stoss.breite_min_auto, 0), W(stoss.rand_auto, 0), W(stoss.reserve_double, 2500.0), W(stoss.a1, 100.0),
        W(stoss.a2, 0.0), W(stoss.rand, 0.0), W(stoss.brett_breite, 100.0), W(stoss.brett_dicke, 24.0),
        W(stoss.fuge, 0.0), W(stoss.b_in, 0.0), W(stoss.rand_min, 0.0), W(stoss.platten_gleich, 0),
        // fastener choice
        W(vm.wert_a, 1), W(vm.typ, 0), W(vm.fasersaettigung, 0), W(vm.mindestdicke_t, 0), W(vm.geharzt, 1),
        W(vm.seileffekt, 1), W(vm.wert_d, 0), W(vm.passbolzen, 0), W(vm.gewindestange, 0), W(vm.index_d, 4),
        W(vm.index_l, 2), W(vm.guete, 23), W(vm.index_bolzen, 2), W(vm.vorgebohrt, 0), W(vm.vorgebohrt_12_8_1_8, 0),
        W(vm.fichte_tanne_kiefer, 1), W(vm.douglasie, 0), W(vm.wert_g, 0), W(vm.f_uk, 800.0), W(vm.d, 4.2),
        W(vm.l, 100.0), W(vm.l_ef, 80.0), W(vm.d_1, 4.0), W(vm.d_scheibe, 28.0), W(vm.d_k, 10.0), W(vm.winkel, 90.0),
        W(vm.nagel_frei, 0), W(vm.klammer_frei, 0), W(vm.sondernagel_frei, 0), W(vm.schraube_frei, 0),
        W(vm.frei_aktiv, 0), W(vm.nagel_werte[0], 6.0), W(vm.nagel_werte[1], 100.0), W(vm.nagel_werte[2], 10.0),
        W(vm.sondernagel_werte[0], 4.2), W(vm.sondernagel_werte[1], 80.0), W(vm.sondernagel_werte[2], 60.0),
        W(vm.sondernagel_werte[3], 8.0), W(vm.klammer_werte[0], 1.83), W(vm.klammer_werte[1], 40.0),
        W(vm.klammer_werte[2], 60.0), W(vm.klammer_werte[3], 18.0), W(vm.klammer_wert_5, 90.0),
        W(vm.schraube_werte[0], 6.0), W(vm.schraube_werte[1], 4.0), W(vm.schraube_werte[2], 80.0),
        W(vm.schraube_werte[3], 60.0), W(vm.schraube_werte[4], 7.2), W(vm.schraube_int_1, 0),
        W(vm.schraube_int_2, 1), W(vm.schraube_wert_6, 24.0), W(vm.sa_unterleg, 0), W(vm.sa_du_auto, 0),
        W(vm.sa_rostfrei, 0), W(vm.sa_d_scheibe, 0.0), W(vm.sa_winkel, 90.0), W(vm.u_d_scheibe, 24.0),
        W(vm.scheibe_art, 2), W(vm.rostfrei, 0), W(vm.du_auto, 1), W(vm.unterlegscheibe, 0), W(vm.u_du_auto, 1),
        W(vm.snagel_tfkl, 1), W(vm.snagel_klasse, 1), W(vm.wert_o, 6), W(vm.wert_p, -10), W(vm.kap_wert_1, 24.0),
        W(vm.kap_wert_2, 176.0),
        // the result blocks' inputs and start values that are not 0
        W(erg_vm_beidseitig.anordnung, 0), W(erg_slot.h_slot, 89.0), W(erg_xfix.typ, 5),
        W(erg_brett_einseitig.k_h, 1.0), W(erg_brett_beidseitig.k_h, 1.0),
    };
    Pruefe(werte, sizeof(werte) / sizeof(werte[0]));
}

TEST(Fram52Data, UserScrewRecordsOfAFreshObject) {
    auto d = std::make_unique<FRAM52_DATA>();
    // ints lists only the first seven integers of a record; the eighth, BS_SCHEIBE_AUTO, is
    // checked separately in the loop.
    struct Fall {
        const BEN_SCHRAUBE_DATA* s;
        const char* name;
        int ints[7];
    };
    // Besides the name, the two records differ only in the integers at index 1 (6 for Assy, 1 for
    // Spax) and index 6 (1 and 3). The doubles below apply to both.
    const Fall faelle[] = {
        {&d->vm.assy, "Assy                      ", {1, 6, 2, 0, 0, 0, 1}},
        {&d->vm.spax, "Spax                      ", {1, 1, 2, 0, 0, 0, 3}},
    };
    const double werte[8] = {8.0, 10.0, 5.0, 100.0, 20.0, 20.0, 28.0, 90.0};
    for (const Fall& f : faelle) {
        // The names are padded with blanks to 26 characters, so "Assy" is followed by 22 of them.
        // Code that compares such a name has to reckon with the padding.
        EXPECT_EQ(std::strlen(f.s->name), 26u);
        EXPECT_STREQ(f.s->name, f.name);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(f.s->ints[i], f.ints[i]) << f.name << " int " << i;
        EXPECT_EQ(f.s->ints[BS_SCHEIBE_AUTO], 0) << f.name;  // not written: keeps the zero of the build
        EXPECT_EQ(f.s->assy_plus, 1) << f.name;
        for (int i = 0; i < 8; ++i) EXPECT_EQ(f.s->werte[i], werte[i]) << f.name << " value " << i;
    }
}

// The record is filled with 0x55 first, so that bytes the function leaves alone can be recognised
// afterwards. The order of the calls matters: type 45 has to meet the untouched pattern, since 44
// and 43 then write over the same record.
TEST(Fram52Data, InitBenutzerSchraubeKeepsWhatItDoesNotWrite) {
    BEN_SCHRAUBE_DATA s;
    std::memset(static_cast<void*>(&s), 0x55, sizeof(s));
    // Type 45 returns 0 and yet sets assy_plus, so a result of 0 does not mean that the record is
    // unchanged.
    EXPECT_EQ(Init_Benutzer_Schraube(45, &s), 0);
    // The expected picture of the record: the same pattern with assy_plus set by hand. memcmp also
    // compares padding bytes, which is why both records are filled as raw memory and not member by
    // member.
    BEN_SCHRAUBE_DATA vorher;
    std::memset(static_cast<void*>(&vorher), 0x55, sizeof(vorher));
    vorher.assy_plus = 1;
    EXPECT_EQ(std::memcmp(&s, &vorher, sizeof(s)), 0) << "type 45 changes only assy_plus";

    EXPECT_EQ(Init_Benutzer_Schraube(44, &s), 1);
    EXPECT_STREQ(s.name, "Spax                      ");
    // The 26 characters take positions 0 to 25 and the NUL position 26, so 27 is the first byte
    // behind the copied text.
    EXPECT_EQ(s.name[27], 0x55) << "the rest of the name field keeps what it held";
    // Four pattern bytes of 0x55 read as one int.
    EXPECT_EQ(s.ints[BS_SCHEIBE_AUTO], 0x55555555) << "the eighth int is not written";
    // A second known type on the same record has to replace what the first one wrote, here the
    // name from Spax to Assy.
    EXPECT_EQ(Init_Benutzer_Schraube(43, &s), 1);
    EXPECT_STREQ(s.name, "Assy                      ");
    EXPECT_EQ(s.ints[BS_KOPF], 6);
    EXPECT_EQ(s.ints[BS_SCHEIBE_ART], 1);
}

TEST(Fram52Data, RecordConstructors) {
    const FUGEN_LASTFALL lf;
    EXPECT_EQ(lf.lastart, 1);
    EXPECT_EQ(lf.kled, 0);
    EXPECT_EQ(lf.aktiv, 1);
    // The default name is 20 blanks and not an empty string, so isEmpty() is false for a load case
    // that has not been named.
    EXPECT_EQ(lf.name, QString(20, QLatin1Char(' ')));
    for (double v : {lf.n_yy, lf.n_xy, lf.q_y, lf.m_yy}) EXPECT_EQ(v, 0.0);
    for (double f : lf.faktor) EXPECT_EQ(f, 1.0);

    auto d = std::make_unique<FRAM52_DATA>();
    for (const LAST_KOMBI_GRUPPE& g : d->kombinationen.gruppe) {
        EXPECT_EQ(g.aktiv, 0);
        EXPECT_EQ(g.kled, 0);
        for (const LAST_KOMBI& k : g.kombi) {
            // ASSERT ends the test at the first wrong combination; with EXPECT one wrong default
            // would be reported again for each element of the nested arrays.
            ASSERT_EQ(k.name, QString(20, QLatin1Char(' ')));
            ASSERT_EQ(k.aussergewoehnlich, 0);
            ASSERT_EQ(k.kled, 0);
            ASSERT_EQ(k.nummer, 0);
            ASSERT_EQ(k.kopie_1, 1);
            ASSERT_EQ(k.kopie_2, 0);
            ASSERT_EQ(k.aktiv, 1);
            ASSERT_EQ(k.n_yy_d + k.n_xy_d + k.q_y_d + k.m_yy_d, 0.0);
            for (int i = 0; i < 4; ++i) ASSERT_EQ(k.faktor[i], 1.0);
            for (int i = 0; i < KOMBI_LASTFAELLE; ++i) {
                ASSERT_EQ(k.lastfall[i], -1);
                ASSERT_EQ(k.gamma[i], 0.0);
                ASSERT_EQ(k.psi[i], 0.0);
            }
            ASSERT_EQ(k.ende, 0);
        }
    }
}

// Qt numbers methods by their position in the meta-object, with signals ahead of slots, so the
// order is checked as well as the names. A slot with a default argument takes two entries, as
// makeLqtFiles(bool) and makeLqtFiles() show. Adding or moving a declaration means changing this
// list.
TEST(Fram52Data, SignalAndSlotsInTheirOrder) {
    const QMetaObject& mo = FRAM52_DATA::staticMetaObject;
    const char* erwartet[] = {
        "data_saved()", "write_data()", "read_data()", "Print_LqtView()", "Print_LqtPrint()",
        "makeLqtFiles(bool)", "makeLqtFiles()", "Print_Ergebnisse_Kombinationen(FILE*)",
        "Print_Ergebnisse_RothoBlaasSLOT(FILE*)", "Print_Ergebnisse_X_FIX_C(FILE*)",
        "Print_Ergebnisse_DecklageEinseitig(FILE*)", "Print_Ergebnisse_DecklageBeidseitig(FILE*)",
        "Print_Ergebnisse_vmDecklageEinseitig(FILE*)", "Print_Ergebnisse_vmDecklageBeidseitig(FILE*)",
        "Print_Ergebnisse_Vollgewindeschrauben(FILE*)", "Print_Mindestabstaende(FILE*)",
        "Print_Verbindungsmittel(FILE*)", "Print_Eingabedaten_System(FILE*)", "Print_Eingabedaten_Lasten(FILE*)",
        "Print_Ergebnisse(FILE*)",
    };
    const int n = static_cast<int>(sizeof(erwartet) / sizeof(erwartet[0]));
    // methodCount() includes the methods inherited from QObject and methodOffset() is the index of
    // the first own one, so the difference is the 20 entries of the list. The loop relies on this
    // count, hence ASSERT.
    ASSERT_EQ(mo.methodCount() - mo.methodOffset(), n);
    for (int i = 0; i < n; ++i) {
        const QMetaMethod m = mo.method(mo.methodOffset() + i);
        EXPECT_EQ(m.methodSignature().toStdString(), erwartet[i]);
        EXPECT_EQ(m.methodType(), i == 0 ? QMetaMethod::Signal : QMetaMethod::Slot) << erwartet[i];
    }
}

// Members are set to values other than their defaults before Init() is called, since a check on a
// fresh object would also pass if Init() did nothing. For the panel and the joint, a member that
// Init() leaves alone is set too, which fixes the limits of the reset.
TEST(Fram52Data, InitFunctionsRestoreTheDefaults) {
    PLATTE_DATA p;
    p.linie = 7;
    p.produkt = 3;
    p.benutzerdefiniert = 1;
    p.nkl = 2;
    p.decklage_quer = 1;
    p.aufbau.n_schichten = 5;
    p.Init();
    EXPECT_EQ(p.linie, 0);
    EXPECT_EQ(p.produkt, 16);
    EXPECT_EQ(p.benutzerdefiniert, 0);
    EXPECT_EQ(p.nkl, 1);
    EXPECT_EQ(p.decklage_quer, 0);
    EXPECT_EQ(p.aufbau.n_schichten, 5) << "the layup is not part of the header";

    // Init() of the joint does less than building a new object: a fresh one has fuge 0, but a fuge
    // of 10 survives the call. Whoever reuses a joint cannot count on Init() alone for a fresh
    // state.
    STOSS_DATA s;
    s.stosstyp = 4;
    s.reihen = 3;
    s.reserve_double = 1.0;
    s.a1 = 60.0;
    s.brett_breite = 250.0;
    s.brett_dicke = 40.0;
    s.fuge = 10.0;
    s.Init();
    EXPECT_EQ(s.stosstyp, 0);
    EXPECT_EQ(s.reihen, 1);
    EXPECT_EQ(s.reserve_double, 2500.0);
    EXPECT_EQ(s.a1, 100.0);
    EXPECT_EQ(s.brett_breite, 100.0);
    EXPECT_EQ(s.brett_dicke, 24.0);
    EXPECT_EQ(s.fuge, 10.0) << "only the joint's named defaults are reset";

    DRUCKEINSTELLUNGEN dr;
    // 0x3F sets the six lowest bits, and Init() has to clear them all. Unlike the panel and the
    // joint above, every member set here goes back to its default.
    dr.flags = 0x3F;
    dr.nachkommastellen = 1;
    dr.vorbemerkungen = QStringLiteral("Text");
    dr.schnitt_breite = dr.schnitt_hoehe = dr.grundriss_breite = dr.grundriss_hoehe = 1.0;
    dr.Init();
    EXPECT_EQ(dr.flags, 0);
    EXPECT_EQ(dr.nachkommastellen, 3);
    EXPECT_TRUE(dr.vorbemerkungen.isEmpty());
    EXPECT_EQ(dr.schnitt_breite, 15.0);
    EXPECT_EQ(dr.schnitt_hoehe, 10.0);
    EXPECT_EQ(dr.grundriss_breite, 15.0);
    EXPECT_EQ(dr.grundriss_hoehe, 10.0);
}

TEST(Fram52Names, TextsAndTheirReverseLookups) {
    const char* lastarten[] = {"Eigengewicht", "ständige Lasten", "Nutzlasten", "Schnee", "Wind", "Erdbeben", ""};
    // Only 0 to 5 have a word; 6 gives an empty text, just as -1 does below.
    for (int i = 0; i <= 6; ++i) EXPECT_EQ(Lastart_Name(i), QString::fromUtf8(lastarten[i])) << i;
    EXPECT_TRUE(Lastart_Name(-1).isEmpty());

    const char* klassen[] = {"ständig", "lang", "mittel", "kurz", "sehr kurz", "kurz/sehr kurz", "außergewöhnlich",
                             "Erdbeben", "frei"};
    for (int i = 0; i <= 8; ++i) {
        EXPECT_EQ(KLED_Text(i, true), QString::fromUtf8(klassen[i])) << i;
        EXPECT_EQ(KLED_Index(QString::fromUtf8(klassen[i])), i) << i;
        // Class 5 is left out because its text depends on the second argument: true gives
        // "kurz/sehr kurz", false a row of dashes. KLED_Index leads both texts back to 5.
        if (i != 5) {
            EXPECT_EQ(KLED_Text(i, false), QString::fromUtf8(klassen[i])) << i;
        }
    }
    EXPECT_EQ(KLED_Text(5, false), QStringLiteral("--------------"));
    EXPECT_EQ(KLED_Index(QStringLiteral("--------------")), 5);
    // The lookup ignores case but needs the whole text: "MITTEL" gives 2, while "mittelfristig"
    // below is not found although it begins with an entry.
    EXPECT_EQ(KLED_Index(QStringLiteral("MITTEL")), 2);
    EXPECT_EQ(KLED_Index(QStringLiteral("Kurz/Sehr Kurz")), 5);
    // An empty or unknown text gives 0, which is also the index of "ständig", so the caller cannot
    // tell from the result whether the text was found.
    EXPECT_EQ(KLED_Index(QString()), 0);
    EXPECT_EQ(KLED_Index(QStringLiteral("mittelfristig")), 0);
    // The classes run from 0 to 8; an index on either side of them gives an empty text whichever
    // flag is passed.
    EXPECT_TRUE(KLED_Text(9, true).isEmpty());
    EXPECT_TRUE(KLED_Text(-1, false).isEmpty());

    EXPECT_EQ(Richtung_Name(1), QStringLiteral("y-Richtung"));
    // x is the fallback in both directions: 0 and 2 both give "x-Richtung", and the unknown text
    // "z-Richtung" gives index 0.
    EXPECT_EQ(Richtung_Name(0), QStringLiteral("x-Richtung"));
    EXPECT_EQ(Richtung_Name(2), QStringLiteral("x-Richtung"));
    EXPECT_EQ(Richtung_Index(QStringLiteral("Y-RICHTUNG")), 1);
    EXPECT_EQ(Richtung_Index(QStringLiteral("x-richtung")), 0);
    EXPECT_EQ(Richtung_Index(QStringLiteral("z-Richtung")), 0);

    EXPECT_EQ(Pruefcode_Text(6), QStringLiteral("Verbindungsmittel zu kurz"));
    EXPECT_EQ(Pruefcode_Text(11), QStringLiteral("Verbindungsmittel zu lang"));
    EXPECT_EQ(Pruefcode_Text(158), QStringLiteral("Lochleibungsspannung nicht ermittelbar"));
    EXPECT_EQ(Pruefcode_Text(159), QStringLiteral("Lochleibungsspannung nicht ermittelbar"));
    // Includes the direct neighbours of the codes with a text: 5 and 7 around 6, 157 and 160
    // around the pair 158 and 159. An empty result means that the code has no text.
    for (int code : {0, 5, 7, 157, 160, 1000}) EXPECT_TRUE(Pruefcode_Text(code).isEmpty()) << code;
}

TEST(Fram52Names, LayupOfAPanel) {
    PLATTE_DATA p;
    p.linie = 3;
    p.produkt = 2;
    EXPECT_EQ(Get_Plattenaufbau(&p), Bsph_Get_Typ(3, 2));
    // Needed beside the line above, because two null pointers would compare equal there.
    EXPECT_NE(Get_Plattenaufbau(&p), nullptr);
    EXPECT_EQ(p.Plattenaufbau(), Bsph_Get_Typ(3, 2));
    // With the flag set, line and product no longer count: 999 and -5 must not influence the
    // result. The pointer then leads into p itself and is valid only as long as p exists.
    p.benutzerdefiniert = 1;
    p.linie = 999;  // whatever line and product hold
    p.produkt = -5;
    EXPECT_EQ(Get_Plattenaufbau(&p), &p.aufbau);
    EXPECT_EQ(p.Plattenaufbau(), &p.aufbau);

    // The panels of a fresh object name an existing catalogue product.
    auto d = std::make_unique<FRAM52_DATA>();
    EXPECT_NE(Get_Plattenaufbau(&d->platte1), nullptr);
}
