/*
 * Shows facts about the loaded series in docks: the exposure and EXIF docks put them in their
 * window titles, the histogram dock displays a finished picture, and the info dock displays HTML.
 * The histogram dock computes nothing itself: its check boxes and picture label emit signals, and
 * the picture comes back through SetPixmap.
 */
#include "gui/docks/series_docks.h"

#include "gui/docks/clickable_label.h"
#include "model/exposure_series.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QTextEdit>
#include <QVBoxLayout>

// Null until assigned; the dock's constructor does not set it.
HDRInfoDockWidget* g_pInfoDockWidget = nullptr;

HDRExposureDockWidget::HDRExposureDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
}

void HDRExposureDockWidget::getInfoText(QString& text) { text = tr("HDRExposureDockWidget quorvel VERSION_NORMAL"); }

void HDRExposureDockWidget::UpdateExposures(CExposureSeries* series, bool)
{
    // Qt replaces %n with the count and picks the plural form from the translation. A null series
    // gives the plain title.
    m_strTitle = series ? tr("Belichtungsreihe mit %n Bild(ern)", nullptr, series->GetExposureCount())
                        : tr("Belichtungsreihe");
    setWindowTitle(m_strTitle);
}

HDRExifDockwidget::HDRExifDockwidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
}

void HDRExifDockwidget::SetExifData(CExposure* exposure)
{
    // Appended to m_strTitle, which itself stays unchanged, so the names of successive exposures
    // do not pile up. A null exposure leaves the last title standing.
    if (exposure)
        setWindowTitle(m_strTitle + ": " + exposure->GetFileName());
}

HDRHistogramDockWidget::HDRHistogramDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    auto* row = new QHBoxLayout();
    row->setSpacing(0);
    m_pContentLayout->addLayout(row);
    const auto addCheckBox = [&](const QString& text, bool checked) {
        auto* box = new QCheckBox(text, this);
        // Set before the connection is made, so the initial state does not emit updateHistogram
        // while the dock is still being built.
        box->setChecked(checked);
        connect(box, &QCheckBox::toggled, this, &HDRHistogramDockWidget::updateHistogram);
        row->addWidget(box);
        return box;
    };
    m_pLuminanceCheckBox = addCheckBox(tr("Luminanz"), true);
    m_pRedCheckBox = addCheckBox(tr("R"), true);
    m_pGreenCheckBox = addCheckBox(tr("G"), true);
    m_pBlueCheckBox = addCheckBox(tr("B"), true);
    m_pCumulativeCheckBox = addCheckBox(tr("kumulativ"), false);
    // Kept in a local of the derived type because its clicked signal is needed for the connection;
    // the member is a plain QLabel pointer.
    auto* label = new _QLabel(this);
    label->setFixedSize(298, 187);
    connect(label, &_QLabel::clicked, this, &HDRHistogramDockWidget::showHistogram);
    m_pContentLayout->addWidget(label);
    m_pHistogramLabel = label;
}

void HDRHistogramDockWidget::SetPixmap(const QPixmap& pixmap) { m_pHistogramLabel->setPixmap(pixmap); }

HDRInfoDockWidget::HDRInfoDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags), m_pTextEdit(new QTextEdit(this))
{
    m_pTextEdit->setReadOnly(true);
    setWidget(m_pTextEdit);
}

void HDRInfoDockWidget::setHtml(const QString& html)
{
    // Kept separately because QTextEdit's toHtml returns its own rewritten markup, not the text it
    // was given.
    m_strHtml = html;
    m_pTextEdit->setHtml(html);
}

void HDRInfoDockWidget::setSizeConstrained(bool constrained)
{
    m_bSizeConstrained = constrained;
    if (!constrained) {
        // Lifts both limits: QWIDGETSIZE_MAX is Qt's default maximum, meaning no upper bound.
        setMinimumSize(1, 1);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void HDRInfoDockWidget::SetStartPageMode(bool startPage)
{
    const Qt::ScrollBarPolicy policy = startPage ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    m_pTextEdit->setHorizontalScrollBarPolicy(policy);
    m_pTextEdit->setVerticalScrollBarPolicy(policy);
    // setAlignment formats the paragraph at the cursor and is not a lasting property of the
    // widget, so set the text before calling this.
    m_pTextEdit->setAlignment(startPage ? Qt::AlignCenter : Qt::AlignLeft);
}
