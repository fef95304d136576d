// The window's add-on members, forwarded to its add-on room.

#include "gui/mainwindow/addons/addon_manager.h"
#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/addons/link_settings.h"

// The three table queries call static members, so they work without m_pAddons; the forwards below
// that go through m_pAddons need it to be set.
bool HDRMainWindow::IsAddonAccepted(int i) { return CAddonManager::IsAddonAccepted(i); }
QString HDRMainWindow::GetAddonPresets(int i) { return CAddonManager::GetAddonPresets(i); }
QString HDRMainWindow::GetAddonPPXml(int i) { return CAddonManager::GetAddonPPXml(i); }
bool HDRMainWindow::IsFilterPluginMode() const { return m_pAddons->IsFilterPluginMode(); }
void HDRMainWindow::ShowFilterPluginModeInfo(QWidget* parent, EFilterPluginInfo kind)
{
    m_pAddons->ShowFilterPluginModeInfo(parent, kind);
}
// On true the refusal box has already been shown, so the calling command must stop without a
// message of its own.
bool HDRMainWindow::RefuseInFilterPluginMode(EFilterPluginInfo kind)
{
    return m_pAddons->RefuseInFilterPluginMode(kind);
}
void HDRMainWindow::ImportAddon(const QString& path) { m_pAddons->ImportAddon(path); }
void HDRMainWindow::importAddonClicked() { m_pAddons->importAddonClicked(); }
void HDRMainWindow::removeAddonClicked() { m_pAddons->removeAddonClicked(); }
void HDRMainWindow::infoAddonClicked() { m_pAddons->infoAddonClicked(); }
void HDRMainWindow::LoadAllLinkIniInformation() { m_pAddons->LoadAllLinkIniInformation(); }
// Runs while the window is still being built, so m_pAddons must be created before this call.
void HDRMainWindow::AddonLoadAllInformation() { m_pAddons->AddonLoadAllInformation(); }
void HDRMainWindow::RemoveUnusedAddonFiles() { m_pAddons->RemoveUnusedAddonFiles(); }
void HDRMainWindow::LoadAddons() { m_pAddons->LoadAddons(); }

// Comes from a free function, not from the manager, so it does not depend on m_pAddons either.
QString HDRMainWindow::LinkSettingsPath() { return LinkSettingsFilePath(); }
