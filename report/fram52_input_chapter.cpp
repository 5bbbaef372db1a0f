// The input chapter of the report.
#include "fram52_input_chapter.h"

#include <cstdio>
#include <string>

#include "app/fram52_data.h"
#include "catalogues/mat_names.h"
#include "clt/clt_access.h"
#include "clt/clt_designation.h"
#include "clt/clt_section.h"
#include "foundation/typed_text.h"
#include "lqt_codes.h"
#include "lqt_heading.h"
#include "lqt_paragraph.h"
#include "lqt_records.h"
#include "lqt_text.h"
#include "nad/nad_parameter_set.h"
#include "nad_print_ec3.h"
#include "nad_print_ec5.h"
#include "report_text_wrap.h"

namespace {

constexpr int BRETT_NADELHOLZ = 0;    // softwood board
constexpr int BRETT_SPERRHOLZ = 6;    // plywood board
// The header promises callers 256 bytes in the buffers of Stosstyp_Name and Nutzungsklasse_Text,
// so a smaller value here breaks that promise.
constexpr int NAME_PUFFER = 256;

// Connection types 0 to 2 have a recessed splice board; this decides on both the board's
// paragraphs and the minimum spacings.
bool Hat_Brett(int stosstyp) { return stosstyp >= 0 && stosstyp <= 2; }

// Material and thickness of a solid (not CLT) panel.
void Massivholz_Beschreibung(FILE* f, int art, int guete, double dicke) {
    Lqt_Paragraph(f, "%s d = %.2lf mm", Mat_Name(art, guete), dicke);
}

// Product and layup of a CLT panel. Every value comes from this panel's own record;
// a panel whose layup does not exist is named without a layup text and with its own
// thickness.
void BSP_Beschreibung(FILE* f, PLATTE_DATA& platte, double dicke, bool lang) {
    // A null result means that the product has no layup; name and thickness then come from the
    // record and the caller's argument.
    CLT_LAYUP* aufbau = platte.Plattenaufbau();
    if (aufbau) {
        Bsph_Schwerpunkte(aufbau, platte.decklage_quer);
        const char* text = Bsph_Aufbau_Text(aufbau, platte.decklage_quer, 1);
        if (platte.benutzerdefiniert) Lqt_Paragraph(f, "%s (benutzerdefiniert), Aufbau %s", aufbau->name, text);
        else
            Lqt_Paragraph(f, "%s %s, Aufbau %s", Bsph_Hersteller_Name(platte.linie),
                          Bsph_Typ_Name(platte.linie, platte.produkt), text);
        // The layup's own thickness replaces the passed one in the line below; as a by-value
        // parameter, this leaves the caller's panel data unchanged.
        dicke = aufbau->dicke;
    } else {
        Lqt_Paragraph(f, "%s %s", Bsph_Hersteller_Name(platte.linie), Bsph_Typ_Name(platte.linie, platte.produkt));
    }
    Lqt_Paragraph(f, "Decklagen in %s, d = %.1lf mm", Decklagen_Richtung_Text(platte.decklage_quer, lang), dicke);
}

// The material decides which arguments count: a CLT panel is described from its record and ignores
// the grade, a solid one uses grade and thickness and ignores the record.
void Platte_Beschreibung(FILE* f, PLATTE_DATA& platte, int art, int guete, double dicke, bool lang) {
    if (art == MAT_BSP) BSP_Beschreibung(f, platte, dicke, lang);
    else Massivholz_Beschreibung(f, art, guete, dicke);
}

void Vorbemerkungen(FILE* f, const DRUCKEINSTELLUNGEN& druck) {
    // Without remarks not even their title is printed.
    if (!(druck.flags & DRUCK_VORBEMERKUNGEN) || !f || druck.vorbemerkungen.isEmpty()) return;
    // The remarks file keeps every character; the report prints what the options
    // dialog announced while they were typed.
    const std::string text = Typed_Text_Bytes(druck.vorbemerkungen, Text_Field::Report);
    // The paragraph opened here stays open until Lqt_Para_End, so title and wrapped remarks form
    // one paragraph.
    Lqt_Para_Printf(f, LQT_IC_EMPHASIS "Vorbemerkungen\n"_ct);
    Print_Wrapped_Text(f, text.c_str());
    Lqt_Para_End(f);
}

} // namespace

// The unsigned parameter lets one comparison catch both ends: a type of -1 arrives as a huge
// number, fails the size test and gives "undefiniert".
char* Stosstyp_Name(unsigned stosstyp) {
    // The position in this list is the connection type, so entries may not be reordered; index 6
    // is the screw cross.
    static constexpr const char* namen[] = {
        "eingelassenes Stossbrett oben",
        "eingelassenes Stossbrett unten",
        "eingelassenes Stossbrett beidseitig",
        "Rothoblaas VOVO 90",
        "X-fix C 45",
        "X-fix C 90",
        "Vollgewindeschrauben unter 45°"_ct,
    };
    static char text[NAME_PUFFER];
    std::snprintf(text, sizeof text, "%s", stosstyp < std::size(namen) ? namen[stosstyp] : "undefiniert");
    return text;
}

const char* Nutzungsklasse_Text(int nkl) {
    static char text[NAME_PUFFER];
    if (nkl >= 1 && nkl <= 3) std::snprintf(text, sizeof text, "Nutzungsklasse %d", nkl);
    else std::snprintf(text, sizeof text, "undefiniert");
    return text;
}

// The texts are literals, so unlike the two functions above, a result stays valid after further
// calls.
const char* Decklagen_Richtung_Text(int richtung, bool lang) {
    if (richtung == 1) return lang ? "y-Richtung (senkrecht zur Fuge)" : "y-Richtung";
    return lang ? "x-Richtung (parallel zur Fuge)" : "x-Richtung";
}

// makeLqtFiles calls this after the title and before any results. Write errors are not handled
// here; the driver checks the stream once at the end and then discards the copy.
void FRAM52_DATA::Print_Eingabedaten_System(FILE* f_lqt) {
    FILE* f = f_lqt;
    Lqt_Heading_No_Bookmark(f, 1, "Eingabedaten");
    LQT_setBookmark(f, 1, "Eingabedaten");

    Vorbemerkungen(f, druck);

    // Both annex sets must be loaded; if either pointer is null, neither list is printed, even
    // with the flag set.
    if (Act_NAD_EC5 && Act_NAD_EC3 && (druck.flags & DRUCK_NAD_PARAMETER)) {
        Lqt_Paragraph(f, "   \n");
        Print_NAD_EC5_Parameter(f);
        Print_NAD_EC3_Parameter(f);
    }

    // The panels.
    const char* nkl = Nutzungsklasse_Text(platte1.nkl);
    if (platte1_art == MAT_BSP && platte2_art == MAT_BSP) {
        // The service class is that of panel 1 and appears only in the heading; the bookmark keeps
        // the bare title.
        Lqt_Heading(f, 2, "Brettsperrholzplatten, %s", nkl);
        LQT_setBookmark(f, 1, "Brettsperrholzplatten");
    } else {
        Lqt_Heading(f, 2, "Massivholzplatten, %s", nkl);
        LQT_setBookmark(f, 1, "Massivholzplatten");
    }
    // Equal panels are described once, from panel 1. Equal CLT panels also need the same
    // cover-layer direction: with decklage_quer 0 and 1 they fall through to the two separate
    // blocks.
    if (stoss.platten_gleich && platte1_art != MAT_BSP) {
        Massivholz_Beschreibung(f, platte1_art, platte1_guete, platte1_dicke);
    } else if (stoss.platten_gleich && platte1.decklage_quer == platte2.decklage_quer) {
        BSP_Beschreibung(f, platte1, platte1_dicke, false);
    } else {
        Lqt_Paragraph(f, LQT_IC_BOLD "Platte 1"_ct);
        Platte_Beschreibung(f, platte1, platte1_art, platte1_guete, platte1_dicke, false);
        Lqt_Paragraph(f, LQT_IC_BOLD "Platte 2"_ct);
        Platte_Beschreibung(f, platte2, platte2_art, platte2_guete, platte2_dicke, true);
    }
    Lqt_Paragraph(f, "Bitte die Schichtaufbauten und die Festigkeiten mit den aktuellen Herstellerangaben überprüfen"_ct);

    // The joint and its splice board.
    const int typ = stoss.stosstyp;
    Lqt_Paragraph(f, LQT_IC_BOLD "Stoss mittels %s"_ct, Stosstyp_Name(static_cast<unsigned>(typ)));
    if (Hat_Brett(typ)) {
        Lqt_Paragraph(f, "Eingelassene Decklage %s aus %s, Dicke t=%.2lf mm, Breite = %.1lf mm", typ == 1 ? "unten" : "oben",
                      Mat_Name(stoss.brett_mat_typ, stoss.brett_mat_guete), stoss.brett_dicke, stoss.brett_breite);
        // Only plywood and softwood boards get a direction line; any other material prints none.
        // For plywood, types 0 and 2 use the long direction text, type 1 the short one.
        if (stoss.brett_mat_typ == BRETT_SPERRHOLZ)
            Lqt_Paragraph(f, "Decklagen in %s", Decklagen_Richtung_Text(stoss.brett_quer, typ != 1));
        else if (stoss.brett_mat_typ == BRETT_NADELHOLZ)
            Lqt_Paragraph(f, "Fasern in x-Richtung (parallel zur Fuge)");
    }

    // The fastener.
    Lqt_Heading(f, 2, "Verbindungsmittel");
    Print_Verbindungsmittel(f);
    if (typ == 2)
        Lqt_Paragraph(f, "Verbindungsmittel %s anordnen", erg_vm_beidseitig.anordnung ? "wechselseitig" : "beidseitig");
    // Types 3 to 5, the ready-made connectors, get no spacings table; the screw cross has no board
    // but needs one, hence the extra test for 6.
    if (Hat_Brett(typ) || typ == 6) Print_Mindestabstaende(f);

    if (druck.flags & DRUCK_SCHNITT) Print_Schnitt_Skizze(f, &vm);
    if (druck.flags & DRUCK_GRUNDRISS) Print_Draufsicht_Skizze(f);

    Lqt_Heading(f, 2, "Charakteristische Schnittgrößen"_ct);
    // Besides printing the table, this call runs Set_Lastfall_Faktoren on this object before it
    // names the load-duration class of the imposed loads.
    Print_Eingabedaten_Lasten(f);
}
