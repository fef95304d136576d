/*
 * Keeps ffmpeg runs in the order they were added and addresses them by that position, which stays
 * valid until Clear. Add may start a run at once; Wait starts it otherwise, then blocks until it
 * ends.
 */
#include "video/audio_extraction.h"

#include "video/tool_bin.h"
#include "video/video_log.h"

CAudioExtraction::CAudioExtraction() = default;

CAudioExtraction::~CAudioExtraction()
{
    Clear();
}

bool CAudioExtraction::StartRun(SRun& run)
{
    run.started = run.tool->Start(run.arguments, false, false);
    if (!run.started)
        VideoLog(QString("CAudioExtraction::StartRun() -> Stream%1 did not start.").arg(run.slot));
    return run.started;
}

bool CAudioExtraction::Add(int slot, const QStringList& arguments, bool now)
{
    m_Runs.push_back(SRun{slot, arguments, std::make_unique<CFFmpegBin>(nullptr)});
    return now && StartRun(m_Runs.back());
}

int CAudioExtraction::Slot(int run) const
{
    return run >= 0 && run < Runs() ? m_Runs[size_t(run)].slot : -1;
}

bool CAudioExtraction::Wait(int run)
{
    // Checked before the start below, so that after Kill a run still waiting its turn never
    // begins.
    if (run < 0 || run >= Runs() || m_bKilled)
        return false;
    SRun& kept = m_Runs[size_t(run)];
    if (!kept.started && !StartRun(kept)) {
        // Set only here: a failed start in Add still gets this second try.
        kept.startFailed = true;
        return false;
    }
    kept.tool->WaitForFinished();
    return kept.tool->FinishedOk();
}

bool CAudioExtraction::StartFailed(int run) const
{
    return run >= 0 && run < Runs() && m_Runs[size_t(run)].startFailed;
}

bool CAudioExtraction::ReportedNoSpace(int run) const
{
    return run >= 0 && run < Runs() && m_Runs[size_t(run)].tool->ReportedNoSpace();
}

void CAudioExtraction::Kill()
{
    m_bKilled = true;
    for (SRun& run : m_Runs)
        run.tool->Kill();
}

void CAudioExtraction::Clear()
{
    Kill();
    m_Runs.clear();
    // Reset last, so that runs added afterwards can be waited for again.
    m_bKilled = false;
}
