#include "engine/helper/helper_log.h"

#include "engine/helper/helper_files.h"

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

}  // namespace

bool RedirectStandardOutput(const QString& path, QString* error)
{
    RestoreStandardOutput();
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    flushStdout();
    const int saved = ::dup(STDOUT_FILENO);
    if (saved < 0 || ::dup2(fd, STDOUT_FILENO) < 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        if (saved >= 0)
            ::close(saved);
        ::close(fd);
        return false;
    }
    ::close(fd);
    g_savedStdout = saved;
    return true;
}

void RestoreStandardOutput()
{
    if (g_savedStdout < 0)
        return;
    flushStdout();
    // Replacing descriptor 1 also closes the log file.
    ::dup2(g_savedStdout, STDOUT_FILENO);
    ::close(g_savedStdout);
    g_savedStdout = -1;
    // A log that could not be written (a full disk) must not silence
    // standard output from here on.
    std::clearerr(stdout);
    std::cout.clear();
}

void StartLogging(const QString& name)
{
    std::cout << "Helper::StartLogging() -> " << name.toStdString() << std::endl;
    RestoreStandardOutput();
    if (name.isEmpty())
        return;

    const QString folder = UserFolder();
    if (!QDir(folder).exists())
        QDir().mkpath(folder);
    const QString path = folder + name + QStringLiteral(".log");
    QString error;
    if (!RedirectStandardOutput(path, &error))
        std::cout << "Helper::StartLogging() -> Could not open log file " << path.toStdString() << ": "
                  << error.toStdString() << std::endl;
}

void StopLogging(bool log)
{
    if (log)
        std::cout << "Helper::StopLogging()" << std::endl;
    RestoreStandardOutput();
}

}  // namespace Helper
