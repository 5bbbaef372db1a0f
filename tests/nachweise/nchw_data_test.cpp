// The verification model: constructors and destructors, counters, the collective limit,
// renumbering of selected objects, and the small routines for other parts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core_charset.h"
#include "counted_alloc.h"
#include "lkom_limits.h"
#include "nchw_fresh.h"
#include "nchw_verwaltung.h"
#include "section_files.h"
#include "test_support.h"

namespace {

// Returns the type by value. The defaults, kind 1 and rule 2, are the pair for which
// AutomaticRulesOnlyForLinearEurocodeUltimateTypes expects automatic rules.
NCHW_TYP Typ(int id, int calc_mode, int kind = 1, int rule = 2) {
    NCHW_TYP t{};
    t.id = id;
    t.calc_mode = calc_mode;
    t.kind_allowed = kind;
    t.rule_allowed = rule;
    return t;
}

// Keeps only a pointer to the type, so the test's local NCHW_TYP has to live as long as code reads
// v->typ. The number is taken after New_Nachweis has put the record into the list, so the count
// includes it: in an empty list the first verification gets 1, the second 2.
NCHW_DATA* Nachweis(NCHW_TYP* typ, int active = 1) {
    NCHW_DATA* v = New_Nachweis();
    v->typ = typ;
    v->active = active;
    v->number = Count_Nachweise();
    return v;
}

// An owned object list [count, numbers...].
int* Objects(const std::vector<int>& numbers) {
    // One int more than there are numbers, because slot 0 holds the count: {3, 5, 7} becomes [3,
    // 3, 5, 7].
    auto* list = static_cast<int*>(Dbg_Malloc(__FILE__, __LINE__, "test", (numbers.size() + 1) * sizeof(int)));
    list[0] = static_cast<int>(numbers.size());
    std::copy(numbers.begin(), numbers.end(), list + 1);
    return list;
}

// Copies the numbers without the leading count. A null list and a list with count 0 both come back
// as an empty vector.
std::vector<int> Objects_Of(const NCHW_DATA* v, int k) {
    const int* list = v->object_list[k];
    return list ? std::vector<int>(list + 1, list + 1 + list[0]) : std::vector<int>{};
}

// Sets the owner and raises n_lkom by hand after the constructor, so that the record and the
// verification's count agree as they would after a real caller.
NCHW_LKOM* Lkom(NCHW_DATA* v) {
    NCHW_LKOM* l = New_Lkom(v);
    l->owner = v;
    ++v->n_lkom;
    return l;
}

// A negative n_generated stands for a rule that stopped above its limit; CollectiveLimit passes -7
// for this. Owner and count are set here because New_LkomGen leaves the owner null.
NCHW_LKOMGEN* LkomGen(NCHW_DATA* v, int number, int n_generated) {
    NCHW_LKOMGEN* g = New_LkomGen(v);
    g->owner = v;
    g->number = number;
    g->n_generated = n_generated;
    ++v->n_lkomgen;
    return g;
}

class NchwData : public NchwFresh {};

// The rule e1 is appended first and e0 is then put in front of it, so the names give the expected
// list order and not the order of creation. A null verification yields no record.
TEST_F(NchwData, ConstructorsLinkTheirRecords) {
    NCHW_TYP t = Typ(500, 1);
    NCHW_DATA* v = Nachweis(&t);
    NCHW_EXTR* e1 = New_Extr(v);
    NCHW_EXTR* e0 = New_Extr_First(v);
    EXPECT_EQ(v->extr_first, e0);
    EXPECT_EQ(v->extr_last, e1);
    EXPECT_EQ(e0->next, e1);
    EXPECT_EQ(e1->prev, e0);
    EXPECT_EQ(e0->owner, v);
    EXPECT_EQ(e1->situation, 0);
    NCHW_LKOMGEN* g = New_LkomGen(v);
    EXPECT_EQ(g->standard_factors, 1);
    EXPECT_EQ(g->factor_mode, 1);
    EXPECT_EQ(g->rows, nullptr);
    EXPECT_EQ(g->owner, nullptr) << "the caller's";
    EXPECT_EQ(New_Extr(nullptr), nullptr);
    EXPECT_EQ(New_Lkom(nullptr), nullptr);
}

TEST_F(NchwData, FreeingKeepsListsAndCountsConsistent) {
    NCHW_TYP t = Typ(500, 1);
    NCHW_DATA* v = Nachweis(&t);
    NCHW_EXTR* e[3];
    // The count is raised by hand because Free_Extr lowers it again. Each rule also gets a row
    // table of its own, so freeing has to release an owned block as well as the record.
    for (NCHW_EXTR*& r : e) {
        r = New_Extr(v);
        ++v->n_extr;
        r->rows = static_cast<NCHW_EXTR_ROW*>(Dbg_Malloc(__FILE__, __LINE__, "test", 2 * sizeof(NCHW_EXTR_ROW)));
        r->n_rows = 2;
    }
    // Takes out the middle rule first, where both neighbours must be joined, and then the last
    // one, where extr_last must move back to e[0].
    Free_Extr(e[1]);
    EXPECT_EQ(v->n_extr, 2);
    EXPECT_EQ(e[0]->next, e[2]);
    EXPECT_EQ(e[2]->prev, e[0]);
    Free_Extr(e[2]);
    EXPECT_EQ(v->extr_last, e[0]);

    // A rule without owner is freed with a diagnostic line; a collective or generation
    // rule without owner touches no list.
    NCHW_EXTR* loose = static_cast<NCHW_EXTR*>(Dbg_Calloc(__FILE__, __LINE__, "test", 1, sizeof(NCHW_EXTR)));
    // The capture has to start before the call, since the diagnostic goes to standard output.
    testing::internal::CaptureStdout();
    Free_Extr(loose);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Free_Extr: keine Nachweiszuordnung\n");
    // Without an owner there is no count to lower: v->n_lkomgen must stay 0 and not fall to -1.
    // The factor table is there to be released with the rule.
    NCHW_LKOMGEN* g = static_cast<NCHW_LKOMGEN*>(Dbg_Calloc(__FILE__, __LINE__, "test", 1, sizeof(NCHW_LKOMGEN)));
    g->case_factors = static_cast<NCHW_FACTOR_ROW*>(Dbg_Malloc(__FILE__, __LINE__, "test", sizeof(NCHW_FACTOR_ROW)));
    Free_LkomGen(g);
    EXPECT_EQ(v->n_lkomgen, 0);

    LkomGen(v, 1, 3);
    Lkom(v);
    v->comment = Dbg_Strdup(__FILE__, __LINE__, "test", "Anmerkung");
    v->object_list[1] = Objects({4, 5});
    // All four current pointers refer to records about to be freed. Freeing the list must also
    // clear them, or they would dangle.
    Nchw_Current = {v, e[0], v->lkom_first, v->lkomgen_first};
    Free_All_Nachweise();  // under ASan: nothing leaks, nothing is freed twice
    EXPECT_EQ(Nchw_Liste.first, nullptr);
    EXPECT_EQ(Nchw_Liste.last, nullptr);
    EXPECT_EQ(Nchw_Current.nachweis, nullptr);
    EXPECT_EQ(Nchw_Current.extr, nullptr);
    EXPECT_EQ(Nchw_Current.lkom, nullptr);
    EXPECT_EQ(Nchw_Current.lkomgen, nullptr);
}

// A record outside the list gets index 0, the same as the first one, so 0 does not prove that a
// verification is in the list. The reverse lookup answers null for an index below or beyond the
// list. The rule numbers 4, 9, 2 are out of order, so the largest must be searched for and not
// read from the last rule.
TEST_F(NchwData, IndexAndLargestGenerationRuleNumber) {
    NCHW_TYP t = Typ(500, 1);
    NCHW_DATA* a = Nachweis(&t);
    NCHW_DATA* b = Nachweis(&t);
    NCHW_DATA outside{};
    EXPECT_EQ(Nachweis_Index(a), 0);
    EXPECT_EQ(Nachweis_Index(b), 1);
    EXPECT_EQ(Nachweis_Index(&outside), 0);
    EXPECT_EQ(Get_Nachweis_by_Index(1), b);
    EXPECT_EQ(Get_Nachweis_by_Index(2), nullptr);
    EXPECT_EQ(Get_Nachweis_by_Index(-1), nullptr);
    EXPECT_EQ(Max_LkomGen_Number(a), 0);
    EXPECT_EQ(Max_LkomGen_Number(nullptr), 0);
    LkomGen(a, 4, 0);
    LkomGen(a, 9, 0);
    LkomGen(a, 2, 0);
    EXPECT_EQ(Max_LkomGen_Number(a), 9);
}

// Of the active values 1, 2, 1, 0, 3 the first three records are counted as active; the last, with
// value 3 and calculation mode 0, is not. The count by mode ignores the active state: mode 3 adds
// to both results although that record is inactive, and mode 0 adds to neither.
TEST_F(NchwData, Counters) {
    NCHW_TYP linear = Typ(500, 1), nonlinear = Typ(502, 2), both = Typ(7, 3), none = Typ(8, 0);
    Nachweis(&linear, 1);
    Nachweis(&linear, 2);  // bit 0 clear, yet active
    Nachweis(&nonlinear, 1);
    Nachweis(&both, 0);
    Nachweis(&none, 3);
    EXPECT_EQ(Count_Nachweise(), 5);
    EXPECT_EQ(Count_Active_Nachweise(), 3);
    EXPECT_EQ(Count_Active_Nachweise_of_Typ(500), 2);
    EXPECT_EQ(Count_Active_Nachweise_of_Typ(7), 0);
    EXPECT_EQ(Count_Active_Nachweise_of_Typ(99), 0);
    int l = -1, nl = -1;
    Count_Nachweise_by_Mode(&l, &nl);
    EXPECT_EQ(l, 3);   // 500, 500, both
    EXPECT_EQ(nl, 2);  // 502, both
}

// A warning needs a count above the limit, so 4 collectives at limit 4 pass. The counts of the
// generation rules are added by magnitude: 4 + 5 + 2 = 11, and 4 + 7 = 11 for the stopped rule. A
// limit of -1 switches the check off even with 500 generated.
TEST_F(NchwData, CollectiveLimit) {
    struct Case {
        const char* name;
        int limit;
        std::vector<int> generated;  // n_generated of the generation rules of the first verification
        bool warns;
        std::string count_line;
    };
    // Two verifications with one collective each: 1 + 1 + one per verification = 4.
    const std::vector<Case> cases = {
        {"limit 4", 4, {}, false, ""},
        {"limit 3", 3, {}, true, "auf insgesamt 3. Es sind aktuell 4 Lastkollektive definiert."},
        {"no limit", -1, {500}, false, ""},
        {"generated collectives", 10, {5, 2}, true, "auf insgesamt 10. Es sind aktuell 11 Lastkollektive definiert."},
        // A rule stopped above its limit yields at least the magnitude.
        {"stopped rule", 10, {-7}, true, "auf insgesamt 10. Es sind aktuell 11 Lastkollektive definiert."},
    };
    NCHW_TYP t = Typ(500, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Verifications and recorded messages would otherwise carry over from the case before and
        // falsify both the count and the number of messages.
        Free_All_Nachweise();
        platform::Clear_Recorded_Calls();
        NCHW_DATA* a = Nachweis(&t);
        NCHW_DATA* b = Nachweis(&t);
        Lkom(a);
        Lkom(b);
        for (int n : c.generated) LkomGen(a, 1, n);
        // The program name goes in with 50 characters and is expected in the message with 43, so
        // this also tests that it is cut.
        Set_Lkom_Program_Limit(c.limit, std::string(50, 'H').c_str());
        Check_Lkom_Limit();
        const auto shown = nchwtest::Shown_Messages();
        // Must be an ASSERT, because shown[0] is read below and would not exist if the warning
        // were absent.
        ASSERT_EQ(shown.size(), c.warns ? 1u : 0u);
        if (!c.warns) continue;
        EXPECT_EQ(shown[0].title, "Warnung");
        const std::vector<std::string> lines = {
            "Das Programm " + std::string(43, 'H') + " beschränkt die mögliche Anzahl der Lastkollektive"_ct,
            c.count_line,
            "Bitte reduzieren Sie die Anzahl der Lastkollektive, um einen",
            "konfliktfreien nachfolgenden Rechenlauf zu gewährleisten."_ct,
        };
        EXPECT_EQ(shown[0].lines, lines);
    }
    // The last case left its records behind. With the list empty, even a limit of 0 must give no
    // warning.
    Free_All_Nachweise();
    platform::Clear_Recorded_Calls();
    Set_Lkom_Program_Limit(0, "H");
    Check_Lkom_Limit();
    EXPECT_TRUE(nchwtest::Shown_Messages().empty()) << "no verifications: nothing to count";
}

// Renumbering works in two passes. A call with third argument 0 writes the new number negated,
// which marks the entry as done; a call with 1 makes the marked entries positive again. Only lists
// in selected mode are changed, and the kind picks the list through object_kind_id: kind 4 is list
// 0 here, kind 6 list 1.
TEST_F(NchwData, RenumberingSwapsSelectedObjects) {
    NCHW_TYP t = Typ(500, 1);
    t.n_object_kinds = 2;
    t.object_kind_id[0] = 4;
    t.object_kind_id[1] = 6;
    NCHW_DATA* sel = Nachweis(&t);
    sel->object_mode[0] = sel->object_mode[1] = NCHW_OBJECTS_SELECTED;
    sel->object_list[0] = Objects({3, 5, 7});
    sel->object_list[1] = Objects({5, 3});
    NCHW_DATA* all = Nachweis(&t);
    all->object_mode[0] = NCHW_OBJECTS_ALL;
    all->object_list[0] = Objects({3, 5});
    NCHW_DATA* none = Nachweis(&t);
    none->object_mode[0] = NCHW_OBJECTS_NONE;
    none->object_list[0] = Objects({3});

    // Swap 3 and 5 of object kind 4 only.
    Renumber_Nchw_Objects(3, 5, 0, 4);
    // After the first call the list is {-5, 5, 7}. This call meets only the original 5 and gives
    // {-5, -3, 7}; without the sign it would turn the new 5 back into 3 and the swap would be
    // lost.
    Renumber_Nchw_Objects(5, 3, 0, 4);
    EXPECT_EQ(Objects_Of(sel, 0), (std::vector<int>{-5, -3, 7}));
    Renumber_Nchw_Objects(0, 0, 1, 4);
    EXPECT_EQ(Objects_Of(sel, 0), (std::vector<int>{5, 3, 7}));
    EXPECT_EQ(Objects_Of(sel, 1), (std::vector<int>{5, 3})) << "another object kind";
    EXPECT_EQ(Objects_Of(all, 0), (std::vector<int>{3, 5}));
    EXPECT_EQ(Objects_Of(none, 0), (std::vector<int>{3}));

    // A negative kind renumbers every kind.
    Renumber_Nchw_Objects(5, 8, 0, -1);
    // Without this closing call the renumbered entries would stay at -8.
    Renumber_Nchw_Objects(0, 0, 1, -1);
    EXPECT_EQ(Objects_Of(sel, 0), (std::vector<int>{8, 3, 7}));
    EXPECT_EQ(Objects_Of(sel, 1), (std::vector<int>{8, 3}));
}

TEST_F(NchwData, GeneratorLimits) {
    struct Case {
        int a, b, c, d;
        int rule, stop, host, generate;
    };
    // The first two values come back unchanged. The host limit is capped by the stop value, and
    // the generate limit by the capped host limit: for {0, 100, 50, 80} the host gets min(50, 100)
    // = 50 and generate min(80, 50) = 50. The rule limit is not capped, as 5000 beside a stop of
    // 100 shows.
    const Case cases[] = {
        {50, 3000, 2000, 100, 100, 3000, 2000, 100},
        {-1, 500, 2000, 1000, -1, 500, 500, 500},
        {0, 100, 50, 80, 0, 100, 50, 50},
        {5000, 100, 200, 300, 5000, 100, 100, 100},
    };
    for (const Case& c : cases) {
        Set_Lkom_Limits(c.a, c.b, c.c, c.d);
        int rule = 0, stop = 0, host = 0, generate = 0;
        Get_Lkom_Limits(&rule, &stop, &host, &generate);
        EXPECT_EQ(rule, c.rule) << c.a;
        EXPECT_EQ(stop, c.stop) << c.a;
        EXPECT_EQ(host, c.host) << c.a;
        EXPECT_EQ(generate, c.generate) << c.a;
    }
    // Null output pointers must be accepted; the call then has nothing to write.
    Get_Lkom_Limits(nullptr, nullptr, nullptr, nullptr);
    Set_LkomGen_Options(1, 2, 3, 4, 5);
    int o[5] = {};
    Get_LkomGen_Options(&o[0], &o[1], &o[2], &o[3], &o[4]);
    EXPECT_EQ(std::vector<int>(o, o + 5), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(NchwData, AutomaticRulesOnlyForLinearEurocodeUltimateTypes) {
    struct Case {
        int settings_word, auto_extr, id, kind, rule, calc;
        bool has_type;
        int wanted;
    };
    // The first two rows are wanted: calculation mode 1 and mode 3, which includes linear. Each
    // later row changes one condition of the first row and must turn the answer to 0: the settings
    // word 31 instead of 32, the switch, the kind, the rule, the purely nonlinear mode 2, four
    // excluded type numbers and the missing type.
    const Case cases[] = {
        {32, 1, 500, 1, 2, 1, true, 1},   {32, 1, 500, 1, 2, 3, true, 1},   {31, 1, 500, 1, 2, 1, true, 0},
        {32, 0, 500, 1, 2, 1, true, 0},   {32, 1, 500, 2, 2, 1, true, 0},   {32, 1, 500, 1, 1, 1, true, 0},
        {32, 1, 500, 1, 2, 2, true, 0},   {32, 1, 43, 1, 2, 1, true, 0},    {32, 1, 81, 1, 2, 1, true, 0},
        {32, 1, 82, 1, 2, 1, true, 0},    {32, 1, 224, 1, 2, 1, true, 0},   {32, 1, 500, 1, 2, 1, false, 0},
    };
    for (const Case& c : cases) {
        Nchw_Globals.settings_word = c.settings_word;
        Nchw_Globals.auto_extr = c.auto_extr;
        NCHW_TYP t = Typ(c.id, c.calc, c.kind, c.rule);
        NCHW_DATA v{};
        v.typ = c.has_type ? &t : nullptr;
        EXPECT_EQ(Nchw_Wants_Auto_Extr(&v), c.wanted) << c.id << " kind " << c.kind << " rule " << c.rule << " calc "
                                                      << c.calc << " word " << c.settings_word;
    }
    EXPECT_EQ(Nchw_Wants_Auto_Extr(nullptr), 0);
}

TEST_F(NchwData, RoutinesForTheLoadSelection) {
    // Runs through the whole range, so that the codes between the alternative ones, such as 112 or
    // 117, are checked as well.
    for (int code = 100; code <= 130; ++code) {
        const bool alternative =
            code == 110 || code == 111 || code == 115 || code == 118 || code == 119 || code == 120 || code == 121;
        EXPECT_EQ(Is_Alternative_Bridge_Code(code), alternative) << code;
    }
    EXPECT_FALSE(Is_Alternative_Bridge_Code(1));
    // The folder code is case-sensitive: 'W' counts as unknown and gives 0, like 'a'.
    EXPECT_EQ(Folder_Code_Situation('w'), 2);
    EXPECT_EQ(Folder_Code_Situation('x'), 1);
    EXPECT_EQ(Folder_Code_Situation('a'), 0);
    EXPECT_EQ(Folder_Code_Situation('W'), 0);
}

TEST_F(NchwData, ApplicationSituationOnlyForBridgeApplications) {
    const int before = Get_Application_Situation();
    {
        // Under application 113 the setter must do nothing. The value before + 2 differs from the
        // current one, so a change that got through would show.
        j7test::ScopedEnv app("RMX_APPLICATION_NUMBER", "113");
        Set_Application_Situation(before + 2);
        EXPECT_EQ(Get_Application_Situation(), before);
    }
    for (const char* number : {"114", "115"}) {
        j7test::ScopedEnv app("RMX_APPLICATION_NUMBER", number);
        Set_Application_Situation(2);
        EXPECT_EQ(Get_Application_Situation(), 2) << number;
        Set_Application_Situation(0);
        EXPECT_EQ(Get_Application_Situation(), 0) << number;
    }
    // Restoring the old value needs a bridge application number too, as the setter would ignore
    // the call otherwise.
    j7test::ScopedEnv app("RMX_APPLICATION_NUMBER", "114");
    Set_Application_Situation(before);
}

// The timber factors are not returned in array order: the second output comes from index 2 and the
// third from index 1. Three different values make a mix-up visible.
TEST_F(NchwData, HostSettings) {
    Nchw_Globals.gamma_m[0] = 1.3;
    Nchw_Globals.gamma_m[1] = 1.0;
    Nchw_Globals.gamma_m[2] = 1.25;
    double p = 0, e = 0, a = 0;
    Get_Timber_GammaM(&p, &e, &a);
    EXPECT_EQ(p, 1.3);
    EXPECT_EQ(e, 1.25);
    EXPECT_EQ(a, 1.0);

    // The help key is cut to 49 characters, and a null key leaves the stored one as it is.
    Set_Nchw_Help_Key(std::string(60, 'k').c_str());
    EXPECT_EQ(std::string(Nchw_Settings().help_key), std::string(49, 'k'));
    Set_Nchw_Help_Key(nullptr);
    EXPECT_EQ(std::string(Nchw_Settings().help_key), std::string(49, 'k'));

    // Counts on from the buttons already registered and tries two more than fit. The surplus calls
    // must leave the count at the maximum. In the last slot the picture name is cut to 50
    // characters and the text to 87.
    const int before = Nchw_Settings().host_button_count;
    for (int i = before; i < NCHW_HOST_BUTTONS_MAX + 2; ++i)
        Add_Nchw_Host_Button(std::string(60, 'p').c_str(), std::string(100, 't').c_str(), nullptr);
    EXPECT_EQ(Nchw_Settings().host_button_count, NCHW_HOST_BUTTONS_MAX);
    EXPECT_EQ(std::string(Nchw_Settings().host_buttons[NCHW_HOST_BUTTONS_MAX - 1].picture), std::string(50, 'p'));
    EXPECT_EQ(std::string(Nchw_Settings().host_buttons[NCHW_HOST_BUTTONS_MAX - 1].text), std::string(87, 't'));
}

} // namespace
