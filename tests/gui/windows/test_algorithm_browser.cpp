// The variant browser on real widgets offscreen: the grid tables, the view
// size, removal and compression, the ways the dialog ends, the timer
// calibration and the shortcut group.

#include "app/shortcut_reader.h"
#include "engine/engine_init.h"
#include "gui/mainwindow/style_sheet.h"
#include "gui/windows/algorithm_browser.h"
#include "tests/support/test_support.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

// The browser is a member, so it is constructed before SetUp runs MP_Init for the same test. The
// picture buffers sit in the fixture too, which keeps the raw pointers given to SetVariantImage
// valid through the whole test body.
class AlgorithmBrowserTest : public testing::Test
{
protected:
    void SetUp() override { MP_Init("", 2, 800, 800); }

    // n landscape (or portrait) pictures of one grey each.
    void fill(int n, int width = 400, int height = 200)
    {
        // A second fill in one test releases the earlier buffers here, so the new pointers and the
        // new count have to be set afterwards.
        pictures.clear();
        // Three bytes per pixel. The greys run 20, 22, 24 and so on; they stay distinct up to
        // index 117 (254), and index 118 would wrap to 0.
        for (int i = 0; i < n; ++i)
            pictures.emplace_back(size_t(width) * height * 3, uint8_t(20 + 2 * i));
        for (int i = 0; i < n; ++i)
            browser.SetVariantImage(pictures[size_t(i)].data(), i, width, height);
        browser.SetVariantCount(n);
        QStringList names;
        for (int i = 0; i < n; ++i)
            names << QString("Variante %1").arg(i + 1);
        browser.SetVariantNames(names);
    }

    // The mouse over a fraction of the view, then one frame to find the
    // variant there.
    void hover(double fx, double fy)
    {
        const QSize view = browser.ViewSize();
        // The fractions are cut to whole pixels: on a 720 x 360 view (0.25, 0.5) becomes (180,
        // 180). Passing -1 for both gives (-720, -360), outside the view, and so stands for "over
        // no variant".
        browser.ScrollArea()->m_CurrentPos = QPoint(int(fx * view.width()), int(fy * view.height()));
        browser.calcView();
    }

    // The caption is compared exactly, so the German texts in the tests must match the dialog's.
    // The result is null when no button carries the text.
    QPushButton* button(const QString& text) const
    {
        for (QPushButton* b : browser.findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }

    HDRAlgorithmBrowser browser{nullptr};
    std::vector<std::vector<uint8_t>> pictures;
};

TEST_F(AlgorithmBrowserTest, GridTablesAndViewSize)
{
    // 90 % of the screen's width, half as high: 720 x 360 on 800 x 800.
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // The expectation follows Qt's primary screen, not the 800 x 800 given to MP_Init, and cuts
    // the float products to int.
    EXPECT_EQ(browser.ViewSize(), QSize(int(screen.width() * 0.9f), int(screen.width() * 0.9f * 0.5f)));
    struct Case {
        int visible;
        bool portrait;
        int columns;
        int rows;
    };
    // The cases sit at the edges of the table: 171 just fills 19 x 9, so 172 moves on to 20 x 9 =
    // 180 cells, and 181 needs 21 x 10. The same 13 variants lie as 5 x 3 in landscape but as 7 x
    // 2 in portrait, and a count of zero still gives one cell.
    const Case cases[] = {{181, false, 21, 10}, {171, false, 19, 9}, {172, false, 20, 9}, {13, true, 7, 2},
                          {13, false, 5, 3},    {0, false, 1, 1},    {512, true, 42, 13}, {512, false, 32, 16}};
    for (const Case& c : cases) {
        // No case expects zero, so a result that is never written through the pointers fails the
        // comparison.
        int columns = 0;
        int rows = 0;
        HDRAlgorithmBrowser::GridForCount(c.visible, c.portrait, &columns, &rows);
        EXPECT_EQ(columns, c.columns) << c.visible;
        EXPECT_EQ(rows, c.rows) << c.visible;
    }
    // The first picture decides the orientation.
    fill(13, 60, 80);
    // Columns and Rows are read after a frame. The 60 x 80 pictures are portrait, so the 13
    // variants must give the 7 x 2 of the table, not 5 x 3.
    browser.calcView();
    EXPECT_EQ(browser.Columns(), 7);
    EXPECT_EQ(browser.Rows(), 2);
}

TEST_F(AlgorithmBrowserTest, NoVariantsDrawOnlyTheBackground)
{
    browser.SetVariantCount(0);
    browser.calcView();
    const QImage frame = browser.ViewLabel()->pixmap().toImage();
    ASSERT_EQ(frame.size(), browser.ViewSize());
    // The corner pixel is the reference for the rest. Only every seventh pixel in both directions
    // is compared, about 5,400 on a 720 x 360 view, and the first difference ends the test.
    const QRgb background = frame.pixel(0, 0);
    for (int y = 0; y < frame.height(); y += 7)
        for (int x = 0; x < frame.width(); x += 7)
            ASSERT_EQ(frame.pixel(x, y), background) << x << "," << y;
}

TEST_F(AlgorithmBrowserTest, DeleteMarksRestoresAndKeepsTheLastVariant)
{
    fill(1);
    hover(0.5, 0.5);
    ASSERT_EQ(browser.HoveredVariant(), 0);
    // The only variant must not be marked, so its presence stays at exactly 100.
    browser.shortcutDelete();
    EXPECT_EQ(browser.Presence(0), 100.0f);

    fill(2);
    hover(0.25, 0.5);  // centre of the first of two cells
    ASSERT_EQ(browser.HoveredVariant(), 0);
    EXPECT_FALSE(button("Komprimieren")->isEnabled());
    browser.shortcutDelete();
    // A mark is a presence just under 100. The variant still counts as present, and compression
    // can tell it from the unmarked ones.
    EXPECT_FLOAT_EQ(browser.Presence(0), 99.999f);
    // The button is checked only after another frame, because the mark was set outside calcView.
    browser.calcView();
    EXPECT_TRUE(button("Komprimieren")->isEnabled());
    // The same shortcut on a marked variant takes the mark back, and the presence is exactly 100
    // again.
    browser.shortcutDelete();
    EXPECT_EQ(browser.Presence(0), 100.0f);

    // Over no variant nothing happens.
    hover(-1, -1);
    browser.shortcutDelete();
    EXPECT_EQ(browser.Presence(0), 100.0f);
}

TEST_F(AlgorithmBrowserTest, CompressRemovesMarkedVariantsAndResetBringsThemBack)
{
    fill(3);
    // The reference is deliberately the variant that gets removed, so that compression has to move
    // it.
    browser.m_iReferenceImage = 0;
    browser.compressClicked();  // disabled: nothing marked
    EXPECT_EQ(browser.CountVisibleVariants(), 3);
    hover(0.25, 0.25);  // first cell of the 2 x 2 grid
    ASSERT_EQ(browser.HoveredVariant(), 0);
    browser.shortcutDelete();
    browser.calcView();
    browser.compressClicked();
    // The reference has already moved to the next remaining variant, before any further frame has
    // run.
    EXPECT_EQ(browser.m_iReferenceImage, 1);
    // Removal is spread over frames, so the test runs 80 of them before it counts. With two
    // variants left the grid is 2 columns wide and, as no marks remain, the button is disabled
    // again.
    for (int frame = 0; frame < 80; ++frame)
        browser.calcView();
    EXPECT_EQ(browser.CountVisibleVariants(), 2);
    EXPECT_EQ(browser.Columns(), 2);
    EXPECT_FALSE(button("Komprimieren")->isEnabled());
    button("Zurücksetzen")->click();
    // Reset takes effect at once: no frame runs between the click and this count.
    EXPECT_EQ(browser.CountVisibleVariants(), 3);
}

// One browser is shown four times and ended in four ways. The result tells them apart: -1 for
// Escape or closing, the variant's index for a double click on it, and -2 for a project reset.
TEST_F(AlgorithmBrowserTest, EndingTheDialog)
{
    fill(2);
    browser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
    EXPECT_GT(browser.TimerInterval(), 0);
    // With the mouse over no variant a double click has nothing to choose, so the dialog must stay
    // open.
    hover(-1, -1);
    browser.doubleClick();
    EXPECT_TRUE(browser.isVisible());
    QTest::keyClick(&browser, Qt::Key_Escape);
    EXPECT_FALSE(browser.isVisible());
    EXPECT_EQ(browser.m_iChosenImage, -1);
    EXPECT_EQ(browser.TimerInterval(), 0);  // the timer went with the dialog

    browser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
    browser.close();
    EXPECT_EQ(browser.m_iChosenImage, -1);

    browser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
    // Centre of the second of two cells, hence index 1 below.
    hover(0.75, 0.5);
    browser.doubleClick();
    EXPECT_FALSE(browser.isVisible());
    EXPECT_EQ(browser.m_iChosenImage, 1);

    browser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
    browser.CancelForProjectReset();
    EXPECT_FALSE(browser.isVisible());
    EXPECT_EQ(browser.m_iChosenImage, -2);
}

TEST_F(AlgorithmBrowserTest, PlaceholdersCannotBeHoveredOrChosen)
{
    fill(2);
    // A null picture turns variant 0 into a placeholder while the count stays 2, so its cell still
    // exists under the mouse.
    browser.SetVariantImage(nullptr, 0, 400, 200);
    hover(0.25, 0.5);
    EXPECT_EQ(browser.HoveredVariant(), -1);
    // With no hovered variant the select shortcut leaves the choice at -1.
    browser.shortcutSelect();
    EXPECT_EQ(browser.m_iChosenImage, -1);
}

TEST_F(AlgorithmBrowserTest, FrameTimesSnapToTimerIntervals)
{
    // Each mean frame time in milliseconds maps to a longer interval, which leaves slack between
    // frames: 20 ms gives 33, not 16, and 40 ms gives 66, not 50.
    const std::pair<float, int> cases[] = {{10.0f, 16}, {20.0f, 33}, {30.0f, 50}, {40.0f, 66}, {50.0f, 100}};
    for (const auto& [mean, interval] : cases)
        EXPECT_EQ(HDRAlgorithmBrowser::TimerIntervalForFrameTime(mean), interval) << mean;
}

TEST_F(AlgorithmBrowserTest, ShortcutGroupCreatesOnlyConfiguredKeys)
{
    const QString path = testsupport::tempDir() + "/browser_shortcuts.ini";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The empty zoomIn value must count as not configured, so that only the delete key produces a
    // shortcut.
    file.write("[HDRAlgorithmBrowser]\ndelete=Del\nzoomIn=\n");
    file.close();
    // A null reader is allowed and creates nothing.
    browser.CreateShortcuts(nullptr);
    EXPECT_TRUE(browser.findChildren<QShortcut*>().isEmpty());
    // The file is closed before the reader opens it, so its contents are on disk by then.
    CShortcutReader reader(path);
    browser.CreateShortcuts(&reader);
    const QList<QShortcut*> shortcuts = browser.findChildren<QShortcut*>();
    ASSERT_EQ(shortcuts.size(), 1);
    EXPECT_EQ(shortcuts[0]->key(), QKeySequence(Qt::Key_Delete));

    fill(2);
    hover(0.25, 0.5);
    // Emitting the signal tests the connection to the delete action without depending on window
    // focus or key delivery.
    emit shortcuts[0]->activated();
    EXPECT_FLOAT_EQ(browser.Presence(0), 99.999f);
}

// Looked at by hand: xvfb-run ... --gtest_also_run_disabled_tests with
// QUORVEL_SCREENSHOTS set to a folder.
TEST_F(AlgorithmBrowserTest, DISABLED_Screenshot)
{
    const QString folder = qEnvironmentVariable("QUORVEL_SCREENSHOTS");
    std::vector<std::vector<uint8_t>> rgb;
    for (int i = 0; i < 40; ++i) {
        std::vector<uint8_t> picture(size_t(320) * 180 * 3);
        for (int y = 0; y < 180; ++y)
            for (int x = 0; x < 320; ++x) {
                // Rows follow each other without padding, three bytes per pixel. Red grows with x
                // and green with y, while blue marks the variant and reaches 39 * 6 = 234 at most,
                // so nothing wraps.
                uint8_t* p = &picture[(size_t(y) * 320 + x) * 3];
                p[0] = uint8_t(x * 255 / 320);
                p[1] = uint8_t(y * 255 / 180);
                p[2] = uint8_t(i * 6);
            }
        rgb.push_back(std::move(picture));
    }
    QStringList names;
    for (int i = 0; i < 40; ++i) {
        browser.SetVariantImage(rgb[size_t(i)].data(), i, 320, 180);
        names << QString("Variante %1").arg(i + 1);
    }
    browser.SetVariantCount(40);
    browser.SetVariantNames(names);
    browser.m_iReferenceImage = 3;
    browser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
    browser.ScrollArea()->m_CurrentPos = QPoint(200, 100);
    // Enough frames for the movement towards the hovered variant to settle before the picture is
    // taken.
    for (int frame = 0; frame < 120; ++frame)
        browser.calcView();
    browser.grab().save(folder + "/variant_browser.png");
}

}  // namespace

// The buttons keep their size unless their text needs more under the
// program's style sheet: "Browser schließen" does.
TEST(AlgorithmBrowserButtons, FitTheirTexts)
{
    for (int screenWidth : {1920, 3840}) {
        SCOPED_TRACE(screenWidth);
        // The planned button size depends on this width, so the engine is set up before the
        // browser is constructed.
        MP_Init("", 2, screenWidth, 1080);
        QWidget styled;
        // Qt passes a parent's style sheet on to its children, so the sheet is in force when the
        // browser builds its buttons.
        ApplyStyleSheetFromCSS(&styled);
        HDRAlgorithmBrowser browser(&styled);
        // Width is a lower bound that a long caption may exceed, while height must match exactly.
        const QSize planned = screenWidth >= 3840 ? QSize(156, 42) : QSize(106, 34);
        int buttons = 0;
        for (const QPushButton* button : browser.findChildren<QPushButton*>()) {
            ++buttons;
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
            EXPECT_GE(button->width(), planned.width());
            EXPECT_EQ(button->height(), planned.height());
        }
        // Without the count, a search that found no buttons would pass the loop unnoticed.
        EXPECT_EQ(buttons, 3);
    }
}
