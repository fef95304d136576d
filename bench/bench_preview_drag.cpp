// One drag step of the central preview: the scroll to the new position and
// the repaint of the visible part, smooth scaling on, navigator shown, for a
// 7680 x 4320 picture in a 1600 x 900 view at 100 % and 300 %. The
// reference is the same step with the display quality off (fast scaling).
// Target: a step well under 16 ms.

#include "bench/bench_gui_main.h"
#include "engine/engine_init.h"
#include "engine/settings.h"
#include "gui/preview/image_preview.h"
#include "gui/preview/preview_label.h"
#include "gui/preview/preview_scroll_area.h"
#include "gui/widgets/hdr_slider.h"

#include <QApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {

QPixmap largePicture()
{
    QImage image(7680, 4320, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 7680, 4320);
    gradient.setColorAt(0.0, Qt::darkBlue);
    gradient.setColorAt(1.0, Qt::yellow);
    painter.fillRect(image.rect(), gradient);
    for (int x = 0; x < 7680; x += 64)
        painter.fillRect(x, 0, 8, 4320, Qt::white);
    painter.end();
    return QPixmap::fromImage(image);
}

void sendMouse(QWidget* target, QEvent::Type type, QPoint position, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(position), QPointF(target->mapToGlobal(position)), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void runDragStep(benchmark::State& state, int zoom, int displayQuality)
{
    MP_Init("", 2, 1920, 1080);
    HDRImagePreview preview(nullptr, nullptr, false);
    preview.resize(1600, 900);
    preview.show();
    // The first expose maps the widgets; until then a repaint draws nothing.
    QApplication::processEvents();
    static const QPixmap picture = largePicture();
    preview.SetPixmap(picture);
    preview.GetZoomSlider()->setValueSilent(zoom);
    preview.resizeLabel(false);
    MP_UI_SetDisplayQuality(displayQuality);

    QWidget* viewport = preview.GetScrollArea()->viewport();
    _QPreviewLabel* label = preview.GetImageLabel();
    sendMouse(viewport, QEvent::MouseButtonPress, {800, 450}, Qt::LeftButton, Qt::LeftButton);
    int offset = 0;
    int direction = 1;
    for (auto _ : state) {
        // Back and forth over 400 pixels, 8 pixels a step.
        offset += 8 * direction;
        if (offset >= 400 || offset <= -400)
            direction = -direction;
        sendMouse(viewport, QEvent::MouseMove, {800 - offset, 450 - offset / 2}, Qt::NoButton, Qt::LeftButton);
        label->repaint();
        benchmark::DoNotOptimize(label->IsNavigatorShown());
    }
    sendMouse(viewport, QEvent::MouseButtonRelease, {800, 450}, Qt::LeftButton, Qt::NoButton);
    state.counters["navigator"] = label->IsNavigatorShown() ? 1 : 0;
    MP_UI_SetDisplayQuality(0);
}

void BM_DragStepSmooth100(benchmark::State& state) { runDragStep(state, 10000000, 1); }
void BM_DragStepSmooth300(benchmark::State& state) { runDragStep(state, 30000000, 1); }
void BM_DragStepFast100(benchmark::State& state) { runDragStep(state, 10000000, 0); }
void BM_DragStepFast300(benchmark::State& state) { runDragStep(state, 30000000, 0); }

BENCHMARK(BM_DragStepSmooth100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragStepSmooth300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragStepFast100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragStepFast300)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksInApplication<QApplication>(argc, argv); }
