// The preset tile's slots with the safety questions on and off, renaming and
// copying through the input box, and saves that cannot reach their file.

#include "app/statistic.h"
#include "tests/gui/docks/presets/presets_dock_fixture.h"
#include "tests/support/modal_box_answerer.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QSignalSpy>

namespace {

// Calls the slots of preset tiles directly and reads the outcome from signals, buttons, the preset
// files and the statistic counters. Several slots open a modal box and do not return until it
// closes, so a test has to arm the answer before it calls the slot. The fixture supplies one
// system and one user preset; two tests use an extra tile where the dock's own would not do.
class PresetTileTest : public PresetsDockTest
{
protected:
    void SetUp() override
    {
        PresetsDockTest::SetUp();
        WritePreset(SystemFolder() + "quorvelpp_v2_a.ini", "natural", "A");
        WritePreset(UserFolder() + "quorvelpp_vu_000001.ini", "user", "Mine");
        Construct();
    }

    // The system preset takes position 0, so the only user preset is at 1.
    HDRPresetGroupBox* UserTile() const { return Tiles()[1]; }
    int Counter(const char* key) const { return Window()->m_pHDRStatistic->Value(key); }

    static void MarkModified(HDRPresetGroupBox* box)
    {
        box->m_pResetButton->setEnabled(true);
        // The save button may be null, unlike the reset button, which is used unchecked.
        if (box->m_pSaveButton)
            box->m_pSaveButton->setEnabled(true);
    }
};

TEST_F(PresetTileTest, DeleteAndResetAskOnlyWithTheSafetyOption)
{
    // The first two slots follow the safety option. ResetWithoutQuestion calls reloadClicked
    // directly and must act without a box even when the option is on.
    enum Slot { Delete, Reset, ResetWithoutQuestion };
    const struct {
        Slot slot;
        bool safety;
        const char* answer;  // null: no box may appear
        bool acts;
    } cases[] = {
        {Delete, true, "Nein", false}, {Delete, true, "Ja", true},  {Delete, false, nullptr, true},
        {Reset, true, "Nein", false},  {Reset, true, "Ja", true},   {Reset, false, nullptr, true},
        {ResetWithoutQuestion, true, nullptr, true},
    };
    // A tile of its own, not connected to the dock: only its signals count.
    HDRPresetGroupBox tile(nullptr, true);
    // The delete cases run first and leave this file in place, as the slot only emits
    // deletePresetClicked here. The later reset cases still read the name "Mine" from it.
    tile.setPresetFile(UserFolder() + "quorvelpp_vu_000001.ini");
    HDRPresetGroupBox* box = &tile;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.slot) << " safety " << c.safety);
        SetAlwaysShowSecurityQueries(c.safety);
        // A reset that acted in the previous round has cleared the mark and the name, so each
        // round sets both again.
        MarkModified(box);
        box->m_pPostProcessing->SetDisplayName("changed in memory");
        QSignalSpy deleted(box, &HDRPresetGroupBox::deletePresetClicked);
        QSignalSpy clicked(box, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked));
        // The spies are new in each round and start at zero, but the counter keeps running, so it
        // is compared with its value before the slot.
        const int deletions = Counter("m_iPresetDeleted");
        bool asked = false;
        if (c.answer) {
            // The callback runs inside the slot call, while the box is open. If no box appears,
            // asked stays false and the check below notices.
            testsupport::AnswerNextModalBox(c.answer, [&](QWidget* question) {
                asked = true;
                EXPECT_TRUE(static_cast<QMessageBox*>(question)->text().contains("changed in memory"));
            });
        }
        if (c.slot == Delete)
            box->deleteClicked();
        else if (c.slot == Reset)
            box->reloadButtonClicked();
        else
            box->reloadClicked(true, false);
        // Drops an answer that was not used, so that it cannot reach a box of the next round.
        testsupport::CancelModalBoxAnswers();
        EXPECT_EQ(asked, c.answer != nullptr);
        if (c.slot == Delete) {
            EXPECT_EQ(deleted.count(), c.acts ? 1 : 0);
            EXPECT_EQ(Counter("m_iPresetDeleted"), deletions + (c.acts ? 1 : 0));
        } else {
            EXPECT_EQ(clicked.count(), c.acts ? 1 : 0);
            // A declined reset must leave the tile modified: the button stays enabled and the name
            // in memory survives.
            EXPECT_EQ(box->m_pResetButton->isEnabled(), !c.acts);
            EXPECT_EQ(box->m_pPostProcessing->GetDisplayName(), c.acts ? "Mine" : "changed in memory");
            if (c.acts) {
                EXPECT_TRUE(box->m_pPostProcessing->m_bForceUpdate);
                EXPECT_TRUE(box->m_pLabel->m_bHighlighted);
            }
        }
    }
}

TEST_F(PresetTileTest, RenameWritesTheNameAtOnceAndCopyProposesACopyName)
{
    HDRPresetGroupBox* box = UserTile();
    // Both buttons are enabled first, so that finding them disabled later proves that the rename
    // saved the preset.
    MarkModified(box);
    testsupport::AnswerNextModalWindowOf("QInputDialog", "OK", [](QWidget* input) {
        auto* dialog = static_cast<QInputDialog*>(input);
        EXPECT_EQ(dialog->textValue(), "Mine");
        dialog->setTextValue("Neu");
    });
    box->renameClicked();
    EXPECT_EQ(DisplayNameIn(UserFolder() + "quorvelpp_vu_000001.ini"), "Neu");
    EXPECT_EQ(box->title(), "Neu");
    EXPECT_FALSE(box->m_pResetButton->isEnabled());
    EXPECT_FALSE(box->m_pSaveButton->isEnabled());
    EXPECT_EQ(Counter("m_iPresetRenamed"), 1);

    QSignalSpy copied(box, &HDRPresetGroupBox::copyPresetClicked);
    // The proposal builds on the current name, so after the rename it is "Neu (Kopie)" and not
    // "Mine (Kopie)". It is accepted unchanged.
    testsupport::AnswerNextModalWindowOf("QInputDialog", "OK", [](QWidget* input) {
        EXPECT_EQ(static_cast<QInputDialog*>(input)->textValue(), "Neu (Kopie)");
    });
    box->copyClicked();
    ASSERT_EQ(copied.count(), 1);
    // Each spy entry holds the arguments of one emission; the second argument is the name of the
    // copy.
    EXPECT_EQ(copied[0][1].toString(), "Neu (Kopie)");
    EXPECT_EQ(Counter("m_iPresetCreated"), 1);

    testsupport::AnswerNextModalWindowOf("QInputDialog", "Abbrechen");
    box->copyClicked();
    EXPECT_EQ(copied.count(), 1) << "a cancelled box copies nothing";
    EXPECT_EQ(Counter("m_iPresetCreated"), 1);
}

TEST_F(PresetTileTest, SaveAndRenameThatCannotWriteKeepTheModifiedMarkAndSaySo)
{
    // The path is a directory with the name of a preset file, so both ways of writing to it must
    // fail.
    const QString folder = UserFolder() + "quorvelpp_vu_000007.ini";
    QDir().mkpath(folder);
    HDRPresetGroupBox* box = Dock()->createPresetGroupBox(folder, true);
    for (bool rename : {false, true}) {
        SCOPED_TRACE(rename ? "rename" : "save");
        MarkModified(box);
        if (rename)
            testsupport::AnswerNextModalWindowOf("QInputDialog", "OK");
        bool told = false;
        // The rename round meets two windows, first the input box and then the error message. Both
        // answers are armed beforehand and told apart by window class.
        testsupport::AnswerNextModalWindowOf("QMessageBox", "OK", [&](QWidget* message) {
            told = static_cast<QMessageBox*>(message)->text().contains(folder);
        });
        if (rename)
            box->renameClicked();
        else
            box->saveClicked();
        testsupport::CancelModalBoxAnswers();
        EXPECT_TRUE(told);
        // The changes exist only in memory after the failure, so the tile has to stay marked as
        // modified.
        EXPECT_TRUE(box->m_pResetButton->isEnabled());
        EXPECT_TRUE(box->m_pSaveButton->isEnabled());
        // The failed write must not have replaced the directory with a file.
        EXPECT_TRUE(QFileInfo(folder).isDir());
    }
}

}  // namespace
