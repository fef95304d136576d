#pragma once

// Add-ons, the filter plug-in mode and the link settings.
// The window owns it and forwards its members here.

#include <QCoreApplication>
#include <QString>

// For EFilterPluginInfo, which has no fixed type to declare it ahead.
#include "gui/mainwindow/main_window.h"

class QWidget;

class CAddonManager
{
    // Texts keep the window's translation context.
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)

public:
    explicit CAddonManager(HDRMainWindow& window);

    // ---- The installed add-ons (installed_addons.cpp) ----
    // Once a run while the window is built: clean-up, then the add-on table.
    void AddonLoadAllInformation();
    // Deletes texture and settings files no registry lists, then empty folders.
    void RemoveUnusedAddonFiles();
    // Fills the add-on table and checks each package's recorded file sizes.
    void LoadAddons();
    // Imports the package at path (empty: nothing), counts it and shows the
    // import's box; it takes effect at the next start.
    void ImportAddon(const QString& path);
    // The three commands of the add-on menu.
    void importAddonClicked();
    void removeAddonClicked();
    void infoAddonClicked();

    // ---- The add-on table (addon_table.cpp) ----
    // Accepted flag, presets prefix and effect catalogue name of record i;
    // false or empty outside 0..127.
    static bool IsAddonAccepted(int i);
    static QString GetAddonPresets(int i);
    static QString GetAddonPPXml(int i);

    // ---- Filter plug-in mode (filter_plugin_mode.cpp) ----
    // True while the document came from a host that started the program as
    // its filter (plug-in type "FILTER", case counts).
    bool IsFilterPluginMode() const;
    // The refusal box of a command in filter plug-in mode; a kind outside the
    // table shows nothing.
    void ShowFilterPluginModeInfo(QWidget* parent, EFilterPluginInfo kind);
    // Shows the box and returns true in filter plug-in mode; every refusing
    // command starts with it.
    bool RefuseInFilterPluginMode(EFilterPluginInfo kind);

    // ---- Link settings (link_settings.cpp) ----
    // The caption suffix of the window title and the homepage code.
    void LoadAllLinkIniInformation();

private:
    HDRMainWindow& m_window;
};
