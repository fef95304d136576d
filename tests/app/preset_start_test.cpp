// A user preset whose values lie far past their sliders: a start that loads a
// picture computes every tile's preview and must still answer later starts.

#include "tests/app/program_process.h"
#include "tests/support/plain_photo_file.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <FreeImage.h>

namespace {

// The shipped scatter preset with its passes and draws set to 99,999.999.
QByteArray scatterPresetPastItsSliders()
{
    const QString shipped = QFileInfo(kProgram).path() + "/settings/quorvelpp_v2_artistic_03.ini";
    QByteArray text = ReadFile(shipped).toUtf8();
    EXPECT_TRUE(text.contains("Kernel=MP_calcPixelDissolve")) << shipped.toStdString();
    const QByteArray passes = "Parameter_0\\pfValues\\1\\uiValue=";
    const QByteArray draws = "Parameter_1\\pfValues\\1\\uiValue=";
    for (const QByteArray& key : {passes, draws}) {
        const qsizetype at = text.indexOf(key);
        EXPECT_GE(at, 0) << key.constData();
        if (at < 0)
            continue;
        const qsizetype end = text.indexOf('\n', at);
        text.replace(at, end - at, key + "99999999");
    }
    return text;
}

TEST(PresetStart, AUserPresetPastItsSlidersLeavesAStartWithAPictureAnswering)
{
    ProgramEnvironment env;
    QDir().mkpath(env.userFile(""));
    QFile preset(env.userFile("quorvelpp_vu_000001.ini"));
    ASSERT_TRUE(preset.open(QIODevice::WriteOnly));
    preset.write(scatterPresetPastItsSliders());
    preset.close();
    const QString first = env.root() + "/first.png";
    const QString later = env.root() + "/later.png";
    WritePlainPhoto(first, FIF_PNG);
    WritePlainPhoto(later, FIF_PNG);

    RunningProgram program(kProgram, {first}, env);
    ASSERT_TRUE(program.waitForStarted()) << program.output().toStdString();
    ASSERT_TRUE(program.waitForOutput("Load: " + first + "\n")) << program.output().toStdString();
    // The presets are read while start-up output goes to its log.
    const QString log = ReadFile(env.userFile("startup.log"));
    EXPECT_TRUE(log.contains("values of MP_calcPixelDissolve Parameter_0 outside their range were clamped"))
        << log.toStdString();

    // The tiles' previews run one a timer tick; the shipped scatter preset
    // comes first, the user's copy last.
    EXPECT_TRUE(program.waitForOutput("MP_calcPixelDissolve/", 2)) << program.output().toStdString();
    // A window frozen in a preview would leave this start without an answer.
    const FinishedRun second = RunToEnd(kProgram, {later}, env);
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_TRUE(program.waitForOutput("Load: " + later + "\n")) << program.output().toStdString();
    EXPECT_FALSE(program.endsWithin(0));
}

}  // namespace
