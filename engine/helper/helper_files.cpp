#include "engine/helper/helper_files.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

#include <iostream>

namespace Helper {

QString UserFolder() { return QDir::homePath() + QStringLiteral("/Quorvel 1/"); }

bool IsFilePath(const QString& path)
{
    if (path.isEmpty())
        return false;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash >= 1 && path.mid(slash + 1).contains(QLatin1Char('.'));
}

QString DirOfPath(const QString& path)
{
    if (!IsFilePath(path))
        return QString();
    return path.left(path.lastIndexOf(QLatin1Char('/')));
}

QString FileNameOfPath(const QString& path)
{
    if (!IsFilePath(path))
        return QString();
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString SuffixOfPath(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 1)
        return QString();
    return path.mid(dot + 1);
}

QString StripSuffix(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 1)
        return QString();
    return path.left(dot);
}

QString JoinBaseAndSuffix(const QString& base, const QString& suffix)
{
    if (base.isEmpty() || suffix.isEmpty())
        return QString();
    return base + QLatin1Char('.') + suffix;
}

QString CurrentPath()
{
    return QDir::currentPath();
}

bool FileExists(const QString& path)
{
    return !path.isEmpty() && QFile::exists(path);
}

bool FileHasContent(const QString& path)
{
    return FileExists(path) && QFileInfo(path).size() > 0;
}

bool RemoveFileIfExists(const QString& path)
{
    if (!FileExists(path))
        return false;
    return QFile::remove(path);
}

int RemoveFileList(const QDir& dir, const QStringList& names)
{
    if (!dir.exists() || names.isEmpty())
        return 0;
    int count = 0;
    for (const QString& name : names) {
        const QString path = dir.absolutePath() + QLatin1Char('/') + name;
        if (QFile::exists(path) && QFile::remove(path))
            ++count;
    }
    if (count > 0)
        std::cout << "Helper::RemoveFileList() -> " << count << " File(s) deleted." << std::endl;
    return count;
}

int RemoveFilesInDir(const QDir& dir, const QStringList& nameFilters)
{
    if (!dir.exists() || nameFilters.isEmpty())
        return 0;
    return RemoveFileList(dir, dir.entryList(nameFilters));
}

EReplaceResult ReplaceFileThroughTemporary(const QString& path,
                                           const std::function<bool(const QByteArray& temporaryName)>& write)
{
    const QFileInfo target(path);
    QTemporaryFile temp(target.absolutePath() + "/." + target.fileName() + ".XXXXXX");
    if (!temp.open())
        return EReplaceResult::eNoTemporary;
    temp.close();
    const QByteArray tempName = QFile::encodeName(temp.fileName());
    if (!write(tempName))
        return EReplaceResult::eWriteFailed;
    // A temporary file is private; the finished file is an ordinary one.
    QFile::setPermissions(temp.fileName(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (std::rename(tempName.constData(), QFile::encodeName(path).constData()) != 0)
        return EReplaceResult::eRenameFailed;
    temp.setAutoRemove(false);
    return EReplaceResult::eWritten;
}

}  // namespace Helper
