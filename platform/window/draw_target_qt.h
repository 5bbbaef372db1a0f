#pragma once
// Drawing of the platform layer into a Qt image, and the fonts of the window library.
#include <QFont>
#include <QImage>
#include <QPoint>
#include <functional>
#include <string>

#include "px_draw.h"

// The Qt font of a font code of the window library (style bits included).
QFont Qt_Font_Of(int font);
// Installs Qt_Font_Of's metrics as the layer's text measurer.
void Install_Qt_Text_Measurer();
// The picture of a file (a bare name is looked up in the environment's data folder),
// read once; a null image when it cannot be read.
const QImage& Picture_Of(const std::string& file);

// Draws into an image whose top-left pixel is the screen point origin.
class Image_Draw_Target : public platform::Draw_Target {
public:
    Image_Draw_Target(QImage* image, QPoint origin, std::function<void()> changed = {});
    void Set_Image(QImage* image, QPoint origin);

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
    void Clear(const platform::Draw_Style& style) override;
    std::vector<unsigned char> Grab(int x1, int y1, int x2, int y2) override;
    void Put(int x1, int y1, int x2, int y2, const std::vector<unsigned char>& pixels) override;
    void Flush() override;

private:
    QImage* image_;
    QPoint origin_;
    std::function<void()> changed_;
};
