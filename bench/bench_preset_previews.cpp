// The presets dock with the program's whole library of system presets on a
// 3000 x 2000 photograph in the real main window, 8 engine threads:
// BM_PresetPreviewPass is one background pass over every tile (from
// updateAllPreviews until the 20-ms timer has drawn the last tile);
// BM_PresetTilePreview/<file> is one tile's preview, the most a single timer
// tick holds the window; BM_PresetClick/<file> is a click on a tile, which
// runs the chain on the main view.
#include "bench/bench_window_start.h"
#include "gui/docks/presets/preset_group_box.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/mainwindow/main_window.h"
#include "postprocessing/post_processing.h"
#include "tests/support/photo_scene.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

namespace {

// The window belongs to the unique_ptr in main; this is a borrowed copy for the benchmark bodies,
// set before the first of them runs and dangling once main resets the window.
HDRMainWindow* g_presetWindow = nullptr;

// The search goes through the dock's whole widget tree, so tiles nested in inner containers are
// found too. The returned pointers are borrowed and hold only as long as those widgets live.
QList<HDRPresetGroupBox*> presetTiles()
{
    return g_presetWindow->GetPresetsDock()->findChildren<HDRPresetGroupBox*>();
}

bool writePresetPhoto(const QString& path)
{
    constexpr int kWidth = 3000;
    constexpr int kHeight = 2000;
    const std::vector<uint16_t> rgb = photoscene::PhotoScene(kWidth, kHeight);
    FIBITMAP* bitmap = FreeImage_Allocate(kWidth, kHeight, 24);
    if (!bitmap)
        return false;
    for (int y = 0; y < kHeight; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, kHeight - 1 - y);
        for (int x = 0; x < kWidth; ++x) {
            const uint16_t* p = &rgb[(size_t(y) * kWidth + x) * 3];
            // The shift keeps the high byte, so 65535 becomes 255 and anything below 256 becomes
            // 0. The FI_RGBA offsets place the channels in the byte order FreeImage uses on this
            // platform.
            line[x * 3 + FI_RGBA_RED] = BYTE(p[0] >> 8);
            line[x * 3 + FI_RGBA_GREEN] = BYTE(p[1] >> 8);
            line[x * 3 + FI_RGBA_BLUE] = BYTE(p[2] >> 8);
        }
    }
    const bool saved = FreeImage_Save(FIF_JPEG, bitmap, QFile::encodeName(path).constData(), JPEG_QUALITYGOOD) != 0;
    FreeImage_Unload(bitmap);
    return saved;
}

void BM_PresetPreviewPass(benchmark::State& state)
{
    HDRPresetsDockWidget* dock = g_presetWindow->GetPresetsDock();
    const QList<HDRPresetGroupBox*> tiles = presetTiles();
    for (auto _ : state) {
        // The wait below relies on the created flags being down after this call: with all of them
        // still set, it would end at once and only the call itself would be timed.
        dock->updateAllPreviews(true);
        QElapsedTimer limit;
        limit.start();
        // Timer ticks are delivered only while events are processed, so the loop has to pump them
        // rather than sleep. The limit of 600000 ms ends an iteration after ten minutes if a tile
        // never reports its preview.
        while (std::any_of(tiles.begin(), tiles.end(), [](HDRPresetGroupBox* box) { return !box->m_bPreviewCreated; }) &&
               limit.elapsed() < 600000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    state.counters["tiles"] = double(tiles.size());
}

void BM_PresetTilePreview(benchmark::State& state, HDRPresetGroupBox* box)
{
    // Pending background previews are finished before timing begins, so the loop measures this one
    // tile.
    g_presetWindow->GetPresetsDock()->waitForPreviewCreation();
    for (auto _ : state)
        box->createPreview();
}

void BM_PresetClick(benchmark::State& state, HDRPresetGroupBox* box)
{
    HDRPresetsDockWidget* dock = g_presetWindow->GetPresetsDock();
    for (auto _ : state) {
        dock->labelClicked(box);
        QCoreApplication::processEvents();
        // The wait for previews is kept out of the measured time, yet must happen, or the next
        // click would start with work left over from this one.
        state.PauseTiming();
        dock->waitForPreviewCreation();
        state.ResumeTiming();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Declared before the window, so it outlives the window on the early returns as well.
    CWindowBenchmarkStart start(argc, argv, "presets", 8);
    auto window = std::make_unique<HDRMainWindow>(0, QString(), "bench");
    g_presetWindow = window.get();
    window->resize(1600, 1000);
    window->show();

    const QString photo = start.HomePath() + "/photo.jpg";
    if (!writePresetPhoto(photo)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(photo));
        return 1;
    }
    window->loadImage(photo, true);
    window->GetPresetsDock()->waitForPreviewCreation();

    benchmark::RegisterBenchmark("BM_PresetPreviewPass", BM_PresetPreviewPass)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    // Tiles are known only at run time, hence registration here instead of by macro. Each
    // registration keeps its raw box pointer until the benchmarks have run, so the tiles must not
    // be rebuilt in between.
    for (HDRPresetGroupBox* box : presetTiles()) {
        const std::string file = QFileInfo(box->m_pPostProcessing->GetFilePath()).fileName().toStdString();
        benchmark::RegisterBenchmark(("BM_PresetTilePreview/" + file).c_str(), BM_PresetTilePreview, box)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_PresetClick/" + file).c_str(), BM_PresetClick, box)
            ->Unit(benchmark::kMillisecond);
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Destroys the window while the start object still exists.
    window.reset();
    return 0;
}
