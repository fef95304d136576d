/*
 * Looks a tool up afresh on each call, preferring a bundled copy over PATH.
 */
#include "video/video_tools.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

const char* const kVideoToolFolder = "FFmpeg";

QString FindVideoTool(const QString& programDir, const QString& name)
{
    const QString bundled = programDir + QLatin1Char('/') + QLatin1String(kVideoToolFolder) + QLatin1Char('/') + name;
    // Both checks count: a directory can carry execute permission too.
    const QFileInfo info(bundled);
    if (info.isFile() && info.isExecutable())
        return bundled;
    const QString onPath = QStandardPaths::findExecutable(name);
    return onPath.isEmpty() ? bundled : onPath;
}

QString FindVideoTool(const QString& name)
{
    // Needs an existing QCoreApplication; without one the folder is empty.
    return FindVideoTool(QCoreApplication::applicationDirPath(), name);
}
