// "options.ini": reading it into the widgets, writing every key from them,
// the defaults of each page, and the accessors other code reads.

#include "gui/options/options_window.h"

#include "app/application_state.h"
#include "engine/helper/helper_files.h"
#include "engine/helper/settings_file.h"
#include "engine/pixel_math.h"
#include "engine/settings.h"
#include "gui/options/options_file.h"
#include "gui/options/options_layout.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/line_edit.h"
#include "gui/widgets/spin_boxes.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QPushButton>
#include <QSettings>

#include <iostream>

namespace {

// Keys 8 to 31 of the file: editor paths and names, slot 0 first.
const char* const kEditorKeys[HDROptionsWindow::kEditorCount] = {
    "external/editor",  "external/editor_cs6", "external/editor_lr4", "external/editor_ele11",
    "external/editor5", "external/editor6",    "external/editor7",    "external/editor8",
    "external/editor9", "external/editor10",   "external/editor11",   "external/editor12"};
// Parallel to kEditorKeys: entry i of both arrays belongs to the same editor i, which is also the
// index of its check box, line edit and m_strExternalEditorName. The first four keys carry
// irregular endings, so a key cannot be computed from the slot number.
const char* const kEditorNameKeys[HDROptionsWindow::kEditorCount] = {
    "external/editorname",  "external/editorname_cs6", "external/editorname_lr4", "external/editorname_ele11",
    "external/editorname5", "external/editorname6",    "external/editorname7",    "external/editorname8",
    "external/editorname9", "external/editorname10",   "external/editorname11",   "external/editorname12"};
// Entry i is the key of m_pPathLineEdit[i], and GetPathProjectFiles() to GetPathPresets() ask for
// the same positions 0 to 4. Reordering one without the others would swap folders.
const char* const kPathKeys[HDROptionsWindow::kPathCount] = {"paths/projects", "paths/series", "paths/single",
                                                             "paths/results", "paths/presets"};

// Leaves the box alone when the key is absent, so at construction the value set by
// ApplyTabDefaults survives. QVariant::toBool takes "false", "0" and empty text as false and other
// text as true, so it reads both the plain bools and the check states 0 and 2 that applyClicked
// stores.
void loadChecked(const QSettings& settings, const char* key, QCheckBox* box)
{
    if (settings.contains(key))
        box->setChecked(settings.value(key).toBool());
}

// Tells an absent key from an empty value: a suffix the user cleared is stored as empty text and
// clears the field again, while a file without the key keeps the default suffix.
void loadText(const QSettings& settings, const char* key, QLineEdit* edit)
{
    if (settings.contains(key))
        edit->setText(settings.value(key).toString());
}

// A stored index that is no entry of the list is ignored: the box keeps its
// entry rather than showing none.
bool storedIndex(const QSettings& settings, const char* key, const QComboBox* box, int* index)
{
    if (!settings.contains(key))
        return false;
    bool ok = false;
    // Text that is no number leaves ok false. With a list of 6 entries the values 0 to 5 pass,
    // while -1 and 6 are refused. On refusal *index is not touched, so the caller's starting value
    // serves as its fallback.
    const int value = settings.value(key).toInt(&ok);
    if (!ok || value < 0 || value >= box->count())
        return false;
    *index = value;
    return true;
}

void loadIndex(const QSettings& settings, const char* key, QComboBox* box)
{
    int index = 0;
    if (storedIndex(settings, key, box, &index))
        box->setCurrentIndex(index);
}

}  // namespace

// Expects all pages to be built and the defaults to be set already, since many keys only override
// what a widget holds. The constructor therefore calls it after ApplyTabDefaults, then runs
// applyClicked so that the loaded values also reach the engine.
void HDROptionsWindow::LoadSettings()
{
    const QString readable = OptionsFileToRead();
    if (readable.isEmpty())
        std::cout << "HDROptionsWindow::LoadSettings() -> " << OptionsFilePath().toStdString()
                  << " is no regular file: not read" << std::endl;
    QSettings settings(readable, QSettings::IniFormat);

    for (int i = 0; i < kPathCount; ++i)
        m_pPathLineEdit[i]->setText(settings.value(kPathKeys[i]).toString());
    loadChecked(settings, "external/useoriginalpath", m_pUseOriginalPathCheckBox);
    loadIndex(settings, "external/saveformat", m_pExportFormatComboBox);

    m_iExternalEditorIndex = 0;
    m_pExternalEditorLineEdit[0]->setText(settings.value(kEditorKeys[0]).toString());
    for (int i = 1; i < kEditorCount; ++i)
        loadText(settings, kEditorKeys[i], m_pExternalEditorLineEdit[i]);
    // Only the name array is filled here; the check boxes keep their old captions until
    // applyClicked copies the names to them, which the constructor does right after loading.
    for (int i = 0; i < kEditorCount; ++i) {
        if (settings.contains(kEditorNameKeys[i]))
            m_strExternalEditorName[i] = settings.value(kEditorNameKeys[i]).toString();
    }
    // The stored current editor is not taken: a start always begins with editor 0.
    CheckOnlyEditor(0);

    loadText(settings, "external/exportprefix", m_pExportPrefixLineEdit);
    loadText(settings, "external/exportsuffix", m_pExportSuffixLineEdit);

    if (settings.contains("gamma/value"))
        m_pGammaSpinBox->setValue(settings.value("gamma/value").toFloat());
    // Unlike the options read through loadChecked, a missing key here unchecks the box whatever
    // its state was. The info box option further down works the same way, but falls back to
    // checked.
    m_pGammaViewCheckBox->setChecked(settings.value("gamma/view", false).toBool());

    // The language is not among the values read from this file: the list is set to the locale
    // CApplicationState holds.
    SelectCurrentLanguage();

    if (m_pOpenCLCheckBox->isEnabled())
        m_pOpenCLCheckBox->setChecked(settings.value("OpenCL/activated", false).toBool());
    else
        m_pOpenCLCheckBox->setChecked(false);
    // Mode 0 is what applyClicked sets for a checked box. An engine already in that mode wins over
    // the stored value, and checks the box even when it is disabled.
    if (MP_UI_GetCalcForceMode() == 0)
        m_pOpenCLCheckBox->setChecked(true);

    if (settings.contains("compression/undosave")) {
        m_pUndoSaveCheckBox->setChecked(settings.value("compression/undosave").toBool());
        MP_UI_SetUndoCopyFlag(0);
        anythingChanged();
    }
    loadIndex(settings, "compression/undoamountindex", m_pUndoMaxAmount);
    if (settings.contains("compression/undosafetymem"))
        m_pUndoSafetyMemSpinBox->setValue(settings.value("compression/undosafetymem").toDouble());
    loadChecked(settings, "ToolTips/enabled", m_pToolTipsCheckBox);

    {
        // Entry 3 is the same default ApplyTabDefaults uses. storedIndex leaves it in place for a
        // missing or unusable value, so this list falls back to 3, not to its current entry as the
        // lists read by loadIndex do.
        int index = 3;
        storedIndex(settings, "ProgressBar/m_pProgressBarComboBox", m_pProgressBarComboBox, &index);
        GUI::SetCurrentIndex(m_pProgressBarComboBox, index, true);
    }

    loadIndex(settings, "automatics/m_pAutoFirstImageComboBox", m_pAutoFirstImageComboBox);
    loadChecked(settings, "automatics/m_pAutoSafeBoxCheckBox", m_pAutoSafeBoxCheckBox);
    m_pAutoInfoBoxCheckBox->setChecked(settings.value("automatics/m_pAutoInfoBoxCheckBox", true).toBool());
    loadChecked(settings, "automatics/m_pAutoUndoRAWCheckBox", m_pAutoUndoRAWCheckBox);
    loadChecked(settings, "automatics/m_pAutoUndoHDRpaintCheckBox", m_pAutoUndoHDRpaintCheckBox);
    loadChecked(settings, "automatics/m_pAutoUndoStencilCheckBox", m_pAutoUndoStencilCheckBox);
    loadChecked(settings, "automatics/m_pAutoUndoSelectivePaintCheckBox", m_pAutoUndoSelectivePaintCheckBox);
    loadChecked(settings, "automatics/m_pAutoUndoColorModuleCheckBox", m_pAutoUndoColorModuleCheckBox);
    loadChecked(settings, "automatics/m_pAutoRawDevOnImportCheckBox", m_pAutoRawDevOnImportCheckBox);
    loadChecked(settings, "automatics/m_pVideoSettingsResetCheckBox", m_pVideoSettingsResetCheckBox);
    loadChecked(settings, "automatics/m_pVideoTimelineReducedCheckBox", m_pVideoTimelineReducedCheckBox);

    // Has to come after the safety box, info box and progress list are loaded, because it reads
    // their state from the widgets.
    PublishSharedOptions();
}

// Collects the widgets' values in a map while handing gamma, locale, calculation mode and undo
// flag to the running program, then writes the map. These settings thus take effect before the
// outcome of the write is known. The constructor calls it too: once with the defaults if no file
// exists, and again after LoadSettings.
void HDROptionsWindow::applyClicked()
{
    m_bApplied = true;
    // Gathered first, written in one go: a full disk keeps the earlier file.
    QMap<QString, QVariant> values;

    // The map is keyed by the full "group/name" text, so the order of the inserts does not matter,
    // but a key used twice would silently keep only the later value.
    for (int i = 0; i < kPathCount; ++i)
        values.insert(kPathKeys[i], m_pPathLineEdit[i]->text());
    values.insert("external/useoriginalpath", m_pUseOriginalPathCheckBox->isChecked());
    values.insert("external/saveformat", m_pExportFormatComboBox->currentIndex());
    for (int i = 0; i < kEditorCount; ++i)
        values.insert(kEditorKeys[i], m_pExternalEditorLineEdit[i]->text());
    for (int i = 0; i < kEditorCount; ++i)
        values.insert(kEditorNameKeys[i], m_strExternalEditorName[i]);
    for (int i = 0; i < kEditorCount; ++i)
        m_pExternalEditorCheckBox[i]->setText(m_strExternalEditorName[i]);
    // Written for completeness of the file only as far as this class goes: LoadSettings does not
    // read it back.
    values.insert("external/index", m_iExternalEditorIndex);
    values.insert("external/exportprefix", m_pExportPrefixLineEdit->text());
    values.insert("external/exportsuffix", m_pExportSuffixLineEdit->text());

    values.insert("gamma/value", m_pGammaSpinBox->value());
    MP_UI_SetFloatGamma(float(m_pGammaSpinBox->value()));
    values.insert("gamma/view", m_pGammaViewCheckBox->isChecked());

    // Only a language the user picked is stored: the one in use may come
    // from the system and stays unwritten.
    const QString locale = m_pLanguageComboBox->currentData(Qt::UserRole).toString();
    // After SelectCurrentLanguage has found the locale in the list, both sides are equal and
    // nothing is set. Only picking another entry leads to SetLocale.
    if (locale != CApplicationState::Instance()->m_strLocale)
        CApplicationState::Instance()->SetLocale(locale);

    const Qt::CheckState openCL = m_pOpenCLCheckBox->checkState();
    // The mode runs opposite to the box: checked gives 0, unchecked gives 1. The file gets the Qt
    // check state instead, 2 for checked and 0 for unchecked, which LoadSettings reads back with
    // toBool.
    MP_UI_SetCalcForceMode(openCL == Qt::Checked ? 0 : 1);
    values.insert("OpenCL/activated", int(openCL));

    values.insert("compression/undosave", m_pUndoSaveCheckBox->isChecked());
    MP_UI_SetUndoCopyFlag(0);
    anythingChanged();

    values.insert("compression/undoamountindex", m_pUndoMaxAmount->currentIndex());
    values.insert("compression/undosafetymem", m_pUndoSafetyMemSpinBox->value());
    values.insert("ToolTips/enabled", int(m_pToolTipsCheckBox->checkState()));
    values.insert("ProgressBar/m_pProgressBarComboBox", m_pProgressBarComboBox->currentIndex());
    values.insert("automatics/m_pAutoFirstImageComboBox", m_pAutoFirstImageComboBox->currentIndex());
    // Each key here is spelled out a second time in LoadSettings. A new check box needs an entry
    // in both places, and a key changed in only one of them would no longer be restored at the
    // next start.
    const std::pair<const char*, QCheckBox*> automatics[] = {
        {"automatics/m_pAutoSafeBoxCheckBox", m_pAutoSafeBoxCheckBox},
        {"automatics/m_pAutoInfoBoxCheckBox", m_pAutoInfoBoxCheckBox},
        {"automatics/m_pAutoUndoRAWCheckBox", m_pAutoUndoRAWCheckBox},
        {"automatics/m_pAutoUndoHDRpaintCheckBox", m_pAutoUndoHDRpaintCheckBox},
        {"automatics/m_pAutoUndoStencilCheckBox", m_pAutoUndoStencilCheckBox},
        {"automatics/m_pAutoUndoSelectivePaintCheckBox", m_pAutoUndoSelectivePaintCheckBox},
        {"automatics/m_pAutoUndoColorModuleCheckBox", m_pAutoUndoColorModuleCheckBox},
        {"automatics/m_pAutoRawDevOnImportCheckBox", m_pAutoRawDevOnImportCheckBox},
        {"automatics/m_pVideoSettingsResetCheckBox", m_pVideoSettingsResetCheckBox},
        {"automatics/m_pVideoTimelineReducedCheckBox", m_pVideoTimelineReducedCheckBox},
    };
    for (const auto& [key, box] : automatics)
        values.insert(key, box->isChecked());

    // By now the map holds 53 entries: 5 paths, 29 external, 2 gamma, 1 OpenCL, 3 compression, 1
    // tool tip, 1 progress bar and 11 automatics. The lambda refers to the local map, so it must
    // run before applyClicked returns.
    const bool written = Helper::WriteSettingsFile(OptionsFilePath(), [&values](QSettings& settings) {
        for (auto value = values.cbegin(); value != values.cend(); ++value)
            settings.setValue(value.key(), value.value());
    }, true);
    if (written) {
        m_pApplyButton->setEnabled(false);
        return;
    }
    // The options are in force but not kept: Apply stays available for another try.
    std::cout << "HDROptionsWindow::applyClicked() -> Could not write " << OptionsFilePath().toStdString()
              << std::endl;
    // The constructor sets this flag in advance when its own applies shall stay quiet, and clears
    // it afterwards. A successful write does not clear it, so a failure after the first reported
    // one appears only on the console.
    if (!m_bWriteFailureReported) {
        m_bWriteFailureReported = true;
        Warn(tr("Die Einstellungen konnten nicht gespeichert werden."));
    }
}

// Sets widgets only for the flagged pages; the values reach the file with the next applyClicked.
// For keys missing from the file these defaults are what LoadSettings leaves standing, so changing
// one here also changes what users without that key get.
void HDROptionsWindow::ApplyTabDefaults(bool program, bool externalPrograms, bool calculation, bool fileFormat,
                                        bool automatics)
{
    if (program) {
        for (GUI::CLineEdit* edit : m_pPathLineEdit)
            edit->clear();
        m_pOpenCLCheckBox->setChecked(m_pOpenCLCheckBox->isEnabled());
        m_pGammaSpinBox->setValue(2.2);
        m_pGammaViewCheckBox->setChecked(false);
        // The compression slider, the multithread box and the preview controls below have no key
        // in the file, so an applied change to them lasts only until the next start.
        m_pCompressionSlider->setRelativeValue(0.2f);
        m_pMultithreadCompressionCheckBox->setChecked(true);
        m_pUndoSaveCheckBox->setChecked(true);
        const double totalGB = OptionsLayout::UserFolderDriveGB();
        // A tenth of the drive's size, cut to whole gigabytes: 476 GB gives 47.6 and then 47. A
        // size of 0 or less leaves the field as it is.
        if (totalGB > 0.0)
            m_pUndoSafetyMemSpinBox->setValue(double(int(totalGB / 10.0)));
        // Entry 5 is the last of the levels in GetMaxUndoLevels, 134217727.
        m_pUndoMaxAmount->setCurrentIndex(5);
        m_pPreviewSizeSpinBox->setValue(1.0);
        m_pPreviewSizeSpinBox->setEnabled(true);
        m_pPreviewOneToOneButton->setChecked(false);
        m_pPreviewFastButton->setChecked(false);
        m_pToolTipsCheckBox->setChecked(true);
        GUI::SetCurrentIndex(m_pProgressBarComboBox, 3, true);
    }
    if (externalPrograms) {
        m_pExportFormatComboBox->setCurrentIndex(2);
        m_pUseOriginalPathCheckBox->setChecked(true);
        for (GUI::CLineEdit* edit : m_pExternalEditorLineEdit)
            edit->clear();
        // The list must supply kEditorCount names, here four real ones and eight placeholders.
        // With fewer, the remaining array elements would become empty strings and the check boxes
        // would lose their captions.
        m_strExternalEditorName = {tr("Bildbearbeiter"), tr("Bildbearbeiter CS6"), tr("Bildbearbeiter LR4"),
                                   tr("Bildbearbeiter ELE11"), "---", "---", "---", "---", "---", "---", "---",
                                   "---"};
        for (int i = 0; i < kEditorCount; ++i)
            m_pExternalEditorCheckBox[i]->setText(m_strExternalEditorName[i]);
        CheckOnlyEditor(0);
        m_pExportPrefixLineEdit->clear();
        m_pExportSuffixLineEdit->setText("Quorvel");
        // Called once the original-path box and both name fields have their new values, since what
        // it shows depends on whether exports go beside the source.
        ShowExportNaming();
    }
    if (calculation) {
        m_pQualitySlider->resetToDefault();
        m_pSuperquadricSlider->resetToDefault();
        // Leaves exactly button 1 checked. setChecked does not emit clicked(), so slots connected
        // to that signal do not run, and qualityChanged is called explicitly below.
        for (int i = 0; i < int(m_pSampleRateButton.size()); ++i)
            m_pSampleRateButton[i]->setChecked(i == 1);
        qualityChanged();
        m_pBlurModeComboBox->setCurrentIndex(1);
        m_pOptimizeSlider->resetToDefault();
        optimizeChanged();
        m_pTM3dRSlider->setRelativeValue(0.0f);
        m_pLuminancePresetsComboBox->setCurrentIndex(1);
    }
    if (fileFormat) {
        m_pJpegQualitySlider->resetToDefault();
        m_pJpegOptimizeCheckBox->setChecked(false);
        m_pJpegProgressiveCheckBox->setChecked(false);
        m_pTiffCompressionComboBox->setCurrentIndex(0);
        m_pPngCompressionComboBox->setCurrentIndex(2);
        m_pPngInterlacedCheckBox->setChecked(false);
    }
    if (automatics) {
        m_pAutoFirstImageComboBox->setCurrentIndex(1);
        m_pAutoSafeBoxCheckBox->setChecked(true);
        m_pAutoInfoBoxCheckBox->setChecked(true);
        for (QCheckBox* box : {m_pAutoUndoRAWCheckBox, m_pAutoUndoHDRpaintCheckBox, m_pAutoUndoStencilCheckBox,
                               m_pAutoUndoSelectivePaintCheckBox, m_pAutoUndoColorModuleCheckBox})
            box->setChecked(false);
        m_pAutoRawDevOnImportCheckBox->setChecked(true);
        m_pVideoSettingsResetCheckBox->setChecked(true);
        m_pVideoTimelineReducedCheckBox->setChecked(false);
    }
    // Runs whatever flags are set, as the progress choice belongs to the program page and the two
    // switches to the automatics page. All of these widgets must therefore exist even when just
    // one page is reset.
    PublishSharedOptions();
}

QString HDROptionsWindow::GetDefaultPath(int n) const
{
    const QString path = m_pPathLineEdit[n]->text();
    // An empty path makes QDir stand for the current directory, which exists, so the empty text is
    // returned unchanged. The folder is tested at each call, so one deleted since it was entered
    // falls back to the current directory. n must be 0 to 4, as it is not checked.
    if (!QDir(path).exists())
        return QDir::currentPath();
    return path;
}

QString HDROptionsWindow::GetExternalEditorPath(int n) const
{
    const QString path = m_pExternalEditorLineEdit[n]->text();
    const QFileInfo info(path);
    // Tested at each call, not when the path is entered, so an editor uninstalled later yields an
    // empty result. A folder is refused by isFile even though it may count as executable.
    if (path.isEmpty() || !info.isFile() || !info.isExecutable())
        return QString();
    return path;
}

QString HDROptionsWindow::GetExportPrefix() const { return m_pExportPrefixLineEdit->text(); }

QString HDROptionsWindow::GetExportSuffix() const { return m_pExportSuffixLineEdit->text(); }

void HDROptionsWindow::SelectExternalEditor(unsigned n)
{
    // The unsigned type covers negative numbers as well: -1 passed by a caller becomes 4294967295
    // and is refused.
    if (n < unsigned(kEditorCount))
        CheckOnlyEditor(int(n));
}

// Keeps the check boxes and m_iExternalEditorIndex in step, which GetExternalEditor relies on. i
// must be 0 to 11: another value would uncheck every box and leave an index outside the arrays.
void HDROptionsWindow::CheckOnlyEditor(int i)
{
    for (int k = 0; k < kEditorCount; ++k)
        m_pExternalEditorCheckBox[k]->setChecked(k == i);
    m_iExternalEditorIndex = i;
}

void HDROptionsWindow::ApplyLuminanceWeights()
{
    MP_UI_SetLuminanceWeights(m_pLuminanceRSlider->getRelativeValue(), m_pLuminanceGSlider->getRelativeValue(),
                              m_pLuminanceBSlider->getRelativeValue());
}

bool HDROptionsWindow::IsGammaViewChecked() const { return m_pGammaViewCheckBox->isChecked(); }

void HDROptionsWindow::SetLuminanceWeights(float r, float g, float b)
{
    m_pLuminanceRSlider->setRelativeValue(r);
    m_pLuminanceGSlider->setRelativeValue(g);
    m_pLuminanceBSlider->setRelativeValue(b);
    // Reads the weights back from the sliders, so the engine gets the positions they actually took
    // and not the raw r, g and b.
    ApplyLuminanceWeights();
}

int HDROptionsWindow::GetMaxUndoLevels() const
{
    // One level count per entry of m_pUndoMaxAmount, in list order, so both must change together.
    // The bound 6 in the return line is this array's length and has to grow with it.
    static const int kLevels[] = {1, 5, 10, 20, 50, 134217727};
    const int index = m_pUndoMaxAmount->currentIndex();
    // With no entry selected the index is -1, and the result is the smallest count, 1.
    return index >= 0 && index < 6 ? kLevels[index] : 1;
}

void HDROptionsWindow::SelectCurrentLanguage()
{
    // Selecting the language in use is no change of the user's: no warning.
    const QString locale = CApplicationState::Instance()->m_strLocale;
    // Compares the locale kept as item data, not the visible language name. If no entry matches,
    // the list keeps its selection.
    for (int i = 0; i < m_pLanguageComboBox->count(); ++i) {
        if (m_pLanguageComboBox->itemData(i, Qt::UserRole).toString() == locale) {
            GUI::SetCurrentIndex(m_pLanguageComboBox, i, true);
            return;
        }
    }
}

float HDROptionsWindow::GetJpegQuality() const { return m_pJpegQualitySlider->getRelativeValue(); }

bool HDROptionsWindow::IsJpegOptimized() const { return m_pJpegOptimizeCheckBox->isChecked(); }

bool HDROptionsWindow::IsJpegProgressive() const { return m_pJpegProgressiveCheckBox->isChecked(); }

// Returns the bare list position, as GetPngCompression does, so reordering the entries of either
// list would change what the image writer receives.
int HDROptionsWindow::GetTiffCompression() const { return m_pTiffCompressionComboBox->currentIndex(); }

int HDROptionsWindow::GetPngCompression() const { return m_pPngCompressionComboBox->currentIndex(); }

bool HDROptionsWindow::IsPngInterlaced() const { return m_pPngInterlacedCheckBox->isChecked(); }
