#pragma once

// The audio streams of a movie copied into their slot files by one ffmpeg
// run each, all started at once and collected later, so that they run while
// the video pass works. Everything here runs in the GUI thread; waiting
// processes pending events (the stop button stays live).

#include <QStringList>

#include <memory>
#include <vector>

class CFFmpegBin;

class CAudioExtraction
{
public:
    CAudioExtraction();
    // Kills what still runs.
    ~CAudioExtraction();
    CAudioExtraction(const CAudioExtraction&) = delete;
    CAudioExtraction& operator=(const CAudioExtraction&) = delete;

    // Starts the run that writes `slot`; false when ffmpeg is missing or
    // does not start (the run is then not kept).
    bool Start(int slot, const QStringList& arguments);
    int Runs() const { return int(m_Runs.size()); }
    int Slot(int run) const;
    // Waits until the run has ended: true when it ended with exit code 0.
    bool Wait(int run);
    // Whether the run said that its disk was full.
    bool ReportedNoSpace(int run) const;
    // Kills every run still going; they are kept (Wait() returns false for
    // them) until Clear().
    void Kill();
    // Kills every run still going and forgets them all.
    void Clear();

private:
    struct SRun
    {
        int slot;
        std::unique_ptr<CFFmpegBin> tool;
    };
    std::vector<SRun> m_Runs;
};
