/*
 * Shows HTML in a read-only browser and keeps the dock's size limits in step with where it is
 * docked. Resizing the dock sets the sizes of its content and browser by hand, with separate rules
 * for the start page. The size limits are applied when the constraint is switched on and again on
 * each show.
 */
#include "gui/docks/info/info_dock.h"

#include <QDesktopServices>
#include <QMainWindow>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kSideWidth = 282;
constexpr int kBandHeight = 188;
constexpr int kMinimumHeight = 200;

}  // namespace

HDRInfoDockWidget::HDRInfoDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    setAllowedAreas(Qt::AllDockWidgetAreas);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    m_pTextBrowser = new QTextBrowser(this);
    m_pContentLayout->addWidget(m_pTextBrowser);
    m_pTextBrowser->setReadOnly(true);
    // Every link goes to the desktop; the view never navigates away from the
    // text it was given.
    m_pTextBrowser->setOpenLinks(false);
    connect(m_pTextBrowser, &QTextBrowser::anchorClicked, this, [](const QUrl& url) { QDesktopServices::openUrl(url); });
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
}

void HDRInfoDockWidget::setHtml(const QString& html)
{
    // The source is kept because the browser's own toHtml returns a rewritten document, not the
    // text it was given.
    m_strHtml = html;
    m_pTextBrowser->setHtml(html);
}

void HDRInfoDockWidget::setSizeConstrained(bool constrained)
{
    m_bSizeConstrained = constrained;
    if (constrained) {
        applySizeConstraint();
    } else {
        setMinimumSize(1, 1);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

// Only stores the mode; the next resize or show acts on it.
void HDRInfoDockWidget::SetStartPageMode(bool startPage) { m_bStartPage = startPage; }

void HDRInfoDockWidget::centreWithoutScrollBars()
{
    // Half the maximum puts the view in the middle of the text: a range of 300 scrolls to 150.
    for (QScrollBar* bar : {m_pTextBrowser->horizontalScrollBar(), m_pTextBrowser->verticalScrollBar()})
        bar->setValue(int(bar->maximum() * 0.5));
    m_pTextBrowser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTextBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void HDRInfoDockWidget::applySizeConstraint()
{
    // A hidden dock is left alone; showEvent calls this again once it is visible.
    if (!m_bSizeConstrained || !isVisible())
        return;
    if (isFloating()) {
        setMinimumWidth(kSideWidth);
        setMaximumWidth(QWIDGETSIZE_MAX);
    } else {
        auto* mainWindow = qobject_cast<QMainWindow*>(parentWidget());
        const Qt::DockWidgetArea area = mainWindow ? mainWindow->dockWidgetArea(this) : Qt::NoDockWidgetArea;
        if (area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea) {
            // Widens the limits again, since a side area may have left the width fixed at 282. The
            // return keeps the height rules at the end from undoing the fixed height.
            setMinimumWidth(1);
            setMaximumWidth(QWIDGETSIZE_MAX);
            setFixedHeight(kBandHeight);
            return;
        }
        // Also reached when the parent is not a main window, as the area then counts as none.
        setFixedWidth(kSideWidth);
    }
    setMinimumHeight(kMinimumHeight);
    setMaximumHeight(QWIDGETSIZE_MAX);
}

void HDRInfoDockWidget::resizeEvent(QResizeEvent* event)
{
    // A dock freed down to 1 x 1 must not ask for negative sizes.
    const int w = std::max(event->size().width(), 10);
    const int h = std::max(event->size().height(), 30);
    if (m_bStartPage) {
        m_pContentWidget->setFixedSize(w - 10, h - 10);
        m_pTextBrowser->setFixedSize(m_pContentWidget->width(), m_pContentWidget->height() + 2);
        centreWithoutScrollBars();
    } else {
        // At 282 x 200 the content becomes 272 x 170 and the browser 262 x 170. In start page mode
        // the same dock gives 272 x 190 and 272 x 192.
        m_pContentWidget->setFixedSize(w - 10, h - 30);
        m_pTextBrowser->setFixedSize(std::max(m_pContentWidget->width() - 10, 0), m_pContentWidget->height());
    }
    HDRDockWidget::resizeEvent(event);
}

void HDRInfoDockWidget::showEvent(QShowEvent* event)
{
    if (m_bStartPage)
        centreWithoutScrollBars();
    applySizeConstraint();
    HDRDockWidget::showEvent(event);
}

void HDRInfoDockWidget::closeEvent(QCloseEvent* event)
{
    emit closeClicked();
    HDRDockWidget::closeEvent(event);
}
