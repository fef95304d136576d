// The texture selector over a real main window and its user folder: the
// dimming of empty slots, the set questions and deleting a slot.

#include "engine/texture_store.h"
#include "gui/options/dialog_options.h"
#include "gui/selective/sp_selector.h"
#include "gui/selective/sp_thumbnail.h"
#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/gui/selective/selective_fixture.h"
#include "tests/support/modal_box_answerer.h"

#include <QFile>

namespace {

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
        SetAlwaysShowSecurityQueries(true);
    }
    void TearDown() override
    {
        SetAlwaysShowSecurityQueries(false);
        testsupport::CancelModalBoxAnswers();
        m_selector.reset();
        m_painter.reset();
        MainWindowTest::TearDown();
        MP_ReleaseTextureStore();
        MP_InitTextureStore();
    }

    QString SlotFile(int index) const { return UserFolder() + QString::asprintf("textures/sp_%03d.dat", index); }
    void WriteSlot(int index)
    {
        QDir().mkpath(UserFolder() + "textures");
        QFile file(SlotFile(index));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1024 * 1024 * 6, '\x40'));
    }

    std::unique_ptr<CTestSelectivePainter> m_painter;
    std::unique_ptr<CSePa_Selector> m_selector;
};

}  // namespace

TEST_F(SelectorTest, EmptySlotsDimInFourTicksButCornersAndTexturesStay)
{
    WriteSlot(10);
    m_selector->UpdateThumbnails();
    m_selector->StartDimming(0.3f);
    m_selector->GetDimTimer().stop();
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
    EXPECT_FALSE(m_selector->HasUserTexture());

    // The empty slot goes without a question; the slots are read again.
    m_selector->OnTextureDelete(5);
    EXPECT_TRUE(m_selector->HasUserTexture());
    EXPECT_TRUE(m_selector->GetThumbnail(3)->GetDescription().bExists);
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
    m_selector->OnTextureSelect(64);
    m_selector->OnClose();
    m_selector->SetSelectedSlot(810);
    m_selector->OnClose();
    EXPECT_EQ(chosen, std::vector<int>({804, 810}));
    EXPECT_EQ(closes, 4);
}
