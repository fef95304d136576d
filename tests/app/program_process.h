#pragma once

// Runs the real program, or the test probe, as a process of its own: a fresh
// HOME, TMPDIR and XDG_RUNTIME_DIR, the offscreen platform on a 1920 x 1080
// screen and a fixed system locale.

#include "tests/support/test_support.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>
#include <memory>

inline constexpr int kProcessTimeoutMs = 120000;

// A plain picture for a start to load: one colour with a white block, so
// that two of them tell apart.
inline bool WriteStartPicture(const QString& path, QColor colour, QSize size = QSize(320, 200))
{
    QImage picture(size, QImage::Format_RGB888);
    picture.fill(colour);
    QPainter painter(&picture);
    painter.fillRect(size.width() / 8, size.height() * 3 / 20, size.width() * 3 / 8, size.height() * 9 / 20, Qt::white);
    painter.end();
    return picture.save(path);
}

// The built program.
inline const QString kProgram = QUORVEL_EXECUTABLE;
// The hand that reports and answers the program's message boxes
// (tests/app/box_hand): set as LD_PRELOAD for the start it is to serve.
inline const QString kBoxHand = QUORVEL_BOX_HAND;

class ProgramEnvironment
{
public:
    ProgramEnvironment() : m_root(testsupport::tempDir() + "/program-XXXXXX")
    {
        QDir root(m_root.path());
        root.mkpath("home");
        root.mkpath("tmp");
        root.mkpath("run");
        QFile::setPermissions(root.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile screen(root.filePath("screen.json"));
        screen.open(QIODevice::WriteOnly);
        screen.write(R"({"screens": [{"name": "main", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                     R"( "logicalDpiX": 96, "logicalDpiY": 96, "dpr": 1}]})");
        screen.close();

        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert("HOME", root.filePath("home"));
        m_environment.insert("TMPDIR", root.filePath("tmp"));
        m_environment.insert("XDG_RUNTIME_DIR", root.filePath("run"));
        m_environment.remove("XDG_CACHE_HOME");
        m_environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + root.filePath("screen.json"));
        m_environment.insert("LC_ALL", "C.UTF-8");
        m_environment.remove("LANG");
        m_environment.remove("LANGUAGE");
    }

    QString home() const { return m_root.path() + "/home"; }
    QString root() const { return m_root.path(); }
    QString userFile(const QString& name) const { return home() + "/Quorvel 1/" + name; }
    // Where the single-instance channel's lock and socket are: in the user's
    // cache folder, with or without a runtime folder.
    QString channelFolder() const { return home() + "/.cache/quorvel/instance"; }
    void set(const QString& name, const QString& value) { m_environment.insert(name, value); }
    void unset(const QString& name) { m_environment.remove(name); }
    const QProcessEnvironment& environment() const { return m_environment; }

    // For a start as `user` (root's way to be an ordinary user): the test's
    // folders above the environment let him through, and he owns the
    // environment's. False when a step failed.
    bool handTo(uid_t user) const
    {
        for (QString up = QFileInfo(root()).path(); up.startsWith(QFileInfo(testsupport::tempDir()).path());
             up = QFileInfo(up).path()) {
            struct stat status {};
            if (::stat(QFile::encodeName(up).constData(), &status) != 0 ||
                ::chmod(QFile::encodeName(up).constData(), (status.st_mode & 07777) | 0011) != 0)
                return false;
        }
        QDirIterator entries(root(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        QStringList owned{root()};
        while (entries.hasNext())
            owned << entries.next();
        for (const QString& entry : owned)
            if (::lchown(QFile::encodeName(entry).constData(), user, user) != 0)
                return false;
        return true;
    }

private:
    QTemporaryDir m_root;
    QProcessEnvironment m_environment;
};

inline QString ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

struct FinishedRun {
    int exitCode = -1;
    QString output;
    QString errors;
};

inline FinishedRun RunToEnd(const QString& program, const QStringList& arguments, const ProgramEnvironment& env,
                            const QString& workingDirectory = QString())
{
    QProcess process;
    process.setProcessEnvironment(env.environment());
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    const bool ended = process.waitForFinished(kProcessTimeoutMs) && process.exitStatus() == QProcess::NormalExit;
    return {ended ? process.exitCode() : -1, QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// A program that keeps running; what it prints is collected.
class RunningProgram
{
public:
    // `inChild` runs in the started process before the program does (after
    // the fork): system calls only, nothing that allocates.
    RunningProgram(const QString& program, const QStringList& arguments, const ProgramEnvironment& env,
                   const QString& workingDirectory = QString(), const std::function<void()>& inChild = {})
    {
        m_process.setProcessEnvironment(env.environment());
        if (inChild)
            m_process.setChildProcessModifier(inChild);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (!workingDirectory.isEmpty())
            m_process.setWorkingDirectory(workingDirectory);
        m_process.start(program, arguments);
    }
    ~RunningProgram() { kill(); }

    // Waits until the output holds the text (that many times); false when the
    // program ended or the time-out passed first.
    bool waitForOutput(const QString& text, int times = 1, int timeoutMs = kProcessTimeoutMs)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (m_output.count(text) < times) {
            if (deadline.hasExpired() || !m_process.waitForReadyRead(int(deadline.remainingTime())))
                return false;
            m_output += QString::fromUtf8(m_process.readAllStandardOutput());
        }
        return true;
    }
    // A line on the program's standard input.
    void tell(const QString& line) { m_process.write((line + '\n').toUtf8()); m_process.waitForBytesWritten(); }
    // Start-up is over once the time line follows the closed log.
    bool waitForStarted() { return waitForOutput("Startup-Time: "); }

    const QString& output() const { return m_output; }
    // Its exit code once it has ended normally; -1 else.
    int exitCode() const
    {
        return m_process.state() == QProcess::NotRunning && m_process.exitStatus() == QProcess::NormalExit
            ? m_process.exitCode()
            : -1;
    }
    qint64 processId() const { return m_process.processId(); }

    // True when the program ends within that time (0: has ended).
    bool endsWithin(int ms)
    {
        if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(ms))
            return false;
        m_output += QString::fromUtf8(m_process.readAllStandardOutput());
        return true;
    }

    void kill()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(kProcessTimeoutMs);
    }

private:
    QProcess m_process;
    QString m_output;
};
