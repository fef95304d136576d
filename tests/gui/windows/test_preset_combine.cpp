// The preset-combine window on a real main window: a preset added to itself,
// a name box cancelled and then the window closed, and a confirmed
// combination that becomes a user preset with its tile.

#include "gui/widgets/input_dialogs.h"
#include "gui/windows/preset_combine_window.h"
#include "tests/gui/docks/presets/preset_commands_fixture.h"

#include <QComboBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QSettings>
#include <QTest>

namespace {

// Presets are written to disk before the main window is built and the document loaded, so they
// exist when the window looks for them.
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

    // Asks the main window again at each call; the combine window stays the property of the
    // program and is not deleted here.
    HDRPresetCombineWindow* Combine() const { return Window()->m_pPresetCombineWindow; }

    void Open()
    {
        Combine()->show();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Combine()));
    }

    // Lists one kernel for each group of the file. Keys outside a group, such as Category, are
    // passed over, and a group without a kernel still counts with an empty text.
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
    // With X as the only entry both sides hold X, and the combination is already on disk before
    // anything is confirmed.
    const QString result = Combine()->ResultFilePath();
    ASSERT_TRUE(QFile::exists(result));
    EXPECT_EQ(Kernels(result), Kernels(SystemFolder() + "quorvelpp_v2_x.ini") + Kernels(SystemFolder() +
                                                                                           "quorvelpp_v2_x.ini"));
    EXPECT_EQ(DisplayNameIn(result), "X + X");
    EXPECT_EQ(QSettings(result, QSettings::IniFormat).value("Category").toString(), "user");
    EXPECT_TRUE(QFile::exists(HDRPresetCombineWindow::TempPathA()));
    EXPECT_TRUE(QFile::exists(HDRPresetCombineWindow::TempPathB()));
    // X has one effect, so the sum is 1 + 1 = 2.
    EXPECT_EQ(Combine()->m_pPresetResult->m_pPostProcessing->m_Operators.size(), 2);
}

TEST_F(PresetCombineTest, CancellingTheNameKeepsTheWindowAndClosingDeletesTheResult)
{
    Open();
    const QString result = Combine()->ResultFilePath();
    // Plays the user at the modal dialog that the click opens. The value returned has to agree
    // with what was done to the dialog, here a rejection in both.
    answer = [](QDialog& dialog) {
        EXPECT_NE(dynamic_cast<HDRInputDialog*>(&dialog), nullptr);
        dialog.reject();
        return int(QDialog::Rejected);
    };
    Combine()->m_pCombineButton->click();
    EXPECT_TRUE(Combine()->isVisible());
    EXPECT_TRUE(QFile::exists(result));
    // Takes the answer away again, so that it can't serve a later dialog.
    answer = nullptr;

    // Closing by this button deletes the result as well as the two temporary files, while
    // cancelling the name above left the result in place.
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
        // EXPECT_NE doesn't stop the lambda, and ASSERT can't be used in one that returns a value,
        // so the null pointer is caught by hand.
        if (!input)
            return int(QDialog::Rejected);
        // Reads the suggestion before it is overwritten; the test compares it after the click.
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
    // Confirming removes only the temporary inputs. The result file stays, since the new tile
    // below points at this same path.
    ASSERT_TRUE(QFile::exists(result));
    EXPECT_EQ(DisplayNameIn(result), "Doppelt");
    // Stops the test if no tile was added, before the last one is taken for the new one.
    ASSERT_EQ(Tiles().size(), tilesBefore + 1);
    EXPECT_EQ(Tiles().last()->m_pPostProcessing->GetFilePath(), result);
    EXPECT_TRUE(Tiles().last()->m_bUserPreset);
}

// Presets of 200 effects each: their sum is more than a preset holds.
class LongPresetCombineTest : public PresetCombineTest
{
protected:
    void SetUp() override
    {
        // Calls the base of the base on purpose: PresetCombineTest::SetUp would already build the
        // window before the long presets exist.
        PresetCommandsTest::SetUp();
        WritePreset(SystemFolder() + "quorvelpp_v2_x.ini", "natural", "X", 100);
        for (const char* name : {"A", "B"}) {
            const QString path = SystemFolder() + "quorvelpp_v2_lang" + name + ".ini";
            WritePreset(path, "natural", QString("Lang ") + name, 200);
            // Goes out of scope at the end of each round and writes its keys then, so both files
            // are complete before Construct.
            QSettings chain(path, QSettings::IniFormat);
            // WritePreset has made one effect, so numbers 1 to 199 bring the preset to 200. The
            // number is padded to six digits: 7 gives Operator_000007.
            for (int i = 1; i < 200; ++i)
                chain.setValue(QString("Operator_%1/Kernel").arg(i, 6, 10, QChar('0')), "MP_calcPixelExposureValue");
        }
        Construct();
        LoadDocument();
    }

    static void Choose(QComboBox* box, const QString& title)
    {
        const int index = box->findText(title);
        // A missing title fails here and leaves the box as it was, instead of selecting index -1.
        ASSERT_GE(index, 0) << title.toStdString();
        box->setCurrentIndex(index);
    }
};

TEST_F(LongPresetCombineTest, ACombinationLongerThanAPresetHoldsIsRefusedWithATextAndNothingWritten)
{
    Open();
    const QString result = Combine()->ResultFilePath();
    Choose(Combine()->m_pComboBoxA, "Lang A");
    Choose(Combine()->m_pComboBoxB, "Lang B");
    // 200 + 200 = 400 effects are more than the 256 a preset holds. The refusal leaves no result
    // file and an empty preview.
    EXPECT_EQ(Combine()->RefusedEffects(), 400);
    EXPECT_FALSE(QFile::exists(result));
    EXPECT_TRUE(Combine()->m_pPresetResult->m_pPostProcessing->m_Operators.isEmpty());
    EXPECT_EQ(Combine()->m_pPresetResult->title(), "Zu viele Effekte: 400 (ein Preset fasst höchstens 256)");

    // Confirming says why and asks for no name.
    const int tilesBefore = int(Tiles().size());
    QString text;
    answer = [&text](QDialog& dialog) {
        // The text stays empty if some other dialog opens, such as the one asking for a name, and
        // the comparison below then fails.
        if (auto* box = dynamic_cast<QMessageBox*>(&dialog))
            text = box->text();
        return Click(dialog, false);
    };
    Combine()->m_pCombineButton->click();
    answer = nullptr;
    EXPECT_EQ(text, "Die Kombination hätte 400 Effekte, ein Preset fasst aber höchstens 256. "
                    "Es wurde nichts gespeichert.");
    EXPECT_TRUE(Combine()->isVisible());
    EXPECT_FALSE(QFile::exists(result));
    EXPECT_EQ(Tiles().size(), tilesBefore);

    // A combination that fits is made again.
    Choose(Combine()->m_pComboBoxB, "X");
    // Zero means that nothing is refused. Lang A and X make 200 + 1 = 201 effects, and the file is
    // back at the same path.
    EXPECT_EQ(Combine()->RefusedEffects(), 0);
    ASSERT_TRUE(QFile::exists(result));
    EXPECT_EQ(Kernels(result).size(), 201);
    EXPECT_EQ(Combine()->m_pPresetResult->title(), "Lang A + X");
    Combine()->m_pCancelButton->click();
}

// For a person to look at, under a real display: the refused combination and
// its notice.
TEST_F(LongPresetCombineTest, DISABLED_Screenshot)
{
    const QString folder = qEnvironmentVariable("QUORVEL_SCREENSHOT_DIR");
    ASSERT_FALSE(folder.isEmpty());
    Open();
    Choose(Combine()->m_pComboBoxA, "Lang A");
    Choose(Combine()->m_pComboBoxB, "Lang B");
    // Runs the event loop for a moment, so that the window is painted before it is grabbed.
    QTest::qWait(300);
    Combine()->grab().save(folder + "/combine_refused.png");
    answer = [&folder](QDialog& dialog) {
        dialog.show();
        QTest::qWait(300);
        dialog.grab().save(folder + "/combine_refused_notice.png");
        return Click(dialog, false);
    };
    Combine()->m_pCombineButton->click();
    answer = nullptr;
    Combine()->m_pCancelButton->click();
}

TEST_F(LongPresetCombineTest, SaveCombinedPresetNeverWritesAChainThatCannotBeReadBack)
{
    const QString a = SystemFolder() + "quorvelpp_v2_langA.ini";
    const QString b = SystemFolder() + "quorvelpp_v2_langB.ini";
    const QString result = UserFolder() + "combined.ini";
    int effects = 0;
    // Calls the function without the window. The count is handed back even on a refusal, and the
    // file is not created.
    EXPECT_EQ(SaveCombinedPreset(a, b, "A + B", result, &effects), ECombineResult::eTooManyEffects);
    EXPECT_EQ(effects, 400);
    EXPECT_FALSE(QFile::exists(result));

    // 200 and 56 make exactly a full preset, which reads back whole.
    QSettings shorter(b, QSettings::IniFormat);
    // Removing a group drops the keys in it. Numbers 0 to 55 remain, which are 56 effects, and 200
    // + 56 = 256 is the largest sum allowed.
    for (int i = 56; i < 200; ++i)
        shorter.remove(QString("Operator_%1").arg(i, 6, 10, QChar('0')));
    // The object is still alive, so its changes have to be written out by hand before the file is
    // read.
    shorter.sync();
    EXPECT_EQ(SaveCombinedPreset(a, b, "A + B", result, &effects), ECombineResult::eWritten);
    EXPECT_EQ(effects, CPostProcessing::kMaxOperators);
    CPostProcessing back;
    back.SetFilePath(result);
    EXPECT_TRUE(back.LoadPreset());
    EXPECT_EQ(back.m_Operators.size(), CPostProcessing::kMaxOperators);
}

}  // namespace
