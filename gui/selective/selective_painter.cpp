#include "gui/selective/selective_painter.h"

#include "gui/mainwindow/main_window.h"
#include "gui/selective/sp_mask_display_controls.h"
#include "gui/selective/sp_paint_controls.h"
#include "gui/selective/sp_painter.h"

#include <QHBoxLayout>

CSelectivePainter::CSelectivePainter(QWidget* parent, HDRMainWindow* pMainWindow)
    : GUI::CDialog(parent)
    , m_pMainWindow(pMainWindow)
{
    for (int t = 0; t < kSePaTypeCount; ++t)
        for (int s = 0; s < CSePa_MaskDescription::sCapacity(t); ++s)
            m_vecSubTypeOrder[t].append(s);

    m_pMaskContainer = new CSePa_MaskContainer(this);
    m_pMaskContainer->setParent(this);
    m_pImageContainer = new CSePa_ImageContainer(this);
    m_pPainter = new CSePa_Painter(this);
    m_pPainter->setParent(this);
    m_pMaskDisplayControls = new CSePa_MaskDisplayControls(this);
    m_pPaintControls = new CSePa_PaintControls(this);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_pPaintControls);
    layout->addWidget(m_pMaskDisplayControls);

    connect(m_pMaskContainer, &CSePa_MaskContainer::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pPaintControls, &CSePa_PaintControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMaskDisplayControls, &CSePa_MaskDisplayControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pPainter, &CSePa_Painter::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pPainter, &CSePa_Painter::SigStopPainting, m_pPaintControls, &CSePa_PaintControls::OnStopPainting);
    connect(m_pPainter, &CSePa_Painter::SigRestoreEditFocus, m_pPaintControls,
            &CSePa_PaintControls::OnRestoreEditFocus);
    m_pPaintControls->UpdateControls();
}

CSelectivePainter::~CSelectivePainter() = default;

const QList<int>& CSelectivePainter::GetSubTypeOrder(int iType) const
{
    static const QList<int> kNone;
    return (iType >= 0 && iType < kSePaTypeCount) ? m_vecSubTypeOrder[iType] : kNone;
}

uint16_t* CSelectivePainter::GetHDRImage(int* width, int* height) const
{
    if (m_pMainWindow)
        return m_pMainWindow->GetHDRImage(width, height);
    *width = 0;
    *height = 0;
    return nullptr;
}

uint16_t* CSelectivePainter::GetPostProcessingImage(int* width, int* height) const
{
    if (m_pMainWindow)
        return m_pMainWindow->GetPostProcessingImage(width, height);
    *width = 0;
    *height = 0;
    return nullptr;
}

bool CSelectivePainter::OpenPicture()
{
    int width = 0;
    int height = 0;
    if (!GetPostProcessingImage(&width, &height) || width <= 0 || height <= 0)
        return false;
    const QSize size(width, height);
    const bool ready = m_pMaskContainer->Init(size) && m_pImageContainer->Init(size);
    return m_pPainter->PrepareNewPicture() && ready;
}

void CSelectivePainter::OnUpdate(quint32 uiUpdateFlags)
{
    Q_UNUSED(uiUpdateFlags);
    m_pPaintControls->UpdateControls();
}
