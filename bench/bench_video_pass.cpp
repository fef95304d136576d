// The whole video pass (probe, decoder pipe, per-frame step, encoder pipe)
// for a 10 s 1280 x 720 clip with an identity step, beside ffmpeg encoding
// the same file alone: the decode and encode are the floor the pass stands
// on. The floor is run twice: with "-crf 18" and with the pass's own encoder
// settings (the normal quality). A last run joins the pass's two ffmpeg
// processes directly, to show what the RGB24 frames between them cost alone.
//
// Peak memory: `bench_video_pass --peak-memory SECONDS` runs one pass over a
// clip of that length and prints this process's peak resident size (and the
// largest child's), so that runs of different lengths can be compared.

#include "video/movie_handling.h"
#include "engine/helper/image_buffer.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <sys/resource.h>

namespace {

std::unique_ptr<QTemporaryDir> g_folder;

bool runFFmpeg(const QStringList& arguments)
{
    QProcess process;
    process.start("ffmpeg", QStringList{"-hide_banner", "-nostdin", "-v", "error", "-y"} + arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A 1280 x 720 25 fps clip of that length, made once.
QString clip(int seconds)
{
    if (!g_folder)
        g_folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/bench-video-XXXXXX");
    const QString path = g_folder->path() + QString("/clip%1.mp4").arg(seconds);
    if (!QFile::exists(path)
        && !runFFmpeg({"-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=25", "-t", QString::number(seconds), "-c:v",
                       "libx264", "-pix_fmt", "yuv420p", path}))
        std::fprintf(stderr, "could not make %s\n", qPrintable(path));
    return path;
}

void identity(Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst)
{
    std::memcpy(dst.HandleClearPolicy(), src.HandleClearPolicy(), size_t(src.GetSize().width()) * src.GetSize().height() * 3);
}

// One pass with the identity step.
int runPass(const QString& source)
{
    CMovieHandling movie(nullptr);
    movie.SetFrameStep(identity);
    CMovieHandling::SSrcDesc src;
    src.m_strPath = source;
    CMovieHandling::SDstDesc dst;
    dst.SetPath(g_folder->path() + "/pass");
    const CMovieHandling::SJobDesc job = movie.OpenJob(src, dst);
    const int result = movie.ProcessVideo(job);
    movie.CloseJob(job);
    return result;
}

void BM_VideoPass(benchmark::State& state)
{
    const QString source = clip(10);
    for (auto _ : state) {
        if (runPass(source) != 0)
            state.SkipWithError("the pass failed");
    }
}

void floor(benchmark::State& state, const QStringList& encoder)
{
    const QString source = clip(10);
    const QString output = g_folder->path() + "/floor.mp4";
    for (auto _ : state) {
        if (!runFFmpeg(QStringList{"-i", source} + encoder + QStringList{output}))
            state.SkipWithError("ffmpeg failed");
    }
}

void BM_FFmpegCrf18(benchmark::State& state)
{
    floor(state, {"-c:v", "libx264", "-crf", "18"});
}

void BM_FFmpegPassEncoder(benchmark::State& state)
{
    floor(state, {"-c:v", "libx264", "-pix_fmt", "yuv420p", "-crf", "23"});
}

// The same two ffmpeg runs as the pass, joined by one pipe of the system:
// what the RGB24 frame format costs before this program adds anything.
void BM_FFmpegRgbPipe(benchmark::State& state)
{
    const QString source = clip(10);
    const QString threads = QString::number(QThread::idealThreadCount());
    for (auto _ : state) {
        QProcess decoder;
        QProcess encoder;
        decoder.setStandardOutputProcess(&encoder);
        decoder.start("ffmpeg", {"-threads", threads, "-v", "quiet", "-nostdin", "-i", source, "-f", "image2pipe",
                                 "-r", "25/1", "-vcodec", "rawvideo", "-pix_fmt", "rgb24", "-"});
        encoder.start("ffmpeg", {"-threads", threads, "-v", "quiet", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s",
                                 "1280x720", "-r", "25/1", "-i", "-", "-c:v", "libx264", "-pix_fmt", "yuv420p",
                                 "-crf", "23", "-an", "-y", g_folder->path() + "/pipe.mp4"});
        decoder.waitForFinished(-1);
        encoder.waitForFinished(-1);
        if (encoder.exitCode() != 0)
            state.SkipWithError("ffmpeg failed");
    }
}

BENCHMARK(BM_VideoPass)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_FFmpegCrf18)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_FFmpegPassEncoder)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_FFmpegRgbPipe)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The job's log lines cost nothing while the stream refuses them.
void quietLog()
{
    std::cout.setstate(std::ios::failbit);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--peak-memory") == 0) {
        const int seconds = std::atoi(argv[2]);
        const QString source = clip(seconds);
        quietLog();
        const int result = runPass(source);
        rusage self{};
        rusage children{};
        getrusage(RUSAGE_SELF, &self);
        getrusage(RUSAGE_CHILDREN, &children);
        std::fprintf(stderr, "%d s clip: pass %s, peak resident size %ld KB (largest child %ld KB)\n", seconds,
                     result == 0 ? "ok" : "FAILED", self.ru_maxrss, children.ru_maxrss);
        g_folder.reset();
        return result == 0 ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The report goes to the error stream; standard output carries the log.
    quietLog();
    benchmark::ConsoleReporter reporter;
    reporter.SetOutputStream(&std::cerr);
    reporter.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    g_folder.reset();
    return 0;
}
