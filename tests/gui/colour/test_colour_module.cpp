/*
 * Checks a colour module over pictures made in memory: its calculation and caches, the mask
 * overlay, the zoom of its view and the picking of colours. A subclass supplies the picture and
 * catches the mask that would be saved, so no image file is needed. Calculation tests pass the
 * record from PrepareData() straight to CalcImage() without a window; tests of the view first show
 * the module and ask for an update, since they need its laid-out size. The engine starts before
 * the module is built and is released after it is gone.
 */
#include "engine/engine_init.h"
#include "gui/colour/colour_controls.h"
#include "gui/colour/colour_display_controls.h"
#include "gui/colour/colour_layer.h"
#include "gui/colour/colour_module.h"
#include "gui/colour/colour_panels.h"
#include "gui/colour/colour_view.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace ColorModule;

namespace {

// A module over a picture of the test's own.
class CTestColourModule : public CColorModule
{
public:
    CTestColourModule()
        : CColorModule(nullptr)
    {
    }
    uint16_t* GetSourceImage(int* width, int* height) const override
    {
        *width = m_width;
        *height = m_height;
        // Null with a size of 0 x 0 stands for no picture. The pointer leads into the vector and
        // holds until the next picture is set; the cast is needed because a const method has to
        // return writable pixels.
        return m_pixels.empty() ? nullptr : const_cast<uint16_t*>(m_pixels.data());
    }
    void SaveMaskImage(int width, int height, const quint16* mask) override
    {
        // Copied, so that a test can still look at the mask when the caller's buffer is gone.
        savedMask.assign(mask, mask + size_t(width) * height);
    }
    // Left half a saturated orange, right half near black.
    void SetPicture(int width, int height)
    {
        m_width = width;
        m_height = height;
        m_pixels.assign(size_t(width) * height * 3, 0);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width / 2; ++x) {
                // Three values a pixel, row after row: at a width of 64, pixel (5, 5) starts at (5
                // * 64 + 5) * 3 = 975.
                uint16_t* p = &m_pixels[(size_t(y) * width + x) * 3];
                // Hue (30000 - 6000) / 54000 / 6 = 0.074 and saturation 54000 / 60000 = 0.9, both
                // inside the source range that the mask test selects.
                p[0] = 60000;
                p[1] = 30000;
                p[2] = 6000;
            }
            for (int x = width / 2; x < width; ++x) {
                uint16_t* p = &m_pixels[(size_t(y) * width + x) * 3];
                // Equal channels mean saturation 0, so a selection with a lower saturation limit
                // leaves this half out.
                p[0] = p[1] = p[2] = 3000;
            }
        }
    }
    // A small landscape to look at: sky, sun, hills and a red roof.
    void SetScene(int width, int height)
    {
        // Sets the size and allocates the pixels; the loop then overwrites all of them.
        SetPicture(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                uint16_t* p = &m_pixels[(size_t(y) * width + x) * 3];
                const float fy = float(y) / height;
                const float fx = float(x) / width;
                // The two waves add up to at most 0.12, so the horizon stays between 0.43 and 0.67
                // of the height.
                const float hill = 0.55f + 0.08f * std::sin(fx * 7.0f) + 0.04f * std::sin(fx * 23.0f);
                // A squared distance, with the vertical part halved to allow for the wider
                // picture. Against the limit of 0.004, a picture of 900 x 600 gets a sun of about
                // 57 pixels radius across and 54 down.
                const float sun = (fx - 0.72f) * (fx - 0.72f) + (fy - 0.22f) * (fy - 0.22f) * 0.5f;
                float r, g, b;
                // The first branch that fits wins, so the roof has to be tested before sky and
                // hills, and the sun before the sky around it.
                if (fx > 0.2f && fx < 0.38f && fy > 0.45f && fy < 0.52f + 0.0f * fx) {
                    r = 0.75f; g = 0.15f; b = 0.1f;
                } else if (sun < 0.004f) {
                    r = 1.0f; g = 0.75f; b = 0.2f;
                } else if (fy < hill) {
                    r = 0.35f + 0.3f * fy; g = 0.55f + 0.3f * fy; b = 0.95f;
                } else {
                    const float shade = 0.8f - 0.5f * (fy - hill) + 0.05f * std::sin(x * 0.7f + y * 0.3f);
                    // The shade scales all three channels alike, so hue (about 0.31) and
                    // saturation (0.75) are the same all over the hills and one source range can
                    // select them.
                    r = 0.2f * shade; g = 0.6f * shade; b = 0.15f * shade;
                }
                // Converting a float beyond the range of uint16_t is undefined, hence the clamp
                // first; 1.0 becomes 65535.
                p[0] = uint16_t(std::clamp(r, 0.0f, 1.0f) * 65535.0f);
                p[1] = uint16_t(std::clamp(g, 0.0f, 1.0f) * 65535.0f);
                p[2] = uint16_t(std::clamp(b, 0.0f, 1.0f) * 65535.0f);
            }
        }
    }
    std::vector<quint16> savedMask;

private:
    std::vector<uint16_t> m_pixels;
    int m_width = 0;
    int m_height = 0;
};

class ColourModule : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_Init("", 2, 1920, 1080);
        module = std::make_unique<CTestColourModule>();
    }
    void TearDown() override
    {
        module.reset();
        MP_Release();
    }
    void Show(int width, int height)
    {
        module->SetPicture(width, height);
        module->resize(1500, 950);
        module->show();
        // Lets the pending show and resize events run, so that the update works with the final
        // size of the view.
        QApplication::processEvents();
        module->OnUpdate(0xFF);
    }
    CImage* View() const { return module->GetImage(); }
    CColorControls* List() const { return module->GetColorControls(); }
    CColorLayer* AddActiveLayer()
    {
        // An ASSERT is possible only in a function returning void, so a refused layer is reported
        // here without stopping.
        EXPECT_TRUE(List()->AddLayer());
        CColorLayer* layer = List()->GetLayers().last();
        layer->GetSettings().m_bActive = true;
        layer->GetSettings().m_fDstHue = 0.6f;
        layer->GetSettings().m_fDstSat = 0.8f;
        layer->GetSettings().m_fDstVal = 0.7f;
        return layer;
    }
    void MoveMouse(const QPointF& p)
    {
        // The position is in the view's own coordinates. sendEvent returns after the event is
        // handled, so the cursor can be checked right away, and the real pointer stays where it
        // is.
        QMouseEvent move(QEvent::MouseMove, p, View()->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(View(), &move);
    }
    static int Count(const std::string& text, const std::string& line)
    {
        int n = 0;
        // Each search starts one character behind the last hit; starting at the hit itself would
        // find it for ever.
        for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
            ++n;
        return n;
    }
    std::unique_ptr<CTestColourModule> module;
};

// Has to match the module's output word for word, because this line is how the tests tell a
// skipped calculation from a real one.
const char kModuleSkipLine[] = "CColorModule::CalcImage() -> Calculation skipped since data haven't changed.";

TEST_F(ColourModule, WithoutActiveLayerTheResultIsTheSource)
{
    module->SetPicture(40, 30);
    ASSERT_TRUE(List()->AddLayer());  // a new layer is inactive
    MP_CMParams* params = module->PrepareData(-1, false);
    ASSERT_TRUE(module->CalcImage(params));
    int w = 0;
    int h = 0;
    const uint16_t* source = module->GetSourceImage(&w, &h);
    // Fatal on purpose: the comparison below reads 40 * 30 * 3 values from the result buffer and
    // needs it to have that size.
    ASSERT_EQ(module->GetResultBuffer().GetSize(), QSize(40, 30));
    EXPECT_TRUE(std::equal(source, source + 40 * 30 * 3, module->GetResultBuffer().HandleClearPolicy()));
}

TEST_F(ColourModule, BothCachesSurviveSwitchingBetweenResultAndMaskBase)
{
    module->SetPicture(40, 30);
    AddActiveLayer();
    AddActiveLayer();
    testing::internal::CaptureStdout();
    EXPECT_TRUE(module->CalcImage(module->PrepareData(-1, false)));
    EXPECT_TRUE(module->CalcImage(module->PrepareData(1, true)));
    // Repeats the first request after the other kind has run. With one cache shared by both kinds,
    // this call and the next would calculate again.
    EXPECT_TRUE(module->CalcImage(module->PrepareData(-1, false)));
    EXPECT_TRUE(module->CalcImage(module->PrepareData(1, true)));
    // A record of neither kind is never calculated.
    MP_CMParams other = *module->PrepareData(-1, false);
    // Changed on a copy, so the module's own record keeps its mode.
    other.mode = 1;
    EXPECT_TRUE(module->CalcImage(&other));
    const std::string out = testing::internal::GetCapturedStdout();
    // Two skips for the repeated requests and one for the record with the changed mode; the first
    // request of each kind is calculated.
    EXPECT_EQ(Count(out, kModuleSkipLine), 3);

    // A changed layer value is calculated again.
    List()->GetLayers()[0]->GetSettings().m_fDstHue = 0.1f;
    testing::internal::CaptureStdout();
    EXPECT_TRUE(module->CalcImage(module->PrepareData(-1, false)));
    EXPECT_EQ(Count(testing::internal::GetCapturedStdout(), kModuleSkipLine), 0);
}

TEST_F(ColourModule, BuffersFollowTheSourceSize)
{
    module->SetPicture(40, 30);
    EXPECT_TRUE(module->CalcImage(module->PrepareData(-1, false)));
    module->SetPicture(20, 10);
    EXPECT_TRUE(module->CalcImage(module->PrepareData(-1, false)));
    EXPECT_EQ(module->GetResultBuffer().GetSize(), QSize(20, 10));
    // The mask base follows the new size too, although only results were requested.
    EXPECT_EQ(module->GetMaskBaseBuffer().GetSize(), QSize(20, 10));
}

TEST_F(ColourModule, MaskColourOutsideTheTableChecksNoButtonAndOverlaysWhite)
{
    Show(64, 48);
    CColorLayer* layer = AddActiveLayer();
    // Select the orange half.
    layer->GetSettings().m_fSrcHueMin = 0.0f;
    layer->GetSettings().m_fSrcHueMax = 0.2f;
    // The orange has saturation 0.9 and passes this limit; the grey half has 0 and does not.
    layer->GetSettings().m_fSrcSatMin = 0.3f;
    layer->GetSettings().m_fSrcSatMax = 1.0f;
    layer->GetSettings().m_bShowModifiedMask = true;
    CDisplayControls* display = module->GetDisplayControls();
    display->OnMMColorChanged(8);
    layer->OnOpen(true);
    for (QAbstractButton* button : display->MaskColorGroup()->buttons())
        EXPECT_FALSE(button->isChecked());
    const QImage& overlay = View()->GetOverlay();
    ASSERT_EQ(overlay.size(), QSize(64, 48));
    const QRgb covered = overlay.pixel(5, 5);
    EXPECT_GT(qAlpha(covered), 200);
    EXPECT_EQ(qRed(covered), qGreen(covered));
    EXPECT_EQ(qGreen(covered), qBlue(covered));
    // The orange covers the columns 0 to 31, so column 5 is selected and column 60 is not.
    EXPECT_EQ(qAlpha(overlay.pixel(60, 5)), 0);

    // The mask saved is the same selection.
    View()->OnSaveModifiedMask();
    // Fatal on purpose, since the checks below index into the vector: pixel (5, 5) is at 5 * 64 +
    // 5 = 325.
    ASSERT_EQ(module->savedMask.size(), size_t(64 * 48));
    EXPECT_GT(module->savedMask[5 * 64 + 5], 50000);
    EXPECT_EQ(module->savedMask[5 * 64 + 60], 0);
}

TEST_F(ColourModule, ScrollRangeChangeForgetsTheStoredPosition)
{
    Show(32, 24);
    QScrollBar* bar = List()->verticalScrollBar();
    // The range is set by hand, so the test does not depend on how much the list has to scroll.
    bar->setRange(0, 500);
    bar->setValue(120);
    List()->StoreVerticalPosition();
    EXPECT_EQ(List()->GetStoredVerticalPosition(), 120);
    bar->setRange(0, 400);
    EXPECT_EQ(List()->GetStoredVerticalPosition(), -1);
    bar->setValue(10);
    // With -1 stored there is nothing to restore, so the bar stays at 10; a position kept by
    // mistake would move it to 120.
    List()->RestoreVerticalPosition();
    EXPECT_EQ(bar->value(), 10);
}

TEST_F(ColourModule, ZoomLimitsStepsAndDoubleClicks)
{
    Show(4000, 3000);
    View()->setFixedSize(808, 608);  // inner rectangle 800 x 600
    QApplication::processEvents();
    module->OnUpdate(0x03);
    ASSERT_EQ(View()->GetPicture().size(), QSize(4000, 3000));
    // 1:1 means one picture pixel to one view pixel: 4000 / 800 = 3000 / 600 = 5. The largest zoom
    // is ten times that.
    EXPECT_FLOAT_EQ(View()->GetZoom1To1(), 5.0f);
    EXPECT_FLOAT_EQ(View()->GetMaxZoom(), 50.0f);

    View()->SetZoom(QPointF(0.5, 0.5), 1.0f);
    for (int i = 0; i < 5; ++i)
        View()->OnZoomIn();
    // Each step multiplies by 1.1, and 1.1 to the fifth power is 1.61051.
    EXPECT_NEAR(View()->GetZoom(), 1.61051f, 1e-4);
    View()->SetZoom(QPointF(0.5, 0.5), 1.0f);
    View()->OnZoomOut();
    // Zoom 1 is the lower limit, so a step out from there changes nothing.
    EXPECT_FLOAT_EQ(View()->GetZoom(), 1.0f);

    // Zoom 1 to 1:1 around the clicked point, then back.
    const QRectF picture = View()->GetPictureRect();
    const QPointF click(picture.left() + picture.width() * 0.3, picture.top() + picture.height() * 0.4);
    View()->OnDoubleClick(click);
    EXPECT_FLOAT_EQ(View()->GetZoom(), 5.0f);
    // At zoom 5 a fifth of the picture shows in each direction, here 0.2 to 0.4 across and 0.3 to
    // 0.5 down. That lies inside the picture, so the clicked point can become the exact centre.
    EXPECT_NEAR(View()->GetZoomCenter().x(), 0.3, 1e-3);
    EXPECT_NEAR(View()->GetZoomCenter().y(), 0.4, 1e-3);
    EXPECT_NEAR(View()->GetZoomArea().width(), 0.2, 1e-3);
    // The middle of the 808 x 608 view. From 1:1 a double click leads back to zoom 1, wherever the
    // picture was centred.
    View()->OnDoubleClick(QPointF(404, 304));
    EXPECT_FLOAT_EQ(View()->GetZoom(), 1.0f);
    EXPECT_EQ(View()->GetPictureRect(), picture);
}

TEST_F(ColourModule, SourcePickShowsForbiddenCursorOverDarkPixels)
{
    Show(80, 60);
    CColorLayer* layer = AddActiveLayer();
    layer->OnPickSrcColor(true);
    const QRectF picture = View()->GetPictureRect();
    ASSERT_FALSE(picture.isEmpty());
    // Four fifths across lies in the near-black half, one fifth across in the orange one.
    MoveMouse(QPointF(picture.left() + picture.width() * 0.8, picture.center().y()));
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    MoveMouse(QPointF(picture.left() + picture.width() * 0.2, picture.center().y()));
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_NE(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);

    // A click there hands the orange to the layer; the pick ends.
    const QPointF p(picture.left() + picture.width() * 0.2, picture.center().y());
    QMouseEvent press(QEvent::MouseButtonPress, p, View()->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(View(), &press);
    EXPECT_FALSE(layer->IsPickingSource());
    module->OnAbort();
    // Once the pick is over, a move must bring back neither cursor nor magnifier. The override
    // cursor belongs to the whole application, so one left behind would reach later tests.
    MoveMouse(p);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(View()->GetMagnifier()->isVisible());
}

TEST_F(ColourModule, DestinationPickShowsTheWheelAndRestoresTheZoom)
{
    Show(80, 60);
    CColorLayer* layer = AddActiveLayer();
    View()->SetZoom(QPointF(0.5, 0.5), 3.0f);
    const float before = View()->GetZoom();
    // A zoom of 1 here would make the restored zoom indistinguishable from the one used for the
    // wheel.
    ASSERT_GT(before, 1.0f);
    layer->OnPickDstColor(true);
    EXPECT_TRUE(View()->IsWheelDisplay());
    EXPECT_FLOAT_EQ(View()->GetZoom(), 1.0f);
    const QImage& wheel = View()->GetPicture();
    ASSERT_FALSE(wheel.isNull());
    // Samples halfway between the centre and the upper edge, where the wheel shows red.
    const QColor top(wheel.pixel(wheel.width() / 2, wheel.height() / 4));
    EXPECT_GT(top.red(), 200);
    EXPECT_LT(top.green(), 150);
    EXPECT_LT(top.blue(), 150);
    // Updates that arrive while the wheel is shown must neither replace the wheel nor overwrite
    // the zoom kept for afterwards.
    module->OnUpdate(0x02);
    module->OnUpdate(0x63);
    layer->OnPickDstColor(false);
    EXPECT_FALSE(View()->IsWheelDisplay());
    EXPECT_FLOAT_EQ(View()->GetZoom(), before);
}

// Screenshots for looking at the window: QUORVEL_SCREENSHOTS names the folder.
TEST_F(ColourModule, DISABLED_Screenshot)
{
    // GoogleTest passes over a test with the DISABLED_ prefix unless it is run with
    // --gtest_also_run_disabled_tests.
    module->SetScene(900, 600);
    module->resize(1500, 950);
    module->show();
    QApplication::processEvents();
    CColorLayer* layer = AddActiveLayer();
    // The green hills, turned to autumn; their selection shown in red.
    layer->GetSettings().m_fSrcHueMin = 0.25f;
    // The hills' hue of about 0.31 lies in this range; the sky, at about 0.61, stays as it is.
    layer->GetSettings().m_fSrcHueMax = 0.45f;
    layer->GetSettings().m_fSrcSatMin = 0.3f;
    layer->GetSettings().m_fSrcSatMax = 1.0f;
    layer->GetSettings().m_fDstHue = 0.08f;
    layer->GetSettings().m_fDstSat = 0.8f;
    layer->GetSettings().m_fDstVal = 0.6f;
    layer->GetSettings().m_bShowModifiedMask = true;
    layer->OnOpen(true);
    module->OnUpdate(0xFF);
    QApplication::processEvents();
    const char* folder = std::getenv("QUORVEL_SCREENSHOTS");
    // getenv returns null for an unset variable, so the test stops here before the folder name is
    // used.
    ASSERT_NE(folder, nullptr);
    EXPECT_TRUE(module->grab().save(QDir(folder).filePath("colour_module.png")));
    // The same layer without its mask, so the second picture shows the recoloured hills
    // themselves.
    layer->OnShowModifiedMask(false);
    QApplication::processEvents();
    EXPECT_TRUE(module->grab().save(QDir(folder).filePath("colour_module_result.png")));
    layer->OnPickDstColor(true);
    QApplication::processEvents();
    EXPECT_TRUE(module->grab().save(QDir(folder).filePath("colour_module_wheel.png")));
}

}  // namespace
