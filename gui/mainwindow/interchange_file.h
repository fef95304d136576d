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

// The text as written (UTF-8 unless it starts with a byte-order mark); an
// unreadable file reads as an empty one.
QString ReadInterchangeText(const QString& path);
SInterchangeFile ParseInterchangeText(const QString& text);
