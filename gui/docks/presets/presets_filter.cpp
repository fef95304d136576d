// The presets dock's category filter: eight hidden category buttons (only
// their checked states matter, set by projects and by the dock itself), their
// enabled states and counts, each tile's visible flag, and the browser button.

#include "engine/settings.h"
#include "gui/docks/exposure/exposure_label.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/widgets/screen_scaling.h"
#include "postprocessing/post_processing.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cstdio>

namespace {

// One row of the category table. The caption is untranslated source text, the key is what a
// chain's GetCategory() is compared with, and a height of zero or less lets createCategoryButton
// choose its default.
struct SCategory {
    const char* caption;
    const char* key;
    int height;
};

// The order is part of the project format: SaveProject and LoadProject store the checked states by
// index as Filter/Button0, Filter/Button1 and so on. Index 0 must stay the button for all tiles,
// because the loops that compare keys start at 1, and index 1 must stay the user category, which
// LoadProject treats specially.
constexpr SCategory kCategories[] = {
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Alle"), "", 20},
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Benutzer"), "user", 20},
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Natürlich"), "natural", -1},
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Surreal"), "surreal", -1},
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Landschaft"), "landscape", -1},
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Architektur"), "architecture", -1},
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Monochrom"), "monochrome", -1},
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Künstlerisch"), "artistic", -1},
};

bool filterOnVeryLargeScreen() { return ScreenSizeStep() >= 150; }

// Tested before m_pPostProcessing is used for a category, so a tile whose file failed to load is
// never counted, never enables a button and is never visible.
bool loadable(const HDRPresetGroupBox* box) { return !box->m_bLoadFailed; }

}  // namespace

QWidget* HDRPresetsDockWidget::createCategoryArea()
{
    auto* area = new QWidget(this);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(1);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Two buttons a row; the rows are never placed, the buttons stay hidden.
    QHBoxLayout* row = nullptr;
    // An even index opens a new row, so the eight entries make four rows. The layout is set as
    // parent of each row only so that the row is deleted along with it.
    for (int i = 0; i < int(std::size(kCategories)); ++i) {
        if (i % 2 == 0) {
            row = new QHBoxLayout();
            row->setParent(layout);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(2);
        }
        const SCategory& category = kCategories[i];
        // Translated here because the table holds only marked source text; m_FilterCaptions
        // therefore receives the caption in the user's language.
        row->addWidget(createCategoryButton(area, tr(category.caption), QString::fromLatin1(category.key),
                                            category.height));
    }

    auto* browserRow = new QHBoxLayout();
    browserRow->setContentsMargins(0, 0, 0, 0);
    browserRow->setSpacing(2);
    browserRow->setAlignment(Qt::AlignLeft);
    layout->addLayout(browserRow);
    m_pBrowserButton = new QPushButton(area);
    m_pBrowserButton->setIcon(QIcon::fromTheme("HDRBrowser", QIcon()));
    m_pBrowserButton->setToolTip("<H4><p>" + tr("tooltip PresetBrowser erstellen") + "</p></H4><p></p>");
    // As wide as two category buttons with their spacing. At a size step of 150 a button is 126 +
    // 75 = 201 wide, and 2 * 201 + 2 = 404 = 254 + 150.
    m_pBrowserButton->setFixedWidth(254 + ScreenSizeStep());
    m_pBrowserButton->setText("  " + tr("Browser öffnen"));
    m_pBrowserButton->setFixedHeight(filterOnVeryLargeScreen() ? 34 : 26);
    browserRow->addWidget(m_pBrowserButton);
    connect(m_pBrowserButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::presetBrowserButtonClicked);
    return area;
}

_QPushButton* HDRPresetsDockWidget::createCategoryButton(QWidget* parent, const QString& caption,
                                                        const QString& key, int height)
{
    auto* button = new _QPushButton(parent, caption, key);
    button->setFixedWidth(126 + ScreenSizeStep() / 2);
    button->setCheckable(true);
    // The list is still empty for the first button only, so the button for all tiles starts
    // checked and the others do not.
    button->setChecked(m_FilterButtons.isEmpty());
    if (MP_UI_GetDebugOutput()) {
        std::printf(" Create Preset Category: %s\n", qPrintable(caption));
        std::fflush(stdout);
    }
    // Both kinds of table entry end at the same height: 20 gives 20, or 20 + 10 = 30 on a very
    // large screen, and -1 gives 20 or 30 directly.
    if (height <= 0)
        button->setFixedHeight(filterOnVeryLargeScreen() ? 30 : 20);
    else
        button->setFixedHeight(filterOnVeryLargeScreen() ? height + 10 : height);
    // Qt emits clicked for user clicks but not for setChecked, so restoring the checked states
    // from a project does not start a filter pass for each button.
    connect(button, &QPushButton::clicked, this, &HDRPresetsDockWidget::filterButtonClicked);
    // Caption and button are appended together: the other methods look up a button's caption by
    // the button's index.
    m_FilterCaptions.append(caption);
    m_FilterButtons.append(button);
    button->hide();
    return button;
}

// If several buttons are checked the last one wins; if none is, the result is an empty string.
QString HDRPresetsDockWidget::checkedCategoryCaption() const
{
    QString caption;
    for (int i = 0; i < m_FilterButtons.size(); ++i) {
        if (m_FilterButtons[i]->isChecked())
            caption = m_FilterCaptions.value(i);
    }
    return caption;
}

void HDRPresetsDockWidget::enableFilterButtons()
{
    // Button 0 is skipped and so stays enabled even when no tile could be loaded.
    for (int i = 1; i < m_FilterButtons.size(); ++i) {
        bool any = false;
        for (const HDRPresetGroupBox* box : std::as_const(m_PresetGroupBoxes))
            any = any || (loadable(box) && box->m_pPostProcessing->GetCategory() == m_FilterButtons[i]->m_strKey);
        m_FilterButtons[i]->setEnabled(any);
    }
    updateFilterButtonTexts();
}

void HDRPresetsDockWidget::updateFilterButtonTexts()
{
    for (int i = 0; i < m_FilterButtons.size(); ++i) {
        int count = 0;
        for (const HDRPresetGroupBox* box : std::as_const(m_PresetGroupBoxes)) {
            if (loadable(box) && (i == 0 || box->m_pPostProcessing->GetCategory() == m_FilterButtons[i]->m_strKey))
                ++count;
        }
        // Built from the stored caption, not from the button's present text, so that a repeated
        // call does not append a second count. Three matching tiles give "Surreal: 3"; no match
        // gives the bare caption.
        const QString caption = m_FilterCaptions.value(i);
        m_FilterButtons[i]->setText(count > 0 ? caption + QString(": %1").arg(count) : caption);
    }
}

// Works out every tile's m_bVisible from the checked buttons and then has the tiles placed again.
// Several checked categories add up; with no button checked no tile is visible. Tiles are hidden
// first, so one that drops out of the filter does not stay on screen.
void HDRPresetsDockWidget::setAllVisibleStates()
{
    for (HDRPresetGroupBox* box : std::as_const(m_PresetGroupBoxes))
        box->hide();
    const bool all = !m_FilterButtons.isEmpty() && m_FilterButtons[0]->isChecked();
    for (HDRPresetGroupBox* box : std::as_const(m_PresetGroupBoxes)) {
        bool visible = loadable(box);
        if (visible && !all) {
            visible = false;
            for (int i = 1; i < m_FilterButtons.size(); ++i) {
                visible = visible || (m_FilterButtons[i]->isChecked()
                                      && m_FilterButtons[i]->m_strKey == box->m_pPostProcessing->GetCategory());
            }
        }
        box->m_bVisible = visible;
    }
    if (m_bVisibleStatesSet)
        arrangePresetGroupBoxes();
    m_bVisibleStatesSet = true;
}

void HDRPresetsDockWidget::filterButtonClicked()
{
    // LoadProject calls this slot directly. Then sender() is null or some other object, clicked
    // becomes null, and the checked states are used as they stand, without activating or scrolling
    // to a tile.
    auto* clicked = qobject_cast<_QPushButton*>(sender());
    if (clicked && !m_FilterButtons.contains(clicked))
        clicked = nullptr;
    if (clicked) {
        // Makes the buttons exclusive. A click on the button already checked has just unchecked
        // it, and this loop checks it again, so one category remains chosen.
        for (_QPushButton* button : std::as_const(m_FilterButtons))
            button->setChecked(button == clicked);
    }
    setAllVisibleStates();
    if (!clicked)
        return;
    // With no highlighted tile the first one of the category is applied. A highlighted tile that
    // passes the filter is scrolled into view; one that the filter hides keeps its highlight, and
    // the main view is left alone.
    HDRPresetGroupBox* highlighted = highlightedPresetGroupBox();
    if (!highlighted)
        activateFirstPresetInCategory();
    else if (highlighted->m_bVisible)
        ensureHighlightedVisible();
}

void HDRPresetsDockWidget::activateFirstPresetInCategory()
{
    if (!m_bActivateFirstPreset)
        return;
    HDRPresetGroupBox* first = nullptr;
    for (HDRPresetGroupBox* box : std::as_const(m_PresetGroupBoxes)) {
        if (box->m_bVisible) {
            first = box;
            break;
        }
    }
    // Leaves before the resets, so an empty category changes neither the highlights nor the
    // calculated flags.
    if (!first)
        return;
    // Both resets cover all tiles, so they must run before the new tile is highlighted; the other
    // way round its highlight would be lost at once.
    resetCalculatedStates();
    resetLabelHighlights();
    first->setHighlighted(true);
    emit updatePostProcessing(first->m_pPostProcessing, first);
    ensureHighlightedVisible();
}

void HDRPresetsDockWidget::ensureHighlightedVisible()
{
    if (m_PresetGroupBoxes.isEmpty())
        return;
    // The fallback when no tile is both visible and highlighted: the view then moves towards the
    // start of the list.
    HDRPresetGroupBox* target = m_PresetGroupBoxes.first();
    for (HDRPresetGroupBox* box : std::as_const(m_PresetGroupBoxes)) {
        if (box->m_bVisible && box->m_pLabel->m_bHighlighted) {
            target = box;
            break;
        }
    }
    // The margin of 50 pixels keeps a little of the neighbouring tiles in view.
    m_pPresetScrollArea->ensureWidgetVisible(target, 50, 50);
}

// The tile itself is not needed, since all counts and enabled states are worked out anew from the
// chains. The tiles' visible flags do not change until the next setAllVisibleStates.
void HDRPresetsDockWidget::favouritePresetClicked(HDRPresetGroupBox*) { enableFilterButtons(); }
