/*
 * Keeps one colour layer's values consistent while colours are picked, sliders move and settings
 * are stored. Source changes go through SetSource, which rebuilds the hue and saturation ranges
 * around the new centre and then re-centres. The Apply methods add the order in which double-click
 * values are taken, steered by the two first-set flags. One table of member pointers,
 * kLayerFields, drives saving, loading, resetting and comparing, so its order and entries matter
 * to all four.
 */
#include "model/colour_layer_settings.h"

#include <QColor>
#include <QSettings>
#include <QVariant>

#include <cmath>
#include <iostream>

namespace ColorModule {

namespace {

// NaN fails both comparisons and passes through, which is why Load tests for finite numbers first.
float LayerClamp(float x, float lo, float hi) { return x < lo ? lo : (x > hi ? hi : x); }
float LayerClamp01(float x) { return LayerClamp(x, 0.0f, 1.0f); }

// One row of the field table: the key, where the value lives, and for floats
// how a loaded value is brought into range (wrapped hue or clamped).
struct LayerField {
    // Exactly one of flag, point and number is non-null in a row, and that tells Save and Load the
    // field's type.
    const char* key;
    bool SLayerSettings::*flag;
    QPointF SLayerSettings::*point;
    float SLayerSettings::*number;
    bool wrap;
    float lo;
    float hi;
};

// The member's name becomes the stored key, so renaming a member changes the key and Load no
// longer finds values saved under the old one.
#define LAYER_FLAG(name) {#name, &SLayerSettings::name, nullptr, nullptr, false, 0.0f, 0.0f}
#define LAYER_POINT(name) {#name, nullptr, &SLayerSettings::name, nullptr, false, 0.0f, 0.0f}
#define LAYER_HUE(name) {#name, nullptr, nullptr, &SLayerSettings::name, true, 0.0f, 1.0f}
#define LAYER_FLOAT(name, lo, hi) {#name, nullptr, nullptr, &SLayerSettings::name, false, lo, hi}

// Rows from index kLayerFirstColourField on must all be floats: the loops over them use number
// without testing it. A flag or point therefore belongs before m_fSrcHue, with the index adjusted.
const LayerField kLayerFields[] = {
    LAYER_FLAG(m_bActive),
    LAYER_FLAG(m_bSrcFirstSet),
    LAYER_FLAG(m_bDstFirstSet),
    LAYER_FLAG(m_bShowModifiedMask),
    LAYER_FLAG(m_bShowSrcBaseCtrls),
    LAYER_POINT(m_pntSrcImagePosRel),
    LAYER_POINT(m_pntDstImagePosRel),
    LAYER_FLAG(m_bInverted),
    LAYER_HUE(m_fSrcHue),
    LAYER_HUE(m_fSrcHueMin),
    LAYER_HUE(m_fSrcHueMax),
    LAYER_FLOAT(m_fSrcHueReset, 0.0f, 1.0f),
    LAYER_FLOAT(m_fSrcSat, 0.1f, 1.0f),
    LAYER_FLOAT(m_fSrcSatMin, 0.1f, 1.0f),
    LAYER_FLOAT(m_fSrcSatMax, 0.1f, 1.0f),
    LAYER_FLOAT(m_fSrcSatReset, 0.0f, 1.0f),
    LAYER_FLOAT(m_fSrcVal, 0.0f, 1.0f),
    LAYER_FLOAT(m_fSrcValReset, 0.0f, 1.0f),
    LAYER_FLOAT(m_fSrcSoftness, 0.0f, 1.0f),
    LAYER_FLOAT(m_fDstHue, 0.0f, 1.0f),
    LAYER_FLOAT(m_fDstHueReset, 0.0f, 1.0f),
    LAYER_FLOAT(m_fDstSat, 0.0f, 1.0f),
    LAYER_FLOAT(m_fDstSatReset, 0.0f, 1.0f),
    LAYER_FLOAT(m_fDstVal, 0.0f, 1.0f),
    LAYER_FLOAT(m_fDstValReset, 0.0f, 1.0f),
    LAYER_FLOAT(m_fDstSatContrast, 0.0f, 1.0f),
    LAYER_FLOAT(m_fDstValContrast, 0.0f, 1.0f),
};

#undef LAYER_FLAG
#undef LAYER_POINT
#undef LAYER_HUE
#undef LAYER_FLOAT

// The 19 colour values compared and reset together, m_fSrcHue to m_fDstValContrast.
const int kLayerFirstColourField = 8;

}  // namespace

float SLayerSettings::WrapHue(float x)
{
    // Adds whole turns: -0.05 gets ceil(0.05) = 1 and becomes 0.95.
    if (x < 0.0f)
        x += std::ceil(-x);
    // Removes whole turns: 2.5 gets floor(-1.5) = -2 and becomes 0.5, while 2.0 ends at 1.0.
    if (x > 1.0f)
        x += std::floor(1.0f - x);
    // Comes last because both steps above can end on exactly 1, for instance a tiny negative value
    // rounded up by the addition.
    if (x == 1.0f)
        x -= 1.0f;
    return LayerClamp01(x);
}

void SLayerSettings::SetToDefaults()
{
    m_bActive = false;
    m_bSrcFirstSet = true;
    m_bDstFirstSet = true;
    m_bShowModifiedMask = false;
    m_bShowSrcBaseCtrls = false;
    m_pntSrcImagePosRel = QPointF(-1.0, -1.0);
    m_pntDstImagePosRel = QPointF(-1.0, -1.0);
    m_bInverted = false;
    for (int i = kLayerFirstColourField; i < (int)(sizeof(kLayerFields) / sizeof(kLayerFields[0])); ++i)
        this->*kLayerFields[i].number = 0.0f;
    m_fSrcSoftness = 0.5f;
    m_fDstSatContrast = 0.5f;
    m_fDstValContrast = 0.5f;
    // Red with saturation 1 gives a range of 0.8 to 1.0, so m_fSrcSat ends at the centre, 0.9. The
    // double-click and destination values below are copied from that result, so they must follow
    // this call.
    SetSourceColor(QColor(255, 0, 0, 255), QPointF(-1.0, -1.0));
    m_fSrcHueReset = LayerClamp01(m_fSrcHue);
    m_fSrcSatReset = LayerClamp01(m_fSrcSat);
    m_fSrcValReset = LayerClamp01(m_fSrcVal);
    m_fDstHue = m_fDstHueReset = m_fSrcHueReset;
    m_fDstSat = m_fDstSatReset = m_fSrcSatReset;
    m_fDstVal = m_fDstValReset = m_fSrcValReset;
}

void SLayerSettings::SetSource(float hue, float sat, float val, float hueMinOffset, float hueMaxOffset,
                               float satMinOffset, float satMaxOffset)
{
    m_fSrcHue = LayerClamp01(hue);
    m_fSrcSat = LayerClamp01(sat);
    m_fSrcVal = LayerClamp01(val);
    // The offsets are signed, the lower ones normally negative: hue 0 with -0.05 and 0.05 gives
    // the range 0.95 to 0.05, through red.
    m_fSrcHueMin = WrapHue(m_fSrcHue + hueMinOffset);
    m_fSrcHueMax = WrapHue(m_fSrcHue + hueMaxOffset);
    m_fSrcSatMin = LayerClamp(m_fSrcSat + satMinOffset, 0.1f, 1.0f);
    m_fSrcSatMax = LayerClamp(m_fSrcSat + satMaxOffset, 0.1f, 1.0f);
    // Clamping can make the saturation range lopsided, so the centre moves: saturation 0 with
    // offsets of 0.2 gives 0.1 to 0.2 and centre 0.15.
    CenterSource();
}

float SLayerSettings::CenterSource()
{
    // A range through red has its upper end lifted by one turn before averaging: 0.95 to 0.05
    // gives (1.05 + 0.95) / 2 = 1, wrapped to 0. A plain average would land on 0.5, the opposite
    // hue.
    if (m_fSrcHueMin <= m_fSrcHueMax)
        m_fSrcHue = (m_fSrcHueMin + m_fSrcHueMax) / 2.0f;
    else
        m_fSrcHue = WrapHue((m_fSrcHueMax + 1.0f + m_fSrcHueMin) / 2.0f);
    m_fSrcSat = (m_fSrcSatMin + m_fSrcSatMax) / 2.0f;
    return m_fSrcSat;
}

float SLayerSettings::GetHueWidthBelow() const
{
    // Lifts the centre by a turn when red lies between it and the minimum: hue 0.02 with minimum
    // 0.95 gives 1.02 - 0.95 = 0.07.
    const float hue = m_fSrcHue < m_fSrcHueMin ? m_fSrcHue + 1.0f : m_fSrcHue;
    return WrapHue(hue - m_fSrcHueMin);
}

float SLayerSettings::GetHueWidthAbove() const
{
    // The same for the upper end: maximum 0.05 with hue 0.98 gives 1.05 - 0.98 = 0.07.
    const float max = m_fSrcHueMax < m_fSrcHue ? m_fSrcHueMax + 1.0f : m_fSrcHueMax;
    return WrapHue(max - m_fSrcHue);
}

void SLayerSettings::SetSourceColor(const QColor& colour, const QPointF& posRel)
{
    // Qt reports hue -1 for greys; SetSource clamps it to 0, so a grey counts as red.
    SetSource((float)colour.hsvHueF(), (float)colour.hsvSaturationF(), (float)colour.valueF(), -0.05f, 0.05f, -0.2f,
              0.2f);
    m_pntSrcImagePosRel = posRel;
}

void SLayerSettings::SetSourceHue(float hue)
{
    // The widths are computed as arguments, before SetSource overwrites the fields they come from.
    // A range of 0.95 to 0.05 moved to hue 0.5 becomes 0.45 to 0.55.
    SetSource(hue, m_fSrcSat, m_fSrcVal, -GetHueWidthBelow(), GetHueWidthAbove(), -LayerClamp01(m_fSrcSat - m_fSrcSatMin),
              LayerClamp01(m_fSrcSatMax - m_fSrcSat));
}

void SLayerSettings::SetSourceSat(float sat)
{
    const float half = LayerClamp01(m_fSrcSatMax - m_fSrcSatMin) / 2.0f;
    // The centre is limited so that the range fits into 0.1 to 1 without being cut: a width of 0.4
    // allows centres from 0.3 to 0.8, so a request for 0.95 gives 0.6 to 1.0.
    const float lo = half + 0.1f;
    const float hi = 1.0f - half;
    // At the full width of 0.9 both limits come to 0.55, and rounding may leave them in either
    // order.
    sat = hi >= lo ? LayerClamp(sat, lo, hi) : LayerClamp(sat, hi, lo);
    SetSource(m_fSrcHue, sat, m_fSrcVal, -GetHueWidthBelow(), GetHueWidthAbove(), -half, half);
}

void SLayerSettings::SetSourceVal(float val)
{
    // The value has no range of its own; the current hue and saturation widths are passed back in
    // so that they survive.
    SetSource(m_fSrcHue, m_fSrcSat, val, -GetHueWidthBelow(), GetHueWidthAbove(), -LayerClamp01(m_fSrcSat - m_fSrcSatMin),
              LayerClamp01(m_fSrcSatMax - m_fSrcSat));
}

void SLayerSettings::SetDestinationColor(const QColor& colour, const QPointF& posRel)
{
    m_fDstHue = LayerClamp01((float)colour.hsvHueF());
    m_fDstSat = LayerClamp01((float)colour.hsvSaturationF());
    m_pntDstImagePosRel = posRel;
}

void SLayerSettings::CopySourceToDestination()
{
    // Takes the range centres, not the colour as picked, and leaves the destination's pick
    // position alone.
    m_fDstHue = LayerClamp01(m_fSrcHue);
    m_fDstSat = LayerClamp01(m_fSrcSat);
    m_fDstVal = LayerClamp01(m_fSrcVal);
}

void SLayerSettings::SetSrcResetValues()
{
    // Callers choose the meaning by order: called before a change this keeps the old colour,
    // called after it the new one.
    m_fSrcHueReset = LayerClamp01(m_fSrcHue);
    m_fSrcSatReset = LayerClamp01(m_fSrcSat);
    m_fSrcValReset = LayerClamp01(m_fSrcVal);
    std::cout << "ColorModule::CColorLayer::SetSrcResetValues()" << std::endl;
}

void SLayerSettings::SetDstResetValues()
{
    m_fDstHueReset = LayerClamp01(m_fDstHue);
    m_fDstSatReset = LayerClamp01(m_fDstSat);
    m_fDstValReset = LayerClamp01(m_fDstVal);
    std::cout << "ColorModule::CColorLayer::SetDstResetValues()" << std::endl;
}

void SLayerSettings::ApplyPickedSource(const QColor& colour, const QPointF& posRel)
{
    // A later pick stores the old colour first, so a double click returns to it.
    if (!m_bSrcFirstSet) {
        SetSrcResetValues();
        SetSourceColor(colour, posRel);
        return;
    }
    SetSourceColor(colour, posRel);
    SetSrcResetValues();
    m_bActive = true;
    // A destination picked earlier has cleared this flag and is left as it is.
    if (m_bDstFirstSet) {
        CopySourceToDestination();
        SetDstResetValues();
        m_bDstFirstSet = false;
    }
    m_bSrcFirstSet = false;
}

void SLayerSettings::ApplyPickedDestination(const QColor& colour, const QPointF& posRel)
{
    // Leaves m_bActive alone. Clearing the flag keeps a following first source pick from replacing
    // this destination.
    if (m_bDstFirstSet) {
        SetDestinationColor(colour, posRel);
        SetDstResetValues();
        m_bDstFirstSet = false;
        return;
    }
    SetDstResetValues();
    SetDestinationColor(colour, posRel);
}

void SLayerSettings::ApplyCopySourceToDestination()
{
    // Same order as in ApplyPickedDestination: the first copy becomes its own double-click value,
    // a later one keeps the colour before it.
    if (m_bDstFirstSet) {
        CopySourceToDestination();
        SetDstResetValues();
        m_bDstFirstSet = false;
        return;
    }
    SetDstResetValues();
    CopySourceToDestination();
}

void SLayerSettings::ResetColorSettings()
{
    // The constructor fills in the defaults. The first-set flags, positions and m_bActive are not
    // reset, so after a reset the next pick can still count as a later one.
    const SLayerSettings fresh;
    m_bInverted = fresh.m_bInverted;
    for (int i = kLayerFirstColourField; i < (int)(sizeof(kLayerFields) / sizeof(kLayerFields[0])); ++i)
        this->*kLayerFields[i].number = fresh.*kLayerFields[i].number;
}

bool SLayerSettings::EqualColorSettings(const SLayerSettings& other) const
{
    if (m_bInverted != other.m_bInverted)
        return false;
    for (int i = kLayerFirstColourField; i < (int)(sizeof(kLayerFields) / sizeof(kLayerFields[0])); ++i) {
        // Double-click values count too, so layers that differ only in those are unequal. Written
        // as a negated equality, NaN also makes them unequal.
        if (!(this->*kLayerFields[i].number == other.*kLayerFields[i].number))
            return false;
    }
    return true;
}

void SLayerSettings::Save(QSettings& settings) const
{
    for (const LayerField& field : kLayerFields) {
        if (field.flag)
            settings.setValue(field.key, this->*field.flag);
        else if (field.point)
            settings.setValue(field.key, this->*field.point);
        else
            settings.setValue(field.key, this->*field.number);
    }
}

void SLayerSettings::Load(QSettings& settings)
{
    for (const LayerField& field : kLayerFields) {
        if (!settings.contains(field.key))
            continue;
        const QVariant value = settings.value(field.key);
        if (field.flag) {
            this->*field.flag = value.toBool();
        } else if (field.point) {
            const QPointF p = value.toPointF();
            // One coordinate that is not finite rejects the whole point.
            if (std::isfinite(p.x()) && std::isfinite(p.y()))
                this->*field.point = p;
        } else {
            // A layer file is outside input: nothing that is not a finite
            // number, and no hue outside [0, 1), reaches the engine.
            bool ok = false;
            const float x = value.toFloat(&ok);
            if (!ok || !std::isfinite(x))
                continue;
            // Hue 1.25 wraps to 0.25, while a source saturation of 0.05 is raised to 0.1.
            this->*field.number = field.wrap ? WrapHue(x) : LayerClamp(x, field.lo, field.hi);
        }
    }
}

}  // namespace ColorModule
