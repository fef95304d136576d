/*
 * Supplies the frame around the image view, the histogram with the colour under the mouse, and the
 * row of closing buttons. User actions and size changes leave as flag signals towards the module,
 * which answers by calling the UpdateControls methods of the histogram and page panels. The
 * histogram is redrawn from the module's result buffer when bit 0x20 is set. While a colour is
 * being picked, both of these panels are disabled.
 */
#include "gui/colour/colour_panels.h"

#include "engine/helper/helper_exceptions.h"
#include "engine/render/histogram.h"
#include "gui/colour/colour_module.h"
#include "gui/colour/colour_view.h"
#include "gui/widgets/colour_element.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace ColorModule {

CImageControls::CImageControls(CColorModule* module, QWidget* parent)
    : GUI::CGlobalSectionFrame(parent)
{
    QVBoxLayout* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    m_pImage = new CImage(module, this);
    column->addWidget(m_pImage, 1);
    QHBoxLayout* row = new QHBoxLayout();
    column->addLayout(row);
    QPushButton* zoomOut = new QPushButton(tr("Verkleinern"), this);
    QPushButton* zoomIn = new QPushButton(tr("Vergrößern"), this);
    m_pShowSourceButton = new QPushButton(tr("Original zeigen"), this);
    m_pShowSourceButton->setCheckable(true);
    m_pShowSourceButton->setToolTip(tr("Das unveränderte Bild statt des Ergebnisses zeigen"));
    row->addWidget(zoomOut);
    row->addWidget(zoomIn);
    row->addStretch(1);
    row->addWidget(m_pShowSourceButton);
    connect(zoomOut, &QPushButton::clicked, m_pImage, &CImage::OnZoomOut);
    connect(zoomIn, &QPushButton::clicked, m_pImage, &CImage::OnZoomIn);
    connect(m_pShowSourceButton, &QPushButton::toggled, this, &CImageControls::OnShowSource);
    connect(m_pImage, &CImage::SigUpdate, this, &CImageControls::OnUpdate);
}

// Passes the view's flags on unchanged, since the module listens to this frame and not to the
// view's own update signal.
void CImageControls::OnUpdate(uint uiUpdateFlags) { Q_EMIT SigUpdate(uiUpdateFlags); }

void CImageControls::OnShowSource(bool bState)
{
    // The view must know the new state before the signal goes out, because the update runs during
    // the emit. The flags add up to 0x06, without 0x20 and 0x08, so neither histogram nor
    // thumbnail is rebuilt for this switch.
    m_pImage->SetShowSource(bState);
    Q_EMIT SigUpdate(0x02 | 0x04);
}

CHistogrammImage::CHistogrammImage(QWidget* parent)
    : QLabel(parent)
{
    // Keeps a layout from shrinking the label to nothing, for which Rebuild would throw.
    setMinimumSize(160, 100);
}

bool CHistogrammImage::Rebuild(const Helper::CRGB48Buffer& result)
{
    const QSize size = contentsRect().size();
    // Tested before the source, so an empty label throws even when there is no result to draw.
    if (size.width() <= 0 || size.height() <= 0)
        throw Helper::CExceptionInvalidParameter();
    const QSize source = result.GetSize();
    if (source.isEmpty())
        return false;
    m_Buffer.Create(size, Helper::eCP_ON_CREATE);
    const int rc = MP_RenderHistogram(const_cast<Helper::CRGB48Buffer&>(result).HandleClearPolicy(),
                                      m_Buffer.HandleClearPolicy(), size.width(), source.width(), source.height(),
                                      size.width(), size.height(), 1, 1, 1, 1, 0, 1);
    // The image wraps the memory of m_Buffer without copying it, with four bytes per pixel: a
    // width of 160 gives lines of 640 bytes. The buffer has to outlive the image, and after each
    // Create the image must be set anew.
    m_Picture = QImage(reinterpret_cast<uchar*>(m_Buffer.HandleClearPolicy()), size.width(), size.height(),
                       size.width() * 4, QImage::Format_RGB32);
    return rc == 0;
}

void CHistogrammImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(contentsRect(), Qt::black);
    // Drawn unscaled from the top left corner; where the label is larger than the picture, the
    // black fill remains visible.
    if (!m_Picture.isNull())
        painter.drawImage(contentsRect().topLeft(), m_Picture);
}

// A new size needs a new picture, not just a repaint. The signal becomes flag 0x20 in
// CHistogrammControls, travels through the module and comes back as a call of Rebuild.
void CHistogrammImage::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    Q_EMIT SigResized();
}

CHistogrammControls::CHistogrammControls(CColorModule* module, QWidget* parent)
    : GUI::CGlobalSectionFrame(parent)
    , m_pModule(module)
{
    QVBoxLayout* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    m_pHistogram = new CHistogrammImage(this);
    column->addWidget(m_pHistogram, 1);
    const int modes[3] = {GUI::CColorElement::eCM_RGB, GUI::CColorElement::eCM_HSL, GUI::CColorElement::eCM_SWATCH};
    for (int i = 0; i < 3; ++i) {
        m_pColorElements[i] = new GUI::CColorElement(modes[i], i == 2, this);
        m_pColorElements[i]->SetReadOnly(true);
        // Read-only because they merely display; they stay disabled until the mouse is over a
        // colour.
        m_pColorElements[i]->SetEnabled(false);
        column->addWidget(m_pColorElements[i]);
    }
    connect(m_pHistogram, &CHistogrammImage::SigResized, this, [this]() { Q_EMIT SigUpdate(0x20); });
}

void CHistogrammControls::UpdateControls(uint uiUpdateFlags)
{
    // Without bit 0x20 Rebuild is not called at all, and after a failed one no repaint is
    // requested. The enabled state below is refreshed on every update.
    if ((uiUpdateFlags & 0x20) && m_pHistogram->Rebuild(m_pModule->GetResultBuffer()))
        m_pHistogram->update();
    setEnabled(!m_pModule->IsPicking());
}

void CHistogrammControls::OnSetMouseColor(bool bVisible, QColor Color)
{
    // Off the picture the elements fall back to black and are greyed out, so that black is not
    // mistaken for a measured colour.
    const QColor shown = bVisible ? Color : QColor(0, 0, 0);
    for (GUI::CColorElement* element : m_pColorElements) {
        element->SetColor(shown, false);
        element->SetEnabled(bVisible);
    }
}

CPageControls::CPageControls(CColorModule* module, QWidget* parent)
    : GUI::CGlobalSectionFrame(parent)
    , m_pModule(module)
{
    QHBoxLayout* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 4, 4);
    row->addStretch(1);
    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    row->addWidget(m_pCancelButton);
    row->addWidget(m_pCloseButton);
    connect(m_pCancelButton, &QPushButton::clicked, module, &CColorModule::reject);
    connect(m_pCloseButton, &QPushButton::clicked, module, &CColorModule::OnClose);
}

void CPageControls::OnUpdate(uint uiUpdateFlags) { Q_EMIT SigUpdate(uiUpdateFlags); }

// Neither closing button can be clicked during a pick; it has to be finished or aborted first.
void CPageControls::UpdateControls() { setEnabled(!m_pModule->IsPicking()); }

}  // namespace ColorModule
