// The pass's own RGB24 to 4:2:0 conversion against ffmpeg's, on flat colours
// and smooth gradients, where a different chroma filter cannot matter.

#include "tests/video/video_test_support.h"

#include "video/frame_yuv.h"

#include <cstdlib>
#include <vector>

using namespace videotest;

namespace {

// ffmpeg's own conversion of one RGB24 frame.
QByteArray ffmpegYuv420(const std::vector<unsigned char>& rgb, int width, int height)
{
    QProcess process;
    process.start("ffmpeg", {"-v", "error", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s",
                             QString("%1x%2").arg(width).arg(height), "-i", "-", "-f", "rawvideo", "-pix_fmt",
                             "yuv420p", "-"});
    process.waitForStarted(-1);
    process.write(reinterpret_cast<const char*>(rgb.data()), qint64(rgb.size()));
    process.closeWriteChannel();
    process.waitForFinished(-1);
    return process.readAllStandardOutput();
}

}  // namespace

TEST(FrameYuv, MatchesFfmpegOnFlatColoursAndGradients)
{
    const int width = 64;
    const int height = 48;
    ASSERT_EQ(Yuv420FrameBytes(width, height), size_t(width * height * 3 / 2));
    for (const auto& size : {std::pair{63, 48}, std::pair{64, 47}, std::pair{0, 2}})
        EXPECT_EQ(Yuv420FrameBytes(size.first, size.second), 0u) << size.first << "x" << size.second;

    // Top half: flat 16 x 24 patches of black, white, grey, the primaries and
    // an odd colour; bottom half: a gradient across both axes.
    const unsigned char patches[][3] = {{0, 0, 0}, {255, 255, 255}, {128, 128, 128}, {255, 0, 0},
                                        {0, 255, 0}, {0, 0, 255}, {200, 40, 90}, {17, 230, 140}};
    std::vector<unsigned char> rgb(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            unsigned char* p = &rgb[(size_t(y) * width + x) * 3];
            if (y < 24) {
                const unsigned char* c = patches[(x / 16) + 4 * (y / 12)];
                p[0] = c[0], p[1] = c[1], p[2] = c[2];
            } else {
                p[0] = static_cast<unsigned char>(x * 4);
                p[1] = static_cast<unsigned char>((y - 24) * 10);
                p[2] = static_cast<unsigned char>(255 - x * 2);
            }
        }
    }
    std::vector<unsigned char> ours(Yuv420FrameBytes(width, height));
    Rgb24ToYuv420(rgb.data(), width, height, ours.data());
    const QByteArray theirs = ffmpegYuv420(rgb, width, height);
    ASSERT_EQ(size_t(theirs.size()), ours.size());

    // Samples away from the patches' edges; the gradient's chroma may differ
    // by the filters' rounding.
    const auto compare = [&](size_t offset, int planeWidth, int x, int y, int tolerance, const char* plane) {
        const int a = ours[offset + size_t(y) * planeWidth + x];
        const int b = static_cast<unsigned char>(theirs[qsizetype(offset + size_t(y) * planeWidth + x)]);
        EXPECT_LE(std::abs(a - b), tolerance) << plane << " at " << x << "," << y << ": " << a << " vs " << b;
    };
    const size_t uOffset = size_t(width) * height;
    const size_t vOffset = uOffset + size_t(width / 2) * (height / 2);
    for (int patch = 0; patch < 8; ++patch) {
        const int x = (patch % 4) * 16 + 8;
        const int y = (patch / 4) * 12 + 6;
        compare(0, width, x, y, 1, "Y");
        compare(uOffset, width / 2, x / 2, y / 2, 1, "U");
        compare(vOffset, width / 2, x / 2, y / 2, 1, "V");
    }
    for (int y = 28; y < height - 4; y += 3) {
        for (int x = 4; x < width - 4; x += 5) {
            compare(0, width, x, y, 1, "Y");
            compare(uOffset, width / 2, x / 2, y / 2, 2, "U");
            compare(vOffset, width / 2, x / 2, y / 2, 2, "V");
        }
    }
}
