/*
 * Runs ffprobe queries whose answers land in files, opens pipes to external tools, and reports
 * whether either tool process is still running. Two small formatters build number and size strings
 * for argument lists.
 */
#include "video/movie_handling.h"

#include "engine/helper/helper_events.h"
#include "video/tool_bin.h"
#include "video/tool_pipe.h"
#include "video/video_log.h"

#include <QFile>

int CMovieHandling::GetMetric(const QStringList& arguments, const QString& resultFile)
{
    // Returns 0 for success and 2 for bad input or a failed run.
    if (arguments.isEmpty() || resultFile.isEmpty())
        return 2;
    // An existing file counts as the answer whatever the arguments are, so fresh output needs
    // another path or the old file removed first.
    if (QFile::exists(resultFile))
        return 0;
    if (!m_pFFprobe->Execute(arguments, resultFile)) {
        VideoLog("CMovieHandling::GetMetric() -> Unable to gain " + resultFile);
        return 2;
    }
    VideoLog("CMovieHandling::GetMetric() -> " + resultFile + " successfully gained.");
    return 0;
}

std::unique_ptr<CToolPipe> CMovieHandling::OpenPipe(const QString& program, const QStringList& arguments,
                                                    const QString& mode, const QString& errorFile)
{
    // Shown for the log only; the tool gets the list itself, never a shell line.
    QStringList shown;
    shown << '"' + program + '"';
    for (const QString& argument : arguments)
        shown << (argument.contains(QLatin1Char(' ')) ? '"' + argument + '"' : argument);
    VideoLog("CMovieHandling::OpenPipe() -> " + shown.join(QLatin1Char(' ')));

    CToolPipe::EMode pipeMode;
    // Only "rb" and "wb" are accepted; other modes return null before pipeMode is read unset.
    if (mode == QLatin1String("rb"))
        pipeMode = CToolPipe::eREAD;
    else if (mode == QLatin1String("wb"))
        pipeMode = CToolPipe::eWRITE;
    else
        return nullptr;

    auto pipe = std::make_unique<CToolPipe>();
    // A failed open also gives null, so callers cannot tell it from a bad mode.
    if (!pipe->Open(program, arguments, pipeMode, errorFile))
        return nullptr;
    VideoLog(QString("CMovieHandling::OpenPipe() -> File position: %1").arg(pipe->Position()));
    return pipe;
}

bool CMovieHandling::IsWorking() const
{
    return m_pFFprobe->Process()->state() != QProcess::NotRunning
        || m_pFFmpeg->Process()->state() != QProcess::NotRunning;
}

bool CMovieHandling::IsWorking2() const
{
    // One idle look ends this with false; true needs three busy looks, with a pause after the
    // first and second only.
    for (int look = 0; look < 3; ++look) {
        VideoLog(QString("CMovieHandling::IsWorking2() -> Try: %1").arg(look));
        if (!IsWorking())
            return false;
        if (look < 2)
            Helper::SleepAndProcessEvents(100, true);
    }
    return true;
}

QString CMovieHandling::IntToString(int value)
{
    return QString("%1").arg(value);
}

QString CMovieHandling::SizeToString(int width, int height)
{
    // 1920 and 1080 give "1920x1080".
    return QString("%1x%2").arg(width).arg(height);
}
