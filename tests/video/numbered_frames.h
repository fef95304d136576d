#pragma once

// Clips whose every frame shows its number as bars across the picture, a
// bright bar for a one, read back from any output: which source frames a
// run kept, where and in which order.

#include <QByteArray>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

#include <vector>

namespace videotest {

struct NumberedFrame
{
    double time;  // seconds from the file's start
    int number;
};

// Every decoded frame of the first video stream of `path`, a `width` x
// `height` picture whose `bars` bars are `barWidth` pixels wide, read across
// its middle row.
inline std::vector<NumberedFrame> NumberedFramesOf(const QString& path, int width, int height, int barWidth,
                                                   int bars)
{
    QProcess process;
    process.start("ffmpeg", {"-v", "info", "-nostdin", "-i", path, "-map", "0:v:0", "-fps_mode", "passthrough", "-vf",
                             "showinfo", "-pix_fmt", "gray", "-f", "rawvideo", "-"});
    process.waitForFinished(-1);
    const QByteArray grey = process.readAllStandardOutput();
    const QString info = QString::fromUtf8(process.readAllStandardError());
    std::vector<double> times;
    const QRegularExpression ptsTime(QStringLiteral("pts_time:([-0-9.e]+)"));
    for (auto match = ptsTime.globalMatch(info); match.hasNext();)
        times.push_back(match.next().captured(1).toDouble());
    const qsizetype frameBytes = qsizetype(width) * height;
    std::vector<NumberedFrame> frames;
    for (size_t i = 0; i < times.size() && qsizetype(i + 1) * frameBytes <= grey.size(); ++i) {
        const char* frame = grey.constData() + qsizetype(i) * frameBytes;
        int number = 0;
        for (int bit = 0; bit < bars; ++bit) {
            const int middle = (height / 2) * width + bit * barWidth + barWidth / 2;
            if (static_cast<unsigned char>(frame[middle]) > 128)
                number |= 1 << bit;
        }
        frames.push_back({times[i], number});
    }
    return frames;
}

}  // namespace videotest
