#pragma once

// The geometry painter's two panels: above the view the sliders of the
// selected shape (exponent, sharpness, intensity), below it the buttons that
// add, invert, duplicate, delete and select shapes, the display mode of the
// mask overlay, "Reset" and "Beenden".

#include "gui/widgets/panel_frames.h"

class CGeometryPainter;
class QButtonGroup;
class QPushButton;
class QSignalMapper;

namespace GUI {
class CSlider;
}

class CGePaTopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    CGePaTopControls(QWidget* parent, CGeometryPainter* painter);

    // From the shape: the sliders take the selected shape's values silently.
    // Into the shape: the selected shape takes the sliders' values. Nothing
    // without a selected shape.
    void SyncSliders(bool fromShape);
    // The sliders are enabled exactly while a shape is selected.
    void UpdateEnabled();

    GUI::CSlider* m_pExponentSlider = nullptr;
    GUI::CSlider* m_pSharpnessSlider = nullptr;
    GUI::CSlider* m_pIntensitySlider = nullptr;

signals:
    void SigUpdate();
    void SigUpdateGeometry();

public slots:
    void OnSliderControlUpdated();
    void OnSliderControlFinished();

private:
    GUI::CSlider* AddSlider(const QString& title, const QString& minText, const QString& maxText,
                            const char* tooltipKey);

    CGeometryPainter* m_pPainter;
};

class CGePaBottomControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    CGePaBottomControls(QWidget* parent, CGeometryPainter* painter);

    void UpdateEnabled();
    int DisplayMode() const { return m_iDisplayMode; }
    float OverlayStrength() const { return m_fOverlayStrength; }
    // Sets the mode and checks its button, without a signal.
    void SetDisplayMode(int mode);

    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pAddPositiveButton = nullptr;
    QPushButton* m_pAddNegativeButton = nullptr;
    QPushButton* m_pInvertButton = nullptr;
    QPushButton* m_pDuplicateButton = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    QPushButton* m_pInvertAllButton = nullptr;
    QPushButton* m_apDisplayButtons[3] = {};
    QPushButton* m_pSelectNextButton = nullptr;
    QPushButton* m_pSelectPreviousButton = nullptr;
    QPushButton* m_pFinishButton = nullptr;

signals:
    void SigUpdate();
    void SigUpdateGeometry();

public slots:
    void OnAddPos();
    void OnAddNeg();
    void OnSelectOther(int mode);
    void OnInvertSelected();
    void OnDuplicateSelected();
    void OnDeleteSelected();
    void OnInvertAll();
    void OnDisplayGeometriesChanged(int id);

private:
    QPushButton* AddIconButton(const char* iconName, const char* tooltipKey);
    QPushButton* AddTextButton(const QString& text, const char* tooltipKey);

    CGeometryPainter* m_pPainter;
    int m_iDisplayMode = 0;
    float m_fOverlayStrength = 0.5f;
    QButtonGroup* m_pDisplayGroup = nullptr;
    QSignalMapper* m_pSelectMapper = nullptr;
};
