#pragma once

// Least form of the position picker: the value holder that effect pages build
// on (kinds, current and default points, curve presets, colours, the value
// operations and valueUpdated). The full picker with its picture, spin boxes,
// curve buttons and mouse interaction replaces this file.
//
// The picker holds 128 points (x, y), relative 0..1, as 256 floats; a second
// set of 256 floats is the defaults. For the colour kind values 2, 3 and 4
// are red, green and blue in whole 255ths.

#include <QWidget>

// What the preview's clicks pick: 0 nothing; 4 a colour, which shows the
// preview's magnifier.
extern int g_iPickKind;

class CPostProcessing;
class QComboBox;
class QLabel;

class HDRPositionPicker : public QWidget
{
    Q_OBJECT

public:
    enum Kind { Position = 0, Line = 1, Triangle = 2, Curve = 3, Colour = 4, PointGroups = 5 };
    static constexpr int kValueCount = 256;
    static constexpr int kPresetCount = 11;

    // The family is used by the curve kind only: 0 gradation, 1 effect curves.
    HDRPositionPicker(int kind, const QString& title, QWidget* parent, int family);

    int kind() const { return m_iKind; }
    int curveFamily() const { return m_iFamily; }
    int curvePreset() const { return m_iPreset; }
    int curveColor() const { return m_iCurveColor; }
    int markerStyle() const { return m_iMarkerStyle; }
    QString title() const;
    // The curve kind's preset box (null for other kinds).
    QComboBox* presetComboBox() const { return m_pPresetComboBox; }

    void setPoint(float x, float y, unsigned n);
    void setColorRGB(int red, int green, int blue);
    void setColorRel(float red, float green, float blue);
    void setDefaultPoint(float x, float y, unsigned n);
    void setDefaultColorRGB(int red, int green, int blue);
    void setDefaultColorRel(float red, float green, float blue);
    // Curve kind: selects the preset in the family's box (which loads its
    // points); every kind then copies its current points to the defaults.
    void setDefaultPreset(int family, int preset);
    void resetValues(bool redraw);
    void getValues(float* values) const;
    void getDefaultValues(float* values) const;
    void setPointGroup(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3, unsigned n);
    void getPointGroup(float* x0, float* y0, float* x1, float* y1, float* x2, float* y2, float* x3, float* y3,
                       unsigned n) const;
    void setCurveColor(int colour) { m_iCurveColor = colour; }
    void setMarkerStyle(int style) { m_iMarkerStyle = style; }
    // Curve kind: shows the first preset within 0.05 of the current points,
    // else "custom".
    void updatePresetSelection();
    // The picture and the image-size adaptation come with the full picker.
    void adaptToImage() {}
    void updatePreview() {}
    void emitValueUpdated() { emit valueUpdated(); }
    void setPostProcessing(CPostProcessing* chain) { m_pPostProcessing = chain; }

    // Point `point` of preset `preset` (1..11) of a family; (0, 0) beyond the
    // six curve points or outside the table.
    static void presetPoint(int family, int preset, int point, float* x, float* y);

signals:
    void valueUpdated();

public slots:
    void comboBoxIndexChanged(int index);

private:
    void loadPreset(int family, int preset);

    int m_iKind;
    int m_iFamily;
    int m_iPreset = 1;
    int m_iCurveColor = 0;
    int m_iMarkerStyle = 0;
    float m_afValues[kValueCount] = {};
    float m_afDefaults[kValueCount] = {};
    QLabel* m_pTitleLabel = nullptr;
    QComboBox* m_pPresetComboBox = nullptr;
    CPostProcessing* m_pPostProcessing = nullptr;
};
