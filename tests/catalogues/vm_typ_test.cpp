/*
 * Checks the connector-type functions by their visible results: names in two character sets,
 * approval texts, pictures, catalogue tables, list codes, paired types and the coded choice list.
 * Many tests walk a table of expected values and stream the type code into the failure message.
 * Names and approval texts come back as pointers into buffers that later calls overwrite, so some
 * tests compare addresses as well as text, and the order of calls matters there. The picture and
 * choice-list tests open a view area, let the function under test add to it, and read the outcome
 * from the area's linked element list. They free all areas before starting, so that nothing left
 * open earlier takes part.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_charset.h"
#include "nad_zustand.h"
#include "screen_text.h"
#include "view_area.h"
#include "vm_auswahlliste.h"
#include "vm_katalog.h"
#include "vm_typ.h"

// ---------------------------------------------------------------------------- names

namespace {

// The elements of an area in list order.
std::vector<const SVA_ELEMENT*> Elemente(int area) {
    // Holds borrowed pointers to elements of the area's own list, so the callers read them before
    // they next clear or free the area.
    std::vector<const SVA_ELEMENT*> out;
    // The slot is dereferenced without a null check, so the area number must belong to an area
    // that has a slot.
    for (const SVA_ELEMENT* e = Scrollable_View_Area_Slot(area)->first; e; e = e->next) out.push_back(e);
    return out;
}

} // namespace

TEST(VmTypName, DisplayAndGenericNames) {
    // typ is the code passed in, name the text expected with second argument 0, generisch the text
    // expected with second argument 1.
    struct Fall {
        int typ;
        const char* name;
        const char* generisch;
    };
    // The cases take both ends of the ranges of wood screws (2..10) and special nails (16..24,
    // 34..42), and the codes just outside the defined ones, -3 and 47. Names with umlauts carry
    // _ct because VM_Typ_Name answers in the core charset, where ü is the single byte 0x81.
    const Fall faelle[] = {
        {-2, "ohne Verbund", "ohne Verbund"},
        {-1, "Klebeverbindung", "Klebeverbindung"},
        {0, "Nagel", "Nagel"},
        {1, "Klammer", "Klammer"},
        {2, "Schraube 1A", "Holzschraube"},
        {3, "Schraube 1B", "Holzschraube"},
        {5, "Schraube 2A", "Holzschraube"},
        {10, "Schraube 3C", "Holzschraube"},
        {11, "SPAX Senkkopf Teilgewinde", "SPAX Senkkopf Teilgewinde"},
        {12, "SPAX Tellerkopf Teilgewinde", "SPAX Tellerkopf Teilgewinde"},
        {13, "SPAX Senkkopf Vollgewinde", "SPAX Senkkopf Vollgewinde"},
        {14, "ASSY-plus VG Zylinderkopf", "ASSY-plus VG Zylinderkopf"},
        {15, "ASSY-plus VG Senkfräst.kopf"_ct, "ASSY-plus VG Senkfräst.kopf"_ct},
        {16, "Sondernagel 1A", "Sondernagel"},
        {24, "Sondernagel 3C", "Sondernagel"},
        {25, "Ringdübel A1"_ct, "Ringdübel A1/B1"_ct},
        {26, "Scheibendübel C1"_ct, "Scheibendübel C1/C2"_ct},
        {27, "Scheibendübel C5"_ct, "Scheibendübel C5"_ct},
        {28, "Scheibendübel C10"_ct, "Scheibendübel C10/C11"_ct},
        {29, "Stabdübel"_ct, "Stabdübel"_ct},
        {30, "Bolzen", "Bolzen"},
        {31, "Scheibendübel B1"_ct, "Scheibendübel B1/A1"_ct},
        {32, "Scheibendübel C2"_ct, "Scheibendübel C2/C1"_ct},
        {33, "Scheibendübel C11"_ct, "Scheibendübel C11/C10"_ct},
        {34, "Sondernagel 1D", "Sondernagel"},
        {36, "Sondernagel 1F", "Sondernagel"},
        {37, "Sondernagel 2D", "Sondernagel"},
        {42, "Sondernagel 3F", "Sondernagel"},
        {43, "ASSY benutzerdefiniert", "ASSY benutzerdefiniert"},
        {44, "SPAX benutzerdefiniert", "SPAX benutzerdefiniert"},
        {45, "Simpson CNA", "Simpson CNA"},
        {46, "Simpson CSA", "Simpson CSA"},
        {47, "nicht definiert", "nicht definiert"},
        {-3, "nicht definiert", "nicht definiert"},
    };
    for (const Fall& f : faelle) {
        // The display name is compared before the generic one is requested: both may use the same
        // buffer, so keeping the first pointer across the second call would show the wrong text.
        EXPECT_STREQ(VM_Typ_Name(f.typ, 0), f.name) << f.typ;
        EXPECT_STREQ(VM_Typ_Name(f.typ, 1), f.generisch) << f.typ;
    }
}

TEST(VmTypName, WoodScrewAndSpecialNailCodesFollowClassAndLetter) {
    // Wood screws 2 + 3 (k - 1) + j, special nails A..C 16 + ..., D..F 34 + ...
    const char* buchstaben = "ABCDEF";
    // k is the class from 1 to 3 and j the letter within a group of three. For k = 2 and j = 1 the
    // codes are 2 + 3 + 1 = 6 "Schraube 2B", 16 + 3 + 1 = 20 "Sondernagel 2B" and 34 + 3 + 1 = 38
    // "Sondernagel 2E".
    for (int k = 1; k <= 3; ++k)
        for (int j = 0; j < 3; ++j) {
            const std::string klasse = std::to_string(k);
            // The right-hand side is a std::string, so EXPECT_EQ compares contents here; between
            // two const char pointers it would compare addresses.
            EXPECT_EQ(VM_Typ_Name(2 + 3 * (k - 1) + j, 0), "Schraube " + klasse + buchstaben[j]);
            EXPECT_EQ(VM_Typ_Name(16 + 3 * (k - 1) + j, 0), "Sondernagel " + klasse + buchstaben[j]);
            EXPECT_EQ(VM_Typ_Name(34 + 3 * (k - 1) + j, 0), "Sondernagel " + klasse + buchstaben[3 + j]);
        }
}

TEST(VmTypName, SharedBuffers) {
    // 19, 34, 37, 40 share one buffer: the earlier pointer shows the later name.
    const char* p19 = VM_Typ_Name(19, 0);
    const char* p34 = VM_Typ_Name(34, 0);
    // EXPECT_EQ on two char pointers compares addresses, which is what proves the sharing;
    // EXPECT_STREQ then shows whose text the buffer holds now.
    EXPECT_EQ(p19, p34);
    // Code 19 alone reads "Sondernagel 2A" (16 + 3 * 1 + 0); the call for 34 has replaced that
    // text.
    EXPECT_STREQ(p19, "Sondernagel 1D");
    EXPECT_EQ(VM_Typ_Name(40, 0), p19);
    EXPECT_EQ(VM_Typ_Name(37, 0), p19);
    EXPECT_EQ(VM_Typ_Name(20, 0), VM_Typ_Name(41, 0));
    EXPECT_EQ(VM_Typ_Name(21, 0), VM_Typ_Name(36, 0));
    EXPECT_EQ(VM_Typ_Name(39, 0), VM_Typ_Name(42, 0));

    const char* p43 = VM_Typ_Name(43, 0);
    const char* p14 = VM_Typ_Name(14, 0);
    EXPECT_EQ(p43, p14);
    // p43 was fetched first, but the later call for 14 decides what it reads.
    EXPECT_STREQ(p43, "ASSY-plus VG Zylinderkopf");
    EXPECT_EQ(VM_Typ_Name(44, 0), p14);

    // Generic and specific names of one code use the same buffer.
    const char* spezifisch = VM_Typ_Name(2, 0);
    // This call is made for its effect too: it overwrites the buffer behind spezifisch, which the
    // next line then reads as the generic name.
    EXPECT_EQ(VM_Typ_Name(2, 1), spezifisch);
    EXPECT_STREQ(spezifisch, "Holzschraube");

    // Codes with buffers of their own keep their names.
    const char* p16 = VM_Typ_Name(16, 0);
    // The results are dropped on purpose; the calls only try to disturb the buffer behind p16.
    VM_Typ_Name(17, 0);
    VM_Typ_Name(19, 0);
    EXPECT_STREQ(p16, "Sondernagel 1A");

    // The undefined text is one constant of both functions.
    EXPECT_EQ(VM_Typ_Name(99, 0), VM_Typ_Name2(-7, 1));
}

namespace {

// The group of codes that share one name buffer; every other code has its own.
int Puffergruppe(int typ) {
    // Each group joins a special nail of class 2, letters A to C, with the D to F nails at the
    // same letter position in classes 1 to 3. For g = 20 the partners are 35, 38 and 41.
    for (int g : {19, 20, 21})
        if (typ == g || typ == g + 15 || typ == g + 18 || typ == g + 21) return g; // 19, 34, 37, 40; ...
    // The cylinder-head screw and the two user-defined types form one further group, numbered by
    // its lowest code.
    if (typ == 14 || typ == 43 || typ == 44) return 14;
    return typ;
}

} // namespace

// Sharing is checked in both directions: a pair that shares without being in one group fails, and
// so does a pair in one group that has separate buffers. A new shared buffer therefore has to be
// entered in Puffergruppe as well.
TEST(VmTypName, EveryCodeHasItsOwnBufferExceptTheSharedGroups) {
    // Both name functions share in the same way, and never with each other.
    for (auto name : {VM_Typ_Name, VM_Typ_Name2}) {
        // Runs over all ordered pairs, including a == b, where both sides of the comparison must
        // be true.
        for (int a = VM_TYP_MIN; a <= VM_TYP_MAX; ++a)
            for (int b = VM_TYP_MIN; b <= VM_TYP_MAX; ++b) {
                const char* pa = name(a, 0);
                const char* pb = name(b, 0);
                EXPECT_EQ(pa == pb, Puffergruppe(a) == Puffergruppe(b)) << a << " / " << b;
            }
    }
    // The loop must stay within VM_TYP_MIN..VM_TYP_MAX: for undefined codes both functions return
    // the same constant, so EXPECT_NE would fail there.
    for (int t = VM_TYP_MIN; t <= VM_TYP_MAX; ++t) EXPECT_NE(VM_Typ_Name(t, 1), VM_Typ_Name2(t, 1)) << t;
}

TEST(VmTypName, Latin1NamesAreTheCoreNamesByteForByte) {
    // Only ü and ä leave the ASCII range: 0x81 -> 0xFC, 0x84 -> 0xE4; all else is equal.
    for (int generisch : {0, 1})
        for (int t = VM_TYP_MIN - 1; t <= VM_TYP_MAX + 1; ++t) {
            // The range reaches one code past each end, so the undefined text is compared as well.
            // The std::string copies make the comparison independent of later calls.
            const std::string kern = VM_Typ_Name(t, generisch);
            const std::string latin1 = VM_Typ_Name2(t, generisch);
            // Must be an ASSERT, because the loop below indexes latin1 with the length of kern.
            ASSERT_EQ(kern.size(), latin1.size()) << t;
            for (size_t i = 0; i < kern.size(); ++i) {
                // Plain char may be signed, in which case byte 0x81 would be negative and never
                // equal 0x81; the cast to unsigned char prevents that.
                const unsigned char k = static_cast<unsigned char>(kern[i]);
                const unsigned char l = static_cast<unsigned char>(latin1[i]);
                if (k == 0x81) EXPECT_EQ(l, 0xFC) << t;
                else if (k == 0x84) EXPECT_EQ(l, 0xE4) << t;
                else {
                    // Any other byte above 0x7F fails here, so a name with a further non-ASCII
                    // letter needs a branch of its own above.
                    EXPECT_LT(k, 0x80) << t << " byte " << i;
                    EXPECT_EQ(l, k) << t << " byte " << i;
                }
            }
        }
}

TEST(VmTypName, Latin1TwinHasBuffersOfItsOwn) {
    // The literal is split after \xFC because b and e are hexadecimal digits and would otherwise
    // be read as part of the escape. "\xE4st" further down needs no split, since s is not one.
    EXPECT_STREQ(VM_Typ_Name2(28, 1), "Scheibend\xFC" "bel C10/C11");
    EXPECT_STREQ(VM_Typ_Name2(25, 0), "Ringd\xFC" "bel A1");
    EXPECT_STREQ(VM_Typ_Name2(29, 0), "Stabd\xFC" "bel");
    EXPECT_STREQ(VM_Typ_Name2(15, 0), "ASSY-plus VG Senkfr\xE4st.kopf");
    EXPECT_STREQ(VM_Typ_Name2(43, 0), "ASSY benutzerdefiniert");
    EXPECT_STREQ(VM_Typ_Name2(2, 1), "Holzschraube");
    EXPECT_STREQ(VM_Typ_Name2(47, 0), "nicht definiert");
    // Core charset and Latin-1 differ in the byte of ü.
    EXPECT_STREQ(VM_Typ_Name(25, 0), "Ringd\x81" "bel A1");

    const char* kern = VM_Typ_Name(31, 0);
    const char* latin1 = VM_Typ_Name2(31, 1);
    // Both pointers are held while their texts are read, which works only because the two
    // functions write to different buffers: neither call spoils the other's result.
    EXPECT_NE(kern, latin1);
    EXPECT_STREQ(kern, "Scheibend\x81" "bel B1");
    EXPECT_STREQ(latin1, "Scheibend\xFC" "bel B1/A1");
    // Sharing in the twin follows the same rule.
    const char* p19 = VM_Typ_Name2(19, 0);
    EXPECT_EQ(VM_Typ_Name2(34, 0), p19);
    EXPECT_EQ(VM_Typ_Name2(44, 0), VM_Typ_Name2(14, 0));
}

// ---------------------------------------------------------------------------- approvals

TEST(VmZulassung, ByAnnexState) {
    struct Fall {
        int typ;
        const char* mit_nad;
        const char* ohne_nad;
    };
    // Types 13 to 15 change their reference with the annex state, 45 and 46 have one only with the
    // annex, and 11 and 12 keep theirs in both states. The others, undefined codes included, give
    // an empty text.
    const Fall faelle[] = {
        {11, ", ABZ-9.1-449", ", ABZ-9.1-449"}, {12, ", ABZ-9.1-449", ", ABZ-9.1-449"},
        {13, ", ETA-12/0114", ", ABZ-9.1-519"}, {14, ", ETA-11/0190", ", Z-9.1-614"},
        {15, ", ETA-11/0190", ", Z-9.1-614"},   {45, ", ETA-04/0013", ""},
        {46, ", ETA-04/0013", ""},              {0, "", ""},
        {30, "", ""},                           {43, "", ""},
        {-5, "", ""},                           {99, "", ""},
    };
    for (bool mit : {false, true}) {
        // Declared inside the loop so that each pass has its own state object, destroyed before
        // the next pass builds one with the other value.
        NadZustand nad(mit);
        for (const Fall& f : faelle) {
            const char* text = VM_Zulassung_Text(f.typ);
            // A type without an approval gives an empty string, not a null pointer, so a caller
            // can append the result without a check.
            ASSERT_NE(text, nullptr);
            EXPECT_STREQ(text, mit ? f.mit_nad : f.ohne_nad) << f.typ << " mit NAD " << mit;
        }
    }
}

TEST(VmZulassung, OneBufferForEveryReference) {
    NadZustand nad(false);
    const char* a = VM_Zulassung_Text(11);
    const char* b = VM_Zulassung_Text(14);
    EXPECT_EQ(a, b);
    // The pointer from the call for 11 now reads the reference of 14. Code that needs two
    // references at once has to copy the first.
    EXPECT_STREQ(a, ", Z-9.1-614");
}

// ---------------------------------------------------------------------------- pictures

TEST(VmTypBild, PictureOfEveryTypeInItsBox) {
    struct Fall {
        int typ;
        const char* datei; // null: no picture
    };
    const Fall faelle[] = {
        {0, "Nagel.bmp"},
        {1, nullptr},
        {2, "Schraube.bmp"},
        {10, "Schraube.bmp"},
        {11, "SPAX_Teil_Senk.bmp"},
        {12, "SPAX_Teil_Teller.bmp"},
        {13, "SPAX_Voll.bmp"},
        {14, "SPAX_Voll.bmp"},
        {15, "SPAX_Voll.bmp"},
        {16, "SonderNagel.bmp"},
        {24, "SonderNagel.bmp"},
        {34, "SonderNagel.bmp"},
        {42, "SonderNagel.bmp"},
        {45, "SonderNagel.bmp"},
        {46, "SonderNagel.bmp"},
        {25, "Ringduebel_A1.bmp"},
        {26, "Scheibenduebel_C1.bmp"},
        {27, "Scheibenduebel_C5.bmp"},
        {28, "Scheibenduebel_C10.bmp"},
        {29, "Stabduebel_G10.bmp"},
        {30, "Bolzen.bmp"},
        {31, "Scheibenduebel_B1.bmp"},
        {32, "Scheibenduebel_C2.bmp"},
        {33, "Scheibenduebel_C11.bmp"},
        {43, nullptr},
        {44, nullptr},
        {-1, nullptr},
        {47, nullptr},
    };
    Free_All_Scrollable_View_Areas();
    const int area = Create_Scrollable_View_Area(0, 0, 400, 300, 0, 1);
    ASSERT_GE(area, 0);
    for (const Fall& f : faelle) {
        // Empties the area for every case, so that the element count below tells what this one
        // call added.
        Clear_Scrollable_View_Area(area);
        const int unten = VM_Typ_Bild(f.typ, area, 7, 20, 5);
        const auto elemente = Elemente(area);
        // For a type without a picture only the untouched element list is checked, not the
        // returned value.
        if (!f.datei) {
            EXPECT_TRUE(elemente.empty()) << f.typ;
            continue;
        }
        // Stops the test before elemente[0] is read from an empty vector.
        ASSERT_EQ(elemente.size(), 1u) << f.typ;
        const SVA_ELEMENT& e = *elemente[0];
        EXPECT_EQ(e.kind, SVA_PICTURE_FILE);
        EXPECT_STREQ(e.text, f.datei) << f.typ;
        // Box from (x, y) to (x + 153, y + 100); the value is passed on as the transparent colour.
        EXPECT_EQ(e.x1, 7);
        EXPECT_EQ(e.y1, 20);
        EXPECT_EQ(e.x2, 160);
        EXPECT_EQ(e.y2, 120);
        EXPECT_EQ(e.colour, 5);
        // The box ends at 20 + 100 = 120, and the returned position lies 10 further down.
        EXPECT_EQ(unten, 130); // what the element adder returns: below the box
    }
    Free_All_Scrollable_View_Areas();
}

// The two failures differ in their result: -1 for an area number that exists but is not open, 0
// for a number past the last area.
TEST(VmTypBild, ClosedAreaAndAreaBeyondTheLast) {
    Free_All_Scrollable_View_Areas();
    EXPECT_EQ(VM_Typ_Bild(0, 3, 0, 0, 0), -1); // area 3 is not open
    EXPECT_EQ(VM_Typ_Bild(0, 20, 0, 0, 0), 0); // no area 20
}

// ---------------------------------------------------------------------------- catalogue tables

TEST(VmKatalogTabelle, TableOfEveryType) {
    // Tables are compared by address, so all nine wood screw codes must lead to the very same
    // table object, not to equal copies.
    for (int t = 2; t <= 10; ++t) EXPECT_EQ(VM_Katalog_Tabelle(t), &Ec5_Schraube_Katalog) << t;
    for (int t = 16; t <= 24; ++t) EXPECT_EQ(VM_Katalog_Tabelle(t), &Ec5_Sondernagel_Katalog) << t;
    for (int t = 34; t <= 42; ++t) EXPECT_EQ(VM_Katalog_Tabelle(t), &Ec5_Sondernagel_Katalog) << t;
    EXPECT_EQ(VM_Katalog_Tabelle(0), &Ec5_Nagel_Katalog);
    EXPECT_EQ(VM_Katalog_Tabelle(1), &Ec5_Klammer_Katalog);
    EXPECT_EQ(VM_Katalog_Tabelle(11), &Ec5_Spax_S_TG_Katalog);
    EXPECT_EQ(VM_Katalog_Tabelle(12), &Ec5_Spax_T_TG_Katalog);
    EXPECT_EQ(VM_Katalog_Tabelle(13), &Ec5_Spax_S_VG_Katalog);
    EXPECT_EQ(VM_Katalog_Tabelle(14), &Ec5_Assy_Plus_VG_Z_Katalog);
    EXPECT_EQ(VM_Katalog_Tabelle(15), &Ec5_Assy_Plus_VG_S_Katalog);
    EXPECT_EQ(VM_Katalog_Tabelle(45), &Ec5_Simpson_CNA_Katalog);
    EXPECT_EQ(VM_Katalog_Tabelle(46), &Ec5_Simpson_CSA_Katalog);
    // Connectors, dowels, bolts, user-defined screws and codes outside the range have no table
    // here, so a caller has to expect null.
    for (int t : {-2, -1, 25, 26, 27, 28, 29, 30, 31, 32, 33, 43, 44, 47, 100})
        EXPECT_EQ(VM_Katalog_Tabelle(t), nullptr) << t;
}

// ---------------------------------------------------------------------------- list codes

TEST(VmListencode, TypeFromListCode) {
    // codes[position] is the list code of the entry.
    const int codes[20] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    // -99 marks list codes 4 and 10, which need a class and a letter as well; the loop skips them
    // and the cases below cover them.
    const int einfach[20] = {-2, -1, 0, 1, -99, 11, 12, 13, 14, 15, -99, 25, 26, 27, 28, 29, 30, 31, 32, 33};
    for (int pos = 0; pos < 20; ++pos)
        if (einfach[pos] != -99) {
            EXPECT_EQ(VM_Typ_aus_Listencode(pos, 0, 0, codes), einfach[pos]) << pos;
        }

    // The position selects the list code through codes[].
    const int verschoben[3] = {17, 4, 10};
    // Position 0 holds list code 17, which is type 31.
    EXPECT_EQ(VM_Typ_aus_Listencode(0, 0, 0, verschoben), 31);
    // Position 1 holds list code 4 (wood screws); class index 2 and letter index 1 give 2 + 3 * 2
    // + 1 = 9.
    EXPECT_EQ(VM_Typ_aus_Listencode(1, 2, 1, verschoben), 9);

    struct Fall {
        int code, a, b, typ;
    };
    // For list code 10 the class index a counts from 0 with letters 0..2 but from 1 with letters
    // 3..5. So a = 2, b = 2 gives 16 + 6 + 2 = 24, while a = 3, b = 5 gives 34 + 3 * 2 + 2 = 42,
    // and a = 0, b = 3 is rejected. The rejection value -1 is also the type of list code 1, so the
    // result alone does not tell the two apart.
    const Fall faelle[] = {
        {4, 0, 0, 2},   {4, 0, 1, 3},   {4, 1, 0, 5},   {4, 2, 2, 10},  {4, 3, 0, -1},  {4, 0, 3, -1},
        {4, -1, 0, -1}, {10, 0, 0, 16}, {10, 2, 2, 24}, {10, 0, 3, -1}, {10, 1, 3, 34}, {10, 1, 5, 36},
        {10, 2, 3, 37}, {10, 3, 5, 42}, {10, 3, 0, -1}, {10, 4, 3, -1}, {10, 1, 6, -1}, {20, 0, 0, -1},
        {-1, 0, 0, -1},
    };
    for (const Fall& f : faelle) {
        const int liste[1] = {f.code};
        EXPECT_EQ(VM_Typ_aus_Listencode(0, f.a, f.b, liste), f.typ) << f.code << " " << f.a << " " << f.b;
    }
}

TEST(VmListencode, ListCodeFromTypeAndRoundTrip) {
    // -7 is no valid class or letter index, so it shows whether the function wrote to the outputs.
    int a = -7, b = -7;
    // 40 = 34 + 3 * (3 - 1) + 0: class index 3 counted from 1, and letter index 3, which is D.
    EXPECT_EQ(VM_Listencode_aus_Typ(40, &a, &b), 10);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 3);
    a = b = -7;
    EXPECT_EQ(VM_Listencode_aus_Typ(45, &a, &b), -1);
    EXPECT_EQ(VM_Listencode_aus_Typ(30, &a, &b), 16);
    EXPECT_EQ(VM_Listencode_aus_Typ(-2, &a, &b), 0);
    EXPECT_EQ(VM_Listencode_aus_Typ(-1, &a, &b), 1);
    EXPECT_EQ(a, -7); // untouched for types without class and letter
    EXPECT_EQ(b, -7);
    for (int t : {43, 44, 45, 46, 47, -3}) EXPECT_EQ(VM_Listencode_aus_Typ(t, &a, &b), -1) << t;

    // Every type -2..42 comes back through its list code (list code 1 stands for -1).
    for (int t = -2; t <= 42; ++t) {
        // Types without class and letter leave ka and kb at 0, and the way back ignores both for
        // their list codes.
        int ka = 0, kb = 0;
        const int code = VM_Listencode_aus_Typ(t, &ka, &kb);
        ASSERT_GE(code, 0) << t;
        // A list with a single entry makes position 0 stand for just this code, so the round trip
        // does not depend on any real list order.
        const int liste[1] = {code};
        EXPECT_EQ(VM_Typ_aus_Listencode(0, ka, kb, liste), t) << t;
    }
}

// ---------------------------------------------------------------------------- pairs

TEST(VmPaar, ConnectorPairsBothWays) {
    // The pairs are 25 with 31, 26 with 32 and 28 with 33. VM_Paar_Typ goes from the lower code to
    // the higher, VM_Paar_Basistyp back.
    EXPECT_EQ(VM_Paar_Typ(25), 31);
    EXPECT_EQ(VM_Paar_Typ(26), 32);
    EXPECT_EQ(VM_Paar_Typ(28), 33);
    EXPECT_EQ(VM_Paar_Basistyp(31), 25);
    EXPECT_EQ(VM_Paar_Basistyp(32), 26);
    EXPECT_EQ(VM_Paar_Basistyp(33), 28);
    // Neither function toggles: a code that is already on the target side, such as 31 here, comes
    // back unchanged, as does any code without a partner.
    for (int t : {27, 29, 30, 0, 31, 32, 33, -2, 99}) EXPECT_EQ(VM_Paar_Typ(t), t) << t;
    for (int t : {27, 25, 26, 28, 0, -1, 99}) EXPECT_EQ(VM_Paar_Basistyp(t), t) << t;
}

// ---------------------------------------------------------------------------- coded choice list

TEST(VmAuswahlliste, CodedRowsAsAChoiceList) {
    Free_All_Scrollable_View_Areas();
    const int area = Create_Scrollable_View_Area(0, 0, 300, 200, 0, 1);
    ASSERT_GE(area, 0);
    const PS_CODE_ITEM rows[3] = {{11, "OSB", 4}, {12, "Gipskarton", 5}, {13, "Steico LVL", 19}};
    // The colours start at 0, so the values checked below can only come from the rows.
    CHOICE_ITEM items[3] = {{0, "OSB"}, {0, "Gipskarton"}, {0, "Steico LVL"}};
    int auswahl = 2, aktiv = 1;
    // The result is the third value of the selected row, not its index: auswahl = 2 selects
    // "Steico LVL" with 19.
    EXPECT_EQ(Add_Coded_Choice_List_to_Scrollable_View_Area(area, 5, 40, rows, items, 0, 12, 3, &auswahl, &aktiv), 19);
    // The items take the rows' colour indices; their texts stay the caller's.
    EXPECT_EQ(items[0].colour, 11);
    EXPECT_EQ(items[2].colour, 13);
    EXPECT_STREQ(items[1].text, "Gipskarton");
    const auto elemente = Elemente(area);
    ASSERT_EQ(elemente.size(), 1u);
    EXPECT_EQ(elemente[0]->kind, SVA_CHOICE_LIST);
    // The element stores the addresses of items, auswahl and aktiv, not copies. All three have to
    // live as long as the element, which is why the areas are freed before these locals go out of
    // scope.
    EXPECT_EQ(elemente[0]->target, items);
    EXPECT_EQ(elemente[0]->aux2, 3);
    EXPECT_EQ(elemente[0]->aux, 12 * TEXT_FIXED_CHAR_WIDTH); // 12 characters wide
    EXPECT_EQ(elemente[0]->value, &auswahl);
    EXPECT_EQ(elemente[0]->active, &aktiv);
    EXPECT_EQ(elemente[0]->x1, 5);
    EXPECT_EQ(elemente[0]->y1, 40);
    Free_All_Scrollable_View_Areas();
}

TEST(VmAuswahlliste, RejectedWithoutAddingAnything) {
    Free_All_Scrollable_View_Areas();
    const int area = Create_Scrollable_View_Area(0, 0, 300, 200, 0, 1);
    static PS_CODE_ITEM rows[100];
    static CHOICE_ITEM items[100];
    // The third value is offset by 100, so a returned row value cannot be mistaken for the row's
    // index.
    for (int i = 0; i < 100; ++i) rows[i] = {i, "x", 100 + i};
    int auswahl = 0;
    // 100 rows are one too many, although the selected index 0 would be valid.
    EXPECT_EQ(Add_Coded_Choice_List_to_Scrollable_View_Area(area, 0, 0, rows, items, 0, 5, 100, &auswahl, nullptr), -1);
    // The pointer to the selection is required; the last pointer may be null, as the accepted call
    // further down shows.
    EXPECT_EQ(Add_Coded_Choice_List_to_Scrollable_View_Area(area, 0, 0, rows, items, 0, 5, 3, nullptr, nullptr), -1);
    // With 3 rows the valid selections are 0..2, so 3 is the first index past the end.
    auswahl = 3;
    EXPECT_EQ(Add_Coded_Choice_List_to_Scrollable_View_Area(area, 0, 0, rows, items, 0, 5, 3, &auswahl, nullptr), -1);
    auswahl = -1;
    EXPECT_EQ(Add_Coded_Choice_List_to_Scrollable_View_Area(area, 0, 0, rows, items, 0, 5, 3, &auswahl, nullptr), -1);
    EXPECT_TRUE(Elemente(area).empty());
    EXPECT_EQ(items[0].colour, 0);
    // 99 rows are allowed.
    auswahl = 98;
    // Accepted at the limit: index 98 is the last of 99 rows, and its third value is 100 + 98 =
    // 198.
    EXPECT_EQ(Add_Coded_Choice_List_to_Scrollable_View_Area(area, 0, 0, rows, items, 0, 5, 99, &auswahl, nullptr), 198);
    EXPECT_EQ(items[98].colour, 98);
    Free_All_Scrollable_View_Areas();
}
