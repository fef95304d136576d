#include "gui/mainwindow/icon_theme.h"

#include <QIcon>
#include <QStringList>

// The icons live in a static library; make sure the linker keeps them.
static void initIconResources() { Q_INIT_RESOURCE(silk_icons); }

void InstallIconTheme()
{
    initIconResources();
    QStringList paths = QIcon::themeSearchPaths();
    if (!paths.contains(QStringLiteral(":/icons")))
        paths.prepend(QStringLiteral(":/icons"));
    QIcon::setThemeSearchPaths(paths);
    QIcon::setThemeName(QStringLiteral("silk"));
}
