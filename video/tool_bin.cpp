#include "video/tool_bin.h"

#include "engine/helper/helper_events.h"
#include "engine/helper/helper_files.h"
#include "video/video_log.h"
#include "video/video_tools.h"

#include <QFile>

#include <cstring>

namespace {

// What ffmpeg and ffprobe print for ENOSPC (they never translate it).
const char* const kToolNoSpace = "No space left on device";

}  // namespace

CBin::CBin(QObject* parent)
    : QObject(parent)
    , m_pProcess(new QProcess(this))
{
    m_pProcess->setProcessChannelMode(QProcess::MergedChannels);
    connect(m_pProcess, SIGNAL(readyReadStandardOutput()), this, SLOT(OnStandardOutput()));
    connect(m_pProcess, SIGNAL(finished(int,QProcess::ExitStatus)), this,
            SLOT(OnFinshed(int,QProcess::ExitStatus)));
}

CBin::~CBin()
{
    Kill();
    delete m_pProcess;
}

QString CBin::GetBinPath() const
{
    return FindVideoTool(GetBinName());
}

bool CBin::BinExists() const
{
    return QFile::exists(GetBinPath());
}

bool CBin::IsAvailable()
{
    if (!m_bToolFound && BinExists())
        m_bToolFound = true;
    return m_bToolFound;
}

void CBin::Kill()
{
    while (m_pProcess->state() != QProcess::NotRunning) {
        m_pProcess->kill();
        Helper::SleepAndProcessEvents(100, true);
    }
}

bool CBin::Prepare(bool frameParsing)
{
    if (!IsAvailable())
        return false;
    Kill();
    m_iFrameNumber = 0;
    m_bFrameParsing = frameParsing;
    m_bFinishedOk = false;
    m_bNoSpace = false;
    m_OutputTail.clear();
    return true;
}

void CBin::WaitForFinished()
{
    // Waits in slices of at most 100 ms with events processed in between, and
    // goes on as soon as the tool has ended: short probes cost no full slice.
    while (m_pProcess->state() != QProcess::NotRunning) {
        if (!m_pProcess->waitForFinished(100))
            Helper::ProcessPendingEvents();
    }
}

bool CBin::Launch(const QStringList& arguments)
{
    m_pProcess->start(GetBinPath(), arguments, QIODevice::ReadWrite);
    if (!m_pProcess->waitForStarted(-1))
        return false;
    m_pProcess->closeWriteChannel();
    return true;
}

bool CBin::Start(const QStringList& arguments, bool wait, bool frameParsing)
{
    if (!Prepare(frameParsing))
        return false;
    if (arguments.isEmpty() || !BinExists())
        return false;
    if (!Launch(arguments))
        return false;
    if (wait)
        WaitForFinished();
    return true;
}

void CBin::OnStandardOutput()
{
    // Otherwise the output stays for the caller to read.
    if (!m_bFrameParsing)
        return;
    const QByteArray output = m_pProcess->readAllStandardOutput();
    NoteNoSpace(output);
    const int frame = ParseFrameNumber(QString::fromLocal8Bit(output));
    if (frame >= 0)
        m_iFrameNumber = frame;
}

void CBin::OnFinshed(int iExitCode, QProcess::ExitStatus eExitStatus)
{
    VideoLog(QString("CBin::OnFinshed() -> ExitCode: %1   ExitStatus: %2").arg(iExitCode).arg(int(eExitStatus)));
    if (iExitCode == 0 && eExitStatus == QProcess::NormalExit)
        m_bFinishedOk = true;
    // What nobody has read yet is looked at without taking it.
    else
        NoteNoSpace(m_pProcess->peek(m_pProcess->bytesAvailable()));
}

void CBin::NoteNoSpace(const QByteArray& output)
{
    if (m_bNoSpace || output.isEmpty())
        return;
    const QByteArray text = m_OutputTail + output;
    m_bNoSpace = text.contains(kToolNoSpace);
    const qsizetype keep = qsizetype(std::strlen(kToolNoSpace)) - 1;
    m_OutputTail = text.right(keep);
}

int CBin::ParseFrameNumber(const QString& text)
{
    // ffmpeg ends each progress line with a carriage return, so one read may
    // hold several; the newest is the last one.
    QString compact = text;
    compact.remove(QLatin1Char(' '));
    static const QLatin1String key("frame=");
    int result = -1;
    for (int at = compact.indexOf(key); at >= 0; at = compact.indexOf(key, at + 1)) {
        const int begin = at + key.size();
        int end = begin;
        while (end < compact.size() && compact.at(end) >= QLatin1Char('0') && compact.at(end) <= QLatin1Char('9'))
            ++end;
        if (end == begin)
            continue;
        bool ok = false;
        const int value = compact.mid(begin, end - begin).toInt(&ok);
        if (ok)
            result = value;
    }
    return result;
}

QString CFFprobeBin::GetBinName() const
{
    return QStringLiteral("ffprobe");
}

QString CFFmpegBin::GetBinName() const
{
    return QStringLiteral("ffmpeg");
}

bool CFFprobeBin::Execute(const QStringList& arguments, const QString& outputFile)
{
    if (!Prepare(false) || outputFile.isEmpty())
        return false;
    if (arguments.isEmpty() || !BinExists())
        return false;

    for (int attempt = 0; attempt < 3; ++attempt) {
        // Judged per try: an earlier good run must not vouch for a later failed one.
        m_bFinishedOk = false;
        if (!Launch(arguments))
            continue;
        WaitForFinished();
        // A run that was killed (a stop) is not tried again.
        if (m_pProcess->exitStatus() == QProcess::CrashExit)
            return false;
        if (!m_bFinishedOk)
            continue;
        VideoLog(QString("CFFprobeBin::Execute() -> Try: %1").arg(attempt));
        const QByteArray data = m_pProcess->readAll();
        if (data.isEmpty()) {
            VideoLog("CFFprobeBin::Execute() -> No data have been read.");
            Helper::SleepAndProcessEvents(100, true);
            continue;
        }
        if (Helper::WriteFileReplacing(outputFile, data) == Helper::EReplaceResult::eWritten)
            return true;
    }
    return false;
}
