// The view commands: info, EXIF, histogram and compare docks with their close
// signals, the interface-hidden (full-screen) mode, the frame colour, the tool
// windows the main window runs and the home page. The checks of the actions
// are the state; "window.ini" keeps them between runs.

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
#include "gui/windows/welcome_window.h"

#include <QAction>
#include <QSignalBlocker>
#include <QToolBar>
#include <QUrl>

namespace {

// Connects the view and tool commands with what they show. A click makes a dock follow its
// action's check, and the dock's close signal clears the check, so the two stay in step from
// either side. The interface-hidden mode parks the window geometry and the widgets' visibility in
// m_InterfaceHidden on entry and reads them back on leaving. Benchmark, sequence player and
// panorama view run through RunWithPresetPreviewWait, which brackets them with the preset
// previews. Usage counters go through this helper, which does nothing without a statistic object.
void count(HDRStatistic* statistic, const char* counter)
{
    if (statistic)
        statistic->Add(counter, 1);
}

}  // namespace

void HDRMainWindow::showInfoClicked()
{
    m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
}

// Only sets the check and leaves the rest to whatever listens to the action; ApplyInfoDialogState
// does the same job without signals and sets the dock itself.
void HDRMainWindow::showInfoClickedExternal(bool show) { showInfoAct->setChecked(show); }

void HDRMainWindow::ApplyInfoDialogState(bool show)
{
    {
        // The inner block ends the signal blocking before the dock is shown or hidden, so only the
        // change of the check is silent.
        const QSignalBlocker blocker(showInfoAct);
        showInfoAct->setChecked(show);
    }
    // A disabled action keeps the dock hidden even when show is true; the check is still stored
    // for later.
    m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
}

void HDRMainWindow::infoDockClosed() { showInfoAct->setChecked(false); }

void HDRMainWindow::showExifClicked()
{
    if (showExifAct->isChecked())
        count(m_pHDRStatistic, "m_iExifViewed");
    m_pExifDock->setVisible(showExifAct->isChecked());
}

void HDRMainWindow::exifDockClosed() { showExifAct->setChecked(false); }

// Two actions share this slot, and the one that was clicked is copied to the other. A direct call
// has no sender and then counts as coming from showHistogramAct. Setting a check to the value it
// already has emits nothing, so the copying cannot bounce back and forth.
void HDRMainWindow::showHistogramClicked()
{
    auto* source = qobject_cast<QAction*>(sender());
    if (!source)
        source = showHistogramAct;
    QAction* other = source == showHistogramAct ? showHistogramMenuAct : showHistogramAct;
    other->setChecked(source->isChecked());
    m_pHistogramDock->setVisible(source->isChecked());
    // Asks the dock itself rather than the check, so a view is counted only when the dock really
    // became visible.
    if (m_pHistogramDock->isVisible())
        count(m_pHDRStatistic, "m_iHistogramViewed");
}

void HDRMainWindow::histogramDockClosed()
{
    showHistogramAct->setChecked(false);
    showHistogramMenuAct->setChecked(false);
}

void HDRMainWindow::OnCompareWindowAct()
{
    m_pCompareDock->setVisible(compareWindowAct->isChecked());
    if (m_pCompareDock->isVisible())
        count(m_pHDRStatistic, "m_iCompareWindowViewed");
}

void HDRMainWindow::OnCompareWindowClosed() { compareWindowAct->setChecked(false); }
// The timeline is driven by its dock; the action only carries the check.
void HDRMainWindow::OnTimelineWindowAct() {}
void HDRMainWindow::OnTimelineWindowClosed() { timelineWindowAct->setChecked(false); }

// The order is part of the contract: m_InterfaceHidden.visible holds one flag for each entry at
// the same index. The compare dock is not listed, so hiding the interface leaves it as it is.
QList<QWidget*> HDRMainWindow::InterfaceWidgets() const
{
    return {m_pExposureDock,      m_pHDROperatorDock, m_pPresetsDockWidget, m_pPostProcessingDockWidget,
            m_pHistogramDock,     m_pExifDock,        m_pInfoDockWidget,    toolBar};
}

// These commands would bring back or rearrange hidden widgets, so they are disabled while the
// interface is hidden. showFullscreenAct is not among them, since it is the way out.
QList<QAction*> HDRMainWindow::InterfaceActions() const
{
    return {postProcessingAct, showInfoAct, showExifAct, showHistogramAct, showHistogramMenuAct,
            restoreDefaultWindowStateAct};
}

void HDRMainWindow::showFullscreenClicked()
{
    if (showFullscreenAct->isChecked()) {
        // Taken before showFullScreen(), after which geometry() would report the full-screen area
        // and the old place would be lost.
        m_InterfaceHidden.geometry = geometry();
        m_InterfaceHidden.maximized = isMaximized();
        showFullScreen();
        m_pImagePreview->fitToScreenClicked();
        m_InterfaceHidden.visible.clear();
        for (QWidget* widget : InterfaceWidgets()) {
            // Visibility is read before hide() changes it. An EXIF dock that was closed gives
            // false at index 5, so leaving the mode keeps it closed.
            m_InterfaceHidden.visible.append(widget->isVisible());
            widget->hide();
        }
        for (QAction* action : InterfaceActions()) {
            if (action)
                action->setEnabled(false);
        }
        return;
    }

    // The normal geometry is set before the window state, so a window that was maximized still has
    // a size to return to when the user restores it.
    setGeometry(m_InterfaceHidden.geometry);
    if (m_InterfaceHidden.maximized)
        showMaximized();
    else
        showNormal();
    m_pImagePreview->actualSizeClicked();
    const QList<QWidget*> widgets = InterfaceWidgets();
    // Leaving without having entered keeps every widget as it is.
    for (int i = 0; i < widgets.size() && i < m_InterfaceHidden.visible.size(); ++i)
        widgets[i]->setVisible(m_InterfaceHidden.visible[i]);
    for (QAction* action : InterfaceActions()) {
        if (action)
            action->setEnabled(true);
    }
}

// The text names the frame colour now in use, not the one a click would bring.
void HDRMainWindow::frameColorClicked(bool ambient)
{
    frameColorAct->setText(ambient ? tr("Rahmenfarbe: Ambient") : tr("Rahmenfarbe: Graukarte"));
}

void HDRMainWindow::about()
{
    count(m_pHDRStatistic, "m_iAboutOpened");
    m_pAboutWindow->exec();
}

void HDRMainWindow::showWelcomeWindow()
{
    // Shown at most once a run. A call without a window leaves the flag unset, so a later call can
    // still show it.
    if (m_bWelcomeShown || !m_pWelcomeWindow)
        return;
    m_bWelcomeShown = true;
    m_pWelcomeWindow->show();
}

void HDRMainWindow::getDownloadedWelcomeText()
{
    // Opens the window only if the user ticked the show-always box; other start conditions are not
    // decided here.
    if (m_pWelcomeWindow && m_pWelcomeWindow->IsShowAlwaysChecked())
        showWelcomeWindow();
}

void HDRMainWindow::shortcut() { m_pShortcutWindow->exec(); }
void HDRMainWindow::statistic() { m_pStatisticWindow->exec(); }

// May be asked before the actions are created; the answer is then false.
bool HDRMainWindow::IsPostProcessingModeActive() const { return postProcessingAct && postProcessingAct->isChecked(); }

void HDRMainWindow::benchmark()
{
    count(m_pHDRStatistic, "m_iBenchmarkOpened");
    MainWindowLog(QString("IsPostProcessingModeActive(): %1").arg(postProcessingAct->isChecked() ? 1 : 0));
    RunWithPresetPreviewWait([this] { m_pBenchmarkWindow->exec(); });
}

void HDRMainWindow::sequencePlayer()
{
    count(m_pHDRStatistic, "m_iSequencePlayerOpened");
    RunWithPresetPreviewWait([this] { m_pSequencePlayer->Show(); });
}

void HDRMainWindow::panoramaView()
{
    count(m_pHDRStatistic, "m_iPanoramaViewerOpened");
    RunWithPresetPreviewWait([this] { m_pPanoramaView->exec(); });
}

void HDRMainWindow::RunWithPresetPreviewWait(const std::function<void()>& run)
{
    // Decided once and kept, because the tool that runs in between could change the check; waiting
    // and refreshing then always come as a pair.
    const bool previews = postProcessingAct->isChecked() && m_pPresetsDockWidget;
    if (previews)
        m_pPresetsDockWidget->waitForPreviewCreation();
    run();
    if (previews)
        m_pPresetsDockWidget->updateAllPreviews(true);
}

void HDRMainWindow::presetCombineClicked()
{
    m_pPresetCombineWindow->exec();
}

void HDRMainWindow::homepage()
{
    count(m_pHDRStatistic, "m_iHomepageOpened");
    // The address comes from the translation, so each language can have its own page. A text
    // without the placeholder is used unchanged.
    QString address = tr("Homepage URL");
    address.replace("CODE_HOMEPAGEURL", m_strHomepageCode);
    const QUrl url(address);
    OpenDesktopUrl(url);
}
