// One pointer move over the compare dock's picture: the bar and the split
// picture recomposed from a 3840 x 2160 pair and the dock repainted, docked
// (432 x 432 on a 3840-pixel screen) and floating at 1200 x 900.
// Arguments: engine thread count, floating (0 or 1).
#include "bench_gui_main.h"
#include "engine/engine_init.h"
#include "gui/docks/compare/compare_dock.h"
#include "gui/docks/compare/compare_label.h"

#include <QApplication>
#include <QMainWindow>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Measures how long a compare dock takes to handle one mouse move, sent straight to its label as a
// synthetic event. The dock gets its pictures through callbacks that return pointers into two
// local vectors, which are declared before the dock and so outlive it. It is either docked in a
// main window or shown on its own, then updated once before timing starts.
void BM_ComparePointerMove(benchmark::State& state)
{
    MP_Init("", int(state.range(0)), 3840, 2160);
    const bool floating = state.range(1) != 0;
    const int w = 3840, h = 2160;
    std::vector<uint16_t> before(size_t(w) * h * 3), after(size_t(w) * h * 3);
    for (size_t i = 0; i < before.size(); ++i) {
        // The cast keeps the low 16 bits, so the ramp wraps: at i = 676 the product 65572 becomes
        // 36. The different factors make the two pictures differ.
        before[i] = uint16_t(i * 97);
        after[i] = uint16_t(i * 31);
    }
    SCompareImageSource source;
    source.isPostProcessing = [] { return true; };
    source.hdrImage = [&](int* iw, int* ih) {
        *iw = w;
        *ih = h;
        return before.data();
    };
    source.postProcessingImage = [&](int* iw, int* ih) {
        *iw = w;
        *ih = h;
        return after.data();
    };

    QMainWindow window;
    auto* dock = new CCompareDockWidget(floating ? nullptr : &window, {});
    // A floating dock has no parent, so this pointer deletes it. When docked, the window owns it
    // and the pointer stays null to avoid a double delete.
    std::unique_ptr<CCompareDockWidget> owned(floating ? dock : nullptr);
    dock->SetImageSource(source);
    if (floating) {
        dock->show();
        dock->resize(1200, 900);
    } else {
        window.addDockWidget(Qt::LeftDockWidgetArea, dock);
        window.show();
    }
    dock->UpdateIfVisible();
    CCompareLabel* label = dock->m_pCompareLabel;
    // Taken after the dock is shown and sized, since an earlier centre would belong to the old
    // geometry.
    const QPoint centre = label->rect().center();
    int step = 0;
    for (auto _ : state) {
        // Even steps hit the centre and odd steps 40 pixels to its right, so consecutive events
        // never repeat a position.
        const QPoint p = centre + QPoint(step++ % 2 ? 40 : 0, 0);
        QMouseEvent move(QEvent::MouseMove, QPointF(p), label->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(label, &move);
    }
    state.counters["label_px"] = double(label->width()) * label->height();
}

}  // namespace

BENCHMARK(BM_ComparePointerMove)
    ->ArgNames({"threads", "floating"})
    ->Args({1, 0})
    ->Args({8, 0})
    ->Args({1, 1})
    ->Args({8, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv)
{
    return RunBenchmarksInApplication<QApplication>(argc, argv);
}
