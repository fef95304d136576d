/*
 * Builds the dock and its preset tiles, lays the visible ones out in a grid and passes clicks on
 * as signals. The constructor creates the scroll area first, then a tile for each system, add-on
 * and user preset file, and only then connects the preview timer. The tiles live in
 * m_PresetGroupBoxes, which the layout, the previews and the import and export commands share, and
 * whose order is the order on screen. Each resize runs the layout again, so the number of columns
 * follows the width of a floating dock.
 */
#include "gui/docks/presets/presets_dock.h"

#include "app/critical_box.h"
#include "app/usage_count.h"
#include "gui/docks/exposure/exposure_label.h"
#include "gui/docks/presets/preset_folders.h"
#include "gui/docks/presets/preset_preview_pause.h"
#include "gui/mainwindow/addons/addon_table.h"
#include "gui/mainwindow/style_tokens.h"
#include "gui/widgets/screen_scaling.h"
#include "postprocessing/post_processing.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>

// Set late in the constructor, so it is still null while the first tiles are being built.
HDRPresetsDockWidget* g_pPresetsDockWidget = nullptr;

namespace {

// " <ms> ms - <step>", then the clock starts the next step.
void logPhase(QElapsedTimer& clock, const QString& text)
{
    std::printf(" %lld%s\n", static_cast<long long>(clock.elapsed()), qPrintable(text));
    std::fflush(stdout);
    clock.restart();
}

}  // namespace

HDRPresetsDockWidget::HDRPresetsDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    m_PhaseClock.start();
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pContentLayout->setContentsMargins(5, 11, 5, 11);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setStyleSheet(
        ExpandStyleTokens("QScrollArea { background-color: transparent; border: 0px solid #STYLE_MAINCOLOR-2; }"));
    setMinimumHeight(300);

    auto* titleBar = new QWidget(this);
    titleBar->setFixedWidth(width() - 10);
    titleBar->setLayout(m_pInnerLayout);
    auto* titleRow = new QHBoxLayout();
    auto* titleButton = new QPushButton(tr("Preset Title"), titleBar);
    titleButton->setCheckable(true);
    titleButton->setChecked(true);
    titleButton->setFixedHeight(24);
    titleRow->addWidget(titleButton);
    m_pInnerLayout->addLayout(titleRow);
    setTitleBarWidget(titleBar);

    m_pCategoryArea = createCategoryArea();
    m_pContentLayout->addWidget(m_pCategoryArea);

    m_pPresetScrollArea = new QScrollArea();
    m_pPresetScrollArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pPresetScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pPresetScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pPresetScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pContentLayout->addWidget(m_pPresetScrollArea);
    auto* tileArea = new QWidget();
    m_pPresetLayout = new QGridLayout(tileArea);
    m_pPresetLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Keeps the tile area at the size its tiles need, so the scroll area has something to scroll
    // when they don't fit.
    m_pPresetLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pPresetLayout->setContentsMargins(2, 2, 2, 2);
    m_pPresetLayout->setSpacing(5);
    // Must come before the presets are added: createPresetGroupBox takes the scroll area's widget
    // as the parent of each tile.
    m_pPresetScrollArea->setWidget(tileArea);

    // The order of these three calls fixes the order of the tiles: system, add-on, user.
    addSystemPresets();
    addAddonPresets();
    addUserPresets();

    connect(&m_PreviewTimer, &QTimer::timeout, this, &HDRPresetsDockWidget::createOnePreview);
    // Lets a CPresetPreviewPause anywhere in the program stop this timer. The timer is a member,
    // so the destructor has to withdraw the pointer.
    CPresetPreviewPause::SetTimer(&m_PreviewTimer);
    logPhase(m_PhaseClock, " ms - Connect");
    logPhase(m_PhaseClock, " ms - FillFilterTagComboBoxFromPresets");

    g_pPresetsDockWidget = this;

    for (HDRPresetGroupBox* box : std::as_const(m_PresetGroupBoxes))
        box->setHighlighted(false);
    logPhase(m_PhaseClock, " ms - resetLabelHighlights");
    enableFilterButtons();
    logPhase(m_PhaseClock, " ms - EnableFilterButtons");
    setAllVisibleStates();
    logPhase(m_PhaseClock, " ms - ActivateFirstPresetInCategory");
}

// The timer stops before the tiles go, so no tick can reach a half-emptied list. Each tile leaves
// the list before it is deleted, so the list never holds a dead pointer. Withdrawing the timer
// keeps a pause that ends later from starting a destroyed object.
HDRPresetsDockWidget::~HDRPresetsDockWidget()
{
    QElapsedTimer clock;
    clock.start();
    m_PreviewTimer.stop();
    while (!m_PresetGroupBoxes.isEmpty())
        delete m_PresetGroupBoxes.takeLast();
    std::printf("~HDRPresetsDockWidget: %lld ms\n", static_cast<long long>(clock.elapsed()));
    std::fflush(stdout);
    CPresetPreviewPause::SetTimer(nullptr);
    // Cleared only if it still points here; a dock created since then keeps its entry.
    if (g_pPresetsDockWidget == this)
        g_pPresetsDockWidget = nullptr;
}

// The dock can't do without system presets: an empty folder ends the program after the message.
// Their tiles are created as not editable, unlike those of add-on and user presets.
void HDRPresetsDockWidget::addSystemPresets()
{
    const QString folder = SystemPresetFolder();
    const QStringList names = PresetFileNames(folder, SystemPresetPattern());
    logPhase(m_PhaseClock, " ms - System getPresetsFromFolder");
    if (names.isEmpty()) {
        ShowCriticalBox(tr("Critical error"), tr("No post-processing presets found! Please reinstall..."));
        // Half-built windows must not be torn down by exit handlers.
        std::fflush(nullptr);
        // Ends the process without destructors or exit handlers, and need not write out buffered
        // output either, hence the explicit flush of all streams before it. The status -1 tells
        // the caller of the program that it failed.
        std::_Exit(-1);
    }
    for (const QString& name : names)
        createPresetGroupBox(folder + name, false);
    logPhase(m_PhaseClock, " ms - System CreatePresetGroupBoxes");
}

void HDRPresetsDockWidget::addAddonPresets()
{
    // Two add-ons may share a prefix: each file still gets one tile.
    QSet<QString> seen;
    const QString folder = AddonPresetFolder();
    for (int i = 0; i < kAddonRecordCount; ++i) {
        const SAddonRecord* record = AddonRecord(i);
        // A record can be null, so the prefix is read only when there is one, and the test below
        // asks for the record before its fields.
        const QString prefix = record ? record->presets : QString();
        if (!record || !record->accepted || prefix.isEmpty())
            continue;
        for (const QString& name : AddonPresetFileNames(prefix)) {
            const QString path = folder + name;
            if (seen.contains(path))
                continue;
            // The first record that lists a file decides the position of its tile; later records
            // skip the path.
            seen.insert(path);
            createPresetGroupBox(path, true);
        }
        logPhase(m_PhaseClock, " ms - Addon " + record->ppxml + " CreatePresetGroupBoxes");
    }
}

// An empty user folder is normal and simply adds no tiles.
void HDRPresetsDockWidget::addUserPresets()
{
    const QString folder = UserPresetFolder();
    const QStringList names = PresetFileNames(folder, kUserPresetPattern);
    logPhase(m_PhaseClock, " ms - User getPresetsFromFolder");
    for (const QString& name : names)
        createPresetGroupBox(folder + name, true);
    logPhase(m_PhaseClock, " ms - User CreatePresetGroupBoxes");
}

// Creates a tile, loads its file and appends it to the list, but doesn't place it in the grid;
// arrangePresetGroupBoxes does that.
HDRPresetGroupBox* HDRPresetsDockWidget::createPresetGroupBox(const QString& filePath, bool editable)
{
    auto* box = new HDRPresetGroupBox(m_pPresetScrollArea->widget(), editable);
    box->setToolTip("<H4><p>" + tr("tooltip Preset Groupbox") + "</p></H4><p></p>");
    box->setPresetFile(filePath);
    // Direct connections run in the order they were made. The dock's labelClicked therefore emits
    // updatePostProcessing first, and only then does resetLabelHighlights clear every tile's
    // highlight, the clicked one's included.
    connect(box, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetsDockWidget::labelClicked);
    connect(box, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetsDockWidget::resetLabelHighlights);
    connect(box, &HDRPresetGroupBox::copyPresetClicked, this, &HDRPresetsDockWidget::copyPresetClicked);
    connect(box, &HDRPresetGroupBox::deletePresetClicked, this, &HDRPresetsDockWidget::deletePresetClicked);
    connect(box, &HDRPresetGroupBox::movePresetUpClicked, this, &HDRPresetsDockWidget::movePresetUpClicked);
    connect(box, &HDRPresetGroupBox::movePresetDownClicked, this, &HDRPresetsDockWidget::movePresetDownClicked);
    // All tiles take the size of the first, which is why the layout can work out its columns from
    // that one tile's width.
    if (!m_PresetGroupBoxes.isEmpty())
        box->setFixedSize(m_PresetGroupBoxes.first()->size());
    m_PresetGroupBoxes.append(box);
    return box;
}

// Takes all tiles out of the grid and puts back the visible ones without gaps, so a filtered-out
// tile leaves no empty cell. It shows tiles but hides none.
void HDRPresetsDockWidget::arrangePresetGroupBoxes()
{
    if (m_PresetGroupBoxes.isEmpty())
        return;
    for (HDRPresetGroupBox* box : std::as_const(m_PresetGroupBoxes))
        m_pPresetLayout->removeWidget(box);
    // A docked panel has one column. Floating at width 900 with tiles 250 wide, 900 / 258 gives 3
    // columns, and the tile with k = 4 lands in row 1, column 1. The minimum of 1 prevents a
    // division by zero below when the dock is narrower than a tile.
    const int columns = isFloating() ? qMax(1, width() / (m_PresetGroupBoxes.first()->width() + 8)) : 1;
    int k = 0;
    for (HDRPresetGroupBox* box : std::as_const(m_PresetGroupBoxes)) {
        if (!box->m_bVisible)
            continue;
        box->show();
        m_pPresetLayout->addWidget(box, k / columns, k % columns);
        ++k;
    }
    if (width() - 12 > 0)
        m_pPresetScrollArea->setFixedWidth(width() - 12);
    // With a dock 600 high and a category area of 100 this gives 445 when docked and 470 when
    // floating. A dock too small for a positive result leaves the scroll area at its former
    // height.
    const int height = this->height() - m_pCategoryArea->height() - 55 + (isFloating() ? 25 : 0);
    if (height > 0)
        m_pPresetScrollArea->setFixedHeight(height);
}

void HDRPresetsDockWidget::showEvent(QShowEvent* event)
{
    if (isVisible()) {
        const int width = 282 + ScreenSizeStep();
        // A docked panel has a fixed width, which sets both minimum and maximum. Once it floats,
        // the maximum has to be lifted explicitly, or the user couldn't widen it to get more
        // columns.
        if (isFloating()) {
            setMinimumWidth(width);
            setMaximumWidth(QWIDGETSIZE_MAX);
        } else {
            setFixedWidth(width);
        }
        m_pContentWidget->adjustSize();
    }
    HDRDockWidget::showEvent(event);
}

void HDRPresetsDockWidget::resizeEvent(QResizeEvent* event)
{
    HDRDockWidget::resizeEvent(event);
    arrangePresetGroupBoxes();
}

// Reads every chain from its file again, so changes not saved there are lost and the tiles' reset
// is switched off.
void HDRPresetsDockWidget::reloadAllPresets()
{
    for (HDRPresetGroupBox* box : std::as_const(m_PresetGroupBoxes)) {
        box->m_pPostProcessing->LoadPreset();
        box->setResetEnabled(false);
    }
}

// Only passes the tile and its chain on; the signal's third argument is left at its default, and
// no highlight is set here.
void HDRPresetsDockWidget::labelClicked(HDRPresetGroupBox* pPresetGroupBox)
{
    emit updatePostProcessing(pPresetGroupBox->m_pPostProcessing, pPresetGroupBox);
}

void HDRPresetsDockWidget::combineButtonClicked()
{
    CountUsage("m_iPresetCombinerOpened");
    emit combineClicked();
}

// Built anew on every call, so the text follows the translation in force at that moment.
QString HDRPresetsDockWidget::infoText()
{
    m_strInfoText = tr("HDRPresetsDockWidget quorvel") + "</br>";
    return m_strInfoText;
}

void HDRPresetsDockWidget::getInfoText(QString& text) { text = infoText(); }

// The maxima are those of the last layout: a tile added just before counts only once the tile area
// has been resized for it.
void HDRPresetsDockWidget::scrollToEnd()
{
    m_pPresetScrollArea->verticalScrollBar()->setValue(m_pPresetScrollArea->verticalScrollBar()->maximum());
    m_pPresetScrollArea->horizontalScrollBar()->setValue(m_pPresetScrollArea->horizontalScrollBar()->maximum());
}
