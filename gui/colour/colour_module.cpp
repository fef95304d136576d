/*
 * Builds the colour-adjustment dialog, connects its panels and prepares and runs the engine
 * calculation on their behalf. Changes arrive as flag bits at OnUpdate, which passes them through
 * the panels in turn, while the image view and the radar also exchange zoom signals directly.
 * PrepareData turns the layer settings into one shared engine record aimed at the mask or the
 * result buffer. CalcImage runs a record, or skips it when it equals the last one calculated in
 * the same mode. Since the record is reused, it has to be calculated before PrepareData is called
 * again.
 */
#include "gui/colour/colour_module.h"

#include "engine/helper/helper_exceptions.h"
#include "gui/colour/colour_controls.h"
#include "gui/colour/colour_display_controls.h"
#include "gui/colour/colour_layer.h"
#include "gui/colour/colour_panels.h"
#include "gui/colour/colour_radar.h"
#include "gui/colour/colour_view.h"
#include "gui/mainwindow/painter_host.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <iostream>

namespace ColorModule {

namespace {

// Equal for the calculation: every slot's switches and values, the size and
// both pointers; the mode is not compared.
bool ModuleRecordsEqual(const MP_CMParams& a, const MP_CMParams& b)
{
    // A different size or address settles the question before any slot is looked at.
    if (a.width != b.width || a.height != b.height || a.source != b.source || a.destination != b.destination)
        return false;
    // Slots without an active layer are compared too. PrepareData clears the record and skips
    // inactive layers, so editing a switched-off layer does not make two records differ.
    for (int i = 0; i < MP_CM_MAX_LAYERS; ++i) {
        if (a.active[i] != b.active[i] || a.m_bInverted[i] != b.m_bInverted[i])
            return false;
        // Both arrays must list the same fields in the same order. A value added to the record has
        // to go into both, with the array size and the loop bound raised, or a change to it would
        // pass as no change and CalcImage would skip the work.
        const float va[11] = {a.m_fSrcHueMin[i], a.m_fSrcHueMax[i], a.m_fSrcSatMin[i],      a.m_fSrcSatMax[i],
                              a.m_fSrcVal[i],    a.m_fSrcSoftness[i], a.m_fDstHue[i],       a.m_fDstSat[i],
                              a.m_fDstVal[i],    a.m_fDstSatContrast[i], a.m_fDstValContrast[i]};
        const float vb[11] = {b.m_fSrcHueMin[i], b.m_fSrcHueMax[i], b.m_fSrcSatMin[i],      b.m_fSrcSatMax[i],
                              b.m_fSrcVal[i],    b.m_fSrcSoftness[i], b.m_fDstHue[i],       b.m_fDstSat[i],
                              b.m_fDstVal[i],    b.m_fDstSatContrast[i], b.m_fDstValContrast[i]};
        for (int v = 0; v < 11; ++v) {
            // Compared exactly, without a tolerance, so even the smallest slider step counts as a
            // new record.
            if (va[v] != vb[v])
                return false;
        }
    }
    return true;
}

}  // namespace

CColorModule::CColorModule(QWidget* parent, IPainterHost* host)
    : GUI::CDialog(parent)
    , m_pHost(host)
{
    setWindowTitle(tr("Farbmodul"));
    MP_CM_ClearParams(&m_Params);
    MP_CM_ClearParams(&m_CachedResult);
    MP_CM_ClearParams(&m_CachedMask);

    QHBoxLayout* box = new QHBoxLayout(this);
    QVBoxLayout* left = new QVBoxLayout();
    QVBoxLayout* right = new QVBoxLayout();
    box->addLayout(left);
    // The stretch factor sends spare width to this column, which holds the picture; the panels on
    // the left are capped at 360 below.
    box->addLayout(right, 1);
    QVBoxLayout* layers = new QVBoxLayout();
    box->addLayout(layers);

    // The panels receive this module while it is still being built. Until its pointer is assigned
    // a panel reads as null here, which is why accessors such as GetImage, IsRealtime and
    // IsPicking test for it.
    m_pRadarControls = new CRadarControls(this, this);
    m_pHistogrammControls = new CHistogrammControls(this, this);
    m_pDisplayControls = new CDisplayControls(this, this);
    for (QWidget* panel : {(QWidget*)m_pRadarControls, (QWidget*)m_pHistogrammControls, (QWidget*)m_pDisplayControls}) {
        panel->setMaximumWidth(360);
        left->addWidget(panel);
    }
    left->addStretch(1);

    m_pImageControls = new CImageControls(this, this);
    m_pPageControls = new CPageControls(this, this);
    right->addWidget(m_pImageControls, 1);
    right->addWidget(m_pPageControls);

    m_pColorControls = new CColorControls(this, this, true);
    // Room for one layer panel and the scroll bar.
    m_pColorControls->setMinimumWidth(470);
    layers->addWidget(m_pColorControls, 1);

    CImage* image = m_pImageControls->GetImage();
    CRadarImage* radar = m_pRadarControls->GetRadarImage();
    // Connected only now that every panel exists, because OnUpdate uses most of the panel pointers
    // without testing them.
    connect(m_pColorControls, &CColorControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pImageControls, &CImageControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pRadarControls, &CRadarControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pHistogrammControls, &CHistogrammControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pDisplayControls, &CDisplayControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pPageControls, &CPageControls::SigUpdate, this, &CColorModule::OnUpdate);
    // The view reports the part it shows to the radar; further down the radar sends wheel turns
    // and clicked centres back to the view. Neither path goes through OnUpdate by itself.
    connect(image, &CImage::SigSetZoomArea, radar, &CRadarImage::OnSetZoomArea);
    connect(image, &CImage::SigMouseColor, m_pHistogrammControls, &CHistogrammControls::OnSetMouseColor);
    // The list's colour slots are its own business; connect them by name.
    connect(image, SIGNAL(SigSetSrcColor(QColor, QPointF)), m_pColorControls, SLOT(OnSetSrcColor(QColor, QPointF)));
    connect(image, SIGNAL(SigSetDstColor(QColor, QPointF)), m_pColorControls, SLOT(OnSetDstColor(QColor, QPointF)));
    connect(radar, &CRadarImage::SigWheel, image, &CImage::OnWheel);
    connect(radar, &CRadarImage::SigSetZoomCenter, image, &CImage::OnSetZoomCenter);
    connect(m_pRadarControls->OneToOneButton(), &QPushButton::clicked, image, &CImage::OnZoom1To1);

    // Disabled at first, so that Escape keeps its normal meaning for the dialog. While enabled,
    // the shortcut takes the key first and OnAbort ends the pick instead of closing the window.
    m_pPickAbortShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pPickAbortShortcut->setEnabled(false);
    connect(m_pPickAbortShortcut, &QShortcut::activated, this, &CColorModule::OnAbort);
}

// Panels and shortcut are Qt children and are deleted by the base class destructor, after the
// members of this class are gone. A panel's destructor must therefore not touch the module's
// buffers or records.
CColorModule::~CColorModule() = default;

CImage* CColorModule::GetImage() const { return m_pImageControls ? m_pImageControls->GetImage() : nullptr; }

bool CColorModule::IsRealtime() const { return m_pDisplayControls && m_pDisplayControls->IsRealtime(); }

void CColorModule::SetRealtime(bool realtime)
{
    if (m_pDisplayControls)
        m_pDisplayControls->SetRealtime(realtime);
}

bool CColorModule::IsDestinationPickMode() const { return m_bDestinationPick; }

// The flag is kept here as well as passed on, so IsDestinationPickMode answers correctly even when
// there is no view to tell.
void CColorModule::SetDestinationPickMode(bool on)
{
    m_bDestinationPick = on;
    if (CImage* image = GetImage())
        image->SetWheelDisplay(on);
}

bool CColorModule::IsPicking() const
{
    return m_pColorControls
           && (m_pColorControls->IsPickingSource() || m_pColorControls->IsPickingDestination());
}

// Both sizes are set to zero before the host is asked, so callers can test them without a host.
// Neither pointer may be null.
uint16_t* CColorModule::GetSourceImage(int* width, int* height) const
{
    *width = 0;
    *height = 0;
    return m_pHost ? m_pHost->GetPostProcessingImage(width, height) : nullptr;
}

void CColorModule::SaveMaskImage(int width, int height, const quint16* mask)
{
    if (m_pHost)
        m_pHost->SaveMaskImage(width, height, mask);
}

void CColorModule::reject() { GUI::CDialog::reject(); }

// Ends the dialog as accepted, whereas the cancel button goes to reject; the two differ in the
// dialog's result code.
void CColorModule::OnClose() { accept(); }

// Ends a running pick and leaves the dialog open; without one it does nothing but log. IsPicking
// also covers the case of a missing layer list.
void CColorModule::OnAbort()
{
    std::cout << "CColorModule;:OnAbort()" << std::endl;
    if (IsPicking())
        m_pColorControls->StopPicking();
}

void CColorModule::showEvent(QShowEvent* event)
{
    GUI::CDialog::showEvent(event);
    // The large wheel needs a laid-out view; its resize asks for it otherwise.
    CImage* image = GetImage();
    // The two values differ only in bit 0x80, which is held back while the view has no area. Bits
    // 0x08 and 0x20 are set in both, so showing the dialog rebuilds thumbnail and histogram.
    OnUpdate(image && !image->GetInnerRect().isEmpty() ? 0xFF : 0x7F);
}

// Runs inside the emit of the panel that reported the change, so a panel has to store its new
// state before it emits. The radar reads the view's zoom before the view itself is updated.
void CColorModule::OnUpdate(uint uiUpdateFlags)
{
    m_pRadarControls->UpdateControls(uiUpdateFlags);
    m_pDisplayControls->UpdateControls();
    m_pColorControls->UpdateControls(uiUpdateFlags);
    if (CImage* image = GetImage())
        image->Update(uiUpdateFlags);
    // The histogram is drawn from the result buffer, so whatever refills that buffer in this pass
    // has to come before this call.
    m_pHistogrammControls->UpdateControls(uiUpdateFlags);
    m_pPageControls->UpdateControls();
}

void CColorModule::MatchBuffersToSource()
{
    int width = 0;
    int height = 0;
    const uint16_t* source = GetSourceImage(&width, &height);
    if (!source || width <= 0 || height <= 0)
        return;
    const QSize size(width, height);
    // A buffer that changes size changes its pointer too, so the caches miss.
    if (m_ResultBuffer.GetSize() != size)
        m_ResultBuffer.Create(size, Helper::eCP_ON_CREATE);
    if (m_MaskBaseBuffer.GetSize() != size)
        m_MaskBaseBuffer.Create(size, Helper::eCP_ON_CREATE);
}

// Returns a pointer to the one member record, for the mask as well as the result; the next call
// overwrites what an earlier caller still holds.
MP_CMParams* CColorModule::PrepareData(int iLayerLimit, bool bMask)
{
    MatchBuffersToSource();
    const QList<SLayerSettings> layers = m_pColorControls->GetLayerSettings();
    Helper::CRGB48Buffer& target = bMask ? m_MaskBaseBuffer : m_ResultBuffer;
    int width = 0;
    int height = 0;
    uint16_t* source = GetSourceImage(&width, &height);
    m_Params.mode = bMask ? eMASK : eRESULT;
    MP_CM_ClearParams(&m_Params);
    // Slot numbers equal layer positions, and skipped layers leave gaps rather than moving later
    // ones up. With four active layers and a limit of 2, slots 0 and 1 are filled and 2 and 3 stay
    // cleared; a limit of 0 fills none. Layers from MP_CM_MAX_LAYERS on are ignored.
    for (int i = 0; i < (int)layers.size() && i < MP_CM_MAX_LAYERS; ++i) {
        const SLayerSettings& s = layers[i];
        if (!s.m_bActive || (iLayerLimit >= 0 && i >= iLayerLimit))
            continue;
        m_Params.active[i] = 1;
        m_Params.m_fSrcHueMin[i] = s.m_fSrcHueMin;
        m_Params.m_fSrcHueMax[i] = s.m_fSrcHueMax;
        m_Params.m_fSrcSatMin[i] = s.m_fSrcSatMin;
        m_Params.m_fSrcSatMax[i] = s.m_fSrcSatMax;
        m_Params.m_fSrcVal[i] = s.m_fSrcVal;
        m_Params.m_fSrcSoftness[i] = s.m_fSrcSoftness;
        m_Params.m_bInverted[i] = s.m_bInverted ? 1 : 0;
        m_Params.m_fDstHue[i] = s.m_fDstHue;
        m_Params.m_fDstSat[i] = s.m_fDstSat;
        m_Params.m_fDstVal[i] = s.m_fDstVal;
        m_Params.m_fDstSatContrast[i] = s.m_fDstSatContrast;
        m_Params.m_fDstValContrast[i] = s.m_fDstValContrast;
    }
    const QSize targetSize = target.GetSize();
    // Without a picture or a usable target, the size and both pointers stay as the clearing left
    // them.
    if (source && width > 0 && height > 0 && !targetSize.isEmpty() && target.HandleClearPolicy()) {
        // The buffers were matched to the source at the top, so this catches a picture whose size
        // changed between the two queries or a buffer that did not take the requested size.
        if (targetSize != QSize(width, height))
            throw Helper::CExceptionInvalidImageMetric();
        m_Params.source = source;
        m_Params.destination = target.HandleClearPolicy();
        m_Params.width = width;
        m_Params.height = height;
    }
    return &m_Params;
}

bool CColorModule::CalcImage(MP_CMParams* params)
{
    // Result and mask have a cache each, so calculating them in turn does not make either forget
    // its last record.
    MP_CMParams* cache = nullptr;
    bool* valid = nullptr;
    if (params && params->mode == eRESULT) {
        cache = &m_CachedResult;
        valid = &m_bResultCacheValid;
    } else if (params && params->mode == eMASK) {
        cache = &m_CachedMask;
        valid = &m_bMaskCacheValid;
    }
    if (!cache || (*valid && ModuleRecordsEqual(*cache, *params))) {
        std::cout << "CColorModule::CalcImage() -> Calculation skipped since data haven't changed." << std::endl;
        return true;
    }
    // The cache is updated only after success. A failed record therefore still differs from the
    // cached one and is tried again on the next call.
    if (MP_UI_CalcCMEffects(params) != 0)
        return false;
    *cache = *params;
    *valid = true;
    return true;
}

}  // namespace ColorModule
