// Switching the connection type on the sample (SPAX full-thread screw 6 × 100 mm, board
// 27 × 300 mm, "min" unticked, panels 150 mm): the new type changes only what its rules
// require and names those changes in one message; a type the user comes back to gets
// back the fastener and board width the user had entered for it, unless the user has
// changed them meanwhile.
#include <gtest/gtest.h>

#include "qt_print.h"

#include <QRadioButton>
#include <QSpinBox>

#include "app/fram52_data.h"
#include "catalogues/vm_typ.h"
#include "mainwindow47.h"
#include "platform_record.h"
#include "rmx_position.h"
#include "vm_seite.h"

namespace {

class TypeSwitchTest : public ::testing::Test {
protected:
    j7test::RmxPosition pos;

    static std::vector<std::string> Meldungen() {
        std::vector<std::string> texte;
        for (const auto& c : platform::Recorded_Calls_Of("Message_Box")) texte.push_back(c.args[2]);
        platform::Clear_Recorded_Calls();
        return texte;
    }
    // Kind, diameter, length and board width as the page shows them.
    static std::string Stand(MainWindow47& w) {
        const QTreeWidgetItem* art = w.tree_vm->currentItem();
        return (art ? art->text(0) : QString()).toStdString() + " | " + w.cob_vm_d->currentText().toStdString() +
               " | " + w.cob_vm_l->currentText().toStdString() + " | " + std::to_string(w.sb_deck_b->value());
    }
    static std::string Kopf(const char* typ) {
        return std::string("Der Verbindungstyp \"") + typ + "\" erfordert diese Änderungen:\n";
    }
};

const char* const BEIDSEITIG = "eingelassene Stoßbretter beidseitig";
const char* const VOLLGEWINDE = "Vollgewindeschrauben unter 45°";

} // namespace

// Boards on both faces fastened from both sides leave l <= t + (150 - 2t) - 4d = 150 -
// 27 - 24 = 99 mm for d = 6: the 100 mm screw gives way to the first allowed length,
// 80 mm, and the window says so. Back on one board the 100 mm screw comes back.
TEST_F(TypeSwitchTest, ALengthTheTypeRefusesIsNamedAndComesBack) {
    MainWindow47 w;
    const std::string spax = w.tree_vm->currentItem()->text(0).toStdString();
    ASSERT_EQ(Stand(w), spax + " | 6.00 mm | 100 mm | 300");
    Meldungen();
    w.rbDeckBeidseitg->click();
    EXPECT_EQ(Stand(w), spax + " | 6.00 mm | 80 mm | 300");
    EXPECT_EQ(Meldungen(), std::vector<std::string>{Kopf(BEIDSEITIG) + "Länge l: 100 mm → 80 mm"});
    w.rbDeckOben->click();
    EXPECT_EQ(Stand(w), spax + " | 6.00 mm | 100 mm | 300");
    EXPECT_TRUE(Meldungen().empty());
}

// Screws at 45° are thicker than 7.9 mm and reach across the panel at most (l <= 150 ·
// √2 = 212 mm): 6 × 100 becomes 8 × 120, the first allowed. Back on the board the
// 6 × 100 screw and the 300 mm board come back (today 8 × 120 and 329 mm stayed).
TEST_F(TypeSwitchTest, ThroughTheFortyFiveDegreeTypeAndBack) {
    MainWindow47 w;
    const std::string spax = w.tree_vm->currentItem()->text(0).toStdString();
    Meldungen();
    w.rbVollgewinde->click();
    EXPECT_EQ(Stand(w), spax + " | 8.00 mm | 120 mm | 300");
    EXPECT_EQ(Meldungen(), std::vector<std::string>{Kopf(VOLLGEWINDE) +
                                                    "Durchmesser d: 6.00 mm → 8.00 mm\nLänge l: 100 mm → 120 mm"});
    w.rbDeckOben->click();
    EXPECT_EQ(Stand(w), spax + " | 6.00 mm | 100 mm | 300");
    EXPECT_TRUE(Meldungen().empty());
}

// M12 bolts chosen for boards on both faces: the 45° type has no bolts (they give way
// to the full-thread SPAX screw), and back on both faces the bolts come back (today
// SPAX 4.5 × 50 stayed).
TEST_F(TypeSwitchTest, BoltsComeBackAfterTheFortyFiveDegreeType) {
    MainWindow47 w;
    w.rbDeckBeidseitg->click();
    j7test::Waehlen(w, VM_BOLZEN);
    w.cob_vm_d->setCurrentIndex(w.cob_vm_d->findText(QStringLiteral("12.00 mm")));
    const std::string bolzen = Stand(w);
    ASSERT_NE(bolzen.find("12.00 mm"), std::string::npos) << bolzen;
    Meldungen();
    w.rbVollgewinde->click();
    EXPECT_EQ(w.tree_vm->currentItem()->data(0, Qt::UserRole).toInt(), VM_SPAX_SENKKOPF_VG);
    const auto meldungen = Meldungen();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].rfind(Kopf(VOLLGEWINDE) + "Verbindungsmittel: ", 0), 0u) << meldungen[0];
    w.rbDeckBeidseitg->click();
    EXPECT_EQ(Stand(w), bolzen);
    EXPECT_TRUE(Meldungen().empty());
}

// What the user changes after a switch is the user's: back on the first type it stays.
// A type whose rules the fastener already meets changes nothing and says nothing.
TEST_F(TypeSwitchTest, AChangeMadeMeanwhileStaysAndATypeThatNeedsNothingSaysNothing) {
    MainWindow47 w;
    const std::string spax = w.tree_vm->currentItem()->text(0).toStdString();
    w.rbDeckBeidseitg->click();
    w.sb_deck_b->setValue(320);
    w.rbDeckOben->click();
    EXPECT_EQ(Stand(w), spax + " | 6.00 mm | 100 mm | 320");
    Meldungen();
    for (QRadioButton* b : {w.rbDeckUnten, w.rbSLOT, w.rbX_FIX_C90, w.rbDeckOben}) {
        SCOPED_TRACE(b->text().toStdString());
        b->click();
        EXPECT_EQ(Stand(w), spax + " | 6.00 mm | 100 mm | 320");
        EXPECT_TRUE(Meldungen().empty());
    }
}
