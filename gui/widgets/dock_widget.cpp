/*
 * Builds a fixed-width dock around a scroll area, which holds the content widget and its layout.
 * Derived classes fill these and supply the help text. setActive passes that text to the info
 * dock, so SetInfoDock has to come first for it to appear.
 */
#include "gui/widgets/dock_widget.h"

#include "engine/settings.h"
#include "gui/docks/info/info_dock.h"
#include "gui/widgets/screen_scaling.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

HDRDockWidget::HDRDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
{
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    // Comes before the content widget is made, which takes its width from width(): 282 gives 272.
    setFixedWidth(DockWidthForScreen());
    m_strTitle = title;

    m_pContentWidget = new QWidget();
    m_pContentWidget->setFixedWidth(width() - 10);
    m_pScrollArea = new QScrollArea();
    m_pScrollArea->setWidget(m_pContentWidget);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pContentLayout = new QVBoxLayout(m_pContentWidget);
    setWidget(m_pScrollArea);

    m_pInnerLayout = new QVBoxLayout();
    m_pInnerLayout->setContentsMargins(4, 5, 4, 5);
    setWindowTitle(m_strTitle);
}

HDRDockWidget::~HDRDockWidget()
{
    // An installed layout has a parent that deletes it; one never installed is still owned here.
    if (!m_pInnerLayout->parent())
        delete m_pInnerLayout;
}

int HDRDockWidget::DockWidthForScreen()
{
    return 282 + ScreenSizeStep();
}

void HDRDockWidget::SetInfoDock(HDRInfoDockWidget* infoDock) { m_pInfoDock = infoDock; }

void HDRDockWidget::setActive(bool active)
{
    if (!active) {
        setWindowTitle(m_strTitle);
        return;
    }
    // Built from the stored title, so activating twice does not stack the marks.
    setWindowTitle(">> " + m_strTitle + " <<");
    QString text;
    getInfoText(text);
    if (m_pInfoDock)
        m_pInfoDock->setHtml(text);
}
