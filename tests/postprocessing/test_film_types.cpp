// Film types: reading the catalogue and the passes the stage makes of one.

#include "postprocessing/film_types.h"
#include "postprocessing/post_processing.h"

#include "engine/params.h"
#include "engine/settings.h"
#include "tests/support/model_test_support.h"
#include "tests/support/test_support.h"

#include <QCoreApplication>
#include <QFile>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

TEST(FilmTypeCatalogue, TakesVisibleEntriesUpToVersion200AndListsSeparators)
{
    const QString path = testsupport::tempDir() + "/filmtypes.xml";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The entries sit on the edges of the rules. A missing version is accepted, visible has to be
    // "1" and not "true", version 200 is taken and 201 is not, and a white point that is no number
    // reads as 0.
    file.write("<any><group>"
               "<operator visible=\"1\" name=\"Kein\"/>"
               "<operator visible=\"1\" name=\"-- Separator --\"/>"
               "<operator visible=\"true\" name=\"Hidden\"/>"
               "<operator visible=\"1\" version=\"201\" name=\"Newer\"/>"
               "<operator visible=\"1\" version=\"1.5\" name=\"separator\" saturation=\"0.7\" whitepoint=\"x\"/>"
               "<operator visible=\"1\" version=\"200\" name=\"Grain\" grainsize=\"0.25\"/>"
               "</group></any>");
    // Closing writes out what is still buffered, before the reader opens the same path.
    file.close();

    testing::internal::CaptureStdout();
    const SFilmTypeCatalogue catalogue = ReadFilmTypeCatalogue(path);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "filmtypes: Kein, -- Separator --, separator, Grain, \n");
    // A separator takes a place in the list but no row in the table. Ids count table rows, so the
    // third item has id 1 and the fourth id 2.
    ASSERT_EQ(catalogue.items.size(), 4);
    EXPECT_TRUE(catalogue.items[1].separator);
    EXPECT_FALSE(catalogue.items[2].separator);  // the word is case-sensitive
    EXPECT_EQ(catalogue.items[2].id, 1);
    EXPECT_EQ(catalogue.items[3].id, 2);
    ASSERT_EQ(catalogue.table.size(), 3);
    EXPECT_EQ(catalogue.table[1].values[SFilmType::Saturation], 0.7f);
    EXPECT_EQ(catalogue.table[1].values[SFilmType::WhitePoint], 0.0f);
    EXPECT_EQ(catalogue.table[2].values[SFilmType::GrainSize], 0.25f);
}

TEST(FilmTypeCatalogue, ShippedCatalogueReadsCleanly)
{
    const QString path = QCoreApplication::applicationDirPath() + "/../program/settings/filmtypes_quorvel.xml";
    testing::internal::CaptureStdout();
    const SFilmTypeCatalogue catalogue = ReadFilmTypeCatalogue(path);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
    // A lower bound, so the catalogue can grow without touching the test, while a file that yields
    // no entries still fails it.
    EXPECT_GE(catalogue.table.size(), 4);
}

// The dock's film-type controls and table, as the stage sees them.
class FilmTypeHost : public IPostProcessingHost
{
public:
    // The host is a static pointer of the stage, so one instance at a time can serve it. The
    // destructor clears the pointer before the object is gone.
    FilmTypeHost() { CPostProcessing::SetHost(this); }
    ~FilmTypeHost() override { CPostProcessing::SetHost(nullptr); }
    bool ReadFilmTypeControls(int* id, float* strength, float* grain) override
    {
        *id = this->id;
        *strength = this->strength;
        *grain = this->grain;
        return true;
    }
    // Only index 1 has a film type; any other index gets null.
    const SFilmType* FilmType(int index) override { return index == 1 ? &filmType : nullptr; }
    int id = 1;
    float strength = 1.0f;
    float grain = 0.0f;
    SFilmType filmType = neutral();

    // The values at which no pass runs, so each test changes just what it wants to see. Neutral is
    // not zero everywhere: the middle is 0.5 for most controls, 0.36 for the temperature and 1 for
    // the white point.
    static SFilmType neutral()
    {
        SFilmType f;
        for (int k : {SFilmType::Brightness, SFilmType::Contrast, SFilmType::Saturation})
            f.values[k] = 0.5f;
        // Relies on the palette entries lying next to each other in the enum, from red to magenta.
        for (int k = SFilmType::PaletteRed; k <= SFilmType::PaletteMagenta; ++k)
            f.values[k] = 0.5f;
        f.values[SFilmType::Temperature] = 0.36f;
        f.values[SFilmType::WhitePoint] = 1.0f;
        return f;
    }
};

// Records the passes the stage makes, in order. A pass that occurs twice appears twice in names,
// but rows keeps only the parameters of the last one.
class StagePasses : public IPostProcessingObserver
{
public:
    StagePasses() { CPostProcessing::SetObserver(this); }
    ~StagePasses() override { CPostProcessing::SetObserver(nullptr); }
    void Pass(const char* name, const MP_Params& params, bool upload, bool download) override
    {
        // Each pass has to bring its image in and take the result out again, as no pass here may
        // rely on data left by the one before.
        EXPECT_TRUE(upload && download) << name;
        // params is only borrowed for the call, so the whole table is copied. In the flat copy,
        // row r and column c are found at r * MP_MAX_PARAMETERSETS + c.
        rows[name] = std::vector<float>(&params.p[0][0], &params.p[0][0] + MP_MAX_PARAMETER * MP_MAX_PARAMETERSETS);
        names.push_back(name);
    }
    void Progress(float) override {}
    std::vector<std::string> names;
    std::map<std::string, std::vector<float>> rows;
};

class FilmTypeStage : public modeltest::ModelTest
{
protected:
    // Runs the stage once on an even grey image and returns the names of its passes. The settings
    // must be read first, since that step fetches the values from the host. The observer ends with
    // the call, so its rows are kept in lastPasses.
    std::vector<std::string> runStage()
    {
        StagePasses passes;
        std::vector<uint16_t> image(16 * 16 * 3, 30000);
        chain.ReadFilmTypeSettings();
        chain.ProcessFilmType(16, 16, false, image.data(), 16, 16);
        lastPasses = passes.rows;
        return passes.names;
    }
    FilmTypeHost host;
    CPostProcessing chain;
    std::map<std::string, std::vector<float>> lastPasses;
};

TEST_F(FilmTypeStage, NoFilmTypeRunsNothing)
{
    // Id 0 switches the stage off altogether: neither the grain control nor the changed saturation
    // may cause a pass.
    host.id = 0;
    host.grain = 0.5f;
    host.filmType.values[SFilmType::Saturation] = 0.9f;
    EXPECT_TRUE(runStage().empty());
}

TEST_F(FilmTypeStage, ZeroStrengthLeavesOnlyGrainAndBlackWhitePoint)
{
    // Strength 0 blends saturation, infrared, palette and sharpening back to neutral, so their
    // passes drop out. Grain and black point do not go through the blend.
    host.strength = 0.0f;
    host.grain = 0.3f;
    SFilmType& f = host.filmType;
    f.values[SFilmType::Saturation] = 0.9f;
    f.values[SFilmType::Infrared] = 0.6f;
    f.values[SFilmType::PaletteRed] = 0.9f;
    f.values[SFilmType::DenoiseSharp] = 0.4f;
    f.values[SFilmType::GrainSize] = 0.7f;
    f.values[SFilmType::BlackPoint] = 0.05f;
    EXPECT_EQ(runStage(), (std::vector<std::string>{"MP_calcPixelAddGrain", "MP_calcPixelmanualbwpoint"}));
    const std::vector<float>& grain = lastPasses["MP_calcPixelAddGrain"];
    // The amount comes from the host's grain control and the size from the film type, at its full
    // 0.7 despite the zero strength.
    EXPECT_EQ(grain[0], 0.3f);
    EXPECT_EQ(grain[MP_MAX_PARAMETERSETS], 0.7f);
    EXPECT_EQ(grain[3 * MP_MAX_PARAMETERSETS + 1], 100.0f);  // layer row after the curve
}

TEST_F(FilmTypeStage, BlendedValuesDriveTheirPasses)
{
    host.strength = 1.0f;
    // The sign chooses the pass and the size sets its amount: -0.4 runs the denoiser with 0.4.
    host.filmType.values[SFilmType::DenoiseSharp] = -0.4f;
    EXPECT_EQ(runStage(), (std::vector<std::string>{"MP_calcPixelDeNoiseAverage"}));
    EXPECT_NEAR(lastPasses["MP_calcPixelDeNoiseAverage"][0], 0.4f, 1e-6f);

    // Starts again from neutral, or the denoise pass would turn up in the next list as well.
    host.filmType = FilmTypeHost::neutral();
    host.strength = 0.5f;
    host.filmType.values[SFilmType::PaletteOrange] = 0.9f;
    EXPECT_EQ(runStage(), (std::vector<std::string>{"MP_calcPixelColorPalette"}));
    const std::vector<float>& palette = lastPasses["MP_calcPixelColorPalette"];
    // Half strength moves orange from 0.5 towards 0.9, to 0.7. The distance of 0.2 from the middle
    // is raised to 0.75, giving about 0.299, and 0.5 is added again.
    EXPECT_NEAR(palette[1 * MP_MAX_PARAMETERSETS], std::pow(0.2f, 0.75f) + 0.5f, 1e-6f);
    EXPECT_NEAR(palette[1 * MP_MAX_PARAMETERSETS], 0.799f, 0.001f);
    // Row 0 belongs to red, which was left alone and has to stay at the middle.
    EXPECT_EQ(palette[0], 0.5f);
    EXPECT_EQ(palette[8 * MP_MAX_PARAMETERSETS + 1], 100.0f);
}

TEST_F(FilmTypeStage, ChainRunsTheStageBeforeOrAfterItsOperators)
{
    // The saturation is the only change from neutral, so the stage adds exactly one pass whose
    // place can be compared with the operator's.
    host.filmType.values[SFilmType::Saturation] = 0.8f;
    for (int position : {0, 1}) {
        MP_UI_SetFilmTypPrePost(position);
        SPPOperator op;
        op.strKernel = "MP_calcPixelExposureValue";
        op.Parameters.resize(4);
        op.Parameters[0].pfValues[0] = 0.6f;
        op.Parameters[1].pfValues[0] = 0.5f;
        op.Parameters[2].pfValues[1] = 100.0f;
        // Replaces the list, so the operator of the first round is not run again in the second.
        chain.m_Operators = {op};
        std::vector<uint16_t> image(16 * 16 * 3, 30000);
        // Process gets sizes but no image, so it works on the display buffer prepared here.
        // Without that buffer the rest would prove nothing, hence ASSERT.
        ASSERT_TRUE(CPostProcessing::PrepareDisplayBuffer(image.data(), 16, 16, 0, 0, true));
        // Created after the buffer is prepared, so only the passes of Process are recorded.
        StagePasses passes;
        testing::internal::CaptureStdout();
        chain.Process(16, 16, true);
        testing::internal::GetCapturedStdout();
        const std::vector<std::string> expected =
            position == 0 ? std::vector<std::string>{"MP_calcPixelColorIntensity", "MP_calcPixelExposureValue"}
                          : std::vector<std::string>{"MP_calcPixelExposureValue", "MP_calcPixelColorIntensity"};
        EXPECT_EQ(passes.names, expected);
    }
    // The display buffers are static and do not go away with the chain.
    CPostProcessing::FreeDisplayBuffers();
}

}  // namespace
