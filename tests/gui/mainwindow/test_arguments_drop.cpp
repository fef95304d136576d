// Files that reach the window besides its menus: the start argument, a
// second start's message, a host's interchange file and a drop. Images are
// real files written by FreeImage, the video a clip made by ffmpeg.

#include "tests/gui/mainwindow/main_window_fixture.h"

#include "app/statistic.h"
#include "engine/progress/progress_thread.h"
#include "engine/settings.h"
#include "gui/docks/video/video_dock.h"
#include "gui/mainwindow/loading/argument_paths.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/docks/presets/preset_dialogs.h"
#include "gui/mainwindow/engine_flag_scope.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/windows/algorithm_browser.h"
#include "gui/docks/zoom/zoom_panel.h"
#include "gui/options/options_window.h"
#include "gui/preview/image_preview.h"
#include "gui/progress/progress_window.h"
#include "gui/raw/raw_development_window.h"
#include "gui/raw/raw_module_controls_panel.h"
#include "gui/raw/raw_module_pickers.h"
#include "gui/raw/raw_side_areas.h"
#include "gui/raw/raw_windows.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/slider.h"
#include "gui/widgets/message_box.h"
#include "model/exposure.h"
#include "model/exposure_series.h"
#include "model/user_messages.h"
#include "tests/support/continue_clicker.h"
#include "tests/support/modal_box_answerer.h"
#include "tests/support/plain_photo_file.h"
#include "tests/video/video_job_support.h"
#include "tests/video/video_test_support.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QMimeData>
#include <QMutex>
#include <QTest>
#include <QUrl>

#include <FreeImage.h>

namespace {

const QString kNewImageData = "Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.";
const QString kPluginDataStandalone = "Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen "
                                      "werden. Bitte schließen Sie den Stand-Alone-Modus.";
const QString kOnlyVideos = "Bitte laden Sie nur Videodateien ein.";
const QString kOnlyOneVideo = "Bitte nur eine Video-Datei einladen.";
const QString kRefused = "Während einer Berechnung können keine neue Bilddaten geladen werden.";

// The open notice of a load refused during a calculation, if any.
QMessageBox* refusalNotice()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box && box->isVisible() && box->windowTitle() == "Ladevorgang abgelehnt")
            return box;
    }
    return nullptr;
}

// What the loader reported while it checked each file, with the engine flags
// and the RAW dialog's colour-space group as they were at that moment.
class LoadRecorder : public IUserMessages
{
public:
    explicit LoadRecorder(HDRRAWDevelopmentWindow* raw) : m_raw(raw), m_previous(SetUserMessages(this)) {}
    ~LoadRecorder() override { SetUserMessages(m_previous); }
    void SendMessage(uint32_t, const QString& text, int) override
    {
        QMutexLocker lock(&m_mutex);
        if (!text.startsWith("Prüfe Datei: "))
            return;
        checked.append(text.mid(13));
        rawFlags.append(MP_UI_GetRawDevelopmentMode());
        saveQueries.append(MP_UI_GetSaveQuery());
        colourGroupChecked.append(m_raw->m_pColorspaceGroupBox->isChecked());
    }
    QStringList checked;
    QList<int> rawFlags;
    QList<int> saveQueries;
    QList<bool> colourGroupChecked;

private:
    HDRRAWDevelopmentWindow* m_raw;
    IUserMessages* m_previous;
    QMutex m_mutex;
};

struct DropAccess : HDRMainWindow {
    using HDRMainWindow::dragEnterEvent;
    using HDRMainWindow::dropEvent;
};

void dropUrls(HDRMainWindow* window, const QList<QUrl>& urls)
{
    QMimeData data;
    data.setUrls(urls);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    void (HDRMainWindow::*handler)(QDropEvent*) = &DropAccess::dropEvent;
    (window->*handler)(&drop);
}

void dropFiles(HDRMainWindow* window, const QStringList& paths)
{
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path));
    dropUrls(window, urls);
}

// Runs `run` with answers ready for message boxes (progress windows are left
// alone); returns the titles and texts of the boxes shown, as "title|text".
QStringList boxesDuring(const std::function<void()>& run)
{
    QStringList boxes;
    for (int i = 0; i < 3; ++i) {
        testsupport::AnswerNextModalWindowOf("QMessageBox", "Ok", [&boxes](QWidget* widget) {
            auto* box = static_cast<HDRMessageBox*>(widget);
            boxes.append(box->windowTitle() + "|" + box->text());
        });
    }
    run();
    testsupport::CancelModalBoxAnswers();
    return boxes;
}

}  // namespace

class ArgumentsDrop : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        m_folder = std::make_unique<QTemporaryDir>(testsupport::tempDir() + "/args-XXXXXX");
        ASSERT_TRUE(m_folder->isValid());
    }

    // The window of a start with this argument; dialogs answer "cancel".
    void Start(const QString& argument = QString())
    {
        Construct(argument);
        Window()->m_openFilesDialog = [this](const QString&, const QString&, const QString&, QString*, bool) {
            ++m_dialogs;
            return QStringList();
        };
        Window()->m_openFileDialog = [this](const QString&, const QString&, const QString&) {
            ++m_dialogs;
            return QString();
        };
    }

    QString File(const QString& name) const { return m_folder->filePath(name); }
    CExposureSeries* Series() const { return Window()->m_pExposureSeries; }
    QStringList LoadedPaths() const
    {
        QStringList paths;
        for (int i = 0; Series() && i < Series()->GetExposureCount(); ++i)
            paths.append(Series()->GetExposure(i)->GetFilePath());
        return paths;
    }
    int Counter(const char* key) const { return Window()->m_pHDRStatistic->Value(key); }

    // An interchange file naming a.png and b.png of the test folder.
    QString WriteLif(const QString& name, const QString& pluginType, const QString& sourcePath)
    {
        WritePlainPhoto(File("a.png"), FIF_PNG);
        WritePlainPhoto(File("b.png"), FIF_PNG);
        const QString xml = "<Lif><SourceApplication>Lightroom</SourceApplication><ImageCount>2</ImageCount>"
                            "<ImportPath>" + m_folder->path() + "</ImportPath><ExportPath>/out</ExportPath>"
                            "<PluginType>" + pluginType + "</PluginType><ExportImage>/out/r.tif</ExportImage>"
                            "<SourcePath>" + sourcePath + "</SourcePath>"
                            "<Image0000>a.png</Image0000><Image0001>b.png</Image0001><Image0002>c.png</Image0002>"
                            "</Lif>";
        QFile file(File(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xml.toUtf8());
        return File(name);
    }

    std::unique_ptr<QTemporaryDir> m_folder;
    int m_dialogs = 0;
};

TEST_F(ArgumentsDrop, StartArgumentLoadsThePhotoInItsOwnCase)
{
    WritePlainPhoto(File("Photo.JPG"), FIF_JPEG);
    Start(File("Photo.JPG"));
    EXPECT_EQ(LoadedPaths(), QStringList{File("Photo.JPG")});
    EXPECT_EQ(m_dialogs, 0);
}

TEST_F(ArgumentsDrop, RawSwitchHoldsForOneLoadOnly)
{
    struct Case {
        const char* name;
        QString argument;
        bool rawOnImport;
        int rawFlag;
        bool groupsKept;
        QString checked = "a.cr2";
    };
    // The files are no pictures: only their checks are seen.
    for (const char* name : {"a.cr2", "r -rawdevelopment s.cr2"}) {
        QFile file(File(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    const Case cases[] = {
        {"switch", "-rawdevelopment " + File("a.cr2"), false, 1, true},
        {"no switch, option off: groups unchecked", File("a.cr2"), false, 0, false},
        {"no switch, option on", File("a.cr2"), true, 1, true},
        // A name holding the switch's text is not cut; the switch of its own
        // still counts, wherever it stood.
        {"switch after a name holding its text",
         JoinedArguments({File("r -rawdevelopment s.cr2"), "-rawdevelopment"}), false, 1, true,
         "r -rawdevelopment s.cr2"},
    };
    Start();
    testsupport::ContinueClicker clicker;
    HDRRAWDevelopmentWindow* raw = Window()->m_pRAWDevelopmentWindow;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window()->m_pOptionsWindow->m_pAutoRawDevOnImportCheckBox->setChecked(c.rawOnImport);
        raw->m_pColorspaceGroupBox->setChecked(true);
        MP_UI_SetRawDevelopmentMode(0);
        MP_UI_SetSaveQuery(1);
        LoadRecorder recorder(raw);
        Window()->receiveMessage(c.argument);

        EXPECT_EQ(recorder.checked, QStringList{c.checked});
        EXPECT_EQ(recorder.rawFlags, QList<int>{c.rawFlag});
        EXPECT_EQ(recorder.saveQueries, QList<int>{0});
        EXPECT_EQ(recorder.colourGroupChecked, QList<bool>{c.groupsKept});
        EXPECT_EQ(MP_UI_GetRawDevelopmentMode(), 0);
        EXPECT_EQ(MP_UI_GetSaveQuery(), 1);
        EXPECT_TRUE(raw->m_pColorspaceGroupBox->isChecked());
    }
}

TEST_F(ArgumentsDrop, ASecondStartAsksBeforeItsPictureReplacesChangedWork)
{
    WritePlainPhoto(File("a.png"), FIF_PNG);
    WritePlainPhoto(File("b.png"), FIF_PNG);
    Start(File("a.png"));
    ASSERT_EQ(LoadedPaths(), QStringList{File("a.png")});
    const CEngineFlagScope saveQuery(MP_UI_GetSaveQuery, MP_UI_SetSaveQuery, 1);
    Window()->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);

    // Only loaded, not changed: replaced without a question.
    const QStringList boxes = boxesDuring([&] { Window()->receiveMessage(File("b.png")); });
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
    ASSERT_EQ(LoadedPaths(), QStringList{File("b.png")});

    // An effect applied: "Nein" keeps the picture and its change.
    Window()->m_pImagePreview->MarkProjectModified(true);
    QString question;
    testsupport::AnswerNextModalBox("Nein", [&question](QWidget* box) {
        question = static_cast<QMessageBox*>(box)->informativeText();
    });
    Window()->receiveMessage(File("a.png"));
    testsupport::CancelModalBoxAnswers();
    EXPECT_EQ(question, "Wollen Sie Ihre aktuellen Bearbeitungsstand verwerfen?");
    EXPECT_EQ(LoadedPaths(), QStringList{File("b.png")});
    EXPECT_TRUE(Window()->saveProjectAct->isEnabled());
    EXPECT_EQ(MP_UI_GetSaveQuery(), 1);

    testsupport::AnswerNextModalBox("Ja");
    Window()->receiveMessage(File("a.png"));
    testsupport::CancelModalBoxAnswers();
    EXPECT_EQ(LoadedPaths(), QStringList{File("a.png")});
}

// Whatever road loaded it, a document becomes the user's work only through
// the user's edits: a save or a look at the variant browser is none.
TEST_F(ArgumentsDrop, OnlyTheUsersEditsMakeASecondStartAsk)
{
    WritePlainPhoto(File("photo.png"), FIF_PNG);
    const QString clip = videotest::MakeClip(File("clip.mp4"), {}, "25", "1", "160x90");
    Start();
    // Shown, as the real window: its docks appearing after a load compute
    // the picture again.
    Window()->show();
    Window()->m_openFilesDialog = [&clip](const QString&, const QString&, const QString&, QString*, bool) {
        return QStringList{clip};
    };
    // The question, if any ("Nein" keeps the video for the next step). The
    // menu's own question before its file dialog is not this one.
    QCheckBox* asking = Window()->m_pOptionsWindow->m_pAutoSafeBoxCheckBox;
    const auto secondStartAsks = [&] {
        QTest::qWait(50);
        const CEngineFlagScope saveQuery(MP_UI_GetSaveQuery, MP_UI_SetSaveQuery, 1);
        asking->setChecked(true);
        const auto unchecked = qScopeGuard([asking] { asking->setChecked(false); });
        QString question;
        testsupport::AnswerNextModalWindowOf("QMessageBox", "Nein", [&question](QWidget* box) {
            question = static_cast<QMessageBox*>(box)->informativeText();
        });
        Window()->receiveMessage(File("photo.png"));
        testsupport::CancelModalBoxAnswers();
        return question;
    };
    const auto openFromMenu = [&] {
        Window()->loadVideoAct->trigger();
        QTest::qWait(50);
        return Window()->IsVideoLoaded() && Window()->GetVideoFilePath() == clip;
    };

    ASSERT_TRUE(openFromMenu());
    EXPECT_EQ(secondStartAsks().toStdString(), "") << "untouched video from the menu";
    EXPECT_EQ(LoadedPaths(), QStringList{File("photo.png")});

    ASSERT_TRUE(openFromMenu());
    videotest::CaptureLog([&] { Window()->saveVideo(File("enlarged")); });
    ASSERT_TRUE(QFileInfo::exists(File("enlarged.mp4")));
    EXPECT_EQ(secondStartAsks().toStdString(), "") << "after a video save";
    EXPECT_EQ(LoadedPaths(), QStringList{File("photo.png")});

    ASSERT_TRUE(openFromMenu());
    PresetDialogs().runModal = [this](QDialog& dialog) {
        if (&dialog == Window()->m_pAlgorithmBrowser)
            Window()->m_pAlgorithmBrowser->m_iChosenImage = -1;
        return int(QDialog::Rejected);
    };
    Window()->m_pPresetsDockWidget->presetBrowserButtonClicked();
    PresetDialogs().runModal = nullptr;
    EXPECT_EQ(secondStartAsks().toStdString(), "") << "after opening and closing the variant browser";
    EXPECT_EQ(LoadedPaths(), QStringList{File("photo.png")});

    // An edit still asks, and "Nein" keeps it.
    ASSERT_TRUE(openFromMenu());
    Window()->m_pImagePreview->MarkProjectModified(true);
    EXPECT_EQ(secondStartAsks().toStdString(), "Wollen Sie Ihre aktuellen Bearbeitungsstand verwerfen?");
    EXPECT_TRUE(Window()->IsVideoLoaded());
}

// A value the user sets in the document's parts makes it the user's work,
// also where it computes nothing yet (the enlargement's zoom, a RAW value);
// input that only opens a section, scrolls a list, sets the view of the RAW
// window or an option of the program does not. A load starts afresh.
TEST_F(ArgumentsDrop, EveryValueTheUserSetsInTheDocumentMakesItTheUsersWork)
{
    WritePlainPhoto(File("a.png"), FIF_PNG);
    Start(File("a.png"));
    Window()->show();
    ASSERT_TRUE(Series());
    HDRZoomPanel* zoom = Window()->m_pPostProcessingDockWidget->zoomPanel();
    const auto innerSlider = [](QWidget* labelled) { return labelled->findChild<QSlider*>(); };
    EXPECT_FALSE(Window()->IsDocumentChangedSinceLoad());

    QTest::mouseClick(zoom->m_pSRFotoSettingsPlusButton, Qt::LeftButton);
    QTest::keyClick(Window()->m_pPresetsDockWidget->m_pPresetScrollArea->verticalScrollBar(), Qt::Key_Down);
    QTest::keyClick(innerSlider(Window()->m_pRawModule->GetOptionsAera()->findChild<GUI::CSlider*>()), Qt::Key_Right);
    QSlider* option = Window()->m_pOptionsWindow->findChild<QSlider*>();
    ASSERT_TRUE(option);
    QTest::keyClick(option, Qt::Key_Right);
    EXPECT_FALSE(Window()->IsDocumentChangedSinceLoad());

    // One step of the enlargement's zoom.
    QTest::keyClick(innerSlider(zoom->m_pSRZoomSlider), Qt::Key_Right);
    EXPECT_TRUE(Window()->IsDocumentChangedSinceLoad());

    // Loaded anew (the user agreed): untouched again; then a photographic
    // preset chosen from its list, and a value of the RAW development.
    const CEngineFlagScope saveQuery(MP_UI_GetSaveQuery, MP_UI_SetSaveQuery, 1);
    Window()->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
    const auto reload = [&] {
        testsupport::AnswerNextModalBox("Ja");
        Window()->receiveMessage(File("a.png"));
        testsupport::CancelModalBoxAnswers();
        return !Window()->IsDocumentChangedSinceLoad();
    };
    ASSERT_TRUE(reload());
    QTest::keyClick(zoom->m_pSRFotoSettingsComboBox, Qt::Key_Down);
    EXPECT_TRUE(Window()->IsDocumentChangedSinceLoad());
    ASSERT_TRUE(reload());
    GUI::CSlider* rotate = Window()->m_pRawModule->GetControlsPanel()->FindPickerSlider(kRawRotateSliderId);
    ASSERT_TRUE(rotate);
    QTest::keyClick(innerSlider(rotate), Qt::Key_Right);
    EXPECT_TRUE(Window()->IsDocumentChangedSinceLoad());

    // Saved, the work is safe; a step after the save is unsaved work again,
    // which the window shows once the hand has settled, and quitting asks
    // about.
    Window()->m_saveFileDialog = [this](const QString&, const QString&, const QString&) {
        return File("work.quorvelProject");
    };
    Window()->saveProjectAs();
    EXPECT_FALSE(Window()->saveProjectAct->isEnabled());
    EXPECT_FALSE(Window()->IsDocumentChangedSinceLoad());
    // Held keys step once per interval: this press is a new one.
    QTest::qWait(200);
    QTest::keyClick(innerSlider(zoom->m_pSRZoomSlider), Qt::Key_Right);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Window()->saveProjectAct->isEnabled(); }, 5000));
    EXPECT_TRUE(Window()->IsDocumentChangedSinceLoad());
    Window()->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
}

TEST_F(ArgumentsDrop, SeveralPathsBecomeOneSeries)
{
    WritePlainPhoto(File("a.jpg"), FIF_JPEG);
    WritePlainPhoto(File("b.jpg"), FIF_JPEG);
    Start();
    LoadRecorder recorder(Window()->m_pRAWDevelopmentWindow);
    testsupport::ContinueClicker clicker;
    Window()->receiveMessage(File("a.jpg") + " " + File("b.jpg"));
    EXPECT_EQ(recorder.checked, QStringList({"a.jpg", "b.jpg"}));
    // The series keeps the first image: one picture is enlarged at a time.
    EXPECT_EQ(LoadedPaths(), QStringList{File("a.jpg")});
}

// The plain form, as starts of every version send it where it is clear:
// cut at every blank after an image extension, the rest one more name.
TEST(ArgumentPaths, APlainTextIsCutAtEveryBlankAfterAnImageExtension)
{
    struct Case {
        QString joined;
        QStringList names;
    };
    const Case cases[] = {
        {"/x/a.jpg /x/b.jpg", {"/x/a.jpg", "/x/b.jpg"}},
        {"/my photos/a.jpeg /my photos/b.jpeg", {"/my photos/a.jpeg", "/my photos/b.jpeg"}},
        {"/x/a.tif32 /x/b.TIF /x/c.png", {"/x/a.tif32", "/x/b.TIF", "/x/c.png"}},
        {"/x/a.jpg.png", {"/x/a.jpg.png"}},
        {"/x/a.jpg notes", {"/x/a.jpg", "notes"}},
        {"/x/my clip.mp4", {"/x/my clip.mp4"}},
        // Not the quoted form: taken as it stands.
        {"\"/x/a.jpg", {"\"/x/a.jpg"}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StartArguments(c.joined), c.names) << c.joined.toStdString();
    EXPECT_EQ(ImagePaths({"/x/a.jpg", "notes", "/x/clip.mp4", "/x/b.PNG"}), QStringList({"/x/a.jpg", "/x/b.PNG"}));
}

// Whatever the names hold, each comes back whole; the plain form stays
// wherever it is clear, so that a running earlier version reads it too.
TEST(ArgumentPaths, EveryNameComesBackWholeFromTheJoinedText)
{
    struct Case {
        QStringList arguments;
        QString joined;
    };
    const Case cases[] = {
        {{"/x/a.jpg", "/x/b.jpg"}, "/x/a.jpg /x/b.jpg"},
        {{"/my photos/a.jpg"}, "/my photos/a.jpg"},
        {{"/x/my clip.mp4"}, "/x/my clip.mp4"},
        {{"/x/a.jpg b.jpg"}, "\"/x/a.jpg b.jpg\""},
        {{"/x/a.jpg b.jpg", "/x/a.jpg"}, "\"/x/a.jpg b.jpg\" \"/x/a.jpg\""},
        {{"/x/a.jpg \"b\".jpg"}, "\"/x/a.jpg \"\"b\"\".jpg\""},
        {{"/x/a.mp4", "/x/b.mp4"}, "\"/x/a.mp4\" \"/x/b.mp4\""},
        {{"-rawdevelopment", "/x/a.jpg b.jpg"}, "-rawdevelopment \"/x/a.jpg b.jpg\""},
        {{"/x/a.jpg", ""}, "/x/a.jpg"},
    };
    for (const Case& c : cases) {
        const QString joined = JoinedArguments(c.arguments);
        EXPECT_EQ(joined, c.joined);
        QStringList names = c.arguments;
        names.removeAll("-rawdevelopment");
        names.removeAll("");
        EXPECT_EQ(StartArguments(joined.startsWith('-') ? joined.mid(16) : joined), names) << joined.toStdString();
    }
}

// A name is made absolute as it is written: the start's folder goes in front
// of it, a leading "./" goes, and nothing else of it changes (a backslash is
// a letter, "x/.." is not tidied away, as x may be a link).
TEST(ArgumentPaths, ANameIsMadeAbsoluteAsWritten)
{
    EXPECT_EQ(JoinedArguments({"a\\b.jpg"}, "/start"), "/start/a\\b.jpg");
    EXPECT_EQ(JoinedArguments({"./x/../b.jpg"}, "/start"), "/start/x/../b.jpg");
    EXPECT_EQ(JoinedArguments({".//b.jpg"}, "/"), "/b.jpg");
    EXPECT_EQ(JoinedArguments({"/a//b/../c.jpg"}, "/start"), "/a//b/../c.jpg");
    EXPECT_EQ(JoinedArguments({"."}, "/start"), "/start");
}

// What a start refuses: bytes that are no UTF-8 text, and a relative name
// when its folder has no name; shown with each other byte as \xHH.
TEST(ArgumentPaths, AStartRefusesWhatItCannotHandOnExactly)
{
    EXPECT_EQ(StartArgumentRefusal("inv\xFF\xFE.jpg", "/start"), EStartArgumentRefusal::eNOT_TEXT);
    EXPECT_EQ(StartArgumentRefusal("/x/inv\xC0\xAF.jpg", "/start"), EStartArgumentRefusal::eNOT_TEXT);
    EXPECT_EQ(StartArgumentRefusal("/x/\xED\xA0\x80.jpg", "/start"), EStartArgumentRefusal::eNOT_TEXT);
    EXPECT_EQ(StartArgumentRefusal("Bilder f\xC3\xBCr sp\xC3\xA4ter/\xF0\x9F\x93\xB7.jpg", "/start"),
              EStartArgumentRefusal::eNONE);
    EXPECT_EQ(StartArgumentRefusal("a.jpg", QString()), EStartArgumentRefusal::eNO_START_FOLDER);
    EXPECT_EQ(StartArgumentRefusal("/x/a.jpg", QString()), EStartArgumentRefusal::eNONE);
    EXPECT_EQ(StartArgumentRefusal("-rawdevelopment", QString()), EStartArgumentRefusal::eNONE);
    EXPECT_EQ(ShownArgumentBytes("inv\xFF\xFE f\xC3\xBCr\n.jpg"), QString("inv\\xFF\\xFE f\u00FCr\\x0A.jpg"));
    EXPECT_EQ(StartRefusalText({{"a.jpg", EStartArgumentRefusal::eNO_START_FOLDER}}).count('\n'), 2);
}

TEST_F(ArgumentsDrop, AVideoArgumentOpensTheVideoAtStartAndFromASecondStart)
{
    const QString clip = videotest::MakeClip(File("clip.mp4"), {}, "25", "1");
    Start(clip);
    EXPECT_TRUE(Window()->IsVideoLoaded());
    EXPECT_EQ(Window()->GetVideoFilePath(), clip);
    ASSERT_NE(Series(), nullptr);
    EXPECT_FALSE(Window()->m_pVideoDock->isHidden());

    // A second start's video replaces the document without asking.
    const QString other = videotest::MakeClip(File("other.mkv"), {}, "25", "1");
    QStringList boxes;
    {
        const CEngineFlagScope saveQuery(MP_UI_GetSaveQuery, MP_UI_SetSaveQuery, 1);
        boxes = boxesDuring([&] { Window()->receiveMessage(other); });
    }
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
    EXPECT_EQ(Window()->GetVideoFilePath(), other);
    EXPECT_EQ(m_dialogs, 0);
}

TEST_F(ArgumentsDrop, ANameThatCannotBeOpenedSaysSo)
{
    QFile broken(File("broken.mp4"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a movie");
    broken.close();
    QDir().mkpath(File("folder.jpg.d"));
    Start();
    const QString unreadable = "Warnung|Die Datei kann nicht gelesen werden: ";
    const QString missing = "Warnung|Die Quelldatei wurde nicht gefunden:\n";
    const QString noVideo = "Warnung|Die Quelldatei ist kein lesbares Video. Sie ist beschädigt, unvollständig oder hat "
                            "ein unbekanntes Format:\n";
    const std::pair<QString, QString> cases[] = {
        {File("missing.mp4"), missing},    {File("missing.png"), missing},         {File("broken.mp4"), noVideo},
        {File("p.QUORVELPROJECT"), missing}, {File("folder.jpg.d"), unreadable}, {File("a.txt"), missing},
    };
    for (const auto& [argument, says] : cases) {
        SCOPED_TRACE(argument.toStdString());
        QStringList boxes;
        const QStringList log =
            videotest::CaptureLog([&] {
                boxes = boxesDuring([&] {
                    Window()->receiveMessage(argument);
                    QTest::qWait(50);
                });
            });
        EXPECT_EQ(boxes, QStringList{says + argument});
        EXPECT_TRUE(log.contains("HDRMainWindow::LoadFromArgument() -> Command Line Load:" + argument));
        EXPECT_EQ(Series(), nullptr);
        EXPECT_FALSE(Window()->IsVideoLoaded());
    }
    EXPECT_EQ(m_dialogs, 0);

    // The word waits for the event loop instead of holding up the start.
    Start(File("missing.mp4"));
    const QStringList boxes = boxesDuring([] { QTest::qWait(50); });
    EXPECT_EQ(boxes, QStringList{missing + File("missing.mp4")});
    EXPECT_EQ(Series(), nullptr);
}

TEST_F(ArgumentsDrop, MessageDuringACalculationIsRefusedWithANoticeThatHoldsNothingUp)
{
    WritePlainPhoto(File("a.png"), FIF_PNG);
    Start();
    {
        HDRProgressThread session(1, 3600000);
        ASSERT_TRUE(HDRProgressThread::Current());
        // Returns at once: nothing waits for the notice's button.
        Window()->receiveMessage(File("a.png"));
        QMessageBox* notice = refusalNotice();
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->text(), kRefused);
        EXPECT_EQ(notice->parentWidget(), HDRProgressWindow::Of(&session));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    // The notice outlives the calculation until the user closes it.
    QMessageBox* notice = refusalNotice();
    ASSERT_NE(notice, nullptr);
    notice->close();
    EXPECT_EQ(Series(), nullptr);
}

// Twenty starts during a calculation: one notice lists them all, and it
// covers nothing of the progress window.
TEST_F(ArgumentsDrop, RefusedStartsShareOneNoticeBesideTheProgressWindow)
{
    Start();
    {
        HDRProgressThread session(1, 3600000);
        HDRProgressWindow* progress = HDRProgressWindow::Of(&session);
        ASSERT_NE(progress, nullptr);
        progress->show();
        QTest::qWait(20);
        for (int i = 0; i < 20; ++i)
            Window()->receiveMessage(File(QString("start%1.png").arg(i)));
        int notices = 0;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            notices += box && box->isVisible() && box->windowTitle() == "Ladevorgang abgelehnt" ? 1 : 0;
        }
        EXPECT_EQ(notices, 1);
        QMessageBox* notice = refusalNotice();
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->text(), kRefused);
        for (int i = 0; i < 20; ++i)
            EXPECT_TRUE(notice->informativeText().contains(File(QString("start%1.png").arg(i)))) << i;
        EXPECT_FALSE(notice->frameGeometry().intersects(progress->frameGeometry()))
            << notice->frameGeometry().x() << "," << notice->frameGeometry().y() << " "
            << progress->frameGeometry().x() << "," << progress->frameGeometry().y();
        EXPECT_TRUE(progress->screen()->availableGeometry().contains(notice->frameGeometry()));
        notice->close();
    }
    QTest::qWait(20);
    // Closed, the list starts anew with the next refusal.
    HDRProgressThread session(1, 3600000);
    Window()->receiveMessage(File("later.png"));
    QMessageBox* notice = refusalNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->informativeText().contains(File("start0.png")));
    EXPECT_TRUE(notice->informativeText().contains(File("later.png")));
    notice->close();
}

TEST_F(ArgumentsDrop, ASecondStartDuringAVideoSaveLeavesTheRunGoing)
{
    WritePlainPhoto(File("photo.png"), FIF_PNG);
    const QString clip = videotest::MakeClip(File("clip.mp4"), {}, "25", "2", "160x90");
    Start(clip);
    ASSERT_TRUE(Window()->IsVideoLoaded());
    Window()->m_pPostProcessingDockWidget->zoomPanel()->m_pSRDestWidthSpinBox->setValue(320);

    // At the third frame a second start hands its photo over; while the
    // notice is open the frames must go on. Whatever notice stays open
    // longer than that is answered, so a stalled run ends too.
    QTimer sender;
    sender.setInterval(10);
    QObject::connect(&sender, &QTimer::timeout, [&] {
        if (Window()->m_iVideoFrameCounter < 3)
            return;
        sender.stop();
        Window()->receiveMessage(File("photo.png"));
    });
    int framesAtNotice = -1;
    int framesWhileOpen = -1;
    QWidget* noticeParent = nullptr;
    QElapsedTimer open;
    QTimer watcher;
    watcher.setInterval(10);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QMessageBox* notice = refusalNotice();
        if (!notice)
            return;
        if (framesAtNotice < 0) {
            framesAtNotice = Window()->m_iVideoFrameCounter;
            noticeParent = notice->parentWidget();
            open.start();
        } else if (open.elapsed() > 1500) {
            framesWhileOpen = Window()->m_iVideoFrameCounter;
            watcher.stop();
            notice->close();
        }
    });
    sender.start();
    watcher.start();
    videotest::CaptureLog([&] { Window()->saveVideo(File("enlarged")); });
    if (QMessageBox* notice = refusalNotice())
        notice->close();
    sender.stop();
    watcher.stop();

    ASSERT_GE(framesAtNotice, 3);
    EXPECT_NE(noticeParent, nullptr);
    EXPECT_NE(noticeParent, Window());
    // Either frames went on while it was open, or the run was over by then.
    EXPECT_TRUE(framesWhileOpen < 0 || framesWhileOpen > framesAtNotice)
        << framesAtNotice << " -> " << framesWhileOpen;
    const QList<QJsonObject> video = videotest::StreamsOf(videotest::Probe(File("enlarged.mp4")), "video");
    ASSERT_EQ(video.size(), 1);
    EXPECT_EQ(video[0].value("nb_frames").toString(), "50");
    EXPECT_EQ(Window()->GetVideoFilePath(), clip);
}

TEST_F(ArgumentsDrop, TheQuitKeyQuitsWhileALoadsErrorNoticeWaits)
{
    QFile bad(File("bad.png"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    Start();
    Window()->exitAct->setShortcut(QKeySequence("Ctrl+Q"));  // as the shipped shortcuts have it
    Window()->show();

    // Ctrl+Q on the waiting notice; should it do nothing, "Fortfahren"
    // after a while, so that the load ends either way.
    bool pressed = false;
    QElapsedTimer waiting;
    QTimer presser;
    presser.setInterval(10);
    QObject::connect(&presser, &QTimer::timeout, [&] {
        HDRProgressWindow* progress = HDRProgressWindow::Of(HDRProgressThread::Current());
        if (!progress || progress->ContinueButton()->isHidden())
            return;
        if (!pressed) {
            pressed = true;
            waiting.start();
            QTest::keyClick(progress, Qt::Key_Q, Qt::ControlModifier);
        } else if (waiting.elapsed() > 2000) {
            progress->ContinueButton()->click();
        }
    });
    presser.start();
    videotest::CaptureLog([&] {
        Window()->receiveMessage(File("bad.png"));
        QTest::qWait(100);
    });
    presser.stop();
    EXPECT_TRUE(pressed);
    EXPECT_FALSE(Window()->isVisible());
}

TEST_F(ArgumentsDrop, FilterInterchangeFileAtStartEntersFilterMode)
{
    const QString lif = WriteLif("in.lif", "FILTER", "NA");
    testsupport::ContinueClicker clicker;
    Start(lif);
    EXPECT_TRUE(Window()->IsFilterPluginMode());
    EXPECT_EQ(LoadedPaths().value(0), File("a.png"));
    EXPECT_EQ(Window()->GetSourcePath(), "");
    EXPECT_EQ(Window()->GetImportApplication(), "Lightroom");
    EXPECT_EQ(Counter("m_iLIFImports"), 1);
    EXPECT_EQ(Counter("m_iLIFImagesLoaded"), 2);

    const QString info = "Info|" + kNewImageData;
    EXPECT_EQ(boxesDuring([&] { dropFiles(Window(), {lif}); }), QStringList{info});
    EXPECT_EQ(boxesDuring([&] { Window()->receiveMessage(File("b.png")); }), QStringList{info});
    EXPECT_EQ(LoadedPaths().value(0), File("a.png"));
}

TEST_F(ArgumentsDrop, FilterInterchangeFileLaterIsRefused)
{
    const QString lif = WriteLif("in.lif", "FILTER", "NA");
    Start();
    EXPECT_EQ(boxesDuring([&] { dropFiles(Window(), {lif}); }), QStringList{"Info|" + kPluginDataStandalone});
    EXPECT_EQ(boxesDuring([&] { Window()->receiveMessage(lif); }), QStringList{"Info|" + kPluginDataStandalone});
    EXPECT_FALSE(Window()->IsFilterPluginMode());
    EXPECT_EQ(Series(), nullptr);
    EXPECT_EQ(Counter("m_iLIFImports"), 0);
}

TEST_F(ArgumentsDrop, OtherInterchangeFileSetsThePluginStateUntilAReset)
{
    const QString lif = WriteLif("in.lif", "EXPORT", "/src");
    Start();
    testsupport::ContinueClicker clicker;
    Window()->receiveMessage(lif);
    EXPECT_EQ(LoadedPaths().value(0), File("a.png"));
    EXPECT_FALSE(Window()->IsFilterPluginMode());
    EXPECT_EQ(Window()->GetSourcePath(), "/src/");
    EXPECT_EQ(Window()->GetExportImage(), "/out/r.tif");
    EXPECT_EQ(Window()->GetExportPath(), "/out");
    EXPECT_EQ(Window()->GetImportPath(), m_folder->path());
    EXPECT_EQ(Window()->GetImportApplication(), "Lightroom");

    // The loaded picture is work of its own: the reset asks before it goes.
    testsupport::AnswerNextModalBox("Ja");
    ASSERT_TRUE(Window()->resetProject());
    testsupport::CancelModalBoxAnswers();
    EXPECT_EQ(Window()->GetSourcePath(), "");
    EXPECT_EQ(Window()->GetExportImage(), "");
    EXPECT_EQ(Window()->GetImportApplication(), "none");
}

TEST_F(ArgumentsDrop, DropsOtherThanOneVideoAreAnsweredWithAWarning)
{
    WritePlainPhoto(File("a.png"), FIF_PNG);
    const QString clip = videotest::MakeClip(File("clip.MP4"), {}, "25", "1");
    QDir().mkpath(File("folder"));
    Start();
    struct Case {
        const char* name;
        QStringList paths;
        QString text;
        const char* counter;
    };
    const Case cases[] = {
        {"two videos", {clip, clip}, kOnlyOneVideo, nullptr},
        {"folder", {File("folder")}, kOnlyVideos, "m_iDragDropLoadFolder"},
        {"image", {File("a.png")}, kOnlyVideos, "m_iDragDropLoadImage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = c.counter ? Counter(c.counter) : 0;
        EXPECT_EQ(boxesDuring([&] { dropFiles(Window(), c.paths); }), QStringList{"Warnung|" + c.text});
        if (c.counter) {
            EXPECT_EQ(Counter(c.counter), before + 1);
        }
        EXPECT_EQ(Series(), nullptr);
        EXPECT_FALSE(Window()->IsVideoLoaded());
    }

    EXPECT_TRUE(boxesDuring([&] { dropFiles(Window(), {clip}); }).isEmpty());
    EXPECT_TRUE(Window()->IsVideoLoaded());
    EXPECT_EQ(Window()->GetVideoFilePath(), clip);
    EXPECT_EQ(Counter("m_iDragDropLoadVideo"), 1);
}

TEST_F(ArgumentsDrop, DragIsAcceptedOnlyWithUrls)
{
    Start();
    void (HDRMainWindow::*handler)(QDragEnterEvent*) = &DropAccess::dragEnterEvent;
    QMimeData urls;
    urls.setUrls({QUrl::fromLocalFile(File("a.png"))});
    QMimeData text;
    text.setText("a.png");
    for (auto [data, accepted] : {std::pair{&urls, true}, std::pair{&text, false}}) {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        enter.setAccepted(false);
        (Window()->*handler)(&enter);
        EXPECT_EQ(enter.isAccepted(), accepted);
    }
}

TEST_F(ArgumentsDrop, RelativePathsOnTheCommandLineBecomeAbsolute)
{
    WritePlainPhoto(File("a.png"), FIF_PNG);
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_folder->path()));
    const QString joined = JoinedArguments({"-rawdevelopment", "a.png", "missing.png"});
    QDir::setCurrent(previous);
    // A name missing there too: it is that folder's.
    EXPECT_EQ(joined, "-rawdevelopment " + File("a.png") + " " + File("missing.png"));
}
