/*
 * Turns a numeric standard code into printable text through two constant tables indexed by that
 * code, one holding designations and one holding reference lines. Where a text depends on the
 * edition, both lookups consult the same edition switch, so a name and its references agree.
 * Results are formatted into buffers with static storage that belong to this code, so callers
 * receive pointers they must not free and must copy to keep past the next call of the same
 * function. The current annex, taken from the annex list, decides whether German reference lines
 * are added and how the annex name is displayed. A separate pointer-sized value is merely stored
 * and handed back.
 */
#include "nad_standards.h"

#include <cstdio>
#include <cstring>

#include "core_charset.h"
#include "nad_ec2_edition.h"
#include "nad_list.h"

namespace {

// One designation entry. Its position in the table is the standard code, so entries must not be
// reordered or removed; a retired code has to stay as an empty {} row. Texts with umlauts carry
// the _ct suffix, because the callers expect core text.
struct STANDARD_ROW {
    // Null marks a code without a name, and this is the one field tested for that. A row that sets
    // it must therefore set the short text and both editions too.
    const char* long_text;
    const char* short_text;
    // Both slots are filled even when the edition does not change, so the lookup needs no
    // fallback. DIN 1045, for instance, has "7.88" twice.
    const char* edition[2];            // [0] edition switch 0, [1] edition switch 1
    // Used as it stands, with no edition appended. Only code 1 under switch 1 has such a text,
    // since its correction has an edition of its own; with switch 0 the null entry leads to the
    // ordinary form "DIN 1045-1 (8.08)".
    const char* long_with_edition[2];  // a long text that carries more than the edition, or null
};

// Rows by code; a row without a long text is a code without a name.
constexpr STANDARD_ROW kStandards[NAD_STANDARD_CODE_MAX + 1] = {
    /*  0 */ {"DIN 1045", "DIN 1045", {"7.88", "7.88"}, {}},
    /*  1 */ {"DIN 1045-1", "DIN 1045-1", {"8.08", "7.01"}, {nullptr, "DIN 1045-1 (7.01) mit Ber.2 (6.05)"}},
    /*  2 */ {"DIN-Fachbericht 102", "DIN-Fb 102", {"3.09", "3.03"}, {}},
    /*  3 */ {"ÖNORM B 4700"_ct, "ÖN B 4700"_ct, {"6.01", "6.01"}, {}},
    /*  4 */ {"EN 1992-1-1 (EC 2, Hochbau)", "EC 2", {"1.11", "1.11"}, {}},
    /*  5 */ {"DIN-Fachbericht 101", "DIN-Fb 101", {"3.09", "3.03"}, {}},
    /*  6 */ {"DIN-Fachbericht 103", "DIN-Fb 103", {"3.09", "3.03"}, {}},
    /*  7 */ {"DIN-Fachbericht 104", "DIN-Fb 104", {"3.09", "3.03"}, {}},
    /*  8 */ {"DIN 1055-100", "DIN 1055-100", {"3.01", "3.01"}, {}},
    /*  9 */ {"DIN 1053-100", "DIN 1053-100", {"9.07", "9.07"}, {}},
    /* 10 */ {"EN 1992-1-2 (EC 2, Brandfall)", "EC 2-1-2", {"12.10", "12.10"}, {}},
    /* 11 */ {"EN 1990 (EC 0)", "EC 0", {"12.10", "12.10"}, {}},
    /* 12 */ {"EN 1993-1-1 (EC 3, Hochbau)", "EC 3-1-1", {"12.10", "12.10"}, {}},
    /* 13 */ {"EN 1993-1-8 (EC 3, Anschlüsse)"_ct, "EC 3-1-8", {"12.10", "12.10"}, {}},
    /* 14 */ {},
    /* 15 */ {},
    /* 16 */ {"DIN 18800", "DIN 18800", {"11.08", "11.08"}, {}},
    /* 17 */ {},
    /* 18 */ {},
    /* 19 */ {},
    /* 20 */ {},
    /* 21 */ {"EN 1992-2 (EC 2, Betonbrücken)"_ct, "EC 2-2", {"12.10", "12.10"}, {}},
    /* 22 */ {"EN 1996-1-1 (EC 6)", "EC 6", {"2.13", "2.13"}, {}},
    /* 23 */ {"EN 1991 (EC 1)", "EC 1", {"12.10", "12.10"}, {}},
    /* 24 */ {"EN 1993-1-5 (EC 3, Plattenbeulen)", "EC 3-1-5", {"10.19", "10.19"}, {}},
    /* 25 */ {"DIN 18800", "DIN 18800", {"11.08", "11.08"}, {}},
    /* 26 */ {"EN 1993-1-9 (EC 3, Ermüdung)"_ct, "EC 3-1-9", {"12.10", "12.10"}, {}},
    /* 27 */ {"EN 1993-6 (EC 3, Kranbahnen)", "EC 3-6", {"12.10", "12.10"}, {}},
    /* 28 */ {},
    /* 29 */ {"EN 1999-1-1 (EC 9)", "EC 9-1-1", {"3.14", "3.14"}, {}},
    /* 30 */ {},
    /* 31 */ {"EN 1993-1-2 (EC 3, Brandfall)", "EC 3-1-2", {"12.10", "12.10"}, {}},
    /* 32 */ {"EN 1991-1-2 (EC 1, Brandfall)", "EC 1-1-2", {"12.10", "12.10"}, {}},
};

// Size of the designation buffer and of the display name buffer, terminator included. Longer texts
// are cut at 63 characters by snprintf rather than written past the end.
constexpr int kNameBufferSize = 64;
char standard_name[kNameBufferSize];

// Reduces the switch to 0 or 1, so that every nonzero setting selects the second column and the
// result can index the two-element arrays directly.
int Edition_Index() { return NAD_Edition_Switch() ? 1 : 0; }

} // namespace

// Picks the table text first and then decides how the edition is attached. The returned pointer is
// the same on every call, so two designations needed in one print statement must be copied first;
// otherwise both would show the later one.
const char* NAD_Standard_Name(unsigned code, int with_edition, int short_form) {
    // Cleared before the checks, so the early return for an unknown code yields an empty text and
    // not the designation from the previous call.
    standard_name[0] = '\0';
    // The range test has to come first, as it protects the table access behind it. A negative
    // number passed by a caller becomes a very large unsigned value and is rejected here as well.
    // Codes such as 14 or 19 are in range and have reference lines, yet give an empty name.
    if (code > NAD_STANDARD_CODE_MAX || !kStandards[code].long_text) return standard_name;
    const STANDARD_ROW& row = kStandards[code];
    const char* text = short_form ? row.short_text : row.long_text;
    if (!with_edition) {
        std::snprintf(standard_name, sizeof standard_name, "%s", text);
        return standard_name;
    }
    const int e = Edition_Index();
    // The special text applies to the long form alone. With switch 1, code 1 gives "DIN 1045-1
    // (7.01) mit Ber.2 (6.05)" in long form, but its short form goes on to the general rule and
    // gives "DIN 1045-1 (7.01)".
    if (!short_form && row.long_with_edition[e]) {
        std::snprintf(standard_name, sizeof standard_name, "%s", row.long_with_edition[e]);
        return standard_name;
    }
    const size_t length = std::strlen(text);
    // The length test keeps the index from wrapping around for an empty text. On a match the
    // precision length - 1 drops the closing parenthesis, and the format adds it again after the
    // edition: "EN 1990 (EC 0)" has 14 characters, 13 are copied, and the result is "EN 1990 (EC
    // 0, 12.10)".
    if (length > 0 && text[length - 1] == ')') {
        // "EN 1993-1-8 (EC 3, Anschlüsse)" -> "EN 1993-1-8 (EC 3, Anschlüsse, 12.10)"
        std::snprintf(standard_name, sizeof standard_name, "%.*s, %s)", static_cast<int>(length - 1), text,
                      row.edition[e]);
    } else {
        std::snprintf(standard_name, sizeof standard_name, "%s (%s)", text, row.edition[e]);
    }
    return standard_name;
}

// ---- reference lines ----

namespace {

// A table row can hold at most 4 general and 3 German lines, 7 in all, so ten slots suffice and
// the copy loops do without a bounds check. Enlarging the arrays in the row type means checking
// this number again.
constexpr int kLiteratureStore = 10;
char literature[kLiteratureStore][NAD_LITERATURE_LINE_SIZE];

// The reference lines of one standard: the lines of every annex, then those added for
// the German national annex. A line with two editions names them by the edition switch.
struct LITERATURE_LINE {
    const char* text[2]; // [0] edition switch 0, [1] edition switch 1; text[1] null: text[0] for both
};

// Each count must equal the number of lines actually initialised beside it. Unfilled entries hold
// null pointers, and a count that is too high would pass one of them to the text formatting. The
// two counts together must not exceed NAD_LITERATURE_MAX_LINES, because the caller's record has no
// room for more; code 19 reaches that limit with 3 + 3.
struct LITERATURE_ROW {
    int count;
    LITERATURE_LINE lines[4];
    int german_count;
    LITERATURE_LINE german[3];
};

// The null second text tells Line_Text to use the first one under either switch setting.
constexpr LITERATURE_LINE L(const char* text) { return {{text, nullptr}}; }
constexpr LITERATURE_LINE L2(const char* switch_0, const char* switch_1) { return {{switch_0, switch_1}}; }

// Rows by code; codes 6 and 7 have no references.
const LITERATURE_ROW kLiterature[NAD_STANDARD_CODE_MAX + 1] = {
    /*  0 */ {3, {L("DIN 1045, Beton und Stahlbeton -"),
                  L("  Bemessung und Ausführung,"_ct),
                  L("  Ausgabe Juli 1988")}, 0, {}},
    /*  1 */ {4, {L("DIN 1045-1, Tragwerke aus Beton, Stahlbeton und Spannbeton -"),
                  L("  Teil 1: Bemessung und Konstruktion,"),
                  L2("  Ausgabe August 2008", "  Ausgabe Juli 2001"),
                  L2("  Ersatz für die Ausgabe Juli 2001 mit ihren Berichtigungen"_ct,
                     "  Berichtigung 2, Ausgabe Juni 2005")}, 0, {}},
    /*  2 */ {1, {L2("DIN-Fachbericht 102, Betonbrücken, Ausgabe März 2009"_ct,
                     "DIN-Fachbericht 102, Betonbrücken, Ausgabe März 2003"_ct)}, 0, {}},
    /*  3 */ {2, {L("ÖNORM B 4700, Stahlbetontragwerke - EUROCODE-nahe Berechnung, Bemessung"_ct),
                  L("  und konstruktive Durchbildung, Ausgabe Juni 2001")}, 0, {}},
    /*  4 */ {3, {L("EN 1992-1-1, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -"),
                  L("  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;"_ct),
                  L("  Deutsche Fassung EN 1992-1-1:2004 + AC:2010, Ausgabe Januar 2011")},
             1, {L("EN 1992-1-1/NA, Nationaler Anhang zur EN 1992-1-1, Ausgabe Januar 2011")}},
    /*  5 */ {1, {L2("DIN-Fachbericht 101, Einwirkungen auf Brücken, Ausgabe März 2009"_ct,
                     "DIN-Fachbericht 101, Einwirkungen auf Brücken, Ausgabe März 2003"_ct)}, 0, {}},
    /*  6 */ {},
    /*  7 */ {},
    /*  8 */ {2, {L("DIN 1055-100, Einwirkungen auf Tragwerke - Teil 100: Grundlagen der Tragwerksplanung -"),
                  L("  Sicherheitskonzept und Bemessungsregeln, Ausgabe März 2001"_ct)}, 0, {}},
    /*  9 */ {2, {L("DIN 1053-100, Mauerwerk - Teil 100: Berechnung auf der Grundlage"),
                  L("  des semiprobabilistischen Sicherheitskonzepts, Ausgabe September 2007")}, 0, {}},
    /* 10 */ {3, {L("EN 1992-1-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -"),
                  L("  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"_ct),
                  L("  Deutsche Fassung EN 1992-1-2:2004 + AC:2008, Ausgabe Dezember 2010")},
             1, {L("EN 1992-1-2/NA, Nationaler Anhang zur EN 1992-1-2, Ausgabe Dezember 2010")}},
    /* 11 */ {2, {L("EN 1990, Eurocode: Grundlagen der Tragwerksplanung;"),
                  L("  Deutsche Fassung EN 1990:2002 + A1:2005 + A1:2005/AC:2010, Ausgabe Dezember 2010")},
             1, {L("EN 1990/NA, Nationaler Anhang zur EN 1990, Ausgabe Dezember 2010")}},
    /* 12 */ {4, {L("EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -"),
                  L("  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;"_ct),
                  L("  Deutsche Fassung EN 1993-1-1:2005 + AC:2009,"),
                  L("  Ausgabe Dezember 2010")},
             1, {L("EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe Dezember 2010")}},
    /* 13 */ {3, {L("EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -"),
                  L("  Teil 1-8: Bemessung von Anschlüssen;"_ct),
                  L("  Deutsche Fassung EN 1993-1-8:2005 + AC:2009, Ausgabe Dezember 2010")},
             1, {L("EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8, Ausgabe Dezember 2010")}},
    /* 14 */ {1, {L("DIN 4085, Baugrund - Berechnung des Erddrucks, Ausgabe Oktober 2007")}, 0, {}},
    /* 15 */ {1, {L("DIN 1054, Baugrund - Sicherheitsnachweise im Erd- und Grundbau, Ausgabe Januar 2005")}, 0, {}},
    /* 16 */ {4, {L("DIN 18800-1 bis -4, Stahlbauten -"),
                  L("  Teil 1: Bemessung und Konstruktion; Teil 2: Stabilitätsfälle - Knicken von Stäben und Stabwerken;"_ct),
                  L("  Teil 3: Stabilitätsfälle - Plattenbeulen; Teil 4: Stabilitätsfälle - Schalenbeulen;"_ct),
                  L("  Ausgabe November 2008")}, 0, {}},
    /* 17 */ {2, {L("DIN 1052 Teil 1, Holzbauwerke - Berechnung und Ausführung, Ausgabe April 1988"_ct),
                  L("  mit Änderung A1, Ausgabe Oktober 1996"_ct)}, 0, {}},
    /* 18 */ {2, {L("DIN 1052, Entwurf, Berechnung und Bemessung von Holzbauwerken - Allgemeine"),
                  L("  Bemessungsregeln und Bemessungsregeln für den Hochbau, Ausgabe Dezember 2008"_ct)}, 0, {}},
    /* 19 */ {3, {L("EN 1995-1-1, Eurocode 5: Bemessung und Konstruktion von Holzbauten -"),
                  L("  Teil 1-1: Allgemeines - Allgemeine Regeln und Regeln für den Hochbau;"_ct),
                  L("  Deutsche Fassung EN 1995-1-1:2004 + AC:2006 + A1:2008, Ausgabe Dezember 2010")},
             3, {L("EN 1995-1-1/NA, Nationaler Anhang zur EN 1995-1-1, Ausgabe Dezember 2010"),
                 L("DIN 1052-10: Herstellung und Ausführung von Holzbauwerken -"_ct),
                 L("  Teil 10: Ergänzende Bestimmungen, Ausgabe Mai 2012"_ct)}},
    /* 20 */ {3, {L("EN 1995-1-2, Eurocode 5: Bemessung und Konstruktion von Holzbauten -"),
                  L("  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"_ct),
                  L("  Deutsche Fassung EN 1995-1-2:2004 + AC:2009, Ausgabe Dezember 2010")},
             1, {L("EN 1995-1-2/NA, Nationaler Anhang zur EN 1995-1-2, Ausgabe Dezember 2010")}},
    /* 21 */ {3, {L("EN 1992-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -"),
                  L("  Teil 2: Betonbrücken - Bemessungs- und Konstruktionsregeln;"_ct),
                  L("  Deutsche Fassung EN 1992-2:2005 + AC:2008, Ausgabe Dezember 2010")},
             1, {L("EN 1992-2/NA, Nationaler Anhang zur EN 1992-2, Ausgabe April 2013")}},
    /* 22 */ {3, {L("EN 1996-1-1, Eurocode 6: Bemessung und Konstruktion von Mauerwerksbauten -"),
                  L("  Teil 1-1: Allgemeine Regeln für bewehrtes und unbewehrtes Mauerwerk;"_ct),
                  L("  Deutsche Fassung EN 1996-1-1:2005 + A1:2012, Ausgabe Februar 2013")},
             1, {L("EN 1996-1-1/NA, Nationaler Anhang zur EN 1996-1-1, Ausgabe Mai 2012")}},
    /* 23 */ {2, {L("EN 1991, Eurocode 1: Einwirkungen auf Tragwerke;"),
                  L("  Deutsche Fassungen der Teile EN 1991-1-1 bis EN 1991-1-7, Ausgabe Dezember 2010")},
             1, {L("EN 1991/NA, Nationale Anhänge zu den Teilen der EN 1991, Ausgabe Dezember 2010"_ct)}},
    /* 24 */ {2, {L("EN 1993-1-5, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-5: Plattenförmige Bauteile;"_ct),
                  L("  Deutsche Fassung EN 1993-1-5:2006 + AC:2009 + A1:2017 + A2:2019, Ausgabe Oktober 2019")},
             1, {L("EN 1993-1-5/NA, Nationaler Anhang zur EN 1993-1-5")}},
    /* 25 */ {1, {L("DIN 18800, Stahlbauten, Teile 1 bis 4, Ausgabe November 2008")}, 0, {}},
    /* 26 */ {2, {L("EN 1993-1-9, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-9: Ermüdung;"_ct),
                  L("  Deutsche Fassung EN 1993-1-9:2005 + AC:2009, Ausgabe Dezember 2010")},
             1, {L("EN 1993-1-9/NA, Nationaler Anhang zur EN 1993-1-9, Ausgabe Dezember 2010")}},
    /* 27 */ {2, {L("EN 1993-6, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 6: Kranbahnen;"),
                  L("  Deutsche Fassung EN 1993-6:2007 + AC:2009, Ausgabe Dezember 2010")},
             1, {L("EN 1993-6/NA, Nationaler Anhang zur EN 1993-6, Ausgabe Dezember 2010")}},
    /* 28 */ {3, {L("EN 1991-3, Eurocode 1: Einwirkungen auf Tragwerke -"),
                  L("  Teil 3: Einwirkungen infolge von Kranen und Maschinen;"),
                  L("  Deutsche Fassung EN 1991-3:2006, Ausgabe Dezember 2010")},
             1, {L("EN 1991-3/NA, Nationaler Anhang zur EN 1991-3, Ausgabe Dezember 2010")}},
    /* 29 */ {3, {L("EN 1999-1-1, Eurocode 9: Bemessung und Konstruktion von Aluminiumtragwerken -"),
                  L("  Teil 1-1: Allgemeine Bemessungsregeln;"),
                  L("  Deutsche Fassung EN 1999-1-1:2007 + A1:2009 + A2:2013, Ausgabe März 2014"_ct)},
             2, {L("EN 1999-1-1/NA, Nationaler Anhang zur EN 1999-1-1"),
                 L("  mit den Änderungen des Nationalen Anhangs"_ct)}},
    /* 30 */ {2, {L("DAfStb-Richtlinie, Betonbau beim Umgang mit wassergefährdenden Stoffen,"_ct),
                  L("  Ausgabe März 2011"_ct)}, 0, {}},
    /* 31 */ {2, {L("EN 1993-1-2, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-2: Allgemeine"),
                  L("  Regeln - Tragwerksbemessung für den Brandfall; Deutsche Fassung EN 1993-1-2:2005 + AC:2009"_ct)},
             1, {L("EN 1993-1-2/NA, Nationaler Anhang zur EN 1993-1-2, Ausgabe Dezember 2010")}},
    /* 32 */ {2, {L("EN 1991-1-2, Eurocode 1: Einwirkungen auf Tragwerke - Teil 1-2: Allgemeine Einwirkungen -"),
                  L("  Brandeinwirkungen auf Tragwerke; Deutsche Fassung EN 1991-1-2:2002 + AC:2009"_ct)},
             1, {L("EN 1991-1-2/NA, Nationaler Anhang zur EN 1991-1-2, Ausgabe Dezember 2010")}},
};

// Falls back to the first text when no second one exists, whatever the switch says. For code 2,
// switch 0 gives the March 2009 edition and switch 1 that of March 2003.
const char* Line_Text(const LITERATURE_LINE& line) {
    return line.text[1] && Edition_Index() == 1 ? line.text[1] : line.text[0];
}

} // namespace

// Copies the selected lines one after another into the shared store, then points the caller's
// record at it. The record may be null when only the number is wanted, but the store is rewritten
// even then, which changes the texts behind pointers from an earlier call.
int NAD_Literature_List(unsigned code, NAD_LITERATURE_LINES* lines) {
    // Empties all ten slots, so the entries behind the last line read as empty texts and show
    // nothing left over from a longer standard.
    for (auto& line : literature) line[0] = '\0';
    // Compares the whole name exactly, so a user-defined annex whose name merely begins with
    // "Deutschland" gets no German lines.
    const bool german = std::strcmp(NAD_Current_Name(), NAD_NAME_DEUTSCHLAND) == 0;
    int n = 0;
    if (code <= NAD_STANDARD_CODE_MAX) {
        const LITERATURE_ROW& row = kLiterature[code];
        for (int i = 0; i < row.count; ++i)
            std::snprintf(literature[n++], NAD_LITERATURE_LINE_SIZE, "%s", Line_Text(row.lines[i]));
        // Continues with the same n, so the German lines follow directly on the general ones. Code
        // 19 returns 6 under the German annex and 3 under any other, where entries 3 to 5 then
        // point at empty lines.
        for (int i = 0; german && i < row.german_count; ++i)
            std::snprintf(literature[n++], NAD_LITERATURE_LINE_SIZE, "%s", Line_Text(row.german[i]));
    }
    if (lines) {
        // Sets all six pointers and not just the first n, so a caller may print the whole record
        // without looking at the count.
        for (int i = 0; i < NAD_LITERATURE_MAX_LINES; ++i) lines->line[i] = literature[i];
    }
    return n;
}

// ---- the current annex ----

namespace {

// Kept apart from the designation buffer, so a standard's name and the annex name can be used
// together in one output.
char display_name[kNameBufferSize];

} // namespace

// The two built-in names are returned through the pointer obtained from NAD_Current_Name; other
// names are composed in the local buffer. The suffix takes 20 of the 63 usable characters, so a
// name of up to 43 characters is shown complete with its suffix.
const char* NAD_Current_Display_Name() {
    const char* name = NAD_Current_Name();
    if (std::strcmp(name, NAD_NAME_DEUTSCHLAND) == 0 || std::strcmp(name, NAD_NAME_STANDARD) == 0) return name;
    std::snprintf(display_name, sizeof display_name, "%s (benutzerdefiniert)", name);
    return display_name;
}

int NAD_Current_Flag() {
    // Called for its effect alone, as the name is discarded, and placed before the flag is read
    // from the list. Keep this order.
    NAD_Current_Name();
    return NAD_List_Current_Flag();
}

namespace {

// Null until a value is set. It is never dereferenced or freed here, so whatever it points to
// remains the caller's responsibility.
void* spare_word = nullptr;

} // namespace

// The integer template in the header ends up here after its cast. A literal 0 selects that
// template, being an exact match for int, and is stored as a null pointer value on the usual
// platforms.
void NAD_Set_Spare_Word(void* value) { spare_word = value; }

void* NAD_Spare_Word() { return spare_word; }
