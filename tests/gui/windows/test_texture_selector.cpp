// The texture selector on slots filled by the test: grid layouts, the frame
// of the current texture, empty slots, and the answers without a click.

#include "engine/engine_init.h"
#include "engine/texture_store.h"
#include "gui/mainwindow/style_tokens.h"
#include "gui/windows/texture_selector.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

constexpr int kFirstSlot = 1000;

// Slider, selector and the filled slots are set up anew for each test, so a test may change the
// slider's range without putting it back.
class TextureSelectorTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { MP_Init("", 2, 1920, 1080); }

    void SetUp() override
    {
        // Eleven grey textures in slots 1000..1010 with slot 1004 left empty.
        for (int i = 0; i <= 10; ++i) {
            // Freed before the skip, so slot 1004 is empty even if something was left in it.
            MP_FreeTexture(kFirstSlot + i);
            if (i == 4)
                continue;
            // 6 bytes per pixel are three 16-bit channels, which is why the fill loop below runs
            // over 16 * 16 * 3 values. The largest grey is 3000 * 10 = 30000 and fits the type.
            MP_AllocTexture(kFirstSlot + i, 16, 16, 6, 0);
            auto* data = static_cast<uint16_t*>(MP_GetTextureData(kFirstSlot + i));
            for (int p = 0; p < 16 * 16 * 3; ++p)
                data[p] = static_cast<uint16_t>(3000 * i);
        }
        // Ten slots, 1000 to 1009, with 1002 as the current one. Tests that need the eleventh slot
        // raise the maximum.
        m_slider.setRange(kFirstSlot, kFirstSlot + 9);
        m_slider.setValue(kFirstSlot + 2);
    }
    void TearDown() override
    {
        for (int i = 0; i <= 10; ++i)
            MP_FreeTexture(kFirstSlot + i);
    }

    // Select with the body run once the dialog is up; a dialog the body
    // leaves open is closed.
    int run(const std::function<void()>& body)
    {
        bool ran = false;
        // Select returns only when the dialog is done, so the body has to run from the event loop
        // inside it. The timer polls every 5 ms until the dialog is visible.
        QTimer timer;
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (ran || !m_selector.isVisible())
                return;
            // Set before the body runs: a body that processes events itself would otherwise be
            // entered again by the next tick.
            ran = true;
            body();
            if (m_selector.isVisible())
                m_selector.close();
        });
        timer.start();
        const int result = m_selector.Select(&m_slider);
        // Fails when Select came back without the dialog ever being seen, as the checks in the
        // body would then be skipped silently.
        EXPECT_TRUE(ran);
        return result;
    }

    QSlider m_slider;
    CTextureSelector m_selector{nullptr};
};

TEST_F(TextureSelectorTest, TheRangePicksTheGridAndAClickReturnsItsTexture)
{
    struct SCase {
        int maximum;
        int layout;
        int columns;
        int rows;
    };
    // Ten slots take the 5 x 2 grid, eleven the 4 x 3 grid. The thumbnail sizes are min(258, 368)
    // = 258 and min(326, 242) = 242.
    for (const SCase& c : {SCase{kFirstSlot + 9, 4, 5, 2}, SCase{kFirstSlot + 10, 5, 4, 3}}) {
        m_slider.setMaximum(c.maximum);
        const int chosen = run([&] {
            EXPECT_EQ(m_selector.LayoutIndex(), c.layout);
            const STextureGridLayout& layout = m_selector.Layout(c.layout);
            EXPECT_EQ(layout.iColumns, c.columns);
            EXPECT_EQ(layout.iRows, c.rows);
            // 70 % of 1920 x 1080: 1344 / columns - 10 against 756 / rows - 10.
            EXPECT_EQ(layout.iThumbnailSize, std::min(1344 / c.columns - 10, 756 / c.rows - 10));
            int shown = 0;
            int enabled = 0;
            for (int i = 0; i < CTextureSelector::kButtonCount; ++i) {
                QPushButton* b = m_selector.Button(i);
                shown += b->isVisible() ? 1 : 0;
                enabled += b->isEnabled() ? 1 : 0;
                // Button indices count in rows of ten whatever the grid, while slots follow the
                // grid's columns. With 4 columns, button 21 is row 2, column 1, thus slot 1000 + 2
                // * 4 + 1 = 1009.
                if (b->isEnabled())
                    EXPECT_EQ(m_selector.ButtonGroup()->id(b), kFirstSlot + (i / 10) * c.columns + i % 10);
                else
                    EXPECT_EQ(m_selector.ButtonGroup()->id(b), -1) << i;
            }
            EXPECT_EQ(shown, c.columns * c.rows);
            // The empty slot and, for the 4 x 3 grid, the twelfth button.
            EXPECT_EQ(enabled, c.maximum - kFirstSlot);
            // In the 5 x 2 grid this is the empty slot 1004. In the 4 x 3 grid it is a fifth
            // column that is not used, and slot 1004 sits on button 10.
            EXPECT_FALSE(m_selector.Button(4)->isEnabled());
            EXPECT_TRUE(m_selector.Button(4)->icon().isNull());
            // Centred on the screen.
            EXPECT_NEAR(m_selector.geometry().center().x(), 960, 2);
            EXPECT_NEAR(m_selector.geometry().center().y(), 540, 2);
            m_selector.Button(1)->click();
        });
        EXPECT_EQ(chosen, kFirstSlot + 1);
    }
}

TEST_F(TextureSelectorTest, OnlyTheCurrentThumbnailIsFramed)
{
    run([&] {
        const int s = m_selector.Layout(m_selector.LayoutIndex()).iThumbnailSize;
        // The token expands to hexadecimal digits. A failed ASSERT leaves just this lambda; run
        // then closes the dialog.
        bool ok = false;
        const QColor selection = QColor::fromRgb(ExpandStyleTokens("STYLE_SELECTCOLOR").toUInt(&ok, 16));
        ASSERT_TRUE(ok);
        const QColor dark(46, 46, 46);
        // Button 2 is the slider's 1002, buttons 1 and 3 are its unframed neighbours.
        for (int i : {1, 2, 3}) {
            const QImage thumb = m_selector.Button(i)->icon().pixmap(s, s).toImage();
            ASSERT_EQ(thumb.width(), s);
            const bool current = i == 2;
            // From the outside inwards: two rings in the selection colour, then a dark one. Each
            // is probed at two opposite corners and at the middle of the top edge.
            const QColor expected[3] = {selection, selection, dark};
            for (int ring = 0; ring < 3; ++ring) {
                for (const QPoint p : {QPoint(ring, ring), QPoint(s - 1 - ring, s - 1 - ring), QPoint(s / 2, ring)}) {
                    if (current)
                        EXPECT_EQ(QColor(thumb.pixel(p)), expected[ring]) << ring;
                    else
                        EXPECT_NE(QColor(thumb.pixel(p)), expected[ring]) << i << " " << ring;
                }
            }
            EXPECT_NE(QColor(thumb.pixel(3, 3)), selection);
        }
    });
}

TEST_F(TextureSelectorTest, NoClickOrNoRangeReturnsTheSlidersValue)
{
    // The empty body makes run close the dialog without a choice.
    EXPECT_EQ(run([] {}), kFirstSlot + 2);
    m_slider.setRange(-5, 10);
    m_slider.setValue(-3);
    bool shown = false;
    // Would fire inside the dialog's event loop if one opened. Otherwise processEvents below gives
    // it its turn while the captured variable still exists.
    QTimer::singleShot(0, [&] { shown = m_selector.isVisible(); });
    EXPECT_EQ(m_selector.Select(&m_slider), -3);
    QApplication::processEvents();
    EXPECT_FALSE(shown);
}

// For a person to look at, under Xvfb: TEXTURE_SCREENSHOT_DIR=folder and
// --gtest_also_run_disabled_tests.
TEST_F(TextureSelectorTest, DISABLED_Screenshot)
{
    const QString folder = qEnvironmentVariable("TEXTURE_SCREENSHOT_DIR");
    ASSERT_FALSE(folder.isEmpty());
    m_slider.setMaximum(kFirstSlot + 10);
    run([&] {
        QApplication::processEvents();
        m_selector.grab().save(folder + "/texture_selector.png");
    });
}

}  // namespace
