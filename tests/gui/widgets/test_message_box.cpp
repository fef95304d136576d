// The message box and the box functions: the no button always exists and
// answers Escape; the yes button exists only with a yes text; questions and
// notices can be switched off by the options; buttons grow on large screens.

#include "gui/widgets/message_box.h"
#include "tests/gui/widgets/slider_test_helpers.h"
#include "tests/support/modal_box_answerer.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTranslator>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

TEST(MessageBox, WithoutYesTextOneNoButtonThatIsDefaultAndEscape)
{
    HDRMessageBox box(nullptr, QMessageBox::Information, "Titel", "Text", "", "Ok");
    ASSERT_EQ(box.buttons().size(), 1);
    QAbstractButton* only = box.buttons().first();
    EXPECT_EQ(only->text(), "Ok");
    EXPECT_EQ(box.buttonRole(only), QMessageBox::NoRole);
    EXPECT_EQ(box.defaultButton(), only);
    EXPECT_EQ(box.escapeButton(), only);
    EXPECT_EQ(box.yesButton(), nullptr);
    EXPECT_EQ(box.windowType(), Qt::Dialog);
    EXPECT_TRUE(box.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
    EXPECT_EQ(box.styleSheet(), "QPushButton{min-width:50px; min-height: 20px}");
    EXPECT_EQ(box.windowTitle(), "Titel");
    EXPECT_EQ(box.icon(), QMessageBox::Information);

    // Setting the yes button as default without one changes nothing.
    box.setYesDefault();
    EXPECT_EQ(box.defaultButton(), only);

    // The answer has to be armed first: exec() does not return until a button closes the box.
    testsupport::AnswerNextModalBox("Ok");
    box.exec();
    EXPECT_FALSE(box.isYes());
}

// Untitled boxes carry the program's name rather than the executable's; a
// title of their own stays.
TEST(MessageBox, UntitledBoxesCarryTheProgramsName)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QString(QUORVEL_PROGRAM_DIR) + "/translations/translation_en_GB.qm"));
    QCoreApplication::installTranslator(&english);
    GUI::NameUntitledMessageBoxes();
    // The second call must neither fail nor alter the titles checked below.
    GUI::NameUntitledMessageBoxes();  // twice is once

    HDRMessageBox untitled(nullptr, QMessageBox::Warning, QString(), "Text", QString(), "Ok");
    // A stock QMessageBox stands beside the two HDRMessageBox objects to show that the naming is
    // not tied to the derived class.
    QMessageBox plain;
    plain.setText("Text");
    HDRMessageBox titled(nullptr, QMessageBox::Warning, "Warnung", "Text", QString(), "Ok");
    // The casts give the braced list one element type; without them it mixes pointer types and the
    // loop does not compile.
    for (QMessageBox* box : {static_cast<QMessageBox*>(&untitled), &plain, static_cast<QMessageBox*>(&titled)}) {
        // show() returns at once, unlike exec(), so no answer needs arming here. The titles are
        // read after hide() and must still be in place then.
        box->show();
        box->hide();
    }
    EXPECT_EQ(untitled.windowTitle(), "Quorvel");
    EXPECT_EQ(plain.windowTitle(), "Quorvel");
    EXPECT_EQ(titled.windowTitle(), "Warnung");
    // The translator is application-wide; taken out so that later tests see untranslated texts
    // again.
    QCoreApplication::removeTranslator(&english);
}

TEST(MessageBox, TheAnswersOfAQuestion)
{
    struct SCase {
        const char* answer;  // empty: Escape
        bool yesDefault;
        bool yes;
    };
    // In both cases that end in no, the yes button is the default. A default only decides what
    // Enter would press, so neither the click on "Nein" nor Escape may turn into a yes.
    for (const SCase& c : {SCase{"Ja", false, true}, SCase{"Nein", true, false}, SCase{"", true, false}}) {
        SCOPED_TRACE(c.answer);
        HDRMessageBox box(nullptr, QMessageBox::Question, "Frage", "Wirklich?", "Ja", "Nein");
        ASSERT_EQ(box.buttons().size(), 2);
        EXPECT_EQ(box.buttonRole(box.yesButton()), QMessageBox::YesRole);
        EXPECT_EQ(box.buttonRole(box.noButton()), QMessageBox::NoRole);
        // A question starts with no as its default, so a yes by Enter needs an explicit
        // setYesDefault().
        EXPECT_EQ(box.defaultButton(), box.noButton());
        EXPECT_EQ(box.escapeButton(), box.noButton());
        if (c.yesDefault) {
            box.setYesDefault();
            EXPECT_EQ(box.defaultButton(), box.yesButton());
        }
        // Escape has no button text to look up, so the empty string picks the other helper.
        if (*c.answer)
            testsupport::AnswerNextModalBox(c.answer);
        else
            testsupport::EscapeNextModalBox();
        box.exec();
        EXPECT_EQ(box.isYes(), c.yes);
    }
}

namespace {

// Writes the options file the box functions read while no options window exists.
class OptionsFile
{
public:
    // The part of the key before the slash becomes the section of the INI file, the rest the
    // entry's name.
    OptionsFile(const char* key, bool value)
    {
        QDir().mkpath(folder());
        // A local object on purpose: its destructor writes pending changes to disk, so the file is
        // complete when the constructor returns and a box function can read it.
        QSettings settings(path(), QSettings::IniFormat);
        settings.setValue(key, value);
    }
    // Removes the file but leaves the folder, so the next object starts without old entries.
    ~OptionsFile() { QFile::remove(path()); }

private:
    static QString folder() { return QDir::homePath() + "/Quorvel 1"; }
    static QString path() { return folder() + "/options.ini"; }
};

// Runs the function with stdout redirected and gives back its non-empty lines: "a\n" becomes one
// entry, no output an empty list. Calls must not be nested, since googletest allows one stdout
// capture at a time.
QStringList capturedLines(const std::function<void()>& run)
{
    testing::internal::CaptureStdout();
    run();
    return QString::fromStdString(testing::internal::GetCapturedStdout()).split('\n', Qt::SkipEmptyParts);
}

}  // namespace

TEST(SecurityQuery, AskingSuppressingAndAnswering)
{
    slidertest::startEngine(1920);
    struct SCase {
        const char* name;
        bool bAsk;
        bool bSuppressible;
        bool optionOn;
        const char* answer;  // nullptr: no box expected; "": Escape
        bool expected;
        QStringList log;
    };
    // A question that is not asked or is suppressed counts as answered with yes, and only the
    // suppressed one leaves a log line. In the third row the option is off as well, yet the box
    // appears because bSuppressible is false.
    const SCase cases[] = {
        {"not asked", false, true, true, nullptr, true, {}},
        {"suppressed", true, true, false, nullptr, true, {"GUI::SecurityQuery() -> Security query suppressed."}},
        {"not suppressible, Escape", true, false, false, "", false, {}},
        {"option on, yes", true, true, true, "Ja", true, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one pass of the loop, so each case reads its own option value.
        OptionsFile options("automatics/m_pAutoSafeBoxCheckBox", c.optionOn);
        bool shown = false;
        auto inspect = [&shown](QWidget* box) {
            shown = true;
            EXPECT_EQ(box->windowTitle(), "Frage");
        };
        // The pointer is tested before it is dereferenced: nullptr arms nothing, text arms a
        // button, and an empty string arms Escape.
        if (c.answer && *c.answer)
            testsupport::AnswerNextModalBox(c.answer, inspect);
        else if (c.answer)
            testsupport::EscapeNextModalBox(inspect);
        // Starts as the opposite of the expected value, so the check below passes only if the call
        // really assigned its result.
        bool result = !c.expected;
        const QStringList log = capturedLines(
            [&] { result = GUI::SecurityQuery(nullptr, "Frage", "Wirklich?", "Ja", "Nein", c.bAsk, c.bSuppressible); });
        // Clears whatever is still armed, so that an answer left over from one case cannot close
        // the box of the next.
        testsupport::CancelModalBoxAnswers();
        EXPECT_EQ(result, c.expected);
        // Checks the box itself, not just the result: "not asked" and "option on, yes" both give
        // true, but only the latter may show one.
        EXPECT_EQ(shown, c.answer != nullptr);
        EXPECT_EQ(log, c.log);
    }
}

TEST(SecurityQuery, InformationIsSuppressedByItsOwnOption)
{
    slidertest::startEngine(1920);
    OptionsFile options("automatics/m_pAutoInfoBoxCheckBox", false);
    // No answer is armed, as the option being off must keep the box from opening at all.
    const QStringList log = capturedLines([] { GUI::Information(nullptr, "Hinweis", "Text", "Ok", true, true); });
    EXPECT_EQ(log, QStringList{"GUI::Information() -> Information suppressed."});
    // Not suppressible: shown all the same; not shown: nothing at all.
    bool shown = false;
    testsupport::AnswerNextModalBox("Ok", [&](QWidget*) { shown = true; });
    // The options file still switches notices off here; the last argument, false, overrides it.
    GUI::Information(nullptr, "Hinweis", "Text", "Ok", true, false);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(capturedLines([] { GUI::Information(nullptr, "Hinweis", "Text", "Ok", false, false); }).isEmpty());
}

TEST(SecurityQuery, ButtonSizesFollowTheKindOfBoxAndTheScreen)
{
    struct SCase {
        int screenWidth;
        bool question;
        QSize minimum;
    };
    // Questions get wider buttons than notices, 110 against 80 at 3840 and 80 against 50 at 1920,
    // while the height depends on the screen alone: 30 or 20.
    for (const SCase& c : {SCase{3840, true, {110, 30}}, SCase{1920, true, {80, 20}}, SCase{3840, false, {80, 30}},
                           SCase{1920, false, {50, 20}}}) {
        SCOPED_TRACE(c.screenWidth);
        SCOPED_TRACE(c.question);
        slidertest::startEngine(c.screenWidth);
        QSize smallest;
        auto inspect = [&smallest](QWidget* box) {
            for (QPushButton* button : box->findChildren<QPushButton*>()) {
                // A default QSize is invalid, so the first button is taken as it is. After that
                // boundedTo() keeps the smaller width and height separately: 120x30 and 110x34
                // give 110x30.
                smallest = smallest.isValid() ? smallest.boundedTo(button->size()) : button->size();
            }
        };
        if (c.question) {
            testsupport::AnswerNextModalBox("Nein", inspect);
            GUI::SecurityQuery(nullptr, "Frage", "?", "Ja", "Nein", true, false);
        } else {
            testsupport::AnswerNextModalBox("Ok", inspect);
            GUI::Information(nullptr, "Hinweis", "!", "Ok", true, false);
        }
        // A lower bound, since the style may add padding and frame to the minimum. With no button
        // found, the size stays at -1 by -1 and both checks fail.
        EXPECT_GE(smallest.width(), c.minimum.width());
        EXPECT_GE(smallest.height(), c.minimum.height());
    }
    slidertest::startEngine(1920);
}

TEST(SecurityQuery, SystemErrorShowsTheExceptionInACriticalBox)
{
    slidertest::startEngine(1920);
    // Copied out of the box while it is open, because the call below returns only after it has
    // been closed.
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    testsupport::AnswerNextModalBox("Ok", [&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        // Leaves only the lambda, not the test; the strings then stay empty and the checks at the
        // end fail too.
        ASSERT_TRUE(box);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
    });
    GUI::SystemError(std::runtime_error("disk full"));
    EXPECT_EQ(title, "Critical Error");
    EXPECT_EQ(text, "A system error has occurred: disk full");
    EXPECT_EQ(icon, QMessageBox::Critical);
}

// The theme's box rules reach a box with no style sheet above it when it
// shows, beneath its own sheet and without piling up; a box below a styled
// window, or with colours of its own, is left as it is. A change of the theme
// reaches a box that stays open.
TEST(MessageBox, BoxesWithoutASheetAboveTakeTheThemesRules)
{
    // grab() renders the box with its style sheets applied. Pixel (2, 2) lies near the corner,
    // away from text and buttons, and name() gives it as "#rrggbb".
    const auto drawnBackground = [](QMessageBox& box) { return box.grab().toImage().pixelColor(2, 2).name(); };
    // The leading space belongs to the rule: the sheets below are compared as whole strings.
    const QString first = " QMessageBox { background-color: #123456; }";
    GUI::SetBoxRulesOfTheTheme(first);

    HDRMessageBox plain(nullptr, QMessageBox::Information, "Titel", "Text", "", "Ok");
    plain.show();
    // The theme's rules come first, so that at equal weight the box's own later rules win.
    EXPECT_EQ(plain.styleSheet(), first + "QPushButton{min-width:50px; min-height: 20px}");
    EXPECT_EQ(drawnBackground(plain), "#123456");
    plain.hide();
    plain.show();
    // A second show must find the rules already there instead of putting them in front once more.
    EXPECT_EQ(plain.styleSheet(), first + "QPushButton{min-width:50px; min-height: 20px}");

    QWidget styledWindow;
    styledWindow.setStyleSheet("QMessageBox { background-color: #204020; }");
    // Declared after its parent, so it is destroyed first and the parent never tries to delete an
    // object on the stack.
    HDRMessageBox below(&styledWindow, QMessageBox::Information, "Titel", "Text", "", "Ok");
    below.show();
    EXPECT_EQ(below.styleSheet(), "QPushButton{min-width:50px; min-height: 20px}");
    EXPECT_EQ(drawnBackground(below), "#204020");

    QMessageBox coloured;
    coloured.setText("Text");
    coloured.setStyleSheet("QMessageBox { background-color: #654321; }");
    coloured.show();
    EXPECT_EQ(coloured.styleSheet(), "QMessageBox { background-color: #654321; }");
    EXPECT_EQ(drawnBackground(coloured), "#654321");

    const QString second = " QMessageBox { background-color: #fedcba; }";
    // "plain" is still open from its second show, so the new rules must reach it without another
    // one, replacing the first prefix rather than joining it.
    GUI::SetBoxRulesOfTheTheme(second);
    EXPECT_EQ(plain.styleSheet(), second + "QPushButton{min-width:50px; min-height: 20px}");
    EXPECT_EQ(drawnBackground(plain), "#fedcba");

    // Without rules a box keeps only its own sheet.
    GUI::SetBoxRulesOfTheTheme(QString());
    plain.hide();
    plain.show();
    EXPECT_EQ(plain.styleSheet(), "QPushButton{min-width:50px; min-height: 20px}");
}
