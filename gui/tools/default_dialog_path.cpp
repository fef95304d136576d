/*
 * Picks the start folder for file dialogs from the options window's setting, with fallbacks.
 */
#include "gui/tools/default_dialog_path.h"

#include "gui/mainwindow/loading/last_dialog_path.h"
#include "gui/options/options_window.h"

#include <QDir>

QString GetDefaultDialogPath()
{
    // Without an options window the setting counts as empty.
    const QString projects = g_pOptionsWindow ? g_pOptionsWindow->GetPathProjectFiles() : QString();
    if (projects.isEmpty())
        return LastDialogPath("lastDialogPath");
    return QDir(projects).exists() ? projects : QDir::currentPath();
}
