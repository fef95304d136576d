// A later start whose file would replace what the user changed since the
// load: it asks first, in every language, whatever tool window is open and
// before that window closes, and "Nein" or Escape keeps the work and the
// window; a document only loaded, or only looked at (a section of a panel
// opened), goes unasked. A change no control reports (the wheel over the
// preview moving the enlargement's zoom) is asked about all the same. A
// save's compare window is closed by a later start like the other tool
// windows. The program runs as a process; its hand moves the slider, turns
// the wheel, opens the windows and answers.

#include "tests/app/program_process.h"

#include <gtest/gtest.h>

namespace {

// Long enough for a start, a window or a load on a loaded machine.
constexpr int kLaterEditsWaitMs = 60000;
// Logged when the load of a start's file is over.
const QString kLaterEditsLoadOver = "HDRMainWindow::LoadFromArgument() -> InterpretReceivedMessage: ";
// Logged when a road finds the document changed since its load.
const QString kLaterEditsChanged = "HDRMainWindow -> The document changed since its load: ";

struct SLaterEditsLanguage {
    const char* locale;
    const char* warning;  // the question's headline
    const char* yes;
};

const SLaterEditsLanguage kLaterEditsLanguages[] = {
    {"de_DE.UTF-8", "Warnung", "Ja"},
    {"en_GB.UTF-8", "Warning", "Yes"},
    {"fr_FR.UTF-8", "Avertissement", "Oui"},
};

// The first instance with coffee.png loaded and its hand in it, in a fresh
// home (the first start keeps its language there); rocket.png waits beside it
// for the later starts.
class LaterStartEdits : public testing::Test
{
protected:
    bool StartFirst(const char* locale, bool freedMemoryFaults = false)
    {
        m_first.reset();
        m_env = std::make_unique<ProgramEnvironment>();
        m_env->set("LC_ALL", locale);
        if (!WriteStartPicture(Coffee(), QColor(120, 80, 40)) || !WriteStartPicture(Rocket(), QColor(30, 60, 140)))
            return false;
        // Large blocks go back to the system when freed, so that drawing
        // from freed memory faults instead of showing stale bytes.
        if (freedMemoryFaults)
            m_env->set("GLIBC_TUNABLES", "glibc.malloc.mmap_threshold=131072");
        m_env->set("LD_PRELOAD", kBoxHand);
        m_first = std::make_unique<RunningProgram>(kProgram, QStringList{Coffee()}, *m_env);
        m_env->unset("LD_PRELOAD");
        m_env->unset("GLIBC_TUNABLES");
        return m_first->waitForOutput(kLaterEditsLoadOver, 1, kLaterEditsWaitMs);
    }

    // A later start with the file; its exit code.
    int Later(const QString& path) { return RunToEnd(kProgram, {path}, *m_env).exitCode; }
    int Loads(const QString& path) const { return int(m_first->output().count("Load: " + path + "\n")); }
    bool Sees(const QString& text, int times = 1) { return m_first->waitForOutput(text, times, kLaterEditsWaitMs); }
    std::string Output() const { return m_first->output().toStdString(); }

    QString Coffee() const { return m_env->root() + "/coffee.png"; }
    QString Rocket() const { return m_env->root() + "/rocket.png"; }

    // Declared first: the program ends before its home goes.
    std::unique_ptr<ProgramEnvironment> m_env;
    std::unique_ptr<RunningProgram> m_first;
};

TEST_F(LaterStartEdits, OneSliderStepIsAskedAboutAndNoOrEscapeKeepsItInEveryLanguage)
{
    for (const SLaterEditsLanguage& language : kLaterEditsLanguages) {
        SCOPED_TRACE(language.locale);
        ASSERT_TRUE(StartFirst(language.locale)) << Output();
        const QString shown = QString("BoxHand shown: Quorvel|") + language.warning + "\n";
        const QString closed = QString("BoxHand closed: ") + language.warning + "\n";

        // Opening a section of the enlargement panel changes nothing: the
        // untouched picture goes unasked.
        m_first->tell("press +");
        ASSERT_TRUE(Sees("BoxHand pressed: + ")) << Output();
        EXPECT_EQ(Later(Rocket()), 0);
        ASSERT_TRUE(Sees(kLaterEditsLoadOver, 2)) << Output();
        EXPECT_EQ(Loads(Rocket()), 1) << Output();
        EXPECT_FALSE(m_first->output().contains("BoxHand shown: ")) << Output();

        // One step of the enlargement's zoom is the user's work.
        m_first->tell("step Zoom");
        ASSERT_TRUE(Sees("BoxHand stepped: Zoom\n")) << Output();
        int asked = 0;
        for (const char* key : {"escape", "return"}) {
            SCOPED_TRACE(key);
            EXPECT_EQ(Later(Coffee()), 0);
            ASSERT_TRUE(Sees(shown, ++asked)) << Output();
            m_first->tell(key);
            ASSERT_TRUE(Sees(closed, asked)) << Output();
            ASSERT_TRUE(Sees(kLaterEditsLoadOver, 2 + asked)) << Output();
        }
        // Kept: only the first start loaded coffee.png.
        EXPECT_EQ(Loads(Coffee()), 1) << Output();
        EXPECT_TRUE(m_first->output().contains(kLaterEditsChanged)) << Output();

        // "Ja" lets the work go; what it loads is untouched and goes unasked.
        EXPECT_EQ(Later(Coffee()), 0);
        ASSERT_TRUE(Sees(shown, ++asked)) << Output();
        m_first->tell(QString("press ") + language.yes);
        ASSERT_TRUE(Sees("Load: " + Coffee() + "\n", 2)) << Output();
        ASSERT_TRUE(Sees(kLaterEditsLoadOver, 2 + asked)) << Output();
        EXPECT_EQ(Later(Rocket()), 0);
        ASSERT_TRUE(Sees("Load: " + Rocket() + "\n", 2)) << Output();
        EXPECT_EQ(m_first->output().count(shown), asked) << Output();
        EXPECT_FALSE(m_first->endsWithin(0)) << Output();
    }
}

// The question comes before any window a later start closes; the answer
// "Nein" keeps the work and the window, whichever was open. The image
// browser takes the document itself: it asks before it opens, by the same
// judgement.
TEST_F(LaterStartEdits, TheWorkIsAskedAboutWhicheverToolWindowIsOpen)
{
    ASSERT_TRUE(StartFirst("de_DE.UTF-8")) << Output();
    m_first->tell("step Zoom");
    ASSERT_TRUE(Sees("BoxHand stepped: Zoom\n")) << Output();

    const struct {
        const char* command;
        const char* window;
    } windows[] = {
        {"Panorama-Betrachter", "HDRPanoramaView"}, {"Einstellungen...", "HDROptionsWindow"},
        {"Statistik", "HDRStatisticWindow"},         {"Benchmark", "HDRBenchmarkWindow"},
    };
    const QString shown = "BoxHand shown: Quorvel|Warnung\n";
    const QString closed = "BoxHand closed: Warnung\n";
    int asked = 0;
    for (const auto& open : windows) {
        SCOPED_TRACE(open.window);
        const QString windowClosed = QString("BoxHand window closed: ") + open.window + "\n";
        m_first->tell(QString("trigger ") + open.command);
        ASSERT_TRUE(Sees(QString("BoxHand window shown: ") + open.window + "\n")) << Output();
        EXPECT_EQ(Later(Rocket()), 0);
        ASSERT_TRUE(Sees(shown, ++asked)) << Output();
        EXPECT_FALSE(m_first->output().contains(windowClosed)) << Output();
        m_first->tell("escape");
        ASSERT_TRUE(Sees(closed, asked)) << Output();
        // Kept open: the user closes it.
        ASSERT_TRUE(Sees(kLaterEditsLoadOver, 1 + asked)) << Output();
        EXPECT_FALSE(m_first->output().contains(windowClosed)) << Output();
        m_first->tell("escape");
        ASSERT_TRUE(Sees(windowClosed)) << Output();
    }

    // The image browser would take the picture: "Nein" keeps it, and the
    // browser stays shut.
    m_first->tell("trigger Bilddaten-Browser...");
    ASSERT_TRUE(Sees(shown, ++asked)) << Output();
    m_first->tell("escape");
    ASSERT_TRUE(Sees(closed, asked)) << Output();
    // Still the user's work: the next start asks again.
    EXPECT_EQ(Later(Rocket()), 0);
    ASSERT_TRUE(Sees(shown, ++asked)) << Output();
    m_first->tell("escape");
    ASSERT_TRUE(Sees(closed, asked)) << Output();
    ASSERT_TRUE(Sees(kLaterEditsLoadOver, 1 + 5)) << Output();

    EXPECT_EQ(Loads(Rocket()), 0) << Output();
    EXPECT_FALSE(m_first->output().contains("BoxHand window shown: HDRBatchWindow")) << Output();
    EXPECT_FALSE(m_first->endsWithin(0)) << Output();
}

// Two wheel notches over the preview move the enlargement's zoom with it:
// a later start asks, and Escape keeps the picture.
TEST_F(LaterStartEdits, TheWheelOverThePreviewIsAskedAbout)
{
    ASSERT_TRUE(StartFirst("de_DE.UTF-8")) << Output();
    m_first->tell("wheel 2 _QPreviewLabel");
    ASSERT_TRUE(Sees("BoxHand wheeled: _QPreviewLabel\n")) << Output();
    const QString shown = "BoxHand shown: Quorvel|Warnung\n";
    EXPECT_EQ(Later(Rocket()), 0);
    ASSERT_TRUE(Sees(shown)) << Output();
    m_first->tell("escape");
    ASSERT_TRUE(Sees("BoxHand closed: Warnung\n")) << Output();
    ASSERT_TRUE(Sees(kLaterEditsLoadOver, 2)) << Output();
    EXPECT_EQ(Loads(Rocket()), 0) << Output();
    EXPECT_TRUE(m_first->output().contains(kLaterEditsChanged)) << Output();
    EXPECT_FALSE(m_first->endsWithin(0)) << Output();
}

// "Videoframe speichern..." shows the enlargement in the compare window
// before it asks for a file: a later start closes it, loads its file, and
// the save goes no further (no file dialog for the picture that went).
TEST_F(LaterStartEdits, ALaterStartClosesTheCompareWindowOfASave)
{
    ASSERT_TRUE(StartFirst("de_DE.UTF-8", true)) << Output();
    m_first->tell("trigger Videoframe speichern...");
    ASSERT_TRUE(Sees("BoxHand window shown: CSRCompareWindow\n")) << Output();

    EXPECT_EQ(Later(Rocket()), 0);
    EXPECT_TRUE(Sees("BoxHand window closed: CSRCompareWindow\n")) << Output();
    EXPECT_TRUE(Sees("Load: " + Rocket() + "\n")) << Output();
    ASSERT_TRUE(Sees(kLaterEditsLoadOver, 2)) << Output();

    // The next command runs, and nothing else opened meanwhile.
    m_first->tell("trigger Panorama-Betrachter");
    EXPECT_TRUE(Sees("BoxHand window shown: HDRPanoramaView\n")) << Output();
    EXPECT_EQ(m_first->output().count("BoxHand window shown: "), 2) << Output();
    EXPECT_FALSE(m_first->output().contains("BoxHand shown: ")) << Output();
    EXPECT_FALSE(m_first->endsWithin(0)) << Output();
}

}  // namespace
