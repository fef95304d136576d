// One drag step of the compare window: the bilinear view render and the
// repaint, with the window at 85 % of a 1920 x 1080 screen over a 3840 x 2160
// enlargement. Argument: engine thread count.
#include "engine/engine_init.h"
#include "gui/windows/sr_compare/sr_compare_image.h"
#include "gui/windows/sr_compare/sr_compare_window.h"

#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Presses the left button on the image view of a compare window, then times drag moves delivered
// synchronously through send. The window's data holds raw pointers into two local vectors,
// declared before the window so that they outlive it. The press has to come before the loop,
// because the moves are meant to continue a drag.
void send(QWidget& view, QEvent::Type type, const QPoint& p)
{
    // In Qt a move has no causing button, while the held-buttons argument still carries the left
    // one; that is how a handler tells a drag from a hover.
    QMouseEvent event(type, QPointF(p), view.mapToGlobal(QPointF(p)), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &event);
}

void BM_CompareDragStep(benchmark::State& state)
{
    MP_Init("", int(state.range(0)), 1920, 1080);
    const int w = 3840, h = 2160;
    // The original is half the enlargement each way, 1920 x 1080, and uniformly filled.
    std::vector<uint16_t> source(size_t(w / 2) * (h / 2) * 3, 0x4000);
    std::vector<uint16_t> enlarged(size_t(w) * h * 3);
    for (size_t i = 0; i < enlarged.size(); ++i)
        enlarged[i] = uint16_t(i * 97);
    CSRCompareWindow window(nullptr);
    window.setFixedSize(1632, 918);
    SSRCompareData data{};
    data.pOriginal = source.data();
    data.iOriginalWidth = w / 2;
    data.iOriginalHeight = h / 2;
    data.pProcessed = enlarged.data();
    data.iProcessedWidth = w;
    data.iProcessedHeight = h;
    data.fCenterX = data.fCenterY = 0.5f;
    window.m_sData = data;
    window.m_pTopControls->m_iQualityMode = 1;
    window.show();
    CSuRe_Image& view = *window.m_pImage;
    const QPoint start = view.rect().center();
    send(view, QEvent::MouseButtonPress, start);
    int step = 0;
    // Offsets alternate between 0 and 3 pixels, so the view shifts back and forth without drifting
    // towards an edge over many iterations.
    for (auto _ : state)
        send(view, QEvent::MouseMove, start + QPoint(step++ % 2 ? 3 : 0, 0));
    state.counters["view_px"] = double(view.m_rOnScreen.width()) * view.m_rOnScreen.height();
}

}  // namespace

BENCHMARK(BM_CompareDragStep)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // Must be set before QApplication is constructed, which is when Qt picks its platform plugin;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
