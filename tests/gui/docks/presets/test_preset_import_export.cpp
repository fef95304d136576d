// Import and export of the presets dock on a real main window: imported
// files become numbered user presets with tiles, the report lists every file
// in its group, a copy that fails is reported as faulty, and the export
// writes the highlighted preset as a user preset under a name with ".ini".

#include "engine/helper/helper_files.h"
#include "gui/windows/preset_combine_window.h"
#include "tests/gui/docks/presets/preset_commands_fixture.h"
#include "tests/support/hostile_files.h"
#include "tests/support/save_dialog_typist.h"

#include <QMessageBox>
#include <QSettings>

#include <csignal>
#include <sys/resource.h>

namespace {

// Drives the import and export buttons of a constructed dock with the file dialogs replaced by
// functions, then compares files on disk, tiles and the report text. Import puts a path list
// behind the open dialog and catches the report box, so a test only passes paths and compares a
// string. Sources lie in an "outside" folder, apart from the user folder that receives the copies.
// Every test calls Construct and LoadDocument before it uses the buttons.
class PresetImportExportTest : public PresetCommandsTest
{
protected:
    void SetUp() override
    {
        PresetCommandsTest::SetUp();
        // Written before any test calls Construct, so the dock finds it as a system preset. Its
        // category "natural" lets the export test see the change to "user".
        WritePreset(SystemFolder() + "quorvelpp_v2_klar.ini", "natural", "Klar", 100);
    }

    // Imports the files; returns the report's text.
    QString Import(const QStringList& paths)
    {
        // The paths are captured by value because this function stays installed after Import
        // returns; a reference would dangle.
        PresetDialogs().openFiles = [paths](QWidget*, const QString&, const QString&, const QString& filter) {
            EXPECT_EQ(filter, "ini (*.ini)");
            return paths;
        };
        QString report;
        answer = [&report](QDialog& dialog) {
            auto* box = dynamic_cast<QMessageBox*>(&dialog);
            // An EXPECT goes on after a failure, and an ASSERT cannot be used in a lambda that
            // returns a value. The null check below therefore keeps a wrong dialog type from
            // crashing the test.
            EXPECT_NE(box, nullptr);
            if (box)
                report = box->text();
            return int(QDialog::Rejected);
        };
        Dock()->importButtonClicked();
        // The answer function refers to the local report, so it must be gone before this method
        // returns.
        answer = nullptr;
        return report;
    }

    // An empty name gives the folder itself with its trailing slash, which the FIFO test uses to
    // create it.
    QString Outside(const QString& name) const { return testsupport::tempDir() + "/outside/" + name; }
};

TEST_F(PresetImportExportTest, ImportsBecomeTheNextUserPresetsAndTheReportListsEveryFile)
{
    // The numbers 3 and 7 leave a gap on purpose: the next import must take 8, the largest plus
    // one, and not fill in 4.
    WritePreset(UserFolder() + "quorvelpp_vu_000003.ini", "user", "Drei", 3);
    WritePreset(UserFolder() + "quorvelpp_vu_000007.ini", "user", "Sieben", 7);
    Construct();
    LoadDocument();
    // The file name contains markup. The report is rich text, so the name has to appear there
    // escaped as "&lt;b&gt;".
    WritePreset(Outside("<b>x.ini"), "user", "Fremd", 11);
    WritePreset(Outside("zweites.ini"), "user", "Zweites", 12);
    WritePreset(Outside("neuer.ini"), "user", "Neuer", 13);
    // This temporary object writes its value when it is destroyed at the end of the statement, and
    // the block below closes its own object likewise. The file is thus complete on disk before the
    // import reads it.
    QSettings(Outside("neuer.ini"), QSettings::IniFormat).setValue("VersionMajor", 2);
    {
        QSettings newer(Outside("neuer.ini"), QSettings::IniFormat);
        newer.setValue("VersionMinor", 0);
        newer.setValue("VersionBuild", 0);
        newer.setValue("VersionFamily", 16);
    }
    const int tilesBefore = int(Tiles().size());

    // The incompatible file stands between the two good ones. The report still groups by result,
    // and the refused file uses up no number: the good ones become 8 and 9.
    const QString report = Import({Outside("<b>x.ini"), Outside("neuer.ini"), Outside("zweites.ini")});
    EXPECT_EQ(report.toStdString(), "<font color=\"#5fbf5f\">Importierte Presets:<br/> - &lt;b&gt;x.ini<br/> - "
                      "zweites.ini</font><br/><br/><font color=\"#bf5f5f\">Inkompatible Presets:<br/> -  neuer.ini"
                      "</font>");
    EXPECT_EQ(DisplayNameIn(UserFolder() + "quorvelpp_vu_000008.ini"), "Fremd");
    EXPECT_EQ(DisplayNameIn(UserFolder() + "quorvelpp_vu_000009.ini"), "Zweites");
    ASSERT_EQ(Tiles().size(), tilesBefore + 2);
    EXPECT_EQ(TileFiles().last(), "quorvelpp_vu_000009.ini");
    // Only the last import ends up highlighted. With 3 tiles before, the new ones have the indices
    // 3 and 4, and 4 is expected.
    EXPECT_EQ(HighlightedTiles(), QList<int>{tilesBefore + 1});

    // The same files again are already there.
    EXPECT_EQ(Import({Outside("zweites.ini")}).toStdString(),
              "<font color=\"#bf5f5f\">Bereits vorhandene Presets:<br/> - zweites.ini</font>");
    // A file already present adds no tile, so the count is still the one after the first import.
    EXPECT_EQ(Tiles().size(), tilesBefore + 2);
}

TEST_F(PresetImportExportTest, AFailedCopyIsReportedAsFaultyNotAsImported)
{
    Construct();
    LoadDocument();
    // A file larger than the process may write: the copy fails as on a full disk.
    WritePreset(Outside("gross.ini"), "user", "Gross", 21);
    {
        QFile file(Outside("gross.ini"));
        ASSERT_TRUE(file.open(QIODevice::Append));
        // A line that starts with ";" is a comment in an INI file, so the preset stays readable
        // and only its size grows. Its 65536 bytes of padding exceed the 16384 allowed below,
        // which makes the copy fail and not the reading.
        file.write("\n; " + QByteArray(64 * 1024, 'x') + "\n");
    }
    const int tilesBefore = int(Tiles().size());
    QString report;
    {
        // The limit lasts only for this block, so that nothing but the import runs under it.
        const testsupport::FileSizeLimit limit(16 * 1024);
        ASSERT_TRUE(limit.active());
        report = Import({Outside("gross.ini")});
    }

    EXPECT_EQ(report, "<font color=\"#bf5f5f\">Fehlerhafte Presets:<br/> - gross.ini</font>");
    EXPECT_EQ(Tiles().size(), tilesBefore);
    // A copy that breaks off must not leave a partial file under a user preset name, where a later
    // start would find it.
    EXPECT_TRUE(QDir(UserFolder()).entryList({"quorvelpp_vu_*.ini"}, QDir::Files).isEmpty());
}

TEST_F(PresetImportExportTest, AFifoOrDeviceChosenForImportIsFaultyAndNeverRead)
{
    Construct();
    LoadDocument();
    // This test writes no preset to the folder, and a FIFO cannot be made in a folder that does
    // not exist.
    QDir().mkpath(Outside(""));
    // Reading a FIFO without a writer blocks, and a zero device has no end. An import that opened
    // them for reading would hang here and not just report a wrong text.
    ASSERT_TRUE(testsupport::MakeFifo(Outside("pipe.ini")));
    ASSERT_TRUE(testsupport::LinkToDevZero(Outside("zero.ini")));
    const int tilesBefore = int(Tiles().size());
    EXPECT_EQ(Import({Outside("pipe.ini"), Outside("zero.ini")}),
              "<font color=\"#bf5f5f\">Fehlerhafte Presets:<br/> - pipe.ini<br/> - zero.ini</font>");
    EXPECT_EQ(Tiles().size(), tilesBefore);
}

// What the preset reader refuses is never copied: chains longer than a
// preset holds and a file past the INI bound, its header complete. A user
// preset of gigabytes beside them is no reason to fail.
TEST_F(PresetImportExportTest, PresetsTheReaderRefusesAreFaultyAndNotCopied)
{
    Construct();
    LoadDocument();
    // The LL suffix matters: 3 << 30 is 3221225472, too large for a 32-bit int. The file also
    // occupies number 4, so the one good import below becomes number 5.
    ASSERT_TRUE(testsupport::MakeSparseFile(UserFolder() + "quorvelpp_vu_000004.ini", 3LL << 30));
    for (const int count : {257, 5000}) {
        WritePreset(Outside(QString("chain%1.ini").arg(count)), "user", "Kette", uint32_t(count));
        QSettings chain(Outside(QString("chain%1.ini").arg(count)), QSettings::IniFormat);
        // Starts at 1 and leaves operator 0 alone. For a count of 257 it adds the operators 000001
        // to 000256.
        for (int i = 1; i < count; ++i)
            chain.setValue(QString("Operator_%1/Kernel").arg(i, 6, 10, QChar('0')), "MP_calcPixelExposureValue");
    }
    WritePreset(Outside("padded.ini"), "user", "Gepolstert", 31);
    // One byte over the bound is enough. Growing the file keeps its beginning, so the size alone
    // is the reason for the refusal.
    ASSERT_TRUE(QFile(Outside("padded.ini")).resize(Helper::kMaxSettingsFileBytes + 1));
    WritePreset(Outside("fine.ini"), "user", "Gut", 32);
    const int tilesBefore = int(Tiles().size());

    EXPECT_EQ(Import({Outside("chain257.ini"), Outside("chain5000.ini"), Outside("padded.ini"), Outside("fine.ini")})
                  .toStdString(),
              "<font color=\"#5fbf5f\">Importierte Presets:<br/> - fine.ini</font><br/><br/>"
              "<font color=\"#bf5f5f\">Fehlerhafte Presets:<br/> - chain257.ini<br/> - chain5000.ini<br/> - "
              "padded.ini</font>");
    ASSERT_EQ(Tiles().size(), tilesBefore + 1);
    EXPECT_FALSE(Tiles().last()->m_bLoadFailed);
    // The list comes sorted by name. Just the sparse file and the good import may be there, so
    // none of the three refused files left a copy.
    EXPECT_EQ(QDir(UserFolder()).entryList({"quorvelpp_vu_*.ini"}, QDir::Files),
              QStringList({"quorvelpp_vu_000004.ini", "quorvelpp_vu_000005.ini"}));
    EXPECT_EQ(DisplayNameIn(UserFolder() + "quorvelpp_vu_000005.ini"), "Gut");
}

TEST_F(PresetImportExportTest, ExportWritesTheHighlightedPresetAsAUserPreset)
{
    Construct();
    LoadDocument();
    int dialogsOpened = 0;
    QString proposal;
    QString chosen;
    // Captures by reference: a later assignment to "chosen" changes the dialog's answer without
    // installing the function again.
    PresetDialogs().saveFile = [&](QWidget*, const QString&, const QString& proposed, const QString&) {
        ++dialogsOpened;
        proposal = proposed;
        return chosen;
    };

    // With no tile highlighted there is nothing to export, and the dialog must not even open.
    for (HDRPresetGroupBox* tile : Tiles())
        tile->setHighlighted(false);
    Dock()->exportButtonClicked();
    EXPECT_EQ(dialogsOpened, 0);

    Tiles().first()->setHighlighted(true);
    // Chosen without an ending, so the dock itself has to add ".ini" to reach the name checked
    // below.
    chosen = testsupport::tempDir() + "/mine";
    Dock()->exportButtonClicked();
    EXPECT_TRUE(proposal.endsWith("/Klar"));
    const QString written = chosen + ".ini";
    ASSERT_TRUE(QFile::exists(written));
    EXPECT_EQ(QSettings(written, QSettings::IniFormat).value("Category").toString(), "user");
    EXPECT_EQ(DisplayNameIn(written), "Klar");

    // Over an existing file the dialog asks by the name written, typed
    // without its ending; "Nein" writes nothing.
    QFile::remove(written);
    // The display name tells the two files apart: "Alt" means untouched, "Klar" means replaced by
    // the export.
    WritePreset(written, "natural", "Alt", 5);
    // Without the replacement function the dock opens its own save dialog, which is the one the
    // typist fills in.
    PresetDialogs().saveFile = nullptr;
    testsupport::SSaveDialogSeen seen;
    testsupport::TypeIntoNextSaveDialog({{chosen, "Nein"}}, seen);
    Dock()->exportButtonClicked();
    EXPECT_EQ(seen.boxTexts, QStringList{"Die Datei \"mine.ini\" existiert bereits. Soll sie ersetzt werden?"});
    EXPECT_EQ(DisplayNameIn(written), "Alt");
    testsupport::TypeIntoNextSaveDialog({{chosen, "Ja"}}, seen);
    Dock()->exportButtonClicked();
    // The list collects over both exports: one question answered "Nein" and one answered "Ja" make
    // 2.
    EXPECT_EQ(seen.boxTexts.size(), 2);
    EXPECT_EQ(DisplayNameIn(written), "Klar");
    PresetDialogs().saveFile = [&](QWidget*, const QString&, const QString& proposed, const QString&) {
        ++dialogsOpened;
        proposal = proposed;
        return chosen;
    };

    // Its own file is never the target.
    chosen = Tiles().first()->m_pPostProcessing->GetFilePath();
    answer = [](QDialog& dialog) { return Click(dialog, false); };
    Dock()->exportButtonClicked();
    EXPECT_EQ(QSettings(chosen, QSettings::IniFormat).value("Category").toString(), "natural");
}

}  // namespace
