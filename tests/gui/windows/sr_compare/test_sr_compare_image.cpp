/*
 * Drives the compare view with mouse events and checks the rectangles, centre and pixels that
 * result. Each test first makes sure of the Full HD screen, because the layout numbers depend on
 * it, then shows the window on a red source and a blue enlarged image. The image sizes choose the
 * situation: a small pair fits without a radar, a large pair has one and can be dragged.
 */
#include "tests/gui/windows/sr_compare/compare_window_fixture.h"

using namespace comparetest;

TEST_F(CompareWindowTest, SmallImageSitsCentredOnTheCheckerboardWithoutRadar)
{
    // On false the child process has already run this body and its outcome has been checked, so
    // there is nothing left to do here.
    if (!onFullHdScreen())
        return;
    ShowWindow(60, 40, 120, 80);
    CSuRe_Image& view = *m_window.m_pImage;
    EXPECT_FALSE(view.m_bRadarAvailable);
    EXPECT_FALSE(m_window.m_pTopControls->m_pRadarButton->isEnabled());

    const QImage shot = view.grab().toImage();
    // m_rOnScreen is relative to the visible part. Adding half the spare room and the 6-pixel rim
    // turns it into widget coordinates, which the screenshot uses.
    const QRect shown(view.m_rOnScreen.translated((view.m_rView.width() - view.m_rVisible.width()) / 2 + 6,
                                                  (view.m_rView.height() - view.m_rVisible.height()) / 2 + 6));
    EXPECT_NEAR(shown.center().x(), view.m_rView.center().x(), 1);
    EXPECT_NEAR(shown.center().y(), view.m_rView.center().y(), 1);
    // Mode 1: the source left of the split line, the enlarged image right of it.
    EXPECT_EQ(shot.pixel(shown.left() + 3, shown.center().y()), kSourcePixel);
    EXPECT_EQ(shot.pixel(shown.right() - 3, shown.center().y()), kEnlargedPixel);
    const QRgb cornerA = shot.pixel(view.m_rView.left() + 5, view.m_rView.top() + 5);
    const QRgb cornerB = shot.pixel(view.m_rView.left() + 15, view.m_rView.top() + 5);
    EXPECT_NE(cornerA, cornerB);  // a checkerboard, no radar over it
}

TEST_F(CompareWindowTest, DoubleClickCentresOnTheImageButNotOnTheRadar)
{
    if (!onFullHdScreen())
        return;
    ShowWindow(1920, 1080, 3840, 2160);
    CSuRe_Image& view = *m_window.m_pImage;
    ASSERT_TRUE(view.m_bRadarAvailable);
    sendMouse(&view, QEvent::MouseButtonPress, view.m_rRadar.topLeft() + QPoint(2, 2), Qt::LeftButton);
    sendMouse(&view, QEvent::MouseButtonRelease, view.m_rRadar.topLeft() + QPoint(2, 2));
    // The press on the radar must first move the centre away from 0.5, otherwise the checks below
    // could not tell whether a double click did anything.
    ASSERT_LT(view.m_dCenterX, 0.4);

    sendMouse(&view, QEvent::MouseButtonDblClick, view.m_rRadarFrame.topLeft() + QPoint(2, 2), Qt::LeftButton);
    EXPECT_LT(view.m_dCenterX, 0.4);
    sendMouse(&view, QEvent::MouseButtonDblClick, view.m_rView.center(), Qt::LeftButton);
    // Centring on the clicked point would leave the centre where it was, since the click hit the
    // middle of the view. A return to 0.5 shows that the whole image is centred.
    EXPECT_NEAR(view.m_dCenterX, 0.5, 1e-3);
    EXPECT_NEAR(view.m_dCenterY, 0.5, 1e-3);
}

TEST_F(CompareWindowTest, SplitDragStopsWhereAnImageEdgeMeetsTheSplitLine)
{
    if (!onFullHdScreen())
        return;
    ShowWindow(1920, 1080, 3840, 2160);
    CSuRe_Image& view = *m_window.m_pImage;
    // Counted from the left of the visible part, as is m_rPlacedCanvas, so the two can be compared
    // directly.
    const int splitColumn = view.m_rVisible.width() / 2;
    for (int direction : {+1, -1}) {
        // On the image: after the first drag it begins at the split line.
        const QPoint start = view.m_rView.center() + QPoint(direction > 0 ? 0 : 100, 40);
        sendMouse(&view, QEvent::MouseButtonPress, start, Qt::LeftButton);
        for (int step = 1; step <= 10; ++step)  // 4,000 pixels, more than the image is wide
            sendMouse(&view, QEvent::MouseMove, start + QPoint(direction * 400 * step, 0), Qt::LeftButton);
        sendMouse(&view, QEvent::MouseButtonRelease, start + QPoint(direction * 4000, 0));
        if (direction > 0)
            EXPECT_EQ(view.m_rPlacedCanvas.left(), splitColumn);  // left edge on the line
        else
            EXPECT_EQ(view.m_rPlacedCanvas.right(), splitColumn);  // last column on the line
        EXPECT_EQ(view.m_rOnScreen, view.m_rPlacedCanvas & view.m_rVisible);
    }
}

TEST_F(CompareWindowTest, MagnifierSamplesItsWidthOverTheStrengthAndMovesAsideAtTheEdge)
{
    if (!onFullHdScreen())
        return;
    ShowWindow(1920, 1080, 3840, 2160);
    CSuRe_Image& view = *m_window.m_pImage;
    CSuRe_TopControls& controls = *m_window.m_pTopControls;
    view.resize(1012, 700);  // a view 1,000 pixels wide: a 340-pixel magnifier
    // The view was resized directly, so the window is told to redo layout, view and backgrounds
    // before any rectangle is read.
    m_window.OnUpdate(CSuRe_Image::eUPDATE_LAYOUT | CSuRe_Image::eUPDATE_VIEW | CSuRe_Image::eUPDATE_BACKGROUNDS);
    // Entry 0 is strength 2, so 340 screen pixels show 340 / 2 = 170 image pixels. From the first
    // to the last of them is 169, the number checked below as a share of 3840.
    controls.m_pZoomStrengthComboBox->setCurrentIndex(0);
    controls.m_pZoomButton->click();
    ASSERT_EQ(view.m_rLoupeSize.width(), 340);

    const QPoint middle = view.m_rView.center() + QPoint(-100, -100);
    sendMouse(&view, QEvent::MouseMove, middle);
    ASSERT_TRUE(view.m_bLoupeShown);
    EXPECT_EQ(view.m_rLoupeImage.width(), 340);
    EXPECT_NEAR(view.m_adLoupeRegion[2] * 3840, 169, 1e-6);  // 170 image pixels, first to last
    EXPECT_TRUE(view.m_rLoupeFrame.contains(middle));         // placement 0: on the cursor
    EXPECT_FALSE(view.m_imgLoupe.isNull());

    controls.m_pZoomModeButton[1]->click();
    ASSERT_EQ(controls.m_iZoomMode, 1);
    // Only 100 pixels remain to the right of the cursor, too few for the 340 of the magnifier, so
    // it has to go to the left.
    const QPoint nearRight(view.m_rWidget.right() - 100, middle.y());
    sendMouse(&view, QEvent::MouseMove, nearRight);
    EXPECT_LT(view.m_rLoupeFrame.right(), nearRight.x());
    // It keeps that side in the middle of the view.
    sendMouse(&view, QEvent::MouseMove, view.m_rView.center());
    EXPECT_LT(view.m_rLoupeFrame.right(), view.m_rView.center().x());

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&view, &leave);
    EXPECT_FALSE(view.m_bLoupeShown);
}
