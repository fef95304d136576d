// The two animated viewers. A panorama frame at 1,728 x 864 from a 7,680 x
// 3,840 picture, beside OpenCV's remap (nearest, maps made once outside the
// timing); and one sequence-player tick that renders the view, with the
// player at 80 % of a 1920 x 1080 screen over ten 1920 x 1080 images.
// Argument: engine thread count.
#include "engine/engine_init.h"
#include "engine/render/panorama_view.h"
#include "gui/widgets/widget_clock.h"
#include "gui/windows/sequence_player.h"
#include "model/sequence_source.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#ifdef QUORVEL_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#endif

namespace {

// The source is twice as wide as high, a full turn across and half a turn down; the divisions by 2
// pi and pi in the remap rely on that.
constexpr int kPanoSourceWidth = 7680;
constexpr int kPanoSourceHeight = 3840;
constexpr int kPanoViewWidth = 1728;
constexpr int kPanoViewHeight = 864;

const std::vector<uint16_t>& PanoramaSource()
{
    // Built on the first call and then kept, so the roughly 177 MB of pixels are filled once and
    // stay outside the timed loops.
    static const std::vector<uint16_t> source = [] {
        std::vector<uint16_t> pixels(size_t(kPanoSourceWidth) * kPanoSourceHeight * 3);
        // Keeps bits 16 to 31 of the product: index 1 gives 40503 and index 2 gives 15470, so
        // neighbouring values lie far apart.
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = uint16_t(i * 2654435761u >> 16);
        return pixels;
    }();
    return source;
}

void BM_PanoramaFrame(benchmark::State& state)
{
    MP_Init("", int(state.range(0)), 1920, 1080);
    const std::vector<uint16_t>& source = PanoramaSource();
    std::vector<uint32_t> view(size_t(kPanoViewWidth) * kPanoViewHeight);
    float yaw = -1.57f;
    for (auto _ : state) {
        MP_MT_RenderPanoramaView(yaw, 0.2f, 1.3f, kPanoViewWidth, kPanoViewHeight, kPanoViewWidth, kPanoSourceWidth,
                                 kPanoSourceHeight, source.data(), view.data());
        // A step of 0.001 rad is about 1.2 source columns (7680 / 6.283 * 0.001), so successive
        // frames do not repeat the same view.
        yaw += 0.001f;
        benchmark::DoNotOptimize(view.data());
    }
}

#ifdef QUORVEL_HAVE_OPENCV
// The same view by a remap over maps computed once: the lower bound of a
// nearest lookup per pixel.
void BM_PanoramaFrameOpenCVRemap(benchmark::State& state)
{
    cv::setNumThreads(int(state.range(0)));
    const std::vector<uint16_t>& pixels = PanoramaSource();
    // Wraps the shared pixels without copying them; the const_cast only satisfies the constructor,
    // since remap just reads its source.
    const cv::Mat source(kPanoSourceHeight, kPanoSourceWidth, CV_16UC3, const_cast<uint16_t*>(pixels.data()));
    cv::Mat mapX(kPanoViewHeight, kPanoViewWidth, CV_32FC1);
    cv::Mat mapY(kPanoViewHeight, kPanoViewWidth, CV_32FC1);
    const float yaw = -1.57f, pitch = 0.2f, zoom = 1.3f;
    // Each view pixel becomes a direction, is turned by pitch and then yaw, and ends as a source
    // position. The centre (i = 864, j = 432) starts as (0, 0, 0.7), gets a longitude near 0 and a
    // latitude of -0.2, and so reads about column 3839, row 2164.
    for (int j = 0; j < kPanoViewHeight; ++j)
        for (int i = 0; i < kPanoViewWidth; ++i) {
            // b covers two units and a only one because the view is twice as wide as high; both
            // then advance by 1 / 864 / zoom per pixel and nothing is stretched.
            const float b = (2.0f * i / kPanoViewWidth - 1.0f) / zoom;
            const float a = (float(j) / kPanoViewHeight - 0.5f) / zoom;
            const float x = b, y = -a, z = 0.7f;
            const float y1 = y * std::cos(pitch) - z * std::sin(pitch);
            const float z1 = y * std::sin(pitch) + z * std::cos(pitch);
            const float x2 = x * std::cos(yaw) - z1 * std::sin(yaw);
            const float z2 = x * std::sin(yaw) + z1 * std::cos(yaw);
            const float lon = std::atan2(z2, x2);
            // The rotations keep the length, so the unrotated vector can serve as the divisor.
            const float lat = std::asin(y1 / std::sqrt(x * x + y * y + z * z));
            // A longitude of -pi gives 7680, one past the last column, which BORDER_WRAP takes
            // back to column 0.
            mapX.at<float>(j, i) = (0.5f - lon / 6.2831853f) * kPanoSourceWidth;
            mapY.at<float>(j, i) = (0.5f - lat / 3.1415927f) * kPanoSourceHeight;
        }
    cv::Mat view;
    for (auto _ : state) {
        cv::remap(source, view, mapX, mapY, cv::INTER_NEAREST, cv::BORDER_WRAP);
        benchmark::DoNotOptimize(view.data);
    }
}
#endif

// Holds all images and maps in memory, so a tick never waits for a file. The buffers keep their
// size after the constructor, which keeps the returned pointers valid; indices are not checked and
// must be 0 to 9.
class BenchSequenceSource : public ISequenceSource
{
public:
    BenchSequenceSource() : m_Weight(size_t(1920) * 1080, 30000), m_Ghost(size_t(1920) * 1080, 0)
    {
        m_Data.resize(10);
        for (size_t k = 0; k < m_Data.size(); ++k) {
            m_Data[k].resize(size_t(1920) * 1080 * 3);
            for (size_t i = 0; i < m_Data[k].size(); ++i)
                m_Data[k][i] = uint16_t((i * 31 + k * 4099) & 0xFFFF);
        }
    }
    int GetImageCount() const override { return int(m_Data.size()); }
    int GetImageWidth() const override { return 1920; }
    int GetImageHeight() const override { return 1080; }
    const uint16_t* GetImageData(int index) const override { return m_Data[size_t(index)].data(); }
    const uint16_t* GetWeightMapData(int) const override { return m_Weight.data(); }
    const int16_t* GetGhostMapData(int) const override { return m_Ghost.data(); }
    QString GetFileName(int index) const override { return QString::number(index); }

private:
    std::vector<std::vector<uint16_t>> m_Data;
    std::vector<uint16_t> m_Weight;
    std::vector<int16_t> m_Ghost;
};

// The clock is passed as a plain function without state, so its time lives in a global. It carries
// on from one run to the next and never steps back.
double g_benchSequenceNow = 1.0;
double BenchSequenceClock()
{
    return g_benchSequenceNow;
}

// Every tick is 50 ms after the last, so each one renders the view.
void BM_SequencePlayerTick(benchmark::State& state)
{
    MP_Init("", int(state.range(0)), 1920, 1080);
    GUI::SetTestClock(&BenchSequenceClock);
    // Declared before the player, so it is destroyed after the player that was given its address.
    BenchSequenceSource source;
    CSequencePlayer player(nullptr);
    player.SetSource(&source);
    player.show();
    player.Timer()->stop();
    player.PlayButton()->click();
    for (auto _ : state) {
        g_benchSequenceNow += 50.0;
        player.OnTimer();
    }
    GUI::SetTestClock(nullptr);
}

}  // namespace

BENCHMARK(BM_PanoramaFrame)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
#ifdef QUORVEL_HAVE_OPENCV
BENCHMARK(BM_PanoramaFrameOpenCVRemap)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif
BENCHMARK(BM_SequencePlayerTick)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // Must come before QApplication, whose constructor picks the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
