// Least form of the position picker (see the header): values, defaults,
// presets and colours without picture or mouse.
#include "gui/widgets/position_picker.h"

#include "engine/render/color_wheel.h"
#include "gui/widgets/combo_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

int g_iPickKind = 0;

namespace {

struct SCurvePoint {
    float x;
    float y;
};

// [family][preset 1..11][six points]; points 6..127 of a preset are (0, 0).
constexpr SCurvePoint kCurvePresets[2][HDRPositionPicker::kPresetCount][6] = {
    {
        {{0, 0}, {0.2f, 0.2f}, {0.4f, 0.4f}, {0.6f, 0.6f}, {0.8f, 0.8f}, {1, 1}},
        {{0, 0}, {0.2f, 0.27f}, {0.4f, 0.52f}, {0.6f, 0.74f}, {0.8f, 0.9f}, {1, 1}},
        {{0, 0}, {0.2f, 0.08f}, {0.4f, 0.2f}, {0.6f, 0.39f}, {0.8f, 0.7f}, {1, 1}},
        {{0, 0}, {0.2f, 0.26f}, {0.4f, 0.45f}, {0.6f, 0.55f}, {0.8f, 0.75f}, {1, 1}},
        {{0, 0}, {0.2f, 0.1f}, {0.4f, 0.35f}, {0.6f, 0.65f}, {0.8f, 0.9f}, {1, 1}},
        {{0, 0}, {0.2f, 0.4f}, {0.4f, 0.49f}, {0.6f, 0.51f}, {0.8f, 0.6f}, {1, 1}},
        {{0, 0.2f}, {0.2f, 0}, {0.4f, 0.3f}, {0.6f, 0.7f}, {0.8f, 1}, {1, 0.8f}},
        {{0, 0}, {0.2f, 0.2f}, {0.4f, 0.4f}, {0.6f, 0.65f}, {0.8f, 0.88f}, {1, 1}},
        {{0, 0}, {0.2f, 0.12f}, {0.4f, 0.35f}, {0.6f, 0.6f}, {0.8f, 0.8f}, {1, 1}},
        {{0, 0}, {0.2f, 0.16f}, {0.27f, 0.33f}, {0.73f, 0.67f}, {0.8f, 0.84f}, {1, 1}},
        {{0, 1}, {0.2f, 0.8f}, {0.4f, 0.6f}, {0.6f, 0.4f}, {0.8f, 0.2f}, {1, 0}},
    },
    {
        {{0, 1}, {0.2f, 1}, {0.4f, 1}, {0.6f, 1}, {0.8f, 1}, {1, 1}},
        {{0, 0}, {0.2f, 0.02f}, {0.4f, 0.04f}, {0.6f, 0.2f}, {0.8f, 0.8f}, {1, 1}},
        {{0, 0}, {0.2f, 0.15f}, {0.4f, 0.85f}, {0.6f, 0.85f}, {0.8f, 0.15f}, {1, 0}},
        {{0, 1}, {0.2f, 0.8f}, {0.4f, 0.2f}, {0.6f, 0.04f}, {0.8f, 0.02f}, {1, 0}},
        {{0, 1}, {0.15f, 0.8f}, {0.3f, 0.3f}, {0.7f, 0.3f}, {0.85f, 0.8f}, {1, 1}},
        {{0, 0}, {0.2f, 0.1f}, {0.4f, 0.35f}, {0.6f, 0.65f}, {0.8f, 0.9f}, {1, 1}},
        {{0, 1}, {0.2f, 0.9f}, {0.4f, 0.65f}, {0.6f, 0.35f}, {0.8f, 0.1f}, {1, 0}},
        {{0, 1}, {0.2f, 1}, {0.4f, 1}, {0.6f, 1}, {0.8f, 0.8f}, {1, 0}},
        {{0, 0}, {0.2f, 0.8f}, {0.4f, 1}, {0.6f, 1}, {0.8f, 1}, {1, 1}},
        {{0, 0}, {0.2f, 0.8f}, {0.4f, 1}, {0.6f, 1}, {0.8f, 0.8f}, {1, 0}},
        {{0, 0.5f}, {0.2f, 0.9f}, {0.4f, 1}, {0.6f, 1}, {0.8f, 0.9f}, {1, 0.5f}},
    },
};

const char* const kPresetKeys[2][HDRPositionPicker::kPresetCount + 1] = {
    {"eSplGradation custom", "eSplGradation linear", "eSplGradation over exposed", "eSplGradation under exposed",
     "eSplGradation compress", "eSplGradation expand", "eSplGradation compress intense",
     "eSplGradation overexpand", "eSplGradation bright light", "eSplGradation deep shadow",
     "eSplGradation Artwork", "eSplGradation inverted"},
    {"eSplEffect custom", "eSplEffect flat", "eSplEffect lights", "eSplEffect midtones", "eSplEffect shadows",
     "eSplEffect extremes", "eSplEffect constant low", "eSplEffect cut extremes", "eSplEffect protect light",
     "eSplEffect protect shadow", "eSplEffect protect light&shadow", "eSplEffect centered"},
};

int whole255ths(float component) { return static_cast<int>(component * 255.0f); }

// Wheel position and red, green, blue of a colour into a value block.
void storeColour(float* block, int red, int green, int blue)
{
    const float r = static_cast<float>(red) / 255.0f;
    const float g = static_cast<float>(green) / 255.0f;
    const float b = static_cast<float>(blue) / 255.0f;
    MP_RGBToColorWheel(r, g, b, &block[0], &block[1]);
    block[2] = r;
    block[3] = g;
    block[4] = b;
}

}  // namespace

HDRPositionPicker::HDRPositionPicker(int kind, const QString& title, QWidget* parent, int family)
    : QWidget(parent), m_iKind(kind), m_iFamily(family == 1 ? 1 : 0)
{
    auto* root = new QVBoxLayout(this);
    root->setSpacing(0);
    root->setContentsMargins(0, 0, 0, 0);
    root->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* header = new QHBoxLayout();
    root->addLayout(header);
    if (kind != PointGroups) {
        m_pTitleLabel = new QLabel(title, this);
        m_pTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        header->addWidget(m_pTitleLabel, 1);
    }
    if (kind == Curve) {
        auto* box = new GUI::CComboBox(this, false);
        for (const char* key : kPresetKeys[m_iFamily])
            box->addItem(QCoreApplication::translate("HDRPositionPicker", key));
        box->setMaxVisibleItems(kPresetCount + 1);
        header->addWidget(box, 2);
        m_pPresetComboBox = box;
        connect(box, &QComboBox::currentIndexChanged, this, &HDRPositionPicker::comboBoxIndexChanged);
    }
}

QString HDRPositionPicker::title() const { return m_pTitleLabel ? m_pTitleLabel->text() : QString(); }

void HDRPositionPicker::presetPoint(int family, int preset, int point, float* x, float* y)
{
    *x = 0.0f;
    *y = 0.0f;
    if (family < 0 || family > 1 || preset < 1 || preset > kPresetCount || point < 0 || point >= 6)
        return;
    *x = kCurvePresets[family][preset - 1][point].x;
    *y = kCurvePresets[family][preset - 1][point].y;
}

void HDRPositionPicker::setPoint(float x, float y, unsigned n)
{
    if (m_iKind == Colour) {
        float red = 0.0f;
        float green = 0.0f;
        float blue = 0.0f;
        MP_ColorWheelToRGB(x, y, &red, &green, &blue);
        m_afValues[0] = x;
        m_afValues[1] = y;
        m_afValues[2] = static_cast<float>(whole255ths(red)) / 255.0f;
        m_afValues[3] = static_cast<float>(whole255ths(green)) / 255.0f;
        m_afValues[4] = static_cast<float>(whole255ths(blue)) / 255.0f;
        return;
    }
    if (n >= kValueCount / 2)
        return;
    m_afValues[2 * n] = x;
    m_afValues[2 * n + 1] = y;
}

void HDRPositionPicker::setColorRGB(int red, int green, int blue)
{
    if (m_iKind == Colour)
        storeColour(m_afValues, red, green, blue);
}

void HDRPositionPicker::setColorRel(float red, float green, float blue)
{
    setColorRGB(whole255ths(red), whole255ths(green), whole255ths(blue));
}

void HDRPositionPicker::setDefaultPoint(float x, float y, unsigned n)
{
    if (n >= kValueCount / 2)
        return;
    m_afDefaults[2 * n] = x;
    m_afDefaults[2 * n + 1] = y;
}

void HDRPositionPicker::setDefaultColorRGB(int red, int green, int blue)
{
    if (m_iKind == Colour)
        storeColour(m_afDefaults, red, green, blue);
}

void HDRPositionPicker::setDefaultColorRel(float red, float green, float blue)
{
    setDefaultColorRGB(whole255ths(red), whole255ths(green), whole255ths(blue));
}

void HDRPositionPicker::loadPreset(int family, int preset)
{
    for (int point = 0; point < kValueCount / 2; ++point) {
        float x = 0.0f;
        float y = 0.0f;
        presetPoint(family, preset, point, &x, &y);
        setPoint(x, y, static_cast<unsigned>(point));
    }
}

void HDRPositionPicker::comboBoxIndexChanged(int index)
{
    if (m_iKind != Curve || index <= 0)
        return;
    loadPreset(m_iFamily, index);
    updatePreview();
    emit valueUpdated();
}

void HDRPositionPicker::setDefaultPreset(int family, int preset)
{
    if (m_iKind == Curve && m_pPresetComboBox) {
        // A change of index loads the preset through the box's own slot.
        m_pPresetComboBox->setCurrentIndex(preset);
    }
    m_iFamily = family;
    m_iPreset = preset;
    std::copy(m_afValues, m_afValues + kValueCount, m_afDefaults);
}

void HDRPositionPicker::resetValues(bool redraw)
{
    switch (m_iKind) {
    case Position:
    case Colour:
        setPoint(m_afDefaults[0], m_afDefaults[1], 0);
        break;
    case Line:
        setPoint(m_afDefaults[0], m_afDefaults[1], 0);
        setPoint(m_afDefaults[2], m_afDefaults[3], 1);
        break;
    case Triangle:
        for (unsigned n = 0; n < 3; ++n)
            setPoint(m_afDefaults[2 * n], m_afDefaults[2 * n + 1], n);
        break;
    case Curve:
        setDefaultPreset(m_iFamily, m_iPreset);
        break;
    case PointGroups:
        std::copy(m_afDefaults, m_afDefaults + kValueCount, m_afValues);
        break;
    default:
        break;
    }
    if (redraw)
        updatePreview();
}

void HDRPositionPicker::getValues(float* values) const { std::copy(m_afValues, m_afValues + kValueCount, values); }

void HDRPositionPicker::getDefaultValues(float* values) const
{
    std::copy(m_afDefaults, m_afDefaults + kValueCount, values);
}

void HDRPositionPicker::setPointGroup(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3,
                                      unsigned n)
{
    if (n > 31)
        return;
    const float group[8] = {x0, y0, x1, y1, x2, y2, x3, y3};
    std::copy(group, group + 8, m_afValues + 8 * n);
}

void HDRPositionPicker::getPointGroup(float* x0, float* y0, float* x1, float* y1, float* x2, float* y2, float* x3,
                                      float* y3, unsigned n) const
{
    if (n > 31)
        return;
    float* outputs[8] = {x0, y0, x1, y1, x2, y2, x3, y3};
    for (int i = 0; i < 8; ++i)
        if (outputs[i])
            *outputs[i] = m_afValues[8 * n + static_cast<unsigned>(i)];
}

void HDRPositionPicker::updatePresetSelection()
{
    if (m_iKind != Curve || !m_pPresetComboBox)
        return;
    int match = 0;
    for (int preset = 1; preset <= kPresetCount && match == 0; ++preset) {
        bool equal = true;
        for (int point = 0; point < kValueCount / 2 && equal; ++point) {
            float x = 0.0f;
            float y = 0.0f;
            presetPoint(m_iFamily, preset, point, &x, &y);
            equal = std::fabs(m_afValues[2 * point] - x) <= 0.05f && std::fabs(m_afValues[2 * point + 1] - y) <= 0.05f;
        }
        if (equal)
            match = preset;
    }
    GUI::SetCurrentIndex(m_pPresetComboBox, match, true);
}
