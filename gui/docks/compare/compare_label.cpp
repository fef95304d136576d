/*
 * Composes two pictures into one pixmap, divided by the split line that the label owns and the
 * pointer moves. Render fetches the pictures, gives the split the letterboxed area, then hands the
 * line to the engine as fractions, together with the bar's thresholds. The mouse handlers change
 * only the split and emit SigUpdate; new pixels appear when its receiver calls Render. paintEvent
 * draws the stored pixmap and the line on top.
 */
#include "gui/docks/compare/compare_label.h"

#include "engine/helper/bounded_values.h"
#include "engine/render/compare_split.h"
#include "engine/render/letterbox.h"
#include "gui/docks/compare/compare_split.h"
#include "gui/docks/compare/label_picture.h"
#include "gui/docks/compare/luminance_label.h"
#include "model/view_options.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

const uint16_t* readImage(const SCompareImageSource::ImageReader& reader, int* width, int* height)
{
    *width = 0;
    *height = 0;
    // The sizes are zeroed first, so an unset reader yields null with 0 x 0, which Render rejects.
    return reader ? reader(width, height) : nullptr;
}

}  // namespace

CCompareLabel::CCompareLabel(QWidget* parent) : GUI::CBaseLabel(parent), m_pSplit(new CCompareSplit)
{
    setMinimumSize(100, 100);
    // Ignored in both directions, because a QLabel's size hint follows its pixmap: the picture is
    // rendered to fit the label and must not make the label grow in turn.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Without tracking, moves arrive only while a button is held, and the line could not light up
    // under a free pointer.
    setMouseTracking(true);
}

CCompareLabel::~CCompareLabel()
{
    delete m_pSplit;
}

void CCompareLabel::Render(int luminanceMode, bool swap, bool grey, const CLuminanceLabel* luminanceBar)
{
    // Before post-processing the master exposure is set against the merged
    // image; during it the merged image against the processed picture.
    const bool postProcessing = m_Source.isPostProcessing && m_Source.isPostProcessing();
    int width1, height1, width2, height2;
    const uint16_t* image1 =
        readImage(postProcessing ? m_Source.hdrImage : m_Source.masterImage, &width1, &height1);
    const uint16_t* image2 =
        readImage(postProcessing ? m_Source.postProcessingImage : m_Source.hdrImage, &width2, &height2);
    if (!image1 || !image2 || width1 != width2 || height1 != height2 || width1 <= 0 || height1 <= 0)
        return;

    const int W = contentsRect().width();
    const int H = contentsRect().height();
    BoundedRectF fit;
    float left, top, right, bottom;
    MP_CalcLetterbox(W, H, width1, height1, &left, &top, &right, &bottom);
    fit.SetValues(left, top, right, bottom);
    BoundedRect label;
    label.SetRangeX(0, W);
    label.SetRangeY(0, H);
    label.Maximize();
    // Must precede GetRelativeLine, which measures its fractions against this rectangle. The
    // position is a fraction too, so the line keeps its relative place after a resize.
    m_pSplit->SetImageRect(BoundedRect::FromRelative(label, fit));

    unsigned int* pixels = GrowLabelPixels(m_Buffer, W, H);
    if (!pixels)
        return;

    float line[4];
    m_pSplit->GetRelativeLine(line);
    const bool gamma1 = IsGammaViewChecked();
    // The processed picture already carries its display gamma.
    const bool gamma2 = gamma1 && !postProcessing;
    if (!MP_MT_RenderCompareSplit(W, H, pixels, width1, height1, image1, image2, gamma1, gamma2, line[0], line[1],
                                  line[2], line[3], swap, luminanceBar->GetLower(), luminanceBar->GetUpper(),
                                  luminanceMode, !grey))
        return;
    SetLabelPixels(this, pixels, W, H);
}

void CCompareLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (HasLabelPicture(this)) {
        // The second argument is true only with no button down, which keeps the hover state from
        // changing during a press.
        if (!m_pSplit->IsImageRectEmpty())
            m_pSplit->OnMouseMove(event->position().toPoint(), event->buttons() == Qt::NoButton);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CCompareLabel::mousePressEvent(QMouseEvent* event)
{
    if (HasLabelPicture(this)) {
        m_pSplit->OnMousePress(event);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CCompareLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (HasLabelPicture(this)) {
        m_pSplit->OnMouseRelease(event);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CCompareLabel::leaveEvent(QEvent* event)
{
    if (HasLabelPicture(this)) {
        if (!m_pSplit->IsImageRectEmpty()) {
            m_pSplit->m_bHovered = false;
            m_pSplit->m_bDragging = false;
            m_pSplit->m_ptAnchor = QPoint(0, 0);
        }
        emit SigUpdate();
    }
    GUI::CBaseLabel::leaveEvent(event);
}

void CCompareLabel::paintEvent(QPaintEvent*)
{
    if (!HasLabelPicture(this))
        return;
    QPainter painter(this);
    // Source mode replaces the background, alpha included. The picture is drawn unscaled at the
    // label's origin, in the same pixel coordinates the split uses for its line.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QPixmap picture = pixmap();
    painter.drawPixmap(QPoint(0, 0), picture);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_pSplit->Paint(&painter);
}
