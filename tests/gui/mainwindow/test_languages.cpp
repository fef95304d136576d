// The windows in English and in French: with the shipped translation
// installed, no text the user sees is German or reads like a key (a widget
// name, a "Tooltip ..." key, a caption with a doubled colon). Walks the main
// window with a photo, the zoom panel and the expert page of the
// post-processing dock, the presets dock, the video dock with a clip made by
// ffmpeg, both tabs of the options window, the shortcut page and the
// statistics window.

#include "tests/gui/mainwindow/main_window_fixture.h"

#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/docks/video/video_dock.h"
#include "gui/docks/zoom/zoom_panel.h"
#include "gui/mainwindow/engine_flag_scope.h"
#include "gui/options/options_window.h"
#include "gui/windows/shortcut_window.h"
#include "gui/windows/statistic_window.h"
#include "tests/support/modal_box_answerer.h"
#include "tests/support/visible_texts.h"
#include "tests/video/video_test_support.h"

#include <FreeImage.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTranslator>

namespace {

// Words a half-translated window shows most often; none is English or French.
const char* const kGermanWords[] = {
    "Breite", "Höhe", "Speichern", "speichern", "Einstellungen", "Abbrechen", "Bild", "Bilder", "Belichtungsreihe",
    "Voreinstellung", "Voreinstellungen", "Datei", "öffnen", "laden", "einladen", "schließen", "Löschen",
    "löschen", "Ansicht", "Bearbeiten", "Fenster", "Qualität", "zurücksetzen", "Sprache", "Vorschau", "Statistik",
    "Hilfe", "Beenden", "niedrig", "hoch", "keine", "aktivieren", "Schärfe", "Helligkeit", "Ergebnis",
    "Einzelbilder", "Projekte", "Projekt", "Berechnung", "Kompression", "verfügbar", "Ja", "Nein"};

// Compiled once, on first use. The search is case-sensitive and finds a pattern anywhere in the
// text unless it is anchored: "Title" counts only at the end after a space, "Tooltip" only at the
// start. A widget name such as m_pFinishModeButton is caught, but so is a bare language code like
// en_GB, because letters, an underscore and two capitals look like a key.
const QRegularExpression& keyLike()
{
    static const QRegularExpression pattern(
        "\\bm_p[A-Z]\\w+|^[Tt]ooltip |::|\\bSR[a-z]* |\\bSR[a-z]+\\d|KEY_|\\b[A-Za-z]+_[A-Z]{2,}| Title$|"
        "\\bStatistic Exit\\b|\\[\\w+\\]\\w+");
    return pattern;
}

void writePhoto(const QString& path)
{
    FIBITMAP* bitmap = FreeImage_Allocate(320, 200, 24);
    for (unsigned y = 0; y < 200; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, static_cast<int>(y));
        for (unsigned x = 0; x < 320; ++x) {
            // The gradients use the full range: x = 319 gives 319 * 255 / 319 = 255, and likewise
            // y = 199. The FI_RGBA constants give each channel's place, which differs between
            // platforms.
            line[3 * x + FI_RGBA_RED] = static_cast<BYTE>(x * 255 / 319);
            line[3 * x + FI_RGBA_GREEN] = static_cast<BYTE>(y * 255 / 199);
            line[3 * x + FI_RGBA_BLUE] = 96;
        }
    }
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, bitmap, QFile::encodeName(path).constData()));
    FreeImage_Unload(bitmap);
}

}  // namespace

// The parameter is the language code, which is also part of the translation file's name.
class Languages : public MainWindowTest, public testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // If the file can't be loaded, the assertion ends the setup here, and the test is reported
        // as failed without its body running.
        ASSERT_TRUE(m_translator.load(QString(QUORVEL_PROGRAM_DIR) + "/translations/translation_" + GetParam() +
                                      ".qm"));
        // Must come before the test calls Construct(), as widgets look up their texts while they
        // are being built.
        QCoreApplication::installTranslator(&m_translator);
        // The shortcut page lists what the shipped shortcut file holds.
        QFile::copy(QString(QUORVEL_PROGRAM_DIR) + "/settings/shortcuts.ini", ProgramFolder() + "settings/shortcuts.ini");
        m_work = std::make_unique<QTemporaryDir>(testsupport::tempDir() + "/languages-XXXXXX");
        ASSERT_TRUE(m_work->isValid());
    }

    // gtest calls this even after a failed setup. Removing a translator that was never installed
    // is harmless, as Qt only returns false.
    void TearDown() override
    {
        testsupport::CancelModalBoxAnswers();
        QCoreApplication::removeTranslator(&m_translator);
        MainWindowTest::TearDown();
    }

    QString Work(const QString& name) const { return m_work->path() + "/" + name; }

    // Fails for every German word or key-like text the window shows.
    void ExpectTranslated(QWidget* top, const QString& stage)
    {
        // Lets pending events take effect first, so that the texts are read as they stand after
        // the last click or change.
        QApplication::processEvents();
        int checked = 0;
        for (const auto& [text, where] : testsupport::VisibleTexts(top)) {
            if (text.trimmed().isEmpty())
                continue;
            ++checked;
            for (const char* word : kGermanWords) {
                // The word must stand alone, so "Bild" isn't found inside "Bilder". The borders
                // are spelled out because \w covers only ASCII here: between a space and the ö of
                // "öffnen", \b would see no border and miss the word. Case counts, which is why
                // some words are listed twice.
                const QRegularExpression whole("(^|[^\\w])" + QRegularExpression::escape(QString::fromUtf8(word)) +
                                               "($|[^\\w])");
                EXPECT_FALSE(whole.match(text).hasMatch())
                    << GetParam() << ", " << stage.toStdString() << ": German \"" << word << "\" in "
                    << where.toStdString() << ": \"" << text.toStdString() << "\"";
            }
            // EXPECT rather than ASSERT, so that one run lists all the texts that fail.
            EXPECT_FALSE(keyLike().match(text).hasMatch()) << GetParam() << ", " << stage.toStdString()
                                                           << ": key-like text in " << where.toStdString()
                                                           << ": \"" << text.toStdString() << "\"";
        }
        // A window that yields no texts would otherwise pass without anything having been checked.
        EXPECT_GT(checked, 0) << stage.toStdString();
    }

private:
    // Qt keeps only a pointer to an installed translator, so the object has to live as long as it
    // is installed.
    QTranslator m_translator;
    // Created in SetUp and deleted with the fixture, so the photo and the clip stay on disk
    // through TearDown.
    std::unique_ptr<QTemporaryDir> m_work;
};

TEST_P(Languages, EveryWindowSpeaksTheChosenLanguage)
{
    Construct();
    HDRMainWindow* window = Window();
    window->resize(1600, 1000);
    window->show();

    writePhoto(Work("photo.png"));
    window->loadExposureLatitude({Work("photo.png")});
    window->m_pPresetsDockWidget->show();
    window->m_pPostProcessingDockWidget->show();
    // The dock is checked once in each mode, since only the texts of the page on display can be
    // seen.
    window->m_pPostProcessingDockWidget->m_pFinishModeButton->click();
    ExpectTranslated(window, "main window with a photo and the zoom panel");
    window->m_pPostProcessingDockWidget->m_pExpertModeButton->click();
    ExpectTranslated(window, "post-processing dock, expert page");

    // One second at 25 frames per second, so a clip of about 25 small frames, enough for the dock
    // to have a video to show.
    ASSERT_TRUE(videotest::RunFFmpeg({"-f", "lavfi", "-i", "testsrc2=size=320x180:rate=25", "-t", "1", "-c:v",
                                      "libx264", "-pix_fmt", "yuv420p", Work("clip.mp4")}));
    // Loading a video over a changed photo asks first; the question speaks
    // the language too.
    const CEngineFlagScope saveQuery(MP_UI_GetSaveQuery, MP_UI_SetSaveQuery, 1);
    window->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
    // The new output width is what turns the freshly loaded photo into a changed document. The
    // assertion after it makes sure of that before the test relies on the question.
    window->m_pPostProcessingDockWidget->zoomPanel()->m_pSRDestWidthSpinBox->setValue(500);
    ASSERT_TRUE(window->IsDocumentChangedSinceLoad());
    bool asked = false;
    // The button is looked up by its translated caption, from the same context as the window's own
    // texts, because the German "Ja" should no longer appear on it. The check runs inside the
    // callback, as the box exists only until it is answered.
    testsupport::AnswerNextModalWindowOf("QMessageBox", QCoreApplication::translate("HDRMainWindow", "Ja"),
                                         [this, &asked](QWidget* box) {
                                             asked = true;
                                             ExpectTranslated(box, "question before the video");
                                         });
    // Returns only after the question has been answered, so the answer has to be in place
    // beforehand.
    window->loadVideo(Work("clip.mp4"));
    ASSERT_TRUE(window->IsVideoLoaded());
    EXPECT_TRUE(asked);
    window->m_pVideoDock->show();
    ExpectTranslated(window->m_pVideoDock, "video dock with a clip");

    HDROptionsWindow* options = window->m_pOptionsWindow;
    options->show();
    // The search covers nested widgets too. The first tab widget found is taken as the one that
    // holds the window's pages.
    const QList<QTabWidget*> tabs = options->findChildren<QTabWidget*>();
    ASSERT_FALSE(tabs.isEmpty());
    // Each tab is brought to the front before its check, because the texts on a page behind it
    // aren't visible.
    for (int i = 0; i < tabs.first()->count(); ++i) {
        tabs.first()->setCurrentIndex(i);
        ExpectTranslated(options, QString("options window, tab %1").arg(i + 1));
    }
    options->hide();

    window->m_pShortcutWindow->show();
    ExpectTranslated(window->m_pShortcutWindow, "shortcut page");
    window->m_pShortcutWindow->hide();

    window->m_pStatisticWindow->show();
    ExpectTranslated(window->m_pStatisticWindow, "statistics window");
    window->m_pStatisticWindow->hide();
}

// The language code becomes the end of the test's name. gtest allows only letters, digits and
// underscores there, so en_GB works where en-GB would not.
INSTANTIATE_TEST_SUITE_P(EnglishAndFrench, Languages, testing::Values("en_GB", "fr_FR"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
