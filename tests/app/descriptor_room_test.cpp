// A start allowed few open files: it raises its own limit where the system
// lets it, and else says so and ends, rather than being ended by the toolkit
// without a word.

#include "tests/app/program_process.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>

#include <sys/resource.h>

namespace {

// The program started with that limit of open files; its output up to the
// text, or to its end.
struct SLimitedStart {
    bool ended = false;
    QProcess::ExitStatus status = QProcess::NormalExit;
    int exitCode = -1;
    QString output;
    QString errors;
};

SLimitedStart startWithDescriptorLimit(const ProgramEnvironment& env, const QStringList& arguments, rlim_t soft,
                                       rlim_t hard, const QString& awaited)
{
    QProcess process;
    process.setProcessEnvironment(env.environment());
    process.setChildProcessModifier([soft, hard] {
        const rlimit limit{soft, hard};
        ::setrlimit(RLIMIT_NOFILE, &limit);
    });
    process.start(kProgram, arguments);
    SLimitedStart start;
    QDeadlineTimer deadline(kProcessTimeoutMs);
    while (!start.output.contains(awaited) && process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        process.waitForReadyRead(100);
        start.output += QString::fromUtf8(process.readAllStandardOutput());
    }
    start.ended = process.state() == QProcess::NotRunning;
    if (!start.ended) {
        process.kill();
        process.waitForFinished(kProcessTimeoutMs);
    }
    start.status = process.exitStatus();
    start.exitCode = process.exitCode();
    start.output += QString::fromUtf8(process.readAllStandardOutput());
    start.errors = QString::fromUtf8(process.readAllStandardError());
    return start;
}

TEST(DescriptorRoom, AStartAllowedTooFewOpenFilesRaisesItsLimitOrSaysSo)
{
    ProgramEnvironment env;
    const QString picture = env.root() + "/good.jpg";
    QImage image(64, 48, QImage::Format_RGB888);
    image.fill(Qt::darkBlue);
    ASSERT_TRUE(image.save(picture, "JPEG"));
    rlimit own {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &own), 0);
    const rlim_t room = own.rlim_max == RLIM_INFINITY ? rlim_t(4096) : std::min<rlim_t>(own.rlim_max, 4096);
    ASSERT_GE(room, rlim_t(64));
    const QString loaded = "Load: " + picture + "\n";

    // Sixteen, but the system lets it take more: it takes them and works.
    const SLimitedStart raised = startWithDescriptorLimit(env, {picture}, 16, room, loaded);
    EXPECT_FALSE(raised.ended) << raised.output.toStdString() << raised.errors.toStdString();
    EXPECT_TRUE(raised.output.contains(loaded)) << raised.output.toStdString() << raised.errors.toStdString();

    // Sixteen at most.
    const SLimitedStart refused = startWithDescriptorLimit(env, {picture}, 16, 16, loaded);
    EXPECT_TRUE(refused.ended);
    EXPECT_EQ(refused.status, QProcess::NormalExit) << refused.errors.toStdString();
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.errors.contains("Quorvel needs at least 64 open files and may open only 16 (ulimit -n)"))
        << refused.errors.toStdString();
    EXPECT_FALSE(refused.output.contains("Startup-Time")) << refused.output.toStdString();
}

}  // namespace
