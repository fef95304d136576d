#include "gui/selective/sp_mask_display_controls.h"

#include "gui/selective/selective_painter.h"

CSePa_MaskDisplayControls::CSePa_MaskDisplayControls(CSelectivePainter* pWindow)
    : GUI::CGlobalSectionFrame(pWindow)
{
}

QColor CSePa_MaskDisplayControls::GetMaskColor() const
{
    static const QColor kMaskColours[8] = {
        QColor(255, 255, 255), QColor(255, 32, 32),  QColor(255, 165, 32), QColor(224, 224, 32),
        QColor(32, 192, 32),   QColor(48, 224, 224), QColor(64, 64, 255),  QColor(192, 32, 192),
    };
    if (m_iColorIdx < 0 || m_iColorIdx > 7)
        return QColor(255, 255, 255);
    return kMaskColours[m_iColorIdx];
}
