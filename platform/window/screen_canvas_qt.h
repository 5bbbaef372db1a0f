#pragma once
// What the drawing calls paint outside any sheet (the busy animation, progress bars,
// zoom rectangles): a screen-sized canvas, transparent where nothing is drawn, shown
// to a person by a frameless window over the other windows that covers just the drawn
// pixels and lets the mouse and the keyboard through; while a key is offered (a
// progress box's Esc), by one that takes the keyboard focus.
#include <QImage>
#include <QWidget>

#include "draw_target_qt.h"

class Screen_Canvas_Target : public Image_Draw_Target {
public:
    Screen_Canvas_Target();
    void Fill_Rect(int x1, int y1, int x2, int y2, const platform::Draw_Style& style) override;
    void Line(int x1, int y1, int x2, int y2, int width, const platform::Draw_Style& style) override;
    void Polygon(int n, const int* xs, const int* ys, const platform::Draw_Style& style) override;
    void Mask(int x1, int y1, int x2, int y2, const unsigned short* bits, int mode,
              const platform::Draw_Style& style) override;
    void Text(int x, int y, const std::string& text, int direction, const platform::Draw_Style& style) override;
    void Boxed_Text(int x1, int y1, int x2, int y2, const std::string& text, int mode,
                    const platform::Draw_Style& style) override;
    void Scaled_Text(int x, int y, const std::string& text, double height, double expansion, double spacing,
                     double angle, int mode, const platform::Draw_Style& style) override;
    void Picture(const std::string& file, int sx1, int sy1, int sx2, int sy2, int x1, int y1, int x2, int y2,
                 int mode, int transparent_rgb, const platform::Draw_Style& style) override;
    std::vector<unsigned char> Grab(int x1, int y1, int x2, int y2) override;
    void Put(int x1, int y1, int x2, int y2, const std::vector<unsigned char>& pixels) override;
    void Flush() override;
    void Clear(const platform::Draw_Style& style) override;

    // The canvas (screen coordinates) and the window showing it.
    const QImage& Image() const { return image_; }
    QWidget* Window() const { return window_; }
    // Shows what is drawn now (hides the window when nothing is).
    void Show_Now();
    // Shows the canvas by the window that takes the keyboard (true) or the one that
    // lets it through.
    void Take_Keys(bool take);

private:
    // Exclusive-or drawing: a shape is drawn as a mask first; where it meets the
    // transparent canvas it lights pixels that a second drawing puts out again.
    template <class Draw>
    void Exclusive_Or(QRect bounds, int rgb, Draw draw);
    void Changed();
    // Notes where a drawing may have put pixels (a rectangle holding them all).
    void Touch(const QRect& reach);

    QImage image_;
    QImage xor_lit_; // pixels lit by exclusive-or drawing alone
    QWidget* window_ = nullptr;          // the one of the two that shows the canvas now
    QWidget* passing_window_ = nullptr;  // while no key is offered
    QWidget* key_window_ = nullptr;      // while a key is offered (made at the first offer)
    bool update_pending_ = false;
    // Where pixels may stand: what was drawn when it was last shown, and what has been
    // touched since. Only there is the canvas looked at for what it holds.
    QRect shown_;
    QRect touched_;
};

// The one screen canvas of the program.
Screen_Canvas_Target& The_Screen_Canvas();
