#pragma once

// What the icon generators of this folder share: a transparent canvas and
// writing a PNG by name.

#include <QImage>
#include <QString>

inline QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

inline void save(const QImage& image, const QString& folder, const QString& name)
{
    if (!image.save(folder + "/" + name + ".png"))
        qFatal("cannot write %s", qPrintable(name));
}
