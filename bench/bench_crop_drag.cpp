// One drag step of the crop window: the mouse move with its two view renders
// (placement, then the picture with the crop) and the repaint, with the
// window at 80 % of a 1920 x 1080 screen over a 3840 x 2160 picture; beside
// it OpenCV's nearest resize of the picture to the same view size.
// Argument: engine (and OpenCV) thread count.
#include "bench_gui_main.h"
#include "engine/engine_init.h"
#include "gui/mainwindow/display/current_image.h"
#include "gui/tools/crop/crop_label.h"
#include "gui/tools/crop/crop_selection.h"
#include "gui/tools/crop/crop_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

#ifdef QUORVEL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <vector>

namespace {

constexpr int kWidth = 3840;
constexpr int kHeight = 2160;

std::vector<uint16_t> picture()
{
    std::vector<uint16_t> image(size_t(kWidth) * kHeight * 3);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = uint16_t(i * 97);
    return image;
}

void send(QWidget& label, QEvent::Type type, const QPoint& p, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(p), label.mapToGlobal(QPointF(p)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&label, &event);
}

void BM_CropDragStep(benchmark::State& state)
{
    MP_Init("", int(state.range(0)), 1920, 1080);
    const std::vector<uint16_t> image = picture();
    SetCurrentImage(image.data(), kWidth, kHeight);
    {
        CCropWindow window(nullptr);
        window.show();
        QApplication::processEvents();
        CCropLabel& label = *window.m_pLabel;
        const QPoint start = label.Selection()->Handle(CCropSelection::eRIGHT)->m_Position;
        send(label, QEvent::MouseMove, start, Qt::NoButton);
        send(label, QEvent::MouseButtonPress, start, Qt::LeftButton);
        int step = 0;
        for (auto _ : state) {
            send(label, QEvent::MouseMove, start - QPoint(100 + (step++ % 2) * 3, 0), Qt::LeftButton);
            label.repaint();
        }
        send(label, QEvent::MouseButtonRelease, start, Qt::NoButton);
        state.counters["view_px"] = double(label.pixmap().width()) * label.pixmap().height();
        state.counters["window_w"] = window.width();
    }
    SetCurrentImage(nullptr, 0, 0);
}

#ifdef QUORVEL_HAVE_OPENCV
// The view size of the drag step: the label of the 1536 x 864 window less
// its margins, as the window lays it out on this screen.
void BM_OpenCvNearestToView(benchmark::State& state)
{
    const std::vector<uint16_t> image = picture();
    const int saved = cv::getNumThreads();
    cv::setNumThreads(int(state.range(0)));
    int viewWidth = 0;
    int viewHeight = 0;
    {
        SetCurrentImage(image.data(), kWidth, kHeight);
        CCropWindow window(nullptr);
        window.show();
        QApplication::processEvents();
        viewWidth = window.m_pLabel->pixmap().width();
        viewHeight = window.m_pLabel->pixmap().height();
        SetCurrentImage(nullptr, 0, 0);
    }
    const cv::Mat source(kHeight, kWidth, CV_16UC3, const_cast<uint16_t*>(image.data()));
    cv::Mat view(viewHeight, viewWidth, CV_16UC3);
    for (auto _ : state)
        cv::resize(source, view, view.size(), 0, 0, cv::INTER_NEAREST);
    state.counters["view_px"] = double(viewWidth) * viewHeight;
    cv::setNumThreads(saved);
}
BENCHMARK(BM_OpenCvNearestToView)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace

BENCHMARK(BM_CropDragStep)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // The window takes 80 % of the primary screen: give it the 1920 x 1080 one.
    return RunBenchmarksOnHdScreen<QApplication>(argc, argv, "bench_crop_drag");
}
