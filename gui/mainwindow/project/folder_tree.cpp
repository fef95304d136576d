// Folder trees of projects and undo levels. Their content may come from a
// project file someone else made, so a link is handled as the link itself:
// removal removes the link and never enters its target, copying skips it, and
// only regular files are copied (a pipe would block the copy).

#include "gui/mainwindow/project/folder_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr QDir::Filters kAllEntries = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

// Exists as anything, a dangling link included.
bool entryExists(const QString& path) { return QFileInfo(path).exists() || QFileInfo(path).isSymLink(); }

}  // namespace

bool CopyFolderTree(const QString& source, const QString& destination, bool override)
{
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isDir() || sourceInfo.isSymLink())
        return false;
    // Writing into a linked destination would write wherever it points.
    if (QFileInfo(destination).isSymLink() || !QDir().mkpath(destination))
        return false;

    bool ok = true;
    const QDir sourceDir(source);
    for (const QFileInfo& entry : sourceDir.entryInfoList(kAllEntries, QDir::Unsorted)) {
        const QString target = destination + "/" + entry.fileName();
        if (entry.isSymLink() || !(entry.isDir() || entry.isFile())) {
            ok = false;
            continue;
        }
        if (entry.isDir()) {
            ok = CopyFolderTree(entry.filePath(), target, override) && ok;
            continue;
        }
        if (override && entryExists(target) && !QFileInfo(target).isDir())
            QFile::remove(target);
        ok = QFile::copy(entry.filePath(), target) && ok;
    }
    return ok;
}

bool RemoveFolderTree(const QString& dirName)
{
    const QFileInfo info(dirName);
    if (info.isSymLink())
        return QFile::remove(dirName);
    if (!info.exists())
        return true;
    if (!info.isDir())
        return false;
    QDir dir(dirName);
    for (const QFileInfo& entry : dir.entryInfoList(kAllEntries, QDir::DirsFirst | QDir::Name)) {
        const bool removed = entry.isDir() && !entry.isSymLink() ? RemoveFolderTree(entry.absoluteFilePath())
                                                                 : QFile::remove(entry.absoluteFilePath());
        if (!removed)
            return false;
    }
    return dir.rmdir(dir.absolutePath());
}

bool RemoveFilesInFolder(const QString& dirName)
{
    const QFileInfo info(dirName);
    if (!info.exists() && !info.isSymLink())
        return true;
    if (!info.isDir() || info.isSymLink())
        return false;
    const QDir dir(dirName);
    for (const QFileInfo& entry : dir.entryInfoList(kAllEntries, QDir::DirsFirst | QDir::Name)) {
        if (entry.isDir() && !entry.isSymLink())
            continue;
        if (!QFile::remove(entry.absoluteFilePath()))
            return false;
    }
    return true;
}
