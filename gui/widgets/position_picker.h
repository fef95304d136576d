#pragma once

// The editor of effect parameters that are not single numbers: a position, a
// line, a triangle, a six-point curve, a colour on a wheel, or groups of four
// points that hold drawn shapes. Its state is 128 points (x, y), relative
// 0..1, stored as the 256 floats of one engine parameter row; a second set is
// the defaults. For the colour kind values 2, 3 and 4 are red, green and blue
// in whole 255ths; for the curve kind y runs upwards.
//
// Every user edit ends with one valueUpdated; setters are silent. A picture
// of the state, rendered by the engine over the current image, takes the
// mouse (gui/widgets/picker/position_picker_interaction.cpp), and the colour
// and position kinds can take their value from the central preview in the
// application-wide pick mode.

#include "app/global_state.h"

#include <QWidget>

// Which pick mode runs: 4 a colour pick, 0 a position pick, -1 none. The
// central preview reads it to show its magnifier.
extern int g_iPickKind;

class CPostProcessing;
class HDRPositionPickerLabel;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace GUI {
class CComboBox;
class CSpinBox;
}  // namespace GUI

class HDRPositionPicker : public QWidget, public IGlobalStateReceiver
{
    Q_OBJECT

public:
    enum Kind { Position = 0, Line = 1, Triangle = 2, Curve = 3, Colour = 4, PointGroups = 5 };
    static constexpr int kValueCount = 256;
    static constexpr int kPointCount = kValueCount / 2;
    static constexpr int kCurvePointCount = 6;
    static constexpr int kPresetCount = 11;

    // The family is used by the curve kind only: 0 gradation, 1 effect curves.
    HDRPositionPicker(int kind, const QString& title, QWidget* parent, int family);
    ~HDRPositionPicker() override;

    int kind() const { return m_iKind; }
    int curveFamily() const { return m_iFamily; }
    int curvePreset() const { return m_iPreset; }
    int curveColor() const { return m_iCurveColor; }
    int markerStyle() const { return m_iMarkerStyle; }
    int activePoint() const { return m_iActivePoint; }
    QString title() const;
    // The parts a kind shows; null where the kind has none.
    QComboBox* presetComboBox() const;
    HDRPositionPickerLabel* pictureLabel() const { return m_pPictureLabel; }
    QPushButton* pipetteButton() const { return m_pPipetteButton; }
    QPushButton* positionButton() const { return m_pPositionButton; }
    GUI::CSpinBox* spinBox(int index) const { return index >= 0 && index < 3 ? m_apSpinBoxes[index] : nullptr; }
    // The curve buttons: to clipboard, from clipboard, mirror left-right,
    // mirror upside down, save, load.
    QPushButton* curveButton(int index) const { return index >= 0 && index < 6 ? m_apCurveButtons[index] : nullptr; }

    // Colour kind: the wheel position (x, y) and its colour; n is not used.
    // Other kinds: point n; the position kind also shows it in its spin boxes.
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
    // Points 4n..4n+3; n above 31 is ignored.
    void setPointGroup(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3, unsigned n);
    void getPointGroup(float* x0, float* y0, float* x1, float* y1, float* x2, float* y2, float* x3, float* y3,
                       unsigned n) const;
    void setCurveColor(int colour) { m_iCurveColor = colour; }
    void setMarkerStyle(int style) { m_iMarkerStyle = style; }
    // Curve kind: shows the first preset within 0.05 of the current points,
    // else "custom", without a signal.
    void updatePresetSelection();
    // Follows the current document's size: the position kind's spin-box
    // ranges and the picture's height.
    void adaptToImage();
    // Renders the picture over the current document's working image.
    void updatePreview();
    void emitValueUpdated() { emit valueUpdated(); }
    void setPostProcessing(CPostProcessing* chain) { m_pPostProcessing = chain; }

    // Curve files: INI keys "x1", "y1" .. "x6", "y6" for points 0..5.
    void saveCurveFile(const QString& path) const;
    // Sets the points whose two keys are present and usable (see the .cpp),
    // then shows "custom" in the preset box. `readable` is the name the
    // settings file readers gave (empty: no keys).
    void loadCurveFile(const QString& readable);

    // Keeps a new position of point n inside the kind's rules.
    void constrainPoint(float* x, float* y, int n) const;
    // Constrains, sets and redraws.
    void movePoint(float x, float y, int n);

    // Point `point` of preset `preset` (1..11) of a family; (0, 0) beyond the
    // six curve points or outside the table.
    static void presetPoint(int family, int preset, int point, float* x, float* y);

    // Pick mode (app/global_state.h).
    void OnGlobalStateBegin() override;
    void OnGlobalStateEnd() override;
    bool OnGlobalStateEvent(QObject* target, QEvent* event) override;

signals:
    void valueUpdated();

public slots:
    void spinboxEditingFinished();
    void comboBoxIndexChanged(int index);
    void mouseMove(float fx, float fy);
    void mouseDrag(float fx, float fy);
    void mousePress(float fx, float fy);
    void mouseRelease(float fx, float fy);
    void pipetteButtonClicked();
    void OnPositionButtonClicked();
    void toClipboardButtonClicked();
    void fromClipboardButtonClicked();
    void horMirrorButtonClicked();
    void verMirrorButtonClicked();
    void saveButtonClicked();
    void loadButtonClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildPickButtons(QHBoxLayout* row);
    void buildSpinBoxes(QHBoxLayout* row);
    void buildPresetBox();
    void buildCurveButtons(QVBoxLayout* root);
    void setupKind();
    void loadPreset(int family, int preset);
    void showPointInSpinBoxes();
    void showColourInSpinBoxes(int red, int green, int blue);
    // Shows "custom" in the preset box with its signals active.
    void showCustomPreset();
    void startPickMode(QPushButton* button, bool& endedUnderMouse);
    void takePreviewPick(QWidget* previewLabel, const QPointF& position);

    bool m_bShownOnce = false;
    int m_iKind = -1;
    float m_afValues[kValueCount] = {};
    float m_afDefaults[kValueCount] = {};
    int m_iFamily = 0;
    int m_iPreset = 1;
    int m_iCurveColor = 0;
    int m_iMarkerStyle = 0;
    int m_iActivePoint = -1;
    QLabel* m_pTitleLabel = nullptr;
    QStackedWidget* m_pButtonStack = nullptr;
    QPushButton* m_pPipetteButton = nullptr;
    QPushButton* m_pPositionButton = nullptr;
    QLabel* m_apSmallLabels[3] = {};
    GUI::CSpinBox* m_apSpinBoxes[3] = {};
    GUI::CComboBox* m_pGradationComboBox = nullptr;
    GUI::CComboBox* m_pEffectComboBox = nullptr;
    QPushButton* m_apCurveButtons[6] = {};
    HDRPositionPickerLabel* m_pPictureLabel = nullptr;
    QWidget* m_pButtonPage = nullptr;
    bool m_bPressHandled = false;
    bool m_bPipetteUnderMouse = false;
    bool m_bPositionUnderMouse = false;
    CPostProcessing* m_pPostProcessing = nullptr;
};
