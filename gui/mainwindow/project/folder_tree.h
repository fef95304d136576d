#pragma once

// Folder trees of projects and undo levels. A link is removed or skipped as
// the link itself, never followed.

#include <QString>

// Makes a missing destination; true when everything was copied.
bool CopyFolderTree(const QString& source, const QString& destination, bool override);
// True when the folder is gone or never existed.
bool RemoveFolderTree(const QString& dirName);
// Removes the files of a folder and keeps its subfolders.
bool RemoveFilesInFolder(const QString& dirName);
