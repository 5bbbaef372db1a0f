// The component selection tool and its answer file.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/core_charset.h"
#include "foundation/textfile.h"
#include "platform/paths.h"
#include "platform/rmx_spawn.h"
#include "rmx_tools.h"

namespace {

constexpr const char* kProgram = "Kavrolex.exe";
constexpr const char* kAnswer = "Kavrolex.tmp";
constexpr int kPromptX = -110;

// The next quoted text (after blanks, tabs and line feeds) into the field: at most 255
// characters are read (the rest of a longer text is skipped up to its closing byte),
// cut to the field's width. Without an opening 0xAE the field stays as it was.
template <size_t N>
void Read_Field(FILE* f, char (&field)[N]) {
    const int c = Skip_White(f);
    if (c == EOF) return;
    std::ungetc(c, f);
    if (c != static_cast<unsigned char>(BYTE_QUOTE_OPEN)) return;
    char text[QUOTED_TOKEN_MAX + 1];
    if (Read_Delimited_String(f, text, sizeof text, BYTE_QUOTE_OPEN, BYTE_QUOTE_CLOSE) < 0) return;
    const size_t n = std::min(std::strlen(text), N - 1);
    std::memcpy(field, text, n);
    field[n] = '\0';
}

} // namespace

int Read_Component_Answer(FILE* f, RMX_COMPONENT_CHOICE* choice) {
    if (!f || !choice) return 0;
    int numbers[2];
    if (std::fscanf(f, "%d%d", &numbers[0], &numbers[1]) != 2) return 0;
    choice->number1 = numbers[0];
    choice->number2 = numbers[1];
    Read_Field(f, choice->text1);
    Read_Field(f, choice->text2);
    Read_Field(f, choice->text3);
    Read_Field(f, choice->path);
    Read_Field(f, choice->text5);
    Read_Field(f, choice->text6);
    choice->archive = 0;
    choice->archive_path[0] = '\0';
    if (std::fscanf(f, "%d", &choice->archive) == 1 && choice->archive) Read_Field(f, choice->archive_path);
    return 1;
}

RMX_COMPONENT_CHOICE* Choose_RMX_Component(int kind) {
    static RMX_COMPONENT_CHOICE choice;
    char kind_text[16];
    std::snprintf(kind_text, sizeof kind_text, "%d", kind);
    if (FindRMXWindow(RMX_COMPONENT_WINDOW, RMX_COMPONENT_WINDOW_CHARS)) {
        Tool_Already_Active_Message("Das RMX-Werkzeug zur Auswahl von Bauteilen", "ist bereits aktiv. Bitte schließen Sie"_ct);
        return nullptr;
    }
    const char* exec = Rmx_Exec_Folder();
    if (!exec) return nullptr;
    const char* temp = Rmx_Temp_Folder();
    const std::string answer = temp ? platform::Path_Join(temp, kAnswer) : std::string();
    // An answer left by an earlier run is never taken for this one.
    if (temp) std::remove(answer.c_str());

    std::fflush(nullptr);
    const std::string program = platform::Path_Join(exec, kProgram);
    const char* const argv[] = {program.c_str(), kind_text, nullptr};
    if (RMXSpawnv(RMX_P_NOWAIT, program.c_str(), argv) < 0) return nullptr;
    Run_Tool_Wait_Box("Bitte wählen Sie ein Bauteil aus"_ct, kPromptX, RMX_COMPONENT_WINDOW, RMX_COMPONENT_WINDOW_CHARS);

    if (!temp) return nullptr;
    FILE* f = std::fopen(answer.c_str(), "r");
    if (!f) return nullptr; // no answer: cancelled
    const int read = Read_Component_Answer(f, &choice);
    std::fclose(f);
    std::remove(answer.c_str());
    return read ? &choice : nullptr;
}
