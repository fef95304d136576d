/*
 * Builds a row of a 0 button, a slider and a 1 button that sets how strongly the mask shows, and
 * reports changes through SigUpdate. The slider writes m_fOpacity, while the buttons switch an
 * override on or off beside it, so the slider's value survives an override. The slots only store
 * state and emit. Slider position, enabled state and groove follow when UpdateControls is called.
 */
#include "gui/selective/sp_mask_display_controls.h"

#include "engine/helper/helper_numbers.h"
#include "gui/mainwindow/style_tokens.h"
#include "gui/selective/selective_painter.h"
#include "gui/widgets/slider.h"

#include <QHBoxLayout>
#include <QPushButton>

#include <iostream>

CSePa_MaskDisplayControls::CSePa_MaskDisplayControls(CSelectivePainter* pWindow)
    : GUI::CGlobalSectionFrame(pWindow)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 4, 4);
    auto* minimum = new QPushButton(tr("0"), this);
    minimum->setToolTip(tr("Maske ausblenden"));
    minimum->setFixedWidth(28);
    m_pOpacitySlider = new GUI::CSlider(this, tr("Deckkraft der Maske"), QString(), QString(), QString(), 0, 1000, 0);
    m_pOpacitySlider->SetTracking(true);
    auto* maximum = new QPushButton(tr("1"), this);
    maximum->setToolTip(tr("Maske voll zeigen"));
    maximum->setFixedWidth(28);
    row->addWidget(minimum);
    row->addWidget(m_pOpacitySlider, 1);
    row->addWidget(maximum);
    connect(m_pOpacitySlider, &GUI::CSlider::SigValueChanged, this, &CSePa_MaskDisplayControls::OnMaskOpacity);
    connect(minimum, &QPushButton::clicked, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMin);
    connect(maximum, &QPushButton::clicked, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMax);
    m_pOpacitySlider->SetValueRel(m_fOpacity, true);
}

QColor CSePa_MaskDisplayControls::GetMaskColor() const
{
    static const QColor kMaskColours[8] = {
        QColor(255, 255, 255), QColor(255, 32, 32),  QColor(255, 165, 32), QColor(224, 224, 32),
        QColor(32, 192, 32),   QColor(48, 224, 224), QColor(64, 64, 255),  QColor(192, 32, 192),
    };
    // The index is stored unchecked by SetColorIndex, so the range is tested here before it
    // reaches the table.
    if (m_iColorIdx < 0 || m_iColorIdx > 7)
        return QColor(255, 255, 255);
    return kMaskColours[m_iColorIdx];
}

void CSePa_MaskDisplayControls::OnMaskOpacity()
{
    m_fOpacity = m_pOpacitySlider->GetValueRel();
    emit SigUpdate(0);
}

// Works as a toggle per value. With the slider at 0.6, pressing 1 shows 1.0, pressing 1 again
// returns to 0.6, and pressing 0 while 1 is held switches straight to 0.0.
void CSePa_MaskDisplayControls::Overwrite(float fValue)
{
    if (m_bOpacityOverwrite && Helper::IsEqualF(m_fOpacityOverwrite, fValue)) {
        m_bOpacityOverwrite = false;
    } else {
        m_bOpacityOverwrite = true;
        m_fOpacityOverwrite = fValue;
    }
    emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMin()
{
    std::cout << "CSePa_MaskDisplayControls::OnOpacityOverwriteMin(): " << std::endl;
    Overwrite(0.0f);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMax()
{
    std::cout << "CSePa_MaskDisplayControls::OnOpacityOverwriteMax(): " << std::endl;
    Overwrite(1.0f);
}

// SetColorIndex does not repaint anything, so this has to run after a colour change. The template
// already holds the '#', so ColorToHex has to deliver the digits without one.
void CSePa_MaskDisplayControls::UpdateOpacityGroove()
{
    const QColor colour = GetMaskColor();
    m_pOpacitySlider->SetGrooveGradient(
        QString("stop:0 #3f3f3f, stop:1 #ColorEnd")
            .replace("ColorEnd", ColorToHex(colour.red(), colour.green(), colour.blue(), 0.75f)));
}

void CSePa_MaskDisplayControls::UpdateControls()
{
    m_pOpacitySlider->SetValueRel(m_fOpacity, true);
    m_pOpacitySlider->SetEnabled(!m_bOpacityOverwrite);
    UpdateOpacityGroove();
}
