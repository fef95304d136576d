// The module's display buffers: fitting, copying, resampling, reuse and the
// out-of-memory path.

#include "postprocessing/post_processing.h"

#include "model/exposure.h"
#include "model/user_messages.h"
#include "tests/support/model_test_support.h"

#include <QImage>

#include <vector>

namespace {

// The sample index times 37 wraps at 65536: sample 1771 is 65527 and sample 1772 is 65564 - 65536
// = 28. Neighbouring samples differ, so a copy shifted by a sample or a row does not compare equal
// to its source.
std::vector<uint16_t> gradient(int width, int height)
{
    std::vector<uint16_t> rgb(size_t(width) * height * 3);
    for (size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = uint16_t(i * 37);
    return rgb;
}

// Installs itself as the receiver of user messages for as long as it lives and puts the previous
// receiver back on destruction. It must therefore be a local of the test, and nested recorders
// have to end in reverse order.
class MessageRecorder : public IUserMessages
{
public:
    MessageRecorder() { m_previous = SetUserMessages(this); }
    ~MessageRecorder() override { SetUserMessages(m_previous); }
    void SendMessage(uint32_t, const QString& text, int level) override { messages.append({text, level}); }
    QVector<QPair<QString, int>> messages;

private:
    IUserMessages* m_previous = nullptr;
};

// The display buffers are static to CPostProcessing and outlive a test. Freeing them after each
// test keeps a block of one test from being reused in the next.
class DisplayBuffers : public modeltest::ModelTest
{
protected:
    void TearDown() override { CPostProcessing::FreeDisplayBuffers(); }
};

TEST_F(DisplayBuffers, SourceIsFittedIntoTheBoxWithoutEnlarging)
{
    struct Case {
        int sourceWidth, sourceHeight, boxWidth, boxHeight, width, height;
    };
    // The smaller of the two side ratios decides: 4000x3000 in 200x200 gives min(0.05, 0.067), so
    // 200x150. A box of 0x0 sets no limit. In the last case the height would be 0.75 rows, and a
    // side must not fall below one pixel.
    const Case cases[] = {{4000, 3000, 200, 200, 200, 150},
                          {3000, 4000, 200, 200, 150, 200},
                          {100, 80, 200, 200, 100, 80},
                          {100, 80, 0, 0, 100, 80},
                          {4000, 3000, 1, 200, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sourceWidth << "x" << c.sourceHeight << " in " << c.boxWidth << "x"
                                        << c.boxHeight);
        const std::vector<uint16_t> source = gradient(c.sourceWidth, c.sourceHeight);
        // The primary and the secondary buffer go through the same fitting and must come out at
        // the same size.
        for (bool secondary : {false, true}) {
            ASSERT_TRUE(CPostProcessing::PrepareDisplayBuffer(source.data(), c.sourceWidth, c.sourceHeight,
                                                              c.boxWidth, c.boxHeight, secondary));
            const QPixmap pixmap = CPostProcessing::CreateDisplayPixmap(false, secondary);
            EXPECT_EQ(pixmap.size(), QSize(c.width, c.height));
        }
        int width = 0;
        int height = 0;
        CPostProcessing::GetDisplayBufferSize(&width, &height);
        EXPECT_EQ(QSize(width, height), QSize(c.width, c.height));
    }
}

TEST_F(DisplayBuffers, SameSizeReusesTheBlockAndCopiesAgain)
{
    std::vector<uint16_t> source = gradient(100, 80);
    ASSERT_TRUE(CPostProcessing::PrepareDisplayBuffer(source.data(), 100, 80, 200, 200, false));
    uint16_t* block = CPostProcessing::GetDisplayBuffer();
    EXPECT_EQ(std::vector<uint16_t>(block, block + source.size()), source);

    // No value equals its own inversion, because 65535 is odd. If the second call kept the old
    // contents, the final comparison would fail at the first sample.
    for (uint16_t& value : source)
        value = uint16_t(65535 - value);
    // The box is now 0x0 instead of 200x200, yet both leave 100x80 as it is. The resulting size
    // decides about reuse, not the box that was asked for.
    ASSERT_TRUE(CPostProcessing::PrepareDisplayBuffer(source.data(), 100, 80, 0, 0, false));
    EXPECT_EQ(CPostProcessing::GetDisplayBuffer(), block);
    EXPECT_EQ(std::vector<uint16_t>(block, block + source.size()), source);
}

TEST_F(DisplayBuffers, ReducedBufferHoldsTheResampledSource)
{
    // A flat source stays flat at any size.
    std::vector<uint16_t> source(size_t(4000) * 3000 * 3);
    // Three different channel values make a swapped or shifted channel show, which a grey source
    // would hide.
    for (size_t i = 0; i < source.size(); i += 3) {
        source[i] = 40000;
        source[i + 1] = 20000;
        source[i + 2] = 1000;
    }
    ASSERT_TRUE(CPostProcessing::PrepareDisplayBuffer(source.data(), 4000, 3000, 200, 200, false));
    const uint16_t* buffer = CPostProcessing::GetDisplayBuffer();
    // ASSERT stops at the first wrong sample; EXPECT could print up to 90,000 failures.
    for (int i = 0; i < 200 * 150; ++i) {
        ASSERT_EQ(buffer[i * 3], 40000);
        ASSERT_EQ(buffer[i * 3 + 1], 20000);
        ASSERT_EQ(buffer[i * 3 + 2], 1000);
    }
}

TEST_F(DisplayBuffers, FreeKeepsTheLastSize)
{
    const std::vector<uint16_t> source = gradient(64, 48);
    ASSERT_TRUE(CPostProcessing::PrepareDisplayBuffer(source.data(), 64, 48, 0, 0, false));
    // Only the pixels go: the buffer pointer becomes null while the size query still answers with
    // the last prepared size.
    CPostProcessing::FreeDisplayBuffers();
    EXPECT_EQ(CPostProcessing::GetDisplayBuffer(), nullptr);
    int width = 0;
    int height = 0;
    CPostProcessing::GetDisplayBufferSize(&width, &height);
    EXPECT_EQ(QSize(width, height), QSize(64, 48));
}

TEST_F(DisplayBuffers, PixmapSetsTheViewBackground)
{
    std::vector<uint16_t> source(size_t(64) * 48 * 3, 0);
    for (size_t i = 0; i < source.size(); i += 3)
        source[i] = 65535;  // pure red
    ASSERT_TRUE(CPostProcessing::PrepareDisplayBuffer(source.data(), 64, 48, 0, 0, false));

    // With true as the first argument the call also writes the picture's colour to the global
    // g_BorderColour; with false it writes the fixed grey 0x2E. The source has one colour, so the
    // corner stands for the whole picture.
    const QImage picture = CPostProcessing::CreateDisplayPixmap(true, false).toImage();
    const QColor corner = picture.pixelColor(0, 0);
    EXPECT_EQ(corner, QColor(255, 0, 0));
    EXPECT_EQ(g_BorderColour[0], corner.red());
    EXPECT_EQ(g_BorderColour[1], corner.green());
    EXPECT_EQ(g_BorderColour[2], corner.blue());

    CPostProcessing::CreateDisplayPixmap(false, false);
    EXPECT_EQ(g_BorderColour[0], 0x2E);
    EXPECT_EQ(g_BorderColour[1], 0x2E);
    EXPECT_EQ(g_BorderColour[2], 0x2E);

    // The call before left 0x2E here. Overwriting it proves that the histogram call sets the
    // background itself.
    g_BorderColour[0] = 1;
    const QPixmap histogram = CPostProcessing::CreateDisplayHistogramPixmap(500, 20, true, true, true, true, false);
    EXPECT_EQ(histogram.size(), QSize(64, 20));  // each side limited to the buffer's
    EXPECT_EQ(g_BorderColour[0], 0x2E);
}

TEST_F(DisplayBuffers, FailedAllocationReportsAndReturns)
{
    MessageRecorder recorder;
    const uint16_t pixel[3] = {1, 2, 3};
    // 200,000 x 200,000 pixels need 240 GB; the source is never read.
    EXPECT_FALSE(CPostProcessing::PrepareDisplayBuffer(pixel, 200000, 200000, 0, 0, false));
    EXPECT_EQ(CPostProcessing::GetDisplayBuffer(), nullptr);
    // ASSERT, because the next lines index the first message. Exactly one is expected, so a
    // failure must not be reported twice.
    ASSERT_EQ(recorder.messages.size(), 1);
    EXPECT_EQ(recorder.messages[0].first, "Es steht nicht genug Arbeitsspeicher zur Verfügung.");
    EXPECT_EQ(recorder.messages[0].second, 2);

    // The next run with a size that fits works again.
    const std::vector<uint16_t> source = gradient(8, 8);
    EXPECT_TRUE(CPostProcessing::PrepareDisplayBuffer(source.data(), 8, 8, 0, 0, false));
    EXPECT_NE(CPostProcessing::GetDisplayBuffer(), nullptr);
}

}  // namespace
