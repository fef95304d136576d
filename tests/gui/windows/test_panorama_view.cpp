// The panorama viewer: its size, the first frame of a known panorama, wheel
// zoom limits, pitch stops, the invert switches and their file, the tour,
// a missing picture, and the one timer a show.

#include "engine/engine_init.h"
#include "engine/helper/helper_files.h"
#include "gui/mainwindow/display/current_image.h"
#include "gui/windows/panorama_view.h"
#include "tests/support/test_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <vector>

namespace {

// 64 x 32: the middle eighth of the columns red, the rest blue.
std::vector<uint16_t> RedBandPanorama()
{
    // The buffer starts at zero, so green stays zero and only red and blue are set below.
    std::vector<uint16_t> pixels(64 * 32 * 3, 0);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            // Rows lie one after another with three values a pixel: x = 28 in row 1 starts at (64
            // + 28) * 3 = 276.
            uint16_t* p = &pixels[size_t(y * 64 + x) * 3];
            // Columns 28 to 35 are eight of the 64 and lie around the middle, 32.
            const bool red = x >= 28 && x < 36;
            p[0] = red ? 65535 : 0;
            p[2] = red ? 0 : 65535;
        }
    return pixels;
}

// Holds the panorama for the length of a test and starts each one without a settings file, so that
// an invert flag written by one test can't reach the next.
class PanoramaViewTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { MP_Init("", 2, 1920, 1080); }

    void SetUp() override
    {
        QFile::remove(SettingsPath());
        QDir().mkpath(Helper::UserFolder());
        m_Pixels = RedBandPanorama();
        // The buffer passed on is a member, so it outlives the test body, and TearDown clears the
        // current image before the vector is destroyed.
        SetCurrentImage(m_Pixels.data(), 64, 32);
    }
    void TearDown() override
    {
        SetCurrentImage(nullptr, 0, 0);
        QFile::remove(SettingsPath());
    }

    static QString SettingsPath() { return Helper::UserFolder() + "panorama.ini"; }

    // Sends a press, a single move and a release. sendEvent delivers at once, so the view has
    // handled the whole drag when this returns.
    static void Drag(HDRPanoramaView& view, QPoint from, QPoint to)
    {
        // Mouse and wheel reach a scroll area through its viewport.
        QWidget* area = view.ScrollArea()->viewport();
        QMouseEvent press(QEvent::MouseButtonPress, from, area->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(area, &press);
        // A move has no button of its own but still reports the left one as held. The release is
        // the reverse: the left button caused it and none remains down.
        QMouseEvent move(QEvent::MouseMove, to, area->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, area->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(area, &release);
    }

    static void Wheel(HDRPanoramaView& view, int delta)
    {
        QWidget* area = view.ScrollArea()->viewport();
        const QPointF at(10, 10);
        // The delta goes in as the angle, where 120 is one notch of a usual wheel; the pixel delta
        // stays empty.
        QWheelEvent wheel(at, area->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(area, &wheel);
    }

    std::vector<uint16_t> m_Pixels;
};

}  // namespace

TEST_F(PanoramaViewTest, OpensAtItsSizeLookingAtTheMiddle)
{
    HDRPanoramaView view(nullptr);
    EXPECT_EQ(view.ViewWidth(), 1728);
    EXPECT_EQ(view.ViewHeight(), 864);
    view.show();
    const QImage frame = view.Label()->pixmap().toImage();
    ASSERT_EQ(frame.size(), QSize(1728, 864));
    // Half of 1728 x 864 is (864, 432), the centre of the frame, which has to show the red band:
    // 65535 in the picture becomes 255 here.
    const QRgb centre = frame.pixel(864, 432);
    EXPECT_EQ(qRed(centre), 255);
    EXPECT_EQ(qBlue(centre), 0);
    const QRgb edge = frame.pixel(2, 432);
    EXPECT_EQ(qBlue(edge), 255) << "the view is wider than the red band";
    view.done(0);
}

TEST_F(PanoramaViewTest, WheelNotchesSetTheZoomTargetWithinItsLimits)
{
    HDRPanoramaView view(nullptr);
    struct SCase {
        float zoom;
        int delta;
        float target;
    };
    // The last two cases end at the limits 0.5 and 5.0. A notch takes 1.0 to 1.48, but from 4.0
    // the same 0.48 would reach just 4.48, so expecting 5.0 also asks for a step that grows with
    // the zoom.
    for (const SCase& c : {SCase{1.0f, 120, 1.48f}, SCase{1.0f, -120, 0.52f}, SCase{0.6f, -120, 0.5f},
                           SCase{4.0f, 120, 5.0f}}) {
        // Starts the case from its own zoom, so that the result doesn't hang on the case before
        // it.
        view.SetZoom(c.zoom);
        Wheel(view, c.delta);
        EXPECT_NEAR(view.ZoomTarget(), c.target, 1e-5f) << c.zoom << " " << c.delta;
    }
}

TEST_F(PanoramaViewTest, ALongDragStopsThePitchAtTheVerticals)
{
    HDRPanoramaView view(nullptr);
    view.show();
    for (const int dy : {300, -300}) {
        // Starts the second direction from the start view, not from the stop the first one
        // reached.
        view.resetClicked();
        int frames = 0;
        // Repeats drag and frame until a frame leaves the pitch without velocity. A drag up (dy =
        // 300, from y 400 to 100) has to end at minus a quarter turn. The 5000 frames keep the
        // loop from running forever, and running out of them fails the velocity check below.
        do {
            Drag(view, QPoint(500, 400), QPoint(500, 400 - dy));
            view.calcView();
        } while (view.PitchVelocity() != 0.0f && ++frames < 5000);
        EXPECT_FLOAT_EQ(view.Pitch(), dy > 0 ? -1.5707963f : 1.5707963f) << dy;
        EXPECT_FLOAT_EQ(view.PitchVelocity(), 0.0f) << dy;
    }
    view.done(0);
}

TEST_F(PanoramaViewTest, InvertSwitchesTurnTheOtherWayAndAreWrittenTogether)
{
    {
        HDRPanoramaView view(nullptr);
        view.show();
        // Without a file nothing is inverted, and a drag of 100 pixels to the left gives a
        // positive yaw velocity. That is the reference for the sign below.
        Drag(view, QPoint(600, 300), QPoint(500, 300));
        EXPECT_GT(view.YawVelocity(), 0.0f);
        view.done(0);
    }
    // The temporary object writes the file when it is destroyed at the end of this statement, so
    // the flag is there before the next view opens.
    QSettings(SettingsPath(), QSettings::IniFormat).setValue("mousehorizontalinvert", true);
    HDRPanoramaView view(nullptr);
    view.show();
    EXPECT_TRUE(view.IsHorizontalInverted());
    EXPECT_TRUE(view.InvertHorizontalButton()->isChecked());
    EXPECT_FALSE(view.IsVerticalInverted());
    Drag(view, QPoint(600, 300), QPoint(500, 300));
    EXPECT_LT(view.YawVelocity(), 0.0f);

    // With the old file gone, finding both keys after a click on one switch shows that they are
    // written together.
    QFile::remove(SettingsPath());
    view.InvertVerticalButton()->click();
    QSettings written(SettingsPath(), QSettings::IniFormat);
    EXPECT_EQ(written.value("mousevertikalinvert").toString(), "true");
    EXPECT_EQ(written.value("mousehorizontalinvert").toString(), "true");
    view.done(0);

    // Without a file the flags keep their values.
    QFile::remove(SettingsPath());
    // The same view object is shown again, so the values can come from its own members.
    view.show();
    EXPECT_TRUE(view.IsVerticalInverted());
    EXPECT_TRUE(view.IsHorizontalInverted());
    view.done(0);
}

TEST_F(PanoramaViewTest, DragOrNotchEndsTheTourAndResetRestoresTheStartView)
{
    HDRPanoramaView view(nullptr);
    view.show();
    view.AutomaticButton()->click();
    ASSERT_TRUE(view.IsAutomatic());
    view.calcView();
    Drag(view, QPoint(500, 300), QPoint(480, 300));
    EXPECT_FALSE(view.IsAutomatic());
    EXPECT_FALSE(view.AutomaticButton()->isChecked());

    // Starts the tour again. This relies on the drag having released the button: a click on one
    // still checked would switch it off.
    view.AutomaticButton()->click();
    Wheel(view, 120);
    EXPECT_FALSE(view.IsAutomatic());
    EXPECT_FALSE(view.AutomaticButton()->isChecked());

    view.AutomaticButton()->click();
    view.resetClicked();
    EXPECT_FLOAT_EQ(view.Yaw(), -1.57f);
    // After a reset the zoom and its target differ, 1.3 against 1.0. No frame is computed in
    // between, so the start values can be read as they are.
    EXPECT_FLOAT_EQ(view.Zoom(), 1.3f);
    EXPECT_FLOAT_EQ(view.ZoomTarget(), 1.0f);
    EXPECT_FALSE(view.IsAutomatic());
    view.done(0);
}

TEST_F(PanoramaViewTest, WithoutAPictureTheLastFrameStays)
{
    HDRPanoramaView view(nullptr);
    view.show();
    // Qt gives a pixmap a new cache key when its content is replaced, so an equal key means that
    // no frame was set, without comparing pixels.
    const qint64 shown = view.Label()->pixmap().cacheKey();
    SetCurrentImage(nullptr, 0, 0);
    // Changes the view first, so that the next frame would have a reason to draw.
    view.resetClicked();
    view.calcView();
    EXPECT_EQ(view.Label()->pixmap().cacheKey(), shown);
    view.done(0);
}

TEST_F(PanoramaViewTest, ReopeningLeavesOneTimer)
{
    HDRPanoramaView view(nullptr);
    // Counts the timers the dialog already has, so that the checks depend only on what show()
    // adds.
    const qsizetype others = view.findChildren<QTimer*>(Qt::FindDirectChildrenOnly).size();
    // A timer left behind by done() would show in the second round as others + 2.
    for (int i = 0; i < 3; ++i) {
        view.show();
        EXPECT_EQ(view.findChildren<QTimer*>(Qt::FindDirectChildrenOnly).size(), others + 1);
        ASSERT_NE(view.AnimationTimer(), nullptr);
        EXPECT_TRUE(view.AnimationTimer()->isActive());
        EXPECT_GE(view.FrameInterval(), 1.0f);
        view.done(0);
        EXPECT_EQ(view.AnimationTimer(), nullptr);
    }
    EXPECT_EQ(view.findChildren<QTimer*>(Qt::FindDirectChildrenOnly).size(), others);
}
