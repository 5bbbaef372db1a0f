// A person chooses a verification type in the type-selection sheet: a click opens the
// first group, a click on its first type selects it, OK takes it.
#include "nchw_qt_fixture.h"
#include "nchw_typ_sheet.h"

namespace {

TEST_F(NchwQt, APersonClicksATypeRowAndOk) {
    ASSERT_EQ(Read_Nachweis_Def(), 1);
    // The tree's rows start 40 pixels below the sheet's top, 18 pixels each.
    const auto row = [](int r) { return QPoint(60, 40 + NCHW_TYP_TREE_ROW_HEIGHT * r + 9); };
    When_Shown([row] {
        Press(row(0));  // "allgemeine Nachweise" opens
        When_Shown([row] {
            Press(row(1));  // its first type
            When_Shown([] { Click_Code(1); });
        });
    });
    const NCHW_TYP* type = Add_Nachweis_Typ_Sheet();
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->id, 500);
    EXPECT_EQ(Nchw_Typ_Tree_Selection()->id, 500);
}

} // namespace
