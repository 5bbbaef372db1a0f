// The list table of an error list and its quoted fields: the bytes as a list file read
// into rows from its start, then read field by field as quoted texts.
#include <cstring>

#include "fuzz_support.h"
#include "platform/lqt_table_sheet.h"
#include "propsheet/error_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    j7fuzz::Start_Run();
    j7fuzz::Environment();
    j7fuzz::Memory_File file(data, size);
    LQT_TABLE* table = readLQTTableFromFILE(file.get());
    j7fuzz::Check(table != nullptr, "a list file gives no table");
    for (const std::string& row : table->rows)
        j7fuzz::Check(row.find('\n') == std::string::npos, "a row holds a line feed");
    deleteLQTTable(table);

    std::rewind(file.get());
    char field[QUOTED_FIELD_SIZE];
    for (std::size_t fields = 0; fields <= size; ++fields) {
        std::memset(field, 'x', sizeof field);
        if (Read_Quoted_Field(file.get(), field) != 0) break;
        j7fuzz::Check(std::memchr(field, '\0', sizeof field) != nullptr, "a quoted field overruns its buffer");
    }
    return 0;
}
