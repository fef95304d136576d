/*
 * Drives the batch window from a source folder to saved results. A scan lists the image files,
 * load threads decode them in groups, and loadThreadFinished turns the decoded images into series
 * widgets. A preview pass follows; its end also fires a start the user has already asked for.
 * StartProcessing then copies the widget state into a snapshot and hands it to one worker, or
 * sorts files on disk instead. Series are addressed by their position in m_vSeriesWidgets, so
 * entries are hidden or nulled while work goes on, and m_BatchSeriesMutex is locked again by
 * nested calls and must stay recursive.
 */
#include "gui/batch/batch_window.h"

#include "app/application_state.h"
#include "engine/helper/helper_files.h"
#include "engine/helper/settings_file.h"
#include "engine/progress/progress_functions.h"
#include "engine/settings.h"
#include "gui/batch/batch_exposure_widget.h"
#include "gui/batch/batch_load_thread.h"
#include "gui/batch/batch_process_thread.h"
#include "engine/progress/progress_thread.h"
#include "engine/progress/progress_view.h"
#include "model/exposure_series.h"
#include "engine/statistics/luminance_stats.h"
#include "gui/docks/info/info_dock.h"
#include "gui/docks/operator/operator_dock.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/mainwindow/loading/last_dialog_path.h"
#include "gui/mainwindow/style_tokens.h"
#include "gui/mainwindow/window_host.h"
#include "gui/options/options_window.h"
#include "gui/raw/raw_development_window.h"
#include "gui/widgets/button_styles.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/line_edit.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/text_helpers.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMutexLocker>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <FreeImage.h>

#include <algorithm>
#include <cstdio>

// An index into the presets dock's m_PresetGroupBoxes, not a position in the combo box. It comes
// from the item data, because boxes that failed to load are missing from the list and shift the
// positions.
int g_iBatchPostProcessingPreset = 0;
// Created without a parent widget in the constructor, so no Qt parent frees it; the destructor
// deletes it and clears the pointer.
QLabel* g_pBatchPreviewLabel = nullptr;
// Points at a thumbnail inside a series widget. The code that deletes or hides series resets it,
// so that it does not outlast the thumbnail.
QLabel* g_pBatchHoveredThumbnail = nullptr;

namespace {

// One entry of the format list. The entry's position in its table is also what the settings file
// stores, so reordering a table changes what a stored number selects.
struct SBatchSaveFormat {
    // Kept untranslated: QT_TRANSLATE_NOOP only marks the text for the translation tools, and
    // UpdateFormatComboBox passes it through tr() when it fills the list.
    const char* caption;
    // Travels as item data of the combo box into the extension field of the run snapshot, so it
    // must keep its leading dot.
    const char* extension;
};

// The extension is what the processing names each result by and picks the
// writer with; ".tif32" is a format of its own.
const SBatchSaveFormat kBatchFusionFormats[] = {
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Radiance RGBE (*.hdr)"), ".hdr"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Open EXR (*.exr)"), ".exr"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "TIFF 32-Bit (*.tif32)"), ".tif32"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Portable Floatmap 32-Bit (*.pfm)"), ".pfm"},
};

// Used when the 32-bit mode is off. Without a stored choice index 1 is taken, which is ".jpg"; the
// fusion table above starts at index 0, ".hdr".
const SBatchSaveFormat kBatchFinishedFormats[] = {
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "TIF 8-Bit (*.tif)"), ".tif"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Jpeg 8-Bit (*.jpg)"), ".jpg"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "TIFF 16-Bit (*.tiff)"), ".tiff"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "PNG 16-Bit (*.png)"), ".png"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Jpeg 16-Bit (*.jp2)"), ".jp2"},
};

// '#' has to stay in this set: ResortName replaces runs of it with the series and image numbers,
// and a mask stripped of it would lose its placeholders.
const char kBatchMaskCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ #&$";

// Holds one key per mode, so a choice made for 32-bit results does not change the one for finished
// images.
QString batchSaveFormatFile() { return Helper::UserFolder() + "batchsaveformat.ini"; }

// Below 3840 pixels of screen width the first size, from there the second.
int batchSize(int normal, int veryLarge) { return MP_UI_GetScreenWidth() >= 3840 ? veryLarge : normal; }

// Returns the widget with its own type, so creating, naming and assigning it fit into one
// expression without a cast.
template <typename T>
T* batchNamed(T* widget, const char* name)
{
    widget->setObjectName(name);
    return widget;
}

// Rows without a caption pass " " as the text; the minimum width then keeps their controls in line
// with those of the captioned rows.
QLabel* batchRowLabel(QWidget* parent, const QString& text, const char* name)
{
    auto* label = batchNamed(new QLabel(text, parent), name);
    // At least the row width; a longer translation widens it rather than being cut.
    label->setMinimumWidth(100);
    return label;
}

// The row is owned by the column's layout once added, so callers keep the pointer only to fill it.
QHBoxLayout* batchRow(QVBoxLayout* column)
{
    auto* row = new QHBoxLayout();
    row->setAlignment(Qt::AlignLeft);
    column->addLayout(row);
    return row;
}

}  // namespace

// Builds the whole window, then connects the signals, and only after that fills the format list.
// Either dock may be null, in which case the matching preset list simply stays empty. Visibility
// set here is provisional: SetBrowserMode, SetHDR32Mode and UpdateResortControls decide it later.
HDRBatchWindow::HDRBatchWindow(QWidget* parent, HDROperatorDockWidget* operatorDock,
                               HDRPresetsDockWidget* presetsDock)
    : HDRInfoDialog(parent), m_pOperatorDock(operatorDock), m_pPresetsDock(presetsDock)
{
    setWindowIcon(QIcon::fromTheme("batch"));
    setWindowTitle(tr("Stapelverarbeitung"));
    setMouseTracking(true);
    const bool veryLarge = MP_UI_GetScreenWidth() >= 3840;
    const int editHeight = batchSize(24, 32);

    m_pContentLayout = new QVBoxLayout();
    m_pContentLayout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pInfoLayout->addLayout(m_pContentLayout);
    m_vSeriesWidgets.reserve(4096);

    // These helpers capture by reference and are used during construction only; storing one in a
    // connection would leave it with dangling references.
    auto lineEdit = [&](QWidget* parent, const char* name) {
        auto* edit = batchNamed(new GUI::CLineEdit(true, QString(), parent), name);
        edit->setFixedWidth(200);
        edit->setFixedHeight(editHeight);
        return edit;
    };
    auto comboBox = [&](QWidget* parent, const char* name, int width, const char* tip) {
        auto* box = batchNamed(new GUI::CComboBox(parent, false), name);
        box->setFixedWidth(width);
        if (veryLarge)
            box->setFixedHeight(32);
        // The tip is a translation key that tooltip() looks up. Callers wrap it in QT_TR_NOOP
        // because the translation tools cannot see through the variable.
        box->setToolTip(tooltip(tip));
        return box;
    };
    auto pushButton = [&](QWidget* parent, const QString& text, const char* name, int width, int height,
                          const char* tip) {
        auto* button = batchNamed(new QPushButton(text, parent), name);
        button->setFixedSize(width, height);
        button->setToolTip(tooltip(tip));
        return button;
    };
    // Unlike pushButton, which gets translated text, this helper calls tr() itself, so callers
    // pass the raw key marked with QT_TR_NOOP.
    auto checkBox = [&](QWidget* parent, const char* text, const char* name, const char* tip) {
        auto* box = batchNamed(new QCheckBox(tr(text), parent), name);
        box->setToolTip(tooltip(tip));
        return box;
    };

    // Source and output side by side.
    auto* topRow = new QHBoxLayout();
    m_pContentLayout->addLayout(topRow);
    m_pSourceGroupBox = batchNamed(new QGroupBox(tr("Quelldaten"), this), "m_pSourceGroupBox");
    m_pOutputGroupBox = batchNamed(new QGroupBox(tr("Ausgabedaten"), this), "m_pOutputGroupBox");
    topRow->addWidget(m_pSourceGroupBox);
    topRow->addWidget(m_pOutputGroupBox);

    // A column of rows, and its first row: a folder with its "..." button.
    auto folderColumn = [&](QGroupBox* group, const QString& caption, const char* labelName, GUI::CLineEdit** edit,
                            const char* editName, QPushButton** button, const char* buttonName, const char* tip) {
        // Both groups share this first row, and the caller appends its further rows to the
        // returned column. The edit and button pointers are written through the arguments, which
        // fills the members directly.
        auto* column = new QVBoxLayout(group);
        column->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QHBoxLayout* first = batchRow(column);
        first->addWidget(batchRowLabel(group, caption, labelName));
        *edit = lineEdit(group, editName);
        first->addWidget(*edit);
        *button = pushButton(group, tr("..."), buttonName, 64, editHeight, tip);
        first->addWidget(*button);
        return column;
    };
    QVBoxLayout* source =
        folderColumn(m_pSourceGroupBox, tr("Quellordner:"), "m_pSourceLabel", &m_pSourceLineEdit, "m_pSourceLineEdit",
                     &m_pSourceButton, "m_pSourceButton", QT_TR_NOOP("Tooltip Quellpfad auswählen"));
    QHBoxLayout* row = batchRow(source);
    row->addWidget(batchRowLabel(m_pSourceGroupBox, tr("Zuordnung:"), "m_pMatchModeLabel"));
    m_pMatchModeComboBox = comboBox(m_pSourceGroupBox, "m_pMatchModeComboBox", 200, QT_TR_NOOP("Zuordnungsverfahren wählen"));
    // The code reads the item data, not the position: 0 means automatic, and a value above 0 is
    // the number of images a series may hold, which is also how many files are loaded at a time.
    m_pMatchModeComboBox->addItem(tr("Automatische Zuordnung"), 0);
    m_pMatchModeComboBox->addItem(tr("Einzelbilder"), 1);
    m_pMatchModeComboBox->setMaxVisibleItems(52);
    row->addWidget(m_pMatchModeComboBox);
    row = batchRow(source);
    row->addWidget(batchRowLabel(m_pSourceGroupBox, " ", "m_pRecursiveLabel"));
    m_pRecursiveCheckBox =
        checkBox(m_pSourceGroupBox, QT_TR_NOOP("Unterverzeichnisse einbeziehen"), "m_pRecursiveCheckBox", QT_TR_NOOP("Checkbox rekursiv"));
    row->addWidget(m_pRecursiveCheckBox);

    QVBoxLayout* output =
        folderColumn(m_pOutputGroupBox, tr("Zielordner:"), "m_pTargetLabel", &m_pTargetLineEdit, "m_pTargetLineEdit",
                     &m_pTargetButton, "m_pTargetButton", QT_TR_NOOP("Tooltip Ausgabepfad auswählen"));
    row = batchRow(output);
    m_pFormatLabel = batchRowLabel(m_pOutputGroupBox, tr("Zielformat:"), "m_pFormatLabel");
    row->addWidget(m_pFormatLabel);
    m_pFormatComboBox = comboBox(m_pOutputGroupBox, "m_pFormatComboBox", 200, QT_TR_NOOP("Speicherformat wählen"));
    row->addWidget(m_pFormatComboBox);
    row = batchRow(output);
    m_pResortLabel = batchRowLabel(m_pOutputGroupBox, " ", "m_pResortLabel");
    row->addWidget(m_pResortLabel);
    m_pResortCheckBox = checkBox(m_pOutputGroupBox, QT_TR_NOOP("Dateien auf Festplatte umsortieren"), "m_pResortCheckBox",
                                 QT_TR_NOOP("tooltip Dateien auf Festplatte umsortieren"));
    row->addWidget(m_pResortCheckBox);
    row = batchRow(output);
    m_pResortMaskLabel = batchRowLabel(m_pOutputGroupBox, tr("Namensmaske:"), "m_pResortMaskLabel");
    row->addWidget(m_pResortMaskLabel);
    m_pResortMaskLineEdit = lineEdit(m_pOutputGroupBox, "m_pResortMaskLineEdit");
    m_pResortMaskLineEdit->setToolTip(tooltip("tooltip Namensmaske LineEdit"));
    row->addWidget(m_pResortMaskLineEdit);
    m_pResortMaskDefaultButton = pushButton(m_pOutputGroupBox, QString(), "m_pResortMaskDefaultButton",
                                            batchSize(18, 24), batchSize(18, 24), QT_TR_NOOP("Tooltip RenameMask Default Button"));
    m_pResortMaskDefaultButton->setIcon(QIcon::fromTheme("BatchMaskDefault"));
    m_pResortMaskDefaultButton->setFlat(true);
    row->addWidget(m_pResortMaskDefaultButton);
    row = batchRow(output);
    m_pResortDeleteLabel = batchRowLabel(m_pOutputGroupBox, " ", "m_pResortDeleteLabel");
    row->addWidget(m_pResortDeleteLabel);
    m_pResortDeleteCheckBox = checkBox(m_pOutputGroupBox, QT_TR_NOOP("Originaldateien löschen"), "m_pResortDeleteCheckBox",
                                       QT_TR_NOOP("tooltip Originaldateien löschen"));
    row->addWidget(m_pResortDeleteCheckBox, 0, Qt::AlignHCenter);
    row = batchRow(output);
    m_pResortSubfolderLabel = batchRowLabel(m_pOutputGroupBox, " ", "m_pResortSubfolderLabel");
    row->addWidget(m_pResortSubfolderLabel);
    m_pResortSubfolderCheckBox = checkBox(m_pOutputGroupBox, QT_TR_NOOP("Unterverzeichnis pro Sequenz anlegen"),
                                          "m_pResortSubfolderCheckBox", QT_TR_NOOP("tooltip Unterverzeichnis anlegen"));
    // Starts ticked, and defaultClicked does not touch it, so the user's choice outlasts a reset.
    m_pResortSubfolderCheckBox->setChecked(true);
    row->addWidget(m_pResortSubfolderCheckBox, 0, Qt::AlignHCenter);
    // Nothing shows the re-sort option; its rows follow it.
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_pResortLabel, m_pResortCheckBox, m_pResortMaskLabel, m_pResortMaskLineEdit,
                                         m_pResortMaskDefaultButton, m_pResortDeleteLabel, m_pResortDeleteCheckBox,
                                         m_pResortSubfolderLabel, m_pResortSubfolderCheckBox})
        control->hide();

    // Presets.
    m_pProcessingGroupBox = batchNamed(new QGroupBox(tr("Verarbeitung"), this), "m_pProcessingGroupBox");
    m_pContentLayout->addWidget(m_pProcessingGroupBox);
    auto* processing = new QVBoxLayout(m_pProcessingGroupBox);
    auto* presets = new QHBoxLayout();
    processing->addLayout(presets);
    auto* hdrLabel = batchRowLabel(m_pProcessingGroupBox, tr("HDR Voreinstellung:"), "m_pHDRPresetLabel");
    hdrLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    presets->addWidget(hdrLabel);
    m_pHDRPresetComboBox = comboBox(m_pProcessingGroupBox, "m_pHDRPresetComboBox", 250, QT_TR_NOOP("Batch HDR Preset"));
    m_pHDRPresetComboBox->setMaxVisibleItems(15);
    // Only the names are copied. operatorSelected and defaultClicked find the entry in the dock by
    // its text, case included, so the names here must stay exactly the same as there.
    if (m_pOperatorDock && m_pOperatorDock->m_pPresetComboBox) {
        for (int item = 0; item < m_pOperatorDock->m_pPresetComboBox->count(); ++item)
            m_pHDRPresetComboBox->addItem(m_pOperatorDock->m_pPresetComboBox->itemText(item));
        m_pHDRPresetComboBox->setCurrentIndex(m_pOperatorDock->m_pPresetComboBox->currentIndex());
    }
    presets->addWidget(m_pHDRPresetComboBox);
    m_pPostProcessingPresetLabel =
        batchNamed(new QLabel(tr("PP Voreinstellung Quorvel:"), m_pProcessingGroupBox), "m_pPostProcessingPresetLabel");
    m_pPostProcessingPresetLabel->setMinimumWidth(55);
    m_pPostProcessingPresetLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    presets->addWidget(m_pPostProcessingPresetLabel);
    m_pPostProcessingPresetComboBox = comboBox(m_pProcessingGroupBox, "m_pPostProcessingPresetComboBox", 195,
                                               QT_TR_NOOP("Batch PostProcessing Preset"));
    m_pPostProcessingPresetComboBox->setMaxVisibleItems(15);
    presets->addWidget(m_pPostProcessingPresetComboBox);
    auto* modes = new QHBoxLayout();
    processing->addLayout(modes);
    m_pPanoramaCheckBox = checkBox(m_pProcessingGroupBox, QT_TR_NOOP("360 Grad Panorama mode"), "m_pPanoramaCheckBox",
                                   QT_TR_NOOP("tooltip 360 Grad Panorama mode"));
    m_pOptimizerCheckBox = checkBox(m_pProcessingGroupBox, QT_TR_NOOP("automatische Bildoptimierung"), "m_pOptimizerCheckBox",
                                    QT_TR_NOOP("tooltip automatische Bildoptimierung"));
    modes->addWidget(m_pPanoramaCheckBox);
    modes->addWidget(m_pOptimizerCheckBox);
    m_pPanoramaCheckBox->hide();
    m_pOptimizerCheckBox->hide();
    processing->addSpacing(6);

    // Series.
    m_strSeriesTitle = tr("Belichtungsreihen");
    m_pSeriesGroupBox = batchNamed(new QGroupBox(m_strSeriesTitle, this), "m_pSeriesGroupBox");
    m_pSeriesGroupBox->setToolTip(tooltip("Batch Belichtungsreihenbereich"));
    m_pContentLayout->addWidget(m_pSeriesGroupBox);
    auto* series = new QVBoxLayout(m_pSeriesGroupBox);
    auto* seriesButtons = new QHBoxLayout();
    seriesButtons->setAlignment(Qt::AlignHCenter);
    seriesButtons->setSpacing(40);
    series->addLayout(seriesButtons);
    const int seriesWidth = batchSize(200, 250);
    const int seriesHeight = batchSize(18, 26);
    m_pAllActiveButton = pushButton(m_pSeriesGroupBox, tr("Button alle Reihen aktivieren"), "m_pAllActiveButton",
                                    seriesWidth, seriesHeight, QT_TR_NOOP("alle Reihen aktivieren"));
    m_pAllInactiveButton = pushButton(m_pSeriesGroupBox, tr("Button alle Reihen deaktivieren"),
                                      "m_pAllInactiveButton", seriesWidth, seriesHeight, QT_TR_NOOP("alle Reihen deaktivieren"));
    m_pOnePicSeriesButton = pushButton(m_pSeriesGroupBox, tr("Button 1-Bild Reihen entfernen"),
                                       "m_pOnePicSeriesButton", seriesWidth, seriesHeight, QT_TR_NOOP("1-Bild Reihen entfernen"));
    for (QPushButton* button : {m_pAllActiveButton, m_pAllInactiveButton, m_pOnePicSeriesButton})
        seriesButtons->addWidget(button);
    m_pSeriesScrollArea = batchNamed(new QScrollArea(m_pSeriesGroupBox), "m_pSeriesScrollArea");
    m_pSeriesScrollArea->setAlignment(Qt::AlignTop);
    m_pSeriesScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pSeriesScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pSeriesScrollArea->setMinimumWidth(802);
    m_pSeriesScrollArea->setFixedHeight(405);
    m_pSeriesWidget = batchNamed(new QWidget(), "m_pSeriesWidget");
    m_pSeriesLayout = new QVBoxLayout(m_pSeriesWidget);
    m_pSeriesLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The container takes its size from its contents, which is what makes the scroll area scroll
    // as series are added or hidden.
    m_pSeriesLayout->setSizeConstraint(QLayout::SetFixedSize);
    // Each new series shows above the earlier ones.
    m_pSeriesLayout->setDirection(QBoxLayout::BottomToTop);
    m_pSeriesScrollArea->setWidget(m_pSeriesWidget);
    series->addWidget(m_pSeriesScrollArea);

    // Status and buttons.
    m_pContentLayout->addSpacing(4);
    m_pStatusLabel = batchNamed(new QLabel(this), "m_pStatusLabel");
    m_pContentLayout->addWidget(m_pStatusLabel);
    m_pSkippedLabel = batchNamed(new QLabel(this), "m_pSkippedLabel");
    m_pSkippedLabel->setWordWrap(true);
    // The label shows file names, so plain text keeps characters such as "<" or "&" from being
    // read as markup.
    m_pSkippedLabel->setTextFormat(Qt::PlainText);
    m_pSkippedLabel->hide();
    m_pContentLayout->addWidget(m_pSkippedLabel);
    m_pProgressBar = batchNamed(new QProgressBar(this), "m_pProgressBar");
    m_pProgressBar->setTextVisible(true);
    // The range is split by stage: loading fills the first 80 percent and the previews the
    // remaining 20. The code scales by maximum(), so the range can change without touching those
    // formulas.
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
    m_pProgressBar->setEnabled(false);
    m_pProgressBar->setFixedHeight(editHeight);
    m_pContentLayout->addWidget(m_pProgressBar);

    auto* buttons = new QHBoxLayout();
    m_pContentLayout->addLayout(buttons);
    const int buttonWidth = batchSize(76, 116);
    const int buttonHeight = batchSize(34, 42);
    m_pDefaultButton = pushButton(this, QString(), "m_pDefaultButton", buttonHeight, buttonHeight,
                                  QT_TR_NOOP("Stapelverarbeitung auf Standardwerte zurücksetzen"));
    m_pDefaultButton->setIcon(QIcon::fromTheme("SetDefault"));
    buttons->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    buttons->addStretch(1);
    m_pCancelButton = pushButton(this, tr("Abbrechen"), "m_pCancelButton", buttonWidth, buttonHeight,
                                 QT_TR_NOOP("Stapelverarbeitung Abbrechen"));
    m_pStartButton =
        pushButton(this, QString(), "m_pStartButton", buttonWidth, buttonHeight, QT_TR_NOOP("Stapelverarbeitung starten"));
    m_pQuitBrowserButton = pushButton(this, tr("Batchbutton Beenden"), "m_pQuitBrowserButton", buttonWidth,
                                      buttonHeight, QT_TR_NOOP("Browser beenden"));
    for (QPushButton* button : {m_pCancelButton, m_pStartButton, m_pQuitBrowserButton})
        buttons->addWidget(button, 0, Qt::AlignRight | Qt::AlignBottom);
    m_pQuitBrowserButton->hide();
    SetRedButtonStyle(m_pCancelButton);
    SetGreenButtonStyle(m_pStartButton);

    using W = HDRBatchWindow;
    // Connected after the lists above are filled. Adding the first item to an empty combo box
    // changes its current index, and with the signals connected earlier that alone would have
    // started a scan or a preview pass.
    connect(m_pSourceLineEdit, &QLineEdit::textChanged, this, &W::pathChanged);
    connect(m_pSourceButton, &QPushButton::clicked, this, &W::selectSource);
    connect(m_pMatchModeComboBox, &QComboBox::currentIndexChanged, this, &W::matchModeSelected);
    // The check boxes use clicked, which setChecked does not emit. Resetting them in code
    // therefore runs no slot, and whatever the slot would do has to be done by hand.
    connect(m_pRecursiveCheckBox, &QCheckBox::clicked, this, &W::recursiveClicked);
    connect(m_pTargetLineEdit, &QLineEdit::textChanged, this, &W::pathChanged);
    connect(m_pTargetButton, &QPushButton::clicked, this, &W::selectTarget);
    connect(m_pFormatComboBox, &QComboBox::currentIndexChanged, this, &W::formatComboBoxIndexChanged);
    connect(m_pResortCheckBox, &QCheckBox::clicked, this, &W::resortOnlyClicked);
    connect(m_pResortMaskLineEdit, &GUI::CLineEdit::SigEditingFinished, this, &W::resortMaskLineEditTextChanged);
    connect(m_pResortMaskDefaultButton, &QPushButton::clicked, this, &W::resortMaskDefaultButtonClicked);
    connect(m_pHDRPresetComboBox, &QComboBox::currentIndexChanged, this, &W::operatorSelected);
    connect(m_pPostProcessingPresetComboBox, &QComboBox::currentIndexChanged, this, &W::presetSelected);
    connect(m_pPanoramaCheckBox, &QCheckBox::clicked, this, &W::panoramaModeClicked);
    connect(m_pOptimizerCheckBox, &QCheckBox::clicked, this, &W::optimizerModeClicked);
    connect(m_pAllActiveButton, &QPushButton::clicked, this, &W::allActiveClicked);
    connect(m_pAllInactiveButton, &QPushButton::clicked, this, &W::allInactiveClicked);
    connect(m_pOnePicSeriesButton, &QPushButton::clicked, this, &W::onepicSeriesClicked);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &W::defaultClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &W::cancelClicked);
    connect(m_pStartButton, &QPushButton::clicked, this, &W::startClicked);
    connect(m_pQuitBrowserButton, &QPushButton::clicked, this, &W::cancelClicked);

    // The parent can be null or a plain widget. dynamic_cast yields null in both cases, and the
    // connection is then left out.
    if (auto* host = dynamic_cast<IWindowHost*>(parent); host && host->GetRawDevelopmentWindow())
        connect(host->GetRawDevelopmentWindow(), &HDRRAWDevelopmentWindow::closed, this, &W::rawDevelopmentClosed);
    // A top-level splash window with no parent, so that it can float above the dialog. That is
    // also why the destructor has to delete it.
    g_pBatchPreviewLabel =
        new QLabel(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);
    g_pBatchPreviewLabel->setObjectName("batch_preview_label");
    g_pBatchPreviewLabel->setFixedSize(300, 300);
    g_pBatchPreviewLabel->hide();

    createInfoArea();
    // Runs last because it needs the combo box and depends on the mode, which at this point still
    // has its initial value; showing the window fills the list again.
    UpdateFormatComboBox();
}

// The worker holds a pointer to m_bStopRequested, so it has to end before the members go away.
// Setting the flag lets it stop at its next check, and wait() blocks until then. StopLoadThreads
// still writes to the progress bar, which is fine here because child widgets are destroyed after
// this body.
HDRBatchWindow::~HDRBatchWindow()
{
    if (m_pProcessThread) {
        m_bStopRequested = true;
        m_pProcessThread->wait();
        delete m_pProcessThread;
    }
    delete m_pProgressThread;
    StopLoadThreads();
    StopPreviewsThread();
    delete g_pBatchPreviewLabel;
    g_pBatchPreviewLabel = nullptr;
    g_pBatchHoveredThumbnail = nullptr;
}

QString HDRBatchWindow::tooltip(const char* key) const { return GUI::HeadlineToolTip(tr(key)); }

// ---------------------------------------------------------------------------
// Modes

void HDRBatchWindow::SetBrowserMode(bool browser)
{
    // Also passed to each new HDRBatchExposureWidget, so the mode has to be set before a scan
    // creates the series.
    m_iBrowserMode = browser ? 1 : 0;
    setWindowTitle(browser ? tr("Bilddaten-Browser") : tr("Stapelverarbeitung"));
    m_pSourceLineEdit->setFixedWidth(browser ? 627 : 200);
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_pProcessingGroupBox, m_pOutputGroupBox, m_pAllActiveButton, m_pAllInactiveButton,
             m_pOnePicSeriesButton, m_pDefaultButton, m_pCancelButton, m_pStartButton})
        control->setVisible(!browser);
    m_pStatusLabel->show();
    m_pQuitBrowserButton->setVisible(browser);
    UpdateSeriesAreaHeight();
}

// Switches the mode, but does not refill the format list. DoShowBatchWindowActions does that, so
// the mode is to be set before the window is shown.
void HDRBatchWindow::SetHDR32Mode(bool hdr32)
{
    m_iHDR32Mode = hdr32 ? 1 : 0;
    m_pPostProcessingPresetLabel->setVisible(!hdr32);
    m_pPostProcessingPresetComboBox->setVisible(!hdr32);
    UpdateResortControls();
}

// Leaves room for the other groups, 50 pixels more for each width step reached (1920, 2560, 3840).
// With a main window 1080 high on a 1920 screen that gives 1080 - 440 - 50 = 590, or 710 in
// browser mode.
int HDRBatchWindow::SeriesAreaHeight(int mainWindowHeight, int screenWidth, bool browser)
{
    const int steps = (screenWidth >= 1920 ? 1 : 0) + (screenWidth >= 2560 ? 1 : 0) + (screenWidth >= 3840 ? 1 : 0);
    int height = browser ? std::max(265, mainWindowHeight - 320 - 50 * steps)
                         : std::max(120, mainWindowHeight - 440 - 50 * steps);
    // Taken off after the lower limits were applied, so on such a screen the smallest heights are
    // 165 in browser mode and 20 otherwise. A window 2160 high gives 2160 - 440 - 150 - 100 =
    // 1470.
    if (screenWidth >= 3840)
        height -= 100;
    return height;
}

void HDRBatchWindow::UpdateSeriesAreaHeight()
{
    // Without a parent the height counts as 0, so the lower limits in SeriesAreaHeight decide.
    const int mainHeight = parentWidget() ? parentWidget()->geometry().height() : 0;
    m_pSeriesScrollArea->setFixedHeight(SeriesAreaHeight(mainHeight, MP_UI_GetScreenWidth(), IsBrowserMode()));
}

// ---------------------------------------------------------------------------
// Output settings

void HDRBatchWindow::UpdateFormatComboBox()
{
    {
        // Filling an emptied combo box selects item 0. Unblocked, that signal would reach
        // formatComboBoxIndexChanged and store 0 over the saved choice before it is read below.
        const QSignalBlocker blocker(m_pFormatComboBox);
        m_pFormatComboBox->clear();
        if (IsHDR32Mode()) {
            for (const SBatchSaveFormat& format : kBatchFusionFormats)
                m_pFormatComboBox->addItem(tr(format.caption), QString(format.extension));
        } else {
            for (const SBatchSaveFormat& format : kBatchFinishedFormats)
                m_pFormatComboBox->addItem(tr(format.caption), QString(format.extension));
        }
    }
    // Outside the blocked scope on purpose: a change to the saved index is announced, and the slot
    // then stores the same value it was read from.
    m_pFormatComboBox->setCurrentIndex(LoadSaveFormatIndex());
}

int HDRBatchWindow::LoadSaveFormatIndex() const
{
    // The default when the file or the key for the current mode is absent.
    int index = IsHDR32Mode() ? 0 : 1;
    const QString path = batchSaveFormatFile();
    if (QFile::exists(path)) {
        const QSettings settings(Helper::SettingsFileToRead(path), QSettings::IniFormat);
        const QString key = IsHDR32Mode() ? "saveformat_fusion" : "saveformat_pp";
        if (settings.contains(key))
            index = settings.value(key).toInt();
    }
    return index;
}

// Called from the combo box signal, so a change made by code is written as well as one made by the
// user.
void HDRBatchWindow::StoreSaveFormatIndex(int index)
{
    // A full disk keeps the earlier choice rather than an emptied file.
    const QString key = IsHDR32Mode() ? "saveformat_fusion" : "saveformat_pp";
    if (!Helper::WriteSettingsFile(batchSaveFormatFile(), [&](QSettings& settings) { settings.setValue(key, index); }))
        std::printf("HDRBatchWindow::StoreSaveFormatIndex() -> %s could not be written\n",
                    qPrintable(batchSaveFormatFile()));
}

void HDRBatchWindow::formatComboBoxIndexChanged(int index)
{
    std::printf("index: %d\n", index);
    std::fflush(stdout);
    // An index of -1 means that nothing is selected, and storing it would replace a usable choice.
    if (index >= 0)
        StoreSaveFormatIndex(index);
}

// Sorting copies files without computing anything, so the format row and the processing group give
// way to the mask, delete and subfolder rows. The processing group also stays hidden in browser
// mode, whichever way the box stands.
void HDRBatchWindow::UpdateResortControls()
{
    const bool resort = m_pResortCheckBox->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_pResortMaskLabel, m_pResortMaskLineEdit, m_pResortMaskDefaultButton, m_pResortDeleteLabel,
             m_pResortSubfolderLabel, m_pResortDeleteCheckBox, m_pResortSubfolderCheckBox})
        control->setVisible(resort);
    m_pFormatLabel->setVisible(!resort);
    m_pFormatComboBox->setVisible(!resort);
    m_pProcessingGroupBox->setVisible(!IsBrowserMode() && !resort);
}

void HDRBatchWindow::resortOnlyClicked()
{
    // The box already has its new state when clicked arrives, so the warning appears on switching
    // the option on and not on switching it off.
    if (m_pResortCheckBox->isChecked()) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), tr("Batch Dateisortierung wurde aktiviert."),
                          QString(), tr("Ok"));
        box.setStyleSheet(GUI::BoxButtonStyleSheet(GUI::EBoxKind::eONE_BUTTON));
        box.exec();
    }
    UpdateResortControls();
}

void HDRBatchWindow::resortMaskLineEditTextChanged()
{
    // The mask becomes file names: anything but plain letters, digits and a
    // few signs (no dots, no separators) turns into "_", length kept.
    const QString allowed = QString::fromLatin1(kBatchMaskCharacters);
    // Replacing character by character keeps the length: "Tag.1/##" becomes "Tag_1_##".
    QString mask = m_pResortMaskLineEdit->text();
    for (QChar& character : mask)
        if (!allowed.contains(character, Qt::CaseSensitive))
            character = QLatin1Char('_');
    // Keeps the corrected text from being announced as a new edit by the line edit.
    const QSignalBlocker blocker(m_pResortMaskLineEdit);
    m_pResortMaskLineEdit->setText(mask);
}

// For series 3 and image 7 this mask gives "Name_003_07". It consists of allowed characters only,
// so it needs no pass through the filter.
void HDRBatchWindow::resortMaskDefaultButtonClicked() { m_pResortMaskLineEdit->setText("Name_###_##"); }

// ---------------------------------------------------------------------------
// Show, leave and done

void HDRBatchWindow::DoShowBatchWindowActions()
{
    if (MP_UI_GetDebugOutput()) {
        std::printf("%s\nHDRBatchWindow::DoShowBatchWindowActions()\n", QByteArray(62, '-').constData());
        std::fflush(stdout);
    }
    // Also the marker DoLeaveBatchWindowActions tests: it restores the saved values only while
    // this is set.
    MP_UI_SetBatchMode(1);
    if (WindowHost())
        WindowHost()->LoadAllTexturesIfNeeded();
    // Preview mode stays on as long as the window is open; StartProcessing switches it off for the
    // run and batchProcessFinished switches it back on.
    CApplicationState::Instance()->m_bPreviewMode = true;
    if (g_pPostProcessingDockWidget) {
        m_iSavedStructureTyp = g_pPostProcessingDockWidget->GetStructureTyp();
        g_pPostProcessingDockWidget->SetStructureTyp(0);
    }
    // Each program-wide setting is read before it is overwritten. Running this a second time
    // without leaving in between would save the batch values as if they were the user's.
    m_iSavedDebugOutput = MP_UI_GetDebugOutput();
    MP_UI_SetDebugOutput(0);
    m_iSavedTonemappingMultipleMode = MP_UI_GetTonemappingMultipleMode();
    MP_UI_SetTonemappingMultipleMode(0);
    setStyleSheet(ExpandStyleTokens(".QScrollArea { background-color: #STYLE_BACKGROUND; }"));
    g_pBatchPreviewLabel->setStyleSheet(
        ExpandStyleTokens(".QLabel { border: 2px outset; border-color: #STYLE_MAINCOLOR-2; border-radius: 0px; }"));
    if (m_pInfoDock) {
        // Kept inside the dock, from where done() puts it back once the window closes.
        m_pInfoDock->m_strSavedHtml = m_pInfoDock->getHtml();
        m_pInfoDock->setHtml(IsBrowserMode() ? tr("HDRBatchWindowBrowser Infotext quorvel")
                                             : tr("HDRBatchWindow Infotext quorvel"));
    }
    // Presets whose chain did not load are left out, so positions and data
    // part once one is missing.
    m_pPostProcessingPresetComboBox->clear();
    if (m_pPresetsDock) {
        const QList<HDRPresetGroupBox*>& boxes = m_pPresetsDock->m_PresetGroupBoxes;
        for (qsizetype index = 0; index < boxes.size(); ++index)
            if (!boxes[index]->m_bLoadFailed)
                m_pPostProcessingPresetComboBox->addItem(boxes[index]->title(), static_cast<int>(index));
    }
    // Has to follow the filling of the preset list, because it selects the entry that belongs to
    // the highlighted preset.
    defaultClicked();
    m_vResultEntries.clear();
    m_listResultFiles.clear();
    // defaultClicked above unticks the panorama box without touching the program-wide mode, as
    // setChecked does not emit clicked. The user's value is therefore still there to be saved.
    m_iSavedPanoramaMode = MP_UI_GetPanoramaMode();
    m_pPanoramaCheckBox->setChecked(false);
    // Set explicitly because unticking the box in code does not run panoramaModeClicked.
    MP_UI_SetPanoramaMode(0);
    UpdateFormatComboBox();
    UpdateResortControls();
}

// Called from both closeEvent and reject, and one way of closing can pass through both. The batch
// flag is cleared at the end, so a second call returns at once instead of restoring again.
void HDRBatchWindow::DoLeaveBatchWindowActions()
{
    if (!MP_UI_GetBatchMode())
        return;
    // Tests the saved value, since debug output itself was switched off while the window was open.
    if (m_iSavedDebugOutput) {
        std::printf("%s\nHDRBatchWindow::DoLeaveBatchWindowActions()\n", QByteArray(62, '-').constData());
        std::fflush(stdout);
    }
    MP_UI_SetDebugOutput(m_iSavedDebugOutput);
    MP_UI_SetPanoramaMode(m_iSavedPanoramaMode);
    if (g_pPostProcessingDockWidget)
        g_pPostProcessingDockWidget->SetStructureTyp(m_iSavedStructureTyp);
    MP_UI_SetTonemappingMultipleMode(m_iSavedTonemappingMultipleMode);
    MP_UI_SetBatchMode(0);
}

void HDRBatchWindow::showEvent(QShowEvent* event)
{
    // The window system's own show event follows; the take-over happens once.
    if (!event->spontaneous())
        DoShowBatchWindowActions();
    HDRInfoDialog::showEvent(event);
}

void HDRBatchWindow::closeEvent(QCloseEvent* event)
{
    DoLeaveBatchWindowActions();
    HDRInfoDialog::closeEvent(event);
}

void HDRBatchWindow::reject()
{
    DoLeaveBatchWindowActions();
    HDRInfoDialog::reject();
}

// Undoes what showing the window did outside the saved mode values: the help text, the animation
// count and the preview flag. The reset in between empties the source field, which ends the
// loading and preview threads and deletes the series widgets.
void HDRBatchWindow::done(int result)
{
    if (m_pInfoDock)
        m_pInfoDock->setHtml(m_pInfoDock->m_strSavedHtml);
    defaultClicked();
    MP_UI_SetAnimCount(0.0f);
    CApplicationState::Instance()->m_bPreviewMode = false;
    HDRInfoDialog::done(result);
}

// The common reset, run when the window is shown, when it closes, and after a run or a file sort.
// Its order matters, because several of these assignments fire slots that write to the status line
// and the buttons.
void HDRBatchWindow::defaultClicked()
{
    // Values change with their signals, so the scan and the presets follow.
    m_pSourceLineEdit->setText(QString());
    m_pRecursiveCheckBox->setChecked(false);
    // A changed mode starts a rescan through matchModeSelected. The source path was cleared just
    // above, so that scan ends before it lists a folder.
    m_pMatchModeComboBox->setCurrentIndex(0);
    m_pTargetLineEdit->setText(QString());
    m_pFormatComboBox->setCurrentIndex(LoadSaveFormatIndex());
    if (m_pOperatorDock && m_pOperatorDock->m_pPresetComboBox) {
        GUI::CComboBox* dockPresets = m_pOperatorDock->m_pPresetComboBox;
        // findText gives -1 when the dock's current preset is not in this list, which leaves the
        // combo box without a selection.
        m_pHDRPresetComboBox->setCurrentIndex(
            m_pHDRPresetComboBox->findText(dockPresets->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive));
        const int dockIndex =
            dockPresets->findText(m_pHDRPresetComboBox->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (dockIndex >= 0) {
            // The dock applies the preset to its controls but announces no change.
            const QSignalBlocker blocker(m_pOperatorDock);
            // Picking the entry by name keeps the dock and this window on the same preset even if
            // their positions differ.
            dockPresets->setCurrentIndex(dockIndex);
        }
    }
    int selected = -1;
    if (m_pPresetsDock) {
        const QList<HDRPresetGroupBox*>& boxes = m_pPresetsDock->m_PresetGroupBoxes;
        for (qsizetype index = 0; index < boxes.size() && selected < 0; ++index)
            if (boxes[index]->m_pLabel && boxes[index]->m_pLabel->m_bHighlighted)
                selected = static_cast<int>(index);
    }
    // Translates the box index into a list position. With four boxes of which box 1 failed to
    // load, the data are 0, 2, 3, so a highlighted box 3 sits at position 2. If no box is
    // highlighted, or the highlighted one is missing from the list, the first entry is taken.
    const int position = selected < 0 ? -1 : m_pPostProcessingPresetComboBox->findData(selected);
    m_pPostProcessingPresetComboBox->setCurrentIndex(std::max(0, position));
    m_pPanoramaCheckBox->setChecked(false);
    // Set after the fields above, because their slots write texts of their own; earlier it would
    // be overwritten by the scan message.
    m_pStatusLabel->setText(tr("Bitte gültigen Quell & Zielordner wählen..."));
    m_pResortCheckBox->setChecked(false);
    m_pStartButton->setText(tr("Starten"));
    m_pStartButton->setEnabled(true);
    g_pBatchPreviewLabel->hide();
    g_pBatchHoveredThumbnail = nullptr;
    for (QPushButton* button : {m_pAllActiveButton, m_pAllInactiveButton, m_pOnePicSeriesButton})
        button->setEnabled(false);
    UpdateResortControls();
    // A start that was waiting for previews is dropped, so the next finished preview pass does not
    // begin a run by itself.
    m_bStartPending = false;
}

// ---------------------------------------------------------------------------
// Folders, presets and small slots

void HDRBatchWindow::selectFolder(GUI::CLineEdit* edit, bool source)
{
    // Picks where the dialog opens: the folder already typed, else the one from the options, else
    // the last one used. Cancelling leaves the field as it was.
    const HDROptionsWindow* options = WindowHost() ? WindowHost()->GetOptionsWindow() : nullptr;
    const QString optionFolder =
        options ? (source ? options->GetPathSeries() : options->GetPathResults()) : QString();
    QString start = edit->text();
    if (start.isEmpty())
        start = optionFolder.isEmpty() ? LastDialogPath("lastDialogPath") : optionFolder;
    const QString folder = QFileDialog::getExistingDirectory(
        this, source ? tr("Quellpfad auswählen") : tr("Zielpfad auswählen"), start, QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    // The last used folder is remembered only when the options give none, since otherwise it would
    // not be consulted for an empty field.
    if (optionFolder.isEmpty())
        StoreLastDialogPath(folder, "lastDialogPath", false);
    // Empty first, so choosing the same folder again rescans it.
    edit->setText(QString());
    edit->setText(folder);
}

void HDRBatchWindow::selectSource() { selectFolder(m_pSourceLineEdit, true); }
void HDRBatchWindow::selectTarget() { selectFolder(m_pTargetLineEdit, false); }

// Keeps a copy of the saved help text while the raw development window is open;
// rawDevelopmentClosed writes it back.
void HDRBatchWindow::prepare()
{
    if (m_pInfoDock)
        m_strKeptHelpText = m_pInfoDock->m_strSavedHtml;
    if (HDRRAWDevelopmentWindow* raw = WindowHost() ? WindowHost()->GetRawDevelopmentWindow() : nullptr)
        raw->show();
}

void HDRBatchWindow::rawDevelopmentClosed()
{
    // The connection lasts as long as this window exists, so the signal also arrives when the raw
    // window was closed while the batch window is not on screen.
    if (!isVisible())
        return;
    if (m_pInfoDock) {
        m_pInfoDock->m_strSavedHtml = m_strKeptHelpText;
        m_pInfoDock->hide();
    }
    const bool infoWanted = WindowHost() && WindowHost()->IsInfoHelpWanted();
    if (m_pInfoButton && m_pInfoButton->isChecked() != infoWanted) {
        m_pInfoButton->setChecked(infoWanted);
        m_pInfoBrowser->setVisible(infoWanted);
        adjustAndCenter(false);
    }
}

void HDRBatchWindow::operatorSelected(int)
{
    // Held while the dock's preset and the preview pass change together. Slots called from here
    // may take the same mutex again.
    const QMutexLocker lock(&m_BatchSeriesMutex);
    if (m_pOperatorDock && m_pOperatorDock->m_pPresetComboBox) {
        const int dockIndex = m_pOperatorDock->m_pPresetComboBox->findText(m_pHDRPresetComboBox->currentText(),
                                                                            Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (dockIndex >= 0) {
            // Blocks the dock, not its combo box: the dock still receives the index change and
            // loads the preset, but what it would announce to the rest of the program is held
            // back.
            const QSignalBlocker blocker(m_pOperatorDock);
            m_pOperatorDock->m_pPresetComboBox->setCurrentIndex(dockIndex);
        }
    }
    // Passes true for recompute, as the HDR result itself depends on this preset. A change of the
    // post-processing preset in presetSelected passes false.
    StartPreviewsThread(-1, -1, true);
}

void HDRBatchWindow::presetSelected(int)
{
    const QMutexLocker lock(&m_BatchSeriesMutex);
    // With the list empty, currentData() is invalid and toInt() gives 0. StartProcessing checks
    // the index against the number of boxes before using it.
    g_iBatchPostProcessingPreset = m_pPostProcessingPresetComboBox->currentData().toInt();
    StartPreviewsThread(-1, -1, false);
}

void HDRBatchWindow::allActiveClicked()
{
    // Entries can be null after removeBatchExposure. A hidden series may get ticked again here,
    // which does not bring it back: StartProcessing and ResortFiles also test isHidden().
    for (HDRBatchExposureWidget* widget : m_vSeriesWidgets)
        if (widget && widget->isEnabled())
            widget->setChecked(true);
}

void HDRBatchWindow::allInactiveClicked()
{
    for (HDRBatchExposureWidget* widget : m_vSeriesWidgets)
        if (widget && widget->isEnabled())
            widget->setChecked(false);
}

void HDRBatchWindow::cancelClicked() { close(); }

// Called from the stop button of the progress view. It only raises the flag; the worker looks at
// it once per series, so the series in progress is still completed. The early return keeps the
// message from being sent twice.
void HDRBatchWindow::progressCancelRequested()
{
    if (m_bStopRequested)
        return;
    ProgressSendMessage(11, tr("Wird abgebrochen"), 1);
    m_bStopRequested = true;
}

void HDRBatchWindow::panoramaModeClicked() { MP_UI_SetPanoramaMode(m_pPanoramaCheckBox->isChecked() ? 1 : 0); }

void HDRBatchWindow::optimizerModeClicked() {}

// ---------------------------------------------------------------------------
// Folder scan

void HDRBatchWindow::pathChanged(const QString&)
{
    const QString text = m_pSourceLineEdit->text();
    const QDir dir(text);
    // Stopping comes before clearing: queued load reports are then ignored because m_bLoading is
    // off, and no preview is requested for widgets about to be deleted.
    if (text.isEmpty() || dir.isRelative() || !dir.exists()) {
        StopLoadThreads();
        StopPreviewsThread();
        m_strCurrentSourcePath.clear();
        ClearSeries();
        m_pStatusLabel->setText(tr("Bitte gültigen Quell & Zielordner wählen..."));
        return;
    }
    // The target line edit lands here too: only a new source restarts.
    if (text == m_strCurrentSourcePath)
        return;
    m_strCurrentSourcePath = text;
    ScanSourceFolder();
}

// Starts over with the same folder: both kinds of thread are ended and the series deleted before
// the new scan, so results of the old settings do not mix with the new ones. The match mode,
// reload and extension slots end up here as well.
void HDRBatchWindow::recursiveClicked()
{
    StopLoadThreads();
    StopPreviewsThread();
    ClearSeries();
    ScanSourceFolder();
}

void HDRBatchWindow::reloadClicked() { recursiveClicked(); }
void HDRBatchWindow::extensionSelected(int) { recursiveClicked(); }

void HDRBatchWindow::matchModeSelected(int)
{
    g_iBatchMatchMode = m_pMatchModeComboBox->currentData().toInt();
    recursiveClicked();
}

void HDRBatchWindow::ScanSourceFolder()
{
    StopLoadThreads();
    m_listSkippedFiles.clear();
    ShowSkippedFiles();
    m_pStatusLabel->setText(tr("Der Quellordner wird nach Dateien durchsucht."));
    repaint();
    // Lets the window redraw before the folder listing blocks it. User input is held back, so the
    // path cannot be edited in the middle of the scan.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const bool debug = MP_UI_GetDebugOutput() != 0;
    if (debug)
        std::printf("LoadPath: %s\n", qPrintable(m_strCurrentSourcePath));
    // Happens when a reset or an option change triggers a scan with no folder chosen; the worker
    // list is empty by then and stays so.
    if (m_strCurrentSourcePath.isEmpty())
        return;
    const QStringList all = ListBatchSourceFiles(m_strCurrentSourcePath, m_pRecursiveCheckBox->isChecked());
    if (debug)
        std::printf("Batchfiles before Extension Filter: %d\n", int(all.size()));
    QStringList kept;
    for (const QString& path : all)
        if (IsBatchImagePath(path))
            kept.append(path);
    if (debug) {
        std::printf("Batchfiles after Extension Filter: %d\n", int(kept.size()));
        std::fflush(stdout);
    }
    if (kept.isEmpty()) {
        m_pStatusLabel->setText(tr("Der Quellordner enthält keine Bilddateien."));
        return;
    }
    {
        const QMutexLocker lock(&m_BatchSeriesMutex);
        for (const QString& path : kept) {
            // One thread object per file, created but not started. StartLoadThreads starts them in
            // groups, so their number can far exceed the number running at once.
            auto* thread = new HDRBatchLoadThread(path);
            connect(thread, &QThread::finished, this, &HDRBatchWindow::loadThreadFinished);
            m_vLoadThreads.append(thread);
        }
    }
    m_pStatusLabel->setText(tr("Order wird nach Belichtungsreihen durchsucht..."));
    // The finished signals come from the workers and are delivered through this thread's event
    // loop, so no report can be handled before the flag is set here.
    m_bLoading = StartLoadThreads();
    if (m_bLoading) {
        m_pProgressBar->setValue(0);
        m_pProgressBar->setEnabled(true);
    }
}

// Starts the next group of threads that have not run yet and returns false when none is left. With
// 20 files and 8 threads the groups are 8, 8 and 4, and the fourth call ends the loading.
bool HDRBatchWindow::StartLoadThreads()
{
    const QMutexLocker lock(&m_BatchSeriesMutex);
    // In a fixed mode the group size equals the images per series. With the value 1 files are
    // loaded one after another, so the series follow the order of the file list.
    int wanted = m_pMatchModeComboBox->currentData().toInt();
    // Automatic mode uses the ideal thread count, limited to 1 to 64. The images then arrive in
    // whatever order the threads finish.
    if (wanted == 0)
        wanted = std::clamp(MP_UI_GetIdealThreadCount(), 1, 64);
    int started = 0;
    for (HDRBatchLoadThread* thread : m_vLoadThreads) {
        if (started >= wanted)
            break;
        if (thread->isRunning() || thread->isFinished())
            continue;
        thread->start(QThread::IdlePriority);
        ++started;
    }
    m_iRunningCount += started;
    return started > 0;
}

// Blocks until the running files are done, then frees the decoded bitmaps and the thread objects.
// It also resets the counters and the bar, so a new scan can begin right after it.
void HDRBatchWindow::StopLoadThreads()
{
    const QMutexLocker lock(&m_BatchSeriesMutex);
    for (HDRBatchLoadThread* thread : m_vLoadThreads) {
        // Silences the thread before waiting, so that its end does not queue another report for an
        // object that is deleted a few lines below.
        thread->blockSignals(true);
        // A thread that never started or has finished is left as it is; a
        // running one finishes its file (terminating it mid-decode could
        // leave FreeImage's state broken).
        thread->wait();
        thread->FreeBitmap();
        thread->blockSignals(false);
        delete thread;
    }
    m_vLoadThreads.clear();
    m_iLoadedCount = 0;
    m_iRunningCount = 0;
    m_bLoading = false;
    m_pProgressBar->setValue(0);
    m_pProgressBar->setEnabled(false);
}

// Handles one loaded file in the GUI thread, where widgets may be created. When the last thread of
// a group has reported it starts the next group, and when there is none it closes the loading
// stage and begins the previews.
void HDRBatchWindow::loadThreadFinished()
{
    // StartLoadThreads locks the same mutex while this lock is held, so a non-recursive mutex
    // would block here forever.
    const QMutexLocker lock(&m_BatchSeriesMutex);
    if (!m_bLoading)
        return;
    // A report of an earlier search can still be queued after its thread
    // was deleted: the sender is only compared, never used, until found.
    const QObject* from = sender();
    const auto found = std::find_if(m_vLoadThreads.begin(), m_vLoadThreads.end(),
                                    [from](const HDRBatchLoadThread* candidate) { return candidate == from; });
    HDRBatchLoadThread* thread = found == m_vLoadThreads.end() ? nullptr : *found;
    if (thread) {
        // Owned by this method until a series accepts it. Each path below either hands it to a
        // widget or deletes it.
        auto* exposure = new CExposureBatch();
        if (!exposure->Load(thread->m_strFilePath, thread->m_pBitmap) ||
            !exposure->Prepare(thread->m_pBitmap, thread->m_fExposureValue)) {
            delete exposure;
            // The thread's own reason is preferred; the general text covers the case where the
            // file was read but could not be turned into an exposure.
            const QString why = thread->m_strSkipReason.isEmpty()
                                    ? QCoreApplication::translate("IExposure", "Datei konnte nicht geladen werden.")
                                    : thread->m_strSkipReason;
            m_listSkippedFiles << QFileInfo(thread->m_strFilePath).fileName() + ": " + why;
        } else {
            const int wanted = m_pMatchModeComboBox->currentData().toInt();
            if (wanted > 0) {
                HDRBatchExposureWidget* target = nullptr;
                // Searches from the newest series back for one with a free place and the same
                // pixel size, as images of different sizes cannot share a series here. If none
                // fits, the image opens a new series.
                for (qsizetype index = m_vSeriesWidgets.size() - 1; index >= 0 && !target; --index) {
                    HDRBatchExposureWidget* widget = m_vSeriesWidgets[index];
                    if (widget && widget->m_pSeries && widget->m_pSeries->GetExposureCount() < wanted &&
                        widget->m_pSeries->m_iWidth == int(FreeImage_GetWidth(thread->m_pBitmap)) &&
                        widget->m_pSeries->m_iHeight == int(FreeImage_GetHeight(thread->m_pBitmap)))
                        target = widget;
                }
                if (!target)
                    AddSeriesWidget(exposure);
                else if (!target->AddExposure(exposure))
                    delete exposure;
            } else {
                // Measured on the small preview, where 0.01 is still kept and 0.95 already
                // dropped. Writing the upper test as !(luminance < 0.95f) also rejects a value
                // that is not a number.
                const float luminance = MP_CalcAverageLuminance(float(exposure->m_iPreviewWidth),
                                                                float(exposure->m_iPreviewHeight),
                                                                exposure->m_pPreviewRGB);
                // Black or white frames say nothing about a scene.
                if (luminance < 0.01f || !(luminance < 0.95f))
                    delete exposure;
                else
                    AddSeriesWidget(exposure);
            }
        }
        for (qsizetype index = m_vSeriesWidgets.size() - 1; index >= 0; --index)
            if (m_vSeriesWidgets[index] && m_vSeriesWidgets[index]->m_pSeries)
                m_vSeriesWidgets[index]->m_pSeries->FreeFullImageInPreviewMode();
        // Only now, since the size comparison above still reads the bitmap.
        thread->FreeBitmap();
        ++m_iLoadedCount;
        // Loading covers 80 percent of the bar: 10 of 40 files put it at 20. The divisor is at
        // least 1, so an empty list cannot cause a division by zero.
        m_pProgressBar->setValue(
            int(double(m_pProgressBar->maximum()) * 0.8 * m_iLoadedCount / std::max<qsizetype>(1, m_vLoadThreads.size())));
        --m_iRunningCount;
    }
    if (m_iRunningCount == 0 && !StartLoadThreads()) {
        for (HDRBatchExposureWidget* widget : m_vSeriesWidgets)
            if (widget)
                widget->RebuildThumbnails(true);
        m_pProgressBar->setValue(int(m_pProgressBar->maximum() * 0.8));
        // Must be cleared before StartPreviewsThread below, which returns without doing anything
        // while loading is marked as running.
        m_bLoading = false;
        ShowSkippedFiles();
        // The series menus are wired up only after the last file, so series cannot be cut, merged
        // or removed while images are still being assigned to them.
        for (HDRBatchExposureWidget* widget : m_vSeriesWidgets)
            ConnectSeriesWidget(widget);
        StartPreviewsThread(-1, -1, true);
    }
}

// Takes over the exposure: the new widget keeps it or it is deleted here, so the caller must not
// use the pointer afterwards. The widget is appended, which leaves the positions of the existing
// series unchanged.
HDRBatchExposureWidget* HDRBatchWindow::AddSeriesWidget(CExposureBatch* exposure)
{
    auto* widget = new HDRBatchExposureWidget(m_iBrowserMode);
    m_pSeriesLayout->addWidget(widget);
    m_vSeriesWidgets.append(widget);
    if (!widget->AddExposure(exposure))
        delete exposure;
    UpdateSeriesTitle();
    if (m_vSeriesWidgets.size() <= 10)
        m_pSeriesWidget->adjustSize();
    g_pBatchPreviewLabel->hide();
    g_pBatchHoveredThumbnail = nullptr;
    return widget;
}

void HDRBatchWindow::UpdateSeriesTitle()
{
    // A widget added to the layout shows only once the event loop has run;
    // counting the not-hidden ones keeps the number right when several
    // series arrive in one go.
    int visible = 0;
    // isHidden() is also true for a new widget that has not been shown yet. The attribute tells
    // the two cases apart, since it is set only once show or hide was called for the widget.
    for (HDRBatchExposureWidget* widget : m_vSeriesWidgets)
        if (widget && !(widget->testAttribute(Qt::WA_WState_ExplicitShowHide) && widget->isHidden()))
            ++visible;
    m_pSeriesGroupBox->setTitle(m_strSeriesTitle + QString(": %1").arg(visible));
}

void HDRBatchWindow::ShowSkippedFiles()
{
    // A few names in the window, every one in the tool tip.
    constexpr qsizetype kShown = 8;
    // With 11 skipped files the label lists 8 names and a line for the other 3.
    m_pSkippedLabel->setVisible(!m_listSkippedFiles.isEmpty());
    if (m_listSkippedFiles.isEmpty()) {
        m_pSkippedLabel->clear();
        m_pSkippedLabel->setToolTip(QString());
        return;
    }
    QStringList lines = m_listSkippedFiles.mid(0, kShown);
    if (m_listSkippedFiles.size() > kShown)
        lines << tr("… und %1 weitere").arg(m_listSkippedFiles.size() - kShown);
    m_pSkippedLabel->setText(tr("Übersprungene Dateien:") + "\n" + lines.join("\n"));
    m_pSkippedLabel->setToolTip(m_listSkippedFiles.join("\n"));
    for (const QString& line : std::as_const(m_listSkippedFiles))
        std::printf("HDRBatchWindow::ShowSkippedFiles() -> %s\n", qPrintable(line));
    std::fflush(stdout);
}

// Deletes the widgets for good, unlike disableBatchExposure, so it is meant for moments when no
// thread still works with their positions.
void HDRBatchWindow::ClearSeries()
{
    m_listSkippedFiles.clear();
    ShowSkippedFiles();
    m_bStopRequested = false;
    for (qsizetype index = m_vSeriesWidgets.size() - 1; index >= 0; --index) {
        if (HDRBatchExposureWidget* widget = m_vSeriesWidgets[index]) {
            m_pSeriesLayout->removeWidget(widget);
            delete widget;
        }
    }
    m_vSeriesWidgets.clear();
    m_pSeriesGroupBox->setTitle(m_strSeriesTitle);
    // Both pointers lead into widgets that were just deleted; a later paste would otherwise follow
    // them.
    g_pBatchCutSource = nullptr;
    g_pBatchCutLabel = nullptr;
    g_pBatchPreviewLabel->hide();
    g_pBatchHoveredThumbnail = nullptr;
    // Disabled until StartPreviewsThread finds series to act on.
    for (QPushButton* button : {m_pAllActiveButton, m_pAllInactiveButton, m_pOnePicSeriesButton})
        button->setEnabled(false);
}

void HDRBatchWindow::ConnectSeriesWidget(HDRBatchExposureWidget* widget)
{
    // The flag makes repeated calls harmless. loadThreadFinished and stopClicked go through the
    // whole list, and a second set of connections would run each slot twice.
    if (!widget || widget->m_bConnected)
        return;
    using W = HDRBatchWindow;
    using S = HDRBatchExposureWidget;
    // With direct connections the slot runs inside the widget's own signal. The slots use sender()
    // to find the series, and must not delete that widget before the signal has returned.
    connect(widget, &S::openSeriesAsProject, this, &W::contextMenuOpenSeriesAsProject, Qt::DirectConnection);
    connect(widget, &S::removeSeries, this, &W::contextMenuRemoveSeries, Qt::DirectConnection);
    connect(widget, &S::createNewSeries, this, &W::contextCreateNewSeries, Qt::DirectConnection);
    connect(widget, &S::cutExposure, this, &W::contextMenuCutExposure, Qt::DirectConnection);
    connect(widget, &S::pasteExposure, this, &W::contextMenuPasteExposure, Qt::DirectConnection);
    connect(widget, &S::removeExposure, this, &W::contextMenuRemoveExposure, Qt::DirectConnection);
    widget->m_bConnected = true;
}

// ---------------------------------------------------------------------------
// Previews

void HDRBatchWindow::StartPreviewsThread(int first, int second, bool recompute)
{
    // Previews are engine work in the GUI thread: none while the run computes.
    if (m_bLoading || m_pProcessThread)
        return;
    // Kept for calculatePreview, which passes it on to each widget of this pass.
    m_bRecompute = recompute;
    if (!m_vSeriesWidgets.isEmpty()) {
        for (QPushButton* button : {m_pAllActiveButton, m_pAllInactiveButton, m_pOnePicSeriesButton})
            button->setEnabled(true);
        StopPreviewsThread();
        // Set after StopPreviewsThread, which resets both to -1. In the other order an update
        // meant for one or two series would turn into one for the whole list.
        m_iFirstPreview = first;
        m_iSecondPreview = second;
        m_pStatusLabel->setText(tr("Previews der gefundenen Belichtungsreihen werden erzeugt..."));
        // The thread gets just the number of series and sends out indexes; the previews themselves
        // are computed in calculatePreview, in the GUI thread.
        m_pPreviewsThread = new HDRBatchPreviewsThread(int(m_vSeriesWidgets.size()));
        connect(m_pPreviewsThread, &HDRBatchPreviewsThread::calculatePreview, this, &HDRBatchWindow::calculatePreview);
        connect(m_pPreviewsThread, &QThread::finished, this, &HDRBatchWindow::previewsThreadFinished);
        m_pPreviewsThread->start(QThread::IdlePriority);
    } else {
        m_pStatusLabel->setText(tr("Der Quellordner enthält keine Bilddateien."));
        m_pProgressBar->setValue(0);
        // With no series there is nothing to wait for, so a click on start need not be put on
        // hold.
        m_bPreviewsDone = true;
        m_pStartButton->setText(tr("Starten"));
        m_pStartButton->setEnabled(true);
    }
}

// Marks the previews as not done, so a start requested from now on waits for the next pass. The
// thread is told to stop and waited for before it is deleted, as a running QThread must not be
// destroyed.
void HDRBatchWindow::StopPreviewsThread()
{
    m_bPreviewsDone = false;
    if (m_pPreviewsThread) {
        m_pPreviewsThread->m_bStop = true;
        m_pPreviewsThread->wait();
        delete m_pPreviewsThread;
        m_pPreviewsThread = nullptr;
    }
    m_iFirstPreview = -1;
    m_iSecondPreview = -1;
}

void HDRBatchWindow::calculatePreview(quint32 uiPreviewIdx)
{
    // Events of a stopped thread can still be queued.
    if (sender() != m_pPreviewsThread)
        return;
    const int index = int(uiPreviewIdx);
    // The list may have become shorter since the thread was created with the old count.
    if (index >= m_vSeriesWidgets.size())
        return;
    // Both limits at -1 mean the whole list; otherwise only the one or two named series are
    // refreshed. The bar advances for the skipped ones too.
    if ((m_iFirstPreview == -1 && m_iSecondPreview == -1) || index == m_iFirstPreview || index == m_iSecondPreview)
        if (HDRBatchExposureWidget* widget = m_vSeriesWidgets[index])
            widget->UpdatePreview(m_bRecompute);
    const double maximum = m_pProgressBar->maximum();
    // Fills the last 20 percent: the fifth of ten series puts the bar at 80 + 20 * 5 / 10 = 90.
    m_pProgressBar->setValue(int(maximum * 0.8 + maximum * 0.2 * (index + 1) / m_vSeriesWidgets.size()));
}

void HDRBatchWindow::previewsThreadFinished()
{
    if (sender() != m_pPreviewsThread)
        return;
    m_pProgressBar->setValue(m_pProgressBar->maximum());
    m_iFirstPreview = -1;
    m_iSecondPreview = -1;
    m_pStatusLabel->setText(IsBrowserMode() ? tr("Bildersuche abgeschlossen")
                                            : tr("Belichtungsreihen anpassen oder Berechnung starten"));
    const QMutexLocker lock(&m_BatchSeriesMutex);
    m_bPreviewsDone = true;
    // startClicked leaves this mark when it is pressed before loading and previews are through;
    // the run then begins here without a second click.
    if (m_bStartPending)
        StartProcessing();
}

// ---------------------------------------------------------------------------
// Series operations

int HDRBatchWindow::senderSeriesIndex() const
{
    // Only meaningful in a slot called by a series widget's signal. A widget that is not in the
    // list gives -1, which the callers treat as nothing to do.
    return int(m_vSeriesWidgets.indexOf(qobject_cast<HDRBatchExposureWidget*>(sender())));
}

void HDRBatchWindow::contextMenuOpenSeriesAsProject()
{
    const int index = senderSeriesIndex();
    if (index >= 0) {
        // The list is refreshed from the series before it is copied, so cuts and pastes made by
        // the user are included.
        m_vSeriesWidgets[index]->RebuildFileList();
        m_vResultEntries = m_vSeriesWidgets[index]->GetFileList();
    }
    // Delayed because this slot still runs inside the widget's signal, and closing can lead
    // through done() to the deletion of that same widget.
    QTimer::singleShot(5, this, &QWidget::close);
}

void HDRBatchWindow::contextMenuRemoveSeries()
{
    const int index = senderSeriesIndex();
    if (index >= 0)
        disableBatchExposure(quint32(index));
}

// Common first step of hiding and deleting a series: checks the index and forgets a pending cut
// taken from it, so a later paste does not reach for an image that is gone. Null means the index
// is out of range or the series was removed already.
HDRBatchExposureWidget* HDRBatchWindow::seriesLeaving(quint32 exp)
{
    if (exp >= quint32(m_vSeriesWidgets.size()) || !m_vSeriesWidgets[exp])
        return nullptr;
    HDRBatchExposureWidget* widget = m_vSeriesWidgets[exp];
    if (g_pBatchCutSource == widget) {
        g_pBatchCutSource = nullptr;
        g_pBatchCutLabel = nullptr;
    }
    return widget;
}

// Hides the series and releases its images, but keeps the widget in its place. The indexes in a
// running snapshot therefore stay valid, and the widget can be the very one whose signal led here.
// It is also the slot for the worker's removeBatchExposure signal.
void HDRBatchWindow::disableBatchExposure(quint32 exp)
{
    HDRBatchExposureWidget* widget = seriesLeaving(exp);
    if (!widget)
        return;
    g_pBatchPreviewLabel->hide();
    g_pBatchHoveredThumbnail = nullptr;
    widget->setChecked(false);
    widget->hide();
    widget->DeleteSeries();
    UpdateSeriesTitle();
}

void HDRBatchWindow::removeBatchExposure(quint32 exp)
{
    HDRBatchExposureWidget* widget = seriesLeaving(exp);
    if (!widget)
        return;
    m_pSeriesLayout->removeWidget(widget);
    delete widget;
    // The entry is nulled instead of erased, so the series behind it keep their indexes. This is
    // why the loops over the list test for null.
    m_vSeriesWidgets[exp] = nullptr;
    UpdateSeriesTitle();
}

void HDRBatchWindow::onepicSeriesClicked()
{
    for (qsizetype index = 0; index < m_vSeriesWidgets.size(); ++index) {
        HDRBatchExposureWidget* widget = m_vSeriesWidgets[index];
        // Series hidden earlier have released their images; the test of m_pSeries comes first so
        // that the count is not asked of a null pointer.
        if (widget && widget->m_pSeries && widget->isEnabled() && widget->m_pSeries->GetExposureCount() == 1)
            disableBatchExposure(quint32(index));
    }
}

void HDRBatchWindow::contextMenuCutExposure(HDRExposureLabel* pExposureLabel)
{
    auto* widget = qobject_cast<HDRBatchExposureWidget*>(sender());
    if (senderSeriesIndex() < 0 || !pExposureLabel)
        return;
    // Only one image can be cut at a time, so the label of an earlier cut is made usable again.
    if (g_pBatchCutLabel)
        g_pBatchCutLabel->setEnabled(true);
    // Cutting merely marks the image. It stays in its series until it is pasted, so an abandoned
    // cut loses nothing.
    pExposureLabel->setEnabled(false);
    g_pBatchCutSource = widget;
    g_pBatchCutLabel = pExposureLabel;
}

// Moves the marked image to the series whose menu was used. TakeExposure hands the image to this
// method, which has to pass it to a series or delete it.
void HDRBatchWindow::contextMenuPasteExposure()
{
    const int target = senderSeriesIndex();
    if (target < 0 || !g_pBatchCutSource || !g_pBatchCutLabel)
        return;
    HDRBatchExposureWidget* source = g_pBatchCutSource;
    g_pBatchCutLabel->setEnabled(true);
    CExposure* exposure = source->TakeExposure(g_pBatchCutLabel, false);
    if (exposure) {
        HDRBatchExposureWidget* widget = m_vSeriesWidgets[target];
        // A refused image goes back where it came from, so nothing is lost.
        auto* batchExposure = static_cast<CExposureBatch*>(exposure);
        if (widget->AddExposure(batchExposure))
            widget->RebuildThumbnails(true);
        else if (!source->AddExposure(batchExposure))
            delete exposure;
        // Looked up after the move, because the preview pass needs positions, not pointers. A
        // source left without images is hidden by disableBatchExposure.
        const int sourceIndex = int(m_vSeriesWidgets.indexOf(source));
        if (source->m_pSeries && source->m_pSeries->GetExposureCount() > 0)
            source->RebuildThumbnails(true);
        else if (sourceIndex >= 0)
            disableBatchExposure(quint32(sourceIndex));
        // Limits the refresh to the two series that changed.
        StartPreviewsThread(sourceIndex, target, true);
    }
    g_pBatchCutSource = nullptr;
    g_pBatchCutLabel = nullptr;
}

void HDRBatchWindow::contextMenuRemoveExposure(HDRExposureLabel* pExposureLabel)
{
    const int index = senderSeriesIndex();
    if (index < 0)
        return;
    HDRBatchExposureWidget* widget = m_vSeriesWidgets[index];
    // Forgets the cut only when the removed image is the one that was marked.
    if (g_pBatchCutSource == widget && g_pBatchCutLabel == pExposureLabel) {
        g_pBatchCutSource = nullptr;
        g_pBatchCutLabel = nullptr;
    }
    widget->TakeExposure(pExposureLabel, true);
    // The last image is gone, so the whole series leaves the list instead of staying as an empty
    // one.
    if (!widget->m_pSeries || widget->m_pSeries->GetExposureCount() == 0) {
        disableBatchExposure(quint32(index));
    } else {
        widget->RebuildThumbnails(true);
        StartPreviewsThread(index, -1, true);
    }
}

void HDRBatchWindow::contextCreateNewSeries(HDRExposureLabel* pExposureLabel)
{
    const int index = senderSeriesIndex();
    if (index < 0 || !pExposureLabel)
        return;
    HDRBatchExposureWidget* widget = m_vSeriesWidgets[index];
    // The image may have been marked as cut, in which case its label is disabled; the mark is
    // lifted before the image moves.
    pExposureLabel->setEnabled(true);
    if (g_pBatchCutLabel == pExposureLabel) {
        g_pBatchCutSource = nullptr;
        g_pBatchCutLabel = nullptr;
    }
    CExposure* exposure = widget->TakeExposure(pExposureLabel, false);
    if (!exposure)
        return;
    widget->RebuildThumbnails(true);
    HDRBatchExposureWidget* created = AddSeriesWidget(static_cast<CExposureBatch*>(exposure));
    // The loading stage wires up only the series it created, so one made later needs its own call.
    ConnectSeriesWidget(created);
    // The layout runs from bottom to top, so the new series appears at the upper end, and value 0
    // scrolls it into view.
    m_pSeriesScrollArea->verticalScrollBar()->setValue(0);
    StartPreviewsThread(int(m_vSeriesWidgets.size()) - 1, -1, true);
}

// Ends the search early but keeps the series found so far. StopLoadThreads clears m_bLoading,
// without which the preview pass below would refuse to start, and the menus are connected here
// because the normal end of loading is not reached.
void HDRBatchWindow::stopClicked()
{
    StopLoadThreads();
    for (HDRBatchExposureWidget* widget : m_vSeriesWidgets)
        ConnectSeriesWidget(widget);
    StartPreviewsThread(-1, -1, true);
}

// ---------------------------------------------------------------------------
// Start

void HDRBatchWindow::startClicked()
{
    // Counts series that can be seen; hidden and removed ones do not make the folder question
    // unnecessary.
    int visible = 0;
    if (!m_strCurrentSourcePath.isEmpty())
        for (HDRBatchExposureWidget* widget : m_vSeriesWidgets)
            if (widget && widget->isVisible())
                ++visible;
    // While the search runs its series are still coming: no folder question.
    if (visible == 0 && !m_bLoading) {
        // Choosing a folder starts a scan at once, so the start usually ends up waiting below.
        selectSource();
        if (m_strCurrentSourcePath.isEmpty())
            return;
    }
    // Checked by the same rules as the source: not empty, absolute and existing. It is evaluated
    // again after the dialog, since the user may cancel.
    auto targetValid = [this] {
        const QDir dir(m_pTargetLineEdit->text());
        return !m_pTargetLineEdit->text().isEmpty() && !dir.isRelative() && dir.exists();
    };
    if (!targetValid()) {
        selectTarget();
        if (!targetValid())
            return;
    }
    const QMutexLocker lock(&m_BatchSeriesMutex);
    // Set in both cases; defaultClicked clears it again after the run.
    m_bStartPending = true;
    // Scanning or previews are still under way, so the start is left to previewsThreadFinished and
    // the button shows that it is waiting.
    if (m_bLoading || !m_bPreviewsDone) {
        m_pStartButton->setEnabled(false);
        m_pStartButton->setText(tr("starte..."));
    } else {
        StartProcessing();
    }
}


// Runs in the GUI thread once loading and previews are through. It opens the progress display,
// reduces the series to file lists, and then either sorts the files right here or starts the
// worker, whose end is handled in batchProcessFinished.
void HDRBatchWindow::StartProcessing()
{
    m_pProgressThread = new HDRProgressThread(1, 0);
    m_bStopRequested = false;
    ProgressAddCategory(11, 1);
    ProgressSendMessage(11, tr("Progress Stapelverarbeitung starten"), 1);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Stapelverarbeitung"));
    for (HDRBatchExposureWidget* widget : m_vSeriesWidgets) {
        if (!widget)
            continue;
        // In this order because the file list is brought up to date while the series still exists.
        // After that the preview images are released, and the steps below read just the file list.
        widget->RebuildFileList();
        widget->DeleteSeries();
    }
    if (m_pResortCheckBox->isChecked()) {
        ResortFiles();
        // Sorting has cleaned up after itself, including the progress thread, and no worker is
        // created.
        return;
    }
    // Everything the run reads of the widgets, taken here in the GUI thread.
    SBatchRunSnapshot snapshot;
    if (m_pOperatorDock) {
        snapshot.kernel = m_pOperatorDock->GetCurrentOperatorKernel();
        m_pOperatorDock->GetOperatorParameters(snapshot.parameters);
    }
    snapshot.hdr32 = IsHDR32Mode();
    snapshot.extension = m_pFormatComboBox->currentData().toString();
    snapshot.targetFolder = m_pTargetLineEdit->text();
    // The index refers to the dock's boxes, as stored in the item data. Without a dock or with an
    // index out of range the chain stays null.
    if (m_pPresetsDock && g_iBatchPostProcessingPreset >= 0 &&
        g_iBatchPostProcessingPreset < m_pPresetsDock->m_PresetGroupBoxes.size())
        snapshot.chain = m_pPresetsDock->m_PresetGroupBoxes[g_iBatchPostProcessingPreset]->m_pPostProcessing;
    // Counts the whole list including null entries, so it can be larger than snapshot.series.
    snapshot.seriesCount = int(m_vSeriesWidgets.size());
    for (qsizetype index = 0; index < m_vSeriesWidgets.size(); ++index) {
        HDRBatchExposureWidget* widget = m_vSeriesWidgets[index];
        if (!widget)
            continue;
        SBatchRunSeries item;
        // The position in the full list, not in the snapshot. With entry 1 missing, the second
        // item carries index 2, and the worker's signal still reaches the right widget.
        item.index = quint32(index);
        // Both tests are needed, because a hidden series can be ticked again by the button that
        // activates them all.
        item.active = widget->isChecked() && !widget->isHidden();
        item.title = widget->title();
        item.files = widget->GetFileList();
        snapshot.series.append(item);
    }
    if (HDROptionsWindow* options = WindowHost() ? WindowHost()->GetOptionsWindow() : nullptr)
        options->ApplyLuminanceWeights();
    // The callback runs progressCancelRequested, which raises the flag the worker polls.
    if (IProgressView* view = m_pProgressThread->GetWindow())
        view->ShowStop(true, this, [this] { progressCancelRequested(); });
    // The run works at full size; the flag is program-wide, so it is switched
    // here and back when the run has ended, never from the worker.
    if (m_pPresetsDock)
        m_pPresetsDock->waitForPreviewCreation();
    // Switched after waiting for the presets dock, so that preview creation under way there does
    // not see the flag change.
    CApplicationState::Instance()->m_bPreviewMode = false;
    // The snapshot is moved and must not be read afterwards. The worker keeps the address of the
    // stop flag, so this window has to outlive it, which the destructor ensures by waiting.
    m_pProcessThread = new HDRBatchProcessThread(std::move(snapshot), &m_bStopRequested);
    // The place for tests to fill the worker's function members, after construction and before the
    // thread runs.
    if (m_fnConfigureProcessThread)
        m_fnConfigureProcessThread(m_pProcessThread);
    // The signal is emitted by the worker and the slot belongs to this thread, so the call is
    // queued and widgets are touched in the GUI thread only.
    connect(m_pProcessThread, &HDRBatchProcessThread::removeBatchExposure, this, &HDRBatchWindow::disableBatchExposure);
    connect(m_pProcessThread, &QThread::finished, this, &HDRBatchWindow::batchProcessFinished);
    m_pProcessThread->start(QThread::InheritPriority);
}

void HDRBatchWindow::batchProcessFinished()
{
    delete m_pProgressThread;
    m_pProgressThread = nullptr;
    if (m_pProcessThread) {
        // The finished signal is sent shortly before the thread has fully ended, so wait() is
        // needed before the delete.
        m_pProcessThread->wait();
        delete m_pProcessThread;
        // Cleared before defaultClicked, whose signals can ask for previews; StartPreviewsThread
        // refuses them while this pointer is set.
        m_pProcessThread = nullptr;
    }
    CApplicationState::Instance()->m_bPreviewMode = true;
    defaultClicked();
}

// Replaces the first run of '#' with the series number and the second with the image number,
// padded with zeros to the length of the run. Series 3 and image 7 turn "A##_###" into "A03_007".
// Later runs are kept as they are.
QString HDRBatchWindow::ResortName(const QString& mask, int series, int image)
{
    // Numbers are put in by hand; the mask never becomes a format string.
    const int numbers[2] = {series, image};
    QString name;
    int used = 0;
    for (qsizetype position = 0; position < mask.size();) {
        if (mask[position] != QLatin1Char('#')) {
            name += mask[position++];
            continue;
        }
        qsizetype run = 0;
        while (position + run < mask.size() && mask[position + run] == QLatin1Char('#'))
            ++run;
        position += run;
        // The run length is a minimum width, so larger numbers are not cut: series 12 with a
        // single '#' gives "12".
        name += used < 2 ? QString("%1").arg(numbers[used], int(run), 10, QLatin1Char('0')) : QString(run, '#');
        ++used;
    }
    // A mask without placeholders gets both numbers appended, so files do not share one name:
    // "Pic" becomes "Pic_003_07".
    if (used == 0)
        name += QString("_%1").arg(series, 3, 10, QLatin1Char('0'));
    // Also covers a mask with a single run, which holds the series number: "Pic#" becomes
    // "Pic3_07".
    if (used <= 1)
        name += QString("_%1").arg(image, 2, 10, QLatin1Char('0'));
    return name;
}

// Copies the files of the active series into the target folder, in the GUI thread, and removes
// each series from the window when it is done with it. It ends with the same cleanup a computed
// run gets.
void HDRBatchWindow::ResortFiles()
{
    const QString mask = m_pResortMaskLineEdit->text();
    const qsizetype count = m_vSeriesWidgets.size();
    // From the end of the list, which is the top of the series area. Removal nulls an entry
    // without shifting the others, so the index stays correct.
    for (qsizetype index = count - 1; index >= 0; --index) {
        HDRBatchExposureWidget* widget = m_vSeriesWidgets[index];
        if (!widget)
            continue;
        if (widget->isChecked() && !widget->isHidden()) {
            // The user's folder text stays as typed; "/" joins the parts.
            QString folder = m_pTargetLineEdit->text() + "/";
            bool usable = true;
            if (m_pResortSubfolderCheckBox->isChecked()) {
                const QString title = widget->title();
                // A title is a file name: "." or ".." would leave the target.
                usable = !title.isEmpty() && title != "." && title != ".." && !title.contains('/');
                folder += title + "/";
                // Creates one level only and its result is not needed: if the folder exists
                // already the copies go into it.
                if (usable)
                    QDir().mkdir(folder);
            }
            if (usable) {
                int image = 1;
                for (const SExp& entry : widget->GetFileList()) {
                    const QFileInfo source(entry.m_strFilePath);
                    const QString suffix = source.suffix().isEmpty() ? QString() : "." + source.suffix();
                    // The topmost series is number 1: with five entries index 4 gives 1 and index
                    // 0 gives 5. Inactive series use up their number too. The image number rises
                    // with each file, whether or not its copy succeeds.
                    const QString target = folder + ResortName(mask, int(count - index), image++) + suffix;
                    // QFile::copy does not overwrite and returns false if the target exists. The
                    // original is deleted only after a successful copy, and not when source and
                    // target are the same path.
                    if (QFile::copy(entry.m_strFilePath, target) && m_pResortDeleteCheckBox->isChecked() &&
                        QFileInfo(target).absoluteFilePath() != source.absoluteFilePath())
                        QFile::remove(entry.m_strFilePath);
                }
            }
        }
        widget->RebuildFileList();
        widget->DeleteSeries();
        // Deletes the widget, so it has to be the last use of the pointer in this pass.
        removeBatchExposure(quint32(index));
        // Counts up as the index falls: with five entries the first pass gives 0.2 and the last
        // 1.0.
        ProgressSetValue(11, 1.0f - float(index) / float(std::max<qsizetype>(1, count)));
    }
    ProgressSetValue(11, 1.0f);
    delete m_pProgressThread;
    m_pProgressThread = nullptr;
    delete m_pProcessThread;
    m_pProcessThread = nullptr;
    // Comes last, as it empties the source field and so clears the list this method has been
    // working on.
    defaultClicked();
}
