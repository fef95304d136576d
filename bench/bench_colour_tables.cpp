// Colour tables and hue operators on a 3840 x 2160 frame of 48-bit noise:
//   BM_LUTtoImage   a 17-point 3D table applied in place (trilinear) beside
//                   BM_FfmpegLut3d, ffmpeg's lut3d filter (trilinear,
//                   gbrp16le) with the same table on the same frame: the
//                   time of a run over several frames less that of the same
//                   run through the null filter, a frame;
//   BM_HSL          the hue/saturation/value operator beside
//                   BM_OpenCVHSVRoundTrip (cvtColor to HSV and back on a float
//                   copy of the frame);
//   BM_GammaColor   per-channel gamma beside BM_FrameCopy.
// The argument is the engine thread count (OpenCV's too).
#include "bench/bench_frame.h"
#include "engine/engine_init.h"
#include "engine/operators/colour/colour_lut3d.h"
#include "engine/operators/colour/hsl_operators.h"
#include "engine/operators/colour/tonal_colour.h"
#include "engine/params.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#ifdef QUORVEL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <cstdio>
#include <cstring>
#include <vector>

using namespace benchframe;

namespace {

MP_Params blankParams(int blendRow)
{
    MP_Params params;
    std::memset(&params, 0, sizeof params);
    params.lumr = 0.299f;
    params.lumg = 0.587f;
    params.lumb = 0.114f;
    params.p[blendRow][1] = 100.0f;
    return params;
}

// A graded 17-point table: every entry moved off its grid colour.
std::vector<float> gradedTable()
{
    std::vector<float> table(17 * 17 * 17 * 3);
    for (size_t i = 0; i < table.size(); i += 3) {
        const int e = (int)(i / 3);
        table[i] = 0.9f * (float)(e % 17) / 16.0f + 0.05f;
        table[i + 1] = (float)(e / 17 % 17) / 16.0f;
        table[i + 2] = 0.8f * (float)(e / 289) / 16.0f + 0.1f;
    }
    return table;
}

void BM_LUTtoImage(benchmark::State& state)
{
    MP_Init("", (int)state.range(0), 1920, 1080);
    const std::vector<float> table = gradedTable();
    Frame& f = frame();
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(f.copy.data(), f.pixels.data(), f.pixels.size() * sizeof(uint16_t));
        state.ResumeTiming();
        MP_calcLUTtoImage(kWidth, kHeight, 17, table.data(), 0, f.copy.data());
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
    MP_Release();
}

// ---- ffmpeg's lut3d ---------------------------------------------------------

constexpr int kFfmpegFrames = 12;

// The frame as one gbrp16le picture: the green, blue and red planes.
bool writePlanarFrame(const QString& path)
{
    const Frame& f = frame();
    const size_t pixels = (size_t)kWidth * kHeight;
    std::vector<uint16_t> planes(pixels * 3);
    const int channelOfPlane[3] = {1, 2, 0};
    for (int plane = 0; plane < 3; ++plane)
        for (size_t i = 0; i < pixels; ++i)
            planes[plane * pixels + i] = f.pixels[3 * i + channelOfPlane[plane]];
    QFile file(path);
    const qint64 bytes = (qint64)(planes.size() * sizeof(uint16_t));
    return file.open(QIODevice::WriteOnly) &&
           file.write(reinterpret_cast<const char*>(planes.data()), bytes) == bytes;
}

// The table as a .cube file: red fastest, as the engine's table is laid out.
bool writeCube(const QString& path, const std::vector<float>& table, int n)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    file.write(QByteArray("LUT_3D_SIZE ") + QByteArray::number(n) + "\n");
    char line[96];
    for (size_t i = 0; i < table.size(); i += 3) {
        std::snprintf(line, sizeof line, "%.9g %.9g %.9g\n", table[i], table[i + 1], table[i + 2]);
        file.write(line);
    }
    return true;
}

// Wall seconds of one ffmpeg run over the frame, looped kFfmpegFrames times,
// through `filter`; negative when ffmpeg fails.
double ffmpegSeconds(const QString& input, const QString& filter, int threads)
{
    const QStringList arguments = {
        "-hide_banner", "-nostdin", "-v", "error", "-filter_threads", QString::number(threads),
        "-f", "rawvideo", "-pix_fmt", "gbrp16le", "-s", QString("%1x%2").arg(kWidth).arg(kHeight),
        "-stream_loop", QString::number(kFfmpegFrames - 1), "-i", input, "-vf", filter, "-f", "null", "-"};
    QProcess process;
    QElapsedTimer clock;
    clock.start();
    process.start("ffmpeg", arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return -1.0;
    return (double)clock.nsecsElapsed() * 1e-9;
}

void BM_FfmpegLut3d(benchmark::State& state)
{
    const int threads = (int)state.range(0);
    QTemporaryDir folder(QDir::tempPath() + "/bench-lut3d-XXXXXX");
    const QString input = folder.filePath("in.raw");
    const QString cube = folder.filePath("t.cube");
    if (!folder.isValid() || !writePlanarFrame(input) || !writeCube(cube, gradedTable(), 17)) {
        state.SkipWithError("cannot write the input files");
        return;
    }
    const QString lut = "lut3d=file=" + cube + ":interp=trilinear";
    for (auto _ : state) {
        const double withLut = ffmpegSeconds(input, lut, threads);
        const double plain = ffmpegSeconds(input, "null", threads);
        if (withLut < 0.0 || plain < 0.0) {
            state.SkipWithError("ffmpeg failed");
            return;
        }
        state.SetIterationTime((withLut - plain) / kFfmpegFrames);
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
}

void BM_HSL(benchmark::State& state)
{
    MP_Init("", (int)state.range(0), 1920, 1080);
    MP_Params base = blankParams(4);
    base.p[0][0] = 0.3f;
    base.p[1][0] = 0.6f;
    base.p[2][0] = 0.45f;
    for (int k = 0; k < 6; ++k) {
        base.p[3][2 * k] = 0.2f * (float)k;
        base.p[3][2 * k + 1] = 1.0f;
    }
    Frame& f = frame();
    for (auto _ : state) {
        MP_Params params = base;
        MP_calcPixelHSL(kWidth, kHeight, f.pixels.data(), f.copy.data(), 6, 6, &params);
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
    MP_Release();
}

void BM_GammaColor(benchmark::State& state)
{
    MP_Init("", (int)state.range(0), 1920, 1080);
    MP_Params base = blankParams(3);
    base.p[0][0] = 0.3f;
    base.p[1][0] = 0.5f;
    base.p[2][0] = 0.7f;
    Frame& f = frame();
    for (auto _ : state) {
        MP_Params params = base;
        MP_calcPixelGammaColor(kWidth, kHeight, f.pixels.data(), f.copy.data(), 6, 6, &params);
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
    MP_Release();
}

#ifdef QUORVEL_HAVE_OPENCV
// To HSV and back on a float copy of the frame (the copy made once).
void BM_OpenCVHSVRoundTrip(benchmark::State& state)
{
    cv::setNumThreads((int)state.range(0));
    Frame& f = frame();
    cv::Mat in(kHeight, kWidth, CV_16UC3, f.pixels.data());
    cv::Mat floats, hsv, back;
    in.convertTo(floats, CV_32FC3, 1.0 / 65535.0);
    for (auto _ : state) {
        cv::cvtColor(floats, hsv, cv::COLOR_RGB2HSV);
        cv::cvtColor(hsv, back, cv::COLOR_HSV2RGB);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
}
BENCHMARK(BM_OpenCVHSVRoundTrip)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace

BENCHMARK(BM_FrameCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LUTtoImage)->Arg(8)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FfmpegLut3d)->Arg(8)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_HSL)->Arg(8)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GammaColor)->Arg(8)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
