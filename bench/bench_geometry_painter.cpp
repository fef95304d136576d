// One pointer move of the geometry painter while a shape is dragged: the
// view rendered with the mask of eight shapes (display all) and repainted,
// with the window at 80 % of a 1920 x 1080 screen over a 3840 x 2160
// picture; beside it OpenCV's bilinear resize of the picture to the same
// view size. Argument: engine (and OpenCV) thread count.
#include "bench_gui_main.h"
#include "engine/engine_init.h"
#include "gui/mainwindow/display/current_image.h"
#include "gui/tools/geometry/geometry_label.h"
#include "gui/tools/geometry/geometry_painter.h"
#include "gui/tools/geometry/geometry_panels.h"
#include "gui/tools/geometry/geometry_shape.h"
#include "gui/widgets/position_picker.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <benchmark/benchmark.h>

#ifdef QUORVEL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <functional>
#include <vector>

namespace {

constexpr int kWidth = 3840;
constexpr int kHeight = 2160;

// A sawtooth that wraps at 16 bits: sample 675 is 65475 and sample 676 is 36. Neighbouring samples
// therefore differ everywhere, and the content is the same in each run.
std::vector<uint16_t> picture()
{
    std::vector<uint16_t> image(size_t(kWidth) * kHeight * 3);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = uint16_t(i * 97);
    return image;
}

// Delivers the event synchronously, so the label has handled it when this returns. A move reports
// no button of its own, as Qt defines it; the buttons held down go in the last parameter, which is
// empty for a release because it describes the state afterwards.
void send(QWidget& label, QEvent::Type type, const QPoint& p, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(p), label.mapToGlobal(QPointF(p)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&label, &event);
}

// Runs the painter on eight stored shapes and hands it to body once shown.
void withPainter(const std::function<void(CGeometryPainter&)>& body)
{
    HDRPositionPicker picker(HDRPositionPicker::PointGroups, "Geometrie", nullptr, 0);
    for (unsigned n = 0; n < 8; ++n) {
        // Spreads the shapes by their index. For n = 5, f is 0.625, the first value is 2.0 and the
        // two values before the index are 0.725 and 0.6375. Even n = 7 stays below 1, with 0.975
        // and 0.8125.
        const float f = float(n) / 8.0f;
        picker.setPointGroup(n % 3 == 2 ? 2.0f : 1.0f, 0.1f + 0.02f * n, 0.15f, 0.4f, f, 0.9f, 0.1f + f, 0.2f + f * 0.7f,
                             n);
    }
    CGeometryPainter painter(nullptr);
    // The timer can fire only while an event loop runs, so it is started before Show and body is
    // called from within Show. It polls every 5 ms until the painter is visible.
    QTimer timer;
    timer.setInterval(5);
    bool ran = false;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (ran || !painter.isVisible())
            return;
        // Set before body is called, so that a further timeout, even one arriving while body is
        // still running, does not start it again.
        ran = true;
        const QPointF local(20, 20);
        // The real pointer need not be over the window, so its entry is simulated before the
        // button is clicked.
        QEnterEvent enter(local, local, painter.mapToGlobal(local));
        QApplication::sendEvent(&painter, &enter);
        painter.BottomControls()->m_apDisplayButtons[2]->click();
        body(painter);
        painter.CloseControlled();
    });
    timer.start();
    painter.Show(&picker, "Bench");
}

void BM_GeometryPainterPointerMove(benchmark::State& state)
{
    MP_Init("", int(state.range(0)), 1920, 1080);
    const std::vector<uint16_t> image = picture();
    SetCurrentImage(image.data(), kWidth, kHeight);
    withPainter([&](CGeometryPainter& painter) {
        CGeometryLabel& label = *painter.Label();
        const QPoint start = label.Slot(0)->CenterPx();
        send(label, QEvent::MouseMove, start, Qt::NoButton);
        send(label, QEvent::MouseButtonPress, start, Qt::LeftButton);
        int step = 0;
        for (auto _ : state) {
            // The target alternates between 40 and 43 pixels right of the start, so each move
            // differs from the one before while the shape stays in the same area for any number of
            // iterations.
            send(label, QEvent::MouseMove, start + QPoint(40 + (step++ % 2) * 3, 20), Qt::LeftButton);
            // Paints at once. A mere update request would wait for the event loop, which the timed
            // loop does not return to.
            label.repaint();
        }
        send(label, QEvent::MouseButtonRelease, start, Qt::NoButton);
        // Both benchmarks report this count; their times are comparable only where it agrees.
        state.counters["view_px"] = double(label.pixmap().width()) * label.pixmap().height();
    });
    // Withdraws the picture before the vector holding its pixels is destroyed.
    SetCurrentImage(nullptr, 0, 0);
}

#ifdef QUORVEL_HAVE_OPENCV
void BM_OpenCvBilinearToView(benchmark::State& state)
{
    const std::vector<uint16_t> image = picture();
    const int saved = cv::getNumThreads();
    cv::setNumThreads(int(state.range(0)));
    int viewWidth = 0;
    int viewHeight = 0;
    SetCurrentImage(image.data(), kWidth, kHeight);
    // The painter is opened here just to learn its view size, and is closed again before the
    // timing starts.
    withPainter([&](CGeometryPainter& painter) {
        viewWidth = painter.Label()->pixmap().width();
        viewHeight = painter.Label()->pixmap().height();
    });
    SetCurrentImage(nullptr, 0, 0);
    // The matrix constructor wants a writable pointer; the resize only reads the source.
    const cv::Mat source(kHeight, kWidth, CV_16UC3, const_cast<uint16_t*>(image.data()));
    cv::Mat view(viewHeight, viewWidth, CV_16UC3);
    for (auto _ : state)
        cv::resize(source, view, view.size(), 0, 0, cv::INTER_LINEAR);
    state.counters["view_px"] = double(viewWidth) * viewHeight;
    cv::setNumThreads(saved);
}
BENCHMARK(BM_OpenCvBilinearToView)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace

BENCHMARK(BM_GeometryPainterPointerMove)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // The window takes 80 % of the primary screen: give it the 1920 x 1080 one.
    return RunBenchmarksOnHdScreen<QApplication>(argc, argv, "bench_geometry_painter");
}
