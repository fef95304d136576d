// The video job asks and informs through the main window: while the window
// lives its host shows the program's boxes over it, and afterwards the job
// has no host left to reach.

#include "tests/gui/mainwindow/main_window_fixture.h"

#include "gui/mainwindow/main_window.h"
#include "gui/options/dialog_options.h"
#include "tests/support/modal_box_answerer.h"
#include "video/movie_handling.h"
#include "video/movie_handling_host.h"

#include <QMessageBox>

namespace {

class MovieBoxHostTest : public MainWindowTest
{
};

TEST_F(MovieBoxHostTest, TheWindowsHostShowsTheJobsBoxesOverIt)
{
    Construct();
    IMovieHandlingHost* host = CMovieHandling::Host();
    ASSERT_NE(host, nullptr);

    const struct {
        const char* answer;
        bool yes;
    } answers[] = {{"Ja", true}, {"Nein", false}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.answer);
        QWidget* parent = nullptr;
        QString text;
        testsupport::AnswerNextModalBox(a.answer, [&](QWidget* box) {
            parent = box->parentWidget();
            text = qobject_cast<QMessageBox*>(box)->text();
        });
        EXPECT_EQ(host->Ask("Videobearbeitung", "Wirklich?", "Ja", "Nein"), a.yes);
        EXPECT_EQ(text, "Wirklich?");
        EXPECT_EQ(parent, Window());
    }

    QString shown;
    testsupport::AnswerNextModalBox("Ok", [&](QWidget* box) { shown = box->windowTitle(); });
    host->Inform("Videobearbeitung", "Etwas fehlt.", "Ok");
    EXPECT_EQ(shown, "Videobearbeitung");

    shown.clear();
    testsupport::AnswerNextModalBox("Ok", [&](QWidget* box) { shown = qobject_cast<QMessageBox*>(box)->text(); });
    CMovieHandling::ShowErrorCode("0130");
    EXPECT_EQ(shown, "An unexpected error has occurred. Code: 0130");

    Construct();
    EXPECT_NE(CMovieHandling::Host(), nullptr);
}

// The large-file question of a job is suppressible: with the security
// queries switched off in the options it counts as yes and no box opens.
TEST_F(MovieBoxHostTest, WithSecurityQueriesOffAQuestionCountsAsYesWithoutABox)
{
    Construct();
    // What the options window hands over when its switch is off.
    SetAlwaysShowSecurityQueries(false);
    bool shown = false;
    testsupport::AnswerNextModalBox("Nein", [&](QWidget*) { shown = true; });
    testing::internal::CaptureStdout();
    const bool yes = CMovieHandling::Host()->Ask(
        "Videobearbeitung", "Das gewähle Videoformat wird zu einer großen Videodatei führen. Möchten sie wirklich fortfahren?",
        "Ja", "Nein");
    const QString log = QString::fromStdString(testing::internal::GetCapturedStdout());
    testsupport::CancelModalBoxAnswers();
    ForgetDialogOptions();
    EXPECT_TRUE(yes);
    EXPECT_FALSE(shown);
    EXPECT_TRUE(log.contains("GUI::SecurityQuery() -> Security query suppressed.")) << log.toStdString();
}

// Before a pass that would drop most frames or repeat them for hours the
// job asks always: the options' switch does not wave it through.
TEST_F(MovieBoxHostTest, WithSecurityQueriesOffAnAlwaysAskedQuestionStillShows)
{
    Construct();
    SetAlwaysShowSecurityQueries(false);
    QString text;
    QWidget* parent = nullptr;
    testsupport::AnswerNextModalBox("Nein", [&](QWidget* box) {
        parent = box->parentWidget();
        text = qobject_cast<QMessageBox*>(box)->text();
    });
    const bool yes = CMovieHandling::Host()->Confirm("Videobearbeitung", "Trotzdem fortfahren?", "Ja", "Nein");
    testsupport::CancelModalBoxAnswers();
    ForgetDialogOptions();
    EXPECT_FALSE(yes);
    EXPECT_EQ(text, "Trotzdem fortfahren?");
    EXPECT_EQ(parent, Window());
}

TEST_F(MovieBoxHostTest, AfterTheWindowTheJobHasNoHostAndAsksNobody)
{
    testing::internal::CaptureStdout();
    {
        HDRMainWindow window(0, QString(), "Debian GNU/Linux 12 (bookworm)");
        EXPECT_NE(CMovieHandling::Host(), nullptr);
    }
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(CMovieHandling::Host(), nullptr);
    CMovieHandling movie(nullptr);
    // Nobody to ask: the abort question counts as no.
    QMetaObject::invokeMethod(&movie, "OnAbort", Qt::DirectConnection);
    EXPECT_FALSE(movie.IsAborted());
}

}  // namespace
