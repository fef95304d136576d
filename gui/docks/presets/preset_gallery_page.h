#pragma once

// The gallery's HTML page: the pictures four to a row with their names, and
// the file names of the pictures. Preset titles come from preset files made
// anywhere, so every title is escaped in the text, percent-encoded in links
// and cannot leave the picture folder as a file name.

#include <QString>
#include <QStringList>

struct SPresetGalleryPage {
    QString galleryName;  // "Alle", "gallery", ...
    QString imageFolder;  // "images/" + gallery name + "/", relative to the page
    QStringList fileNames;
    QString cameraModel;  // shown when longer than one character
    int iso = 0;          // shown when above 0
    QString siteAddress;
    QString date;  // the day, in the text date format
};

// The text with "/" and "\" replaced by "_", so that it names a file inside
// its folder.
QString PresetGalleryFileNamePart(const QString& text);
// "%03d_" + title + ".jpg", the title made a file-name part and cut between
// characters so that the name takes at most 255 bytes.
QString PresetGalleryFileName(int index, const QString& title);

// The page's lines, each ended by "\n".
QString BuildPresetGalleryPage(const SPresetGalleryPage& page);
// The page as UTF-8 with a byte-order mark, so that browsers read titles in
// any script; false when the file could not be written.
bool WritePresetGalleryPage(const QString& path, const SPresetGalleryPage& page);
