/*
 * Checks the colour wheel widget CColorImage against the settings of the layer it edits. The
 * fixture starts the engine, builds a module with an added layer and puts a 200 x 200 wheel on
 * that layer. Tests then call the wheel directly or send it mouse events, and read the outcome
 * from the layer settings and from the update flags recorded by the fixture. Teardown goes the
 * opposite way: wheel, module, engine.
 */
#include "engine/engine_init.h"
#include "gui/colour/colour_controls.h"
#include "gui/colour/colour_image.h"
#include "gui/colour/colour_layer.h"
#include "gui/colour/colour_module.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineF>
#include <QMouseEvent>
#include <QPixmap>

#include <memory>
#include <vector>

using namespace ColorModule;

namespace {

class ColourWheel : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_Init("", 2, 1920, 1080);
        module = std::make_unique<CColorModule>(nullptr);
        ASSERT_TRUE(module->GetColorControls()->AddLayer());
        layer = module->GetColorControls()->GetLayers().first();
        wheel = std::make_unique<CColorImage>(layer, nullptr);
        wheel->resize(200, 200);
        connect();
    }
    // The wheel goes before the module that supplied its layer. A test may already have reset both
    // pointers; resetting an empty unique_ptr does nothing.
    void TearDown() override
    {
        wheel.reset();
        module.reset();
        MP_Release();
    }
    void connect()
    {
        QObject::connect(wheel.get(), &CColorImage::SigUpdate, [this](uint f) { flags.push_back(f); });
    }
    void mouse(QEvent::Type type, float hue, float radius, Qt::MouseButton button = Qt::NoButton)
    {
        const QPointF p = wheel->PointAt(hue, radius);
        // A move carries no held buttons even in mid-drag, so the wheel has to remember the drag
        // from the press rather than read it from the event.
        QMouseEvent event(type, p, wheel->mapToGlobal(p), button, type == QEvent::MouseMove ? Qt::NoButton : button,
                          Qt::NoModifier);
        QApplication::sendEvent(wheel.get(), &event);
    }
    SLayerSettings& settings() { return layer->GetSettings(); }

    std::unique_ptr<CColorModule> module;
    CColorLayer* layer = nullptr;
    std::unique_ptr<CColorImage> wheel;
    std::vector<uint> flags;
};

}  // namespace

TEST_F(ColourWheel, GeometryAndShadingPutRedOnTop)
{
    EXPECT_EQ(wheel->Side(), 200);
    EXPECT_FLOAT_EQ(wheel->OuterRadius(), 94.0f);
    EXPECT_FLOAT_EQ(CColorImage::HueToDirection(0.25f), 0.0f);
    EXPECT_FLOAT_EQ(CColorImage::HueToDirection(0.0f), 90.0f);
    // Hue runs clockwise from the top: direction = 90 - 360 * hue, so 180 degrees gives -0.25,
    // which wraps to 0.75.
    EXPECT_FLOAT_EQ(CColorImage::DirectionToHue(180.0f), 0.75f);
    EXPECT_FLOAT_EQ(wheel->SatToRadius(0.1f), 50.0f);
    EXPECT_FLOAT_EQ(wheel->SatToRadius(1.0f), 94.0f);
    // Radius 72 is halfway between 50 (saturation 0.1) and 94 (saturation 1.0), hence 0.55.
    EXPECT_NEAR(wheel->RadiusToSat(72.0f), 0.55f, 1e-5f);
    const QPointF right = wheel->PointAt(0.25f, 80.0f);
    EXPECT_NEAR(right.x(), 180.0, 1e-4);
    EXPECT_NEAR(right.y(), 100.0, 1e-4);

    // The fresh layer selects red: shaded at full brightness on top, the
    // unselected yellow-green at 3 o'clock at half.
    settings().m_bActive = true;
    ASSERT_TRUE(wheel->RegenerateBackground());
    EXPECT_FALSE(wheel->RegenerateBackground());
    ASSERT_TRUE(wheel->RegenerateShading());
    const QImage shot = wheel->grab().toImage();
    const QColor top = shot.pixelColor(wheel->PointAt(0.0f, 88.0f).toPoint());
    EXPECT_GT(top.red(), 230);
    EXPECT_LT(top.green(), 60);
    EXPECT_LT(top.blue(), 60);
    const QColor east = shot.pixelColor(wheel->PointAt(0.25f, 88.0f).toPoint());
    EXPECT_GT(east.green(), east.red());
    EXPECT_LT(east.green(), 140);
}

TEST_F(ColourWheel, SettersKeepTheLimits)
{
    SLayerSettings& s = settings();
    s.m_fSrcHueMin = 0.2f;
    s.m_fSrcHueMax = 0.3f;
    // The range must stay at least 0.05 wide, so 0.28 is pulled back to 0.3 - 0.05.
    EXPECT_TRUE(wheel->SetHueMin(0.28f));
    EXPECT_NEAR(s.m_fSrcHueMin, 0.25f, 1e-5f);
    // From 0.75 through red to 0.3 is 0.55 of a turn. The range stops at 0.5, which puts the
    // minimum at 0.8 and the centre at 0.8 + 0.25 = 1.05, wrapped to 0.05.
    EXPECT_TRUE(wheel->SetHueMin(0.75f));
    EXPECT_NEAR(s.m_fSrcHueMin, 0.8f, 1e-5f);
    EXPECT_NEAR(s.m_fSrcHue, 0.05f, 1e-5f) << "re-centred through red";
    EXPECT_FALSE(wheel->SetHueMin(0.8f));
    EXPECT_TRUE(wheel->SetHueMax(0.7f));
    EXPECT_NEAR(s.m_fSrcHueMax, 0.85f, 1e-5f) << "crossing the minimum collapses to 0.05";

    s.m_fSrcSatMin = 0.5f;
    s.m_fSrcSatMax = 0.9f;
    EXPECT_TRUE(wheel->SetSatMax(0.6f));
    EXPECT_NEAR(s.m_fSrcSatMax, 0.7f, 1e-6f);
    // The limit is 0.7 - 0.2 = 0.5, the value already stored, so the setter reports no change.
    // Once the minimum is at 0.2, the same request does change it.
    EXPECT_FALSE(wheel->SetSatMin(0.65f));
    EXPECT_NEAR(s.m_fSrcSatMin, 0.5f, 1e-6f) << "at least 0.2 below the maximum";
    EXPECT_TRUE(wheel->SetSatMin(0.2f));
    EXPECT_TRUE(wheel->SetSatMin(0.65f));
    EXPECT_NEAR(s.m_fSrcSatMin, 0.5f, 1e-6f);
    EXPECT_NEAR(s.m_fSrcSat, 0.6f, 1e-6f);

    // The sector against the rim keeps its saturation width.
    EXPECT_TRUE(wheel->MoveSector(0.5f, 1.0f));
    // The width going in is 0.7 - 0.5 = 0.2, so with the maximum held at 1.0 the minimum follows
    // to 0.8.
    EXPECT_NEAR(s.m_fSrcSatMax, 1.0f, 1e-6f);
    EXPECT_NEAR(s.m_fSrcSatMin, 0.8f, 1e-6f);
}

TEST_F(ColourWheel, DraggingTheHueMinimumSpokePastTheMaximumCollapsesTheRange)
{
    SLayerSettings& s = settings();
    s.m_fSrcHueMin = 0.1f;
    s.m_fSrcHueMax = 0.2f;
    s.m_fSrcSatMin = 0.4f;
    s.m_fSrcSatMax = 0.8f;
    s.CenterSource();
    module->SetRealtime(false);

    mouse(QEvent::MouseMove, 0.1f, 80.0f);
    EXPECT_TRUE(wheel->UpdateHoverMode());
    EXPECT_EQ(wheel->GetHoverMode(), CColorImage::eHOVER_HUE_MIN);
    mouse(QEvent::MouseButtonPress, 0.1f, 80.0f, Qt::LeftButton);
    // Hue 0.35 is past the maximum of 0.2, so applying the drag leaves the minimum 0.05 short of
    // it, at 0.15.
    mouse(QEvent::MouseMove, 0.35f, 80.0f);
    EXPECT_EQ(flags.back(), 16u) << "without real time a drag only redraws the wheel";
    EXPECT_TRUE(wheel->ApplyDrag());
    EXPECT_NEAR(s.m_fSrcHueMin, 0.15f, 1e-4f);
    mouse(QEvent::MouseButtonRelease, 0.35f, 80.0f, Qt::LeftButton);
    EXPECT_EQ(flags.back(), 115u);
    EXPECT_FALSE(wheel->ApplyDrag());

    // A double click inside the sector widens the saturation to 0.1..1.
    mouse(QEvent::MouseMove, 0.175f, 74.5f);
    wheel->UpdateHoverMode();
    ASSERT_EQ(wheel->GetHoverMode(), CColorImage::eHOVER_SECTOR);
    flags.clear();
    mouse(QEvent::MouseButtonDblClick, 0.175f, 74.5f, Qt::LeftButton);
    EXPECT_FLOAT_EQ(s.m_fSrcSatMin, 0.1f);
    EXPECT_FLOAT_EQ(s.m_fSrcSatMax, 1.0f);
    ASSERT_FALSE(flags.empty());
    EXPECT_EQ(flags.back(), 115u);
}

TEST_F(ColourWheel, TheLastWheelFreesTheSharedImages)
{
    auto second = std::make_unique<CColorImage>(layer, nullptr);
    second->resize(200, 200);
    const int count = CColorImage::InstanceCount();
    // Besides the two wheels made here the module accounts for at least one more, which is why the
    // count reaches zero only after the module has gone.
    EXPECT_GE(count, 3);
    ASSERT_TRUE(wheel->RegenerateShading());
    ASSERT_TRUE(second->RegenerateShading());
    EXPECT_TRUE(CColorImage::HasSharedResources());
    second.reset();
    EXPECT_EQ(CColorImage::InstanceCount(), count - 1);
    EXPECT_TRUE(CColorImage::HasSharedResources());
    wheel.reset();
    module.reset();
    EXPECT_EQ(CColorImage::InstanceCount(), 0);
    EXPECT_FALSE(CColorImage::HasSharedResources());

    CColorImage none(nullptr, nullptr);
    none.resize(0, 0);
    EXPECT_THROW(none.RegenerateShading(), std::exception);
}
