#pragma once

// The panel that says how the selected mask is drawn over the picture: its
// opacity, an override of 0 or 1, and the mask colour.

#include "gui/widgets/panel_frames.h"

#include <QColor>

class CSelectivePainter;
class QPushButton;

namespace GUI {
class CSlider;
}

class CSePa_MaskDisplayControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    explicit CSePa_MaskDisplayControls(CSelectivePainter* pWindow);

    // Colour index 0..7; another index draws white.
    QColor GetMaskColor() const;
    void SetColorIndex(int iIndex) { m_iColorIdx = iIndex; }
    int GetColorIndex() const { return m_iColorIdx; }
    void UpdateOpacityGroove();
    // The window's refresh: slider, its enabled state and groove.
    void UpdateControls();
    // The opacity the mask picture is drawn with.
    float GetDisplayOpacity() const { return m_bOpacityOverwrite ? m_fOpacityOverwrite : m_fOpacity; }
    bool IsOverwriting() const { return m_bOpacityOverwrite; }
    float GetOverwriteValue() const { return m_fOpacityOverwrite; }
    GUI::CSlider* GetOpacitySlider() const { return m_pOpacitySlider; }

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnMaskOpacity();
    void OnOpacityOverwriteMin();
    void OnOpacityOverwriteMax();

private:
    void Overwrite(float fValue);

    GUI::CSlider* m_pOpacitySlider = nullptr;
    float m_fOpacity = 0.6f;
    float m_fOpacityOverwrite = 0.0f;
    bool m_bOpacityOverwrite = false;
    int m_iColorIdx = 1;
};
