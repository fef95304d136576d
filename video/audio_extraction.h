#pragma once

// The audio streams of a movie copied into their slot files by one ffmpeg
// run each, started at once where the open files allow and collected later,
// so that they run while the video pass works; a run for which there is no
// room then starts when it is waited for, after those before it have ended.
// Everything here runs in the GUI thread; waiting processes pending events
// (the stop button stays live).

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

    // Keeps the run that writes `slot` and starts it now when `now` is set;
    // a run that is not started now, or whose start fails, starts when it
    // is waited for. False when it did not start now.
    bool Add(int slot, const QStringList& arguments, bool now);
    int Runs() const { return int(m_Runs.size()); }
    int Slot(int run) const;
    // Starts the run when it has not started yet, and waits until it has
    // ended: true when it ended with exit code 0.
    bool Wait(int run);
    // Whether the run could not be started even when it was waited for.
    bool StartFailed(int run) const;
    // Whether the run said that its disk was full.
    bool ReportedNoSpace(int run) const;
    // Kills every run still going; they are kept (Wait() returns false for
    // them, and starts none that has not started) until Clear().
    void Kill();
    // Kills every run still going and forgets them all.
    void Clear();

private:
    struct SRun
    {
        int slot;
        QStringList arguments;
        std::unique_ptr<CFFmpegBin> tool;
        bool started = false;
        bool startFailed = false;
    };
    bool StartRun(SRun& run);
    std::vector<SRun> m_Runs;
    bool m_bKilled = false;
};
