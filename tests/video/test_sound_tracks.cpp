// A save keeps every sound track of its source, or fails and says why: also
// when the process may open only a few files, so that the tools that copy
// the tracks cannot all start at once.

#include "tests/video/video_job_support.h"

#include "video/descriptor_room.h"

#include <sys/resource.h>

using namespace videotest;

namespace {

// Lowers the soft limit on open files of this process (and of the tools
// it starts) while it lives.
class ScopedOpenFileLimit
{
public:
    explicit ScopedOpenFileLimit(rlim_t soft)
    {
        ::getrlimit(RLIMIT_NOFILE, &m_old);
        const rlimit lowered{soft, m_old.rlim_max};
        m_set = ::setrlimit(RLIMIT_NOFILE, &lowered) == 0;
    }
    ~ScopedOpenFileLimit() { ::setrlimit(RLIMIT_NOFILE, &m_old); }
    bool IsSet() const { return m_set; }

private:
    rlimit m_old {};
    bool m_set = false;
};

// One picture and eight sound tracks, each a tone of its own.
QString soundTracksSource(const QString& path, int tracks)
{
    QStringList arguments{"-f", "lavfi", "-i", "testsrc2=size=64x36:rate=25", "-t", "1"};
    for (int i = 0; i < tracks; ++i)
        arguments << "-f" << "lavfi" << "-i" << QString("sine=frequency=%1:duration=1").arg(300 + 100 * i);
    arguments << "-map" << "0:v";
    for (int i = 0; i < tracks; ++i)
        arguments << "-map" << QString("%1:a").arg(i + 1);
    arguments += MachineIndependentX264();
    arguments << "-pix_fmt" << "yuv420p" << "-c:a" << "aac" << "-t" << "1" << path;
    EXPECT_TRUE(RunFFmpeg(arguments));
    return path;
}

}  // namespace

TEST_F(VideoTest, EveryTrackIsSavedUnderFewOpenFilesOrTheSaveSaysWhy)
{
    const int tracks = 8;
    const QString source = soundTracksSource(Work() + "/tracks.mp4", tracks);
    ASSERT_EQ(StreamsOf(Probe(source), "audio").size(), tracks);
    QStringList sourceTracks;
    for (int i = 0; i < tracks; ++i)
        sourceTracks << AudioPacketHash(source, i);

    // Room for a few tools beside what this process holds; the tools
    // inherit the limit.
    CMovieHandling movie(nullptr);
    int saved = 0;
    for (const int room : {12, 16, 20, 24, 28, 32, 40}) {
        SCOPED_TRACE(room);
        const QString output = Work() + QString("/out-%1.mp4").arg(room);
        BoxWatcher boxes("Ok");
        int result = -1;
        rlim_t limit = 0;
        {
            ScopedOpenFileLimit lowered(rlim_t(OpenDescriptors() + room));
            ASSERT_TRUE(lowered.IsSet());
            limit = DescriptorLimit();
            result = RunWholeJob(movie, MakeJob(source, output), IdentityStep);
        }
        if (result == 0) {
            // Never fewer tracks without a word: every one, as in the source.
            const QJsonObject probe = Probe(output);
            ASSERT_EQ(StreamsOf(probe, "audio").size(), tracks) << boxes.Texts().join('\n').toStdString();
            for (int i = 0; i < tracks; ++i)
                EXPECT_EQ(AudioPacketHash(output, i), sourceTracks.at(i)) << i;
            EXPECT_EQ(boxes.Texts(), QStringList());
            ++saved;
        } else {
            // Refused with the reason, nothing written.
            EXPECT_EQ(result, 2);
            EXPECT_EQ(movie.LastRefusal(), CMovieHandling::eREFUSAL_TOO_FEW_FILES)
                << movie.LastRefusalMessage().toStdString() << boxes.Texts().join('\n').toStdString();
            EXPECT_EQ(movie.LastRefusalMessage().toStdString(),
                      QString("Das Video wurde nicht gespeichert: Das Programm darf nur %1 Dateien zugleich offen "
                              "halten (ulimit -n), zu wenige, um alle 8 Tonspuren der Quelle zu übernehmen. Bitte "
                              "die Grenze erhöhen und erneut speichern.")
                          .arg(qulonglong(limit))
                          .toStdString());
            EXPECT_FALSE(QFile::exists(output));
        }
        EXPECT_EQ(TmpFilesIn(Work()), QStringList());
    }
    // Short of room only for all tracks at once, the save still keeps them all.
    EXPECT_GE(saved, 4);
}
