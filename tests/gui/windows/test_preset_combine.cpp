// The preset-combine window on a real main window: a preset added to itself,
// a name box cancelled and then the window closed, and a confirmed
// combination that becomes a user preset with its tile.

#include "gui/widgets/input_dialogs.h"
#include "gui/windows/preset_combine_window.h"
#include "tests/gui/docks/presets/preset_commands_fixture.h"

#include <QComboBox>
#include <QInputDialog>
#include <QSettings>
#include <QTest>

namespace {

class PresetCombineTest : public PresetCommandsTest
{
protected:
    void SetUp() override
    {
        PresetCommandsTest::SetUp();
        WritePreset(SystemFolder() + "quorvelpp_v2_x.ini", "natural", "X", 100);
        WritePreset(SystemFolder() + "quorvelpp_v2_kaputt.ini", "natural", "Kaputt", 101, true);
        Construct();
        LoadDocument();
    }

    HDRPresetCombineWindow* Combine() const { return Window()->m_pPresetCombineWindow; }

    void Open()
    {
        Combine()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Combine()));
    }

    static QStringList Kernels(const QString& path)
    {
        QSettings settings(path, QSettings::IniFormat);
        QStringList kernels;
        for (const QString& group : settings.childGroups())
            kernels << settings.value(group + "/Kernel").toString();
        return kernels;
    }
};

TEST_F(PresetCombineTest, APresetAddedToItselfHasEveryOperatorTwice)
{
    Open();
    // The preset that fails to load is not offered.
    ASSERT_EQ(Combine()->m_pComboBoxA->count(), 1);
    EXPECT_EQ(Combine()->m_pComboBoxA->itemText(0), "X");
    const QString result = Combine()->ResultFilePath();
    ASSERT_TRUE(QFile::exists(result));
    EXPECT_EQ(Kernels(result), Kernels(SystemFolder() + "quorvelpp_v2_x.ini") + Kernels(SystemFolder() +
                                                                                           "quorvelpp_v2_x.ini"));
    EXPECT_EQ(DisplayNameIn(result), "X + X");
    EXPECT_EQ(QSettings(result, QSettings::IniFormat).value("Category").toString(), "user");
    EXPECT_TRUE(QFile::exists(HDRPresetCombineWindow::TempPathA()));
    EXPECT_TRUE(QFile::exists(HDRPresetCombineWindow::TempPathB()));
    EXPECT_EQ(Combine()->m_pPresetResult->m_pPostProcessing->m_Operators.size(), 2);
}

TEST_F(PresetCombineTest, CancellingTheNameKeepsTheWindowAndClosingDeletesTheResult)
{
    Open();
    const QString result = Combine()->ResultFilePath();
    answer = [](QDialog& dialog) {
        EXPECT_NE(dynamic_cast<HDRInputDialog*>(&dialog), nullptr);
        dialog.reject();
        return int(QDialog::Rejected);
    };
    Combine()->m_pCombineButton->click();
    EXPECT_TRUE(Combine()->isVisible());
    EXPECT_TRUE(QFile::exists(result));
    answer = nullptr;

    Combine()->m_pCancelButton->click();
    EXPECT_FALSE(Combine()->isVisible());
    EXPECT_FALSE(QFile::exists(result));
    EXPECT_FALSE(QFile::exists(HDRPresetCombineWindow::TempPathA()));
    EXPECT_FALSE(QFile::exists(HDRPresetCombineWindow::TempPathB()));
}

TEST_F(PresetCombineTest, AConfirmedCombinationBecomesAUserPresetTile)
{
    Open();
    const QString result = Combine()->ResultFilePath();
    const int tilesBefore = int(Tiles().size());
    QString proposed;
    answer = [&proposed](QDialog& dialog) {
        auto* input = dynamic_cast<QInputDialog*>(&dialog);
        EXPECT_NE(input, nullptr);
        if (!input)
            return int(QDialog::Rejected);
        proposed = input->textValue();
        input->setTextValue("Doppelt");
        input->accept();
        return int(QDialog::Accepted);
    };
    Combine()->m_pCombineButton->click();
    EXPECT_EQ(proposed, "X + X");
    EXPECT_FALSE(Combine()->isVisible());
    EXPECT_FALSE(QFile::exists(HDRPresetCombineWindow::TempPathA()));
    EXPECT_FALSE(QFile::exists(HDRPresetCombineWindow::TempPathB()));
    ASSERT_TRUE(QFile::exists(result));
    EXPECT_EQ(DisplayNameIn(result), "Doppelt");
    ASSERT_EQ(Tiles().size(), tilesBefore + 1);
    EXPECT_EQ(Tiles().last()->m_pPostProcessing->GetFilePath(), result);
    EXPECT_TRUE(Tiles().last()->m_bUserPreset);
}

}  // namespace
