#include "nad_file.h"

#include <cstring>
#include <memory>
#include <string>

#include "core_charset.h"
#include "messages.h"
#include "nad_ec1_values.h"
#include "nad_factor_check.h"
#include "nad_ec2_section.h"
#include "nad_list.h"
#include "nad_paths.h"
#include "textfile.h"

namespace {

constexpr int kFirstLineSize = 300;

// One section of the file: its keyword line and the part's body.
struct Section {
    const char* keyword;
    void (*write)(FILE*, const NAD_PARAMETER_SET*);
    void (*read)(FILE*, NAD_PARAMETER_SET*);
};

constexpr Section kSections[] = {
    {"#EC0", [](FILE* f, const NAD_PARAMETER_SET* s) { Write_NAD_EC0_Parameter(f, &s->ec0); },
     [](FILE* f, NAD_PARAMETER_SET* s) { Read_NAD_EC0_Parameter(f, &s->ec0, 1); }},
    {"#EC2", [](FILE* f, const NAD_PARAMETER_SET* s) { Write_NAD_EC2_Parameter(f, &s->ec2); },
     [](FILE* f, NAD_PARAMETER_SET* s) { Read_NAD_EC2_Parameter_Of_Annex(f, &s->ec2, s->national != 0 ? 1 : 0); }},
    {"#EC3", [](FILE* f, const NAD_PARAMETER_SET* s) { Write_NAD_EC3_Parameter(f, &s->ec3); },
     [](FILE* f, NAD_PARAMETER_SET* s) { Read_NAD_EC3_Parameter(f, &s->ec3, 1); }},
    {"#EC5", [](FILE* f, const NAD_PARAMETER_SET* s) { Write_NAD_EC5_Parameter(f, &s->ec5); },
     [](FILE* f, NAD_PARAMETER_SET* s) { Read_NAD_EC5_Parameter(f, &s->ec5, 1); }},
    {"#EC6", [](FILE* f, const NAD_PARAMETER_SET* s) { Write_NAD_EC6_Parameter(f, &s->ec6); },
     [](FILE* f, NAD_PARAMETER_SET* s) { Read_NAD_EC6_Parameter(f, &s->ec6); }},
    {"#EC9", [](FILE* f, const NAD_PARAMETER_SET* s) { Write_NAD_EC9_Parameter(f, &s->ec9); },
     [](FILE* f, NAD_PARAMETER_SET* s) { Read_NAD_EC9_Parameter(f, &s->ec9); }},
};

void Copy_National_Flag_Into_Parts(NAD_PARAMETER_SET* s) {
    Set_NAD_EC2_National(&s->ec2.national, s->national);
    Set_NAD_EC3_National(&s->ec3.national, s->national);
    Set_NAD_EC5_National(&s->ec5.national, s->national);
    Set_NAD_EC6_National(&s->ec6, s->national);
    Set_NAD_EC9_National(&s->ec9, s->national);
}

// Why the last load refused its file; empty when it did not.
std::string& Last_Refusal() {
    static std::string refusal;
    return refusal;
}

// Refuses an annex whose partial factors (timber, steel, aluminium) or other timber
// factors lie outside their ranges: the calculation would divide by them (a γM of 0.01
// turns any joint into "Nachweis erfüllt"). The refusal names the annex, the field and
// the value.
bool Refused(const NAD_PARAMETER_SET& read, int file_number, const char* file_name) {
    double value = 0.0;
    const NAD_RANGE* fault = Check_NAD_Set_Factors(read, &value);
    if (!fault) return false;
    std::string annex = read.name;
    if (annex.empty()) annex = file_number != 0 ? std::to_string(file_number) + ".NAD" : std::string(file_name) + ".NAD";
    Last_Refusal() = "Der nationale Anhang \""_ct + annex + "\" wird nicht geladen: " + NAD_Fault_Text(*fault, value);
    return true;
}

enum class Replace_Result { not_created, written, failed };

// Writes the set to "<path>~" and renames that over path.
Replace_Result Write_Replacing(const std::string& path, const NAD_PARAMETER_SET* set) {
    const std::string beside = path + "~";
    FILE* f = std::fopen(beside.c_str(), "w");
    if (!f) return Replace_Result::not_created;
    NAD_Write_File(f, set);
    const bool written = std::ferror(f) == 0;
    const bool closed = std::fclose(f) == 0;
    if (written && closed && std::rename(beside.c_str(), path.c_str()) == 0) return Replace_Result::written;
    std::remove(beside.c_str());
    if (NAD_Verbose) std::printf("NAD: %s could not be written\n", path.c_str());
    return Replace_Result::failed;
}

} // namespace

void NAD_Read_Header(FILE* f, int* flag_index, char* name, int* national) {
    if (name) name[0] = '\0';
    if (!f) return;
    int v;
    if (std::fscanf(f, " %d", &v) == 1 && flag_index) *flag_index = v;
    char quoted[QUOTED_NAME_MAX + 1];
    Read_Quoted_Name(f, quoted);
    if (name) {
        // A name is one line. The quoted name of a damaged header may run on over line
        // ends (up to a closing byte far below); kept, it would be written back as lines
        // of the file, keyword lines among them.
        quoted[std::strcspn(quoted, "\r\n")] = '\0';
        std::strncpy(name, quoted, NAD_NAME_SIZE - 1);
        name[NAD_NAME_SIZE - 1] = '\0';
    }
    if (national && std::fscanf(f, " %d", &v) == 1) *national = v;
}

void NAD_Write_File(FILE* f, const NAD_PARAMETER_SET* set) {
    if (!f || !set) return;
    std::fprintf(f, "NAD/Version 1\n\n");
    std::fprintf(f, " %d ", set->flag_index);
    Write_Quoted_String(f, set->name);
    std::fprintf(f, " %d\n", set->national);
    for (const Section& section : kSections) {
        std::fprintf(f, "\n\n%s\n", section.keyword);
        if (section.write) section.write(f, set);
    }
}

int NAD_Read_File(FILE* f, NAD_PARAMETER_SET* set) {
    if (!f || !set) return 0;
    char line[kFirstLineSize];
    Read_Line_Bounded(f, line, kFirstLineSize);
    int version;
    if (std::sscanf(line, "NAD/Version %d", &version) != 1) return 0;
    NAD_Read_Header(f, &set->flag_index, set->name, &set->national);
    bool concrete_read = false;
    for (const Section& section : kSections) {
        if (!section.read || !Find_Keyword_Line(section.keyword, f, nullptr)) continue;
        section.read(f, set);
        if (std::strcmp(section.keyword, "#EC2") == 0) concrete_read = true;
    }
    // A file without a concrete part takes the one it has under the header's flag, as the
    // part is read when the file holds it; otherwise the file written from this set would
    // read back with other factors.
    if (!concrete_read) {
        Set_NAD_EC2_National(&set->ec2.national, set->national != 0 ? 1 : 0);
        Check_NAD_EC2_Switches(&set->ec2, 0);
    }
    return 1;
}

int NAD_Load_Quietly(int file_number, const char* file_name, NAD_PARAMETER_SET* set) {
    Last_Refusal().clear();
    if (!set) return 0;
    std::string path;
    if (file_number != 0) {
        const char* zudo = NAD_Env_Folder("ZUDO");
        if (!zudo) return 0;
        path = NAD_User_Annex_Path(zudo, file_number);
    } else {
        const char* data = NAD_Env_Folder("DATA");
        if (!data || !file_name) return 0;
        path = NAD_Fixed_Annex_Path(data, file_name);
    }
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f) return 0;
    // Read beside the set: a file that is refused leaves the set as it was.
    auto read = std::make_unique<NAD_PARAMETER_SET>(*set);
    const int result = NAD_Read_File(f, read.get());
    if (!result || Refused(*read, file_number, file_name)) {
        std::fclose(f);
        return 0;
    }
    *set = *read;
    set->user_annex = file_number > 0 ? 1 : 0;
    // The EC1 wind and snow values of the annex, found by the name of the file header.
    Load_NAD_EC1_Values(file_number, set->name, &set->ec1);
    Set_NAD_EC1_National(&set->ec1, set->national);
    Copy_National_Flag_Into_Parts(set);
    std::fclose(f);
    return 1;
}

int NAD_Load(int file_number, const char* file_name, NAD_PARAMETER_SET* set) {
    const int loaded = NAD_Load_Quietly(file_number, file_name, set);
    if (NAD_Load_Refused()) Message_Printf("%s.", NAD_Load_Refusal());
    return loaded;
}

int NAD_Load_Refused() { return Last_Refusal().empty() ? 0 : 1; }

const char* NAD_Load_Refusal() { return Last_Refusal().c_str(); }

int NAD_Write_User_File(int file_number, const NAD_PARAMETER_SET* set) {
    const char* zudo = NAD_Env_Folder("ZUDO");
    if (!zudo) return 0;
    const std::string path = NAD_User_Annex_Path(zudo, file_number);
    if (!set) return std::remove(path.c_str()) == 0 ? 1 : 0;
    return Write_Replacing(path, set) == Replace_Result::written ? 1 : 0;
}

int NAD_Export_Current(const char* stem) {
    NAD_PARAMETER_SET* set = NAD_Prepared_Set();
    if (!stem) return 0;
    switch (Write_Replacing(std::string(stem) + NAD_EXPORT_SUFFIX, set)) {
    case Replace_Result::not_created:
    case Replace_Result::written: return 0;
    case Replace_Result::failed: break;
    }
    return EOF;
}
