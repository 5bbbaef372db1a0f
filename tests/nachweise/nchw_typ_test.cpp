// The verification types of the type file: the shipped "nachweis.def", the button
// lines, the object kinds, the colour and tree chapters, and the damaged files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_charset.h"
#include "counted_alloc.h"
#include "nchw_fresh.h"
#include "nchw_typ.h"
#include "line_ends.h"
#include "nchw_typ_tree.h"
#include "ps_lists.h"
#include "screen_text.h"
#include "section_files.h"
#include "test_support.h"

using nchwtest::Q;

namespace {

// The ids come in list order, which the tests expect to be the order of the entries in the file.
std::vector<int> Type_Ids() {
    std::vector<int> ids;
    for (const NCHW_TYP* t = Nchw_Typen.first; t; t = t->next) ids.push_back(t->id);
    return ids;
}

std::string Trimmed(const char* text) {
    std::string s(text);
    // For a text of blanks only, find_last_not_of gives npos, and npos + 1 wraps round to 0, so
    // the result is empty.
    return s.substr(0, s.find_last_not_of(' ') + 1);
}

// The labels of the children of a node, in order.
std::vector<std::string> Children(const NCHW_TYP_NODE* node) {
    std::vector<std::string> labels;
    // A null node gives an empty list, so a missing branch fails as a comparison instead of
    // crashing the test.
    for (const NCHW_TYP_NODE* c = node ? node->child : nullptr; c; c = c->next) labels.push_back(Trimmed(c->label));
    return labels;
}

const NCHW_TYP_NODE* Child(const NCHW_TYP_NODE* node, int n) {
    // Counts from 0, so Child(root, 2) is the third child. An n past the last child gives null,
    // which Children() accepts; the node itself must not be null.
    const NCHW_TYP_NODE* c = node->child;
    for (int i = 0; c && i < n; ++i) c = c->next;
    return c;
}

// A type entry of the given id with the buttons, object kinds and factor given.
std::string Type(int id, const std::string& buttons = "-1\n", const std::string& kinds = "0\n",
                 const std::string& factor = "1.0\n") {
    // The entry is a head line of eleven numbers, beginning with the id and the materials, then a
    // line with the three names, a colour line of three numbers, the buttons, the object kinds and
    // the factor. The button list ends with -1, while the object kinds begin with their count.
    // Tests damage an entry by replacing one of the last three parts.
    return std::to_string(id) + " 4 1 1 1 1 1 1 2 2 1\n" + Q("«Typ " + std::to_string(id) + "» «Text» «KURZ»\n") +
           "1 2 3\n" + buttons + kinds + factor;
}

// The file's first token: no help file.
const std::string kNoHelp = Q("«»\n");

class NchwTyp : public NchwFresh {
protected:
    // The directory lives as long as the fixture, so a test can overwrite the file and read it
    // again.
    j7test::TempDir privat;

    // Reads the type file with the content; returns what went to the standard output.
    std::string Read(const std::string& content) {
        EXPECT_TRUE(j7test::Write_File(privat.file("nachweis.def"), content));
        Set_CurOb_Privat_Datapath(privat.path().c_str());
        testing::internal::CaptureStdout();
        // The result is 1 for damaged content too; the tests of broken entries and structures rely
        // on that. A type file already read is kept until Free_Nachweis_Data(), so a second Read()
        // within a test needs that call first. EXPECT rather than ASSERT lets the function go on
        // and end the capture.
        EXPECT_EQ(Read_Nachweis_Def(), 1);
        return testing::internal::GetCapturedStdout();
    }
};

// ---- the shipped file ----

TEST_F(NchwTyp, ShippedFileReadsWithoutAMessage) {
    Use_Shipped_Types();
    testing::internal::CaptureStdout();
    ASSERT_EQ(Read_Nachweis_Def(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(platform::Recorded_Calls_Of("Draw_Message").empty());
    EXPECT_TRUE(platform::Recorded_Calls_Of("Init_Helpview").empty());
    // The ids are expected in file order, not sorted.
    EXPECT_EQ(Type_Ids(),
              (std::vector<int>{500, 501, 502, 1, 2, 410, 43, 214, 121, 122, 123, 125, 221, 222, 224, 225, 331}));
    EXPECT_EQ(Nchw_Typen.count, 17);

    struct Expect {
        int id, rule, kind, comb, calc, extr, lkom, materials;
    };
    // A sample of eleven of the seventeen types. The values are those of the shipped file, so
    // changing an entry there means changing its row here.
    const Expect expected[] = {
        {500, 2, 1, 1, 1, 1, 1, 63}, {501, 2, 2, 7, 1, 1, 1, 63}, {502, 2, 1, 1, 2, 0, 1, 63},
        {1, 8, 3, 7, 1, 1, 1, 63},   {410, 4, 1, 1, 1, 1, 1, 2},  {43, 2, 1, 1, 1, 1, 1, 3},
        {214, 2, 1, 1, 1, 1, 1, 7},  {121, 1, 1, 1, 1, 1, 1, 4},  {125, 1, 1, 1, 2, 0, 1, 4},
        {222, 2, 2, 7, 1, 1, 1, 4},  {331, 32, 1, 1, 1, 1, 1, 16},
    };
    for (const Expect& e : expected) {
        const NCHW_TYP* t = Find_Nachweis_Typ(e.id);
        ASSERT_NE(t, nullptr) << e.id;
        EXPECT_EQ(t->rule_allowed, e.rule) << e.id;
        EXPECT_EQ(t->kind_allowed, e.kind) << e.id;
        EXPECT_EQ(t->comb_allowed, e.comb) << e.id;
        EXPECT_EQ(t->calc_mode, e.calc) << e.id;
        EXPECT_EQ(t->extr_modes, e.extr) << e.id;
        EXPECT_EQ(t->lkom_modes, e.lkom) << e.id;
        EXPECT_EQ(t->materials, e.materials) << e.id;
        EXPECT_EQ(t->char_factor, 1.0) << e.id;
        EXPECT_EQ(std::string(t->name).size(), 50u) << "names are padded";
    }
    const NCHW_TYP* general = Find_Nachweis_Typ(500);
    EXPECT_EQ(general->n_object_kinds, 1);
    EXPECT_EQ(general->n_buttons, 5);
    // Every element and a bracket clause: text line, alternatives, check box with a
    // dependency, and a check box with extra height.
    EXPECT_EQ(general->buttons[0].element, NCHW_ELEMENT_TEXT);
    EXPECT_EQ(general->buttons[1].element, NCHW_ELEMENT_ALTERNATIVE);
    EXPECT_EQ(general->buttons[3].dep_option, 2);
    EXPECT_EQ(general->buttons[4].height, 6);
    EXPECT_EQ(general->buttons[4].id, 5);
    // The deflection type switches its parts A, B and C at positions 2, 3 and 4.
    const NCHW_TYP* deflection = Find_Nachweis_Typ(222);
    ASSERT_EQ(deflection->n_buttons, 5);
    EXPECT_EQ(std::string(deflection->buttons[2].text), "Teil A: winst");
    EXPECT_EQ(std::string(deflection->buttons[3].text), "Teil B: wfin");
    EXPECT_EQ(std::string(deflection->buttons[4].text), "Teil C: wnet,fin");

    const NCHW_TYP_NODE* root = Nchw_Typ_Tree_Root();
    ASSERT_NE(root, nullptr);
    // The name of the last group is written as two literals because the c after \x81 is itself a
    // hexadecimal digit and would be taken into the escape.
    EXPECT_EQ(Children(root), (std::vector<std::string>{"allgemeine Nachweise", "Stahl und Stahlbeton", "Holz",
                                                          "Br\x81" "ckenbau"}));
    const NCHW_TYP_NODE* holz = Child(root, 2);
    EXPECT_EQ(Children(holz), (std::vector<std::string>{"DIN 1052", "Eurocode 5"}));
    // Child(holz, 1) is the second group below "Holz", which is "Eurocode 5".
    EXPECT_EQ(Children(Child(holz, 1)),
              (std::vector<std::string>{"EN 1995: Tragf\x84higkeit Holz", "EN 1995: Durchbiegung",
                                        "EN 1995: Brandfall Holz", "EN 1995: Stabilit\x84t Holz"}));
    int type_nodes = 0;
    // The walk keeps its own stack of nodes still to visit. Nodes without a positive id, such as
    // groups, are passed over; each of the others must name a type that was read.
    std::vector<const NCHW_TYP_NODE*> open{root};
    while (!open.empty()) {
        const NCHW_TYP_NODE* n = open.back();
        open.pop_back();
        if (n->id > 0) {
            ++type_nodes;
            EXPECT_NE(Find_Nachweis_Typ(n->id), nullptr) << n->id;
        }
        for (const NCHW_TYP_NODE* c = n->child; c; c = c->next) open.push_back(c);
    }
    EXPECT_EQ(type_nodes, 17) << "every type once in the tree";
}

// What the types and the tree hold, as text: each type's numbers, names, buttons and
// object kinds, then the tree's labels depth first.
std::string Types_Text() {
    std::string out;
    for (const NCHW_TYP* t = Nchw_Typen.first; t; t = t->next) {
        // The two colour values are folded into one number, which stays unambiguous while the
        // first is below 256. std::to_string writes the factor with six decimals, so smaller
        // differences do not show in the text.
        out += std::to_string(t->id) + " " + t->name + "|" + t->text + "|" + t->short_name + " " +
               std::to_string(t->color[0] + 256 * t->color[1]) + " " + std::to_string(t->char_factor) + "\n";
        for (int i = 0; i < t->n_buttons; ++i) {
            const NCHW_PROPS_BUTTON& b = t->buttons[i];
            out += "  " + std::to_string(b.id) + " " + std::to_string(b.element) + " " + std::to_string(b.preset) + " " +
                   std::to_string(b.dep_option) + " " + std::to_string(b.height) + " " + b.text + "\n";
        }
        for (int k = 0; k < t->n_object_kinds; ++k) out += "  kind " + std::string(t->object_kind_name[k]) + "\n";
    }
    std::vector<const NCHW_TYP_NODE*> open{Nchw_Typ_Tree_Root()};
    // Without a tree the stack starts with a null pointer, and the second condition ends the loop
    // before it is used.
    while (!open.empty() && open.back()) {
        const NCHW_TYP_NODE* n = open.back();
        open.pop_back();
        out += std::string(n->label) + " " + std::to_string(n->id) + " " + std::to_string(n->text_color) + "\n";
        // The last child pushed is the first one popped, so siblings appear in reverse order. That
        // does not matter as long as the text is only compared with another one made here.
        for (const NCHW_TYP_NODE* c = n->child; c; c = c->next) open.push_back(c);
    }
    return out;
}

// A type file written on Windows (every line ended with CR LF) gives the types and the
// tree of the same file with LF, without a message.
TEST_F(NchwTyp, TheShippedFileWithCrLfReadsAsWithLf) {
    const std::string lf = j7test::Read_File(J7_SOURCE_DIR "/data/private/nachweis.def");
    // The comparison means something only if the shipped file really has bare LF line ends, so
    // this is checked first.
    ASSERT_EQ(lf.find('\r'), std::string::npos);
    EXPECT_EQ(Read(lf), "");
    const std::string from_lf = Types_Text();
    // Makes sure that the text kept for the comparison comes from a full read, as two empty
    // results would be equal as well.
    ASSERT_EQ(Nchw_Typen.count, 17);
    // Without freeing, the second read would return at once with the old types, and the test would
    // compare the first result with itself.
    Free_Nachweis_Data();
    Free_Nachweis_Typ_Tree();
    EXPECT_EQ(Read(With_Line_End(lf, LINE_END::crlf)), "");
    EXPECT_EQ(Types_Text(), from_lf);
    EXPECT_TRUE(platform::Recorded_Calls_Of("Draw_Message").empty());
}

// ---- button lines ----

TEST_F(NchwTyp, ButtonLines) {
    // In the first line "Y 10" sets the height, and the 7 after it replaces 5 as the button's id.
    // A check box (L) then has preset, dependency and indent; an alternative (A) has preset,
    // group, value, dependency and indent; a text line (T) has height, value and indent. The
    // dependency is either # for none or an option and its value in brackets, so (8 1) depends on
    // option 8 having the value 1.
    const std::string buttons = Q(
        "5 Y 10 7 L 1 # 0 «x»\n"
        "8 A 2 3 4 # 15 «ohne Klammer»\n"
        "9 A 0 3 5 (8 1) 15 «mit Klammer»\n"
        "10 T 4 17 25 «Überschrift»\n"
        "-1\n");
    EXPECT_EQ(Read(kNoHelp + Type(7, buttons)), "");
    const NCHW_TYP* t = Find_Nachweis_Typ(7);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->n_buttons, 4);
    const NCHW_PROPS_BUTTON& x = t->buttons[0];
    EXPECT_EQ(x.id, 7);
    EXPECT_EQ(x.element, NCHW_ELEMENT_CHECK);
    EXPECT_EQ(x.height, 10);
    EXPECT_EQ(x.preset, 1);
    EXPECT_EQ(x.indent, 0);
    EXPECT_STREQ(x.text, "x");
    const NCHW_PROPS_BUTTON& a = t->buttons[1];
    EXPECT_EQ(a.element, NCHW_ELEMENT_ALTERNATIVE);
    EXPECT_EQ(a.preset, 2);
    EXPECT_EQ(a.group, 3);
    EXPECT_EQ(a.value, 4);
    // The # is stored as option 0.
    EXPECT_EQ(a.dep_option, 0);
    EXPECT_EQ(t->buttons[2].dep_option, 8);
    EXPECT_EQ(t->buttons[2].dep_value, 1);
    const NCHW_PROPS_BUTTON& text = t->buttons[3];
    EXPECT_EQ(text.element, NCHW_ELEMENT_TEXT);
    EXPECT_EQ(text.height, 4);
    EXPECT_EQ(text.value, 17);
    EXPECT_EQ(text.indent, 25);
    EXPECT_EQ(std::string(text.text), "\xC3\x9C" "berschrift") << "the bytes as they stand";
}

TEST_F(NchwTyp, TwentyFiveButtonsKeepNineteen) {
    std::string buttons;
    // The ids run from 1 to 25 and the labels carry the same numbers, so the label shows which
    // line a slot holds.
    for (int i = 1; i <= 25; ++i) buttons += std::to_string(i) + " L 0 # 0 " + Q("«b" + std::to_string(i) + "»\n");
    buttons += "-1\n";
    const std::string out = Read(kNoHelp + Type(3, buttons));
    std::string six;
    // The message comes once for each line beyond the nineteenth: 25 - 19 = 6.
    for (int i = 0; i < 6; ++i) six += "maximale Anzahl von <IndivNachweisPropsButtons> erreicht!!\n";
    EXPECT_EQ(out, six);
    const NCHW_TYP* t = Find_Nachweis_Typ(3);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->n_buttons, 19);
    EXPECT_STREQ(t->buttons[18].text, "b19");
    EXPECT_STREQ(t->buttons[19].text, "b25") << "further lines go through the spare slot";
}

TEST_F(NchwTyp, OptionsAreaFromTheLabels) {
    // Without a text measurer every character is 7 pixels wide.
    const std::string buttons = Q(
        "1 L 0 # 0 «x»\n"                       // 0 + 50 + 20 + 7
        "2 T 5 0 20 «" + std::string(30, 't') + "»\n"  // 20 + 30 + 20 + 210 = 280
        "3 A 1 1 1 # 40 «  zwei  »\n"           // 40 + 50 + 20 + 28 = 138
        "4 Q 7 «ohne Element»\n"                // no element: 19, no width
        "-1\n");
    Read(kNoHelp + Type(4, buttons) + Type(5));
    const NCHW_TYP* t = Find_Nachweis_Typ(4);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->buttons[3].element, NCHW_ELEMENT_NONE);
    // The width is that of the widest line, here the text line with 280 against 77 and 138.
    EXPECT_EQ(t->options_width, 280);
    // The base is 90, each of the four lines adds 19, even the one without an element, and the
    // text line adds its own height of 5: 171 in all.
    EXPECT_EQ(t->options_height, 90 + 4 * 19 + 5);
    const NCHW_TYP* plain = Find_Nachweis_Typ(5);
    // A type without buttons gets no options area at all, not even the base height.
    EXPECT_EQ(plain->options_width, 0);
    EXPECT_EQ(plain->options_height, 0);
}

// A text line is drawn in its own font with the bold bit: it is measured in that font,
// the check boxes and radio buttons in the standard font.
TEST_F(NchwTyp, TextLineMeasuredInItsOwnFont) {
    // Fonts with the bit 0x1000 get 7 pixels per character, others 9. If the text line were
    // measured in the standard font it would need only 30 + 20 + 210 = 260, and the check box with
    // 280 would decide the width.
    platform::Set_Text_Measurer([](const char*, int n, int font) { return n * ((font & 0x1000) ? 7 : 9); });
    const std::string buttons = Q("1 T 0 1 0 «" + std::string(30, 't') + "»\n"  // font 1: 0 + 30 + 20 + 270 = 320
                                  "2 L 0 # 0 «" + std::string(30, 'c') + "»\n"  // standard font: 50 + 20 + 210 = 280
                                  "-1\n");
    Read(kNoHelp + Type(4, buttons));
    // The measurer is global, so it is taken back before ASSERT_NE can leave the test early.
    platform::Set_Text_Measurer(nullptr);
    const NCHW_TYP* t = Find_Nachweis_Typ(4);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->options_width, 320);
}

// ---- object kinds and incomplete entries ----

TEST_F(NchwTyp, ObjectKinds) {
    const std::string long_name(50, 'k');
    // Each kind has an id, a default mode and a name. Type 2 has the count -1, and the sound type
    // 6 stands behind it to show that reading does not resume there.
    Read(kNoHelp + Type(1, "-1\n", Q("4\n0 0 «Stäbe»\n12 2 «" + long_name + "»\n-3 1 «negativ»\n3 0 «vierte»\n")) +
         Type(2, "-1\n", "-1\n") + Type(6));
    const NCHW_TYP* t = Find_Nachweis_Typ(1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->n_object_kinds, 3) << "a fourth kind is read and dropped";
    EXPECT_EQ(t->object_kind_id[1], 12);
    EXPECT_EQ(t->object_default_mode[1], 2);
    // The name of 50 characters is cut to 39.
    EXPECT_EQ(std::string(t->object_kind_name[1]), std::string(39, 'k'));
    // Ids outside the host's nine tables keep the type; those kinds have no objects.
    EXPECT_EQ(Nchw_Object_Kind_Has_Table(t->object_kind_id[0]), 1);
    // The tables have the ids 0 to 8, so 12 and -3 lie outside on either side, while 0 and 8 are
    // the limits that still count.
    EXPECT_EQ(Nchw_Object_Kind_Has_Table(t->object_kind_id[1]), 0);
    EXPECT_EQ(Nchw_Object_Kind_Has_Table(t->object_kind_id[2]), 0);
    EXPECT_EQ(Nchw_Object_Kind_Has_Table(8), 1);
    // A negative number of kinds is no type entry: it and everything after it is gone.
    EXPECT_EQ(Type_Ids(), std::vector<int>{1});
}

TEST_F(NchwTyp, AnEntryEndingBeforeItsFactorIsDroppedAndEndsTheList) {
    struct Case {
        const char* name;
        // Here file is the whole content, and ids are the types that must be left after reading
        // it.
        std::string file;
        std::vector<int> ids;
    };
    // Sound entries before the damaged one stay; the damaged one and everything behind it are
    // lost, as the sound type 3 after a broken entry shows. The last case is not damaged: it shows
    // that the head numbers may be written in C notation, 0x1F giving 31.
    const std::vector<Case> cases = {
        {"no factor", Q("«»\n") + Type(1) + Type(2, "-1\n", "0\n", "") + "#COLORS\n-1\n", {1}},
        {"no colour", Q("«»\n") + Type(1) + "2 4 1 1 1 1 1 1 2 2 1\n" + Q("«n» «t» «k»\n1 2\n«weiter»\n"), {1}},
        // A button line without its indent ends the buttons; what follows is no entry.
        {"broken button line", Q("«»\n") + Type(1) + Type(2, Q("11 L 0 ( x ) 5 «kaputt»\n-1\n")) + Type(3), {1}},
        {"no short name", Q("«»\n2 4 1 1 1 1 1 1 2 2 1\n«n» «t»\n1 2 3\n-1\n0\n1.0\n") + Type(3), {}},
        {"head line cut short", Q("«»\n") + Type(1) + "2 4 1 1 1\n#COLORS\n", {1}},
        {"hexadecimal and octal head numbers", Q("«»\n0x1F 010 1 1 1 1 1 1 2 2 1\n«n» «t» «k»\n1 2 3\n-1\n0\n1.0\n"),
         {31}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, and without this call Read() would keep the types of the
        // case before.
        Free_Nachweis_Data();
        Read(c.file);
        EXPECT_EQ(Type_Ids(), c.ids);
        EXPECT_EQ(Nchw_Typen.count, static_cast<int>(c.ids.size()));
    }
    // This looks at the types left by the last case, so that case has to stay last. Its 010 is
    // read as octal 8, not as 10.
    EXPECT_EQ(Find_Nachweis_Typ(31)->materials, 8);
}

TEST_F(NchwTyp, CharacteristicFactorIsReadInSinglePrecision) {
    Read(kNoHelp + Type(1, "-1\n", "0\n", "1.35\n"));
    // 1.35 has no exact binary form, and the float differs from the double at about the eighth
    // decimal. The exact comparison therefore fails if the factor is read in double precision.
    EXPECT_EQ(Find_Nachweis_Typ(1)->char_factor, static_cast<double>(1.35f));
}

// ---- help file, missing file, reading once ----

TEST_F(NchwTyp, HelpFileIsRegisteredWhenNamed) {
    Read(Q("«TYPEN.HLP»\n") + Type(1));
    const auto help = platform::Recorded_Calls_Of("Init_Helpview");
    ASSERT_EQ(help.size(), 1u);
    // Directory and file name are handed over as two separate arguments, not as one path.
    EXPECT_EQ(help[0].args, (std::vector<std::string>{privat.path(), "TYPEN.HLP"}));
    EXPECT_EQ(Type_Ids(), std::vector<int>{1});
}

TEST_F(NchwTyp, MissingFileSaysSoAndGivesNoTypes) {
    Set_CurOb_Privat_Datapath(privat.path().c_str());
    // The temporary directory is empty, so no file of this name can be found there.
    Set_Nachweis_Def_Name("fehlt.def");
    // Only here is the result 0; a file that opens but has damaged content gives 1.
    EXPECT_EQ(Read_Nachweis_Def(), 0);
    const auto shown = nchwtest::Shown_Messages();
    ASSERT_EQ(shown.size(), 1u);
    // One message box, whose second line is the full path of the file.
    EXPECT_EQ(shown[0].lines, (std::vector<std::string>{"Dateieröffungsfehler:"_ct, privat.file("fehlt.def")}));
    EXPECT_EQ(Nachweis_Def_Read(), 0);
    EXPECT_EQ(Nchw_Typen.first, nullptr);
}

TEST_F(NchwTyp, ReadOnceUntilFreed) {
    Read(kNoHelp + Type(1));
    // The file on disk now holds type 2, so the ids tell whether a call really read it again or
    // kept the earlier result.
    ASSERT_TRUE(j7test::Write_File(privat.file("nachweis.def"), kNoHelp + Type(2)));
    EXPECT_EQ(Read_Nachweis_Def(), 1);
    EXPECT_EQ(Type_Ids(), std::vector<int>{1});
    // Freeing the data also clears the mark that the file was read, so the next call opens it
    // again.
    Free_Nachweis_Data();
    EXPECT_EQ(Read_Nachweis_Def(), 1);
    EXPECT_EQ(Type_Ids(), std::vector<int>{2});
}

TEST_F(NchwTyp, FileNameIsCutToThirtyTwo) {
    Set_Nachweis_Def_Name(std::string(40, 'n').c_str());
    EXPECT_EQ(std::string(Nachweis_Def_Name()), std::string(32, 'n'));
    // A null name brings back the default name.
    Set_Nachweis_Def_Name(nullptr);
    EXPECT_STREQ(Nachweis_Def_Name(), "nachweis.def");
}

// ---- colours and tree ----

TEST_F(NchwTyp, TreeOfGroupsAndTypes) {
    const std::string types = Type(211) + Type(212) + Type(221);
    // A colour line is an index with red, green and blue, and -1 ends the chapter. In the
    // structure * starts a group with its label, + a type with its id, braces enclose the children
    // and # ends the tree. The five numbers of a node are font, text, mark, background and
    // selection colour, so (0 1 1 0 2) means normal font, red text and mark, colour 0 behind and
    // blue when selected.
    Read(kNoHelp + types + Q("#COLORS\n1 255 0 0\n2 0 0 255\n40 1 1 1\n-1\n#STRUCTURE\n"
                               "* «Stahl» (0 1 1 0 2) { + 211 (0 1 1 0 2) + 212 (0 1 1 0 2) } + 221 (1 0 0 0 0) #\n"));
    const NCHW_TYP_NODE* root = Nchw_Typ_Tree_Root();
    ASSERT_NE(root, nullptr);
    // The root does not stand in the file; the reader puts it above the nodes of the outermost
    // level.
    EXPECT_STREQ(root->label, "ROOT");
    EXPECT_EQ(root->expanded, 1);
    // A type node has no label in the structure: it takes the name from its type entry.
    EXPECT_EQ(Children(root), (std::vector<std::string>{"Stahl", "Typ 221"}));
    const NCHW_TYP_NODE* stahl = root->child;
    EXPECT_EQ(stahl->id, 0);
    EXPECT_EQ(stahl->expanded, 0);
    EXPECT_EQ(stahl->font, NCHW_NODE_FONT_NORMAL);
    EXPECT_EQ(stahl->text_color, Nearest_Color_Index(255, 0, 0));
    EXPECT_EQ(stahl->mark_color, Nearest_Color_Index(255, 0, 0));
    // The chapter above sets no colour 0, so the entry already in the table applies.
    EXPECT_EQ(stahl->back_color, NCHW_TYP_COLORS_TABLE[0]);
    EXPECT_EQ(stahl->select_color, Nearest_Color_Index(0, 0, 255));
    EXPECT_EQ(Children(stahl), (std::vector<std::string>{"Typ 211", "Typ 212"}));
    EXPECT_EQ(stahl->child->parent, stahl);
    const NCHW_TYP_NODE* t221 = stahl->next;
    EXPECT_EQ(t221->id, 221);
    EXPECT_EQ(t221->font, NCHW_NODE_FONT_EMPHASISED);
    EXPECT_EQ(t221->parent, root);
}

TEST_F(NchwTyp, NodeColoursAndLabelsOutsideTheirTables) {
    // Node 5 mixes good and bad colour indexes: 40 and -1 fall back to the defaults, while 3 still
    // gives the green defined above. Type 77 has no entry, and the group has brackets without
    // numbers.
    Read(kNoHelp + Type(5) + Q("#COLORS\n3 0 128 0\n-1\n#STRUCTURE\n+ 5 (0 40 3 -1 3) + 77 (0 0 0 0 0) * «G» ( ) #\n"));
    const NCHW_TYP_NODE* root = Nchw_Typ_Tree_Root();
    ASSERT_NE(root, nullptr);
    const NCHW_TYP_NODE* five = root->child;
    EXPECT_EQ(five->text_color, BLACK_CI) << "index 40: the default";
    EXPECT_EQ(five->mark_color, Nearest_Color_Index(0, 128, 0));
    EXPECT_EQ(five->back_color, WHITE_CI) << "index -1: the default";
    // An unknown type id does not stop the reading: the node stays in the tree with this
    // placeholder as its label.
    EXPECT_STREQ(five->next->label, "????????");
    EXPECT_EQ(five->next->next->back_color, WHITE_CI) << "no five numbers: the defaults stay";
}

TEST_F(NchwTyp, BracesBackToTheParent) {
    // After type 4 the text is already back at the outermost level, so the two closing braces
    // there are surplus. They must leave the position at the root, and the final type 1 becomes a
    // child of the root. The same type may stand in the tree twice.
    Read(kNoHelp + Type(1) + Type(2) + Type(3) + Type(4) +
         Q("#COLORS\n-1\n#STRUCTURE\n* «A» () { * «B» () { + 1 () } + 2 () } + 3 () * «leer» () { } + 4 () } }\n"
           "+ 1 () #\n"));
    const NCHW_TYP_NODE* root = Nchw_Typ_Tree_Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Children(root), (std::vector<std::string>{"A", "Typ 3", "leer", "Typ 4", "Typ 1"}));
    EXPECT_EQ(Children(root->child), (std::vector<std::string>{"B", "Typ 2"}));
    EXPECT_EQ(Children(root->child->child), std::vector<std::string>{"Typ 1"});
    // A pair of braces with nothing between them leaves the group without children, and type 4
    // after it is again a child of the root.
    EXPECT_EQ(Children(Child(root, 2)), std::vector<std::string>{});
}

TEST_F(NchwTyp, StructureErrorsLeaveNoTree) {
    struct Case {
        const char* name;
        std::string chapters;
        // Here out is the exact text expected on the standard output.
        std::string out;
    };
    // An id that is 0 or no number, or an unknown token, writes a message. A missing end mark or a
    // missing chapter gives no tree either, but without a word.
    const std::vector<Case> cases = {
        {"type id 0", "#COLORS\n-1\n#STRUCTURE\n* «A» (0 0 0 0 0) { + 0 (0 0 0 0 0) } #\n",
         "Formatfehler in Nachweis.def (Kap. STRUCTURE); Nachweis-Id?\n"},
        {"type id missing", "#COLORS\n-1\n#STRUCTURE\n+ x #\n",
         "Formatfehler in Nachweis.def (Kap. STRUCTURE); Nachweis-Id?\n"},
        {"unknown token", "#COLORS\n-1\n#STRUCTURE\n* «A» (0 0 0 0 0) ? #\n",
         "Formatfehler in Nachweis.def (Kap. STRUCTURE); erwarte * + { }\n"},
        {"no end mark", "#COLORS\n-1\n#STRUCTURE\n* «A» (0 0 0 0 0)\n", ""},
        {"no #COLORS", "#STRUCTURE\n* «A» (0 0 0 0 0) #\n", ""},
        {"no #STRUCTURE", "#COLORS\n-1\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Free_Nachweis_Data();
        EXPECT_EQ(Read(kNoHelp + Type(1) + Q(c.chapters)), c.out);
        // Group "A" had already been read in some of these cases; a tree begun before the error is
        // not kept.
        EXPECT_EQ(Nchw_Typ_Tree_Root(), nullptr);
        EXPECT_EQ(Type_Ids(), std::vector<int>{1}) << "the types are there all the same";
    }
}

TEST_F(NchwTyp, NodeReader) {
    // The text starts behind the * or + mark, which the node reader does not expect. The first
    // clause stands in square brackets, which are accepted like round ones.
    j7test::TextFile file(Q(" «Gruppe» [1 2 3 4 5] 17 (0 0 0 0 0)"));
    NCHW_TYP_NODE* group = Read_Nachweis_Def_Node(file.get(), NCHW_NODE_GROUP);
    ASSERT_NE(group, nullptr);
    EXPECT_STREQ(group->label, "Gruppe");
    EXPECT_EQ(group->font, NCHW_NODE_FONT_EMPHASISED);
    EXPECT_EQ(group->next, nullptr);
    // The second read goes on where the first one stopped, so finding 17 proves that the whole
    // bracket clause was used up.
    NCHW_TYP_NODE* type = Read_Nachweis_Def_Node(file.get(), NCHW_NODE_TYPE);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->id, 17);
    // No type file was read in this test, so the id 17 has no name to show.
    EXPECT_STREQ(type->label, "????????");
    // These nodes hang in no tree, so the test owns them and must give them back through the
    // counting allocator.
    Dbg_Free(__FILE__, __LINE__, "test", group);
    Dbg_Free(__FILE__, __LINE__, "test", type);
}

} // namespace
