// Preview ticks, the pause of the preview timer, the deferred refresh, the
// category filter and the new-preset names, copy, delete and move.

#include "gui/docks/presets/preset_preview_pause.h"
#include "tests/gui/docks/presets/presets_dock_fixture.h"
#include "tests/support/modal_box_answerer.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Runs a dock with eight presets and a shown document through preview creation, filtering, naming,
// copying, deleting and moving. Tiles are addressed by index: 0 to 5 are the system presets a to
// f, 6 and 7 the user presets. Check selects a filter, MarkAllStale asks for new previews and
// Created tells which tiles have one. The tests call the dock's methods directly, so most steps do
// not wait for the preview timer.
class PresetPreviewTest : public PresetsDockTest
{
protected:
    void SetUp() override
    {
        PresetsDockTest::SetUp();
        WritePreset(SystemFolder() + "quorvelpp_v2_a.ini", "natural", "A");
        WritePreset(SystemFolder() + "quorvelpp_v2_b.ini", "landscape", "B");
        WritePreset(SystemFolder() + "quorvelpp_v2_c.ini", "natural", "C");
        WritePreset(SystemFolder() + "quorvelpp_v2_d.ini", "landscape", "D");
        // No filter button stands for the category "foo", so this tile can be seen only under
        // "Alle".
        WritePreset(SystemFolder() + "quorvelpp_v2_e.ini", "foo", "E");
        WritePreset(SystemFolder() + "quorvelpp_v2_f.ini", "natural", "F broken", 1, true);
        WritePreset(UserFolder() + "quorvelpp_vu_000001.ini", "user", "U1", 101);
        WritePreset(UserFolder() + "quorvelpp_vu_000002.ini", "user", "U2", 102);
        // Comes last because the dock reads the folders while it is built.
        ConstructShowingADocument();
    }

    QList<int> Created() const
    {
        // The list follows the tile order and not the order of creation: {0, 1} says which
        // previews exist, not which came first.
        QList<int> indices;
        for (int i = 0; i < Tiles().size(); ++i) {
            if (Tiles()[i]->m_bPreviewCreated)
                indices << i;
        }
        return indices;
    }

    void Check(int button)
    {
        for (int i = 0; i < Dock()->m_FilterButtons.size(); ++i)
            Dock()->m_FilterButtons[i]->setChecked(i == button);
        // Setting a button by code emits no click, so the visibility of the tiles is recalculated
        // here.
        Dock()->setAllVisibleStates();
    }

    void MarkAllStale()
    {
        // Clears the flag only; a picture already in the label stays there.
        for (HDRPresetGroupBox* box : Tiles())
            box->m_bPreviewCreated = false;
    }
};

TEST_F(PresetPreviewTest, PausesNestAndTheWaitReturnsAtOnce)
{
    QTimer& timer = Dock()->m_PreviewTimer;
    // Stopped first, so that a running timer after the block can come only from the end of the
    // outer pause.
    timer.stop();
    {
        CPresetPreviewPause outer;
        {
            CPresetPreviewPause inner;
            EXPECT_FALSE(timer.isActive());
        }
        EXPECT_FALSE(timer.isActive()) << "begin, begin, end";
    }
    // Each pause ends with its scope, and only the end of the outermost one starts the timer
    // again.
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 20);

    Dock()->waitForPreviewCreation();
    EXPECT_FALSE(timer.isActive());
}

TEST_F(PresetPreviewTest, TicksTakeTheCheckedCategoryFirstTwoATickNoneWhileHidden)
{
    Check(4);  // "Landschaft"
    MarkAllStale();
    // The call by name runs at once, as dock and test share a thread. Landscape tiles are 1 and 3:
    // the first tick makes 1 and then the first stale one, 0; the second makes 3 and then 2.
    QMetaObject::invokeMethod(Dock(), "createOnePreview");
    EXPECT_EQ(Created(), (QList<int>{0, 1})) << "landscape B, then the first stale of any";
    QMetaObject::invokeMethod(Dock(), "createOnePreview");
    EXPECT_EQ(Created(), (QList<int>{0, 1, 2, 3}));

    Check(0);  // only "Alle"
    // Under "Alle" no category has priority, so the tick simply takes the first two stale tiles.
    MarkAllStale();
    QMetaObject::invokeMethod(Dock(), "createOnePreview");
    EXPECT_EQ(Created(), (QList<int>{0, 1}));
    EXPECT_FALSE(Tiles()[0]->m_pLabel->pixmap().isNull());

    Dock()->hide();
    MarkAllStale();
    QMetaObject::invokeMethod(Dock(), "createOnePreview");
    EXPECT_TRUE(Created().isEmpty());
    // The hidden dock must not even have started a preview, so none is counted as running.
    EXPECT_EQ(Dock()->m_iPreviewsRunning, 0);
}

TEST_F(PresetPreviewTest, DeferredRefreshHighlightsTheFirstVisibleAndScrollsOnceAfterLoad)
{
    // Clears highlight and calculated states, so the refresh has to choose a tile by itself: index
    // 1, the first one in landscape.
    Dock()->resetLabelHighlights();
    Dock()->resetCalculatedStates();
    Check(4);
    Dock()->updateAllPreviews(true);
    EXPECT_EQ(HighlightedTiles(), QList<int>{1});
    // Only the chosen tile gets its preview at once. The others are left to the timer, which must
    // be running afterwards.
    EXPECT_EQ(Created(), QList<int>{1});
    EXPECT_EQ(Window()->GetCurrentPostProcessing(), Tiles()[1]->m_pPostProcessing);
    EXPECT_TRUE(Tiles()[1]->m_bCalculated);
    EXPECT_TRUE(Dock()->m_PreviewTimer.isActive());

    Check(0);
    Dock()->setFloating(false);
    // Docked tiles stand in one column, so a height of 400 forces scrolling. The events have to be
    // handled before the scroll bar knows its range.
    Dock()->resize(Dock()->width(), 400);
    Dock()->arrangePresetGroupBoxes();
    QApplication::processEvents();
    QScrollBar* bar = Dock()->m_pPresetScrollArea->verticalScrollBar();
    // A scroll bar limits its value to its range; with a smaller maximum the saved position 30
    // could not be reached.
    ASSERT_GT(bar->maximum(), 30);
    QSettings settings(testsupport::tempDir() + "/scroll.ini", QSettings::IniFormat);
    settings.setValue("PresetsDock/Selected", 1);
    settings.setValue("PresetsDock/ScrollVerPos", 30);
    settings.setValue("Filter/Button0", true);
    Dock()->LoadProject(&settings, testsupport::tempDir());
    Dock()->updateAllPreviews(true);
    EXPECT_EQ(bar->value(), 30);
    // Stands for the user scrolling away after the load; another refresh must not jump back to 30.
    bar->setValue(5);
    Dock()->updateAllPreviews(true);
    EXPECT_EQ(bar->value(), 5) << "the saved position applies once";
}

TEST_F(PresetPreviewTest, FilterTextsCountsAndSizes)
{
    Check(0);
    // Only index 5, the broken preset, is hidden under "Alle". That leaves 7 of 8 tiles, and 2 of
    // the 3 natural ones.
    const QList<bool> visible{true, true, true, true, true, false, true, true};
    for (int i = 0; i < Tiles().size(); ++i)
        EXPECT_EQ(Tiles()[i]->m_bVisible, visible[i]) << i;
    const auto& buttons = Dock()->m_FilterButtons;
    EXPECT_EQ(buttons[0]->text(), "Alle: 7");
    EXPECT_EQ(buttons[1]->text(), "Benutzer: 2");
    EXPECT_EQ(buttons[2]->text(), "Natürlich: 2") << "the broken preset counts nowhere";
    EXPECT_EQ(buttons[3]->text(), "Surreal");
    // A category without presets shows no count, and its button is disabled.
    EXPECT_FALSE(buttons[3]->isEnabled());
    Check(2);
    EXPECT_FALSE(Tiles()[4]->m_bVisible) << "category foo only under Alle";
    EXPECT_EQ(Dock()->checkedCategoryCaption(), "Natürlich");
    EXPECT_EQ(buttons[2]->size(), QSize(151, 20));
    EXPECT_EQ(Dock()->m_pBrowserButton->text(), "  Browser öffnen");
}

TEST_F(PresetPreviewTest, NewPresetNamesTakeTheLargestNumberPlusOne)
{
    // Numbers are compared as numbers: as text, "1000000" would sort before "999999". Six digits
    // are a minimum width, a name without a number is ignored, and an empty folder starts at 0.
    const struct {
        QStringList existing;
        const char* next;
    } cases[] = {
        {{}, "quorvelpp_vu_000000.ini"},
        {{"quorvelpp_vu_000041.ini"}, "quorvelpp_vu_000042.ini"},
        {{"quorvelpp_vu_999999.ini", "quorvelpp_vu_1000000.ini"}, "quorvelpp_vu_1000001.ini"},
        {{"quorvelpp_vu_000005.ini", "quorvelpp_vu_mine.ini"}, "quorvelpp_vu_000006.ini"},
    };
    for (const auto& c : cases) {
        // Also removes the presets from SetUp, so each case sees only its own files.
        for (const QString& name : QDir(UserFolder()).entryList({"quorvelpp_vu_*"}, QDir::Files))
            QFile::remove(UserFolder() + name);
        for (const QString& name : c.existing)
            WritePreset(UserFolder() + name, "user", name);
        EXPECT_EQ(Dock()->createNewPresetFilePath(), UserFolder() + c.next) << c.existing.join(',').toStdString();
    }
    // Number 5 is left from the last case, so 6 would be next, but a folder already has that name.
    QDir().mkpath(UserFolder() + "quorvelpp_vu_000006.ini");
    EXPECT_EQ(Dock()->createNewPresetFilePath(), UserFolder() + "quorvelpp_vu_000007.ini") << "a folder is skipped";
}

TEST_F(PresetPreviewTest, CopySwitchesToTheUserFilterAndAppliesTheCopy)
{
    Check(4);
    Tiles()[1]->setHighlighted(true);
    // Keeps the source's bytes from before the copy, to prove below that copying did not touch
    // them.
    const QByteArray source = [&] {
        QFile f(SystemFolder() + "quorvelpp_v2_b.ini");
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    Dock()->copyPresetClicked(Tiles()[1], "B copy");
    ASSERT_EQ(Tiles().size(), 9);
    // The user presets 1 and 2 exist, so the copy gets number 3 and its tile is added at the end
    // as index 8.
    const QString copy = UserFolder() + "quorvelpp_vu_000003.ini";
    EXPECT_EQ(Tiles().last()->m_pPostProcessing->GetFilePath(), copy);
    EXPECT_TRUE(Dock()->m_FilterButtons[1]->isChecked());
    EXPECT_EQ(HighlightedTiles(), QList<int>{8});
    EXPECT_EQ(Window()->GetCurrentPostProcessing(), Tiles().last()->m_pPostProcessing);
    QSettings file(copy, QSettings::IniFormat);
    EXPECT_EQ(file.value("DisplayName").toString(), "B copy");
    EXPECT_EQ(file.value("Category").toString(), "user");
    EXPECT_GT(file.value("TimeStamp").toUInt(), 1u);
    QFile original(SystemFolder() + "quorvelpp_v2_b.ini");
    original.open(QIODevice::ReadOnly);
    EXPECT_EQ(original.readAll(), source);
    EXPECT_FALSE(QFileInfo::exists(UserFolder() + "temp.ini"));

    // A temporary name that cannot be written: no file, no tile, a message.
    QDir().mkpath(UserFolder() + "temp.ini");
    bool told = false;
    testsupport::AnswerNextModalWindowOf("QMessageBox", "OK", [&](QWidget*) { told = true; });
    Dock()->copyPresetClicked(Tiles()[0], "never");
    // Drops the answer if no box used it, so that it cannot hit a later dialog.
    testsupport::CancelModalBoxAnswers();
    EXPECT_TRUE(told);
    EXPECT_EQ(Tiles().size(), 9);
    EXPECT_FALSE(QFileInfo::exists(UserFolder() + "quorvelpp_vu_000004.ini"));
}

TEST_F(PresetPreviewTest, DeletingTheLastUserPresetSwitchesToAll)
{
    Check(1);
    Dock()->resetLabelHighlights();
    Tiles()[7]->setHighlighted(true);
    // Removing tile 6 moves the highlighted tile from 7 to 6; the highlight stays with the preset
    // and not with the index.
    Dock()->deletePresetClicked(Tiles()[6]);  // not highlighted
    EXPECT_EQ(HighlightedTiles(), QList<int>{6});
    EXPECT_FALSE(QFileInfo::exists(UserFolder() + "quorvelpp_vu_000001.ini"));
    // This one is highlighted and the last user preset. The user filter would be empty, so the
    // dock goes to "Alle" and applies the first tile.
    Dock()->deletePresetClicked(Tiles()[6]);
    EXPECT_TRUE(Dock()->m_FilterButtons[0]->isChecked());
    EXPECT_EQ(HighlightedTiles(), QList<int>{0});
    EXPECT_EQ(Window()->GetCurrentPostProcessing(), Tiles()[0]->m_pPostProcessing);
}

TEST_F(PresetPreviewTest, MovesExchangeFilesOrChangeNothing)
{
    const QString one = UserFolder() + "quorvelpp_vu_000001.ini";
    const QString two = UserFolder() + "quorvelpp_vu_000002.ini";
    const QDateTime before = QFileInfo(one).lastModified();
    Dock()->movePresetUpClicked(Tiles()[6]);  // first of its category
    EXPECT_EQ(TileFiles()[6], "quorvelpp_vu_000001.ini");
    // An unchanged time shows that the file was not even rewritten with the same content.
    EXPECT_EQ(QFileInfo(one).lastModified(), before);

    Dock()->movePresetUpClicked(Tiles()[7]);
    EXPECT_EQ(Tiles()[6]->m_pPostProcessing->m_strDisplayName, "U2");
    // File names stay with their positions and the contents change places: tile 6 is still number
    // 1 but now holds "U2".
    EXPECT_EQ(TileFiles()[6], "quorvelpp_vu_000001.ini");
    EXPECT_EQ(DisplayNameIn(one), "U2");
    EXPECT_EQ(DisplayNameIn(two), "U1");

    QDir().mkpath(one + ".move");  // the second write cannot happen
    testsupport::AnswerNextModalWindowOf("QMessageBox", "OK");
    Dock()->movePresetDownClicked(Tiles()[6]);
    testsupport::CancelModalBoxAnswers();
    EXPECT_EQ(DisplayNameIn(one), "U2");
    EXPECT_EQ(DisplayNameIn(two), "U1");
    EXPECT_EQ(Tiles()[6]->m_pPostProcessing->m_strDisplayName, "U2");
    // The part of the move that did succeed has to be cleaned up, so no ".move" file remains
    // beside the unchanged presets.
    EXPECT_FALSE(QFileInfo::exists(two + ".move"));
}

}  // namespace
