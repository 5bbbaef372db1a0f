// The list-output file reader of the previewer: the bytes as the memory buffer the
// preview hands over, and the same bytes as a file by its path. Both ways must agree;
// a damaged file leaves an empty document and names a line inside the file.
#include <algorithm>

#include "fuzz_support.h"
#include "platform/lqt_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    j7fuzz::Start_Run();
    const j7fuzz::Folders& env = j7fuzz::Environment();
    lqt::Document document;
    lqt::Read_Error error;
    const bool ok = lqt::Read_Document(reinterpret_cast<const char*>(data), size, document, error);
    const long lines = std::count(data, data + size, '\n') + 1;
    if (!ok) {
        j7fuzz::Check(document.items.empty(), "a damaged list file leaves items behind");
        j7fuzz::Check(error.line >= 1 && error.line <= lines + 1, "the damaged line lies outside the file");
        j7fuzz::Check(!lqt::Error_Message("x.lqt", error).empty(), "a damaged list file has no message");
    }

    const std::string path = env.temp + "/liste.lqt";
    j7fuzz::Write_File(path, data, size);
    lqt::Document from_file;
    lqt::Read_Error file_error;
    const bool file_ok = lqt::Read_Document_File(path, from_file, file_error);
    j7fuzz::Check(file_ok == ok && from_file.items.size() == document.items.size() && file_error.line == error.line,
                  "the file and the memory buffer read differently");
    return 0;
}
