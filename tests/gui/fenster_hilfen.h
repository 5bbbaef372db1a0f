#pragma once
// Helpers of the window tests: the window shown as the user has it, and the notes it
// showed on a step.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "platform_record.h"

namespace j7test {

// The window as the user sees it: laid out, so that a click hits the button it aims at.
inline void Zeigen(QWidget& w) {
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
}

// Shown and active, so that the keys typed and the focus moved reach it.
inline void Aktiv_Zeigen(QWidget& w) {
    Zeigen(w);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

// A click on a radio button's circle (a click beside a short text misses the button).
inline void Knopf_Klick(QAbstractButton* knopf) {
    QStyleOptionButton option;
    option.initFrom(knopf);
    const QRect kreis = knopf->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, knopf);
    QTest::mouseClick(knopf, Qt::LeftButton, {}, kreis.center());
}

// The notes ("Hinweis") shown once the step is done; the calls recorded so far are
// cleared, so that the next call sees the next step's.
inline std::vector<std::string> Hinweise() {
    QCoreApplication::processEvents();
    std::vector<std::string> texte;
    for (const auto& box : platform::Recorded_Calls_Of("Message_Box"))
        if (box.args[1] == "Hinweis") texte.push_back(box.args[2]);
    platform::Clear_Recorded_Calls();
    return texte;
}

} // namespace j7test
