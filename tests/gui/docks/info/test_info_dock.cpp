// The info dock in a real main-window frame: the sizes of its dock areas
// with the constraint on and off, the start page without scroll bars, and a
// link click that reaches the desktop handler.

#include "engine/engine_init.h"
#include "gui/docks/info/info_dock.h"
#include "tests/gui/docks/info/desktop_url_catcher.h"

#include <QDesktopServices>
#include <QMainWindow>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Holds the dock in a real main window, which owns it as its parent, so the raw pointer needs no
// delete. The sizes measured come from that window's own layout.
class InfoDockTest : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_Init("", 2, 1920, 1080);
        window = std::make_unique<QMainWindow>();
        window->setCentralWidget(new QWidget());
        dock = new HDRInfoDockWidget("Informationen", window.get(), {});
        window->resize(1400, 900);
    }

    void Dock(Qt::DockWidgetArea area)
    {
        window->addDockWidget(area, dock);
        window->show();
        dock->show();
        // Sizes and click positions are only real once the window is on screen, so the tests wait
        // here before measuring.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    QTextBrowser* Browser() const { return dock->findChild<QTextBrowser*>(); }

    std::unique_ptr<QMainWindow> window;
    HDRInfoDockWidget* dock = nullptr;
};

TEST_F(InfoDockTest, ConstraintFollowsTheDockArea)
{
    Dock(Qt::BottomDockWidgetArea);
    // The constraint depends on the current area, so it is set after docking and again after the
    // move to the left. At the bottom it holds the height at 188 and leaves the width free; on the
    // left it holds the width at 282 and asks for a height of at least 200.
    dock->setSizeConstrained(true);
    // Lets the layout apply the new limits before the size is read.
    QApplication::processEvents();
    EXPECT_EQ(dock->height(), 188);
    EXPECT_EQ(dock->minimumWidth(), 1);

    window->addDockWidget(Qt::LeftDockWidgetArea, dock);
    dock->setSizeConstrained(true);
    QApplication::processEvents();
    EXPECT_EQ(dock->width(), 282);
    EXPECT_EQ(dock->minimumHeight(), 200);
    EXPECT_GE(dock->height(), 200);
    EXPECT_EQ(dock->maximumHeight(), QWIDGETSIZE_MAX);

    dock->setSizeConstrained(false);
    EXPECT_EQ(dock->minimumSize(), QSize(1, 1));
    EXPECT_EQ(dock->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_EQ(dock->sizeHint(), QSize(1, 1));
}

TEST_F(InfoDockTest, StartPageNeverShowsScrollBars)
{
    dock->SetStartPageMode(true);
    dock->setSizeConstrained(false);
    QString text;
    // Enough paragraphs to overflow downwards, each with a word that cannot wrap, to overflow
    // sideways as well.
    for (int n = 0; n < 300; ++n)
        text += "<p>Willkommen – eine lange Zeile mit sehr viel Text, die weit über den Rand hinaus "
                "reicht_und_sich_nicht_umbrechen_lässt_weil_sie_keine_Leerzeichen_hat_" +
                QString::number(n) + "</p>";
    dock->setHtml(text);
    Dock(Qt::LeftDockWidgetArea);
    window->resize(900, 500);
    QApplication::processEvents();

    EXPECT_FALSE(Browser()->verticalScrollBar()->isVisible());
    EXPECT_FALSE(Browser()->horizontalScrollBar()->isVisible());
    // Proves that there is more text than fits, so the vertical bar is hidden by the mode and not
    // for want of something to scroll.
    EXPECT_GT(Browser()->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(dock->getHtml(), text);
}

TEST_F(InfoDockTest, LinkClickGoesToTheDesktop)
{
    DesktopUrlCatcher catcher;
    dock->setHtml("<p>Mehr dazu in der <a href=\"https://127.0.0.1/hilfe\">Hilfe</a> und im "
                  "<a href=\"file:///tmp/handbuch.html\">Handbuch</a>.</p>");
    Dock(Qt::RightDockWidgetArea);

    for (const char* word : {"Hilfe", "Handbuch"}) {
        const QTextCursor found = Browser()->document()->find(word);
        ASSERT_FALSE(found.isNull());
        QTextCursor inside(Browser()->document());
        // Two characters into the word, so the thin cursor rectangle lies within the link and not
        // at its edge. cursorRect() is in viewport coordinates, which is why the viewport gets the
        // click.
        inside.setPosition(found.selectionStart() + 2);
        const QPoint point = Browser()->cursorRect(inside).center();
        QTest::mouseClick(Browser()->viewport(), Qt::LeftButton, {}, point);
    }
    ASSERT_EQ(catcher.opened.size(), 2);
    EXPECT_EQ(catcher.opened[0], QUrl("https://127.0.0.1/hilfe"));
    EXPECT_EQ(catcher.opened[1], QUrl("file:///tmp/handbuch.html"));
    // The browser must not follow a link itself: the page is still the one set above.
    EXPECT_TRUE(Browser()->toPlainText().contains("Handbuch"));
}

}  // namespace

// The catcher is declared in a header of this folder; its meta-object is built here.
#include "moc_desktop_url_catcher.cpp"
