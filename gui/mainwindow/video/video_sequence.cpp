/*
 * Pure string work that touches no disk; paths are split at "/" only, so callers convert
 * backslashes first.
 */
#include "gui/mainwindow/video/video_sequence.h"

#include <algorithm>

QString VideoSequenceFolder(const QString& videoPath, const QString& formatSuffix)
{
    const qsizetype cut = videoPath.lastIndexOf('/');
    const QString folder = cut >= 0 ? videoPath.left(cut) : QString();
    QString name = cut >= 0 ? videoPath.mid(cut + 1) : videoPath;
    name.replace('.', '_');
    return folder + "/" + name + formatSuffix + "/";
}

QString VideoSequencePattern(const QString& folder, const QString& extension)
{
    // The doubling comes before the number field is appended, or "%05d" would be doubled too:
    // "50%_mp4_jpg/" gives "50%%_mp4_jpg/frame_%05d.jpg".
    return QString(folder).replace("%", "%%") + "frame_%05d" + extension;
}

QStringList VideoSequenceFramesToLoad(const QString& folder, const QStringList& names, int step)
{
    QStringList paths;
    // A step of 0 or less counts as 1, as the loop would otherwise not advance.
    for (qsizetype i = 0; i < names.size(); i += std::max(1, step))
        paths.append(folder + names[i]);
    std::sort(paths.begin(), paths.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) > 0; });
    return paths;
}
