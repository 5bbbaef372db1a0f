// stift_probe [file]: designs one dowel-type fastener from "name=value" lines (the file,
// or standard input without one) and writes the kernel's result record. The connector
// catalogues come from the private data folder (RMX_PRIVAT_DATAPATH) when one is set.
#include <clocale>
#include <cstdio>
#include <initializer_list>

#include "stift_probe.h"
#include "vm_katalog.h"

int main(int argc, char** argv) {
    std::setlocale(LC_NUMERIC, "C");
    for (auto laden : {Read_Ec5_Ringduebel_A1, Read_Ec5_Schduebel_C1, Read_Ec5_Schduebel_C5, Read_Ec5_Schduebel_C10,
                       Read_Ec5_Schduebel_B1, Read_Ec5_Schduebel_C2, Read_Ec5_Schduebel_C11})
        laden();
    Init_Stabduebel_Bolzen();
    FILE* in = stdin;
    if (argc > 1) {
        in = std::fopen(argv[1], "r");
        if (!in) {
            std::fprintf(stderr, "stift_probe: %s kann nicht geöffnet werden\n", argv[1]);
            return 1;
        }
    }
    const int status = Stift_Probe(in, stdout, stderr);
    if (in != stdin) std::fclose(in);
    return status;
}
