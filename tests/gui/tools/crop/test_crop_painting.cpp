/*
 * Checks what the crop tool draws by painting into images and counting or comparing pixels, next
 * to the subtitle row that feeds the text into the crop record. The window tests run inside run(),
 * so their bodies act on a shown window, and they paint the overlay without the picture beneath
 * it. Guide settings are written straight into the window's record and show up in the next paint.
 * The subtitle test needs no window and compares the preview's painting with that for saved
 * images. The last test is disabled by default and writes screenshots.
 */
#include "crop_window_fixture.h"

#include "gui/mainwindow/icon_theme.h"
#include "gui/tools/crop/crop_subtitle_controls.h"
#include "gui/tools/crop/crop_subtitle_paint.h"
#include "gui/widgets/push_buttons.h"
#include "gui/widgets/line_edit.h"

#include <QButtonGroup>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace croptest;

namespace {

// Compares red, green and blue and leaves out alpha. The match is exact, so pixels blended by
// smoothing do not count. The area is cut to the image first, so one that reaches past the border
// is fine and one wholly outside gives 0.
int countColour(const QImage& image, const QRect& area, QRgb colour)
{
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFFu) == (colour & 0xFFFFFFu);
    return count;
}

// The selection's overlay alone, on a transparent picture of the label's size.
QImage paintOverlay(CCropSelection* selection)
{
    QImage image(1016, 616, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; without the fill they could be counted as drawn ones.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    selection->Paint(&painter);
    return image;
}

}  // namespace

TEST_F(CropWindowTest, SubtitleRowWritesTheRecord)
{
    run(CCropWindow::eCWM_RESULT, [&] {
        CCropSubtitleControls* controls = m_window->m_pSubtitleControls;
        EXPECT_TRUE(controls->isVisible());
        QSignalSpy updates(controls, &CCropSubtitleControls::SigUpdate);
        // Two typed letters give two updates, one for each change of the text.
        QTest::keyClicks(controls->m_pTextEdit, "ab");
        EXPECT_EQ(updates.count(), 2);
        EXPECT_EQ(m_window->m_sCropData.strText, "ab");

        QTest::mouseClick(controls->m_pPositionGroup->button(1), Qt::LeftButton);
        EXPECT_FALSE(m_window->m_sCropData.bTextBottom);
        QTest::mouseClick(controls->m_pSizeGroup->button(2), Qt::LeftButton);
        EXPECT_EQ(m_window->m_sCropData.iTextSize, 2);
        QTest::mouseClick(controls->m_pBackgroundButton, Qt::LeftButton);
        EXPECT_TRUE(m_window->m_sCropData.bTextBackground);

        // From here the spy counts what SetFromData() alone sends.
        updates.clear();
        SCropData shown;
        shown.strText = "shown";
        shown.iTextSize = 0;
        controls->SetFromData(shown);
        // Showing a record fills the widgets without sending an update, so the window's own record
        // still holds "ab" below.
        EXPECT_EQ(updates.count(), 0);
        EXPECT_EQ(controls->m_pTextEdit->text(), "shown");
        EXPECT_TRUE(controls->m_pSizeGroup->button(0)->isChecked());
        // The new record keeps the default position, bottom, which is button 0; the click on
        // button 1 above had chosen the other one.
        EXPECT_TRUE(controls->m_pPositionGroup->button(0)->isChecked());
        EXPECT_EQ(m_window->m_sCropData.strText, "ab");
    });
}

TEST_F(CropWindowTest, HandlesHideWhileDraggingAndFractionLines)
{
    run(CCropWindow::eCWM_EXPOSURE_SERIES, [&] {
        const QPoint right = handle(CCropSelection::eRIGHT);
        // A square of 41 x 41 pixels with the handle in its middle.
        const QRect around(right - QPoint(20, 20), QSize(41, 41));
        const QRgb handleFill = qRgb(160, 160, 160);
        EXPECT_GT(countColour(paintOverlay(selection()), around, handleFill), 20);
        // These are the steps of drag(), taken singly so that the overlay can be painted while the
        // button is still held.
        sendMouse(label(), QEvent::MouseMove, right, Qt::NoButton, Qt::NoButton);
        sendMouse(label(), QEvent::MouseButtonPress, right, Qt::LeftButton, Qt::LeftButton);
        sendMouse(label(), QEvent::MouseMove, QPoint(700, 307), Qt::NoButton, Qt::LeftButton);
        const QImage dragging = paintOverlay(selection());
        EXPECT_EQ(countColour(dragging, QRect(0, 0, 1016, 616), handleFill), 0);
        EXPECT_EQ(countColour(dragging, QRect(0, 0, 1016, 616), qRgb(255, 255, 255)), 0);
        sendMouse(label(), QEvent::MouseButtonRelease, QPoint(700, 307), Qt::LeftButton, Qt::NoButton);

        // Crop 58..700: 642 wide, 599 high; at 0.05 the lines sit at 10 % and 90 %.
        m_window->m_sCropData.iGuideType = 1;
        // The lines lie at twice the fraction from each side: 0.1 x 642 gives 64 and 0.9 x 642
        // gives 578 across, 0.1 x 599 gives 60 and 0.9 x 599 gives 539 down.
        m_window->m_sCropData.fGuideFraction = 0.05f;
        const QImage lines = paintOverlay(selection());
        const QRgb grey = QColor(Qt::lightGray).rgb();
        // The strips stay inside the crop, rows 20..579 and columns 70..669, so its border is not
        // counted. A solid line would give 560 or 600 pixels; more than 100 is enough to prove one
        // is there.
        auto column = [&](int x) { return countColour(lines, QRect(x, 20, 1, 560), grey); };
        auto row = [&](int y) { return countColour(lines, QRect(70, y, 600, 1), grey); };
        EXPECT_GT(column(58 + 64), 100);
        EXPECT_GT(column(58 + 578), 100);
        // Only the two horizontal lines cross the column at 5 %.
        EXPECT_LE(column(58 + 32), 2);
        EXPECT_GT(row(8 + 60), 100);
        EXPECT_GT(row(8 + 539), 100);
    });
}

TEST_F(CropWindowTest, SpiralKeepsItsOrientationNearSquare)
{
    run(CCropWindow::eCWM_EXPOSURE_SERIES, [&] {
        m_window->m_sCropData.iGuideType = 2;
        m_window->m_sCropData.fGuideFraction = 0.382f;
        // Crop height 599: widths for the ratios 0.94, 0.96 and 1.04.
        const int height = 599;
        auto dragWidthTo = [&](float ratio) {
            // Rounded to the nearest pixel: 0.94 x 599 is 563.06, so the edge goes to 58 + 563 =
            // 621; 1.04 x 599 is 622.96 and gives 58 + 623 = 681.
            const int right = kImageLeft + static_cast<int>(ratio * height + 0.5f);
            drag(label(), handle(CCropSelection::eRIGHT), QPoint(right, 307));
            // The image is thrown away; the call makes sure the orientation is read after a paint
            // at the new width.
            paintOverlay(selection());
            return selection()->SpiralOrientation();
        };
        EXPECT_EQ(dragWidthTo(1.04f), 0);
        EXPECT_EQ(dragWidthTo(0.96f), 0);
        EXPECT_EQ(dragWidthTo(1.04f), 0);
        EXPECT_EQ(dragWidthTo(0.94f), 1);
        EXPECT_EQ(dragWidthTo(1.04f), 1);
        EXPECT_EQ(dragWidthTo(0.96f), 1);
        // The spiral draws its arcs.
        EXPECT_GT(countColour(paintOverlay(selection()), QRect(0, 0, 1016, 616), QColor(Qt::lightGray).rgb()), 500);
    });
}

TEST(CropSubTitle, SavedImagesGetTheTextWithoutTheBox)
{
    SCropData data;
    data.strText = "Quorvel";
    data.iTextSize = 0;
    data.bTextBackground = true;
    BoundedRect rect;
    rect.SetRangeX(0, 400);
    rect.SetRangeY(0, 300);
    rect.SetValues(0, 0, 400, 300);
    const SCropSubTitleLayout layout = CropSubTitleLayout(rect, data, QSize(400, 300));
    EXPECT_TRUE(layout.bDraws);
    EXPECT_DOUBLE_EQ(layout.dPointSize, 7.5);
    EXPECT_EQ(layout.iMargin, 15);
    // The box spans the full width and leaves the margin of 15 free above and below: 300 - 2 x 15
    // = 270.
    EXPECT_EQ(layout.box, QRect(0, 15, 400, 270));

    // Both ways get the same record, with the background switched on, so a difference in the
    // result comes from the painting path.
    auto paint = [&](bool preview) {
        QImage image(400, 300, QImage::Format_RGB32);
        // Mid grey leaves room in both directions: white text shows as values above 128, the dark
        // box as values below.
        image.fill(qRgb(128, 128, 128));
        QPainter painter(&image);
        if (preview)
            PaintCropSubTitle(&painter, rect, data, true);
        else
            CCropWindow::PaintSubTitle(&painter, &data);
        return image;
    };
    // Ground, text and box are read through the red channel alone, which is enough to tell lighter
    // from darker here.
    auto darkest = [](const QImage& image) {
        int value = 255;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                value = std::min(value, qRed(image.pixel(x, y)));
        return value;
    };
    auto brightest = [](const QImage& image, int fromRow) {
        int value = 0;
        for (int y = fromRow; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                value = std::max(value, qRed(image.pixel(x, y)));
        return value;
    };
    const QImage saved = paint(false);
    // Nothing is darker than the ground, so the box was not painted although the record asks for
    // it.
    EXPECT_EQ(darkest(saved), 128);
    // White text, along the bottom.
    EXPECT_GT(brightest(saved, 0), 220);
    // The maximum of the whole image is already reached in rows 200..299, so the brightest text
    // lies in the bottom third.
    EXPECT_EQ(brightest(saved, 0), brightest(saved, 200));
    EXPECT_LT(darkest(paint(true)), 128);

    // Size 3 switches the text off: the layout reports nothing to draw and the image stays plain
    // grey.
    data.iTextSize = 3;
    EXPECT_FALSE(CropSubTitleLayout(rect, data, QSize(400, 300)).bDraws);
    EXPECT_EQ(brightest(paint(false), 0), 128);
}

// For a person to look at, run by hand under Xvfb with
// --gtest_also_run_disabled_tests and CROP_SCREENSHOT_DIR set: a crop with
// the spiral guide, and the result mode with a subtitle.
TEST_F(CropWindowTest, DISABLED_Screenshots)
{
    const QString folder = qEnvironmentVariable("CROP_SCREENSHOT_DIR");
    ASSERT_FALSE(folder.isEmpty());
    InstallIconTheme();
    std::vector<uint16_t> gradient(600 * 400 * 3);
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 600; ++x) {
            uint16_t* p = &gradient[(size_t(y) * 600 + x) * 3];
            // The factors keep all three channels within 16 bits: 599 x 109 = 65291, 399 x 160 =
            // 63840, and blue falls no lower than 65535 - 29950 - 23940 = 11645.
            p[0] = uint16_t(x * 109);
            p[1] = uint16_t(y * 160);
            p[2] = uint16_t(65535 - x * 50 - y * 60);
        }
    SetCurrentImage(gradient.data(), 600, 400);
    // SetUp() fixed the label's size, which sets both its minimum and its maximum; both must be
    // lifted before the layout can size it again.
    m_window->m_pLabel->setMinimumSize(0, 0);
    m_window->m_pLabel->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    auto shoot = [&](const QString& name) {
        // Lets pending layout and paint events run, so that the grab shows the state after the
        // last drag or click.
        QApplication::processEvents();
        m_window->grab().save(folder + "/" + name);
    };
    run(CCropWindow::eCWM_EXPOSURE_SERIES, [&] {
        m_window->m_sCropData.iGuideType = 2;
        m_window->m_sCropData.fGuideFraction = 0.382f;
        m_window->m_sCropData.bShowCentre = true;
        const QPoint right = handle(CCropSelection::eRIGHT);
        drag(label(), right, right - QPoint(150, 0));
        const QPoint top = handle(CCropSelection::eTOP);
        drag(label(), top, top + QPoint(0, 60));
        // Takes the pointer away from the handle just dragged before the picture is taken.
        sendMouse(label(), QEvent::MouseMove, QPoint(5, 5), Qt::NoButton, Qt::NoButton);
        shoot("crop_spiral.png");
    });
    run(CCropWindow::eCWM_RESULT, [&] {
        QTest::keyClicks(m_window->m_pSubtitleControls->m_pTextEdit, "Abend am See");
        QTest::mouseClick(m_window->m_pSubtitleControls->m_pBackgroundButton, Qt::LeftButton);
        QTest::mouseClick(m_window->m_pSubtitleControls->m_pSizeGroup->button(2), Qt::LeftButton);
        const QPoint left = handle(CCropSelection::eLEFT);
        drag(label(), left, left + QPoint(120, 0));
        shoot("crop_result_subtitle.png");
    });
}
