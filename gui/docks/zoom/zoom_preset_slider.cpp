/*
 * Builds an HDRSlider from a spec and the caller's texts; the spec's own pTitle, pLeft and pRight
 * are not read here. The relative default must be set before resetToDefault, which moves the
 * slider to it.
 */
#include "gui/docks/zoom/zoom_preset_slider.h"

#include "engine/settings.h"
#include "gui/widgets/hdr_slider.h"

HDRSlider* CreateZoomPresetSlider(QWidget* parent, const SZoomSliderSpec& spec, const QString& title,
                                  const QString& left, const QString& right, const QString& tooltip)
{
    auto* slider = new HDRSlider(parent, title, left, right, spec.pUnit, spec.iMinimum, spec.iMaximum, false);
    slider->setGrooveGradient(spec.pGroove);
    slider->setRelativeDefaultValue(spec.fDefault);
    slider->resetToDefault();
    slider->setKeyInterval(400.0);
    const int fontSize = MP_UI_GetScreenWidth() >= 3840 ? 16 : 12;
    slider->setFontSizes(fontSize, fontSize, fontSize, fontSize);
    slider->setToolTip(tooltip);
    return slider;
}
