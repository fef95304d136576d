// Filter plug-in mode: every refusing command shows one box with its kind's
// text and does nothing else; other plug-in types refuse nothing.

#include "tests/gui/mainwindow/main_window_fixture.h"

#include "gui/options/options_window.h"
#include "gui/widgets/line_edit.h"
#include "gui/widgets/message_box.h"
#include "tests/support/modal_box_answerer.h"

#include <QAction>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace {

const QString kGuardNewImageData = "Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.";

// The application delivers a drop only during a real drag; the handler is
// called as the window's drop would call it.
struct GuardDropAccess : HDRMainWindow {
    using HDRMainWindow::dropEvent;
};

void dropFile(HDRMainWindow* window, const QString& path)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    void (HDRMainWindow::*handler)(QDropEvent*) = &GuardDropAccess::dropEvent;
    (window->*handler)(&drop);
}

struct Command {
    const char* name;
    std::function<void(HDRMainWindow*)> run;
    QString text;
};

std::vector<Command> refusingCommands()
{
    return {
        {"loadVideo", [](HDRMainWindow* w) { w->loadVideo(); }, kGuardNewImageData},
        {"openProjectFromAction", [](HDRMainWindow* w) { w->openProjectFromAction(); }, kGuardNewImageData},
        {"newProjectFromAction", [](HDRMainWindow* w) { w->newProjectFromAction(); }, kGuardNewImageData},
        {"exampleProject", [](HDRMainWindow* w) { w->exampleProject(); }, kGuardNewImageData},
        {"second start", [](HDRMainWindow* w) { w->receiveMessage("/pictures/a.mp4"); }, kGuardNewImageData},
        {"drop", [](HDRMainWindow* w) { dropFile(w, "/pictures/b.png"); }, kGuardNewImageData},
        {"exposureSeriesBrowse", [](HDRMainWindow* w) { w->exposureSeriesBrowse(); },
         "Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden."},
        {"sendResultImageToAction", [](HDRMainWindow* w) { w->sendResultImageToAction(); },
         "Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden."},
        {"sendResultImageToKaltrin", [](HDRMainWindow* w) { w->sendResultImageToKaltrin(); },
         "Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden."},
    };
}

// Runs the command with an answer ready; returns the texts of the boxes shown.
QStringList boxesOf(HDRMainWindow* window, const Command& command)
{
    QStringList texts;
    testsupport::AnswerNextModalBox("Ok", [&texts](QWidget* widget) {
        auto* box = dynamic_cast<HDRMessageBox*>(widget);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->windowTitle(), "Info");
        EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(box->yesButton(), nullptr);
        texts.append(box->text());
    });
    testing::internal::CaptureStdout();
    command.run(window);
    const QString output = QString::fromStdString(testing::internal::GetCapturedStdout());
    testsupport::CancelModalBoxAnswers();
    // A refused command goes no further than the box.
    if (!texts.isEmpty()) {
        EXPECT_FALSE(output.contains("Not available yet") || output.contains("Command Line Load"))
            << output.toStdString();
    }
    return texts;
}

}  // namespace

TEST_F(MainWindowTest, FilterModeRefusesEachCommandWithOneBox)
{
    Construct();
    Window()->SetPluginType("FILTER");
    for (const Command& command : refusingCommands()) {
        SCOPED_TRACE(command.name);
        EXPECT_EQ(boxesOf(Window(), command), QStringList{command.text});
    }
}

TEST_F(MainWindowTest, OtherPluginTypesAndUnknownKindsShowNothing)
{
    Construct();
    Window()->SetPluginType("filter");
    // Sending to the editor goes ahead: with an editor set it asks for no
    // program, and without a picture it saves and starts nothing.
    Window()->m_pOptionsWindow->m_pExternalEditorLineEdit[0]->setText("/bin/true");
    Window()->m_pOptionsWindow->SelectExternalEditor(0);
    Window()->m_openFileDialog = [](const QString&, const QString&, const QString&) { return QString(); };
    Window()->m_openFilesDialog = [](const QString&, const QString&, const QString&, QString*, bool) {
        return QStringList();
    };
    for (const Command& command : refusingCommands()) {
        // Not refused, the example and the image browser open; a build
        // without examples warns that it is missing; a dropped image is
        // answered with the drop's own warning, a second start's missing
        // video with the word that it cannot be read.
        if (command.name == std::string("exampleProject") || command.name == std::string("exposureSeriesBrowse") ||
            command.name == std::string("drop") || command.name == std::string("second start"))
            continue;
        SCOPED_TRACE(command.name);
        EXPECT_TRUE(boxesOf(Window(), command).isEmpty());
    }
    const Command unknownKind{
        "kind 6", [](HDRMainWindow* w) { w->ShowFilterPluginModeInfo(w, static_cast<EFilterPluginInfo>(6)); }, {}};
    EXPECT_TRUE(boxesOf(Window(), unknownKind).isEmpty());
}
