// The stencil painter over a 6000 x 4000 picture with 100 stencils: the
// release after a drag (the dragged stencil's search at quality 1 or 4, the
// stencils whose source it now covers, and the preview rebuild), and the
// rebuild alone (copy, 100 stencils, display conversion, both pixmaps).
// Beside them OpenCV's matchTemplate of one stencil-sized patch (200 x 200)
// over the grey picture. Arguments: quality (release only), thread count.
#include "bench_gui_main.h"
#include "engine/engine_init.h"
#include "gui/tools/stencil/stencil_painter.h"
#include "gui/tools/stencil/stencil_view.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <benchmark/benchmark.h>

#ifdef QUORVEL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <functional>
#include <random>
#include <vector>

namespace {

constexpr int kStencilBenchWidth = 6000;
constexpr int kStencilBenchHeight = 4000;
constexpr int kStencilBenchCount = 100;

std::vector<uint16_t> stencilBenchPicture()
{
    std::vector<uint16_t> image(size_t(kStencilBenchWidth) * kStencilBenchHeight * 3);
    std::mt19937 random(5);
    std::uniform_int_distribution<int> noise(-2000, 2000);
    for (int y = 0; y < kStencilBenchHeight; ++y)
        for (int x = 0; x < kStencilBenchWidth; ++x) {
            uint16_t* p = &image[(size_t(y) * kStencilBenchWidth + x) * 3];
            const int base = 20000 + x * 3 + y * 2;
            p[0] = uint16_t(base + noise(random));
            p[1] = uint16_t(base / 2 + noise(random));
            p[2] = uint16_t(40000 - y * 4 + noise(random));
        }
    return image;
}

const std::vector<uint16_t>& stencilBenchImage()
{
    static const std::vector<uint16_t> image = stencilBenchPicture();
    return image;
}

// Runs the painter on 100 stencils (a 10 x 10 grid, sources placed by hand)
// and hands it to body once shown.
void withStencilPainter(const std::function<void(CStencilPainter&)>& body)
{
    const std::vector<uint16_t>& image = stencilBenchImage();
    CStencilPainter painter(nullptr);
    CStencilLabel& label = *painter.Label();
    for (int i = 0; i < kStencilBenchCount; ++i) {
        CStencil* stencil = label.Stencil(i);
        stencil->m_bInUse = true;
        stencil->m_Data.fRadiusRel = 0.025f;
        stencil->m_Data.fPntDstPosRel = QPointF(0.06 + 0.09 * (i % 10), 0.06 + 0.09 * (i / 10));
        stencil->m_Data.fPntSrcPosRel = stencil->m_Data.fPntDstPosRel + QPointF(0.04, 0.0);
        stencil->m_Data.bFindBestMatch = false;
    }
    QTimer timer;
    timer.setInterval(5);
    bool ran = false;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (ran || !painter.isVisible())
            return;
        ran = true;
        body(painter);
        painter.CloseControlled();
    });
    timer.start();
    painter.Show(image.data(), kStencilBenchWidth, kStencilBenchHeight);
}

void BM_StencilReleaseAfterDrag(benchmark::State& state)
{
    MP_Init("", int(state.range(1)), 1920, 1080);
    withStencilPainter([&](CStencilPainter& painter) {
        painter.OnQualitySelected(int(state.range(0)));
        CStencilLabel& label = *painter.Label();
        const int dragged = 44;
        CStencil* stencil = label.Stencil(dragged);
        stencil->m_Data.bFindBestMatch = true;
        const QPointF start = stencil->m_Data.fPntDstPosRel;
        int step = 0;
        for (auto _ : state) {
            stencil->m_Data.fPntDstPosRel = start + QPointF(0.002 * (step++ % 2), 0.0);
            stencil->m_Data.bFindBestMatch = true;
            label.FindBestMatch(dragged);
            label.UpdateOverlapping(dragged);
            painter.OnCreatePixmap();
            benchmark::DoNotOptimize(painter.CreatePixmap(0));
        }
    });
}

void BM_StencilRebuild(benchmark::State& state)
{
    MP_Init("", int(state.range(0)), 1920, 1080);
    withStencilPainter([&](CStencilPainter& painter) {
        for (auto _ : state) {
            painter.OnCreatePixmap();
            benchmark::DoNotOptimize(painter.CreatePixmap(0));
        }
    });
}

#ifdef QUORVEL_HAVE_OPENCV
void BM_OpenCvMatchTemplateStencilPatch(benchmark::State& state)
{
    const std::vector<uint16_t>& image = stencilBenchImage();
    const int saved = cv::getNumThreads();
    cv::setNumThreads(int(state.range(0)));
    const cv::Mat colour(kStencilBenchHeight, kStencilBenchWidth, CV_16UC3, const_cast<uint16_t*>(image.data()));
    cv::Mat grey;
    cv::cvtColor(colour, grey, cv::COLOR_RGB2GRAY);
    cv::Mat grey32;
    grey.convertTo(grey32, CV_32F);
    // The patch of a stencil of radius 0.025 (100 pixels) at the picture's centre.
    const cv::Mat patch = grey32(cv::Rect(2900, 1900, 200, 200)).clone();
    cv::Mat result;
    for (auto _ : state)
        cv::matchTemplate(grey32, patch, result, cv::TM_SQDIFF);
    cv::setNumThreads(saved);
}
BENCHMARK(BM_OpenCvMatchTemplateStencilPatch)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace

BENCHMARK(BM_StencilReleaseAfterDrag)
    ->Args({1, 8})
    ->Args({4, 8})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_StencilRebuild)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // The window takes 85 % of the primary screen: give it the 1920 x 1080 one.
    return RunBenchmarksOnHdScreen<QApplication>(argc, argv, "bench_stencil_painter");
}
