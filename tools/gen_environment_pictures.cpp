// Writing the pictures of the environment's data folder.
#include "gen_environment_pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <cstdio>

// Stops at the first picture that cannot be written; those before it stay on disk.
bool writeEnvironmentPictures(const QString& folder, const std::vector<EnvironmentPicture>& list) {
    for (const EnvironmentPicture& pic : list) {
        QImage image(pic.width, pic.height, QImage::Format_RGB32);
        image.fill(pic.ground);
        {
            // The block ends the painter before the image is converted and written below.
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            pic.draw(p, pic.width, pic.height);
        }
        const QString path = folder + QStringLiteral("/") + pic.file;
        // pic.file may name subfolders, so the folder of the full path is created, not just the
        // given one.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImageWriter writer(path, "bmp");
        if (!writer.write(image.convertToFormat(QImage::Format_RGB888))) {
            std::fprintf(stderr, "gen_pictures: %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
            return false;
        }
    }
    return true;
}
