#pragma once

// The panel that says how the selected mask is drawn over the picture.
// Least form: the mask colour; its opacity slider and overrides come with
// the painter window.

#include "gui/widgets/panel_frames.h"

#include <QColor>

class CSelectivePainter;

class CSePa_MaskDisplayControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    explicit CSePa_MaskDisplayControls(CSelectivePainter* pWindow);

    // Colour index 0..7; another index draws white.
    QColor GetMaskColor() const;
    void SetColorIndex(int iIndex) { m_iColorIdx = iIndex; }
    int GetColorIndex() const { return m_iColorIdx; }

signals:
    void SigUpdate(quint32 uiUpdateFlags);

private:
    int m_iColorIdx = 1;
};
