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
// Stage table: `bench_video_pass --stage-table [HEIGHT...]` (720 and 1080 when
// none is given) runs each stage once on the 60 s clip and prints its wall
// time and its CPU time (user + system of the tools it ran and of this
// process, which includes the identity step standing in for the real one),
// the whole job, ffmpeg alone, the pipe floor and the job's ratio to ffmpeg
// alone. CPU times stay comparable while the machine is shared; wall times
// need an idle machine.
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

// Wall and CPU time of one stage.
class CStageClock
{
public:
    CStageClock() { Restart(); }
    void Restart()
    {
        m_wall.start();
        m_cpu = childrenCpu();
    }
    double Wall() const { return m_wall.nsecsElapsed() * 1e-9; }
    double Cpu() const { return childrenCpu() - m_cpu; }

private:
    // The tools' and this process's own (the relays' conversion, the step).
    static double childrenCpu()
    {
        double seconds = 0.0;
        for (const int who : {RUSAGE_CHILDREN, RUSAGE_SELF}) {
            rusage usage{};
            getrusage(who, &usage);
            seconds += usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
                     + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
        }
        return seconds;
    }
    QElapsedTimer m_wall;
    double m_cpu = 0.0;
};

struct SStage
{
    double wall = 0.0;
    double cpu = 0.0;
};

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
bool ffmpegAlone(const QString& source)
{
    return runFFmpeg({"-threads", threads(), "-i", source, "-c:v", "libx264", "-pix_fmt", "yuv420p", "-crf", "23",
                      "-c:a", "copy", folder() + "/alone.mp4"});
}

void BM_FFmpegAlone(benchmark::State& state)
{
    const QString source = clip(int(state.range(0)));
    for (auto _ : state) {
        if (!ffmpegAlone(source))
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
bool rgbPipe(int height)
{
    const QSize size = frameSize(height);
    const QString source = clip(height);
    {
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
        return encoder.exitStatus() == QProcess::NormalExit && encoder.exitCode() == 0;
    }
}

void BM_RgbPipe(benchmark::State& state)
{
    for (auto _ : state) {
        if (!rgbPipe(int(state.range(0))))
            state.SkipWithError("ffmpeg failed");
    }
}

struct SJobStages
{
    SStage probe, pass, audio, metadata;
};

// The job's steps run by hand in the job's order, each one timed; false when
// one failed.
bool jobStages(const QString& source, SJobStages& stages)
{
    CMovieHandling movie(nullptr);
    movie.SetFrameStep(identity);
    const CMovieHandling::SJobDesc job = jobFor(movie, source);
    movie.SetWorkDir(job);
    movie.RemoveProbeFiles();
    movie.RemoveTmpFiles();
    const auto stop = [](CStageClock& clock, SStage& stage) {
        stage.wall += clock.Wall();
        stage.cpu += clock.Cpu();
        clock.Restart();
    };
    CStageClock clock;
    movie.CountStreams(source, 1);
    movie.GetNumFrames(source);
    movie.GetAudioCodecName(source, 0);
    stop(clock, stages.probe);
    // As the job does: the sound is copied out while the pass runs.
    movie.StartAudioExtraction(job);
    const bool ok = movie.ProcessVideo(job) == 0;
    stop(clock, stages.pass);
    const bool sound = ok && movie.ProcessAudio(job, true) == 0;
    stop(clock, stages.audio);
    const bool finished = sound && movie.ProcessMetadata(job) == 0;
    stop(clock, stages.metadata);
    movie.RemoveProbeFiles();
    movie.RemoveTmpFiles();
    movie.CloseJob(job);
    return finished;
}

// The job's steps one after another, each timed; the benchmark's own time is
// their sum.
void BM_JobStages(benchmark::State& state)
{
    const QString source = clip(int(state.range(0)));
    SJobStages stages;
    for (auto _ : state) {
        if (!jobStages(source, stages))
            state.SkipWithError("a step failed");
    }
    const double runs = double(state.iterations());
    state.counters["probe_s"] = stages.probe.wall / runs;
    state.counters["pass_s"] = stages.pass.wall / runs;
    state.counters["audio_s"] = stages.audio.wall / runs;
    state.counters["metadata_s"] = stages.metadata.wall / runs;
}

// Runs `work` once and times it.
template <typename Work>
SStage timed(Work work, bool& ok)
{
    CStageClock clock;
    ok = work() && ok;
    return {clock.Wall(), clock.Cpu()};
}

void printStage(const char* name, const SStage& stage, const SStage& alone)
{
    std::fprintf(stderr, "  %-22s %8.2f s wall %5.2fx   %8.2f s cpu %5.2fx\n", name, stage.wall,
                 stage.wall / alone.wall, stage.cpu, stage.cpu / alone.cpu);
}

int stageTable(const QList<int>& heights)
{
    bool ok = true;
    for (const int height : heights) {
        const QString source = clip(height);
        const SStage alone = timed([&] { return ffmpegAlone(source); }, ok);
        const SStage floor = timed([&] { return rgbPipe(height); }, ok);
        SJobStages stages;
        timed([&] { return jobStages(source, stages); }, ok);
        const SStage job = timed([&] { return runJob(source) == 0; }, ok);
        std::fprintf(stderr, "%dp, %d s clip (ratios against ffmpeg alone):\n", height, kSeconds);
        printStage("ffmpeg alone", alone, alone);
        printStage("pipe floor", floor, alone);
        printStage("probe", stages.probe, alone);
        printStage("pass (+ sound copy)", stages.pass, alone);
        printStage("rest of audio", stages.audio, alone);
        printStage("metadata (+ mux)", stages.metadata, alone);
        printStage("whole job", job, alone);
    }
    if (!ok)
        std::fprintf(stderr, "a run FAILED: the table does not hold\n");
    return ok ? 0 : 1;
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
    if (argc >= 2 && std::strcmp(argv[1], "--stage-table") == 0) {
        QList<int> heights;
        for (int i = 2; i < argc; ++i)
            heights << std::atoi(argv[i]);
        if (heights.isEmpty())
            heights = {720, 1080};
        quietLog();
        const int result = stageTable(heights);
        g_folder.reset();
        return result;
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
