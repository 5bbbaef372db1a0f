// Calls and records written the way a host program of the load and verification
// library writes them: C-style output arguments, plain char* texts, the records' field
// names, types and order.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <type_traits>

#include "einw_lookup.h"
#include "einw_model_fixture.h"
#include "einwirkungen.h"
#include "nchw_globals.h"

namespace {

// ---- records: field names, types and order ----
// A file section, the host and the verification library address these fields by name
// and lay them out in this order; a renamed, retyped or moved field breaks them.

#define J7_FIELD_TYPE(rec, field, type) static_assert(std::is_same_v<decltype(rec::field), type>, #rec "::" #field)
// The offsets of the fields, listed in their order, must rise.
constexpr bool Ascending(std::initializer_list<std::size_t> offsets) {
    std::size_t previous = 0;
    bool first = true;
    for (std::size_t o : offsets) {
        if (!first && o <= previous) return false;
        previous = o;
        first = false;
    }
    return true;
}
#define J7_AT(field) offsetof(J7_REC, field)

J7_FIELD_TYPE(EINW_DATA, name, char[25]);
J7_FIELD_TYPE(EINW_DATA, annotation, char*);
J7_FIELD_TYPE(EINW_DATA, id, int);
J7_FIELD_TYPE(EINW_DATA, tree_item, EINW_TREE_ITEM);
J7_FIELD_TYPE(EINW_DATA, prev, EINW_DATA*);
#define J7_REC EINW_DATA
static_assert(Ascending({J7_AT(name), J7_AT(annotation), J7_AT(id), J7_AT(number), J7_AT(kind),
                         J7_AT(category), J7_AT(fatigue), J7_AT(kled_auto), J7_AT(kled), J7_AT(tree_state),
                         J7_AT(tree_item), J7_AT(prev), J7_AT(next)}), "EINW_DATA fields in order");
#undef J7_REC

J7_FIELD_TYPE(EINW_ORDNER, name, char[32]);
J7_FIELD_TYPE(EINW_ORDNER, parent, EINW_ORDNER*);
J7_FIELD_TYPE(EINW_ORDNER, action, EINW_DATA*);
#define J7_REC EINW_ORDNER
static_assert(Ascending({J7_AT(name), J7_AT(annotation), J7_AT(kind), J7_AT(subtype), J7_AT(ordinal),
                         J7_AT(tree_state), J7_AT(parent), J7_AT(action), J7_AT(tree_item), J7_AT(prev),
                         J7_AT(next)}), "EINW_ORDNER fields in order");
#undef J7_REC

J7_FIELD_TYPE(EINW_LASTFALL, name, char[25]);
J7_FIELD_TYPE(EINW_LASTFALL, number_text, char[5]);
J7_FIELD_TYPE(EINW_LASTFALL, label, char[31]);
J7_FIELD_TYPE(EINW_LASTFALL, folder, EINW_ORDNER*);
J7_FIELD_TYPE(EINW_LASTFALL, action, EINW_DATA*);
#define J7_REC EINW_LASTFALL
static_assert(Ascending({J7_AT(name), J7_AT(annotation), J7_AT(number_text), J7_AT(label), J7_AT(id),
                         J7_AT(number), J7_AT(type), J7_AT(group), J7_AT(picture_count), J7_AT(host_linked),
                         J7_AT(host_data), J7_AT(folder), J7_AT(action), J7_AT(tree_item), J7_AT(prev),
                         J7_AT(next)}), "EINW_LASTFALL fields in order");
#undef J7_REC

J7_FIELD_TYPE(EINW_IMPERF, name, char[25]);
J7_FIELD_TYPE(EINW_IMPERF, eccentricity, double);
J7_FIELD_TYPE(EINW_IMPERF, creep, double);
J7_FIELD_TYPE(EINW_IMPERF, rows, EINW_IMPERF_ROW*);
#define J7_REC EINW_IMPERF
static_assert(Ascending({J7_AT(name), J7_AT(annotation), J7_AT(number_text), J7_AT(label), J7_AT(id),
                         J7_AT(number), J7_AT(type), J7_AT(row_count), J7_AT(reserved_int), J7_AT(eigenmode),
                         J7_AT(eccentricity), J7_AT(creep), J7_AT(host_data), J7_AT(rows), J7_AT(tree_item),
                         J7_AT(prev), J7_AT(next)}), "EINW_IMPERF fields in order");
#undef J7_REC

J7_FIELD_TYPE(NCHW_GLOBALS, gamma_c, double[4]);
J7_FIELD_TYPE(NCHW_GLOBALS, gamma_s, double[4]);
J7_FIELD_TYPE(NCHW_GLOBALS, gamma_m, double[3]);
J7_FIELD_TYPE(NCHW_GLOBALS, kmod, double[5]);
J7_FIELD_TYPE(NCHW_GLOBALS, deflection_limit, double[6]);
#define J7_REC NCHW_GLOBALS
static_assert(Ascending({J7_AT(snow_above_1000), J7_AT(steel_rule), J7_AT(gamma_g_set), J7_AT(gamma_c),
                         J7_AT(gamma_s), J7_AT(service_class), J7_AT(gamma_m_standard), J7_AT(kmod_standard),
                         J7_AT(timber_switch4), J7_AT(gamma_m), J7_AT(kdef), J7_AT(kmod),
                         J7_AT(deflection_standard), J7_AT(deflection_limit), J7_AT(auto_extr),
                         J7_AT(extr_enabled), J7_AT(settings_word)}), "NCHW_GLOBALS fields in order");
#undef J7_REC

#undef J7_FIELD_TYPE
#undef J7_AT

TEST(EinwInterfaceCalls, SettingsRecordDeclaredPlainHasItsDefaults) {
    // A caller that declares its own record (to copy the library's settings into it)
    // starts from the defaults, also with empty braces.
    NCHW_GLOBALS g{};
    EXPECT_EQ(g.snow_above_1000, 0);
    EXPECT_EQ(g.steel_rule, 4);
    EXPECT_EQ(g.settings_word, 31);
    EXPECT_DOUBLE_EQ(g.kmod[4], 1.1);
    EXPECT_DOUBLE_EQ(g.deflection_limit[0], 300.0);
}

// ---- load-case and imperfection texts into a plain char* ----

TEST(EinwInterfaceCalls, TextOfALoadCaseIntoPlainCharPointer) {
    Einw_Model_Fixture m;
    char* text = nullptr;
    int number = -1, kind = -1, sub = -1;
    EXPECT_EQ(Get_Lastfall_Text(m.l[2]->id, &text, &number, &kind, &sub), 1);
    EXPECT_STREQ(text, "2: Senkung Achse 2");
    EXPECT_EQ(text, m.l[2]->label);  // the record's own label, as with a const char*
    EXPECT_EQ(number, 2);
    EXPECT_EQ(kind, 2);  // bridge folder: kind 2 and its type 7
    EXPECT_EQ(sub, 7);

    // Unknown id: " ??? " in a buffer the caller may write into; the next call hands
    // out the text whole again.
    EXPECT_EQ(Get_Lastfall_Text(999, &text, &number, &kind, &sub), 0);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, " ??? ");
    EXPECT_EQ(number, 0);
    text[1] = 'X';
    char* again = nullptr;
    EXPECT_EQ(Get_Lastfall_Text(999, &again, &number, &kind, &sub), 0);
    EXPECT_STREQ(again, " ??? ");

    // The const form and a null text still reach the library's own function.
    const char* ctext = nullptr;
    EXPECT_EQ(Get_Lastfall_Text(m.l[7]->id, &ctext, &number, &kind, &sub), 1);
    EXPECT_STREQ(ctext, "7: frei");
    EXPECT_EQ(Get_Lastfall_Text(m.l[7]->id, nullptr, &number, &kind, &sub), 1);
    EXPECT_EQ(kind, 2);  // without folder: type 2, group 3
    EXPECT_EQ(sub, 3);
    Free_All_Einwirkungen();
}

TEST(EinwInterfaceCalls, TextOfAnImperfectionIntoPlainCharPointer) {
    Einw_Model_Fixture m;
    char* text = nullptr;
    int number = -1, type = -1;
    EXPECT_EQ(Get_Imperf_Text(m.i2->id, &text, &number, &type), 1);
    EXPECT_STREQ(text, "2: Eigenform 1");
    EXPECT_EQ(text, m.i2->label);
    EXPECT_EQ(number, 2);
    EXPECT_EQ(type, 1);

    EXPECT_EQ(Get_Imperf_Text(999, &text, &number, &type), 0);
    EXPECT_STREQ(text, " ??? ");
    EXPECT_EQ(number, 0);
    EXPECT_EQ(type, 0);
    text[0] = '#';
    EXPECT_EQ(Get_Imperf_Text(998, &text, &number, &type), 0);
    EXPECT_STREQ(text, " ??? ");
    EXPECT_EQ(Get_Imperf_Text(m.i1->id, nullptr, &number, &type), 1);
    EXPECT_EQ(number, 1);
    Free_All_Einwirkungen();
}

} // namespace
