// The compare dock: its fresh state and sizes by screen class, the pictures
// it composes from the main window's images, the marking-mode button, and
// the update lock.

#include "compare_dock_fixture.h"

#include "engine/render/letterbox.h"

#include <QMainWindow>
#include <QPushButton>
#include <QTest>

#include <string>

namespace {

TEST_F(CompareDockTest, FreshDockIsVerticalAtTheMiddleWithSwapAndMarkingOff)
{
    QMainWindow window;
    // The window becomes the parent and deletes the dock, hence no delete here.
    auto* dock = new CCompareDockWidget(&window, {});
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    dock->SetImageSource(Source());
    window.show();

    EXPECT_EQ(dock->windowTitle(), "Compare Window");
    EXPECT_EQ(Split(*dock).m_uOrientation, CCompareSplit::eVERTICAL);
    EXPECT_FLOAT_EQ(Split(*dock).m_fPosition.value, 0.5f);
    EXPECT_TRUE(dock->m_pOrientationButtons[0]->isChecked());
    EXPECT_FALSE(dock->m_pFlipButton->isChecked());
    EXPECT_FALSE(dock->m_pLuminanceButton->isChecked());
    EXPECT_EQ(dock->m_pLuminanceModeButton->icon().name(), "CompareLuminanceSelect1");
    EXPECT_EQ(dock->m_pOrientationButtons[2]->icon().name(), "CompareDiagonal1");
    EXPECT_FALSE(dock->m_pLuminanceModeButton->isEnabled());
    EXPECT_FALSE(dock->m_pLuminanceLabel->isEnabled());
    EXPECT_TRUE(dock->m_pOrientationButtons[0]->isEnabled());
    EXPECT_EQ(dock->size(), QSize(332, 332));
}

TEST_F(CompareDockTest, SizesFollowTheScreenClassAndFloatingOnlyLimitsTheMinimum)
{
    // Starts the engine again at 3840 pixels before a dock is built, in place of the fixture's
    // 1920; the expected side goes from 332 to 432.
    MP_Init("", 2, 3840, 2160);
    QMainWindow window;
    auto* docked = new CCompareDockWidget(&window, {});
    window.addDockWidget(Qt::RightDockWidgetArea, docked);
    window.show();
    EXPECT_EQ(docked->size(), QSize(432, 432));

    CCompareDockWidget floating(nullptr, {});
    floating.show();
    ASSERT_TRUE(floating.isFloating());
    EXPECT_EQ(floating.minimumSize(), QSize(432, 432));
    // 300 x 200 is below the minimum in both directions and is raised to 432 x 432, while 1200 x
    // 900 further down is taken as it is.
    floating.resize(300, 200);
    EXPECT_EQ(floating.size(), QSize(432, 432));
    floating.resize(1200, 900);
    EXPECT_EQ(floating.size(), QSize(1200, 900));
}

TEST_F(CompareDockTest, WithoutADocumentOrientationAndSwapAreDisabledAndNothingIsDrawn)
{
    // Both pictures now read as null. They are emptied before ShowDock because a picture already
    // drawn would stay in the label when its sources vanish.
    working = {};
    result = {};
    CCompareDockWidget dock(nullptr, {});
    ShowDock(dock);
    for (QPushButton* button : dock.m_pOrientationButtons)
        EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(dock.m_pFlipButton->isEnabled());
    EXPECT_TRUE(dock.m_pCompareLabel->pixmap().isNull());
}

TEST_F(CompareDockTest, PicturesSitOnTheirSidesOfTheLineInsideTheLetterbox)
{
    // A portrait picture in the wider label leaves background bars.
    working.Fill(40, 120, 0xFFFF, 0, 0);
    result.Fill(40, 120, 0, 0, 0xFFFF);
    CCompareDockWidget dock(nullptr, {});
    ShowDock(dock);
    // Samples are taken relative to the image rectangle, 3 pixels inside its edges, so they are
    // far from the dividing line and do not depend on the width of the bars.
    const QRect area = Split(dock).m_rImage.ToRect();
    ASSERT_FALSE(Split(dock).IsImageRectEmpty());
    const int midY = area.center().y(), midX = area.center().x();

    QImage picture = Picture(dock);
    EXPECT_EQ(picture.pixel(area.left() + 3, midY), kRed);
    EXPECT_EQ(picture.pixel(area.right() - 3, midY), kBlue);
    EXPECT_EQ(picture.pixel(0, midY), MP_BackgroundFill());
    EXPECT_EQ(picture.pixel(picture.width() - 1, midY), MP_BackgroundFill());

    QTest::mouseClick(dock.m_pFlipButton, Qt::LeftButton);
    ASSERT_TRUE(dock.m_pFlipButton->isChecked());
    EXPECT_EQ(dock.m_pOrientationButtons[0]->icon().name(), "CompareVertikalFlipped");
    picture = Picture(dock);
    EXPECT_EQ(picture.pixel(area.left() + 3, midY), kBlue);
    EXPECT_EQ(picture.pixel(area.right() - 3, midY), kRed);

    QTest::mouseClick(dock.m_pFlipButton, Qt::LeftButton);
    // Orientation changes on the press itself, so no release is needed. The flip was undone just
    // before, so red comes first again, now on top.
    QTest::mousePress(dock.m_pOrientationButtons[1], Qt::LeftButton);
    ASSERT_EQ(Split(dock).m_uOrientation, CCompareSplit::eHORIZONTAL);
    picture = Picture(dock);
    EXPECT_EQ(picture.pixel(midX, area.top() + 3), kRed);
    EXPECT_EQ(picture.pixel(midX, area.bottom() - 3), kBlue);
}

TEST_F(CompareDockTest, OutsidePostProcessingTheMasterIsSetAgainstTheWorkingImage)
{
    postProcessing = false;
    // The result stays blue, so blue in either sample would show that the dock had read the
    // post-processing image.
    master.Fill(120, 80, 0, 0xFFFF, 0);
    CCompareDockWidget dock(nullptr, {});
    ShowDock(dock);
    const QRect area = Split(dock).m_rImage.ToRect();
    const QImage picture = Picture(dock);
    EXPECT_EQ(picture.pixel(area.left() + 3, area.center().y()), kGreen);
    EXPECT_EQ(picture.pixel(area.right() - 3, area.center().y()), kRed);
}

TEST_F(CompareDockTest, MissingOrUnequalPicturesKeepPictureAndArea)
{
    CCompareDockWidget dock(nullptr, {});
    ShowDock(dock);
    const QImage before = Picture(dock);
    const QRect area = Split(dock).m_rImage.ToRect();

    // 60 x 80 does not match the working 120 x 80, so no new picture is composed. The resize adds
    // a reason to redraw, and even then the old picture and its rectangle stay together.
    result.Fill(60, 80, 0, 0xFFFF, 0);
    dock.resize(dock.width() + 40, dock.height() + 40);
    // True means the dock was visible, not that it drew.
    EXPECT_TRUE(dock.UpdateIfVisible());
    EXPECT_EQ(Picture(dock), before);
    EXPECT_EQ(Split(dock).m_rImage.ToRect(), area);

    result = {};
    EXPECT_TRUE(dock.UpdateIfVisible());
    EXPECT_EQ(Picture(dock), before);
    EXPECT_EQ(Split(dock).m_rImage.ToRect(), area);
    // The working image is still there, which is enough to keep the buttons enabled.
    EXPECT_TRUE(dock.m_pOrientationButtons[0]->isEnabled());
}

TEST_F(CompareDockTest, ModeButtonCyclesItsIconAndOnlyMarksWhileMarkingIsOn)
{
    // A mid grey lies inside the default thresholds: marking mode 2 hatches it.
    working.Fill(120, 80, 0x8000, 0x8000, 0x8000);
    // Both sides hold the same grey, so any difference from the plain picture comes from the
    // marking. 0x8000 is about 0.5, between the default thresholds 1/22 and 21/22.
    result.Fill(120, 80, 0x8000, 0x8000, 0x8000);
    CCompareDockWidget dock(nullptr, {});
    ShowDock(dock);
    const QImage plain = Picture(dock);

    QTest::mouseClick(dock.m_pLuminanceButton, Qt::LeftButton);
    EXPECT_TRUE(dock.m_pLuminanceModeButton->isEnabled());
    EXPECT_TRUE(dock.m_pLuminanceLabel->isEnabled());
    EXPECT_EQ(Picture(dock), plain);  // mode 1: only levels near a threshold
    // Three clicks go from mode 1 to 2, 3 and back to 1, so the fourth click below is what selects
    // mode 2.
    const char* const icons[] = {"CompareLuminanceSelect2", "CompareLuminanceSelect3", "CompareLuminanceSelect1"};
    for (const char* icon : icons) {
        QTest::mouseClick(dock.m_pLuminanceModeButton, Qt::LeftButton);
        EXPECT_EQ(dock.m_pLuminanceModeButton->icon().name(), icon);
    }
    QTest::mouseClick(dock.m_pLuminanceModeButton, Qt::LeftButton);  // inside the range
    EXPECT_NE(Picture(dock), plain);

    // Marking off: the mode still steps, the picture stays plain.
    QTest::mouseClick(dock.m_pLuminanceButton, Qt::LeftButton);
    EXPECT_FALSE(dock.m_pLuminanceModeButton->isEnabled());
    EXPECT_EQ(Picture(dock), plain);
    // A disabled button ignores clicks, so the slot is called by name, which needs it to stay
    // known to the meta-object system. It steps the mode from 2 to 3.
    ASSERT_TRUE(QMetaObject::invokeMethod(&dock, "OnLuminanceMode"));
    EXPECT_EQ(dock.m_pLuminanceModeButton->icon().name(), "CompareLuminanceSelect3");
    EXPECT_EQ(Picture(dock), plain);
}

TEST_F(CompareDockTest, UpdateLockDropsRedrawsAndLogsOnlyChanges)
{
    CCompareDockWidget dock(nullptr, {});
    ShowDock(dock);
    const QImage redBlue = Picture(dock);

    testing::internal::CaptureStdout();
    dock.SetUpdateLocked(true, false);
    // The repeated call changes nothing and so must not add a second line to the captured output.
    dock.SetUpdateLocked(true, false);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(log, "CCompareDockWidget::SetUpdateLocked(): 1\n");

    working.Fill(120, 80, 0, 0xFFFF, 0);
    // Locked but visible: the call still returns true, yet the green working image is not drawn.
    EXPECT_TRUE(dock.UpdateIfVisible());
    EXPECT_EQ(Picture(dock), redBlue);

    dock.hide();
    EXPECT_FALSE(dock.UpdateIfVisible());
    testing::internal::CaptureStdout();
    // Unlocking a hidden dock leaves the old picture, even with the second argument true; the
    // green one appears once the dock is shown.
    dock.SetUpdateLocked(false, true);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "CCompareDockWidget::SetUpdateLocked(): 0\n");
    EXPECT_EQ(Picture(dock), redBlue);

    dock.show();  // showing redraws
    EXPECT_TRUE(dock.UpdateIfVisible());
    EXPECT_NE(Picture(dock), redBlue);
}

TEST_F(CompareDockTest, ClosingReportsBeforeHiding)
{
    CCompareDockWidget dock(nullptr, {});
    ShowDock(dock);
    bool visibleWhenReported = false;
    // The handler runs inside close(), so it sees the visibility at the moment of the signal; a
    // signal sent after hiding would record false.
    QObject::connect(&dock, &CCompareDockWidget::SigClosed, [&] { visibleWhenReported = dock.isVisible(); });
    EXPECT_TRUE(dock.close());
    EXPECT_TRUE(visibleWhenReported);
    EXPECT_FALSE(dock.isVisible());
}

}  // namespace
