// The painter window's view, wheel and gradient chooser: zoom limits and
// steps, double clicks, partial repaints while brushing, the colour wheel's
// pictures and the gradient choice.

#include "engine/engine_init.h"
#include "gui/selective/sp_central_controls.h"
#include "gui/selective/sp_color_wheel.h"
#include "gui/selective/sp_gradient_dialog.h"
#include "gui/selective/sp_image.h"
#include "gui/selective/sp_main_controls.h"
#include "gui/widgets/slider.h"
#include "tests/gui/selective/selective_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <set>

namespace {

class PainterWindowTest : public SelectivePainterTest
{
protected:
    CSePa_Image& View() { return *m_window->GetImageView(); }
};

// A view of its own over a picture of the given size, its inner area
// inner x inner pixels (margin 2), shown offscreen.
struct SPainterViewSetup {
    // The window has to be declared before the view, which takes its address. The view is then
    // also destroyed first.
    CTestSelectivePainter window;
    CSePa_Image view{&window, nullptr};
    SPainterViewSetup(int width, int height, int inner)
    {
        window.SetPictures(width, height, width, height);
        // The margin of 2 on both sides adds 4 to each length.
        view.resize(inner + 4, inner + 4);
        view.show();
        // The view has to be shown and laid out before the zoom is set, because the zoom depends
        // on its final size.
        QApplication::processEvents();
        view.SetZoom(QPointF(0.5, 0.5), 1.0f);
    }
};

}  // namespace

TEST_F(PainterWindowTest, ZoomLimitsFollowTheScreenAndTheSlider)
{
    // The screen size is engine-wide, so it is set before the view is built and put back at the
    // end for the tests that follow. The inner block ends the view's life before that.
    MP_Init("", 2, 2560, 1440);
    {
        SPainterViewSetup setup(4000, 2000, 1000);
        EXPECT_FLOAT_EQ(setup.view.GetMaxZoom(), 60.0f);
        setup.view.SetZoom(QPointF(0.5, 0.5), 500.0f);
        EXPECT_FLOAT_EQ(setup.view.GetZoom(), 60.0f);
        setup.view.SetZoomRel(0.5f);
        // The slider works on a logarithmic scale from 1 to the maximum: half way is the square
        // root of 60, about 7.75. Equal slider steps therefore multiply the zoom by equal factors.
        EXPECT_NEAR(setup.view.GetZoom(), std::sqrt(60.0f), 1e-3f);
        EXPECT_NEAR(setup.view.GetZoomRel(), 0.5f, 1e-5f);
        // Zoom 1 fits the 4000 pixels into 1000, so one to one needs a factor of 4.
        EXPECT_FLOAT_EQ(setup.view.GetZoomForScale(1.0f), 4.0f);
    }
    MP_Init("", 2, 1920, 1080);
}

TEST_F(PainterWindowTest, WheelAndDoubleClickZoom)
{
    SPainterViewSetup setup(4000, 2000, 1000);
    CSePa_Image& view = setup.view;
    // One wheel step multiplies the zoom by 1.1, as the zoom button does, so ten steps give about
    // 2.59.
    view.OnWheel(0);
    EXPECT_FLOAT_EQ(view.GetZoom(), 1.1f);
    view.OnZoomMin();
    for (int i = 0; i < 10; ++i)
        view.OnZoomIn();
    EXPECT_NEAR(view.GetZoom(), std::pow(1.1f, 10.0f), 1e-3f);
    view.OnZoomMin();
    // 1.0 is the right edge, which no longer counts as inside the picture, so the double click is
    // ignored.
    view.OnDoubleClick(QPointF(1.0, 0.5));
    EXPECT_FLOAT_EQ(view.GetZoom(), 1.0f);
    // Inside the picture a double click goes to one to one, and the next one goes back to the
    // whole picture.
    view.OnDoubleClick(QPointF(0.25, 0.75));
    EXPECT_FLOAT_EQ(view.GetZoom(), view.GetZoomForScale(1.0f));
    view.OnDoubleClick(QPointF(0.25, 0.75));
    EXPECT_FLOAT_EQ(view.GetZoom(), 1.0f);
    // A hidden view takes no zoom steps, but goes back to the whole picture.
    view.OnZoomIn();
    view.hide();
    view.OnZoomIn();
    EXPECT_FLOAT_EQ(view.GetZoom(), 1.1f);
    view.OnZoomMin();
    EXPECT_FLOAT_EQ(view.GetZoom(), 1.0f);

    // A picture smaller than the view: 1:1 is the whole picture, centred.
    SPainterViewSetup small(200, 100, 1000);
    // 200 / 1000 would give 0.2, but the zoom does not go below 1.
    EXPECT_FLOAT_EQ(small.view.GetZoomForScale(1.0f), 1.0f);
    EXPECT_EQ(small.view.GetZoomCenter(), QPointF(0.5, 0.5));
    // The view is 1004 wide with its margins, so 502 is its middle and maps to the middle of the
    // picture.
    EXPECT_EQ(small.view.MapToImage(QPoint(502, 502)), QPoint(100, 50));
}

TEST_F(PainterWindowTest, BrushingRepaintsOnlyTheBrushRegion)
{
    m_window->SetPictures(900, 600, 900, 600);
    ASSERT_TRUE(m_window->OpenPicture());
    m_window->resize(1200, 800);
    m_window->show();
    QApplication::processEvents();
    Select(0, 2);
    Painter().SetActive(1, 2);
    // A whole update comes first, since the image rectangle and the brush position below depend on
    // it.
    m_window->OnUpdate(CSelectivePainter::eSPU_IMAGE);
    const QRect image = View().GetImageRect();
    ASSERT_FALSE(image.isEmpty());
    View().SetMousePos(image.center());
    // 36 repaints just the region around the brush. 37 has one more bit set and repaints the whole
    // view, which is recorded as an empty rectangle.
    m_window->OnUpdate(36);
    const QRect region = View().GetLastRepaint();
    EXPECT_FALSE(region.isEmpty());
    EXPECT_LT(region.width(), View().width());
    m_window->OnUpdate(37);
    EXPECT_TRUE(View().GetLastRepaint().isEmpty());
    // 1:1 is reachable only while the view shows less than one pixel a pixel.
    EXPECT_TRUE(m_window->GetMainControls()->GetOneToOneButton()->isEnabled());
}

TEST(SePaColorWheel, SmoothAndGradedPictures)
{
    CSePa_ColorWheel wheel(nullptr);
    CSePa_ColorWheelLabel& label = *wheel.GetLabel();
    label.setFixedSize(200, 200);
    label.resize(200, 200);
    wheel.SetColor(3, QColor(255, 0, 0));
    // The pictures are built directly, because the label is not shown and gets no paint event to
    // do it.
    label.CreateImage();
    EXPECT_EQ(label.GetRadius(), 84);
    EXPECT_EQ(label.GetCenter(), QPoint(100, 100));
    const QImage& smooth = label.GetImage(0);
    // With centre 100 and radius 84 the top of the rim is at y = 16. The full colour sits there,
    // white is in the centre, and the corners outside the circle are transparent.
    EXPECT_EQ(smooth.pixelColor(100, 16), QColor(255, 0, 0));
    EXPECT_EQ(smooth.pixelColor(100, 100), QColor(255, 255, 255));
    EXPECT_EQ(qAlpha(smooth.pixel(2, 2)), 0);
    // The marker is placed by looking for the current colour in the wheel, and pure red is found
    // at the top of the rim.
    EXPECT_EQ(label.GetCurrentColorPos(), QPoint(100, 16));

    const QImage& graded = label.GetImage(1);
    std::set<QRgb> ring;
    // Half-degree steps around a circle of radius 60 are fine enough to meet each of the 30 hue
    // fields. The sine is subtracted because picture rows count downwards.
    for (int step = 0; step < 720; ++step) {
        const double a = step * M_PI / 360.0;
        ring.insert(graded.pixel(100 + int(std::lround(60 * std::cos(a))), 100 - int(std::lround(60 * std::sin(a)))));
    }
    EXPECT_EQ(ring.size(), 30u);
    std::set<QRgb> levels;
    // A straight line from the rim to the centre stays within one hue and crosses the six levels
    // of saturation.
    for (int y = 16; y <= 100; ++y)
        levels.insert(graded.pixel(100, y));
    EXPECT_EQ(levels.size(), 6u);

    // Black gets no search; a second label below 32 pixels stays transparent.
    wheel.SetColor(3, QColor(0, 0, 0));
    label.SetCurrentColorPos();
    EXPECT_EQ(label.GetCurrentColorPos(), QPoint(0, 0));
}

TEST(SePaGradientDialog, AnItemAcceptsWithItsNumber)
{
    CGradientDialog dialog(nullptr);
    // Show blocks in its own event loop, so the click has to be queued beforehand; the timer fires
    // once that loop runs.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.OnItem(12); });
    EXPECT_EQ(dialog.Show(), GUI::CDialog::eACCEPTED);
    EXPECT_EQ(dialog.GetGradient(), 12);
    // The same dialog is shown a second time, so the earlier acceptance must not carry over into
    // the new result.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.OnClose(); });
    EXPECT_EQ(dialog.Show(), GUI::CDialog::eREJECTED);
    // One button for each of the 56 gradients and one more.
    EXPECT_EQ(dialog.findChildren<QPushButton*>().size(), 57);
}
