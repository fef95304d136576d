#pragma once

// What a start argument, a second start's message or a dropped file names,
// told by its extension.

#include <QString>
#include <QStringList>

// The argument ends with an image extension (any case).
bool HasImageExtension(const QString& path);
// The path ends with a video extension (any case).
bool HasVideoExtension(const QString& path);

// The image paths of an argument that joins them with single blanks: it is
// cut at every blank that follows an image extension, so the paths may hold
// blanks and may differ in their extensions. A rest that names no image is
// left out; an argument without an image gives an empty list.
QStringList SplitImagePaths(const QString& argument);
