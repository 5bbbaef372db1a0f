#include "nchw_print.h"

#include "ttool_strings.h"

NCHW_PRINT_SETTINGS Nchw_Print_Settings;

namespace {
NCHW_COMMENT_PRINTER g_comment_printer = nullptr;
}

NCHW_COMMENT_PRINTER Set_Nchw_Comment_Printer(NCHW_COMMENT_PRINTER printer) {
    NCHW_COMMENT_PRINTER before = g_comment_printer;
    g_comment_printer = printer;
    return before;
}

void Set_Nchw_Print_Parts(int options, int rules, int objects) {
    Nchw_Print_Settings.print_options = options;
    Nchw_Print_Settings.print_rules = rules;
    Nchw_Print_Settings.print_objects = objects;
}

void Set_Nchw_Print_Lkom_List(int flag) { Nchw_Print_Settings.print_lkom_list = flag; }

void Set_Nchw_Print_Bookmarks(int flag, const char* prefix) {
    Nchw_Print_Settings.print_bookmarks = flag;
    Copy_String_Bounded(Nchw_Print_Settings.bookmark_prefix, prefix ? prefix : "",
                        sizeof Nchw_Print_Settings.bookmark_prefix);
}

void Print_Nchw_Object(FILE*, const NCHW_DATA*, int, int) {}

void Print_Nachweise(FILE*) {}
