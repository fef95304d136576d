// The dock base (width by screen class, active title and help) and the
// tool-window base (help column handed over with the main window's info dock,
// centring on the main window).

#include "tests/gui/mainwindow/main_window_fixture.h"

#include "engine/settings.h"
#include "gui/docks/info/info_dock.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/options/options_window.h"

#include <QAction>
#include <QLayout>
#include <QScrollArea>
#include <QTextBrowser>

namespace {

// Checks how wide a dock becomes on different screens, how the active dock is marked, and how help
// text moves between the info dock and a tool window. PlainDock is a small dock that opens up the
// content widget for measuring. The other tests use the real docks and the options window of a
// constructed main window, where show() takes the help over and reject() gives it back.
class PlainDock : public HDRDockWidget
{
public:
    PlainDock() : HDRDockWidget("Dock", nullptr, {}) {}
    void getInfoText(QString& text) override { text = "help"; }
    QWidget* Content() const { return m_pContentWidget; }
};

}  // namespace

TEST(DockWidget, WidthFollowsTheScreenClass)
{
    // 2559 and 2560 sit on either side of a width step. In each row the dock is 10 pixels wider
    // than its content, as in 332 and 322.
    const struct {
        int screen, dock, content;
    } cases[] = {{1920, 332, 322}, {2559, 332, 322}, {2560, 382, 372}, {3840, 432, 422}};
    for (const auto& c : cases) {
        // The screen width must be set before the dock is built, so each pass makes a new dock.
        MP_InitSettings(2, c.screen, 1080);
        PlainDock dock;
        EXPECT_EQ(dock.width(), c.dock) << c.screen;
        EXPECT_EQ(dock.Content()->width(), c.content) << c.screen;
        EXPECT_EQ(qobject_cast<QScrollArea*>(dock.widget())->widget(), dock.Content());
        EXPECT_FALSE(dock.features() & QDockWidget::DockWidgetClosable);
    }
    // The settings outlive this test, so the usual width is put back for those that follow.
    MP_InitSettings(2, 1920, 1080);
}

TEST_F(MainWindowTest, ActiveDockMarksItsTitleAndShowsItsHelp)
{
    Construct();
    HDRPresetsDockWidget* dock = Window()->m_pPresetsDockWidget;
    dock->setActive(true);
    EXPECT_EQ(dock->windowTitle(), ">> Voreinstellungen <<");
    QString help;
    dock->getInfoText(help);
    EXPECT_EQ(Window()->m_pInfoDockWidget->getHtml(), help);
    dock->setActive(false);
    EXPECT_EQ(dock->windowTitle(), "Voreinstellungen");
}

TEST_F(MainWindowTest, ToolWindowTakesTheInfoDocksRoleAndGivesItBack)
{
    Construct();
    HDRMainWindow* window = Window();
    window->setGeometry(300, 200, 1400, 800);
    window->show();
    window->showInfoAct->setEnabled(true);
    window->showInfoAct->setChecked(true);
    // The slot is called directly because setChecked() does not emit triggered().
    window->showInfoClicked();
    // A text that can be recognised when the dock gets its page back.
    window->m_pInfoDockWidget->setHtml("dock help");
    HDROptionsWindow* options = window->m_pOptionsWindow;

    options->show();
    EXPECT_TRUE(options->InfoBrowser()->isVisible());
    // The options window puts its own help into the dock before the hand-over.
    EXPECT_TRUE(options->InfoBrowser()->toPlainText().contains("ToolTips"));
    EXPECT_FALSE(window->m_pInfoDockWidget->isVisible());
    const QPoint centre = window->geometry().center();
    // Sums the horizontal and vertical distance, so a rounding error of one pixel each way still
    // passes.
    EXPECT_LE((options->frameGeometry().center() - centre).manhattanLength(), 2);
    const int withHelp = options->width();

    options->reject();
    EXPECT_TRUE(window->m_pInfoDockWidget->isVisible());
    // The page from before the hand-over must return, not the help of the options window.
    EXPECT_EQ(window->m_pInfoDockWidget->getHtml(), "dock help");
    EXPECT_TRUE(window->showInfoAct->isChecked());

    window->showInfoAct->setChecked(false);
    options->show();
    EXPECT_FALSE(options->InfoBrowser()->isVisible());
    // The browser's 300 pixels, and the spacing before the emptied column.
    EXPECT_GE(withHelp - options->width(), 300);
    // With a spacing of 6, for example, a difference of 300 to 306 pixels passes.
    EXPECT_LE(withHelp - options->width(), 300 + options->layout()->spacing());
    options->reject();
    EXPECT_FALSE(window->m_pInfoDockWidget->isVisible());
}
