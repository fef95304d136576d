// The project file and the project commands on the real main window, with a
// small participant of the test's own and injected file dialogs.

#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/support/continue_clicker.h"
#include "tests/support/hostile_files.h"

#include "engine/helper/private_folder.h"
#include "engine/progress/progress_thread.h"
#include "gui/progress/progress_window.h"
#include "engine/settings.h"
#include "gui/docks/timeline/timeline_dock.h"
#include "gui/mainwindow/engine_flag_scope.h"
#include "gui/options/options_window.h"
#include "model/exposure_series.h"
#include "model/project_participant.h"
#include "tests/support/modal_box_answerer.h"
#include "tests/support/other_user.h"
#include "tests/support/swapping_stranger.h"

#include <QAction>
#include <QDirIterator>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTimer>

#include <FreeImage.h>
#include <array>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FIBITMAP* smallImage()
{
    FIBITMAP* bitmap = FreeImage_Allocate(320, 240, 24);
    FreeImage_FillBackground(bitmap, std::array<BYTE, 4>{40, 90, 160, 0}.data());
    return bitmap;
}

// Writes one group and one data file; reads the group back.
class SmallParticipant : public IProject
{
public:
    SmallParticipant() { RegisterProjectParticipant(); }
    void SaveProject(QSettings* settings, QString dataFolder) override
    {
        settings->beginGroup("Small");
        settings->setValue("value", value);
        settings->setValue("padding", padding);
        settings->endGroup();
        QFile file(dataFolder + "/small.dat");
        if (file.open(QIODevice::WriteOnly))
            file.write("small");
    }
    void LoadProject(QSettings* settings, QString dataFolder) override
    {
        value = settings->value("Small/value", -1).toInt();
        QFile file(dataFolder + "/small.dat");
        data = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    int value = 7;
    // What the load found in the data folder it was given.
    QByteArray data;
    QString padding;
};

QByteArray readProjectFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeProjectFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Every file below folder with its content, every folder with its name.
std::string projectTreeOf(const QString& folder)
{
    QStringList tree;
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        const QString name = entry.absoluteFilePath().mid(folder.size());
        tree << (entry.isDir() ? name + "/" : name + "=" + QString::fromUtf8(readProjectFile(entry.absoluteFilePath())));
    }
    tree.sort();
    return tree.join("\n").toStdString();
}

bool isRegularProjectFile(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

// Starts this program's disabled ProjectTest `test` in child with these
// variables added to its environment, under `wrapper` (a program and its
// arguments) when one is given.
void startProjectChild(QProcess& child, const char* test,
                       std::initializer_list<std::pair<const char*, QString>> variables,
                       const QStringList& wrapper = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : variables)
        environment.insert(name, value);
    child.setProcessEnvironment(environment);
    const QStringList arguments{"--gtest_also_run_disabled_tests", QString("--gtest_filter=ProjectTest.") + test};
    if (wrapper.isEmpty())
        child.start(QCoreApplication::applicationFilePath(), arguments);
    else
        child.start(wrapper.first(), wrapper.mid(1) + QStringList{QCoreApplication::applicationFilePath()} + arguments);
}

}  // namespace

class ProjectTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Construct();
        m_participant = std::make_unique<SmallParticipant>();
        m_folder = QFileInfo(UserFolder()).dir().absolutePath() + "/projects";
        QDir().mkpath(m_folder);
        Window()->m_saveFileDialog = [this](const QString& caption, const QString&, const QString&) {
            m_dialogCaption = caption;
            return m_chosen;
        };
    }
    void TearDown() override
    {
        testsupport::CancelModalBoxAnswers();
        m_participant.reset();
        MainWindowTest::TearDown();
    }

    // A document with one small image that counts as changed.
    void LoadDocument()
    {
        auto* series = new CExposureSeries();
        SExp entry{m_folder + "/IMG_0001.png", smallImage(), -1.0f};
        ASSERT_TRUE(series->AddImage(entry));
        Window()->m_pExposureSeries = series;
        Window()->saveProjectAct->setEnabled(true);
        Window()->saveProjectAsAct->setEnabled(true);
    }

    QString SaveAs(const QString& name)
    {
        m_chosen = m_folder + "/" + name;
        Window()->saveProjectAs();
        return Window()->GetProjectPath();
    }

    // Saves the project at path again with the value, through the menu's
    // save: no file error, and the file holds the value.
    void SaveValueWithoutFileError(const QString& path, int value)
    {
        m_participant->value = value;
        Window()->saveProjectAct->setEnabled(true);
        testsupport::ContinueClicker clicker;
        Window()->saveProject();
        EXPECT_FALSE(clicker.log.contains("Dateifehler")) << clicker.log.toStdString();
        EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("Small/value").toInt(), value);
    }

    // Loads a project file; returns what the warning box said (empty: none).
    // Progress windows come and go meanwhile, so only message boxes are closed.
    QString Open(const QString& path)
    {
        QString said;
        QTimer watch;
        watch.setInterval(5);
        QObject::connect(&watch, &QTimer::timeout, [&said] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                if (box && box->isVisible()) {
                    said = box->text();
                    box->reject();
                }
            }
        });
        watch.start();
        Window()->openProject(path);
        return said;
    }

    std::unique_ptr<SmallParticipant> m_participant;
    QString m_folder;
    QString m_chosen;
    QString m_dialogCaption;
};

TEST_F(ProjectTest, SaveAsWritesTheFileAndItsDataFolder)
{
    LoadDocument();
    const QString path = SaveAs("abc");
    EXPECT_EQ(m_dialogCaption, "Projekt speichern");
    EXPECT_EQ(path, m_folder + "/abc.quorvelProject");
    EXPECT_FALSE(Window()->saveProjectAct->isEnabled());
    EXPECT_EQ(entriesOf(m_folder), (QStringList{"abc.quorvelProject", "abc.quorveldata"}));
    EXPECT_EQ(readProjectFile(m_folder + "/abc.quorveldata/small.dat"), "small");
    EXPECT_EQ(HDRMainWindow::GetLastDialogPath("lastDialogPath"), m_folder);

    QSettings file(path, QSettings::IniFormat);
    EXPECT_EQ(file.value("Version").toInt(), 200);
    EXPECT_EQ(file.value("VersionMajor").toInt(), 1);
    EXPECT_EQ(file.value("VersionMinor").toInt(), 16);
    EXPECT_EQ(file.value("VersionBuild").toInt(), 3734);
    EXPECT_EQ(file.value("SaveMode").toInt(), 8);
    EXPECT_EQ(file.value("Small/value").toInt(), 7);
    EXPECT_TRUE(file.childGroups().contains("ExposureSeries"));

    // The extension is added only when it is not there in this case.
    EXPECT_EQ(SaveAs("def.quorvelProject"), m_folder + "/def.quorvelProject");
    EXPECT_EQ(SaveAs("ghi.QUORVELPROJECT"), m_folder + "/ghi.QUORVELPROJECT.quorvelProject");
}

TEST_F(ProjectTest, SavingAgainReplacesFilesAndKeepsSubfolders)
{
    LoadDocument();
    const QString path = SaveAs("abc");
    writeProjectFile(m_folder + "/abc.quorveldata/stale.dat", "old");
    writeProjectFile(m_folder + "/abc.quorveldata/temp0/undo.dat", "level");
    m_participant->value = 9;
    Window()->saveProject();
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("Small/value").toInt(), 9);
    EXPECT_FALSE(QFileInfo::exists(m_folder + "/abc.quorveldata/stale.dat"));
    EXPECT_EQ(readProjectFile(m_folder + "/abc.quorveldata/temp0/undo.dat"), "level");
    EXPECT_EQ(entriesOf(m_folder), (QStringList{"abc.quorvelProject", "abc.quorveldata"}));
}

TEST_F(ProjectTest, SavingOverAPrivateProjectKeepsItsModesANewOneFollowsTheUmask)
{
    LoadDocument();
    const testsupport::UmaskScope mask(022);
    const QString path = SaveAs("abc");
    const QString data = m_folder + "/abc.quorveldata";
    EXPECT_EQ(testsupport::FileMode(path), 0644u);
    EXPECT_EQ(testsupport::FileMode(data), 0755u);
    EXPECT_EQ(testsupport::FileMode(data + "/small.dat"), 0644u);

    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(data).constData(), 0750), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(data + "/small.dat").constData(), 0640), 0);
    m_participant->value = 9;
    Window()->saveProject();
    ASSERT_EQ(QSettings(path, QSettings::IniFormat).value("Small/value").toInt(), 9);
    EXPECT_EQ(testsupport::FileMode(path), 0600u);
    EXPECT_EQ(testsupport::FileMode(data), 0750u);
    EXPECT_EQ(testsupport::FileMode(data + "/small.dat"), 0640u);
    EXPECT_EQ(entriesOf(m_folder), (QStringList{"abc.quorvelProject", "abc.quorveldata"}));
}

TEST_F(ProjectTest, AFailedSaveLeavesTheEarlierProject)
{
    LoadDocument();
    const QString path = SaveAs("abc");
    const QByteArray earlier = readProjectFile(path);
    ASSERT_FALSE(earlier.isEmpty());
    Window()->saveProjectAct->setEnabled(true);

    {
        // The file-size limit stops the project file half-way.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit previous{};
        getrlimit(RLIMIT_FSIZE, &previous);
        m_participant->padding = QString(64 * 1024, 'p');
        rlimit limit = previous;
        limit.rlim_cur = 16 * 1024;
        // Standard output may be a log file longer than the limit.
        fflush(stdout);
        std::cout.flush();
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        testsupport::ContinueClicker clicker;
        Window()->saveProject();
        setrlimit(RLIMIT_FSIZE, &previous);
        clearerr(stdout);
        std::cout.clear();
        m_participant->padding.clear();
        EXPECT_TRUE(clicker.log.contains("Dateifehler: " + path + " konnte nicht erstellt werden")) << clicker.log.toStdString();
    }
    EXPECT_EQ(readProjectFile(path), earlier);
    EXPECT_EQ(readProjectFile(m_folder + "/abc.quorveldata/small.dat"), "small");
    EXPECT_EQ(entriesOf(m_folder), (QStringList{"abc.quorvelProject", "abc.quorveldata"}));
    EXPECT_TRUE(Window()->saveProjectAct->isEnabled());

    // A data folder blocked by a file of its name.
    writeProjectFile(m_folder + "/blocked.quorvelProject", "[General]\nVersion=200\n");
    writeProjectFile(m_folder + "/blocked.quorveldata", "a file");
    {
        testsupport::ContinueClicker clicker;
        SaveAs("blocked");
        EXPECT_TRUE(clicker.log.contains("Dateifehler: " + m_folder + " konnte nicht erstellt werden"));
    }
    EXPECT_EQ(readProjectFile(m_folder + "/blocked.quorvelProject"), "[General]\nVersion=200\n");
    EXPECT_EQ(readProjectFile(m_folder + "/blocked.quorveldata"), "a file");
    EXPECT_EQ(entriesOf(m_folder).size(), 4);
}

// Another user who can write the project's folder swaps each staging folder
// the save makes there for a link to a folder of the user's with files and
// subfolders, the moment it appears: the save works on what it made only,
// writes the project where it was asked to and deletes nothing elsewhere.
TEST_F(ProjectTest, AStrangerSwappingTheStagingFolderRedirectsAndDeletesNothing)
{
    testsupport::SharedPlace place;
    ASSERT_TRUE(place.Made());
    const QString photos = QFileInfo(place.elsewhere()).path() + "/photos";
    writeProjectFile(photos + "/a.jpg", "a");
    writeProjectFile(photos + "/.hidden", "h");
    writeProjectFile(photos + "/2024/b.jpg", "b");
    writeProjectFile(photos + "/2024/summer/c.jpg", "c");
    const std::string photosBefore = projectTreeOf(photos);
    m_folder = place.shared();
    LoadDocument();
    testsupport::ContinueClicker clicker;
    testsupport::SwappingStranger stranger(place.shared(), photos, place.precious());

    const QString path = SaveAs("o");
    ASSERT_EQ(path, m_folder + "/o.quorvelProject");
    const int firstSwaps = stranger.Swaps();
    // Saved again over the first: the earlier data folder with an undo level.
    writeProjectFile(m_folder + "/o.quorveldata/temp0/undo.dat", "level");
    m_participant->value = 9;
    Window()->saveProject();

    // The project's staging folder and the file writer's, each save.
    EXPECT_EQ(firstSwaps, 2);
    EXPECT_EQ(stranger.Swaps(), 4);
    EXPECT_FALSE(clicker.log.contains("Dateifehler")) << clicker.log.toStdString();
    EXPECT_FALSE(Window()->saveProjectAct->isEnabled());
    EXPECT_EQ(projectTreeOf(photos), photosBefore);
    EXPECT_TRUE(place.Untouched());
    EXPECT_TRUE(isRegularProjectFile(path));
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("Small/value").toInt(), 9);
    const QString data = m_folder + "/o.quorveldata";
    EXPECT_TRUE(QFileInfo(data).isDir() && !QFileInfo(data).isSymLink());
    EXPECT_EQ(readProjectFile(data + "/small.dat"), "small");
    EXPECT_EQ(readProjectFile(data + "/temp0/undo.dat"), "level");
}

TEST_F(ProjectTest, RejectedProjectFilesEmptyThePath)
{
    const struct {
        const char* name;
        QByteArray file;
        bool dataFolder;
        const char* said;
    } cases[] = {
        {"newer", "[General]\nVersion=201\n", true, "Projektdateien sind nicht kompatibel."},
        {"build", "[General]\nVersion=200\nVersionMajor=1\nVersionMinor=16\nVersionBuild=3735\n", true,
         "Projektversion ist nicht kompatibel."},
        {"nodata", "[General]\nVersion=200\n", false, "Projektdateien unvollständig."},
        // Refused before the INI reader takes it whole.
        {"sparse", QByteArray(), true, "Projektdateien sind nicht kompatibel."},
    };
    for (const auto& c : cases) {
        const QString path = m_folder + "/" + c.name + ".quorvelProject";
        if (c.file.isEmpty())
            ASSERT_TRUE(testsupport::MakeSparseFile(path, 3LL << 30));
        else
            writeProjectFile(path, c.file);
        if (c.dataFolder)
            QDir().mkpath(m_folder + "/" + c.name + ".quorveldata");
        EXPECT_EQ(Open(path), c.said) << c.name;
        EXPECT_TRUE(Window()->GetProjectPath().isEmpty()) << c.name;
        EXPECT_EQ(Window()->m_pExposureSeries, nullptr) << c.name;
    }
}

TEST_F(ProjectTest, AFileWithoutSaveModeIsReadWithModeThreeAndWrittenWithEight)
{
    LoadDocument();
    const QString path = SaveAs("abc");
    QSettings(path, QSettings::IniFormat).remove("SaveMode");
    testing::internal::CaptureStdout();
    EXPECT_EQ(Open(path), "");
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("Loading with Mode: 3"), std::string::npos);
    EXPECT_EQ(Window()->GetSaveMode(), 3);
    EXPECT_EQ(Window()->GetProjectPath(), path);
    EXPECT_EQ(m_participant->value, 7);
    ASSERT_NE(Window()->m_pExposureSeries, nullptr);
    EXPECT_EQ(Window()->m_pExposureSeries->GetExposureCount(), 1);
    EXPECT_FALSE(Window()->saveProjectAct->isEnabled());

    Window()->saveProject();
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("SaveMode").toInt(), 8);
}

TEST_F(ProjectTest, HostileUndoLevelsAreBoundedByTheFoldersPresent)
{
    LoadDocument();
    const QString path = SaveAs("abc");
    const QString data = m_folder + "/abc.quorveldata";
    writeProjectFile(data + "/temp0/undo.dat", "zero");
    writeProjectFile(data + "/temp1/undo.dat", "one");
    writeProjectFile(data + "/temp1/datetime.ini", "[General]\ndatetime=13.12.2026\n");
    const QString outside = QFileInfo(UserFolder()).dir().absolutePath() + "/outside";
    writeProjectFile(outside + "/keep.dat", "keep");
    writeProjectFile(UserFolder() + "temp5/mine.dat", "mine");

    const auto openWithLevel = [&](const QByteArray& timeline) {
        writeProjectFile(data + "/timeline.ini", timeline);
        Window()->saveProjectAct->setEnabled(false);
        EXPECT_EQ(Open(path), "");
        return Window()->GetUndoLevel();
    };
    HDRTimelineDockWidget* timeline = Window()->m_pTimelineDock;

    EXPECT_EQ(openWithLevel("[General]\nundolevel=2000000000\n"), 1);
    ASSERT_EQ(timeline->GetEntryCount(), 2);
    EXPECT_EQ(timeline->GetNewestIndex(), 1);
    EXPECT_EQ(timeline->GetGroupBox(1)->title(), "13.12.2026");
    EXPECT_EQ(readProjectFile(UserFolder() + "temp1/undo.dat"), "one");

    // Past the int range: bounded before anything is counted with it.
    for (const QByteArray& huge : {QByteArray("2147483647"), QByteArray("2147483648"), QByteArray("9223372036854775807")})
        EXPECT_EQ(openWithLevel("[General]\nundolevel=" + huge + "\n"), 1) << huge.constData();
    EXPECT_EQ(openWithLevel("[General]\nundolevel=-7\n"), -1);
    EXPECT_EQ(timeline->GetEntryCount(), 0);
    // A timeline file of 3 GiB is not read: no level comes back.
    QFile::remove(data + "/timeline.ini");
    ASSERT_TRUE(testsupport::MakeSparseFile(data + "/timeline.ini", 3LL << 30));
    Window()->saveProjectAct->setEnabled(false);
    EXPECT_EQ(Open(path), "");
    EXPECT_EQ(timeline->GetEntryCount(), 0);

    // A level that links outside, or holds what cannot be copied, does not
    // come back; neither do the levels after it.
    QDir(data + "/temp1").removeRecursively();
    ASSERT_TRUE(QFile::link(outside, data + "/temp1"));
    EXPECT_EQ(openWithLevel("[General]\nundolevel=1\n"), 0);
    EXPECT_EQ(timeline->GetEntryCount(), 1);
    QFile::remove(data + "/temp1");
    QDir().mkpath(data + "/temp1");
    ASSERT_EQ(mkfifo(QFile::encodeName(data + "/temp1/pipe").constData(), 0600), 0);
    EXPECT_EQ(openWithLevel("[General]\nundolevel=1\n"), 0);
    EXPECT_FALSE(QFileInfo::exists(UserFolder() + "temp1"));

    EXPECT_EQ(readProjectFile(outside + "/keep.dat"), "keep");
    EXPECT_EQ(entriesOf(outside), QStringList{"keep.dat"});
    EXPECT_EQ(readProjectFile(UserFolder() + "temp5/mine.dat"), "mine");
}

TEST_F(ProjectTest, NonFiniteValuesReadAsMissingAndTheProjectSavesAgain)
{
    LoadDocument();
    const QString path = SaveAs("abc");
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue("VideoDuration", "nan");
        settings.setValue("DstDesc/m_fFPS", "nan");
        settings.setValue("Timeline/m_fXPosRel", "inf");
    }
    Window()->saveProjectAct->setEnabled(false);
    EXPECT_EQ(Open(path), "");
    EXPECT_TRUE(std::isfinite(MP_UI_GetVideoDuration()));

    testsupport::ContinueClicker clicker;
    ASSERT_TRUE(Window()->SaveProjectFiles());
    EXPECT_FALSE(clicker.log.contains("Dateifehler")) << clicker.log.toStdString();
    QSettings saved(path, QSettings::IniFormat);
    for (const char* key : {"VideoDuration", "DstDesc/m_fFPS", "Timeline/m_fXPosRel"}) {
        if (saved.contains(key))
            EXPECT_TRUE(std::isfinite(saved.value(key).toDouble())) << key;
    }
}

TEST_F(ProjectTest, CutOrNoisyProjectFilesLoadWithoutHarm)
{
    LoadDocument();
    const QString path = SaveAs("abc");
    const QByteArray sound = readProjectFile(path);
    QByteArray noise(4096, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 256);
    for (const QByteArray& content : {sound.left(sound.size() / 2), noise, QByteArray("[General]\nVersion=2")}) {
        writeProjectFile(path, content);
        Window()->saveProjectAct->setEnabled(false);
        Open(path);
        EXPECT_EQ(readProjectFile(m_folder + "/abc.quorveldata/small.dat"), "small");
    }
}

TEST_F(ProjectTest, TheResetAsksOnlyForChangedWorkAndNeinKeepsEverything)
{
    bool asked = false;
    testsupport::EscapeNextModalBox([&asked](QWidget*) { asked = true; });
    EXPECT_TRUE(Window()->resetProject());
    testsupport::CancelModalBoxAnswers();
    EXPECT_FALSE(asked);

    const CEngineFlagScope saveQuery(MP_UI_GetSaveQuery, MP_UI_SetSaveQuery, 1);
    Window()->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
    LoadDocument();
    Window()->SetProjectState(m_folder + "/clip.quorvelProject", true, "/v/clip.avi");
    MP_SetFrameNumber(42);
    const auto refuse = [](QWidget* box) { static_cast<QDialog*>(box)->reject(); };
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed" : "Nein");
        QString informative;
        const auto inspect = [&informative](QWidget* box) {
            informative = static_cast<QMessageBox*>(box)->informativeText();
        };
        if (closed)
            testsupport::EscapeNextModalBox([&](QWidget* box) { inspect(box), refuse(box); });
        else
            testsupport::AnswerNextModalBox("Nein", inspect);
        EXPECT_FALSE(Window()->resetProject());
        EXPECT_EQ(informative, "Wollen Sie Ihre aktuellen Bearbeitungsstand verwerfen?");
        EXPECT_TRUE(Window()->IsVideoLoaded());
        EXPECT_EQ(Window()->GetProjectPath(), m_folder + "/clip.quorvelProject");
        EXPECT_EQ(MP_UI_GetVideoFrameNumber(), 42);
        EXPECT_NE(Window()->m_pExposureSeries, nullptr);
    }

    testsupport::AnswerNextModalBox("Ja");
    EXPECT_TRUE(Window()->resetProject());
    EXPECT_EQ(Window()->m_pExposureSeries, nullptr);
    EXPECT_FALSE(Window()->IsVideoLoaded());
    EXPECT_TRUE(Window()->GetProjectPath().isEmpty());
    EXPECT_FALSE(Window()->saveProjectAsAct->isEnabled());
    EXPECT_EQ(Window()->GetUndoLevel(), -1);
}

TEST_F(ProjectTest, ACancelledFileDialogKeepsTheDocumentThoughTheDiscardWasConfirmed)
{
    const CEngineFlagScope saveQuery(MP_UI_GetSaveQuery, MP_UI_SetSaveQuery, 1);
    Window()->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
    LoadDocument();
    Window()->SetProjectState(m_folder + "/clip.quorvelProject", true, "/v/clip.avi");
    const CExposureSeries* document = Window()->m_pExposureSeries;

    // The question comes first, the dialog second; the dialog is cancelled.
    int questions = 0;
    int dialogs = 0;
    Window()->m_openFileDialog = [&](const QString&, const QString&, const QString&) {
        EXPECT_EQ(questions, 1);
        ++dialogs;
        return QString();
    };
    Window()->m_openFilesDialog = [&](const QString&, const QString&, const QString&, QString*, bool) {
        EXPECT_EQ(questions, 1);
        ++dialogs;
        return QStringList();
    };
    const std::pair<const char*, std::function<void()>> loads[] = {
        {"loadVideo", [this] { Window()->loadVideo(); }},
        {"loadImage", [this] { Window()->loadImage(); }},
        {"loadExposureLatitude", [this] { Window()->loadExposureLatitude(); }},
        {"openProject", [this] { Window()->openProject(); }},
    };
    for (const auto& [name, load] : loads) {
        SCOPED_TRACE(name);
        questions = 0;
        dialogs = 0;
        testsupport::AnswerNextModalBox("Ja", [&questions](QWidget*) { ++questions; });
        load();
        testsupport::CancelModalBoxAnswers();
        EXPECT_EQ(questions, 1);
        EXPECT_EQ(dialogs, 1);
        EXPECT_EQ(Window()->m_pExposureSeries, document);
        EXPECT_TRUE(Window()->IsVideoLoaded());
        EXPECT_EQ(Window()->GetProjectPath(), m_folder + "/clip.quorvelProject");
    }

    // A chosen file resets the document once, without asking again.
    const QString image = m_folder + "/chosen.png";
    FIBITMAP* bitmap = smallImage();
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, bitmap, image.toLocal8Bit().constData()));
    FreeImage_Unload(bitmap);
    Window()->m_openFilesDialog = [&](const QString&, const QString&, const QString&, QString*, bool) {
        ++dialogs;
        return QStringList{image};
    };
    questions = 0;
    // A second question would be answered too, and counted.
    testsupport::AnswerNextModalWindowOf("QMessageBox", "Ja", [&questions](QWidget*) { ++questions; });
    testsupport::AnswerNextModalWindowOf("QMessageBox", "Ja", [&questions](QWidget*) { ++questions; });
    Window()->loadImage();
    testsupport::CancelModalBoxAnswers();
    EXPECT_EQ(questions, 1);
    EXPECT_FALSE(Window()->IsVideoLoaded());
    EXPECT_TRUE(Window()->GetProjectPath().isEmpty());
    ASSERT_NE(Window()->m_pExposureSeries, nullptr);
    EXPECT_EQ(Window()->m_pExposureSeries->m_iWidth, 320);
}

TEST_F(ProjectTest, RecoverySaveKeepsTheDocumentsOwnFile)
{
    const QString recovery = UserFolder() + "Recover.quorvelProject";
    EXPECT_FALSE(Window()->SaveProjectForRecovery(recovery));
    EXPECT_FALSE(QFileInfo::exists(recovery));

    LoadDocument();
    const QString path = SaveAs("abc");
    Window()->saveProjectAct->setEnabled(true);
    EXPECT_TRUE(Window()->SaveProjectForRecovery(recovery));
    EXPECT_TRUE(QFileInfo::exists(recovery));
    EXPECT_TRUE(QFileInfo::exists(UserFolder() + "Recover.quorveldata/small.dat"));
    EXPECT_EQ(Window()->GetProjectPath(), path);
    EXPECT_TRUE(Window()->saveProjectAct->isEnabled());
}

TEST_F(ProjectTest, TheSaveProposalComesFromTheVideoOrTheImages)
{
    QString proposed;
    Window()->m_saveFileDialog = [&proposed](const QString&, const QString& start, const QString&) {
        proposed = start;
        return QString();
    };
    LoadDocument();
    Window()->saveProjectAs();
    EXPECT_TRUE(proposed.endsWith("/IMG_0001")) << proposed.toStdString();
    Window()->SetProjectState(QString(), true, "C:/v/clip.avi");
    Window()->saveProjectAs();
    EXPECT_TRUE(proposed.endsWith("/clip")) << proposed.toStdString();
    EXPECT_TRUE(Window()->GetProjectPath().isEmpty());
}

TEST_F(ProjectTest, AnExampleIsNeverOverwrittenButStillRecovered)
{
    LoadDocument();
    const QString source = SaveAs("example");
    const QString examples = QCoreApplication::applicationDirPath() + "/examples/quorvel";
    ASSERT_TRUE(HDRMainWindow::copyDir(m_folder + "/example.quorveldata", examples + "/1.quorveldata", true));
    QFile::remove(examples + "/1.quorvelProject");
    ASSERT_TRUE(QFile::copy(source, examples + "/1.quorvelProject"));
    const QByteArray before = readProjectFile(examples + "/1.quorvelProject");

    Window()->exampleProject();
    EXPECT_TRUE(Window()->IsExampleProject());
    EXPECT_EQ(Window()->GetProjectPath(), examples + "/1.quorvelProject");
    Window()->saveProjectAct->setEnabled(true);
    QString said;
    testsupport::AnswerNextModalBox("Ok", [&said](QWidget* box) { said = static_cast<QMessageBox*>(box)->text(); });
    Window()->saveProject();
    EXPECT_EQ(said, "Beispielprojekte können nicht überschrieben werden.");
    EXPECT_EQ(readProjectFile(examples + "/1.quorvelProject"), before);

    EXPECT_TRUE(Window()->SaveProjectForRecovery(UserFolder() + "Recover.quorvelProject"));
    EXPECT_TRUE(QFileInfo::exists(UserFolder() + "Recover.quorvelProject"));
    EXPECT_EQ(Window()->GetProjectPath(), examples + "/1.quorvelProject");
    EXPECT_EQ(readProjectFile(examples + "/1.quorvelProject"), before);
    QDir(QCoreApplication::applicationDirPath() + "/examples").removeRecursively();
}

// The child of the case below, started by it alone: saves a project with
// data twice into QUORVEL_KILLED_PROJECT_FOLDER and, in the second save,
// waits to be killed at its QUORVEL_KILLED_PROJECT_STEP-th step.
TEST_F(ProjectTest, DISABLED_KilledProjectSaveChild)
{
    const QString folder = qEnvironmentVariable("QUORVEL_KILLED_PROJECT_FOLDER");
    if (folder.isEmpty())
        GTEST_SKIP() << "a child that AProjectSaveKilledAtAnyStepLeavesAProjectThatOpens starts and kills";
    // A later run of the same user: the same home.
    qputenv("HOME", qgetenv("QUORVEL_KILLED_PROJECT_HOME"));
    m_folder = folder;
    LoadDocument();
    ASSERT_EQ(SaveAs("o"), m_folder + "/o.quorvelProject");
    writeProjectFile(m_folder + "/o.quorveldata/temp0/undo.dat", "level");
    m_participant->value = 9;
    Window()->saveProjectAct->setEnabled(true);
    int steps = qEnvironmentVariableIntValue("QUORVEL_KILLED_PROJECT_STEP");
    // Or at the first step of this name.
    const QByteArray at = qgetenv("QUORVEL_KILLED_PROJECT_AT");
    Helper::SetSaveStepHook([&steps, &at](const char* step) {
        if (at.isEmpty() ? --steps != 0 : at != step)
            return;
        std::printf("at %s\n", step);
        std::fflush(stdout);
        ::pause();
    });
    Window()->saveProject();
    Helper::SetSaveStepHook({});
    std::printf("saved\n");
    std::fflush(stdout);
}

// A project saved with data, saved again and killed with -9 at each step of
// that second save in turn: the project opens after every one of them, with
// the earlier save's values or the new ones and all its data; the open
// completes or clears what the killed one left, and after the next save too
// nothing hidden stays.
TEST_F(ProjectTest, AProjectSaveKilledAtAnyStepLeavesAProjectThatOpens)
{
    // Each open replaces a document the test changed on purpose (the value
    // the load must set): no question about discarding it.
    const CEngineFlagScope noQuestion(MP_UI_GetSaveQuery, MP_UI_SetSaveQuery, 0);
    QStringList stepsSeen;
    for (int step = 1; step < 100; ++step) {
        SCOPED_TRACE(step);
        const QString folder = m_folder + QString("/killed%1").arg(step);
        ASSERT_TRUE(QDir().mkpath(folder));
        QProcess child;
        startProjectChild(child, "DISABLED_KilledProjectSaveChild",
                          {{"QUORVEL_KILLED_PROJECT_FOLDER", folder},
                           {"QUORVEL_KILLED_PROJECT_STEP", QString::number(step)},
                           {"QUORVEL_KILLED_PROJECT_HOME", qEnvironmentVariable("HOME")}});
        QByteArray said;
        while (!said.contains("\nat ") && !said.startsWith("at ") && !said.contains("saved\n") &&
               child.waitForReadyRead(120000))
            said += child.readAllStandardOutput();
        child.kill();
        ASSERT_TRUE(child.waitForFinished(60000));
        if (said.contains("saved\n"))
            break;
        const QRegularExpressionMatch at = QRegularExpression("(^|\n)at (\\w+)\n").match(QString::fromUtf8(said));
        ASSERT_TRUE(at.hasMatch()) << said.toStdString();
        stepsSeen << at.captured(2);

        const QString path = folder + "/o.quorvelProject";
        m_participant->value = -1;
        Window()->saveProjectAct->setEnabled(false);
        EXPECT_EQ(Open(path).toStdString(), "") << stepsSeen.join(' ').toStdString();
        EXPECT_EQ(Window()->GetProjectPath(), path);
        EXPECT_TRUE(m_participant->value == 7 || m_participant->value == 9) << m_participant->value;
        EXPECT_EQ(readProjectFile(folder + "/o.quorveldata/small.dat"), "small");
        EXPECT_EQ(readProjectFile(folder + "/o.quorveldata/temp0/undo.dat"), "level");
        EXPECT_EQ(entriesOf(folder).join(' ').toStdString(), "o.quorvelProject o.quorveldata");

        SaveValueWithoutFileError(path, 11);
        EXPECT_EQ(entriesOf(folder).join(' ').toStdString(), "o.quorvelProject o.quorveldata");
        EXPECT_EQ(entriesOf(folder + "/o.quorveldata").filter(QRegularExpression("^\\.")).join(' ').toStdString(), "");
        EXPECT_EQ(readProjectFile(folder + "/o.quorveldata/temp0/undo.dat"), "level");
    }
    // The swap's own steps were all among those the save was stopped at.
    for (const char* step : {"kept", "replaced", "sorted", "data", "file", "removal"})
        EXPECT_TRUE(stepsSeen.contains(step)) << step << ": " << stepsSeen.join(' ').toStdString();
}

namespace {

// Starts the child above to save the project "o" into folder (value 7, an
// undo level "level" in its data) and again (value 9), and kills it at the
// first step of the second save named `at`. True when it was stopped there.
bool killProjectSaveAt(const QString& folder, const char* at)
{
    QDir().mkpath(folder);
    QProcess child;
    startProjectChild(child, "DISABLED_KilledProjectSaveChild",
                      {{"QUORVEL_KILLED_PROJECT_FOLDER", folder},
                       {"QUORVEL_KILLED_PROJECT_AT", at},
                       {"QUORVEL_KILLED_PROJECT_HOME", qEnvironmentVariable("HOME")}});
    QByteArray said;
    const QByteArray stopped = QByteArray("at ") + at + "\n";
    while (!said.contains(stopped) && !said.contains("saved\n") && child.waitForReadyRead(120000))
        said += child.readAllStandardOutput();
    child.kill();
    child.waitForFinished(60000);
    return said.contains(stopped);
}

}  // namespace

// A save killed while its data folder's name was free (the earlier data
// kept in the staging folder, the new not yet in place); another user then
// puts his own data folder, or a link to another project of the user's, at
// that name, in a sticky folder and in a setgid team folder. The open never
// reads his folder or the linked one: it reads the killed save's new project
// where the user's staging folder holds it. The next save replaces his entry
// as a save replaces any data folder not the user's, and the project is whole
// again, the user's earlier undo level kept, nothing hidden left.
TEST_F(ProjectTest, AnotherUsersEntryAtAKilledSavesDataFolderIsNeverReadAsTheUsers)
{
    OTHER_USER_REQUIRED();
    // Each open replaces the document the case before saved without asking.
    Window()->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
    for (const mode_t mode : {mode_t(01777), mode_t(02775)}) {
        for (const bool link : {false, true}) {
            SCOPED_TRACE(testing::Message() << std::oct << mode << (link ? " link" : " folder"));
            testsupport::SharedPlace place(mode);
            ASSERT_TRUE(place.Made());
            // The team is the other user's group.
            if (mode & S_ISGID) {
                ASSERT_EQ(::chown(QFile::encodeName(place.shared()).constData(), ::geteuid(), testsupport::kOtherUserId),
                          0);
            }
            const QString other = place.elsewhere() + "/p.quorveldata";
            writeProjectFile(other + "/small.dat", "other");
            const std::string otherBefore = projectTreeOf(other);

            const QString folder = place.shared();
            ASSERT_TRUE(killProjectSaveAt(folder, "replaced"));
            const QString path = folder + "/o.quorvelProject";
            const QString data = folder + "/o.quorveldata";
            ASSERT_FALSE(QFileInfo::exists(data) || QFileInfo(data).isSymLink());
            const QByteArray name = QFile::encodeName(data);
            const QByteArray hisFile = name + "/small.dat";
            const QByteArray to = QFile::encodeName(other);
            ASSERT_TRUE(testsupport::AsOtherUser([&] {
                if (link)
                    return ::symlink(to.constData(), name.constData()) == 0;
                const int fd = ::mkdir(name.constData(), 0777) == 0 && ::chmod(name.constData(), 0777) == 0
                                   ? ::open(hisFile.constData(), O_WRONLY | O_CREAT | O_EXCL, 0666)
                                   : -1;
                return fd >= 0 && ::write(fd, "his", 3) == 3 && ::close(fd) == 0;
            }));

            m_participant->value = -1;
            Window()->saveProjectAct->setEnabled(false);
            {
                // A load that finds no pictures says so and waits for "Weiter".
                testsupport::ContinueClicker loadMessages;
                EXPECT_EQ(Open(path).toStdString(), "");
            }
            EXPECT_EQ(Window()->GetProjectPath(), path);
            EXPECT_EQ(m_participant->value, 9);
            EXPECT_EQ(m_participant->data, "small");
            ASSERT_NE(Window()->m_pExposureSeries, nullptr);
            EXPECT_EQ(Window()->m_pExposureSeries->GetExposureCount(), 1);
            // His entry is as he left it.
            EXPECT_EQ(QFileInfo(data).isSymLink(), link);
            if (!link) {
                EXPECT_EQ(readProjectFile(data + "/small.dat"), "his");
            }

            SaveValueWithoutFileError(path, 11);
            EXPECT_TRUE(testsupport::IsOwnEntry(data, true));
            EXPECT_EQ(readProjectFile(data + "/small.dat"), "small");
            EXPECT_EQ(readProjectFile(data + "/temp0/undo.dat"), "level");
            EXPECT_EQ(entriesOf(folder).join(' ').toStdString(), "o.quorvelProject o.quorveldata");
            EXPECT_EQ(projectTreeOf(other), otherBefore);
        }
    }
}

// The child of the case below, started by it alone in a mount namespace of
// its own: makes QUORVEL_READ_ONLY_SOURCE readable only at
// QUORVEL_READ_ONLY_PLACE (a read-only bind mount) and opens the project
// "o" there, printing what it read.
TEST_F(ProjectTest, DISABLED_ReadOnlyPlaceOpenChild)
{
    const QByteArray source = qgetenv("QUORVEL_READ_ONLY_SOURCE");
    const QByteArray place = qgetenv("QUORVEL_READ_ONLY_PLACE");
    if (source.isEmpty())
        GTEST_SKIP() << "a child that AKilledSavesProjectOpensWhereverItsFilesAre starts";
    qputenv("HOME", qgetenv("QUORVEL_READ_ONLY_HOME"));
    ASSERT_EQ(::mount(source.constData(), place.constData(), nullptr, MS_BIND, nullptr), 0) << errno;
    ASSERT_EQ(::mount(nullptr, place.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0) << errno;
    m_participant->value = -1;
    const QString said = Open(QFile::decodeName(place) + "/o.quorvelProject");
    std::printf("opened %d %s [%s]\n", m_participant->value, m_participant->data.constData(), qPrintable(said));
    std::fflush(stdout);
}

// The same killed save (stopped when the earlier data was kept, when the
// name was free, when the new data was in place), then the folder made
// read-only, or reached through a read-only place, or copied whole, hidden
// entries too, and the copy opened: the project opens with the earlier or
// the new values wherever its files are. The read-only folder is read
// without writing anything; the copy's own staging folder is completed and
// gone after its open, the original's left to the original.
TEST_F(ProjectTest, AKilledSavesProjectOpensWhereverItsFilesAre)
{
    Window()->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
    for (const char* step : {"kept", "replaced", "data"}) {
        SCOPED_TRACE(step);
        const QString folder = m_folder + "/" + step;
        ASSERT_TRUE(killProjectSaveAt(folder, step));
        const QString copy = folder + "-copy";
        QProcess copier;
        copier.start("cp", {"-a", folder, copy});
        ASSERT_TRUE(copier.waitForFinished(60000) && copier.exitCode() == 0);
        const QStringList left = entriesOf(folder);
        ASSERT_EQ(entriesOf(copy), left);
        ASSERT_TRUE(left.first().startsWith(".o.quorvelsave-")) << left.join(' ').toStdString();

        m_participant->value = -1;
        Window()->saveProjectAct->setEnabled(false);
        EXPECT_EQ(Open(copy + "/o.quorvelProject").toStdString(), "");
        EXPECT_TRUE(m_participant->value == 7 || m_participant->value == 9) << m_participant->value;
        EXPECT_EQ(m_participant->data, "small");
        EXPECT_EQ(entriesOf(copy).join(' ').toStdString(), "o.quorvelProject o.quorveldata");
        EXPECT_EQ(readProjectFile(copy + "/o.quorveldata/temp0/undo.dat"), "level");
        EXPECT_EQ(entriesOf(folder), left);

        // A copy whose staging folder another machine made (a living save
        // there may hold it) is neither completed nor read: the message
        // names where the data is.
        if (QByteArray(step) == "replaced") {
            const QString elsewhere = folder + "-elsewhere";
            QProcess second;
            second.start("cp", {"-a", folder, elsewhere});
            ASSERT_TRUE(second.waitForFinished(60000) && second.exitCode() == 0);
            const QString staging = elsewhere + "/" + left.first();
            const QString mark = staging + "/" + left.first();
            QByteArray text = readProjectFile(mark);
            ASSERT_TRUE(text.startsWith("quorvel kept folder ")) << text.constData();
            text = text.left(text.lastIndexOf(' ') + 1) + QByteArray(32, 'e') + "\n";
            writeProjectFile(mark, text);
            const std::string elsewhereBefore = projectTreeOf(elsewhere);
            EXPECT_EQ(Open(elsewhere + "/o.quorvelProject"),
                      "Projektdateien unvollständig.\nDaten eines unterbrochenen Speicherns liegen in: " + staging);
            EXPECT_EQ(projectTreeOf(elsewhere), elsewhereBefore);
        }

        // The folder read-only: as root through a read-only bind mount in a
        // child of its own (root may write whatever the modes say), else by
        // its modes.
        const std::string before = projectTreeOf(folder);
        if (::geteuid() == 0) {
            const QString place = folder + "-place";
            ASSERT_TRUE(QDir().mkpath(place));
            QProcess child;
            startProjectChild(child, "DISABLED_ReadOnlyPlaceOpenChild",
                              {{"QUORVEL_READ_ONLY_SOURCE", folder},
                               {"QUORVEL_READ_ONLY_PLACE", place},
                               {"QUORVEL_READ_ONLY_HOME", qEnvironmentVariable("HOME")}},
                              {"unshare", "--mount", "--propagation", "private"});
            ASSERT_TRUE(child.waitForFinished(300000));
            const QString said = QString::fromUtf8(child.readAllStandardOutput());
            const QRegularExpressionMatch opened = QRegularExpression("\nopened (-?\\d+) (\\w*) \\[(.*)\\]\n").match(said);
            if (!opened.hasMatch() && said.contains("mount"))
                GTEST_SKIP() << "no read-only bind mount can be made here: " << said.toStdString();
            ASSERT_TRUE(opened.hasMatch()) << said.toStdString();
            EXPECT_TRUE(opened.captured(1) == "7" || opened.captured(1) == "9") << said.toStdString();
            EXPECT_EQ(opened.captured(2), "small");
            EXPECT_EQ(opened.captured(3), "");
        } else {
            ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
            m_participant->value = -1;
            Window()->saveProjectAct->setEnabled(false);
            EXPECT_EQ(Open(folder + "/o.quorvelProject").toStdString(), "");
            EXPECT_TRUE(m_participant->value == 7 || m_participant->value == 9) << m_participant->value;
            EXPECT_EQ(m_participant->data, "small");
            ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
        }
        EXPECT_EQ(projectTreeOf(folder), before);

        // Writable again, the open completes what the save left.
        m_participant->value = -1;
        Window()->saveProjectAct->setEnabled(false);
        EXPECT_EQ(Open(folder + "/o.quorvelProject").toStdString(), "");
        EXPECT_TRUE(m_participant->value == 7 || m_participant->value == 9) << m_participant->value;
        EXPECT_EQ(entriesOf(folder).join(' ').toStdString(), "o.quorvelProject o.quorveldata");
    }
}
