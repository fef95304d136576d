// The gallery of the presets dock on a real main window: the folders and
// JPEG files it writes, the page it opens, its progress, titles from preset
// files, and the Escape question.

#include "engine/settings.h"
#include "gui/options/dialog_options.h"
#include "postprocessing/post_processing.h"
#include "tests/gui/docks/presets/preset_commands_fixture.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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

}  // namespace
