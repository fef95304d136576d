// The window and dock state: the default arrangement, "window.ini" in the
// user folder (geometry, dock state, two dock sizes, the view actions'
// checks), hiding the sub-windows, and the dock mode a visible dock asks for.

#include "gui/mainwindow/main_window.h"

#include "app/statistic.h"
#include "engine/settings.h"
#include "gui/docks/compare/compare_dock.h"
#include "gui/docks/exif/exif_dock.h"
#include "gui/docks/exposure/exposure_dock.h"
#include "gui/docks/histogram/histogram_dock.h"
#include "gui/docks/info/info_dock.h"
#include "gui/docks/operator/operator_dock.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/docks/timeline/timeline_dock.h"
#include "gui/docks/video/video_dock.h"
#include "gui/mainwindow/dock_table.h"
#include "gui/preview/image_preview.h"
#include "gui/widgets/screen_scaling.h"
#include "gui/windows/welcome_window.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalBlocker>
#include <QSettings>
#include <QToolBar>

namespace {

// Arranges the main window and its docks, and stores and restores that arrangement. DockRows() and
// m_Docks run in parallel: row i describes dock i, and placing, hiding and mode switching all rely
// on that match. The default arrangement works from the inside out: docks are put in place and
// shown or hidden, then the window is sized and centred, and last the info-type docks are moved
// relative to it. SaveRestoreWindowState uses the same keys in both directions, and a missing key
// leaves the current value alone, so a first start keeps what was set before.
QString windowStatePath() { return HDRMainWindow::GetUserFolder() + "window.ini"; }

// Without a primary screen this gives a null rectangle, whose width and height are 0, so callers
// can go on calculating. The available area leaves out space the desktop reserves, such as a task
// bar.
QRect defaultScreenGeometry(bool available)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return available ? screen->availableGeometry() : screen->geometry();
}

// Resizes a dock to a stored size; both keys must be present.
void restoreDockSize(QSettings& settings, const QString& group, QWidget* dock)
{
    if (settings.contains(group + "/width") && settings.contains(group + "/height"))
        dock->resize(static_cast<int>(settings.value(group + "/width").toUInt()),
                     static_cast<int>(settings.value(group + "/height").toUInt()));
}

}  // namespace

void HDRMainWindow::restoreDefaultWindowState()
{
    if (m_pHDRStatistic)
        m_pHDRStatistic->Add("m_iWindowsResetted", 1);

    toolBar->setVisible(true);
    // Adding a bar that is already in the window moves it, so these two calls also restore the
    // order: main bar first, image bar after it.
    addToolBar(Qt::TopToolBarArea, toolBar);
    addToolBar(Qt::TopToolBarArea, toolBarImage);

    placeDocksByDefault();

    m_pExifDock->setVisible(showExifAct->isChecked());
    // A size of 0 x 0 is raised to the dock's minimum size, which makes the dock as small as it
    // may be. This comes before the moves below because they use its width and height.
    m_pExifDock->resize(0, 0);
    m_pHistogramDock->setVisible(showHistogramAct->isChecked());
    showInfoAct->setChecked(false);
    m_pInfoDockWidget->setVisible(false);
    m_pInfoDockWidget->setSizeConstrained(HasDocumentImage());
    // The two info docks take turns: the start one shows while the info action is disabled, the
    // normal one can show only while it is enabled.
    m_pInfoDockWidgetStart->setVisible(!showInfoAct->isEnabled());

    // The default frame is the grey card.
    if (frameColorAct->isChecked())
        frameColorAct->toggle();

    // The size comes from the full screen, the centring below from the available area. On a 1920 x
    // 1080 screen the window becomes 1536 x 864.
    const QRect screen = defaultScreenGeometry(false);
    resize(static_cast<int>(static_cast<float>(screen.width()) * 0.8f),
           static_cast<int>(static_cast<float>(screen.height()) * 0.8f));
    const QRect available = defaultScreenGeometry(true);
    // Read after the resize, since the centre depends on the new size. The frame is used rather
    // than the client area so that title bar and borders are centred too.
    QRect frame = frameGeometry();
    frame.moveCenter(QPoint((available.left() + available.right()) / 2, (available.top() + available.bottom()) / 2));
    move(frame.topLeft());

    m_pExifDock->move(x() + width() - m_pExifDock->width() - 40, y() + 120);
    // The histogram dock goes 50 pixels below the EXIF dock: with an EXIF height of 300, that dock
    // covers y + 120 to y + 420 and the histogram starts at y + 470.
    m_pHistogramDock->move(x() + width() - m_pHistogramDock->width() - 40, y() + m_pExifDock->height() + 170);

    m_pCompareDock->setVisible(compareWindowAct->isChecked());
    m_pCompareDock->move(x() + 40, y() + 120);
    m_pCompareDock->AdjustToFloatingState(true);
}

// Adds the docks in ascending place number, whatever their order in the table, because the order
// of addDockWidget calls decides how docks share an area. Places count from 1 up to the number of
// rows; a row with a place outside that range is not added here.
void HDRMainWindow::placeDocksByDefault()
{
    const std::span<const SDockRow> rows = DockRows();
    for (int place = 1; place <= static_cast<int>(rows.size()); ++place)
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].place == place) {
                QDockWidget* dock = m_Docks[static_cast<qsizetype>(i)];
                dock->setFloating(rows[i].floating);
                addDockWidget(rows[i].area, dock);
            }
}

void HDRMainWindow::resetWindowState()
{
    restoreDefaultWindowState();
    m_pWelcomeWindow->ResetShowAlways();
}

void HDRMainWindow::SaveRestoreWindowState(bool save)
{
    QSettings settings(windowStatePath(), QSettings::IniFormat);
    if (save) {
        settings.setValue("window/geometry", saveGeometry());
        // The version number 0 has to match the one given to restoreState, which rejects a state
        // saved under another number.
        settings.setValue("window/state", saveState(0));
        settings.setValue("presetsdock/width", m_pPresetsDockWidget->width());
        settings.setValue("presetsdock/height", m_pPresetsDockWidget->height());
        settings.setValue("infoact/checked", showInfoAct->isChecked());
        settings.setValue("infodock/width", m_pInfoDockWidget->width());
        settings.setValue("infodock/height", m_pInfoDockWidget->height());
        settings.setValue("exifact/checked", showExifAct->isChecked());
        settings.setValue("histogramact/checked", showHistogramAct->isChecked());
        settings.setValue("framecoloract/checked", frameColorAct->isChecked());
        settings.setValue("comparewindowact/checked", compareWindowAct->isChecked());
        settings.setValue("timelinewindowact/checked", timelineWindowAct->isChecked());
        return;
    }

    // Geometry or state that the toolkit rejects is simply not applied.
    if (settings.contains("window/geometry"))
        restoreGeometry(settings.value("window/geometry").toByteArray());
    if (settings.contains("window/state"))
        restoreState(settings.value("window/state").toByteArray(), 0);
    // Sizes follow restoreState, which lays out the docks itself and would otherwise override
    // them.
    restoreDockSize(settings, "presetsdock", m_pPresetsDockWidget);
    if (settings.contains("infoact/checked"))
        showInfoAct->setChecked(settings.value("infoact/checked").toBool());
    restoreDockSize(settings, "infodock", m_pInfoDockWidget);
    if (settings.contains("exifact/checked"))
        showExifAct->setChecked(settings.value("exifact/checked").toBool());
    // One key serves both histogram actions, so the tool bar and menu entries start with the same
    // check.
    if (settings.contains("histogramact/checked")) {
        const bool checked = settings.value("histogramact/checked").toBool();
        showHistogramAct->setChecked(checked);
        showHistogramMenuAct->setChecked(checked);
    }
    // Toggled, not set, so that the preview frame follows.
    if (settings.contains("framecoloract/checked") &&
        settings.value("framecoloract/checked").toBool() != frameColorAct->isChecked())
        frameColorAct->toggle();
    // Set explicitly because restoreState also brings back dock visibility, while these two docks
    // must follow whether the info action is enabled now.
    m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
    m_pInfoDockWidgetStart->setVisible(!showInfoAct->isEnabled());
    if (settings.contains("comparewindowact/checked"))
        compareWindowAct->setChecked(settings.value("comparewindowact/checked").toBool());
    if (settings.contains("timelinewindowact/checked"))
        timelineWindowAct->setChecked(settings.value("timelinewindowact/checked").toBool());
}

void HDRMainWindow::HideAllSubWindows()
{
    // The exposure and presets docks come to the front of their areas first.
    m_pExposureDock->raise();
    m_pPresetsDockWidget->raise();
    if (m_pHDROperatorDock) {
        // Resetting the operator dock here must not reach its listeners as if the user had changed
        // a setting, so its signals are held back until the block ends.
        const QSignalBlocker blocker(m_pHDROperatorDock);
        m_pHDROperatorDock->ResetToDefaults();
    }
    const std::span<const SDockRow> rows = DockRows();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].subWindow)
            m_Docks[static_cast<qsizetype>(i)]->hide();
    m_pImagePreview->hide();
    toolBarImage->hide();
}

// Works only as a slot, since the dock is found through sender(). A sender that is not in m_Docks
// gives index -1 and is ignored, as is a row whose dockMode is 0, meaning the dock asks for no
// mode.
void HDRMainWindow::dockVisibilityChanged(bool visible)
{
    if (!visible)
        return;
    const qsizetype index = m_Docks.indexOf(qobject_cast<QDockWidget*>(sender()));
    if (index >= 0 && DockRows()[static_cast<size_t>(index)].dockMode != 0)
        SwitchDockMode(DockRows()[static_cast<size_t>(index)].dockMode);
}

// Switches to mode 4 only when the dock is already visible, and does nothing while the loading
// flag is set, so that loading does not change the mode.
void HDRMainWindow::highlightPostProcessingDockWidget()
{
    if (MP_UI_GetLoadingFlag())
        return;
    if (m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->isVisible())
        SwitchDockMode(4);
}

void HDRMainWindow::GetThirdScreenSize(int& width, int& height) { ThirdScreenSize(width, height); }
