// The two tool bars: properties, the start and loaded contents, sizes by
// screen class.

#include "tests/gui/mainwindow/main_window_fixture.h"

#include <QAction>
#include <QPushButton>
#include <QToolBar>
#include <QWidgetAction>

namespace {

// The bar's entries: "|" for a separator, "logo" for the logo button, else
// the action's text.
QStringList entries(const HDRMainWindow* window)
{
    QStringList result;
    // The order of the checks matters: a separator is caught first, then an action that carries a
    // widget. The logo is told apart by pointer, and a foreign widget yields "widget", which makes
    // a comparison with an expected list fail.
    for (QAction* action : window->toolBar->actions()) {
        if (action->isSeparator())
            result << "|";
        else if (auto* widget = qobject_cast<QWidgetAction*>(action); widget && widget->defaultWidget())
            result << (widget->defaultWidget() == window->logoButton ? "logo" : "widget");
        else
            result << action->text();
    }
    return result;
}

}  // namespace

TEST_F(MainWindowTest, ToolBarsHaveTheirProperties)
{
    Construct();
    HDRMainWindow* window = Window();
    struct SBar {
        QToolBar* bar;
        const char* name;
        const char* title;
    };
    for (const SBar& b : {SBar{window->toolBar, "toolBar", "Werkzeugleiste"},
                          SBar{window->toolBarImage, "toolBarImage", "Bildfunktionen"}}) {
        // QMainWindow's saveState() and restoreState() identify a tool bar by its object name.
        EXPECT_EQ(b.bar->objectName(), b.name);
        EXPECT_EQ(b.bar->windowTitle(), b.title);
        EXPECT_EQ(b.bar->orientation(), Qt::Horizontal);
        EXPECT_EQ(b.bar->toolButtonStyle(), Qt::ToolButtonIconOnly);
        EXPECT_EQ(b.bar->iconSize(), QSize(38, 38));
        // With this action disabled, the user cannot hide the bar from the main window's context
        // menu.
        EXPECT_FALSE(b.bar->toggleViewAction()->isEnabled());
        EXPECT_EQ(b.bar->allowedAreas(), Qt::TopToolBarArea | Qt::BottomToolBarArea);
        EXPECT_EQ(window->toolBarArea(b.bar), Qt::TopToolBarArea);
    }
    // isHidden() reads the bar's own state, so this holds even while the window itself is not
    // shown.
    EXPECT_FALSE(window->toolBar->isHidden());
}

TEST_F(MainWindowTest, ToolBarIconsFollowTheScreenClass)
{
    // The two widths sit on either side of the step: 3839 still gives 38 pixel icons, 3840 gives
    // 46. The logo button changes only its height and stays 68 wide.
    for (const auto& [width, icon, logo] : {std::tuple{3839, 38, 38}, std::tuple{3840, 46, 46}}) {
        // The screen size is set before the window is built, as its sizes are read right after
        // construction.
        MP_Init("", 2, width, 2160);
        Construct();
        EXPECT_EQ(Window()->toolBar->iconSize(), QSize(icon, icon)) << width;
        EXPECT_EQ(Window()->toolBarImage->iconSize(), QSize(icon, icon)) << width;
        EXPECT_EQ(Window()->logoButton->size(), QSize(68, logo)) << width;
    }
    // Leaves the engine at 1920 x 1080 instead of the last case's 3840 pixel width.
    MP_Init("", 2, 1920, 1080);
}

TEST_F(MainWindowTest, StartAndLoadedContentsNeverDuplicate)
{
    Construct();
    HDRMainWindow* window = Window();
    const QStringList start = {"logo", "|", "Video einladen..."};
    EXPECT_EQ(entries(window), start);
    EXPECT_EQ(window->toolBar->actions().at(2), window->loadVideoAct);
    EXPECT_FALSE(window->logoButton->isHidden());

    const QStringList still = {"Startseite", "|", "Tonemapping/Post-Processing", "|", "Videoframe speichern...",
                               "|", "Ergebnisbild extern öffnen", "|", "Histogramm"};
    QStringList video = still;
    // Index 5 is the separator behind "Videoframe speichern...", so the new entry stands directly
    // after that one, with no separator between them.
    video.insert(5, "Video speichern...");

    // Entries left over from one switch would show up in the lists of the next call or round.
    for (int round = 0; round < 3; ++round) {
        window->saveResultVideoAct->setEnabled(false);
        window->SetToolBarByMode(true);
        EXPECT_EQ(entries(window), still) << round;
        EXPECT_TRUE(window->logoButton->isHidden()) << round;

        // The action's enabled state decides whether the entry is listed, and it is set before the
        // call that fills the bar. This second call meets a bar that already has the loaded
        // contents, so it must replace them, not append.
        window->saveResultVideoAct->setEnabled(true);
        window->SetToolBarByMode(true);
        EXPECT_EQ(entries(window), video) << round;
        EXPECT_EQ(window->toolBar->actions().last(), window->showHistogramAct);

        window->SetToolBarByMode(false);
        EXPECT_EQ(entries(window), start) << round;
        EXPECT_FALSE(window->logoButton->isHidden()) << round;
    }
    // After nine switches one push button is left under the bar. A button created anew on each
    // switch would be counted here even if its action had been removed.
    EXPECT_EQ(window->toolBar->findChildren<QPushButton*>().size(), 1);
}
