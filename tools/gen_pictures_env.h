#pragma once
// Pictures the environment's window library finds by file name in its data folder
// (written as Windows bitmaps). Each group of pictures is a function of its own file.
#include <QColor>
#include <QPainter>
#include <QString>

#include <functional>
#include <vector>

struct EnvPicture {
    QString file;    // name in the data folder
    int width;
    int height;
    QColor ground;   // the colour the picture is drawn on (a caller's transparent colour)
    std::function<void(QPainter&, int w, int h)> draw;
};

// The grey that the sheets draw transparent.
inline QColor envTransparentGrey() { return QColor(192, 192, 192); }

// The verification and load managers' state checks: "infospot.bmp", "checkpic.bmp".
std::vector<EnvPicture> checkPictures();
// The actions manager: "Einwbuts.bmp", "del_lpic.bmp", "copysave.bmp".
std::vector<EnvPicture> einwPictures();

// Writes the pictures into the folder; false (with a line on stderr) on a failure.
bool writeEnvironmentPictures(const QString& folder, const std::vector<EnvPicture>& pictures);
