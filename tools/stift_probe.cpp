// stift_probe [file]: designs one dowel-type fastener from "name=value" lines (the file,
// or standard input without one) and writes the kernel's result record. The fastener
// catalogues come from the private data folder (RMX_PRIVAT_DATAPATH) when one is set.
#include <clocale>
#include <cstdio>

#include "catalogues/vm_katalog.h"
#include "stift_probe.h"

int main(int argc, char** argv) {
    std::setlocale(LC_NUMERIC, "C");
    Stift_Kataloge_Laden();
    Duebel_Kataloge_Laden();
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
