#include "nchw_manager_progress.h"

#include <algorithm>
#include <string>

#include "core_charset.h"
#include "module_state.h"
#include "mouse_keys.h"
#include "nchw_data.h"
#include "screen_text.h"

namespace {

struct Progress_Bar {
    int open = 0;
    int x = 0, y = 0, width = 0, framed = 0;
    int filled = 0;  // pixels drawn filled
    int target = 0;  // pixels to be filled when the bar is next shown
    const char* caption = nullptr;  // the framed box's first words
    int text_rect[4] = {0, 0, -1, -1};  // where the unframed bar's text stands (x2 < x1: none)
};
Progress_Bar& Bar() { return Module_State<Progress_Bar>(); }

// The framed box: its caption above the bar and a line of text below it.
constexpr int kBoxMargin = 10;
constexpr int kCaptionAbove = 26;  // the box's top above the bar
constexpr int kTextBelow = 30;     // the box's bottom below the bar
constexpr int kTextBaseline = 22;  // the lower line's baseline below the bar
constexpr int kLineTop = 9;        // the lower line's top below the bar

// The framed box is drawn onto the screen over every sheet: over the manager, its tree
// pane would stand over half of it.
class Over_Sheets {
public:
    explicit Over_Sheets(bool framed) : previous_(framed ? Draw_Over_Sheets(1) : -1) {}
    ~Over_Sheets() {
        if (previous_ >= 0) Draw_Over_Sheets(previous_);
    }
    Over_Sheets(const Over_Sheets&) = delete;
    Over_Sheets& operator=(const Over_Sheets&) = delete;

private:
    int previous_;
};

int Box_Left(const Progress_Bar& b) { return b.x - kBoxMargin; }
int Box_Right(const Progress_Bar& b) { return b.x + b.width + 2 * kBoxMargin; }

std::string Caption(const Progress_Bar& b) {
    std::string caption = b.caption ? b.caption : "Die Lastkollektive werden generiert";
    if (const NCHW_DATA* v = Get_Nachweis_by_Index(LkomGen_State.nchw_index))
        caption += ": Nachweis " + std::to_string(v->number);
    return caption;
}

// The box's lower line: emptied with the background (text drawn again in it would
// leave the edges of its letters), then the text.
void Box_Line(const Progress_Bar& b, const char* text) {
    pxFgc(GetRMXColor(-1));
    pxRect(b.x, b.y + kLineTop, b.x + b.width, b.y + kTextBelow - 2);
    if (!text) return;
    pxFgc(BLACK_CI);
    pxText(b.x, b.y + kTextBaseline, text, -1);
}

const char* const kEscHint = "abbrechen mit [Esc]";
// As wide as the generator's count of states grows in a box (its limit is about four million).
const std::string& Longest_State_Text() {
    static const std::string text = "4 Millionen Fälle untersucht / 99999 Kollektive gefunden / abbrechen mit [Esc]"_ct;
    return text;
}

void Open(int x, int y, int width, int framed) {
    Progress_Bar& b = Bar();
    const char* caption = b.caption;
    b = Progress_Bar{1, x, y, std::max(width, 1), framed, 0};
    b.caption = caption;
    // The box says "abbrechen mit [Esc]": the key is the generator's while it shows.
    Begin_Key_Offer();
    const Over_Sheets over(framed != 0);
    if (framed) {
        // The box takes the width of its texts, about the same middle.
        const std::string text = Caption(b);
        int rect[4] = {};
        const int wanted = std::max(pxQTxX(text.c_str(), -1, rect), pxQTxX(Longest_State_Text().c_str(), -1, rect));
        if (wanted > b.width) {
            b.x -= (wanted - b.width) / 2;
            b.width = wanted;
        }
        Save_Screen_Rectangle(Box_Left(b), b.y - kCaptionAbove, Box_Right(b), b.y + kTextBelow);
        pxFgc(GetRMXColor(-1));
        pxRect(Box_Left(b), b.y - kCaptionAbove, Box_Right(b), b.y + kTextBelow);
        Draw_Prop_Sheet_Box(Box_Left(b), b.y - kCaptionAbove, Box_Right(b), b.y + kTextBelow);
        pxFgc(BLACK_CI);
        pxText(b.x, b.y - 8, text.c_str(), -1);
        Box_Line(b, kEscHint);
    }
    x = b.x;
    width = b.width;
    // The empty bar with a sunken edge.
    pxFgc(GetRMXColor(-1));
    pxRect(x, y, x + width, y + 7);
    pxFgc(GetRMXColor(-3));
    pxLine(x, y, x + width, y);
    pxLine(x, y, x, y + 7);
    pxFgc(GetRMXColor(-2));
    pxLine(x, y + 7, x + width, y + 7);
    pxLine(x + width, y, x + width, y + 7);
    pxFlsh();
}

// The generator tells every collective it keeps; the bar is drawn when it is shown.
void Set(double fraction) {
    Progress_Bar& b = Bar();
    if (b.open) b.target = std::clamp(static_cast<int>(fraction * b.width), 0, b.width - 2);
}

// Puts the bar on the screen as far as it is filled now (the generator does this a few
// times a second): only the part that changed is drawn.
void Show() {
    Progress_Bar& b = Bar();
    if (!b.open || b.target == b.filled) return;
    const Over_Sheets over(b.framed != 0);
    pxFgc(b.target > b.filled ? Nearest_Color_Index(0, 0, 160) : GetRMXColor(-1));
    pxRect(b.x + 1 + std::min(b.filled, b.target), b.y + 1, b.x + 1 + std::max(b.filled, b.target), b.y + 6);
    b.filled = b.target;
    pxFlsh();
}

// The unframed bar's text above it, in the sheet: the earlier text goes with its
// background (drawn again in the background colour, the edges of its letters would stay).
void Sheet_Text(Progress_Bar& b, const char* text, int erase) {
    int* r = b.text_rect;
    if (r[2] >= r[0]) {
        pxFgc(GetRMXColor(-1));
        pxRect(r[0], r[1], r[2], r[3]);
        r[2] = r[0] - 1;
    }
    if (erase || !text) return;
    const LKOMGEN_STATE& s = LkomGen_State;
    const int x = s.progress_x, y = s.progress_y - 4;
    int extent[4] = {};
    const int width = pxQTxX(text, -1, extent);
    // From the top of the capitals to the bar below the descenders.
    r[0] = x - 1;
    r[1] = y - extent[3];
    r[2] = x + width + 1;
    r[3] = s.progress_y - 1;
    pxFgc(BLACK_CI);
    pxText(x, y, text, -1);
}

void Text(const char* text, int erase) {
    Progress_Bar& b = Bar();
    const Over_Sheets over(b.open && b.framed);
    if (b.open && b.framed) {
        // The line below the bar: the hint gives way to the count, which names Esc too.
        Box_Line(b, erase ? nullptr : text);
    } else {
        Sheet_Text(b, text, erase);
    }
    pxFlsh();
}

void Close() {
    Progress_Bar& b = Bar();
    if (!b.open) return;
    const Over_Sheets over(b.framed != 0);
    if (b.framed) {
        Restore_Screen_Rectangle(Box_Left(b), b.y - kCaptionAbove, Box_Right(b), b.y + kTextBelow);
    } else {
        Sheet_Text(b, nullptr, 1);
        pxFgc(GetRMXColor(-1));
        pxRect(b.x, b.y, b.x + b.width, b.y + 7);
    }
    pxFlsh();
    const char* caption = b.caption;
    b = Progress_Bar{};
    b.caption = caption;
    End_Key_Offer();
}

const LKOMGEN_PROGRESS kManagerProgress{Open, Set, Text, Close, Show};

} // namespace

const LKOMGEN_PROGRESS* Nchw_Manager_Progress() { return &kManagerProgress; }

void Set_Nchw_Progress_Caption(const char* caption) { Bar().caption = caption; }
