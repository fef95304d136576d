#pragma once

// Every progress test starts from an initialised engine, the icon theme, the
// progress window installed, no options window, no remembered window position and no current session.

#include "engine/progress/progress_bar_option.h"
#include "engine/progress/progress_thread.h"
#include "engine/settings.h"
#include "gui/mainwindow/icon_theme.h"
#include "gui/progress/progress_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_InitSettings(2, 1920, 1080);
        InstallIconTheme();
        InstallProgressWindow();
        ReleaseOptionsWindow();
        HDRProgressWindow::ResetRememberedPosition();
        ASSERT_EQ(HDRProgressThread::Current(), nullptr);
    }
    void TearDown() override
    {
        ReleaseOptionsWindow();
        MP_UI_SetVideoProcessing(0);
        MP_UI_SetBatchMode(0);
        EXPECT_EQ(HDRProgressThread::Current(), nullptr);
    }

    // Lets the queued signals of a session reach its window.
    static void deliver() { QCoreApplication::processEvents(); }
};
