// The old collection file of user annexes ("<ZUDO>/NADs-EC2.DEF"), split into the
// numbered user annex files on the run that creates the user annex folder. Every annex
// file written from it is read again by the annex reader.
#include <filesystem>

#include "fuzz_support.h"
#include "nad/nad_file.h"
#include "nad/nad_parameter_set.h"
#include "nad/nad_user_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    j7fuzz::Start_Run();
    const std::string zudo = j7fuzz::Environment().zudo;
    const std::string folder = zudo + "/NADS";
    j7fuzz::Remove(folder);
    j7fuzz::Write_File(zudo + "/NADs-EC2.DEF", data, size);
    Safeguard_Proper_Version();
    j7fuzz::Check(std::filesystem::is_directory(folder), "the user annex folder was not made");
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string bytes = j7fuzz::Read_File(entry.path().string());
        j7fuzz::Memory_File in(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        NAD_PARAMETER_SET set{};
        NAD_Set_Defaults(&set);
        j7fuzz::Check(NAD_Read_File(in.get(), &set) == 1, "a user annex file split from the collection is not read");
        Free_NAD_EC1_Tables(&set.ec1);
    }
    return 0;
}
