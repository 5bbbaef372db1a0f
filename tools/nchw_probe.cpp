// nchw_probe HOSTFILE: runs the generation rules of a host data file's verifications and
// prints the collectives they keep.
#include <clocale>
#include <cstdio>

#include "nchw_probe.h"

int main(int argc, char** argv) {
    std::setlocale(LC_NUMERIC, "C");
    return Nchw_Probe(argc, argv, stdout);
}
