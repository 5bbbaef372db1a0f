// The definitions file of the EC1 wind and snow tables ("WUSL-Tabs.def"), read from its
// path in the data folder. Every table read keeps the sizes a definition may give it.
#include <cstring>

#include "fuzz_support.h"
#include "nad/nad_ec1.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    j7fuzz::Start_Run();
    const j7fuzz::Folders& env = j7fuzz::Environment();
    const std::string path = env.data + "/NAD/WUSL-Tabs.def";
    j7fuzz::Write_File(path, data, size);
    NAD_EC1_TABLES t;
    std::memset(&t, 0, sizeof t);
    const int count = Read_NAD_EC1_Definitions(&t);
    int present = 0;
    for (const NAD_EC1_TABLE* table : t.tables) {
        if (!table) continue;
        ++present;
        j7fuzz::Check(table->columns >= 1 && table->columns <= NAD_EC1_MAX_COLUMNS && table->rows >= 1 &&
                          table->rows <= NAD_EC1_MAX_ROWS,
                      "a table definition outside its sizes was kept");
        j7fuzz::Check(table->values != nullptr, "a table has no room for its values");
        // Every value slot can be written.
        std::memset(table->values, 0, sizeof(double) * table->rows * table->columns);
    }
    j7fuzz::Check(present <= count, "more tables than complete records");
    Free_NAD_EC1_Tables(&t);
    return 0;
}
