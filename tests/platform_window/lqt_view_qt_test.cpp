// The plain-text form of a report that the preview shows until the list previewer exists.
#include <gtest/gtest.h>

#include "lqt_view_qt.h"

namespace {

TEST(LqtViewQt, ReadableTextOfAReport) {
    const QByteArray datei(
        "#SETFLAGS\n640\n#CONTENTS\n Position 1: Sto\xE1 \n\n#SHOWPARA\n0x0\n7\n-1\n"
        " \xCE" "bStoss\xCEr mittels \xCE{C 1 0 160 0}ok.\xCE{C 768}\r\n"
        " a\xCE\\1\xCEr = 60.0 mm\n#END_OF_TEXT\n0x0\n-1\n",
        -1);
    EXPECT_EQ(Lqt_Lesbarer_Text(datei),
              QStringLiteral("Position 1: Sto\u00DF \nStoss mittels ok.\na1 = 60.0 mm\n"));
}

TEST(LqtViewQt, AnUnclosedBraceCodeEndsAtTheLine) {
    EXPECT_EQ(Lqt_Lesbarer_Text(QByteArray(" x\xCE{C 1\n y\n", -1)), QStringLiteral("x\ny\n"));
    EXPECT_EQ(Lqt_Lesbarer_Text(QByteArray(" ende\xCE", -1)), QStringLiteral("ende\n"));
}

} // namespace
