/*
 * Builds a new preset by joining the effects of two presets taken from the dock. On each opening
 * showEvent() reserves a result path and fills both combo boxes with the dock's loadable presets.
 * From then on every choice runs presetSelected(), which writes copies of both presets, joins them
 * into the result file and reloads the three tiles. confirmClicked() asks for a name, saves the
 * result and hands its path to the dock, while every way of closing passes through done(), which
 * deletes the copies and an unconfirmed result. The path, the confirmed flag and the
 * refused-effects count tie these steps together.
 */
#include "gui/windows/preset_combine_window.h"

#include "app/usage_count.h"
#include "engine/helper/helper_files.h"
#include "engine/settings.h"
#include "gui/docks/info/info_dock.h"
#include "gui/docks/presets/preset_dialogs.h"
#include "gui/mainwindow/style_tokens.h"
#include "gui/widgets/button_styles.h"
#include "gui/widgets/input_dialogs.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/text_helpers.h"
#include "postprocessing/post_processing.h"

#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

// Collects both chains in memory first, so the length is known before the target path is touched.
// Each call appends to what is already there, which makes the order of the two calls the order of
// the effects: 3 from A and 4 from B give 7, with A's in front.
ECombineResult SaveCombinedPreset(const QString& pathA, const QString& pathB, const QString& displayName,
                                  const QString& resultPath, int* effects)
{
    CPostProcessing combined;
    combined.AppendPresetOperators(pathA);
    combined.AppendPresetOperators(pathB);
    // Set before the length check, so the caller learns the size of a refused combination too;
    // presetSelected() shows that number. A chain of exactly kMaxOperators still passes the check.
    if (effects)
        *effects = int(combined.m_Operators.size());
    // The reader would refuse the file: nothing is written.
    if (combined.m_Operators.size() > CPostProcessing::kMaxOperators)
        return ECombineResult::eTooManyEffects;
    combined.SetDisplayName(displayName);
    combined.SetCategory("user");
    return combined.SavePresetAs(resultPath, false) ? ECombineResult::eWritten : ECombineResult::eWriteFailed;
}

#include "gui/docks/presets/preset_group_box.h"
#include "gui/docks/presets/presets_dock.h"

namespace {

// A width of exactly 3840 pixels already counts as very large: combo boxes are then 32 instead of
// 24 pixels high, and the two buttons 136x40 instead of 76x34.
bool combineOnVeryLargeScreen() { return MP_UI_GetScreenWidth() >= 3840; }

// Makes a tile that only displays a preset: no highlighting and no buttons. The tooltip arrives
// untranslated, marked by the caller with QT_TRANSLATE_NOOP, and is looked up here. The context of
// that mark must stay the class name, or tr() does not find the translation.
HDRPresetGroupBox* displayTile(QWidget* parent, const char* tooltip)
{
    auto* tile = new HDRPresetGroupBox(parent, true);
    tile->m_pLabel->m_bHighlightable = false;
    tile->hideButtons();
    tile->setToolTip(GUI::HeadlineToolTip(HDRPresetCombineWindow::tr(tooltip)));
    return tile;
}

QComboBox* presetComboBox(QWidget* parent, const char* tooltip)
{
    auto* combo = new QComboBox(parent);
    combo->setToolTip(GUI::HeadlineToolTip(HDRPresetCombineWindow::tr(tooltip)));
    combo->setMaxVisibleItems(15);
    combo->setFixedHeight(combineOnVeryLargeScreen() ? 32 : 24);
    return combo;
}

// The tile shows the file's preset, without actions, with a fresh preview.
void loadTile(HDRPresetGroupBox* tile, const QString& path)
{
    tile->setPresetFile(path);
    // displayTile() hid the buttons at creation; they are hidden again after each file change, so
    // a reloaded tile offers no actions either.
    tile->hideButtons();
    tile->createPreview();
}

}  // namespace

HDRPresetCombineWindow::HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget* presetsDock)
    : HDRInfoDialog(parent), m_pPresetsDock(presetsDock)
{
    setWindowIcon(QIcon::fromTheme("PresetCombine"));
    setWindowTitle(tr("Voreinstellungen kombinieren"));

    auto* column = new QVBoxLayout();
    m_pInfoLayout->addLayout(column);
    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName("combine_presets_tab");
    column->addWidget(m_pTabWidget);

    auto* page = new QWidget();
    page->setObjectName("combine_addition");
    page->setStyleSheet(ExpandStyleTokens(".QWidget { background: #STYLE_BACKGROUND+1; }"));
    // addTab() makes this first page current, and that happens before currentChanged is connected
    // below. So tabChanged() does not run during construction; showEvent() triggers it.
    m_pTabWidget->addTab(page, tr("Addieren"));
    auto* pageLayout = new QVBoxLayout(page);

    auto* row = new QHBoxLayout();
    auto* columnA = new QVBoxLayout();
    m_pComboBoxA = presetComboBox(page, QT_TRANSLATE_NOOP("HDRPresetCombineWindow", "PostProcessing Preset A"));
    m_pPresetA = displayTile(page, QT_TRANSLATE_NOOP("HDRPresetCombineWindow", "tooltip Preset Groupbox A"));
    columnA->addWidget(m_pComboBoxA);
    columnA->addWidget(m_pPresetA);
    row->addLayout(columnA);
    row->addSpacing(10);
    auto* plus = new QLabel(page);
    plus->setPixmap(QIcon::fromTheme("PresetCombineAdd").pixmap(32, 32));
    plus->setAlignment(Qt::AlignCenter);
    row->addWidget(plus);
    row->addSpacing(10);
    auto* columnB = new QVBoxLayout();
    m_pComboBoxB = presetComboBox(page, QT_TRANSLATE_NOOP("HDRPresetCombineWindow", "PostProcessing Preset B"));
    m_pPresetB = displayTile(page, QT_TRANSLATE_NOOP("HDRPresetCombineWindow", "tooltip Preset Groupbox B"));
    columnB->addWidget(m_pComboBoxB);
    columnB->addWidget(m_pPresetB);
    row->addLayout(columnB);
    pageLayout->addLayout(row);

    m_pPresetResult = displayTile(page, QT_TRANSLATE_NOOP("HDRPresetCombineWindow", "tooltip Preset Groupbox Result"));
    m_pPresetResult->m_pLabel->setFixedSize(504, 320);
    pageLayout->addWidget(m_pPresetResult, 0, Qt::AlignHCenter);

    auto* buttons = new QHBoxLayout();
    // The empty widget takes all the stretch and so pushes both buttons to the right edge.
    buttons->addWidget(new QWidget(this), 1);
    const QSize buttonSize = combineOnVeryLargeScreen() ? QSize(136, 40) : QSize(76, 34);
    m_pCombineButton = new QPushButton(tr("Kombinieren"), this);
    m_pCombineButton->setToolTip(GUI::HeadlineToolTip(tr("Kombinieren ausführen")));
    SetGreenButtonStyle(m_pCombineButton);
    m_pCombineButton->setFixedSize(buttonSize);
    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    m_pCancelButton->setToolTip(GUI::HeadlineToolTip(tr("Kombinieren abbrechen")));
    SetRedButtonStyle(m_pCancelButton);
    m_pCancelButton->setFixedSize(buttonSize);
    buttons->addWidget(m_pCombineButton);
    buttons->addWidget(m_pCancelButton);
    column->addLayout(buttons);

    // Both boxes share one slot, which ignores the index it is passed and reads both choices
    // itself, since either change alters the combination.
    connect(m_pComboBoxA, &QComboBox::currentIndexChanged, this, &HDRPresetCombineWindow::presetSelected);
    connect(m_pComboBoxB, &QComboBox::currentIndexChanged, this, &HDRPresetCombineWindow::presetSelected);
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &HDRPresetCombineWindow::tabChanged);
    connect(m_pCombineButton, &QPushButton::clicked, this, &HDRPresetCombineWindow::confirmClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDRPresetCombineWindow::cancelClicked);
    m_pCombineButton->setFocus();
    createInfoArea();
}

HDRPresetCombineWindow::~HDRPresetCombineWindow() = default;

// The names are fixed, so each new choice overwrites the copies of the one before, and done() can
// find them without remembering anything.
QString HDRPresetCombineWindow::TempPathA() { return Helper::UserFolder() + "_tempA.ini"; }
QString HDRPresetCombineWindow::TempPathB() { return Helper::UserFolder() + "_tempB.ini"; }

// Starts a session: saves the dock's info text, picks a result path, refills the boxes and
// computes the first combination. The info text must be saved before the tab is set, because
// tabChanged() overwrites it and done() puts the saved text back.
void HDRPresetCombineWindow::showEvent(QShowEvent* event)
{
    // The window system's own show event follows; one opening, one session.
    if (event->spontaneous()) {
        HDRInfoDialog::showEvent(event);
        return;
    }
    if (m_pInfoDock)
        m_strSavedInfoHtml = m_pInfoDock->getHtml();
    // setCurrentIndex() emits currentChanged only on a real change. With tab 0 already current no
    // signal would come, so the info text is set by a direct call.
    if (m_pTabWidget->currentIndex() != 0)
        m_pTabWidget->setCurrentIndex(0);
    else
        tabChanged(0);

    m_strResultFilePath = m_pPresetsDock->createNewPresetFilePath();
    // Reset for every opening; if it stayed true from an earlier confirmed session, done() would
    // leave a cancelled result file behind.
    m_bConfirmed = false;
    {
        // Clearing and filling would otherwise emit currentIndexChanged and start presetSelected()
        // on half-filled boxes, with file writes and previews each time. The blockers end with
        // this scope, and presetSelected() is then called once by hand.
        const QSignalBlocker blockA(m_pComboBoxA);
        const QSignalBlocker blockB(m_pComboBoxB);
        m_pComboBoxA->clear();
        m_pComboBoxB->clear();
        int highlighted = 0;
        const QList<HDRPresetGroupBox*>& tiles = m_pPresetsDock->m_PresetGroupBoxes;
        for (int i = 0; i < tiles.size(); ++i) {
            if (tiles[i]->m_bLoadFailed)
                continue;
            // Takes the row the preset is about to get, not its tile index, because skipped tiles
            // shift the two apart. With tile 1 failed to load and tile 2 highlighted, the row is 1
            // while the stored data is 2.
            if (tiles[i]->m_pLabel->m_bHighlighted)
                highlighted = m_pComboBoxA->count();
            const QString title = tiles[i]->m_pPostProcessing->GetTitle();
            // The item data keeps the tile index, by which presetSelected() finds the preset again
            // in the dock's list.
            m_pComboBoxA->addItem(title, i);
            m_pComboBoxB->addItem(title, i);
        }
        // A starts on the preset highlighted in the dock, or on the first one if none is; B starts
        // on the first. Empty boxes get -1, which presetSelected() takes as nothing to combine.
        m_pComboBoxA->setCurrentIndex(m_pComboBoxA->count() > 0 ? highlighted : -1);
        m_pComboBoxB->setCurrentIndex(m_pComboBoxB->count() > 0 ? 0 : -1);
    }
    presetSelected(0);
    m_pComboBoxA->setFixedWidth(m_pPresetA->width());
    m_pComboBoxB->setFixedWidth(m_pPresetB->width());
    HDRInfoDialog::showEvent(event);
}

// Recomputes everything from the two current choices. The copies are written from the dock's
// presets in memory, so the combination is made from their present state, and the tiles work on
// the copies and not on the dock's own files.
void HDRPresetCombineWindow::presetSelected(int)
{
    const QList<HDRPresetGroupBox*>& tiles = m_pPresetsDock->m_PresetGroupBoxes;
    const int a = m_pComboBoxA->currentData().toInt();
    const int b = m_pComboBoxB->currentData().toInt();
    // Nothing loadable in the dock: nothing to combine.
    if (m_pComboBoxA->currentIndex() < 0 || m_pComboBoxB->currentIndex() < 0 || a >= tiles.size() ||
        b >= tiles.size())
        return;
    CPostProcessing* chainA = tiles[a]->m_pPostProcessing;
    CPostProcessing* chainB = tiles[b]->m_pPostProcessing;
    chainA->SavePresetAs(TempPathA(), false);
    chainB->SavePresetAs(TempPathB(), false);
    loadTile(m_pPresetA, TempPathA());
    loadTile(m_pPresetB, TempPathB());

    // The path stays the same for the whole session. Without this removal a refused combination
    // would leave the file of the previous choice lying there.
    QFile::remove(m_strResultFilePath);
    int effects = 0;
    const ECombineResult saved =
        SaveCombinedPreset(TempPathA(), TempPathB(), chainA->GetDisplayName() + " + " + chainB->GetDisplayName(),
                           m_strResultFilePath, &effects);
    // Nonzero only for a combination that is too long. It selects the message tile below and makes
    // confirmClicked() refuse; the next combination that fits sets it back to 0.
    m_iRefusedEffects = saved == ECombineResult::eTooManyEffects ? effects : 0;
    if (saved == ECombineResult::eWriteFailed)
        printf("HDRPresetCombineWindow::presetSelected() -> %s could not be written\n",
               qPrintable(m_strResultFilePath));
    if (m_iRefusedEffects == 0) {
        loadTile(m_pPresetResult, m_strResultFilePath);
        return;
    }
    printf("HDRPresetCombineWindow::presetSelected() -> %d effects are more than a preset holds (%d), refused\n",
           m_iRefusedEffects, CPostProcessing::kMaxOperators);
    // The tile shows no picture and says why there is none.
    m_pPresetResult->setPresetFile(m_strResultFilePath);
    m_pPresetResult->hideButtons();
    m_pPresetResult->clearPreview();
    m_pPresetResult->setTitle(tr("Zu viele Effekte: %1 (ein Preset fasst höchstens %2)")
                                  .arg(m_iRefusedEffects)
                                  .arg(CPostProcessing::kMaxOperators));
}

// Sets the help text for the tab in the info dock and mirrors the dock's content in the window's
// own browser. Without a dock the browser gets the text directly; either of the two may be absent.
void HDRPresetCombineWindow::tabChanged(int index)
{
    if (m_pInfoDock) {
        if (index == 0)
            m_pInfoDock->setHtml(tr("HDRPresetCombineWindow Addition"));
        if (m_pInfoBrowser)
            m_pInfoBrowser->setHtml(m_pInfoDock->getHtml());
    } else if (m_pInfoBrowser && index == 0) {
        m_pInfoBrowser->setHtml(tr("HDRPresetCombineWindow Addition"));
    }
}

// Leaves the window open on a refusal, a cancelled name dialog or a failed save, so the user can
// choose again or retry. Only a successful save sets the confirmed flag and closes.
void HDRPresetCombineWindow::confirmClicked()
{
    if (m_iRefusedEffects > 0) {
        HDRMessageBox refusal(this, QMessageBox::Warning, tr("Voreinstellungen kombinieren"),
                              tr("Die Kombination hätte %1 Effekte, ein Preset fasst aber höchstens %2. "
                                 "Es wurde nichts gespeichert.")
                                  .arg(m_iRefusedEffects)
                                  .arg(CPostProcessing::kMaxOperators),
                              QString(), tr("Ok"));
        refusal.setStyleSheet(GUI::BoxButtonStyleSheet(GUI::EBoxKind::eONE_BUTTON));
        PresetRunModal(refusal);
        return;
    }
    CPostProcessing* result = m_pPresetResult->m_pPostProcessing;
    // The name field starts with the name given by presetSelected(), the two display names joined
    // by " + ".
    HDRInputDialog dialog(this, tr("Voreinstellungen kombinieren"), tr("Vergeben sie einen Namen:"),
                          result->GetDisplayName(), tr("OK"), tr("Abbrechen"));
    dialog.setStyleSheet(GUI::BoxButtonStyleSheet(GUI::EBoxKind::eTEXT_INPUT));
    if (PresetRunModal(dialog) != QDialog::Accepted)
        return;
    result->SetDisplayName(dialog.textValue());
    if (!result->SavePreset(false)) {
        HDRMessageBox error(this, QMessageBox::Critical, tr("Voreinstellungen kombinieren"),
                            tr("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(result->GetFilePath()),
                            QString(), tr("Ok"));
        // The message contains a file path; as plain text, characters such as "<" or "&" in it are
        // shown as they are and not read as markup.
        error.setTextFormat(Qt::PlainText);
        error.setStyleSheet(GUI::BoxButtonStyleSheet(GUI::EBoxKind::eONE_BUTTON));
        PresetRunModal(error);
        return;
    }
    // Must come before close(), which ends in done(): with the flag still false, done() would
    // delete the file that the dock is given two lines further down.
    m_bConfirmed = true;
    close();
    CountUsage("m_iPresetCreated");
    m_pPresetsDock->createNewPresetFromFilePath(m_strResultFilePath);
}

void HDRPresetCombineWindow::cancelClicked() { close(); }

// Runs for confirming and cancelling alike. It restores the info text saved by showEvent() and
// removes both copies; the result file goes too unless it was confirmed. The path is empty if the
// window was never shown, and then there is no result to remove.
void HDRPresetCombineWindow::done(int r)
{
    if (m_pInfoDock)
        m_pInfoDock->setHtml(m_strSavedInfoHtml);
    QFile::remove(TempPathA());
    QFile::remove(TempPathB());
    if (!m_bConfirmed && !m_strResultFilePath.isEmpty())
        QFile::remove(m_strResultFilePath);
    HDRInfoDialog::done(r);
}
