#pragma once

// Builds the real main window offscreen in a fresh home folder of its own and
// keeps what the construction wrote to standard output.

#include "engine/engine_init.h"
#include "gui/mainwindow/main_window.h"
#include "tests/support/modal_box_answerer.h"
#include "tests/support/test_support.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

class MainWindowTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { MP_Init("", 2, 1920, 1080); }

    void SetUp() override
    {
        m_home = std::make_unique<QTemporaryDir>(testsupport::tempDir() + "/home-XXXXXX");
        ASSERT_TRUE(m_home->isValid());
        m_oldHome = qgetenv("HOME");
        setenv("HOME", m_home->path().toLocal8Bit().constData(), 1);
        QDir().mkpath(UserFolder());
        // The program folder is the current one; the presets dock needs a
        // system preset there.
        m_oldCurrent = QDir::currentPath();
        const QString program = m_home->path() + "/program";
        QDir().mkpath(program + "/settings");
        QFile preset(program + "/settings/quorvelpp_v2_plain.ini");
        ASSERT_TRUE(preset.open(QIODevice::WriteOnly));
        preset.write("[General]\nDisplayName=Plain\nCategory=natural\n");
        preset.close();
        QDir::setCurrent(program);
    }

    void TearDown() override
    {
        m_window.reset();
        QDir::setCurrent(m_oldCurrent);
        setenv("HOME", m_oldHome.constData(), 1);
    }

    QString ProgramFolder() const { return m_home->path() + "/program/"; }

    QString UserFolder() const { return m_home->path() + "/Quorvel 1/"; }

    // Writes a file below the user folder (folders made as needed).
    void WriteUserFile(const QString& name, const QByteArray& content = "x")
    {
        const QString path = UserFolder() + name;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(content);
    }

    // Constructs the window and loads its start argument, as the program
    // does once the window shows; returns the lines written to standard output.
    QStringList Construct(const QString& argument = QString())
    {
        m_window.reset();
        testing::internal::CaptureStdout();
        m_window = std::make_unique<HDRMainWindow>(0, argument, "Debian GNU/Linux 12 (bookworm)");
        m_window->LoadStartArgument();
        const QString text = QString::fromStdString(testing::internal::GetCapturedStdout());
        return text.split('\n', Qt::SkipEmptyParts);
    }

    HDRMainWindow* Window() const { return m_window.get(); }
    // Destroys the window, as the end of the program does.
    void Destroy() { m_window.reset(); }

private:
    std::unique_ptr<QTemporaryDir> m_home;
    QByteArray m_oldHome;
    QString m_oldCurrent;
    std::unique_ptr<HDRMainWindow> m_window;
};

// A window built before each test, for commands that open tool windows.
class ConstructedWindowTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Construct();
    }
    void TearDown() override
    {
        testsupport::CancelModalBoxAnswers();
        MainWindowTest::TearDown();
    }

    // Closes the next modal window of the class once it is up; counts it.
    void CloseNext(const char* className, const std::function<void(QDialog*)>& before = {})
    {
        // Owned by the window, so a watch never outlives its test.
        auto* timer = new QTimer(Window());
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer, className, before] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->inherits(className))
                return;
            timer->stop();
            timer->deleteLater();
            ++m_closed;
            if (before)
                before(dialog);
            dialog->reject();
        });
        timer->start();
    }

    int m_closed = 0;
};
