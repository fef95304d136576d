// The main window's actions: every command of the menus and the main tool
// bar, built once with its icon, German text, initial state and slot; plus
// the logo button of the start tool bar and the selector of the sibling
// program. Only the states change later, never the set.

#include "gui/mainwindow/main_window.h"

#include "engine/settings.h"
#include "gui/mainwindow/export/export_manager.h"
#include "gui/mainwindow/style_presets.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>

namespace {

// Fills the window's action members in one pass: makeAction turns an icon name, a finished text
// and two start states into a QAction owned by the window, and createActions stores it and
// connects it to a slot of the window. The two enums carry the start states. Actions of a family,
// such as the styles and the font sizes, share one slot. The sibling selector is filled from
// m_listSiblingNames and restored through m_pExport, so both must be ready before createActions
// runs.
enum class EState { Off, On };
// Plain leaves an action without a check mark, Unchecked makes it checkable and off. Being
// separate enum types, state and check cannot be swapped in a call without the compiler rejecting
// it.
enum class ECheck { Plain, Unchecked };

}  // namespace

// One row of the action table: icon name, text (already translated), enabled
// state, check state; the caller connects the slot.
static QAction* makeAction(QObject* parent, const char* icon, const QString& text, EState state,
                           ECheck check = ECheck::Plain)
{
    // The name is looked up in the current icon theme. An unknown name falls back to the empty
    // icon, so a misspelt one shows up as an action without a picture, not as an error.
    auto* action = new QAction(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()), text, parent);
    // Qt flips the check mark of a checkable action before it emits triggered, so a slot that asks
    // isChecked() sees the new state.
    if (check == ECheck::Unchecked) {
        action->setCheckable(true);
        action->setChecked(false);
    }
    // An action created Off cannot be clicked or reached by shortcut, so its slot stays
    // unreachable from the user interface until other code enables it.
    action->setEnabled(state == EState::On);
    return action;
}

// Meant to run once: a second call would build a second set and leave the first as unused children
// of the window. It has to come before createImagePreview, which connects to frameColorAct.
void HDRMainWindow::createActions()
{
    // The limit is inclusive: a reported width of 3840 picks the large sizes, 2560 the small ones.
    // It is read once here, so a later change of screen does not resize the button or the
    // selector.
    const bool veryLarge = MP_UI_GetScreenWidth() >= 3840;

    logoButton = new QPushButton(this);
    logoButton->setIcon(QIcon::fromTheme("NeutralLogo", QIcon()));
    // Button and icon sizes belong together. Large: 60x38 in 68x46 leaves 4 pixels on each side.
    // Small: 56x30 in 68x38 leaves 6 left and right and 4 above and below.
    logoButton->setFixedSize(68, veryLarge ? 46 : 38);
    // The logo picture is wide; it fills the button within its frame.
    logoButton->setIconSize(veryLarge ? QSize(60, 38) : QSize(56, 30));
    connect(logoButton, &QPushButton::clicked, this, &HDRMainWindow::tandrelLogo);

    using E = EState;
    // tr() runs at this moment, so the texts keep the language installed now; a translator loaded
    // later changes nothing unless the texts are set again.
    newProjectAct = makeAction(this, "newProject", tr("Startseite"), E::On);
    connect(newProjectAct, &QAction::triggered, this, &HDRMainWindow::newProjectFromAction);
    openProjectAct = makeAction(this, "openProject", tr("Projekt öffnen..."), E::On);
    connect(openProjectAct, &QAction::triggered, this, &HDRMainWindow::openProjectFromAction);
    // The three differ only in icon; the slot tells them apart by sender.
    exampleProject1Act = makeAction(this, "Example1", tr("Beispiel laden"), E::On);
    exampleProject2Act = makeAction(this, "Example2", tr("Beispiel laden"), E::On);
    exampleProject3Act = makeAction(this, "Example3", tr("Beispiel laden"), E::On);
    // A further example must be added to this list as well as created; otherwise it could be
    // clicked but would do nothing.
    for (QAction* example : {exampleProject1Act, exampleProject2Act, exampleProject3Act})
        connect(example, &QAction::triggered, this, &HDRMainWindow::exampleProject);
    // Starts disabled, like the commands below that save, print or copy a result. Nothing in this
    // function enables them again.
    saveProjectAct = makeAction(this, "saveProject", tr("Projekt speichern"), E::Off);
    connect(saveProjectAct, &QAction::triggered, this, &HDRMainWindow::saveProject);
    saveProjectAsAct = makeAction(this, "saveProjectAs", tr("Projekt speichern unter..."), E::Off);
    connect(saveProjectAsAct, &QAction::triggered, this, &HDRMainWindow::saveProjectAs);
    loadVideoAct = makeAction(this, "loadVideo", tr("Video einladen..."), E::On);
    // The lambda drops the checked flag that triggered carries and calls loadVideo without
    // arguments. A member pointer would not use default arguments and would have to fit the
    // signal's bool.
    connect(loadVideoAct, &QAction::triggered, this, [this] { loadVideo(); });
    exposureSeriesBrowseAct = makeAction(this, "batchbrowser", tr("Bilddaten-Browser..."), E::On);
    connect(exposureSeriesBrowseAct, &QAction::triggered, this, &HDRMainWindow::exposureSeriesBrowse);
    saveResultImageAct = makeAction(this, "saveResultImage", tr("Videoframe speichern..."), E::Off);
    // qOverload<>() names the version without parameters; Qt then discards the checked flag of the
    // signal.
    connect(saveResultImageAct, &QAction::triggered, this, qOverload<>(&HDRMainWindow::saveResultImage));
    saveResultVideoAct = makeAction(this, "saveVideo", tr("Video speichern..."), E::Off);
    connect(saveResultVideoAct, &QAction::triggered, this, qOverload<>(&HDRMainWindow::saveVideo));
    printResultImageAct = makeAction(this, "ErgebnisbildDrucken", tr("Ergebnisbild drucken..."), E::Off);
    connect(printResultImageAct, &QAction::triggered, this, &HDRMainWindow::printResultImage);
    clipboardResultImageAct =
        makeAction(this, "Clipboard", tr("Ergebnisbild in die Zwischenablage..."), E::Off);
    connect(clipboardResultImageAct, &QAction::triggered, this, &HDRMainWindow::clipboardResultImage);

    // A QAction without a tooltip of its own shows its text as one, and Qt renders the tags there.
    // They stay outside tr(), so the translation key is the bare sentence.
    sendResultImageToKaltrinAct = makeAction(
        this, "sendResultImageToKaltrin",
        "<H4><p>" + tr("Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'Kaltrin'-Produktfamilie.") +
            "</p></H4><p></p>",
        E::Off);
    // Hidden and disabled are separate states: both have to be lifted before the user can send an
    // image this way.
    sendResultImageToKaltrinAct->setVisible(false);
    connect(sendResultImageToKaltrinAct, &QAction::triggered, this, &HDRMainWindow::sendResultImageToKaltrin);

    // Created without a parent, unlike the actions, so nothing owns it until a tool bar or another
    // widget takes it in.
    selectedKaltrinComboBox = new QComboBox();
    // Entry i is name i of the list, so an index can stand for a sibling. The first addItem
    // already makes entry 0 current; with an empty list the index stays -1.
    for (const QString& name : m_listSiblingNames)
        selectedKaltrinComboBox->addItem(QIcon(), name);
    selectedKaltrinComboBox->setToolTip(
        "<H4><p>" + tr("Wählen Sie eine Anwendung der 'Kaltrin'-Produktfamilie für die Übertragung.") +
        "</p></H4><p></p>");
    // The width comes from the entries present now, so the box must be filled first. It is then
    // fixed, and a longer name added later would not widen it.
    selectedKaltrinComboBox->adjustSize();
    selectedKaltrinComboBox->setFixedWidth(selectedKaltrinComboBox->width());
    selectedKaltrinComboBox->setFixedHeight(veryLarge ? 32 : 24);
    selectedKaltrinComboBox->setMaxVisibleItems(30);
    // Restored before the connection, so the stored choice is not written back.
    m_pExport->LoadSelectedSibling();
    // currentIndexChanged also fires when code changes the selection, not just on a user's choice,
    // so from here on a setCurrentIndex to another entry reaches the slot as well.
    connect(selectedKaltrinComboBox, &QComboBox::currentIndexChanged, this,
            &HDRMainWindow::SelectedKaltrinComboBoxChanged);

    sendResultImageToAct = makeAction(this, "sendResultImageTo", tr("Ergebnisbild extern öffnen"), E::Off);
    sendResultImageToAct->setVisible(false);
    connect(sendResultImageToAct, &QAction::triggered, this, &HDRMainWindow::sendResultImageToAction);
    setUndoAct = makeAction(this, "UndoSpeichern", tr("Undopunkt setzen"), E::Off);
    connect(setUndoAct, &QAction::triggered, this, &HDRMainWindow::setUndo);
    getUndoAct = makeAction(this, "UndoLaden", tr("Undopunkt holen"), E::Off);
    connect(getUndoAct, &QAction::triggered, this, &HDRMainWindow::getUndo);
    timelineWindowAct = makeAction(this, "Timeline", tr("Timeline"), E::Off, ECheck::Unchecked);
    // triggered, unlike toggled, is not emitted by setChecked. Code can therefore bring the check
    // mark in line with the window, for instance after it was closed, without running this slot
    // again.
    connect(timelineWindowAct, &QAction::triggered, this, &HDRMainWindow::OnTimelineWindowAct);
    sequencePlayerAct = makeAction(this, "SequencePlayer", tr("Bildsequenz Player"), E::Off);
    connect(sequencePlayerAct, &QAction::triggered, this, &HDRMainWindow::sequencePlayer);
    panoramaViewAct = makeAction(this, "panorama", tr("Panorama Viewer"), E::On);
    connect(panoramaViewAct, &QAction::triggered, this, &HDRMainWindow::panoramaView);
    compareWindowAct = makeAction(this, "CompareWindow", tr("Compare Window"), E::On, ECheck::Unchecked);
    connect(compareWindowAct, &QAction::triggered, this, &HDRMainWindow::OnCompareWindowAct);
    exitAct = makeAction(this, "ProgramQuit", tr("Beenden"), E::On);
    connect(exitAct, &QAction::triggered, this, &HDRMainWindow::exit);
    // The check mark is also read as state: the compare dock's isPostProcessing callback returns
    // isChecked() of this action.
    postProcessingAct =
        makeAction(this, "postProcessing", tr("Tonemapping/Post-Processing"), E::Off, ECheck::Unchecked);
    connect(postProcessingAct, &QAction::triggered, this, &HDRMainWindow::postProcessing);
    rawDevelopmentAct = makeAction(this, "rawdevelopment", tr("RAW-Entwicklung"), E::Off);
    connect(rawDevelopmentAct, &QAction::triggered, this, &HDRMainWindow::rawModule);
    restoreDefaultWindowStateAct = makeAction(this, "ResetWindowPositions", tr("Fenster zurücksetzen"), E::On);
    connect(restoreDefaultWindowStateAct, &QAction::triggered, this, &HDRMainWindow::resetWindowState);
    propertiesAct = makeAction(this, "properties", tr("Einstellungen..."), E::On);
    connect(propertiesAct, &QAction::triggered, this, &HDRMainWindow::properties);
    homepageAct = makeAction(this, "Web", tr("Neutral Homepage"), E::On);
    connect(homepageAct, &QAction::triggered, this, &HDRMainWindow::homepage);
    statisticAct = makeAction(this, "Statistic", tr("Statistik"), E::On);
    connect(statisticAct, &QAction::triggered, this, &HDRMainWindow::statistic);
    benchmarkAct = makeAction(this, "Benchmark", tr("Benchmark"), E::On);
    connect(benchmarkAct, &QAction::triggered, this, &HDRMainWindow::benchmark);
    updateCheckAct = makeAction(this, "UpdateCheck", tr("Updateprüfung"), E::On);
    connect(updateCheckAct, &QAction::triggered, this, &HDRMainWindow::updateCheckOnMenu);
    aboutAct = makeAction(this, "About", tr("Über dieses Programm..."), E::On);
    connect(aboutAct, &QAction::triggered, this, &HDRMainWindow::about);
    shortcutAct = makeAction(this, "ShortCutWindow", tr("Shortcut Window..."), E::On);
    connect(shortcutAct, &QAction::triggered, this, &HDRMainWindow::shortcut);
    showInfoAct = makeAction(this, "help", tr("Informationsfenster"), E::Off, ECheck::Unchecked);
    connect(showInfoAct, &QAction::triggered, this, &HDRMainWindow::showInfoClicked);
    showExifAct = makeAction(this, "showExifInfo", tr("Exif"), E::Off, ECheck::Unchecked);
    connect(showExifAct, &QAction::triggered, this, &HDRMainWindow::showExifClicked);
    showHistogramAct = makeAction(this, "histogramm", tr("Histogramm"), E::Off, ECheck::Unchecked);
    connect(showHistogramAct, &QAction::triggered, this, &HDRMainWindow::showHistogramClicked);
    showFullscreenAct = makeAction(this, "HideInterface", tr("Interface ein/ausblenden"), E::Off, ECheck::Unchecked);
    connect(showFullscreenAct, &QAction::triggered, this, &HDRMainWindow::showFullscreenClicked);
    // Same icon, text and slot as showHistogramAct, but a separate object with its own check mark
    // and enabled state. A change to one does not reach the other, so both have to be updated.
    showHistogramMenuAct = makeAction(this, "histogramm", tr("Histogramm"), E::Off, ECheck::Unchecked);
    connect(showHistogramMenuAct, &QAction::triggered, this, &HDRMainWindow::showHistogramClicked);

    // Style, free colour and font-size actions.
    QAction** styles[] = {&styleSheet1Act, &styleSheet2Act, &styleSheet3Act, &styleSheet4Act,
                          &styleSheet5Act, &styleSheet6Act, &styleSheet7Act};
    // Index i pairs styles[i] with kStylePresets[i], so styleSheet1Act gets preset 0 and
    // styleSheet7Act preset 6. The 7, the array and the presets must grow together. The captions
    // reach tr() as variables, so they have to be marked for translation where they are defined.
    for (int i = 0; i < 7; ++i) {
        *styles[i] = makeAction(this, kStylePresets[i].icon, tr(kStylePresets[i].caption), E::On, ECheck::Unchecked);
        // The presets, the free style and the font sizes all arrive in this one slot. No exclusive
        // action group is set up here, so checking one action does not uncheck its neighbours.
        connect(*styles[i], &QAction::triggered, this, &HDRMainWindow::styleSheetActClicked);
    }
    styleSheetFreeAct = makeAction(this, kFreeStyle.icon, tr(kFreeStyle.caption), E::On, ECheck::Unchecked);
    connect(styleSheetFreeAct, &QAction::triggered, this, &HDRMainWindow::styleSheetActClicked);
    QAction** sizes[] = {&fontSize1Act, &fontSize2Act, &fontSize3Act, &fontSize4Act, &fontSize5Act};
    // The array holds five members, so kFontSizeCount must not exceed 5, or the loop would run
    // past its end. With a smaller count the last members would not be set here.
    for (int i = 0; i < kFontSizeCount; ++i) {
        *sizes[i] = makeAction(this, kFontSizeIcons[i], tr(kFontSizeCaptions[i]), E::On, ECheck::Unchecked);
        connect(*sizes[i], &QAction::triggered, this, &HDRMainWindow::styleSheetActClicked);
    }

    // Checked before it is connected, so building it reaches no slot; its
    // text comes with the first toggle.
    frameColorAct = makeAction(this, "FrameColor", QString(), E::Off, ECheck::Unchecked);
    frameColorAct->setChecked(true);
    // toggled also reports changes made by setChecked. createImagePreview later connects the
    // preview to the same signal; Qt calls receivers in the order of connection, so the window's
    // slot runs before the preview's.
    connect(frameColorAct, &QAction::toggled, this, &HDRMainWindow::frameColorClicked);

    // The three add-on commands are enabled from the start, but their slots just pass their own
    // name to MainWindowLogNotAvailable, so a click changes nothing in the window.
    addonImportAct = makeAction(this, "AddonImport", tr("Addon importieren"), E::On);
    connect(addonImportAct, &QAction::triggered, this, &HDRMainWindow::importAddonClicked);
    addonRemoveAct = makeAction(this, "AddonRemove", tr("Addon entfernen"), E::On);
    connect(addonRemoveAct, &QAction::triggered, this, &HDRMainWindow::removeAddonClicked);
    addonInfoAct = makeAction(this, "AddonInfo", tr("Addon Informationen"), E::On);
    connect(addonInfoAct, &QAction::triggered, this, &HDRMainWindow::infoAddonClicked);
}
