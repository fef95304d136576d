#pragma once

// The presets dock of a real main window with the file commands' dialogs
// replaced: each modal dialog is handed to the test's answer, and pages go
// to a list instead of the desktop.

#include "gui/docks/presets/preset_dialogs.h"
#include "gui/widgets/message_box.h"
#include "tests/gui/docks/presets/presets_dock_fixture.h"

#include <QDialog>
#include <QUrl>

#include <functional>

class PresetCommandsTest : public PresetsDockTest
{
protected:
    void SetUp() override
    {
        PresetsDockTest::SetUp();
        PresetDialogs().runModal = [this](QDialog& dialog) {
            titles << dialog.windowTitle();
            EXPECT_TRUE(answer) << "unexpected dialog " << dialog.windowTitle().toStdString();
            return answer ? answer(dialog) : int(QDialog::Rejected);
        };
        PresetDialogs().openUrl = [this](const QUrl& url) { opened << url; };
    }

    void TearDown() override
    {
        PresetDialogs() = SPresetDialogs();
        PresetsDockTest::TearDown();
    }

    // Clicks a button of a question or notice box (a notice has only its
    // no button); the box's result.
    static int Click(QDialog& dialog, bool yes)
    {
        auto* box = dynamic_cast<HDRMessageBox*>(&dialog);
        EXPECT_NE(box, nullptr) << dialog.windowTitle().toStdString();
        if (!box)
            return QDialog::Rejected;
        (yes && box->yesButton() ? box->yesButton() : box->noButton())->click();
        return box->result();
    }

    // Answers the dialog; its result is what exec() would return.
    std::function<int(QDialog&)> answer;
    QStringList titles;
    QList<QUrl> opened;
};
