// How the options window reacts while it is open: warnings and derived texts
// on every change, the folder and program choosers, renaming, the engine
// values that act at once, the previews, the luminance weights, and the
// default, confirm and cancel buttons.

#include "gui/options/options_window.h"

#include "app/thread_safe_pixmap.h"
#include "engine/pixel_math.h"
#include "engine/render/option_icons.h"
#include "engine/settings.h"
#include "gui/docks/info/info_dock.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/input_dialogs.h"
#include "gui/widgets/line_edit.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/spin_boxes.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTextBrowser>

#include <algorithm>
#include <vector>

namespace {

// "_" is in the set itself, so cleaned text passes a second cleaning unchanged. Without it, the
// setText() in anythingChanged would find something to clean on every round.
const QString kAllowedNameCharacters =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ #");

// The text with every character outside the allowed set made "_".
QString allowedNameText(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        if (!kAllowedNameCharacters.contains(c))
            c = QLatin1Char('_');
    }
    return result;
}

// Position of the signal's sender in a row of widgets, -1 for a foreign or absent sender. The
// callers treat -1 differently: the folder chooser and the editor boxes take row 0, renaming gives
// up, the program chooser takes the checked editor, and the sample rates end up with no button
// checked.
template <class Widget, size_t N>
int senderIndex(const QObject* sender, const std::array<Widget*, N>& row)
{
    for (size_t i = 0; i < N; ++i) {
        if (sender == row[i])
            return int(i);
    }
    return -1;
}

}  // namespace

// Modal: the calling slot goes on only after the user has closed the box.
void HDROptionsWindow::Warn(const QString& text)
{
    HDRMessageBox box(this, QMessageBox::Warning, QString(), text, QString(), tr("Ok"));
    box.setStyleSheet(GUI::BoxButtonStyleSheet(GUI::EBoxKind::eONE_BUTTON));
    box.exec();
}

void HDROptionsWindow::showEvent(QShowEvent* event)
{
    // The window system's own show event follows the one of show(); only
    // the first one opens a session of the window.
    if (event->spontaneous()) {
        HDRInfoDialog::showEvent(event);
        return;
    }
    m_bApplied = false;
    m_bWriteFailureReported = false;
    // Must come before the tab selection below, because tabChanged overwrites the dock's text;
    // done() puts the saved text back.
    if (m_pInfoDock)
        m_pInfoDock->m_strSavedHtml = m_pInfoDock->getHtml();
    // Selecting the tab that is already current emits no signal, so the help text is then set by a
    // direct call.
    if (m_pTabWidget->currentIndex() != 0)
        m_pTabWidget->setCurrentIndex(0);
    else
        tabChanged(0);
    // Loading values may have enabled the button through anythingChanged; a new session starts
    // with nothing to apply.
    m_pApplyButton->setEnabled(false);
    HDRInfoDialog::showEvent(event);
}

// The help is the same for every tab, so the index is ignored. With a dock, the window's own
// browser shows the text as the dock returns it; without one it gets the text directly.
void HDROptionsWindow::tabChanged(int)
{
    const QString help = tr("HDROptionsWindow Programm MAC quorvel") + tr("HDROptionsWindow ToolTips");
    if (m_pInfoDock) {
        m_pInfoDock->setHtml(help);
        if (m_pInfoBrowser)
            m_pInfoBrowser->setHtml(m_pInfoDock->getHtml());
    } else if (m_pInfoBrowser) {
        m_pInfoBrowser->setHtml(help);
    }
}

// QDialog's accept() and reject() both end here, so the dock gets back the text showEvent saved
// however the dialog is finished.
void HDROptionsWindow::done(int r)
{
    if (m_pInfoDock)
        m_pInfoDock->setHtml(m_pInfoDock->m_strSavedHtml);
    HDRInfoDialog::done(r);
}

// Common slot of nearly all option widgets, also called directly by the more specific slots. It
// reads widgets of the external page and the apply button whatever the sender, so all of them must
// exist before any connected widget changes its value.
void HDROptionsWindow::anythingChanged()
{
    const QObject* source = sender();
    if (source && source == m_pLanguageComboBox)
        Warn(tr("Messagebox Erfordert einen Neustart des Programms."));
    // Warns only when the box is switched off in the visible window; a value loaded while the
    // window is hidden raises no box.
    if (source && source == m_pAutoSafeBoxCheckBox && !m_pAutoSafeBoxCheckBox->isChecked() && isVisible())
        Warn(tr("Das Abschalten der Sicherheitsabfragen ist gefährlich."));

    ShowExportNaming();

    // Setting the cleaned text back runs this slot again, which then finds
    // nothing more to clean.
    for (GUI::CLineEdit* edit : {m_pExportPrefixLineEdit, m_pExportSuffixLineEdit}) {
        const QString cleaned = allowedNameText(edit->text());
        if (cleaned != edit->text())
            edit->setText(cleaned);
    }

    // Prefix "Export", suffix "web" and format row 2 give "Export_", the translated word for the
    // file name, "_web" and ".tiff". An empty prefix or suffix drops its underscore too.
    const QString prefix = m_pExportPrefixLineEdit->text();
    const QString suffix = m_pExportSuffixLineEdit->text();
    QString example = "-> <b>";
    if (!prefix.isEmpty())
        example += prefix + "_";
    example += tr("Dateiname");
    if (!suffix.isEmpty())
        example += "_" + suffix;
    // In the order of the format rows that BuildExternalPage adds; a new format needs an entry
    // here and a higher bound below. Without a current row the index is -1 and the example shows
    // no extension.
    static const char* const kExtensions[] = {".tif", ".jpg", ".tiff"};
    const int format = m_pExportFormatComboBox->currentIndex();
    if (format >= 0 && format < 3)
        example += kExtensions[format];
    example += "</b>";
    m_pExportExampleLabel->setText(example);

    // The captions are taken from the stored names on every change, which is why renaming only has
    // to store the name and call this slot.
    for (int i = 0; i < kEditorCount; ++i)
        m_pExternalEditorCheckBox[i]->setText(m_strExternalEditorName[i]);

    // Sending an image to this program itself would start a second instance
    // on its own result.
    const QString ownPath = QDir::fromNativeSeparators(QCoreApplication::applicationFilePath());
    bool cleared = false;
    for (GUI::CLineEdit* edit : m_pExternalEditorLineEdit) {
        const QString path = QString(edit->text()).replace('\\', '/');
        // Both paths use forward slashes here, and case is ignored, so "C:\Apps\Tool.exe" matches
        // "c:/apps/tool.exe", also with arguments behind it. An empty own path would count as
        // contained in every text, hence the first test.
        if (!ownPath.isEmpty() && path.contains(ownPath, Qt::CaseInsensitive)) {
            edit->clear();
            cleared = true;
        }
    }
    if (cleared)
        Warn(tr("Unzulässiger Export exe Pfad gefunden"));

    m_pApplyButton->setEnabled(true);
    PublishSharedOptions();
}

// Prefix, suffix and example show only while the original-path box is checked; hidden fields keep
// their text.
void HDROptionsWindow::ShowExportNaming()
{
    const bool naming = m_pUseOriginalPathCheckBox->isChecked();
    for (QWidget* widget : {static_cast<QWidget*>(m_pExportPrefixLabel), static_cast<QWidget*>(m_pExportPrefixLineEdit),
                            static_cast<QWidget*>(m_pExportSuffixLabel), static_cast<QWidget*>(m_pExportSuffixLineEdit),
                            static_cast<QWidget*>(m_pExportExampleLabel)})
        widget->setVisible(naming);
}

void HDROptionsWindow::selectPathClicked()
{
    const int i = std::max(0, senderIndex(sender(), m_pPathButton));
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Pfad auswählen"), m_pPathLineEdit[i]->text(),
                                                             QFileDialog::ShowDirsOnly);
    // A cancelled dialog returns an empty string and leaves the old path. A new text reaches
    // anythingChanged through the field's textChanged signal.
    if (!folder.isEmpty())
        m_pPathLineEdit[i]->setText(folder);
}

void HDROptionsWindow::selectExternalCheckboxClicked()
{
    const int i = std::max(0, senderIndex(sender(), m_pExternalEditorCheckBox));
    // Unchecking the current editor falls back to editor 0, and the current
    // editor follows the box that ends up checked.
    CheckOnlyEditor(m_pExternalEditorCheckBox[i]->isChecked() ? i : 0);
    // Called by hand because the boxes are connected through clicked, which setChecked() from code
    // does not emit.
    anythingChanged();
}

void HDROptionsWindow::selectRenameExternalClicked()
{
    const int i = senderIndex(sender(), m_pExternalEditorRenameButton);
    if (i < 0)
        return;
    HDRInputDialog dialog(this, tr("Exportfeld umbenennen"), tr("Vergeben Sie einen Namen:"),
                          m_pExternalEditorCheckBox[i]->text(), tr("OK"), tr("Abbrechen"));
    dialog.setStyleSheet(GUI::BoxButtonStyleSheet(GUI::EBoxKind::eTEXT_INPUT));
    if (dialog.exec() == QDialog::Accepted) {
        m_strExternalEditorName[i] = dialog.textValue();
        anythingChanged();
    }
}

void HDROptionsWindow::selectExternalClicked()
{
    int i = senderIndex(sender(), m_pExternalEditorButton);
    if (i < 0) {
        // Called by the send-to path: the checked editor.
        i = 0;
        for (int k = 0; k < kEditorCount; ++k) {
            if (m_pExternalEditorCheckBox[k]->isChecked()) {
                i = k;
                break;
            }
        }
    }
    // Any file may be a program here; GetExternalEditorPath decides whether it runs.
    const QString file = QFileDialog::getOpenFileName(this, tr("Programm auswählen"),
                                                      m_pExternalEditorLineEdit[i]->text(), tr("Alle Dateien (*)"));
    if (!file.isEmpty())
        m_pExternalEditorLineEdit[i]->setText(QDir::toNativeSeparators(file));
}

void HDROptionsWindow::CompressionLevelChanged()
{
    MP_UI_SetCompressionLevel(int(m_pCompressionSlider->getRelativeValue() * 5.0f));
    anythingChanged();
}

void HDROptionsWindow::UndoSaveChanged()
{
    MP_UI_SetUndoCopyFlag(0);
    anythingChanged();
}

// The two buttons switch each other off, yet both may be off, and only then does the spin box set
// the size. setChecked() emits no clicked signal, so this slot does not call itself.
void HDROptionsWindow::previewSizeClicked()
{
    const QObject* source = sender();
    if (source == m_pPreviewOneToOneButton)
        m_pPreviewFastButton->setChecked(false);
    else if (source == m_pPreviewFastButton)
        m_pPreviewOneToOneButton->setChecked(false);
    m_pPreviewSizeSpinBox->setEnabled(!m_pPreviewOneToOneButton->isChecked() && !m_pPreviewFastButton->isChecked());
    anythingChanged();
}

// Makes the buttons act as a radio group. A click on the checked button has already unchecked it
// when this runs, and the loop checks it again.
void HDROptionsWindow::sampleRateClicked()
{
    const int chosen = senderIndex(sender(), m_pSampleRateButton);
    for (int i = 0; i < int(m_pSampleRateButton.size()); ++i)
        m_pSampleRateButton[i]->setChecked(i == chosen);
    if (chosen == 4)
        Warn(tr("Achtung: Abtastdichte Stufe 5"));
    else if (chosen == 5)
        Warn(tr("Achtung: Abtastdichte Stufe 6"));
    anythingChanged();
}

// QImage only borrows the caller's pixels, rows of 4 * w bytes, so the buffer must live until the
// label has its pixmap.
void HDROptionsWindow::ShowPreview(QLabel* label, int w, int h, const uint32_t* pixels)
{
    const QImage image(reinterpret_cast<const uchar*>(pixels), w, h, 4 * w, QImage::Format_ARGB32);
    const CThreadSafePixmap pixmap(&image);
    label->setPixmap(pixmap.pixmap);
}

// Draws the kernel shape smaller or larger inside the label to show both sliders at once. The
// quality position scales the picture from 0.4 to 0.95 of the label: on 101 pixels, 0.5 gives
// 0.675 and so 68 pixels. The other slider runs the exponent from 7 down to 0.
void HDROptionsWindow::qualityChanged()
{
    const float scale = m_pQualitySlider->getRelativeValue() * 0.55f + 0.4f;
    const int labelWidth = m_pQualityLabel->width();
    const int labelHeight = m_pQualityLabel->height();
    const int w = MP_ClampInt(int(float(labelWidth) * scale), 5, labelWidth);
    const int h = MP_ClampInt(int(float(labelHeight) * scale), 5, labelHeight);
    const float exponent = (1.0f - m_pSuperquadricSlider->getRelativeValue()) * 7.0f;
    std::vector<uint32_t> pixels(size_t(w) * size_t(h));
    MP_RenderKernelShapeIcon(pixels.data(), w, h, w, exponent);
    ShowPreview(m_pQualityLabel, w, h, pixels.data());
    anythingChanged();
}

void HDROptionsWindow::optimizeChanged()
{
    const int w = m_pOptimizeLabel->width();
    const int h = m_pOptimizeLabel->height();
    // Runs from 4.0 at the left end to 0.25 at the right; the middle gives 0.5 * 3.75 + 0.25 =
    // 2.125.
    const float power = (1.0f - m_pOptimizeSlider->getRelativeValue()) * 3.75f + 0.25f;
    std::vector<uint32_t> pixels(size_t(w) * size_t(h));
    MP_RenderPowerCurveIcon(pixels.data(), w, h, w, power);
    ShowPreview(m_pOptimizeLabel, w, h, pixels.data());
    anythingChanged();
}

void HDROptionsWindow::TM3dChanged()
{
    MP_UI_SetTM3d(int(m_pTM3dRSlider->getRelativeValue() * 20.0f));
    anythingChanged();
}

void HDROptionsWindow::luminancePresetSelected()
{
    const int index = m_pLuminancePresetsComboBox->currentIndex();
    // Row 0 is the user's own weights, which have no preset to load. luminanceSliderUpdated relies
    // on this return when it selects row 0, as the sliders would otherwise be overwritten.
    if (index <= 0)
        return;
    const int preset = m_pLuminancePresetsComboBox->itemData(index, Qt::UserRole).toInt();
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    MP_GetLuminancePreset(preset, &r, &g, &b);
    m_pLuminanceRSlider->setRelativeValue(r);
    m_pLuminanceGSlider->setRelativeValue(g);
    m_pLuminanceBSlider->setRelativeValue(b);
    luminanceUpdated();
}

void HDROptionsWindow::luminanceSliderUpdated()
{
    m_pLuminancePresetsComboBox->setCurrentIndex(0);
    HDRSlider* moved = m_pLuminanceRSlider;
    HDRSlider* first = m_pLuminanceGSlider;
    HDRSlider* second = m_pLuminanceBSlider;
    if (sender() == m_pLuminanceGSlider) {
        moved = m_pLuminanceGSlider;
        first = m_pLuminanceRSlider;
    } else if (sender() == m_pLuminanceBSlider) {
        moved = m_pLuminanceBSlider;
        first = m_pLuminanceRSlider;
        second = m_pLuminanceGSlider;
    }
    const float a = moved->getRelativeValue();
    const float o1 = first->getRelativeValue();
    const float o2 = second->getRelativeValue();
    float share1 = 0.5f;
    float share2 = 0.5f;
    // The other two share the rest in their old ratio. With red moved to 0.6, green at 0.6 and
    // blue at 0.2 the shares are 0.75 and 0.25 of the remaining 0.4, so 0.3 and 0.1. When both are
    // near zero there is no ratio to keep and each gets half, which also avoids dividing by zero.
    if (o1 + o2 > 0.01f) {
        share1 = o1 / (o1 + o2);
        share2 = o2 / (o1 + o2);
    }
    first->setRelativeValue(share1 * (1.0f - a));
    second->setRelativeValue(share2 * (1.0f - a));
    // The sliders cut to their steps: the moved one takes what makes the sum 1.
    moved->setRelativeValue(1.0f - first->getRelativeValue() - second->getRelativeValue());
    luminanceUpdated();
}

void HDROptionsWindow::luminanceUpdated()
{
    const float r = m_pLuminanceRSlider->getRelativeValue();
    const float g = m_pLuminanceGSlider->getRelativeValue();
    const float b = m_pLuminanceBSlider->getRelativeValue();
    const int w = m_pLuminanceColorLabel->width();
    const int h = m_pLuminanceColorLabel->height();
    // One buffer serves both pictures, as BuildCalcPage gives the gray label the size of the
    // colour label.
    std::vector<uint32_t> pixels(size_t(w) * size_t(h));
    // The colour wheel does not depend on the sliders: drawn once.
    if (m_pLuminanceColorLabel->pixmap().isNull()) {
        MP_RenderColorWheelIcon(pixels.data(), w, h, w);
        ShowPreview(m_pLuminanceColorLabel, w, h, pixels.data());
    }
    MP_RenderColorWheelLuminanceIcon(pixels.data(), w, h, w, r, g, b);
    ShowPreview(m_pLuminanceGrayLabel, w, h, pixels.data());
    anythingChanged();
}

void HDROptionsWindow::defaultClicked()
{
    const QWidget* pages[] = {m_pProgramPage, m_pExternalPage, m_pCalcPage, m_pFileFormatPage, m_pAutomaticsPage};
    bool flags[5] = {};
    // Visibility is read for all pages before the first reset. A tab widget shows one page at a
    // time, so only the page in front gets its defaults.
    for (int i = 0; i < 5; ++i)
        flags[i] = pages[i]->isVisible();
    for (int i = 0; i < 5; ++i) {
        if (flags[i])
            ApplyTabDefaults(i == 0, i == 1, i == 2, i == 3, i == 4);
    }
}

void HDROptionsWindow::confirmClicked()
{
    applyClicked();
    close();
}

void HDROptionsWindow::cancelClicked()
{
    // The edits are dropped by loading the settings back into the widgets, which keep their values
    // after the window has closed.
    LoadSettings();
    close();
}

void HDROptionsWindow::CancelForProjectReset()
{
    // Closed first: what the reload changes then warns of nothing, as a
    // warning shows only in the open window.
    close();
    LoadSettings();
}
