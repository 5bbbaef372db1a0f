// The verification sections of a host's data file: "NACHWEISE-2003" with its versions
// and damaged forms, "NACHWEISE-ARGS", "NACHWEISE-STATE", the factor block of a
// generation rule and the partial-factor file.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core_charset.h"
#include "counted_alloc.h"
#include "lkomgen_factors.h"
#include "nachweise_2003.h"
#include "nachweise_state_args.h"
#include "nchw_fresh.h"
#include "nchw_verwaltung.h"
#include "section_files.h"
#include "section_io.h"
#include "test_support.h"

using nchwtest::Q;
using nchwtest::Text_File;
using nchwtest::Written;

namespace {

// Makes a heap copy of the rows with the library's own allocator, because the model's records hold
// raw pointers. The length is not stored with the copy, so the caller must set the matching row
// count itself. With a braced list the row type has to be named, as in Rows<NCHW_EXTR_ROW>({...}),
// since it cannot be deduced.
template <class R>
R* Rows(const std::vector<R>& rows) {
    auto* out = static_cast<R*>(Dbg_Malloc(__FILE__, __LINE__, "test", rows.size() * sizeof(R)));
    std::copy(rows.begin(), rows.end(), out);
    return out;
}

// Returns the bytes the writer produces for the current list and settings. Tests compare such byte
// strings to show that two models are the same, so whatever the writer leaves out needs a check of
// its own.
std::string Section() {
    return Written([](FILE* f) { EXPECT_EQ(Write_Nachweise_2003(f), 1); });
}

// Reads the section from a file holding exactly these bytes. The reader replaces the current list,
// so a test can call this repeatedly without emptying the list in between, provided the types are
// loaded.
void Read(const std::string& bytes) {
    Text_File file(bytes);
    Read_Nachweise_2003(file.f());
}

// Two verifications: a general ultimate-limit-state one (type 500) with 61 selected
// objects, options, two rules, two collectives, a generation rule with user factors and
// a multi-line annotation; a deflection one (type 222), inactive, with a generation rule
// on standard factors.
void Build_Model() {
    NCHW_DATA* v = New_Nachweis();
    v->typ = Find_Nachweis_Typ(500);
    // The type is looked up among the loaded definitions, so Read_Nachweis_Def must have run
    // before this function.
    v->number = 1;
    v->active = 1;
    // Names are padded with blanks to the width of their field, 50 here and 30 for rules and
    // collectives. A name read back has the blanks as well.
    std::snprintf(v->name, sizeof v->name, "%-50s", "Tragf\x84higkeit Dach");
    v->object_mode[0] = NCHW_OBJECTS_SELECTED;
    // Element 0 of an object list is its length: the braces create one element with the value 61,
    // and the numbers 101 to 161 follow it.
    std::vector<int> objects{61};
    for (int i = 1; i <= 61; ++i) objects.push_back(100 + i);
    v->object_list[0] = Rows(objects);
    v->object_mode[2] = NCHW_OBJECTS_NONE;
    const int options[] = {0, 1, 2, 1, 0};
    std::copy(options, options + 5, v->option_value);
    v->tree_state = 2;
    // The empty third line shows that two line breaks in a row survive the round trip.
    v->comment = Dbg_Strdup(__FILE__, __LINE__, "test", "Zeile 1\nZeile 2\n\nZeile 4");

    for (int k = 1; k <= 2; ++k) {
        NCHW_EXTR* e = New_Extr(v);
        // The list's counter is raised by hand next to each New_ call, and the writer's output
        // depends on it. The read-back test expects n_extr to be 2 for the two rules made here.
        ++v->n_extr;
        e->number = k;
        std::snprintf(e->name, sizeof e->name, "%-30s", k == 1 ? "automatisch" : "Wind");
        e->standard = k;
        e->rule = e->rule_default = 2;
        e->basis = e->basis_default = k - 1;
        e->kind = e->kind_default = 1;
        e->combination = e->combination_default = 1;
        e->gamma_set = 0;
        e->gamma_set_default = 1;
        // The second rule stays without rows, so the model covers both a rule with a row table and
        // one with none.
        if (k == 1) {
            e->rows = Rows<NCHW_EXTR_ROW>({{1, 1.0, 1.0, 1.35, 1.0}, {2, 1.0, 0.7, 1.5, 0.0}});
            e->n_rows = 2;
        }
    }
    for (int k = 1; k <= 2; ++k) {
        NCHW_LKOM* l = New_Lkom(v);
        l->owner = v;
        ++v->n_lkom;
        l->number = 10 + k;
        std::snprintf(l->name, sizeof l->name, "%-30s", "LK");
        l->rule = l->rule_default = 2;
        l->basis = 1;
        l->kind = l->kind_default = 1;
        l->combination = l->combination_default = 1;
        // The last number of a row is the product of the two before it, 0.9 * 1.5 = 1.35. The file
        // carries the two factors without the product, and the reader works it out again.
        l->rows = Rows<NCHW_LKOM_ROW>({{3, 0, 0.9, 1.5, 1.35}, {-1, 7, 1.0, 1.0, 1.0}});
        l->n_rows = 2;
    }
    NCHW_LKOMGEN* g = New_LkomGen(v);
    g->owner = v;
    ++v->n_lkomgen;
    g->number = 4;
    // A negative number here must come back with its sign, which the read-back test checks.
    g->n_generated = -3001;
    std::snprintf(g->name, sizeof g->name, "%-30s", "Generierung");
    g->rule_index = 1;
    g->combination_index = 2;
    g->opt_without_imperf = 1;
    g->opt_imperf_pm = 1;
    g->opt_main_comb = 1;
    g->rows = Rows<NCHW_LKOMGEN_ROW>({{1, 1, 2, 0}, {2, 3, 1, 4}, {3, 1, 1, 0}});
    g->n_rows = 3;
    // Marks the generation rule as having its own factors, in keeping with the three tables that
    // follow. The second case row is all zeros behind its number and must still be kept as a row.
    g->standard_factors = 0;
    g->factor_mode = 2;
    g->case_factors = Rows<NCHW_FACTOR_ROW>({{3, 1, 0.7, 0.5, 1.5, 0.0}, {4, 0, 0, 0, 0, 0}});
    g->n_case_factors = 2;
    g->action_factors = Rows<NCHW_FACTOR_ROW>({{1, 1, 1.0, 1.0, 1.35, 1.0}});
    g->n_action_factors = 1;
    g->imperf_factors = Rows<NCHW_FACTOR_ROW>({{1, 1, 1.0, 1.0, 1.0, 1.0}});
    g->n_imperf_factors = 1;

    NCHW_DATA* w = New_Nachweis();
    w->typ = Find_Nachweis_Typ(222);
    w->number = 2;
    w->active = 0;
    std::snprintf(w->name, sizeof w->name, "%-50s", "Durchbiegung");
    // No factors are set for this rule; the read-back test relies on New_LkomGen leaving
    // standard_factors at 1.
    NCHW_LKOMGEN* s = New_LkomGen(w);
    s->owner = w;
    ++w->n_lkomgen;
    s->number = 1;
    std::snprintf(s->name, sizeof s->name, "%-30s", "Standard");
}

// Loads the type definitions before each test, since verifications are tied to a type by its
// number. The assertion is fatal, so when the definitions cannot be read the test body does not
// run at all.
class NachweiseSections : public NchwFresh {
protected:
    void SetUp() override {
        NchwFresh::SetUp();
        Use_Shipped_Types();
        ASSERT_EQ(Read_Nachweis_Def(), 1);
    }
};

// ---- NACHWEISE-2003 ----

TEST_F(NachweiseSections, GoldenEmptyListWithDefaultSettings) {
    // The settings are written even when there are no verifications, so they must be at their
    // defaults for the bytes to be predictable.
    Nchw_Globals = Nchw_Globals_Defaults();
    const std::string out = Section();
    nchwtest::Expect_Golden(out, "nachweise_2003_empty.txt");
    EXPECT_EQ(out,
              "\nNACHWEISE-2003 0\n5\nSnow: 0\nPara: 4 1 1.50 1.15 1.30 1.00 1.50 1.15 1.50 1.15\n"
              "Holz: 0 1 1 1 1.30 1.30 1.00 0.60 0.60 0.70 0.80 0.90 1.10\nmore: 1 300 150 200 100 200 100\n"
              "rest: 0 0\n");
}

TEST_F(NachweiseSections, ReadBackGivesTheSameVerifications) {
    Build_Model();
    // The settings are moved away from their defaults so that a value the reader fails to restore
    // shows up after the reset below.
    Nchw_Globals.snow_above_1000 = 1;
    Nchw_Globals.gamma_m[2] = 1.25;
    Nchw_Globals.kmod[4] = 1.2;
    Nchw_Globals.deflection_limit[5] = 125;
    Nchw_Globals.auto_extr = 9;
    const std::string first = Section();

    // Without this reset the changed settings would still be in memory, and the comparison would
    // pass even if the reader ignored the settings lines.
    Nchw_Globals = Nchw_Globals_Defaults();
    Read(first);
    EXPECT_EQ(Section(), first);
    EXPECT_EQ(Nchw_Globals.snow_above_1000, 1);
    EXPECT_EQ(Nchw_Globals.gamma_m[2], 1.25);
    EXPECT_EQ(Nchw_Globals.gamma_m[1], 1.0);
    EXPECT_EQ(Nchw_Globals.auto_extr, 9);

    ASSERT_EQ(Count_Nachweise(), 2);
    const NCHW_DATA* v = Nchw_Liste.first;
    EXPECT_EQ(v->typ, Find_Nachweis_Typ(500));
    EXPECT_EQ(v->tree_state, 2);
    EXPECT_EQ(v->n_extr, 2);
    EXPECT_EQ(v->n_lkom, 2);
    EXPECT_EQ(v->n_lkomgen, 1);
    EXPECT_STREQ(v->comment, "Zeile 1\nZeile 2\n\nZeile 4");
    ASSERT_NE(v->object_list[0], nullptr);
    EXPECT_EQ(v->object_list[0][0], 61);
    // Element 0 is the count, so the 61st object stands at index 61: 100 + 61 = 161.
    EXPECT_EQ(v->object_list[0][61], 161);
    EXPECT_EQ(v->object_list[1], nullptr);
    EXPECT_EQ(v->lkom_first->owner, v);
    // The product is not in the file; this checks that the reader computed it from the two
    // factors.
    EXPECT_DOUBLE_EQ(v->lkom_first->rows[0].factor, 0.9 * 1.5);
    const NCHW_LKOMGEN* g = v->lkomgen_first;
    EXPECT_EQ(g->n_generated, -3001);
    EXPECT_EQ(g->opt_imperf_pm, 1);
    EXPECT_EQ(g->n_case_factors, 2);
    EXPECT_EQ(g->case_factors[0].psi_dom, 0.7);
    EXPECT_EQ(g->factor_mode, 2);
    EXPECT_EQ(Nchw_Liste.last->active, 0);
    // Nothing was set for this rule when the model was built, so the value checks that the default
    // went through the file.
    EXPECT_EQ(Nchw_Liste.last->lkomgen_first->standard_factors, 1);
}

// A verification's name, a rule's name and a comment that hold the bytes which open and
// close a quoted text never end their text early: the double quote stands in their
// place, and reading back gives both verifications with everything after the texts (the
// comment read back as "Auflager " and the rest of the section was not read).
TEST_F(NachweiseSections, TextsHoldingTheQuoteBytesReadBackWithEverythingAfterThem) {
    Build_Model();
    NCHW_DATA* v = Nchw_Liste.first;
    // The literals are split because a hex escape takes every hex digit that follows: "\xAFA"
    // would be read as one escape and not as the byte 0xAF followed by the letter A.
    std::snprintf(v->name, sizeof v->name, "%-50s", "Nachweis \xAF" "A\xAE");
    std::snprintf(v->extr_first->name, sizeof v->extr_first->name, "%-30s", "\xAE" "Regel\xAF");
    Dbg_Free(__FILE__, __LINE__, "test", v->comment);
    v->comment = Dbg_Strdup(__FILE__, __LINE__, "test", "Auflager \xAF" "A\xAE beachten\nZeile 2");
    const std::string first = Section();
    EXPECT_NE(first.find(Q("«Nachweis \"A\"")), std::string::npos);
    // The number behind TXB is the length of the stored text: "Auflager "A" beachten" has 21
    // characters, the line break is stored as one byte 0x01, and "Zeile 2" adds 7, which gives 29.
    // Replacing one byte by one double quote keeps this length right.
    EXPECT_NE(first.find(Q("TXB29\n«Auflager \"A\" beachten\x01Zeile 2»\n")), std::string::npos);

    Free_All_Nachweise();
    // An offset noted by an earlier read would otherwise be mistaken for damage in this one. After
    // a clean read the offset is -1.
    Clear_Section_Fault();
    Read(first);
    EXPECT_EQ(Section_Fault_Offset(), -1);
    ASSERT_EQ(Count_Nachweise(), 2);
    v = Nchw_Liste.first;
    // The blanks up to the field width return with the name: 12 characters of text and 38 blanks.
    EXPECT_EQ(std::string(v->name), "Nachweis \"A\"" + std::string(50 - 12, ' '));
    EXPECT_EQ(std::string(v->extr_first->name), "\"Regel\"" + std::string(30 - 7, ' '));
    EXPECT_STREQ(v->comment, "Auflager \"A\" beachten\nZeile 2");
    // The last rule of the last verification stands behind all the changed texts, so finding it
    // shows that the reader did not lose its place.
    EXPECT_EQ(Nchw_Liste.last->lkomgen_first->standard_factors, 1);
    // The replacement happens once: a text with double quotes in it is written again unchanged, so
    // the second output equals the first.
    EXPECT_EQ(Section(), first);
}

TEST_F(NachweiseSections, SixtyOneObjectsAreWrittenThirtyToALine) {
    Build_Model();
    const std::string out = Section();
    // The count takes the first six columns, and later lines leave these blank. The 61 objects
    // therefore split into 30, 30 and 1, and the last line has six blanks, a separator and 161.
    // The two other lists are written as a bare 0, and the options follow with their own count.
    std::string line1 = "    61";
    for (int i = 101; i <= 130; ++i) line1 += " " + std::to_string(i);
    std::string line2 = "      ";
    for (int i = 131; i <= 160; ++i) line2 += " " + std::to_string(i);
    EXPECT_NE(out.find("\n" + line1 + "\n" + line2 + "\n       161\n     0\n     0\n     5 0 1 2 1 0\n"),
              std::string::npos);
}

TEST_F(NachweiseSections, SameBytesUnderAGermanLocale) {
    Build_Model();
    const std::string under_c = Section();
    std::string under_de, again;
    // With a German locale the C library prints and expects a decimal comma, so both the writing
    // and the reading are run under it. The helper returns false when the locale is not installed,
    // and the test is then skipped.
    if (!nchwtest::Round_Trip_Under_German_Locale(Section, Read, &under_de, &again))
        GTEST_SKIP() << "no de_DE.UTF-8 locale";
    EXPECT_EQ(under_de, under_c);
    EXPECT_EQ(again, under_c);
}

// One file version and what must be found after reading it. The expected values rise with the
// version, as each adds something to the format.
struct Version_Case {
    int version;
    std::string file;
    int lkomgen;                // generation rules of the verification
    int factor_rows;            // case-factor rows of its generation rule
    int imperf_pm;              // opt_imperf_pm of its generation rule
    const char* comment;        // its annotation
};

// Version 1 has a section name of its own and no version line; from version 2 on the number stands
// on a line behind the section's name and count.
std::string Head(int version) {
    if (version == 1) return "\nNACHWEISE-2001 1\n";
    return "\nNACHWEISE-2003 1\n" + std::to_string(version) + "\n";
}

// The last value, auto_extr 8, stands at the very end. Tests use it as a sign that the reader came
// through everything in front of it.
const char* const kSettings = "Snow: 1\nPara: 3 2 1.40 1.10 1.20 1.00 1.40 1.10 1.40 1.10\n"
                              "Holz: 2 0 0 1 1.20 1.20 1.00 2.00 0.50 0.55 0.65 0.70 0.90\n"
                              "more: 0 250 125 200 100 200 100\nrest: 8 0\n";

TEST_F(NachweiseSections, OlderAndNewerVersions) {
    // Three empty object lists, then an options line with the count 2 and two values.
    const std::string objects = "     0\n     0\n     0\n     2 1 1\n";
    const std::string rule = Q("     1 1 2 2 2 0 0 1 1 1 1 0 0 «R»\n          1 1.000000 1.000000 1.350000 1.000000\n");
    const std::string lkom = Q("     1 1 2 2 0 0 1 1 1 1 0 0 «L»\n          3 0 0.900000 1.500000\n");
    const std::string gen10 = Q("     1 5 1 1 0 0 0 0 1 1 «G»\n          2 3 1 0\n");
    // Differs from the line above by an eleventh number, opt_imperf_pm, which exists from version
    // 4 on. A version 3 file read with the newer layout would find a number missing here.
    const std::string gen11 = Q("     1 5 1 1 0 0 0 0 1 1 1 «G»\n          2 3 1 0\n");
    const std::string factors = "1 0 0 1 0\n 3 1 0.700000 0.500000 1.500000 0.000000\n";
    // The literal is split so that the byte 0x01 is not joined with the letter b into the single
    // byte 0x1B. The text a, 0x01, b, blank, c makes the length 5.
    const std::string note = Q("TXB5\n«a\x01" "b c»\n");
    // The format grows step by step: version 2 adds generation rules and their count on the
    // verification's line, version 3 the factor block, version 4 the eleventh number of a
    // generation rule, version 5 the annotation. Version 6 has the same content as 5 and stands
    // for a file from a newer program.
    const std::vector<Version_Case> cases = {
        {1, Head(1) + Q(" 1 221 1 1 1 0 0 0 «V»\n") + objects + rule + lkom + kSettings, 0, 0, 0, nullptr},
        {2, Head(2) + Q(" 1 221 1 1 1 1 0 0 0 «V»\n") + objects + rule + lkom + gen10 + kSettings, 1, 0, 0, nullptr},
        {3, Head(3) + Q(" 1 221 1 1 1 1 0 0 0 «V»\n") + objects + rule + lkom + gen10 + factors + kSettings, 1, 1, 0,
         nullptr},
        {4, Head(4) + Q(" 1 221 1 1 1 1 0 0 0 «V»\n") + objects + rule + lkom + gen11 + factors + kSettings, 1, 1, 1,
         nullptr},
        {5, Head(5) + Q(" 1 221 1 1 1 1 0 0 0 «V»\n") + objects + rule + lkom + gen11 + factors + note + kSettings, 1,
         1, 1, "a\nb c"},
        {6, Head(6) + Q(" 1 221 1 1 1 1 0 0 0 «V»\n") + objects + rule + lkom + gen11 + factors + note + kSettings, 1,
         1, 1, "a\nb c"},
    };
    for (const Version_Case& c : cases) {
        SCOPED_TRACE(c.version);
        // Each version starts from default settings and an empty message record, so neither
        // settings nor a warning from the version before can satisfy the checks.
        Nchw_Globals = Nchw_Globals_Defaults();
        platform::Clear_Recorded_Calls();
        Read(c.file);
        ASSERT_EQ(Count_Nachweise(), 1);
        const NCHW_DATA* v = Nchw_Liste.first;
        EXPECT_EQ(v->typ, Find_Nachweis_Typ(221));
        EXPECT_EQ(v->option_value[0], 1);
        EXPECT_EQ(v->n_extr, 1);
        EXPECT_EQ(v->n_lkom, 1);
        EXPECT_EQ(v->n_lkomgen, c.lkomgen);
        if (v->lkomgen_first) {
            EXPECT_EQ(v->lkomgen_first->n_case_factors, c.factor_rows);
            // A rule from a version without a factor block keeps the standard factors; one with
            // factor rows has them switched off.
            EXPECT_EQ(v->lkomgen_first->standard_factors, c.factor_rows ? 0 : 1);
            EXPECT_EQ(v->lkomgen_first->opt_imperf_pm, c.imperf_pm);
            EXPECT_EQ(v->lkomgen_first->n_rows, 1);
        }
        if (c.comment) {
            EXPECT_STREQ(v->comment, c.comment);
        } else {
            EXPECT_EQ(v->comment, nullptr);
        }
        // The settings after the verifications.
        EXPECT_EQ(Nchw_Globals.snow_above_1000, 1);
        EXPECT_EQ(Nchw_Globals.steel_rule, 3);
        EXPECT_EQ(Nchw_Globals.service_class, 2);
        EXPECT_EQ(Nchw_Globals.kdef, 2.0);
        EXPECT_EQ(Nchw_Globals.deflection_limit[0], 250.0);
        EXPECT_EQ(Nchw_Globals.auto_extr, 8);
        const auto shown = nchwtest::Shown_Messages();
        // The warning for a newer version does not stop the reading: the checks above have already
        // found the verification and the settings for version 6 too.
        ASSERT_EQ(shown.size(), c.version > 5 ? 1u : 0u);
        if (c.version > 5) {
            EXPECT_EQ(shown[0].title, "Warnung");
            EXPECT_EQ(shown[0].lines, (std::vector<std::string>{
                                          "Die das System beschreibende Datei wurde mit",
                                          "einer jüngeren Version des Eingabemoduls erzeugt."_ct,
                                          "Der Versuch, die Struktur der definierten",
                                          "Nachweise einzulesen, kann hierbei fehlschlagen!",
                                      }));
        }
    }
}

TEST_F(NachweiseSections, VerificationOfAVanishedTypeIsDropped) {
    // All the lines of the unknown type 999, its object list, its rule and its annotation, still
    // have to be consumed, or the reader would not find the head of the second verification.
    Read("\nNACHWEISE-2003 2\n5\n" +
         Q(" 1 999 1 1 0 0 0 0 0 «weg»\n     2 4 5\n     0\n     0\n     0\n"
           "     1 0 2 2 2 0 0 1 1 1 1 0 0 «R»\nTXB0\n"
           " 2 500 1 0 0 0 0 0 0 «bleibt»\n     0\n     0\n     0\n     0\nTXB0\n") +
         kSettings);
    ASSERT_EQ(Count_Nachweise(), 1);
    EXPECT_EQ(Nchw_Liste.first->number, 2);
    // The option line of this verification says 0 values, so the options must come from the type
    // and not be left at zero.
    EXPECT_EQ(Nchw_Liste.first->option_value[4], 1) << "the type's presets";
    EXPECT_EQ(Nchw_Globals.auto_extr, 8);
}

TEST_F(NachweiseSections, NegativeSettingsTakeTheTypesValues) {
    // Type 1: kind free (3, preset 1), combinations free (7, preset 1), rule 8.
    Read(Head(5) +
         Q(" 1 1 1 1 1 0 0 0 0 «V»\n     0\n     0\n     0\n     0\n"
           "     1 0 2 -1 -1 0 0 -1 -1 -1 -1 0 0 «R»\n"
           "     1 1 -4 -4 0 0 -1 -2 -1 -1 0 0 «L»\n          3 0 0.9 1.5\nTXB0\n") +
         kSettings);
    ASSERT_EQ(Count_Nachweise(), 1);
    const NCHW_EXTR* e = Nchw_Liste.first->extr_first;
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->rule, 8);
    EXPECT_EQ(e->rule_default, 8);
    EXPECT_EQ(e->kind, 3);
    EXPECT_EQ(e->kind_default, 3);
    // The value in use and the stored default part ways here: the combination becomes 7, what the
    // type allows, while its default becomes the type's preset 1. For the kind both are 3.
    EXPECT_EQ(e->combination, 7);
    EXPECT_EQ(e->combination_default, 1);
    const NCHW_LKOM* l = Nchw_Liste.first->lkom_first;
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->rule, 8);
    EXPECT_EQ(l->kind_default, 3);
    EXPECT_EQ(l->rows[0].number, 3);
    EXPECT_DOUBLE_EQ(l->rows[0].factor, 1.35);
}

TEST_F(NachweiseSections, SettingLinesThatAreMissing) {
    // The values are set away from what a missing line would give, so that "left as it was" and
    // "set back to 0" can be told apart. The lines differ in this: without Holz the timber values
    // stay, without Snow or rest the value becomes 0.
    Nchw_Globals.service_class = 2;
    Nchw_Globals.kmod[0] = 0.55;
    Nchw_Globals.snow_above_1000 = 1;
    Nchw_Globals.auto_extr = 4;
    Read("\nNACHWEISE-2003 0\n5\nPara: 4 2 1.50 1.15 1.30 1.00 1.50 1.15\nmore: 1 300 150 200 100 200 100\n");
    EXPECT_EQ(Nchw_Globals.service_class, 2) << "no Holz line: timber values unchanged";
    EXPECT_EQ(Nchw_Globals.kmod[0], 0.55);
    EXPECT_EQ(Nchw_Globals.snow_above_1000, 0) << "no Snow line";
    EXPECT_EQ(Nchw_Globals.gamma_g_set, 2);
    // The Para line has the first two numbers and three pairs; the fourth pair is absent and must
    // still end up with usable values.
    EXPECT_EQ(Nchw_Globals.gamma_c[3], 1.5) << "no earthquake pair";
    EXPECT_EQ(Nchw_Globals.gamma_s[3], 1.15);
    EXPECT_EQ(Nchw_Globals.auto_extr, 0) << "no rest line";

    // A negative Snow value counts as 0. The three integers behind Holz are not used even in part,
    // so service_class stays 2 and does not become 1, while the rest line behind it is read as
    // usual.
    Read("\nNACHWEISE-2003 0\n5\nSnow: -1\nHolz: 1 1 1\nrest: 3 0\n");
    EXPECT_EQ(Nchw_Globals.snow_above_1000, 0);
    EXPECT_EQ(Nchw_Globals.service_class, 2) << "fewer than four integers: nothing taken";
    EXPECT_EQ(Nchw_Globals.auto_extr, 3);
}

// An item that cannot be read whole is left out, and the reading goes on with what its
// lines show behind it: the settings are read wherever their line is one of its own (the
// reading stopped at the first bad line, and the settings kept their defaults).
TEST_F(NachweiseSections, ADamagedItemIsLeftOutAndTheReadingGoesOn) {
    // An undamaged verification comes first in each case, so the list has a last element to look
    // at even when the damaged one is dropped entirely.
    const std::string ok = Q(" 1 500 1 0 0 0 0 0 0 «erster»\n     0\n     0\n     0\n     0\nTXB0\n");
    struct Case {
        const char* name;
        std::string verification;  // the second verification
        int kept;                  // verifications kept
        int extr;                  // rules of the last one kept
        // The initializer lets most cases leave this member out; the two cases that give false
        // have a settings line that cannot be recognised.
        bool settings_read = true;
    };
    const std::vector<Case> cases = {
        {"head cut short", " 2 500 1 x\n", 1, 0},
        {"name missing", " 2 500 1 0 0 0 0 0 0 X\n", 1, 0},
        {"negative rule count", Q(" 2 500 1 -1 0 0 0 0 0 «V»\n     0\n     0\n     0\n     0\n"), 1, 0},
        // A verification without its objects is not taken.
        {"negative object count", Q(" 2 500 1 0 0 0 2 0 0 «V»\n    -2 1 2\n"), 1, 0},
        // The settings' key follows on the damaged line: it is no line of settings.
        {"object list cut short", Q(" 2 500 1 0 0 0 2 0 0 «V»\n     3 1 2\n«x»"), 1, 0, false},
        {"negative row count", Q(" 2 500 1 2 0 0 0 0 0 «V»\n     0\n     0\n     0\n     0\n"
                                 "     1 0 2 2 2 0 0 1 1 1 1 0 0 «R1»\n     2 -1 2 2 2 0 0 1 1 1 1 0 0 «R2»\n"),
         2, 1},
        // Rows grow as they are read; the stated count sizes nothing.
        {"rows cut short", Q(" 2 500 1 1 0 0 0 0 0 «V»\n     0\n     0\n     0\n     0\n"
                             "     1 2147483647 2 2 2 0 0 1 1 1 1 0 0 «R»\n          1 1.0 1.0 1.35 1.0\n  x"),
         2, 0, false},
        {"rule line cut short", Q(" 2 500 1 2 0 0 0 0 0 «V»\n     0\n     0\n     0\n     0\n     1 0 2 «R»\nTXB0\n"),
         2, 0},
        {"negative factor count",
         Q(" 2 500 1 0 0 1 0 0 0 «V»\n     0\n     0\n     0\n     0\n     1 5 0 1 0 0 0 0 1 1 0 «G»\n-1 0 1 0 0\n"), 2,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Nchw_Globals.auto_extr = 0;
        // The settings line is appended directly to the damaged text. Where that text has no line
        // end, "rest:" becomes part of the damaged line, as in "  xrest: 6 0", and the setting
        // stays 0.
        Read("\nNACHWEISE-2003 2\n5\n" + ok + c.verification + "rest: 6 0\n");
        EXPECT_EQ(Count_Nachweise(), c.kept);
        // When one verification is kept, the last one is "erster", which has no rules. In the case
        // of the negative row count the head states two rules, R1 is taken and R2 is not, and the
        // count must come down to 1.
        EXPECT_EQ(Nchw_Liste.last->n_extr, c.extr);
        int rules = 0;
        for (const NCHW_EXTR* e = Nchw_Liste.last->extr_first; e; e = e->next) ++rules;
        // The counter and the chain are compared separately, because code that walks the list by
        // the counter would run past its end if the counter kept the number stated in the file.
        EXPECT_EQ(rules, c.extr) << "counts equal list lengths";
        EXPECT_EQ(Nchw_Liste.last->n_lkomgen, 0);
        EXPECT_EQ(Nchw_Liste.last->lkomgen_first, nullptr);
        EXPECT_EQ(Nchw_Globals.auto_extr, c.settings_read ? 6 : 0);
    }
}

// Where an item is not read whole the damage is noted where the item begins, so that the
// line named is the first of what the model lacks: a rule, collective or generation rule
// with a damaged row or factor block from its head line, a verification whose objects
// or options cannot be read from its own line (neither is taken).
TEST_F(NachweiseSections, DamageIsNotedWhereTheItemNotTakenBegins) {
    const std::string ok = Q(" 1 500 1 0 0 0 0 0 0 «erster»\n     0\n     0\n     0\n     0\nTXB0\n");
    // Three empty object lists and an empty options line, which bring the reader from the
    // verification's head to its first item.
    const std::string lists = "     0\n     0\n     0\n     0\n";
    struct Case {
        const char* name;
        std::string head;  // the second verification up to the item not taken
        std::string item;  // the item, damaged
    };
    // The head holds the undamaged part in front of the item. For the last case it is empty,
    // because the item is the whole verification.
    const Case cases[] = {
        {"a rule's third row", Q(" 2 500 1 1 0 0 0 0 0 «V»\n") + lists,
         Q("     1 3 2 2 2 0 0 1 1 1 1 0 0 «R»\n          1 1.0 1.0 1.35 1.0\n          2 1.0 0.7 1.5 0.0\n"
           "          3 1.0 x 1.5 0.0\n")},
        {"a collective's row factor not a number", Q(" 2 500 1 0 1 0 0 0 0 «V»\n") + lists,
         Q("     1 2 2 2 0 0 1 1 1 1 0 0 «K»\n          1 0 1.0 1.35\n          2 0 nan 1.5\n")},
        {"a generation rule's factor block", Q(" 2 500 1 0 0 1 0 0 0 «V»\n") + lists,
         Q("     1 5 1 1 0 0 0 0 1 1 0 «G»\n          2 1 1 0\n-1 0 1 0 0\n")},
        {"a verification's object list", "", Q(" 2 500 1 0 0 0 2 0 0 «V»\n     3 1 2\n     x\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = "\nNACHWEISE-2003 2\n5\n" + ok + c.head;
        // The fault position outlasts a single read, so it is cleared before each case.
        Clear_Section_Fault();
        Read(before + c.item + "TXB0\nrest: 6 0\n");
        // At the item's first number, on its head line.
        EXPECT_EQ(Section_Fault_Offset(), static_cast<long>(before.size() + c.item.find_first_not_of(' ')));
        // With a damaged rule, collective or generation rule the verification itself stays,
        // without that item; with a damaged object list it is dropped and "erster" remains alone.
        const int kept = c.head.empty() ? 1 : 2;
        ASSERT_EQ(Count_Nachweise(), kept);
        EXPECT_EQ(Nchw_Liste.last->n_extr + Nchw_Liste.last->n_lkom + Nchw_Liste.last->n_lkomgen, 0);
        EXPECT_EQ(Nchw_Liste.last->extr_first, nullptr);
        EXPECT_EQ(Nchw_Liste.last->lkom_first, nullptr);
        EXPECT_EQ(Nchw_Liste.last->lkomgen_first, nullptr);
    }
}

TEST_F(NachweiseSections, MoreThanTwentyOptionValuesKeepTwenty) {
    std::string options = "    23";
    for (int i = 1; i <= 23; ++i) options += " " + std::to_string(i);
    Read("\nNACHWEISE-2003 1\n5\n" + Q(" 1 500 1 0 0 0 0 0 0 «V»\n     0\n     0\n     0\n") + options + "\nTXB0\n" +
         kSettings);
    ASSERT_EQ(Count_Nachweise(), 1);
    // Value 20 is the last that fits, at index 19. The values 21 to 23 must be skipped as well,
    // and the settings check shows that they did not disturb the lines behind.
    EXPECT_EQ(Nchw_Liste.first->option_value[19], 20);
    EXPECT_EQ(Nchw_Globals.auto_extr, 8);
}

TEST_F(NachweiseSections, NoSectionOrNoTypes) {
    Build_Model();
    // A file without the section still empties the list: the two verifications just built are gone
    // afterwards.
    Read("\nANDERES 1\n");
    EXPECT_EQ(Count_Nachweise(), 0);
    Build_Model();
    Read("\nNACHWEISE-2003 1\n0\n");
    EXPECT_EQ(Count_Nachweise(), 0) << "version 0";

    // Without the type file nothing changes.
    Build_Model();
    // Dropping the loaded types alone would not be enough, as the reader could load them again
    // from the type file; the private path is therefore turned to an empty folder.
    Free_Nachweis_Typen();
    j7test::TempDir empty;
    Set_CurOb_Privat_Datapath(empty.path().c_str());
    Read("\nNACHWEISE-2003 0\n5\n");
    // The two verifications are those of Build_Model. Unlike the cases above, the list is not
    // emptied here although the file states 0 verifications.
    EXPECT_EQ(Count_Nachweise(), 2);
    // The verifications still point at types that Free_Nachweis_Typen released, so the pointers
    // are cleared before later code can follow them.
    for (NCHW_DATA* v = Nchw_Liste.first; v; v = v->next) v->typ = nullptr;
}

// ---- the factor block of a generation rule ----

TEST_F(NachweiseSections, FactorBlock) {
    NCHW_LKOMGEN g{};
    // The five numbers are the case rows, the action rows, standard_factors, factor_mode and the
    // imperfection rows. The next check shows standard_factors in the third place.
    EXPECT_EQ(Written([&](FILE* f) { Write_LkomGen_Factors(f, &g); }), "0 0 0 0 0\n");
    g.standard_factors = 1;
    g.factor_mode = 0;
    EXPECT_EQ(Written([&](FILE* f) { Write_LkomGen_Factors(f, &g); }), "0 0 1 0 0\n");

    // The rows do not follow the order of the counts: the action rows come first, then the case
    // rows, then the imperfection rows. With the counts 2, 1 and 1 the row numbered 5 belongs to
    // the action, 7 and 8 to the cases and 9 to the imperfection.
    Text_File file("2 1 0 1 1\n 5 1 1.1 1.2 1.3 1.4\n 7 0 0 0 0 0\n 8 1 2.5 2.5 2.5 2.5\n 9 1 0.1 0.2 0.3 0.4\nrest");
    ASSERT_EQ(Read_LkomGen_Factors(file.f(), &g), 1);
    EXPECT_EQ(g.n_action_factors, 1);
    EXPECT_EQ(g.action_factors[0].number, 5);
    EXPECT_EQ(g.n_case_factors, 2);
    EXPECT_EQ(g.case_factors[1].number, 8);
    EXPECT_EQ(g.imperf_factors[0].gamma_inf, 0.4);
    EXPECT_EQ(g.standard_factors, 0);
    EXPECT_EQ(g.factor_mode, 1);
    EXPECT_EQ(Written([&](FILE* f) { Write_LkomGen_Factors(f, &g); }),
              "2 1 0 1 1\n 5 1 1.100000 1.200000 1.300000 1.400000\n 7 0 0.000000 0.000000 0.000000 0.000000\n"
              " 8 1 2.500000 2.500000 2.500000 2.500000\n 9 1 0.100000 0.200000 0.300000 0.400000\n");

    // A short counts line or rows cut short: standard factors, no tables. A row is read
    // within its line: a row a factor short never takes the next line's number.
    for (const char* damaged : {"2 1 0\n", "1 0 0 1 0\n 5 1 1.0\n", "0 -2 0 1 0\n", "2 1 0\n1 1\n",
                                "0 1 0 1 0\n 5 1 1.0 1.0 1.0\n 1.0\n"}) {
        Text_File bad(damaged);
        // The record still holds the tables of the successful read when the first damaged block
        // arrives, so a failed read has to take away what was there and not merely add nothing.
        EXPECT_EQ(Read_LkomGen_Factors(bad.f(), &g), 0) << damaged;
        EXPECT_EQ(g.n_case_factors + g.n_action_factors + g.n_imperf_factors, 0);
        EXPECT_EQ(g.case_factors, nullptr);
        EXPECT_EQ(g.standard_factors, 1);
        EXPECT_EQ(g.factor_mode, 1);
    }
}

// ---- NACHWEISE-ARGS and NACHWEISE-STATE ----

TEST_F(NachweiseSections, GoldenArgsOfTheNullRecord) {
    // A null record is written as the default arguments, not refused.
    nchwtest::Expect_Golden(Written([](FILE* f) { EXPECT_EQ(Write_Nachweise_Args(f, nullptr), 1); }),
                            "nachweise_args_default.txt");
}

TEST_F(NachweiseSections, ArgsComeBackWithTheDefaultsBehind) {
    NCHW_MANAGER_ARGS a = NCHW_MANAGER_ARGS_DEFAULT;
    // The two flags give 4096 + 64 = 4160, the number expected in the file.
    a.flags = 4096 | 64;
    a.cur_nachweis = 3;
    a.cur_lkomgen = 2;
    a.reserved[3] = 17;
    // A function pointer has no meaning in another run of the program, so it is set here to show
    // that it is neither written nor restored.
    a.type_filter = [](int) { return 1; };
    const std::string bytes = Written([&](FILE* f) { Write_Nachweise_Args(f, &a); });
    EXPECT_EQ(bytes, "\nNACHWEISE-ARGS 0\n4160\n3 -1 -1 2\n-1 -1 -1 17\n");
    // A foreign line in front shows that the reader looks for the section and does not need it at
    // the start of the file.
    Text_File file("x\n" + bytes);
    NCHW_MANAGER_ARGS* back = Read_Nachweise_Args(file.f());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->flags, 4160);
    EXPECT_EQ(back->cur_nachweis, 3);
    EXPECT_EQ(back->cur_extr, -1);
    EXPECT_EQ(back->cur_lkomgen, 2);
    EXPECT_EQ(back->reserved[3], 17);
    EXPECT_EQ(back->type_filter, nullptr) << "not stored";
    // The record returned by the reader belongs to the caller and is released with this function,
    // which also accepts a null pointer.
    Free_Nachweise_Args(back);
    Free_Nachweise_Args(nullptr);

    // The first text is a different section, the second has three numbers instead of four on its
    // last line. Both give a null pointer and no partly filled record.
    for (const char* damaged : {"\nNACHWEISE-STATE 0\n", "\nNACHWEISE-ARGS 0\n0\n1 2 3 4\n5 6 7\n"}) {
        Text_File bad(damaged);
        EXPECT_EQ(Read_Nachweise_Args(bad.f()), nullptr) << damaged;
    }
    EXPECT_EQ(Read_Nachweise_Args(nullptr), nullptr);
    EXPECT_EQ(Write_Nachweise_Args(nullptr, nullptr), 0);
}

TEST_F(NachweiseSections, StateRoundTripAndTheConfiguration) {
    NCHW_CONFIG c{};
    ASSERT_EQ(Get_Nchw_Config(&c), 1);
    EXPECT_EQ(c.settings_word, 31);
    EXPECT_EQ(std::vector<int>(c.lkom_limits, c.lkom_limits + 4), (std::vector<int>{3000, 3000, 2000, 100}));
    EXPECT_EQ(std::vector<int>(c.gen_options, c.gen_options + 5), (std::vector<int>{0, 0, 0, 1, 1}));
    EXPECT_STREQ(c.def_name, "nachweis.def");
    EXPECT_STREQ(c.val_name, "nachweis.val");
    EXPECT_EQ(c.extr_enabled, 1);
    EXPECT_STREQ(c.help_key, "XNCHW_GLOBAL");
    EXPECT_EQ(c.program_limit, -1);

    // The fields are changed so that the written state differs from the configuration checked
    // above; a writer that took its values from the library instead of the record would be found
    // out.
    c.settings_word = 63;
    c.comments_enabled = 1;
    c.auto_lkomgen = 1;
    std::strcpy(c.def_name, "eigene.def");
    std::strcpy(c.program_name, "Holzbau");
    c.program_limit = 500;
    const std::string bytes = Written([&](FILE* f) { EXPECT_EQ(Write_Nachweise_State(f, &c), 1); });
    EXPECT_EQ(bytes, Q("\nNACHWEISE-STATE 0\n63\n3000 3000 2000 100\n1\n0 0 0 1 1\n1\n«eigene.def»\n«nachweis.val»\n"
                       "1\n«XNCHW_GLOBAL»\n500\n«Holzbau»\n"));
    Text_File file(bytes);
    NCHW_CONFIG back{};
    ASSERT_EQ(Read_Nachweise_State(file.f(), &back), 1);
    // Comparing the bytes of a second writing covers the stored fields at once, without naming
    // each of them.
    EXPECT_EQ(Written([&](FILE* f) { Write_Nachweise_State(f, &back); }), bytes);

    // Set and got back: the library cuts its own copies.
    std::memset(back.def_name, 'd', 40);
    back.def_name[40] = '\0';
    std::memset(back.help_key, 'h', sizeof back.help_key - 1);
    ASSERT_EQ(Set_Nchw_Config(&back), 1);
    NCHW_CONFIG got{};
    Get_Nchw_Config(&got);
    EXPECT_EQ(std::string(got.def_name), std::string(32, 'd'));
    EXPECT_EQ(std::string(got.help_key), std::string(49, 'h'));
    EXPECT_EQ(got.settings_word, 63);
    EXPECT_EQ(got.comments_enabled, 1);
    EXPECT_EQ(std::string(got.program_name), "Holzbau");
    EXPECT_EQ(Get_Nchw_Config(nullptr), 0);
    EXPECT_EQ(Set_Nchw_Config(nullptr), 0);
}

TEST_F(NachweiseSections, DamagedState) {
    const std::string long_key(60, 'k');
    struct Case {
        const char* name;
        std::string text;
        int result;
        std::string help_key;
    };
    const std::vector<Case> cases = {
        {"no section", "\nNACHWEISE-ARGS 0\n", 0, "alt"},
        {"number missing", "\nNACHWEISE-STATE 0\n31\n1 2 3\n", 0, "alt"},
        {"long help key cut to its field",
         Q("\nNACHWEISE-STATE 0\n31\n1 2 3 4\n0\n0 0 0 1 1\n0\n«a»\n«b»\n1\n«" + long_key + "»\n-1\n«" +
           std::string(60, 'p') + "»\n"),
         1, std::string(49, 'k')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NCHW_CONFIG config{};
        // The old help key shows whether a failed read leaves the caller's record alone: it must
        // still be "alt" when the result is 0.
        std::strcpy(config.help_key, "alt");
        Text_File file(c.text);
        EXPECT_EQ(Read_Nachweise_State(file.f(), &config), c.result);
        EXPECT_EQ(std::string(config.help_key), c.help_key);
        if (c.result) {
            // Each text is cut to the size of its own field, so from 60 characters the help key
            // keeps 49 and the program name 43. The overlong text is no damage, and the lines
            // behind it are still read.
            EXPECT_EQ(std::string(config.program_name), std::string(43, 'p'));
        }
    }
    NCHW_CONFIG config{};
    EXPECT_EQ(Read_Nachweise_State(nullptr, &config), 0);
    EXPECT_EQ(Write_Nachweise_State(nullptr, &config), 0);
}

// Each line of the sections is read within itself: a line with a number too few or too
// many is the damage, noted on its own line (the manager's arguments moved up by one
// number were taken, the last one from the line below).
TEST_F(NachweiseSections, AStateOrArgsLineWithANumberTooFewOrTooManyIsTheDamage) {
    struct Case {
        const char* name;
        std::string before, damaged, after;
        bool args;
    };
    // The line behind each damaged one is shaped so that reading number by number across line ends
    // could go on: in the second case the missing fourth number would be taken from "4 5 6 7 8",
    // in the third the limit 100 from the next line.
    const std::vector<Case> cases = {
        {"arguments a number more", "\nNACHWEISE-ARGS 0\n0\n", "1 2 3 4 5\n", "6 7 8\n", true},
        {"arguments a number short", "\nNACHWEISE-ARGS 0\n0\n", "1 2 3\n", "4 5 6 7 8\n", true},
        {"limits a number short", "\nNACHWEISE-STATE 0\n31\n", "3000 3000 2000\n",
         Q("100\n1\n0 0 0 1 1\n0\n«a»\n«b»\n1\n«k»\n-1\n«p»\n"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Text_File file(c.before + c.damaged + c.after);
        Clear_Section_Fault();
        if (c.args) {
            EXPECT_EQ(Read_Nachweise_Args(file.f()), nullptr);
        } else {
            NCHW_CONFIG config{};
            EXPECT_EQ(Read_Nachweise_State(file.f(), &config), 0);
        }
        // The damage is noted at the start of the bad line, which is the length of the text before
        // it.
        EXPECT_EQ(Section_Fault_Offset(), static_cast<long>(c.before.size()));
    }
    // Leaves no noted position behind for whatever reads a section next.
    Clear_Section_Fault();
}

// ---- the partial-factor file ----

TEST_F(NachweiseSections, PartialFactorFile) {
    j7test::TempDir work;
    // The file is written relative to the working directory, so the test moves into a temporary
    // folder. This object is declared after the folder and is therefore destroyed first, so the
    // old directory is restored before the folder goes away.
    j7test::ScopedCwd cwd(work.path());
    Nchw_Globals = Nchw_Globals_Defaults();
    // One factor differs from its default so that its place in the line can be seen: it is the
    // seventh number, the first of the fourth pair.
    Nchw_Globals.gamma_c[3] = 1.35;
    // The file name takes the first four characters of the given name and adds "_BOP.EIN":
    // "W12_07" becomes "W12_", hence the two underscores in W12__BOP.EIN.
    ASSERT_EQ(Write_Partial_Factor_File("W12_07"), 1);
    EXPECT_EQ(j7test::Read_File(work.file("W12__BOP.EIN")),
              "V2\n 1.50  1.15  1.30  1.00  1.50  1.15  1.35  1.15\n");
    ASSERT_EQ(Write_Partial_Factor_File("AB"), 1) << "a shorter name is used whole";
    EXPECT_TRUE(std::filesystem::exists(work.file("AB_BOP.EIN")));

    // 31 & ~4 is 27, which leaves out just the bit with the value 4. Without that bit the function
    // writes nothing and returns 0.
    Nchw_Globals.settings_word = 31 & ~4;
    EXPECT_EQ(Write_Partial_Factor_File("XY12"), 0);
    EXPECT_FALSE(std::filesystem::exists(work.file("XY12_BOP.EIN")));
    // The bit is set again so that the next two results of 0 come from the names and not from the
    // switch. The first four characters of "nix/da" are "nix/", which would put the file into a
    // missing folder.
    Nchw_Globals.settings_word = 4;
    EXPECT_EQ(Write_Partial_Factor_File("nix/da"), 0) << "a folder that does not exist";
    EXPECT_EQ(Write_Partial_Factor_File(nullptr), 0);
}

} // namespace
