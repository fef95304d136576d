// The browser's 8-bit pictures: the high byte of every channel, and a
// picture past the run's memory budget is one the browser does not get.

#include "gui/docks/presets/preset_browser_pictures.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(PresetBrowserPictures, HighByteOfEveryChannel)
{
    const std::vector<uint16_t> image = {0, 255, 256, 32767, 32768, 65535};  // two pixels
    CPresetBrowserPictures pictures(1 << 20);
    const uint8_t* picture = pictures.Add(image.data(), 2, 1);
    ASSERT_NE(picture, nullptr);
    const uint8_t expected[] = {0, 0, 1, 127, 128, 255};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(picture[i], expected[i]) << i;
}

TEST(PresetBrowserPictures, PicturesPastTheBudgetAreNotMade)
{
    const std::vector<uint16_t> image(4 * 3 * 3, 0x8000);  // 4 x 3 pixels: 36 bytes a picture
    CPresetBrowserPictures pictures(80);
    EXPECT_NE(pictures.Add(image.data(), 4, 3), nullptr);
    EXPECT_NE(pictures.Add(image.data(), 4, 3), nullptr);
    EXPECT_EQ(pictures.Add(image.data(), 4, 3), nullptr);
    // A smaller one still fits the rest of the budget.
    EXPECT_NE(pictures.Add(image.data(), 2, 1), nullptr);
    EXPECT_EQ(pictures.Add(nullptr, 4, 3), nullptr);
    EXPECT_EQ(pictures.Add(image.data(), 0, 3), nullptr);
    pictures.Clear();
    EXPECT_NE(pictures.Add(image.data(), 4, 3), nullptr);

    // A size whose bytes do not fit any budget is refused, not wrapped.
    CPresetBrowserPictures huge(UINT64_MAX / 2);
    EXPECT_EQ(huge.Add(image.data(), 1 << 30, 1 << 30), nullptr);
}

}  // namespace
