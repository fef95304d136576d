// The batch window of the real main window: its three layouts, the state it
// takes over while shown and gives back once, the series area's height, the
// post-processing presets it lists, and its output settings with the
// remembered format in "batchsaveformat.ini".

#include "tests/gui/mainwindow/main_window_fixture.h"

#include "app/application_state.h"
#include "engine/settings.h"
#include "gui/batch/batch_window.h"
#include "gui/docks/info/info_dock.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/line_edit.h"
#include "tests/support/continue_clicker.h"
#include "tests/support/hostile_files.h"
#include "tests/support/modal_box_answerer.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTranslator>

#include <iostream>

// Drives the batch window that a fully constructed main window owns, by calling its setters,
// clicking its buttons and reading back widgets, engine settings and files. SetUp writes preset
// files and then constructs the window, so the presets dock finds them; Open sets the modes before
// it shows the window, and TearDown closes a window left open. Panorama and tonemapping mode live
// outside the window, so a test that changes them has to put them back. The format tests exchange
// data with the window through the ini file, which UpdateFormatComboBox reads and a new selection
// writes.
class BatchWindowTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Three presets: the fixture's "Plain" and two more.
        for (const char* name : {"quorvelpp_v2_second.ini", "quorvelpp_v2_third.ini"}) {
            // Written before Construct(), since the presets dock builds its boxes from what it
            // finds then. The QFile goes out of scope in each round, which closes it and puts the
            // text on disk.
            QFile preset(ProgramFolder() + "settings/" + name);
            ASSERT_TRUE(preset.open(QIODevice::WriteOnly));
            preset.write(QByteArray("[General]\nDisplayName=") + name + "\nCategory=natural\n");
        }
        // Has to exist before Construct() is called and stays until SetUp ends, so it covers the
        // whole construction.
        testsupport::ContinueClicker clicker;
        Construct();
        // Belongs to this one main window. After another Construct() the pointer has to be fetched
        // again, as the screenshot test does.
        batch = Window()->m_pBatchWindow;
    }

    void TearDown() override
    {
        // A test that stops early can leave a prepared answer waiting; it must not meet a box of a
        // later test.
        testsupport::CancelModalBoxAnswers();
        // Closing is what gives back the settings the shown window took over, so it has to happen
        // while the window still exists, before the base class tears down.
        if (batch->isVisible())
            batch->close();
        MainWindowTest::TearDown();
    }

    // The window as the main window opens it, without its modal loop.
    void Open(bool browser, bool hdr32)
    {
        batch->SetBrowserMode(browser);
        batch->SetHDR32Mode(hdr32);
        batch->show();
        // Handles the events that show() queued, so the expectations see the window after its
        // first layout.
        QApplication::processEvents();
    }

    QString FormatFile() const { return UserFolder() + "batchsaveformat.ini"; }

    HDRBatchWindow* batch = nullptr;
};

TEST_F(BatchWindowTest, BrowserLayoutShowsOnlyTheSourceAndTheQuitButton)
{
    Open(true, false);
    EXPECT_EQ(batch->windowTitle(), "Bilddaten-Browser");
    EXPECT_TRUE(batch->m_pProcessingGroupBox->isHidden());
    EXPECT_TRUE(batch->m_pOutputGroupBox->isHidden());
    EXPECT_FALSE(batch->m_pSourceGroupBox->isHidden());
    EXPECT_EQ(batch->m_pSourceLineEdit->maximumWidth(), 627);
    // isHidden() reads the widget's own flag, not that of its parents. A button that is merely
    // inside a hidden group box would fail here.
    for (QPushButton* button : {batch->m_pDefaultButton, batch->m_pCancelButton, batch->m_pStartButton,
                                batch->m_pAllActiveButton, batch->m_pAllInactiveButton, batch->m_pOnePicSeriesButton})
        EXPECT_TRUE(button->isHidden()) << button->objectName().toStdString();
    EXPECT_FALSE(batch->m_pQuitBrowserButton->isHidden());
    // No translator is installed in this test, so the info dock shows the text key itself.
    EXPECT_EQ(Window()->m_pInfoDockWidget->getHtml(), "HDRBatchWindowBrowser Infotext quorvel");
    // The window has to be closed before the next Open(), because show() does nothing on a window
    // that is already visible.
    batch->m_pQuitBrowserButton->click();
    EXPECT_FALSE(batch->isVisible());

    // The same window object changes its layout, so this half also proves that what the browser
    // mode hid comes back.
    Open(false, true);
    EXPECT_EQ(batch->windowTitle(), "Stapelverarbeitung");
    EXPECT_FALSE(batch->m_pProcessingGroupBox->isHidden());
    EXPECT_TRUE(batch->m_pPostProcessingPresetComboBox->isHidden()) << "HDR32 writes the fusion result";
    EXPECT_TRUE(batch->m_pQuitBrowserButton->isHidden());
    EXPECT_EQ(batch->m_pStartButton->text(), "Starten");
    EXPECT_EQ(batch->m_pStatusLabel->text(), "Bitte gültigen Quell & Zielordner wählen...");
    EXPECT_FALSE(batch->m_pAllActiveButton->isEnabled());
    // The object name equals the member name, and lookups by name depend on that.
    EXPECT_EQ(batch->findChild<QPushButton*>("m_pStartButton"), batch->m_pStartButton);
}

TEST_F(BatchWindowTest, TakenOverSettingsComeBackOnceWhateverTheRoad)
{
    // Set once, outside the loop: rounds 1 and 2 find the value 3 only if the round before gave it
    // back.
    Window()->m_pPostProcessingDockWidget->SetStructureTyp(3);
    for (int road = 0; road < 3; ++road) {
        // Values other than 0, so that both the reset to 0 on opening and the return on closing
        // can be seen. Panorama mode goes 1, 0, 1 and the tonemapping mode 2, 0, 2.
        MP_UI_SetPanoramaMode(1);
        MP_UI_SetTonemappingMultipleMode(2);
        Window()->m_pInfoDockWidget->setHtml("own help");
        Open(false, false);
        EXPECT_EQ(MP_UI_GetBatchMode(), 1);
        EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
        EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
        EXPECT_EQ(Window()->m_pPostProcessingDockWidget->GetStructureTyp(), 0);
        EXPECT_TRUE(CApplicationState::Instance()->m_bPreviewMode);
        // In QDialog, reject() hides the dialog without a close event, while close() sends one.
        // Code that restores the state in just one of these places would miss a road.
        if (road == 0)
            batch->m_pCancelButton->click();
        else if (road == 1)
            batch->reject();  // the Escape key
        else
            batch->close();  // the title-bar button
        EXPECT_FALSE(batch->isVisible()) << road;
        EXPECT_EQ(MP_UI_GetBatchMode(), 0) << road;
        EXPECT_EQ(MP_UI_GetPanoramaMode(), 1) << road;
        EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 2) << road;
        EXPECT_EQ(Window()->m_pPostProcessingDockWidget->GetStructureTyp(), 3) << road;
        EXPECT_FALSE(CApplicationState::Instance()->m_bPreviewMode) << road;
        EXPECT_EQ(Window()->m_pInfoDockWidget->getHtml(), "own help") << road;
    }
    // These engine settings outlive the window, so they go back to 0 for the tests that follow.
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetTonemappingMultipleMode(0);
}

TEST_F(BatchWindowTest, SeriesAreaHeightByScreenAndMode)
{
    // At a main window height of 1000 a wider screen leaves less room: 510, 460 and 310 for 1920,
    // 2560 and 3840. Browser mode adds 120 in those rows and 145 in the two rows with a low
    // window. The last row shows that the height stays positive even for a window of 300 on the
    // widest screen.
    const struct {
        int mainHeight, screenWidth, batchHeight, browserHeight;
    } cases[] = {
        {1000, 1920, 510, 630},
        {1000, 3840, 310, 430},
        {500, 1366, 120, 265},
        {1000, 2560, 460, 580},
        {300, 3840, 20, 165},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HDRBatchWindow::SeriesAreaHeight(c.mainHeight, c.screenWidth, false), c.batchHeight) << c.screenWidth;
        EXPECT_EQ(HDRBatchWindow::SeriesAreaHeight(c.mainHeight, c.screenWidth, true), c.browserHeight) << c.screenWidth;
    }
    // The window reads the main window's height (the engine runs at 1920 here).
    Window()->setGeometry(0, 0, 1200, 1000);
    // The main window's minimum width of 1360 overrules the requested 1200, but just the height
    // enters the result. If the height were not taken over, the two values below would mean
    // nothing.
    ASSERT_EQ(Window()->geometry().height(), 1000);
    // The setter applies the new height at once; the window need not be shown.
    batch->SetBrowserMode(false);
    EXPECT_EQ(batch->m_pSeriesScrollArea->maximumHeight(), 510);
    batch->SetBrowserMode(true);
    EXPECT_EQ(batch->m_pSeriesScrollArea->maximumHeight(), 630);
}

TEST_F(BatchWindowTest, PresetListLeavesOutFailedPresetsAndFollowsTheSelection)
{
    HDRPresetsDockWidget* presets = Window()->m_pPresetsDockWidget;
    // The indexes 0 to 2 below need three boxes, hence an assertion that stops the test.
    ASSERT_EQ(presets->m_PresetGroupBoxes.size(), 3);
    // Failing the middle preset makes list rows and preset numbers differ: row 1 now holds preset
    // 2.
    presets->presetGroupBox(1)->m_bLoadFailed = true;
    for (int box = 0; box < 3; ++box)
        presets->presetGroupBox(box)->m_pLabel->m_bHighlighted = box == 2;

    Open(false, false);
    GUI::CComboBox* list = batch->m_pPostProcessingPresetComboBox;
    ASSERT_EQ(list->count(), 2);
    // The item data carries the preset number, which is the way back from a row to its box in the
    // dock.
    EXPECT_EQ(list->itemData(0).toInt(), 0);
    EXPECT_EQ(list->itemData(1).toInt(), 2);
    EXPECT_EQ(list->itemText(1), presets->presetGroupBox(2)->title());
    EXPECT_EQ(list->currentIndex(), 1);
    // The global takes the preset number 2, not the row 1.
    EXPECT_EQ(g_iBatchPostProcessingPreset, 2);

    // With no box highlighted, the reset falls back to the first row, here preset 0.
    presets->presetGroupBox(2)->m_pLabel->m_bHighlighted = false;
    batch->defaultClicked();
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(g_iBatchPostProcessingPreset, 0);
}

TEST_F(BatchWindowTest, FormatListsRememberTheirOwnChoice)
{
    // The first fill of the window already stored the default it read.
    QFile::remove(FormatFile());
    // The mode selects which of the two lists applies, and UpdateFormatComboBox() then fills it,
    // so the calls come in this order throughout.
    batch->SetHDR32Mode(false);
    batch->UpdateFormatComboBox();
    EXPECT_EQ(batch->m_pFormatComboBox->currentText(), "Jpeg 8-Bit (*.jpg)");
    EXPECT_EQ(batch->m_pFormatComboBox->currentData().toString(), ".jpg");
    batch->SetHDR32Mode(true);
    batch->UpdateFormatComboBox();
    EXPECT_EQ(batch->m_pFormatComboBox->currentText(), "Radiance RGBE (*.hdr)");
    EXPECT_EQ(batch->m_pFormatComboBox->count(), 4);

    batch->SetHDR32Mode(false);
    batch->UpdateFormatComboBox();
    // Changing the row stores it at once, without a confirming button.
    batch->m_pFormatComboBox->setCurrentIndex(3);
    EXPECT_EQ(batch->m_pFormatComboBox->currentData().toString(), ".png");
    {
        const QSettings stored(FormatFile(), QSettings::IniFormat);
        EXPECT_EQ(stored.value("saveformat_pp").toInt(), 3);
        // The HDR32 list was filled above but no entry was chosen in it, so its own key must be
        // absent.
        EXPECT_FALSE(stored.contains("saveformat_fusion"));
    }
    batch->SetHDR32Mode(true);
    batch->UpdateFormatComboBox();
    // Row 3 of the other list must not carry over: the HDR32 list still stands at its first entry.
    EXPECT_EQ(batch->m_pFormatComboBox->currentIndex(), 0);
    batch->SetHDR32Mode(false);
    batch->UpdateFormatComboBox();
    EXPECT_EQ(batch->m_pFormatComboBox->currentText(), "PNG 16-Bit (*.png)");

    // An index beyond the list leaves no entry current.
    {
        // The block ends the life of this object, which writes the value out before the window
        // reads the file again.
        QSettings stored(FormatFile(), QSettings::IniFormat);
        stored.setValue("saveformat_pp", 9);
    }
    batch->UpdateFormatComboBox();
    EXPECT_EQ(batch->m_pFormatComboBox->currentIndex(), -1);
}

TEST_F(BatchWindowTest, AFullDiskKeepsTheRememberedFormat)
{
    // Longer than the limit below, which a lock file passes.
    const QByteArray earlier = "[General]\nnote=" + QByteArray(2000, 'n') + "\nsaveformat_pp=3\n";
    WriteUserFile("batchsaveformat.ini", earlier);
    batch->SetHDR32Mode(false);
    batch->UpdateFormatComboBox();
    // Proves that the window read the prepared file; otherwise an unchanged file at the end would
    // prove little.
    ASSERT_EQ(batch->m_pFormatComboBox->currentIndex(), 3);
    {
        // The limit holds for every file the process writes, which includes redirected test
        // output. Flushing first keeps buffered text from running into it.
        std::cout.flush();
        const testsupport::FileSizeLimit limit(1024);
        // Storing row 0 means writing the file anew together with its note of 2000 characters,
        // which cannot fit into 1024 bytes.
        batch->m_pFormatComboBox->setCurrentIndex(0);
    }
    QFile file(FormatFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), earlier);
    // The pattern starts with a dot, so the ini file itself does not match; names of that kind are
    // listed only with QDir::Hidden.
    const QStringList left = QDir(UserFolder()).entryList({".batchsaveformat*"}, QDir::Files | QDir::Hidden);
    EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
}

TEST_F(BatchWindowTest, ResortMaskAndItsWarning)
{
    // Each character that is not allowed becomes one underscore: the umlaut, the slash, the dot
    // and the backslash give four of them, and the length stays 7.
    batch->m_pResortMaskLineEdit->setText("Ä/b.c\\d");
    // setText() does not count as finished editing, so the signal that starts the replacement is
    // sent by hand.
    emit batch->m_pResortMaskLineEdit->SigEditingFinished();
    EXPECT_EQ(batch->m_pResortMaskLineEdit->text(), "__b_c_d");
    batch->m_pResortMaskLineEdit->setText("Az09-+()_ #&$");
    emit batch->m_pResortMaskLineEdit->SigEditingFinished();
    EXPECT_EQ(batch->m_pResortMaskLineEdit->text(), "Az09-+()_ #&$");
    batch->m_pResortMaskDefaultButton->click();
    EXPECT_EQ(batch->m_pResortMaskLineEdit->text(), "Name_###_##");

    batch->SetBrowserMode(false);
    batch->SetHDR32Mode(false);
    EXPECT_TRUE(batch->m_pResortMaskLineEdit->isHidden());
    QString text;
    // Prepared before the click, because the click does not return until the box is closed. The
    // text is copied while the box still exists.
    testsupport::AnswerNextModalBox("Ok", [&text](QWidget* box) { text = static_cast<QMessageBox*>(box)->text(); });
    batch->m_pResortCheckBox->click();
    EXPECT_EQ(text, "Batch Dateisortierung wurde aktiviert.");
    EXPECT_TRUE(batch->m_pFormatComboBox->isHidden());
    EXPECT_TRUE(batch->m_pFormatLabel->isHidden());
    EXPECT_TRUE(batch->m_pProcessingGroupBox->isHidden());
    EXPECT_FALSE(batch->m_pResortMaskLineEdit->isHidden());

    // The reset turns the option off again.
    batch->defaultClicked();
    EXPECT_FALSE(batch->m_pResortCheckBox->isChecked());
    EXPECT_FALSE(batch->m_pFormatComboBox->isHidden());
    EXPECT_TRUE(batch->m_pResortMaskLineEdit->isHidden());
}

// Pictures of both layouts for a look: run with
// --gtest_also_run_disabled_tests and QUORVEL_SCREENSHOT_DIR set.
TEST_F(BatchWindowTest, DISABLED_Screenshots)
{
    const QString folder = qEnvironmentVariable("QUORVEL_SCREENSHOT_DIR");
    // Without a folder the pictures would be written to the root directory.
    ASSERT_FALSE(folder.isEmpty());
    // The texts the program shows: the German translation of the keys.
    QTranslator german;
    ASSERT_TRUE(german.load(QString(QUORVEL_PROGRAM_DIR) + "/translations/translation_de_DE.qm"));
    QCoreApplication::installTranslator(&german);
    {
        // SetUp built its window before the translator was installed, so a second construction is
        // needed to get German texts.
        testsupport::ContinueClicker clicker;
        Construct();
    }
    batch = Window()->m_pBatchWindow;
    Window()->setGeometry(0, 0, 1600, 1000);
    for (bool browser : {false, true}) {
        Open(browser, false);
        // Several rounds, since handling one event can queue further layout and paint events.
        for (int round = 0; round < 5; ++round)
            QApplication::processEvents();
        EXPECT_TRUE(batch->grab().save(folder + (browser ? "/batch_browser.png" : "/batch_batch.png")));
        batch->close();
    }
    QCoreApplication::removeTranslator(&german);
}
