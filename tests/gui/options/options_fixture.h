/*
 * Keeps each test's settings apart by pointing HOME at a temporary folder before any window
 * exists. A test may seed the file with WriteOptions() and set m_forceMode, then calls Build(),
 * which starts the engine and creates the window, and reads the results with Stored().
 */
#pragma once

// Builds the real options window offscreen in a fresh home folder of its own,
// for a chosen screen width and calculation force mode, and reads back the
// "options.ini" it keeps.

#include "app/application_state.h"
#include "engine/engine_init.h"
#include "engine/settings.h"
#include "gui/mainwindow/icon_theme.h"
#include "gui/options/options_window.h"
#include "tests/support/modal_box_answerer.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

class OptionsWindowTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { InstallIconTheme(); }

    void SetUp() override
    {
        m_home = std::make_unique<QTemporaryDir>(testsupport::tempDir() + "/home-XXXXXX");
        ASSERT_TRUE(m_home->isValid());
        m_oldHome = qgetenv("HOME");
        setenv("HOME", m_home->path().toLocal8Bit().constData(), 1);
        CApplicationState::Instance()->m_strLocale = "de_DE";
    }

    void TearDown() override
    {
        // The window goes first, while HOME still names the temporary folder.
        m_window.reset();
        testsupport::CancelModalBoxAnswers();
        setenv("HOME", m_oldHome.constData(), 1);
    }

    HDROptionsWindow* Build(int screenWidth = 1920)
    {
        // A repeated call drops the old window before the engine is initialised again, so pointers
        // from an earlier Build() no longer hold.
        m_window.reset();
        MP_Init("", 2, screenWidth, 1080);
        MP_UI_SetCalcForceMode(m_forceMode);
        m_window = std::make_unique<HDROptionsWindow>(nullptr);
        return m_window.get();
    }

    QString UserFolder() const { return m_home->path() + "/Quorvel 1/"; }
    QString OptionsFile() const { return UserFolder() + "options.ini"; }

    void WriteOptions(const QList<QPair<QString, QString>>& keys)
    {
        QDir().mkpath(UserFolder());
        // The keys reach the disk at the latest when this local object is destroyed on return.
        QSettings settings(OptionsFile(), QSettings::IniFormat);
        for (const auto& [key, value] : keys)
            settings.setValue(key, value);
    }

    QVariant Stored(const QString& key) const
    {
        // A new object reads the file's present content; a missing key gives an invalid QVariant.
        QSettings settings(OptionsFile(), QSettings::IniFormat);
        return settings.value(key);
    }

    // The calculation mode start-up left: 0 when OpenCL is usable.
    int m_forceMode = 0;
    std::unique_ptr<QTemporaryDir> m_home;
    QByteArray m_oldHome;
    std::unique_ptr<HDROptionsWindow> m_window;
};
