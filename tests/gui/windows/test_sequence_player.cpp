// The sequence player on sources of the test's own: the speed range by the
// image count, position to images, the play modes at the ends on a stepped
// clock, the defaults, the strip's drag and the file name shown; the
// program's one-image series renders nothing.

#include "engine/engine_init.h"
#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/widget_clock.h"
#include "gui/windows/sequence_labels.h"
#include "gui/windows/sequence_player.h"
#include "model/sequence_source.h"
#include "tests/support/test_support.h"

#include <QApplication>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <vector>

namespace {

// n images of 8 x 6 pixels; image i is grey 1000 x (i + 1), its weight map
// constant, its ghost map zero.
class TestSequenceSource : public ISequenceSource
{
public:
    // Each picture has 8 * 6 = 48 pixels with three values. The grey wraps at 16 bits from image
    // 65 on (66000 becomes 464), which does no harm as the tests with that many images read only
    // numbers about speed and steps.
    explicit TestSequenceSource(int n) : m_iCount(n), m_Data(size_t(n)), m_Weight(48, 40000), m_Ghost(48, 0)
    {
        for (int i = 0; i < n; ++i)
            m_Data[size_t(i)].assign(48 * 3, uint16_t(1000 * (i + 1)));
    }
    int GetImageCount() const override { return m_iCount; }
    int GetImageWidth() const override { return 8; }
    int GetImageHeight() const override { return 6; }
    // Gives null for an index out of range. The buffers belong to the source and don't change
    // after the constructor, so a pointer holds as long as the source lives.
    const uint16_t* GetImageData(int index) const override
    {
        return index >= 0 && index < m_iCount ? m_Data[size_t(index)].data() : nullptr;
    }
    const uint16_t* GetWeightMapData(int index) const override
    {
        return index >= 0 && index < m_iCount ? m_Weight.data() : nullptr;
    }
    const int16_t* GetGhostMapData(int index) const override
    {
        return index >= 0 && index < m_iCount ? m_Ghost.data() : nullptr;
    }
    QString GetFileName(int index) const override { return QString("IMG_%1.jpg").arg(index); }

private:
    int m_iCount;
    std::vector<std::vector<uint16_t>> m_Data;
    std::vector<uint16_t> m_Weight;
    std::vector<int16_t> m_Ghost;
};

// In milliseconds. It stands outside the fixture because the clock is handed over as a plain
// function, which can't reach a member.
double g_sequenceNow = 1000.0;
double SequenceTestClock()
{
    return g_sequenceNow;
}

class SequencePlayerTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { MP_Init("", 2, 1920, 1080); }

    void SetUp() override
    {
        // Starts again at the same time, so that no test depends on how far another moved the
        // clock.
        g_sequenceNow = 1000.0;
        GUI::SetTestClock(&SequenceTestClock);
    }
    void TearDown() override { GUI::SetTestClock(nullptr); }

    // Shows the player on a source and stops its own timer, so that only
    // the test's ticks move it.
    void Open(CSequencePlayer& player, ISequenceSource* source)
    {
        player.SetSource(source);
        player.show();
        player.Timer()->stop();
    }

    // One tick dt milliseconds after the last one.
    static void Tick(CSequencePlayer& player, double dt)
    {
        // The clock moves first, so that OnTimer finds dt milliseconds gone since the last tick.
        g_sequenceNow += dt;
        player.OnTimer();
    }

    static void Mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        // The last argument but one is the state after the event: the left button for a press or a
        // move, none for a release.
        QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
};

}  // namespace

TEST_F(SequencePlayerTest, SpeedRangeFollowsTheImageCount)
{
    struct SCase {
        int n;
        float minimum, maximum, defaultSpeed;
    };
    // The expected values fit simple rules: the default is 0.4 times the count, the maximum twice
    // the count held within 5 and 500. Ten images give 4 and 20; for two images 4 is raised to 5,
    // and for a thousand 2000 is cut to 500.
    for (const SCase& c : {SCase{2, 0.2f, 5.0f, 0.8f}, SCase{10, 0.8f, 20.0f, 4.0f}, SCase{200, 1.0f, 400.0f, 80.0f},
                           SCase{1000, 1.0f, 500.0f, 400.0f}}) {
        TestSequenceSource source(c.n);
        CSequencePlayer player(nullptr);
        Open(player, &source);
        EXPECT_FLOAT_EQ(player.m_State.fSpeedMin, c.minimum) << c.n;
        EXPECT_FLOAT_EQ(player.m_State.fSpeedMax, c.maximum) << c.n;
        EXPECT_FLOAT_EQ(player.m_State.fDefaultSpeed, c.defaultSpeed) << c.n;
        EXPECT_FLOAT_EQ(player.m_State.fSpeed, c.defaultSpeed) << c.n;
        // There are 255 steps for each gap between two images and one for the end: ten images give
        // 9 * 255 + 1 = 2296.
        EXPECT_EQ(player.m_Frames.uiStepCount, unsigned(c.n - 1) * 255u + 1u) << c.n;
        // The speed is the default one, so there is nothing to restore.
        EXPECT_FALSE(player.BottomControls()->m_pDefaultButton->isEnabled()) << c.n;
    }
}

TEST_F(SequencePlayerTest, PositionMapsToNeighbouringImages)
{
    SSequenceFrames frames;
    frames.uiStepCount = 4 * 255 + 1;  // five images
    frames.SetPosition(0.0f, 5);
    EXPECT_EQ(frames.uiIndexA, 0u);
    EXPECT_EQ(frames.uiIndexB, 1u);
    EXPECT_FLOAT_EQ(frames.fFraction, 0.0f);
    // Step 1020 is the very end. 1020 / 255 would give image 4 and a neighbour 5 that doesn't
    // exist, so the end counts as the last gap with a full fraction.
    frames.SetPosition(1.0f, 5);
    EXPECT_EQ(frames.uiIndexA, 3u);
    EXPECT_EQ(frames.uiIndexB, 4u);
    EXPECT_FLOAT_EQ(frames.fFraction, 1.0f);
    frames.SetPosition(0.5f, 5);  // step 510: the start of the third gap
    EXPECT_EQ(frames.uiIndexA, 2u);
    EXPECT_FLOAT_EQ(frames.fFraction, 0.0f);
}

TEST_F(SequencePlayerTest, PingPongTurnsAtTheEndAndForwardStartsAgain)
{
    TestSequenceSource source(2);
    CSequencePlayer player(nullptr);
    Open(player, &source);
    player.PlayButton()->click();
    ASSERT_TRUE(player.IsPlaying());
    // 0.8 images a second over two images: a pass takes 2.5 s.
    Tick(player, 1250.0);
    EXPECT_NEAR(player.m_State.fPosition, 0.5f, 1e-4f);
    // 2000 ms would add 0.8 and lead to 1.3. The position stops at 1.0, the excess is dropped and
    // only the direction turns.
    Tick(player, 2000.0);
    EXPECT_FLOAT_EQ(player.m_State.fPosition, 1.0f);  // held at the end for this tick
    EXPECT_FLOAT_EQ(player.m_State.fDirection, -1.0f);
    // Now going back, 250 of 2500 ms take off 0.1.
    Tick(player, 250.0);
    EXPECT_NEAR(player.m_State.fPosition, 0.9f, 1e-4f);

    player.ModeGroup()->button(1)->click();  // forward
    EXPECT_EQ(player.m_State.iMode, 1);
    EXPECT_FLOAT_EQ(player.m_State.fDirection, 1.0f);
    // From 0.9 these 500 ms lead to 1.1, past the end. Forward starts again at exactly 0, without
    // carrying over the 0.1.
    Tick(player, 500.0);
    EXPECT_FLOAT_EQ(player.m_State.fPosition, 0.0f);
    player.ModeGroup()->button(2)->click();  // backward wraps to the end
    Tick(player, 10.0);
    EXPECT_FLOAT_EQ(player.m_State.fPosition, 1.0f);
}

TEST_F(SequencePlayerTest, DefaultsKeepPlayingAndPosition)
{
    TestSequenceSource source(10);
    CSequencePlayer player(nullptr);
    Open(player, &source);
    player.PlayButton()->click();
    Tick(player, 300.0);
    // Choosing backward also turns the direction to -1, which the check after the defaults finds
    // again.
    player.ModeGroup()->button(2)->click();
    player.SpeedSlider()->setRelativeValue(1.0f);
    // The test sends the signal itself, so that the player takes over the value just set: the top
    // of the range, 20 for ten images.
    emit player.SpeedSlider()->valueUpdated();
    EXPECT_FLOAT_EQ(player.m_State.fSpeed, 20.0f);
    EXPECT_TRUE(player.BottomControls()->m_pDefaultButton->isEnabled());
    // No tick comes between this and the comparison, so the position has to be exactly the same
    // although the player is running.
    const float position = player.m_State.fPosition;

    player.BottomControls()->m_pDefaultButton->click();
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_FLOAT_EQ(player.m_State.fPosition, position);
    EXPECT_EQ(player.m_State.iMode, 0);
    EXPECT_FLOAT_EQ(player.m_State.fSpeed, 4.0f);
    EXPECT_FLOAT_EQ(player.m_State.fDirection, -1.0f);  // ping-pong keeps the way it went
    EXPECT_TRUE(player.ModeGroup()->button(0)->isChecked());
    EXPECT_FALSE(player.BottomControls()->m_pDefaultButton->isEnabled());
}

TEST_F(SequencePlayerTest, StripDragHoldsThePositionWhilePlaying)
{
    TestSequenceSource source(4);
    CSequencePlayer player(nullptr);
    Open(player, &source);
    CSequenceTimelineLabel* strip = player.Strip();
    const QRect r = strip->StripRect().toRect();
    ASSERT_GT(r.width(), 10);
    player.PlayButton()->click();

    // A press a quarter of the way along sets the position to about 0.25; the tolerance takes up
    // the rounding to whole pixels.
    Mouse(strip, QEvent::MouseButtonPress, QPoint(r.left() + r.width() / 4, r.center().y()), Qt::LeftButton);
    ASSERT_TRUE(strip->IsDragging());
    const float held = player.m_State.fPosition;
    EXPECT_NEAR(held, 0.25f, 0.01f);
    // The player is running, so without the drag this tick would move the position.
    Tick(player, 500.0);
    EXPECT_FLOAT_EQ(player.m_State.fPosition, held);
    // A drag may leave the strip: 40 pixels beyond either end the position stays at 0 or 1.
    Mouse(strip, QEvent::MouseMove, QPoint(r.left() - 40, r.center().y()), Qt::LeftButton);
    EXPECT_FLOAT_EQ(player.m_State.fPosition, 0.0f);
    Mouse(strip, QEvent::MouseMove, QPoint(r.right() + 40, r.center().y()), Qt::LeftButton);
    EXPECT_FLOAT_EQ(player.m_State.fPosition, 1.0f);
    Mouse(strip, QEvent::MouseButtonRelease, QPoint(r.right(), r.center().y()), Qt::NoButton);
    EXPECT_FALSE(strip->IsDragging());
    Tick(player, 100.0);  // turns at the end, held there for this tick
    Tick(player, 100.0);
    EXPECT_LT(player.m_State.fPosition, 1.0f);

    // The last column, the last row and the margin start no drag.
    for (const QPoint p : {QPoint(r.right(), r.center().y()), QPoint(r.center().x(), r.bottom()),
                           QPoint(r.left() - 1, r.center().y())}) {
        // QRect::right() and bottom() name the last pixel inside, so these presses test the edge
        // itself. Each is followed by a release, so that the next one starts with no button down.
        Mouse(strip, QEvent::MouseButtonPress, p, Qt::LeftButton);
        EXPECT_FALSE(strip->IsDragging()) << p.x() << "," << p.y();
        Mouse(strip, QEvent::MouseButtonRelease, p, Qt::NoButton);
    }
}

TEST_F(SequencePlayerTest, ViewRendersTheBlendAndNamesTheNearerImage)
{
    TestSequenceSource source(3);
    CSequencePlayer player(nullptr);
    Open(player, &source);
    CSequenceImageLabel* view = player.ImageView();
    EXPECT_GT(view->height(), player.height() / 2) << "the view takes the free height";
    ASSERT_FALSE(view->pixmap().isNull());
    EXPECT_GT(view->ImageRect().width(), 0.0);
    EXPECT_FALSE(player.Strip()->pixmap().isNull());

    // Sets the fraction directly, with the indices still at images 0 and 1 from the start
    // position. Below one half the first is the nearer, and exactly one half already counts for
    // the second.
    player.m_Frames.fFraction = 0.4999f;
    EXPECT_EQ(view->CurrentFileName(), "IMG_0.jpg");
    player.m_Frames.fFraction = 0.5f;
    EXPECT_EQ(view->CurrentFileName(), "IMG_1.jpg");

    // The strip's pointer shows and hides the name in the view.
    emit player.Strip()->SigShowFileName(true);
    EXPECT_TRUE(view->IsShowingFileName());
    emit player.Strip()->SigShowFileName(false);
    EXPECT_FALSE(view->IsShowingFileName());
}

TEST_F(SequencePlayerTest, TheProgramsSeriesRendersNothing)
{
    // The program's series holds at most one image (and none here).
    CSequencePlayer player(nullptr);
    // No source is set here, so the player uses the one it has by itself. It has to open without a
    // picture and with zero steps.
    player.show();
    player.Timer()->stop();
    Tick(player, 100.0);
    EXPECT_TRUE(player.ImageView()->pixmap().isNull());
    EXPECT_TRUE(player.Strip()->pixmap().isNull());
    EXPECT_EQ(player.m_Frames.uiStepCount, 0u);
    EXPECT_FLOAT_EQ(player.m_State.fSpeedMax, 500.0f);

    TestSequenceSource one(1);
    // Hidden first, so that Open shows the player anew with the other source. A single image has
    // no neighbour to blend with and leaves the view empty too.
    player.hide();
    Open(player, &one);
    EXPECT_TRUE(player.ImageView()->pixmap().isNull());
}

TEST_F(SequencePlayerTest, ResetRestoresTheStartValues)
{
    TestSequenceSource source(10);
    CSequencePlayer player(nullptr);
    Open(player, &source);
    player.PlayButton()->click();
    Tick(player, 300.0);
    // Goes back to the values of a player without images, not to those of its source: ten images
    // gave a range of 0.8 to 20 and a speed of 4, and now it is 0.2 to 500 with speed 0. This
    // differs from the default button, which keeps playing and position.
    player.Reset();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FLOAT_EQ(player.m_State.fPosition, 0.0f);
    EXPECT_FLOAT_EQ(player.m_State.fSpeed, 0.0f);
    EXPECT_FLOAT_EQ(player.m_State.fSpeedMin, 0.2f);
    EXPECT_FLOAT_EQ(player.m_State.fSpeedMax, 500.0f);
    EXPECT_EQ(player.m_Frames.uiStepCount, 0u);
}
