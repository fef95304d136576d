// One drag step of the video timeline's marker: the move event (position
// setter and the dock's refresh) and the repaint of the strip with handles,
// marker and time label, on a 3,840-pixel-wide timeline over a short clip.
// Target: a step well under 16 ms.

#include "bench/bench_gui_main.h"
#include "engine/engine_init.h"
#include "gui/docks/timeline/timeline_label.h"
#include "gui/docks/video/video_dock.h"

#include <QApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QString makeClip(const QString& folder)
{
    const QString path = folder + "/clip.mp4";
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-hide_banner", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                            "testsrc2=size=320x180:rate=25", "-t", "4", "-c:v", "libx264", "-pix_fmt", "yuv420p",
                            path});
    ffmpeg.waitForFinished(-1);
    return path;
}

void sendMouse(QWidget* target, QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons held)
{
    const QPointF local(x, target->height() / 2);
    QMouseEvent event(type, local, target->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void BM_TimelineMarkerDragStep(benchmark::State& state)
{
    MP_Init("", 2, 3840, 2160);
    QTemporaryDir folder;
    CMovieHandling movies(nullptr);
    CVideoDockWidget dock("Video", nullptr, &movies, Qt::WindowFlags());
    dock.SetFrameImageViewer([](const QString&, bool, bool, int) {});
    dock.SetSrcPath(makeClip(folder.path()));
    dock.Update();

    // The dock is no wider than the screen; the timeline alone can be.
    CTimelineLabel* timeline = dock.Timeline();
    timeline->setParent(nullptr);
    timeline->resize(3840, CTimelineLabel::GetTimelineHeight());
    timeline->show();
    QApplication::processEvents();

    const int width = timeline->width();
    sendMouse(timeline, QEvent::MouseButtonPress, width / 4, Qt::LeftButton, Qt::LeftButton);
    int x = width / 4;
    for (auto _ : state) {
        x = x + 7 < width * 3 / 4 ? x + 7 : width / 4;
        sendMouse(timeline, QEvent::MouseMove, x, Qt::NoButton, Qt::LeftButton);
        timeline->repaint();
    }
    sendMouse(timeline, QEvent::MouseButtonRelease, x, Qt::LeftButton, Qt::NoButton);
    delete timeline;
}
BENCHMARK(BM_TimelineMarkerDragStep)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksInApplication<QApplication>(argc, argv);
}
