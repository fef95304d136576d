/*
 * Points standard output at a log file in the user folder and back, and writes flushed lines that
 * land wherever standard output points at that moment.
 */
#include "app/startup_log.h"

#include "engine/helper/helper_files.h"
#include "engine/helper/helper_log.h"

#include <QDir>
#include <QFile>

#include <iostream>
#include <string>

void OpenStartupLog()
{
    const QString folder = Helper::UserFolder();
    QDir().mkpath(folder);
    // The name is appended as is, so the folder has to end with a slash.
    const QString path = folder + QStringLiteral("startup.log");
    QString error;
    if (!Helper::RedirectStandardOutput(path, &error))
        std::cout << "OpenStartupLog() -> cannot open " << QFile::encodeName(path).constData()
                  << ", logging to standard output" << std::endl;
}

void CloseStartupLog() { Helper::RestoreStandardOutput(); }

void LogLine(const QString& text)
{
    std::cout << text.toLatin1().constData() << std::endl;
}

void LogSeparator()
{
    std::cout << std::string(61, '_') << std::endl;
}
