// Every system preset the program ships, run as the presets dock runs it: it
// loads against the effect catalogue, its chain changes a photograph-like
// picture with no failing pass, and the result does not depend on the
// thread count.

#include "postprocessing/post_processing.h"

#include "engine/settings.h"
#include "tests/support/model_test_support.h"
#include "tests/support/photo_scene.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QXmlStreamReader>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const QString kSystemPresetFolder = QStringLiteral(QUORVEL_SOURCE_DIR "/data/settings");

std::vector<std::string> systemPresetFiles()
{
    std::vector<std::string> files;
    for (const QString& file : QDir(kSystemPresetFolder).entryList({"quorvelpp_v2_*.ini"}, QDir::Files, QDir::Name))
        files.push_back(file.toStdString());
    return files;
}

// The kernel names the post-processing dock accepts from the built-in effect
// catalogue (shown, of a version up to 2): a preset naming any other effect
// is marked failed in the presets dock.
QSet<QString> catalogueKernels()
{
    QSet<QString> kernels;
    QFile file(QUORVEL_SOURCE_DIR "/resources/operators/PPOperators.xml");
    if (!file.open(QIODevice::ReadOnly))
        return kernels;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("operator"))
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (attributes.value("visible") == QLatin1String("1") && attributes.value("version").toInt() <= 2)
            kernels.insert(attributes.value("kernel").toString());
    }
    return kernels;
}

// Share of the samples that moved by more than an 8-bit step.
double visiblyChanged(const std::vector<uint16_t>& before, const std::vector<uint16_t>& after)
{
    size_t moved = 0;
    for (size_t i = 0; i < before.size() && i < after.size(); ++i)
        moved += std::abs(int(before[i]) - int(after[i])) > 256;
    return before.empty() ? 0.0 : double(moved) / double(before.size());
}

struct SPresetRun {
    bool loaded = false;
    std::vector<uint16_t> result;
    std::string log;  // the engine's pass lines, ",Err:<code>" each
};

class SystemPreset : public modeltest::ModelTest, public testing::WithParamInterface<std::string>
{
protected:
    static constexpr int kWidth = 120;
    static constexpr int kHeight = 80;

    void TearDown() override
    {
        CPostProcessing::FreeDisplayBuffers();
        CPostProcessing::SetEffectKernelCheck(nullptr);
        MP_UI_SetDebugOutput(0);
    }

    SPresetRun run(const std::vector<uint16_t>& picture, int threads)
    {
        MP_UI_SetDebugOutput(0);
        MP_Init("", threads, 1920, 1080);
        MP_UI_SetDebugOutput(1);
        const QSet<QString> kernels = catalogueKernels();
        CPostProcessing::SetEffectKernelCheck([kernels](const QString& kernel) { return kernels.contains(kernel); });
        SPresetRun run;
        CPostProcessing chain;
        chain.SetFilePath(kSystemPresetFolder + "/" + QString::fromStdString(GetParam()));
        testing::internal::CaptureStdout();
        run.loaded = chain.LoadPreset();
        EXPECT_TRUE(CPostProcessing::PrepareDisplayBuffer(picture.data(), kWidth, kHeight, 0, 0, false));
        chain.Process(kWidth, kHeight, false);
        run.log = testing::internal::GetCapturedStdout();
        const uint16_t* buffer = CPostProcessing::GetDisplayBuffer();
        if (buffer)
            run.result.assign(buffer, buffer + size_t(kWidth) * kHeight * 3);
        return run;
    }
};

TEST_P(SystemPreset, ChangesAPhotographTheSameWayOnOneAndEightThreads)
{
    const std::vector<uint16_t> picture = photoscene::PhotoScene(kWidth, kHeight);
    const SPresetRun single = run(picture, 1);
    const SPresetRun eight = run(picture, 8);

    EXPECT_TRUE(single.loaded) << single.log;
    EXPECT_EQ(single.log.find("Missing Effect"), std::string::npos) << single.log;
    EXPECT_NE(single.log.find(",Err:"), std::string::npos) << "no pass ran:\n" << single.log;
    for (size_t at = single.log.find(",Err:"); at != std::string::npos; at = single.log.find(",Err:", at + 1))
        EXPECT_EQ(single.log.compare(at, 7, ",Err:0\n"), 0) << single.log;

    ASSERT_EQ(single.result.size(), picture.size());
    EXPECT_GT(visiblyChanged(picture, single.result), 0.1) << "the picture stays as it was";
    EXPECT_TRUE(eight.result == single.result) << "the result depends on the thread count";
}

std::string presetTestName(const testing::TestParamInfo<std::string>& info)
{
    return QString::fromStdString(info.param).remove("quorvelpp_v2_").remove(".ini").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shipped, SystemPreset, testing::ValuesIn(systemPresetFiles()), presetTestName);

}  // namespace
