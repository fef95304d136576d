#pragma once

// The colour module's display options: the real-time switch (colour-wheel
// drags recalculate the image at once) and the colours of the selection-mask
// and pickability overlays.

#include "gui/widgets/panel_frames.h"

#include <QColor>

class QButtonGroup;
class QPushButton;

namespace ColorModule {

class CColorModule;

class CDisplayControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    static const int kMaskColorCount = 8;

    CDisplayControls(CColorModule* module, QWidget* parent);

    bool IsRealtime() const { return m_bRealtime; }
    void SetRealtime(bool realtime) { m_bRealtime = realtime; }
    int GetMaskColorIndex() const { return m_iMaskColor; }
    int GetPickableMaskColorIndex() const { return m_iPickableMaskColor; }
    void SetPickableMaskColorIndex(int index) { m_iPickableMaskColor = index; }
    // White and black for a stored number outside the tables.
    QColor GetMaskColor() const;
    QColor GetPickableMaskColor() const;
    void UpdateControls();

    QPushButton* RealtimeButton() const { return m_pRealtimeButton; }
    QPushButton* PickableMaskButton() const { return m_pPickableMaskButton; }
    QButtonGroup* MaskColorGroup() const { return m_pMaskColorGroup; }

signals:
    void SigUpdate(uint);

public slots:
    void OnRealtimeUpdate(bool bState);
    void OnMMColorChanged(int iButtonId);
    void OnPMColorChanged(bool bState);

private:
    CColorModule* m_pModule;
    bool m_bRealtime = true;
    int m_iMaskColor = 1;
    int m_iPickableMaskColor = 0;
    QPushButton* m_pRealtimeButton = nullptr;
    QPushButton* m_pPickableMaskButton = nullptr;
    QButtonGroup* m_pMaskColorGroup = nullptr;
};

}  // namespace ColorModule
