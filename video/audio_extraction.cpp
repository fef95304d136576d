#include "video/audio_extraction.h"

#include "video/tool_bin.h"

CAudioExtraction::CAudioExtraction() = default;

CAudioExtraction::~CAudioExtraction()
{
    Clear();
}

bool CAudioExtraction::Start(int slot, const QStringList& arguments)
{
    auto tool = std::make_unique<CFFmpegBin>(nullptr);
    if (!tool->Start(arguments, false, false))
        return false;
    m_Runs.push_back(SRun{slot, std::move(tool)});
    return true;
}

int CAudioExtraction::Slot(int run) const
{
    return run >= 0 && run < Runs() ? m_Runs[size_t(run)].slot : -1;
}

bool CAudioExtraction::Wait(int run)
{
    if (run < 0 || run >= Runs())
        return false;
    CFFmpegBin& tool = *m_Runs[size_t(run)].tool;
    tool.WaitForFinished();
    return tool.FinishedOk();
}

bool CAudioExtraction::ReportedNoSpace(int run) const
{
    return run >= 0 && run < Runs() && m_Runs[size_t(run)].tool->ReportedNoSpace();
}

void CAudioExtraction::Kill()
{
    for (SRun& run : m_Runs)
        run.tool->Kill();
}

void CAudioExtraction::Clear()
{
    Kill();
    m_Runs.clear();
}
