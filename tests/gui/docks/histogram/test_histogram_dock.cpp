// The histogram dock: one redraw request per check-box toggle, the picture
// click, and the picture size by screen class.

#include "engine/engine_init.h"
#include "gui/docks/histogram/histogram_dock.h"
#include "gui/widgets/clickable_label.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(HistogramDock, EveryToggleAsksForOneRedraw)
{
    MP_Init("", 2, 1920, 1080);
    HDRHistogramDockWidget dock("HDR-Histogramm", nullptr, Qt::WindowFlags());
    QSignalSpy update(&dock, &HDRHistogramDockWidget::updateHistogram);
    QSignalSpy show(&dock, &HDRHistogramDockWidget::showHistogram);

    const struct {
        QCheckBox* box;
        const char* text;
        bool checked;
    } boxes[] = {{dock.m_pLuminanceCheckBox, "Luminanz", true}, {dock.m_pRedCheckBox, "R", true},
                 {dock.m_pGreenCheckBox, "G", true},            {dock.m_pBlueCheckBox, "B", true},
                 {dock.m_pCumulativeCheckBox, "kumulativ", false}};
    // Runs on across the boxes: two requests for each of the five, so 10 at the end.
    int expected = 0;
    for (const auto& b : boxes) {
        EXPECT_EQ(b.box->text(), b.text);
        EXPECT_EQ(b.box->isChecked(), b.checked) << b.text;
        b.box->click();
        EXPECT_EQ(update.count(), ++expected) << b.text;
        // click() flipped the box and this flips it back from code. That must ask for a redraw as
        // well, so the request has to follow the checked state and not the mouse.
        b.box->setChecked(b.checked);
        EXPECT_EQ(update.count(), ++expected) << b.text;
    }
    EXPECT_EQ(show.count(), 0);

    QTest::mouseClick(dock.m_pHistogramLabel, Qt::LeftButton);
    EXPECT_EQ(show.count(), 1);
    EXPECT_EQ(update.count(), expected);

    QPixmap picture(dock.m_pHistogramLabel->size());
    picture.fill(Qt::darkGray);
    dock.SetPixmap(picture);
    EXPECT_EQ(dock.m_pHistogramLabel->pixmap().size(), picture.size());
}

TEST(HistogramDock, PictureSizeFollowsTheScreenClass)
{
    const struct {
        int screenWidth;
        QSize label;
    } cases[] = {{1920, {298, 187}}, {2560, {348, 225}}, {3840, {398, 262}}};
    for (const auto& c : cases) {
        // The screen width has to be set before the dock is built, since the label's size is read
        // straight after construction: 2560 gives 348 x 225.
        MP_Init("", 2, c.screenWidth, 1080);
        HDRHistogramDockWidget dock("HDR-Histogramm", nullptr, Qt::WindowFlags());
        EXPECT_EQ(dock.m_pHistogramLabel->size(), c.label) << c.screenWidth;
        EXPECT_GT(dock.height(), c.label.height());
    }
    // The screen width set by MP_Init() outlasts the dock, so the value the other tests use is put
    // back.
    MP_Init("", 2, 1920, 1080);
}

}  // namespace
