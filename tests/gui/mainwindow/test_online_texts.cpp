// The texts fetched at start, served from a loopback server: the version
// file with its update box, news and logo, late replies, failed requests that
// keep the stored copy, and server texts that never become markup.

#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/modal_box_answerer.h"

#include "app/application_state.h"
#include "app/file_downloader.h"
#include "engine/settings.h"

#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Runs the window's start downloads against a loopback server and checks what becomes of the two
// replies, the version file and the status text. A test gives the server one reply for each, calls
// Download(), and then looks at the stored version file, the log, the recorded boxes and the logo
// icon. versionFile() builds the version replies, with kPrefix in front of each key. AnswerBoxes()
// has to be armed before a box opens; it collects into m_boxes, which keeps growing over later
// clicks until a test clears it.
const QString kPrefix = "VERSION_NAME_NEUTRAL QUORVEL QUORVEL VERSION_NORMAL";

using testsupport::HttpReply;
using LoopbackServer = testsupport::LoopbackHttpServer;

// A version file as the settings writer stores it (a blank in a key becomes "%20").
QByteArray versionFile(const QMap<QString, QVariant>& values)
{
    // The path is the same for each call, and QSettings keeps the keys already in a file, so
    // values of an earlier call would leak into this one without the removal.
    const QString path = testsupport::tempDir() + "/written-version.ini";
    QFile::remove(path);
    {
        // The inner scope ends before the file is read, because QSettings may hold values back
        // until its destructor writes them.
        QSettings settings(path, QSettings::IniFormat);
        for (auto it = values.begin(); it != values.end(); ++it)
            settings.setValue(kPrefix + it.key(), it.value());
    }
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// A stamp this many milliseconds before now, in the engine's counter units.
double stampMsAgo(double ms)
{
    const double now = MP_GetTimeStamp();
    const double probe = 1e12;
    // Finds the counter's rate by asking how many milliseconds a step of 1e12 units makes;
    // subtracting the elapsed time of now itself cancels the offset. If the step came to 1,000,000
    // ms, a millisecond would be 1,000,000 units. A negative ms gives a stamp in the future.
    const double unitsPerMs = probe / (MP_GetElapsedMs(now - probe) - MP_GetElapsedMs(now));
    return now - ms * unitsPerMs;
}

class OnlineTexts : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Construct();
        CApplicationState::Instance()->m_strLocale = "de_DE";  // the news language
        // Download() counts all FileDownloader children of the window, so none may exist
        // beforehand.
        ASSERT_TRUE(Window()->findChildren<FileDownloader*>().isEmpty());  // no server base set
    }

    void TearDown() override
    {
        // AnswerBoxes() leaves one answer armed after the last box, and its callback holds this
        // fixture's pointer, so it must be cancelled before the fixture goes.
        testsupport::CancelModalBoxAnswers();
        MainWindowTest::TearDown();
    }

    QString VersionPath() const { return UserFolder() + "versiondownload.ini"; }
    QByteArray StoredVersion() const
    {
        QFile file(VersionPath());
        // The marker keeps a file that cannot be opened apart from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Starts both downloads from base, answers every box that appears with
    // "Ok" and records its text; returns the log lines once both replies are in.
    // The start is stamped a minute ahead unless a case says otherwise, so a
    // loaded machine never pushes a reply past the two seconds a late reply gets.
    QStringList Download(const QString& base, double initDoneStamp = stampMsAgo(-60000))
    {
        Window()->SetInitDoneStamp(initDoneStamp);
        testing::internal::CaptureStdout();
        Window()->StartDownloads(base);
        const QList<FileDownloader*> downloaders = Window()->findChildren<FileDownloader*>();
        EXPECT_EQ(downloaders.size(), base.isEmpty() ? 0 : 2);
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        // The spies can only be attached once StartDownloads() has created the downloaders. This
        // relies on no downloaded signal being emitted before the event loop runs in qWaitFor()
        // below.
        for (FileDownloader* downloader : downloaders)
            spies.push_back(std::make_unique<QSignalSpy>(downloader, &FileDownloader::downloaded));
        AnswerBoxes();
        // The wait runs the event loop, in which replies arrive and boxes open. Without
        // downloaders the spy list is empty, all_of() is true for an empty range, and the wait
        // ends at once.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return std::all_of(spies.begin(), spies.end(), [](const auto& spy) { return spy->count() == 1; });
        }, 20000));
        const QString text = QString::fromStdString(testing::internal::GetCapturedStdout());
        // Empty lines are dropped, so tests can search for whole lines and reach a line's
        // neighbours by index.
        return text.split('\n', Qt::SkipEmptyParts);
    }

    // Keeps answering boxes; each answered box leaves its text in m_boxes.
    void AnswerBoxes()
    {
        // One call covers one box, so the callback arms the next before it ends. For a widget that
        // is not a QMessageBox, ASSERT_NE leaves the callback early and no further box is
        // answered.
        testsupport::AnswerNextModalBox("Ok", [this](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            ASSERT_NE(box, nullptr);
            m_boxes.append({box->windowTitle(), box->text(), box->textFormat()});
            AnswerBoxes();
        });
    }

    QString LogoIcon() const { return Window()->logoButton->icon().name(); }

    // A copy of what a box showed, so tests can still check it after the box has closed.
    struct Box {
        QString title;
        QString text;
        Qt::TextFormat format;
    };
    QList<Box> m_boxes;
};

}  // namespace

TEST_F(OnlineTexts, NewerVersionShowsTheUpdateAndTheNews)
{
    const QByteArray reply = versionFile({{"_major", 1},
                                          {"_minor", 16},
                                          {"_build", 3735},
                                          {"_de_DE", "Neues Werkzeug"},
                                          {"_en_GB", "New tool"},
                                          {"_win_url", "https://example.org/dl"}});
    // Makes sure the blanks in the key really were escaped, so that the window has to read such a
    // key.
    ASSERT_TRUE(reply.contains("%20QUORVEL%20"));
    LoopbackServer server({200, reply}, {200, "Zeile eins\nZeile zwei"});
    ASSERT_TRUE(server.IsListening());

    const QStringList log = Download(server.Base());
    // The stored copy is the reply plus one line break, which is why the tests that prepare a
    // stored file add "\n" as well.
    EXPECT_EQ(StoredVersion(), reply + "\n");
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_EQ(m_boxes[0].title, "Update-Information");
    EXPECT_TRUE(m_boxes[0].text.contains(kPrefix + " V1.16.03735")) << m_boxes[0].text.toStdString();
    EXPECT_TRUE(m_boxes[0].text.contains("<a href=\"https://example.org/dl\">https://example.org/dl</a>"));
    // The compared number packs the three parts: 1 * 100000000 + 16 * 100000 + 3735 = 101603735,
    // one above the running version.
    EXPECT_TRUE(log.contains("|" + kPrefix + "| act: 101603734 - dwn: 101603735"));
    const qsizetype statStart = log.indexOf("---------- downloaded stat/*.txt ------------");
    ASSERT_GE(statStart, 0);
    // Three lines from just after the start marker: the two lines of the reply and directly behind
    // them the end marker.
    EXPECT_EQ(log.mid(statStart + 1, 3),
              QStringList({"Zeile eins", "Zeile zwei", "------ end downloaded stat/*.txt ------------"}));
    EXPECT_EQ(LogoIcon(), "NeutralLogoNews");

    Window()->logoButton->click();
    ASSERT_EQ(m_boxes.size(), 2);
    EXPECT_EQ(m_boxes[1].title, "Neuigkeiten");
    EXPECT_EQ(m_boxes[1].text, "Neues Werkzeug");

    Window()->updateCheckOnMenu();  // reports what the start found
    ASSERT_EQ(m_boxes.size(), 3);
    EXPECT_EQ(m_boxes[2].text, m_boxes[0].text);
}

TEST_F(OnlineTexts, CurrentVersionWithoutNewsShowsNothing)
{
    bool opened = false;
    Window()->m_urlOpener = [&](const QUrl&) { return opened = true; };
    // The same numbers as the running version: only a higher one counts as an update. Without a
    // "_de_DE" value there is no news either.
    LoopbackServer server({200, versionFile({{"_major", 1}, {"_minor", 16}, {"_build", 3734}})}, {200, "s"});
    Download(server.Base());
    EXPECT_TRUE(m_boxes.isEmpty());
    EXPECT_EQ(LogoIcon(), "NeutralLogo");

    QUrl page;
    Window()->m_urlOpener = [&](const QUrl& url) {
        page = url;
        return true;
    };
    // Without news the logo button opens the server's page instead of a box.
    Window()->logoButton->click();
    EXPECT_EQ(page, QUrl(server.Base()));
    EXPECT_TRUE(m_boxes.isEmpty());

    // Asked from the menu, the check reports even when there is nothing new, while the start stays
    // silent.
    Window()->updateCheckOnMenu();
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_TRUE(m_boxes[0].text.contains("Sie benutze die aktuelle Version"));
}

TEST_F(OnlineTexts, LateRepliesFallBackToTheStoredCopy)
{
    // Build 3736 is above the running 3734, so the stored copy alone leads to an update box, and
    // its number tells it apart from the served version 2.
    const QByteArray stored = versionFile({{"_major", 1}, {"_minor", 16}, {"_build", 3736}}) + "\n";
    WriteUserFile("versiondownload.ini", stored);
    LoopbackServer server({200, versionFile({{"_major", 2}})}, {200, "geheim"});

    // 2001 ms lies just past the limit of 2000 ms.
    const QStringList log = Download(server.Base(), stampMsAgo(2001));
    EXPECT_TRUE(log.contains("VersionText skipped (2000ms elapsed)"));
    EXPECT_TRUE(log.contains("StatText skipped (2000ms elapsed)"));
    EXPECT_FALSE(log.contains("geheim"));
    EXPECT_EQ(StoredVersion(), stored);
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_TRUE(m_boxes[0].text.contains(" V1.16.03736"));
}

TEST_F(OnlineTexts, FailedRequestsKeepTheStoredCopy)
{
    const QByteArray stored =
        versionFile({{"_major", 1}, {"_minor", 16}, {"_build", 3734}, {"_de_DE", "alt"}}) + "\n";
    // Major version 9 would raise an update box if the body of a failed reply were used.
    const QByteArray newer = versionFile({{"_major", 9}});
    struct Case {
        const char* name;
        HttpReply reply;
        bool serverGone;
    } const cases[] = {
        {"server gone", {200, newer}, true},
        {"HTTP 500", {500, newer}, false},
        {"empty body", {200, QByteArray()}, false},
    };
    for (const Case& c : cases) {
        WriteUserFile("versiondownload.ini", stored);
        m_boxes.clear();
        LoopbackServer server(c.reply, c.reply);
        if (c.serverGone)
            server.Close();
        Download(server.Base());
        EXPECT_EQ(StoredVersion(), stored) << c.name;
        EXPECT_TRUE(m_boxes.isEmpty()) << c.name;
        EXPECT_EQ(LogoIcon(), "NeutralLogoNews") << c.name;  // the stored news still counts
        testsupport::CancelModalBoxAnswers();
        // The window keeps its downloaders, and the next round's Download() expects exactly two;
        // left alone, there would be four.
        for (FileDownloader* downloader : Window()->findChildren<FileDownloader*>())
            delete downloader;
    }
}

TEST_F(OnlineTexts, NoServerBaseStartsNothing)
{
    const QStringList log = Download(QString());
    EXPECT_TRUE(log.contains("HDRMainWindow::StartDownloads() -> No server address set: nothing is downloaded."));
    EXPECT_FALSE(QFile::exists(VersionPath()));

    bool opened = false;
    Window()->m_urlOpener = [&](const QUrl&) { return opened = true; };
    Window()->logoButton->click();
    EXPECT_FALSE(opened);
}

TEST_F(OnlineTexts, ServerTextsNeverBecomeMarkup)
{
    const QString news = "<img src=x><b>hi</b>";
    // Minor version 17 is newer than 16, so the update box appears and has to show the url, but as
    // text and not as a link.
    LoopbackServer server({200, versionFile({{"_major", 1},
                                             {"_minor", 17},
                                             {"_de_DE", news},
                                             {"_win_url", "javascript:alert(1)"}})},
                          {200, "s"});
    Download(server.Base());
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_FALSE(m_boxes[0].text.contains("<a ")) << m_boxes[0].text.toStdString();
    EXPECT_TRUE(m_boxes[0].text.contains("javascript:alert(1)"));

    Window()->logoButton->click();
    ASSERT_EQ(m_boxes.size(), 2);
    EXPECT_EQ(m_boxes[1].text, news);
    // The format matters as much as the text: with automatic detection Qt would render these tags.
    EXPECT_EQ(m_boxes[1].format, Qt::PlainText);
}
