#include "app/startup_log.h"

#include "app/program_identity.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

int g_savedStdout = -1;

void FlushStdout()
{
    std::cout.flush();
    std::fflush(stdout);
}

}  // namespace

void OpenStartupLog()
{
    if (g_savedStdout >= 0)
        return;
    const QString folder = UserFolder();
    QDir().mkpath(folder);
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("startup.log"));

    FlushStdout();
    const int logFd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (logFd < 0) {
        std::cout << "OpenStartupLog() -> cannot open " << path.constData() << ", logging to standard output"
                  << std::endl;
        return;
    }
    g_savedStdout = ::dup(STDOUT_FILENO);
    ::dup2(logFd, STDOUT_FILENO);
    ::close(logFd);
}

void CloseStartupLog()
{
    if (g_savedStdout < 0)
        return;
    FlushStdout();
    ::dup2(g_savedStdout, STDOUT_FILENO);
    ::close(g_savedStdout);
    g_savedStdout = -1;
}

void LogLine(const QString& text)
{
    std::cout << text.toLatin1().constData() << std::endl;
}

void LogSeparator()
{
    std::cout << std::string(61, '_') << std::endl;
}
