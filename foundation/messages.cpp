/*
 * Formats messages printf-style into a counted buffer and routes each by the channel's mode to the
 * message window, the console, the current topic or the screen text. The calls share one
 * ChannelState with the mode, the on switch, ten topics and the drawing position, so what a call
 * does depends on the calls before it. Texts can be collected only after a topic was opened, since
 * every topic starts out free. A collected topic can then be shown, asked as a question or written
 * to the report. Drawing runs through an installed table of routines, whose window calls back
 * Paint_Screen_Text.
 */
#include "messages.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core_charset.h"
#include "counted_alloc.h"
#include "lqt_text_list.h"
#include "message_window.h"
#include "screen_text.h"
#include "module_state.h"

namespace {

constexpr int kTextBuffer = MESSAGE_TEXT_MAX + 1; // 500 characters and the NUL
constexpr int kComposedSize = 500;                // a wrapper's composed text with its NUL
constexpr int kLineSize = 500;                    // one stored topic line
constexpr int kTitleSize = 200;
constexpr int kTopicGrowth = 10;
constexpr int kScreenX = 15;
constexpr int kScreenY = 20;
constexpr int kScreenFont = 4096;
constexpr int kBoldBit = 0x10000;
constexpr int kScreenMaxWidth = 800;
constexpr int kReportTextList = 4;

// A free topic has no lines (null, count 0, capacity 0). An open one owns the counted block behind
// lines, which has room for capacity lines of 500 bytes and stays null until the first text is
// collected.
struct Topic {
    bool free = true;
    char title[kTitleSize] = {};
    int count = 0;
    int capacity = 0;
    char (*lines)[kLineSize] = nullptr;
    int symbol = -1;
};

struct ChannelState {
    bool on = true;
    int mode = 0;
    bool console_fallback = false;
    // Keeps its index when that topic is closed, so collecting, asking and printing first test the
    // topic's free flag.
    int current = 0;
    Topic topics[MESSAGE_TOPIC_COUNT];
    // screen text
    int x = kScreenX;
    int y = kScreenY;
    int width = 0;
    bool clipped = false;
    // button of the screen-text window
    bool ask = false;
    // A text here takes precedence over ask; null with ask set gives the fixed label, null without
    // it a window with no button.
    const char* button_text = nullptr;
    // add_button gets the address of this field, and Run_With_Button reads the state from it once
    // the window has closed.
    int answer = 0;
    int background = -1;
};

void Reset_Channel();

// The screen-text routines are installed once for the process and are no part of the
// channel's state.
const MESSAGE_SCREEN_ROUTINES*& Screen_Routines() {
    static const MESSAGE_SCREEN_ROUTINES* routines = nullptr;
    return routines;
}
// Dereferences the table without a test, so callers must have found Screen_Routines() non-null;
// Deliver and Run_Screen_Text branch on that before any drawing starts.
const MESSAGE_SCREEN_ROUTINES& Screen() { return *Screen_Routines(); }

// Built on first use; the second static makes the reset registration happen exactly once, together
// with the first access.
ChannelState& Channel() {
    static ChannelState s;
    static const bool registered = Register_Module_State_Reset(Reset_Channel);
    (void)registered;
    return s;
}

// Back to the channel of program start: every topic's lines released first.
void Reset_Channel() {
    // The assignment that follows overwrites the lines pointers, so a block still held by a topic
    // would be lost.
    for (int topic = 0; topic < MESSAGE_TOPIC_COUNT; ++topic) Close_Message_Topic(topic);
    Channel() = ChannelState{};
}

bool Valid_Topic(int t) { return t >= 0 && t < MESSAGE_TOPIC_COUNT; }

// The text after its leading control pairs ("^" and one character).
const char* Skip_Control_Pairs(const char* text) {
    while (text[0] == '^' && text[1] != '\0') text += 2;
    // "^b^2Hi" yields "Hi". A single "^" at the very end stays in the text, because a step of two
    // would jump over the NUL.
    return text;
}

void Reset_Screen_Position() {
    Channel().x = kScreenX;
    Channel().y = kScreenY;
}

// A fresh counted buffer with the formatted text (at most 500 characters).
char* Format_Counted(const char* format, va_list args) {
    // The caller owns the buffer and must hand it to Release_Counted.
    char* buffer = static_cast<char*>(Counted_Realloc(nullptr, kTextBuffer, 1));
    std::vsnprintf(buffer, kTextBuffer, format, args);
    return buffer;
}

// The counted free takes the address of a double pointer, hence the cast. Only the local pointer
// is passed on, so a caller that keeps its own pointer has to clear it, as Close_Message_Topic
// does.
void Release_Counted(char* buffer) {
    double* block = reinterpret_cast<double*>(buffer);
    Counted_Free_Double(&block);
}

// Draws one screen-text line at (x, y): plain stretches as mask text, inline codes
// (0xCE + letter ... 0xCE + letter) by their letter: C colour, B bold, others hidden.
void Draw_Screen_Line(const char* text) {
    const char* p = text;
    const int always = 1;
    // Each pass draws the plain stretch up to the next code, then the code's content. For "ab",
    // code C, "12 xy", code C, "cd" it draws "ab", then "xy" in colour 12, then "cd", with x moved
    // on by the width each add call returns.
    while (*p) {
        const char* code = std::strchr(p, BYTE_INLINE_CODE);
        const size_t plain = code ? static_cast<size_t>(code - p) : std::strlen(p);
        if (plain > 0) {
            char stretch[kTextBuffer];
            std::snprintf(stretch, sizeof stretch, "%.*s", static_cast<int>(plain), p);
            Channel().x += Screen().add_text(Channel().x, Channel().y, stretch, &always);
        }
        if (!code) return;
        const char letter = code[1];
        if (letter == '\0') return;
        // The code's content runs to the next 0xCE, which with the letter after it
        // closes the code; without that byte it runs to the end of the line.
        const char* content = code + 2;
        const char* close = std::strchr(content, BYTE_INLINE_CODE);
        const size_t length = close ? static_cast<size_t>(close - content) : std::strlen(content);
        char inner[kTextBuffer];
        std::snprintf(inner, sizeof inner, "%.*s", static_cast<int>(length), content);
        if (letter == 'C' || letter == 'c') {
            int colour = 0;
            int used = 0;
            // %n stores how many characters the number took, so the text starts right behind it.
            // One blank is dropped as separator, which lets the text itself begin with a digit:
            // "12 34" shows "34" in colour 12. Content without a leading number draws nothing.
            if (std::sscanf(inner, "%d%n", &colour, &used) == 1) {
                const char* shown = inner + used;
                if (*shown == ' ') ++shown;
                const int previous = Screen().text_colour();
                Screen().set_text_colour(colour);
                if (*shown) Channel().x += Screen().add_text(Channel().x, Channel().y, shown, &always);
                // The colour holds for this stretch only; what follows goes on in the colour found
                // before.
                Screen().set_text_colour(previous);
            }
        } else if (letter == 'B' || letter == 'b') {
            if (inner[0]) Channel().x += Screen().add_bold_text(Channel().x, Channel().y, inner, &always);
        }
        // Without a closing code, or with nothing behind its byte, the content already ran to the
        // end of the line; stepping on by two would leave the string.
        if (!close || close[1] == '\0') return;
        p = close + 2;
    }
}

// Draws one line at the channel's position and moves y down for the next. The copy allows a
// trailing line feed, as stored topic lines have, to be removed from a const text.
void Screen_Text(const char* text) {
    char line[kTextBuffer];
    std::snprintf(line, sizeof line, "%s", text);
    const size_t n = std::strlen(line);
    if (n > 0 && line[n - 1] == '\n') line[n - 1] = '\0';
    int font = kScreenFont;
    int advance = 16;
    const char* p = line;
    // The font starts with the kScreenFont bit set, so "^p" takes it out and a second "^p" puts it
    // back, while a repeated "^b" changes nothing. "^b^2" gives 4096 + 65536 = 69632 and an
    // advance of 8. Pairs with other letters are skipped.
    while (p[0] == '^' && p[1] != '\0') {
        if (p[1] == 'b') font |= kBoldBit;
        else if (p[1] == 'p') font ^= kScreenFont;
        else if (p[1] == '2') advance = 8;
        p += 2;
    }
    Screen().set_font(font);
    // Draw_Screen_Line moves x along the line; the saved value puts the next line back at the left
    // edge.
    const int line_x = Channel().x;
    Draw_Screen_Line(p);
    Channel().x = line_x;
    Channel().y += advance;
}

// Appends a text to the current topic; with a free topic the text is dropped.
void Collect(const char* text) {
    Topic& t = Channel().topics[Channel().current];
    if (t.free) return;
    // Only the length of the new text is compared, so "Load" counts as a repetition of a stored
    // "Load case 3". Texts of one or two characters, such as blank separators, are stored every
    // time.
    const size_t n = std::strlen(text);
    if (n > 2)
        for (int i = 0; i < t.count; ++i)
            if (std::strncmp(t.lines[i], text, n) == 0) return; // a repetition
    // Growth goes in steps of ten lines: the first text allocates 10 * 500 = 5000 bytes, the
    // eleventh enlarges the block to 10000. Pointers into lines do not survive a call of Collect.
    if (t.count >= t.capacity) {
        t.capacity += kTopicGrowth;
        t.lines = static_cast<char(*)[kLineSize]>(Counted_Realloc(t.lines, t.capacity * kLineSize, 0));
    }
    // Long texts are cut so that the stored line always ends with its line feed.
    std::snprintf(t.lines[t.count++], kLineSize, "%.*s\n", kLineSize - 2, text);
}

// Hands a finished text to the current mode.
void Deliver(const char* text) {
    if (!Channel().on) return;
    // This changes the channel's mode itself, so later messages without a mode of their own go to
    // the console too.
    if (Channel().console_fallback && (Channel().mode == 0 || Channel().mode == 4)) Channel().mode = 1;
    switch (Channel().mode) {
    case 1:
        std::printf("%s\n", Skip_Control_Pairs(text));
        std::fflush(stdout);
        break;
    case 2: Collect(text); break;
    case 3: break;
    case 4:
        // Without the property sheets there is no screen to draw on.
        if (Screen_Routines()) Screen_Text(text);
        else std::printf("%s\n", Skip_Control_Pairs(text)), std::fflush(stdout);
        break;
    // The text goes through "%s" so that a percent sign in it is not read as a format.
    default: PrintMessage("%s", Skip_Control_Pairs(text)); break;
    }
}

// Delivers a text in a mode for this one message.
void Deliver_In_Mode(int mode, const char* text) {
    // Deliver may switch the mode to 1 through the console fallback; putting the saved mode back
    // undoes that as well. When either mode is 4, Set_Message_Mode also moves the screen position
    // back to its start.
    const int previous = Channel().mode;
    Set_Message_Mode(mode);
    Deliver(text);
    Set_Message_Mode(previous);
}

// Passed as a mode, this selects the channel's present mode, so Message_Printf_Mode with -1 acts
// like Message_Printf.
constexpr int kCurrentMode = -1;

// Formats a message into a fresh counted buffer and hands it to the given mode (or the
// current one); an empty format sends nothing.
void Send_Formatted(int mode, const char* format, va_list args) {
    if (!Channel().on || !format || !*format) return;
    char* text = Format_Counted(format, args);
    if (mode == kCurrentMode) Deliver(text);
    else Deliver_In_Mode(mode, text);
    Release_Counted(text);
}

// Puts the formatted text into a pattern with a single %s. Unlike Send_Formatted, a null or empty
// format still sends a message, made of the pattern alone.
void Compose_Wrapped(int mode, bool current, const char* pattern, const char* format, va_list args) {
    if (!Channel().on) return;
    char* text = Format_Counted(format ? format : "", args);
    char composed[kComposedSize];
    // The result holds at most 499 characters, and a longer one loses its end. "^bFEHLER: " takes
    // 10 and "!" one, so the exclamation mark survives for texts of up to 488 characters.
    std::snprintf(composed, sizeof composed, pattern, text);
    Release_Counted(text);
    if (current || mode < 0) Deliver(composed);
    else Deliver_In_Mode(mode, composed);
}

// The message-window form of a topic line: no line feed, no control pairs.
void Fill_Topic_Lines(const Topic& t) {
    for (int i = 0; i < t.count; ++i) {
        char line[kLineSize];
        std::snprintf(line, sizeof line, "%s", t.lines[i]);
        const size_t n = std::strlen(line);
        if (n > 0 && line[n - 1] == '\n') line[n - 1] = '\0';
        Fill_Message("%s", Skip_Control_Pairs(line));
    }
}

// Callback of run_window. It receives only the area, so the topic, width and button come from the
// channel, where Run_Screen_Text and Run_With_Button put them beforehand.
void Paint_Screen_Text(int area) {
    const Topic& t = Channel().topics[Channel().current];
    Screen().begin_area(area);
    Screen().set_area_background(area, Channel().background >= 0 ? Channel().background
                                                                 : Nearest_RGB_Color(255, 245, 220));
    // Every paint must start from the same place, or a repaint would continue below the lines
    // drawn before.
    Reset_Screen_Position();
    const int previous = Channel().mode;
    Channel().mode = 4;
    for (int i = 0; i < t.count; ++i) Screen_Text(t.lines[i]);
    // Assigned directly: Set_Message_Mode would reset y when the previous mode is 4, and the
    // button below is placed from the y reached by the last line.
    Channel().mode = previous;
    if (Channel().ask || Channel().button_text) {
        // Centres a button taken as 245 wide: a width of 400 gives 77.5, rounded to 78. After
        // three full lines y is 20 + 48 = 68, so the button sits at 93.
        const int bx = static_cast<int>(std::lround((Channel().width - 245) / 2.0));
        const int by = Channel().y + 25;
        int active = 1;
        if (Channel().button_text) {
            Screen().add_button(bx, by, Channel().button_text, &Channel().answer, &active);
        } else {
            const int previous_colour = Screen().text_colour();
            Screen().set_text_colour(Nearest_RGB_Color(130, 130, 130));
            Screen().add_button(bx, by, "Diesen Hinweis nicht nochmal anzeigen", &Channel().answer, &active);
            Screen().set_text_colour(previous_colour);
        }
    }
}

// The screen-text window of a topic.
int Run_Screen_Text(int topic) {
    const Topic& t = Channel().topics[topic];
    if (!Screen_Routines()) {
        // Without the property sheets the window's lines go to the console.
        if (t.title[0]) std::printf("%s\n", t.title);
        for (int i = 0; i < t.count; ++i) std::printf("%s", Skip_Control_Pairs(t.lines[i]));
        std::fflush(stdout);
        return 0;
    }
    const bool button = Channel().ask || Channel().button_text;
    // Sixteen per line is the full advance, so lines with "^2" leave some room over. Three lines
    // with a button need 48 + 70 = 118.
    const int height = t.count * 16 + (button ? 70 : 50);
    int width = 0;
    for (int i = 0; i < t.count; ++i) {
        const int w = Screen().text_width(t.lines[i], kScreenFont);
        if (w > width) width = w;
    }
    // The longest line plus 40 is the window's width, limited to 800: a line of 760 just fits, one
    // of 761 gives 801 and is cut back.
    width += 40;
    Channel().clipped = false;
    if (width > kScreenMaxWidth) {
        width = kScreenMaxWidth;
        Channel().clipped = true;
    }
    Channel().width = width;
    char title[100];
    std::snprintf(title, sizeof title, "%.99s", t.title);
    const int shown = Channel().current;
    // The paint callback draws the current topic, so the wanted one has to be current while the
    // window runs; the selection is put back afterwards.
    Channel().current = topic;
    // The click that asked for the window must not reach it.
    while (Get_Mouse_Event()) {
    }
    const int result = Screen().run_window(title, width, height, Paint_Screen_Text);
    Channel().current = shown;
    return result;
}

// Callers check the index, the free flag and the on switch. Modes 4 and 1 return 0 whatever
// happened in the window; all others, 2 and 3 included, open the message window and return its
// result.
int Show_Topic(int topic, int mode) {
    Topic& t = Channel().topics[topic];
    if (mode == 4) return Run_Screen_Text(topic), 0;
    if (mode == 1) {
        for (int i = 0; i < t.count; ++i) Deliver_In_Mode(1, t.lines[i]);
        return 0;
    }
    Init_Message();
    Fill_Topic_Lines(t);
    if (t.symbol > 0) Set_Message_Symbol(t.symbol, 1, 0, 0);
    return Draw_Message();
}

// Returns 0 without asking when messages are off, in console mode or for a free topic, even if the
// default is yes. The question uses symbol 0, not the topic's own.
int Ask_Topic(int default_yes) {
    if (!Channel().on || Channel().mode == 1) return 0;
    const Topic& t = Channel().topics[Channel().current];
    if (t.free) return 0;
    Init_Message();
    Fill_Topic_Lines(t);
    Set_Message_Symbol(0, 1, 0, 0);
    return Answer_is_Yes(default_yes);
}

// The current topic as screen text with a button; returns the button's state.
int Run_With_Button(bool ask, const char* button_text) {
    Channel().ask = ask;
    Channel().button_text = button_text;
    // Cleared so that an earlier click does not count. If no window can be shown, the lines go to
    // the console and the answer remains 0, as if the button had been left alone.
    Channel().answer = 0;
    Run_Screen_Text(Channel().current);
    // Button settings are dropped again, or the next plain screen-text window would show this
    // button.
    Channel().ask = false;
    Channel().button_text = nullptr;
    return Channel().answer;
}

} // namespace

// ---- output ----

void Message_Printf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    Send_Formatted(kCurrentMode, format, args);
    va_end(args);
}

void Message_Printf_Mode(int mode, const char* format, ...) {
    va_list args;
    va_start(args, format);
    Send_Formatted(mode, format, args);
    va_end(args);
}

void Message_Collect(const char* format, ...) {
    va_list args;
    va_start(args, format);
    Send_Formatted(2, format, args);
    va_end(args);
}

// Each use defines two functions: name takes a mode, name_Current passes true and so ignores the 0
// in the mode's place. The pattern must contain one %s for the text.
#define J7_WRAPPED(name, pattern)                                            \
    void name(int mode, const char* format, ...) {                           \
        va_list args;                                                        \
        va_start(args, format);                                              \
        Compose_Wrapped(mode, false, pattern, format, args);                 \
        va_end(args);                                                        \
    }                                                                        \
    void name##_Current(const char* format, ...) {                           \
        va_list args;                                                        \
        va_start(args, format);                                              \
        Compose_Wrapped(0, true, pattern, format, args);                     \
        va_end(args);                                                        \
    }

J7_WRAPPED(Message_Fehler, "^bFEHLER: %s!")
J7_WRAPPED(Message_Warnung, "^bWARNUNG: %s!")
J7_WRAPPED(Message_Hinweis, "^bHINWEIS: %s.")
#undef J7_WRAPPED

// ---- switches ----

void Set_Message_Mode(int mode) {
    Channel().mode = mode;
    // Choosing mode 4 starts at the top again, even if the mode was 4 already.
    if (mode == 4) Reset_Screen_Position();
}

int Message_Mode() { return Channel().mode; }
void Messages_Off() { Channel().on = false; }
void Messages_On() { Channel().on = true; }
int Messages_Are_On() { return Channel().on ? 1 : 0; }
void Set_Message_Console_Fallback(int on) { Channel().console_fallback = on != 0; }

// ---- topics ----

int Open_Message_Topic() {
    for (int i = 0; i < MESSAGE_TOPIC_COUNT; ++i) {
        Topic& t = Channel().topics[i];
        if (!t.free) continue;
        t.free = false;
        t.title[0] = '\0';
        t.count = 0;
        // A symbol from the slot's previous use, or one set while it was free, is discarded, so
        // the symbol has to be set after opening.
        t.symbol = -1;
        Channel().current = i;
        return i;
    }
    return -1;
}

int Select_Message_Topic(int topic) {
    if (!Valid_Topic(topic)) return 2;
    if (Channel().topics[topic].free) return 1;
    Channel().current = topic;
    return 0;
}

int Set_Message_Topic_Title(int topic, const char* title) {
    if (!Valid_Topic(topic)) return 2;
    Topic& t = Channel().topics[topic];
    if (t.free) return 1;
    std::snprintf(t.title, sizeof t.title, "%s", title ? title : "");
    return 0;
}

int Set_Message_Topic_Symbol(int topic, int symbol) {
    if (Valid_Topic(topic)) Channel().topics[topic].symbol = symbol;
    return topic;
}

int Message_Topic_Count(int topic) {
    if (!Valid_Topic(topic) || Channel().topics[topic].free) return 0;
    return Channel().topics[topic].count;
}

int Current_Message_Topic_Count() { return Message_Topic_Count(Channel().current); }
int Current_Message_Topic() { return Channel().current; }

// Does nothing for a bad index or a free topic, so closing twice is harmless. The current index is
// left alone: after closing the current topic, collected texts are dropped until another is opened
// or selected.
void Close_Message_Topic(int topic) {
    if (!Valid_Topic(topic)) return;
    Topic& t = Channel().topics[topic];
    if (t.free) return;
    t.title[0] = '\0';
    Release_Counted(reinterpret_cast<char*>(t.lines));
    t.lines = nullptr;
    t.count = 0;
    t.capacity = 0;
    t.free = true;
}

int Show_Message_Topic(int topic, int mode) {
    if (!Channel().on || !Valid_Topic(topic) || Channel().topics[topic].free) return 0;
    const int result = Show_Topic(topic, mode);
    // The mode stays set after the call; showing a topic with mode 1 sends later messages to the
    // console.
    Set_Message_Mode(mode);
    return result;
}

int Show_Current_Message_Topic(int mode) { return Show_Message_Topic(Channel().current, mode); }

int Ask_Topic_Yes() { return Ask_Topic(1); }
int Ask_Topic_No() { return Ask_Topic(0); }

int Ask_Dont_Show_Again() {
    // When nothing can be shown the answer is 1, so the hint stays due for a later time.
    if (!Channel().on || Channel().topics[Channel().current].free) return 1;
    return Run_With_Button(true, nullptr) ? 0 : 1;
}

int Show_Topic_With_Button(const char* button_text) {
    if (!Channel().on || Channel().topics[Channel().current].free) return 0;
    return Run_With_Button(false, button_text) ? 1 : 0;
}

// Depends on the topic alone: the on switch and the mode are not consulted.
void Print_Message_Topic(FILE* list) {
    const Topic& t = Channel().topics[Channel().current];
    if (t.free) return;
    Init_Lqt_Text_List(kReportTextList);
    for (int i = 0; i < t.count; ++i) {
        // The report shows the line bold; its screen-text control pairs would print as
        // they stand, so they stay out, and so does the line feed.
        const char* line = Skip_Control_Pairs(t.lines[i]);
        const int n = static_cast<int>(std::strlen(line));
        const int shown = (n > 0 && line[n - 1] == '\n') ? n - 1 : n;
        Add_Lqt_Text_List_Entry(kReportTextList, CT_BYTE_INLINE_CODE "b%.*s"_ct, shown, line);
    }
    Print_Lqt_Text_List(list, kReportTextList, -1);
}

void Set_Screen_Text_Background(int colour) { Channel().background = colour; }

// The pointer is kept, not the table's contents, so the table must live as long as it is
// installed.
void Set_Message_Screen_Routines(const MESSAGE_SCREEN_ROUTINES* routines) { Screen_Routines() = routines; }
