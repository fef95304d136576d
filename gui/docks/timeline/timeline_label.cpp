/*
 * Draws a video timeline as a film strip with thumbnails and keeps the marker position, while the
 * range limits live in the dock's source description. Setters change one of these and call the
 * dock's Update(). The label's own Update() refreshes sizes and handle states and, while
 * m_bUpdateImages is set, has UpdateImage() extract the frames still absent for the active stage.
 * That flag is cleared only once the shown stage is complete, so failed frames are tried again.
 * Drawing goes into m_StripImage in a fixed order: empty strip, thumbnails, then shading outside
 * the range.
 */
#include "gui/docks/timeline/timeline_label.h"

#include "app/thread_safe_pixmap.h"
#include "gui/widgets/disable_widget_guard.h"
#include "engine/helper/helper_colors.h"
#include "engine/helper/helper_files.h"
#include "engine/helper/helper_geometry.h"
#include "engine/helper/helper_numbers.h"
#include "engine/settings.h"
#include "gui/docks/dock_host.h"
#include "gui/docks/video/video_dock.h"
#include "gui/mainwindow/main_window_instance.h"
#include "gui/options/options_window.h"
#include "gui/widgets/screen_scaling.h"
#include "video/video_log.h"

#include <QCheckBox>
#include <QEvent>
#include <QPainter>
#include <QSettings>

namespace {

const char* const kTimelineGroup = "Timeline";
// Shortest range.
constexpr float kMinRange = 0.02f;
// Range limits this close to an end of the label jump onto it.
constexpr int kSnapPixels = 5;
// A handle's flag is 1 % of the width wide; pointing at the marker it needs
// its own width more.
constexpr float kFlagRoom = 0.01f;
constexpr float kFlagRoomTowards = 0.02f;
// Has no alpha byte; QColor ignores it when built from a QRgb, so the lines come out opaque.
constexpr QRgb kStripLineColour = 0x0E0E0E;

QColor BackgroundColour()
{
    return QColor(QRgb(MP_UI_GetBackgroundColor()));
}

QColor StripColour()
{
    // A factor of 143 divides the brightness by 1.43.
    return BackgroundColour().darker(143);
}

// The options window is the one of the window that holds the video dock.
bool UsesReducedStages(const CVideoDockWidget* dock)
{
    // Any missing link in this chain, from the dock to the check box, means the full table.
    const IDockHost* host = dock ? dock->GetDockHost() : nullptr;
    const HDROptionsWindow* options = host ? host->GetOptionsWindow() : nullptr;
    return options && options->m_pVideoTimelineReducedCheckBox && options->m_pVideoTimelineReducedCheckBox->isChecked();
}

int StageImageCount(const CTimelineLabel& label, int stage)
{
    int count = 0;
    for (int i = 0; i < CTimelineLabel::kImageCount; ++i)
        count += label.IsImageActive(stage, i) ? 1 : 0;
    return count;
}

}  // namespace

CTimelineLabel::CTimelineLabel(CVideoDockWidget* dock) : GUI::CBaseLabel(dock), m_pVideoDock(dock)
{
    // The strip is as wide as the widest screen. Ignoring the size hint keeps that width from
    // stretching the layout.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFixedHeight(GetTimelineHeight());
    setScaledContents(true);
    // Delivers mouse moves without a pressed button as well.
    setAttribute(Qt::WA_MouseTracking);
    Reset();
}

int CTimelineLabel::GetTimelineHeight()
{
    // One fourteenth of the screen height before scaling: 1080 / 14 gives 77.
    return ScaledSize(Helper::Round(GUI::MaxScreenSize().height() / 14.0f), -1.0f);
}

int CTimelineLabel::BoxSide()
{
    // Leaves 12 rows above and 12 below for the perforation, so a height of 77 gives 53.
    return std::max(0, GetTimelineHeight() - 24);
}

void CTimelineLabel::Reset()
{
    m_bMousePressed = false;
    m_bUpdateImages = false;
    m_bRangeEnabled = true;
    m_bRangeMinEnabled = false;
    m_bRangeMaxEnabled = false;
    m_iDurationMs = 0;
    m_iActiveStage = 0;
    m_eMouseTarget = eTARGET_NONE;
    m_iHoverImage = -1;
    m_fXPosRel = 0.0f;
    // A negative size counts as empty, which stops UpdateImage() from extracting until Update()
    // has worked out a real one.
    m_SizeImage = QSize(-2, -2);
    m_ImagePlaceholder = QImage();
    m_aImages.fill(QImage());
    m_afImagePosRel.fill(0.0f);
    if (!pixmap().isNull())
        setPixmap(QPixmap());
}

void CTimelineLabel::SaveProject(QSettings* settings) const
{
    settings->beginGroup(kTimelineGroup);
    settings->setValue("m_fXPosRel", m_fXPosRel);
    settings->setValue("m_bRangeEnabled", m_bRangeEnabled);
    settings->endGroup();
}

void CTimelineLabel::LoadProject(QSettings* settings)
{
    // Resetting first gives the defaults for keys the project lacks: position 0 and range switched
    // on.
    Reset();
    settings->beginGroup(kTimelineGroup);
    // The value is not limited to 0..1 here; GetPosPixel() does that when it is turned into a
    // column.
    m_fXPosRel = Helper::FiniteOr(settings->value("m_fXPosRel", m_fXPosRel).toFloat(), m_fXPosRel);
    m_bRangeEnabled = settings->value("m_bRangeEnabled", m_bRangeEnabled).toBool();
    settings->endGroup();
}

// --- What the dock holds ----------------------------------------------------

CMovieHandling* CTimelineLabel::Movies() const
{
    return m_pVideoDock->MovieHandling();
}

float CTimelineLabel::RangeMin() const
{
    // Clamped on reading because the setters may hand over a value beyond the ends, for example
    // 0.01 - 0.02 = -0.01.
    return qBound(0.0f, m_pVideoDock->GetSrcDesc().m_fPosRangeMinRel, 1.0f);
}

float CTimelineLabel::RangeMax() const
{
    return qBound(0.0f, m_pVideoDock->GetSrcDesc().m_fPosRangeMaxRel, 1.0f);
}

QSize CTimelineLabel::FrameSize() const
{
    return m_pVideoDock->GetSrcResolution();
}

QSize CTimelineLabel::ThumbnailSize(bool bEven) const
{
    const int side = BoxSide();
    const QSize fitted = Helper::FitAspect(QSize(side, side), FrameSize(), 2);
    if (!bEven)
        return fitted;
    // Only the width is brought to a multiple of 2; the height stays as fitted.
    return QSize(Helper::SnapToStep(fitted.width(), 2, false), fitted.height());
}

// --- Setters ----------------------------------------------------------------

void CTimelineLabel::SetPosVideoRel(float x)
{
    x = qBound(0.0f, x, 1.0f);
    VideoLog(QString("CTimelineLabel::SetPosVideoRel(): %1").arg(x));
    // While the movie handling is working the new position is dropped, not stored for later.
    if (Movies()->IsWorking())
        return;
    m_fXPosRel = x;
    m_pVideoDock->Update();
}

void CTimelineLabel::SetRangeMinVideoRel(float x)
{
    if (Movies()->IsWorking())
        return;
    // On a label 1000 pixels wide, everything up to 0.005 becomes 0.
    if (x <= float(kSnapPixels) / width())
        x = 0.0f;
    CMovieHandling::SSrcDesc src = m_pVideoDock->GetSrcDesc();
    // Pushes the other limit along to keep the shortest range: a minimum of 0.5 with a maximum of
    // 0.51 moves the maximum to 0.52. Both changes are made to a copy and reach the dock together
    // through SetSrcDesc().
    if (x + kMinRange > RangeMax())
        src.SetPosRangeMaxRel(x + kMinRange);
    src.SetPosRangeMinRel(x);
    m_pVideoDock->SetSrcDesc(src);
    m_pVideoDock->Update();
}

void CTimelineLabel::SetRangeMaxVideoRel(float x)
{
    if (Movies()->IsWorking())
        return;
    if (x >= 1.0f - float(kSnapPixels) / width())
        x = 1.0f;
    CMovieHandling::SSrcDesc src = m_pVideoDock->GetSrcDesc();
    // The mirror image: a maximum of 0.3 with a minimum of 0.29 moves the minimum to 0.28.
    if (x - kMinRange < RangeMin())
        src.SetPosRangeMinRel(x - kMinRange);
    src.SetPosRangeMaxRel(x);
    m_pVideoDock->SetSrcDesc(src);
    m_pVideoDock->Update();
}

void CTimelineLabel::SetImageActiveState(int stage)
{
    VideoLog(QString("CTimelineLabel::SetImageActiveState(): %1").arg(stage));
    if (stage < 0 || stage >= kStageCount || Movies()->IsWorking())
        return;
    // Only marks the work; the next Update() extracts the frames.
    m_bUpdateImages = true;
    m_iActiveStage = stage;
}

// --- Stages -----------------------------------------------------------------

bool CTimelineLabel::IsImageActive(int stage, int i) const
{
    if (stage < 0 || stage >= kStageCount || i < 0 || i >= kImageCount)
        return false;
    // Stage 0 takes every 32nd thumbnail, each further stage halves the step;
    // the reduced table lags one stage behind and starts with thumbnail 0 alone.
    if (UsesReducedStages(m_pVideoDock)) {
        if (stage == 0)
            return i == 0;
        --stage;
    }
    // Steps run 32, 16, 8, 4, 2, 1 for stages 0 to 5. A sixth halving would give 0 and divide by
    // zero below, so the number of stages is bound to this start value.
    const int step = 32 >> stage;
    return i % step == 0;
}

int CTimelineLabel::CalcHighestActiveStage(int width) const
{
    VideoLog("CTimelineLabel::CalcHighestActiveStage()");
    const QSize frame = FrameSize();
    if (frame.width() < 1 || frame.height() < 1)
        return 0;
    const int w = ThumbnailSize(false).width();
    // Searches from the finest stage down for one whose thumbnails fit with 4 pixels of room each.
    // With thumbnails 90 wide and a label of 1000, up to 10 fit, as 10 * 94 = 940. Stage 0 is the
    // fallback even if it does not fit.
    for (int n = kStageCount - 1; n >= 1; --n)
        if (StageImageCount(*this, n) * (w + 4) < width)
            return n;
    return 0;
}

bool CTimelineLabel::IsStageComplete() const
{
    // Checks the stage that was asked for, whereas ComposeImages() reports on the one that fits
    // the width.
    for (int i = 0; i < kImageCount; ++i)
        if (IsImageActive(m_iActiveStage, i) && m_aImages[i].isNull())
            return false;
    return true;
}

// --- Columns ----------------------------------------------------------------

static int ColumnOf(float v, int w)
{
    // The upper bound matters at 1.0: for a width of 1000 it gives column 999, the last one,
    // instead of 1000.
    return qBound(0, Helper::Round(w * qBound(0.0f, v, 1.0f)), w - 1);
}

int CTimelineLabel::GetPosPixel() const
{
    return ColumnOf(m_fXPosRel, width());
}

int CTimelineLabel::GetRangeMinPixel() const
{
    return ColumnOf(RangeMin(), width());
}

int CTimelineLabel::GetRangeMaxPixel() const
{
    return ColumnOf(RangeMax(), width());
}

// --- Refresh ----------------------------------------------------------------

void CTimelineLabel::Update(bool bResized)
{
    const CMovieHandling::SSrcDesc src = m_pVideoDock->GetSrcDesc();
    // Leaves m_bUpdateImages as it is, so a pending request survives until there is a valid
    // source.
    if (!src.IsValid())
        return;
    m_iDurationMs = m_pVideoDock->GetLengthMs();
    m_SizeImage = ThumbnailSize(true);
    if (m_ImagePlaceholder.isNull() && !m_SizeImage.isEmpty()) {
        m_ImagePlaceholder = QImage(m_SizeImage, QImage::Format_ARGB32);
        m_ImagePlaceholder.fill(StripColour().darker(200));
    }

    // A handle whose flag points at the marker needs twice the room.
    const int w = width();
    const int p = GetPosPixel();
    const int l = GetRangeMinPixel();
    const int r = GetRangeMaxPixel();
    // At a width of 1000, a left handle at 400 with the marker at 415 is disabled, since 15 is not
    // more than 20. At 415 with the marker at 400 it needs only 10 and stays enabled. For the
    // right handle the sides are swapped.
    m_bRangeMinEnabled = std::abs(l - p) > w * (l < p ? kFlagRoomTowards : kFlagRoom);
    m_bRangeMaxEnabled = std::abs(r - p) > w * (r < p ? kFlagRoom : kFlagRoomTowards);

    if (!m_bUpdateImages)
        return;
    // Lives to the end of the method and so spans the whole extraction.
    Helper::CDisableWidgetGuard guard(MainWindowInstance(), false, true);
    for (int i = 0; i < kImageCount; ++i)
        m_afImagePosRel[i] = float(i) / (kImageCount - 1);
    if (UpdateImage(src, FrameSize(), bResized))
        m_bUpdateImages = false;
}

bool CTimelineLabel::UpdateImage(const CMovieHandling::SSrcDesc& src, const QSize& frameSize, bool bResized)
{
    VideoLog("CTimelineLabel::UpdateImage()");
    const QSize screens = GUI::MaxScreenSize();
    const int t = GetTimelineHeight();
    if (!Helper::FileExists(src.m_strPath) || frameSize.width() < 1 || frameSize.height() < 1 || m_iDurationMs <= 0
        || screens.width() < 1 || screens.height() < 1 || t <= 0)
        return false;

    // As wide as the widest screen, so that a resize never needs a larger image.
    const int stripWidth = screens.width();
    m_StripBuffer.tCreate(unsigned(stripWidth) * unsigned(t), Helper::eCP_NO_CLEAR);
    // The image only wraps m_StripBuffer, so it has to be set up again whenever the buffer is
    // created anew.
    m_StripImage = QImage(reinterpret_cast<uchar*>(m_StripBuffer.HandleClearPolicy()), stripWidth, t,
                          4 * stripWidth, QImage::Format_ARGB32);
    m_StripImage.fill(StripColour());
    ShowEmptyStrip();

    // Only a job opened here is closed here: a job that was already open
    // (the video run) belongs to someone else and keeps its files.
    CMovieHandling* movies = Movies();
    // Must be asked before OpenJob(), after which the answer would no longer tell whose job it is.
    const bool jobWasOpen = movies->IsJobOpen();
    const CMovieHandling::SJobDesc job = movies->OpenJob(src, m_pVideoDock->GetDstDesc());
    const auto closeOwnJob = [&] {
        if (!jobWasOpen)
            movies->CloseJob(job);
    };

    if (m_SizeImage.width() < 1 || m_SizeImage.height() < 1) {
        VideoLog("CTimelineLabel::UpdateImage(): Invalid size of movie images.");
        closeOwnJob();
        return false;
    }

    // Shows the thumbnails already loaded, and placeholders for the rest, before the slow
    // extraction starts.
    ComposeImages();
    for (int i = 0; i < kImageCount; ++i) {
        // Loaded frames are kept, so a finer stage or a repeated call extracts only what is
        // lacking.
        if (!IsImageActive(m_iActiveStage, i) || !m_aImages[i].isNull())
            continue;
        // The centre of the thumbnail as it is laid out, independent of the label's width.
        const float centre = m_afImagePosRel[i]
            + float(m_SizeImage.width()) / stripWidth * (0.5f - float(i) / (kImageCount - 1));
        // If a thumbnail takes a tenth of the strip, the centres of the first, middle and last are
        // 0.05, 0.5 and 0.95. For a video of 60000 ms these are 3000, 30000 and 57000 ms.
        const int ms = Helper::Round(m_iDurationMs * qBound(0.0f, centre, 1.0f));
        // No frames are extracted during a resize. Gaps in the shown stage keep m_bUpdateImages
        // set, so a later Update(false) fills them.
        if (bResized)
            continue;
        const QString path = movies->ExtractSrcFrame(job, "png", ms, 5000, false, m_SizeImage * 4);
        if (path.isEmpty() || !Helper::FileExists(path))
            continue;
        // Composing after each frame makes the strip fill up step by step. A frame that fails to
        // load stays null and is tried again next time.
        if (m_aImages[i].load(path, "png"))
            ComposeImages();
        else
            VideoLog("CTimelineLabel::UpdateImage(): Couldn't load image " + path);
    }
    const bool complete = ComposeImages();
    // Must follow the last ComposeImages(), which would paint unshaded thumbnails over it.
    ShadeOutsideRange();
    closeOwnJob();
    return complete;
}

bool CTimelineLabel::ComposeImages()
{
    if (m_SizeImage.width() < 1 || m_SizeImage.height() < 1 || m_StripImage.isNull())
        return false;
    const int w = width();
    // Draws no finer stage than the width allows, and the result speaks only of the thumbnails of
    // that stage.
    const int stage = std::min(m_iActiveStage, CalcHighestActiveStage(w));
    const int y0 = std::max(0, Helper::Round((GetTimelineHeight() - BoxSide()) / 2.0f));
    bool complete = true;
    {
        // The braces end the painter before ShowStrip() reads the image.
        QPainter painter(&m_StripImage);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (int i = 0; i < kImageCount; ++i) {
            if (!IsImageActive(stage, i))
                continue;
            // Spreads the left edges over the width less one thumbnail: at 1000 and 90 the first
            // starts at 0 and the last at 910, flush with the right edge.
            const int x = Helper::Round((w - m_SizeImage.width()) * m_afImagePosRel[i]);
            const QRect target(QPoint(x, y0), m_SizeImage);
            if (!m_aImages[i].isNull()) {
                painter.drawImage(target, m_aImages[i]);
            } else {
                complete = false;
                if (!m_ImagePlaceholder.isNull())
                    painter.drawImage(target, m_ImagePlaceholder);
            }
        }
    }
    ShowStrip();
    return complete;
}

void CTimelineLabel::ShadeOutsideRange()
{
    if (!m_bRangeEnabled || m_StripImage.isNull())
        return;
    const int w = width();
    // A range of 0.25 to 0.75 on 1000 pixels shades columns 0 to 250 and 750 to the end of the
    // image. The pixels are changed in place, so a second pass over the same strip would shade
    // them further.
    const int xL = qBound(0, int(w * RangeMin()), w - 1);
    const int xR = qBound(0, int(w * RangeMax()), w - 1);
    for (int y = 0; y < m_StripImage.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(m_StripImage.scanLine(y));
        for (int x = 0; x < m_StripImage.width(); ++x)
            if (x <= xL || x >= xR)
                line[x] = Helper::GreyOfRgb(Helper::ContrastRgb(line[x], 0.8f));
    }
    ShowStrip();
}

void CTimelineLabel::ShowStrip()
{
    const CThreadSafePixmap request(&m_StripImage);
    setPixmap(request.pixmap);
    // Paints at once, since UpdateImage() does not return to the event loop between frames.
    repaint();
}

void CTimelineLabel::ShowEmptyStrip()
{
    DrawFilmStrip();
    ShowStrip();
}

void CTimelineLabel::DrawFilmStrip()
{
    const int w = width();
    const int t = GetTimelineHeight();
    QPainter painter(&m_StripImage);
    painter.fillRect(QRect(0, 12, w, BoxSide()), StripColour());
    painter.setPen(QPen(QColor(kStripLineColour), 1));
    painter.drawLine(0, 0, w, 0);
    painter.drawLine(0, std::max(0, t - 1), w, std::max(0, t - 1));
    DrawPerforation(painter, 3);
    // Covers rows t - 9 to t - 4 and leaves three rows below, matching the three above the upper
    // holes.
    DrawPerforation(painter, std::max(0, t - 9));
}

// Holes of 8 x 6 pixels with cut corners every 16 pixels: the outer two of the
// six lines are shorter dashes.
void CTimelineLabel::DrawPerforation(QPainter& painter, int y)
{
    const int w = width();
    for (int line = 0; line < 6; ++line) {
        QPen pen(QColor(kStripLineColour), 1, Qt::CustomDashLine);
        const bool outer = line == 0 || line == 5;
        // Both patterns add up to 16, which keeps the lines aligned. The offset of -1 moves the
        // short dash one pixel right, so it covers columns 1 to 6 of the 0 to 7 below it.
        pen.setDashPattern(outer ? QList<qreal>{6, 10} : QList<qreal>{8, 8});
        pen.setDashOffset(outer ? -1 : 0);
        painter.setPen(pen);
        painter.drawLine(0, y + line, w, y + line);
    }
}

// --- Events -----------------------------------------------------------------

bool CTimelineLabel::event(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange) {
        // The strip's colour comes from the interface background, so it has to be drawn again;
        // loaded thumbnails are reused.
        m_bUpdateImages = true;
        Update(false);
        event->accept();
        return true;
    }
    return QLabel::event(event);
}

void CTimelineLabel::showEvent(QShowEvent* event)
{
    VideoLog("CTimelineLabel::showEvent()");
    m_bUpdateImages = true;
    Update(false);
    QLabel::showEvent(event);
}

void CTimelineLabel::resizeEvent(QResizeEvent* event)
{
    VideoLog("CTimelineLabel::resizeEvent()");
    m_bUpdateImages = true;
    // Passing true lays out the loaded thumbnails for the new width without extracting frames at
    // every step of the drag.
    Update(true);
    QLabel::resizeEvent(event);
}
