// The window title names the program, the caption and the open document, and
// stands still in batch mode; in filter plug-in mode it names no document.

#include "tests/gui/mainwindow/main_window_fixture.h"

#include "engine/settings.h"

#include <QAction>
#include <QCoreApplication>

namespace {

// The caption comes from the program folder's link settings.
class LinkSettingsFile
{
public:
    explicit LinkSettingsFile(const QByteArray& content)
        : m_path(QCoreApplication::applicationDirPath() + "/settings/link_quorvel.ini")
    {
        QDir().mkpath(QFileInfo(m_path).path());
        QFile file(m_path);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
    }
    ~LinkSettingsFile() { QFile::remove(m_path); }

private:
    QString m_path;
};

}  // namespace

TEST_F(MainWindowTest, TitleNamesTheProjectWithItsChangeMarker)
{
    {
        const LinkSettingsFile link("[General]\ncaptiontext=Demo\n");
        Construct();
    }
    HDRMainWindow* window = Window();
    const QString head = "VERSION_NAME_NEUTRAL QUORVEL QUORVEL VERSION_NORMAL (64-Bit) - V1.16.03734 - Demo";

    window->SetProjectState("/p/x.quorvelProject", false, QString());
    window->saveProjectAct->setEnabled(true);
    window->UpdateWindowTitle();
    EXPECT_EQ(window->windowTitle(), head + " - */p/x.quorvelProject");

    window->saveProjectAct->setEnabled(false);
    window->UpdateWindowTitle();
    EXPECT_EQ(window->windowTitle(), head + " - /p/x.quorvelProject");

    window->SetProjectState("/p/x.quorvelProject", true, "/v/clip.mp4");
    window->UpdateWindowTitle();
    EXPECT_EQ(window->windowTitle(), head + " - /v/clip.mp4");

    window->SetPluginType("FILTER");
    window->UpdateWindowTitle();
    EXPECT_EQ(window->windowTitle(), head);

    window->SetPluginType(QString());
    MP_UI_SetBatchMode(1);
    window->SetProjectState("/p/other.quorvelProject", false, QString());
    window->UpdateWindowTitle();
    MP_UI_SetBatchMode(0);
    EXPECT_EQ(window->windowTitle(), head);
}
