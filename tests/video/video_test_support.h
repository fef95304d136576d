#pragma once

// Shared pieces of the video tests: a fixture that gives every test its own
// temporary folder (TMPDIR) and an initialised engine, tiny clips made by
// ffmpeg itself, and the captured log lines of a call.

#include "engine/engine_init.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace videotest {

// Encoder arguments under which x264 writes the same bytes on every
// processor and core count: left alone, it picks some algorithms by the
// instruction sets it finds and its frame threads change the stream.
inline const char* const kMachineIndependentX264Params = "cpu-independent=1:threads=1";

inline QStringList MachineIndependentX264()
{
    return {"-c:v", "libx264", "-x264-params", kMachineIndependentX264Params};
}

// Runs ffmpeg with the arguments (no shell); true when it ended well. An
// x264 encode the arguments leave to its defaults gets the machine-independent
// parameters, so no clip a test makes depends on the processor.
inline bool RunFFmpeg(QStringList arguments)
{
    const qsizetype x264 = arguments.indexOf("libx264");
    if (x264 > 0 && !arguments.contains("-x264-params"))
        arguments = arguments.mid(0, x264 + 1) + QStringList{"-x264-params", kMachineIndependentX264Params}
                    + arguments.mid(x264 + 1);
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start("ffmpeg", QStringList{"-hide_banner", "-nostdin", "-loglevel", "error", "-y"} + arguments);
    if (!process.waitForStarted(-1) || !process.waitForFinished(-1))
        return false;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << "ffmpeg failed: " << process.readAll().toStdString();
        return false;
    }
    return true;
}

// The test pattern clip: 320x180 at 25 fps for 3 s unless told otherwise,
// H.264 in the container of the path's extension, plus the extra output
// arguments (codecs, metadata) before the path. Its bytes do not depend on
// the machine that makes it.
inline QString MakeClip(const QString& path, const QStringList& extra = {}, const QString& rate = "25",
                        const QString& seconds = "3", const QString& size = "320x180")
{
    const QStringList arguments = QStringList{"-f", "lavfi", "-i",
                                              QString("testsrc2=size=%1:rate=%2").arg(size, rate), "-t", seconds}
        + MachineIndependentX264() + QStringList{"-pix_fmt", "yuv420p"} + extra + QStringList{path};
    EXPECT_TRUE(RunFFmpeg(arguments)) << path.toStdString();
    return path;
}

// Lines written to standard output while `run` ran.
template <typename Run>
QStringList CaptureLog(Run run)
{
    testing::internal::CaptureStdout();
    run();
    const QString text = QString::fromStdString(testing::internal::GetCapturedStdout());
    return text.split('\n', Qt::SkipEmptyParts);
}

// Sets an environment variable for the lifetime of the object.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, const QByteArray& value) : m_name(name), m_had(qEnvironmentVariableIsSet(name))
    {
        m_old = qgetenv(name);
        qputenv(name, value);
    }
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// Every test runs in its own temporary folder, which is also its TMPDIR,
// so probe results never carry over from one test to the next.
class VideoTest : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_Init("", 2, 1920, 1080);
        m_dir = std::make_unique<QTemporaryDir>(testsupport::tempDir() + "/video-XXXXXX");
        ASSERT_TRUE(m_dir->isValid());
        m_tmp = std::make_unique<ScopedEnv>("TMPDIR", QFile::encodeName(m_dir->path() + "/tmp"));
        QDir().mkpath(m_dir->path() + "/tmp");
        QDir().mkpath(m_dir->path() + "/work");
    }
    void TearDown() override
    {
        m_tmp.reset();
        m_dir.reset();
    }

    // A folder for videos and outputs.
    QString Work() const { return m_dir->path() + "/work"; }
    QString Tmp() const { return m_dir->path() + "/tmp"; }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScopedEnv> m_tmp;
};

}  // namespace videotest
