// Every window, dialog and box the program shows, walked in one theme per
// suite as a user meets it: the theme stored before the start, a photo
// loaded, each menu command, tool window, box and file dialog opened and
// drawn with the style sheets the program applies, then a video loaded into
// a window shown before it. Every enabled text must read at
// kMinimumTextContrast on what it is drawn on, measured on the drawn pixels,
// the texts the program paints itself among them (slider values, units and
// signs, words and names drawn on a picture hard for them); every disabled
// text at kMinimumDisabledTextContrast, drawn unlike its enabled look; every
// disabled button fainter than its own enabled look, and every disabled
// switch still showing whether it is on. Each suite prints the table of what
// it walked.

#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/support/drawn_contrast.h"
#include "tests/support/plain_photo_file.h"
#include "tests/support/text_readout.h"
#include "tests/video/video_test_support.h"

#include "app/critical_box.h"
#include "gui/batch/batch_window.h"
#include "gui/batch/benchmark_window.h"
#include "gui/docks/operator/preset_choosers.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/docks/zoom/zoom_panel.h"
#include "gui/mainwindow/style_tokens.h"
#include "gui/mainwindow/themed_question_box.h"
#include "gui/docks/video/video_dock.h"
#include "gui/options/options_window.h"
#include "gui/preview/image_preview.h"
#include "gui/preview/preview_label.h"
#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/file_names.h"
#include "gui/widgets/message_box.h"
#include "gui/windows/algorithm_browser.h"
#include "gui/windows/preset_combine_window.h"
#include "gui/windows/statistic_window.h"
#include "gui/windows/tm_style_window.h"
#include "gui/windows/welcome_window.h"
#include "video/movie_handling.h"
#include "video/movie_handling_host.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSpinBox>
#include <QPointer>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

#include <iostream>
#include <set>
#include <vector>

namespace {

using W = HDRMainWindow;

// Where the photo lies, among other files, so that the file dialogs list names.
QString PicturesFolder()
{
    return QDir::homePath() + "/Bilder/";
}

// A picture hard for light words: a bright orange, as a sunset or a cat's fur.
const QColor kOrange(238, 140, 40);

void WriteOrangePicture(const QString& path, int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(kOrange);
    ASSERT_TRUE(picture.save(path));
}

// What the program painted between two grabs of the same place: each row's
// changed stretch, with the rest of the row taken as that stretch's own
// background. Rows that did not change part the texts.
std::vector<testsupport::SInkReadout> PaintedTexts(const QImage& without, const QImage& with, const QRect& within)
{
    std::vector<testsupport::SInkReadout> readouts;
    const QRect area = within & with.rect();
    int top = -1;
    std::vector<std::pair<int, int>> stretches;
    const auto close = [&] {
        if (stretches.size() < 4) {
            stretches.clear();
            return;
        }
        int left = area.right(), right = area.left();
        for (const auto& [from, to] : stretches) {
            left = std::min(left, from);
            right = std::max(right, to);
        }
        QImage text(right - left + 1, int(stretches.size()), QImage::Format_RGB32);
        for (int y = 0; y < text.height(); ++y) {
            const auto [from, to] = stretches[size_t(y)];
            const QRgb background = testsupport::MostCommonColour(with, QRect(from, top + y, to - from + 1, 1));
            for (int x = 0; x < text.width(); ++x) {
                const int at = left + x;
                text.setPixel(x, y, at >= from && at <= to ? with.pixel(at, top + y) : background);
            }
        }
        readouts.push_back(testsupport::MeasureInks(text));
        stretches.clear();
    };
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int from = -1, to = -1;
        for (int x = area.left(); x <= area.right(); ++x) {
            if (without.pixel(x, y) != with.pixel(x, y)) {
                from = from < 0 ? x : from;
                to = x;
            }
        }
        if (from < 0) {
            close();
            continue;
        }
        if (stretches.empty())
            top = y;
        stretches.emplace_back(from, to);
    }
    close();
    return readouts;
}

// A sign's area with a margin of its own background around it: a dash may
// fill the row of its narrow label, and the row's background is then found
// beside it.
QImage Padded(const QImage& area)
{
    QImage padded(area.width() + 6, area.height(), QImage::Format_RGB32);
    padded.fill(testsupport::MostCommonColour(area, area.rect()));
    QPainter(&padded).drawImage(3, 0, area);
    return padded;
}

// One thing the user can open: how, and whether the main window changes
// with it (then it is read again afterwards).
struct SWalkRow {
    const char* what;
    std::function<void(W&)> open;
    bool windowChanges = false;
};

// A menu command, as the user picks it; a disabled one opens nothing.
SWalkRow menuRow(const char* what, QAction* W::*action, bool windowChanges = false)
{
    return {what, [action](W& w) { (w.*action)->trigger(); }, windowChanges};
}

// A tool window, shown as its command shows it.
template <typename T>
SWalkRow toolRow(const char* what, T* SWindowParts::*window)
{
    return {what, [window](W& w) {
                if (QWidget* shown = w.*window)
                    shown->show();
            }};
}

// Commands the walk leaves out: "Beenden" ends the program (its question is
// the discard question below), "Neutral Homepage" hands an address to the
// desktop, and the theme, font and font-size commands change the theme the
// walk stands in.
std::vector<SWalkRow> walkRows()
{
    return {
        menuRow("Datei > Video einladen...", &W::loadVideoAct),
        menuRow("Datei > Videoframe speichern...", &W::saveResultImageAct),
        menuRow("Datei > Video speichern...", &W::saveResultVideoAct),
        // Its dialog, also where no video is loaded to enable the command.
        {"Video speichern (Dialog)",
         [](W& w) {
             GUI::GetSaveFileNameNotSource(&w, W::tr("Video speichern"), PicturesFolder() + W::tr("Mein Video"),
                                           "*.mp4", "mp4", QString(), {});
         }},
        menuRow("Bearbeiten > Tonemapping/Post-Processing", &W::postProcessingAct, true),
        menuRow("Bearbeiten > Tonemapping/Post-Processing (zurück)", &W::postProcessingAct, true),
        menuRow("Bearbeiten > RAW-Entwicklung", &W::rawDevelopmentAct),
        menuRow("Ansicht > Histogramm", &W::showHistogramMenuAct, true),
        menuRow("Ansicht > Rahmenfarbe", &W::frameColorAct, true),
        menuRow("Ansicht > Styles > StyleSheet free", &W::styleSheetFreeAct),
        menuRow("Ansicht > Fenster zurücksetzen", &W::restoreDefaultWindowStateAct, true),
        menuRow("Extras > Einstellungen...", &W::propertiesAct),
        // The same window locked, as a window is while it works: its
        // switches still show whether they are on.
        {"Einstellungen (Fenster gesperrt)",
         [](W& w) {
             w.m_pOptionsWindow->setEnabled(false);
             w.propertiesAct->trigger();
             w.m_pOptionsWindow->setEnabled(true);
         }},
        menuRow("Information > Shortcut Window...", &W::shortcutAct),
        menuRow("Information > Updateprüfung", &W::updateCheckAct),
        menuRow("Information > Über dieses Programm...", &W::aboutAct),
        // The box a newer version on the server brings, with its link.
        {"Update-Information (neue Version)",
         [](W& w) {
             {
                 QSettings version(QDir::homePath() + "/Quorvel 1/versiondownload.ini", QSettings::IniFormat);
                 const QString prefix = "VERSION_NAME_NEUTRAL QUORVEL QUORVEL VERSION_NORMAL";
                 version.setValue(prefix + "_major", 9);
                 version.setValue(prefix + "_win_url", "https://example.org/quorvel");
             }
             w.SetInitDoneStamp(0.0);  // long ago: the stored copy counts
             w.getDownloadedVersionText();
         }},
        toolRow("Willkommen", &SWindowParts::m_pWelcomeWindow),
        toolRow("Tonemapping-Stile", &SWindowParts::m_pTMStyleWindow),
        toolRow("Korn", &SWindowParts::m_pGrainDefaultWindow),
        toolRow("Verlauf", &SWindowParts::m_pGradientWindow),
        toolRow("Statistik", &SWindowParts::m_pStatisticWindow),
        toolRow("Benchmark", &SWindowParts::m_pBenchmarkWindow),
        toolRow("Presets kombinieren", &SWindowParts::m_pPresetCombineWindow),
        toolRow("Stapelverarbeitung", &SWindowParts::m_pBatchWindow),
        // The boxes, through the paths every box of the program takes.
        {"Hinweis", [](W& w) { GUI::Information(&w, "Information", "Ein Hinweis für den Benutzer.", "Ok", true, false); }},
        {"Fehler", [](W& w) { GUI::CriticalMessage(&w, "Fehler", "Die Datei kann nicht gelesen werden.", "Ok", true); }},
        {"Fehler (jeder Thread)", [](W&) { ShowCriticalBox("Fehler", "Der Speicher reicht nicht aus."); }},
        {"Sicherheitsabfrage",
         [](W& w) { GUI::SecurityQuery(&w, "Frage", "Soll die Datei ersetzt werden?", "Ja", "Nein", true, false); }},
        {"Frage mit grünem und rotem Knopf",
         [](W&) {
             CThemedQuestionBox(QMessageBox::Question, "Bildsequenz stapeln", "Welche Art?",
                                {"Weiter", "Abbrechen", "Später"}, 90, 0, 1, 1)
                 .Ask();
         }},
        {"Videobearbeitung abbrechen?",
         [](W&) {
             CMovieHandling::Host()->Ask("Videobearbeitung", "Soll die Videobearbeitung wirklich abgebrochen werden?",
                                         "Ja", "Nein");
         }},
        {"Bearbeitung verwerfen?",
         [](W& w) {
             w.m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
             w.AskDiscardCurrentWork();
         }},
        // Last: it may drop the photo.
        menuRow("Datei > Startseite", &W::newProjectAct, true),
    };
}

// One line of the walk's table.
struct SWalkLine {
    QString row;
    QString window;
    int texts = 0;
    int disabled = 0;
    double faintest = 21.0;
    QString faintestWhat;
    double faintestDisabled = 21.0;
    QString faintestDisabledWhat;
    // Disabled push buttons read beside their enabled look: the strongest.
    int disabledButtons = 0;
    double strongestDisabledButton = 0.0;
    double itsEnabledLook = 0.0;
    QString strongestDisabledButtonWhat;
    // Disabled check boxes: the faintest mark between checked and unchecked.
    int disabledChecks = 0;
    double faintestMark = 21.0;
    QString faintestMarkWhat;
};

class ThemeWalk : public MainWindowTest
{
protected:
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&m_translator);
        testsupport::CancelModalBoxAnswers();
        GetStyleState() = SStyleState();
        MainWindowTest::TearDown();
    }

    void Walk(const testsupport::ThemeCase& theme)
    {
        m_theme = theme.name;
        // The shipped German texts, as the user reads them (the About page's links among them).
        ASSERT_TRUE(m_translator.load(QString(QUORVEL_PROGRAM_DIR) + "/translations/translation_de_DE.qm"));
        QCoreApplication::installTranslator(&m_translator);
        QFile::copy(QString(QUORVEL_PROGRAM_DIR) + "/settings/shortcuts.ini", ProgramFolder() + "settings/shortcuts.ini");
        WriteUserFile("stylecode.ini",
                      QString("[General]\nstylecode=%1\nstylecolor=%2\n").arg(theme.code).arg(theme.color).toLatin1());
        const QString pictures = PicturesFolder();
        QDir().mkpath(pictures);
        // The photo is orange: words drawn on it have a hard stand.
        WriteOrangePicture(pictures + "hafen.png", 320, 200);
        QDir().mkpath(pictures + "Urlaub");
        for (const char* other : {"alte stadt.png", "brücke.jpg", "notizen.txt", "hafen.mp4"}) {
            QFile file(pictures + QString::fromUtf8(other));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("x");
        }
        Construct(pictures + "hafen.png");
        Window()->show();
        QTest::qWait(50);
        ASSERT_EQ(GetStyleState().m_iStyleColor, theme.color);

        Read("Hauptfenster", Window());
        ExpectTheSuperResolutionButtonReads();
        ReadZoomSlider("Zoom: Wert, Einheit, Zeichen");
        ReadDisabledMenuEntry();
        ReadWordsOnThePicture(pictures);
        for (const SWalkRow& row : walkRows())
            Open(row);
        WalkAVideo();
        PrintTable();
    }

    // A start with a video: the window shows, then the video loads, the
    // window disabled while it is prepared. The panel and the video dock are
    // read while the window is disabled (as while a video is saved) and after.
    void WalkAVideo()
    {
        const QString clip = QDir::homePath() + "/Videos/clip.mp4";
        QDir().mkpath(QFileInfo(clip).path());
        ASSERT_FALSE(videotest::MakeClip(clip, {}, "25", "0.2", "128x72").isEmpty());
        Construct();
        Window()->show();
        QTest::qWait(20);
        // Read once, while the window is disabled for the load.
        bool readWhileLoading = false;
        QTimer watch;
        watch.setInterval(5);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            HDRZoomPanel* panel = Window()->m_pPostProcessingDockWidget->zoomPanel();
            if (readWhileLoading || Window()->isEnabled() || !panel->m_pSRZoomSlider->isVisibleTo(Window()))
                return;
            readWhileLoading = true;
            ReadZoomSlider("Video wird vorbereitet: Zoom");
        });
        watch.start();
        Window()->loadVideo(clip);
        watch.stop();
        ASSERT_TRUE(Window()->m_pVideoDock->isVisible()) << m_theme;
        QTest::qWait(50);
        EXPECT_TRUE(readWhileLoading) << m_theme << ": the panel never showed while the video was prepared";
        Read("Video geladen", Window());
        ReadZoomSlider("Video geladen: Zoom");
        ReadDisabledWindow("Video wird gespeichert (Fenster gesperrt)");
    }

    // The zoom slider of the enlargement panel: its value, unit and end
    // signs, measured on the drawn pixels (a sign's thin strokes included).
    // In a disabled window they are disabled texts.
    void ReadZoomSlider(const QString& row)
    {
        HDRSlider* slider = Window()->m_pPostProcessingDockWidget->zoomPanel()->m_pSRZoomSlider;
        ASSERT_TRUE(slider->isVisibleTo(Window())) << m_theme << " | " << row.toStdString();
        const QImage drawn = Window()->grab().toImage();
        const bool enabled = slider->isEnabled();
        SWalkLine line{row, "HDRSlider", 0, 0, 21.0, QString(), 21.0, QString()};
        const auto measure = [&](const QWidget* widget, const QRect& local, const QString& what) {
            const QRect rect(widget->mapTo(Window(), local.topLeft()), local.size());
            const testsupport::SInkReadout ink = testsupport::MeasureInks(Padded(drawn.copy(rect)));
            ++line.texts;
            line.disabled += enabled ? 0 : 1;
            double& faintest = enabled ? line.faintest : line.faintestDisabled;
            if (ink.contrast < faintest) {
                faintest = ink.contrast;
                (enabled ? line.faintestWhat : line.faintestDisabledWhat) = what;
            }
            EXPECT_GE(ink.contrast, enabled ? kMinimumTextContrast : kMinimumDisabledTextContrast)
                << m_theme << " | " << row.toStdString() << " | " << what.toStdString() << ": "
                << ink.ink.name().toStdString() << " on " << ink.background.name().toStdString();
        };
        const QSpinBox* value = slider->findChild<QSpinBox*>();
        ASSERT_TRUE(value);
        measure(value, value->rect().adjusted(3, 3, -3, -3), "Wert " + value->text());
        for (const QLabel* label : slider->findChildren<QLabel*>()) {
            if (label->isVisibleTo(Window()) && label->text() != slider->getTitle())
                measure(label, label->contentsRect(), "\"" + label->text() + "\"");
        }
        m_table.push_back(line);
    }

    // "Video speichern..." in the file menu, disabled without a video: a
    // text still, unlike the enabled entries.
    void ReadDisabledMenuEntry()
    {
        QAction* save = Window()->saveResultVideoAct;
        ASSERT_FALSE(save->isEnabled()) << m_theme;
        QMenu* menu = nullptr;
        for (QAction* entry : Window()->menuBar()->actions()) {
            if (entry->menu() && entry->menu()->actions().contains(save))
                menu = entry->menu();
        }
        ASSERT_TRUE(menu);
        menu->popup(Window()->mapToGlobal(QPoint(40, 40)));
        QTest::qWait(20);
        const auto readOut = [menu, save] {
            const QRect item = menu->actionGeometry(save);
            return testsupport::MeasureInks(menu->grab().toImage().copy(item.adjusted(30, 3, -3, -3)));
        };
        const testsupport::SInkReadout disabled = readOut();
        save->setEnabled(true);
        const testsupport::SInkReadout enabled = readOut();
        save->setEnabled(false);
        menu->close();
        EXPECT_GE(disabled.contrast, kMinimumDisabledTextContrast)
            << m_theme << ": " << disabled.ink.name().toStdString() << " on " << disabled.background.name().toStdString();
        ExpectUnlike("Datei > Video speichern... (gesperrt)", enabled, disabled);
        m_table.push_back({"Menü: gesperrter Eintrag", "QMenu", 1, 1, 21.0, QString(), disabled.contrast, save->text()});
    }

    // A disabled text is told apart from its enabled look by its ink or by
    // what it stands on.
    void ExpectUnlike(const QString& what, const testsupport::SInkReadout& enabled,
                      const testsupport::SInkReadout& disabled)
    {
        EXPECT_TRUE(ContrastRatio(enabled.background, disabled.background) >= 1.3 ||
                    ContrastRatio(enabled.ink, disabled.ink) >= 1.3)
            << m_theme << " | " << what.toStdString() << ": enabled " << enabled.ink.name().toStdString() << " on "
            << enabled.background.name().toStdString() << ", disabled " << disabled.ink.name().toStdString()
            << " on " << disabled.background.name().toStdString();
    }

    // The window disabled, as while a video is loaded or saved: every text it
    // shows is a disabled text, each unlike its enabled look.
    void ReadDisabledWindow(const QString& row)
    {
        const std::vector<testsupport::STextReadout> enabled = testsupport::ReadTexts(Window());
        Window()->setEnabled(false);
        const std::vector<testsupport::STextReadout> disabled = testsupport::ReadTexts(Window());
        SWalkLine line{row, "HDRMainWindow", 0, 0, 21.0, QString(), 21.0, QString()};
        ReadDisabledButtons(row, Window(), line);
        Window()->setEnabled(true);
        ASSERT_EQ(enabled.size(), disabled.size()) << m_theme;
        for (size_t i = 0; i < disabled.size(); ++i) {
            // Texts disabled already, and the menu bar, which the window leaves enabled.
            if (!enabled[i].area.enabled || disabled[i].area.enabled)
                continue;
            ++line.texts;
            ++line.disabled;
            const testsupport::SInkReadout& ink = disabled[i].ink;
            if (ink.contrast < line.faintestDisabled) {
                line.faintestDisabled = ink.contrast;
                line.faintestDisabledWhat = disabled[i].area.what;
            }
            EXPECT_GE(ink.contrast, kMinimumDisabledTextContrast)
                << m_theme << " | " << row.toStdString() << " | " << disabled[i].area.what.toStdString() << ": "
                << ink.ink.name().toStdString() << " on " << ink.background.name().toStdString();
            ExpectUnlike(row + " | " + disabled[i].area.what, enabled[i].ink, ink);
        }
        m_table.push_back(line);
    }

    // The widgets whose own switches keep `widget` disabled: itself and its
    // parents up to its window that were disabled.
    static std::vector<QWidget*> DisabledBy(QWidget* widget, QWidget* top)
    {
        std::vector<QWidget*> locks;
        for (QWidget* at = widget; at; at = at == top ? nullptr : at->parentWidget()) {
            if (at->testAttribute(Qt::WA_ForceDisabled))
                locks.push_back(at);
        }
        return locks;
    }

    // Every disabled push button with a text that the window shows, read
    // beside its own enabled look: a disabled text, fainter than the enabled
    // one and unlike it. Every disabled check box still shows whether it is
    // checked.
    void ReadDisabledButtons(const QString& row, QWidget* top, SWalkLine& line)
    {
        for (QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
            if (button->isEnabled() || !button->isVisibleTo(top) || button->window() != top)
                continue;
            const QString what = QString::fromLatin1(button->metaObject()->className()) + " \"" + button->text() + "\"";
            if (auto* check = qobject_cast<QCheckBox*>(button)) {
                const double mark = testsupport::CheckMarkContrast(top, check);
                ++line.disabledChecks;
                if (mark < line.faintestMark) {
                    line.faintestMark = mark;
                    line.faintestMarkWhat = what;
                }
                EXPECT_GE(mark, kMinimumDisabledTextContrast)
                    << m_theme << " | " << row.toStdString() << " | " << what.toStdString()
                    << ": checked looks like unchecked";
                continue;
            }
            if (!qobject_cast<QPushButton*>(button) || button->text().trimmed().isEmpty())
                continue;
            // A single sign counts with its declared colour where the texts are read.
            const std::optional<testsupport::SInkReadout> shown = testsupport::ReadButtonText(top, button);
            if (!shown || button->text().simplified().size() == 1)
                continue;
            const testsupport::SInkReadout disabled = *shown;
            const std::vector<QWidget*> locks = DisabledBy(button, top);
            for (QWidget* lock : locks)
                lock->setEnabled(true);
            const testsupport::SInkReadout enabled = testsupport::ReadButtonText(top, button).value();
            for (QWidget* lock : locks)
                lock->setEnabled(false);
            ++line.disabledButtons;
            if (disabled.contrast > line.strongestDisabledButton) {
                line.strongestDisabledButton = disabled.contrast;
                line.itsEnabledLook = enabled.contrast;
                line.strongestDisabledButtonWhat = what;
            }
            EXPECT_GE(disabled.contrast, kMinimumDisabledTextContrast)
                << m_theme << " | " << row.toStdString() << " | " << what.toStdString() << " (disabled): "
                << disabled.ink.name().toStdString() << " on " << disabled.background.name().toStdString();
            EXPECT_LT(disabled.contrast, enabled.contrast)
                << m_theme << " | " << row.toStdString() << " | " << what.toStdString() << ": disabled "
                << disabled.ink.name().toStdString() << " on " << disabled.background.name().toStdString()
                << " is no fainter than enabled " << enabled.ink.name().toStdString() << " on "
                << enabled.background.name().toStdString();
            ExpectUnlike(row + " | " + what, enabled, disabled);
        }
    }

    // Words the program draws on the picture, on a picture hard for them:
    // the progress of the previews being computed over the central
    // preview, and the variant browser's names on its tiles.
    void ReadWordsOnThePicture(const QString& pictures)
    {
        _QPreviewLabel* preview = Window()->GetImagePreview()->GetImageLabel();
        const QImage without = preview->grab().toImage();
        MP_UI_SetPreviewCreation(1);
        MP_UI_SetPreviewCreationProgress(0.98f);
        MP_UI_SetPreviewCreationTime(4000.0f);
        const QImage with = preview->grab().toImage();
        MP_UI_SetPreviewCreation(0);
        SWalkLine progress{"Vorschaubilder werden erzeugt (auf dem Bild)", "_QPreviewLabel", 0, 0, 21.0, QString(), 21.0, QString()};
        for (const testsupport::SInkReadout& ink : PaintedTexts(without, with, with.rect())) {
            ++progress.texts;
            if (ink.contrast < progress.faintest) {
                progress.faintest = ink.contrast;
                progress.faintestWhat = QString("Zeile %1").arg(progress.texts);
            }
            EXPECT_GE(ink.contrast, kMinimumTextContrast)
                << m_theme << " | progress line " << progress.texts << ": " << ink.ink.name().toStdString() << " on "
                << ink.background.name().toStdString();
        }
        EXPECT_GE(progress.texts, 1) << m_theme;
        m_table.push_back(progress);

        // The browser's tiles, filled as the variant buttons fill them.
        HDRAlgorithmBrowser* browser = Window()->GetAlgorithmBrowser();
        ASSERT_TRUE(browser);
        const QImage orange = QImage(pictures + "hafen.png").convertToFormat(QImage::Format_RGB888);
        ASSERT_FALSE(orange.isNull());
        constexpr int kTiles = 4;
        for (int i = 0; i < kTiles; ++i)
            browser->SetVariantImage(orange.constBits(), i, orange.width(), orange.height());
        browser->SetVariantCount(kTiles);
        browser->show();
        // The tiles grown to their full size, then the same frame with names.
        const auto frame = [browser](const QStringList& names, int frames) {
            browser->SetVariantNames(names);
            for (int i = 0; i < frames; ++i)
                browser->calcView();
            return browser->ViewLabel()->grab().toImage();
        };
        const QImage bare = frame({"", "", "", ""}, 60);
        const QImage named = frame({"Kodak Portra", "Fuji Velvia", "Ilford HP5", "Agfa Vista"}, 1);
        ASSERT_EQ(bare, frame({"", "", "", ""}, 1)) << m_theme << ": the tiles were still growing";
        const int columns = browser->Columns();
        const int rows = browser->Rows();
        SWalkLine tiles{"Varianten-Browser: Namen auf den Bildern", "HDRAlgorithmBrowser", 0, 0, 21.0, QString(), 21.0, QString()};
        for (int i = 0; i < kTiles; ++i) {
            const QRect cell(i % columns * named.width() / columns, i / columns * named.height() / rows,
                             named.width() / columns, named.height() / rows);
            for (const testsupport::SInkReadout& ink : PaintedTexts(bare, named, cell)) {
                ++tiles.texts;
                if (ink.contrast < tiles.faintest) {
                    tiles.faintest = ink.contrast;
                    tiles.faintestWhat = QString("Kachel %1").arg(i + 1);
                }
                EXPECT_GE(ink.contrast, kMinimumTextContrast)
                    << m_theme << " | tile " << i + 1 << ": " << ink.ink.name().toStdString() << " on "
                    << ink.background.name().toStdString();
            }
        }
        EXPECT_GE(tiles.texts, kTiles) << m_theme;
        m_table.push_back(tiles);
        browser->hide();
        for (int i = 0; i < kTiles; ++i)
            browser->SetVariantImage(nullptr, i, 0, 0);
        browser->SetVariantCount(0);
    }

    // The zoom panel's green button with a photo loaded, and told apart from
    // its disabled look.
    void ExpectTheSuperResolutionButtonReads()
    {
        QPushButton* button = Window()->m_pPostProcessingDockWidget->zoomPanel()->m_pSRSaveButton;
        ASSERT_TRUE(button->isVisibleTo(Window()));
        ASSERT_TRUE(button->isEnabled());
        const auto readOut = [this, button] {
            const QRect rect(button->mapTo(Window(), QPoint(0, 0)), button->size());
            return testsupport::MeasureInks(Window()->grab().toImage().copy(rect.adjusted(3, 3, -3, -3)));
        };
        const testsupport::SInkReadout enabled = readOut();
        EXPECT_GE(enabled.contrast, kMinimumTextContrast) << m_theme << ": " << button->text().toStdString();
        button->setEnabled(false);
        const testsupport::SInkReadout disabled = readOut();
        button->setEnabled(true);
        EXPECT_TRUE(ContrastRatio(enabled.background, disabled.background) >= 1.3 ||
                    ContrastRatio(enabled.ink, disabled.ink) >= 1.3)
            << m_theme << ": enabled " << enabled.ink.name().toStdString() << " on "
            << enabled.background.name().toStdString() << ", disabled " << disabled.ink.name().toStdString()
            << " on " << disabled.background.name().toStdString();
        m_table.push_back({"Zoom: grüner Knopf", "HDRZoomPanel", 1, 0, enabled.contrast, button->text(), 21.0, QString()});
    }

    // Opens the row's window; reads every modal window that comes up and
    // closes it, then every other window it showed.
    void Open(const SWalkRow& row)
    {
        const QString what = QString::fromUtf8(row.what);
        std::set<QWidget*> before;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible())
                before.insert(top);
        }
        int modals = 0;
        bool busy = false;
        std::vector<QPointer<QWidget>> handled;  // read, and closed again until they go (a busy window refuses)
        const auto isHandled = [&handled](QWidget* window) {
            return std::find(handled.begin(), handled.end(), window) != handled.end();
        };
        const auto close = [](QWidget* window) {
            if (auto* dialog = qobject_cast<QDialog*>(window))
                dialog->reject();
            else
                window->close();
        };
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (busy)
                return;
            std::erase_if(handled, [](const QPointer<QWidget>& window) { return !window || !window->isVisible(); });
            QWidget* modal = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->isVisible() && top->windowModality() != Qt::NonModal && !isHandled(top))
                    modal = top;
            }
            if (QWidget* active = QApplication::activeModalWidget(); active && active->isVisible() && !isHandled(active))
                modal = active;
            busy = true;
            if (modal && modals < 12) {
                handled.push_back(modal);
                ++modals;
                Read(what, modal);
            }
            for (const QPointer<QWidget>& window : std::vector<QPointer<QWidget>>(handled)) {
                if (window)
                    close(window);
            }
            busy = false;
        });
        watch.start();
        row.open(*Window());
        watch.stop();
        QTest::qWait(20);
        int shown = modals;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible() || before.count(top) || top == Window() || top->inherits("QMenu"))
                continue;
            Read(what, top);
            top->close();
            ++shown;
        }
        if (row.windowChanges) {
            Read(what, Window());
            ++shown;
        }
        if (shown == 0)
            m_table.push_back({what, "(nichts gezeigt)", 0, 0, 21.0, QString(), 21.0, QString()});
    }

    // Reads every text of a window, with each tab of its tab widgets, and
    // records a line of the table.
    void Read(const QString& row, QWidget* top)
    {
        // A file dialog lists its folder once its model has read it.
        if (qobject_cast<QFileDialog*>(top)) {
            (void)QTest::qWaitFor([top] {
                for (QAbstractItemView* view : top->findChildren<QAbstractItemView*>()) {
                    if (view->isVisible() && view->model() && view->model()->rowCount(view->rootIndex()) > 0)
                        return true;
                }
                return false;
            }, 3000);
            QTest::qWait(50);
        }
        SWalkLine line;
        line.row = row;
        line.window = QString::fromLatin1(top->metaObject()->className()) +
                      (top->windowTitle().isEmpty() ? QString() : " \"" + top->windowTitle() + "\"");
        const auto readAll = [&] {
            QImage drawn;
            for (testsupport::STextReadout text : testsupport::ReadTexts(top)) {
                // A sign (a slider's "-" and "+", a unit) counts with the ink
                // its thin strokes reach, not with the colour it was given.
                if (text.area.symbolInk.isValid() && !text.area.what.contains(QChar::ObjectReplacementCharacter)) {
                    if (drawn.isNull())
                        drawn = top->grab().toImage();
                    const testsupport::SInkReadout reached = testsupport::MeasureInks(Padded(drawn.copy(text.area.rect)));
                    if (reached.contrast < text.ink.contrast)
                        text.ink = reached;
                }
                ++line.texts;
                if (!text.area.enabled) {
                    ++line.disabled;
                    if (text.ink.contrast < line.faintestDisabled) {
                        line.faintestDisabled = text.ink.contrast;
                        line.faintestDisabledWhat = text.area.what;
                    }
                    EXPECT_GE(text.ink.contrast, kMinimumDisabledTextContrast)
                        << m_theme << " | " << row.toStdString() << " | " << line.window.toStdString() << " | "
                        << text.area.what.toStdString() << " (disabled): " << text.ink.ink.name().toStdString()
                        << " on " << text.ink.background.name().toStdString();
                    continue;
                }
                if (text.ink.contrast < line.faintest) {
                    line.faintest = text.ink.contrast;
                    line.faintestWhat = text.area.what;
                }
                EXPECT_GE(text.ink.contrast, kMinimumTextContrast)
                    << m_theme << " | " << row.toStdString() << " | " << line.window.toStdString() << " | "
                    << text.area.what.toStdString() << ": " << text.ink.ink.name().toStdString() << " on "
                    << text.ink.background.name().toStdString();
            }
            ReadDisabledButtons(row, top, line);
        };
        const QList<QTabWidget*> tabWidgets = top->findChildren<QTabWidget*>();
        readAll();
        // A file dialog shows the folder's names under its column headers.
        if (qobject_cast<QFileDialog*>(top)) {
            int names = 0;
            int headers = 0;
            for (const testsupport::STextReadout& text : testsupport::ReadTexts(top)) {
                names += text.area.what.startsWith("QTreeView") || text.area.what.startsWith("QListView") ||
                         text.area.what.startsWith("QFileDialog");
                headers += text.area.what.startsWith("QHeaderView");
            }
            EXPECT_GE(names, 2) << m_theme << " | " << row.toStdString();
            EXPECT_GE(headers, 1) << m_theme << " | " << row.toStdString();
        }
        for (QTabWidget* tabs : tabWidgets) {
            if (!tabs->isVisibleTo(top))
                continue;
            const int current = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (i == current || !tabs->isTabEnabled(i))
                    continue;
                tabs->setCurrentIndex(i);
                readAll();
            }
            tabs->setCurrentIndex(current);
        }
        m_table.push_back(line);
    }

    void PrintTable() const
    {
        std::cout << "Walk in " << m_theme << ":\n";
        for (const SWalkLine& line : m_table) {
            std::cout << "  " << line.row.toStdString() << " | " << line.window.toStdString() << " | " << line.texts
                      << " texts";
            if (line.disabled)
                std::cout << " (" << line.disabled << " disabled)";
            if (line.texts > line.disabled)
                std::cout << " | faintest " << QString::number(line.faintest, 'f', 2).toStdString() << ": "
                          << line.faintestWhat.toStdString();
            if (line.faintestDisabled < 21.0)
                std::cout << " | faintest disabled " << QString::number(line.faintestDisabled, 'f', 2).toStdString()
                          << ": " << line.faintestDisabledWhat.toStdString();
            if (line.disabledButtons)
                std::cout << " | " << line.disabledButtons << " disabled buttons, strongest "
                          << QString::number(line.strongestDisabledButton, 'f', 2).toStdString() << " (enabled "
                          << QString::number(line.itsEnabledLook, 'f', 2).toStdString()
                          << "): " << line.strongestDisabledButtonWhat.toStdString();
            if (line.disabledChecks)
                std::cout << " | " << line.disabledChecks << " disabled check boxes, faintest mark "
                          << QString::number(line.faintestMark, 'f', 2).toStdString() << ": "
                          << line.faintestMarkWhat.toStdString();
            std::cout << "\n";
        }
        std::cout.flush();
    }

    std::string m_theme;
    std::vector<SWalkLine> m_table;
    QTranslator m_translator;
};

// One suite per theme, so that the themes run side by side.
#define THEME_WALK(Suite, caption, code, colour)                                  \
    class Suite : public ThemeWalk                                                \
    {                                                                             \
    };                                                                            \
    TEST_F(Suite, EveryTextReads) { Walk({caption, code, colour}); }

THEME_WALK(ThemeWalkStyleSheet1, "StyleSheet 1", 0, 0x635F67)
THEME_WALK(ThemeWalkStyleSheet2, "StyleSheet 2", 1, 0x67675F)
THEME_WALK(ThemeWalkStyleSheet3, "StyleSheet 3", 2, 0x676767)
THEME_WALK(ThemeWalkStyleSheet4, "StyleSheet 4", 3, 0xBFBFBF)
THEME_WALK(ThemeWalkStyleSheet5, "StyleSheet 5", 4, 0x5F5F67)
THEME_WALK(ThemeWalkStyleSheet6, "StyleSheet 6", 5, 0x6F5F5F)
THEME_WALK(ThemeWalkStyleSheet7, "StyleSheet 7", 6, 0x6F675F)
THEME_WALK(ThemeWalkFreeDefault, "free default", 99, 0x63635B)
THEME_WALK(ThemeWalkFreeBlack, "free black", 99, 0x000000)
THEME_WALK(ThemeWalkFreeWhite, "free white", 99, 0xFFFFFF)
THEME_WALK(ThemeWalkFreeLightGrey, "free light grey", 99, 0x808080)
THEME_WALK(ThemeWalkFreeBlue, "free blue", 99, 0x0000FF)

}  // namespace
