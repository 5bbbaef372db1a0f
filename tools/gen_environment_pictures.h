// Pictures of the environment's data folder (data/rmxdata): the property-sheet
// tools find them there by name. Each group of pictures lives in a file of its own.
#pragma once

#include <QColor>
#include <QPainter>
#include <QString>
#include <functional>
#include <vector>

struct EnvironmentPicture {
    QString file;   // path below the data folder, as the programs name it
    int width;
    int height;
    QColor ground;  // the colour the programs draw transparent
    std::function<void(QPainter&, int w, int h)> draw;
};

// Writes the pictures as 24-bit BMP files below the folder.
bool writeEnvironmentPictures(const QString& folder, const std::vector<EnvironmentPicture>& list);

// The groups.
std::vector<EnvironmentPicture> maskPictures(); // mask helpers, wait effects, comment dialog
std::vector<EnvironmentPicture> betonPictures(); // concrete and steel parameter panels
std::vector<EnvironmentPicture> einwPictures(); // the actions manager
