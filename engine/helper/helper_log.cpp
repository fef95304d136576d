#include "engine/helper/helper_log.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

namespace Helper {

namespace {

// Descriptor that standard output had before the redirection; -1 when none
// is active. The log file itself lives only as descriptor 1 meanwhile.
int g_savedStdout = -1;

void flushStdout()
{
    std::cout.flush();
    std::fflush(stdout);
}

void endRedirection()
{
    if (g_savedStdout < 0)
        return;
    flushStdout();
    // Replacing descriptor 1 also closes the log file.
    ::dup2(g_savedStdout, STDOUT_FILENO);
    ::close(g_savedStdout);
    g_savedStdout = -1;
}

QString userFolder()
{
    return QDir::homePath() + QLatin1Char('/') + QStringLiteral("Quorvel") + QStringLiteral(" 1") + QLatin1Char('/');
}

}  // namespace

void StartLogging(const QString& name)
{
    std::cout << "Helper::StartLogging() -> " << name.toStdString() << std::endl;
    endRedirection();
    if (name.isEmpty())
        return;

    const QString folder = userFolder();
    if (!QDir(folder).exists())
        QDir().mkpath(folder);
    const QString path = folder + name + QStringLiteral(".log");

    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        std::cout << "Helper::StartLogging() -> Could not open log file " << path.toStdString() << ": "
                  << std::strerror(errno) << std::endl;
        return;
    }

    flushStdout();
    const int saved = ::dup(STDOUT_FILENO);
    if (saved < 0 || ::dup2(fd, STDOUT_FILENO) < 0) {
        const int error = errno;
        if (saved >= 0)
            ::close(saved);
        ::close(fd);
        std::cout << "Helper::StartLogging() -> Could not redirect standard output to " << path.toStdString()
                  << ": " << std::strerror(error) << std::endl;
        return;
    }
    ::close(fd);
    g_savedStdout = saved;
}

void StopLogging(bool log)
{
    if (log)
        std::cout << "Helper::StopLogging()" << std::endl;
    endRedirection();
}

}  // namespace Helper
