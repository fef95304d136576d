// The stencil painter window, its view and navigator: zoom and visible part,
// the gestures on stencils, the controls' states, Show's results.

#include "tests/gui/tools/stencil/stencil_painter_fixture.h"

#include "gui/mainwindow/icon_theme.h"
#include "gui/widgets/opacity_widgets.h"
#include "gui/widgets/slider.h"

#include <QCursor>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>

namespace stenciltest {
namespace {

using StencilView = StencilPainterTest;
using StencilGestures = StencilPainterTest;
using StencilWindow = StencilPainterTest;

// Follows one view through wheel, direct zoom, navigator and double click. The steps build on each
// other: each starts from the zoom and centre that the one before left behind.
TEST_F(StencilView, WheelNotchesVisiblePartAndTheNavigatorCross)
{
    // 597 x 397 fits the 1194 x 794 inner rectangle exactly.
    UseImage(597, 397);
    run([&] {
        // The view is 1200 x 800 with a margin of 3 pixels on each side. The image is shown at
        // exactly twice its size, so no rounding disturbs the comparisons at zoom 1.
        EXPECT_EQ(label()->GetInnerRect(), QRectF(3, 3, 1194, 794));
        EXPECT_FLOAT_EQ(label()->GetZoom(), 1.0f);
        EXPECT_TRUE(label()->IsEditable());
        EXPECT_EQ(label()->GetVisibleRect(), QRectF(0, 0, 1, 1));
        // At zoom 1 the centre is pinned; panning cannot move it.
        label()->OnSetZoomCenter(QPointF(0.1, 0.9));
        EXPECT_EQ(label()->GetZoomCenter(), QPointF(0.5, 0.5));

        // One notch is 120 and multiplies the zoom by 1.1, so two give 1.21. The pointer is at the
        // middle of the view, which keeps the zoom centre at 0.5.
        label()->OnWheel(120, QPoint(600, 400));
        label()->OnWheel(120, QPoint(600, 400));
        EXPECT_NEAR(label()->GetZoom(), 1.21, 1e-5);
        // The zoom slider follows the base-1.1 scale of the maximum, 10 x 0.5.
        EXPECT_FLOAT_EQ(label()->GetMaxZoom(), 5.0f);
        // The relative zoom is the number of notches done over the number up to the maximum: log 5
        // / log 1.1 is about 16.9, so two notches give about 0.118.
        EXPECT_NEAR(label()->GetZoomRel(), 2.0 / (std::log(5.0) / std::log(1.1)), 1e-4);
        EXPECT_NEAR(m_painter->ZoomSlider()->GetValueRel(), label()->GetZoomRel(), 0.01);

        label()->SetZoom(2.0f);
        m_painter->UpdateView();
        // At zoom 2 half of each side is visible. Around the centre 0.5 that is 0.25 to 0.75.
        const QRectF visible = label()->GetVisibleRect();
        EXPECT_NEAR(visible.x(), 0.25, 1e-9);
        EXPECT_NEAR(visible.y(), 0.25, 1e-9);
        EXPECT_NEAR(visible.width(), 0.5, 1e-9);
        EXPECT_NEAR(visible.height(), 0.5, 1e-9);
        // grab() makes the navigator paint, so that the mark asked for next belongs to the current
        // view.
        m_painter->Radar()->grab();
        EXPECT_FALSE(m_painter->Radar()->LastMarkWasCross());

        // The navigator moves the centre; the layout keeps the image filling the view.
        press(m_painter->Radar(), m_painter->Radar()->MapFromImage(QRectF(0.0, 0.0, 0.0, 0.0)).topLeft());
        release(m_painter->Radar(), QPointF(0, 0));
        EXPECT_NEAR(label()->GetZoomCenter().x(), 0.25, 1e-9);
        EXPECT_NEAR(label()->GetZoomCenter().y(), 0.25, 1e-9);

        // A double click away from stencils shows the whole image again.
        doubleClick(label(), QPointF(600, 400));
        EXPECT_FLOAT_EQ(label()->GetZoom(), 1.0f);

        // In a small view fully zoomed in, the visible part is a few navigator
        // pixels: a cross marks it.
        label()->setFixedSize(66, 46);
        m_painter->layout()->activate();
        label()->resize(66, 46);
        // The maximum is read anew instead of reusing 5.0, because the view has just changed its
        // size.
        label()->SetZoom(label()->GetMaxZoom());
        m_painter->UpdateView();
        // This checks the condition for the cross before the cross itself: the mark would be less
        // than 6 pixels wide.
        EXPECT_LT(m_painter->Radar()->MapFromImage(label()->GetVisibleRect()).width(), 6.0);
        m_painter->Radar()->grab();
        EXPECT_TRUE(m_painter->Radar()->LastMarkWasCross());
    });
}

// Editing needs the image to be shown large enough. The test checks the zoom from which that
// holds, and that the initial zoom lies above it when the fitted image is too small.
TEST_F(StencilView, ALargeImageOpensJustZoomedEnoughToEdit)
{
    UseImage(600, 400);
    run([&] {
        // Fitted 1191 x 794: editable at 1; a smaller view is not.
        EXPECT_FLOAT_EQ(label()->GetZoom(), 1.0f);
        label()->setFixedSize(1006, 606);
        m_painter->layout()->activate();
        // The size is set once more after the layout has run, since the figures below depend on
        // it: 1006 x 606 less the margins is 1000 x 600.
        label()->resize(1006, 606);
        // The 600 x 400 image is fitted to 900 x 600. Its shorter side has to grow from 600 to
        // 666.6667 pixels, which is a zoom of 1.1111.
        EXPECT_NEAR(label()->GetEditZoom(), 666.6667 / 600.0, 1e-4);
        label()->SetInitialZoom();
        // The initial zoom is one wheel notch above the limit, about 1.2222, so rounding cannot
        // leave the view just short of editable.
        EXPECT_NEAR(label()->GetZoom(), 666.6667 / 600.0 * 1.1, 1e-4);
    });
}

// Goes through what a press can hit: the area beside the image, the empty image, a destination and
// a source. hover() comes before a press on the image so that the circle under the pointer is up
// to date.
TEST_F(StencilGestures, PressesHoverAndDrags)
{
    run([&] {
        enter();
        // Beside the image (the 400 x 400 image leaves 200 pixels left and right).
        place(0, QPointF(0.3, 0.3), QPointF(0.7, 0.7), 0.025f, false);
        // Selected by hand, so that the press has something to deselect.
        slot(0)->m_Dst.m_bActive = true;
        press(label(), QPointF(50, 400));
        EXPECT_EQ(label()->GetSelectedIndex(), -1) << "beside the image";
        EXPECT_FALSE(label()->IsPanning()) << "beside the image";
        release(label(), QPointF(50, 400));

        // On the image away from every circle: deselects and pans.
        slot(0)->m_Dst.m_bActive = true;
        hover(label(), view(QPointF(0.9, 0.1)));
        press(label(), view(QPointF(0.9, 0.1)));
        EXPECT_EQ(label()->GetSelectedIndex(), -1) << "away from circles";
        EXPECT_TRUE(label()->IsPanning()) << "away from circles";
        release(label(), view(QPointF(0.9, 0.1)));
        EXPECT_FALSE(label()->IsPanning());

        // Sources hidden: the source is grabbed only once its stencil is selected.
        hover(label(), view(QPointF(0.7, 0.7)));
        // The pointer is right on the source, yet a source that is not drawn must not react while
        // its stencil is unselected.
        EXPECT_EQ(label()->GetHoveredIndex(), -1) << "hidden source, unselected";
        hover(label(), view(QPointF(0.3, 0.3)));
        press(label(), view(QPointF(0.3, 0.3)));
        release(label(), view(QPointF(0.3, 0.3)));
        ASSERT_EQ(label()->GetSelectedIndex(), 0);
        hover(label(), view(QPointF(0.7, 0.7)));
        EXPECT_EQ(label()->GetHoveredIndex(), 0) << "hidden source, selected";
        // Both circles of a stencil report the same index, so the kind is needed to tell the
        // source from the destination.
        EXPECT_EQ(slot(0)->GetHoveredKind(), CStencilHandle::eSOURCE);

        // Dragging the source turns best match off; a double click on it searches again.
        slot(0)->m_Data.bFindBestMatch = true;
        press(label(), view(QPointF(0.7, 0.7)));
        EXPECT_TRUE(slot(0)->m_Src.m_bActive);
        dragTo(label(), view(QPointF(0.72, 0.66)));
        EXPECT_FALSE(slot(0)->m_Data.bFindBestMatch);
        // The shown image is 794 pixels wide, so 0.003 allows for a little over 2 view pixels.
        EXPECT_NEAR(slot(0)->m_Data.fPntSrcPosRel.x(), 0.72, 0.003);
        release(label(), view(QPointF(0.72, 0.66)));
        // Brings the buttons up to date with the stencil. Best match can now be chosen, because
        // the selected stencil has it off.
        m_painter->UpdateView();
        EXPECT_TRUE(m_painter->BestMatchButton()->isEnabled());
        hover(label(), view(QPointF(0.72, 0.66)));
        // Qt reports a double click as press, release and then the double click, so the test sends
        // the plain click first.
        press(label(), view(QPointF(0.72, 0.66)));
        release(label(), view(QPointF(0.72, 0.66)));
        doubleClick(label(), view(QPointF(0.72, 0.66)));
        EXPECT_TRUE(slot(0)->m_Data.bFindBestMatch);
        // The new source must keep clear of the stencil's own destination, or the repair would
        // copy the damage onto itself.
        EXPECT_FALSE(circlesTouch(slot(0)->m_Data.fPntSrcPosRel, slot(0)->m_Data.fPntDstPosRel, 0.025f, 0.025f,
                                  m_iWidth, m_iHeight));
        // No UpdateView() comes before this, so the double click itself has to refresh the
        // controls.
        EXPECT_FALSE(m_painter->BestMatchButton()->isEnabled());
    });
}

TEST_F(StencilGestures, TheHigherOfTwoOverlappingStencilsIsHoveredUnlessTheOtherIsSelected)
{
    run([&] {
        enter();
        place(0, QPointF(0.50, 0.5), QPointF(0.2, 0.2), 0.03f, false);
        place(1, QPointF(0.52, 0.5), QPointF(0.8, 0.2), 0.03f, false);
        // The point is 0.01 from both centres and well inside both radii of 0.03, so distance
        // cannot decide between them.
        const QPointF both = view(QPointF(0.51, 0.5));
        hover(label(), both);
        EXPECT_EQ(label()->GetHoveredIndex(), 1);
        slot(0)->m_Dst.m_bActive = true;
        hover(label(), both);
        // Selecting slot 0 makes it win over the higher slot, so a selected stencil can still be
        // grabbed where another covers it.
        EXPECT_EQ(label()->GetHoveredIndex(), 0);
        // The earlier hover on slot 1 must be gone, or two stencils would show as hovered at once.
        EXPECT_FALSE(slot(1)->IsHovered());
    });
}

// Picture 0 is what the view shows and changes with the switches; picture 1 stays the plain image.
// The test compares the two in each state.
TEST_F(StencilGestures, TheRightButtonShowsThePlainImage)
{
    run([&] {
        place(0, QPointF(0.5, 0.5), QPointF(0.2, 0.2), 0.05f, false);
        m_painter->OnCreatePixmap();
        const QImage corrected = m_painter->CreatePixmap(0).toImage();
        const QImage plain = m_painter->CreatePixmap(1).toImage();
        // If the stencil had no visible effect, the comparisons below would prove nothing, so the
        // test stops here.
        ASSERT_NE(corrected, plain);
        press(label(), view(QPointF(0.5, 0.5)), Qt::RightButton);
        EXPECT_TRUE(label()->IsComparing());
        EXPECT_EQ(m_painter->CreatePixmap(0).toImage(), plain);
        release(label(), view(QPointF(0.5, 0.5)), Qt::RightButton);
        // The comparison lasts just as long as the button is held; letting go brings the
        // corrections back.
        EXPECT_EQ(m_painter->CreatePixmap(0).toImage(), corrected);

        // The stencils switch does the same; variation changes the picture.
        m_painter->StencilsButton()->setChecked(false);
        EXPECT_EQ(m_painter->CreatePixmap(0).toImage(), plain);
        m_painter->StencilsButton()->setChecked(true);
        m_painter->VariationButton()->setChecked(true);
        const QImage variation = m_painter->CreatePixmap(0).toImage();
        EXPECT_NE(variation, corrected);
        EXPECT_EQ(m_painter->CreatePixmap(1).toImage(), plain);
    });
}

// The view is made so small that the fitted image, 494 x 494 pixels in an inner area of 594 x 494,
// is not editable. A press must then end the new stencil mode without adding a stencil.
TEST_F(StencilGestures, NewStencilModeWhileNotEditableOnlyEnds)
{
    UseImage(400, 400);
    run([&] {
        label()->setFixedSize(600, 500);
        m_painter->layout()->activate();
        label()->resize(600, 500);
        m_painter->UpdateView();
        ASSERT_FALSE(label()->IsEditable());
        // The button is disabled in this state, so the slot is called directly to get into the
        // mode.
        m_painter->OnSetNewStencil(true);
        ASSERT_TRUE(m_painter->IsNewStencilMode());
        press(label(), view(QPointF(0.5, 0.5)));
        release(label(), view(QPointF(0.5, 0.5)));
        EXPECT_FALSE(m_painter->IsNewStencilMode());
        // The button has to pop up together with the mode, or the next click on it would switch
        // off what is already off.
        EXPECT_FALSE(m_painter->NewStencilButton()->isChecked());
        EXPECT_EQ(label()->CountStencils(), 0);

        // Not editable: editing controls off and dimmed; the rest usable.
        place(0, QPointF(0.5, 0.5), QPointF(0.2, 0.2));
        // With a stencil present and selected, the disabled buttons below can be put down to the
        // zoom and not to an empty table or a missing selection.
        slot(0)->m_Dst.m_bActive = true;
        m_painter->UpdateView();
        EXPECT_FALSE(m_painter->NewStencilButton()->isEnabled());
        EXPECT_FALSE(m_painter->DeleteButton()->isEnabled());
        EXPECT_FALSE(m_painter->BestMatchButton()->isEnabled());
        EXPECT_FLOAT_EQ(m_painter->UnitsGroup()->GetOpacity(), 0.25f);
        EXPECT_FLOAT_EQ(m_painter->ParameterGroup()->GetOpacity(), 0.25f);
        // This button is dimmed like the groups but, as checked below, stays enabled: opacity and
        // enabled state are separate here.
        EXPECT_FLOAT_EQ(m_painter->DeleteAllButton()->GetOpacity(), 0.25f);
        EXPECT_TRUE(m_painter->RecalcButton()->isEnabled());
        EXPECT_TRUE(m_painter->DeleteAllButton()->isEnabled());
        EXPECT_TRUE(m_painter->ExportButton()->isEnabled());
        EXPECT_TRUE(m_painter->ImportButton()->isEnabled());
        EXPECT_TRUE(m_painter->QualityCombo()->isEnabled());

        // Zooming in makes it editable again.
        for (int i = 0; i < 4; ++i)
            label()->OnWheel(120, QPoint(300, 250));
        EXPECT_TRUE(label()->IsEditable());
        // The wheel must refresh the controls by itself, as nothing here calls UpdateView().
        EXPECT_TRUE(m_painter->NewStencilButton()->isEnabled());
        EXPECT_TRUE(m_painter->DeleteButton()->isEnabled());
        EXPECT_FLOAT_EQ(m_painter->UnitsGroup()->GetOpacity(), 1.0f);
    });
}

// run() returns what Show() returned, so the outer check covers the click on the finish button at
// the end of the lambda.
TEST_F(StencilWindow, TitleCountsRecalculationAndQuality)
{
    EXPECT_TRUE(run([&] {
        // The platform adds the system menu hint.
        EXPECT_EQ(m_painter->windowFlags() & ~Qt::WindowSystemMenuHint, Qt::WindowFlags(0x0A001103));
        EXPECT_EQ(m_painter->size(), QSize(1632, 918));
        EXPECT_EQ(m_painter->UnitsGroup()->title(), "Korrektureinheiten  ( 0/500 )");
        EXPECT_FALSE(m_painter->ExportButton()->isEnabled());
        EXPECT_FALSE(m_painter->RecalcButton()->isEnabled());

        // Nothing to recalculate: no progress, no timing line.
        m_painter->OnRecalcAll();

        for (int i = 0; i < 3; ++i)
            place(i, QPointF(0.2 + 0.3 * i, 0.5), QPointF(0.5, 0.2), 0.02f, true);
        m_painter->UpdateView();
        EXPECT_EQ(m_painter->UnitsGroup()->title(), "Korrektureinheiten  ( 3/500 )");
        EXPECT_TRUE(m_painter->ExportButton()->isEnabled());

        // Another quality changes nothing until the next search.
        m_painter->QualityCombo()->setCurrentIndex(4);
        EXPECT_EQ(m_painter->Quality(), 4);
        EXPECT_EQ(slot(0)->m_Data.fPntSrcPosRel, QPointF(0.5, 0.2));
        // A value that is not accepted is ignored, and the quality stays at 4.
        m_painter->OnQualitySelected(7);
        EXPECT_EQ(m_painter->Quality(), 4);
        m_painter->QualityCombo()->setCurrentIndex(0);

        m_painter->OnRecalcAll();
        for (int i = 0; i < 3; ++i) {
            const SStencilData data = label()->GetStencilData(i);
            EXPECT_TRUE(data.bFindBestMatch) << i;
            // j also takes the value of i, so a source is checked against its own destination as
            // well as the other two.
            for (int j = 0; j < 3; ++j) {
                const SStencilData other = label()->GetStencilData(j);
                EXPECT_FALSE(circlesTouch(data.fPntSrcPosRel, other.fPntDstPosRel, data.fRadiusRel, other.fRadiusRel,
                                          m_iWidth, m_iHeight))
                    << i << " " << j;
            }
        }
        m_painter->FinishButton()->click();
    }));
    // Only the pass over stencils logged its time.
    size_t lines = 0;
    // Searching on from at + 1 steps past the match just found, so each log line is counted once.
    // OnRecalcAll ran twice, but one line is expected.
    for (size_t at = m_strLog.find("OnRecalcAll: "); at != std::string::npos; at = m_strLog.find("OnRecalcAll: ", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u);
    EXPECT_NE(m_strLog.find("CStencilPainter::Show() -> Return value: 1"), std::string::npos);
}

TEST_F(StencilWindow, ShowResultsAndResetBetweenRuns)
{
    // These calls do not go through run(), so the output is captured here. A null image or a zero
    // width must make Show() return false at once.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(m_painter->Show(nullptr, 400, 400));
    EXPECT_FALSE(m_painter->Show(m_image.data(), 0, 400));
    // Reading the output also ends the capture. That has to happen before anything else captures
    // stdout, as googletest allows one capture at a time.
    EXPECT_NE(testing::internal::GetCapturedStdout().find("CStencilPainter::Show() -> Return value: 0"),
              std::string::npos);

    EXPECT_TRUE(run([&] {
        place(0, QPointF(0.5, 0.5), QPointF(0.2, 0.2));
        // Closing the window from inside counts as a regular end, and Show() returns true.
        m_painter->close();
    }));
    // The stencils stay between runs; the program's close reports false.
    EXPECT_FALSE(run([&] { EXPECT_EQ(label()->CountStencils(), 1); }));
    // The picture depends on the image given to Show(), so there is none left once the run is
    // over, while the stencils remain until Reset().
    EXPECT_TRUE(m_painter->CreatePixmap(0).isNull());
    m_painter->Reset();
    EXPECT_EQ(label()->CountStencils(), 0);
}

// For a person to look at, under Xvfb: STENCIL_SCREENSHOT_DIR=folder and
// --gtest_also_run_disabled_tests.
TEST_F(StencilWindow, DISABLED_Screenshots)
{
    const QString folder = qEnvironmentVariable("STENCIL_SCREENSHOT_DIR");
    // Without a folder the test fails here instead of saving the pictures to wherever it was
    // started.
    ASSERT_FALSE(folder.isEmpty());
    InstallIconTheme();
    UseImage(1200, 800, 3);
    for (int y = 0; y < 800; ++y)
        for (int x = 0; x < 1200; ++x) {
            uint16_t* p = &m_image[(size_t(y) * 1200 + x) * 3];
            // Halved noise plus a ramp across the width can reach 32767 + 1199 * 30 = 68737, so
            // the sum is capped before it goes back to 16 bits.
            p[0] = uint16_t(std::min(65535, p[0] / 2 + x * 30));
            p[1] = uint16_t(std::min(65535, p[1] / 2 + y * 40));
            p[2] = uint16_t(std::min(65535, p[2] / 2 + 8000));
            // Dust and a scratch to take out.
            if ((x - 300) * (x - 300) + (y - 200) * (y - 200) < 36 || (y == 500 && x > 700 && x < 740))
                p[0] = p[1] = p[2] = 64000;
        }
    run([&] {
        enter();
        m_painter->NewSizeSlider()->SetValueRel(0.6f, false);
        // Aimed at the centre of the dust spot at (300, 200) and then at the middle of the
        // scratch, which runs from x = 701 to 739 in row 500.
        label()->AddStencil(QPointF(300.5 / 1200.0, 200.5 / 800.0));
        label()->AddStencil(QPointF(720.5 / 1200.0, 500.5 / 800.0));
        slot(0)->m_Dst.m_bActive = true;
        m_painter->SourcesButton()->setChecked(true);
        m_painter->OnNewStencil(true);
        hover(label(), view(QPointF(0.6, 0.3)));
        m_painter->OnNewStencil(false);
        // Selected again after the new stencil mode, so that the picture shows slot 0 selected
        // with its source.
        slot(0)->m_Dst.m_bActive = true;
        m_painter->UpdateView();
        m_painter->grab().save(QDir(folder).filePath("stencil_sources.png"));
        m_painter->SourcesButton()->setChecked(false);
        m_painter->VariationButton()->setChecked(true);
        m_painter->grab().save(QDir(folder).filePath("stencil_variation.png"));
    });
}

}  // namespace
}  // namespace stenciltest
