/*
 * Formats times and redirects standard output into a log file, by swapping file descriptor 1 and
 * keeping a duplicate of the old one. StartLogging and StopLogging share that duplicate, and a
 * value of -1 means that no redirection is active. The sleep functions only track a flag and log.
 * All this state is global to the process and has no lock.
 */
#include "video/helper_least.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

namespace Helper {

namespace {

int g_savedStdout = -1;
bool g_sleepDisabled = false;

QString userFolder()
{
    return QDir::homePath() + QStringLiteral("/Quorvel 1");
}

}  // namespace

QString MsecToTimeString(int ms)
{
    if (ms < 0)
        return QString();
    const int hours = ms / 3600000;
    const int minutes = ms / 60000 % 60;
    const int seconds = ms / 1000 % 60;
    return QStringLiteral("%1:%2:%3.%4")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'))
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

void StartLogging(const QString& name)
{
    // Still goes to the previous target, as the switch comes later.
    std::cout << "Helper::StartLogging() -> " << name.toLocal8Bit().constData() << std::endl;
    // Restores the real output first; otherwise a second start would save the old log as the
    // output to return to.
    StopLogging(false);
    if (name.isEmpty())
        return;
    QDir().mkpath(userFolder());
    const QByteArray path = QFile::encodeName(userFolder() + QLatin1Char('/') + name + QStringLiteral(".log"));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        std::cout << "Helper::StartLogging() -> Unable to open " << path.constData() << std::endl;
        return;
    }
    // Text still buffered belongs to the old target, so both buffers are emptied before descriptor
    // 1 changes.
    std::cout.flush();
    std::fflush(stdout);
    g_savedStdout = ::dup(STDOUT_FILENO);
    ::dup2(fd, STDOUT_FILENO);
    ::close(fd);
}

void StopLogging(bool log)
{
    if (log)
        std::cout << "Helper::StopLogging()" << std::endl;
    if (g_savedStdout < 0)
        return;
    // The same in reverse: the log gets its last lines before descriptor 1 goes back.
    std::cout.flush();
    std::fflush(stdout);
    ::dup2(g_savedStdout, STDOUT_FILENO);
    ::close(g_savedStdout);
    g_savedStdout = -1;
}

void DiableOSSleep()
{
    g_sleepDisabled = true;
    std::cout << "Helper::DiableOSSleep() -> Sleep disabled." << std::endl;
}

void RestoreOSSleepState()
{
    if (!g_sleepDisabled)
        return;
    g_sleepDisabled = false;
    std::cout << "Helper::RestoreOSSleepState() -> Sleep state restored." << std::endl;
}

}  // namespace Helper
