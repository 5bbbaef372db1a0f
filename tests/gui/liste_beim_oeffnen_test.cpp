// A combo box given its font builds no drop-down list for it; the list, built when it
// is first opened, still shows in the box's font, and the box measures as before.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QVBoxLayout>
#include <QWidget>
#include <optional>
#include <string>

#include "liste_beim_oeffnen.h"
#include "mainwindow47.h"
#include "rmx_position.h"

namespace {

const QFont& Arial10() {
    static const QFont f(QStringLiteral("Arial"), 10);
    return f;
}

// What a font draws with: its description, without what it leaves to its surroundings.
std::string Schrift(const QFont& f) { return f.toString().toStdString(); }

// A box in a group, built and given its font as a form builds it.
struct Formular {
    QWidget fenster;
    QComboBox* box;
    explicit Formular(bool mit_filter) {
        auto* l = new QVBoxLayout(&fenster);
        std::optional<Liste_Beim_Oeffnen> spaeter;
        if (mit_filter) spaeter.emplace();
        box = new QComboBox(&fenster);
        box->setFont(Arial10());
        spaeter.reset();
        box->addItems({QStringLiteral("Derix X-Lam"), QStringLiteral("Binderholz BBS 2 XL")});
        l->addWidget(box);
    }
};

} // namespace

TEST(ListeBeimOeffnen, TheListIsBuiltWhenOpenedInTheBoxsFont) {
    Formular spaet(true);
    Formular sofort(false);
    EXPECT_FALSE(Liste_Gebaut(spaet.box));
    EXPECT_TRUE(Liste_Gebaut(sofort.box)) << "Qt no longer builds the list for a font: the filter can go";
    EXPECT_EQ(Schrift(spaet.box->font()), Schrift(Arial10()));
    EXPECT_EQ(spaet.box->sizeHint(), sofort.box->sizeHint());
    EXPECT_EQ(spaet.box->minimumSizeHint(), sofort.box->minimumSizeHint());

    spaet.fenster.show();
    spaet.box->showPopup();
    EXPECT_TRUE(Liste_Gebaut(spaet.box));
    EXPECT_EQ(Schrift(spaet.box->view()->font()), Schrift(Arial10()));
    spaet.box->hidePopup();
}

TEST(ListeBeimOeffnen, ABoxWithItsListIsLeftToQtAndItsListFollowsTheFont) {
    QWidget fenster;
    auto* box = new QComboBox(&fenster);
    box->addItem(QStringLiteral("eins"));
    (void)box->view();  // the list exists
    QFont gross(QStringLiteral("Arial"), 14);
    {
        const Liste_Beim_Oeffnen spaeter;
        box->setFont(gross);
    }
    EXPECT_EQ(Schrift(box->view()->font()), Schrift(gross));
}

// The window's form is built under the filter: every list of the window, whenever it
// is built, shows in the font of its box.
TEST(ListeBeimOeffnen, EveryListOfTheWindowShowsInItsBoxsFont) {
    j7test::RmxPosition pos;
    MainWindow47 w;
    const QList<QComboBox*> boxen = w.findChildren<QComboBox*>();
    ASSERT_GE(boxen.size(), 11);
    for (QComboBox* box : boxen) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_EQ(Schrift(box->view()->font()), Schrift(box->font()));
    }
}
