// The menu bar, its submenus and the font-family filter.

#include "tests/gui/mainwindow/main_window_fixture.h"

#include "gui/mainwindow/font_family_filter.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>

namespace {

// Pins the contents and order of the main window's menus and the rule that picks families for the
// font menu. Two tests call SelectMenuFontFamilies() alone with made-up lists; the window tests
// call Construct() first and then read the menus' action lists. titles() turns a separator into
// "|", so one list comparison covers entries, order and separators together. The font menu test
// joins both sides by filtering the installed families again and comparing the menu with the
// result.
QStringList titles(const QList<QAction*>& actions)
{
    QStringList result;
    for (const QAction* action : actions)
        result << (action->isSeparator() ? QString("|") : action->text());
    return result;
}

}  // namespace

TEST(FontFamilyFilter, KeepsTheCommonFamiliesAndDropsTheOdd)
{
    // Near pairs show that the first word does not decide: Arial stays while Arial Black and Arial
    // Narrow go, and Lucida Console stays while Lucida Handwriting goes. With 17 names the limit
    // of 99 plays no part here.
    const QStringList families = {"Arial",          "Arial Black",          "Times New Roman", "Arial Narrow",
                                  "Calibri Light",  "Courier New",          "Book Antiqua",    "Comic Sans MS",
                                  "Microsoft Sans Serif", "Lucida Handwriting", "Trebuchet MS", "Webdings",
                                  "Lucida Console", "Segoe UI",             "DejaVu Sans Mono", "Foo Regular",
                                  "dejavu SANS"};
    EXPECT_EQ(SelectMenuFontFamilies(families, 99),
              QStringList({"Arial", "Times New Roman", "Courier New", "Comic Sans MS", "Trebuchet MS",
                           "Lucida Console", "Foo Regular", "dejavu SANS"}));
}

TEST(FontFamilyFilter, TakesAtMostTheGivenCountInListOrder)
{
    QStringList families;
    for (int i = 0; i < 150; ++i)
        families << QString("Sans %1").arg(i);
    const QStringList offered = SelectMenuFontFamilies(families, 99);
    // Stops here on a wrong size, because first() and last() need a list that is not empty. The
    // names count from 0, so 99 kept ones end at "Sans 98".
    ASSERT_EQ(offered.size(), 99);
    EXPECT_EQ(offered.first(), "Sans 0");
    EXPECT_EQ(offered.last(), "Sans 98");
    // When the filter drops every name the result is empty; there is no fallback family.
    EXPECT_TRUE(SelectMenuFontFamilies({"Webdings", "Segoe UI"}, 99).isEmpty());
}

TEST_F(MainWindowTest, MenuBarShowsFiveMenusInOrder)
{
    Construct();
    HDRMainWindow* window = Window();
    EXPECT_EQ(titles(window->menuBar()->actions()),
              QStringList({"Datei", "Bearbeiten", "Ansicht", "Extras", "Information"}));

    EXPECT_EQ(titles(window->fileMenu->actions()),
              QStringList({"Startseite", "|", "Video einladen...", "|", "Videoframe speichern...",
                           "Ergebnisbild extern öffnen", "Video speichern...", "|", "Beenden"}));
    EXPECT_EQ(titles(window->editMenu->actions()), QStringList({"Tonemapping/Post-Processing", "RAW-Entwicklung"}));
    // The neighbouring separators belong to the expected list: titles() reads each action whether
    // or not Qt would draw it.
    EXPECT_EQ(titles(window->viewMenu->actions()),
              QStringList({"Histogramm", "Interface ein/ausblenden", "|", "|",
                           "Styles... (StyleSheet free)", "Font...", "Fontsize...", "|",
                           "Rahmenfarbe: Graukarte", "|",
                           "Fenster zurücksetzen"}));
    EXPECT_EQ(window->viewMenu->actions().at(0), window->showHistogramMenuAct);
    EXPECT_EQ(titles(window->extrasMenu->actions()), QStringList({"|", "Einstellungen..."}));
    EXPECT_EQ(titles(window->infoMenu->actions()),
              QStringList({"Neutral Homepage", "Shortcut Window...", "|", "Updateprüfung",
                           "Über dieses Programm..."}));
    EXPECT_EQ(titles(window->styleMenu->actions()),
              QStringList({"StyleSheet free", "StyleSheet 1", "StyleSheet 2", "StyleSheet 3", "StyleSheet 4",
                           "StyleSheet 5", "StyleSheet 6", "StyleSheet 7"}));
    EXPECT_EQ(titles(window->fontSizeMenu->actions()),
              QStringList({"Fontsize 1", "Fontsize 2", "Fontsize 3", "Fontsize 4", "Fontsize 5"}));
    EXPECT_EQ(window->fontSizeMenu->icon().name(), "FontSize3");
    EXPECT_EQ(window->styleMenu->icon().name(), "StyleSheetFree");
    EXPECT_EQ(window->fontFamilyMenu->icon().name(), "FontFamilyMenu");
}

TEST_F(MainWindowTest, AddonActionsAreInNoShownMenu)
{
    Construct();
    HDRMainWindow* window = Window();
    EXPECT_EQ(titles(window->addonsMenu->actions()),
              QStringList({"Addon importieren", "Addon entfernen", "Addon Informationen"}));
    EXPECT_FALSE(window->menuBar()->actions().contains(window->addonsMenu->menuAction()));
    for (QAction* addon : {window->addonImportAct, window->addonRemoveAct, window->addonInfoAct}) {
        // associatedObjects() names everything the action was added to, so a toolbar or a second
        // menu holding it would fail here.
        for (QObject* user : addon->associatedObjects())
            EXPECT_EQ(user, window->addonsMenu);
    }
}

TEST_F(MainWindowTest, FontFamilyMenuOffersTheFilteredInstalledFamilies)
{
    Construct();
    HDRMainWindow* window = Window();
    // Computed from the fonts of the machine at hand, so the test does not depend on a certain
    // font being installed.
    const QStringList offered = SelectMenuFontFamilies(QFontDatabase::families(), 99);

    QStringList expected = {"Defaultfont", "|"};
    expected << offered;
    EXPECT_EQ(titles(window->fontFamilyMenu->actions()), expected);
    EXPECT_EQ(window->fontFamilyActs[0], window->fontFamilyResetAct);
    EXPECT_EQ(window->fontFamilyResetAct->icon().name(), "FontFamilyMenu_Reset");
    // Place 0 belongs to the reset entry and has no family name. The separator takes no place in
    // these arrays, so offered[0] sits at place 1, although it is the third action in the menu.
    EXPECT_TRUE(window->fontFamilyNames[0].isEmpty());
    for (int i = 0; i < offered.size(); ++i) {
        ASSERT_NE(window->fontFamilyActs[i + 1], nullptr);
        EXPECT_EQ(window->fontFamilyNames[i + 1], offered[i]);
        EXPECT_EQ(window->fontFamilyActs[i + 1]->icon().name(), "FontFamilyMenu_Entry");
        EXPECT_FALSE(window->fontFamilyActs[i + 1]->isCheckable());
    }
    // Unused places must be null: with 5 offered families, places 0 to 5 are filled and the check
    // starts at 6.
    for (int i = offered.size() + 1; i < HDRMainWindow::kFontFamilyPlaces; ++i)
        EXPECT_EQ(window->fontFamilyActs[i], nullptr);
}

// For a person to look at, under Xvfb: QUORVEL_SCREENSHOT_DIR=folder and
// --gtest_also_run_disabled_tests.
TEST_F(MainWindowTest, DISABLED_EditMenuScreenshot)
{
    // An empty folder would turn the save path below into "/edit_menu.png", at the root of the
    // file system.
    const QString folder = qEnvironmentVariable("QUORVEL_SCREENSHOT_DIR");
    ASSERT_FALSE(folder.isEmpty());
    Construct();
    HDRMainWindow* window = Window();
    window->rawDevelopmentAct->setEnabled(true);
    window->postProcessingAct->setEnabled(true);
    window->show();
    window->editMenu->popup(window->mapToGlobal(QPoint(60, 20)));
    // popup() returns at once, unlike exec(), so pending events have to run before the menu is
    // grabbed.
    QApplication::processEvents();
    window->editMenu->grab().save(folder + "/edit_menu.png");
    window->editMenu->hide();
}
