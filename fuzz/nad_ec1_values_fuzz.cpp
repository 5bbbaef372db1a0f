// The values file of the EC1 wind and snow tables (the user's "WUSL-NADs.def" and the
// shipped "WUSL-Tabs.val"), read by block name from its path, into the tables of the
// shipped definitions. What was read is written back by the block writer and read
// again: the second reading writes the same bytes.
#include <cstring>

#include "fuzz_support.h"
#include "nad/nad_ec1.h"
#include "nad/nad_ec1_values.h"

namespace {

struct Tables {
    NAD_EC1_TABLES t;
    Tables() {
        std::memset(&t, 0, sizeof t);
        j7fuzz::Check(Read_NAD_EC1_Definitions(&t) > 0, "the shipped definitions cannot be read");
    }
    ~Tables() { Free_NAD_EC1_Tables(&t); }
};

std::string Written(const NAD_EC1_TABLES& t) {
    return j7fuzz::Written([&](FILE* f) { Write_NAD_EC1_Values(f, &t); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    j7fuzz::Start_Run();
    static const bool copied = [] {
        j7fuzz::Copy_Source_File("data/rmxdata/NAD/WUSL-Tabs.def", j7fuzz::Environment().data + "/NAD/WUSL-Tabs.def");
        return true;
    }();
    (void)copied;
    const std::string path = j7fuzz::Environment().zudo + "/WUSL-NADs.def";
    j7fuzz::Write_File(path, data, size);
    Tables first;
    // Every block of the file: each name line begins with the empty name.
    Read_NAD_EC1_Values_File(path.c_str(), "", &first.t);
    const std::string once = Written(first.t);
    Tables second;
    j7fuzz::Memory_File again(reinterpret_cast<const std::uint8_t*>(once.data()), once.size());
    Read_NAD_EC1_Values(again.get(), &second.t);
    j7fuzz::Check_Equal(once, Written(second.t), "the EC1 values read again differ from the values written");
    return 0;
}
