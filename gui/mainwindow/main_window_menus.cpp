// The menu bar: five menus, the hidden add-on menu, and the three view
// submenus through which the user picks theme, font family and font size.
// Built once; afterwards only titles, icons and checks change.

#include "gui/mainwindow/main_window.h"

#include "gui/mainwindow/font_family_filter.h"

#include <QAction>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>

// Builds the menus from actions that must already exist, because createMenus() only puts them in
// place. The font families are the exception: createFontFamilyMenu() makes its own actions and
// fills fontFamilyActs and fontFamilyNames in parallel, so one index gives both the action and its
// family. Its submenu has to be created before that call. The window is the parent of the menus
// and deletes them with itself.
void HDRMainWindow::createMenus()
{
    fileMenu = new QMenu(tr("Datei"), this);
    fileMenu->addAction(newProjectAct);
    fileMenu->addSeparator();
    fileMenu->addAction(loadVideoAct);
    fileMenu->addSeparator();
    fileMenu->addAction(saveResultImageAct);
    fileMenu->addAction(sendResultImageToAct);
    fileMenu->addAction(saveResultVideoAct);
    fileMenu->addSeparator();
    fileMenu->addAction(exitAct);

    editMenu = new QMenu(tr("Bearbeiten"), this);
    editMenu->addAction(postProcessingAct);
    editMenu->addAction(rawDevelopmentAct);

    viewMenu = new QMenu(tr("Ansicht"), this);
    viewMenu->addAction(showHistogramMenuAct);
    viewMenu->addAction(showFullscreenAct);
    // Doubled on purpose: the menu collapses it into one line.
    viewMenu->addSeparator();
    viewMenu->addSeparator();

    // An icon theme without this name gives the empty fallback icon, and the entry then shows its
    // text alone.
    styleMenu = viewMenu->addMenu(QIcon::fromTheme("StyleMenu", QIcon()), tr("Styles..."));
    styleMenu->addAction(styleSheetFreeAct);
    for (QAction* style : {styleSheet1Act, styleSheet2Act, styleSheet3Act, styleSheet4Act, styleSheet5Act,
                           styleSheet6Act, styleSheet7Act})
        styleMenu->addAction(style);
    UpdateStyleMenu();

    fontFamilyMenu = viewMenu->addMenu(QIcon::fromTheme("FontFamilyMenu", QIcon()), tr("Font..."));
    createFontFamilyMenu();

    fontSizeMenu = viewMenu->addMenu(QIcon::fromTheme("FontMenu", QIcon()), tr("Fontsize..."));
    for (QAction* size : {fontSize1Act, fontSize2Act, fontSize3Act, fontSize4Act, fontSize5Act})
        fontSizeMenu->addAction(size);
    UpdateFontSizeMenu();

    viewMenu->addSeparator();
    viewMenu->addAction(frameColorAct);
    viewMenu->addSeparator();
    viewMenu->addAction(restoreDefaultWindowStateAct);

    extrasMenu = new QMenu(tr("Extras"), this);
    // Nothing stands before this separator, so the menu does not draw it until an entry is
    // inserted above.
    extrasMenu->addSeparator();
    extrasMenu->addAction(propertiesAct);

    infoMenu = new QMenu(tr("Information"), this);
    infoMenu->addAction(homepageAct);
    infoMenu->addAction(shortcutAct);
    infoMenu->addSeparator();
    infoMenu->addAction(updateCheckAct);
    infoMenu->addAction(aboutAct);

    // Kept for the add-on commands but never offered in the menu bar.
    addonsMenu = new QMenu(tr("Addons"), this);
    addonsMenu->addAction(addonImportAct);
    addonsMenu->addAction(addonRemoveAct);
    addonsMenu->addAction(addonInfoAct);

    // The order of this list is the order in the menu bar.
    for (QMenu* menu : {fileMenu, editMenu, viewMenu, extrasMenu, infoMenu})
        menuBar()->addMenu(menu);
}

void HDRMainWindow::createFontFamilyMenu()
{
    fontFamilyResetAct = new QAction(QIcon::fromTheme("FontFamilyMenu_Reset", QIcon()), tr("Defaultfont"), this);
    connect(fontFamilyResetAct, &QAction::triggered, this, &HDRMainWindow::styleSheetActClicked);
    fontFamilyActs[0] = fontFamilyResetAct;
    // Place 0 is reserved for the reset entry, and its empty name stands for no chosen family.
    fontFamilyNames[0] = QString();
    fontFamilyMenu->addAction(fontFamilyResetAct);
    fontFamilyMenu->addSeparator();

    // Fonts installed while the program runs appear at the next start.
    const QStringList offered = SelectMenuFontFamilies(QFontDatabase::families(), kFontFamilyPlaces - 1);
    const QIcon entryIcon = QIcon::fromTheme("FontFamilyMenu_Entry", QIcon());
    for (int i = 0; i < offered.size(); ++i) {
        auto* action = new QAction(entryIcon, offered[i], this);
        // The signal carries no family name, only the checked state, and the reset entry shares
        // this slot.
        connect(action, &QAction::triggered, this, &HDRMainWindow::styleSheetActClicked);
        // Shifted by one because of the reset entry: offered[0] goes to place 1. Asking for at
        // most kFontFamilyPlaces - 1 families leaves room for that.
        fontFamilyActs[i + 1] = action;
        fontFamilyNames[i + 1] = offered[i];
        fontFamilyMenu->addAction(action);
    }
}
