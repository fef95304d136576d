// The gallery of the presets dock on a real main window: the folders and
// JPEG files it writes, the page it opens, its progress, titles from preset
// files, and the Escape question.

#include "engine/helper/output_folder.h"
#include "engine/helper/private_folder.h"
#include "engine/settings.h"
#include "gui/options/dialog_options.h"
#include "postprocessing/post_processing.h"
#include "tests/gui/docks/presets/preset_commands_fixture.h"
#include "tests/support/other_user.h"
#include "tests/support/swapping_stranger.h"

#include <FreeImage.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class PresetGalleryTest : public PresetCommandsTest
{
protected:
    void SetUp() override
    {
        PresetCommandsTest::SetUp();
        SetAlwaysShowSecurityQueries(false);
        ASSERT_TRUE(m_baseDir.isValid());
        m_base = m_baseDir.path();
        PresetDialogs().existingDirectory = [this](QWidget*, const QString&, const QString&) { return m_base; };
    }

    // Writes the presets in this order and builds the window.
    void Build(const QStringList& names)
    {
        for (int i = 0; i < names.size(); ++i)
            WritePreset(SystemFolder() + QString("quorvelpp_v2_%1.ini").arg(i + 1, 2, 10, QChar('0')), "natural",
                        names[i], 100 + i);
        Construct();
        LoadDocument();
        ASSERT_EQ(Dock()->checkedCategoryCaption(), "Alle");
    }

    // The one gallery folder written.
    QString GalleryFolder() const
    {
        const QStringList folders = QDir(m_base).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        EXPECT_EQ(folders.size(), 1);
        return folders.isEmpty() ? QString() : m_base + "/" + folders.first() + "/";
    }

    QString Page() const
    {
        QFile file(GalleryFolder() + "Alle.html");
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    }

    static bool IsJpeg(const QString& path)
    {
        return FreeImage_GetFileType(QFile::encodeName(path).constData(), 0) == FIF_JPEG;
    }

    QTemporaryDir m_baseDir{testsupport::tempDir() + "/galleries-XXXXXX"};
    QString m_base;
};

TEST_F(PresetGalleryTest, ThreePresetsGiveFourPicturesInOneRowAndThePageOpens)
{
    Build({"Eins", "Zwei", "Drei"});
    Dock()->galleryButtonClicked();
    const QString folder = GalleryFolder();
    EXPECT_TRUE(QDir(folder).dirName().contains(" Gallery "));
    const QStringList files = QDir(folder + "images/Alle").entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files, QStringList({"000_Originalbild.jpg", "001_Eins.jpg", "002_Zwei.jpg", "003_Drei.jpg"}));
    for (const QString& file : files)
        EXPECT_TRUE(IsJpeg(folder + "images/Alle/" + file)) << file.toStdString();
    const QString page = Page();
    EXPECT_EQ(page.count("<table "), 1);
    EXPECT_EQ(page.count("<td "), 4);
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(folder + "Alle.html")});
}

TEST_F(PresetGalleryTest, ProgressBeforeEachPresetAndTitlesStayText)
{
    Build({"Eins", "<i>/..", "Drei", "Vier"});
    QList<float> progress;
    QObject::connect(Dock(), qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing),
                     Dock(), [&progress] {
                         if (MP_UI_GetPreviewCreation() == 2)
                             progress << MP_UI_GetPreviewCreationProgress();
                     });
    Dock()->galleryButtonClicked();
    EXPECT_EQ(progress, QList<float>({0.0f, 0.25f, 0.5f, 0.75f}));
    EXPECT_EQ(MP_UI_GetPreviewCreation(), 0);
    const QString folder = GalleryFolder();
    EXPECT_TRUE(QFile::exists(folder + "images/Alle/002_<i>_...jpg"));
    const QString page = Page();
    EXPECT_FALSE(page.contains("<i>"));
    EXPECT_TRUE(page.contains("&lt;i&gt;_.."));
}

// 256 CJK letters take 768 bytes, more than a file name holds: the picture is
// still written, under the name cut between two letters.
TEST_F(PresetGalleryTest, ANameLongInBytesKeepsItsPicture)
{
    const QString cjk(CPostProcessing::kMaxHeaderTextLength, QChar(0x5149));
    Build({cjk, "Kurz"});
    Dock()->galleryButtonClicked();
    const QString folder = GalleryFolder() + "images/Alle/";
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 3) << files.join(", ").toStdString();
    EXPECT_EQ(files[1], "001_" + cjk.left(82) + ".jpg");
    EXPECT_TRUE(IsJpeg(folder + files[1]));
    EXPECT_LE(QFile::encodeName(files[1]).size(), 255);
    EXPECT_EQ(files[2], "002_Kurz.jpg");
    EXPECT_TRUE(Page().contains(cjk.left(82)));
}

TEST_F(PresetGalleryTest, EscapeAsksAndOnlyYesStops)
{
    Build({"Eins", "Zwei", "Drei", "Vier"});
    Dock()->labelClicked(Tiles()[0]);
    for (HDRPresetGroupBox* tile : Tiles())
        tile->setHighlighted(tile == Tiles()[0]);
    int applied = 0;
    QObject::connect(Dock(), qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing),
                     Dock(), [&applied] {
                         if (MP_UI_GetPreviewCreation() != 2)
                             return;
                         ++applied;
                         // Escape while the first and the third preset are computed.
                         if (applied == 1 || applied == 3)
                             MP_UI_SetEscapePressed(1);
                     });
    int questions = 0;
    answer = [&questions](QDialog& dialog) {
        ++questions;
        EXPECT_EQ(dialog.windowTitle(), "Berechnung abbrechen?");
        return Click(dialog, questions == 2);
    };
    Dock()->galleryButtonClicked();
    EXPECT_EQ(questions, 2);
    EXPECT_EQ(applied, 3);
    const QString folder = GalleryFolder();
    EXPECT_EQ(QDir(folder + "images/Alle").entryList(QDir::Files).size(), 4);
    EXPECT_EQ(Page().count("<td "), 4);
    EXPECT_EQ(opened.size(), 1);
    // The preset selected before is applied again.
    EXPECT_EQ(HighlightedTiles(), QList<int>{0});
    EXPECT_EQ(Window()->GetCurrentPostProcessing(), Tiles()[0]->m_pPostProcessing);
}

TEST_F(PresetGalleryTest, CancellingTheFolderWritesNothing)
{
    Build({"Eins"});
    PresetDialogs().existingDirectory = [](QWidget*, const QString&, const QString&) { return QString(); };
    Dock()->galleryButtonClicked();
    EXPECT_TRUE(QDir(m_base).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_TRUE(opened.isEmpty());
}

// The gallery folder's name for a moment.
QString galleryTestFolderName(const QDateTime& at)
{
    return QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL QUORVEL") + " Gallery " +
           at.toString("yyyyMMdd_HHmmss");
}

// The stranger has put links at the names the coming seconds give a gallery
// (to `elsewhere`) and folders of its own holding "Alle.html" -> `precious`
// and "images" -> `elsewhere`; in the plain shared folder it also swaps the
// first folder the run makes. The gallery goes into a folder it made itself
// (opened only where no one else can rename it); one whose every folder is
// taken over says so and opens nothing.
TEST_F(PresetGalleryTest, AGalleryWritesOnlyIntoFoldersItMadeItself)
{
    Build({"Eins"});
    struct Case {
        const char* name;
        mode_t sharedMode;
        int swapLimit;
        bool written;
    };
    for (const Case& c : {Case{"open folder", 0777, 1, true}, Case{"sticky folder", 01777, 1, true},
                          Case{"every folder taken over", 0777, 1000, false}}) {
        SCOPED_TRACE(c.name);
        testsupport::SharedPlace place(c.sharedMode);
        ASSERT_TRUE(place.Made());
        m_base = place.shared();
        opened.clear();
        QStringList planted;
        const QDateTime now = QDateTime::currentDateTime();
        for (int s = -2; s < 60; ++s)
            planted << place.shared() + "/" + galleryTestFolderName(now.addSecs(s));
        ASSERT_TRUE(testsupport::PlantAtNames(planted, place.elsewhere(), place.precious(), "Alle.html", "images"));
        const QStringList before = testsupport::FolderTree(place.shared());
        QString said;
        answer = [&said](QDialog& dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog))
                said = box->text();
            if (const QString shots = qEnvironmentVariable("QUORVEL_SCREENSHOT_DIR"); !shots.isEmpty())
                dialog.grab().save(shots + "/gallery_folder_taken.png");
            return int(QDialog::Rejected);
        };
        {
            testsupport::SwappingStranger stranger(place.shared(), place.elsewhere(), place.precious(), c.swapLimit);
            Dock()->galleryButtonClicked();
            // Off root the "stranger" is the user, who may move his folders
            // in the sticky folder too.
            EXPECT_EQ(stranger.Swaps(), c.sharedMode == 0777 || !testsupport::CanActAsOtherUser()
                                            ? std::min(c.swapLimit, 3)
                                            : 0);
        }
        answer = {};
        EXPECT_TRUE(place.Untouched());
        QStringList after = testsupport::FolderTree(place.shared());
        for (const QString& entry : before)
            EXPECT_TRUE(after.removeOne(entry)) << entry.toStdString();
        if (!c.written) {
            EXPECT_TRUE(said.startsWith("Der Ordner für die Galerie konnte nicht angelegt werden:")) << said.toStdString();
            EXPECT_TRUE(said.contains("jemand anderes hat den Ordner übernommen")) << said.toStdString();
            EXPECT_TRUE(opened.isEmpty());
            continue;
        }
        // Where others may rename the gallery's folder the page is not
        // opened: they could put theirs at its name before the browser reads.
        QString page;
        if (c.sharedMode == 0777) {
            EXPECT_TRUE(opened.isEmpty());
            EXPECT_TRUE(said.startsWith("Die Galerie wurde geschrieben, wird aber nicht geöffnet")) << said.toStdString();
            page = said.section('\n', -1);
        } else {
            EXPECT_TRUE(said.isEmpty()) << said.toStdString();
            ASSERT_EQ(opened.size(), 1);
            page = opened.first().toLocalFile();
        }
        const QString folder = QFileInfo(page).path();
        EXPECT_EQ(QFileInfo(folder).path(), place.shared());
        EXPECT_TRUE(testsupport::IsOwnEntry(folder, true));
        EXPECT_TRUE(testsupport::IsOwnEntry(page, false));
        EXPECT_TRUE(testsupport::IsOwnEntry(folder + "/images/Alle", true));
        for (const char* picture : {"000_Originalbild.jpg", "001_Eins.jpg"}) {
            EXPECT_TRUE(testsupport::IsOwnEntry(folder + "/images/Alle/" + picture, false)) << picture;
            EXPECT_TRUE(IsJpeg(folder + "/images/Alle/" + picture)) << picture;
        }
    }
}

// `out` may be written by others; the user's own `out/sub` is the gallery's
// folder. The moment the page is being written, the other user moves `sub`
// away and puts a folder of his own at its name, with his own page at the
// gallery's page's name. The browser never gets his page: the user's page
// would be opened where it is now, but there others may rename it again
// before the browser reads it, so it is not opened and the user is told
// where it is.
TEST_F(PresetGalleryTest, ThePageOpenedIsNeverAnotherUsersPage)
{
    Build({"Eins"});
    testsupport::SharedPlace place;
    ASSERT_TRUE(place.Made());
    const QString sub = place.shared() + "/sub";
    ASSERT_TRUE(QDir().mkdir(sub));
    m_base = sub;
    opened.clear();
    QString said;
    answer = [&said](QDialog& dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog))
            said = box->text();
        if (const QString shots = qEnvironmentVariable("QUORVEL_SCREENSHOT_DIR"); !shots.isEmpty())
            dialog.grab().save(shots + "/gallery_not_opened.png");
        return int(QDialog::Rejected);
    };
    QString gallery;
    Helper::SetCreatedEntryHook([&](const QString& path) {
        const QFileInfo made(Helper::ShownPath(path));
        if (!gallery.isEmpty() || !made.fileName().startsWith(".Alle.html.") || made.dir().dirName().isEmpty())
            return;
        gallery = made.dir().dirName();
        if (!testsupport::ReplaceWithOwnFolder(sub, gallery, "Alle.html", "theirs"))
            gallery = "swap failed";
    });
    Dock()->galleryButtonClicked();
    Helper::SetCreatedEntryHook({});
    answer = {};

    ASSERT_TRUE(gallery.contains(" Gallery ")) << gallery.toStdString();
    const QString written = sub + ".taken/" + gallery + "/Alle.html";
    EXPECT_TRUE(opened.isEmpty()) << opened.value(0).toLocalFile().toStdString();
    EXPECT_TRUE(said.startsWith("Die Galerie wurde geschrieben, wird aber nicht geöffnet")) << said.toStdString();
    EXPECT_TRUE(said.endsWith("\n" + written)) << said.toStdString();
    EXPECT_TRUE(testsupport::IsOwnEntry(written, false));
    QFile page(written);
    EXPECT_TRUE(page.open(QIODevice::ReadOnly) && page.readAll().contains("001_Eins.jpg"));
    QFile theirs(sub + "/" + gallery + "/Alle.html");
    EXPECT_TRUE(theirs.open(QIODevice::ReadOnly) && theirs.readAll() == "theirs");
}

// Two windows of one user make galleries into one folder within the same
// second: the second finds the first's name taken (the first's folder, or one
// like it at each of the coming seconds) and makes its own beside it.
TEST_F(PresetGalleryTest, TwoGalleriesInOneSecondGetTwoFolders)
{
    Build({"Eins"});
    Dock()->galleryButtonClicked();
    ASSERT_EQ(opened.size(), 1);
    const QString first = QFileInfo(opened.first().toLocalFile()).path();
    const QStringList firstTree = testsupport::FolderTree(first);
    const QDateTime now = QDateTime::currentDateTime();
    QStringList taken{first};
    for (int s = 0; s < 30; ++s) {
        const QString name = m_base + "/" + galleryTestFolderName(now.addSecs(s));
        if (QFileInfo::exists(name))
            continue;
        ASSERT_TRUE(QDir().mkpath(name + "/images/Alle"));
        for (const QString& file : QDir(first + "/images/Alle").entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(first + "/images/Alle/" + file, name + "/images/Alle/" + file));
        ASSERT_TRUE(QFile::copy(first + "/Alle.html", name + "/Alle.html"));
        taken << name;
    }
    // The second window's picture differs.
    LoadDocument(80, 48);
    Dock()->galleryButtonClicked();
    ASSERT_EQ(opened.size(), 2);
    const QString second = QFileInfo(opened.last().toLocalFile()).path();
    EXPECT_FALSE(taken.contains(second)) << second.toStdString();
    for (const QString& folder : taken)
        EXPECT_EQ(testsupport::FolderTree(folder).join("\n").toStdString(), firstTree.join("\n").toStdString())
            << folder.toStdString();
    EXPECT_TRUE(QFileInfo::exists(second + "/images/Alle/000_Originalbild.jpg"));
}

}  // namespace
