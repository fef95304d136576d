// The welcome, About and tone-mapping style windows: the "ShowAlways" switch
// and its file, the About texts and box widths, the recorded preset.

#include "engine/engine_init.h"
#include "gui/windows/about_window.h"
#include "gui/windows/tm_style_window.h"
#include "gui/windows/welcome_window.h"
#include "tests/support/test_support.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// Replaces a single text of the About window, so that the homepage token occurs in two spellings:
// all lower case inside a link and mixed case in plain text.
class LowerCaseHomepageTranslator : public QTranslator
{
public:
    // No translation file is loaded, and a QTranslator without one reports itself as empty.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "HDRAboutWindow") == 0 && qstrcmp(source, "NEUTRAL About copyright text & links") == 0)
            return "<a href=\"https://www.code_homepageurl.com\">Home</a> CODE_HomepageUrl";
        // A null string tells Qt that there is no translation here, so all other texts keep their
        // source.
        return {};
    }
};


// The path ends in a slash because the file name is appended to it directly.
QString WelcomeFolder()
{
    const QString folder = testsupport::tempDir() + "/welcome/";
    QDir().mkpath(folder);
    return folder;
}

}  // namespace

TEST(WelcomeWindow, ShowAlwaysLivesInWelcomeIni)
{
    const QString folder = WelcomeFolder();
    // Without the file the box must start checked; one left by an earlier run could say otherwise.
    QFile::remove(folder + "welcome.ini");
    {
        HDRWelcomeWindow window("<p>Hallo</p>", folder, true, nullptr);
        EXPECT_TRUE(window.ShowAlwaysCheckBox()->isChecked());
        // The main window's own key stays.
        QSettings(folder + "welcome.ini", QSettings::IniFormat).setValue("Hash", "abc");
        // The click alone writes the file. "Hash", set from outside a moment before, must survive
        // that write.
        window.ShowAlwaysCheckBox()->click();
        EXPECT_FALSE(window.IsShowAlwaysChecked());
    }
    QSettings written(folder + "welcome.ini", QSettings::IniFormat);
    EXPECT_EQ(written.value("ShowAlways").toString(), "false");
    EXPECT_EQ(written.value("Hash").toString(), "abc");

    // The constructor prints the value it has read, so the capture has to enclose just this
    // construction.
    testing::internal::CaptureStdout();
    HDRWelcomeWindow next("<p>Hallo</p>", folder, true, nullptr);
    const QString log = QString::fromStdString(testing::internal::GetCapturedStdout());
    EXPECT_TRUE(log.contains("WelcomeShowAlways 0")) << log.toStdString();
    EXPECT_FALSE(next.IsShowAlwaysChecked());

    next.ResetShowAlways();
    EXPECT_TRUE(next.IsShowAlwaysChecked());
    EXPECT_EQ(QSettings(folder + "welcome.ini", QSettings::IniFormat).value("ShowAlways").toString(), "true");

    // The third argument decides whether the box is shown. The window itself is shown first,
    // because a child of a hidden window is never visible in Qt.
    HDRWelcomeWindow hidden("", folder, false, nullptr);
    hidden.show();
    EXPECT_FALSE(hidden.ShowAlwaysCheckBox()->isVisible());
}

TEST(AboutWindow, HomepageTokenIsReplacedInAnyCase)
{
    MP_Init("", 2, 1920, 1080);
    LowerCaseHomepageTranslator translator;
    // Installed before the window asks for its texts and removed once the address is set, as the
    // translator lives on this test's stack.
    QCoreApplication::installTranslator(&translator);
    HDRAboutWindow window(nullptr);
    window.SetHomepageUrl("example");
    QCoreApplication::removeTranslator(&translator);
    const QString html = window.VersionBrowser()->toHtml();
    EXPECT_TRUE(html.contains("https://www.example.com")) << html.toStdString();
    // No spelling of the token may remain, neither in the link nor in the text.
    EXPECT_FALSE(html.contains("homepageurl", Qt::CaseInsensitive)) << html.toStdString();
}

TEST(AboutWindow, BoxesWidenWithTheScreen)
{
    for (const auto& [screen, width] : {std::pair{1920, 730}, std::pair{2560, 780}, std::pair{3840, 1030}}) {
        MP_Init("", 2, screen, 1080);
        HDRAboutWindow window(nullptr);
        const QList<QGroupBox*> boxes = window.findChildren<QGroupBox*>();
        ASSERT_EQ(boxes.size(), 3);
        for (QGroupBox* box : boxes)
            EXPECT_EQ(box->width(), width) << screen;
    }
    // Puts the usual screen width back after the loop ended at 3840.
    MP_Init("", 2, 1920, 1080);
}

TEST(TMStyleWindow, RecordsTheClickedPresetUntilTheNextShow)
{
    MP_Init("", 2, 1920, 1080);
    HDRTMStyleWindow window(nullptr);
    // -1 means that no preset was chosen. A click stores the preset's index and closes the window,
    // and the next show() sets -1 again, so the choice has to be read before the window is
    // reopened.
    EXPECT_EQ(window.m_iChosenPreset, -1);
    window.show();
    window.PresetButton(3)->click();
    EXPECT_EQ(window.m_iChosenPreset, 3);
    EXPECT_FALSE(window.isVisible());
    window.show();
    EXPECT_EQ(window.m_iChosenPreset, -1);
    window.close();
}

