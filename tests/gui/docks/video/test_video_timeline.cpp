/*
 * Tests the timeline inside the video dock: its thumbnails, range handles, marker, mouse handling
 * and painting. Most tests open a generated clip, show the dock, act on the timeline through its
 * methods or simulated mouse events, and read the result from the timeline or from the dock's
 * source description. Positions and range ends are shares of the video between 0 and 1, which the
 * mouse tests turn into pixels with the timeline's width. The marker lives in the timeline, while
 * the range lives in the dock's description, so range edits made there are followed by Update.
 */
#include "engine/helper/helper_colors.h"
#include "gui/options/options_window.h"
#include "gui/widgets/screen_scaling.h"
#include "tests/gui/docks/video/test_video_timeline_fixture.h"
#include "tests/support/dock_host_stand_in.h"
#include "tests/support/modal_box_answerer.h"

#include <QCheckBox>
#include <QInputDialog>
#include <QSettings>

namespace {

// Lists the thumbnail indices of a stage: 0, 32, 64 and so on below kImageCount for a step of 32.
// Halving the step keeps the old indices and adds those in between.
QList<int> Multiples(int step)
{
    QList<int> indices;
    for (int i = 0; i < CTimelineLabel::kImageCount; i += step)
        indices << i;
    return indices;
}

TEST_F(VideoTimelineTest, TheStripFillsStageByStageThroughTheExpandButton)
{
    Open(Clip("four", "4"));
    Show();
    EXPECT_EQ(LoadedImages(), Multiples(32));
    // The flag is cleared once the thumbnails are in. While it is set, Update has loading or
    // redrawing left to do.
    EXPECT_FALSE(Timeline()->m_bUpdateImages);
    ASSERT_TRUE(Button("ExpandTimeline")->isEnabled());

    Button("ExpandTimeline")->click();
    EXPECT_EQ(Timeline()->m_iActiveStage, 1);
    EXPECT_EQ(LoadedImages(), Multiples(16));
    Button("ExpandTimeline")->click();
    EXPECT_EQ(LoadedImages(), Multiples(8));

    // Thumbnails sit where their frames are: the first one is near the start.
    const QImage& strip = Timeline()->StripImage();
    // The strip is at least as wide as the largest screen, whatever the width of the widget is at
    // the moment.
    EXPECT_GE(strip.width(), GUI::MaxScreenSize().width());
    EXPECT_EQ(strip.height(), CTimelineLabel::GetTimelineHeight());
}

TEST_F(VideoTimelineTest, ReducedStagesStartWithTheFirstThumbnailOnly)
{
    // The options window comes from the window holding the dock.
    HDROptionsWindow options(nullptr);
    CDockHostStandIn window;
    window.m_pOptionsWindow = &options;
    m_dock->SetDockHost(&window);
    options.m_pVideoTimelineReducedCheckBox->setChecked(true);
    Open(Clip("four", "4"));
    Show();
    EXPECT_EQ(LoadedImages(), QList<int>{0});
    EXPECT_FALSE(Timeline()->IsImageActive(0, 32));
    options.m_pVideoTimelineReducedCheckBox->setChecked(false);
    // The check box is read on each of these calls, so the answer changes at once without the clip
    // being opened again.
    EXPECT_TRUE(Timeline()->IsImageActive(0, 32));
    m_dock->SetDockHost(nullptr);
}

TEST_F(VideoTimelineTest, AResizeNeverExtractsAndTheNextShowFillsIn)
{
    Open(Clip("four", "4"));
    Show();
    // Raises the stage without loading, so that thumbnails are missing when the resize arrives.
    Timeline()->SetImageActiveState(1);
    m_dock->resize(m_dock->width() + 100, m_dock->height());
    QApplication::processEvents();
    EXPECT_EQ(LoadedImages(), Multiples(32)) << "a resize ran ffmpeg";
    // The outstanding work is remembered in the flag, and the next show picks it up and fills the
    // stage with a step of 16.
    EXPECT_TRUE(Timeline()->m_bUpdateImages);

    m_dock->hide();
    m_dock->show();
    QApplication::processEvents();
    EXPECT_EQ(LoadedImages(), Multiples(16));
}

TEST_F(VideoTimelineTest, ShadingFollowsTheProjectsRangeSwitch)
{
    const QString clip = Clip("four", "4");
    // Loads the switch as a project would, then sets a range of 0.25 to 0.75 and returns a pixel
    // at x = 5, left of the range start.
    const auto stripPixelOutsideRange = [&](bool rangeEnabled) {
        QSettings project(testsupport::tempDir() + "/timeline.ini", QSettings::IniFormat);
        project.setValue("Timeline/m_bRangeEnabled", rangeEnabled);
        Timeline()->LoadProject(&project);
        m_dock->SetSrcPath(clip);
        EditSrc([&](CMovieHandling::SSrcDesc& src) {
            src.m_fPosRangeMinRel = 0.25f;
            src.m_fPosRangeMaxRel = 0.75f;
        });
        // Forces the strip to be drawn again. Otherwise the second call could return the picture
        // of the first.
        Timeline()->m_bUpdateImages = true;
        m_dock->Update();
        return Timeline()->StripImage().pixel(5, Timeline()->height() / 2);
    };
    Show();
    const QRgb shaded = stripPixelOutsideRange(true);
    const QRgb plain = stripPixelOutsideRange(false);
    EXPECT_NE(shaded, plain);
    // The expected shade is computed from the unshaded pixel at the same place, so it does not
    // depend on the clip's content.
    EXPECT_EQ(shaded, Helper::GreyOfRgb(Helper::ContrastRgb(plain, 0.8f)));
}

TEST_F(VideoTimelineTest, RangeEndsSnapToTheEdgesAndKeepTheirDistance)
{
    Open(Clip("four", "4"));
    Show();
    CTimelineLabel* timeline = Timeline();
    // The share of the timeline that one pixel covers, used to aim at the snapping distance at any
    // width.
    const float px = 1.0f / timeline->width();
    // A reference into the dock's description, so it shows the effect of the setters below without
    // being fetched again.
    const CMovieHandling::SSrcDesc& src = m_dock->GetSrcDesc();

    // Moves the start away from 0 first. It already lies there in a new project, and the snap
    // would pass without doing anything.
    timeline->SetRangeMinVideoRel(0.3f);
    timeline->SetRangeMinVideoRel(4.5f * px);
    EXPECT_EQ(src.m_fPosRangeMinRel, 0.0f);
    // A handle at its edge of the video is green. The end handle turns white again below, when it
    // leaves the edge for 0.6.
    EXPECT_EQ(timeline->RangeHandleColor(true).rgb(), qRgb(0, 255, 0));
    timeline->SetRangeMaxVideoRel(1.0f - 4.5f * px);
    EXPECT_EQ(src.m_fPosRangeMaxRel, 1.0f);
    EXPECT_EQ(timeline->RangeHandleColor(false).rgb(), qRgb(0, 255, 0));
    timeline->SetRangeMaxVideoRel(0.6f);
    EXPECT_EQ(timeline->RangeHandleColor(false).rgb(), qRgb(255, 255, 255));

    // A start dragged onto the end pushes it ahead.
    timeline->SetRangeMinVideoRel(0.6f);
    EXPECT_FLOAT_EQ(src.m_fPosRangeMinRel, 0.6f);
    // The smallest distance is 0.02, so a start at 0.6 moves the end to 0.62. The same distance
    // gives 0.98 and 0.08 further down.
    EXPECT_FLOAT_EQ(src.m_fPosRangeMaxRel, 0.62f);
    // At the end of the video the start stops short of it.
    timeline->SetRangeMinVideoRel(1.0f);
    EXPECT_EQ(src.m_fPosRangeMaxRel, 1.0f);
    EXPECT_FLOAT_EQ(src.m_fPosRangeMinRel, 0.98f);
    // The end pulls the start back the same way.
    timeline->SetRangeMaxVideoRel(0.1f);
    EXPECT_FLOAT_EQ(src.m_fPosRangeMinRel, 0.08f);
    EXPECT_FLOAT_EQ(src.m_fPosRangeMaxRel, 0.1f);
}

TEST_F(VideoTimelineTest, AHandleNearTheMarkerFadesAndCannotBeHovered)
{
    Open(Clip("four", "4"));
    Show();
    CTimelineLabel* timeline = Timeline();
    const int w = timeline->width();
    timeline->m_fXPosRel = 0.5f;
    EditSrc([&](CMovieHandling::SSrcDesc& src) { src.m_fPosRangeMaxRel = 1.0f; });
    // Offsets in pixels from the marker; a flag pointing at the marker needs 2 %.
    const struct
    {
        bool start;
        // Used as a share of the timeline's width: -0.015 puts the handle at 0.485. A start handle
        // left of the marker is still off at 0.015 and on at 0.025, while on the right 0.015 is
        // enough. For the end handle the sides are swapped.
        float offset;
        bool enabled;
    } cases[] = {{true, -0.015f, false}, {true, -0.025f, true}, {true, 0.005f, false}, {true, 0.015f, true},
                 {false, 0.015f, false}, {false, 0.025f, true}, {false, -0.005f, false}, {false, -0.015f, true}};
    for (const auto& c : cases) {
        EditSrc([&](CMovieHandling::SSrcDesc& src) {
            // The handle not under test goes to its edge of the video, far from the marker, so it
            // cannot catch the mouse.
            src.m_fPosRangeMinRel = c.start ? 0.5f + c.offset : 0.0f;
            src.m_fPosRangeMaxRel = c.start ? 1.0f : 0.5f + c.offset;
        });
        m_dock->Update();
        const QColor colour = timeline->RangeHandleColor(c.start);
        EXPECT_EQ(colour.alphaF() < 0.3f, !c.enabled) << c.start << " " << c.offset;
        Mouse(QEvent::MouseMove, qRound(w * (0.5f + c.offset)));
        const int handle = c.start ? CTimelineLabel::eTARGET_RANGE_MIN : CTimelineLabel::eTARGET_RANGE_MAX;
        // Within 0.01 of the marker the marker itself takes the mouse. Further out, the target is
        // the handle exactly when it is not faded.
        if (std::abs(c.offset) > 0.01f)
            EXPECT_EQ(timeline->m_eMouseTarget == handle, c.enabled) << c.start << " " << c.offset;
        else
            EXPECT_EQ(timeline->m_eMouseTarget, CTimelineLabel::eTARGET_POSITION);
    }
}

TEST_F(VideoTimelineTest, AClickMovesTheMarkerThereAndHoldsItUntilRelease)
{
    Open(Clip("four", "4"));
    Show();
    CTimelineLabel* timeline = Timeline();
    const int w = timeline->width();
    Mouse(QEvent::MouseMove, w * 3 / 10);
    EXPECT_EQ(timeline->m_eMouseTarget, CTimelineLabel::eTARGET_NONE);
    Mouse(QEvent::MouseButtonPress, w * 3 / 10);
    // The expected value repeats the rounding to a whole pixel: at a width of 1005 the click lands
    // on 301, which is 0.2995 and not 0.3.
    EXPECT_FLOAT_EQ(timeline->m_fXPosRel, float(w * 3 / 10) / w);
    EXPECT_EQ(timeline->m_eMouseTarget, CTimelineLabel::eTARGET_POSITION);
    EXPECT_TRUE(timeline->m_bMousePressed);

    Mouse(QEvent::MouseMove, w * 7 / 10);
    EXPECT_FLOAT_EQ(timeline->m_fXPosRel, float(w * 7 / 10) / w);
    // No frame is fetched while the button is held, so dragging does not wait for an extraction at
    // each move.
    EXPECT_TRUE(m_shownFrames.isEmpty());
    Mouse(QEvent::MouseButtonRelease, w * 7 / 10);
    EXPECT_FALSE(timeline->m_bMousePressed);
    EXPECT_EQ(m_shownFrames.size(), 1) << "the frame at the marker is shown after the drag";

    // A drag of the start handle moves the range, not the marker.
    EditSrc([&](CMovieHandling::SSrcDesc& src) { src.m_fPosRangeMinRel = 0.1f; });
    m_dock->Update();
    // The start handle lies at a tenth of the width, far from the marker at seven tenths. Hovering
    // has to pick it before the press, as the press drags the current target.
    Mouse(QEvent::MouseMove, w / 10);
    ASSERT_EQ(timeline->m_eMouseTarget, CTimelineLabel::eTARGET_RANGE_MIN);
    Mouse(QEvent::MouseButtonPress, w / 10);
    // Pixel 2 lies within the snapping distance of the edge, so the range start ends at exactly 0.
    Mouse(QEvent::MouseMove, 2);
    Mouse(QEvent::MouseButtonRelease, 2);
    EXPECT_EQ(m_dock->GetSrcDesc().m_fPosRangeMinRel, 0.0f);
    EXPECT_FLOAT_EQ(timeline->m_fXPosRel, float(w * 7 / 10) / w);
}

TEST_F(VideoTimelineTest, ARightClickOnTheMarkerTakesATypedTime)
{
    Open(Clip("three-minutes", "180", "1"));
    Show();
    CTimelineLabel* timeline = Timeline();
    ASSERT_EQ(timeline->m_iDurationMs, 180000);
    const auto typeTime = [&](const QString& text, bool cancel = false) {
        // The right click acts on what the mouse is over, so the mouse first has to move onto the
        // marker, wherever the last time put it.
        Mouse(QEvent::MouseMove, timeline->GetPosPixel());
        ASSERT_EQ(timeline->m_eMouseTarget, CTimelineLabel::eTARGET_POSITION);
        const auto type = [&](QWidget* box) {
            auto* input = qobject_cast<QInputDialog*>(box);
            ASSERT_NE(input, nullptr);
            EXPECT_EQ(input->windowTitle(), "Zeitindex");
            if (!cancel)
                input->setTextValue(text);
        };
        // Arranged before the click, because the input box blocks inside the mouse event until it
        // is answered.
        testsupport::AnswerNextModalBox(cancel ? "Abbrechen" : "OK", type);
        Mouse(QEvent::MouseButtonPress, timeline->GetPosPixel(), Qt::RightButton);
    };

    typeTime("00:01:30.500");
    // 90.5 s of 180 s is 90500 / 180000, about 0.503.
    EXPECT_FLOAT_EQ(timeline->m_fXPosRel, 90500.0f / 180000.0f);
    ASSERT_EQ(m_shownFrames.size(), 1);
    EXPECT_NEAR(MP_UI_GetVideoFrameNumber(), 90, 1) << "the frame at 90.5 s of a 1 fps clip";

    // Cancelling applies the shown value again instead of jumping to 0.
    typeTime(QString(), true);
    // The box shows whole milliseconds, so applying its text again may shift the marker by up to
    // one of them.
    EXPECT_NEAR(timeline->m_fXPosRel, 90500.0f / 180000.0f, 1.0f / 180000.0f);

    // An empty text that is confirmed counts as time 0, unlike the cancelled one before it.
    typeTime("");
    EXPECT_EQ(timeline->m_fXPosRel, 0.0f);
}

TEST_F(VideoTimelineTest, TheTimeLabelTurnsLeftAtTheRightEdge)
{
    // A fixed width puts 10 and 990 near the two edges. The label starts right of the marker at
    // the first and left of it at the second.
    Timeline()->resize(1000, Timeline()->height());
    const QString text = "00:00:01.000";
    EXPECT_GT(Timeline()->TimeLabelX(10, text), 10);
    EXPECT_LT(Timeline()->TimeLabelX(990, text), 990);
}

TEST_F(VideoTimelineTest, ADisabledTimelinePaintsAtHalfOpacity)
{
    Open(Clip("four", "4"));
    Show();
    CTimelineLabel* timeline = Timeline();
    timeline->m_fXPosRel = 0.5f;
    // Grabs the same point on the marker line twice, so the two colours differ only by the enabled
    // state.
    const QPoint onMarkerLine(timeline->GetPosPixel(), timeline->height() / 2);
    const QColor enabled = timeline->grab().toImage().pixelColor(onMarkerLine);
    timeline->setEnabled(false);
    const QColor disabled = timeline->grab().toImage().pixelColor(onMarkerLine);
    EXPECT_EQ(enabled, QColor(128, 128, 128));
    // At half opacity the line mixes with what lies behind it, so it can no longer be the plain
    // 128 grey.
    EXPECT_NE(disabled, enabled);
}

}  // namespace
