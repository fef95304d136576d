// The video dock in each of the program's languages, on the window the
// program opens on a full HD screen: every control of its rows lies inside
// the window, with nothing cut off at its right edge.

#include "gui/docks/timeline/timeline_label.h"
#include "gui/docks/video/video_dock.h"
#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/video/video_test_support.h"

#include <QPushButton>
#include <QTranslator>

namespace {

class VideoDockLanguages : public MainWindowTest, public testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // German too: its file gives the box entries their words.
        ASSERT_TRUE(
            m_translator.load(QString(QUORVEL_PROGRAM_DIR) + "/translations/translation_" + GetParam() + ".qm"));
        QCoreApplication::installTranslator(&m_translator);
    }

    void TearDown() override
    {
        QCoreApplication::removeTranslator(&m_translator);
        MainWindowTest::TearDown();
    }

private:
    QTranslator m_translator;
};

}  // namespace

TEST_P(VideoDockLanguages, ItsRowsFitTheWindowOfAFullHdScreen)
{
    const QString clip = testsupport::tempDir() + "/real_1080p.mp4";
    ASSERT_TRUE(videotest::RunFFmpeg({"-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=25", "-t", "1", "-c:v",
                                      "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", clip}));
    Construct();
    HDRMainWindow* window = Window();
    // What the program opens with on a 1920 x 1080 screen: 80 % of it.
    window->resize(1536, 864);
    window->show();
    window->loadVideo(clip);
    ASSERT_TRUE(window->IsVideoLoaded());
    CVideoDockWidget* dock = window->m_pVideoDock;
    dock->show();
    QApplication::processEvents();

    EXPECT_LE(dock->minimumWidth(), window->width());
    EXPECT_LE(dock->widget()->minimumSizeHint().width(), dock->width());
    EXPECT_LE(dock->mapTo(window, QPoint(dock->width(), 0)).x(), window->width());
    // The outermost controls of each row, and the timeline.
    for (const char* name : {"SrcPlay", "ExpandTimeline", "RangeMinStart", "PosEnd", "RangeMaxEnd", "Save"}) {
        auto* button = dock->findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        const QRect inWindow(button->mapTo(window, QPoint(0, 0)), button->size());
        EXPECT_TRUE(window->rect().contains(inWindow)) << name << " at " << inWindow.x() << ".." << inWindow.right();
        EXPECT_EQ(button->visibleRegion().boundingRect(), button->rect()) << name;
    }
    const QWidget* timeline = dock->Timeline();
    EXPECT_EQ(timeline->visibleRegion().boundingRect(), timeline->rect());
}

INSTANTIATE_TEST_SUITE_P(GermanEnglishFrench, VideoDockLanguages, testing::Values("de_DE", "en_GB", "fr_FR"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
