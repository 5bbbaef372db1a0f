#pragma once
// Pictures compared like with like, so that a test does not depend on how one build of
// the raster engine on one processor rounds.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

namespace j7test {

// The picture file as a widget holds it: a label's or an icon's pixmap is the file's
// image stored with premultiplied alpha, which rounds half-transparent pixels. The file's
// image goes through the same conversion here.
QImage Picture_As_Pixmap(const QImage& picture);

// `shown` (the image of a pixmap a widget holds) is the picture `picture` (read from its
// file): both converted to one format after the file went through a pixmap too.
::testing::AssertionResult Shows_Picture(const QImage& shown, const QImage& picture);

// Two drawings the program made: equal but that a pixel which is not opaque in either may
// differ by 1 in each channel (alpha included), the rounding of premultiplied alpha that
// differs between the raster engine's code paths. Opaque pixels must be equal.
::testing::AssertionResult Same_Drawing_Up_To_Alpha_Rounding(const QImage& actual, const QImage& expected);

} // namespace j7test
