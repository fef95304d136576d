/*
 * Builds the row of curve check boxes above the histogram picture and passes user actions on as
 * signals. Toggling a box emits updateHistogram and clicking the picture emits showHistogram; the
 * finished picture comes back through SetPixmap.
 */
#include "gui/docks/histogram/histogram_dock.h"

#include "gui/mainwindow/text_contrast.h"
#include "gui/widgets/clickable_label.h"
#include "gui/widgets/screen_scaling.h"
#include "gui/widgets/text_helpers.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// A channel's check box in its channel's colour, as far moved as the dock's
// background needs for it to read.
QString channelStyle(const QColor& channel)
{
    // The colour is worked out when the box is built and written into the sheet as a fixed hex
    // value.
    return QString("QCheckBox { color: %1; font: 16px; }").arg(ReadableHue(channel, {"STYLE_BACKGROUND"}).name());
}

}  // namespace

HDRHistogramDockWidget::HDRHistogramDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    // Holds the content at the size its layout asks for, so it does not stretch with the dock.
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);

    auto* row = new QHBoxLayout();
    row->setSpacing(0);
    m_pContentLayout->addLayout(row);
    const auto addCheckBox = [&](const QString& text, const QString& toolTip, bool checked, const QString& style) {
        auto* box = new QCheckBox(text, this);
        box->setToolTip(GUI::HeadlineToolTip(toolTip));
        // The initial state is set before the connection, so building the dock asks for no
        // histogram. Since toggled is used rather than clicked, a later change made from code asks
        // for one too.
        box->setChecked(checked);
        box->setStyleSheet(style);
        connect(box, &QCheckBox::toggled, this, &HDRHistogramDockWidget::checkBoxToggled);
        row->addWidget(box);
        return box;
    };
    m_pLuminanceCheckBox =
        addCheckBox(tr("Luminanz"), tr("tooltip Histogramm Luminanz"), true, "QCheckBox { font: 16px; }");
    m_pRedCheckBox =
        addCheckBox(tr("R"), tr("tooltip Histogramm Rotanteil"), true, channelStyle(Qt::red));
    m_pGreenCheckBox = addCheckBox(tr("G"), tr("tooltip Histogramm Grünanteil"), true,
                                   channelStyle(Qt::darkGreen));
    m_pBlueCheckBox =
        addCheckBox(tr("B"), tr("tooltip Histogramm Blauanteil"), true, channelStyle(Qt::blue));
    m_pCumulativeCheckBox =
        addCheckBox(tr("kumulativ"), tr("tooltip Histogramm kumulativ"), false, "QCheckBox { font: 14px; }");

    const int step = ScreenSizeStep();
    m_pHistogramLabel = new _QLabel(this);
    // Step 150 gives 398 x 262, as 450 / 4 is cut to 112 before 150 is added.
    m_pHistogramLabel->setFixedSize(step + 248, step * 3 / 4 + 150);
    m_pContentLayout->addWidget(m_pHistogramLabel);
    connect(m_pHistogramLabel, &_QLabel::clicked, this, &HDRHistogramDockWidget::labelClicked);

    // The content must take its final size first, because the dock's fixed height is derived from
    // it.
    m_pContentWidget->adjustSize();
    setFixedHeight(m_pContentWidget->height() + 26);
}

void HDRHistogramDockWidget::SetPixmap(const QPixmap& pixmap) { m_pHistogramLabel->setPixmap(pixmap); }

void HDRHistogramDockWidget::checkBoxToggled() { emit updateHistogram(); }

void HDRHistogramDockWidget::labelClicked() { emit showHistogram(); }

void HDRHistogramDockWidget::closeEvent(QCloseEvent* event)
{
    // Receivers hear of the closing before the base class handles the event.
    emit closeClicked();
    HDRDockWidget::closeEvent(event);
}
