// The window and dock state: the default arrangement, "window.ini" in the
// user folder (geometry, dock state, two dock sizes, the view actions'
// checks), hiding the sub-windows, and the dock mode a visible dock asks for.

#include "gui/mainwindow/windowstate/window_state_manager.h"

#include "gui/mainwindow/main_window.h"

#include "app/statistic.h"
#include "engine/helper/settings_file.h"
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
#include "gui/mainwindow/main_window_log.h"
#include "gui/preview/image_preview.h"
#include "gui/widgets/screen_scaling.h"
#include "gui/windows/welcome_window.h"
#include "model/project_participant.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalBlocker>
#include <QSettings>
#include <QToolBar>

namespace {

// The file name is appended directly, so the user folder must end with a separator.
QString windowStatePath() { return HDRMainWindow::GetUserFolder() + "window.ini"; }

// The available geometry leaves out areas such as a task bar. Without a primary screen the
// rectangle is empty, with width and height 0.
QRect defaultScreenGeometry(bool available)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return available ? screen->availableGeometry() : screen->geometry();
}

// Resizes a dock to a stored size; both keys must be present.
void restoreDockSize(const QSettings& settings, const QString& group, QWidget* dock)
{
    if (settings.contains(group + "/width") && settings.contains(group + "/height"))
        dock->resize(static_cast<int>(settings.value(group + "/width").toUInt()),
                     static_cast<int>(settings.value(group + "/height").toUInt()));
}

}  // namespace

// Order counts here: docks are placed first, then the window gets its size and position, and last
// the EXIF, histogram and compare docks are moved relative to the window.
void CWindowStateManager::restoreDefaultWindowState()
{
    if (m_window.m_pHDRStatistic)
        m_window.m_pHDRStatistic->Add("m_iWindowsResetted", 1);

    m_window.toolBar->setVisible(true);
    // Adding toolBar before toolBarImage gives their order in the top area.
    m_window.addToolBar(Qt::TopToolBarArea, m_window.toolBar);
    m_window.addToolBar(Qt::TopToolBarArea, m_window.toolBarImage);

    placeDocksByDefault();

    m_window.m_pExifDock->setVisible(m_window.showExifAct->isChecked());
    // Qt raises a size of 0 by 0 to the dock's minimum, so this shrinks it as far as it goes. The
    // moves below use the resulting width and height.
    m_window.m_pExifDock->resize(0, 0);
    m_window.m_pHistogramDock->setVisible(m_window.showHistogramAct->isChecked());
    m_window.showInfoAct->setChecked(false);
    m_window.m_pInfoDockWidget->setVisible(false);
    m_window.m_pInfoDockWidget->setSizeConstrained(m_window.HasDocumentImage());
    // The start dock takes the info dock's place while the info action is disabled, as it also
    // does after restoring.
    m_window.m_pInfoDockWidgetStart->setVisible(!m_window.showInfoAct->isEnabled());

    // The default frame is the grey card.
    if (m_window.frameColorAct->isChecked())
        m_window.frameColorAct->toggle();

    // The size is 80 percent of the whole screen: 1920 by 1080 gives 1536 by 864.
    const QRect screen = defaultScreenGeometry(false);
    m_window.resize(static_cast<int>(static_cast<float>(screen.width()) * 0.8f),
                    static_cast<int>(static_cast<float>(screen.height()) * 0.8f));
    const QRect available = defaultScreenGeometry(true);
    // Read after the resize and including the title bar, because move() places the frame and not
    // the client area. An available area of 1920 by 1040 at the origin has its right edge at 1919
    // and its bottom at 1039, so the frame is centred on (959, 519).
    QRect frame = m_window.frameGeometry();
    frame.moveCenter(QPoint((available.left() + available.right()) / 2, (available.top() + available.bottom()) / 2));
    m_window.move(frame.topLeft());

    // Leaves 40 pixels to the window's right edge. With x 192, width 1536 and a dock 300 wide, the
    // dock starts at 1388. It needs the window's final position, hence after the move.
    m_window.m_pExifDock->move(m_window.x() + m_window.width() - m_window.m_pExifDock->width() - 40,
                               m_window.y() + 120);
    // The 170 are the EXIF dock's offset of 120 plus a gap of 50: an EXIF dock 200 high ends at
    // 320, and this one starts at 370.
    m_window.m_pHistogramDock->move(m_window.x() + m_window.width() - m_window.m_pHistogramDock->width() - 40,
                                    m_window.y() + m_window.m_pExifDock->height() + 170);

    m_window.m_pCompareDock->setVisible(m_window.compareWindowAct->isChecked());
    m_window.m_pCompareDock->move(m_window.x() + 40, m_window.y() + 120);
    m_window.m_pCompareDock->AdjustToFloatingState(true);
}

// Adds the docks in ascending place, whatever their order in the table: places 2, 1 add the second
// dock first. Rows sharing a place keep the table order, and a place outside 1 to the number of
// rows leaves its dock alone.
void CWindowStateManager::placeDocksByDefault()
{
    const std::span<const SDockRow> rows = m_window.DockRows();
    for (int place = 1; place <= static_cast<int>(rows.size()); ++place)
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].place == place) {
                // The row's index is also the dock's index, so m_Docks must stay parallel to the
                // table.
                QDockWidget* dock = m_window.m_Docks[static_cast<qsizetype>(i)];
                dock->setFloating(rows[i].floating);
                m_window.addDockWidget(rows[i].area, dock);
            }
}

// The default arrangement plus a reset of the welcome window's choice to show always.
void CWindowStateManager::resetWindowState()
{
    restoreDefaultWindowState();
    m_window.m_pWelcomeWindow->ResetShowAlways();
}

// True writes the file and returns, false reads it. Reading tests for each key, so a missing one
// leaves the present value standing.
void CWindowStateManager::SaveRestoreWindowState(bool save)
{
    if (save) {
        const bool written = Helper::WriteSettingsFile(windowStatePath(), [this](QSettings& settings) {
            settings.setValue("window/geometry", m_window.saveGeometry());
            // The 0 is the layout's version. restoreState() rejects a state saved under another
            // number, so both calls must change together.
            settings.setValue("window/state", m_window.saveState(0));
            settings.setValue("presetsdock/width", m_window.m_pPresetsDockWidget->width());
            settings.setValue("presetsdock/height", m_window.m_pPresetsDockWidget->height());
            settings.setValue("infoact/checked", m_window.showInfoAct->isChecked());
            settings.setValue("infodock/width", m_window.m_pInfoDockWidget->width());
            settings.setValue("infodock/height", m_window.m_pInfoDockWidget->height());
            settings.setValue("exifact/checked", m_window.showExifAct->isChecked());
            // One key serves both histogram actions, which showHistogramClicked() keeps alike;
            // reading sets both from it.
            settings.setValue("histogramact/checked", m_window.showHistogramAct->isChecked());
            settings.setValue("framecoloract/checked", m_window.frameColorAct->isChecked());
            settings.setValue("comparewindowact/checked", m_window.compareWindowAct->isChecked());
            settings.setValue("timelinewindowact/checked", m_window.timelineWindowAct->isChecked());
        });
        if (!written)
            MainWindowLog("CWindowStateManager::SaveRestoreWindowState() -> " + windowStatePath() +
                          " could not be written");
        return;
    }

    const QSettings settings(Helper::SettingsFileToRead(windowStatePath()), QSettings::IniFormat);
    // Geometry or state that the toolkit rejects is simply not applied.
    if (settings.contains("window/geometry"))
        m_window.restoreGeometry(settings.value("window/geometry").toByteArray());
    // Dock sizes are restored after this, since applying the state lays out the docks anew.
    if (settings.contains("window/state"))
        m_window.restoreState(settings.value("window/state").toByteArray(), 0);
    restoreDockSize(settings, "presetsdock", m_window.m_pPresetsDockWidget);
    if (settings.contains("infoact/checked"))
        m_window.showInfoAct->setChecked(settings.value("infoact/checked").toBool());
    restoreDockSize(settings, "infodock", m_window.m_pInfoDockWidget);
    if (settings.contains("exifact/checked"))
        m_window.showExifAct->setChecked(settings.value("exifact/checked").toBool());
    if (settings.contains("histogramact/checked")) {
        const bool checked = settings.value("histogramact/checked").toBool();
        m_window.showHistogramAct->setChecked(checked);
        m_window.showHistogramMenuAct->setChecked(checked);
    }
    // Toggled, not set, so that the preview frame follows.
    if (settings.contains("framecoloract/checked") &&
        settings.value("framecoloract/checked").toBool() != m_window.frameColorAct->isChecked())
        m_window.frameColorAct->toggle();
    // Runs even without stored keys and overrides the visibility from the restored state, so that
    // the docks agree with the info action.
    m_window.m_pInfoDockWidget->setVisible(m_window.showInfoAct->isEnabled() && m_window.showInfoAct->isChecked());
    m_window.m_pInfoDockWidgetStart->setVisible(!m_window.showInfoAct->isEnabled());
    if (settings.contains("comparewindowact/checked"))
        m_window.compareWindowAct->setChecked(settings.value("comparewindowact/checked").toBool());
    if (settings.contains("timelinewindowact/checked"))
        m_window.timelineWindowAct->setChecked(settings.value("timelinewindowact/checked").toBool());
}

void CWindowStateManager::HideAllSubWindows()
{
    // The exposure and presets docks come to the front of their areas first.
    m_window.m_pExposureDock->raise();
    m_window.m_pPresetsDockWidget->raise();
    if (m_window.m_pHDROperatorDock) {
        // Keeps slots connected to the operator dock from reacting to the reset. The block covers
        // only signals of the dock itself, not of its child widgets.
        const QSignalBlocker blocker(m_window.m_pHDROperatorDock);
        m_window.m_pHDROperatorDock->ResetToDefaults();
    }
    const std::span<const SDockRow> rows = m_window.DockRows();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].subWindow)
            m_window.m_Docks[static_cast<qsizetype>(i)]->hide();
    m_window.m_pImagePreview->hide();
    m_window.toolBarImage->hide();
}

// Being hidden changes no mode. A shown dock is looked up among m_Docks, and its row names the
// mode to switch to.
void CWindowStateManager::dockVisibilityChanged(bool visible)
{
    if (!visible)
        return;
    // A sender that is not one of the docks gives -1 and is ignored; a dockMode of 0 means the
    // dock asks for none.
    const qsizetype index = m_window.m_Docks.indexOf(qobject_cast<QDockWidget*>(m_window.sender()));
    if (index >= 0 && m_window.DockRows()[static_cast<size_t>(index)].dockMode != 0)
        m_window.SwitchDockMode(m_window.DockRows()[static_cast<size_t>(index)].dockMode);
}

void CWindowStateManager::highlightPostProcessingDockWidget()
{
    // A project restoring the dock's buttons is no click of the user's.
    if (IsProjectLoading())
        return;
    // A hidden dock must not pull the window into its mode.
    if (m_window.m_pPostProcessingDockWidget && m_window.m_pPostProcessingDockWidget->isVisible())
        m_window.SwitchDockMode(4);
}

// Static, and both results come back through the reference parameters.
void CWindowStateManager::GetThirdScreenSize(int& width, int& height) { ThirdScreenSize(width, height); }
