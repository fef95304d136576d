// The film-type panel of the post-processing dock: the catalogue's looks in a
// list, the intensity and graining sliders, and the switch that runs the
// film-type stage before or after the chain's effects. Built hidden; the
// variant browser, the project load and the chain work on it all the same.

#include "gui/docks/postprocessing/post_processing_dock.h"

#include "engine/settings.h"
#include "gui/docks/postprocessing/screen_step.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/hdr_slider.h"

#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

// Builds the film-type controls from the catalogue and passes each change on to the chain, the
// presets dock and the recomputation. A selection travels as an id stored with the list entry,
// which also indexes the record table. Choosing an entry resets both sliders before the id is
// handed on; moving a slider only triggers a refresh. The stage order lives in the settings, and
// two opposite buttons mirror it.
void HDRPostProcessingDockWidget::InitializeFilmtypes()
{
    const bool large = IsLargeDockScreen();
    m_pFilmTypGroupBox = new QGroupBox(tr("Filmtyp"), this);
    m_pFilmTypGroupBox->setFixedWidth(254 + ScreenSizeStep());
    auto* layout = new QVBoxLayout(m_pFilmTypGroupBox);
    layout->setContentsMargins(11, 11, 11, 11);
    m_pContentLayout->addWidget(m_pFilmTypGroupBox);

    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    m_pFilmTypBrowserButton = new QPushButton(m_pFilmTypGroupBox);
    m_pFilmTypBrowserButton->setIcon(QIcon::fromTheme("HDRBrowser"));
    m_pFilmTypBrowserButton->setFixedSize(32, large ? 32 : 26);
    m_pFilmTypBrowserButton->setToolTip(tooltip("Tooltip FilmType Browser Button"));
    m_pFilmTypResetButton = new QPushButton(m_pFilmTypGroupBox);
    m_pFilmTypResetButton->setIcon(QIcon::fromTheme("FilmTypeToDefault"));
    m_pFilmTypResetButton->setFixedSize(18, large ? 24 : 20);
    m_pFilmTypResetButton->setToolTip(tooltip("Tooltip Filmtyp ResetButton"));
    m_pFilmTypResetButton->setEnabled(false);
    auto* list = new GUI::CComboBox(m_pFilmTypGroupBox, false);
    list->setMaxVisibleItems(70);
    list->setFixedHeight(large ? 32 : 24);
    list->setToolTip(tooltip("Tooltip Filmtyp"));
    m_pFilmTypComboBox = list;
    m_pFilmTypPreButton = new QPushButton(m_pFilmTypGroupBox);
    m_pFilmTypPreButton->setIcon(QIcon::fromTheme("FilmTypPre"));
    m_pFilmTypPreButton->setToolTip(tooltip("Tooltip Filmtyp PreButton"));
    m_pFilmTypPostButton = new QPushButton(m_pFilmTypGroupBox);
    m_pFilmTypPostButton->setIcon(QIcon::fromTheme("FilmTypPost"));
    m_pFilmTypPostButton->setToolTip(tooltip("Tooltip Filmtyp PostButton"));
    // Both order buttons are checkable but belong to no button group, so their click handlers have
    // to keep them opposite.
    for (QPushButton* button : {m_pFilmTypPreButton, m_pFilmTypPostButton}) {
        button->setFixedSize(18, large ? 24 : 20);
        button->setCheckable(true);
    }
    // A stored 0 means the stage runs before the effects, any other value after them. The second
    // button is hidden below, which leaves the first to act as an on/off switch for the order.
    m_pFilmTypPreButton->setChecked(MP_UI_GetFilmTypPrePost() == 0);
    m_pFilmTypPostButton->setChecked(MP_UI_GetFilmTypPrePost() != 0);
    m_pFilmTypPostButton->hide();
    row->addWidget(m_pFilmTypBrowserButton);
    row->addWidget(m_pFilmTypResetButton);
    row->addWidget(list);
    row->addWidget(m_pFilmTypPreButton);
    row->addWidget(m_pFilmTypPostButton);

    m_pFilmTypIntensitySlider =
        new HDRSlider(m_pFilmTypGroupBox, tr("Intensität"), tr("schwach"), tr("stark"), "%", 0, 100, 10, 1, false,
                      "stop:0 #1f1f1f, stop:1 #dfdfdf", false, 1);
    m_pFilmTypIntensitySlider->setToolTip(tooltip("tooltip Filmtype Intensity Slider"));
    // The default is set before resetToDefault, which then moves the slider onto it. Full
    // intensity is the starting point.
    m_pFilmTypIntensitySlider->setRelativeDefaultValue(1.0f);
    m_pFilmTypIntensitySlider->resetToDefault();
    m_pFilmTypGrainingSlider = new HDRSlider(
        m_pFilmTypGroupBox, tr("Körnung"), tr("gering"), tr("hoch"), "%", 0, 100, 10, 1, false,
        "stop:0 #6f6f6f, stop:0.1 #8f8f8f, stop:0.2 #5f5f5f, stop:0.3 #9f9f9f, stop:0.4 #5f5f5f, stop:0.5 #afafaf, "
        "stop:0.6 #4f4f4f, stop:0.7 #bfbfbf, stop:0.8 #3f3f3f, stop:0.9 #cfcfcf, stop:1 #2f2f2f",
        false, 1);
    m_pFilmTypGrainingSlider->setToolTip(tooltip("tooltip Filmtype Graining Slider"));
    // This 0.2 lasts until the first change of selection, when the default is replaced by the
    // chosen record's grain strength.
    m_pFilmTypGrainingSlider->setRelativeDefaultValue(0.2f);
    m_pFilmTypGrainingSlider->resetToDefault();
    for (HDRSlider* slider : {m_pFilmTypIntensitySlider, m_pFilmTypGrainingSlider}) {
        slider->setKeyInterval(400.0);
        slider->hide();
        layout->addWidget(slider);
    }

    // The catalogue fills the list before its signal is connected.
    const SFilmTypeCatalogue catalogue =
        ReadFilmTypeCatalogue(QDir::currentPath() + "/settings/" + "/filmtypes_quorvel.xml");
    // The table gets its full size first, so ids without a catalogue entry still find a default
    // record. The copy requires that the catalogue table holds no more than kMaxFilmTypes entries.
    m_aFilmTypes.assign(SFilmTypeCatalogue::kMaxFilmTypes, SFilmType());
    std::copy(catalogue.table.begin(), catalogue.table.end(), m_aFilmTypes.begin());
    // Separators take up a list index but carry no id. With a separator at index 1, the next film
    // type sits at index 2 whatever its id, so the handlers read the item's data and not its
    // index.
    for (const SFilmTypeItem& item : catalogue.items) {
        if (item.separator)
            list->insertSeparator(list->count());
        else
            list->addItem(QIcon(), item.name, item.id);
    }

    connect(m_pFilmTypBrowserButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::filmTypeTypBrowserButtonClicked);
    connect(m_pFilmTypResetButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::filmTypResetButtonClicked);
    // A combo box selects its first item as it is added and emits currentIndexChanged. Connected
    // earlier, that would run the handler in the middle of the setup.
    connect(list, &QComboBox::currentIndexChanged, this, &HDRPostProcessingDockWidget::filmTypIndexChanged);
    connect(m_pFilmTypPreButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filmTypPreButtonClicked);
    connect(m_pFilmTypPostButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::filmTypPostButtonClicked);
    connect(m_pFilmTypIntensitySlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::filmTypIntensitySliderChanged);
    connect(m_pFilmTypGrainingSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::filmTypGrainingSliderChanged);
    m_pFilmTypGroupBox->hide();
}

// Gives null for a negative id or one past the table, so callers must check. The pointer leads
// into m_aFilmTypes and is valid only until that table is filled again.
const SFilmType* HDRPostProcessingDockWidget::FilmTypeRecord(int id) const
{
    return id >= 0 && static_cast<size_t>(id) < m_aFilmTypes.size() ? &m_aFilmTypes[static_cast<size_t>(id)] : nullptr;
}

// Before the panel is built, the results are neutral: id 0, full strength, no grain. The three
// output pointers are written without a check and must not be null.
void HDRPostProcessingDockWidget::ReadFilmTypeControls(int* id, float* strength, float* grain) const
{
    *id = m_pFilmTypComboBox ? m_pFilmTypComboBox->currentData(Qt::UserRole).toInt() : 0;
    *strength = m_pFilmTypIntensitySlider ? m_pFilmTypIntensitySlider->getRelativeValue() : 1.0f;
    *grain = m_pFilmTypGrainingSlider ? m_pFilmTypGrainingSlider->getRelativeValue() : 0.0f;
}

// The refresh comes last, when sliders, presets dock and chain already hold the new film type.
// Keeping it out of the handler lets the same update run without a recomputation.
void HDRPostProcessingDockWidget::filmTypIndexChanged()
{
    handleFilmTypIndexChanged();
    RefreshAssistantChange();
}

void HDRPostProcessingDockWidget::handleFilmTypIndexChanged()
{
    const int id = m_pFilmTypComboBox->currentData(Qt::UserRole).toInt();
    // Id 0 stands for no film type, so there is nothing to reset.
    m_pFilmTypResetButton->setEnabled(id != 0);
    // Intensity returns to full with each selection; a value set for the previous film type is not
    // carried over.
    m_pFilmTypIntensitySlider->setRelativeValue(1.0f);
    // An id without a record gets a grain of 0. A catalogue value of 1.4 becomes 1.0, and -0.2
    // becomes 0.
    const SFilmType* record = FilmTypeRecord(id);
    // Catalogue values outside 0..1 must not push the slider off its range.
    m_pFilmTypGrainingSlider->setRelativeDefaultValue(
        record ? std::clamp(record->values[SFilmType::GrainStrength], 0.0f, 1.0f) : 0.0f);
    m_pFilmTypGrainingSlider->resetToDefault();
    if (HDRPresetsDockWidget* presets = m_pHost ? m_pHost->GetPresetsDock() : nullptr)
        presets->setFilmType(id);
    if (m_pCurrentPostProcessing)
        m_pCurrentPostProcessing->SetFilmType(id);
}

void HDRPostProcessingDockWidget::waitForPresetPreviews()
{
    if (HDRPresetsDockWidget* presets = m_pHost ? m_pHost->GetPresetsDock() : nullptr)
        presets->waitForPreviewCreation();
}

// Selects the first list entry, and the index signal then runs the usual selection path. If that
// entry is already current, no signal comes and nothing is recomputed.
void HDRPostProcessingDockWidget::filmTypResetButtonClicked() { m_pFilmTypComboBox->setCurrentIndex(0); }

// Qt has already flipped the button when clicked arrives, so isChecked is the new state. Clicking
// a checked button unchecks it, checks the other and stores 1. setChecked does not emit clicked,
// so the two handlers cannot call each other in a loop.
void HDRPostProcessingDockWidget::filmTypPreButtonClicked()
{
    m_pFilmTypPostButton->setChecked(!m_pFilmTypPreButton->isChecked());
    SetFilmTypPrePost();
}

void HDRPostProcessingDockWidget::filmTypPostButtonClicked()
{
    m_pFilmTypPreButton->setChecked(!m_pFilmTypPostButton->isChecked());
    SetFilmTypPrePost();
}

void HDRPostProcessingDockWidget::SetFilmTypPrePost()
{
    MP_UI_SetFilmTypPrePost(m_pFilmTypPreButton->isChecked() ? 0 : 1);
    // The order is stored in any case, but without a film type it cannot change the picture, so
    // the recomputation is skipped.
    if (m_pFilmTypComboBox->currentData(Qt::UserRole).toInt() > 0)
        RefreshAssistantChange();
}

void HDRPostProcessingDockWidget::filmTypIntensitySliderChanged() { RefreshAssistantChange(); }

// The slider itself keeps the value, and ReadFilmTypeControls fetches it from there.
void HDRPostProcessingDockWidget::filmTypGrainingSliderChanged() { RefreshAssistantChange(); }

void HDRPostProcessingDockWidget::filmTypeTypBrowserButtonClicked()
{
    RenderSelectorVariants(m_pFilmTypComboBox, EVariantSelector::FilmType);
}
