// German and French windows show no English word: the program's language is
// chosen and installed as a start does it (language.ini, the program's
// translation and the toolkit's own), then the main window, the options
// window's tabs, About, the shortcut page, the toolkit's file dialog of
// "Video einladen" and the notice a video load gives with the system's
// reason are walked for the English words the program and the toolkit use.
// The file dialog's columns show their words whole, and the shortcut page
// names a menu command as its menu does.

#include "tests/gui/mainwindow/main_window_fixture.h"

#include "app/application_state.h"
#include "app/program_identity.h"
#include "app/toolkit_dialogs.h"
#include "gui/options/options_window.h"
#include "gui/windows/about_window.h"
#include "gui/windows/shortcut_window.h"
#include "tests/support/english_words.h"
#include "tests/support/visible_texts.h"
#include "tests/video/video_test_support.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeView>

#include <cstdlib>

namespace {

// The name a menu entry shows, less its mnemonic's marks.
QString windowWordsMenuName(const QAction* action)
{
    QString name = action->text();
    name.replace("&&", "\x01");
    name.remove('&');
    return name.replace("\x01", "&");
}

// Waits, with events running, until `done` holds or the time is up.
bool windowWordsWaitFor(const std::function<bool()>& done, int ms = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

}  // namespace

class WindowWords : public MainWindowTest, public testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The program folder with its translations and keys, and the user's
        // choice of language, as a start finds them.
        QDir().mkpath(ProgramFolder() + "translations");
        const QDir shipped(QString(QUORVEL_PROGRAM_DIR) + "/translations");
        for (const QString& name : shipped.entryList({"*.qm"}, QDir::Files))
            ASSERT_TRUE(QFile::copy(shipped.filePath(name), ProgramFolder() + "translations/" + name));
        QFile::copy(QString(QUORVEL_PROGRAM_DIR) + "/settings/shortcuts.ini", ProgramFolder() + "settings/shortcuts.ini");
        {
            QSettings language(UserFolder() + "language.ini", QSettings::IniFormat);
            language.setValue("locale", GetParam());
        }
        CApplicationState* state = CApplicationState::Instance();
        state->LoadLanguage();
        ASSERT_EQ(state->m_strLocale, QString(GetParam()));
        state->InstallTranslators();
        GiveToolkitDialogsRoom(QCoreApplication::instance());
        m_work = std::make_unique<QTemporaryDir>(testsupport::tempDir() + "/window-words-XXXXXX");
        ASSERT_TRUE(m_work->isValid());
    }

    void TearDown() override
    {
        testsupport::CancelModalBoxAnswers();
        MainWindowTest::TearDown();
        CApplicationState* state = CApplicationState::Instance();
        QCoreApplication::removeTranslator(&state->m_Translator);
        QCoreApplication::removeTranslator(&state->m_QtTranslator);
        CApplicationState::Release();
    }

    QString Work(const QString& name) const { return m_work->path() + "/" + name; }

    // Fails for every English word a shown text of the window holds.
    void ExpectOwnWords(QWidget* top, const QString& stage)
    {
        QApplication::processEvents();
        int checked = 0;
        for (const auto& [text, where] : testsupport::VisibleTexts(top)) {
            if (text.trimmed().isEmpty())
                continue;
            ++checked;
            const QStringList english = testsupport::EnglishWordsIn(text, GetParam());
            EXPECT_TRUE(english.isEmpty()) << GetParam() << ", " << stage.toStdString() << ": English \""
                                           << english.join("\", \"").toStdString() << "\" in "
                                           << where.toStdString() << ": \"" << text.toStdString() << "\"";
        }
        EXPECT_GT(checked, 0) << stage.toStdString();
    }

private:
    std::unique_ptr<QTemporaryDir> m_work;
};

TEST_P(WindowWords, TheWindowsAndTheToolkitsDialogsSpeakTheChosenLanguage)
{
    Construct();
    HDRMainWindow* window = Window();
    window->resize(1600, 1000);
    window->show();
    ExpectOwnWords(window, "main window");

    HDROptionsWindow* options = window->m_pOptionsWindow;
    options->show();
    const QList<QTabWidget*> tabs = options->findChildren<QTabWidget*>();
    ASSERT_FALSE(tabs.isEmpty());
    for (int i = 0; i < tabs.first()->count(); ++i) {
        tabs.first()->setCurrentIndex(i);
        ExpectOwnWords(options, QString("options window, tab %1").arg(i + 1));
    }
    options->hide();

    // About names the program once.
    window->m_pAboutWindow->show();
    ExpectOwnWords(window->m_pAboutWindow, "About");
    const QString version = window->m_pAboutWindow->VersionBrowser()->toPlainText();
    EXPECT_FALSE(version.contains("Quorvel Quorvel")) << version.toStdString();
    EXPECT_TRUE(version.startsWith(QString("Quorvel %1.%2 - %3\n")
                                       .arg(kProgramVersionMajor)
                                       .arg(kProgramVersionMinor)
                                       .arg(ProgramVersionLabel())))
        << version.toStdString();
    window->m_pAboutWindow->hide();

    // The shortcut page names each command with a key as its menu entry does.
    window->m_pShortcutWindow->show();
    ExpectOwnWords(window->m_pShortcutWindow, "shortcut page");
    const QString page = window->m_pShortcutWindow->Browser()->toPlainText();
    for (const QAction* action : {window->newProjectAct, window->saveResultVideoAct, window->exitAct,
                                  window->aboutAct, window->propertiesAct}) {
        ASSERT_FALSE(action->shortcut().isEmpty()) << action->text().toStdString();
        EXPECT_TRUE(page.contains(windowWordsMenuName(action)))
            << GetParam() << ": \"" << windowWordsMenuName(action).toStdString() << "\" not on the shortcut page:\n"
            << page.toStdString();
    }
    window->m_pShortcutWindow->hide();

    // The toolkit's file dialog, in a folder with a sub-folder and a video.
    ASSERT_TRUE(QDir().mkpath(Work("Ferien")));
    {
        QFile video(Work("ferien.mp4"));
        ASSERT_TRUE(video.open(QIODevice::WriteOnly));
        video.write(QByteArray(3000, 'v'));
    }
    bool inspected = false;
    auto* watch = new QTimer(window);
    watch->setInterval(10);
    QObject::connect(watch, &QTimer::timeout, watch, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        watch->stop();
        dialog->setDirectory(Work(""));
        auto* view = dialog->findChild<QTreeView*>("treeView");
        ASSERT_NE(view, nullptr);
        dialog->resize(900, 500);
        // Entries come, and learn their kind and size, after the dialog shows.
        const bool loaded = windowWordsWaitFor([view] {
            const QAbstractItemModel* model = view->model();
            const QModelIndex root = view->rootIndex();
            if (model->rowCount(root) < 2)
                return false;
            for (int row = 0; row < model->rowCount(root); ++row)
                if (model->index(row, 2, root).data().toString().isEmpty())
                    return false;
            return true;
        });
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_TRUE(loaded);
        ExpectOwnWords(dialog, "file dialog");
        // Every detail column holds its heading and its entries whole.
        const QHeaderView* header = view->header();
        const auto* asView = static_cast<const QAbstractItemView*>(view);
        for (int column = 0; column < header->count(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            const QString heading = view->model()->headerData(column, Qt::Horizontal).toString();
            EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column))
                << GetParam() << ": heading \"" << heading.toStdString() << "\" cut";
            if (column > 0) {
                EXPECT_GE(header->sectionSize(column), asView->sizeHintForColumn(column))
                    << GetParam() << ": entries of \"" << heading.toStdString() << "\" cut";
            }
        }
        inspected = true;
        dialog->reject();
    });
    watch->start();
    window->loadVideoAct->trigger();
    EXPECT_TRUE(inspected);

    // A video load without a folder for its work says why, with the system's
    // reason in the window's language: the cache folder stands below a file.
    {
        QFile plain(Work("plain"));
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(videotest::RunFFmpeg({"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=25", "-t", "1", "-c:v",
                                      "libx264", "-pix_fmt", "yuv420p", Work("clip.mp4")}));
    const QByteArray oldCache = qgetenv("XDG_CACHE_HOME");
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    setenv("XDG_CACHE_HOME", QFile::encodeName(Work("plain")).constData(), 1);
    unsetenv("XDG_RUNTIME_DIR");
    QString notice;
    auto* answer = new QTimer(window);
    answer->setInterval(10);
    QObject::connect(answer, &QTimer::timeout, answer, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->buttons().isEmpty())
            return;
        answer->stop();
        ExpectOwnWords(box, "notice with the system's reason");
        notice = box->text() + "\n" + box->informativeText();
        box->buttons().first()->click();
    });
    answer->start();
    window->loadVideo(Work("clip.mp4"));
    // The notice waits for the event loop.
    EXPECT_TRUE(windowWordsWaitFor([&notice] { return !notice.isEmpty(); }));
    setenv("XDG_CACHE_HOME", oldCache.constData(), 1);
    if (oldCache.isNull())
        unsetenv("XDG_CACHE_HOME");
    if (!oldRuntime.isNull())
        setenv("XDG_RUNTIME_DIR", oldRuntime.constData(), 1);
    EXPECT_FALSE(window->IsVideoLoaded());
    EXPECT_TRUE(notice.contains(Work("plain/quorvel: ") +
                                QCoreApplication::translate("SystemReason", "Kein Ordner")))
        << notice.toStdString();
}

INSTANTIATE_TEST_SUITE_P(GermanAndFrench, WindowWords, testing::Values("de_DE", "fr_FR"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
