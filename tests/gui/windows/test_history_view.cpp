/*
 * Tests the history window and the static readers of the main window against real entry files on
 * disk. The fixture empties the history folder around each test, and AddEntry writes an ini file
 * plus the thumbnail that belongs to it. A view takes up its entries when it is constructed, so
 * the tests write their files first. Position, bar width and hovered entry come from calcView,
 * which the tests call by hand in place of a running timer: the cursor is set, frames run, and
 * only then is the hovered entry read or chosen.
 */
#include "engine/engine_init.h"
#include "gui/mainwindow/main_window.h"
#include "gui/options/dialog_options.h"
#include "gui/windows/history_view.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include <cstdlib>

namespace {

// TearDown clears whatever the folder member names at that moment, so a test that points it
// elsewhere has to set it back before it ends.
class HistoryView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_Init("", 2, 1920, 1080);
        folder = HDRMainWindow::GetHistoryFolder();
        // Entries left by an aborted run would change the counts and lists, so the folder is
        // removed and made anew.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
    }
    void TearDown() override
    {
        QDir(folder).removeRecursively();
        // The setting is global; the clearing test switches it off, and it is on again for the
        // next test here.
        SetAlwaysShowSecurityQueries(true);
        MP_Release();
    }
    // An entry file with its thumbnail; day -1 leaves NumberOfDay out.
    QString AddEntry(const QString& name, const QStringList& images, const QString& project, qint64 day,
                     const QColor& colour = QColor(200, 120, 40))
    {
        const QString path = folder + name;
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue("Date", "01.02.2026");
        settings.setValue("Time", "10:11");
        if (day >= 0)
            settings.setValue("NumberOfDay", day);
        settings.setValue("Images", images.size());
        // The keys are numbered from zero with five digits: ImagePath_00000, ImagePath_00001 and
        // so on, as many as "Images" says.
        for (int i = 0; i < images.size(); ++i)
            settings.setValue(QString::asprintf("ImagePath_%05d", i), images[i]);
        // The project path decides the list: an entry without one is shown among the images, an
        // entry with one among the projects.
        if (!project.isEmpty())
            settings.setValue("ProjectPath", project);
        settings.setValue("CameraData", "Camera 1/125 s");
        settings.setValue("Width", 4000);
        settings.setValue("Height", 3000);
        // Writes the file out now, while the settings object is still alive, so that readers
        // opening the same path find all keys.
        settings.sync();
        QImage thumbnail(160, 120, QImage::Format_RGB32);
        thumbnail.fill(colour);
        thumbnail.save(HDRHistoryView::ThumbnailPath(path), "PNG");
        return path;
    }
    QString folder;
};

TEST_F(HistoryView, ReadersTakeTheDefaultsOfMissingKeys)
{
    // This file is never created, so every reader has to fall back on its default.
    const QString entry = folder + "hist_empty.ini";
    EXPECT_EQ(HDRMainWindow::GetHistoryImageCount(entry), 1);
    // The default day lies far beyond today's Julian day number, about 2.46 million, so an entry
    // without a day never looks too old.
    EXPECT_EQ(HDRMainWindow::GetHistoryDayNumber(entry), 134217727);
    EXPECT_EQ(HDRMainWindow::GetHistoryWidth(entry), -1);
    EXPECT_EQ(HDRMainWindow::GetHistoryHeight(entry), -1);
    EXPECT_TRUE(HDRMainWindow::GetHistoryImagePaths(entry).isEmpty());
    // Date and time are both empty here, and only the separator between them remains.
    EXPECT_EQ(HDRMainWindow::GetHistoryDateTime(entry), ", ");
    const QString full = AddEntry("hist_a.ini", {"/p/a.jpg", "/p/b.jpg"}, QString(), 5);
    EXPECT_EQ(HDRMainWindow::GetHistoryImagePaths(full), QStringList({"/p/a.jpg", "/p/b.jpg"}));
    EXPECT_EQ(HDRMainWindow::GetHistoryDateTime(full), "01.02.2026, 10:11");
}

TEST_F(HistoryView, EntriesAreSplitFilteredAndCounted)
{
    const qint64 today = QDate::currentDate().toJulianDay();
    // The files are written out of order on purpose; the lists below must come back sorted by file
    // name.
    AddEntry("hist_003.ini", {"/pics/c.jpg", "/pics/d.jpg", "/pics/e.jpg"}, QString(), -1);
    AddEntry("hist_001.ini", {"/pics/a.jpg"}, QString(), today - 10);
    AddEntry("hist_002.ini", {"/pics/B.jpg"}, "/projects/p.qvp", today);
    AddEntry("other.ini", {"/pics/x.jpg"}, QString(), today);  // no "hist": not an entry
    HDRHistoryView view(nullptr);
    EXPECT_EQ(view.ImageEntries(), QStringList({folder + "hist_001.ini", folder + "hist_003.ini"}));
    EXPECT_EQ(view.ProjectEntries(), QStringList({folder + "hist_002.ini"}));
    EXPECT_EQ(view.ImageButton()->text(), "Bilder (2)");
    EXPECT_EQ(view.ProjectButton()->text(), "Projekte (1)");
    // Each list starts at its last entry.
    EXPECT_FLOAT_EQ(view.Target(0), 1.0f);
    // The target is index 1, the last of two entries, but the position starts short of it, so the
    // view has a little way to glide at the beginning.
    EXPECT_FLOAT_EQ(view.Position(0), 0.75f);

    // Today only: the entry without a day number passes, the older one not.
    view.DaysBackComboBox()->setCurrentIndex(0);
    EXPECT_EQ(view.ImageEntries(), QStringList({folder + "hist_003.ini"}));
    EXPECT_EQ(view.ImageButton()->text(), "Bilder (1)");

    view.DaysBackComboBox()->setCurrentIndex(5);
    // The search ignores case and also looks at a project's image paths: "B.JPG" matches
    // /pics/B.jpg, although the project's own path does not contain it.
    view.SearchLineEdit()->setText("B.JPG");
    EXPECT_TRUE(view.ImageEntries().isEmpty());
    EXPECT_EQ(view.ProjectEntries().size(), 1);

    // An image entry is named by its first picture and the number of further ones, a project entry
    // by its project path.
    EXPECT_EQ(HDRHistoryView::EntryName(folder + "hist_003.ini", 1280), "/pics/c.jpg (+2)");
    EXPECT_EQ(HDRHistoryView::EntryName(folder + "hist_002.ini", 1280), "/projects/p.qvp");
    // A name longer than W / 14 characters keeps its ends.
    EXPECT_EQ(HDRHistoryView::EntryName(folder + "hist_003.ini", 140), "/pi ... +2)");
}

TEST_F(HistoryView, StepsAndBarPresses)
{
    for (int i = 0; i < 8; ++i)
        AddEntry(QString("hist_%1.ini").arg(i), {QString("/p/%1.jpg").arg(i)}, QString(), -1);
    HDRHistoryView view(nullptr);
    // With eight entries the targets run from 0 to 7. A page is three entries, so 5 goes back to
    // 2. Going forward starts from the whole part: 2.7 counts as 2, which gives 5 for a page and 3
    // for a single step. Going back from 0.3 ends at 0, never below.
    const struct {
        float from;
        void (HDRHistoryView::*step)();
        float to;
    } cases[] = {
        {0.3f, &HDRHistoryView::toPrev, 0.0f},     {5.0f, &HDRHistoryView::previousPage, 2.0f},
        {2.7f, &HDRHistoryView::nextPage, 5.0f},   {2.7f, &HDRHistoryView::toNext, 3.0f},
        {4.0f, &HDRHistoryView::toEnd, 7.0f},      {4.0f, &HDRHistoryView::toStart, 0.0f},
    };
    for (const auto& c : cases) {
        view.SetTarget(0, c.from);
        (view.*c.step)();
        EXPECT_FLOAT_EQ(view.Target(0), c.to) << c.from;
    }

    // Before the first frame the bar has no width: a press changes nothing.
    view.SetTarget(0, 4.0f);
    view.mousePressed(10, 0);
    EXPECT_FLOAT_EQ(view.Target(0), 4.0f);

    // The first frame gives the bar its width; from then on the left edge, x = 0, means the first
    // entry and the right edge, x = 1280, the last one, index 7.
    view.calcView();
    view.mousePressed(0, 590);
    EXPECT_FLOAT_EQ(view.Target(0), 0.0f);
    view.mousePressed(1280, 590);
    EXPECT_FLOAT_EQ(view.Target(0), 7.0f);
    view.mousePressed(640, 100);  // above the bar
    EXPECT_FLOAT_EQ(view.Target(0), 7.0f);
}

TEST_F(HistoryView, ThumbnailsShowBelowAFolderNamedLikeTheEntries)
{
    // Only the file name may be changed, from hist_ to image_ and from ini to png. The "hist"
    // inside the folder name has to survive.
    EXPECT_EQ(HDRHistoryView::ThumbnailPath("/home/histology/History/hist_001.ini"),
              "/home/histology/History/image_001.png");
    // HOME is redirected so that the history folder itself lies below "histology"; the old value
    // is kept to be put back.
    const QByteArray home = qgetenv("HOME");
    const QString histology = testsupport::homeDir() + "/histology";
    QDir().mkpath(histology);
    qputenv("HOME", histology.toLocal8Bit());
    folder = HDRMainWindow::GetHistoryFolder();
    QDir().mkpath(folder);
    const QString entry = AddEntry("hist_1.ini", {"/p/one.jpg"}, QString(), -1);
    HDRHistoryView view(nullptr);
    view.MouseLabel()->SetCursorPos(640, 330);
    for (int i = 0; i < 30; ++i)
        view.calcView();
    // The result is stored first and checked last. An ASSERT leaves the test at once, so the
    // folder and HOME have to be restored before the first one.
    const QString hovered = view.GetHovered();
    QDir(folder).removeRecursively();
    qputenv("HOME", home);
    // Read again under the old HOME, so that TearDown clears the usual folder.
    folder = HDRMainWindow::GetHistoryFolder();
    ASSERT_TRUE(entry.contains("/histology/"));
    EXPECT_EQ(hovered, entry);
}

TEST_F(HistoryView, HoveredEntryIsChosenByDoubleClick)
{
    const QString entry = AddEntry("hist_1.ini", {"/p/one.jpg"}, QString(), -1);
    HDRHistoryView view(nullptr);
    for (int i = 0; i < 60; ++i)
        view.calcView();
    // The middle thumbnail stands on the baseline at 0.65 of the height.
    view.MouseLabel()->SetCursorPos(640, 330);
    // The cursor moved after the last frame, and the hovered entry is found while drawing, so one
    // more frame is needed before it is read.
    view.calcView();
    EXPECT_EQ(view.GetHovered(), entry);
    view.doubleClick();
    EXPECT_EQ(view.GetSelected(), entry);
}

TEST_F(HistoryView, ClearingRemovesEveryFile)
{
    AddEntry("hist_1.ini", {"/p/one.jpg"}, QString(), -1);
    // A file that is neither an entry nor a thumbnail shows that clearing does not go by name or
    // extension.
    QFile plain(folder + "README");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // Clearing is to run without a security query, which would wait for an answer in an unattended
    // run.
    SetAlwaysShowSecurityQueries(false);
    HDRHistoryView view(nullptr);
    view.clearClicked();
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(HistoryView, DISABLED_Screenshot)
{
    const qint64 today = QDate::currentDate().toJulianDay();
    AddEntry("hist_1.ini", {"/pictures/harbour.jpg"}, QString(), today, QColor(40, 90, 160));
    AddEntry("hist_2.ini", {"/pictures/forest.jpg", "/pictures/forest2.jpg"}, QString(), today, QColor(40, 140, 60));
    AddEntry("hist_3.ini", {"/pictures/sunset.jpg"}, QString(), today, QColor(220, 120, 40));
    HDRHistoryView view(nullptr);
    view.show();
    view.MouseLabel()->SetCursorPos(640, 330);
    // Lets the list glide to its last entry and the hover effect settle before the window is
    // captured.
    for (int i = 0; i < 80; ++i)
        view.calcView();
    QApplication::processEvents();
    const char* shots = std::getenv("QUORVEL_SCREENSHOTS");
    // The test needs the target folder from the environment and stops here without it.
    ASSERT_NE(shots, nullptr);
    EXPECT_TRUE(view.grab().save(QDir(shots).filePath("history_view.png")));
}

}  // namespace
