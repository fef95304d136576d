#pragma once

// One external tool (ffprobe or ffmpeg) and its one process. Everything here
// runs in the GUI thread; every wait sleeps in 100 ms slices and processes
// pending events in between, so a caller must be ready for its tool to be
// killed (the stop button) while it waits.
//
// Tools are always started from an argument list, never through a shell, and
// their standard input is closed right after the start: a tool that would ask
// a question (ffmpeg's "Overwrite? [y/N]") reads end of input and answers no.

#include <QObject>
#include <QProcess>
#include <QStringList>

class CBin : public QObject
{
    Q_OBJECT

public:
    explicit CBin(QObject* parent);
    ~CBin() override;

    // File name of the executable.
    virtual QString GetBinName() const = 0;

    // Full path of the executable (program folder's "FFmpeg", then PATH).
    QString GetBinPath() const;
    // Whether the executable exists, asked anew each time.
    bool BinExists() const;
    // True once the executable has been seen; the flag is never cleared.
    bool IsAvailable();

    // Kills the running process and waits until it has stopped.
    void Kill();
    // Kills a running process, resets the frame number and the finished-ok
    // flag and sets frame parsing; false when the tool is not available.
    bool Prepare(bool frameParsing);
    // Polls until the process is not running.
    void WaitForFinished();
    // Prepares and starts the tool with the arguments; with wait set it
    // returns after the run. False when it could not be started.
    bool Start(const QStringList& arguments, bool wait, bool frameParsing);

    QProcess* Process() const { return m_pProcess; }
    bool FinishedOk() const { return m_bFinishedOk; }
    int FrameNumber() const { return m_iFrameNumber; }
    // Whether the last run said that a write found its disk full.
    bool ReportedNoSpace() const { return m_bNoSpace; }

    // The frame number of ffmpeg's progress text: the digits after the last
    // "frame=" (blanks ignored) that is followed by a digit; -1 without one.
    static int ParseFrameNumber(const QString& text);

protected slots:
    void OnStandardOutput();
    void OnFinshed(int iExitCode, QProcess::ExitStatus eExitStatus);

protected:
    // Starts the process and closes its standard input; false when it failed.
    bool Launch(const QStringList& arguments);
    // Looks for the tools' word for a full disk in what they wrote, also
    // where one read ends inside it.
    void NoteNoSpace(const QByteArray& output);

    QProcess* m_pProcess;
    bool m_bToolFound = false;
    bool m_bFrameParsing = false;
    bool m_bFinishedOk = false;
    int m_iFrameNumber = 0;
    bool m_bNoSpace = false;
    QByteArray m_OutputTail;
};

class CFFprobeBin : public CBin
{
    Q_OBJECT

public:
    explicit CFFprobeBin(QObject* parent) : CBin(parent) {}
    QString GetBinName() const override;

    // Runs ffprobe up to three times until it ends well with output, and
    // stores that whole output in the file (written under a temporary name
    // and renamed, so no half-written result is ever read).
    bool Execute(const QStringList& arguments, const QString& outputFile);
};

class CFFmpegBin : public CBin
{
    Q_OBJECT

public:
    explicit CFFmpegBin(QObject* parent) : CBin(parent) {}
    QString GetBinName() const override;
};
