// The boxes of the video job as the window shows them: in the window's
// language, over the progress window of the run that asks, and, for a file
// that gives no video, naming why. Clips are tiny and made by ffmpeg at test
// time.

#include "tests/gui/mainwindow/video_window_fixture.h"

#include "engine/progress/progress_thread.h"
#include "gui/progress/progress_window.h"
#include "tests/video/video_test_support.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

using namespace videotest;

namespace {

// What a box showed, and where it stood, when it was answered.
struct SSeenBox
{
    QString title;
    QString text;
    QStringList buttons;
    QString defaultButton;
    // A run's progress window was live while the box was open.
    bool duringRun = false;
    // Its progress window hidden, or the box a window of its own above it.
    bool aboveProgress = true;
    bool activeModal = false;
    bool focused = false;
};

// Answers every message box the window opens once it has stood `dwellMs`:
// with the button of that text, or, with no text, with Return pressed where
// the keyboard focus is, as a user who reads the box and presses Return.
class CVideoBoxWatcher
{
public:
    explicit CVideoBoxWatcher(const QString& answer, int dwellMs = 0) : m_answer(answer), m_dwellMs(dwellMs)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Look(); });
        m_timer.start();
    }
    void SetAnswer(const QString& answer) { m_answer = answer; }
    QList<SSeenBox> Seen() const { return m_seen; }
    QStringList Texts() const
    {
        QStringList texts;
        for (const SSeenBox& box : m_seen)
            texts << box.text;
        return texts;
    }

private:
    void Look()
    {
        QMessageBox* box = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* candidate = qobject_cast<QMessageBox*>(widget); candidate && candidate->isVisible())
                box = candidate;
        }
        if (box != m_box) {
            m_box = box;
            m_since.restart();
            m_pressed = false;
            return;
        }
        if (!box)
            return;
        if (m_pressed) {
            // Return reached no button of the box: close it, or the run waits for ever.
            if (m_since.elapsed() > m_dwellMs + 2000) {
                ADD_FAILURE() << "Return did not answer the box \"" << box->text().toStdString() << "\"";
                box->escapeButton()->click();
            }
            return;
        }
        if (m_since.elapsed() < m_dwellMs)
            return;

        SSeenBox seen;
        seen.title = box->windowTitle();
        seen.text = box->text();
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text();
        seen.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        const HDRProgressWindow* progress = HDRProgressWindow::Of(HDRProgressThread::Current());
        seen.duringRun = progress != nullptr;
        seen.aboveProgress = !progress || !progress->isVisible() || box->parentWidget() == progress;
        seen.activeModal = QApplication::activeModalWidget() == box;
        QWidget* focus = QApplication::focusWidget();
        seen.focused = focus && box->isAncestorOf(focus);
        m_seen << seen;

        if (m_answer.isEmpty()) {
            m_pressed = true;
            QTest::keyClick(focus ? focus : box, Qt::Key_Return);
            return;
        }
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == m_answer) {
                button->click();
                return;
            }
        }
        ADD_FAILURE() << "The box has no button \"" << m_answer.toStdString() << "\": "
                      << seen.buttons.join(", ").toStdString();
        box->escapeButton()->click();
    }

    QString m_answer;
    int m_dwellMs = 0;
    QTimer m_timer;
    QPointer<QMessageBox> m_box;
    QElapsedTimer m_since;
    bool m_pressed = false;
    QList<SSeenBox> m_seen;
};

// Twenty frames at 200 a second: faster than the pass writes.
QString makeFastClip(const QString& path) { return MakeClip(path, {}, "200", "0.1", "32x18"); }

// Twelve frames, then a jump of 1001 seconds: hours of repeats at 25 fps.
QString makeGapClip(const QString& path)
{
    EXPECT_TRUE(RunFFmpeg(QStringList{"-f", "lavfi", "-t", "0.6", "-i", "testsrc2=size=32x18:rate=25", "-vf",
                                      "setpts='PTS+if(gte(N,12),1001,0)/TB'", "-fps_mode", "passthrough"}
                          + MachineIndependentX264() + QStringList{"-pix_fmt", "yuv420p", path}));
    return path;
}

// PQ-coded BT.2020: the output cannot keep it and says so when it ends.
QString makeHdrClip(const QString& path, const QString& seconds)
{
    EXPECT_TRUE(RunFFmpeg(QStringList{"-f", "lavfi", "-i", "testsrc2=size=32x18:rate=25", "-t", seconds}
                          + MachineIndependentX264()
                          + QStringList{"-pix_fmt", "yuv420p10le", "-color_primaries", "bt2020", "-color_trc",
                                        "smpte2084", "-colorspace", "bt2020nc", path}));
    return path;
}

QString movieText(const char* text) { return QCoreApplication::translate("CMovieHandling", text); }

}  // namespace

class VideoBoxes : public VideoWindowTest
{
protected:
    void Load(const QString& clip)
    {
        // The clip before goes unasked.
        MP_UI_SetSaveQuery(0);
        CaptureLog([&] { Window()->loadVideo(clip); });
        ASSERT_TRUE(Window()->IsVideoLoaded());
    }
};

// German window: the lowered-rate question comes before the run's progress
// window has shown itself. Open long past that moment, it still stands above
// it, holds the focus, and Return gives its default answer, "Nein".
TEST_F(VideoBoxes, AQuestionDuringARunStaysAboveTheProgressWindowAndTakesReturn)
{
    Load(makeFastClip(Work("fps200.mp4")));
    CVideoBoxWatcher boxes(QString(), 1200);
    CaptureLog([&] { Window()->saveVideo(Work("out")); });
    const QList<SSeenBox> seen = boxes.Seen();
    ASSERT_EQ(seen.size(), 1) << boxes.Texts().join('\n').toStdString();
    const SSeenBox& box = seen.first();
    EXPECT_TRUE(box.text.endsWith("\n\nMöchten Sie trotzdem fortfahren?")) << box.text.toStdString();
    EXPECT_TRUE(box.duringRun);
    EXPECT_TRUE(box.aboveProgress);
    EXPECT_TRUE(box.activeModal);
    EXPECT_TRUE(box.focused);
    EXPECT_EQ(box.buttons, (QStringList{"Ja", "Nein"}));
    EXPECT_EQ(box.defaultButton, "Nein");
    EXPECT_FALSE(QFile::exists(Work("out.mp4")));
    EXPECT_TRUE(Window()->isEnabled());
}

namespace {

struct SLanguage
{
    const char* locale;
    const char* title;
    const char* yes;
    const char* no;
    const char* ok;
    const char* stopQuestion;
    const char* warning;
};

const SLanguage kBoxLanguages[] = {
    {"en_GB", "Video processing", "Yes", "No", "OK", "Do you really want to stop processing the video?", "Warning"},
    {"fr_FR", "Traitement vidéo", "Oui", "Non", "OK", "Voulez-vous vraiment arrêter le traitement de la vidéo ?",
     "Avertissement"},
};

}  // namespace

class VideoBoxLanguages : public VideoBoxes, public testing::WithParamInterface<SLanguage>
{
protected:
    void SetUp() override
    {
        // Installed before the window is built, as the program does.
        ASSERT_TRUE(m_translator.load(QString(QUORVEL_PROGRAM_DIR) + "/translations/translation_" +
                                      GetParam().locale + ".qm"));
        QCoreApplication::installTranslator(&m_translator);
        VideoBoxes::SetUp();
    }
    void TearDown() override
    {
        VideoBoxes::TearDown();
        QCoreApplication::removeTranslator(&m_translator);
    }

private:
    QTranslator m_translator;
};

TEST_P(VideoBoxLanguages, EveryBoxOfASaveSpeaksTheWindowsLanguage)
{
    const SLanguage& language = GetParam();
    const QString fast = makeFastClip(Work("fps200.mp4"));
    const QString gap = makeGapClip(Work("gap.mkv"));
    const QString hdr = makeHdrClip(Work("hdr.mkv"), "0.12");
    const QString longer = makeHdrClip(Work("longer.mkv"), "2");

    // The run's stop button, pressed once a frame is done.
    QTimer stopper;
    stopper.setInterval(5);
    QObject::connect(&stopper, &QTimer::timeout, [&] {
        HDRProgressWindow* progress = HDRProgressWindow::Of(HDRProgressThread::Current());
        if (Window()->m_iVideoFrameCounter >= 1 && progress && progress->StopButton()->isEnabled()) {
            stopper.stop();
            progress->StopButton()->click();
        }
    });
    const QString proceed = movieText("Möchten Sie trotzdem fortfahren?");
    const struct
    {
        const char* name;
        QString clip;
        bool stop;
        QString answer;
        bool question;
        QString text;  // the whole text, or for a question its last line
        bool written;
    } cases[] = {
        {"lowered rate", fast, false, language.no, true, proceed, false},
        {"runaway repeats", gap, false, language.no, true, proceed, false},
        {"stop", longer, true, language.yes, true, language.stopQuestion, false},
        {"closing notice", hdr, false, language.ok, false,
         movieText("Die Quelle ist ein HDR-Video (BT.2020, PQ oder HLG). Das Ergebnis ist ein 8-Bit-Video ohne "
                   "HDR-Angaben; Farben und Helligkeiten weichen von der Quelle ab."),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.clip);
        Window()->m_iVideoFrameCounter = 0;
        if (c.stop)
            stopper.start();
        const QString output = Work(QString("out %1").arg(c.name));
        CVideoBoxWatcher boxes(c.answer);
        CaptureLog([&] { Window()->saveVideo(output); });
        stopper.stop();
        const QList<SSeenBox> seen = boxes.Seen();
        ASSERT_EQ(seen.size(), 1) << boxes.Texts().join('\n').toStdString();
        const SSeenBox& box = seen.first();
        EXPECT_EQ(box.title, language.title);
        if (c.question) {
            EXPECT_EQ(box.buttons, (QStringList{language.yes, language.no}));
            EXPECT_TRUE(box.text == c.text || box.text.endsWith("\n\n" + c.text)) << box.text.toStdString();
        } else {
            EXPECT_EQ(box.buttons, QStringList{language.ok});
            EXPECT_EQ(box.text, c.text);
        }
        EXPECT_TRUE(box.aboveProgress);
        EXPECT_EQ(QFile::exists(output + ".mp4"), c.written);
    }
}

// Files that give no video, as a start, a drop or the open dialog hands
// them to the window: the box says why, in the words a save of them would be
// refused with.
TEST_P(VideoBoxLanguages, AFileThatGivesNoVideoIsNamedWithItsReason)
{
    const QString empty = Work("empty.mp4");
    QFile(empty).open(QIODevice::WriteOnly);
    const QString text = Work("text.mp4");
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Dies ist kein Video, nur ein Text mit dem Namen eines Videos.\n");
    }
    const QString sound = Work("sound.mp4");
    ASSERT_TRUE(RunFFmpeg({"-f", "lavfi", "-i", "sine", "-t", "0.2", "-c:a", "aac", sound}));
    const QString cut = MakeClip(Work("cut.mkv"), {}, "25", "4", "32x18");
    {
        QFile file(cut);
        ASSERT_TRUE(file.resize(file.size() * 35 / 100));
    }
    const struct
    {
        QString file;
        QString reason;
    } cases[] = {
        {empty, movieText("Die Quelldatei ist leer:\n%1")},
        {text, movieText("Die Quelldatei ist kein lesbares Video. Sie ist beschädigt, unvollständig oder hat ein "
                         "unbekanntes Format:\n%1")},
        {sound, movieText("Die Quelldatei enthält kein Bild, nur Ton oder andere Spuren:\n%1")},
        // Its header and not one whole frame.
        {cut, movieText("Die Quelldatei konnte nicht gelesen werden. Sie ist beschädigt oder unvollständig:\n%1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        CVideoBoxWatcher boxes(GetParam().ok);
        CaptureLog([&] {
            Window()->loadVideo(c.file);
            QTest::qWait(50);
        });
        const QList<SSeenBox> seen = boxes.Seen();
        ASSERT_EQ(seen.size(), 1) << boxes.Texts().join('\n').toStdString();
        EXPECT_EQ(seen.first().title, GetParam().warning);
        EXPECT_EQ(seen.first().text, c.reason.arg(c.file));
        EXPECT_FALSE(Window()->IsVideoLoaded());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, VideoBoxLanguages, testing::ValuesIn(kBoxLanguages),
                         [](const testing::TestParamInfo<SLanguage>& info) { return std::string(info.param.locale); });
