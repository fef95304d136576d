// The modal tool-window base: a window the program closes itself reports
// eCONTROLLED_CLOSED to its opener.

#include "gui/widgets/dialog.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs `act` on the dialog once its Show() has put it on screen.
void whenShown(GUI::CDialog& dialog, std::function<void()> act)
{
    // The timer must be running before Show(), which returns only after the window has closed, so
    // the action has to come from the event loop inside it. As a child of the dialog the timer
    // lives as long as the dialog does.
    auto* timer = new QTimer(&dialog);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [&dialog, timer, act = std::move(act)] {
        if (!dialog.isVisible())
            return;
        // Stopped before acting: the same dialog is shown again for the next case, where a timer
        // still running would close it a second time.
        timer->stop();
        act();
    });
    timer->start();
}

QString captured(const std::function<void()>& run)
{
    testing::internal::CaptureStdout();
    run();
    return QString::fromStdString(testing::internal::GetCapturedStdout());
}

}  // namespace

TEST(Dialog, ShowReportsHowTheWindowWasClosed)
{
    struct SCase {
        const char* name;
        std::function<void(GUI::CDialog&)> close;
        GUI::CDialog::EResult result;
        const char* log;
    };
    const SCase cases[] = {
        {"accepted", [](GUI::CDialog& d) { d.accept(); }, GUI::CDialog::eACCEPTED,
         "GUI::CDialog::Show() -> Return value: eACCEPTED\n"},
        {"rejected", [](GUI::CDialog& d) { d.reject(); }, GUI::CDialog::eREJECTED,
         "GUI::CDialog::Show() -> Return value: eREJECTED\n"},
        {"closed by the program", [](GUI::CDialog& d) { d.CloseControlled(); }, GUI::CDialog::eCONTROLLED_CLOSED,
         "GUI::CDialog::CloseControlled() -> Window closed.\nGUI::CDialog::Show() -> Return value: "
         "eCONTROLLED_CLOSED\n"},
        {"a code of its own", [](GUI::CDialog& d) { d.done(5); }, GUI::CDialog::eCONTROLLED_CLOSED,
         "GUI::CDialog::Show() -> Return value: eCONTROLLED_CLOSED\n"},
    };
    // One dialog serves all the cases, so a result or flag left over from one run would show up in
    // the next.
    GUI::CDialog dialog(nullptr);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        whenShown(dialog, [&] { c.close(dialog); });
        GUI::CDialog::EResult result = GUI::CDialog::eREJECTED;
        const QString log = captured([&] { result = dialog.Show(); });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(log, c.log);
    }
}

// Closing a dialog that is not on screen prints nothing and leaves no mark: the accept()
// afterwards must come back as eACCEPTED, not as eCONTROLLED_CLOSED.
TEST(Dialog, AHiddenDialogIsLeftAlone)
{
    GUI::CDialog dialog(nullptr);
    EXPECT_EQ(captured([&] { dialog.CloseControlled(); }), "");
    // The flag was not set: the next run reports its own outcome.
    whenShown(dialog, [&] { dialog.accept(); });
    // Captured only to keep the line Show() prints out of the test output; the text is dropped.
    testing::internal::CaptureStdout();
    EXPECT_EQ(dialog.Show(), GUI::CDialog::eACCEPTED);
    testing::internal::GetCapturedStdout();
}
