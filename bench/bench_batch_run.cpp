// The batch run against the main window's own path: twenty 3840 x 2160 JPEGs
// (written once, before the timing), the first post-processing preset, zoom
// 100 %, 8 engine threads. BM_BatchRunTwentySeries presses "Starten" in the
// batch window over the scanned folder (the scan and its previews happen
// outside the timing) and waits for the run to end; BM_MainWindowTwentyImages
// opens each file in the main window, applies the same preset and saves it
// through the same save as the user's, at full size throughout. The batch
// run's overhead is the ratio of the two.
#include "bench/bench_window_start.h"
#include "app/application_state.h"
#include "gui/batch/batch_window.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/docks/presets/preset_group_box.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/docks/zoom/zoom_panel.h"
#include "gui/mainwindow/main_window.h"
#include "gui/options/options_window.h"
#include "gui/preview/image_preview.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/line_edit.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int kBatchRunWidth = 3840;
constexpr int kBatchRunHeight = 2160;
constexpr int kBatchRunImages = 20;
constexpr int kBatchRunThreads = 8;

HDRMainWindow* g_batchRunWindow = nullptr;
QString g_batchRunSource;
QString g_batchRunOutput;

// A photo-like picture: smooth shading, blocks with edges, a little grain.
bool writeBatchRunJpeg(const QString& path, uint32_t seed)
{
    FIBITMAP* bitmap = FreeImage_Allocate(kBatchRunWidth, kBatchRunHeight, 24);
    if (!bitmap)
        return false;
    for (int y = 0; y < kBatchRunHeight; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < kBatchRunWidth; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int grain = int(seed >> 28) - 8;
            const bool block = ((x / 240) + (y / 240)) % 2 == 0;
            const int base = 60 + (x * 120) / kBatchRunWidth + (block ? 50 : 0) + grain;
            line[x * 3 + FI_RGBA_RED] = BYTE(std::clamp(base + 20, 0, 255));
            line[x * 3 + FI_RGBA_GREEN] = BYTE(std::clamp(base + (y * 60) / kBatchRunHeight, 0, 255));
            line[x * 3 + FI_RGBA_BLUE] = BYTE(std::clamp(base - 30, 0, 255));
        }
    }
    const bool saved = FreeImage_Save(FIF_JPEG, bitmap, QFile::encodeName(path).constData(), JPEG_QUALITYGOOD) != 0;
    FreeImage_Unload(bitmap);
    return saved;
}

void setBatchRunZoomToOne()
{
    g_batchRunWindow->m_pPostProcessingDockWidget->zoomPanel()->m_pSRZoomSlider->setRelativeValue((1.0f - 0.01f) /
                                                                                                   29.99f);
}

// Waits in the event loop (the run hands work to the GUI thread), looking
// at `done` every 10 ms; false after timeoutMs.
bool waitBatchRun(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() > timeoutMs)
            loop.quit();
    });
    poll.start(10);
    if (!done())
        loop.exec();
    return done();
}

void clearBatchRunOutput()
{
    QDir output(g_batchRunOutput);
    for (const QString& name : output.entryList(QDir::Files))
        output.remove(name);
}

void BM_BatchRunTwentySeries(benchmark::State& state)
{
    HDRBatchWindow* batch = g_batchRunWindow->m_pBatchWindow;
    for (auto _ : state) {
        state.PauseTiming();
        clearBatchRunOutput();
        batch->SetBrowserMode(false);
        batch->SetHDR32Mode(false);
        batch->show();
        QCoreApplication::processEvents();
        batch->m_pFormatComboBox->setCurrentIndex(batch->m_pFormatComboBox->findData(".jpg"));
        batch->m_pPostProcessingPresetComboBox->setCurrentIndex(0);
        batch->m_pMatchModeComboBox->setCurrentIndex(1);
        batch->m_pTargetLineEdit->setText(g_batchRunOutput);
        batch->m_pSourceLineEdit->setText(g_batchRunSource);
        if (!waitBatchRun([batch] { return !batch->m_bLoading && batch->m_bPreviewsDone; }, 600000)) {
            state.SkipWithError("the scan did not end");
            break;
        }
        setBatchRunZoomToOne();
        state.ResumeTiming();
        batch->m_pStartButton->click();
        if (!waitBatchRun([batch] { return !batch->m_pProcessThread && !batch->m_pProgressThread; }, 1200000))
            state.SkipWithError("the run did not end");
        state.PauseTiming();
        if (QDir(g_batchRunOutput).entryList(QDir::Files).size() != kBatchRunImages)
            state.SkipWithError("not every series was written");
        batch->close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BatchRunTwentySeries)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MainWindowTwentyImages(benchmark::State& state)
{
    HDRMainWindow* window = g_batchRunWindow;
    HDRPresetsDockWidget* presets = window->m_pPresetsDockWidget;
    QPushButton* previewButton = window->m_pImagePreview->GetPreviewModeButton();
    for (auto _ : state) {
        state.PauseTiming();
        clearBatchRunOutput();
        // Full size from the start, as the batch run works.
        previewButton->setChecked(false);
        CApplicationState::Instance()->m_bPreviewMode = false;
        state.ResumeTiming();
        for (int i = 0; i < kBatchRunImages; ++i) {
            const QString name = QString::asprintf("IMG_%02d", i);
            window->loadImage(g_batchRunSource + "/" + name + ".jpg", true);
            presets->labelClicked(presets->presetGroupBox(0));
            setBatchRunZoomToOne();
            window->saveResultImage(g_batchRunOutput + "/" + name + ".jpg", true);
        }
        state.PauseTiming();
        if (QDir(g_batchRunOutput).entryList(QDir::Files).size() != kBatchRunImages)
            state.SkipWithError("not every image was written");
        previewButton->setChecked(true);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainWindowTwentyImages)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    CWindowBenchmarkStart start(argc, argv, "batch", kBatchRunThreads);
    auto window = std::make_unique<HDRMainWindow>(0, QString(), "bench");
    g_batchRunWindow = window.get();
    window->resize(1600, 1000);
    window->show();
    // Each open replaces the document without asking: the question is the
    // user's time, not the program's.
    window->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);

    QTemporaryDir source(QDir::tempPath() + "/bench-batch-source-XXXXXX");
    QTemporaryDir output(QDir::tempPath() + "/bench-batch-output-XXXXXX");
    g_batchRunSource = source.path();
    g_batchRunOutput = output.path();
    for (int i = 0; i < kBatchRunImages; ++i) {
        const QString path = source.path() + QString::asprintf("/IMG_%02d.jpg", i);
        if (!writeBatchRunJpeg(path, 17u + uint32_t(i))) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
            return 1;
        }
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window.reset();
    return 0;
}
