// The probe program, run as a child process: with the real runtime, and with
// stand-in runtimes first on the library path.

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

// A finished run of the probe. exitCode is the child's own code only if it ended normally; a crash
// or a timeout gives -1. A test for non-zero accepts those too, so the output has to tell them
// apart.
struct ProbeRun {
    int exitCode;
    QString output;
};

// variant: a folder of stand-in runtimes, or empty for the installed runtime.
ProbeRun runProbe(const QString& variant, const QString& behaviour = QString())
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // An empty argument leaves the variable as this process inherited it. A given one replaces the
    // value in the child's copy only: variant standin gives a path ending in /standin.
    if (!variant.isEmpty())
        environment.insert("LD_LIBRARY_PATH", QStringLiteral(QUORVEL_FAKE_OPENCL_DIR "/") + variant);
    if (!behaviour.isEmpty())
        environment.insert("QUORVEL_FAKE_OPENCL", behaviour);
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(QStringLiteral(QUORVEL_OPENCLCHECK), QStringList());
    if (!probe.waitForFinished(120000)) {
        probe.kill();
        // kill does not wait for the end; this second wait lets the child go before the QProcess
        // object is destroyed.
        probe.waitForFinished();
        return {-1, QStringLiteral("timed out")};
    }
    return {probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1,
            QString::fromLocal8Bit(probe.readAll())};
}

}  // namespace

TEST(OpenCLCheck, FindsTheInstalledCpuDevice)
{
    const ProbeRun run = runProbe(QString());
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains("OpenCL.dll loaded"));
    EXPECT_TRUE(run.output.contains("usable OpenCL device: CPU"));
}

TEST(OpenCLCheck, FailsWithoutAUsableDevice)
{
    struct Case {
        const char* variant;
        const char* behaviour;
        const char* expectedLine;
    };
    // An empty behaviour sets no variable. The rows share the final message checked in the loop,
    // so expectedLine is what shows that the probe failed for the reason the row sets up.
    const Case cases[] = {
        {"absent", "", "OpenCL.dll could not be loaded"},
        {"missing", "", "ERROR checkFuncPtr: clFinish"},
        {"standin", "nodevice", "ERROR checkErr: clGetDeviceIDs, platforms"},
        {"standin", "v10", "OpenCL 1.0 Stand-in"},
        {"standin", "buildfail", "ERROR checkBuildErr: clBuildProgram (-11)"},
    };
    for (const Case& c : cases) {
        const ProbeRun run = runProbe(c.variant, c.behaviour);
        EXPECT_NE(run.exitCode, 0) << c.variant << " " << c.behaviour;
        EXPECT_TRUE(run.output.contains(c.expectedLine)) << c.variant << " " << c.behaviour << "\n"
                                                         << run.output.toStdString();
        EXPECT_TRUE(run.output.contains("no usable OpenCL device")) << c.variant << " " << c.behaviour;
    }
}
