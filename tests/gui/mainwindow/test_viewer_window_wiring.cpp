// The main window's side of the viewer windows: a new project puts the
// panorama view back to its start view and the sequence player back to its
// reset values; the welcome window shows once a run at most; the About
// window names the software used in every language.

#include "gui/windows/about_window.h"
#include "gui/windows/panorama_view.h"
#include "gui/windows/sequence_player.h"
#include "gui/windows/welcome_window.h"
#include "tests/gui/mainwindow/main_window_fixture.h"
#include "model/exposure_series.h"

#include <FreeImage.h>
#include <QAction>
#include <QCoreApplication>
#include <QTextBrowser>
#include <QTranslator>
#include <QPushButton>
#include <gtest/gtest.h>

#include <array>

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class ViewerWindowWiringTest : public MainWindowTest
{
};

// State is moved before the reset and compared with fixed start values after it, so the test
// depends on those numbers staying as they are in the view and the player.
TEST_F(ViewerWindowWiringTest, NewProjectResetsPanoramaAndPlayer)
{
    Construct();
    auto* series = new CExposureSeries();
    FIBITMAP* bitmap = FreeImage_Allocate(64, 32, 24);
    // FreeImage reads these four bytes as an RGBQUAD, which on little-endian builds means blue 40,
    // green 90, red 160.
    FreeImage_FillBackground(bitmap, std::array<BYTE, 4>{40, 90, 160, 0}.data());
    SExp entry{UserFolder() + "IMG_0001.png", bitmap, -1.0f};
    ASSERT_TRUE(series->AddImage(entry));
    Window()->m_pExposureSeries = series;

    HDRPanoramaView* view = Window()->m_pPanoramaView;
    // 120 is the delta Qt reports for one notch of a common mouse wheel.
    view->wheelZoom(120);
    view->AutomaticButton()->click();
    // Called directly, so the test doesn't have to run the event loop.
    for (int i = 0; i < 5; ++i)
        view->calcView();
    // Without this, the check for a stopped view after the reset would also pass if the click had
    // done nothing.
    ASSERT_TRUE(view->IsAutomatic());
    CSequencePlayer* player = Window()->m_pSequencePlayer;
    player->m_State.SetSpeedRange(10);
    player->m_State.fPosition = 0.4f;

    ASSERT_TRUE(Window()->resetProject());
    EXPECT_FLOAT_EQ(view->Yaw(), -1.57f);
    EXPECT_FLOAT_EQ(view->Zoom(), 1.3f);
    EXPECT_FALSE(view->IsAutomatic());
    EXPECT_FALSE(view->AutomaticButton()->isChecked());
    EXPECT_FLOAT_EQ(player->m_State.fPosition, 0.0f);
    EXPECT_FLOAT_EQ(player->m_State.fSpeed, 0.0f);
    EXPECT_FLOAT_EQ(player->m_State.fSpeedMax, 500.0f);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(ViewerWindowWiringTest, WelcomeWindowShowsOnceARun)
{
    Construct();
    HDRWelcomeWindow* welcome = Window()->m_pWelcomeWindow;
    ASSERT_FALSE(welcome->isVisible());
    Window()->showWelcomeWindow();
    EXPECT_TRUE(welcome->isVisible());
    welcome->CloseButton()->click();
    EXPECT_FALSE(welcome->isVisible());
    // The window is hidden by now, so its staying hidden shows that this second call was ignored.
    Window()->showWelcomeWindow();
    EXPECT_FALSE(welcome->isVisible());
}

TEST_F(ViewerWindowWiringTest, AboutWindowNamesTheSoftwareUsedAndLinksTheHomepage)
{
    Construct();
    for (const char* locale : {"de_DE", "en_GB", "fr_FR"}) {
        QTranslator translator;
        // Stops here if the file is missing; otherwise the untranslated texts would be checked
        // under this locale's name.
        ASSERT_TRUE(translator.load(QString(QUORVEL_PROGRAM_DIR) + "/translations/translation_" + locale + ".qm"));
        QCoreApplication::installTranslator(&translator);
        // Built while the translator is installed, because the texts are read only after its
        // removal.
        HDRAboutWindow about(Window());
        about.SetHomepageUrl(Window()->GetHomepageUrl());
        QCoreApplication::removeTranslator(&translator);
        const QString licences = about.LicenseBrowser()->toPlainText();
        for (const char* name : {"Qt 6", "FreeImage", "FFmpeg", "zlib", "Silk", "CC-BY 2.5", "Mark James"})
            EXPECT_TRUE(licences.contains(name)) << locale << ": " << name;
        EXPECT_TRUE(about.CreditsBrowser()->toPlainText().contains("Mark James")) << locale;
        // HTML instead of plain text, so that a placeholder left inside a link's target is found
        // too.
        const QString version = about.VersionBrowser()->toHtml();
        EXPECT_FALSE(version.contains("CODE_HOMEPAGEURL", Qt::CaseInsensitive)) << locale;
        EXPECT_TRUE(version.contains("www." + Window()->GetHomepageUrl())) << locale;
        // With this set, QTextBrowser hands a clicked web link to the desktop instead of trying to
        // load it as its own document.
        EXPECT_TRUE(about.VersionBrowser()->openExternalLinks());
    }
}
