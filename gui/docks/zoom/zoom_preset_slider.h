#pragma once

// The sliders of the zoom panel's preset sections: each starts at a default
// given as a relative position, steps slowly under a held key and shows its
// captions at the panel's font size. Presets set them silently.

#include <QString>

class HDRSlider;
class QWidget;

struct SZoomSliderSpec {
    const char* pTitle;
    const char* pLeft;
    const char* pRight;
    const char* pUnit;
    int iMinimum;
    int iMaximum;
    float fDefault;  // relative
    const char* pGroove;
};

// Title and captions arrive translated; the unit and groove are used as given.
HDRSlider* CreateZoomPresetSlider(QWidget* parent, const SZoomSliderSpec& spec, const QString& title,
                                  const QString& left, const QString& right, const QString& tooltip);
