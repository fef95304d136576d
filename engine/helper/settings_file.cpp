#include "engine/helper/settings_file.h"

#include "engine/helper/helper_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cmath>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Helper {

namespace {

bool sameValue(const QVariant& written, const QVariant& read)
{
    if (written == read)
        return true;
    bool writtenIsNumber = false;
    bool readIsNumber = false;
    const double a = written.toDouble(&writtenIsNumber);
    const double b = read.toDouble(&readIsNumber);
    return writtenIsNumber && readIsNumber && std::isnan(a) && std::isnan(b);
}

}  // namespace

bool SettingsFileHolds(const QSettings& written)
{
    const QString copy = written.fileName() + ".verify";
    QFile::remove(copy);
    bool holds = QFile::copy(written.fileName(), copy);
    if (holds) {
        const QSettings reread(copy, QSettings::IniFormat);
        const QStringList keys = written.allKeys();
        holds = reread.status() == QSettings::NoError && reread.allKeys().size() == keys.size();
        for (qsizetype i = 0; holds && i < keys.size(); ++i)
            holds = sameValue(written.value(keys[i]), reread.value(keys[i]));
    }
    QFile::remove(copy);
    return holds;
}

QString SettingsFileToRead(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? path : QString();
    struct stat status {};
    const bool readable = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= kMaxSettingsFileBytes;
    ::close(fd);
    return readable ? path : QString();
}

QString ChosenSettingsFileToRead(const QString& path)
{
    if (IsRegularFileWithin(path, kMaxSettingsFileBytes) || !QFileInfo::exists(path))
        return path;
    return QString();
}

bool WriteSettingsFile(const QString& path, const std::function<void(QSettings&)>& fill, bool fresh)
{
    // A folder or device of that name, or a link to one, is nothing a
    // settings file replaces. Only its type is looked at, nothing there is
    // opened; a link to a file is replaced.
    const QFileInfo target(path);
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return false;
    const QString earlierName = fresh || !target.exists() ? QString() : SettingsFileToRead(path);
    // As QSettings does: the folder is made when it is missing.
    QDir().mkpath(target.absolutePath());
    const EReplaceResult result = ReplaceFileThroughTemporary(path, [&](const QByteArray& temporaryName) {
        const QString temporary = QFile::decodeName(temporaryName);
        QSettings settings(temporary, QSettings::IniFormat);
        if (!earlierName.isEmpty()) {
            const QSettings earlier(earlierName, QSettings::IniFormat);
            for (const QString& key : earlier.allKeys())
                settings.setValue(key, earlier.value(key));
        }
        fill(settings);
        settings.sync();
        // QSettings leaves an empty file untouched: an empty one is only
        // right when nothing was to be written.
        const bool written = settings.status() == QSettings::NoError &&
                             (settings.allKeys().isEmpty() || QFileInfo(temporary).size() > 0);
        return written && SettingsFileHolds(settings);
    });
    return result == EReplaceResult::eWritten;
}

}  // namespace Helper
