/*
 * Checks the crop window as a whole, from its size on the screen to the result that Show() hands
 * back. A test's body drags handles and clicks buttons while Show() is running; after the window
 * closes, the test looks at the returned result. The status text, the buttons' states and the
 * relative rectangle are compared with values worked out from the fixture's picture. The last test
 * goes the full way, from rendered pixels through four drags to a crop rectangle in the source
 * picture.
 */
#include "crop_window_fixture.h"

#include "gui/mainwindow/export/crop_subtitle.h"
#include "gui/tools/crop/crop_bottom_controls.h"
#include "gui/tools/crop/crop_subtitle_controls.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <algorithm>

using namespace croptest;

TEST_F(CropWindowTest, SizeAndHandleUnitFollowTheScreen)
{
    // The sizes below depend on this screen, so on another one the test stops here.
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1920, 1080));
    // Four fifths of the screen in both directions: 0.8 x 1920 = 1536 and 0.8 x 1080 = 864.
    EXPECT_EQ(m_window->size(), QSize(1536, 864));
    // Two units make the margin of 8 around the view. The label of 1016 x 616 thus leaves 1000 x
    // 600, the picture fills 900 x 600 of it, and its left column is 8 + 50 = 58.
    EXPECT_EQ(m_window->m_iHandleUnit, 4);
    // A picture is registered already, but the status text stays at its placeholder until the
    // window is shown.
    EXPECT_EQ(m_window->m_pStatusLabel->text(), "___EMPTY___");
}

TEST_F(CropWindowTest, SourceSeriesRunAcceptsTheDraggedCrop)
{
    // Show() reports to standard output. The capture has to start before the run and end with
    // GetCapturedStdout() after it.
    testing::internal::CaptureStdout();
    QPushButton* apply = m_window->m_pBottomControls->m_pApplyButton;
    const SCropResult result = run(CCropWindow::eCWM_EXPOSURE_SERIES, [&] {
        EXPECT_EQ(edges(selection()->ImageRect()), (std::vector<int>{kImageLeft, kImageTop, kImageRight, kImageBottom}));
        EXPECT_TRUE(apply->isVisible());
        EXPECT_FALSE(m_window->m_pSubtitleControls->isVisible());
        EXPECT_FALSE(apply->isEnabled());
        EXPECT_EQ(m_window->m_pStatusLabel->text(), "600 x 400  Pixel  (0.24 Megapixel)");

        drag(label(), handle(CCropSelection::eRIGHT), QPoint(800, 307));
        EXPECT_TRUE(apply->isEnabled());
        // A double click inside the crop restores the whole image.
        sendMouse(label(), QEvent::MouseButtonDblClick, QPoint(400, 300), Qt::LeftButton, Qt::LeftButton);
        EXPECT_FALSE(apply->isEnabled());
        EXPECT_EQ(selection()->CropRect().Right(), kImageRight);

        drag(label(), handle(CCropSelection::eRIGHT), QPoint(800, 307));
        // While the window is shown, neither key may close it or accept the crop, although a crop
        // is ready to apply.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyClick(m_window.get(), key);
            EXPECT_TRUE(m_window->isVisible());
        }
        // The crop covers 800 - 58 = 742 of 899 columns, and 742 / 899 x 600 is 495.2. 495 x 400
        // is 0.198 megapixels, shown as 0.2.
        EXPECT_EQ(m_window->m_pStatusLabel->text(), "495 x 400  Pixel  (0.2 Megapixel)");
        QTest::mouseClick(apply, Qt::LeftButton);
    });
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("CCropWindow::Show(): 72 Aspect presets found."), std::string::npos);
    EXPECT_NE(log.find("CCropWindow::Show() -> Crop is used..."), std::string::npos);
    EXPECT_FALSE(result.bCancelled);
    EXPECT_TRUE(result.sData.bCropUsed);
    EXPECT_EQ(result.sData.fAspectRatio, -1.0f);
    // The relative edge divides by 957 - 58 = 899, the distance between the first and last column,
    // not by the 900 columns. That way the last column gives exactly 1.
    EXPECT_EQ(edges(result.sData.rectRelative),
              (std::vector<float>{0.0f, 0.0f, float(800 - kImageLeft) / float(kImageRight - kImageLeft), 1.0f}));
    // The filter is gone: Return reaches widgets again.
    QLineEdit edit;
    int returns = 0;
    QObject::connect(&edit, &QLineEdit::returnPressed, [&] { ++returns; });
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(returns, 1);
}

TEST_F(CropWindowTest, StatusShowsMegapixelsAtTheFirstNonZeroDecimals)
{
    struct SCase {
        int width, height;
        const char* text;
    };
    // Decimals are added until the rounded number is no longer zero: 600 pixels are 0.0006
    // megapixels, which three decimals show as 0.001, while 400 pixels would round to 0.000 there
    // and need a fourth.
    const SCase kCases[] = {{600, 400, "600 x 400  Pixel  (0.24 Megapixel)"},
                            {30, 20, "30 x 20  Pixel  (0.001 Megapixel)"},
                            {20, 20, "20 x 20  Pixel  (0.0004 Megapixel)"}};
    for (const SCase& c : kCases) {
        const std::vector<uint16_t> image(size_t(c.width) * c.height * 3, 20000);
        SetCurrentImage(image.data(), c.width, c.height);
        run(CCropWindow::eCWM_EXPOSURE_SERIES,
            [&] { EXPECT_EQ(m_window->m_pStatusLabel->text().toStdString(), c.text); });
    }
}

TEST_F(CropWindowTest, ProgramCloseAndEmptyStatusWithoutPicture)
{
    SetCurrentImage(nullptr, 0, 0);
    const SCropResult result = run(CCropWindow::eCWM_EXPOSURE_SERIES, [&] {
        EXPECT_EQ(m_window->m_pStatusLabel->text(), "___EMPTY___");
        EXPECT_FALSE(m_window->m_pBottomControls->m_pApplyButton->isEnabled());
        // The body closes the window itself; run() then finds it hidden and does not close it a
        // second time.
        m_window->CloseControlled();
    });
    EXPECT_TRUE(result.bCancelled);
    EXPECT_FALSE(result.sData.bCropUsed);
}

TEST_F(CropWindowTest, CancelledCropNeverComesBackInResultMode)
{
    const SCropResult cancelled = run(CCropWindow::eCWM_RESULT, [&] {
        // Unlike the apply button, the save button is enabled before anything has been changed.
        EXPECT_TRUE(m_window->m_pBottomControls->m_pSaveButton->isEnabled());
        drag(label(), handle(CCropSelection::eLEFT), QPoint(300, 307));
        QTest::mouseClick(m_window->m_pBottomControls->m_pCancelResultButton, Qt::LeftButton);
    });
    EXPECT_TRUE(cancelled.bCancelled);

    // Nothing is dragged in this second run, so a crop in its result could come just from the
    // cancelled one.
    const SCropResult accepted = run(CCropWindow::eCWM_RESULT, [&] {
        QTest::mouseClick(m_window->m_pBottomControls->m_pSaveButton, Qt::LeftButton);
    });
    EXPECT_FALSE(accepted.bCancelled);
    EXPECT_FALSE(accepted.sData.bCropUsed);
    EXPECT_EQ(edges(accepted.sData.rectRelative), (std::vector<float>{0.0f, 0.0f, 1.0f, 1.0f}));
}

TEST_F(CropWindowTest, ResetReadsTheImagesOwnRatio)
{
    std::vector<uint16_t> portrait(2000 * 3000 * 3, 0);
    SetCurrentImage(portrait.data(), 2000, 3000);
    // The shorter side becomes 1 and the longer one its multiple: 3000 / 2000 = 1.5. Without a
    // picture, below, the ratio falls back to 1:1.
    m_window->Reset(false, false);
    EXPECT_EQ(m_window->m_sCropData.sAspect.fCustomWidth, 1.0f);
    EXPECT_EQ(m_window->m_sCropData.sAspect.fCustomHeight, 1.5f);
    SetCurrentImage(nullptr, 0, 0);
    m_window->Reset(false, false);
    EXPECT_EQ(m_window->m_sCropData.sAspect.fCustomHeight, 1.0f);

    // Index 72 lies just past the 72 presets, so there is no ratio; a valid preset brings one
    // back.
    m_window->SetAspect(72);
    EXPECT_EQ(m_window->m_sCropData.fAspectRatio, -1.0f);
    m_window->SetAspect(64);
    EXPECT_FLOAT_EQ(m_window->m_sCropData.fAspectRatio, 16.0f / 9.0f);
}

// The red square of the view, found in the rendered pixels, framed by its
// four edge handles, comes back as the square's pixels of the source.
TEST_F(CropWindowTest, EdgesDraggedOntoASquareFrameIt)
{
    const SCropResult result = run(CCropWindow::eCWM_EXPOSURE_SERIES, [&] {
        const QImage view = label()->pixmap().toImage();
        // The picture in the label starts two handle units in from its corner, so pixmap positions
        // need this added to become mouse positions.
        const int margin = 2 * m_window->m_iHandleUnit;
        // The start values are inside out, so the first red pixel sets all four. If none is found,
        // right stays at -1 and the assertion below stops the body before it drags.
        int left = view.width(), top = view.height(), right = -1, bottom = -1;
        for (int y = 0; y < view.height(); ++y)
            for (int x = 0; x < view.width(); ++x) {
                const QRgb p = view.pixel(x, y);
                // Limits instead of exact red, since scaling may blend the square's border with
                // the grey around it.
                if (qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60) {
                    left = std::min(left, x + margin);
                    right = std::max(right, x + margin);
                    top = std::min(top, y + margin);
                    bottom = std::max(bottom, y + margin);
                }
            }
        ASSERT_GT(right, left);
        drag(label(), handle(CCropSelection::eLEFT), QPoint(left, 307));
        // Positions are read afresh for each drag, because moving one edge also shifts the handles
        // in the middle of the neighbouring edges.
        drag(label(), handle(CCropSelection::eRIGHT), QPoint(right, handle(CCropSelection::eRIGHT).y()));
        drag(label(), handle(CCropSelection::eTOP), QPoint(handle(CCropSelection::eTOP).x(), top));
        drag(label(), handle(CCropSelection::eBOTTOM), QPoint(handle(CCropSelection::eBOTTOM).x(), bottom));
        QTest::mouseClick(m_window->m_pBottomControls->m_pApplyButton, Qt::LeftButton);
    });
    ASSERT_FALSE(result.bCancelled);
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    GetCropRect(result.sData, 600, 400, &x1, &x2, &y1, &y2, nullptr, nullptr);
    // The square covers columns 250..349, so its right end is 350, one past the last column. One
    // view pixel is 1 / 1.5 = 0.67 source pixels, hence the tolerance of 1.
    EXPECT_NEAR(x1, 250, 1);
    EXPECT_NEAR(x2, 350, 1);
    EXPECT_NEAR(y1, 150, 1);
    EXPECT_NEAR(y2, 250, 1);
}
