// nchw_probe [--export] [--print] HOSTFILE: runs the generation rules of a host data
// file's verifications and prints the collectives they keep; --export adds the block
// "#NACHWEISE", --print the verification print.
#include <clocale>
#include <cstdio>

#include "nchw_print.h"
#include "nchw_probe.h"
#include "report_text_wrap.h"

int main(int argc, char** argv) {
    std::setlocale(LC_NUMERIC, "C");
    // --print writes annotations with the report's printer, as the program does.
    Set_Nchw_Comment_Printer(Print_User_Comment);
    return Nchw_Probe(argc, argv, stdout);
}
