#pragma once

// Installing and removing an add-on package's files below "Addons/" of the
// user folder, and the file facts the start-up checks read. No widgets: the
// main window shows the boxes.
//
// A package is outside input. Its effect catalogue must be a plain file name
// and its three content folders must lie inside the package's own folder,
// and so must every content file once links are resolved; every file written
// or deleted lies inside "Addons/" of the user folder, links resolved too. A
// package that breaks this is refused before anything is written.

#include "gui/mainwindow/addons/addon_table.h"

#include <QString>
#include <QStringList>

#include <cstdint>

enum class EAddonImport {
    eImported,
    eIncompatible,  // another product family, not carrying the add-on mark, or
                    // a file of it that no package of ours holds (past a bound
                    // below, or not a regular file)
    eTooOld,        // it needs a newer program
    eUnsafePaths,   // a name or a link of the package leads out of its folder
    eFileError,     // failedPath could not be created; no registry was written
};

// The largest texture file of a package: the largest texture of the list is
// about 6 MB. Preset files are INI files (Helper::kMaxSettingsFileBytes), the
// catalogue has its own bounds (kCatalogueMaxBytes and the element counts).
inline constexpr qint64 kAddonTextureMaxBytes = 64 * 1024 * 1024;

struct SAddonImport {
    EAddonImport result = EAddonImport::eIncompatible;
    SAddonRecord record;  // the package's description
    QString fileName;     // the package file's name, such as Foo.praddon
    QString failedPath;   // with eFileError
};

// Reads the package at path (a "\" counts as "/"), checks it and copies its
// description file, effect catalogue, preset files and texture files into
// "Addons/", "Addons/xml/", "Addons/settings/" and "Addons/textures/" of the
// user folder (which ends in "/"), then writes its registry file. A file that
// already is its own destination is left in place rather than deleted.
// Every copy lands whole or not at all; the registry is written only when
// every file was copied, and records each file's true size.
SAddonImport ImportAddonPackage(const QString& path, const QString& userFolder);

// Deletes what the registry file of the package file name marks for removal
// (files inside "Addons/" only) and the registry file itself. False when the
// registry lists nothing, and then nothing is deleted.
bool RemoveAddonPackage(const QString& userFolder, const QString& fileName);

// The file names of the folder that end in ".praddon", in name order with
// letter case significant.
QStringList InstalledAddonPackages(const QString& addonFolder);

// The size a registry records, in 64 bits; 0 for anything that is not a
// readable regular file.
int64_t AddonFileSize(const QString& path);

// True when path, after QDir::cleanPath, lies below folder (not the folder
// itself).
bool IsInsideAddonFolder(const QString& path, const QString& folder);

// True when path, with every link resolved, lies below "Addons/" of the user
// folder (whose own links are resolved too): the only files the add-on code
// deletes. False for a missing file or a link that leads nowhere.
bool IsRemovableAddonFile(const QString& path, const QString& userFolder);
