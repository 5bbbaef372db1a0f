// Texts handed to another program on its command line: in the system's encoding there,
// core text in the data files. The annex editor started from a shell with the name the
// annex dialog stored finds that annex.
#include <gtest/gtest.h>

#include <QTextCodec>
#include <string>
#include <vector>

#include "command_line_text.h"

namespace {

// The annex name of the observation as the annex dialog stored it (» « „ “ as " and ,),
// in core bytes: ä 0x84, ö 0x94, ü 0x81, ß 0xE1.
const std::string kStored = "Test \"Lux\" ,Zitat\" \x84\x94\x81\xE1";

TEST(CommandLineText, AnArgumentInTheSystemsEncodingIsTheCoreTextTheFilesHold) {
    QTextCodec* utf8 = QTextCodec::codecForName("UTF-8");
    QTextCodec* latin1 = QTextCodec::codecForName("ISO-8859-1");
    ASSERT_NE(utf8, nullptr);
    ASSERT_NE(latin1, nullptr);
    struct Case {
        const char* what;
        QByteArray argument;
        QTextCodec* codec;
        std::string core;
    };
    const Case cases[] = {
        {"the name as a UTF-8 shell hands it on", QByteArray("Test \"Lux\" ,Zitat\" \xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F"), utf8,
         kStored},
        {"the name as a Latin-1 system hands it on", QByteArray("Test \"Lux\" ,Zitat\" \xE4\xF6\xFC\xDF"), latin1, kStored},
        // Typed as the person first typed it: stored as the dialog stored it.
        {"guillemets and typographic quotes", QString::fromUtf8("Test »Lux« „Zitat“ äöüß").toUtf8(), utf8, kStored},
        {"Greek letters on the core's own bytes", QString::fromUtf8("γ ψ").toUtf8(), utf8, "\xC0 \xD2"},
        // A caller that hands on the core bytes (no UTF-8 text): taken as they are.
        {"core bytes", QByteArray(kStored.c_str()), utf8, kStored},
        {"plain ASCII", QByteArray("Deutschland"), utf8, "Deutschland"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Argument_As_Core_Text(c.argument, c.codec), c.core);
    }
}

// The timber program starts the editor with the current annex's name in the system's
// encoding, and the editor reads it back as the same core text: on a UTF-8 system every
// name; where the system's encoding lacks a character of it (γ in ASCII), the name goes
// in core bytes, which are no text there. (Latin-1 takes any byte as a text: there only
// the names it can hold come back.)
TEST(CommandLineText, TheNameHandedOnComesBackAsItWas) {
    struct Case {
        const char* codec;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"UTF-8", {kStored, "Hallen mit NA", "\xC0-Werte"}},
        {"US-ASCII", {kStored, "Hallen mit NA", "\xC0-Werte"}},
        {"ISO-8859-1", {kStored, "Hallen mit NA"}},
    };
    for (const Case& c : cases) {
        QTextCodec* codec = QTextCodec::codecForName(c.codec);
        if (!codec) continue;
        SCOPED_TRACE(c.codec);
        for (const std::string& name : c.names)
            EXPECT_EQ(Argument_As_Core_Text(Core_Text_As_Argument(name.c_str(), codec), codec), name);
    }
    EXPECT_EQ(Core_Text_As_Argument(kStored.c_str(), QTextCodec::codecForName("UTF-8")),
              QByteArray("Test \"Lux\" ,Zitat\" \xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F"));
}

} // namespace
