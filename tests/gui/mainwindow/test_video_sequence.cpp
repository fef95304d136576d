// A video into a folder of numbered stills and into the document: clips are
// made by ffmpeg at test time (a few frames of 48x32), the questions are
// answered by the box answerer in turn.

#include "tests/gui/mainwindow/video_window_fixture.h"

#include "gui/mainwindow/video/video_sequence.h"
#include "model/exposure.h"
#include "model/exposure_series.h"
#include "tests/support/continue_clicker.h"
#include "tests/support/modal_box_answerer.h"

#include <QImage>
#include <QMessageBox>

namespace {

// A clip of `frames` frames of the test pattern, 48x32.
bool MakeSequenceClip(const QString& path, int frames)
{
    return videotest::RunFFmpeg({"-f", "lavfi", "-i", "testsrc2=size=48x32:rate=25", "-frames:v",
                                 QString::number(frames), "-c:v", "mpeg4", path});
}

// Answers the coming message boxes with these buttons in turn and keeps
// each box's text and icon.
struct SBoxAnswers {
    QStringList texts;
    QList<int> icons;

    void Answer(QStringList buttons)
    {
        if (buttons.isEmpty())
            return;
        const QString button = buttons.takeFirst();
        testsupport::AnswerNextModalWindowOf("QMessageBox", button, [this, buttons](QWidget* widget) {
            auto* box = static_cast<QMessageBox*>(widget);
            texts.append(box->text());
            icons.append(int(box->icon()));
            Answer(buttons);
        });
    }
};

}  // namespace

TEST(VideoSequenceNames, FolderPatternAndFramesToLoad)
{
    EXPECT_EQ(VideoSequenceFolder("/clips/my.holiday.clip.avi", "_bmp"), "/clips/my_holiday_clip_avi_bmp/");
    EXPECT_EQ(VideoSequenceFolder("/clips/holiday.mp4", "_png"), "/clips/holiday_mp4_png/");
    // ffmpeg reads "%" as the start of a number field; doubled it is a plain "%".
    EXPECT_EQ(VideoSequencePattern("/a/100%_a_mkv_png/", ".png"), "/a/100%%_a_mkv_png/frame_%05d.png");

    QStringList names;
    for (int i = 1; i <= 23; ++i)
        names.append(QString("frame_%1.bmp").arg(i, 5, 10, QChar('0')));
    EXPECT_EQ(VideoSequenceFramesToLoad("/d/", names, 5),
              QStringList({"/d/frame_00021.bmp", "/d/frame_00016.bmp", "/d/frame_00011.bmp", "/d/frame_00006.bmp",
                           "/d/frame_00001.bmp"}));
    EXPECT_EQ(VideoSequenceFramesToLoad("/d/", names.mid(0, 3), 1).size(), 3);
    EXPECT_TRUE(VideoSequenceFramesToLoad("/d/", {}, 10).isEmpty());
    // Descending without regard to case.
    EXPECT_EQ(VideoSequenceFramesToLoad("", {"a.bmp", "B.bmp", "c.bmp"}, 1), QStringList({"c.bmp", "B.bmp", "a.bmp"}));
}

class VideoSequence : public VideoWindowTest
{
protected:
    void Choose(const QString& path)
    {
        Window()->m_openFilesDialog = [path](const QString&, const QString&, const QString&, QString*, bool) {
            return QStringList{path};
        };
    }
    QString LoadedPath() const
    {
        CExposureSeries* series = Window()->m_pExposureSeries;
        CExposure* first = series ? series->GetExposure(0) : nullptr;
        return first ? first->GetFilePath() : QString();
    }
};

TEST_F(VideoSequence, EveryFrameIsWrittenAndEveryFifthLoaded)
{
    const QString clip = Work("my.holiday.clip.mkv");
    ASSERT_TRUE(MakeSequenceClip(clip, 23));
    Choose(clip);
    // The series keeps one image and reports the others it refuses.
    testsupport::ContinueClicker continuer;
    SBoxAnswers answers;
    answers.Answer({"Akzeptieren", "ohne Bildvorbereitung", "BMP", "Jedes 5-te Bild"});
    Window()->loadVideoExposureLatitudeFromAction();
    testsupport::CancelModalBoxAnswers();

    EXPECT_EQ(answers.texts, QStringList({"Video in Bildsequenz umwandeln", "Bildvorbereitung anzeigen",
                                          "Bildformat wählen", "Bildsequenz aus Video direkt einladen?"}));
    const QString folder = Work("my_holiday_clip_mkv_bmp/");
    const QStringList written = QDir(folder).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(written.size(), 23) << written.join(' ').toStdString();
    EXPECT_EQ(written.first(), "frame_00001.bmp");
    EXPECT_EQ(written.last(), "frame_00023.bmp");
    // The loader got frame 21 first; the document keeps its first image.
    EXPECT_EQ(LoadedPath(), folder + "frame_00021.bmp");
    EXPECT_FALSE(Window()->IsVideoLoaded());

    // Accepted once, the warning stays away; a "%" in the name reaches the
    // folder's name as it is.
    const QString percent = Work("100%_a.mkv");
    ASSERT_TRUE(MakeSequenceClip(percent, 3));
    Choose(percent);
    SBoxAnswers again;
    again.Answer({"mit Bildvorbereitung", "PNG", "Abbrechen"});
    Window()->loadVideoExposureLatitudeFromAction();
    testsupport::CancelModalBoxAnswers();
    EXPECT_EQ(again.texts.value(0), "Bildvorbereitung anzeigen");
    EXPECT_EQ(QDir(Work("100%_a_mkv_png/")).entryList(QDir::Files, QDir::Name),
              QStringList({"frame_00001.png", "frame_00002.png", "frame_00003.png"}));
}

TEST_F(VideoSequence, FailedRunLoadsNoEarlierImages)
{
    // An earlier run's still in the folder the broken video would fill.
    QDir().mkpath(Work("broken_mkv_bmp"));
    QImage earlier(8, 8, QImage::Format_RGB888);
    earlier.fill(Qt::red);
    ASSERT_TRUE(earlier.save(Work("broken_mkv_bmp/frame_00001.bmp")));
    QFile broken(Work("broken.mkv"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a movie");
    broken.close();
    Choose(Work("broken.mkv"));

    // Refused, the warning comes again on the next call.
    SBoxAnswers refused;
    refused.Answer({"Abbrechen"});
    Window()->loadVideoExposureLatitudeFromAction();
    testsupport::CancelModalBoxAnswers();
    EXPECT_EQ(refused.texts, QStringList({"Video in Bildsequenz umwandeln"}));

    SBoxAnswers answers;
    answers.Answer({"Akzeptieren", "ohne Bildvorbereitung", "BMP", "OK"});
    Window()->loadVideoExposureLatitudeFromAction();
    testsupport::CancelModalBoxAnswers();
    ASSERT_EQ(answers.texts.size(), 4);
    EXPECT_EQ(answers.icons.value(0), int(QMessageBox::Warning));
    EXPECT_EQ(answers.icons.value(3), int(QMessageBox::Critical));
    EXPECT_EQ(Window()->m_pExposureSeries, nullptr);
}
