// The variant browser's runs on the whole window: the looks it computes are
// no edit of the document, and a variant the user keeps is one. (A later
// start while the browser is open goes through the program's application
// object: tests/app/test_start_into_windows.cpp.)

#include "tests/gui/mainwindow/main_window_fixture.h"

#include "engine/settings.h"
#include "gui/docks/postprocessing/effect_lists.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/docks/presets/preset_dialogs.h"
#include "gui/mainwindow/engine_flag_scope.h"
#include "gui/options/options_window.h"
#include "gui/windows/algorithm_browser.h"
#include "model/exposure.h"
#include "model/exposure_series.h"
#include "postprocessing/post_processing.h"
#include "tests/support/plain_photo_file.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

namespace {

class VariantBrowsers : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Two looks around the fixture's plain preset, in the dock's order:
        // a solarised first tile (highlighted after a load) and a black and
        // white last one. The film types come from the program's catalogue.
        const QString shipped = QUORVEL_PROGRAM_DIR "/settings/";
        const QString settings = ProgramFolder() + "settings/";
        ASSERT_TRUE(QFile::copy(shipped + "quorvelpp_v2_surreal_09.ini", settings + "quorvelpp_v2_a_solarised.ini"));
        ASSERT_TRUE(QFile::copy(shipped + "quorvelpp_v2_monochrome_01.ini", settings + "quorvelpp_v2_z_mono.ini"));
        ASSERT_TRUE(QFile::copy(shipped + "filmtypes_quorvel.xml", settings + "filmtypes_quorvel.xml"));
        WritePlainPhoto(File("coffee.png"), FIF_PNG);
        WritePlainPhoto(File("rocket.png"), FIF_PNG);
        Construct(File("coffee.png"));
        // Shown, as the real window: its docks compute the picture again.
        Window()->show();
        QTest::qWait(50);
        ASSERT_EQ(LoadedPath(), File("coffee.png"));
    }

    void TearDown() override
    {
        PresetDialogs().runModal = nullptr;
        testsupport::CancelModalBoxAnswers();
        MainWindowTest::TearDown();
    }

    QString File(const QString& name) const { return ProgramFolder() + name; }
    QString LoadedPath() const
    {
        CExposureSeries* series = Window()->m_pExposureSeries;
        return series && series->GetExposureCount() > 0 ? series->GetExposure(0)->GetFilePath() : QString();
    }

    // A second start with `path`; the discard question it asks, if any, is
    // answered by "Nein" (the document stays) and returned.
    QString SecondStart(const QString& path)
    {
        const CEngineFlagScope saveQuery(MP_UI_GetSaveQuery, MP_UI_SetSaveQuery, 1);
        QCheckBox* asking = Window()->m_pOptionsWindow->m_pAutoSafeBoxCheckBox;
        asking->setChecked(true);
        const auto unchecked = qScopeGuard([asking] { asking->setChecked(false); });
        QString question;
        testsupport::AnswerNextModalWindowOf("QMessageBox", "Nein", [&question](QWidget* box) {
            question = static_cast<QMessageBox*>(box)->informativeText();
        });
        Window()->receiveMessage(path);
        testsupport::CancelModalBoxAnswers();
        return question;
    }

    // The browser's runs: `onBrowser` in place of the user; other boxes
    // (the optimiser's question) run for real.
    void AnswerBrowser(std::function<void(HDRAlgorithmBrowser&)> onBrowser)
    {
        PresetDialogs().runModal = [this, onBrowser](QDialog& dialog) {
            if (&dialog != Window()->m_pAlgorithmBrowser)
                return dialog.exec();
            ++m_browserRuns;
            onBrowser(*Window()->m_pAlgorithmBrowser);
            return int(QDialog::Rejected);
        };
    }

    int m_browserRuns = 0;
};

const QString kBrowserRunDiscardQuestion = "Wollen Sie Ihre aktuellen Bearbeitungsstand verwerfen?";

// The film-type, layer-mode and optimisation browsers change the chain in
// place: a variant kept there is an edit, as the same change by hand is, and
// a second start asks before it replaces the photo; a browser closed without
// a choice leaves the photo untouched.
TEST_F(VariantBrowsers, AVariantKeptInAnyBrowserIsAnEdit)
{
    HDRPostProcessingDockWidget* dock = Window()->m_pPostProcessingDockWidget;
    struct Case {
        const char* name;
        std::function<void()> run;
    };
    const Case browsers[] = {
        {"film types", [dock] { dock->filmTypeTypBrowserButtonClicked(); }},
        {"layer modes",
         [dock] {
             dock->m_pStackList->setCurrentRow(0);
             dock->layermodeTypBrowserButtonClicked();
         }},
        {"optimisation types",
         [dock] {
             // The optimiser asks to switch its tonal value and clarity on
             // while one of them is off; "Ja" switches them on for good.
             if (!dock->m_aOptimizerTrends[1].pButton->isChecked() || !dock->m_aOptimizerTrends[2].pButton->isChecked())
                 testsupport::AnswerNextModalWindowOf("QMessageBox", "Ja");
             dock->optimizeTypBrowserButtonClicked();
         }},
    };
    for (const Case& browser : browsers) {
        SCOPED_TRACE(browser.name);
        const int runs = m_browserRuns;
        // Kept: the fourth entry.
        AnswerBrowser([](HDRAlgorithmBrowser& shown) { shown.m_iChosenImage = 3; });
        browser.run();
        ASSERT_EQ(m_browserRuns, runs + 1);
        EXPECT_EQ(SecondStart(File("rocket.png")).toStdString(), kBrowserRunDiscardQuestion.toStdString());
        EXPECT_EQ(LoadedPath(), File("coffee.png"));

        // A fresh photo.
        testsupport::AnswerNextModalWindowOf("QMessageBox", "Ja");
        Window()->receiveMessage(File("rocket.png"));
        testsupport::CancelModalBoxAnswers();
        ASSERT_EQ(LoadedPath(), File("rocket.png"));
        AnswerBrowser([](HDRAlgorithmBrowser&) {});
        browser.run();
        EXPECT_EQ(SecondStart(File("coffee.png")).toStdString(), "") << "closed without a choice";
        ASSERT_EQ(LoadedPath(), File("coffee.png"));
    }
}

}  // namespace
