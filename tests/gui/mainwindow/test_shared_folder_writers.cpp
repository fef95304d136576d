// What the window writes into a folder another user can write too, with that
// user acting in it: swapping what the program makes there for links the
// moment it appears, or planting links and folders in advance at the names a
// run will take. Outputs end up regular files of the user's own content,
// nothing outside the chosen path changes, a run that cannot write safely
// says so, and two runs never share a folder.

#include "tests/gui/mainwindow/main_window_fixture.h"

#include "engine/helper/private_folder.h"
#include "engine/helper/settings_file.h"
#include "engine/settings.h"
#include "gui/colour/colour_controls.h"
#include "gui/colour/colour_module.h"
#include "gui/mainwindow/curve_file_dialogs.h"
#include "gui/widgets/position_picker.h"
#include "gui/mainwindow/display/current_image.h"
#include "gui/tools/stencil/stencil_painter.h"
#include "gui/widgets/file_names.h"
#include "postprocessing/post_processing.h"
#include "tests/support/continue_clicker.h"
#include "tests/support/hostile_files.h"
#include "tests/support/other_user.h"
#include "tests/support/swapping_stranger.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>

#include <FreeImage.h>

#include <cstdio>
#include <functional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray sharedWritersRead(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The web animation's folder name for a moment.
QString sharedWritersAnimationName(const QDateTime& at)
{
    return QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL QUORVEL") + "_html_" +
           at.toString("yyyyMMdd_HHmmss");
}

}  // namespace

class SharedFolderWritersTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        MP_UI_SetScalingFactor(1.0f);
        MP_UI_SetCancelRequest(0);
        testsupport::ContinueClicker clicker;
        Construct();
        Window()->m_urlOpener = [this](const QUrl& url) {
            m_opened << url;
            return true;
        };
        Window()->m_folderDialog = [this](const QString&, const QString&) { return m_chosen; };
        GUI::SetSaveFileFilterDialog(
            [this](QWidget*, const QString&, const QString&, const QString&, QString*, QFileDialog::Options) {
                return m_chosen;
            });
        Picture(64, 32);
    }

    void TearDown() override
    {
        testsupport::CancelModalBoxAnswers();
        Helper::SetCreatedEntryHook({});
        GUI::SetSaveFileFilterDialog({});
        SetCurrentImage(nullptr, 0, 0);
        MainWindowTest::TearDown();
    }

    void Picture(int width, int height, uint16_t base = 8000)
    {
        m_width = width;
        m_height = height;
        m_picture.assign(size_t(width) * height * 3, 0);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c)
                    m_picture[(size_t(y) * width + x) * 3 + c] = uint16_t(base + x * 20000 / width);
        SetCurrentImage(m_picture.data(), width, height);
    }

    // Saves to path with one of the window's writers: "png" (a result),
    // "sec" (a stencil export), "tdb" (a texture set), "project", "mov" (the
    // animation movie). True when the writer reported success.
    bool SaveWith(const QString& writer, const QString& path)
    {
        if (writer == "png")
            return Window()->SaveImageChecked(path, m_picture.data(), 90, false, nullptr, m_width, m_height, nullptr);
        if (writer == "sec") {
            CStencilPainter painter(nullptr);
            return painter.ExportTo(path);
        }
        if (writer == "tdb")
            return Window()->SaveTextureSet(path) == 0;
        if (writer == "project") {
            Window()->m_saveFileDialog = [path](const QString&, const QString&, const QString&) { return path; };
            testsupport::ContinueClicker clicker;
            Window()->saveProjectAs();
            return Window()->GetProjectPath() == path && !clicker.log.contains("Dateifehler");
        }
        m_chosen = path;
        m_opened.clear();
        Window()->SaveAnimationMovie(80, "A", "T");
        return OpenedPages() == QStringList{path};
    }

    // The local files of the pages opened.
    QStringList OpenedPages() const
    {
        QStringList pages;
        for (const QUrl& url : m_opened)
            pages << url.toLocalFile();
        return pages;
    }

    std::vector<uint16_t> m_picture;
    int m_width = 0;
    int m_height = 0;
    QString m_chosen;
    QList<QUrl> m_opened;
};

// Each writer into `shared/o.<ending>` while the stranger swaps its staging
// folder for a link to `elsewhere` (and anything else it makes there for a
// link to the user's 0600 `precious`) the moment it appears.
TEST_F(SharedFolderWritersTest, EveryWriterKeepsItsFileAndTouchesNothingElsewhere)
{
    struct Case {
        const char* name;
        const char* file;
        std::function<bool(const QString& path)> write;
        FREE_IMAGE_FORMAT picture;  // FIF_UNKNOWN: no picture
    };
    std::vector<quint16> mask(size_t(m_width) * m_height, 40000);
    const auto image = [this](const QString& path) {
        return Window()->SaveImageChecked(path, m_picture.data(), 90, false, nullptr, m_width, m_height, nullptr);
    };
    const Case cases[] = {
        {"result as JPEG", "o.jpg", image, FIF_JPEG},
        {"result as PNG", "o.png", image, FIF_PNG},
        {"result as TIFF", "o.tiff", image, FIF_TIFF},
        {"mask image", "o.tiff",
         [&](const QString& path) {
             m_chosen = path;
             Window()->SaveMaskImage(m_width, m_height, mask.data());
             return true;  // a failure shows in the progress window
         },
         FIF_TIFF},
        {"texture set", "o.tdb", [this](const QString& path) { return Window()->SaveTextureSet(path) == 0; },
         FIF_UNKNOWN},
        {"animation movie", "o.mov",
         [this](const QString& path) {
             m_chosen = path;
             m_opened.clear();
             Window()->SaveAnimationMovie(80, "A", "T");
             // Where others may rename its folder, the movie is named, not
             // opened (TheAnimationMovieOpensNoOtherUsersMovie).
             return m_opened.isEmpty();
         },
         FIF_UNKNOWN},
        {"stencil export", "o.sec",
         [](const QString& path) {
             CStencilPainter painter(nullptr);
             return painter.ExportTo(path);
         },
         FIF_UNKNOWN},
        {"preset export", "o.ini",
         [](const QString& path) {
             CPostProcessing chain;
             chain.SetDisplayName("Mine");
             return chain.SavePresetAs(path, true);
         },
         FIF_UNKNOWN},
        {"settings file", "s.ini",
         [](const QString& path) {
             return Helper::WriteSettingsFile(path, [](QSettings& settings) { settings.setValue("key", 7); });
         },
         FIF_UNKNOWN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::SharedPlace place;
        ASSERT_TRUE(place.Made());
        const QString target = place.shared() + "/" + c.file;
        testsupport::ContinueClicker clicker;
        QString box;
        testsupport::AnswerNextModalWindowOf("QMessageBox", "OK", [&box](QWidget* shown) {
            box = static_cast<QMessageBox*>(shown)->text();
        });
        bool written = false;
        int swaps = 0;
        {
            testsupport::SwappingStranger stranger(place.shared(), place.elsewhere(), place.precious());
            written = c.write(target);
            swaps = stranger.Swaps();
        }
        testsupport::CancelModalBoxAnswers();
        EXPECT_GE(swaps, 1);
        EXPECT_TRUE(written);
        EXPECT_TRUE(box.isEmpty()) << box.toStdString();
        EXPECT_FALSE(clicker.log.contains("Dateifehler")) << clicker.log.toStdString();
        EXPECT_TRUE(testsupport::IsOwnEntry(target, false));
        const QByteArray content = sharedWritersRead(target);
        EXPECT_FALSE(content.isEmpty());
        EXPECT_NE(content, "precious");
        if (c.picture != FIF_UNKNOWN)
            EXPECT_EQ(FreeImage_GetFileType(QFile::encodeName(target).constData(), 0), c.picture);
        EXPECT_TRUE(place.Untouched());
    }
}

// The stranger has put links at the names the coming seconds give a web
// animation (to `elsewhere`) and folders of its own with links in them (to
// `precious`); in the plain shared folder it also swaps the first folder the
// run makes. Each run makes a folder of its own under the next free name;
// one whose every folder is taken over fails with a text and opens nothing.
TEST_F(SharedFolderWritersTest, AWebAnimationWritesOnlyIntoAFolderItMadeItself)
{
    struct Case {
        const char* name;
        mode_t sharedMode;
        int swapLimit;  // folders the stranger swaps during the run
        bool written;
    };
    for (const Case& c : {Case{"open folder", 0777, 1, true}, Case{"sticky folder", 01777, 1, true},
                          Case{"every folder taken over", 0777, 1000, false}}) {
        SCOPED_TRACE(c.name);
        testsupport::SharedPlace place(c.sharedMode);
        ASSERT_TRUE(place.Made());
        m_chosen = place.shared();
        m_opened.clear();
        // Two seconds back and a minute ahead: links and folders in turn.
        QStringList planted;
        const QDateTime now = QDateTime::currentDateTime();
        for (int s = -2; s < 60; ++s)
            planted << place.shared() + "/" + sharedWritersAnimationName(now.addSecs(s));
        ASSERT_TRUE(
            testsupport::PlantAtNames(planted, place.elsewhere(), place.precious(), "Web.html", "ImageSequence"));
        const QStringList before = testsupport::FolderTree(place.shared());

        testsupport::ContinueClicker clicker;
        {
            testsupport::SwappingStranger stranger(place.shared(), place.elsewhere(), place.precious(), c.swapLimit);
            Window()->SaveWebAnimation(80, "A", "T");
            // Off root the "stranger" is the user, who may move his folders
            // in the sticky folder too.
            EXPECT_EQ(stranger.Swaps(), c.sharedMode == 0777 || !testsupport::CanActAsOtherUser()
                                            ? std::min(c.swapLimit, 3)
                                            : 0);
        }
        EXPECT_TRUE(place.Untouched());
        // What the stranger planted is as it was.
        QStringList after = testsupport::FolderTree(place.shared());
        for (const QString& entry : before)
            EXPECT_TRUE(after.removeOne(entry)) << entry.toStdString();
        if (!c.written) {
            EXPECT_TRUE(clicker.log.contains(QRegularExpression("Dateifehler: .*_html_[0-9_]+ konnte nicht erstellt werden")))
                << clicker.log.toStdString();
            EXPECT_TRUE(m_opened.isEmpty());
            continue;
        }
        EXPECT_FALSE(clicker.log.contains("Dateifehler")) << clicker.log.toStdString();
        // Where others may rename the animation's folder the page is not
        // opened: they could put theirs at its name before the browser reads.
        QString page;
        if (c.sharedMode == 0777) {
            EXPECT_TRUE(m_opened.isEmpty());
            const QRegularExpressionMatch told =
                QRegularExpression("wird aber nicht geöffnet[^\n]*: (/[^\n]*/Web\\.html)").match(clicker.log);
            ASSERT_TRUE(told.hasMatch()) << clicker.log.toStdString();
            page = told.captured(1);
        } else {
            ASSERT_EQ(m_opened.size(), 1);
            page = m_opened.first().toLocalFile();
        }
        const QString folder = QFileInfo(page).path();
        EXPECT_EQ(QFileInfo(folder).path(), place.shared());
        EXPECT_TRUE(QFileInfo(folder).fileName().startsWith(sharedWritersAnimationName(now).left(10)));
        EXPECT_TRUE(testsupport::IsOwnEntry(folder, true));
        EXPECT_TRUE(testsupport::IsOwnEntry(page, false));
        EXPECT_TRUE(sharedWritersRead(page).contains("FP13"));
        for (int k = 0; k < 14; ++k) {
            const QString frame = folder + QString::asprintf("/ImageSequence/%04d.jpg", k);
            EXPECT_TRUE(testsupport::IsOwnEntry(frame, false)) << k;
            EXPECT_EQ(FreeImage_GetFileType(QFile::encodeName(frame).constData(), 0), FIF_JPEG) << k;
        }
    }
}

// `out` may be written by others; the user's own `out/sub` is the web
// animation's folder. The moment its page is being written, the other user
// moves `sub` away and puts a folder of his own at its name, with his own
// page at the page's name. The browser never gets his page: there others may
// rename the user's folder again before the browser reads it, so the page is
// not opened and the user is told where it is.
TEST_F(SharedFolderWritersTest, TheWebAnimationOpensNoOtherUsersPage)
{
    testsupport::SharedPlace place;
    ASSERT_TRUE(place.Made());
    const QString sub = place.shared() + "/sub";
    ASSERT_TRUE(QDir().mkdir(sub));
    m_chosen = sub;
    m_opened.clear();
    QString animation;
    Helper::SetCreatedEntryHook([&](const QString& path) {
        const QFileInfo made(Helper::ShownPath(path));
        if (!animation.isEmpty() || !made.fileName().startsWith(".Web.html."))
            return;
        animation = made.dir().dirName();
        if (!testsupport::ReplaceWithOwnFolder(sub, animation, "Web.html", "theirs"))
            animation = "swap failed";
    });
    testsupport::ContinueClicker clicker;
    Window()->SaveWebAnimation(80, "A", "T");
    Helper::SetCreatedEntryHook({});

    ASSERT_TRUE(animation.contains("_html_")) << animation.toStdString();
    const QString written = sub + ".taken/" + animation + "/Web.html";
    EXPECT_TRUE(m_opened.isEmpty()) << m_opened.value(0).toLocalFile().toStdString();
    EXPECT_TRUE(clicker.log.contains("Die Web-Animation wurde geschrieben, wird aber nicht geöffnet")) << clicker.log.toStdString();
    EXPECT_TRUE(clicker.log.contains(written)) << clicker.log.toStdString();
    EXPECT_TRUE(testsupport::IsOwnEntry(written, false));
    EXPECT_TRUE(sharedWritersRead(written).contains("FP13"));
    EXPECT_EQ(sharedWritersRead(sub + "/" + animation + "/Web.html"), "theirs");
}

// The same for the animation movie saved into `out/sub`: the moment it is
// written, the other user puts a folder of his own with his own movie at
// `sub`. The player never gets his movie, and the user is told where his is.
TEST_F(SharedFolderWritersTest, TheAnimationMovieOpensNoOtherUsersMovie)
{
    testsupport::SharedPlace place;
    ASSERT_TRUE(place.Made());
    const QString sub = place.shared() + "/sub";
    ASSERT_TRUE(QDir().mkdir(sub));
    m_chosen = sub + "/o.mov";
    m_opened.clear();
    bool swapped = false;
    bool swapFailed = false;
    Helper::SetCreatedEntryHook([&](const QString& path) {
        if (swapped || !QFileInfo(Helper::ShownPath(path)).fileName().startsWith(".o.mov."))
            return;
        swapped = true;
        swapFailed = !testsupport::ReplaceWithOwnFolder(sub, QString(), "o.mov", "his 14-byte o");
    });
    testsupport::ContinueClicker clicker;
    Window()->SaveAnimationMovie(80, "A", "T");
    Helper::SetCreatedEntryHook({});

    ASSERT_TRUE(swapped && !swapFailed);
    const QString written = sub + ".taken/o.mov";
    EXPECT_TRUE(m_opened.isEmpty()) << m_opened.value(0).toLocalFile().toStdString();
    EXPECT_TRUE(clicker.log.contains("Das Video wurde geschrieben, wird aber nicht geöffnet: ") &&
                clicker.log.contains(written))
        << clicker.log.toStdString();
    EXPECT_TRUE(testsupport::IsOwnEntry(written, false));
    EXPECT_TRUE(sharedWritersRead(written).startsWith(QByteArray::fromHex("00000014") + "ftypqt  "));
    EXPECT_EQ(sharedWritersRead(sub + "/o.mov"), "his 14-byte o");
}

// Before the user's first project save into `out`, which others may write,
// another user made the project's data folder there, with a folder of his own
// in it and links `linksub` and `temp1` to a folder of the user's elsewhere.
// After the save, and after a second one, the data folder is the user's and
// holds only what the saves wrote: nothing of his, no link.
TEST_F(SharedFolderWritersTest, AProjectsDataFolderHoldsOnlyWhatItsSavesWrote)
{
    testsupport::SharedPlace place;
    ASSERT_TRUE(place.Made());
    ASSERT_TRUE(QFile(place.elsewhere() + "/keep.jpg").open(QIODevice::WriteOnly));
    const QString target = place.shared() + "/o.quorvelProject";
    const QString data = place.shared() + "/o.quorveldata";
    const QByteArray folder = QFile::encodeName(data);
    const QByteArray his = folder + "/his";
    const QByteArray hisFile = his + "/his.txt";
    const QByteArray to = QFile::encodeName(place.elsewhere());
    const QByteArray linkSub = folder + "/linksub";
    const QByteArray temp1 = folder + "/temp1";
    ASSERT_TRUE(testsupport::AsOtherUser([&] {
        const bool made = ::mkdir(folder.constData(), 0777) == 0 && ::chmod(folder.constData(), 0777) == 0 &&
                          ::mkdir(his.constData(), 0777) == 0 && ::chmod(his.constData(), 0777) == 0;
        const int fd = made ? ::open(hisFile.constData(), O_WRONLY | O_CREAT | O_EXCL, 0666) : -1;
        return fd >= 0 && ::close(fd) == 0 && ::symlink(to.constData(), linkSub.constData()) == 0 &&
               ::symlink(to.constData(), temp1.constData()) == 0;
    }));
    const QStringList elsewhereBefore = testsupport::FolderTree(place.elsewhere());

    for (int save = 1; save <= 2; ++save) {
        SCOPED_TRACE(save);
        EXPECT_TRUE(SaveWith("project", target));
        EXPECT_TRUE(testsupport::IsOwnEntry(data, true));
        QDirIterator entries(data, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QFileInfo entry(entries.next());
            EXPECT_FALSE(entry.isSymLink()) << entry.filePath().toStdString();
            EXPECT_TRUE(testsupport::IsOwnEntry(entry.filePath(), entry.isDir())) << entry.filePath().toStdString();
        }
        // Off root the "other user" is the user: his folder is the user's own.
        QStringList gone{"/linksub", "/temp1"};
        if (testsupport::CanActAsOtherUser())
            gone << "/his";
        for (const QString& name : gone)
            EXPECT_FALSE(QFileInfo::exists(data + name) || QFileInfo(data + name).isSymLink()) << name.toStdString();
        EXPECT_EQ(testsupport::FolderTree(place.elsewhere()).join('\n').toStdString(),
                  elsewhereBefore.join('\n').toStdString());
    }
}

// Two windows of one user make web animations of two pictures into one
// folder within the same second: the second finds the first's name taken
// (the first's folder, or one like it at each of the coming seconds) and
// makes its own beside it; the first keeps its frames.
TEST_F(SharedFolderWritersTest, TwoRunsInOneSecondGetTwoFolders)
{
    QTemporaryDir chosen(testsupport::tempDir() + "/two-runs-XXXXXX");
    ASSERT_TRUE(chosen.isValid());
    m_chosen = chosen.path();
    Window()->SaveWebAnimation(80, "A", "Erste");
    ASSERT_EQ(m_opened.size(), 1);
    const QString first = QFileInfo(m_opened.first().toLocalFile()).path();
    const QStringList firstTree = testsupport::FolderTree(first);
    ASSERT_EQ(firstTree.size(), 16);
    const QDateTime now = QDateTime::currentDateTime();
    QStringList taken{first};
    for (int s = 0; s < 30; ++s) {
        const QString name = chosen.path() + "/" + sharedWritersAnimationName(now.addSecs(s));
        if (QFileInfo::exists(name))
            continue;
        ASSERT_TRUE(QDir().mkpath(name + "/ImageSequence"));
        for (const QString& file : QDir(first + "/ImageSequence").entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(first + "/ImageSequence/" + file, name + "/ImageSequence/" + file));
        ASSERT_TRUE(QFile::copy(first + "/Web.html", name + "/Web.html"));
        taken << name;
    }

    Picture(64, 32, 30000);
    Window()->SaveWebAnimation(80, "B", "Zweite");
    ASSERT_EQ(m_opened.size(), 2);
    const QString second = QFileInfo(m_opened.last().toLocalFile()).path();
    EXPECT_FALSE(taken.contains(second)) << second.toStdString();
    for (const QString& folder : taken)
        EXPECT_EQ(testsupport::FolderTree(folder).join("\n").toStdString(), firstTree.join("\n").toStdString())
            << folder.toStdString();
    EXPECT_TRUE(sharedWritersRead(second + "/Web.html").contains("Zweite"));
    EXPECT_NE(sharedWritersRead(second + "/ImageSequence/0013.jpg"), sharedWritersRead(first + "/ImageSequence/0013.jpg"));
}

// Another user's file stands at the output's name (and his open folder at a
// project's data folder's): the save replaces it with a file of the user's
// that has the mode the user's umask gives, never the stranger's mode.
TEST_F(SharedFolderWritersTest, AnotherUsersFileAtTheNameHandsOnNoMode)
{
    OTHER_USER_REQUIRED();
    const testsupport::UmaskScope mask(022);
    const struct {
        const char* writer;
        const char* file;
    } cases[] = {{"png", "o.png"}, {"sec", "o.sec"}, {"project", "o.quorvelProject"}};
    for (const mode_t sharedMode : {mode_t(0777), mode_t(01777)}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << std::oct << sharedMode << " " << c.file);
            testsupport::SharedPlace place(sharedMode);
            ASSERT_TRUE(place.Made());
            const QString target = place.shared() + "/" + c.file;
            const QString data = place.shared() + "/o.quorveldata";
            const QByteArray file = QFile::encodeName(target);
            const QByteArray folder = QFile::encodeName(data);
            ASSERT_TRUE(testsupport::AsOtherUser([&] {
                const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL, 0666);
                return fd >= 0 && ::fchmod(fd, 0666) == 0 && ::write(fd, "theirs", 6) == 6 && ::close(fd) == 0 &&
                       ::mkdir(folder.constData(), 0777) == 0 && ::chmod(folder.constData(), 0777) == 0;
            }));

            EXPECT_TRUE(SaveWith(c.writer, target));
            EXPECT_TRUE(testsupport::IsOwnEntry(target, false));
            EXPECT_NE(sharedWritersRead(target), "theirs");
            EXPECT_EQ(testsupport::FileMode(target), 0644u) << std::oct << testsupport::FileMode(target);
            if (QString(c.writer) == "project") {
                EXPECT_TRUE(testsupport::IsOwnEntry(data, true));
                EXPECT_EQ(testsupport::FileMode(data), 0755u) << std::oct << testsupport::FileMode(data);
            }
        }
    }
}

// A curve file and a colour layer file are new documents: saved over a link
// another user put at the name (to the user's private settings file) or over
// an older file of the user's, they hold only their own keys, and the file
// linked to stays as it was.
TEST_F(SharedFolderWritersTest, ACurveOrLayerFileHoldsOnlyItsOwnKeys)
{
    QStringList curveKeys;
    for (int n = 1; n <= HDRPositionPicker::kCurvePointCount; ++n)
        curveKeys << QString("x%1").arg(n) << QString("y%1").arg(n);
    const struct {
        const char* name;
        const char* file;
        std::function<void(const QString& path)> save;
        QStringList keys;
    } writers[] = {
        {"curve file", "o.ini",
         [](const QString& path) {
             HDRPositionPicker curve(HDRPositionPicker::Curve, "Kurve", nullptr, 0);
             SetCurveFileDialogs({}, [path](const QString&, const QString&, const QString&) { return path; });
             curve.curveButton(4)->click();
             SetCurveFileDialogs({}, {});
         },
         curveKeys},
        {"colour layers", "o.cml",
         [](const QString& path) {
             ColorModule::CColorModule module(nullptr);
             GUI::SetSaveFileDialog(
                 [path](QWidget*, const QString&, const QString&, const QString&, QFileDialog::Options) { return path; });
             QMetaObject::invokeMethod(module.GetColorControls(), "OnSaveLayerSettings");
             GUI::SetSaveFileDialog({});
         },
         {"Layer", "VersionMajor", "VersionMinor"}},
    };
    for (const auto& writer : writers) {
        for (const bool linked : {true, false}) {
            SCOPED_TRACE(testing::Message() << writer.name << (linked ? ", over a stranger's link" : ", over an older file"));
            testsupport::SharedPlace place;
            ASSERT_TRUE(place.Made());
            const QString secret = QFileInfo(place.precious()).path() + "/secret.ini";
            const QByteArray secretText = "[General]\nsecret=PRECIOUS-SECRET\n";
            {
                QFile file(secret);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(secretText) == secretText.size());
            }
            ASSERT_EQ(::chmod(QFile::encodeName(secret).constData(), 0600), 0);
            const QString target = place.shared() + "/" + writer.file;
            if (linked) {
                const QByteArray link = QFile::encodeName(target);
                const QByteArray to = QFile::encodeName(secret);
                ASSERT_TRUE(testsupport::AsOtherUser([&] { return ::symlink(to.constData(), link.constData()) == 0; }));
            } else {
                QFile file(target);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("[General]\nstale=1\nx1=0.9\nLayer=7\n");
            }

            writer.save(target);

            EXPECT_TRUE(testsupport::IsOwnEntry(target, false));
            QStringList keys = QSettings(target, QSettings::IniFormat).allKeys();
            keys.sort();
            QStringList expected = writer.keys;
            expected.sort();
            EXPECT_EQ(keys.join(' ').toStdString(), expected.join(' ').toStdString());
            EXPECT_FALSE(sharedWritersRead(target).contains("PRECIOUS-SECRET"));
            EXPECT_EQ(sharedWritersRead(secret), secretText);
            EXPECT_EQ(testsupport::FileMode(secret), 0600u);
        }
    }
}

// The user's own folder `sub` lies in a folder another user can write. The
// moment the save's staging folder appears in it, the other user moves `sub`
// away and puts a link to a folder elsewhere at its name, where the user
// keeps a private file of the output's name. The output ends in the folder
// the save began in, wherever that is now; nothing elsewhere changes.
TEST_F(SharedFolderWritersTest, AFolderSwappedForALinkDuringTheSaveKeepsTheOutput)
{
    const struct {
        const char* writer;
        const char* file;
        QStringList outputs;  // folders end in "/"
    } cases[] = {{"png", "o.png", {"o.png"}},
                 {"sec", "o.sec", {"o.sec"}},
                 {"tdb", "o.tdb", {"o.tdb"}},
                 {"project", "o.quorvelProject", {"o.quorvelProject", "o.quorveldata/"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        testsupport::SharedPlace place;
        ASSERT_TRUE(place.Made());
        const QString sub = place.shared() + "/sub";
        ASSERT_TRUE(QDir().mkdir(sub));
        const QString mine = place.elsewhere() + "/" + c.file;
        {
            QFile file(mine);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("mine") == 4);
        }
        ASSERT_EQ(::chmod(QFile::encodeName(mine).constData(), 0600), 0);
        const QStringList elsewhereBefore = testsupport::FolderTree(place.elsewhere());
        int swaps = 0;
        Helper::SetCreatedEntryHook([&](const QString& path) {
            if (swaps == 0 && QFileInfo(path).path() == sub && testsupport::SwapForLink(sub, place.elsewhere()))
                ++swaps;
        });

        const bool written = SaveWith(c.writer, sub + "/" + c.file);
        Helper::SetCreatedEntryHook({});

        EXPECT_EQ(swaps, 1);
        EXPECT_TRUE(written);
        EXPECT_EQ(testsupport::FolderTree(place.elsewhere()).join('\n').toStdString(),
                  elsewhereBefore.join('\n').toStdString());
        EXPECT_EQ(testsupport::FileMode(mine), 0600u);
        EXPECT_TRUE(QFileInfo(sub).isSymLink());
        for (const QString& output : c.outputs) {
            const bool folder = output.endsWith('/');
            EXPECT_TRUE(testsupport::IsOwnEntry(sub + ".taken/" + output.chopped(folder ? 1 : 0), folder))
                << output.toStdString();
        }
    }
}

// The child of the case below, started by it alone: saves with the writer
// named in QUORVEL_KILLED_SAVE to QUORVEL_KILLED_SAVE_TARGET and waits to be
// killed the moment the save's staging folder appears.
TEST_F(SharedFolderWritersTest, DISABLED_KilledSaveChild)
{
    const QString writer = qEnvironmentVariable("QUORVEL_KILLED_SAVE");
    const QFileInfo target(qEnvironmentVariable("QUORVEL_KILLED_SAVE_TARGET"));
    if (writer.isEmpty())
        GTEST_SKIP() << "a child that WhatAKilledSaveLeftGoesWithTheNextSaveThere starts and kills";
    // A later run of the same user: the same home.
    qputenv("HOME", qgetenv("QUORVEL_KILLED_SAVE_HOME"));
    Helper::SetCreatedEntryHook([&](const QString& path) {
        const QFileInfo made(path);
        if (made.path() != target.path() || !made.fileName().startsWith("." + target.completeBaseName() + "."))
            return;
        std::printf("writing %s\n", qPrintable(path));
        std::fflush(stdout);
        ::pause();
    });
    SaveWith(writer, target.filePath());
    ADD_FAILURE() << "the save ended before its staging folder appeared";
}

// A save killed with -9 while it writes leaves its staging folder beside its
// output (and the movie its frames' work folder in the user's private
// folder). The next save there removes them; a folder of the user's that
// only looks like one stays.
TEST_F(SharedFolderWritersTest, WhatAKilledSaveLeftGoesWithTheNextSaveThere)
{
    QTemporaryDir root(testsupport::tempDir() + "/killed-save-XXXXXX");
    ASSERT_TRUE(root.isValid());
    const QString out = root.path() + "/out";
    ASSERT_TRUE(QDir().mkdir(out));
    const QByteArray cacheBefore = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(root.path() + "/cache"));
    const QString work = root.path() + "/cache/quorvel/video";
    const auto hidden = [&] {
        return QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).filter(QRegularExpression("^\\."));
    };
    const auto workFolders = [&] { return QDir(work).entryList({"work-*"}, QDir::Dirs | QDir::Hidden); };
    const QString lookAlike = out + "/.o.png.Mine12";
    ASSERT_TRUE(QDir().mkpath(lookAlike + "/sub"));
    ASSERT_EQ(::chmod(QFile::encodeName(lookAlike).constData(), 0700), 0);
    ASSERT_TRUE(QFile(lookAlike + "/sub/photo.png").open(QIODevice::WriteOnly));

    for (const char* writer : {"png", "sec", "project", "mov"}) {
        SCOPED_TRACE(writer);
        const QString target = out + (QString(writer) == "project" ? "/o.quorvelProject" : "/o." + QString(writer));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QUORVEL_KILLED_SAVE", writer);
        environment.insert("QUORVEL_KILLED_SAVE_TARGET", target);
        environment.insert("QUORVEL_KILLED_SAVE_HOME", qEnvironmentVariable("HOME"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_also_run_disabled_tests", "--gtest_filter=SharedFolderWritersTest.DISABLED_KilledSaveChild"});
        QByteArray said;
        while (!said.contains("writing ") && child.waitForReadyRead(120000))
            said += child.readAllStandardOutput();
        child.kill();
        ASSERT_TRUE(child.waitForFinished(60000));
        ASSERT_TRUE(said.contains("writing ")) << said.toStdString();
        ASSERT_EQ(hidden().size(), 2) << hidden().join(' ').toStdString();
        if (QString(writer) == "mov")
            ASSERT_EQ(workFolders().size(), 1);

        EXPECT_TRUE(SaveWith(writer, target));
        EXPECT_EQ(hidden().join(' ').toStdString(), ".o.png.Mine12");
        EXPECT_TRUE(workFolders().isEmpty()) << workFolders().join(' ').toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(lookAlike + "/sub/photo.png"));
    qputenv("XDG_CACHE_HOME", cacheBefore);
}

// Every writer of the window into a team's setgid folder (whose new folders
// inherit the setgid bit, and so would the program's own staging folders)
// and into a setgid home's folder: each saves as anywhere else, its output
// gets the group the system gives it there, and nothing hidden stays.
TEST_F(SharedFolderWritersTest, EveryWriterSavesIntoASetgidFolderAndHome)
{
    std::vector<quint16> mask(size_t(m_width) * m_height, 40000);
    const auto image = [this](const QString& path) {
        return Window()->SaveImageChecked(path, m_picture.data(), 90, false, nullptr, m_width, m_height, nullptr);
    };
    const struct {
        const char* name;
        const char* file;  // what it writes; empty: a folder of its own in it
        std::function<bool(const QString& path)> write;
    } writers[] = {
        {"result as PNG", "o.png", image},
        {"result as JPEG", "o.jpg", image},
        {"mask image", "o.tiff",
         [&](const QString& path) {
             m_chosen = path;
             Window()->SaveMaskImage(m_width, m_height, mask.data());
             return true;
         }},
        {"texture set", "o.tdb", [this](const QString& path) { return Window()->SaveTextureSet(path) == 0; }},
        {"animation movie", "o.mov",
         [this](const QString& path) {
             // Opened, or (where the group may rename in the folder) named.
             SaveWith("mov", path);
             return QFileInfo(path).isFile() && QFileInfo(path).size() > 0;
         }},
        {"stencil export", "o.sec", [this](const QString& path) { return SaveWith("sec", path); }},
        {"preset export", "o.ini",
         [](const QString& path) {
             CPostProcessing chain;
             chain.SetDisplayName("Mine");
             return chain.SavePresetAs(path, true);
         }},
        {"settings file", "s.ini",
         [](const QString& path) {
             return Helper::WriteSettingsFile(path, [](QSettings& settings) { settings.setValue("key", 7); });
         }},
        {"project", "o.quorvelProject", [this](const QString& path) { return SaveWith("project", path); }},
        {"curve file", "o.ini",
         [](const QString& path) {
             HDRPositionPicker curve(HDRPositionPicker::Curve, "Kurve", nullptr, 0);
             SetCurveFileDialogs({}, [path](const QString&, const QString&, const QString&) { return path; });
             curve.curveButton(4)->click();
             SetCurveFileDialogs({}, {});
             return QSettings(path, QSettings::IniFormat).contains("x1");
         }},
        {"colour layers", "o.cml",
         [](const QString& path) {
             ColorModule::CColorModule module(nullptr);
             GUI::SetSaveFileDialog([path](QWidget*, const QString&, const QString&, const QString&,
                                           QFileDialog::Options) { return path; });
             QMetaObject::invokeMethod(module.GetColorControls(), "OnSaveLayerSettings");
             GUI::SetSaveFileDialog({});
             return QSettings(path, QSettings::IniFormat).contains("Layer");
         }},
        {"web animation page", "",
         [this](const QString& folder) {
             m_chosen = folder;
             Window()->SaveWebAnimation(80, "A", "T");
             // Opened, or (where the group may rename in the folder) named.
             const QStringList made = QDir(folder).entryList({"*_html_*"}, QDir::Dirs);
             return made.size() == 1 && sharedWritersRead(folder + "/" + made.first() + "/Web.html").contains("FP13");
         }},
    };
    // As root the team's group is one the user is not in.
    const gid_t team = ::geteuid() == 0 ? gid_t(65534) : ::getegid();
    for (const bool home : {false, true}) {
        for (const auto& writer : writers) {
            SCOPED_TRACE(testing::Message() << (home ? "setgid home, " : "setgid folder, ") << writer.name);
            QTemporaryDir root(testsupport::tempDir() + "/setgid-XXXXXX");
            ASSERT_TRUE(root.isValid());
            const QString top = root.path() + (home ? "/home" : "/team");
            const QByteArray topName = QFile::encodeName(top);
            ASSERT_EQ(::mkdir(topName.constData(), 0700), 0);
            ASSERT_EQ(::chown(topName.constData(), uid_t(-1), team), 0);
            ASSERT_EQ(::chmod(topName.constData(), home ? 02755 : 02775), 0);
            // A setgid home's settings folder is made 0700 and takes the bit.
            const QString folder = home ? top + "/Quorvel 1" : top;
            if (home)
                ASSERT_EQ(::mkdir(QFile::encodeName(folder).constData(), 0700), 0);
            const QString target = QString(writer.file).isEmpty() ? folder : folder + "/" + writer.file;
            testsupport::ContinueClicker clicker;
            QString box;
            testsupport::AnswerNextModalWindowOf("QMessageBox", "OK", [&box](QWidget* shown) {
                box = static_cast<QMessageBox*>(shown)->text();
            });
            EXPECT_TRUE(writer.write(target));
            testsupport::CancelModalBoxAnswers();
            EXPECT_TRUE(box.isEmpty()) << box.toStdString();
            EXPECT_FALSE(clicker.log.contains("Dateifehler")) << clicker.log.toStdString();
            const QStringList left =
                QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            EXPECT_TRUE(left.filter(QRegularExpression("^\\.")).isEmpty()) << left.join(' ').toStdString();
            EXPECT_FALSE(left.isEmpty());
            for (const QString& name : left) {
                struct stat status {};
                ASSERT_EQ(::lstat(QFile::encodeName(folder + "/" + name).constData(), &status), 0);
                EXPECT_EQ(status.st_uid, ::geteuid()) << name.toStdString();
                EXPECT_EQ(status.st_gid, team) << name.toStdString();
            }
        }
    }
}
