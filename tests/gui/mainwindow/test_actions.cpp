// The action table: every action's text, icon name, check and enable state,
// the logo button and the sibling selector.

#include "tests/gui/mainwindow/main_window_fixture.h"

#include "gui/preview/image_preview.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Checks the main window's actions, logo button and sibling selector after construction and after
// a few changes. One test walks a table of actions with their icon names, texts and state flags;
// the others look at single widgets. Construct() must run before Window() is used, and whatever
// shapes the construction, such as the screen size given to MP_Init or a settings file in the user
// folder, must be in place before that. The home folder is new for each test, but the engine's
// screen size carries over.
enum EFlags { kOn = 1, kCheckable = 2, kChecked = 4, kHidden = 8 };

struct SRow {
    // A pointer to member lets the table exist before a window does; the test binds it to the
    // window it has just built.
    QAction* HDRMainWindow::*member;
    const char* icon;
    const char* text;
    // Bits of EFlags. kHidden works in reverse to the others, so 0 means an action that is visible
    // but disabled, not checkable and unchecked.
    int flags;
};

// States as they stand once construction is over, with no start argument given, so they include
// what the menus and the default arrangement changed after the actions were created.
const SRow kTable[] = {
    {&HDRMainWindow::newProjectAct, "newProject", "Startseite", kOn},
    {&HDRMainWindow::openProjectAct, "openProject", "Projekt öffnen...", kOn},
    {&HDRMainWindow::exampleProject1Act, "Example1", "Beispiel laden", kOn},
    {&HDRMainWindow::exampleProject2Act, "Example2", "Beispiel laden", kOn},
    {&HDRMainWindow::exampleProject3Act, "Example3", "Beispiel laden", kOn},
    {&HDRMainWindow::saveProjectAct, "saveProject", "Projekt speichern", 0},
    {&HDRMainWindow::saveProjectAsAct, "saveProjectAs", "Projekt speichern unter...", 0},
    {&HDRMainWindow::loadVideoAct, "loadVideo", "Video einladen...", kOn},
    {&HDRMainWindow::exposureSeriesBrowseAct, "batchbrowser", "Bilddaten-Browser...", kOn},
    {&HDRMainWindow::saveResultImageAct, "saveResultImage", "Videoframe speichern...", 0},
    {&HDRMainWindow::saveResultVideoAct, "saveVideo", "Video speichern...", 0},
    {&HDRMainWindow::printResultImageAct, "ErgebnisbildDrucken", "Ergebnisbild drucken...", 0},
    {&HDRMainWindow::clipboardResultImageAct, "Clipboard", "Ergebnisbild in die Zwischenablage...", 0},
    {&HDRMainWindow::sendResultImageToKaltrinAct, "sendResultImageToKaltrin",
     "<H4><p>Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'Kaltrin'-Produktfamilie.</p></H4><p></p>",
     kHidden},
    {&HDRMainWindow::sendResultImageToAct, "sendResultImageTo", "Ergebnisbild extern öffnen", kHidden},
    {&HDRMainWindow::setUndoAct, "UndoSpeichern", "Undopunkt setzen", 0},
    {&HDRMainWindow::getUndoAct, "UndoLaden", "Undopunkt holen", 0},
    {&HDRMainWindow::timelineWindowAct, "Timeline", "Timeline", kCheckable},
    {&HDRMainWindow::sequencePlayerAct, "SequencePlayer", "Bildsequenz Player", 0},
    {&HDRMainWindow::panoramaViewAct, "panorama", "Panorama Viewer", kOn},
    {&HDRMainWindow::compareWindowAct, "CompareWindow", "Compare Window", kOn | kCheckable},
    {&HDRMainWindow::exitAct, "ProgramQuit", "Beenden", kOn},
    {&HDRMainWindow::postProcessingAct, "postProcessing", "Tonemapping/Post-Processing", kCheckable},
    {&HDRMainWindow::restoreDefaultWindowStateAct, "ResetWindowPositions", "Fenster zurücksetzen", kOn},
    {&HDRMainWindow::propertiesAct, "properties", "Einstellungen...", kOn},
    {&HDRMainWindow::homepageAct, "Web", "Neutral Homepage", kOn},
    {&HDRMainWindow::statisticAct, "Statistic", "Statistik", kOn},
    {&HDRMainWindow::benchmarkAct, "Benchmark", "Benchmark", kOn},
    {&HDRMainWindow::updateCheckAct, "UpdateCheck", "Updateprüfung", kOn},
    {&HDRMainWindow::aboutAct, "About", "Über dieses Programm...", kOn},
    {&HDRMainWindow::shortcutAct, "ShortCutWindow", "Shortcut Window...", kOn},
    {&HDRMainWindow::showInfoAct, "help", "Informationsfenster", kCheckable},
    {&HDRMainWindow::showExifAct, "showExifInfo", "Exif", kCheckable},
    {&HDRMainWindow::showHistogramAct, "histogramm", "Histogramm", kCheckable},
    {&HDRMainWindow::showFullscreenAct, "HideInterface", "Interface ein/ausblenden", kCheckable},
    {&HDRMainWindow::showHistogramMenuAct, "histogramm", "Histogramm", kCheckable},
    {&HDRMainWindow::styleSheet1Act, "StyleSheet1", "StyleSheet 1", kOn | kCheckable},
    {&HDRMainWindow::styleSheet2Act, "StyleSheet2", "StyleSheet 2", kOn | kCheckable},
    {&HDRMainWindow::styleSheet3Act, "StyleSheet3", "StyleSheet 3", kOn | kCheckable},
    {&HDRMainWindow::styleSheet4Act, "StyleSheet4", "StyleSheet 4", kOn | kCheckable},
    {&HDRMainWindow::styleSheet5Act, "StyleSheet5", "StyleSheet 5", kOn | kCheckable},
    {&HDRMainWindow::styleSheet6Act, "StyleSheet6", "StyleSheet 6", kOn | kCheckable},
    {&HDRMainWindow::styleSheet7Act, "StyleSheet7", "StyleSheet 7", kOn | kCheckable},
    // The fresh-install theme and size are checked by the menus.
    {&HDRMainWindow::styleSheetFreeAct, "StyleSheetFree", "StyleSheet free", kOn | kCheckable | kChecked},
    {&HDRMainWindow::fontSize1Act, "FontSize1", "Fontsize 1", kOn | kCheckable},
    {&HDRMainWindow::fontSize2Act, "FontSize2", "Fontsize 2", kOn | kCheckable},
    {&HDRMainWindow::fontSize3Act, "FontSize3", "Fontsize 3", kOn | kCheckable | kChecked},
    {&HDRMainWindow::fontSize4Act, "FontSize4", "Fontsize 4", kOn | kCheckable},
    {&HDRMainWindow::fontSize5Act, "FontSize5", "Fontsize 5", kOn | kCheckable},
    // Built checked; the default arrangement then turns it to the grey card.
    {&HDRMainWindow::frameColorAct, "FrameColor", "Rahmenfarbe: Graukarte", kCheckable},
    {&HDRMainWindow::addonImportAct, "AddonImport", "Addon importieren", kOn},
    {&HDRMainWindow::addonRemoveAct, "AddonRemove", "Addon entfernen", kOn},
    {&HDRMainWindow::addonInfoAct, "AddonInfo", "Addon Informationen", kOn},
};

}  // namespace

TEST_F(MainWindowTest, EveryActionHasItsTextIconAndState)
{
    Construct();
    HDRMainWindow* window = Window();
    for (const SRow& row : kTable) {
        QAction* action = window->*row.member;
        // ASSERT ends the test here because the lines below dereference the action; they use
        // EXPECT, so one run reports mismatches across the whole table.
        ASSERT_NE(action, nullptr) << row.icon;
        EXPECT_EQ(action->parent(), window) << row.icon;
        EXPECT_EQ(action->text(), QString::fromUtf8(row.text)) << row.icon;
        EXPECT_EQ(action->icon().name(), row.icon) << row.icon;
        EXPECT_FALSE(action->icon().isNull()) << row.icon;
        EXPECT_EQ(action->isEnabled(), (row.flags & kOn) != 0) << row.icon;
        EXPECT_EQ(action->isCheckable(), (row.flags & kCheckable) != 0) << row.icon;
        // The != 0 makes a bool of the masked bit before the comparison: for flags 7 the mask with
        // kChecked gives 4, which would not equal true.
        EXPECT_EQ(action->isChecked(), (row.flags & kChecked) != 0) << row.icon;
        EXPECT_EQ(action->isVisible(), (row.flags & kHidden) == 0) << row.icon;
    }
}

TEST_F(MainWindowTest, MissingIconNameGivesAnEmptyIcon)
{
    Construct();
    EXPECT_TRUE(QIcon::fromTheme("NoSuchIconAnywhere", QIcon()).isNull());
    // These two names are found, so the empty icon above comes from the unknown name and not from
    // a theme lookup that finds nothing at all.
    EXPECT_FALSE(QIcon::fromTheme("NeutralLogo", QIcon()).isNull());
    EXPECT_FALSE(QIcon::fromTheme("UndoLaden10p", QIcon()).isNull());
}

TEST_F(MainWindowTest, FrameColourAndTimelineActions)
{
    Construct();
    HDRMainWindow* window = Window();
    EXPECT_EQ(window->frameColorAct->text(), "Rahmenfarbe: Graukarte");
    EXPECT_FALSE(window->m_pImagePreview->IsAmbientFrame());
    // The action is still disabled in a fresh window, where trigger() would do nothing.
    // setChecked() works regardless, and the text and the preview's frame both follow the check
    // state.
    window->frameColorAct->setChecked(true);
    EXPECT_EQ(window->frameColorAct->text(), "Rahmenfarbe: Ambient");
    EXPECT_TRUE(window->m_pImagePreview->IsAmbientFrame());

    // The timeline action starts disabled and trigger() ignores a disabled action, so it is
    // enabled first. The trigger then flips its check state to on.
    window->timelineWindowAct->setEnabled(true);
    window->timelineWindowAct->trigger();
    EXPECT_TRUE(window->timelineWindowAct->isChecked());
}

TEST_F(MainWindowTest, LogoButtonAndSelectorSizeByScreen)
{
    struct SCase {
        int width;
        int height;
        int selectorHeight;
    };
    // The two widths sit on either side of the switch: from 3840 on, the button grows from 38 to
    // 46 and the selector from 24 to 32, both by 8.
    for (const SCase& c : {SCase{3839, 38, 24}, SCase{3840, 46, 32}}) {
        // Must precede Construct(), as the sizes are settled while the window is built.
        MP_Init("", 2, c.width, 2160);
        Construct();
        HDRMainWindow* window = Window();
        EXPECT_EQ(window->logoButton->size(), QSize(68, c.height)) << c.width;
        // Equal minimum and maximum sizes mean that a layout cannot stretch or shrink the button.
        EXPECT_EQ(window->logoButton->minimumSize(), window->logoButton->maximumSize()) << c.width;
        EXPECT_EQ(window->logoButton->icon().name(), "NeutralLogo");
        EXPECT_TRUE(window->logoButton->text().isEmpty());
        EXPECT_EQ(window->selectedKaltrinComboBox->height(), c.selectorHeight) << c.width;
    }
    // The suite sets the screen size once, before its first test, so without this line the tests
    // that follow would build their windows for a 3840-pixel screen.
    MP_Init("", 2, 1920, 1080);
}

TEST_F(MainWindowTest, EmptySiblingListGivesAnEmptySelector)
{
    // Written before the window is built, so that the construction meets a stored choice that no
    // entry of the empty list can match.
    WriteUserFile("selectedexternal.ini", "[General]\nSelected=Other\n");
    Construct();
    QComboBox* selector = Window()->selectedKaltrinComboBox;
    EXPECT_EQ(selector->count(), 0);
    EXPECT_EQ(selector->currentIndex(), -1);
    EXPECT_EQ(selector->maxVisibleItems(), 30);
    EXPECT_EQ(selector->parent(), nullptr);
    // The stored choice is left as it was.
    QSettings stored(UserFolder() + "selectedexternal.ini", QSettings::IniFormat);
    EXPECT_EQ(stored.value("Selected").toString(), "Other");
}

TEST_F(MainWindowTest, SelectorChangeIsStored)
{
    Construct();
    QComboBox* selector = Window()->selectedKaltrinComboBox;
    // The stored name is the sibling list's entry at the chosen index.
    Window()->m_listSiblingNames = {"Kaltrin Photo", "Kaltrin Video"};
    // The name list has to be filled before this call: the first item added to an empty combo box
    // becomes current at once, and the slot then looks up index 0 in that list.
    selector->addItem("Kaltrin Photo");
    selector->addItem("Kaltrin Video");
    // Adding the first item made it current, which the slot stored.
    QSettings stored(UserFolder() + "selectedexternal.ini", QSettings::IniFormat);
    EXPECT_EQ(stored.value("Selected").toString(), "Kaltrin Photo");
    selector->setCurrentIndex(1);
    // Brings the settings object up to date with the file, which the slot has written since the
    // object was opened.
    stored.sync();
    EXPECT_EQ(stored.value("Selected").toString(), "Kaltrin Video");
}
