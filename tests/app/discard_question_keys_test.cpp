// The question before edited work is lost, answered from the keyboard: Return
// and Escape both keep the work ("Nein"), in every language; only the button
// "Ja" drops it. The program runs as a process; its hand edits the picture,
// quits and presses the keys.

#include "tests/app/program_process.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

constexpr int kDiscardKeysWaitMs = 60000;

struct SDiscardLanguage {
    const char* locale;
    const char* quit;     // the quit command
    const char* warning;  // the question's headline
    const char* yes;
};

const SDiscardLanguage kDiscardLanguages[] = {
    {"de_DE.UTF-8", "Beenden", "Warnung", "Ja"},
    {"en_GB.UTF-8", "Exit", "Warning", "Yes"},
    {"fr_FR.UTF-8", "Quitter", "Avertissement", "Oui"},
};

TEST(DiscardQuestionKeys, ReturnAndEscapeKeepTheWorkInEveryLanguage)
{
    for (const SDiscardLanguage& language : kDiscardLanguages) {
        SCOPED_TRACE(language.locale);
        ProgramEnvironment env;
        env.set("LC_ALL", language.locale);
        const QString photo = env.root() + "/chelsea.png";
        QImage picture(480, 320, QImage::Format_RGB888);
        picture.fill(QColor(90, 120, 60));
        QPainter(&picture).fillRect(60, 40, 200, 140, QColor(230, 200, 80));
        ASSERT_TRUE(picture.save(photo));

        env.set("LD_PRELOAD", kBoxHand);
        RunningProgram program(kProgram, {photo}, env);
        env.unset("LD_PRELOAD");
        ASSERT_TRUE(program.waitForOutput("InterpretReceivedMessage: ", 1, kDiscardKeysWaitMs))
            << program.output().toStdString();
        // An edit: one step of the enlargement's zoom in the post-processing
        // panel.
        program.tell("step Zoom");
        ASSERT_TRUE(program.waitForOutput("BoxHand stepped: Zoom\n", 1, kDiscardKeysWaitMs))
            << program.output().toStdString();

        const QString shown = QString("BoxHand shown: Quorvel|") + language.warning + "\n";
        const QString closed = QString("BoxHand closed: ") + language.warning + "\n";
        int asked = 0;
        for (const char* key : {"return", "escape"}) {
            SCOPED_TRACE(key);
            program.tell(QString("trigger ") + language.quit);
            ASSERT_TRUE(program.waitForOutput(shown, ++asked, kDiscardKeysWaitMs)) << program.output().toStdString();
            program.tell(key);
            ASSERT_TRUE(program.waitForOutput(closed, asked, kDiscardKeysWaitMs)) << program.output().toStdString();
        }
        // The work was kept: quitting asks once more, and "Ja" ends the program.
        program.tell(QString("trigger ") + language.quit);
        ASSERT_TRUE(program.waitForOutput(shown, ++asked, kDiscardKeysWaitMs)) << program.output().toStdString();
        program.tell(QString("press ") + language.yes);
        EXPECT_TRUE(program.endsWithin(kDiscardKeysWaitMs));
        EXPECT_EQ(program.exitCode(), 0) << program.output().toStdString();
    }
}

}  // namespace
