// The summary of the report.
#include "fram52_summary.h"

#include <string>

#include "app/fram52_data.h"
#include "ergebnis_zahl.h"
#include "fram52_report.h"
#include "fram52_results.h"
#include "lqt_codes.h"
#include "lqt_heading.h"
#include "lqt_records.h"
#include "lqt_text.h"
#include "report_verdicts.h"

namespace {

// In place of the total line of a joint that was not shown to be sound: the bold line
// and the reason of each verification that could not be carried out.
void Nicht_Nachgewiesen(FILE* f, const FRAM52_DATA& d) {
    Lqt_Paragraph(f, LQT_IC_BOLD "Die Verbindung kann nicht nachgewiesen werden ==>" LQT_IC_REGULAR ""_ct);
    NACHWEIS_KAPITEL kapitel[2];
    const int n = Stoss_Kapitel(d.stoss.stosstyp, kapitel);
    if (n == 0) Lqt_Paragraph(f, "Der Stoßtyp ist undefiniert, es gibt keinen Nachweis für ihn."_ct);
    // One reason stops both verifications of a board joint (a refused load component):
    // it is said once.
    std::string gesagt;
    for (int i = 0; i < n; ++i) {
        const char* grund = Nachweis_Fehlertext(d, kapitel[i]);
        if (!grund || (i > 0 && gesagt == grund)) continue;
        gesagt = grund;
        Lqt_Paragraph(f, "%s", grund);
    }
}

} // namespace

void Print_Zusammenfassung(FILE* f, const FRAM52_DATA& d) {
    const double u = d.max_ausnutzung;
    Lqt_Heading(f, 1, "Zusammenfassung");
    // A verification that was not carried out has no utilisation in the total, so the
    // total says nothing about the joint: no total line, but why.
    if (!Nachweise_Gefuehrt(d)) {
        Nicht_Nachgewiesen(f, d);
    } else if (u <= LQT_GESAMT_OK_GRENZE) {
        Lqt_Paragraph(f,
                      LQT_IC_BOLD "Gesamtausnutzung aller Nachweise u" LQT_IC_SUBSCRIPT "max,Ges" LQT_IC_REGULAR
                                  LQT_IC_BOLD " = %s " CT_BYTE_LE_DECODE " 1 \uF788 %s"_ct,
                      Ergebnis_Zahl(u, 3).c_str(), Text_Ok());
    } else {  // also a utilisation that is not a number
        Lqt_Paragraph(f,
                      LQT_IC_BOLD "Gesamtausnutzung aller Nachweise u" LQT_IC_SUBSCRIPT "max,Ges" LQT_IC_REGULAR
                                  LQT_IC_BOLD " = %s > 1 \uF788 %s"_ct,
                      Ergebnis_Zahl(u, 3).c_str(), Text_Nicht_Ok());
    }
    LQT_setBookmark(f, LQT_BOOKMARK_END, nullptr);
}
