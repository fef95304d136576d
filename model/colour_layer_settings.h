#pragma once

// Everything one colour layer of the colour module holds: the source
// selection (hue range, saturation range, value threshold, softness,
// inversion), the destination colour with its two contrasts, the double-click
// values of the sliders, where colours were picked and a few panel flags.
//
// Hues are fractions of the circle in [0, 1) (0 red, 1/3 green, 2/3 blue); a
// hue range with min > max runs through red. Saturation ranges lie in
// [0.1, 1]. After every change of the source, m_fSrcHue and m_fSrcSat are the
// centres of their ranges. A record is valid only after SetToDefaults (the
// constructor calls it): the initial values are those of picking pure red.

#include <QPointF>

class QColor;
class QSettings;

namespace ColorModule {

struct SLayerSettings {
    SLayerSettings() { SetToDefaults(); }

    // The 27 fields in their stored order; the key of each is its name.
    bool m_bActive;
    bool m_bSrcFirstSet;  // no source colour picked yet
    bool m_bDstFirstSet;  // no destination colour picked or copied yet
    bool m_bShowModifiedMask;
    bool m_bShowSrcBaseCtrls;
    QPointF m_pntSrcImagePosRel;  // (-1, -1): never picked
    QPointF m_pntDstImagePosRel;
    bool m_bInverted;
    float m_fSrcHue;
    float m_fSrcHueMin;
    float m_fSrcHueMax;
    float m_fSrcHueReset;
    float m_fSrcSat;
    float m_fSrcSatMin;
    float m_fSrcSatMax;
    float m_fSrcSatReset;
    float m_fSrcVal;
    float m_fSrcValReset;
    float m_fSrcSoftness;
    float m_fDstHue;
    float m_fDstHueReset;
    float m_fDstSat;
    float m_fDstSatReset;
    float m_fDstVal;
    float m_fDstValReset;
    float m_fDstSatContrast;  // 0.5 neutral
    float m_fDstValContrast;  // 0.5 neutral

    void SetToDefaults();

    // Source centres clamped to [0, 1]; the hue range wrapped around the
    // centre by the offsets, the saturation range clamped to [0.1, 1]; then
    // re-centred.
    void SetSource(float hue, float sat, float val, float hueMinOffset, float hueMaxOffset, float satMinOffset,
                   float satMaxOffset);
    // Returns the new m_fSrcSat.
    float CenterSource();
    float GetHueWidthBelow() const;
    float GetHueWidthAbove() const;
    // Hue range 0.1 and saturation range 0.4 wide around the colour's HSV.
    void SetSourceColor(const QColor& colour, const QPointF& posRel);
    // One centre moved, the widths of both ranges kept.
    void SetSourceHue(float hue);
    void SetSourceSat(float sat);
    void SetSourceVal(float val);
    // Hue and saturation only: the destination value stays.
    void SetDestinationColor(const QColor& colour, const QPointF& posRel);
    void CopySourceToDestination();
    // The double-click values := the current values (logged under the panel's name).
    void SetSrcResetValues();
    void SetDstResetValues();
    // Results of a pick or of the panel's copy: the first one switches the
    // layer on (and sets the destination to the source while none was set);
    // later ones keep the values before them as double-click values.
    void ApplyPickedSource(const QColor& colour, const QPointF& posRel);
    void ApplyPickedDestination(const QColor& colour, const QPointF& posRel);
    void ApplyCopySourceToDestination();

    // m_bInverted and the 19 floats back to their initial values.
    void ResetColorSettings();
    // m_bInverted and the 19 floats exactly equal.
    bool EqualColorSettings(const SLayerSettings& other) const;

    // The 27 keys into / from the settings' current group. Loading keeps the
    // current value for a missing key or a value that is not a finite number,
    // wraps hues into [0, 1) and clamps every other float to its range.
    void Save(QSettings& settings) const;
    void Load(QSettings& settings);

    // Onto the hue circle: [0, 1) unchanged, 1 becomes 0, whole turns removed.
    static float WrapHue(float x);
};

}  // namespace ColorModule
