// Disabled buttons and switches in every theme, read on the drawn pixels of
// the options window as the user opens it: a disabled button's text is a
// disabled text (at least 3:1, fainter than its own enabled look and than the
// enabled "OK" beside it), and in the window locked as a whole every button
// looks disabled and every switch still shows whether it is on.

#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/support/drawn_contrast.h"
#include "tests/support/modal_box_answerer.h"
#include "tests/support/text_readout.h"

#include "gui/mainwindow/style_tokens.h"
#include "gui/options/options_window.h"

#include <QCheckBox>
#include <QPushButton>

#include <algorithm>
#include <iostream>

namespace {

class DisabledLooks : public MainWindowTest
{
protected:
    void TearDown() override
    {
        testsupport::CancelModalBoxAnswers();
        GetStyleState() = SStyleState();
        MainWindowTest::TearDown();
    }

    // A disabled button beside its enabled look: a disabled text that reads,
    // fainter than when enabled and told apart from it by its ink or fill.
    static testsupport::SInkReadout ExpectLooksDisabled(QWidget* window, QPushButton* button,
                                                        const std::vector<QWidget*>& locks)
    {
        const std::string what = button->text().toStdString();
        EXPECT_FALSE(button->isEnabled()) << what;
        const testsupport::SInkReadout disabled = testsupport::ReadButtonText(window, button).value();
        for (QWidget* lock : locks)
            lock->setEnabled(true);
        const testsupport::SInkReadout enabled = testsupport::ReadButtonText(window, button).value();
        for (QWidget* lock : locks)
            lock->setEnabled(false);
        const auto looks = [](const testsupport::SInkReadout& ink) {
            return ink.ink.name().toStdString() + " on " + ink.background.name().toStdString() + " (" +
                   QString::number(ink.contrast, 'f', 2).toStdString() + ")";
        };
        EXPECT_GE(disabled.contrast, kMinimumDisabledTextContrast) << what << ": " << looks(disabled);
        EXPECT_LT(disabled.contrast, enabled.contrast)
            << what << ": disabled " << looks(disabled) << ", enabled " << looks(enabled);
        EXPECT_TRUE(ContrastRatio(enabled.background, disabled.background) >= 1.3 ||
                    ContrastRatio(enabled.ink, disabled.ink) >= 1.3)
            << what << ": disabled " << looks(disabled) << ", enabled " << looks(enabled);
        return disabled;
    }
};

}  // namespace

TEST_F(DisabledLooks, OptionsWindowButtonsAndSwitchesInEveryTheme)
{
    for (const testsupport::ThemeCase& theme : testsupport::EveryThemeCase()) {
        SCOPED_TRACE(theme.name);
        // The theme stored before the start: the accent buttons take it as they are built.
        WriteUserFile("stylecode.ini",
                      QString("[General]\nstylecode=%1\nstylecolor=%2\n").arg(theme.code).arg(theme.color).toLatin1());
        Construct();
        ASSERT_EQ(GetStyleState().m_iStyleColor, theme.color);
        Window()->show();
        bool seen = false;
        testsupport::AnswerNextModalWindowOf("HDROptionsWindow", "Abbrechen", [&](QWidget* top) {
            seen = true;
            auto* window = static_cast<HDROptionsWindow*>(top);
            // Nothing changed yet: "Übernehmen" is disabled beside the enabled "OK".
            const testsupport::SInkReadout ok = testsupport::ReadButtonText(window, window->m_pConfirmButton).value();
            const testsupport::SInkReadout apply =
                ExpectLooksDisabled(window, window->m_pApplyButton, {window->m_pApplyButton});
            EXPECT_LT(apply.contrast, ok.contrast) << "beside \"OK\" " << ok.ink.name().toStdString() << " on "
                                                   << ok.background.name().toStdString();

            // Locked as a whole, as a window is while it works.
            window->setEnabled(false);
            for (QPushButton* button : {window->m_pConfirmButton, window->m_pCancelButton, window->m_pApplyButton})
                ExpectLooksDisabled(window, button, {window, window->m_pApplyButton});
            int switches = 0;
            double faintestMark = 21.0;
            for (QCheckBox* check : window->findChildren<QCheckBox*>()) {
                if (!check->isVisibleTo(window))
                    continue;
                ++switches;
                const double mark = testsupport::CheckMarkContrast(window, check);
                faintestMark = std::min(faintestMark, mark);
                EXPECT_GE(mark, kMinimumDisabledTextContrast) << check->text().toStdString() << ": checked looks like unchecked";
            }
            EXPECT_GE(switches, 2);
            window->setEnabled(true);
            std::cout << theme.name << ": \"Übernehmen\" disabled " << QString::number(apply.contrast, 'f', 2).toStdString()
                      << " beside \"OK\" " << QString::number(ok.contrast, 'f', 2).toStdString()
                      << ", locked switches' faintest mark " << QString::number(faintestMark, 'f', 2).toStdString()
                      << std::endl;
        });
        Window()->propertiesAct->trigger();
        EXPECT_TRUE(seen);
    }
}
