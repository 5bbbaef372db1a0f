// The answer files of the environment's tools: the component selection ("Kavrolex.tmp")
// and both forms of the section-force selection ("Quorvex.res"). Whatever the bytes say,
// the readers stay inside their fields and tables, and every record they report can
// be read through the accessors.
#include <cstring>

#include "fuzz_support.h"
#include "propsheet/rmxtools/rmx_tools.h"
#include "propsheet/rmxtools/section_force_import.h"

namespace {

void Check_Text(const char* text, size_t field) {
    j7fuzz::Check(std::memchr(text, '\0', field) != nullptr, "a component text is not ended inside its field");
}

void Component_Answer(const std::uint8_t* data, std::size_t size) {
    j7fuzz::Memory_File file(data, size);
    RMX_COMPONENT_CHOICE choice{};
    if (!Read_Component_Answer(file.get(), &choice)) return;
    Check_Text(choice.text1, sizeof choice.text1);
    Check_Text(choice.text2, sizeof choice.text2);
    Check_Text(choice.text3, sizeof choice.text3);
    Check_Text(choice.path, sizeof choice.path);
    Check_Text(choice.text5, sizeof choice.text5);
    Check_Text(choice.text6, sizeof choice.text6);
    Check_Text(choice.archive_path, sizeof choice.archive_path);
    j7fuzz::Check(choice.archive || !choice.archive_path[0], "an archive path without the archive flag");
}

void Records(int count, bool multi_cut) {
    float values[CUT_MAX * CUT_FORCE_VALUES];
    for (int k = 0; k < count; ++k) {
        Get_Cut_Result_Number(k);
        const char* texts[] = {Get_Cut_Result_Name(k),  Get_Cut_Result_Comment(k), Get_Cut_Result_Info1(k),
                               Get_Cut_Result_Info2(k), Get_Cut_Result_Info3(k),   Get_Cut_Result_Info4(k),
                               Get_Cut_Result_Extra(k)};
        for (const char* text : texts) j7fuzz::Check(!text || *text, "an empty text is no text");
        if (multi_cut) j7fuzz::Check(Get_Cut_Result_Values(k, values) == 1, "a record's values cannot be read");
    }
    j7fuzz::Check(Get_Cut_Result_Name(count) == nullptr && Get_Cut_Result_Number(count) == 0,
                  "a record beyond the count");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    j7fuzz::Start_Run();
    j7fuzz::Environment();
    Component_Answer(data, size);
    {
        j7fuzz::Memory_File file(data, size);
        Records(Read_Single_Cut_Answer(file.get()), false);
    }
    for (int n = 0; n <= CUT_MAX; ++n) { // every cut count a caller may ask for
        j7fuzz::Memory_File file(data, size);
        const int count = Read_Multi_Cut_Answer(file.get(), n);
        Records(count, true);
        int total = 0;
        for (int k = 0; k < n; ++k) total += Get_Cut_Result_Count(k);
        j7fuzz::Check(count == 0 || total == count, "the results of the cuts do not add up to the records");
    }
    Free_All_Cut_Data();
    return 0;
}
