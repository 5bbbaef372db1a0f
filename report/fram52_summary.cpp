// The summary of the report.
#include "fram52_summary.h"

#include "app/fram52_data.h"
#include "fram52_report.h"
#include "fram52_results.h"
#include "lqt_codes.h"
#include "lqt_heading.h"
#include "lqt_records.h"
#include "lqt_text.h"
#include "report_verdicts.h"

void Print_Zusammenfassung(FILE* f, const FRAM52_DATA& d) {
    const double u = d.max_ausnutzung;
    // A verification that was not carried out has no utilisation in the total; the
    // joint is then not shown to be sound, whatever the total says. Its chapter says
    // why; the summary keeps its one line.
    const bool gefuehrt = Nachweise_Gefuehrt(d);
    Lqt_Heading(f, 1, "Zusammenfassung");
    if (u <= LQT_GESAMT_OK_GRENZE) {
        Lqt_Paragraph(f,
                      LQT_IC_BOLD "Gesamtausnutzung aller Nachweise u" LQT_IC_SUBSCRIPT "max,Ges" LQT_IC_REGULAR
                                  LQT_IC_BOLD " = %.3lf " CT_BYTE_LE_DECODE " 1 \uF788 %s"_ct,
                      u, gefuehrt ? Text_Ok() : Text_Nicht_Ok());
    } else {  // also a utilisation that is not a number
        Lqt_Paragraph(f,
                      LQT_IC_BOLD "Gesamtausnutzung aller Nachweise u" LQT_IC_SUBSCRIPT "max,Ges" LQT_IC_REGULAR
                                  LQT_IC_BOLD " = %.3lf > 1 \uF788 %s"_ct,
                      u, Text_Nicht_Ok());
    }
    LQT_setBookmark(f, LQT_BOOKMARK_END, nullptr);
}
