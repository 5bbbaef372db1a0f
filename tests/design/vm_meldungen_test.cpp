// Texts of the fastener messages: every code in every annex state, byte for byte.
#include "vm_meldungen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core_charset.h"
#include "ec5_zustand.h"
#include "vm_meldungen_erwartet.h"

namespace {

const char* Name(Anhang a) {
    switch (a) {
    case Anhang::Ohne: return "ohne EC5-Teil";
    case Anhang::Mit: return "EC5-Teil ohne nationale Regeln";
    case Anhang::MitNational: return "EC5-Teil mit nationalen Regeln";
    }
    return "";
}

// UTF-8 -> core bytes through the character table (≤ becomes 0xF2).
std::string Kern(const char8_t* utf8) {
    std::string out;
    const auto* s = reinterpret_cast<const unsigned char*>(utf8);
    while (*s) {
        char32_t cp;
        int len;
        if (*s < 0x80) { cp = *s; len = 1; }
        else if ((*s & 0xE0) == 0xC0) { cp = *s & 0x1F; len = 2; }
        else if ((*s & 0xF0) == 0xE0) { cp = *s & 0x0F; len = 3; }
        else { cp = *s & 0x07; len = 4; }
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (s[k] & 0x3F);
        s += len;
        int b = core_charset::Encode_Char(cp);
        EXPECT_GE(b, 0) << "no core byte for U+" << std::hex << static_cast<unsigned>(cp);
        out += static_cast<char>(b);
    }
    return out;
}

// UTF-8 -> Windows-1252: Latin-1 keeps its code points, anything else becomes '?'.
std::string Ansi(const std::u8string& utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        unsigned char c = utf8[i];
        char32_t cp;
        int len;
        if (c < 0x80) { cp = c; len = 1; }
        else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; len = 2; }
        else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; len = 3; }
        else { cp = c & 0x07; len = 4; }
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (utf8[i + k] & 0x3F);
        i += len;
        out += (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) ? static_cast<char>(cp) : '?';
    }
    return out;
}

std::u8string Ersetzen(std::u8string s, const std::u8string& von, const std::u8string& nach) {
    for (size_t p = s.find(von); p != std::u8string::npos; p = s.find(von, p + nach.size()))
        s.replace(p, von.size(), nach);
    return s;
}

template <size_t N>
const ErwarteterText* Suchen(const ErwarteterText (&tabelle)[N], int code) {
    for (const auto& e : tabelle)
        if (e.code == code) return &e;
    return nullptr;
}

// The expected UTF-8 text of a code in a state; null when the code has none there.
template <size_t N>
const char8_t* Erwartet(const ErwarteterText (&tabelle)[N], int code, Anhang a) {
    const ErwarteterText* e = Suchen(tabelle, code);
    if (e == nullptr) return nullptr;
    if (a == Anhang::Ohne) return e->ohne_nad;
    if (e->national && a == Anhang::Mit) return u8" ";
    return e->mit_nad;
}

std::string Allgemein(int code) {
    return (code < 1000 ? "Fehler " : "Hinweis ") + std::to_string(code);
}

constexpr Anhang kZustaende[] = {Anhang::Ohne, Anhang::Mit,
                                 Anhang::MitNational};

// Codes walked by the table tests: every listed code, the gaps between them, and the
// ends of the ranges.
std::vector<int> Codes() {
    std::vector<int> c;
    for (int i = -3; i <= 1100; ++i) c.push_back(i);
    for (int i : {-1000, 1999, 100000, INT32_MIN, INT32_MAX}) c.push_back(i);
    return c;
}

} // namespace

// Walks every code in every annex state and compares the routine's text with the
// expected bytes; code 0 must give null.
template <class Erwartung>
void Alle_Codes_Pruefen(const char* (*routine)(int), Erwartung erwartung) {
    for (Anhang a : kZustaende) {
        AnhangZustand zustand(a);
        for (int code : Codes()) {
            const char* text = routine(code);
            if (code == 0) {
                EXPECT_EQ(text, nullptr) << Name(a);
                continue;
            }
            ASSERT_NE(text, nullptr) << code << " " << Name(a);
            EXPECT_EQ(std::string(text), erwartung(code, a)) << "code " << code << ", " << Name(a);
        }
    }
}

TEST(VmMeldungen, JederFehlertextInJedemAnhangszustand) {
    Alle_Codes_Pruefen(VM_Fehlertext, [](int code, Anhang a) {
        const char8_t* soll = Erwartet(kErwarteteFehlertexte, code, a);
        return soll ? Kern(soll) : Allgemein(code);
    });
}

TEST(VmMeldungen, JederHinweistextInJedemAnhangszustand) {
    Alle_Codes_Pruefen(VM_Hinweistext, [](int code, Anhang a) {
        const char8_t* soll = Erwartet(kErwarteteHinweistexte, code, a);
        return soll ? Kern(soll) : Allgemein(code);
    });
}

// The Windows-1252 copy: the same notes with the symbols written as letters.
TEST(VmMeldungen, JederHinweistext2InJedemAnhangszustand) {
    Alle_Codes_Pruefen(VM_Hinweistext2, [](int code, Anhang a) {
        const char8_t* soll = Erwartet(kErwarteteHinweistexte, code, a);
        if (soll == nullptr) return Allgemein(code);
        // Δ reads "d" ("ds" in the bolt note without an annex), "⌀ ≥" reads "d>=".
        std::u8string delta = (code == 1003 && a == Anhang::Ohne) ? u8"ds" : u8"d";
        return Ansi(Ersetzen(Ersetzen(soll, u8"⌀ >=", u8"d>="), u8"Δ", delta));
    });
}

// The cases the user meets most directly, written out by hand.
TEST(VmMeldungen, RandfaelleDerTexte) {
    {
        AnhangZustand zustand(Anhang::Ohne);
        // Without an annex code 51 repeats the 40 mm limit of code 50.
        EXPECT_STREQ(VM_Fehlertext(51), "gemäß Z-9.1-614, 4.5 muss die Seitenholzdicke mindestens 40 mm betragen"_ct);
        EXPECT_STREQ(VM_Fehlertext(50), VM_Fehlertext(51));
        EXPECT_STREQ(VM_Hinweistext(1010), "Abminderung von Rax auf 70% gemäß DIN 1052, 12.8.3(3) "_ct);
    }
    {
        AnhangZustand zustand(Anhang::Mit);
        EXPECT_STREQ(VM_Fehlertext(51), "gemäß ETA-11/019, A.2.4.2 muss die Seitenholzdicke mindestens 80 mm betragen"_ct);
        EXPECT_STREQ(VM_Fehlertext(1000), " ");
        EXPECT_STREQ(VM_Hinweistext(1001), " ");
        EXPECT_STREQ(VM_Hinweistext(1005), "gemäß ETA-11/0190, A.1.4.1 müssen bei Douglasien und bei nicht vorgebohrten Schrauben die Mindestabstände in Faserrichtung um 50% erhöht werden "_ct);
    }
}

// The symbols are the core bytes of the character table: ä 0x84, ⌀ 0x8C, Δ 0xA3,
// ρ 0xCB, ≤ 0xF2; ≥ has no byte and is written ">=".
TEST(VmMeldungen, SymbolbytesDerTexte) {
    AnhangZustand zustand(Anhang::MitNational);
    std::string t57 = VM_Fehlertext(57);
    EXPECT_NE(t57.find("Schrauben \x8C >= 8 mm"), std::string::npos) << t57;
    EXPECT_EQ(t57.rfind("gem\x84\xE1 ETA-11/0190", 0), 0u);
    std::string t1006 = VM_Hinweistext(1006);
    EXPECT_NE(t1006.find("mit \x8C >= 8 mm"), std::string::npos) << t1006;
    std::string t1002 = VM_Fehlertext(1002);
    EXPECT_NE(t1002.find("Anteil \xA3Rk erh\x94ht"), std::string::npos) << t1002;
    std::string t1000 = VM_Hinweistext(1000);
    EXPECT_NE(t1000.find("Anteil \xA3" "Fv,Rk erh\x94ht werden "), std::string::npos) << t1000;
    std::string t60 = VM_Fehlertext(60);
    EXPECT_NE(t60.find("d\xF2" "4 d\x81rfen"), std::string::npos) << t60;
    std::string t128 = VM_Fehlertext(128);
    EXPECT_NE(t128.find("50E-6 \xCB\xCB sein "), std::string::npos) << t128;
}

// A code without a text never shows an older text: not at start, not after another
// code, and code 5 (screw length below its minimum) says what is wrong.
TEST(VmMeldungen, CodeOhneTextZeigtKeinenAltenText) {
    AnhangZustand zustand(Anhang::Mit);
    EXPECT_STREQ(VM_Fehlertext(84), "Fehler 84");
    EXPECT_STREQ(VM_Fehlertext(14), "Seitenholz zu dünn, Spaltgefahr gem. Gl. (8.18)"_ct);
    EXPECT_STREQ(VM_Fehlertext(24), "Fehler 24");
    EXPECT_STREQ(VM_Fehlertext(5), "Länge des Verbindungsmittels kleiner als die zulässige Mindestlänge"_ct);
    EXPECT_STREQ(VM_Fehlertext(-1), "Fehler -1");
    EXPECT_STREQ(VM_Fehlertext(1020), "Hinweis 1020");
    EXPECT_STREQ(VM_Hinweistext(1024), "Hinweis 1024");
    EXPECT_STREQ(VM_Hinweistext(13), "Fehler 13");
    EXPECT_STREQ(VM_Hinweistext2(2), "Fehler 2");
}

// Each routine writes only its own buffer; the constant notes leave it alone.
TEST(VmMeldungen, PufferJeRoutine) {
    AnhangZustand zustand(Anhang::Ohne);
    const char* fehler = VM_Fehlertext(6);
    const char* hinweis = VM_Hinweistext(6);
    const char* hinweis2 = VM_Hinweistext2(11);
    EXPECT_NE(fehler, hinweis);
    EXPECT_NE(hinweis, hinweis2);
    EXPECT_STREQ(fehler, "Verbindungsmittel ist zu kurz ");
    EXPECT_STREQ(hinweis, "Das Verbindungsmittel ist zu kurz und dringt nicht tief genug in das Seitenholz ein. Wählen Sie ein längeres Verbindungsmittel "_ct);

    const char* konstant = VM_Hinweistext(1022);
    EXPECT_NE(konstant, hinweis);
    EXPECT_STREQ(konstant, "Der charaktistische Wert des Ausziehparameters fhead,k muss >= 100E-6 ρρ sein "_ct);
    EXPECT_STREQ(hinweis, "Das Verbindungsmittel ist zu kurz und dringt nicht tief genug in das Seitenholz ein. Wählen Sie ein längeres Verbindungsmittel "_ct);
    EXPECT_EQ(VM_Hinweistext(90), VM_Hinweistext(90));   // the same constant each time
    EXPECT_STREQ(VM_Hinweistext(1024), "Hinweis 1024");
    EXPECT_STREQ(konstant, "Der charaktistische Wert des Ausziehparameters fhead,k muss >= 100E-6 ρρ sein "_ct);
}

// The Windows-1252 copy writes ü as 0xFC and replaces the symbols by letters.
TEST(VmMeldungen, Hinweistext2InAnsi) {
    {
        AnhangZustand zustand(Anhang::MitNational);
        std::string t = VM_Hinweistext2(1000);
        EXPECT_EQ(t.rfind("gem\xE4\xDF Zulassung ETA-03/0050 f\xFCr Fermacellplatten", 0), 0u) << t;
        EXPECT_NE(t.find("um einen Anteil dFv,Rk erh\xF6ht werden "), std::string::npos) << t;
        EXPECT_STREQ(VM_Hinweistext2(1006),
                     "gem\xE4\xDF ETA-11/0190, 4.2 d\xFCrfen Schrauben mit d>= 8 mm ohne Vorbohren nur in die "
                     "Holzarten Fichte, Tanne oder Kiefer eingeschraubt werden ");
        EXPECT_STREQ(VM_Hinweistext2(1022),
                     "Der charaktistische Wert des Ausziehparameters fhead,k muss >= 100E-6 ?? sein ");
    }
    {
        AnhangZustand zustand(Anhang::Ohne);
        std::string t = VM_Hinweistext2(1003);
        EXPECT_NE(t.find("um einen Anteil dsRk erh\xF6ht werden "), std::string::npos) << t;
        EXPECT_NE(std::string(VM_Hinweistext2(1005)).find("um 50% erh\xF6ht"), std::string::npos);
    }
}
