// What stopped the encoder is what the failed save names: memory when the
// encoder found none, never the disk that still has room.

#include "tests/video/video_job_support.h"

#include <QStandardPaths>

using namespace videotest;

namespace {

// An ffmpeg in front of the real one that runs the video pass's encoder
// (the one run without sound) under the limits `prlimit` gets; every other
// run as it is. PATH finds it first while the object lives.
class LimitedEncoder
{
public:
    LimitedEncoder(const QString& folder, const QString& limits)
    {
        QDir().mkpath(folder);
        const QString real = QStandardPaths::findExecutable("ffmpeg");
        QFile script(folder + "/ffmpeg");
        if (script.open(QIODevice::WriteOnly)) {
            script.write(QString("#!/bin/sh\n"
                                 "case \" $* \" in\n"
                                 "  *\" -an \"*) exec prlimit %1 -- %2 \"$@\" ;;\n"
                                 "esac\n"
                                 "exec %2 \"$@\"\n")
                             .arg(limits, real)
                             .toUtf8());
            script.close();
            script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        }
        m_path = std::make_unique<ScopedEnv>("PATH", QFile::encodeName(folder) + ":" + qgetenv("PATH"));
    }

private:
    std::unique_ptr<ScopedEnv> m_path;
};

}  // namespace

TEST_F(VideoTest, AnEncoderWithoutMemoryIsNamedAsMemoryAndAFileSizeCapNeverAsMemory)
{
    const QString source = Work() + "/clip.mp4";
    ASSERT_TRUE(RunFFmpeg({"-f", "lavfi", "-i", "testsrc2=size=64x36:rate=25", "-f", "lavfi", "-i", "sine=d=1",
                           "-t", "1", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", source}));
    const QString memoryText = "Das Video wurde nicht gespeichert: Der Arbeitsspeicher reichte nicht aus, ffmpeg "
                               "konnte keinen Speicher mehr belegen. Bitte andere Programme schließen oder eine "
                               "kleinere Zielgröße wählen:\n%1";

    const struct {
        const char* what;
        QString limits;
        QSize size;
        bool memory;
    } cases[] = {
        // 800 MiB of address space: x264 finds no room for a 4K frame's
        // buffers, on two processors as on eight.
        {"an address-space cap at 4K", "--as=838860800", QSize(3840, 2160), true},
        // A file-size cap ends the encoder at its first write (EFBIG): a
        // write error, no memory and no full disk.
        {"a file-size cap", "--fsize=4096", QSize(640, 360), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LimitedEncoder encoder(Work() + "/tools-" + QString::number(c.memory), c.limits);
        const QString output = Work() + "/out.mp4";
        SJobDesc job = MakeJob(source, output);
        job.m_DstDesc.m_iResolution = c.size;
        CMovieHandling movie(nullptr);
        BoxWatcher boxes("Ok");
        const int result = RunWholeJob(movie, job, NearestStep);

        EXPECT_EQ(result, 2);
        EXPECT_EQ(movie.LastRefusal(), CMovieHandling::eREFUSAL_OUTPUT_FAILED);
        const QString said = movie.LastRefusalMessage();
        if (c.memory) {
            EXPECT_EQ(said.toStdString(), memoryText.arg(output).toStdString());
        } else {
            EXPECT_FALSE(said.contains("Arbeitsspeicher")) << said.toStdString();
            EXPECT_FALSE(said.startsWith("Auf dem Datenträger ist kein Platz mehr")) << said.toStdString();
        }
        EXPECT_EQ(boxes.Texts(), QStringList());
        EXPECT_FALSE(QFile::exists(output));
        EXPECT_EQ(TmpFilesIn(Work()), QStringList());
    }
}
