// The whole video job (probe, video pass, audio, metadata) with an identity
// frame step, on 60 s clips at 720p and 1080p with sound, beside ffmpeg alone
// doing the same decode and encode (H.264, the job's normal quality, the
// sound copied). The clips are made with ffmpeg's test sources when the
// benchmark starts.
//
// Where the time goes, one stage at a time on the same clip:
//   BM_Decode      ffmpeg decoding the clip, nothing else;
//   BM_DecodeRgb   the same with the conversion to RGB24 frames;
//   BM_RgbPipe     decoder and encoder joined by one pipe of the system, as
//                  the pass starts them: both conversions and the pipe, but
//                  nothing of this program;
//   BM_JobStages   the job's steps run by hand in the job's order, each one
//                  timed (probe, pass with the audio extraction alongside,
//                  the rest of the audio step, metadata), in seconds.
// Compare ratios within one run: the machine may be shared.
//
// Peak memory: `bench_video_pass --peak-memory SECONDS` runs one whole job on
// a 720p clip of that length and prints this process's peak resident size
// (and the largest child's), so that runs of different lengths can be
// compared.

#include "video/movie_descriptors.h"
#include "engine/helper/image_buffer.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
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

const int kSeconds = 60;

std::unique_ptr<QTemporaryDir> g_folder;

QString folder()
{
    if (!g_folder)
        g_folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/bench-video-XXXXXX");
    return g_folder->path();
}

QString threads()
{
    return QString::number(QThread::idealThreadCount());
}

bool runFFmpeg(const QStringList& arguments)
{
    QProcess process;
    process.start("ffmpeg", QStringList{"-hide_banner", "-nostdin", "-v", "error", "-y"} + arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QSize frameSize(int height)
{
    return height == 1080 ? QSize(1920, 1080) : QSize(1280, 720);
}

// A 25 fps H.264 clip with AAC sound of that height and length, made once.
QString clip(int height, int seconds = kSeconds)
{
    const QSize size = frameSize(height);
    const QString path = folder() + QString("/clip%1p%2s.mp4").arg(height).arg(seconds);
    if (!QFile::exists(path)
        && !runFFmpeg({"-f", "lavfi", "-i", QString("testsrc2=size=%1x%2:rate=25").arg(size.width()).arg(size.height()),
                       "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000", "-t", QString::number(seconds),
                       "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", path}))
        std::fprintf(stderr, "could not make %s\n", qPrintable(path));
    return path;
}

void identity(Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst)
{
    std::memcpy(dst.HandleClearPolicy(), src.HandleClearPolicy(), size_t(src.GetSize().width()) * src.GetSize().height() * 3);
}

CMovieHandling::SJobDesc jobFor(CMovieHandling& movie, const QString& source)
{
    CMovieHandling::SSrcDesc src;
    src.m_strPath = source;
    CMovieHandling::SDstDesc dst;
    dst.SetPath(folder() + "/job");
    return movie.OpenJob(src, dst);
}

// One whole job with the identity step.
int runJob(const QString& source)
{
    CMovieHandling movie(nullptr);
    movie.SetFrameStep(identity);
    const CMovieHandling::SJobDesc job = jobFor(movie, source);
    const int result = movie.ProcessJob(job);
    movie.CloseJob(job);
    return result;
}

void BM_Job(benchmark::State& state)
{
    const QString source = clip(int(state.range(0)));
    for (auto _ : state) {
        if (runJob(source) != 0)
            state.SkipWithError("the job failed");
    }
}

// The job's own decode and encode, done by ffmpeg in one run.
void BM_FFmpegAlone(benchmark::State& state)
{
    const QString source = clip(int(state.range(0)));
    for (auto _ : state) {
        if (!runFFmpeg({"-threads", threads(), "-i", source, "-c:v", "libx264", "-pix_fmt", "yuv420p", "-crf", "23",
                        "-c:a", "copy", folder() + "/alone.mp4"}))
            state.SkipWithError("ffmpeg failed");
    }
}

void BM_Decode(benchmark::State& state)
{
    const QString source = clip(int(state.range(0)));
    for (auto _ : state) {
        if (!runFFmpeg({"-threads", threads(), "-i", source, "-an", "-f", "null", "-"}))
            state.SkipWithError("ffmpeg failed");
    }
}

void BM_DecodeRgb(benchmark::State& state)
{
    const QString source = clip(int(state.range(0)));
    for (auto _ : state) {
        if (!runFFmpeg({"-threads", threads(), "-i", source, "-an", "-pix_fmt", "rgb24", "-f", "null", "-"}))
            state.SkipWithError("ffmpeg failed");
    }
}

// The pass's two ffmpeg runs joined by one pipe of the system.
void BM_RgbPipe(benchmark::State& state)
{
    const QSize size = frameSize(int(state.range(0)));
    const QString source = clip(int(state.range(0)));
    for (auto _ : state) {
        QProcess decoder;
        QProcess encoder;
        decoder.setStandardOutputProcess(&encoder);
        decoder.start("ffmpeg", {"-threads", threads(), "-v", "quiet", "-nostdin", "-i", source, "-f", "image2pipe",
                                 "-r", "25/1", "-vcodec", "rawvideo", "-pix_fmt", "rgb24", "-"});
        encoder.start("ffmpeg", {"-threads", threads(), "-v", "quiet", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s",
                                 QString("%1x%2").arg(size.width()).arg(size.height()), "-r", "25/1", "-i", "-",
                                 "-c:v", "libx264", "-pix_fmt", "yuv420p", "-crf", "23", "-an", "-y",
                                 folder() + "/pipe.mp4"});
        decoder.waitForFinished(-1);
        encoder.waitForFinished(-1);
        if (encoder.exitCode() != 0)
            state.SkipWithError("ffmpeg failed");
    }
}

// The job's steps one after another, each timed; the benchmark's own time is
// their sum.
void BM_JobStages(benchmark::State& state)
{
    const QString source = clip(int(state.range(0)));
    double probe = 0.0, pass = 0.0, audio = 0.0, metadata = 0.0;
    for (auto _ : state) {
        CMovieHandling movie(nullptr);
        movie.SetFrameStep(identity);
        const CMovieHandling::SJobDesc job = jobFor(movie, source);
        movie.SetWorkDir(job);
        movie.RemoveProbeFiles();
        movie.RemoveTmpFiles();
        QElapsedTimer timer;
        timer.start();
        movie.CountStreams(source, 1);
        movie.GetNumFrames(source);
        movie.GetAudioCodecName(source, 0);
        probe += timer.nsecsElapsed() * 1e-9;
        timer.restart();
        // As the job does: the sound is copied out while the pass runs.
        movie.StartAudioExtraction(job);
        const bool ok = movie.ProcessVideo(job) == 0;
        pass += timer.nsecsElapsed() * 1e-9;
        timer.restart();
        const bool sound = ok && movie.ProcessAudio(job) == 0;
        audio += timer.nsecsElapsed() * 1e-9;
        timer.restart();
        const bool finished = sound && movie.ProcessMetadata(job) == 0;
        metadata += timer.nsecsElapsed() * 1e-9;
        movie.RemoveProbeFiles();
        movie.RemoveTmpFiles();
        movie.CloseJob(job);
        if (!finished)
            state.SkipWithError("a step failed");
    }
    const double runs = double(state.iterations());
    state.counters["probe_s"] = probe / runs;
    state.counters["pass_s"] = pass / runs;
    state.counters["audio_s"] = audio / runs;
    state.counters["metadata_s"] = metadata / runs;
}

#define VIDEO_BENCHMARK(name) \
    BENCHMARK(name)->Arg(720)->Arg(1080)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)

VIDEO_BENCHMARK(BM_FFmpegAlone);
VIDEO_BENCHMARK(BM_Job);
VIDEO_BENCHMARK(BM_Decode);
VIDEO_BENCHMARK(BM_DecodeRgb);
VIDEO_BENCHMARK(BM_RgbPipe);
VIDEO_BENCHMARK(BM_JobStages);

// The job's log lines cost nothing while the stream refuses them.
void quietLog()
{
    std::cout.setstate(std::ios::failbit);
}

}  // namespace

int main(int argc, char** argv)
{
    // The job's progress window and its log file stay out of sight.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home(QDir::tempPath() + "/bench-video-home-XXXXXX");
    qputenv("HOME", QFile::encodeName(home.path()));
    QApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--peak-memory") == 0) {
        const int seconds = std::atoi(argv[2]);
        const QString source = clip(720, seconds);
        quietLog();
        const int result = runJob(source);
        rusage self{};
        rusage children{};
        getrusage(RUSAGE_SELF, &self);
        getrusage(RUSAGE_CHILDREN, &children);
        std::fprintf(stderr, "%d s clip: job %s, peak resident size %ld KB (largest child %ld KB)\n", seconds,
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
