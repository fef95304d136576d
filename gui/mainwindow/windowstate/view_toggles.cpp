// The view commands: info, EXIF, histogram and compare docks with their close
// signals, the interface-hidden (full-screen) mode, the frame colour, the tool
// windows the main window runs and the home page. The checks of the actions
// are the state; "window.ini" keeps them between runs.

#include "gui/mainwindow/windowstate/window_state_manager.h"

#include "gui/mainwindow/main_window.h"

#include "app/statistic.h"
#include "gui/batch/batch_window.h"
#include "gui/batch/benchmark_window.h"
#include "gui/docks/compare/compare_dock.h"
#include "gui/docks/exif/exif_dock.h"
#include "gui/docks/exposure/exposure_dock.h"
#include "gui/docks/histogram/histogram_dock.h"
#include "gui/docks/info/info_dock.h"
#include "gui/docks/operator/operator_dock.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/mainwindow/main_window_log.h"
#include "gui/preview/image_preview.h"
#include "gui/windows/about_window.h"
#include "gui/windows/panorama_view.h"
#include "gui/windows/preset_combine_window.h"
#include "gui/windows/sequence_player.h"
#include "gui/windows/shortcut_window.h"
#include "gui/windows/statistic_window.h"

#include <QAction>
#include <QSignalBlocker>
#include <QToolBar>
#include <QUrl>

namespace {

// A null statistic turns the call into a no-op, so the callers hand over the window's pointer
// unchecked.
void count(HDRStatistic* statistic, const char* counter)
{
    if (statistic)
        statistic->Add(counter, 1);
}

}  // namespace

// The dock shows only while the action is both enabled and checked. A disabled action therefore
// hides it even when its check is still set.
void CWindowStateManager::showInfoClicked()
{
    m_window.m_pInfoDockWidget->setVisible(m_window.showInfoAct->isEnabled() && m_window.showInfoAct->isChecked());
}

// Sets the check alone and leaves the dock untouched; ApplyInfoDialogState() is the variant that
// sets both itself.
void CWindowStateManager::showInfoClickedExternal(bool show) { m_window.showInfoAct->setChecked(show); }

void CWindowStateManager::ApplyInfoDialogState(bool show)
{
    {
        // The inner scope ends the blocking before the dock is shown. Slots connected to the
        // action stay silent about this change, so the dock has to be updated by hand below.
        const QSignalBlocker blocker(m_window.showInfoAct);
        m_window.showInfoAct->setChecked(show);
    }
    // Reads the action instead of the parameter: with a disabled action the dock stays hidden even
    // when show is true.
    m_window.m_pInfoDockWidget->setVisible(m_window.showInfoAct->isEnabled() && m_window.showInfoAct->isChecked());
}

void CWindowStateManager::infoDockClosed() { m_window.showInfoAct->setChecked(false); }

void CWindowStateManager::showExifClicked()
{
    // Counts openings only; unchecking the action hides the dock without a count.
    if (m_window.showExifAct->isChecked())
        count(m_window.m_pHDRStatistic, "m_iExifViewed");
    m_window.m_pExifDock->setVisible(m_window.showExifAct->isChecked());
}

void CWindowStateManager::exifDockClosed() { m_window.showExifAct->setChecked(false); }

// Two actions stand for the same dock. The one that was triggered is the source, the other is
// brought to the same check, and the dock follows the source.
void CWindowStateManager::showHistogramClicked()
{
    // The sender is the window's, since the signal arrives at the window's slot. A direct call has
    // no sender, and showHistogramAct then decides.
    auto* source = qobject_cast<QAction*>(m_window.sender());
    if (!source)
        source = m_window.showHistogramAct;
    QAction* other = source == m_window.showHistogramAct ? m_window.showHistogramMenuAct : m_window.showHistogramAct;
    other->setChecked(source->isChecked());
    m_window.m_pHistogramDock->setVisible(source->isChecked());
    // Asked after setVisible(), because Qt reports a dock as visible only when its parents are
    // visible too; otherwise nothing is counted.
    if (m_window.m_pHistogramDock->isVisible())
        count(m_window.m_pHDRStatistic, "m_iHistogramViewed");
}

void CWindowStateManager::histogramDockClosed()
{
    // Both actions are cleared, or one of them would still claim an open dock.
    m_window.showHistogramAct->setChecked(false);
    m_window.showHistogramMenuAct->setChecked(false);
}

void CWindowStateManager::OnCompareWindowAct()
{
    m_window.m_pCompareDock->setVisible(m_window.compareWindowAct->isChecked());
    if (m_window.m_pCompareDock->isVisible())
        count(m_window.m_pHDRStatistic, "m_iCompareWindowViewed");
}

void CWindowStateManager::OnCompareWindowClosed() { m_window.compareWindowAct->setChecked(false); }
// The timeline is driven by its dock; the action only carries the check.
void CWindowStateManager::OnTimelineWindowAct() {}
void CWindowStateManager::OnTimelineWindowClosed() { m_window.timelineWindowAct->setChecked(false); }

// The order matters: showFullscreenClicked() stores one visibility flag per entry and hands the
// flags back by index. No entry may be null, as the caller uses each without a test.
QList<QWidget*> CWindowStateManager::InterfaceWidgets() const
{
    return {m_window.m_pExposureDock,  m_window.m_pHDROperatorDock, m_window.m_pPresetsDockWidget,
            m_window.m_pPostProcessingDockWidget, m_window.m_pHistogramDock, m_window.m_pExifDock,
            m_window.m_pInfoDockWidget, m_window.toolBar};
}

// Entries may be null here; showFullscreenClicked() skips those. Disabling showInfoAct also keeps
// showInfoClicked() from opening its dock during the mode.
QList<QAction*> CWindowStateManager::InterfaceActions() const
{
    return {m_window.postProcessingAct,    m_window.showInfoAct,         m_window.showExifAct,
            m_window.showHistogramAct,     m_window.showHistogramMenuAct, m_window.restoreDefaultWindowStateAct};
}

// The action's new check chooses the direction: checked stores the present state and hides the
// interface, unchecked brings the stored state back.
void CWindowStateManager::showFullscreenClicked()
{
    if (m_window.showFullscreenAct->isChecked()) {
        // Taken before showFullScreen(), which would otherwise leave the full-screen rectangle as
        // the one to return to.
        m_InterfaceHidden.geometry = m_window.geometry();
        m_InterfaceHidden.maximized = m_window.isMaximized();
        m_window.showFullScreen();
        m_window.m_pImagePreview->fitToScreenClicked();
        // Without clearing, a second entry would append eight flags behind the first eight, and
        // leaving would read the outdated ones.
        m_InterfaceHidden.visible.clear();
        for (QWidget* widget : InterfaceWidgets()) {
            // The flag has to be read before hide(), or each one would be false and nothing would
            // come back on leaving.
            m_InterfaceHidden.visible.append(widget->isVisible());
            widget->hide();
        }
        for (QAction* action : InterfaceActions()) {
            if (action)
                action->setEnabled(false);
        }
        return;
    }

    m_window.setGeometry(m_InterfaceHidden.geometry);
    if (m_InterfaceHidden.maximized)
        m_window.showMaximized();
    else
        m_window.showNormal();
    m_window.m_pImagePreview->actualSizeClicked();
    // Flag i belongs to widget i. With flags true, false, ... the exposure dock is shown again and
    // the operator dock stays hidden.
    const QList<QWidget*> widgets = InterfaceWidgets();
    // Leaving without having entered keeps every widget as it is.
    for (int i = 0; i < widgets.size() && i < m_InterfaceHidden.visible.size(); ++i)
        widgets[i]->setVisible(m_InterfaceHidden.visible[i]);
    for (QAction* action : InterfaceActions()) {
        if (action)
            action->setEnabled(true);
    }
}

// Changes only the label of the action, which names the frame now in use.
void CWindowStateManager::frameColorClicked(bool ambient)
{
    m_window.frameColorAct->setText(ambient ? tr("Rahmenfarbe: Ambient") : tr("Rahmenfarbe: Graukarte"));
}

void CWindowStateManager::about()
{
    count(m_window.m_pHDRStatistic, "m_iAboutOpened");
    m_window.m_pAboutWindow->exec();
}

void CWindowStateManager::shortcut() { m_window.m_pShortcutWindow->exec(); }
void CWindowStateManager::statistic() { m_window.m_pStatisticWindow->exec(); }

// A missing action counts as inactive.
bool CWindowStateManager::IsPostProcessingModeActive() const
{
    return m_window.postProcessingAct && m_window.postProcessingAct->isChecked();
}

void CWindowStateManager::benchmark()
{
    count(m_window.m_pHDRStatistic, "m_iBenchmarkOpened");
    MainWindowLog(QString("IsPostProcessingModeActive(): %1").arg(m_window.postProcessingAct->isChecked() ? 1 : 0));
    // The window is run inside this call, so the lambda's captured this stays valid throughout.
    RunWithPresetPreviewWait([this] { m_window.m_pBenchmarkWindow->exec(); });
}

void CWindowStateManager::sequencePlayer()
{
    count(m_window.m_pHDRStatistic, "m_iSequencePlayerOpened");
    RunWithPresetPreviewWait([this] { m_window.m_pSequencePlayer->Show(); });
}

void CWindowStateManager::panoramaView()
{
    count(m_window.m_pHDRStatistic, "m_iPanoramaViewerOpened");
    RunWithPresetPreviewWait([this] { m_window.m_pPanoramaView->exec(); });
}

// Brackets a tool with the preset previews: pending creation is waited for first, and all previews
// are updated once the tool has returned.
void CWindowStateManager::RunWithPresetPreviewWait(const std::function<void()>& run)
{
    // Kept in a variable so that the wait and the update agree, even if the tool changes the check
    // meanwhile.
    const bool previews = m_window.postProcessingAct->isChecked() && m_window.m_pPresetsDockWidget;
    if (previews)
        m_window.m_pPresetsDockWidget->waitForPreviewCreation();
    run();
    if (previews)
        m_window.m_pPresetsDockWidget->updateAllPreviews(true);
}

void CWindowStateManager::presetCombineClicked()
{
    m_window.m_pPresetCombineWindow->exec();
}

void CWindowStateManager::homepage()
{
    count(m_window.m_pHDRStatistic, "m_iHomepageOpened");
    // The address comes from the translation, in which the placeholder is replaced by the window's
    // code. A text without the placeholder passes unchanged.
    QString address = tr("Homepage URL");
    address.replace("CODE_HOMEPAGEURL", m_window.m_strHomepageCode);
    const QUrl url(address);
    m_window.OpenDesktopUrl(url);
}
