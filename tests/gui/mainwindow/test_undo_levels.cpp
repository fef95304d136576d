// Undo levels: a level stored with its project, picture, thumbnail and time,
// brought back and removed; the picture's canvas; the limits of count and
// disk space; a level that cannot be written is not listed.

#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/support/continue_clicker.h"
#include "tests/support/modal_box_answerer.h"

#include "engine/settings.h"
#include "gui/docks/timeline/timeline_dock.h"
#include "gui/mainwindow/display/current_image.h"
#include "gui/options/options_window.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/spin_boxes.h"
#include "model/exposure_series.h"

#include <QAction>
#include <QCheckBox>
#include <QIcon>
#include <QImage>

#include <FreeImage.h>

#include <vector>

namespace {

// Fixture with a built window and helpers for two kinds of level: LoadDocument supplies a real
// document for the window to store, while MakeLevels fakes cheap folders and timeline entries for
// the tests of the limits.
class UndoLevelTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Construct();
        MP_UI_SetProjectCompression(1);
    }
    void TearDown() override
    {
        // An answer still waiting for a box must not reach into the next test.
        testsupport::CancelModalBoxAnswers();
        // The current picture was set from m_pixels, which dies with the fixture, so it is cleared
        // before the window goes.
        SetCurrentImage(nullptr, 0, 0);
        MainWindowTest::TearDown();
    }

    // A document of one red image, shown as the current picture.
    void LoadDocument(int width, int height)
    {
        // Three 16-bit values per pixel, red first. Setting every third value to 0xFFFF gives pure
        // red.
        m_pixels.assign(size_t(width) * height * 3, 0);
        for (size_t i = 0; i < m_pixels.size(); i += 3)
            m_pixels[i] = 0xFFFF;
        SetCurrentImage(m_pixels.data(), width, height);
        // FreeImage_Allocate returns a zeroed bitmap, so writing the red byte alone gives red.
        // FI_RGBA_RED is used because FreeImage's byte order within a pixel depends on the
        // platform.
        FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
        for (int y = 0; y < height; ++y) {
            BYTE* line = FreeImage_GetScanLine(bitmap, y);
            for (int x = 0; x < width; ++x)
                line[x * 3 + FI_RGBA_RED] = 200;
        }
        auto* series = new CExposureSeries();
        SExp entry{UserFolder() + "photo.png", bitmap, -1.0f};
        ASSERT_TRUE(series->AddImage(entry));
        Window()->m_pExposureSeries = series;
    }

    // Level folders with small files and their timeline entries.
    void MakeLevels(int count)
    {
        const std::vector<uint16_t> thumbnail(160 * 120 * 3, 0x8000);
        // Lets a test call this again: the new entries start at index 0 whatever the timeline held
        // before.
        Window()->m_pTimelineDock->RemoveAllEntries();
        for (int i = 0; i < count; ++i) {
            // Each file holds its level's first index, so after folders are renumbered
            // LevelContent tells which old level now lies in which folder.
            WriteUserFile(QString("temp%1/undo.dat").arg(i), QByteArray::number(i));
            Window()->m_pTimelineDock->AddEntry(thumbnail.data(), i, QString("level %1").arg(i), true);
        }
        // The undo level is the index of the newest entry, not a count: six levels give 5, none
        // gives -1.
        Window()->SetUndoLevel(count - 1);
    }

    // A missing or unreadable file gives an empty string, which equals no level's number.
    QString LevelContent(int i) const
    {
        QFile file(UserFolder() + QString("temp%1/undo.dat").arg(i));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    HDROptionsWindow* Options() const { return Window()->m_pOptionsWindow; }

    // A member, so that the buffer given to SetCurrentImage outlives LoadDocument.
    std::vector<uint16_t> m_pixels;
};

TEST_F(UndoLevelTest, SetStoresTheDocumentAndGetBringsItBack)
{
    LoadDocument(1000, 800);
    // The document was put straight into the window's members, so the actions are enabled by hand;
    // QAction::trigger() does nothing on a disabled action.
    Window()->saveProjectAct->setEnabled(true);
    Window()->setUndoAct->setEnabled(true);
    Window()->setUndoAct->trigger();

    const QString level = UserFolder() + "temp0/";
    EXPECT_TRUE(QSettings(level + "undo.quorvelProject", QSettings::IniFormat).value("IsActualProjectUndo").toBool());
    EXPECT_TRUE(QFileInfo(level + "undo.quorveldata").isDir());
    EXPECT_TRUE(QFileInfo(level + "undo.quorveldata/CMap0000.dat").size() > 0);
    // The thumbnail as raw data: 160 x 120 pixels x 3 values x 2 bytes = 115200.
    EXPECT_EQ(QFileInfo(level + "undo.dat").size(), 115200);
    EXPECT_TRUE(QSettings(level + "datetime.ini", QSettings::IniFormat).contains("datetime"));
    FIBITMAP* picture = FreeImage_Load(FIF_PNG, (level + "undo.png").toUtf8().constData());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(FreeImage_GetBPP(picture), 24u);
    FreeImage_Unload(picture);
    EXPECT_EQ(Window()->GetUndoLevel(), 0);
    EXPECT_EQ(Window()->getUndoAct->icon().name(), "UndoLaden01");
    EXPECT_TRUE(Window()->getUndoAct->isEnabled());
    // A level is stored as a project file, but it must not become the window's current project,
    // and saving the real one stays possible.
    EXPECT_EQ(Window()->GetProjectPath(), QString());
    EXPECT_TRUE(Window()->saveProjectAct->isEnabled());
    EXPECT_EQ(Window()->m_iChangesSinceUndo, 2);

    // The document changes; "Undopunkt holen" restores the stored one.
    Window()->m_pExposureSeries->GetExposure(0)->m_pRGB[0] = 7;
    // Set after the level was stored, so the last check shows that restoring does not reset the
    // plugin mode.
    Window()->SetPluginType("FILTER");
    Window()->getUndoAct->trigger();
    ASSERT_NE(Window()->m_pExposureSeries, nullptr);
    // The exposure is fetched anew, since a pointer taken before the restore may belong to the
    // replaced series.
    const CExposure* restored = Window()->m_pExposureSeries->GetExposure(0);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->m_iWidth, 1000);
    EXPECT_EQ(restored->m_iHeight, 800);
    EXPECT_NE(restored->m_pRGB[0], 7);
    // Fetching a level uses it up: its folder and timeline entry go, and the index falls back to
    // -1.
    EXPECT_FALSE(QFileInfo::exists(UserFolder() + "temp0"));
    EXPECT_EQ(Window()->GetUndoLevel(), -1);
    EXPECT_EQ(Window()->getUndoAct->icon().name(), "UndoLaden");
    EXPECT_FALSE(Window()->getUndoAct->isEnabled());
    EXPECT_EQ(Window()->m_pTimelineDock->GetEntryCount(), 0);
    EXPECT_TRUE(Window()->IsFilterPluginMode());
}

TEST_F(UndoLevelTest, PictureIsFittedAndCentredOnAThirdOfTheScreen)
{
    const int background = MP_UI_GetBackgroundColor();
    // The background colour is packed with red in bits 16 to 23, green in 8 to 15 and blue in 0 to
    // 7.
    const QRgb backgroundRgb = qRgb((background >> 16) & 0xFF, (background >> 8) & 0xFF, background & 0xFF);
    struct SCase {
        int width, height;
        QRect fitted;
    };
    // A picture is shrunk to fit 640 x 480 and centred, never enlarged. 3000 x 4000 is bound by
    // its height: 480 / 4000 = 0.12 gives a width of 360 and a left margin of (640 - 360) / 2 =
    // 140. 1920 x 1080 becomes 640 x 360 with 60 above. 100 x 100 keeps its size at (270, 190).
    for (const SCase& c : {SCase{4000, 3000, {0, 0, 640, 480}}, SCase{3000, 4000, {140, 0, 360, 480}},
                           SCase{1920, 1080, {0, 60, 640, 360}}, SCase{100, 100, {270, 190, 100, 100}}}) {
        m_pixels.assign(size_t(c.width) * c.height * 3, 0);
        for (size_t i = 0; i < m_pixels.size(); i += 3)
            m_pixels[i] = 0xFFFF;
        SetCurrentImage(m_pixels.data(), c.width, c.height);
        Window()->SaveUndoLevel();
        // Each pass adds a level, so the folder's number is asked for instead of assumed.
        const QImage picture(UserFolder() + QString("temp%1/undo.png").arg(Window()->GetUndoLevel()), "PNG");
        ASSERT_EQ(picture.size(), QSize(640, 480)) << c.width;
        const QPoint inside = c.fitted.center();
        EXPECT_EQ(picture.pixel(inside), qRgb(255, 0, 0)) << c.width;
        // Without a margin the pixel beside the picture would lie outside the canvas.
        if (c.fitted.left() > 0) {
            EXPECT_EQ(picture.pixel(c.fitted.left() - 1, inside.y()), backgroundRgb) << c.width;
        }
        if (c.fitted.top() > 0) {
            EXPECT_EQ(picture.pixel(inside.x(), c.fitted.top() - 1), backgroundRgb) << c.width;
        }
        // QRect's right() and bottom() are the last pixels inside, so this looks one pixel further
        // in, clear of an edge blended by scaling.
        EXPECT_EQ(picture.pixel(c.fitted.right() - 1, c.fitted.bottom() - 1), qRgb(255, 0, 0)) << c.width;
    }
}

TEST_F(UndoLevelTest, CountLimitRemovesTheOldestAndKeepsOtherFolders)
{
    // Both names contain "temp" without being level folders; a loose name match during removal
    // would delete them.
    WriteUserFile("templates/keep.txt");
    WriteUserFile("mytemp/keep.txt");
    MakeLevels(6);
    Options()->m_pUndoMaxAmount->setCurrentIndex(1);  // 5 levels
    // The minimum is lowered first, because a spin box clamps setValue() to its range.
    Options()->m_pUndoSafetyMemSpinBox->setMinimum(0);
    Options()->m_pUndoSafetyMemSpinBox->setValue(0);
    // Ample free space, so only the count limit can remove anything.
    Window()->m_pTimelineDock->m_measureFreeGB = [] { return 100.0; };

    Window()->CheckUndoSpace(false);
    // Six levels become five: level 0 goes and the others move down by one, so temp0 now holds "1"
    // and temp4 holds "5".
    EXPECT_EQ(Window()->GetUndoLevel(), 4);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(LevelContent(i), QString::number(i + 1));
    EXPECT_FALSE(QFileInfo::exists(UserFolder() + "temp5"));
    EXPECT_TRUE(QFile::exists(UserFolder() + "templates/keep.txt"));
    EXPECT_TRUE(QFile::exists(UserFolder() + "mytemp/keep.txt"));
}

TEST_F(UndoLevelTest, DiskReserveRemovesWhileSpaceIsShortButNeverTheLastLevel)
{
    MakeLevels(3);
    Options()->m_pUndoMaxAmount->setCurrentIndex(5);
    Options()->m_pUndoSafetyMemSpinBox->setMaximum(100);
    Options()->m_pUndoSafetyMemSpinBox->setValue(10);
    HDRTimelineDockWidget* timeline = Window()->m_pTimelineDock;
    // Three levels of 1 GB each on a drive with 4 GB free.
    timeline->m_measureUsageGB = [timeline] { return double(timeline->GetNewestIndex() + 1); };
    // Each removed level frees 1 GB: 4 GB free with three levels, 6 GB with one. The reserve of 10
    // GB is therefore out of reach.
    timeline->m_measureFreeGB = [timeline] { return 4.0 + (2 - timeline->GetNewestIndex()); };
    // 10 GB wanted less 4 GB free leaves 6 GB short, which is six levels of 1 GB. The count may
    // exceed the three that exist; keeping the last level is not decided here.
    EXPECT_EQ(timeline->CountEntriesToRemove(134217727, 10.0), 6);

    // Asked first: "Nein" removes nothing.
    Options()->m_pAutoSafeBoxCheckBox->setChecked(true);
    QString title;
    testsupport::AnswerNextModalBox("Nein", [&](QWidget* box) { title = box->windowTitle(); });
    Window()->CheckUndoSpace(true);
    // The title proves that the question was asked; the unchanged level alone would also fit a
    // check that did nothing.
    EXPECT_EQ(title, "Undo-Speicherplatz");
    EXPECT_EQ(Window()->GetUndoLevel(), 2);

    testsupport::AnswerNextModalBox("Ja");
    Window()->CheckUndoSpace(true);
    EXPECT_EQ(Window()->GetUndoLevel(), 0);
    // The two oldest were removed, and the newest moved from temp2 to temp0.
    EXPECT_EQ(LevelContent(0), "2");

    // Free space unknown: nothing is removed.
    MakeLevels(3);
    // A negative measure means unknown. Taken as a number, it would look like 11 GB short and cost
    // levels.
    timeline->m_measureFreeGB = [] { return -1.0; };
    Window()->CheckUndoSpace(false);
    EXPECT_EQ(Window()->GetUndoLevel(), 2);
}

TEST_F(UndoLevelTest, ALevelThatCannotBeWrittenIsNotListed)
{
    LoadDocument(64, 48);
    // A plain file holds the name temp0, so no folder of that name can be created.
    WriteUserFile("temp0", "a file where the level's folder would go");
    // Exists before the save, so that the error raised during it ends up in the log.
    testsupport::ContinueClicker clicker;
    Window()->SaveUndoLevel();
    EXPECT_TRUE(clicker.log.contains("Dateifehler")) << clicker.log.toStdString();
    EXPECT_EQ(Window()->GetUndoLevel(), -1);
    EXPECT_EQ(Window()->getUndoAct->icon().name(), "UndoLaden");
    EXPECT_FALSE(Window()->getUndoAct->isEnabled());
    EXPECT_EQ(Window()->m_pTimelineDock->GetEntryCount(), 0);
}

TEST_F(UndoLevelTest, IconNamesFollowTheNewestIndex)
{
    // The suffix is the index plus one in two digits, so 0 gives "01" and 9 gives "10". From index
    // 10 on it stays "10p", and -1 has no suffix and a disabled action.
    for (const auto& [level, icon] : {std::pair{-1, "UndoLaden"}, {0, "UndoLaden01"}, {1, "UndoLaden02"},
                                      {8, "UndoLaden09"}, {9, "UndoLaden10"}, {10, "UndoLaden10p"}, {40, "UndoLaden10p"}}) {
        Window()->SetUndoLevel(level);
        EXPECT_EQ(Window()->getUndoAct->icon().name(), icon) << level;
        EXPECT_EQ(Window()->getUndoAct->isEnabled(), level >= 0) << level;
    }
}

}  // namespace
