// Damaged host files opened all the same: the question names the line from which the
// models lack what the file holds (an item not read whole from its first line on) and
// what a save drops, the damaged items by their numbers and names with their lines, and
// nothing else is dropped: what follows a damaged item is read and kept. The save writes
// the damaged section whole in their place ("<file>.bak" keeps them), so the next
// opening finds nothing damaged and no remnant is taken for data. Made from the sample
// host file.
#include "core_charset.h"
#include "einw_tree.h"
#include "host_damage_question.h"
#include "host_sample_fixture.h"

namespace {

class HostDamage : public HostSample {
protected:
    // The sample with the line (1-based) replaced.
    std::string With_Line(int number, const std::string& text) const {
        size_t at = 0;
        for (int n = 1; n < number; ++n) at = lf.find('\n', at) + 1;
        return lf.substr(0, at) + text + lf.substr(lf.find('\n', at));
    }
    std::string Line(int number) const {
        size_t at = 0;
        for (int n = 1; n < number; ++n) at = lf.find('\n', at) + 1;
        return lf.substr(at, lf.find('\n', at) - at);
    }
    std::vector<std::string> Question(int first, const char* section, const std::vector<std::string>& dropped) const {
        return Damage_Question_Lines(file, first, section, dropped);
    }
};

// The standard rule begins on line 29; its third row, on line 32, is spoilt. The rule is
// not taken (a rule without a row would mean another combination): the question names
// line 29, and the rule's lines (29 to 33) as what a save drops, by the rule's number and
// name; the reading goes on behind it, and the comment and the general settings that
// follow are read and kept (they were reset to their defaults: a site above 1000 m lost
// its snow flag, and every later snow factor ψ dropped from 0.70 to 0.50; the deflection
// limit l/333 became l/300). Saved after a change, the file holds the verifications'
// section as the manager has it in its place, "<file>.bak" the file as it was; opened
// again, it asks nothing, and the verification keeps its name and settings as saved.
TEST_F(HostDamage, ARuleWithADamagedRowIsNamedAndWhatFollowsItIsKept) {
    ASSERT_NE(Line(29).find("\xAEStandardkombination"), std::string::npos);
    ASSERT_EQ(Line(32), "          3 1.000000 0.500000 1.500000 0.000000");
    ASSERT_EQ(Line(34), "TXB0");
    ASSERT_EQ(Line(35), "Snow: 0");
    ASSERT_EQ(Line(38), "more: 1 300 150 200 100 200 100");
    ASSERT_EQ(Line(39), "rest: 0 0");
    ASSERT_EQ(Line(40), "");
    lf = With_Line(35, "Snow: 1");
    lf = With_Line(38, "more: 1 333 150 200 100 200 100");
    const std::string damaged = With_Line(32, "          3 1.000000 x.500000 1.500000 0.000000");
    const std::vector<std::string> question =
        Question(29, "NACHWEISE-2003", {"Zeilen 29 bis 33: Extremalbildungsvorschrift 1: Standardkombination zum Nachweis 1"});
    const Program nachweise = Programs()[1];
    platform::Script_Answer("Answer_is_Yes", 0);
    std::string models;
    Fresh();
    ASSERT_TRUE(j7test::Write_File(file, damaged));
    platform::Clear_Recorded_Calls();
    EXPECT_EQ(Nchw_Host_Run(file.c_str()), 1);
    EXPECT_EQ(Told_Lines(), question);
    EXPECT_EQ(j7test::Read_File(file), damaged);

    platform::Script_Answer("Answer_is_Yes", 1);
    ASSERT_EQ(Run(nachweise, damaged, &models, true), 0);
    EXPECT_EQ(Told_Lines(), question);
    EXPECT_EQ(models.find("Standardkombination"), std::string::npos);
    EXPECT_NE(models.find("\nSnow: 1\n"), std::string::npos);
    EXPECT_EQ(j7test::Read_File(file + ".bak"), damaged);
    const std::string written = j7test::Read_File(file);
    const size_t args = written.find("\nNACHWEISE-ARGS");
    EXPECT_EQ(written.find("x.500000"), std::string::npos);
    // The actions' part as it was, then the section as the manager has it.
    const size_t section = written.find("\nNACHWEISE-2003");
    EXPECT_EQ(written.substr(0, section), lf.substr(0, lf.find("\nNACHWEISE-2003")));
    EXPECT_EQ(written.substr(section, args - section), nchwtest::Written(Write_Nachweise_2003_As_They_Stand));
    EXPECT_NE(written.find("\xAETragwerk"), std::string::npos);
    // Every setting behind the rule as the file held it.
    EXPECT_NE(written.find("\n" + Line(35) + "\n" + Line(36) + "\n" + Line(37) + "\n" + Line(38) + "\n" + Line(39) + "\n"),
              std::string::npos);

    std::string again;
    ASSERT_EQ(Run(nachweise, written, &again, false), 0);
    EXPECT_FALSE(Asked_Or_Told());
    EXPECT_EQ(j7test::Read_File(file), written);
    EXPECT_NE(again.find("\xAETragwerk"), std::string::npos);
    EXPECT_NE(again.find("Snow: 1\n"), std::string::npos);
    EXPECT_NE(again.find(Line(38) + "\n"), std::string::npos) << "the deflection limits as saved";
}

// Load case 5 ("Schnee voll", line 14) has lost its name's closing byte. The question
// names line 14 and what a save drops: that line, load case 5 by its number and name; the
// load cases behind it are read and kept (they were dropped with it, and their numbers
// were free for new load cases). A load case added to the snow action takes number 8,
// and the file as saved holds it beside load cases 6 and 7 and no remnant of the damaged
// line; opened again, it asks nothing.
TEST_F(HostDamage, ADamagedLoadCaseCostsItsLineAlone) {
    ASSERT_EQ(Line(14).rfind(" 5 5 1 1 2 0 \xAESchnee voll", 0), 0u);
    ASSERT_EQ(Line(21), "");
    const std::string damaged = With_Line(14, " 5 5 1 1 2 0 \xAESchnee voll");
    Fresh();
    ASSERT_TRUE(j7test::Write_File(file, damaged));
    platform::Clear_Recorded_Calls();
    platform::Script_Answer("Answer_is_Yes", 1);
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(Einw_Model.lastfaelle.count, 6);
        EINW_DATA* snow = Einw_Model.einwirkungen.first->next->next;
        EXPECT_STREQ(snow->name, "Schnee                  ");
        TREEVIEW* tree = Get_Einw_Tree();
        platform::Post_Tree_Event(tree, static_cast<TREEVIEW_ITEM*>(snow->tree_item), TREEVIEW_EVENT_SELECT);
        return platform::Tree_Area(tree).code;
    });
    platform::Script_Sheet_Turn([] { return static_cast<int>(EINW_MGR_NEW_LASTFALL); });
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(Einw_Model.lastfaelle.last->number, 8);
        return static_cast<int>(EINW_MGR_END);
    });
    EXPECT_EQ(Einw_Host_Run(file.c_str()), 0);
    EXPECT_EQ(Told_Lines(), Question(14, "EINWIRK-2003", {"Zeile 14: Lastfall 5: Schnee voll"}));
    EXPECT_EQ(j7test::Read_File(file + ".bak"), damaged);
    const std::string written = j7test::Read_File(file);
    EXPECT_EQ(written.find("Schnee voll"), std::string::npos);
    EXPECT_NE(written.find(Line(15) + "\n" + Line(16) + "\n"), std::string::npos) << "load cases 6 and 7 as they were";
    // Id 8 (the counter stood at 7), number 8 (the largest, 7, plus one), additive, group
    // 1, action 3 at position 2, no folder.
    EXPECT_NE(written.find(" 8 8 1 1 2 0 \xAEneuer Lastfall          \xAF\n"), std::string::npos);
    EXPECT_EQ(written.find(" 5 5 "), std::string::npos);
    // The verifications' part as it was.
    EXPECT_EQ(written.substr(written.find("\nNACHWEISE-2003")), lf.substr(lf.find("\nNACHWEISE-2003")));

    std::string again;
    ASSERT_EQ(Run(Programs()[0], written, &again, false), 0);
    EXPECT_FALSE(Asked_Or_Told());
    EXPECT_EQ(j7test::Read_File(file), written);
}

} // namespace
