// The presets dock on the real main window: which files become tiles and in
// which order, the construction phases, a click on a tile, the grid, sizes by
// screen class and the start without any system preset.

#include "engine/settings.h"
#include "tests/gui/docks/presets/presets_dock_fixture.h"
#include "tests/support/hostile_files.h"
#include "tests/support/modal_box_answerer.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QTest>

#include <cstdio>

namespace {

// Builds the dock from preset files on disk and checks the tiles, their flags and sizes, the grid,
// the logged phases and the program's end without a system preset. A test writes its files first
// and then calls Construct, which returns the log lines, or the variant that also shows a
// document. The helpers supply system, add-on and user files; AcceptAddon has to come after the
// add-on presets, because it records their sizes. The screen settings are shared by the whole
// process, so a test that changes them sets them back.
class PresetsDockConstructionTest : public PresetsDockTest
{
protected:
    // Within each origin the files are written against their name order, b before a and 2 before
    // 1, so that the order of creation cannot pass for sorting.
    void WriteThreeOrigins()
    {
        WritePreset(SystemFolder() + "quorvelpp_v2_b.ini", "natural", "B");
        WritePreset(SystemFolder() + "quorvelpp_v2_a.ini", "landscape", "A");
        // This file and the next differ from the expected prefix only in the version digit or in
        // upper case. Neither may become a tile.
        WritePreset(SystemFolder() + "quorvelpp_v3_a.ini", "natural", "other version");
        WritePreset(SystemFolder() + "QUORVELPP_V2_c.ini", "natural", "wrong case");
        WritePreset(AddonFolder() + "pack_2.ini", "surreal", "Pack 2");
        WritePreset(AddonFolder() + "pack_1.ini", "surreal", "Pack 1");
        WritePreset(AddonFolder() + "other_1.ini", "surreal", "Other");
        WritePreset(UserFolder() + "quorvelpp_vu_000002.ini", "user", "Mine 2");
        WritePreset(UserFolder() + "quorvelpp_vu_000001.ini", "user", "Mine 1");
        QDir().mkpath(UserFolder() + "quorvelpp_vu_000003.ini");  // a folder is no preset
    }

    // An installed add-on that the window's start accepts (or rejects: made
    // for another family); the files sort in the order of i. Its registry
    // lists the add-on presets, which the start's clean-up would otherwise
    // delete.
    void AcceptAddon(int i, const QString& prefix, const QString& ppxml, bool accepted = true)
    {
        const QString addons = UserFolder() + "Addons/";
        // Padding to three digits makes the order by name equal the order by number: 3 gives
        // "addon003.praddon".
        const QString description = addons + QString("addon%1.praddon").arg(i, 3, 10, QChar('0'));
        QDir().mkpath(addons);
        QFile file(description);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The first two calls fill %1 and %2. The last call fills %3 and %4 in one go, so that a
        // percent sign in the prefix would not be taken for a place marker. Family 16 is accepted
        // here, 15 is rejected.
        file.write(QString("[Addon]\nname=a%1\nfamily=%2\npresets=%3\nppxml=%4\n")
                       .arg(i)
                       .arg(accepted ? 16 : 15)
                       .arg(prefix, ppxml)
                       .toUtf8());
        // Closing writes the buffered text to disk. Without it the size recorded below for the
        // description could be too small.
        file.close();
        // The registry has the description's base name with the ending ".ini".
        QSettings registry(addons + QString("addon%1.ini").arg(i, 3, 10, QChar('0')), QSettings::IniFormat);
        // The description comes first, at index 0, and the flag written in the loop depends on
        // that position.
        const QStringList listed{description, AddonFolder() + "pack_1.ini", AddonFolder() + "pack_2.ini",
                                 AddonFolder() + "other_1.ini"};
        registry.setValue("Amount", int(listed.size()));
        for (int k = 0; k < listed.size(); ++k) {
            registry.setValue(QString("name%1").arg(k), listed[k]);
            // Sizes are read from disk, and a file that does not exist gives 0. The presets must
            // therefore be written before this helper runs.
            registry.setValue(QString("size%1").arg(k), QFileInfo(listed[k]).size());
            // True for the description at index 0 only; the presets are listed with false.
            registry.setValue(QString("checksize%1").arg(k), k == 0);
        }
    }
};

TEST_F(PresetsDockConstructionTest, TilesComeInOriginAndNameOrderWithPhasesLoggedAndNoPreview)
{
    WriteThreeOrigins();
    AcceptAddon(0, "pack_", "pack.xml");
    AcceptAddon(3, "pack_", "again.xml");    // the same prefix: no second tile
    AcceptAddon(4, "other_", "off.xml", false);
    AcceptAddon(5, "../", "escape.xml");     // leaves the add-on folder: nothing
    // An empty prefix would match any file name. It must give no tile and, unlike the prefix that
    // leaves the folder, no phase in the log either.
    AcceptAddon(6, "", "empty.xml");
    const QStringList lines = Construct();

    // "other_1.ini" is on disk but missing here, because its add-on was rejected. The preset order
    // is system, add-on, user, each sorted by name.
    EXPECT_EQ(TileFiles(), (QStringList{"quorvelpp_v2_a.ini", "quorvelpp_v2_b.ini", "pack_1.ini", "pack_2.ini",
                                        "quorvelpp_vu_000001.ini", "quorvelpp_vu_000002.ini"}));
    // Add-on presets are editable without being user presets, so the two flags have to be checked
    // separately.
    const QList<bool> editable{false, false, true, true, true, true};
    const QList<bool> user{false, false, false, false, true, true};
    for (int i = 0; i < Tiles().size(); ++i) {
        EXPECT_EQ(Tiles()[i]->m_bEditable, editable[i]) << i;
        EXPECT_EQ(Tiles()[i]->m_bUserPreset, user[i]) << i;
        EXPECT_FALSE(Tiles()[i]->m_bPreviewCreated) << i;
        EXPECT_TRUE(Tiles()[i]->m_pLabel->pixmap().isNull()) << "no preview while building";
    }
    EXPECT_EQ(Tiles()[0]->title(), "A");

    QStringList phases;
    for (const QString& line : lines) {
        // Takes what follows the first separator: " 12 ms - Connect" gives "Connect". A line
        // without the separator gives an empty text and is dropped below.
        const QString text = line.section(" ms - ", 1);
        if (line.startsWith(' ') && !text.isEmpty())
            phases << text;
    }
    const QStringList expected{"System getPresetsFromFolder",
                               "System CreatePresetGroupBoxes",
                               "Addon pack.xml CreatePresetGroupBoxes",
                               "Addon again.xml CreatePresetGroupBoxes",
                               "Addon escape.xml CreatePresetGroupBoxes",
                               "User getPresetsFromFolder",
                               "User CreatePresetGroupBoxes",
                               "Connect",
                               "FillFilterTagComboBoxFromPresets",
                               "resetLabelHighlights",
                               "EnableFilterButtons",
                               "ActivateFirstPresetInCategory"};
    const qsizetype first = phases.indexOf(expected.first());
    ASSERT_GE(first, 0);
    // Other phases may be logged before and after this run. Inside it the match is exact, so an
    // extra phase for a rejected add-on would fail the test.
    EXPECT_EQ(phases.mid(first, expected.size()), expected);
    EXPECT_EQ(g_pPresetsDockWidget, Dock());
}

TEST_F(PresetsDockConstructionTest, UserMarkerIsCaseSensitive)
{
    // Construct needs at least one system preset; without one the program ends, as the last test
    // of this group shows.
    WritePreset(SystemFolder() + "quorvelpp_v2_a.ini", "natural", "A");
    Construct();
    // Folder and category are "user" in all three cases, so only the file name can make the
    // difference: "_vu_" counts, "_VU_" does not.
    const struct {
        const char* file;
        bool user;
    } cases[] = {{"quorvelpp_vu_000001.ini", true}, {"x_VU_1.ini", false}, {"quorvelpp_v2_x.ini", false}};
    for (const auto& c : cases) {
        WritePreset(UserFolder() + c.file, "user", "U");
        HDRPresetGroupBox* box = Dock()->createPresetGroupBox(UserFolder() + c.file, true);
        EXPECT_EQ(box->m_bUserPreset, c.user) << c.file;
    }
}

TEST_F(PresetsDockConstructionTest, AClickAppliesTheTilesChainAndLeavesOnlyItHighlighted)
{
    WritePreset(SystemFolder() + "quorvelpp_v2_a.ini", "natural", "A");
    WritePreset(SystemFolder() + "quorvelpp_v2_b.ini", "natural", "B");
    ConstructShowingADocument();

    // The second round matters most: clicking tile 1 has to take the highlight away from tile 0.
    for (int target : {0, 1}) {
        HDRPresetGroupBox* box = Tiles()[target];
        // The click goes to the picture label inside the tile and not to the tile itself.
        QTest::mouseClick(box->m_pLabel, Qt::LeftButton);
        EXPECT_EQ(Window()->GetCurrentPostProcessing(), box->m_pPostProcessing);
        EXPECT_EQ(HighlightedTiles(), QList<int>{target});
        EXPECT_TRUE(box->m_bCalculated);
    }
}

TEST_F(PresetsDockConstructionTest, FloatingGridColumnsFollowTheWidthDockedIsOneColumn)
{
    for (const char* name : {"a", "b", "c", "d", "e"})
        WritePreset(SystemFolder() + QString("quorvelpp_v2_%1.ini").arg(name), "natural", name);
    Construct();
    HDRPresetsDockWidget* dock = Dock();
    dock->setFloating(true);
    dock->show();
    QApplication::processEvents();
    // Read only after the dock was shown and its events were handled, when the layout has given
    // the tiles their width.
    const int tile = Tiles().first()->width();
    // A column takes the tile width plus 8. For a tile of 200, a width of 207 is short of one full
    // column and still gives 1, 624 gives exactly 3, and 421 gives 2 with 5 left over.
    const struct {
        int width;
        int columns;
    } cases[] = {{tile + 7, 1}, {3 * (tile + 8), 3}, {2 * (tile + 8) + 5, 2}};
    for (const auto& c : cases) {
        // A resize cannot go below the minimum width. Clearing it lets the step from three columns
        // back to two take effect.
        dock->setMinimumWidth(0);
        dock->resize(c.width, 700);
        // Called directly, so the check does not depend on when a resize event arrives.
        dock->arrangePresetGroupBoxes();
        int maxColumn = 0;
        for (int i = 0; i < dock->m_pPresetLayout->count(); ++i) {
            int row, column, rows, columns;
            dock->m_pPresetLayout->getItemPosition(i, &row, &column, &rows, &columns);
            maxColumn = qMax(maxColumn, column);
        }
        // Column indices start at 0, so the largest one plus 1 is the number of columns.
        EXPECT_EQ(maxColumn + 1, c.columns) << c.width;
    }
    dock->setFloating(false);
    dock->arrangePresetGroupBoxes();
    for (int i = 0; i < dock->m_pPresetLayout->count(); ++i) {
        int row, column, rows, columns;
        dock->m_pPresetLayout->getItemPosition(i, &row, &column, &rows, &columns);
        EXPECT_EQ(column, 0);
        // With a single column, the row equals the position in the layout, which means no gaps and
        // no changed order.
        EXPECT_EQ(row, i);
    }
}

TEST_F(PresetsDockConstructionTest, VeryLargeScreenSizesAndHiddenButtons)
{
    WritePreset(SystemFolder() + "quorvelpp_v2_a.ini", "natural", "A");
    WritePreset(UserFolder() + "quorvelpp_vu_000001.ini", "user", "U");
    // Must come before Construct, because the tiles get their sizes while they are built.
    MP_InitSettings(2, 3840, 2160);
    Construct();
    HDRPresetGroupBox* system = Tiles()[0];
    HDRPresetGroupBox* user = Tiles()[1];
    EXPECT_EQ(system->m_pLabel->size(), QSize(384, 282));
    EXPECT_TRUE(system->styleSheet().contains("padding-top: 13px"));
    // These buttons do not exist on a system tile, so the pointers are null. On a user tile they
    // exist, and the save button starts hidden.
    EXPECT_FALSE(system->m_pRenameButton);
    EXPECT_FALSE(system->m_pSaveButton);
    EXPECT_FALSE(system->m_pDeleteButton);
    EXPECT_TRUE(system->m_pCopyButton && system->m_pResetButton);
    EXPECT_TRUE(user->m_pRenameButton && user->m_pSaveButton && user->m_pDeleteButton);
    EXPECT_EQ(user->m_pSaveButton->maximumSize(), QSize(18, 26));
    EXPECT_TRUE(user->m_pSaveButton->isHidden());
    // Restores the screen size for later tests. An ASSERT added above could return early and skip
    // this line.
    MP_InitSettings(2, 1920, 1080);
}

// The child process runs the same test; its box is answered and the exit ends it.
TEST_F(PresetsDockConstructionTest, OversizedUserPresetsGiveACutTitleOrAFailedHiddenTileAndNoFileIsNone)
{
    WritePreset(SystemFolder() + "quorvelpp_v2_a.ini", "natural", "A");
    // A name of 1048576 characters, far longer than a title may be.
    const QString name(1 << 20, 'n');
    WritePreset(UserFolder() + "quorvelpp_vu_000001.ini", "user", name);
    // Written as raw text with 10000 operators, numbered 000000 to 009999. The double backslashes
    // become single ones in the file, the form in which QSettings stores nested groups.
    QByteArray chain = "[General]\nCategory=user\nDisplayName=Lang\nTimeStamp=2\n";
    for (int i = 0; i < 10000; ++i)
        chain += QStringLiteral("[Operator_%1]\nKernel=MP_calcPixelExposureValue\nbActive=true\n"
                                "Parameter_0\\eType=0\nParameter_0\\pfValues\\1\\uiValue=650\n"
                                "Parameter_0\\pfValues\\size=1\nParameter_3\\eType=6\n")
                     .arg(i, 6, 10, QChar('0'))
                     .toUtf8();
    QFile file(UserFolder() + "quorvelpp_vu_000002.ini");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(chain);
    file.close();
    // A sparse file of gigabytes is a failed tile; a FIFO, also behind a link,
    // or a link to a device is no preset at all.
    ASSERT_TRUE(testsupport::MakeSparseFile(UserFolder() + "quorvelpp_vu_000003.ini", 3LL << 30));
    ASSERT_TRUE(testsupport::MakeFifo(UserFolder() + "pipe"));
    // The link's name fits a user preset while "pipe" does not, so the dock meets the FIFO only
    // through the link.
    ASSERT_TRUE(QFile::link(UserFolder() + "pipe", UserFolder() + "quorvelpp_vu_000004.ini"));
    ASSERT_TRUE(testsupport::MakeFifo(UserFolder() + "quorvelpp_vu_000005.ini"));
    ASSERT_TRUE(testsupport::LinkToDevZero(UserFolder() + "quorvelpp_vu_000006.ini"));
    const QStringList lines = Construct();
    // One line and no more: the refusal is logged once for the file. Its 3221225472 bytes are well
    // above the 16777216 named in the message.
    EXPECT_EQ(lines.filter("quorvelpp_vu_000003.ini: no regular file of at most 16777216 bytes, refused").size(), 1)
        << lines.join('\n').toStdString();

    // An ASSERT, since the checks below index up to tile 3. The oversized regular file keeps a
    // tile, whereas the FIFOs and the device link get none.
    ASSERT_EQ(TileFiles(), (QStringList{"quorvelpp_v2_a.ini", "quorvelpp_vu_000001.ini", "quorvelpp_vu_000002.ini",
                                        "quorvelpp_vu_000003.ini"}));
    EXPECT_TRUE(Tiles()[3]->m_bLoadFailed);
    EXPECT_FALSE(Tiles()[1]->m_bLoadFailed);
    EXPECT_EQ(Tiles()[1]->title().size(), CPostProcessing::kMaxHeaderTextLength);
    // The title has to be the start of the name, so it was cut at the end and not replaced.
    EXPECT_TRUE(name.startsWith(Tiles()[1]->title()));
    EXPECT_TRUE(Tiles()[2]->m_bLoadFailed);
    EXPECT_FALSE(Tiles()[2]->m_bVisible);
    // A chain that is refused leaves no operators behind, not even the first ones.
    EXPECT_TRUE(Tiles()[2]->m_pPostProcessing->m_Operators.isEmpty());
}

TEST_F(PresetsDockConstructionTest, WithoutSystemPresetTheProgramEndsEvenWithUserPresets)
{
    // A system file of another version does not count, so the folder is as good as empty. The user
    // preset beside it must not keep the program running.
    WritePreset(SystemFolder() + "quorvelpp_v3_a.ini", "natural", "other version");
    WritePreset(UserFolder() + "quorvelpp_vu_000001.ini", "user", "Mine");
    // In this style the child starts the test program anew and runs this test up to the statement
    // below, instead of only forking a process that may already have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            testsupport::AnswerNextModalBox("OK", [](QWidget* box) {
                // The death test compares only what the child writes to stderr, so the box's title
                // and text are printed there. The answer is set up before Construct because the
                // modal box would otherwise block the child.
                std::fprintf(stderr, "%s | %s\n", qPrintable(box->windowTitle()),
                             qPrintable(static_cast<QMessageBox*>(box)->text()));
            });
            Construct();
        },
        testing::ExitedWithCode(255), "Critical error \\| No post-processing presets found! Please reinstall");
}

}  // namespace

namespace {

// With the post-processing dock's catalogue, every tone-curve row of an
// effect keeps points above 1 (the three of the colour gradation, the mask
// gradation's, which the engine's table does not name); a curve block where
// the effect has a slider is still clamped.
TEST_F(PresetsDockConstructionTest, CurvePointsAboveOneStayInEveryCurveRowOfTheCatalogue)
{
    WritePreset(SystemFolder() + "quorvelpp_v2_a.ini", "natural", "A");
    // Written as raw text to choose each value freely. Values are stored in thousandths, and the
    // positions in the file count from 1: entry 2 with 1500 becomes pfValues[1] = 1.5.
    QFile file(UserFolder() + "quorvelpp_vu_000001.ini");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[General]\nCategory=user\nDisplayName=Kurven\nTimeStamp=3\n"
               "[Operator_000000]\nKernel=MP_calcPixelColorGradation\nbActive=true\n"
               "Parameter_0\\eType=2\nParameter_0\\pfValues\\size=12\nParameter_0\\pfValues\\2\\uiValue=1500\n"
               "Parameter_1\\eType=2\nParameter_1\\pfValues\\size=12\nParameter_1\\pfValues\\4\\uiValue=1250\n"
               "Parameter_2\\eType=2\nParameter_2\\pfValues\\size=12\nParameter_2\\pfValues\\12\\uiValue=2000\n"
               "Parameter_3\\eType=5\nParameter_4\\eType=6\n"
               "[Operator_000001]\nKernel=MP_calcPixelMaskGradation\nbActive=true\n"
               "Parameter_0\\eType=2\nParameter_0\\pfValues\\size=12\nParameter_0\\pfValues\\1\\uiValue=4000\n"
               "Parameter_1\\eType=0\nParameter_2\\eType=0\nParameter_3\\eType=0\n"
               "Parameter_4\\eType=2\nParameter_4\\pfValues\\size=12\nParameter_4\\pfValues\\6\\uiValue=1750\n"
               "Parameter_5\\eType=5\nParameter_6\\eType=6\n");
    // The text must be on disk before Construct reads the folder.
    file.close();
    Construct();
    // The checks below use the last tile, so it must be the user preset just written.
    ASSERT_EQ(TileFiles().last(), "quorvelpp_vu_000001.ini");
    const QVector<SPPOperator>& ops = Tiles().last()->m_pPostProcessing->m_Operators;
    ASSERT_EQ(ops.size(), 2);
    EXPECT_FLOAT_EQ(ops[0].Parameters[0].pfValues[1], 1.5f);
    EXPECT_FLOAT_EQ(ops[0].Parameters[1].pfValues[3], 1.25f);
    // Entry 12 of the file is the last of the 12 values and lands at index 11: 2000 gives 2.0.
    EXPECT_FLOAT_EQ(ops[0].Parameters[2].pfValues[11], 2.0f);
    // The file calls this row a curve too, but the effect has a slider there. 4000 would be 4.0
    // and is clamped to 1.0.
    EXPECT_FLOAT_EQ(ops[1].Parameters[0].pfValues[0], 1.0f);
    // A real curve row of the same effect keeps its point above 1: entry 6 with 1750 gives 1.75 at
    // index 5.
    EXPECT_FLOAT_EQ(ops[1].Parameters[4].pfValues[5], 1.75f);
}

}  // namespace
