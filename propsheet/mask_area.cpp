#include "mask_area.h"

#include <cstdio>
#include <cstring>

#include "platform_record.h"
#include "screen_text.h"
#include "module_state.h"

namespace {

constexpr int kNoArea = -1;

struct MaskState {
    int area = kNoArea;
    int font = MASK_FONT_NORMAL;
    int colour = 0;
    int* button_value = nullptr;
    std::vector<platform::Mask_Element> elements;
};

MaskState& mask_state() { return Module_State<MaskState>(); }

// Width of a text in a mask font, measured as the screen text measures it.
int Plain_Width(const char* text, int font) {
    if (!text) return 0;
    Pop_RFont(font);
    const int width = pxQTxX(text, -1, nullptr);
    Push_RFont();
    return width;
}

int Styled_Extra(int attributes) { return (attributes & MASK_FONT_STYLE_BITS) ? 2 : 0; }

std::string Str(int v) { return std::to_string(v); }

int Add_Element(const char* kind, int x, int y, const char* text, int font, const int* active) {
    const int colour = (active && *active == 0) ? Nearest_RGB_Color(198, 195, 198) : mask_state().colour;
    std::string t = text ? text : "";
    platform::Record_Call(std::string("Add_") + kind + "_to_Mask", {Str(x), Str(y), t, Str(font), Str(colour)});
    mask_state().elements.push_back({kind, x, y, t, font, colour});
    return Plain_Width(text, font);
}

} // namespace

void Begin_Mask_Area(int area) {
    platform::Record_Call("Begin_Mask_Area", {Str(area)});
    mask_state().area = area;
    mask_state().font = MASK_FONT_NORMAL;
    mask_state().colour = Nearest_RGB_Color(0, 0, 0);
}

void Set_Mask_Font(int attributes) {
    platform::Record_Call("Set_Mask_Font", {Str(attributes)});
    mask_state().font = attributes;
}

void Set_Mask_Text_Color(int colour) {
    platform::Record_Call("Set_Mask_Text_Color", {Str(colour)});
    mask_state().colour = colour;
}

int Get_Mask_Text_Color() { return mask_state().colour; }

int Add_Text_to_Mask(int x, int y, const char* text, const int* active) {
    if (mask_state().area == kNoArea) return 0;
    return Add_Element("Text", x, y, text, mask_state().font, active) + 3 + Styled_Extra(mask_state().font);
}

int Add_Bold_Text_to_Mask(int x, int y, const char* text, const int* active) {
    if (mask_state().area == kNoArea) return 0;
    return Add_Element("Bold_Text", x, y, text, mask_state().font | 0x20000, active) + 5;
}

int Mask_Text_Width(const char* text, int attributes) {
    return Plain_Width(text, attributes) + 3 + Styled_Extra(attributes);
}

int Add_Button_to_Mask(int x, int y, const char* text, int* value, int* active) {
    if (mask_state().area == kNoArea) return 0;
    mask_state().button_value = value;
    return Add_Element("Button", x, y, text, mask_state().font, active) + 16;
}

void Init_Mask_Dialog_Descr(MASK_DIALOG_DESCR* dialog) {
    if (!dialog) return;
    *dialog = MASK_DIALOG_DESCR{};
}

void Init_Mask_Pages(int n, MASK_PAGE* pages) {
    for (int i = 0; pages && i < n; ++i) pages[i] = MASK_PAGE{};
}

int Run_Mask_Dialog_with_Registers(MASK_DIALOG_DESCR* dialog, int pages, MASK_PAGE*) {
    if (!dialog) return 0;
    platform::Record_Call("Run_Mask_Dialog_with_Registers",
                          {Str(dialog->kind), dialog->title, Str(dialog->height), Str(dialog->width), Str(pages)});
    constexpr int kDialogArea = 0;
    mask_state().elements.clear();
    mask_state().button_value = nullptr;
    Begin_Mask_Area(kDialogArea);
    if (dialog->paint) dialog->paint(kDialogArea);
    if (platform::Test_Mode()) {
        int clicks = platform::Require_Scripted_Answer("Run_Mask_Dialog_with_Registers");
        for (int i = 0; i < clicks && mask_state().button_value; ++i) *mask_state().button_value = !*mask_state().button_value;
    } else {
        // No window of the environment on this layer: the texts go to the console.
        if (dialog->title[0]) std::printf("%.*s\n", static_cast<int>(sizeof dialog->title), dialog->title);
        // Elements on one baseline form one line.
        std::string line;
        int line_y = 0;
        bool open = false;
        for (const auto& e : mask_state().elements) {
            if (e.kind == "Button") continue;
            if (open && e.y != line_y) {
                std::printf("%s\n", line.c_str());
                line.clear();
            }
            line += e.text;
            line_y = e.y;
            open = true;
        }
        if (open) std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }
    mask_state().area = kNoArea;
    return 1;
}

namespace platform {
const std::vector<Mask_Element>& Mask_Elements() { return mask_state().elements; }
} // namespace platform
