#pragma once
// The message channel: the one printf-style call through which the engineering core
// and the environment's libraries report to the user.
//
// Where a text goes is a module-wide mode:
//   0 the environment's message window (also any value not listed here)
//   1 the console (standard output)
//   2 collected in the current topic
//   3 nowhere
//   4 a screen-text window drawn with the mask routines
// A text is at most 500 characters. Leading control pairs ("^" and one letter) set the
// look of the line in screen text (b bold, p plain toggle, 2 half line advance) and
// are dropped everywhere else. Collected topics (0..9) are later shown as one message
// window, asked as a yes/no question, drawn as a screen-text window with a button, or
// written into the report.
#include <cstdio>

inline constexpr int MESSAGE_TEXT_MAX = 500;  // characters of one message
inline constexpr int MESSAGE_TOPIC_COUNT = 10;

// ---- output ----
void Message_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The text in the given mode for this one message; the mode before is restored.
void Message_Printf_Mode(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Message_Printf_Mode with mode 2.
void Message_Collect(const char* format, ...) __attribute__((format(printf, 1, 2)));
// "^bFEHLER: %s!", "^bWARNUNG: %s!", "^bHINWEIS: %s." in the given mode (a negative
// mode: the current one, through Message_Printf).
void Message_Fehler(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Message_Warnung(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Message_Hinweis(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Message_Fehler_Current(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Message_Warnung_Current(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Message_Hinweis_Current(const char* format, ...) __attribute__((format(printf, 1, 2)));

// ---- switches ----
void Set_Message_Mode(int mode);
int Message_Mode();
void Messages_Off();
void Messages_On();
// 1 while messages are on.
int Messages_Are_On();
// On: a message in mode 0 or 4 switches the mode to 1 for good and goes to the console.
void Set_Message_Console_Fallback(int on);

// ---- topics ----
// Opens the first free topic and makes it current; -1 when all ten are open.
int Open_Message_Topic();
// 2 for an index outside 0..9, 1 for a free topic, else the topic becomes current: 0.
int Select_Message_Topic(int topic);
// 2 for an index outside 0..9, 1 for a free topic, else the title is copied (200 bytes): 0.
int Set_Message_Topic_Title(int topic, const char* title);
// The message-window symbol of the topic (-1 none); returns topic.
int Set_Message_Topic_Symbol(int topic, int symbol);
int Message_Topic_Count(int topic);
int Current_Message_Topic_Count();
int Current_Message_Topic();
void Close_Message_Topic(int topic);
// Shows an open topic (mode 4 screen text, 1 console, else the message window) and
// sets the mode to the given one; returns the message window's result, else 0.
int Show_Message_Topic(int topic, int mode);
int Show_Current_Message_Topic(int mode);
// The current topic as a yes/no question (default yes or no); 0 when messages are off,
// the topic is free or the mode is 1.
int Ask_Topic_Yes();
int Ask_Topic_No();
// The current topic as screen text with the button "Diesen Hinweis nicht nochmal
// anzeigen": 1 when the button was left unset (show again), 0 when it was set.
int Ask_Dont_Show_Again();
// The current topic as screen text with a button of that text: 1 when it was set.
int Show_Topic_With_Button(const char* button_text);
// Writes the current topic into the report file as a bold text block.
void Print_Message_Topic(FILE* list);
// Background colour index of the screen-text window (-1: the default light cream).
void Set_Screen_Text_Background(int colour);

// ---- the screen-text window ----
// The mask routines the screen-text mode draws with, and the modal window that shows
// a topic as screen text. The property-sheet library provides them and the program
// installs them at start-up; without them screen texts go to the console.
struct MESSAGE_SCREEN_ROUTINES {
    void (*begin_area)(int area);
    void (*set_font)(int font);
    void (*set_text_colour)(int colour);
    int (*text_colour)();
    void (*set_area_background)(int area, int colour);
    int (*add_text)(int x, int y, const char* text, const int* active);
    int (*add_bold_text)(int x, int y, const char* text, const int* active);
    int (*add_button)(int x, int y, const char* text, int* value, int* active);
    // The standard width of a text in a font.
    int (*text_width)(const char* text, int font);
    // Shows a modal window with the title whose content (width x height pixels) paint
    // draws into its area; returns when the window is closed.
    int (*run_window)(const char* title, int width, int height, void (*paint)(int area));
};
// Installs the routines (null: none); they stay for the process.
void Set_Message_Screen_Routines(const MESSAGE_SCREEN_ROUTINES* routines);
