/*
 * Builds the window and serves as the hub its parts talk through. The constructor creates the
 * containers, the painter and the panels, lays them out and wires their signals; the parts get the
 * window pointer and can reach one another through its getters. OpenPicture then takes the size of
 * the host's post-processing picture and prepares masks, pictures and painter for it. After that,
 * changes arrive as SigUpdate in OnUpdate, which hands the bits on to the panels.
 */
#include "gui/selective/selective_painter.h"

#include "engine/helper/rect_f.h"
#include "gui/mainwindow/painter_host.h"
#include "gui/selective/sp_central_controls.h"
#include "gui/selective/sp_color_wheel.h"
#include "gui/selective/sp_image.h"
#include "gui/selective/sp_main_controls.h"
#include "gui/selective/sp_mask_controls.h"
#include "gui/selective/sp_mask_display_controls.h"
#include "gui/selective/sp_page_controls.h"
#include "gui/selective/sp_paint_controls.h"
#include "gui/selective/sp_painter.h"
#include "gui/selective/sp_radar.h"
#include "gui/selective/sp_selector.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CSelectivePainter::CSelectivePainter(QWidget* parent, IPainterHost* host)
    : GUI::CDialog(parent)
    , m_pHost(host)
{
    qRegisterMetaType<Helper::CRectF>();
    qRegisterMetaType<CSePa_MaskDescription>();
    setWindowTitle(tr("Selektiver Maler"));
    // Each of these constructors receives a window that is only partly built: the getter of a part
    // created further down still returns null at that moment. Keep this in mind before changing
    // the order.
    m_pMaskContainer = new CSePa_MaskContainer(this);
    m_pMaskContainer->setParent(this);
    m_pImageContainer = new CSePa_ImageContainer(this);
    m_pPainter = new CSePa_Painter(this);
    m_pPainter->setParent(this);
    m_pCentralControls = new CSePa_CentralControls(this);
    m_pMaskDisplayControls = new CSePa_MaskDisplayControls(this);
    m_pPaintControls = new CSePa_PaintControls(this);
    m_pMainControls = new CSePa_MainControls(this);
    m_pMaskControls = new CSePa_MaskControls(this);
    m_pPageControls = new CSePa_PageControls(this);

    auto* column = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(m_pMainControls, 1);
    left->addWidget(m_pPaintControls);
    row->addLayout(left);
    auto* centre = new QVBoxLayout;
    centre->addWidget(m_pCentralControls, 1);
    centre->addWidget(m_pMaskDisplayControls);
    // The centre alone has a stretch factor in this row, so extra window width goes to the picture
    // and not to the side panels.
    row->addLayout(centre, 1);
    m_pMaskControls->setMinimumWidth(300);
    row->addWidget(m_pMaskControls);
    column->addLayout(row, 1);
    column->addWidget(m_pPageControls);

    // These widgets belong to the central and the main controls, so they can be fetched only once
    // both exist.
    CSePa_Image* view = m_pCentralControls->GetImageView();
    CSePa_Radar* radar = m_pMainControls->GetRadar();
    CSePa_Selector* selector = m_pCentralControls->GetSelector();
    CSePa_ColorWheel* wheel = m_pCentralControls->GetColorWheel();
    connect(m_pMaskContainer, &CSePa_MaskContainer::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pPaintControls, &CSePa_PaintControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMaskDisplayControls, &CSePa_MaskDisplayControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pPainter, &CSePa_Painter::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pCentralControls, &CSePa_CentralControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMainControls, &CSePa_MainControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMaskControls, &CSePa_MaskControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(view, &CSePa_Image::SigUpdate, this, &CSelectivePainter::OnUpdate);

    // Painting can be ended by the painter itself, by the central controls when they open another
    // page, or by the mask controls; all three requests end in the same slot of the paint
    // controls.
    connect(m_pPainter, &CSePa_Painter::SigStopPainting, m_pPaintControls, &CSePa_PaintControls::OnStopPainting);
    connect(m_pPainter, &CSePa_Painter::SigRestoreEditFocus, m_pPaintControls,
            &CSePa_PaintControls::OnRestoreEditFocus);
    connect(m_pCentralControls, &CSePa_CentralControls::SigStopPainting, m_pPaintControls,
            &CSePa_PaintControls::OnStopPainting);
    connect(m_pMaskControls, &CSePa_MaskControls::SigStopPainting, m_pPaintControls,
            &CSePa_PaintControls::OnStopPainting);
    connect(m_pCentralControls, &CSePa_CentralControls::SigZoomMin, view, &CSePa_Image::OnZoomMin);
    connect(this, &CSelectivePainter::SigResetSelector, m_pCentralControls, &CSePa_CentralControls::OnResetSelector);

    // A texture choice makes a round trip: the mask controls ask for the selector, the central
    // controls show it, and the chosen texture comes back to TXT_OnSelect. Leaving the selector is
    // a separate signal, so a choice alone does not switch the page through these connections.
    connect(m_pMaskControls, &CSePa_MaskControls::SigSelected, m_pMaskContainer, &CSePa_MaskContainer::OnSelectMask);
    connect(m_pMaskControls, &CSePa_MaskControls::SigSelectTexture, m_pCentralControls,
            &CSePa_CentralControls::OnOpenSelector);
    connect(m_pMaskControls, &CSePa_MaskControls::SigOpenColorWheel, m_pCentralControls,
            &CSePa_CentralControls::OnOpenColorWheel);
    connect(selector, &CSePa_Selector::SigTextureSelect, m_pMaskControls, &CSePa_MaskControls::TXT_OnSelect);
    connect(selector, &CSePa_Selector::SigClose, m_pCentralControls, &CSePa_CentralControls::OnCloseCentralControls);
    connect(wheel, &CSePa_ColorWheel::SigClose, m_pCentralControls, &CSePa_CentralControls::OnCloseCentralControls);

    // View and radar are linked both ways: the view reports its zoomed area, and the radar sends
    // back a new centre and its wheel turns.
    connect(view, &CSePa_Image::SigSetZoomAera, radar, &CSePa_Radar::OnSetZoomAera);
    connect(view, &CSePa_Image::SigImageEntered, m_pMaskControls, &CSePa_MaskControls::OnImageEntered);
    connect(radar, &CSePa_Radar::SigSetZoomCenter, view, &CSePa_Image::OnSetZoomCenter);
    connect(radar, &CSePa_Radar::SigWheel, view, &CSePa_Image::OnWheel);
    connect(m_pMainControls->GetOneToOneButton(), &QPushButton::clicked, view, &CSePa_Image::OnZoom1To1);

    resize(1400, 900);
    m_pPaintControls->UpdateControls();
}

CSelectivePainter::~CSelectivePainter() = default;

// May be called only after the central controls are stored; unlike GetCentralPage it has no answer
// for the time before.
CSePa_Image* CSelectivePainter::GetImageView() const
{
    return m_pCentralControls->GetImageView();
}

int CSelectivePainter::GetCentralPage() const
{
    // While the central controls are still being constructed the pointer is null, although their
    // children already hold this window; the image page, 0, is reported then.
    return m_pCentralControls ? m_pCentralControls->GetPage() : 0;
}

const QList<int>& CSelectivePainter::GetSubTypeOrder(int iType) const
{
    return m_pMaskControls->GetSubTypeOrder(iType);
}

// Without a host the sizes are written here, so both pointers must be valid. The picture for
// OpenPicture is fetched by the same pattern.
uint16_t* CSelectivePainter::GetHDRImage(int* width, int* height) const
{
    if (m_pHost)
        return m_pHost->GetHDRImage(width, height);
    *width = 0;
    *height = 0;
    return nullptr;
}

uint16_t* CSelectivePainter::GetPostProcessingImage(int* width, int* height) const
{
    if (m_pHost)
        return m_pHost->GetPostProcessingImage(width, height);
    *width = 0;
    *height = 0;
    return nullptr;
}

// Returns early, before masks or pictures are touched, when there is no usable picture. Later
// failures do not stop the sequence: the view is still refreshed, and the result is true only if
// both containers and the painter succeeded.
bool CSelectivePainter::OpenPicture()
{
    int width = 0;
    int height = 0;
    if (!GetPostProcessingImage(&width, &height) || width <= 0 || height <= 0)
        return false;
    const QSize size(width, height);
    // The && skips the image container when the mask container fails.
    const bool ready = m_pMaskContainer->Init(size) && m_pImageContainer->Init(size);
    const bool prepared = m_pPainter->PrepareNewPicture();
    m_pMaskControls->OnTypeSelected(0, true);
    // A default-built brush area equals a reset one, so the result is calculated for the whole
    // picture and not for a spot under the brush. The mask type is chosen before this step.
    m_pPainter->CalcResult(SSePa_BrushArea());
    OnUpdate(eSPU_IMAGE | eSPU_RADAR | eSPU_MASK_PARAMS);
    return prepared && ready;
}

void CSelectivePainter::reject()
{
    GUI::CDialog::reject();
}

// Ends the dialog as accepted, whereas reject() ends it as cancelled; a caller that checks the
// result sees the difference.
void CSelectivePainter::OnClose()
{
    accept();
}

// Runs for each SigUpdate, also with 0. The view, the main controls and the mask controls get the
// bits; the mask display and paint controls are refreshed in full each time. A panel that emitted
// SigUpdate from within its own refresh would enter this slot again.
void CSelectivePainter::OnUpdate(quint32 uiUpdateFlags)
{
    GetImageView()->Update(uiUpdateFlags);
    m_pMainControls->Update(uiUpdateFlags);
    m_pMaskDisplayControls->UpdateControls();
    m_pPaintControls->UpdateControls();
    m_pMaskControls->Update(uiUpdateFlags);
    // Depends on state and not on the bits. Opening the texture selector, for instance, sends 0,
    // yet the page is then 1 and the page controls are disabled; closing it sends 0 again and
    // enables them unless the painter is in mode 7.
    m_pPageControls->setEnabled(m_pPainter->GetMode() != 7 && GetCentralPage() == 0);
}
