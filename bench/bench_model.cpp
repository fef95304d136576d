// The model's hot paths: converting a loaded bitmap into an exposure's plane
// (against a memcpy of the same output) and the exposure's picture for the
// screen. Argument: engine thread count.
#include "model/document_state.h"
#include "bench/bench_gui_main.h"
#include "engine/engine_init.h"
#include "model/bitmap_conversion.h"
#include "model/exposure.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;  // 24 megapixels

// Fills the bitmap with a repeating byte ramp that wraps at 256: byte 8 is 248, byte 9 is 279 -
// 256 = 23. The caller owns the bitmap and must unload it.
FIBITMAP* makeBitmap(FREE_IMAGE_TYPE type, int bpp)
{
    FIBITMAP* bitmap = FreeImage_AllocateT(type, kWidth, kHeight, bpp);
    BYTE* bits = FreeImage_GetBits(bitmap);
    // The pitch is the length of a row in bytes with its alignment padding, so the fill covers
    // whole rows whatever the pixel type.
    const size_t bytes = size_t(FreeImage_GetPitch(bitmap)) * kHeight;
    for (size_t i = 0; i < bytes; ++i)
        bits[i] = BYTE(i * 31);
    return bitmap;
}

// Bitmap and plane are made before the loop, so only the conversion is timed. The plane holds
// three 16-bit values a pixel for both input types.
void convert(benchmark::State& state, FREE_IMAGE_TYPE type, int bpp)
{
    MP_Init("", int(state.range(0)), 1920, 1080);
    FIBITMAP* bitmap = makeBitmap(type, bpp);
    std::vector<uint16_t> plane(size_t(kWidth) * kHeight * 3);
    for (auto _ : state) {
        ConvertFiBitmapToRGB48(bitmap, plane.data(), true);
        benchmark::DoNotOptimize(plane.data());
    }
    // Counts output bytes, 6000 x 4000 x 3 x 2 = 144,000,000 an iteration, even where the 24-bit
    // input is half that size. This keeps the rate comparable with the memcpy.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(plane.size() * 2));
    FreeImage_Unload(bitmap);
}

void BM_Convert8Bit(benchmark::State& state) { convert(state, FIT_BITMAP, 24); }
void BM_Convert16Bit(benchmark::State& state) { convert(state, FIT_RGB16, 48); }

// The reference: copying the conversion's output once.
void BM_MemcpyOfOutput(benchmark::State& state)
{
    std::vector<uint16_t> from(size_t(kWidth) * kHeight * 3, 1);
    // Both vectors are written on construction, so no first-touch page faults fall into the timed
    // copies.
    std::vector<uint16_t> to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * 2);
        benchmark::DoNotOptimize(to.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(from.size() * 2));
}

void BM_GetPixmap(benchmark::State& state)
{
    MP_Init("", int(state.range(0)), 1920, 1080);
    // The document state is shared by the whole process, so this setting outlasts the benchmark.
    CDocumentState::Instance().m_bPreviewMode = false;
    CExposure exposure;
    exposure.m_iWidth = 3840;
    exposure.m_iHeight = 2160;
    exposure.m_iPreviewWidth = 1280;
    exposure.m_iPreviewHeight = 720;
    if (!exposure.AllocateMemory()) {
        state.SkipWithError("no memory");
        return;
    }
    for (size_t i = 0; i < size_t(3840) * 2160 * 3; ++i)
        exposure.m_pRGB[i] = uint16_t(i * 17);
    for (auto _ : state) {
        // The pixmap dies at the end of each iteration, so its creation and its release are both
        // timed.
        QPixmap pixmap = exposure.GetPixmap(1920, 1080);
        benchmark::DoNotOptimize(pixmap);
    }
}

}  // namespace

BENCHMARK(BM_Convert8Bit)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Convert16Bit)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MemcpyOfOutput)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GetPixmap)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) { return RunBenchmarksInApplication(argc, argv); }
