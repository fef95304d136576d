// Every window, dialog and box the program shows, walked in one theme per
// suite as a user meets it: the theme stored before the start, a photo
// loaded, each menu command, tool window, box and file dialog opened and
// drawn with the style sheets the program applies. Every enabled text must
// read at kMinimumTextContrast on what it is drawn on, measured on the
// drawn pixels. Each suite prints the table of what it walked.

#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/support/drawn_contrast.h"
#include "tests/support/plain_photo_file.h"
#include "tests/support/text_readout.h"

#include "app/critical_box.h"
#include "gui/batch/batch_window.h"
#include "gui/batch/benchmark_window.h"
#include "gui/docks/operator/preset_choosers.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/docks/zoom/zoom_panel.h"
#include "gui/mainwindow/style_tokens.h"
#include "gui/mainwindow/themed_question_box.h"
#include "gui/options/options_window.h"
#include "gui/widgets/file_names.h"
#include "gui/widgets/message_box.h"
#include "gui/windows/preset_combine_window.h"
#include "gui/windows/statistic_window.h"
#include "gui/windows/tm_style_window.h"
#include "gui/windows/welcome_window.h"
#include "video/movie_handling.h"
#include "video/movie_handling_host.h"

#include <QFileDialog>
#include <QPointer>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

#include <iostream>
#include <set>

namespace {

using W = HDRMainWindow;

// Where the photo lies, among other files, so that the file dialogs list names.
QString PicturesFolder()
{
    return QDir::homePath() + "/Bilder/";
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
        WritePlainPhoto(pictures + "hafen.png", FIF_PNG);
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
        for (const SWalkRow& row : walkRows())
            Open(row);
        PrintTable();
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
        m_table.push_back({"Zoom: grüner Knopf", "HDRZoomPanel", 1, 0, enabled.contrast, button->text()});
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
            m_table.push_back({what, "(nichts gezeigt)", 0, 0, 21.0, QString()});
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
            for (const testsupport::STextReadout& text : testsupport::ReadTexts(top)) {
                ++line.texts;
                if (!text.area.enabled) {
                    ++line.disabled;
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
