// The zoom panel's patch-cache controls: how long the engine keeps cached
// patches, the key depth and the precision factor, a Flush toggle that a
// video job reads, and the save and clear actions on the engine's cache. The
// whole area is built hidden; its defaults are what every run receives.

#include "gui/docks/zoom/zoom_panel.h"

#include "engine/helper/helper_files.h"
#include "gui/docks/dock_host.h"
#include "engine/result_codes.h"
#include "engine/settings.h"
#include "engine/superresolution/sr_patch_cache.h"
#include "gui/docks/zoom/zoom_button_rows.h"
#include "gui/mainwindow/loading/last_dialog_path.h"
#include "gui/options/options_window.h"
#include "gui/widgets/clickable_label.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/file_names.h"

#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <cstdio>

namespace {

// Values in the order of the precision buttons, so index i here belongs to
// m_pSRPatchCachePrecisionButton[i]. They are not the tooltip factors times 100: the button for
// 1.25 gives 115 and the one for 3.00 gives 250. Adding or moving a button means changing the icon
// and tooltip lists in InitializeSRPatchCacheArea in step.
constexpr std::array<int, 5> kPrecisionValues = {100, 115, 130, 180, 250};
// Fallback handed to LastChecked. It equals none of the table's entries, so it cannot be mistaken
// for a button's own value.
constexpr int kPrecisionNoneChecked = 200;
constexpr int kPrecisionDefaultIndex = 2;  // 1.50

// Writes one line to stdout and flushes it, so that the message appears at once even when stdout
// goes to a buffered pipe or file.
void logSaveFailure(const QString& path, const char* why)
{
    // encodeName returns a temporary byte array; it lives until the end of this statement, which
    // is long enough for printf to read its data.
    std::printf("HDRPostProcessingDockWidget::SRPatchCacheMemorySaveButtonClicked() -> %s not saved: %s\n",
                QFile::encodeName(path).constData(), why);
    std::fflush(stdout);
}

// Writes the engine's cache under a temporary name beside the target, so a
// failed save leaves no partial file and keeps an older one.
bool writePatchCacheFile(const QString& path)
{
    using Helper::EReplaceResult;
    // The lambda receives the temporary name already encoded as bytes and reduces the engine's
    // result code to a bool: anything but MP_SUCCESS counts as a failed write.
    const EReplaceResult result = Helper::ReplaceFileThroughTemporary(
        path, [](const QByteArray& tempName) { return MP_SR_savePatchCache(tempName.constData()) == MP_SUCCESS; });
    if (result == EReplaceResult::eNoTemporary)
        logSaveFailure(path, "the folder cannot be written");
    else if (result == EReplaceResult::eWriteFailed)
        logSaveFailure(path, "the file could not be written completely");
    else if (result == EReplaceResult::eRenameFailed)
        logSaveFailure(path, "the file could not be renamed");
    // Only eWritten counts as success. The three results tested above have been logged by now, so
    // a caller need not report them again.
    return result == EReplaceResult::eWritten;
}

}  // namespace

// Builds the rows from top to bottom and stores each control in its member. Everything has to
// exist before the two calls near the end, because SRResetPatchCache and SRPatchCacheAreaUpdate
// use the combo and the buttons without null checks.
void HDRZoomPanel::InitializeSRPatchCacheArea()
{
    const bool large = MP_UI_GetScreenWidth() >= 3840;
    using D = HDRZoomPanel;

    auto* headRow = new QHBoxLayout();
    m_pSRPatchCacheResetButton = ZoomRows::CreateDefaultButton(this, tooltip("Tooltip SR PatchCache Reset Button"));
    connect(m_pSRPatchCacheResetButton, &QPushButton::clicked, this, &D::SRPatchCacheResetButtonClicked);
    m_pSRPatchCacheLabel = new _QLabel(this);
    m_pSRPatchCacheLabel->setText(trPanel("SR PatchCache"));
    headRow->addWidget(m_pSRPatchCacheResetButton);
    headRow->addWidget(m_pSRPatchCacheLabel);
    m_pSRLayout->addLayout(headRow);

    m_pSRPatchCacheLengthComboBox = new GUI::CComboBox(this, false);
    // The second member is the value GetSRPatchCacheLength returns: -1 for inactive, 0 for the
    // current video frame, otherwise a time in seconds, such as 86400 = 24 * 3600 for one day. The
    // text plays no part in it, so labels can change freely.
    const ZoomRows::SComboEntry lengths[] = {
        {QT_TRANSLATE_NOOP("HDRZoomPanel", "SR PatchCache: inaktiv"), -1},         {nullptr, 0},
        {QT_TRANSLATE_NOOP("HDRZoomPanel", "SR PatchCache: Actual Videoframe"), 0}, {QT_TRANSLATE_NOOP("HDRZoomPanel", "SR PatchCache: 1 second"), 1},
        {QT_TRANSLATE_NOOP("HDRZoomPanel", "SR PatchCache: 2 seconds"), 2},         {QT_TRANSLATE_NOOP("HDRZoomPanel", "SR PatchCache: 3 seconds"), 3},
        {QT_TRANSLATE_NOOP("HDRZoomPanel", "SR PatchCache: 5 seconds"), 5},         {QT_TRANSLATE_NOOP("HDRZoomPanel", "SR PatchCache: 10 seconds"), 10},
        {QT_TRANSLATE_NOOP("HDRZoomPanel", "SR PatchCache: 30 seconds"), 30},       {QT_TRANSLATE_NOOP("HDRZoomPanel", "SR PatchCache: 1 minute"), 60},
        {QT_TRANSLATE_NOOP("HDRZoomPanel", "SR PatchCache: 5 minutes"), 300},       {QT_TRANSLATE_NOOP("HDRZoomPanel", "SR PatchCache: 10 minutes"), 600},
        {QT_TRANSLATE_NOOP("HDRZoomPanel", "SR PatchCache: 15 minutes"), 900},      {QT_TRANSLATE_NOOP("HDRZoomPanel", "SR PatchCache: 30 minutes"), 1800},
        {QT_TRANSLATE_NOOP("HDRZoomPanel", "SR PatchCache: 1 hour"), 3600},         {QT_TRANSLATE_NOOP("HDRZoomPanel", "SR PatchCache: 1 day"), 86400},
    };
    ZoomRows::AddComboEntries(m_pSRPatchCacheLengthComboBox, lengths);
    m_pSRPatchCacheLengthComboBox->setToolTip(tooltip("Tooltip SRPatchCacheLengthComboBox Video Combobox"));
    m_pSRPatchCacheLengthComboBox->setFixedHeight(32);
    m_pSRPatchCacheLengthComboBox->setMaxVisibleItems(30);
    // Selected before the connect below. Were the slot already connected, a change of index here
    // could run SRPatchCacheAreaUpdate while the buttons it hides have not been created.
    m_pSRPatchCacheLengthComboBox->setCurrentIndex(0);
    m_pSRLayout->addWidget(m_pSRPatchCacheLengthComboBox);
    connect(m_pSRPatchCacheLengthComboBox, &QComboBox::currentIndexChanged, this,
            &D::SRPatchCacheLengthComboBoxChanged);

    auto* sizeRow = new QHBoxLayout();
    const int sizeHeight = large ? 42 : 34;
    m_pSRPatchCacheMemorySize6BitButton = ZoomRows::CreateButton(this, QString(), sizeHeight, true);
    m_pSRPatchCacheMemorySize6BitButton->setIcon(QIcon::fromTheme("SR_PatchCache_Small"));
    m_pSRPatchCacheMemorySize6BitButton->setToolTip(tooltip("Tooltip SRPatchCacheMemorySize 6Bit Button"));
    m_pSRPatchCacheMemorySize7BitButton = ZoomRows::CreateButton(this, QString(), sizeHeight, false);
    m_pSRPatchCacheMemorySize7BitButton->setIcon(QIcon::fromTheme("SR_PatchCache_Big"));
    m_pSRPatchCacheMemorySize7BitButton->setToolTip(tooltip("Tooltip SRPatchCacheMemorySize 7Bit Button"));
    // Both buttons share one slot, which tells them apart by sender().
    for (QPushButton* button : {m_pSRPatchCacheMemorySize6BitButton, m_pSRPatchCacheMemorySize7BitButton}) {
        sizeRow->addWidget(button);
        connect(button, &QPushButton::clicked, this, &D::SRPatchCacheMemorySizeButtonClicked);
    }
    m_pSRLayout->addLayout(sizeRow);

    auto* precisionRow = new QHBoxLayout();
    const char* const precisionIcons[] = {"SR_PatchCache_Precision5", "SR_PatchCache_Precision4",
                                          "SR_PatchCache_Precision3", "SR_PatchCache_Precision2",
                                          "SR_PatchCache_Precision1"};
    const char* const precisionTooltips[] = {
        QT_TRANSLATE_NOOP("HDRZoomPanel", "Tooltip SRPatchCachePrecision 1.00 Button"), QT_TRANSLATE_NOOP("HDRZoomPanel", "Tooltip SRPatchCachePrecision 1.25 Button"),
        QT_TRANSLATE_NOOP("HDRZoomPanel", "Tooltip SRPatchCachePrecision 1.50 Button"), QT_TRANSLATE_NOOP("HDRZoomPanel", "Tooltip SRPatchCachePrecision 2.00 Button"),
        QT_TRANSLATE_NOOP("HDRZoomPanel", "Tooltip SRPatchCachePrecision 3.00 Button")};
    for (int i = 0; i < 5; ++i) {
        // A reference to the member array's element, so the assignment below fills the member
        // itself and not a local copy.
        QPushButton*& button = m_pSRPatchCachePrecisionButton[i];
        button = ZoomRows::CreateButton(this, QString(), large ? 34 : 26, i == 4);
        button->setIcon(QIcon::fromTheme(precisionIcons[i]));
        button->setToolTip(tooltip(precisionTooltips[i]));
        precisionRow->addWidget(button);
        connect(button, &QPushButton::clicked, this, &D::SRPatchCachePrecisionButtonClicked);
    }
    m_pSRLayout->addLayout(precisionRow);

    auto* actionRow = new QHBoxLayout();
    // Flush gets no slot: its check state is its whole effect and is handed out by
    // GetSRPatchCacheMemoryFlushButtonActive. Save and Clear below are plain push buttons that act
    // when clicked.
    m_pSRPatchCacheMemoryFlushButton = ZoomRows::CreateButton(this, "Flush", 28, true);
    m_pSRPatchCacheMemoryFlushButton->setFixedWidth(60);
    m_pSRPatchCacheMemorySaveButton = new QPushButton("Save PatchCache", this);
    m_pSRPatchCacheMemorySaveButton->setFixedHeight(28);
    m_pSRPatchCacheMemorySaveButton->setFlat(true);
    m_pSRPatchCacheMemoryClearButton = new QPushButton("Clear", this);
    m_pSRPatchCacheMemoryClearButton->setFixedSize(60, 28);
    m_pSRPatchCacheMemoryClearButton->setFlat(true);
    actionRow->addWidget(m_pSRPatchCacheMemoryFlushButton);
    actionRow->addWidget(m_pSRPatchCacheMemorySaveButton);
    actionRow->addWidget(m_pSRPatchCacheMemoryClearButton);
    m_pSRLayout->addLayout(actionRow);
    connect(m_pSRPatchCacheMemorySaveButton, &QPushButton::clicked, this, &D::SRPatchCacheMemorySaveButtonClicked);
    connect(m_pSRPatchCacheMemoryClearButton, &QPushButton::clicked, this,
            &D::SRPatchCacheMemoryClearButtonClicked);

    // Puts the controls on their defaults whatever state they were created in. For the precision
    // row this means index 2, although the loop above singles out index 4.
    SRResetPatchCache();
    SRPatchCacheAreaUpdate();
    // SRPatchCacheAreaUpdate does not hide the label, the reset button and the combo, so they are
    // hidden here, once.
    m_pSRPatchCacheLabel->hide();
    m_pSRPatchCacheResetButton->hide();
    m_pSRPatchCacheLengthComboBox->hide();
    m_pSRLayout->addSpacing(15);
}

// Runs after each change in the area. It enables the reset button when a length other than the
// first entry is chosen and hides the size, precision and action buttons again each time. Showing
// one of those elsewhere would therefore last only until the next change.
void HDRZoomPanel::SRPatchCacheAreaUpdate()
{
    m_pSRPatchCacheResetButton->setEnabled(m_pSRPatchCacheLengthComboBox->currentIndex() != 0);
    for (QPushButton* button : {m_pSRPatchCacheMemorySize6BitButton, m_pSRPatchCacheMemorySize7BitButton,
                                m_pSRPatchCacheMemoryFlushButton, m_pSRPatchCacheMemorySaveButton,
                                m_pSRPatchCacheMemoryClearButton})
        button->hide();
    ZoomRows::SetVisible(m_pSRPatchCachePrecisionButton, false);
}

// Selects "inaktiv", the 6 bit key and the default precision. The Flush toggle keeps its state.
// Both callers run SRPatchCacheAreaUpdate afterwards, so the reset button's enabled state does not
// depend on the combo sending its signal.
void HDRZoomPanel::SRResetPatchCache()
{
    GUI::SetCurrentIndex(m_pSRPatchCacheLengthComboBox, 0, true);
    m_pSRPatchCacheMemorySize6BitButton->setChecked(true);
    m_pSRPatchCacheMemorySize7BitButton->setChecked(false);
    ZoomRows::CheckIndex(m_pSRPatchCachePrecisionButton, kPrecisionDefaultIndex);
}

void HDRZoomPanel::SRPatchCacheResetButtonClicked()
{
    SRResetPatchCache();
    SRPatchCacheAreaUpdate();
}

// The index argument is ignored, since SRPatchCacheAreaUpdate reads the combo's current index
// itself.
void HDRZoomPanel::SRPatchCacheLengthComboBoxChanged(int) { SRPatchCacheAreaUpdate(); }

// Relies on sender(), so it has to be reached through the clicked signal; in a direct call
// sender() would be null.
void HDRZoomPanel::SRPatchCacheMemorySizeButtonClicked()
{
    QPushButton* const sizes[] = {m_pSRPatchCacheMemorySize6BitButton, m_pSRPatchCacheMemorySize7BitButton};
    ZoomRows::CheckOnly(sizes, sender());
    SRPatchCacheAreaUpdate();
}

void HDRZoomPanel::SRPatchCachePrecisionButtonClicked()
{
    ZoomRows::CheckOnly(m_pSRPatchCachePrecisionButton, sender());
    SRPatchCacheAreaUpdate();
}

void HDRZoomPanel::SRPatchCacheMemorySaveButtonClicked()
{
    // With no entries or no stamps in the engine's cache there is nothing to write, so the method
    // returns before a dialog opens.
    if (!MP_SR_getPatchCacheEntries() || !MP_SR_getPatchCacheStamps())
        return;
    QString folder = LastDialogPath("lastDialogPath");
    // Without a host or an options window the folder of the last dialog stays in use.
    const HDROptionsWindow* options = m_pHost ? m_pHost->GetOptionsWindow() : nullptr;
    if (options && !options->GetPathResults().isEmpty())
        folder = options->GetPathPresets();
    const QString path = GUI::GetSaveFileNameNotSource(this, "PatchCache speichern", folder + "/PatchCache",
                                                       ".stm (*.stm)", "stm", QString(), QFileDialog::Options());
    // An empty path means that no file was chosen, for example because the dialog was cancelled.
    if (path.isEmpty())
        return;
    writePatchCacheFile(path);
}

// Acts on the engine's cache alone; the length, key depth, precision and Flush controls keep their
// state.
void HDRZoomPanel::SRPatchCacheMemoryClearButtonClicked() { MP_SR_freePatchCache(); }

// Reads the value stored with the entry, not its position: "5 minutes" gives 300. Should the combo
// have no current entry, the invalid variant converts to 0, the same as the current video frame.
int HDRZoomPanel::GetSRPatchCacheLength() const
{
    return m_pSRPatchCacheLengthComboBox->currentData(Qt::UserRole).toInt();
}

// The 7 bit button decides alone: 7 when it is checked, 6 in every other case, even if neither
// button is.
int HDRZoomPanel::GetSRPatchCacheMemorySize() const
{
    return m_pSRPatchCacheMemorySize7BitButton->isChecked() ? 7 : 6;
}

int HDRZoomPanel::GetSRPatchCachePrecision() const
{
    return ZoomRows::LastChecked<int>(m_pSRPatchCachePrecisionButton, kPrecisionValues, kPrecisionNoneChecked);
}

// Reading leaves the toggle as it is, so it stays on for later reads until it is clicked again.
bool HDRZoomPanel::GetSRPatchCacheMemoryFlushButtonActive() const
{
    return m_pSRPatchCacheMemoryFlushButton->isChecked();
}
