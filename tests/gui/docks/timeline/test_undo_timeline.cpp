// The undo timeline on "temp<n>" folders made by the test in a fresh user
// folder: deleting a point renumbers the later folders and tool tips, the
// automatic clean-up by count, the fallback picture name, and a failing
// rename that leaves list and folders matching.

#include "engine/engine_init.h"
#include "gui/docks/exposure/exposure_label.h"
#include "gui/docks/timeline/timeline_dock.h"
#include "gui/mainwindow/main_window.h"
#include "gui/options/dialog_options.h"
#include "tests/support/modal_box_answerer.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Tests the timeline dock against real undo folders below a temporary HOME. makePoints creates
// folders and dock entries side by side; removals then have to change both, which the tests check
// by comparing folderIds, read from disk, with titles, read from the dock. HOME is redirected
// before the dock is created and restored only after it is destroyed, so the user's own undo
// folders stay out of reach.
class UndoTimelineTest : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_Init("", 2, 1920, 1080);
        m_home = std::make_unique<QTemporaryDir>(testsupport::tempDir() + "/home-XXXXXX");
        ASSERT_TRUE(m_home->isValid());
        // The environment belongs to the whole process, so the old value is kept for TearDown.
        m_oldHome = qgetenv("HOME");
        setenv("HOME", m_home->path().toLocal8Bit().constData(), 1);
        // With the queries on, a click on a delete button could open a modal box and block the
        // test.
        SetAlwaysShowSecurityQueries(false);
        dock = std::make_unique<HDRTimelineDockWidget>("Timeline Window", nullptr, Qt::WindowFlags());
    }

    void TearDown() override
    {
        dock.reset();
        ForgetDialogOptions();
        setenv("HOME", m_oldHome.constData(), 1);
    }

    // Points 0..count-1 on disk, each naming itself in "id.txt" (and a
    // picture unless told otherwise), with their entries.
    void makePoints(int count, bool withPicture = true)
    {
        for (int n = 0; n < count; ++n) {
            const QString folder = HDRTimelineDockWidget::UndoFolder(n);
            ASSERT_TRUE(QDir().mkpath(folder));
            // The id travels with the folder when it is renamed, so it tells which point a folder
            // held originally.
            write(folder + "/id.txt", QByteArray::number(n));
            // These 1000 bytes are no real picture; the tests need only a file of that name.
            if (withPicture)
                write(folder + "/undo.png", QByteArray(1000, 'p'));
            // Only the last point is added as highlighted, which the first test checks before it
            // deletes.
            dock->AddEntry(thumbnail.data(), n, QString("point %1").arg(n), n == count - 1);
        }
    }

    // A fatal assertion needs a void function and leaves only this one; the caller carries on
    // after a failure.
    static void write(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // The ids the folders temp0, temp1, ... hold, up to the first missing one.
    static std::vector<int> folderIds()
    {
        // Reading stops at the first gap: with temp0, temp1 and temp3 present, the result has two
        // ids and temp3 has to be checked separately.
        std::vector<int> ids;
        for (int n = 0;; ++n) {
            QFile file(HDRTimelineDockWidget::UndoFolder(n) + "/id.txt");
            if (!file.open(QIODevice::ReadOnly))
                return ids;
            ids.push_back(file.readAll().toInt());
        }
    }

    std::vector<QString> titles() const
    {
        std::vector<QString> result;
        for (int i = 0; i < dock->GetEntryCount(); ++i)
            result.push_back(dock->GetGroupBox(i)->title());
        return result;
    }

    // 160 * 120 * 3 gives 57600 equal 16-bit values, handed to AddEntry as the picture of each
    // point.
    std::vector<uint16_t> thumbnail = std::vector<uint16_t>(160 * 120 * 3, 30000);
    std::unique_ptr<HDRTimelineDockWidget> dock;

private:
    std::unique_ptr<QTemporaryDir> m_home;
    QByteArray m_oldHome;
};

TEST_F(UndoTimelineTest, DeletingTheOldestPointMovesTheLaterFoldersAndToolTipsDown)
{
    makePoints(3);
    ASSERT_TRUE(dock->GetLabel(2)->m_bHighlighted);
    ASSERT_FALSE(dock->GetLabel(0)->m_bHighlighted);

    dock->GetDeleteButton(0)->click();

    // Point 0 is gone; temp1 has become temp0 and temp2 has become temp1, so the ids read 1, 2.
    EXPECT_EQ(folderIds(), (std::vector<int>{1, 2}));
    EXPECT_EQ(dock->GetEntryCount(), 2);
    EXPECT_EQ(dock->GetNewestIndex(), 1);
    EXPECT_EQ(titles(), (std::vector<QString>{"point 1", "point 2"}));
    for (int i = 0; i < 2; ++i) {
        // The picture path follows the new folder number, but the title keeps the old one: entry 0
        // shows "point 1" with the picture from folder 0.
        const QString expected = HDRTimelineDockWidget::UndoFolder(i) + "/undo.png";
        EXPECT_TRUE(dock->GetToolTipText(i).contains("<img src = '" + expected + "'>"))
            << dock->GetToolTipText(i).toStdString();
        EXPECT_TRUE(dock->GetToolTipText(i).startsWith("<H3>point " + QString::number(i + 1) + "<br/></H3>"));
    }
    EXPECT_TRUE(dock->windowTitle().startsWith("Timeline Window - 2 Undo-Einträge - ")) << dock->windowTitle().toStdString();
}

TEST_F(UndoTimelineTest, ToolTipNamesTheJpegWhenThePngIsMissing)
{
    // Neither picture exists on disk here, so the tool tip falls back to the JPEG name without
    // finding such a file.
    makePoints(1, false);
    EXPECT_TRUE(dock->GetToolTipText(0).contains(HDRTimelineDockWidget::UndoFolder(0) + "/undo.jpg"))
        << dock->GetToolTipText(0).toStdString();
    EXPECT_TRUE(dock->windowTitle().startsWith("Timeline Window - 1 Undo-Eintrag")) << dock->windowTitle().toStdString();
}

TEST_F(UndoTimelineTest, LongEntryTitlesAreShortened)
{
    dock->AddEntry(thumbnail.data(), 0, QString(25, 'a'), true);
    // 25 characters still fit. With 26, the first 22 remain and three dots bring the title back to
    // 25.
    dock->AddEntry(thumbnail.data(), 1, QString(26, 'b'), true);
    EXPECT_EQ(titles(), (std::vector<QString>{QString(25, 'a'), QString(22, 'b') + "..."}));
}

TEST_F(UndoTimelineTest, OldestPointsGoUntilTheCountLimitIsMet)
{
    makePoints(6);
    // Six points against a limit of four leave two to remove. That number is passed on to
    // RemoveOldestEntries below.
    EXPECT_EQ(dock->CountEntriesToRemove(4, 0.0), 2);
    dock->RemoveOldestEntries(4, 0.0, 2);
    EXPECT_EQ(folderIds(), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(dock->GetEntryCount(), 4);
    // Nothing to remove is reported as -1, not as 0.
    EXPECT_EQ(dock->CountEntriesToRemove(4, 0.0), -1);
}

TEST_F(UndoTimelineTest, ASinglePointIsNeverRemovedAutomatically)
{
    makePoints(1);
    EXPECT_EQ(dock->CountEntriesToRemove(0, 1.0e9), -1);
    // Called although the count said -1, to show that the removal itself also spares the last
    // point.
    dock->RemoveOldestEntries(0, 1.0e9, 1);
    EXPECT_EQ(folderIds(), (std::vector<int>{0}));
}

TEST_F(UndoTimelineTest, AFailedRenameLeavesListAndFoldersMatchingAndSaysSo)
{
    makePoints(4);
    // A point whose folder vanished behind the program's back: the folders
    // after the deleted one cannot all move down.
    ASSERT_TRUE(QDir(HDRTimelineDockWidget::UndoFolder(2)).removeRecursively());
    QString message;
    // The error box is modal and opens inside RemoveEntry, so its answer has to be armed first.
    testsupport::AnswerNextModalBox("OK", [&](QWidget* box) { message = static_cast<QMessageBox*>(box)->text(); });

    EXPECT_FALSE(dock->RemoveEntry(0));

    EXPECT_TRUE(message.contains("nicht")) << message.toStdString();
    EXPECT_EQ(dock->GetEntryCount(), 4);
    EXPECT_EQ(dock->GetNewestIndex(), 3);
    EXPECT_EQ(titles(), (std::vector<QString>{"point 0", "point 1", "point 2", "point 3"}));
    // The scan ends at the missing temp2, so 0 and 1 prove that the point to be deleted and its
    // neighbour are in their old places. Folder 3 lies behind the gap and is read on its own.
    EXPECT_EQ(folderIds(), (std::vector<int>{0, 1}));
    QFile last(HDRTimelineDockWidget::UndoFolder(3) + "/id.txt");
    ASSERT_TRUE(last.open(QIODevice::ReadOnly));
    EXPECT_EQ(last.readAll(), "3");
}

TEST_F(UndoTimelineTest, RemovingAllKeepsTheEntriesOnlyWhileLoading)
{
    makePoints(2);
    // The setting holds for one call: the first RemoveAllEntries keeps both entries and only
    // resets the newest index to -1, the second one removes them.
    dock->SetKeepEntries(true);
    dock->RemoveAllEntries();
    EXPECT_EQ(dock->GetEntryCount(), 2);
    EXPECT_EQ(dock->GetNewestIndex(), -1);
    dock->RemoveAllEntries();
    EXPECT_EQ(dock->GetEntryCount(), 0);
    EXPECT_EQ(dock->windowTitle(), "Timeline Window");
}

}  // namespace
