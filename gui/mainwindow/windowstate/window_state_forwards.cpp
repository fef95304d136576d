// The window's members of the window-state room, forwarded to it.

#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/windowstate/online_texts.h"
#include "gui/mainwindow/windowstate/window_state_manager.h"

// Window and dock arrangement
void HDRMainWindow::restoreDefaultWindowState() { m_pWindowState->restoreDefaultWindowState(); }
// Does more than restoreDefaultWindowState(): the welcome window's choice is reset as well.
void HDRMainWindow::resetWindowState() { m_pWindowState->resetWindowState(); }
// True saves to the user folder, false restores from it.
void HDRMainWindow::SaveRestoreWindowState(bool save) { m_pWindowState->SaveRestoreWindowState(save); }
void HDRMainWindow::HideAllSubWindows() { m_pWindowState->HideAllSubWindows(); }
// The room asks the window for sender(), so the docks' signals must be connected to this slot of
// the window. A direct call finds no dock and changes nothing.
void HDRMainWindow::dockVisibilityChanged(bool visible) { m_pWindowState->dockVisibilityChanged(visible); }
void HDRMainWindow::highlightPostProcessingDockWidget() { m_pWindowState->highlightPostProcessingDockWidget(); }
void HDRMainWindow::GetThirdScreenSize(int& width, int& height)
{
    // A static call, so it needs no window-state object and works before one exists.
    CWindowStateManager::GetThirdScreenSize(width, height);
}

// Themes and the start page
void HDRMainWindow::setStyleSheetFromCSS() { m_pWindowState->setStyleSheetFromCSS(); }
// The action is found through the window's sender(). Called directly, it matches no action, so the
// stored look is written back unchanged.
void HDRMainWindow::styleSheetActClicked() { m_pWindowState->styleSheetActClicked(); }
// Also renews the font menu's title, so UpdateFontMenuTitle() need not follow it.
void HDRMainWindow::UpdateStyleMenu() { m_pWindowState->UpdateStyleMenu(); }
// A stored size outside the known range leaves every size unchecked and the icon as it was.
void HDRMainWindow::UpdateFontSizeMenu() { m_pWindowState->UpdateFontSizeMenu(); }
void HDRMainWindow::UpdateFontMenuTitle() { m_pWindowState->UpdateFontMenuTitle(); }
// This and the four readers below go to the file on each call and leave the style state in memory
// alone; ReadStyleSettings() is what fills that.
int HDRMainWindow::ReadStyleCode() { return m_pWindowState->ReadStyleCode(); }
int HDRMainWindow::ReadStyleColor() { return m_pWindowState->ReadStyleColor(); }
bool HDRMainWindow::ReadStyleBorder() { return m_pWindowState->ReadStyleBorder(); }
int HDRMainWindow::ReadStyleFontSize() { return m_pWindowState->ReadStyleFontSize(); }
QString HDRMainWindow::ReadStyleFontFamily() { return m_pWindowState->ReadStyleFontFamily(); }
void HDRMainWindow::WriteStyleSettings(int code, int color, bool rounded, int fontSize, const QString& fontFamily)
{
    // Updates the file and the state in memory, the latter even when writing fails. The new look
    // appears only once setStyleSheetFromCSS() runs.
    m_pWindowState->WriteStyleSettings(code, color, rounded, fontSize, fontFamily);
}
// Fills only the stored page text; the caller still has to hand it to a dock.
void HDRMainWindow::BuildStartPageHtml() { m_pWindowState->BuildStartPageHtml(); }

// The window title
void HDRMainWindow::UpdateWindowTitle() { m_pWindowState->UpdateWindowTitle(); }
void HDRMainWindow::SetProjectState(const QString& projectPath, bool videoLoaded, const QString& videoPath)
{
    m_pWindowState->SetProjectState(projectPath, videoLoaded, videoPath);
}

// View commands and the tool windows the window runs
void HDRMainWindow::showInfoClicked() { m_pWindowState->showInfoClicked(); }
void HDRMainWindow::showInfoClickedExternal(bool show) { m_pWindowState->showInfoClickedExternal(show); }
// Unlike showInfoClickedExternal(), this sets the dock directly and does not announce the changed
// check.
void HDRMainWindow::ApplyInfoDialogState(bool show) { m_pWindowState->ApplyInfoDialogState(show); }
void HDRMainWindow::infoDockClosed() { m_pWindowState->infoDockClosed(); }
void HDRMainWindow::showExifClicked() { m_pWindowState->showExifClicked(); }
void HDRMainWindow::exifDockClosed() { m_pWindowState->exifDockClosed(); }
// Depends on the window's sender() to tell the toolbar's action from the menu's.
void HDRMainWindow::showHistogramClicked() { m_pWindowState->showHistogramClicked(); }
void HDRMainWindow::histogramDockClosed() { m_pWindowState->histogramDockClosed(); }
void HDRMainWindow::OnCompareWindowAct() { m_pWindowState->OnCompareWindowAct(); }
void HDRMainWindow::OnCompareWindowClosed() { m_pWindowState->OnCompareWindowClosed(); }
void HDRMainWindow::OnTimelineWindowAct() { m_pWindowState->OnTimelineWindowAct(); }
void HDRMainWindow::OnTimelineWindowClosed() { m_pWindowState->OnTimelineWindowClosed(); }
// Takes its direction from the action's check, so that must be set before the call.
void HDRMainWindow::showFullscreenClicked() { m_pWindowState->showFullscreenClicked(); }
void HDRMainWindow::frameColorClicked(bool ambient) { m_pWindowState->frameColorClicked(ambient); }
bool HDRMainWindow::IsPostProcessingModeActive() const { return m_pWindowState->IsPostProcessingModeActive(); }
void HDRMainWindow::about() { m_pWindowState->about(); }
void HDRMainWindow::shortcut() { m_pWindowState->shortcut(); }
void HDRMainWindow::statistic() { m_pWindowState->statistic(); }
void HDRMainWindow::benchmark() { m_pWindowState->benchmark(); }
void HDRMainWindow::sequencePlayer() { m_pWindowState->sequencePlayer(); }
void HDRMainWindow::panoramaView() { m_pWindowState->panoramaView(); }
void HDRMainWindow::presetCombineClicked() { m_pWindowState->presetCombineClicked(); }
void HDRMainWindow::homepage() { m_pWindowState->homepage(); }
void HDRMainWindow::RunWithPresetPreviewWait(const std::function<void()>& run)
{
    // The function is run before this returns, so it may refer to the caller's local variables.
    m_pWindowState->RunWithPresetPreviewWait(run);
}

// Online texts and the welcome window
void HDRMainWindow::StartDownloads(const QString& serverBase) { m_pWindowState->Online().StartDownloads(serverBase); }
void HDRMainWindow::updateCheckOnMenu() { m_pWindowState->Online().updateCheckOnMenu(); }
void HDRMainWindow::tandrelLogo() { m_pWindowState->Online().tandrelLogo(); }
// A second call in the same run does nothing, because the first one sets m_bWelcomeShown.
void HDRMainWindow::showWelcomeWindow() { m_pWindowState->Online().showWelcomeWindow(); }
// Goes through showWelcomeWindow() and so obeys the same once-a-run limit.
void HDRMainWindow::getDownloadedWelcomeText() { m_pWindowState->Online().getDownloadedWelcomeText(); }
void HDRMainWindow::getDownloadedVersionText() { m_pWindowState->Online().getDownloadedVersionText(); }
void HDRMainWindow::getDownloadedStatText() { m_pWindowState->Online().getDownloadedStatText(); }
void HDRMainWindow::ShowUpdateInformation(bool bFromMenu) { m_pWindowState->Online().ShowUpdateInformation(bFromMenu); }
