#pragma once

// The main window for video tests: a folder of the test's own for clips and
// outputs, and TMPDIR below it, so probe results never carry over between
// tests. The engine's debug output and preview mode are put back afterwards.

#include "tests/gui/mainwindow/main_window_fixture.h"

#include "app/application_state.h"
#include "engine/settings.h"
#include "tests/video/video_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

// Answers every message box the window opens with the first button whose
// text is one of the answers, and remembers the boxes' texts: the window's
// own boxes and, through its host, the video job's.
class WindowBoxWatcher
{
public:
    explicit WindowBoxWatcher(const QStringList& answers) : m_answers(answers)
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Look(); });
        m_timer.start();
    }
    explicit WindowBoxWatcher(const QString& answer) : WindowBoxWatcher(QStringList{answer}) {}

    QStringList Texts() const { return m_texts; }

private:
    void Look()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible())
                continue;
            m_texts << box->text();
            for (QAbstractButton* button : box->buttons()) {
                if (m_answers.contains(button->text())) {
                    button->click();
                    return;
                }
            }
        }
    }

    QStringList m_answers;
    QTimer m_timer;
    QStringList m_texts;
};

class VideoWindowTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        m_dir = std::make_unique<QTemporaryDir>(testsupport::tempDir() + "/video-XXXXXX");
        ASSERT_TRUE(m_dir->isValid());
        QDir().mkpath(m_dir->path() + "/tmp");
        m_tmp = std::make_unique<videotest::ScopedEnv>("TMPDIR", QFile::encodeName(m_dir->path() + "/tmp"));
        // Preview mode, as a program starts; an earlier case's new project
        // may have left it off.
        CApplicationState::Instance()->m_bPreviewMode = true;
        Construct();
    }
    void TearDown() override
    {
        MP_UI_SetDebugOutput(0);
        CApplicationState::Instance()->m_bPreviewMode = true;
        MainWindowTest::TearDown();
        m_tmp.reset();
        m_dir.reset();
    }

    QString Work(const QString& name) const { return m_dir->path() + "/" + name; }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<videotest::ScopedEnv> m_tmp;
};
