/*
 * Builds the panel that steers the image view and shows its state. Slider and source button act on
 * the view directly, while Update carries the view's zoom back into the slider, so a zoom by wheel
 * or double click shows there too. The image view has to exist before the controls are used or
 * updated.
 */
#include "gui/selective/sp_main_controls.h"

#include "engine/helper/helper_numbers.h"
#include "gui/selective/selective_painter.h"
#include "gui/selective/sp_image.h"
#include "gui/selective/sp_painter.h"
#include "gui/selective/sp_radar.h"
#include "gui/widgets/slider.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

CSePa_MainControls::CSePa_MainControls(CSelectivePainter* pWindow)
    : GUI::CGlobalSectionFrame(pWindow)
    , m_pWindow(pWindow)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    m_pRadar = new CSePa_Radar(pWindow, this);
    column->addWidget(m_pRadar, 1);
    m_pZoomSlider = new GUI::CSlider(this, tr("Zoom"), QString(), QString(), QString(), 0, 1000, 0);
    // Values are reported during the drag, so the view zooms along.
    m_pZoomSlider->SetTracking(true);
    column->addWidget(m_pZoomSlider);
    auto* row = new QHBoxLayout;
    m_pOneToOneButton = new QPushButton(tr("1:1"), this);
    m_pOneToOneButton->setToolTip(tr("Ein Bildpunkt je Bildschirmpunkt"));
    m_pSourceButton = new QPushButton(tr("Original"), this);
    m_pSourceButton->setCheckable(true);
    m_pSourceButton->setToolTip(tr("Das Bild ohne die gemalten Effekte zeigen"));
    row->addWidget(m_pOneToOneButton);
    row->addWidget(m_pSourceButton);
    row->addStretch(1);
    column->addLayout(row);
    connect(m_pRadar, &CSePa_Radar::SigUpdate, this, &CSePa_MainControls::SigUpdate);
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CSePa_MainControls::OnZoom);
    connect(m_pSourceButton, &QPushButton::toggled, this, [this](bool checked) {
        // The view just stores the choice; the image flag sent next makes it rebuild the picture.
        m_pWindow->GetImageView()->SetShowSource(checked);
        emit SigUpdate(CSelectivePainter::eSPU_IMAGE);
    });
}

void CSePa_MainControls::OnZoom()
{
    m_pWindow->GetImageView()->SetZoomRel(m_pZoomSlider->GetValueRel());
}

void CSePa_MainControls::Update(quint32 uiUpdateFlags)
{
    // The radar's picture is rebuilt on request, but it is repainted at each update because the
    // zoom may have moved.
    if (uiUpdateFlags & CSelectivePainter::eSPU_RADAR)
        m_pRadar->UpdateImage();
    m_pRadar->update();
    CSePa_Image* view = m_pWindow->GetImageView();
    m_pZoomSlider->SetValueRel(view->GetZoomRel(), true);
    // Off when the view already stands at 1:1, compared with a small tolerance because both zooms
    // are computed floats.
    m_pOneToOneButton->setEnabled(std::fabs(view->GetZoom() - view->GetZoomForScale(1.0f)) > 1.1920929e-6f);
    // The panel is locked in mode 7 and while another central page is shown.
    setEnabled(m_pWindow->GetPainter()->GetMode() != 7 && m_pWindow->GetCentralPage() == 0);
}
