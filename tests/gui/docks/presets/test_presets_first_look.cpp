// The look the presets dock applies unasked when a picture loads, with the
// system presets the program ships: a user who only enlarges a video gets
// frames close to the source.

#include "tests/gui/docks/presets/presets_dock_fixture.h"
#include "tests/support/look_measures.h"
#include "tests/support/photo_scene.h"

namespace {

class PresetsFirstLookTest : public PresetsDockTest
{
protected:
    static std::vector<uint16_t> apply(CPostProcessing* chain, const std::vector<uint16_t>& picture, int width,
                                       int height)
    {
        EXPECT_TRUE(CPostProcessing::PrepareDisplayBuffer(picture.data(), width, height, 0, 0, false));
        chain->Process(width, height, false);
        const uint16_t* buffer = CPostProcessing::GetDisplayBuffer();
        return buffer ? std::vector<uint16_t>(buffer, buffer + size_t(width) * height * 3) : picture;
    }
};

TEST_F(PresetsFirstLookTest, TheShippedFirstTileIsAMildLook)
{
    const QDir shipped(QUORVEL_SOURCE_DIR "/data/settings");
    for (const QString& file : shipped.entryList({"quorvelpp_v2_*.ini"}, QDir::Files))
        ASSERT_TRUE(QFile::copy(shipped.filePath(file), SystemFolder() + file));
    ConstructShowingADocument();

    const QList<int> highlighted = HighlightedTiles();
    ASSERT_EQ(highlighted.size(), 1);
    CPostProcessing* applied = Tiles()[highlighted.first()]->m_pPostProcessing;
    ASSERT_EQ(Window()->GetCurrentPostProcessing(), applied);

    const std::vector<uint16_t> photo = photoscene::PhotoScene(120, 80);
    const looks::Means before = looks::ChannelMeans(photo);
    const looks::Means after = looks::ChannelMeans(apply(applied, photo, 120, 80));
    const double tolerance = 0.03 * 65535.0;
    EXPECT_NEAR(after.r, before.r, tolerance);
    EXPECT_NEAR(after.g, before.g, tolerance);
    EXPECT_NEAR(after.b, before.b, tolerance);

    // A plain wall with video noise keeps its noise.
    const std::vector<uint16_t> wall = looks::NoisyFlatPatch(64, 64, 0.45f, 0.42f, 0.38f, 0.02f);
    const looks::Noise noisy = looks::NoiseOf(wall);
    const looks::Noise result = looks::NoiseOf(apply(applied, wall, 64, 64));
    EXPECT_LE(result.luma, 1.1 * noisy.luma);
    EXPECT_LE(result.chroma, 1.1 * noisy.chroma);
}

}  // namespace
