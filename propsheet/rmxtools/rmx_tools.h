#pragma once
// The tool programs of the integration environment, in its program folder (EXEC): the
// component selection "Kavrolex.exe", the plan viewer "Grafo.exe", the picture viewer
// "BILDOX.EXE" and the console archiver "7za". Each is started with an argument
// vector, never through a command interpreter. While an interactive tool runs, a small
// animated wait box on the screen waits until the tool's window is gone.
#include <cstdio>

// The answer of the component selection tool, one record overwritten by each choice.
struct RMX_COMPONENT_CHOICE {
    int number1;
    int number2;
    int archive;           // non-zero: the component's data lie in an archive
    char text1[40];        // the component's name
    char text2[40];
    char text3[40];
    char path[260];        // path stem of the component's files (+ ".EX2": its exchange file)
    char text5[40];
    char text6[40];
    char archive_path[256];
};

// Titles of the tools' windows and the characters of them compared.
inline constexpr const char* RMX_COMPONENT_WINDOW = "RMX - Bauteilauswahl";
inline constexpr int RMX_COMPONENT_WINDOW_CHARS = 20;
inline constexpr const char* RMX_PLAN_WINDOW = "RMX - Planbearbeitung";
inline constexpr int RMX_PLAN_WINDOW_CHARS = 21;

// Lets the user choose a component (kind handed to the tool). The answer file
// "Kavrolex.tmp" of the TEMP folder is removed before the tool starts and after it is
// read. Null when the tool is running already (with a message), cannot be started,
// or leaves no answer (cancelled).
RMX_COMPONENT_CHOICE* Choose_RMX_Component(int kind);
// Reads the tool's answer into the record: two ints, six quoted texts, the archive
// flag and, with the flag set, the archive path. 0 (record unchanged) when the two
// ints cannot be read.
int Read_Component_Answer(FILE* f, RMX_COMPONENT_CHOICE* choice);

// Opens a plan in the plan viewer and waits until it is closed: 1 after the tool ended,
// 0 when it runs already (with a message) or could not be started.
int Edit_RMX_Plan(const char* plan_file, const char* second_argument);
int Edit_RMX_Plan_File(const char* plan_file);

// Shows a picture in the picture viewer: the viewer running for this picture comes to
// the front, another picture gets a viewer of its own.
void Show_Picture_Viewer(const char* picture_file);
// A sheet with the picture (width x height pixels) and an OK button, in the middle of
// the screen until any event.
void Show_Picture_Sheet(const char* title, const char* picture_file, int width, int height);

// Extracts a member of an archive into a folder with 7za:
inline constexpr int RMX_EXTRACT_DONE = 0;
inline constexpr int RMX_EXTRACT_ARCHIVE_UNREADABLE = 1; // also a name starting with "-"
inline constexpr int RMX_EXTRACT_FOLDER_NOT_WRITABLE = 2;
inline constexpr int RMX_EXTRACT_NO_EXEC = 3;
inline constexpr int RMX_EXTRACT_NO_TEMP = 4;
inline constexpr int RMX_EXTRACT_FAILED = 5;
int Extract_From_Archive(const char* archive, const char* member, const char* folder);

// The wait box of a tool: prompt in bold at prompt_x pixels from the screen's middle,
// ten squares running while the window of the title exists (it gets 3 seconds to
// appear).
void Run_Tool_Wait_Box(const char* prompt, int prompt_x, const char* window_title, int characters);

// The message that memory ran out; ends the process with status 0.
[[noreturn]] void Out_Of_Memory_Exit();

// The program folder (EXEC) or the temporary folder (TEMP); null when not set or empty.
const char* Rmx_Exec_Folder();
const char* Rmx_Temp_Folder();
// The message that a tool is running already ("Das RMX-Werkzeug zur ..." + the lines).
void Tool_Already_Active_Message(const char* first_line, const char* second_line);
