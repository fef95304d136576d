// Deghosting and merge rows at 8 engine threads: one deghost comparison of a
// 1600 x 1067 preview (the exposure's own bitmap, the block walk and the
// stamps on both maps) with the global and with the local bitmap builder,
// and the merge rows of a 6000 x 4000 record cut into 64 bands, run as job
// threads the way the HDR computation runs them. The maps are not reset
// between iterations (stamps only saturate); every comparison prints its
// deghost line.
#include "engine/alignment/deghosting.h"
#include "engine/alignment/merge_record.h"
#include "engine/engine_init.h"
#include "engine/filters/curve_tables_64k.h"
#include "engine/settings.h"
#include "model/alignment_thread.h"
#include "tests/engine/alignment/alignment_test_images.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kDeghostWidth = 1600;
constexpr int kDeghostHeight = 1067;
constexpr int kMergeWidth = 6000;
constexpr int kMergeHeight = 4000;

void deghostPreview(benchmark::State& state)
{
    MP_Init("", 8, 1920, 1080);
    MP_UI_SetDeGhostLocal(int(state.range(0)));
    MP_UI_SetDeGhostPanorama(0);
    using alignment_test::exposure;
    const std::vector<uint16_t> reference = exposure(kDeghostWidth, kDeghostHeight);
    // The same scene with a patch that moved 40 pixels.
    const std::vector<uint16_t> moved =
        exposure(kDeghostWidth, kDeghostHeight, [](float x, float y, float& sx, float& sy) {
            if (x > 600 && x < 800 && y > 400 && y < 600)
                sx = x + 40;
            sy = y;
        });
    std::vector<uint8_t> bitmap(size_t(kDeghostWidth) * kDeghostHeight);
    if (state.range(0))
        MP_CreateDeGhostLocalMTB(reference.data(), bitmap.data(), kDeghostWidth, kDeghostHeight, nullptr, nullptr);
    else
        MP_CreateDeGhostMTB(reference.data(), bitmap.data(), kDeghostWidth, kDeghostHeight, nullptr, nullptr);
    const float f = MP_UI_GetScalingFactor();
    const int fw = int(kDeghostWidth / f), fh = int(kDeghostHeight / f);
    std::vector<int16_t> previewMap(bitmap.size(), 0), fullMap(size_t(fw) * fh, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(MP_DeGhostExposure(kDeghostWidth, kDeghostHeight, fw, fh, moved.data(), bitmap.data(),
                                                    previewMap.data(), fullMap.data(), 0.5f));
    MP_UI_SetDeGhostLocal(1);
}
BENCHMARK(deghostPreview)->Arg(0)->Arg(1)->ArgNames({"local"})->Unit(benchmark::kMillisecond);

void mergeRowsInBands(benchmark::State& state)
{
    MP_Init("", 8, 1920, 1080);
    MP_MT_CalcSignedContrastLUT(0.5f);
    const size_t pixels = size_t(kMergeWidth) * kMergeHeight;
    std::vector<uint16_t> image(pixels * 3), weights(pixels), result(pixels * 3);
    std::vector<int16_t> ghosts(pixels);
    for (size_t i = 0; i < pixels; ++i) {
        image[i * 3] = uint16_t(i * 7);
        image[i * 3 + 1] = uint16_t(i * 11);
        image[i * 3 + 2] = uint16_t(i * 13);
        weights[i] = uint16_t(i * 5);
        ghosts[i] = int16_t(i * 3);
    }
    auto record = std::make_unique<SHDRMergeData>();
    std::memset(record.get(), 0, sizeof(SHDRMergeData));
    record->iWidth = kMergeWidth;
    record->iHeight = kMergeHeight;
    record->pExposureImage = image.data();
    record->pExposureWeightMap = weights.data();
    record->pExposureGhostMap = ghosts.data();
    record->pResultImage = result.data();
    for (auto _ : state) {
        CAlignmentThreadList list;
        for (int k = 0; k < 64; ++k) {
            CAlignmentThread* band = list.AddThread(7);
            band->m_pMergeRecord = record.get();
            band->m_iRowBegin = k * kMergeHeight / 64;
            band->m_iRowEnd = (k + 1) * kMergeHeight / 64;
        }
        list.RunAll();
        benchmark::DoNotOptimize(result.data());
    }
}
BENCHMARK(mergeRowsInBands)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
