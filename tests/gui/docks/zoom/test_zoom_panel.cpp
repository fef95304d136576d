// The zoom panel on its own, offscreen: its record of values going out and
// coming back, the one announcement of a change, and the central preview's
// zoom following the panel and the other way round in one round trip.

#include "engine/engine_init.h"
#include "gui/docks/zoom/zoom_panel.h"
#include "gui/mainwindow/display/current_image.h"
#include "gui/mainwindow/icon_theme.h"
#include "gui/preview/image_preview.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/hdr_slider.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

float zoomPanelPosition(float zoom) { return (zoom - 0.01f) / 29.99f; }

class ZoomPanelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_Init("", 2, 1920, 1080);
        pixels.assign(static_cast<size_t>(1920) * 1080 * 3, 0);
        SetCurrentImage(pixels.data(), 1920, 1080);
    }
    void TearDown() override { SetCurrentImage(nullptr, 0, 0); }

    static std::unique_ptr<HDRZoomPanel> makePanel()
    {
        auto panel = std::make_unique<HDRZoomPanel>(nullptr);
        panel->SRZoomSliderChanged();
        return panel;
    }

    std::vector<uint16_t> pixels;
};

TEST_F(ZoomPanelTest, ValuesComeBackAsTheyWentOut)
{
    // A fresh panel takes its own record without a change.
    std::unique_ptr<HDRZoomPanel> fresh = makePanel();
    const SSRValues defaults = fresh->values();
    fresh->setValues(defaults);
    EXPECT_EQ(fresh->values(), defaults);

    // A record with controls of every kind moved: width, sliders, exclusive
    // rows, summed rows, pairs and combos.
    std::unique_ptr<HDRZoomPanel> edited = makePanel();
    edited->m_pSRZoomSizeUHDButton->click();
    edited->m_pSRSharpenSlider->setValueSilent(edited->m_pSRSharpenSlider->value() + 7);
    edited->m_pSRGrainSpaceButton[2]->click();
    edited->m_pSRBigPatternSizeButton[1]->click();
    edited->m_pSRBigPatternSizeButton[4]->click();
    edited->m_pSRPatchMask24BitButton->click();
    edited->m_pSRPatchCacheLengthComboBox->setCurrentIndex(edited->m_pSRPatchCacheLengthComboBox->count() - 1);
    edited->m_pSRSplitButton[4]->click();
    const SSRValues wanted = edited->values();
    ASSERT_NE(wanted, defaults);

    fresh->setValues(wanted);
    EXPECT_EQ(fresh->values(), wanted);
    EXPECT_EQ(fresh->m_pSRDestWidthSpinBox->value(), 3840);
    EXPECT_EQ(fresh->m_pSRDestHeightSpinBox->value(), 2160);
}

TEST_F(ZoomPanelTest, SetValuesIsAnnouncedOnce)
{
    std::unique_ptr<HDRZoomPanel> panel = makePanel();
    std::unique_ptr<HDRZoomPanel> source = makePanel();
    source->m_pSRZoomSizeUHDButton->click();
    source->m_pSRGammaAliasButton[3]->click();
    source->m_pSRContrastSlider->setValueSilent(source->m_pSRContrastSlider->value() + 5);

    QSignalSpy announced(panel.get(), &HDRZoomPanel::valuesChanged);
    panel->setValues(source->values());
    EXPECT_EQ(announced.count(), 1);
    panel->setValues(panel->values());
    EXPECT_EQ(announced.count(), 2);

    // A user's change is announced too.
    announced.clear();
    panel->m_pSRZoomSizeHDButton->click();
    EXPECT_GE(announced.count(), 1);
}

TEST_F(ZoomPanelTest, PreviewAndPanelAgreeAfterOneRoundTrip)
{
    HDRImagePreview preview(nullptr, nullptr, false);
    std::unique_ptr<HDRZoomPanel> panel = makePanel();
    panel->setPreview(&preview);
    QSignalSpy laidOut(&preview, &HDRImagePreview::zoomLaidOut);
    HDRSlider* previewZoom = preview.GetZoomSlider();

    // From the panel: the preview shows the zoom and does not report back.
    panel->m_pSRZoomSizeUHDButton->click();
    EXPECT_EQ(previewZoom->getRelativeValue(), panel->m_pSRZoomSlider->getRelativeValue());
    EXPECT_NEAR(panel->m_pSRZoomSlider->getRelativeValue(), zoomPanelPosition(2.0f), 1e-6f);
    panel->m_pSRZoomSlider->setRelativeValue(zoomPanelPosition(1.37f));
    panel->SRZoomSliderChanged();
    EXPECT_EQ(previewZoom->getRelativeValue(), panel->m_pSRZoomSlider->getRelativeValue());
    panel->m_pSRDestHeightSpinBox->setValue(1000);
    EXPECT_EQ(previewZoom->getRelativeValue(), panel->m_pSRZoomSlider->getRelativeValue());
    EXPECT_EQ(laidOut.count(), 0);

    // From the preview: one report, after which the panel's snapped position
    // is shown without another.
    for (const float zoom : {0.731f, 2.25f, 30.0f}) {
        SCOPED_TRACE(zoom);
        laidOut.clear();
        previewZoom->setRelativeValue(zoomPanelPosition(zoom));
        preview.sliderValueUpdated();
        EXPECT_EQ(laidOut.count(), 1);
        EXPECT_EQ(previewZoom->getRelativeValue(), panel->m_pSRZoomSlider->getRelativeValue());
    }
    // At 3,000 % the width limit binds and both sliders snapped back to it.
    EXPECT_EQ(panel->m_pSRDestWidthSpinBox->value(), 4096);
    EXPECT_NEAR(previewZoom->getRelativeValue(), zoomPanelPosition(4096.0f / 1920.0f), 1e-6f);

    // Unbound, the preview's re-layout no longer reaches the panel.
    panel->setPreview(nullptr);
    const int width = panel->m_pSRDestWidthSpinBox->value();
    previewZoom->setRelativeValue(zoomPanelPosition(1.0f));
    preview.sliderValueUpdated();
    EXPECT_EQ(panel->m_pSRDestWidthSpinBox->value(), width);
}

}  // namespace

// A button without a caption shows a picture, the target sizes among them,
// and the colour-space buttons show theirs beside the caption.
TEST_F(ZoomPanelTest, ButtonsWithoutCaptionShowTheirPictures)
{
    InstallIconTheme();
    std::unique_ptr<HDRZoomPanel> panel = makePanel();
    int pictureButtons = 0;
    for (const QPushButton* button : panel->findChildren<QPushButton*>()) {
        if (!button->text().trimmed().isEmpty())
            continue;
        ++pictureButtons;
        EXPECT_FALSE(button->icon().isNull()) << button->toolTip().toStdString();
    }
    EXPECT_GT(pictureButtons, 15);
    for (const QPushButton* button : {panel->m_pSRZoomSizeHDButton, panel->m_pSRZoomSizeUHDButton})
        EXPECT_FALSE(button->icon().pixmap(button->iconSize()).isNull());
    for (const QPushButton* button : panel->m_pSRGrainSpaceButton)
        EXPECT_FALSE(button->icon().isNull()) << button->text().toStdString();
}
