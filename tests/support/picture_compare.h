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

} // namespace j7test
