// The position's title file ("<component>_<nn>.txt" in the working folder), read at
// start-up into the position name and the window title.
#include <QString>
#include <cstring>
#include <unistd.h>

#include "app/startup.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    j7fuzz::Start_Run();
    static const bool ready = [] {
        j7fuzz::Check(chdir(j7fuzz::Environment().privat.c_str()) == 0, "the working folder cannot be entered");
        std::strcpy(Bauteilkennung, "W12");
        File_Id = 7;
        return true;
    }();
    (void)ready;
    j7fuzz::Write_File("W12_07.txt", data, size);
    Startup_Read_Title();
    j7fuzz::Check(Positions_Titel.startsWith(QStringLiteral("Position ")), "the title lost its beginning");
    return 0;
}
