// The variant browser's frame with 512 variants of 320 x 180 on the view of
// a 1920 x 1080 screen (1728 x 864), and the benchmark window's tick without
// the effect time it books (copy, conversion, pixmap, page, speedometer).

#include "bench/bench_gui_main.h"
#include "engine/engine_init.h"
#include "gui/batch/benchmark_window.h"
#include "gui/windows/algorithm_browser.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace {

void BM_VariantBrowserFrame512(benchmark::State& state)
{
    MP_Init("", 0, 1920, 1080);
    HDRAlgorithmBrowser browser(nullptr);
    std::vector<std::vector<uint8_t>> pictures(512, std::vector<uint8_t>(size_t(320) * 180 * 3));
    QStringList names;
    for (int i = 0; i < 512; ++i) {
        for (size_t k = 0; k < pictures[size_t(i)].size(); ++k)
            pictures[size_t(i)][k] = uint8_t(k * 7 + i);
        browser.SetVariantImage(pictures[size_t(i)].data(), i, 320, 180);
        names << QString("Variante %1").arg(i + 1);
    }
    browser.SetVariantCount(512);
    browser.SetVariantNames(names);
    // Fully grown variants, as after the first half second.
    for (int frame = 0; frame < 600; ++frame)
        browser.calcView();
    for (auto _ : state)
        browser.calcView();
    state.counters["view_width"] = browser.ViewSize().width();
}
BENCHMARK(BM_VariantBrowserFrame512)->Unit(benchmark::kMillisecond);

void BM_BenchmarkTickOutsideBookedTime(benchmark::State& state)
{
    MP_Init("", 0, 1920, 1080);
    HDRBenchmarkWindow window(nullptr);
    window.show();
    window.done(0);  // the picture is loaded; the timer is not needed
    for (auto _ : state) {
        window.SetElapsedForTest(1000.0);
        const float booked = window.SummedMs(0);
        const auto start = std::chrono::steady_clock::now();
        window.calcView();
        const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(total - double(window.SummedMs(0) - booked) / 1000.0);
    }
}
BENCHMARK(BM_BenchmarkTickOutsideBookedTime)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksOnHdScreen<QApplication>(argc, argv, "bench_variant_browser");
}
