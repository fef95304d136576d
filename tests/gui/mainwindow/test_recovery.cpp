// The auto-saved project: offered only without a file argument, removed once
// it has been offered, whatever the answer.

#include "tests/gui/mainwindow/main_window_fixture.h"

#include "gui/widgets/message_box.h"
#include "tests/support/modal_box_answerer.h"

#include <QAction>
#include <QFileInfo>
#include <QPushButton>

namespace {

void expectRecoveryQuestion(QWidget* widget)
{
    auto* box = dynamic_cast<HDRMessageBox*>(widget);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->windowTitle(), "Automatisch gespeichertes Projekt");
    EXPECT_EQ(box->text(), "Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?");
    EXPECT_EQ(box->defaultButton(), box->yesButton());
    EXPECT_EQ(box->styleSheet(), "QPushButton{min-width:80px; min-height: 20px}");
}

}  // namespace

class RecoveryTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        WriteUserFile("Recover.quorvelProject", "[General]\nVersion=200\n");
        WriteUserFile("Recover.quorveldata/CMap0000.dat");
    }

    bool RecoveryFilesRemain() const
    {
        return QFileInfo::exists(UserFolder() + "Recover.quorvelProject") ||
               QFileInfo::exists(UserFolder() + "Recover.quorveldata");
    }
};

TEST_F(RecoveryTest, AFileArgumentAsksNothingAndKeepsTheRecoveryProject)
{
    bool asked = false;
    testsupport::EscapeNextModalBox([&asked](QWidget*) { asked = true; });
    const QStringList lines = Construct("/nowhere/clip.mp4");
    testsupport::CancelModalBoxAnswers();
    EXPECT_FALSE(asked);
    EXPECT_TRUE(QFileInfo::exists(UserFolder() + "Recover.quorvelProject"));
    EXPECT_TRUE(QFileInfo::exists(UserFolder() + "Recover.quorveldata/CMap0000.dat"));
    EXPECT_TRUE(lines.contains("HDRMainWindow::LoadFromArgument() -> Command Line Load:/nowhere/clip.mp4"));
}

TEST_F(RecoveryTest, YesRestoresAnUnnamedChangedDocumentAndRemovesTheFiles)
{
    testsupport::AnswerNextModalBox("Ja", expectRecoveryQuestion);
    const QStringList lines = Construct();
    EXPECT_TRUE(lines.contains("HDRMainWindow::LoadFromArgument() -> OpenProject: " + UserFolder() +
                               "Recover.quorvelProject"));
    EXPECT_FALSE(RecoveryFilesRemain());
    EXPECT_TRUE(Window()->GetProjectPath().isEmpty());
    EXPECT_TRUE(Window()->saveProjectAct->isEnabled());
}

TEST_F(RecoveryTest, NoOrEscapeRemovesTheFilesAndLeavesTheDocumentEmpty)
{
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Nein");
        if (escape) {
            WriteUserFile("Recover.quorvelProject");
            testsupport::EscapeNextModalBox(expectRecoveryQuestion);
        } else {
            testsupport::AnswerNextModalBox("Nein", expectRecoveryQuestion);
        }
        const QStringList lines = Construct();
        EXPECT_TRUE(lines.filter("Command Line Load").isEmpty());
        EXPECT_FALSE(RecoveryFilesRemain());
        EXPECT_FALSE(Window()->saveProjectAct->isEnabled());
    }
}

TEST_F(RecoveryTest, ALinkedDataFolderIsRemovedAsALinkOnly)
{
    // The data folder is a link to a folder outside: only the link goes.
    QDir(UserFolder()).removeRecursively();
    QDir().mkpath(UserFolder());
    WriteUserFile("Recover.quorvelProject");
    WriteUserFile("outside/keep.txt");
    ASSERT_TRUE(QFile::link(UserFolder() + "outside", UserFolder() + "Recover.quorveldata"));

    testsupport::AnswerNextModalBox("Nein");
    Construct();
    EXPECT_FALSE(RecoveryFilesRemain());
    EXPECT_FALSE(QFileInfo(UserFolder() + "Recover.quorveldata").isSymLink());
    EXPECT_TRUE(QFileInfo::exists(UserFolder() + "outside/keep.txt"));
}
