/*
 * Checks how the crop rectangle answers to mouse drags, aspect presets and keys. The tests run in
 * a shown window, send events to the label or window, and then read the rectangle's edges back in
 * label pixels. The expected numbers hold for the fixture's fixed label size and its 600 x 400
 * picture, so a change to either shifts them all.
 */
#include "crop_window_fixture.h"

#include "app/shortcut_reader.h"
#include "gui/tools/crop/crop_bottom_controls.h"
#include "tests/support/test_support.h"

#include <QFile>
#include <QPushButton>
#include <QTest>

using namespace croptest;

namespace {

// One drag: the settings made before it, the handle to grab, the label position where it is
// released, and the edges expected before and after.
struct SDragCase {
    const char* name;
    int preset;
    bool symmetric;
    int handle;
    QPoint to;
    std::vector<int> initial;  // left, top, right, bottom before the drag
    std::vector<int> expected;
};

}  // namespace

// Worked by hand on the image at 58..957 x 8..607 (899 x 599), minimum
// extent 52 pixels.
TEST_F(CropWindowTest, DragTable)
{
    // The simple rows follow from the image's edges. The minimum width stops the left edge at 957
    // - 52 = 905. A symmetric drag from 58 to 158 moves 100 pixels, so the right edge goes to 957
    // - 100 = 857. In the 1:1 row the right edge moves in by 50, from 807 to 757, and the other
    // three follow by 50.
    const std::vector<int> whole{58, 8, 957, 607};
    const SDragCase kCases[] = {
        {"right edge in", 0, false, CCropSelection::eRIGHT, {800, 307}, whole, {58, 8, 800, 607}},
        {"right edge past the image stops on its last column", 0, false, CCropSelection::eRIGHT, {3000, 307}, whole,
         whole},
        {"left edge stops at the minimum width", 0, false, CCropSelection::eLEFT, {950, 307}, whole,
         {905, 8, 957, 607}},
        {"corner moves two edges", 0, false, CCropSelection::eTOP_LEFT, {100, 50}, whole, {100, 50, 957, 607}},
        {"symmetric drag mirrors the opposite edge", 0, true, CCropSelection::eLEFT, {158, 307}, whole,
         {158, 8, 857, 607}},
        // 16:9 fitted: 899 x 505.7 centred; the right edge drags the height
        // with it about the centre and then follows the height it got.
        {"16:9 right edge", 64, false, CCropSelection::eRIGHT, {857, 307}, {58, 55, 957, 560}, {58, 83, 860, 533}},
        // 1:1 symmetric: the ranges narrow to the square, the left edge mirrors.
        {"1:1 symmetric right edge", 2, true, CCropSelection::eRIGHT, {757, 307}, {208, 8, 807, 607},
         {258, 58, 757, 558}},
    };
    for (const SDragCase& c : kCases) {
        // Show() runs anew for each case on the same window; the check of c.initial proves that no
        // crop is left over from the case before.
        run(CCropWindow::eCWM_EXPOSURE_SERIES, [&] {
            m_window->m_sCropData.bSymmetric = c.symmetric;
            m_window->SetAspect(c.preset);
            EXPECT_EQ(edges(selection()->CropRect()), c.initial) << c.name;
            drag(label(), handle(c.handle), c.to);
            EXPECT_EQ(edges(selection()->CropRect()), c.expected) << c.name;
        });
    }
}

TEST_F(CropWindowTest, PresetsThatCountAsAChange)
{
    run(CCropWindow::eCWM_EXPOSURE_SERIES, [&] {
        // Preset 1 is the picture's own ratio, so the fitted crop is still the whole image and
        // there is nothing to apply. 16:9 cuts the height and does count.
        m_window->SetAspect(1);
        EXPECT_FALSE(selection()->IsChanged());
        EXPECT_FALSE(m_window->m_pBottomControls->m_pApplyButton->isEnabled());
        m_window->SetAspect(64);
        EXPECT_TRUE(selection()->IsChanged());
        EXPECT_TRUE(m_window->m_pBottomControls->m_pApplyButton->isEnabled());
        // With a ratio only the edge handles show.
        EXPECT_FALSE(selection()->Handle(CCropSelection::eTOP_LEFT)->m_bVisible);
        EXPECT_TRUE(selection()->Handle(CCropSelection::eRIGHT)->m_bVisible);
    });
}

TEST_F(CropWindowTest, KeysMoveTheCropAndDoubleClickOutsideDoesNothing)
{
    const QString path = testsupport::tempDir() + "/shortcuts.ini";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[CropWindow]\nmoveLeft=Left\nmoveRight=Right\nmoveUp=Up\nmoveDown=Down\n");
    // Closing writes the buffered text to disk before the reader opens the file.
    file.close();
    CShortcutReader reader(path);
    m_window->InitShortcuts(reader);

    run(CCropWindow::eCWM_EXPOSURE_SERIES, [&] {
        drag(label(), handle(CCropSelection::eRIGHT), QPoint(800, 307));
        m_window->activateWindow();
        // Shortcuts fire in the active window, so the keys must wait for it. If this fails, the
        // assertion leaves just the body, and run() still closes the window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        // The file names the bare arrow keys, yet the modifiers work too: with Ctrl one press
        // moves 10 pixels, from 58..800 to 68..810.
        QTest::keyClick(m_window.get(), Qt::Key_Right, Qt::ControlModifier);
        EXPECT_EQ(edges(selection()->CropRect()), (std::vector<int>{68, 8, 810, 607}));
        QTest::keyClick(m_window.get(), Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(m_window.get(), Qt::Key_Left);
        // The Shift step and the plain step together take the crop 6 pixels back, from 68 to 62.
        EXPECT_EQ(edges(selection()->CropRect()), (std::vector<int>{62, 8, 804, 607}));
        // Twenty steps would be 200 pixels, but just 957 - 804 = 153 are free. The crop stops at
        // the image's edge and keeps its width of 742: 62 + 153 = 215.
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(m_window.get(), Qt::Key_Right, Qt::ControlModifier);
        EXPECT_EQ(edges(selection()->CropRect()), (std::vector<int>{215, 8, 957, 607}));

        // Column 100 is on the image but left of the crop, which starts at 215.
        sendMouse(label(), QEvent::MouseButtonDblClick, QPoint(100, 300), Qt::LeftButton, Qt::LeftButton);
        EXPECT_EQ(edges(selection()->CropRect()), (std::vector<int>{215, 8, 957, 607}));
        EXPECT_TRUE(selection()->IsChanged());
    });
}
