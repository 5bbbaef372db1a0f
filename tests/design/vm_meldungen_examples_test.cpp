// Worked examples of the fastener messages: null for code 0, the blank of the Fermacell
// hint without national rules, the 40 mm / 80 mm side-member texts, codes without a text
// of their own, the constant text of code 1022, formatted percent signs and the diameter
// sign before the greater-or-equal of the species rule.
#include "vm_meldungen.h"

#include <string>

#include <gtest/gtest.h>

#include "core_charset.h"
#include "ec5_zustand.h"

namespace {

std::string Text(const char* s) { return s ? std::string(s) : std::string("<null>"); }

TEST(VmMeldungenBeispiele, CodeNullGibtNull) {
    for (Anhang a : {Anhang::Ohne, Anhang::Mit, Anhang::MitNational}) {
        AnhangZustand anhang(a);
        EXPECT_EQ(VM_Fehlertext(0), nullptr);
        EXPECT_EQ(VM_Hinweistext(0), nullptr);
        EXPECT_EQ(VM_Hinweistext2(0), nullptr);
    }
}

TEST(VmMeldungenBeispiele, Fermacellhinweis1000) {
    {
        AnhangZustand anhang(Anhang::Mit);
        EXPECT_EQ(Text(VM_Fehlertext(1000)), " ");
    }
    {
        // No error text without an annex: a generic text with the number, never the text
        // of an earlier call.
        AnhangZustand anhang(Anhang::Ohne);
        VM_Fehlertext(50);
        EXPECT_EQ(Text(VM_Fehlertext(1000)), "Hinweis 1000");
    }
}

TEST(VmMeldungenBeispiele, Seitenholzdicke50Und51) {
    {
        AnhangZustand anhang(Anhang::Ohne);
        const std::string t50 = Text(VM_Fehlertext(50));
        EXPECT_EQ(Text(VM_Fehlertext(51)), t50);
        EXPECT_NE(t50.find("mindestens 40 mm"), std::string::npos) << t50;
    }
    {
        AnhangZustand anhang(Anhang::Mit);
        const std::string t51 = Text(VM_Fehlertext(51));
        EXPECT_NE(t51.find("mindestens 80 mm"), std::string::npos) << t51;
        EXPECT_NE(Text(VM_Fehlertext(50)).find("mindestens 40 mm"), std::string::npos);
    }
}

TEST(VmMeldungenBeispiele, CodesOhneEigenenText) {
    AnhangZustand anhang(Anhang::Mit);
    VM_Fehlertext(50);
    // Code 24 has no text with an annex: its number, not the 40 mm text of the call before.
    EXPECT_EQ(Text(VM_Fehlertext(24)), "Fehler 24");
    // Code 5 (fastener shorter than its minimum length) has a text of its own.
    EXPECT_EQ(Text(VM_Fehlertext(5)), "Länge des Verbindungsmittels kleiner als die zulässige Mindestlänge"_ct);
}

TEST(VmMeldungenBeispiele, Hinweis1022KonstantUndDanach) {
    AnhangZustand anhang(Anhang::Mit);
    const std::string vorher = Text(VM_Hinweistext(1010));
    const char* t1022 = VM_Hinweistext(1022);
    EXPECT_EQ(Text(t1022), "Der charaktistische Wert des Ausziehparameters fhead,k muss >= 100E-6 ρρ sein "_ct);
    // A code without a note after it: never the code-1022 text.
    const std::string danach = Text(VM_Hinweistext(1024));
    EXPECT_NE(danach, Text(t1022));
    EXPECT_EQ(danach, "Hinweis 1024");
    EXPECT_NE(vorher, danach);
}

TEST(VmMeldungenBeispiele, ProzentzeichenNachDemFormatieren) {
    AnhangZustand anhang(Anhang::Mit);
    const std::string t1005 = Text(VM_Hinweistext(1005));
    EXPECT_NE(t1005.find("um 50% erhöht"_ct), std::string::npos) << t1005;
    EXPECT_EQ(t1005.find("%%"), std::string::npos);
    const std::string t1010 = Text(VM_Hinweistext(1010));
    EXPECT_NE(t1010.find("Rax auf 70% gemäß"_ct), std::string::npos) << t1010;
    EXPECT_EQ(t1010.find("%%"), std::string::npos);
}

TEST(VmMeldungenBeispiele, DurchmesserzeichenVorGroesserGleich) {
    AnhangZustand anhang(Anhang::Mit);
    // ⌀ is byte 0x8C; the greater-or-equal sign has no byte of its own and is written ">=".
    const std::string durchmesser_ge = "⌀ >= 8 mm"_ct;
    const std::string t57 = Text(VM_Fehlertext(57));
    EXPECT_NE(t57.find(durchmesser_ge), std::string::npos) << t57;
    const std::string t1006 = Text(VM_Hinweistext(1006));
    EXPECT_NE(t1006.find(durchmesser_ge), std::string::npos) << t1006;
}

}  // namespace
