/*
 * Shows one preset as a clickable preview and carries out the actions on it. Binding a file loads
 * the chain, and a preview is made by running that chain into a display buffer shared by the tiles
 * and copying the buffer into the label. Saving, renaming and resetting work on the tile's own
 * chain, while copying, deleting and moving are only confirmed or counted here and then passed on
 * by signal. The enabled state of the reset and save buttons serves as the modified mark.
 */
#include "gui/docks/presets/preset_group_box.h"

#include "app/usage_count.h"
#include "gui/docks/exposure/exposure_label.h"
#include "gui/widgets/input_dialogs.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/screen_scaling.h"
#include "model/exposure_series.h"
#include "postprocessing/post_processing.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

bool veryLargeScreen() { return ScreenSizeStep() >= 150; }

}  // namespace

// The save, rename and delete buttons stay null on a tile that is not editable, and the two move
// buttons are not created here at all, so code that touches any of these must test for null first.
HDRPresetGroupBox::HDRPresetGroupBox(QWidget* parent, bool editable)
    : QGroupBox(parent), m_pPostProcessing(new CPostProcessing()), m_bEditable(editable)
{
    const int s = ScreenSizeStep();
    auto* layout = new QHBoxLayout(this);
    // Ties the tile to its layout's size hint, so that the surrounding dock cannot stretch it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_pLabel = new HDRExposureLabel(this);
    // Grows with the screen step: 234 x 170 at step 0, 334 x 245 at step 100. The height gains
    // three quarters of the step, rounded down.
    m_pLabel->setFixedSize(234 + s, 170 + 3 * s / 4);
    m_pLabel->m_bKeepHighlight = true;
    m_pLabel->m_iBorderWidth = 3;
    layout->addWidget(m_pLabel);
    // A signal of the same name takes a tile; the empty overload list picks the slot without
    // arguments, which then emits that signal.
    connect(m_pLabel, &HDRExposureLabel::clicked, this, qOverload<>(&HDRPresetGroupBox::labelClicked));

    // The buttons are kept in a layout of their own that is never placed.
    m_pCopyButton = createActionButton("PresetCopy", QT_TR_NOOP("Duplizieren"));
    connect(m_pCopyButton, &QPushButton::clicked, this, &HDRPresetGroupBox::copyClicked);
    m_pResetButton = createActionButton("PresetToDefault", QT_TR_NOOP("Zurücksetzen"));
    connect(m_pResetButton, &QPushButton::clicked, this, &HDRPresetGroupBox::reloadButtonClicked);
    if (editable) {
        m_pSaveButton = createActionButton("PresetSave", QT_TR_NOOP("Einstellungen speichern"));
        connect(m_pSaveButton, &QPushButton::clicked, this, &HDRPresetGroupBox::saveClicked);
        m_pRenameButton = createActionButton("PresetEdit", QT_TR_NOOP("Umbenennen"));
        connect(m_pRenameButton, &QPushButton::clicked, this, &HDRPresetGroupBox::renameClicked);
        m_pDeleteButton = createActionButton("PresetDelete", QT_TR_NOOP("Löschen"));
        connect(m_pDeleteButton, &QPushButton::clicked, this, &HDRPresetGroupBox::deleteClicked);
    }
    // Owned by the tile's layout without being one of its items.
    auto* buttons = new QVBoxLayout();
    buttons->setParent(layout);
    buttons->setAlignment(Qt::AlignTop);
    buttons->setSpacing(3);
    for (QPushButton* button : {m_pCopyButton, m_pResetButton, m_pSaveButton, m_pRenameButton, m_pDeleteButton}) {
        if (button)
            buttons->addWidget(button);
    }

    // Needs the label to exist already, since it also sets the label's border style.
    hideButtons();
    m_pResetButton->hide();
    m_pCopyButton->hide();
    setStyleSheet(QString(veryLargeScreen() ? "QGroupBox {  padding-top: 13px;  padding-bottom: -7px; }"
                                            : "QGroupBox {  padding-top: 10px;  padding-bottom: -7px; }")
                  + "QGroupBox::title { subcontrol-origin: margin; left: 6px; }");
}

// The chain is created without a parent, so the tile has to delete it; the widgets go with the
// tile as its children.
HDRPresetGroupBox::~HDRPresetGroupBox() { delete m_pPostProcessing; }

// The tooltip arrives as the untranslated literal that QT_TR_NOOP marked at the call, and is
// translated here. The tile is the button's parent, so the button is freed with it even though its
// layout is never placed.
QPushButton* HDRPresetGroupBox::createActionButton(const char* iconName, const char* tooltip)
{
    auto* button = new QPushButton(this);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(iconName), QIcon()));
    button->setToolTip("<H4><p>" + tr(tooltip) + "</p></H4><p></p>");
    button->setMaximumSize(18, veryLargeScreen() ? 26 : 18);
    return button;
}

void HDRPresetGroupBox::setPresetFile(const QString& path)
{
    m_bUserPreset = path.contains(QLatin1String("_vu_"), Qt::CaseSensitive);
    if (m_pRenameButton)
        m_pRenameButton->hide();
    // A chain just read from its file has nothing to reset or save.
    m_pResetButton->setEnabled(false);
    if (m_pSaveButton) {
        m_pSaveButton->setEnabled(false);
        m_pSaveButton->hide();
    }
    if (m_pDeleteButton)
        m_pDeleteButton->hide();
    // Has to come before the load, which takes no path of its own. A failed load is only recorded
    // in the flag, and the title is set either way.
    m_pPostProcessing->SetFilePath(path);
    m_bLoadFailed = !m_pPostProcessing->LoadPreset();
    setTitle(m_pPostProcessing->GetTitle());
}

void HDRPresetGroupBox::setHighlighted(bool highlighted) { m_pLabel->SetHighlighted(highlighted); }

void HDRPresetGroupBox::clearPreview() { m_pLabel->clear(); }

void HDRPresetGroupBox::showPreview()
{
    // The buffer belongs to no single tile: call this while it still holds this tile's result, or
    // the label shows another preset's picture.
    const QPixmap pixmap = CPostProcessing::CreateDisplayPixmap(false, true);
    if (!pixmap.isNull())
        m_pLabel->setPixmap(pixmap);
}

// Without an open series or its preview picture the label stays as it is. The order matters: the
// buffer is prepared at the label's size, this tile's chain processes it, and only then is it
// copied to the label.
void HDRPresetGroupBox::createPreview()
{
    CExposureSeries* series = g_pExposureSeries;
    if (!series || !series->m_pPreviewRGB)
        return;
    m_pPostProcessing->SetExposureSeries(series);
    if (!CPostProcessing::PrepareDisplayBuffer(series->m_pPreviewRGB, series->m_iPreviewWidth,
                                               series->m_iPreviewHeight, m_pLabel->width(), m_pLabel->height(), true))
        return;
    // Gets the size of the full picture, not that of the preview the buffer was prepared from.
    m_pPostProcessing->Process(series->m_iWidth, series->m_iHeight, true);
    showPreview();
}

void HDRPresetGroupBox::setResetEnabled(bool enabled) { m_pResetButton->setEnabled(enabled); }

void HDRPresetGroupBox::setModified(bool modified)
{
    m_pResetButton->setEnabled(modified);
    if (m_pSaveButton)
        m_pSaveButton->setEnabled(modified);
}

void HDRPresetGroupBox::hideButtons()
{
    for (QPushButton* button : {m_pRenameButton, m_pResetButton, m_pSaveButton, m_pCopyButton, m_pDeleteButton,
                                m_pMoveUpButton, m_pMoveDownButton}) {
        if (button)
            button->hide();
    }
    m_pLabel->ApplyHighlightStyle(false);
}

// Takes the outcome of a save already tried. After a failure save and reset are switched on again,
// so the user can retry or go back to the file; the result is passed through unchanged.
bool HDRPresetGroupBox::reportSave(bool saved)
{
    if (saved) {
        setModified(false);
        return true;
    }
    setModified(true);
    GUI::CriticalMessage(this, tr("Voreinstellung speichern"),
                         tr("Die Voreinstellung konnte nicht in \"%1\" gespeichert werden.")
                             .arg(m_pPostProcessing->GetFilePath()),
                         tr("OK"), true);
    return false;
}

// Adds the tile to the plain click, so that one receiver can serve many tiles.
void HDRPresetGroupBox::labelClicked() { emit labelClicked(this); }

void HDRPresetGroupBox::saveClicked() { reportSave(m_pPostProcessing->SavePreset(false)); }

void HDRPresetGroupBox::copyClicked()
{
    // Proposes the present name with an addition, such as "Night (Kopie)" for "Night" when
    // untranslated.
    HDRInputDialog box(this, tr("Voreinstellung kopieren"), tr("Vergeben sie einen Namen:"),
                       m_pPostProcessing->GetDisplayName() + " (" + tr("Kopie") + ")", tr("OK"), tr("Abbrechen"));
    box.setStyleSheet(GUI::BoxButtonStyleSheet(GUI::EBoxKind::eTEXT_INPUT));
    box.exec();
    // 1 is QDialog::Accepted; cancelling or closing the box changes and counts nothing.
    if (box.result() != 1)
        return;
    CountUsage("m_iPresetCreated");
    // The tile writes no file here; making the copy is left to the receiver.
    emit copyPresetClicked(this, box.textValue());
}

void HDRPresetGroupBox::renameClicked()
{
    HDRInputDialog box(this, tr("Voreinstellung umbenennen"), tr("Vergeben sie einen neuen Namen:"),
                       m_pPostProcessing->GetDisplayName(), tr("OK"), tr("Abbrechen"));
    box.setStyleSheet(GUI::BoxButtonStyleSheet(GUI::EBoxKind::eTEXT_INPUT));
    box.exec();
    if (box.result() != 1)
        return;
    CountUsage("m_iPresetRenamed");
    // The name must be in the chain before it is saved. If the save fails the chain keeps the new
    // name, the title shows it, and the modified mark tells that the file does not have it yet.
    m_pPostProcessing->SetDisplayName(box.textValue());
    const bool saved = m_pPostProcessing->SavePreset(false);
    setTitle(m_pPostProcessing->GetTitle());
    reportSave(saved);
}

void HDRPresetGroupBox::deleteClicked()
{
    if (!GUI::SecurityQuery(this, tr("Voreinstellung löschen"),
                            tr("Soll die Voreinstellung \"%1\" wirklich gelöscht werden?")
                                .arg(m_pPostProcessing->GetDisplayName()),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    CountUsage("m_iPresetDeleted");
    emit deletePresetClicked(this);
}

// Drops the unsaved changes by reading the file again. The flag to force an update is set before
// the signal, so that receivers already find it, and the signal is the one a click sends, so a
// reset tile is also selected.
void HDRPresetGroupBox::reloadClicked(bool bForceUpdate, bool askforreload)
{
    if (!GUI::SecurityQuery(this, tr("Voreinstellung zurücksetzen"),
                            tr("Soll die Voreinstellung \"%1\" wirklich zurückgesetzt werden?")
                                .arg(m_pPostProcessing->GetDisplayName()),
                            tr("Ja"), tr("Nein"), askforreload, true))
        return;
    m_bLoadFailed = !m_pPostProcessing->LoadPreset();
    m_pPostProcessing->m_bForceUpdate = bForceUpdate;
    setModified(false);
    emit labelClicked(this);
    // Comes after the signal, so the highlight holds whatever the receivers did to it.
    setHighlighted(true);
}

void HDRPresetGroupBox::reloadButtonClicked() { reloadClicked(true, true); }

// Moving, here and below, only reports the wish; the tile does not know its place among the
// others.
void HDRPresetGroupBox::moveUpClicked()
{
    CountUsage("m_iPresetResorted");
    emit movePresetUpClicked(this);
}

void HDRPresetGroupBox::moveDownClicked()
{
    CountUsage("m_iPresetResorted");
    emit movePresetDownClicked(this);
}
