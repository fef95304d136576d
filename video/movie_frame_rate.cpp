// The rate a source is written at when it keeps its own rate, and whether
// its frames lie evenly enough to be taken one by one.

#include "video/movie_descriptors.h"

#include "engine/helper/helper_numbers.h"
#include "video/probe_ini.h"
#include "video/video_log.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Rates that recordings are made at, lowest first.
const char* const kFrameRateRecordingRates[] = {
    "10/1", "12/1", "15/1", "24000/1001", "24/1", "25/1", "30000/1001", "30/1",
    "48/1", "50/1", "60000/1001", "60/1", "90/1", "100/1", "120000/1001", "120/1"};
// The pass's own limit: a rate that rounds above it is written at it.
const int kFrameRateHighest = 120;

// The value of a rational rate text in double precision; 0 when it is none.
double frameRateValue(const QString& rate)
{
    const QStringList parts = rate.split(QLatin1Char('/'));
    bool numeratorKnown = false;
    bool denominatorKnown = false;
    const double numerator = parts.value(0).toDouble(&numeratorKnown);
    const double denominator = parts.value(1).toDouble(&denominatorKnown);
    if (parts.size() != 2 || !numeratorKnown || !denominatorKnown || !(denominator > 0.0) || !(numerator > 0.0))
        return 0.0;
    return numerator / denominator;
}

// The presentation times of the main video stream's frames in seconds,
// sorted; false when they are unknown.
bool frameRateMainVideoTimes(CMovieHandling& movie, const QString& path, std::vector<double>& times)
{
    times.clear();
    const int main = movie.MainVideoStream(path);
    if (main < 0 || movie.ProbeVideoTimes(path, main) != 0)
        return false;
    QFile file(movie.SrcVideoTimesFile(main));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // One line a packet: presentation time, decoding time, flags.
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().trimmed().split(',');
        // Packets the demuxer drops (before an edit list's start) show no frame.
        if (fields.size() != 3 || fields.at(2).contains('D'))
            continue;
        bool known = false;
        double time = fields.at(0).toDouble(&known);
        // AVI stores only the decoding order's times.
        if (!known)
            time = fields.at(1).toDouble(&known);
        if (!known)
            return false;
        times.push_back(time);
    }
    std::sort(times.begin(), times.end());
    return !times.empty();
}

// True when resampling to `fps` gives every frame a place of its own: the
// resampler puts each frame on the nearest place of the rate's grid, and of
// two frames on one place only the later one is shown.
bool frameRateKeepsEveryFrame(const std::vector<double>& times, double fps)
{
    if (!(fps > 0.0))
        return false;
    long long previous = 0;
    for (size_t i = 0; i < times.size(); ++i) {
        const long long place = std::llround(times[i] * fps);
        if (i > 0 && place == previous)
            return false;
        previous = place;
    }
    return true;
}

// True when every frame lies within half a frame of its place at `fps`,
// counted from the first.
bool frameRateEven(const std::vector<double>& times, double fps)
{
    for (size_t i = 0; i < times.size(); ++i) {
        const double off = times[i] - times.front() - double(i) / fps;
        if (std::fabs(off) > 0.5 / fps) {
            VideoLog(QString("CMovieHandling::FramesEvenlyTimed() -> Frame %1 lies %2 s off its place at %3 FPS.")
                         .arg(i)
                         .arg(off, 0, 'f', 3)
                         .arg(fps));
            return false;
        }
    }
    return true;
}

}  // namespace

bool CMovieHandling::FramesEvenlyTimed(const QString& path)
{
    const double fps = RationalToFloat(GetFrameRate(path, false));
    std::vector<double> times;
    return !(fps > 0.0) || !frameRateMainVideoTimes(*this, path, times) || frameRateEven(times, fps);
}

QString CMovieHandling::NominalFrameRate(const QString& path)
{
    const QString average = GetFrameRate(path, true);
    const double listedFps = RationalToFloat(GetFrameRate(path, false));
    std::vector<double> times;
    if (average.isEmpty() || !(listedFps > 0.0) || !frameRateMainVideoTimes(*this, path, times) ||
        frameRateEven(times, listedFps))
        return average;

    // The resampler counts from the file's start, where the sound begins too.
    const double shift = GetVideoOffset(path) - times.front();
    for (double& time : times)
        time += shift;

    // The rate the recording was made at shows every frame and fills the
    // gaps with repeats; the average rate of an uneven source would drop
    // frames of its regular parts and repeat others.
    const double averageFps = frameRateValue(GetFrameRate(path, false));
    const QString real = CProbeIni(SrcVideoFile(MainVideoStream(path))).Value("STREAM", "r_frame_rate");
    const double realFps = frameRateValue(real);
    QString chosen;
    // ffprobe's guess is plausible only near the average: a stream with
    // jittered times makes it a multiple of the rate.
    if (realFps > 0.0 && Helper::Round(float(realFps)) >= 1 && Helper::Round(float(realFps)) <= kFrameRateHighest
        && realFps <= 2.0 * averageFps && frameRateKeepsEveryFrame(times, realFps)) {
        chosen = real;
    } else {
        for (const char* rate : kFrameRateRecordingRates) {
            if (frameRateKeepsEveryFrame(times, frameRateValue(rate))) {
                chosen = rate;
                break;
            }
        }
    }
    // Frames closer than the highest rate allows cannot all be shown.
    if (chosen.isEmpty())
        chosen = QString("%1/1").arg(kFrameRateHighest);
    VideoLog(QString("CMovieHandling::NominalFrameRate() -> Unevenly timed frames (average %1, r_frame_rate %2) -> %3")
                 .arg(GetFrameRate(path, false), real, chosen));
    return chosen;
}

QString CMovieHandling::FrameTimesFilter(const QString& rate)
{
    // The last frame would give way to the stream's end when it lasts less
    // than a place of the grid.
    return "fps=" + rate + ":start_time=0:eof_action=pass";
}
