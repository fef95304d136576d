// Least forms of the post-processing dock's assistant panels, editing-mode
// and export rows: they build the members the other parts of the dock read
// (the stack operations and the project state) and switch the two layouts.
// The assistant panels replace them here.

#include "gui/docks/postprocessing/post_processing_dock.h"

#include "engine/settings.h"
#include "gui/docks/postprocessing/effect_lists.h"
#include "gui/widgets/collapsible.h"
#include "gui/widgets/hdr_slider.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// Builds plain, mostly hidden widgets that give the rest of the dock valid members to read, and
// switches between the finishing and the expert layout. The mode buttons hold the layout state:
// modeButtonClicked makes them exclusive, and SetupDockWidgetByMode shows or hides the boxes from
// what they say. The Set methods for the structure detection and the mode switch use their widgets
// without null checks, so the matching Initialize methods must run first.
void HDRPostProcessingDockWidget::InitializeEditingMode()
{
    const int height = MP_UI_GetScreenWidth() >= 3840 ? 32 : 24;
    auto* row = new QHBoxLayout();
    m_pInnerLayout->addLayout(row);
    m_pFinishModeButton = new QPushButton(tr("Finalisieren"), this);
    m_pExpertModeButton = new QPushButton(tr("Experte"), this);
    for (QPushButton* button : {m_pFinishModeButton, m_pExpertModeButton}) {
        button->setCheckable(true);
        button->setFixedHeight(height);
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::modeButtonClicked);
    }
    m_pFinishModeButton->setChecked(true);
    m_pExpertModeButton->hide();
}

// Creates the three export buttons and the cancel button in one row of the inner layout. No click
// is connected here.
void HDRPostProcessingDockWidget::InitializeExportArea()
{
    // Built hidden until the export assistant shows them.
    auto* row = new QHBoxLayout();
    m_pInnerLayout->addLayout(row);
    m_pExportLRButton = new QPushButton(tr("Export -> Lightroom"), this);
    m_pExportPSButton = new QPushButton(tr("Export -> Photoshop"), this);
    m_pExportPSEButton = new QPushButton(tr("Export -> Photoshop Elements"), this);
    m_pExportCancelButton = new QPushButton(tr("Abbrechen"), this);
    // The buttons are hidden one by one, so the row has to be brought back by showing the buttons
    // themselves.
    for (QPushButton* button : {m_pExportLRButton, m_pExportPSButton, m_pExportPSEButton, m_pExportCancelButton}) {
        row->addWidget(button);
        button->hide();
    }
}

namespace {

// The parent owns the button, so the caller keeps a plain pointer and must not delete it.
QPushButton* hiddenCheckableButton(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setCheckable(true);
    button->hide();
    return button;
}

// The slider belongs to the parent and is not put in a layout; it serves as a holder for a value.
HDRSlider* hiddenPercentSlider(QWidget* parent, const QString& title)
{
    auto* slider = new HDRSlider(parent, title, "-", "+", false);
    slider->hide();
    return slider;
}

}  // namespace

// Sets up the state for having no film type, so that code reading the selection, intensity and
// graining finds usable values.
void HDRPostProcessingDockWidget::InitializeFilmtypes()
{
    m_pFilmTypComboBox = new QComboBox(this);
    m_pFilmTypComboBox->addItem(tr("Kein Filmtyp"), 0);
    m_pFilmTypComboBox->hide();
    // One default entry matches the single combo box item, so index 0 is valid in both. Items and
    // entries have to be added together.
    m_aFilmTypes.assign(1, SFilmType());
    m_pFilmTypSettingsWidget = new QWidget(this);
    m_pFilmTypSettingsWidget->setEnabled(false);
    m_pFilmTypSettingsWidget->hide();
    // Both sliders are children of the settings widget, so disabling it disables them too.
    m_pFilmTypIntensitySlider = hiddenPercentSlider(m_pFilmTypSettingsWidget, tr("Intensität"));
    m_pFilmTypGrainingSlider = hiddenPercentSlider(m_pFilmTypSettingsWidget, tr("Körnung"));
    m_pFilmTypIntensitySlider->setRelativeDefaultValue(1.0f);
    m_pFilmTypIntensitySlider->resetToDefault();
    m_pFilmTypGrainingSlider->setRelativeDefaultValue(0.0f);
    m_pFilmTypGrainingSlider->resetToDefault();
    m_pFilmTypPreButton = hiddenCheckableButton(this);
    m_pFilmTypPostButton = hiddenCheckableButton(this);
    // Zero in the engine setting means before, and other values mean after. The two tests are
    // opposites, so exactly one button starts checked.
    m_pFilmTypPreButton->setChecked(MP_UI_GetFilmTypPrePost() == 0);
    m_pFilmTypPostButton->setChecked(MP_UI_GetFilmTypPrePost() != 0);
}

void HDRPostProcessingDockWidget::InitializeStructureDetection()
{
    // The loop variable is a reference to the pointer, so the assignment fills the member array
    // and not a copy.
    for (QPushButton*& button : m_pStructureTypButtons)
        button = hiddenCheckableButton(this);
    m_pStructureSmoothSlider = hiddenPercentSlider(this, tr("Glättung"));
    for (HDRSlider*& slider : m_pStructureValueSliders)
        slider = hiddenPercentSlider(this, QString());
    // Both calls use the widgets created above and must stay after the loops.
    SetStructureTyp(0);
    SetStructureValues(0.25f, 1.0f, 1.0f, 1.0f, 1.0f);
}

void HDRPostProcessingDockWidget::SetStructureTyp(int type)
{
    // Checks the button of the given type and clears the other ones. A type outside 0 to 10
    // matches none, which leaves the whole row unchecked.
    for (int button = 0; button < 11; ++button)
        m_pStructureTypButtons[button]->setChecked(button == type);
}

// Takes relative slider values; value1 to value4 go to the sliders with index 0 to 3.
void HDRPostProcessingDockWidget::SetStructureValues(float smooth, float value1, float value2, float value3,
                                                     float value4)
{
    const std::pair<HDRSlider*, float> values[] = {{m_pStructureSmoothSlider, smooth},
                                                   {m_pStructureValueSliders[0], value1},
                                                   {m_pStructureValueSliders[1], value2},
                                                   {m_pStructureValueSliders[2], value3},
                                                   {m_pStructureValueSliders[3], value4}};
    for (const auto& [slider, value] : values) {
        // The blocker lives for one pass of the loop, so the slider's signals are held back during
        // the assignment and restored before the next slider is set.
        const QSignalBlocker blocker(slider);
        slider->setRelativeValue(value);
    }
}

void HDRPostProcessingDockWidget::InitializeOptimizerArea()
{
    m_pOptimizeOpacitySlider = new HDRSlider(this, tr("Deckkraft"), tr("-"), tr("+"), false);
    m_pOptimizeOpacitySlider->hide();
}

// Shows the widgets for the checked mode and hides those of the other one. If neither button is
// checked, the layout stays as it was.
void HDRPostProcessingDockWidget::SetupDockWidgetByMode()
{
    if (m_pExpertModeButton->isChecked()) {
        m_pTonemappingBox->hide();
        m_pPostProcessBox->hide();
        m_pZoomPanel->hide();
        m_pChosenFilterGroupBox->show();
        // With an empty effect stack there is no page to show, so the pages stay hidden in expert
        // mode as well.
        m_pEffectPages->setVisible(m_pStackList->count() > 0);
    }
    if (m_pFinishModeButton->isChecked()) {
        m_pTonemappingBox->hide();
        m_pPostProcessBox->hide();
        m_pChosenFilterGroupBox->hide();
        m_pEffectPages->hide();
        m_pZoomPanel->show();
    }
}

// Clicking the active button would uncheck it; setting both buttons from the sender keeps exactly
// one on. setChecked does not emit clicked, so the slot does not call itself. The layout is
// switched last because it reads the new button states.
void HDRPostProcessingDockWidget::modeButtonClicked()
{
    const bool expert = sender() == m_pExpertModeButton;
    m_pExpertModeButton->setChecked(expert);
    m_pFinishModeButton->setChecked(!expert);
    SetupDockWidgetByMode();
}

void HDRPostProcessingDockWidget::SetDynamicStyleSheets() { SetSRStyleSheets(); }

// Stores the check box state as 1 or 0 in the engine and does not ask for a recalculation here.
void HDRPostProcessingDockWidget::panoramaModeClicked()
{
    MP_UI_SetPanoramaMode(m_pPanoramaModeCheckBox->isChecked() ? 1 : 0);
}

void HDRPostProcessingDockWidget::radiusDisplayClicked()
{
    MP_UI_SetRadiusDisplay(m_pRadiusDisplayButton->isChecked() ? 1 : 0);
}

// Sets both the gaps between the filter buttons and the outer margins to zero, as Qt's layout
// keeps the two separately.
void HDRPostProcessingDockWidget::removeFilterButtonMargins()
{
    m_pFilterButtonLayout->setSpacing(0);
    m_pFilterButtonLayout->setContentsMargins(0, 0, 0, 0);
}

// The tone-mapping list shows every tone-mapping effect.
void HDRPostProcessingDockWidget::updateFilterTMList() {}
