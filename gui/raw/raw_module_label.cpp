/*
 * Runs the RAW adjustments for a label's picture on a worker thread and turns the 16-bit RGB
 * result into the label's pixmap. StartCalculation picks the source and result buffers,
 * StartCalcThread launches the thread, and its finished signal leads through OnCalcFinished to
 * ShowBuffer and then SigUpdate(4). RequestStep does not calculate anything: it arms the timers
 * behind the spinner that paintEvent draws while a result is pending. The thread pointer and the
 * display buffer are shared by the labels, so one calculation runs at a time and a second request
 * is dropped, not queued.
 */
#include "gui/raw/raw_module_label.h"

#include "app/thread_safe_pixmap.h"
#include "engine/convert/rgb8_conversion.h"
#include "engine/helper/helper_numbers.h"
#include "engine/resample/region_resample.h"
#include "engine/settings.h"
#include "gui/raw/raw_windows.h"
#include "model/exposure_series.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <climits>
#include <cmath>

namespace {

RawModuleChain& rawLabelChainOverride()
{
    static RawModuleChain chain;
    return chain;
}

// The one calculation thread of the process; GUI thread only.
CRawModuleCalcThread* g_pRawLabelCalcThread = nullptr;

// Element counts are checked here because the buffers count in 32 bits.
bool rawLabelGrow(Helper::CGrowingBuffer<unsigned short>& buffer, int width, int height)
{
    // The product is formed in 64 bits with three channels per pixel: 40000 x 40000 gives 4.8
    // billion elements, which exceeds UINT_MAX and is refused instead of wrapping to a small
    // allocation.
    const int64_t count = int64_t(width) * height * 3;
    if (width <= 0 || height <= 0 || count > int64_t(UINT_MAX))
        return false;
    buffer.tCreate(unsigned(count), Helper::eCP_ON_CREATE);
    return buffer.HandleClearPolicy() != nullptr;
}

}  // namespace

// An empty chain brings back the series' own calculation. The worker thread reads the chain in
// run(), so set it only while no calculation is running.
void SetRawModuleChain(RawModuleChain chain) { rawLabelChainOverride() = std::move(chain); }

Helper::CGrowingBuffer<unsigned short>& RawModulePreviewBuffer()
{
    static Helper::CGrowingBuffer<unsigned short> buffer;
    return buffer;
}

Helper::CGrowingBuffer<unsigned short>& RawModuleThumbnailBuffer()
{
    static Helper::CGrowingBuffer<unsigned short> buffer;
    return buffer;
}

// ShowBuffer overwrites this on each call, so its contents hold only until the next picture is
// shown.
Helper::CGrowingBuffer<unsigned int>& RawModuleDisplayBuffer()
{
    static Helper::CGrowingBuffer<unsigned int> buffer;
    return buffer;
}

CRawModuleCalcThread::CRawModuleCalcThread(QObject* parent, const SRawModuleCalcJob& job)
    : QThread(parent), m_Job(job)
{
}

// Leaves the result untouched when the series is gone, a buffer is unusable or the two sizes
// differ. Source and result may be the same memory, as in compact labels, so a replacement chain
// has to work in place.
void CRawModuleCalcThread::run()
{
    CExposureSeries* series = g_pExposureSeries;
    const SRawModuleBuffer& src = m_Job.Source;
    const SRawModuleBuffer& dst = m_Job.Result;
    if (!series || !src.IsUsable() || !dst.IsUsable() || src.iWidth != dst.iWidth || src.iHeight != dst.iHeight)
        return;
    const SRawModuleData values = m_Job.Data;
    if (const RawModuleChain& chain = rawLabelChainOverride())
        chain(*series, values, src.iWidth, src.iHeight, src.pData, dst.pData);
    else
        series->CalcRAWAdjustOnBuffer(values, src.iWidth, src.iHeight, src.pData, dst.pData, -1, 0.0f, 1.0f, 1.0f);
}

CRawModuleLabel::CRawModuleLabel(QWidget* parent, CRawModule* module, bool bCompact)
    : GUI::CBaseLabel(parent), m_pModule(module), m_bCompact(bCompact)
{
    m_DelayTimer.setSingleShot(true);
    m_DelayTimer.setInterval(500);
    m_StepTimer.setSingleShot(true);
    m_StepTimer.setInterval(100);
    connect(&m_StepTimer, &QTimer::timeout, this, &CRawModuleLabel::OnProgressTimeout);
}

CRawModuleLabel::~CRawModuleLabel()
{
    // A label that goes while its thread runs waits for it; the thread is
    // its child and must not be destroyed running.
    if (g_pRawLabelCalcThread && g_pRawLabelCalcThread->parent() == this) {
        g_pRawLabelCalcThread->wait();
        g_pRawLabelCalcThread = nullptr;
        // OnCalcFinished will no longer reach this label, so the busy state taken in
        // StartCalcThread is given back here.
        if (m_bRunning) {
            if (m_pModule)
                m_pModule->EndBusy();
        }
    }
}

int CRawModuleLabel::GetSpinnerRadius() const { return m_bCompact ? Helper::Round(24.0f) : 40; }
int CRawModuleLabel::GetSpinnerDotRadius() const { return m_bCompact ? Helper::Round(3.0f) : 5; }
bool CRawModuleLabel::DrawsProgressRing() const { return !m_bCompact && m_bRunning && GetSpinnerRadius() > 10; }

// The timers may still be running; the next step tick sees that nothing is pending and does not
// rearm.
void CRawModuleLabel::ResetLabel()
{
    setPixmap(QPixmap());
    m_bPending = m_bRunning = m_bSpinnerVisible = false;
    m_iSpinnerStep = 0;
    m_iExposureIndex = -1;
    m_Source = SRawModuleBuffer();
    m_Result = SRawModuleBuffer();
}

CRawModuleCalcThread* CRawModuleLabel::GetCalcThread() { return g_pRawLabelCalcThread; }

// Each recalculation request restarts the 500 ms delay, so the spinner stays hidden during a quick
// series of changes. A plain redraw is skipped while a result is pending, because the step timer
// repaints about every 100 ms anyway.
void CRawModuleLabel::RequestStep(bool bRecalc)
{
    if (bRecalc) {
        m_bPending = true;
        m_bSpinnerVisible = false;
        m_iSpinnerStep = 0;
        m_DelayTimer.start();
        m_StepTimer.start();
    } else if (!m_bPending) {
        repaint();
    }
}

void CRawModuleLabel::StartCalculation(int iExposureIndex, const SRawModuleData* pData)
{
    CExposureSeries* series = g_pExposureSeries;
    // The running thread is checked before the buffer is grown, since growing could pull the
    // memory away from under that thread.
    if (g_pRawLabelCalcThread || !series || !pData || iExposureIndex < 0 ||
        iExposureIndex >= series->GetExposureCount())
        return;
    CExposure* exposure = series->GetExposure(iExposureIndex);
    if (!exposure)
        return;
    Helper::CGrowingBuffer<unsigned short>& buffer = GetCalcBuffer();
    SRawModuleCalcJob job;
    if (m_bCompact) {
        int w = 0;
        int h = 0;
        if (!exposure->m_pPreviewRGB || exposure->m_iPreviewWidth <= 0 || exposure->m_iPreviewHeight <= 0)
            return;
        CExposureSeries::GetThumbnailSize(unsigned(exposure->m_iPreviewWidth), unsigned(exposure->m_iPreviewHeight),
                                          &w, &h);
        if (!rawLabelGrow(buffer, w, h))
            return;
        uint16_t* data = buffer.HandleClearPolicy();
        MP_MT_ResampleImage(float(w), float(h), float(w), float(exposure->m_iPreviewWidth),
                            float(exposure->m_iPreviewHeight), 0.0f, 0.0f, float(exposure->m_iPreviewWidth),
                            float(exposure->m_iPreviewHeight), exposure->m_pPreviewRGB, data);
        // Compact labels calculate in place on the scaled copy; the full-size branch below reads
        // the exposure's own pixels and writes to a separate buffer.
        m_Source = m_Result = SRawModuleBuffer{data, w, h};
    } else {
        if (!exposure->m_pRGB || !rawLabelGrow(buffer, exposure->m_iWidth, exposure->m_iHeight))
            return;
        m_Source = SRawModuleBuffer{exposure->m_pRGB, exposure->m_iWidth, exposure->m_iHeight};
        m_Result = SRawModuleBuffer{buffer.HandleClearPolicy(), exposure->m_iWidth, exposure->m_iHeight};
    }
    job.Source = m_Source;
    job.Result = m_Result;
    job.Data = *pData;
    StartCalcThread(job);
    m_iExposureIndex = iExposureIndex;
}

void CRawModuleLabel::StartCalcThread(const SRawModuleCalcJob& job)
{
    if (g_pRawLabelCalcThread)
        return;
    CRawModule* module = GetModule();
    if (module && !module->BeginBusy(nullptr))
        return;
    m_bRunning = true;
    // Progress is cleared and the signal connected before the start, so the ring does not begin at
    // an old value and a very short run still reports its end.
    MP_UI_ResetProgress();
    auto* thread = new CRawModuleCalcThread(this, job);
    g_pRawLabelCalcThread = thread;
    connect(thread, &QThread::finished, this, &CRawModuleLabel::OnCalcFinished);
    thread->start(QThread::InheritPriority);
}

void CRawModuleLabel::OnCalcFinished()
{
    if (CRawModuleCalcThread* thread = g_pRawLabelCalcThread) {
        g_pRawLabelCalcThread = nullptr;
        // The finished signal is emitted shortly before the thread really ends, so it is waited
        // for before being deleted.
        thread->wait();
        delete thread;
    }
    m_bPending = m_bSpinnerVisible = m_bRunning = false;
    ShowBuffer(m_Result);
    if (CRawModule* module = GetModule())
        module->EndBusy();
    // Emitted last, when the thread pointer is free again and the pixmap is set, so a slot can
    // request the next calculation directly.
    emit SigUpdate(4);
}

void CRawModuleLabel::ShowBuffer(const SRawModuleBuffer& buffer)
{
    if (!buffer.IsUsable())
        return;
    Helper::CGrowingBuffer<unsigned int>& display = RawModuleDisplayBuffer();
    const int64_t count = int64_t(buffer.iWidth) * buffer.iHeight;
    // Keeps the size in bytes, four per pixel, within 32 bits as well.
    if (count > int64_t(UINT_MAX / 4))
        return;
    display.tCreate(unsigned(count), Helper::eCP_ON_CREATE);
    uint32_t* argb = display.HandleClearPolicy();
    if (!argb)
        return;
    MP_MT_ConvertRGB48ToARGB32(buffer.iWidth, buffer.iHeight, buffer.pData, argb);
    // The image only wraps the display buffer without copying it, so the buffer must stay
    // unchanged until the pixmap has been made.
    const QImage image(reinterpret_cast<const uchar*>(argb), buffer.iWidth, buffer.iHeight, buffer.iWidth * 4,
                       QImage::Format_ARGB32);
    CThreadSafePixmap pixmap(&image);
    setPixmap(pixmap.pixmap);
    OnPixmapSet(buffer);
}

void CRawModuleLabel::OnProgressTimeout()
{
    if (!m_bPending)
        return;
    if (!m_DelayTimer.isActive()) {
        m_bSpinnerVisible = true;
        // Qt measures angles counter-clockwise, so counting down from 0 to 15, 14 and so on moves
        // the white dot clockwise.
        m_iSpinnerStep = Helper::WrapIntoRange(m_iSpinnerStep - 1, 0, 15);
    }
    m_StepTimer.start();
    repaint();
}

// Paints only the spinner, not the pixmap. It is left out when it would not fit: a full-size label
// needs 40 + 5 pixels from the centre, so at least 90 on its smaller side.
void CRawModuleLabel::paintEvent(QPaintEvent*)
{
    if (!m_bSpinnerVisible)
        return;
    const int R = GetSpinnerRadius();
    const int r = GetSpinnerDotRadius();
    const QRect cr = contentsRect();
    const int w = cr.right() - cr.left() + 1;
    const int h = cr.bottom() - cr.top() + 1;
    if (std::min(w, h) * 0.5f < float(R + r))
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c(cr.left() + 0.5 * w, cr.top() + 0.5 * h);
    painter.setPen(QColor(0x505050));
    for (int i = 0; i < 16; ++i) {
        QLineF ray(c, c + QPointF(R, 0.0));
        ray.setAngle(i * 22.5);
        painter.setBrush(i == m_iSpinnerStep ? Qt::white : Qt::black);
        painter.drawEllipse(ray.p2(), r, r);
    }
    if (DrawsProgressRing())
        DrawProgress(painter, R - 10);
}

void CRawModuleLabel::DrawProgress(QPainter& painter, int iRadius)
{
    const QRect cr = contentsRect();
    const QPoint c((cr.left() + cr.right()) / 2, (cr.top() + cr.bottom()) / 2);
    auto circle = [&c](int radius) {
        return QRect(c.x() - radius, c.y() - radius, 2 * radius + 2, 2 * radius + 2);
    };
    const QRect outer = circle(iRadius);
    const QRect inner = circle(iRadius - 6);
    QPainterPath clip;
    clip.addRect(outer);
    QPainterPath hole;
    hole.addEllipse(inner);
    painter.save();
    // Clipping out the inner circle turns the filled disc and pie below into a ring six pixels
    // wide.
    painter.setClipPath(clip.subtracted(hole));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(outer);
    const int e = int(360.0f * MP_UI_GetProgressMax());
    if (e > 1) {
        painter.setBrush(Qt::white);
        // Qt counts in sixteenths of a degree, and a negative span runs clockwise. A progress of
        // 0.25 gives e = 90, a white quarter from twelve o'clock to three.
        painter.drawPie(outer, 90 * 16, -e * 16);
    }
    // The outlines straddle the ring's edges and would be cut by the clip.
    painter.setClipping(false);
    painter.setPen(QPen(QColor(0x505050), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(outer);
    painter.drawEllipse(inner);
    painter.restore();
}
