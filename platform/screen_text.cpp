#include "screen_text.h"

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "platform_record.h"
#include "module_state.h"

int NPIXEL_X = 1280;
int NPIXEL_Y = 1024;
int M_LEFT = 0;
int M_XPOS = 0;
int M_YPOS = 0;

namespace {

struct MouseState {
    int x, y, left;
};

struct ScreenState {
    int font = RFONT_NORMAL;
    std::vector<int> font_stack;
    std::function<int(const char*, int, int)> measurer;
    int drawing_mode = 0;
    int cursor = 1;
    std::deque<MouseState> mouse_script;
    PS_SOMETIMES_FUNC sometimes = nullptr;
};

ScreenState& screen() { return Module_State<ScreenState>(); }

std::string Str(int v) { return std::to_string(v); }
std::string Str(const char* s) { return s ? std::string(s) : std::string("(null)"); }

} // namespace

void Pop_RFont(int font) {
    ScreenState& s = screen();
    platform::Record_Call("Pop_RFont", {Str(font)});
    s.font_stack.push_back(s.font);
    s.font = font;
}

void Push_RFont() {
    ScreenState& s = screen();
    platform::Record_Call("Push_RFont");
    if (s.font_stack.empty()) return;
    s.font = s.font_stack.back();
    s.font_stack.pop_back();
}

int Current_RFont() { return screen().font; }

int pxQTxX(const char* text, int n, int rect[4]) {
    int width = 0;
    int height = TEXT_FIXED_HEIGHT;
    if (text) {
        const int len = static_cast<int>(std::strlen(text));
        if (n < 0 || n > len) n = len;
        const ScreenState& s = screen();
        width = s.measurer ? s.measurer(text, n, s.font) : n * TEXT_FIXED_CHAR_WIDTH;
    } else {
        height = 0;
    }
    if (rect) {
        rect[0] = 0;
        rect[1] = width;
        rect[2] = 0;
        rect[3] = height;
    }
    return width;
}

int Nearest_RGB_Color(int red, int green, int blue) {
    return ((red & 0xFF) << 16) | ((green & 0xFF) << 8) | (blue & 0xFF);
}

void pxFgc(int colour) { platform::Record_Call("pxFgc", {Str(colour)}); }

void pxRect(int x1, int y1, int x2, int y2) { platform::Record_Call("pxRect", {Str(x1), Str(y1), Str(x2), Str(y2)}); }

void pxLine(int x1, int y1, int x2, int y2) { platform::Record_Call("pxLine", {Str(x1), Str(y1), Str(x2), Str(y2)}); }

void pxText(int x, int y, const char* text, int length) {
    platform::Record_Call("pxText", {Str(x), Str(y), text ? std::string(text, std::strlen(text)) : Str(text), Str(length)});
}

int pxSBop(int mode) {
    platform::Record_Call("pxSBop", {Str(mode)});
    const int previous = screen().drawing_mode;
    screen().drawing_mode = mode;
    return previous;
}

void pxDrawTransparentDIB(const char* file, int x1, int y1, int x2, int y2, int transparent, int sx1, int sy1,
                          int sx2, int sy2) {
    platform::Record_Call("pxDrawTransparentDIB", {Str(file), Str(x1), Str(y1), Str(x2), Str(y2), Str(transparent),
                                                   Str(sx1), Str(sy1), Str(sx2), Str(sy2)});
}

void Draw_RPC_File(const char* file, int x, int y) {
    platform::Record_Call("Draw_RPC_File", {Str(file), Str(x), Str(y)});
}

int Get_Mouse_Event() {
    ScreenState& s = screen();
    if (!s.mouse_script.empty()) {
        const MouseState m = s.mouse_script.front();
        s.mouse_script.pop_front();
        M_XPOS = m.x;
        M_YPOS = m.y;
        M_LEFT = m.left;
    } else {
        // No drawing surface (and no script): the button counts as released.
        M_LEFT = 0;
    }
    return M_LEFT;
}

int msStCu(int state) {
    platform::Record_Call("msStCu", {Str(state)});
    const int previous = screen().cursor;
    screen().cursor = state;
    return previous;
}

void Reset_Button_Frame(int button) { platform::Record_Call("Reset_Button_Frame", {Str(button)}); }

void Change_Action_State_PS(int button, int state) {
    platform::Record_Call("Change_Action_State_PS", {Str(button), Str(state)});
}

void Snap_Colored_Layout_of_Single_Button(int button) {
    platform::Record_Call("Snap_Colored_Layout_of_Single_Button", {Str(button)});
}

void Set_Comment_to_Button_PS(int button, const char* comment) {
    platform::Record_Call("Set_Comment_to_Button_PS", {Str(button), Str(comment)});
}

void Set_CallSometimesFunc_to_PS(PS_SOMETIMES_FUNC fn) {
    platform::Record_Call("Set_CallSometimesFunc_to_PS", {fn ? "function" : "null"});
    screen().sometimes = fn;
}

PS_SOMETIMES_FUNC CallSometimesFunc_of_PS() { return screen().sometimes; }

namespace platform {

void Set_Text_Measurer(std::function<int(const char*, int, int)> measurer) { screen().measurer = std::move(measurer); }

void Script_Mouse_Event(int x, int y, int left) { screen().mouse_script.push_back({x, y, left}); }

} // namespace platform
