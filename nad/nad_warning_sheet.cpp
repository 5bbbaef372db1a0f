#include "nad_warning_sheet.h"

#include <cstdio>
#include <string>

#include "nad_list.h"
#include "platform_record.h"

namespace {

constinit NAD_WARNING_SHEET_FUNC installed_sheet = nullptr;

void Warning_Stand_In(const char* requested) {
    const char* current = NAD_Current_Name_If_Set();
    if (platform::Test_Mode()) {
        platform::Record_Call("NAD_Warning_Sheet", {requested ? requested : "", current ? current : ""});
        return;
    }
    std::printf("Warnung: Das mit dem Programm verknuepfte NAD \"%s\" kann nicht gefunden werden; "
                "es wird auf das NAD \"%s\" umgeschaltet.\n",
                requested ? requested : "", current ? current : "");
    std::fflush(stdout);
}

} // namespace

void NAD_Warning_Sheet(const char* requested) {
    if (installed_sheet) installed_sheet(requested);
    else Warning_Stand_In(requested);
}

NAD_WARNING_SHEET_FUNC NAD_Set_Warning_Sheet(NAD_WARNING_SHEET_FUNC sheet) {
    const NAD_WARNING_SHEET_FUNC former = installed_sheet;
    installed_sheet = sheet;
    return former;
}
