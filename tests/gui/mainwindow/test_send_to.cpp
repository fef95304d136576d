// The sibling programs and sending the result: registration files written
// by the test into "KaltrinData", a stand-in program (a shell script that
// records its arguments) as the receiver, the real save of a small picture,
// and the host's interchange file for the plug-in roads.

#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/gui/mainwindow/stand_in_program.h"

#include "app/statistic.h"
#include "engine/settings.h"
#include "engine/superresolution/sr_state.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/docks/zoom/sr_engine_values.h"
#include "gui/mainwindow/display/current_image.h"
#include "gui/options/options_window.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/line_edit.h"
#include "model/exposure_series.h"
#include "tests/support/continue_clicker.h"
#include "tests/support/hostile_files.h"
#include "tests/support/modal_box_answerer.h"
#include "tests/support/other_user.h"
#include "video/movie_handling.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QThread>

#include <FreeImage.h>

#include <vector>

namespace {

// Drives the main window's sending of its result end to end, with real files in a temporary
// folder. The fixture plants registrations and shell-script receivers, builds the window so that
// it reads them, triggers a send, and then looks at what the receiver recorded, what was printed
// and what lies on disk. Registrations must therefore be written before the window is constructed,
// and an answer for a message box must be armed before the call that opens it, since that call
// blocks. The filter tests go through a written interchange file instead, whose plug-in type and
// paths steer where the result goes.
void writeSendToPng(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    FIBITMAP* bitmap = FreeImage_Allocate(64, 48, 24);
    // FreeImage reads the fill colour as an RGBQUAD, so four bytes are needed although the bitmap
    // has 24 bits per pixel.
    const BYTE colour[4] = {40, 120, 200, 0};
    FreeImage_FillBackground(bitmap, colour);
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, bitmap, QFile::encodeName(path).constData()));
    FreeImage_Unload(bitmap);
}

}  // namespace

class SendToTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first here and last in TearDown, so the test's own state is set
        // and withdrawn while the base set-up stands.
        MainWindowTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        // A constant answer keeps the run independent of how much memory the machine happens to
        // have.
        SetSRAvailableMemoryProbe([] { return 1.0e6f; });
        MP_UI_SetScalingFactor(1.0f);
        MP_UI_SetCancelRequest(0);
        // The picture belongs to the fixture: m_picture has to outlive its use as current image,
        // which is why TearDown sets a null image before the fixture is destroyed.
        SetCurrentImage(m_picture.data(), 64, 48);
        // A fresh export folder for every test of this process.
        QDir(ExportFolder()).removeRecursively();
        QFile::remove(ExportFolder());
    }

    void TearDown() override
    {
        // An answer that no box has used up must not be left to press a button in a later test.
        testsupport::CancelModalBoxAnswers();
        SetSRAvailableMemoryProbe({});
        SetCurrentImage(nullptr, 0, 0);
        MainWindowTest::TearDown();
    }

    // The parent of the user folder. The folder's path must end in a slash for this: "/x/u/"
    // becomes "/x/u/.." and is cleaned to "/x".
    QString Home() const { return QDir::cleanPath(UserFolder() + ".."); }
    QString Path(const QString& name) const { return m_dir.path() + "/" + name; }
    // The trailing slash lets callers append a file name directly; whoever needs the folder's own
    // name, as for a link, chops one character.
    QString ExportFolder() const { return CMovieHandling::TempPath() + "/QUORVELKaltrinExport/"; }

    // A registration and, unless missing, its stand-in program, which writes
    // its argument count and arguments into <program>.args.
    void Register(const QString& file, const QString& displayName, int family, int version, const char* programFile,
                  const QString& keys = "Display_Name")
    {
        const QString folder = Path("programs");
        // Without a program file the registration still names a path built from the display name,
        // but no program is written there. "Missing" thus points to programs/Missing, which does
        // not exist.
        const QString program = folder + "/" + (programFile ? QString(programFile) : displayName);
        // The keys argument replaces just the spelling of the display name key; the other keys
        // stay as written here.
        testsupport::WriteTestFile(Home() + "/KaltrinData/" + file,
                  ("Application=" + program + "\nPath=" + folder + "\n" + keys + "=" + displayName +
                   "\nVersion_Family=" + QString::number(family) + "\nVersion_Version=" + QString::number(version) + "\n")
                      .toUtf8());
        if (programFile)
            testsupport::WriteArgumentRecorder(program);
    }

    // Construct the window with a small picture to enlarge.
    QString Start(const QString& argument = QString())
    {
        // Lives until Start returns, so it is active during the whole construction of the window.
        testsupport::ContinueClicker clicker;
        const QString log = Construct(argument).join('\n');
        HDRPostProcessingDockWidget* dock = Window()->m_pPostProcessingDockWidget;
        // Setting the width must not run the slots connected to the spin box. The value 128 is
        // twice the picture's width of 64.
        const QSignalBlocker blocker(dock->zoomPanel()->m_pSRDestWidthSpinBox);
        dock->zoomPanel()->m_pSRDestWidthSpinBox->setValue(128);
        Window()->m_pOptionsWindow->m_pExportFormatComboBox->setCurrentIndex(0);  // ".tif"
        // With this off the export goes to ExportFolder(); the test of the original path turns it
        // on after Start.
        Window()->m_pOptionsWindow->m_pUseOriginalPathCheckBox->setChecked(false);
        return log;
    }

    // What the stand-in program recorded, waiting for the detached start.
    QStringList Arguments(const QString& program) { return testsupport::RecordedArguments(program); }

    // The planted "Evil" is neither listed nor started by a send.
    void ExpectNoProgramListedOrStarted()
    {
        EXPECT_TRUE(Window()->m_listSiblingPrograms.isEmpty());
        EXPECT_EQ(Window()->selectedKaltrinComboBox->count(), 0);
        // The send is tried as well, because an empty list alone would not show that no program is
        // started.
        const QString sent = Captured([&] { Window()->sendResultImageToKaltrin(); });
        EXPECT_TRUE(sent.contains("No sibling program installed.")) << sent.toStdString();
        EXPECT_EQ(Arguments(Path("programs/Evil")), QStringList());
    }

    QString Captured(const std::function<void()>& run)
    {
        // GoogleTest allows one stdout capture at a time, so the function passed in must not start
        // a capture of its own.
        testing::internal::CaptureStdout();
        run();
        return QString::fromStdString(testing::internal::GetCapturedStdout());
    }

    QString WriteLif(const QString& pluginType, const QString& exportPath, const QString& exportImage,
                     const QString& sourcePath)
    {
        // The single picture that the interchange file names as Image0000 must exist below its
        // ImportPath, so it is written first.
        writeSendToPng(Path("src/a.png"));
        const QString xml = "<Lif><SourceApplication>Lightroom</SourceApplication><ImageCount>1</ImageCount>"
                            "<ImportPath>" + Path("src") + "</ImportPath><ExportPath>" + exportPath +
                            "</ExportPath><PluginType>" + pluginType + "</PluginType><ExportImage>" + exportImage +
                            "</ExportImage><SourcePath>" + sourcePath + "</SourcePath><Image0000>a.png</Image0000></Lif>";
        testsupport::WriteTestFile(Path("in.lif"), xml.toUtf8());
        // The returned path is meant as the argument of Start, which passes it to the window as if
        // given on the command line.
        return Path("in.lif");
    }

    HDROptionsWindow* Options() const { return Window()->m_pOptionsWindow; }

    // The name a send gives the file: the document's, else "MyImage".
    QString DefaultName() const
    {
        // The name is empty when there is no series or when the series yields none; both cases end
        // in the translated fallback. It needs the window, so call it after Start.
        const QString name =
            Window()->m_pExposureSeries ? Window()->m_pExposureSeries->GetDefaultFileName(30, false) : QString();
        return name.isEmpty() ? QCoreApplication::translate("HDRMainWindow", "MyImage") : name;
    }

    // Three 16-bit values per pixel: 64 * 48 * 3 = 9216 values, which must match the size given to
    // SetCurrentImage.
    std::vector<uint16_t> m_picture = std::vector<uint16_t>(64 * 48 * 3, 20000);
    QTemporaryDir m_dir{testsupport::tempDir() + "/send-XXXXXX"};
};

TEST_F(SendToTest, SiblingsAreListedByFamilyAndVersionWhenTheirProgramExists)
{
    // The files are named out of the expected order, so a list in file order would fail. From
    // e.ini on, each entry is one that must be left out: Alpha with version 4 is listed, for
    // instance, while Five with version 5 is not.
    Register("a.ini", "Gamma", 3, 1, "Gamma");
    Register("b.ini", "Alpha", 1, 4, "Alpha.exe");
    Register("c.ini", "Beta0", 2, 0, "Beta0", "display_name");  // keys in any letter case
    Register("d.ini", "Beta3", 2, 3, "Beta3");
    Register("e.ini", "Self", 16, 2, "Self");
    Register("f.ini", "MyVIDEOTool", 1, 1, "MyVIDEOTool");
    Register("g.ini", "Missing", 1, 1, nullptr);
    Register("h.ini", "", 1, 1, ".exe");
    Register("i.ini", "Five", 1, 5, "Five");
    Register("j.ini", "Negative", -1, 1, "Negative");
    // A stored choice that names none of the registered programs, to see what the combo box falls
    // back to.
    testsupport::WriteTestFile(UserFolder() + "selectedexternal.ini", "[General]\nSelected=Nobody\n");
    const QString log = Start();

    // Families ascend and versions descend within a family: Alpha (1), then Beta3 and Beta0 (2,
    // versions 3 and 0), then Gamma (3).
    const QStringList names{"Alpha", "Beta3", "Beta0", "Gamma"};
    EXPECT_EQ(Window()->m_listSiblingNames, names);
    EXPECT_EQ(Window()->m_listSiblingPrograms,
              (QStringList{Path("programs/Alpha.exe"), Path("programs/Beta3"), Path("programs/Beta0"),
                           Path("programs/Gamma")}));
    EXPECT_TRUE(log.contains(QString(61, '_') + "\nLooking for other installed products\n" + names.join('\n') + "\n" +
                             QString(61, '_')))
        << log.toStdString();

    QComboBox* combo = Window()->selectedKaltrinComboBox;
    ASSERT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->currentIndex(), 0) << "no item matches the stored choice";
    QFile stored(UserFolder() + "selectedexternal.ini");
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    // Falling back to the first item must not overwrite the stored choice; a program that is
    // absent today may be back at the next start.
    EXPECT_EQ(stored.readAll(), "[General]\nSelected=Nobody\n");
    stored.close();

    // Index 2 is Beta0, and a change of the selection is written to the file at once.
    combo->setCurrentIndex(2);
    EXPECT_EQ(QSettings(UserFolder() + "selectedexternal.ini", QSettings::IniFormat).value("Selected").toString(),
              "Beta0");
    // The next start restores it without writing.
    const QString next = Start();
    EXPECT_EQ(Window()->selectedKaltrinComboBox->currentText(), "Beta0");
}

TEST_F(SendToTest, WithoutRegistrationsTheListsAreEmptyAndNothingIsSent)
{
    const QString log = Start();
    EXPECT_TRUE(Window()->m_listSiblingNames.isEmpty());
    EXPECT_TRUE(Window()->m_listSiblingPrograms.isEmpty());
    // The closing rule follows the heading directly, which shows that no name was printed between
    // them.
    EXPECT_TRUE(log.contains("Looking for other installed products\n" + QString(61, '_')));
    const QString sent = Captured([&] { Window()->sendResultImageToKaltrin(); });
    EXPECT_TRUE(sent.contains("HDRMainWindow::sendResultImageToKaltrin() -> No sibling program installed."));
    // SetUp removed the folder, so its absence means that the send stopped before preparing an
    // export.
    EXPECT_FALSE(QFileInfo::exists(ExportFolder()));
}

// A home others may write in, where another user has put a registration
// naming his program into the family folder: no program of the family is
// listed, and sending to the family starts none.
TEST_F(SendToTest, AFamilyFolderInAHomeOthersMayWriteInStartsNoProgram)
{
    ASSERT_EQ(::chmod(QFile::encodeName(Home()).constData(), 0777), 0);
    Register("Evil.ini", "Evil", 1, 1, "Evil");
    // Both the folder and the file change owner, after Register has created them and before Start
    // reads them.
    for (const QString& entry : {Home() + "/KaltrinData", Home() + "/KaltrinData/Evil.ini"})
        ASSERT_EQ(::lchown(QFile::encodeName(entry).constData(), testsupport::OtherUserId(), testsupport::OtherUserId()),
                  0);
    Start();
    ExpectNoProgramListedOrStarted();
    ::chmod(QFile::encodeName(Home()).constData(), 0700);
}

// An ordinary home whose family folder the user left open to all, where
// another user has put a registration naming his program: the folder is not
// made private, no program of the family is listed, and sending starts none.
TEST_F(SendToTest, AnOpenFamilyFolderHoldingAnotherUsersRegistrationStartsNoProgram)
{
    OTHER_USER_REQUIRED();
    Register("Evil.ini", "Evil", 1, 1, "Evil");
    // The mode is set after Register, which makes sure that the folder exists.
    ASSERT_EQ(::chmod(QFile::encodeName(Home() + "/KaltrinData").constData(), 0777), 0);
    ASSERT_EQ(::lchown(QFile::encodeName(Home() + "/KaltrinData/Evil.ini").constData(), testsupport::kOtherUserId,
                       testsupport::kOtherUserId),
              0);
    Start();
    ExpectNoProgramListedOrStarted();
    // The mode is still 0777: the window has neither used the folder nor tightened it.
    EXPECT_EQ(testsupport::FileMode(Home() + "/KaltrinData"), 0777u);
}

TEST_F(SendToTest, SendingTwiceReplacesTheExportAndHandsOverOneArgument)
{
    Register("editor.ini", "Editor", 1, 0, "Editor");
    Start();
    const QString program = Path("programs/Editor");
    // Counted from the current value, since the statistic need not start at zero.
    const int exported = Window()->m_pHDRStatistic->Value("m_iImagesExported");

    Window()->sendResultImageToKaltrin();
    const QString first = ExportFolder() + DefaultName() + ".tif";
    // The recorder gives the argument count and then the arguments. Joined with "|" (0x7c), one
    // path reads "1|<path>", so a path split at a blank would show up as a higher count.
    EXPECT_EQ(Arguments(program).join(QChar(0x7c)).toStdString(), ("1|" + first).toStdString());
    ASSERT_TRUE(QFileInfo::exists(first));

    const QString log = Captured([&] { Window()->sendResultImageToKaltrin(); });
    EXPECT_TRUE(log.contains("Remove File: " + first)) << log.toStdString();
    EXPECT_EQ(Arguments(program).join(QChar(0x7c)).toStdString(), ("1|" + first).toStdString()) << "no time stamp after the clean-up";
    EXPECT_EQ(Window()->m_pHDRStatistic->Value("m_iImagesExported"), exported + 2);

    // ".tif32" is saved as asked (a float TIFF) and handed over as ".tif";
    // the existence check looks at the ".tif" too.
    QFile::remove(first);
    Window()->saveResultImageAndSendTo(program, false, ".tif32");
    EXPECT_EQ(Arguments(program).join(QChar(0x7c)).toStdString(), ("1|" + first).toStdString());
    // The earlier export was removed before this send, so a file that loads here was written by
    // it. FIT_RGBF is three 32-bit floats per pixel.
    FIBITMAP* bitmap = FreeImage_Load(FIF_TIFF, QFile::encodeName(first).constData(), 0);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(FreeImage_GetImageType(bitmap), FIT_RGBF);
    FreeImage_Unload(bitmap);
}

// A receiver gone since the start is named and gets no export.
TEST_F(SendToTest, AProgramThatIsGoneIsNamedAndNothingIsExported)
{
    Register("editor.ini", "Editor", 1, 0, "Editor");
    Start();
    const QString program = Path("programs/Editor");
    // Removed after Start, because a program missing at the start would not have been listed at
    // all.
    ASSERT_TRUE(QFile::remove(program));
    QString text;
    testsupport::AnswerNextModalBox("Ok", [&text](QWidget* box) { text = static_cast<QMessageBox*>(box)->text(); });
    Window()->sendResultImageToKaltrin();
    EXPECT_EQ(text, "Das Programm \"" + program + "\" kann nicht gestartet werden.");
    // A folder that does not exist also gives an empty list, so it does not matter whether the
    // folder was created.
    EXPECT_TRUE(QDir(ExportFolder()).entryList(QDir::Files).isEmpty());
}

TEST_F(SendToTest, OriginalPathAddsPrefixSuffixAndAStampBesideAnExistingFile)
{
    Register("editor.ini", "Editor", 1, 0, "Editor");
    // The SourcePath "host" is the folder the result must land in once the original path is used.
    Start(WriteLif("EXPORT", Path("out"), "r.tif", Path("host")));
    ASSERT_TRUE(Window()->m_pExposureSeries);
    const QString name = DefaultName();
    Options()->m_pExportPrefixLineEdit->setText("P");
    Options()->m_pExportSuffixLineEdit->setText("S");
    Options()->m_pUseOriginalPathCheckBox->setChecked(true);
    // Prefix, name and suffix are joined by underscores. This file occupies the plain name, which
    // forces the stamp.
    const QString existing = Path("host/P_" + name + "_S.tif");
    testsupport::WriteTestFile(existing, "older");

    const QString log = Captured([&] { Window()->sendResultImageToKaltrin(); });
    EXPECT_TRUE(log.contains("MasterPath: " + Path("host/"))) << log.toStdString();
    EXPECT_TRUE(log.contains("MasterName: P_" + name + "_S"));
    const QStringList arguments = Arguments(Path("programs/Editor"));
    // The count and one path, so arguments[1] is the exported file.
    ASSERT_EQ(arguments.size(), 2);
    // The path is escaped since it may hold characters with a meaning in a pattern; the stamp is
    // eight digits, an underscore and six digits.
    EXPECT_TRUE(QRegularExpression("^" + QRegularExpression::escape(Path("host/P_" + name + "_S")) +
                                   "_\\d{8}_\\d{6}\\.tif$")
                    .match(arguments[1])
                    .hasMatch())
        << arguments[1].toStdString();
    EXPECT_TRUE(QFileInfo::exists(arguments[1]));
    QFile old(existing);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "older");
}

TEST_F(SendToTest, APlantedLinkAsExportFolderIsRefused)
{
    Register("editor.ini", "Editor", 1, 0, "Editor");
    Start();
    testsupport::WriteTestFile(Path("victim/holiday.tif"), "picture");
    QDir().mkpath(CMovieHandling::TempPath());
    // The link takes the folder's own name, hence without the trailing slash, and its parent must
    // exist first.
    ASSERT_TRUE(QFile::link(Path("victim"), ExportFolder().chopped(1)));

    QString text;
    testsupport::AnswerNextModalBox("Ok", [&text](QWidget* w) { text = static_cast<QMessageBox*>(w)->text(); });
    Window()->sendResultImageToKaltrin();
    testsupport::CancelModalBoxAnswers();
    EXPECT_TRUE(text.startsWith("Der Exportordner ist kein eigener Ordner dieses Benutzers.")) << text.toStdString();
    EXPECT_TRUE(QFileInfo::exists(Path("victim/holiday.tif")));
    // The linked folder must have lost no file and gained none.
    EXPECT_EQ(QDir(Path("victim")).entryList(QDir::Files), QStringList{"holiday.tif"});
    // A receiver would run detached and could write its record after the send has returned, so the
    // absence is checked after a short wait.
    QThread::msleep(100);
    EXPECT_FALSE(QFileInfo::exists(Path("programs/Editor.args")));
    // Removes the link itself and not the folder behind it, so that later tests find the name
    // free.
    QFile::remove(ExportFolder().chopped(1));
}

TEST_F(SendToTest, FilterPluginModeWritesTheHostsFileAndCloses)
{
    Register("editor.ini", "Editor", 1, 0, "Editor");
    Start(WriteLif("FILTER", Path("out"), "result.tif", ""));
    ASSERT_TRUE(Window()->IsFilterPluginMode());
    QDir().mkpath(Path("out"));
    // A file already under the target name tells overwriting apart from the stamped name used for
    // an original path.
    testsupport::WriteTestFile(Path("out/result.tif"), "the host's placeholder");

    const QString log = Captured([&] { Window()->sendResultImageTo(); });
    EXPECT_TRUE(log.contains("HDRMainWindow::exit()")) << log.toStdString();
    EXPECT_TRUE(log.contains("Closing  Time"));
    FIBITMAP* bitmap = FreeImage_Load(FIF_TIFF, QFile::encodeName(Path("out/result.tif")).constData(), 0);
    ASSERT_NE(bitmap, nullptr) << "overwritten, without a time stamp";
    // The width set in Start, not the 64 of the source, so the file holds the enlarged result.
    EXPECT_EQ(FreeImage_GetWidth(bitmap), 128u);
    FreeImage_Unload(bitmap);
    EXPECT_EQ(MP_UI_GetSaveQuery(), 0);
    // The save query is shared state outside the window, so the value cleared by closing is set
    // again for later tests.
    MP_UI_SetSaveQuery(1);
    QThread::msleep(100);
    // The registered sibling must stay untouched, because in this mode the result goes to the
    // host.
    EXPECT_FALSE(QFileInfo::exists(Path("programs/Editor.args")));
}

TEST_F(SendToTest, FilterPluginModeWithoutExportPathSaysWhyAndStays)
{
    Start(WriteLif("FILTER", "", "result.tif", ""));
    ASSERT_TRUE(Window()->IsFilterPluginMode());
    QString text;
    testsupport::AnswerNextModalBox("Ok", [&text](QWidget* w) { text = static_cast<QMessageBox*>(w)->text(); });
    const QString log = Captured([&] { Window()->sendResultImageTo(); });
    testsupport::CancelModalBoxAnswers();
    EXPECT_TRUE(text.startsWith("Das Filter-Plugin hat keinen gültigen Exportpfad genannt.")) << text.toStdString();
    // Neither the exit nor the closing line is printed, so the window has stayed open after the
    // message.
    EXPECT_FALSE(log.contains("HDRMainWindow::exit()"));
    EXPECT_FALSE(log.contains("Closing  Time"));
}
