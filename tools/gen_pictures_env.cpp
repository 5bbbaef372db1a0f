/*
 * Paints each picture on an image filled with its ground colour and writes it as a bitmap. The
 * first failed write ends the run, and files written before it stay.
 */
#include "gen_pictures_env.h"

#include <QDir>
#include <QImage>
#include <QImageWriter>

#include <cstdio>

bool writeEnvironmentPictures(const QString& folder, const std::vector<EnvPicture>& pictures) {
    QDir().mkpath(folder);
    for (const EnvPicture& pic : pictures) {
        QImage image(pic.width, pic.height, QImage::Format_RGB32);
        image.fill(pic.ground);
        {
            // The inner block ends the painter before the image is converted and written.
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            pic.draw(p, pic.width, pic.height);
        }
        const QString path = folder + QLatin1Char('/') + pic.file;
        QImageWriter writer(path, "bmp");
        if (!writer.write(image.convertToFormat(QImage::Format_RGB888))) {
            std::fprintf(stderr, "gen_pictures: %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
            return false;
        }
    }
    return true;
}
