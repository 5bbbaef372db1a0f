#pragma once
// The print of the verifications into the host's list-output file: an explanation of
// the symbols, then per active verification its heading, type, service class,
// annotation, a graphic of its options, its extremisation rules, load collectives, the
// collectives its generation rules yield, and its objects.
#include <cstdio>

#include "nchw_data.h"

struct NCHW_PRINT_SETTINGS {
    int print_options = 1;
    int print_rules = 1;
    int print_objects = 1;
    int print_lkom_list = 1;
    int print_bookmarks = 0;
    char bookmark_prefix[44] = "";
};
extern NCHW_PRINT_SETTINGS Nchw_Print_Settings;

void Print_Nachweise(FILE* f);
void Set_Nchw_Print_Parts(int options, int rules, int objects);
void Set_Nchw_Print_Lkom_List(int flag);
// The prefix is cut to 43 characters (null: none).
void Set_Nchw_Print_Bookmarks(int flag, const char* prefix);

// The printer of a verification's annotation into the list output; the program (and
// the probe) installs the report's printer at start-up. Without one the annotation is
// left out. Returns the printer installed before.
using NCHW_COMMENT_PRINTER = void (*)(FILE* f, const char* text);
NCHW_COMMENT_PRINTER Set_Nchw_Comment_Printer(NCHW_COMMENT_PRINTER printer);

// Prints one object of a verification; prints nothing (the host's objects have no
// print of their own here).
void Print_Nchw_Object(FILE* f, const NCHW_DATA* nachweis, int kind_id, int number);
