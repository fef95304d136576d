// Every system preset the program ships, run as the presets dock runs it: it
// loads against the effect catalogue, its chain changes a photograph-like
// picture with no failing pass, and the result does not depend on the
// thread count. The looks whose names promise something measurable keep it.

#include "postprocessing/post_processing.h"

#include "engine/settings.h"
#include "gui/docks/postprocessing/effect_acceptance.h"
#include "tests/support/look_measures.h"
#include "tests/support/model_test_support.h"
#include "tests/support/photo_scene.h"

#include <QDir>
#include <QSettings>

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
// catalogue, by the dock's own rule: a preset naming any other effect is
// marked failed in the presets dock.
QStringList catalogueKernels()
{
    bool opened = false;
    QStringList kernels;
    const SCatalogueDocument catalogue =
        ReadCatalogueFile(QUORVEL_SOURCE_DIR "/resources/operators/PPOperators.xml", "PPOperators.xml", &opened);
    for (const SCatalogueOperator& effect : catalogue.operators)
        AcceptCatalogueEffect(kernels, effect);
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
        const QStringList kernels = catalogueKernels();
        CPostProcessing::SetEffectKernelCheck(
            [kernels](const QString& kernel) { return EffectKernelAccepted(kernels, kernel); });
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

// What a look's name promises, measured on the photograph-like scene, on a
// dusk-blue picture, on plain walls with video noise (mild, and the heavy
// grain of a noisy video frame), on six saturated colour swatches and on
// brightly lit fur.
enum class EPromise { Warmer, GoldenNotHazy, Negative, NoNoiseRise, NoNewClipping };

struct SLookPromise {
    const char* name;
    EPromise promise;
};

struct SPicture {
    std::vector<uint16_t> rgb;
    int width;
    int height;
};

class SystemLook : public modeltest::ModelTest
{
protected:
    void SetUp() override
    {
        modeltest::ModelTest::SetUp();
        MP_UI_SetDebugOutput(0);
        const QStringList kernels = catalogueKernels();
        CPostProcessing::SetEffectKernelCheck(
            [kernels](const QString& kernel) { return EffectKernelAccepted(kernels, kernel); });
    }

    void TearDown() override
    {
        CPostProcessing::FreeDisplayBuffers();
        CPostProcessing::SetEffectKernelCheck(nullptr);
    }

    static QString fileOf(const QString& displayName)
    {
        for (const std::string& file : systemPresetFiles()) {
            const QString path = kSystemPresetFolder + "/" + QString::fromStdString(file);
            if (QSettings(path, QSettings::IniFormat).value("DisplayName").toString() == displayName)
                return path;
        }
        return {};
    }

    static std::vector<uint16_t> apply(const QString& path, const SPicture& picture)
    {
        CPostProcessing chain;
        chain.SetFilePath(path);
        EXPECT_TRUE(chain.LoadPreset()) << path.toStdString();
        EXPECT_TRUE(CPostProcessing::PrepareDisplayBuffer(picture.rgb.data(), picture.width, picture.height, 0, 0,
                                                          false));
        chain.Process(picture.width, picture.height, false);
        const uint16_t* buffer = CPostProcessing::GetDisplayBuffer();
        return buffer ? std::vector<uint16_t>(buffer, buffer + size_t(picture.width) * picture.height * 3)
                      : picture.rgb;
    }

    static SPicture scene() { return {photoscene::PhotoScene(120, 80), 120, 80}; }
    static SPicture duskBlue() { return {looks::NoisyFlatPatch(32, 32, 0.2f, 0.24f, 0.32f, 0.01f), 32, 32}; }
    static SPicture wall(float deviation)
    {
        return {looks::NoisyFlatPatch(64, 64, 0.45f, 0.42f, 0.38f, deviation), 64, 64};
    }
    // A cat's fur in the sun: light, warm and textured, close to white but not at it.
    static SPicture litFur() { return {looks::NoisyFlatPatch(48, 48, 0.86f, 0.66f, 0.46f, 0.03f), 48, 48}; }
};

TEST_F(SystemLook, LooksKeepWhatTheirNamesPromise)
{
    const SLookPromise promises[] = {
        {"Goldene Stunde", EPromise::Warmer},          {"Goldene Stunde", EPromise::GoldenNotHazy},
        {"Warmes Licht", EPromise::Warmer},            {"Farbnegativ", EPromise::Negative},
        {"Pop-Farben", EPromise::NoNoiseRise},         {"Farbsäume entfernen", EPromise::NoNoiseRise},
        {"Video entrauschen", EPromise::NoNoiseRise},  {"Video schärfen", EPromise::NoNoiseRise},
        {"Natürlich", EPromise::NoNewClipping},
    };
    for (const SLookPromise& look : promises) {
        SCOPED_TRACE(look.name);
        const QString path = fileOf(QString::fromUtf8(look.name));
        ASSERT_FALSE(path.isEmpty());
        switch (look.promise) {
        case EPromise::Warmer:
            // Red gains on blue on the scene and on a dusk-blue picture alike.
            for (const SPicture& picture : {scene(), duskBlue()}) {
                const looks::Means before = looks::ChannelMeans(picture.rgb);
                const looks::Means after = looks::ChannelMeans(apply(path, picture));
                EXPECT_GT(after.r - after.b, before.r - before.b + 0.01 * 65535.0);
            }
            break;
        case EPromise::GoldenNotHazy: {
            // Golden light, not a veil: the picture does not turn much lighter
            // and the scene keeps the strength of its colours (a plain
            // blue-grey that turns warmer must lose some).
            const SPicture photo = scene();
            const std::vector<uint16_t> after = apply(path, photo);
            EXPECT_GE(looks::MeanSaturation(after), looks::MeanSaturation(photo.rgb));
            EXPECT_LE(looks::MeanLuma(after), 1.1 * looks::MeanLuma(photo.rgb));
            const SPicture dusk = duskBlue();
            EXPECT_LE(looks::MeanLuma(apply(path, dusk)), 1.1 * looks::MeanLuma(dusk.rgb));
            break;
        }
        case EPromise::Negative: {
            const float swatches[][3] = {{0.8f, 0.2f, 0.2f}, {0.2f, 0.7f, 0.2f}, {0.2f, 0.3f, 0.8f},
                                         {0.8f, 0.7f, 0.2f}, {0.2f, 0.7f, 0.7f}, {0.7f, 0.2f, 0.7f}};
            for (const auto& colour : swatches) {
                const SPicture swatch{looks::NoisyFlatPatch(16, 16, colour[0], colour[1], colour[2], 0.0f), 16, 16};
                const looks::Means after = looks::ChannelMeans(apply(path, swatch));
                EXPECT_GT(looks::HueDistance(looks::Hue(colour[0], colour[1], colour[2]),
                                             looks::Hue(after.r, after.g, after.b)),
                          150.0);
            }
            // Dark turns light.
            const looks::Means after =
                looks::ChannelMeans(apply(path, {looks::NoisyFlatPatch(16, 16, 0.1f, 0.1f, 0.1f, 0.0f), 16, 16}));
            EXPECT_GT(after.g, 0.7 * 65535.0);
            break;
        }
        case EPromise::NoNoiseRise:
            // Mild video noise, and the heavy grain of a noisy frame: 8.8 steps
            // of 255 in each channel, and in the luminance.
            for (const float deviation : {0.02f, 8.8f / 255.0f, 13.0f / 255.0f}) {
                SCOPED_TRACE(deviation);
                const SPicture noisy = wall(deviation);
                const looks::Noise before = looks::NoiseOf(noisy.rgb);
                const looks::Noise after = looks::NoiseOf(apply(path, noisy));
                EXPECT_LE(after.luma, before.luma);
                EXPECT_LE(after.chroma, before.chroma);
            }
            break;
        case EPromise::NoNewClipping:
            for (const SPicture& picture : {scene(), litFur()}) {
                const std::vector<uint16_t> after = apply(path, picture);
                EXPECT_EQ(looks::NewlyClipped(picture.rgb, after), 0u);
                // Still a look: the colours move.
                EXPECT_GT(looks::MeanSaturation(after), looks::MeanSaturation(picture.rgb));
            }
            break;
        }
    }
}

}  // namespace
