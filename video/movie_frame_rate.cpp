// The rate a source is written at when it keeps its own rate, whether its
// frames lie evenly enough to be taken one by one, and where each frame of
// an uneven source goes on that rate's grid.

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
// How far the rate measured from the frames' times may lie from a listed
// rate that is taken for it (the times carry jitter and rounding).
const double kFrameRateListedTolerance = 0.01;
// Frames moved off a shared place of the grid; a source needing more is
// broken beyond what shifting single frames mends.
const int kFrameRateMostMoves = 500;
// Moved frames one time filter takes.
const int kFrameRateTermsPerFilter = 50;
// How much faster than the measured rate a part of the clip must run to be
// taken for a second rate (jitter over a second stays well below).
const double kFrameRatePaceChange = 0.03;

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

// Where the last packet listed in a times file ("presentation time,
// duration" a line) ends, in the file's own time; -1 when none is known.
double frameRatePacketsEnd(const QString& timesFile)
{
    QFile file(timesFile);
    if (!file.open(QIODevice::ReadOnly))
        return -1.0;
    double last = -1.0;
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().trimmed().split(',');
        bool known = false;
        const double time = fields.value(0).toDouble(&known);
        if (!known)
            continue;
        bool lasting = false;
        const double duration = fields.value(1).toDouble(&lasting);
        last = std::max(last, time + (lasting && duration > 0.0 ? duration : 0.0));
    }
    return last;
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

// The rate the frames were recorded at, measured from their times: each
// frame is counted in steps of the usual distance from its predecessor
// (holes and dropped frames span several, frames on one time none), and
// the steps' length is fitted to the times over the whole clip, so that
// jitter averages out. 0 when the times tell nothing.
double frameRateMeasured(const std::vector<double>& times)
{
    std::vector<double> steps;
    for (size_t i = 1; i < times.size(); ++i) {
        if (times[i] - times[i - 1] > 1e-6)
            steps.push_back(times[i] - times[i - 1]);
    }
    if (steps.empty())
        return 0.0;
    std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
    const double usual = steps[steps.size() / 2];
    // The usual step is only as fine as the times' clock (Matroska's
    // milliseconds make 29.97 fps steps of 33 or 34 ms), which miscounts the
    // places across a gap of seconds. The mean of the single steps is far
    // finer, and each fit refines the count again.
    double singleSum = 0.0;
    int singles = 0;
    for (const double step : steps) {
        if (std::llround(step / usual) == 1) {
            singleSum += step;
            ++singles;
        }
    }
    double step = singles > 0 ? singleSum / singles : usual;
    for (int round = 0; round < 4; ++round) {
        double count = 0.0;
        double sumPlace = 0.0, sumTime = 0.0, sumPlacePlace = 0.0, sumPlaceTime = 0.0;
        double place = 0.0;
        for (size_t i = 0; i < times.size(); ++i) {
            if (i > 0)
                place += std::round((times[i] - times[i - 1]) / step);
            const double time = times[i] - times.front();
            count += 1.0;
            sumPlace += place;
            sumTime += time;
            sumPlacePlace += place * place;
            sumPlaceTime += place * time;
        }
        const double spread = count * sumPlacePlace - sumPlace * sumPlace;
        const double fitted = spread > 0.0 ? (count * sumPlaceTime - sumPlace * sumTime) / spread : 0.0;
        if (!(fitted > 0.0) || std::fabs(fitted - step) < 1e-12)
            break;
        step = fitted;
    }
    return 1.0 / step;
}

// The fastest pace the frames keep up for about a second (`window` frames
// of distinct times): the faster part of a clip joined from two rates.
double frameRateFastestPace(const std::vector<double>& times, size_t window)
{
    std::vector<double> distinct;
    for (const double time : times) {
        if (distinct.empty() || time - distinct.back() > 1e-6)
            distinct.push_back(time);
    }
    double fastest = 0.0;
    for (size_t i = 0; window >= 2 && i + window <= distinct.size(); ++i) {
        const double span = distinct[i + window - 1] - distinct[i];
        if (span > 0.0)
            fastest = std::max(fastest, double(window - 1) / span);
    }
    return fastest;
}

// Where each frame goes on the grid of `fps` counted from `origin`: its
// nearest place. Two on one place would lose the earlier one: it moves to
// the free place before, or the later one (not the last frame) to the free
// place after; with neither free (or too many moves) the earlier one has no
// place of its own.
struct SFrameRatePlaces
{
    std::vector<long long> places;
    std::vector<bool> moved;
    int unplaced = 0;
};

SFrameRatePlaces frameRatePlaces(const std::vector<double>& times, double origin, double fps, bool fromFileStart)
{
    SFrameRatePlaces result;
    std::vector<long long>& places = result.places;
    places.resize(times.size());
    for (size_t i = 0; i < times.size(); ++i)
        places[i] = std::llround((times[i] - origin) * fps);
    result.moved.assign(times.size(), false);
    std::vector<bool>& moved = result.moved;
    int moves = 0;
    for (size_t i = 1; i < times.size() && moves < kFrameRateMostMoves; ++i) {
        if (places[i] > places[i - 1])
            continue;
        const long long before = i >= 2 ? places[i - 2] : -1;
        const bool earlierFree = !moved[i - 1] && places[i - 1] - 1 > before && (i >= 2 || fromFileStart);
        // The last frame stays: the hold's copies of it follow its own time,
        // and would come before it moved.
        const bool laterFree = i + 1 < times.size() && places[i + 1] > places[i - 1] + 1;
        if (earlierFree) {
            --places[i - 1];
            moved[i - 1] = true;
            ++moves;
        } else if (laterFree) {
            places[i] = places[i - 1] + 1;
            moved[i] = true;
            ++moves;
        }
    }
    for (size_t i = 1; i < places.size(); ++i) {
        if (places[i] <= places[i - 1])
            ++result.unplaced;
    }
    return result;
}

// The listed rate nearest to `fps` (by ratio), or empty when none lies
// within the tolerance.
QString frameRateNearestListed(double fps, const QString& real)
{
    QString nearest;
    double best = kFrameRateListedTolerance;
    // ffprobe's own guess first: of two rates equally near it wins.
    QStringList candidates;
    if (!real.isEmpty())
        candidates << real;
    for (const char* rate : kFrameRateRecordingRates)
        candidates << QString::fromLatin1(rate);
    for (const QString& rate : candidates) {
        const double value = frameRateValue(rate);
        if (!(value > 0.0) || Helper::Round(float(value)) > kFrameRateHighest)
            continue;
        const double off = std::fabs(std::log(value / fps));
        if (off < best - 1e-9) {
            best = off;
            nearest = rate;
        }
    }
    return nearest;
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

    // The rate the recording was made at shows every frame and fills the
    // gaps with repeats. The average rate of an uneven source would drop
    // frames of its regular parts and repeat others, and ffprobe's guess is
    // often a multiple of it (jitter, one late frame, two frames on one
    // time), so both only count where the frames' own pace agrees.
    const QString real = CProbeIni(SrcVideoFile(MainVideoStream(path))).Value("STREAM", "r_frame_rate");
    const double measured = frameRateMeasured(times);
    QString chosen = frameRateNearestListed(measured, frameRateValue(real) > 0.0 ? real : QString());
    if (chosen.isEmpty()) {
        if (measured > kFrameRateHighest)
            chosen = QString("%1/1").arg(kFrameRateHighest);
        else if (Helper::Round(float(measured)) >= 1)
            chosen = QString("%1/1000").arg(std::llround(measured * 1000.0));
        else
            chosen = average;  // frames seconds apart: the stream's own word
    }
    // A clip joined from two rates is measured between them, and frames of
    // its faster part would share places: that part's rate gives each one.
    const double chosenFps = frameRateValue(chosen);
    const auto unplacedAt = [&times](double fps) {
        return frameRatePlaces(times, times.front(), fps, false).unplaced;
    };
    const int unplaced = chosenFps > 0.0 ? unplacedAt(chosenFps) : 0;
    if (unplaced > 0 && Helper::Round(float(chosenFps)) < kFrameRateHighest) {
        const size_t window = size_t(std::max(10, Helper::Round(float(chosenFps))));
        const double fastest = frameRateFastestPace(times, window);
        if (fastest > chosenFps * (1.0 + kFrameRatePaceChange)) {
            QString faster = frameRateNearestListed(fastest, QString());
            if (faster.isEmpty())
                faster = fastest > kFrameRateHighest ? QString("%1/1").arg(kFrameRateHighest)
                                                     : QString("%1/1000").arg(std::llround(fastest * 1000.0));
            const int fasterUnplaced = unplacedAt(frameRateValue(faster));
            VideoLog(QString("CMovieHandling::NominalFrameRate() -> %1 frame(s) without a place at %2; the fastest "
                             "part runs at %3 FPS, %4 frame(s) without a place at %5.")
                         .arg(unplaced)
                         .arg(chosen)
                         .arg(fastest, 0, 'f', 3)
                         .arg(fasterUnplaced)
                         .arg(faster));
            if (fasterUnplaced < unplaced)
                chosen = faster;
        }
    }
    VideoLog(QString("CMovieHandling::NominalFrameRate() -> Unevenly timed frames (average %1, r_frame_rate %2, "
                     "measured %3) -> %4")
                 .arg(GetFrameRate(path, false), real)
                 .arg(measured, 0, 'f', 3)
                 .arg(chosen));
    return chosen;
}

int CMovieHandling::ShownFrameCount(const QString& path)
{
    std::vector<double> times;
    return frameRateMainVideoTimes(*this, path, times) ? int(times.size()) : -1;
}

double CMovieHandling::OwnFrameRate(const QString& path)
{
    const double listed = frameRateValue(GetFrameRate(path, false));
    std::vector<double> times;
    if (!(listed > 0.0) || !frameRateMainVideoTimes(*this, path, times) || frameRateEven(times, listed))
        return listed;
    return frameRateMeasured(times);
}

double CMovieHandling::FramesDuration(const QString& path)
{
    std::vector<double> times;
    if (!frameRateMainVideoTimes(*this, path, times))
        return -1.0;
    const double fps = OwnFrameRate(path);
    return times.back() - times.front() + (fps > 0.0 ? 1.0 / fps : 0.0);
}

double CMovieHandling::UnnotedShortfall(double seconds, double fps)
{
    return std::min(1.0, std::max(fps > 0.0 ? 2.0 / fps : 0.0, 0.01 * seconds));
}

double CMovieHandling::SoundEnd(const QString& path)
{
    double end = 0.0;
    const int streams = CountStreams(path, 2);
    for (int i = 0; i < streams; ++i) {
        const double seconds = GetStreamDuration(path, "audio", i);
        if (seconds > 0.0) {
            end = std::max(end, GetAudioOffset(path, i) + seconds);
            continue;
        }
        // Without a length of its own the sound ends with its last packet:
        // the file's length is only what its header claims, more than a
        // file cut off still holds.
        const double heard = AudioPacketsEnd(path, i);
        end = std::max(end, heard > 0.0 ? heard : double(GetFormatDuration(path)));
    }
    return end;
}

double CMovieHandling::AudioPacketsEnd(const QString& path, int n)
{
    if (ProbeAudioTimes(path, n) != 0)
        return -1.0;
    const double last = frameRatePacketsEnd(SrcAudioTimesFile(n));
    if (!(last > 0.0))
        return -1.0;
    bool startKnown = false;
    const double fileStart = CProbeIni(SrcFormatFile()).Value("FORMAT", "start_time").toDouble(&startKnown);
    return last - (startKnown ? fileStart : 0.0);
}

double CMovieHandling::TracksEnd(const QString& path)
{
    double last = -1.0;
    for (int n = 0; n < 2; ++n) {
        if (ProbeTrackTimes(path, n) == 0)
            last = std::max(last, frameRatePacketsEnd(SrcTrackTimesFile(n)));
    }
    if (!(last > 0.0))
        return -1.0;
    bool startKnown = false;
    const double fileStart = CProbeIni(SrcFormatFile()).Value("FORMAT", "start_time").toDouble(&startKnown);
    return last - (startKnown ? fileStart : 0.0);
}

CMovieHandling::SFramePlan CMovieHandling::FramePlan(const QString& path, const QString& rate, bool fromFileStart)
{
    SFramePlan plan;
    const double fps = frameRateValue(rate);
    std::vector<double> times;
    if (!(fps > 0.0) || !frameRateMainVideoTimes(*this, path, times))
        return plan;
    bool startKnown = false;
    const double fileStart = CProbeIni(SrcFormatFile()).Value("FORMAT", "start_time").toDouble(&startKnown);
    // The decoder counts from the file's start.
    const double offset = startKnown ? fileStart : 0.0;
    plan.known = true;
    // The grid begins at the first frame, not at the file's start: a
    // picture starting a little after the sound would otherwise put every
    // frame half a place off and let jitter push frames onto one place.
    plan.start = fromFileStart ? 0.0 : times.front() - offset;
    const double origin = fromFileStart ? offset : times.front();
    const SFrameRatePlaces placed = frameRatePlaces(times, origin, fps, fromFileStart);
    const std::vector<long long>& places = placed.places;
    for (size_t i = 0; i < times.size(); ++i) {
        if (placed.moved[i])
            plan.moved.push_back({int(i), double(places[i]) / fps});
    }
    plan.unplaced = placed.unplaced;

    // The last frame stays for at least one place: without a duration of
    // its own the rate filter would let the stream's end take its place. A
    // picture that ends before its sound stays on until the sound ends,
    // unless the stream claims more than its frames cover: a file cut off
    // is written as far as it was read, and the pass says so.
    const double last = times.back() - offset;
    plan.hold = 1.0 / fps;
    const double claimed = GetVideoDuration(path);
    const double covered = times.back() - times.front() + 1.0 / fps;
    if (!(claimed > 0.0) || claimed - covered <= UnnotedShortfall(claimed, fps))
        plan.hold = std::max(plan.hold, SoundEnd(path) - last);
    // The last frame fills its own place and the hold's.
    plan.outputFrames = places.back() + std::max<qint64>(1, std::llround(plan.hold * fps));
    if (!plan.moved.empty())
        VideoLog(QString("CMovieHandling::FramePlan() -> %1 frame(s) moved to a free place.").arg(plan.moved.size()));
    if (plan.unplaced > 0)
        VideoLog(QString("CMovieHandling::FramePlan() -> %1 frame(s) without a place of their own.").arg(plan.unplaced));
    return plan;
}

QString CMovieHandling::FrameTimesFilter(const QString& path, const QString& rate, bool fromFileStart)
{
    const SFramePlan plan = FramePlan(path, rate, fromFileStart);
    if (!plan.known)
        return "fps=" + rate + ":start_time=0:eof_action=pass";
    // The times count from the first frame, unless the grid starts at the
    // file's start: the rate filter rounds a start of its own to its grid,
    // which would put the first place up to half a frame off. Moved frames
    // go by their number in the decoder's order, as a sum of terms that are
    // 0 for every other frame; ffmpeg's expressions take some ninety terms,
    // so a long list is spread over several filters. The half tick rounds
    // a time to the nearest tick of the stream's time base.
    QStringList filters;
    QString times = fromFileStart ? QStringLiteral("PTS") : QStringLiteral("PTS-STARTPTS");
    const QString base = times;
    for (qsizetype i = 0; i < plan.moved.size(); ++i) {
        if (i > 0 && i % kFrameRateTermsPerFilter == 0) {
            filters << "setpts='" + times + "'";
            times = QStringLiteral("PTS");
        }
        const QString current = i < kFrameRateTermsPerFilter ? base : QStringLiteral("PTS");
        times += QString("+eq(N,%1)*(%2/TB+0.5-(%3))")
                     .arg(plan.moved.at(i).first)
                     .arg(plan.moved.at(i).second, 0, 'f', 6)
                     .arg(current);
    }
    // The copies of the last frame go on a little past the hold, and the
    // output ends where the plan does: the rate filter's last places depend
    // on how the copies' times round, the plan's count does not.
    filters << "setpts='" + times + "'";
    filters << QString("tpad=stop_mode=clone:stop_duration=%1").arg(plan.hold + 2.0 / frameRateValue(rate), 0, 'f', 6);
    filters << QString("fps=%1:start_time=0:eof_action=pass").arg(rate);
    filters << QString("trim=end_frame=%1").arg(plan.outputFrames);
    return filters.join(QLatin1Char(','));
}
