#pragma once

// The ".lif" file a host's plug-in writes to hand images to the program: an
// XML text in which only the names of start elements count, wherever they
// stand. The file is outside input; a malformed one keeps what was read
// before the error.

#include <QString>
#include <QStringList>

struct SInterchangeFile {
    QString sourceApplication;
    // How many image elements are taken; 1 until the element is read.
    int imageCount = 1;
    QString importPath;
    QString exportPath;
    QString pluginType;
    QString exportImage;
    // "NA" is empty, any other folder ends with "/".
    QString sourcePath;
    // ImportPath + "/" + the name, in the order the elements appear.
    QStringList images;
};

// A host writes a few kilobytes; far more than that is not a ".lif".
inline constexpr qint64 kMaxInterchangeBytes = 16 * 1024 * 1024;

// The text as written (UTF-8 unless it starts with a byte-order mark). False,
// with an empty text, for a file that is missing, not a regular file (a FIFO,
// a device) or larger than kMaxInterchangeBytes.
bool ReadInterchangeText(const QString& path, QString* text);
SInterchangeFile ParseInterchangeText(const QString& text);
