/*
 * Turns the px drawing calls into calls on one replaceable Draw_Target. Setters such as pxFgc,
 * pxSLn and pxView record their call and change a single shared Draw_State; the drawing functions
 * record theirs and then pass coordinates and the current style to the target. Settings therefore
 * have to be made before the drawing they are meant for, and they last until changed or reset.
 * Without a target nothing is drawn, but the calls are still recorded and the state still changes.
 */
#include "px_draw.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "colours.h"
#include "platform_record.h"
#include "screen_text.h"

namespace platform {
namespace {

// The corners serve as the key by which Restore_Screen_Rectangle finds the entry; pixels is empty
// when no target was set at the time of saving.
struct Saved_Rect {
    int x1, y1, x2, y2;
    std::vector<unsigned char> pixels;
};

// The style is what the target receives; pen, background, mode and buffer keep the values as the
// caller gave them, so that they can be returned. style.fill_pattern may point at user_fill in
// this same object, so a copy of a state in use would still point into the original.
struct Draw_State {
    Draw_Style style;
    int pen = 0;         // colour index as given
    int background = -1; // colour index as given
    int mode = 0;
    int line_style = 0;
    unsigned short user_fill[16] = {};
    bool user_fill_on = false;
    int buffer = 0;
    double char_height = 12.0, expansion = 1.0, spacing = 0.0, angle = 0.0, slant = 0.0;
    std::vector<Saved_Rect> saved;
    Draw_Target* target = nullptr;
};

// back_rgb is derived from background, so it has to be computed here for the two to agree before
// the first pxBgc.
Draw_State Fresh_State() {
    Draw_State s;
    s.style.back_rgb = Colour_Rgb(s.background);
    return s;
}

Draw_State& D() {
    static Draw_State s = Fresh_State();
    return s;
}

// The style with the current font, as the target needs it.
const Draw_Style& Style() {
    // The font is set outside this state, so it is fetched anew for each drawing call; reading
    // D().style directly can give an outdated font.
    D().style.font = Current_RFont();
    return D().style;
}

Draw_Target* T() { return D().target; }

std::string Text_Of(const char* text, int length) {
    if (!text) return {};
    const int len = static_cast<int>(std::strlen(text));
    // A negative or too large length means the whole text: "abc" gives "abc" for -1 and for 9, and
    // "ab" for 2. The text must end in a zero byte even when a length is given, because strlen
    // runs first.
    if (length < 0 || length > len) length = len;
    return std::string(text, static_cast<size_t>(length));
}

// The repeated 32-bit patterns of the line styles.
unsigned int Line_Pattern(int style) {
    switch (style) {
    case 1: return 0xFFF0FFF0u; // dashed
    case 2: return 0xAAAAAAAAu; // dotted
    case 3: return 0xFFC0C3C0u; // dash-dot
    // Zero stands for a solid line, the same value to which pxSULn reduces a pattern with all bits
    // set.
    default: return 0;
    }
}

int Transparent_Rgb(int red, int green, int blue) {
    // One negative component is enough to mean that no colour is transparent, which the target is
    // told by -1.
    if (red < 0 || green < 0 || blue < 0) return -1;
    return Nearest_RGB_Color(red, green, blue);
}

} // namespace

// The target is not owned here: it must outlive its use or be replaced first. The returned
// previous target lets a caller switch for a while and then switch back.
Draw_Target* Set_Draw_Target(Draw_Target* target) {
    Draw_Target* previous = D().target;
    D().target = target;
    return previous;
}

Draw_Target* Current_Draw_Target() { return D().target; }

const Draw_Style& Current_Draw_Style() { return Style(); }

void Reset_Draw_State() {
    // The target is carried across the reset, while saved rectangles, the user fill and the clip
    // rectangle are dropped. The Draw_Over_Sheets setting lives outside this state and keeps its
    // value.
    Draw_Target* target = D().target;
    D() = Fresh_State();
    D().target = target;
}

} // namespace platform

using platform::Arg;
using platform::D;
using platform::Record_Call;
using platform::Style;
using platform::T;

void pxFgc(int colour) {
    Record_Call("pxFgc", {Arg(colour)});
    D().pen = colour;
    D().style.rgb = platform::Colour_Rgb(colour);
}

int pxQFgc() { return D().pen; }

void pxBgc(int colour) {
    Record_Call("pxBgc", {Arg(colour)});
    D().background = colour;
    D().style.back_rgb = platform::Colour_Rgb(colour);
}

void pxQCR(int colour, int* red, int* green, int* blue) {
    const int rgb = platform::Colour_Rgb(colour);
    // The packed value holds red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0xD4D0C8
    // gives 212, 208 and 200. Null pointers are skipped.
    if (red) *red = (rgb >> 16) & 0xFF;
    if (green) *green = (rgb >> 8) & 0xFF;
    if (blue) *blue = rgb & 0xFF;
}

int pxSBop(int mode) {
    Record_Call("pxSBop", {Arg(mode)});
    const int previous = D().mode;
    D().mode = mode;
    // Only mode 3 draws by exclusive or, where drawing the same thing twice brings the old pixels
    // back. The previous mode is returned so that the caller can restore it.
    D().style.exclusive_or = mode == 3;
    return previous;
}

void pxSLn(int style) {
    Record_Call("pxSLn", {Arg(style)});
    D().line_style = style;
    // Line style and user pattern share this one field, so the later call of pxSLn and pxSULn
    // wins.
    D().style.line_pattern = platform::Line_Pattern(style);
}

void pxSULn(unsigned int pattern) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08x", pattern);
    Record_Call("pxSULn", {text});
    D().style.line_pattern = pattern == 0xFFFFFFFFu ? 0 : pattern;
}

void pxSUFA(const unsigned short* pattern) {
    Record_Call("pxSUFA");
    if (!pattern) return;
    // Copies 16 rows of 16 bits, so the caller's array must hold that many and may change
    // afterwards. The style points at the copy, which stays in place because the state is static.
    std::memcpy(D().user_fill, pattern, sizeof D().user_fill);
    D().user_fill_on = true;
    D().style.fill_pattern = D().user_fill;
}

void pxSFA(int style) {
    Record_Call("pxSFA", {Arg(style)});
    D().user_fill_on = style != 0;
    // A style other than 0 brings back the pattern last given to pxSUFA, which switching off does
    // not erase.
    D().style.fill_pattern = D().user_fill_on ? D().user_fill : nullptr;
}

void pxView(int x1, int y1, int x2, int y2) {
    Record_Call("pxView", {Arg(x1), Arg(y1), Arg(x2), Arg(y2)});
    platform::Draw_Style& s = D().style;
    // Clipping stays on from here until Reset_Draw_State; a later call only replaces the
    // rectangle.
    s.clipped = true;
    s.clip[0] = x1;
    s.clip[1] = y1;
    s.clip[2] = x2;
    s.clip[3] = y2;
}

void pxQVwp(int* x1, int* y1, int* x2, int* y2) {
    const platform::Draw_Style& s = D().style;
    // Without a clip rectangle the whole screen is the view.
    if (x1) *x1 = s.clipped ? s.clip[0] : 0;
    // The corners are inclusive, hence the last pixel NPIXEL_Y - 1 rather than the height.
    if (y1) *y1 = s.clipped ? s.clip[1] : 0;
    if (x2) *x2 = s.clipped ? s.clip[2] : NPIXEL_X - 1;
    if (y2) *y2 = s.clipped ? s.clip[3] : NPIXEL_Y - 1;
}

int pxBuff(int buffer) {
    Record_Call("pxBuff", {Arg(buffer)});
    const int previous = D().buffer;
    // A negative number changes nothing, so pxBuff(-1) simply asks for the current buffer.
    if (buffer >= 0) D().buffer = buffer;
    return previous;
}

void pxFlsh() {
    Record_Call("pxFlsh");
    if (T()) T()->Flush();
}

namespace {
int g_over_sheets = 0;
} // namespace

int Draw_Over_Sheets(int on) {
    Record_Call("Draw_Over_Sheets", {Arg(on)});
    const int previous = g_over_sheets;
    // Stored as 0 or 1, so the returned previous value can be passed back in to restore the
    // setting.
    g_over_sheets = on ? 1 : 0;
    return previous;
}

int Drawing_Over_Sheets() { return g_over_sheets; }

void pxCls() {
    Record_Call("pxCls");
    if (T()) T()->Clear(Style());
}

void pxRect(int x1, int y1, int x2, int y2) {
    Record_Call("pxRect", {Arg(x1), Arg(y1), Arg(x2), Arg(y2)});
    if (T()) T()->Fill_Rect(x1, y1, x2, y2, Style());
}

void pxLine(int x1, int y1, int x2, int y2) {
    Record_Call("pxLine", {Arg(x1), Arg(y1), Arg(x2), Arg(y2)});
    if (T()) T()->Line(x1, y1, x2, y2, 1, Style());
}

void pxTkLn(int x1, int y1, int x2, int y2, int width) {
    Record_Call("pxTkLn", {Arg(x1), Arg(y1), Arg(x2), Arg(y2), Arg(width)});
    // Widths below 1 are drawn as 1, while the record keeps the width as given.
    if (T()) T()->Line(x1, y1, x2, y2, width < 1 ? 1 : width, Style());
}

void pxDot(int x, int y) {
    Record_Call("pxDot", {Arg(x), Arg(y)});
    // Both corners are inclusive, so a rectangle from a point to itself is one pixel.
    if (T()) T()->Fill_Rect(x, y, x, y, Style());
}

void pxFill(int n, const int* xs, const int* ys) {
    std::vector<std::string> args{Arg(n)};
    // The points are recorded as x, y pairs after n; when either array is null, only n is
    // recorded.
    for (int i = 0; xs && ys && i < n; ++i) {
        args.push_back(Arg(xs[i]));
        args.push_back(Arg(ys[i]));
    }
    Record_Call("pxFill", std::move(args));
    // Fewer than three points enclose no area, so they are recorded but not drawn.
    if (T() && xs && ys && n > 2) T()->Polygon(n, xs, ys, Style());
}

void pxMask(int x1, int y1, int x2, int y2, const unsigned short* bits, int mode) {
    Record_Call("pxMask", {Arg(x1), Arg(y1), Arg(x2), Arg(y2), Arg(mode)});
    if (T() && bits) T()->Mask(x1, y1, x2, y2, bits, mode, Style());
}

void pxText(int x, int y, const char* text, int length) {
    Record_Call("pxText", {Arg(x), Arg(y), Arg(text), Arg(length)});
    if (T() && text) T()->Text(x, y, platform::Text_Of(text, length), 0, Style());
}

void pxBTxt(int x1, int y1, int x2, int y2, const char* text, int length, int mode) {
    Record_Call("pxBTxt", {Arg(x1), Arg(y1), Arg(x2), Arg(y2), Arg(text), Arg(length), Arg(mode)});
    if (!T() || !text) return;
    const std::string t = platform::Text_Of(text, length);
    // These three modes place the text at the point (x1, y1) and ignore x2 and y2; the other modes
    // lay it out within the whole box.
    if (mode == 256 || mode == 512 || mode == 1024) T()->Text(x1, y1, t, mode, Style());
    else T()->Boxed_Text(x1, y1, x2, y2, t, mode, Style());
}

void pxChH(double height) {
    Record_Call("pxChH", {Arg(height)});
    D().char_height = height;
}

void pxExpF(double expansion) {
    Record_Call("pxExpF", {Arg(expansion)});
    D().expansion = expansion;
}

void pxSpac(double spacing) {
    Record_Call("pxSpac", {Arg(spacing)});
    D().spacing = spacing;
}

void pxOrnt(double angle, double slant) {
    Record_Call("pxOrnt", {Arg(angle), Arg(slant)});
    D().angle = angle;
    D().slant = slant;
}

// The size, expansion, spacing and angle come from the latest pxChH, pxExpF, pxSpac and pxOrnt, so
// those calls must precede this one.
void pxGBTt(int x, int y, const char* text, int mode) {
    Record_Call("pxGBTt", {Arg(x), Arg(y), Arg(text), Arg(mode)});
    if (T() && text)
        T()->Scaled_Text(x, y, text, D().char_height, D().expansion, D().spacing, D().angle, mode, Style());
}

int pxQGTX(const char* text, int n, int rect[4]) {
    int width = 0;
    if (text) {
        const int len = static_cast<int>(std::strlen(text));
        if (n < 0 || n > len) n = len;
        // Each character is the height times the expansion wide, with the spacing
        // between characters.
        const double h = D().char_height;
        // For 3 characters of height 12, expansion 1 and spacing 0.5 this gives 3 * 12 + 2 * 12 *
        // 0.5 = 48. The check on n keeps an empty text from counting -1 gaps. The angle plays no
        // part.
        if (n > 0) width = static_cast<int>(std::lround(n * h * D().expansion + (n - 1) * h * D().spacing));
    }
    if (rect) {
        rect[0] = 0;
        rect[1] = width;
        rect[2] = 0;
        rect[3] = text ? static_cast<int>(std::lround(D().char_height)) : 0;
    }
    return width;
}

void pxDrawDIB(const char* file, int x1, int y1, int x2, int y2) {
    Record_Call("pxDrawDIB", {Arg(file), Arg(x1), Arg(y1), Arg(x2), Arg(y2)});
    // The source corners 0, 0, -1, -1 stand in for a part of the picture, as in
    // pxDrawTransparentDIB; the last -1 means no transparent colour.
    if (T() && file) T()->Picture(file, 0, 0, -1, -1, x1, y1, x2, y2, 201, -1, Style());
}

void pxDrawTransparentDIB(const char* file, int x1, int y1, int x2, int y2, int mode, int colour_index, int red,
                          int green, int blue) {
    Record_Call("pxDrawTransparentDIB", {Arg(file), Arg(x1), Arg(y1), Arg(x2), Arg(y2), Arg(mode),
                                         Arg(colour_index), Arg(red), Arg(green), Arg(blue)});
    if (T() && file)
        T()->Picture(file, 0, 0, -1, -1, x1, y1, x2, y2, mode, platform::Transparent_Rgb(red, green, blue), Style());
}

void pxDrawPartialTransparentDIB(const char* file, int sx1, int sy1, int sx2, int sy2, int x1, int y1, int x2,
                                 int y2, int mode, int colour_index, int red, int green, int blue) {
    Record_Call("pxDrawPartialTransparentDIB",
                {Arg(file), Arg(sx1), Arg(sy1), Arg(sx2), Arg(sy2), Arg(x1), Arg(y1), Arg(x2), Arg(y2), Arg(mode),
                 Arg(colour_index), Arg(red), Arg(green), Arg(blue)});
    if (T() && file)
        T()->Picture(file, sx1, sy1, sx2, sy2, x1, y1, x2, y2, mode, platform::Transparent_Rgb(red, green, blue),
                     Style());
}

void Draw_RPC_File(const char* file, int x, int y) { Record_Call("Draw_RPC_File", {Arg(file), Arg(x), Arg(y)}); }

int pxQSvR(int x1, int y1, int x2, int y2) {
    // Both corners count, and each pixel takes 4 bytes: x from 10 to 19 and y from 0 to 4 need 10
    // * 5 * 4 = 200 bytes. Reversed corners give 0, which makes pxSvRc and pxStRc do nothing
    // further.
    const int w = x2 - x1 + 1, h = y2 - y1 + 1;
    return w > 0 && h > 0 ? w * h * 4 : 0;
}

void pxSvRc(int x1, int y1, int x2, int y2, void* buffer) {
    Record_Call("pxSvRc", {Arg(x1), Arg(y1), Arg(x2), Arg(y2)});
    const int size = pxQSvR(x1, y1, x2, y2);
    if (!buffer || size == 0) return;
    // The buffer must hold the bytes pxQSvR reports. It is zeroed first so that its content is
    // defined even without a target or when the grabbed pixels have another size and are not
    // copied.
    std::memset(buffer, 0, static_cast<size_t>(size));
    if (!T()) return;
    const std::vector<unsigned char> pixels = T()->Grab(x1, y1, x2, y2);
    if (static_cast<int>(pixels.size()) == size) std::memcpy(buffer, pixels.data(), pixels.size());
}

void pxStRc(int x1, int y1, int x2, int y2, const void* buffer) {
    Record_Call("pxStRc", {Arg(x1), Arg(y1), Arg(x2), Arg(y2)});
    const int size = pxQSvR(x1, y1, x2, y2);
    if (!buffer || size == 0 || !T()) return;
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    T()->Put(x1, y1, x2, y2, std::vector<unsigned char>(bytes, bytes + size));
}

void Save_Screen_Rectangle(int x1, int y1, int x2, int y2) {
    Record_Call("Save_Screen_Rectangle", {Arg(x1), Arg(y1), Arg(x2), Arg(y2)});
    platform::Saved_Rect r{x1, y1, x2, y2, {}};
    if (T()) r.pixels = T()->Grab(x1, y1, x2, y2);
    // An entry is kept even without pixels, so that each save still has its partner when the
    // rectangle is restored.
    D().saved.push_back(std::move(r));
}

void Restore_Screen_Rectangle(int x1, int y1, int x2, int y2) {
    Record_Call("Restore_Screen_Rectangle", {Arg(x1), Arg(y1), Arg(x2), Arg(y2)});
    auto& saved = D().saved;
    // Searching from the newest entry lets saves of the same rectangle nest: the last one saved is
    // put back first. All four corners must match; otherwise nothing is drawn or removed.
    for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
        if (it->x1 != x1 || it->y1 != y1 || it->x2 != x2 || it->y2 != y2) continue;
        if (T() && !it->pixels.empty()) T()->Put(x1, y1, x2, y2, it->pixels);
        // erase needs a forward iterator, and the base of a reverse iterator lies one element
        // further on, hence the std::next. Erasing invalidates it, so the loop must end here.
        saved.erase(std::next(it).base());
        return;
    }
}
