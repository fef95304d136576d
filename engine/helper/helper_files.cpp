#include "engine/helper/helper_files.h"

#include <QFile>

#include <iostream>

namespace Helper {

QString JoinBaseAndSuffix(const QString& base, const QString& suffix)
{
    if (base.isEmpty() || suffix.isEmpty())
        return QString();
    return base + QLatin1Char('.') + suffix;
}

bool FileExists(const QString& path)
{
    return !path.isEmpty() && QFile::exists(path);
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

}  // namespace Helper
