// The texture selector over a real main window and its user folder: the
// dimming of empty slots, the set questions and deleting a slot.

#include "engine/texture_store.h"
#include "gui/options/dialog_options.h"
#include "gui/selective/sp_central_controls.h"
#include "gui/selective/sp_image.h"
#include "gui/selective/sp_mask_controls.h"
#include "gui/selective/sp_mask_display_controls.h"
#include "gui/selective/sp_selector.h"
#include "gui/selective/sp_thumbnail.h"
#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/gui/selective/selective_fixture.h"
#include "tests/support/modal_box_answerer.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <cstdlib>

namespace {

// Calls the slots of a texture selector directly, without clicks or waiting for its timer, and
// checks thumbnails, signals, slot files and the texture store afterwards. The fixture stacks
// three objects, a main window, a selective painter on it and a selector on the painter, and takes
// them down in reverse. Slot files written by a test remain unknown to the selector until the
// slots are read again, and several tests rely on that delay. Indexes from 0 to 63 name files and
// thumbnails, while the window and the store use 800 plus the index.
class SelectorTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        MP_SetTexturesPath("");
        Construct();
        m_painter = std::make_unique<CTestSelectivePainter>(Window());
        m_selector = std::make_unique<CSePa_Selector>(m_painter.get(), nullptr);
        // A global setting. With it the reset asks its question even where the user's settings
        // would skip it, so the armed answers find their box.
        SetAlwaysShowSecurityQueries(true);
    }
    void TearDown() override
    {
        SetAlwaysShowSecurityQueries(false);
        testsupport::CancelModalBoxAnswers();
        // The selector was given a pointer to the painter, and the painter one to the window, so
        // they go in this order and before the window itself.
        m_selector.reset();
        m_painter.reset();
        MainWindowTest::TearDown();
        MP_ReleaseTextureStore();
        MP_InitTextureStore();
    }

    // Index 3 gives textures/sp_003.dat, the file of slot 803.
    QString SlotFile(int index) const { return UserFolder() + QString::asprintf("textures/sp_%03d.dat", index); }
    // A flat grey slot file, or with pattern set a pattern of coloured rings.
    void WriteSlot(int index, bool pattern = false)
    {
        QDir().mkpath(UserFolder() + "textures");
        // Six bytes per pixel, two for each channel. Every 16-bit value becomes 0x4040, the same
        // in either byte order.
        QByteArray data(1024 * 1024 * 6, '\x40');
        if (pattern) {
            auto* values = reinterpret_cast<quint16*>(data.data());
            for (int y = 0; y < 1024; ++y)
                for (int x = 0; x < 1024; ++x) {
                    // The distance starts over every 256 pixels, which gives 4 x 4 sets of rings,
                    // each around the middle of its tile.
                    const double r = std::hypot(x % 256 - 128.0, y % 256 - 128.0);
                    // Swings between 0 and 1, starting from 0.5 in the middle of a tile. The index
                    // sets the ring width: one period is 2 * pi * 6, about 38 pixels, for index 0
                    // and about 94 pixels for index 9.
                    const double w = 0.5 + 0.5 * std::sin(r / (6.0 + index));
                    values[(size_t(y) * 1024 + x) * 3] = quint16(65535 * w);
                    values[(size_t(y) * 1024 + x) * 3 + 1] = quint16(40000 * (1.0 - w));
                    // Blue follows the rings for odd indexes, from 20000 to 50000, and stays at
                    // 20000 for even ones, so slots 0 and 9 also differ in colour.
                    values[(size_t(y) * 1024 + x) * 3 + 2] = quint16(20000 + 30000 * w * (index % 2));
                }
        }
        QFile file(SlotFile(index));
        // A failed ASSERT leaves this helper but not the test that called it. The test runs on and
        // is still reported as failed.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }

    std::unique_ptr<CTestSelectivePainter> m_painter;
    std::unique_ptr<CSePa_Selector> m_selector;
};

}  // namespace

TEST_F(SelectorTest, EmptySlotsDimInFourTicksButCornersAndTexturesStay)
{
    WriteSlot(10);
    // Reads the slots, so that the selector learns of the file just written.
    m_selector->UpdateThumbnails();
    m_selector->StartDimming(0.3f);
    // From here on the ticks come from the direct calls below, and the result does not depend on
    // timing.
    m_selector->GetDimTimer().stop();
    // Each tick takes off 0.2, from 1.0 down to 0.4. The fourth would reach 0.2 and is held at the
    // target of 0.3.
    const float expected[] = {0.8f, 0.6f, 0.4f, 0.3f};
    for (float value : expected) {
        m_selector->OnDimTimeot();
        EXPECT_NEAR(m_selector->GetDimOpacity(), value, 1e-6f);
    }
    // At the target the timer is not started again.
    m_selector->GetDimTimer().stop();
    m_selector->OnDimTimeot();
    EXPECT_FLOAT_EQ(m_selector->GetDimOpacity(), 0.3f);
    EXPECT_FALSE(m_selector->GetDimTimer().isActive());
    EXPECT_EQ(m_selector->GetThumbnail(10)->GetOpacity(), 1.0f);
    // The corners of the 8 x 8 grid. Their slots are empty here, yet they keep full opacity,
    // unlike the empty slot 9.
    for (int corner : {0, 7, 56, 63})
        EXPECT_EQ(m_selector->GetThumbnail(corner)->GetOpacity(), 1.0f) << corner;
    EXPECT_FLOAT_EQ(m_selector->GetThumbnail(9)->GetOpacity(), 0.3f);
    EXPECT_EQ(m_selector->GetThumbnailCount(), 64);
}

TEST_F(SelectorTest, LoadingASetOverNothingAsksNoQuestion)
{
    m_selector->UpdateThumbnails();
    ASSERT_FALSE(m_selector->HasUserTexture());
    QString first;
    // Records the class of whichever box opens first and closes it with Escape. A question ahead
    // of the file dialog would leave another class name, and no set is loaded either way.
    testsupport::EscapeNextModalBox([&first](QWidget* box) { first = box->metaObject()->className(); });
    m_selector->OnLoadSet();
    EXPECT_EQ(first, "QFileDialog");
}

TEST_F(SelectorTest, NoToAResetKeepsTheSetAndDeletingAnEmptySlotRefreshes)
{
    WriteSlot(3);
    testsupport::AnswerNextModalBox("Nein");
    m_selector->OnResetSet();
    EXPECT_TRUE(QFileInfo::exists(SlotFile(3)));
    // The file exists, but the slots have not been read since it was written. A selector that
    // still knows of no texture shows that "Nein" did not set off a refresh.
    EXPECT_FALSE(m_selector->HasUserTexture());

    // The empty slot goes without a question; the slots are read again.
    m_selector->OnTextureDelete(5);
    EXPECT_TRUE(m_selector->HasUserTexture());
    EXPECT_TRUE(m_selector->GetThumbnail(3)->GetDescription().bExists);
    // The refresh reaches the store as well as the thumbnails: index 3 is loaded as slot 803.
    EXPECT_NE(MP_GetTextureData(803), nullptr);
    EXPECT_TRUE(QFileInfo::exists(SlotFile(3)));

    testsupport::AnswerNextModalBox("Ja");
    m_selector->OnResetSet();
    EXPECT_FALSE(QFileInfo::exists(SlotFile(3)));
    EXPECT_FALSE(m_selector->HasUserTexture());
}

TEST_F(SelectorTest, ChoosingAndClosingReportTheSlot)
{
    std::vector<int> chosen;
    int closes = 0;
    QObject::connect(m_selector.get(), &CSePa_Selector::SigTextureSelect, [&chosen](int s) { chosen.push_back(s); });
    QObject::connect(m_selector.get(), &CSePa_Selector::SigClose, [&closes] { ++closes; });
    m_selector->OnTextureSelect(4);
    // 64 is one past the last index. It must report no texture but still close the selector.
    m_selector->OnTextureSelect(64);
    m_selector->OnClose();
    // Closing reports the selected slot if there is one. The close before this line had none to
    // report, the one after it reports 810.
    m_selector->SetSelectedSlot(810);
    m_selector->OnClose();
    EXPECT_EQ(chosen, std::vector<int>({804, 810}));
    // One for each of the four calls, the two selections as well as the two closes.
    EXPECT_EQ(closes, 4);
}

// Screenshots for looking at the window: QUORVEL_SCREENSHOTS names the
// folder. An effect mask painted with the mouse over a landscape, then the
// texture selector with two user textures.
TEST_F(SelectorTest, DISABLED_Screenshot)
{
    // GoogleTest skips tests whose name starts with DISABLED_ unless told to run them, so the
    // variable is not needed in a normal run.
    const char* folder = std::getenv("QUORVEL_SCREENSHOTS");
    ASSERT_NE(folder, nullptr);
    // The effect number can be chosen from outside. Without the variable it is 6, and text that is
    // no number becomes 0 through atoi.
    const int effect = std::getenv("QUORVEL_SP_EFFECT") ? std::atoi(std::getenv("QUORVEL_SP_EFFECT")) : 6;
    CSePa_MaskDescription::sSetConfiguration(CSePa_MaskDescription::sDefaultConfiguration());
    CTestSelectivePainter& window = *m_painter;
    window.SetScene(1200, 800);
    window.resize(1600, 950);
    window.show();
    QApplication::processEvents();
    ASSERT_TRUE(window.OpenPicture());
    window.GetMaskContainer()->OnSelectMask(CSePa_MaskDescription(0, effect));
    window.GetMaskControls()->GetActiveButton()->click();
    window.GetPaintControls()->OnEdit(0);
    QApplication::processEvents();
    CSePa_Image* view = window.GetImageView();
    const QRect image = view->GetImageRect();
    const QPoint start(image.left() + image.width() / 5, image.top() + image.height() * 2 / 3);
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, start);
    // Forty small moves, as a real stroke would send them. On a view image of 700 x 400 each goes
    // 10 pixels right and 2 up, ending 400 right and 80 up. Multiplying before dividing keeps the
    // rounding from adding up.
    for (int i = 1; i <= 40; ++i)
        QTest::mouseMove(view, start + QPoint(i * image.width() / 70, -i * image.height() / 200));
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, start + QPoint(40 * image.width() / 70, -image.height() / 5));
    QApplication::processEvents();
    EXPECT_TRUE(window.grab().save(QDir(folder).filePath("selective_painter.png")));
    window.GetMaskDisplayControls()->OnOpacityOverwriteMin();
    QApplication::processEvents();
    EXPECT_TRUE(window.grab().save(QDir(folder).filePath("selective_painter_effect.png")));
    window.GetMaskDisplayControls()->OnOpacityOverwriteMin();

    WriteSlot(0, true);
    WriteSlot(9, true);
    // The files were written behind the window's back, so they have to be read before the selector
    // opens.
    Window()->ReloadUserTextures();
    window.GetCentralControls()->OnOpenSelector(809);
    QApplication::processEvents();
    // Ticks by hand instead of waiting. At 0.2 per tick five are enough to get from 1.0 to any
    // target, so the picture shows the finished dimming. The selector on screen is the one from
    // the central controls, not the fixture's own.
    for (int i = 0; i < 6; ++i)
        m_selector->OnDimTimeot(), window.GetCentralControls()->GetSelector()->OnDimTimeot();
    QApplication::processEvents();
    EXPECT_TRUE(window.grab().save(QDir(folder).filePath("selective_painter_selector.png")));
}
