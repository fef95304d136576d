// The structure assistant: a scene type (none or one of ten), a value for
// each of the type's up to four image categories and a smoothing value. Each
// type remembers its last category values. A change hands the record to the
// chain of every preset and has the current chain and the previews
// recomputed.

#include "gui/docks/postprocessing/post_processing_dock.h"

#include "engine/settings.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/mainwindow/style_tokens.h"
#include "gui/widgets/hdr_slider.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// One category's row data. SetStructureTyp puts title and groove on the category's slider and
// copies colour into m_uiStructureColors, from where handStructureOn passes it on with the slider
// values.
struct SStructureCategory {
    // Kept untranslated: the table is built as constant data, so the text is only marked there and
    // SetStructureTyp translates it with tr() when the type is shown.
    const char* title;
    // Red, green and blue as 0xRRGGBB, since structureGroove prints it as a six-digit style
    // colour. It affects only how the slider looks.
    uint32_t groove;
    // Never drawn by this panel; it travels with the structure record. It may differ from groove,
    // as in 0x7FDF7F against 0x1FDF1F, so changing one does not change the other.
    uint32_t colour;
};

// The row's position is its meaning: type n is read from kStructureTypes[n - 1] and belongs to
// m_pStructureTypButtons[n]. Inserting or reordering rows renumbers the types that are handed to
// the presets.
struct SStructureType {
    const char* icon;
    const char* tip;
    // All four entries are filled in each row. In types 8 to 10 the fourth is titled "leer" and
    // its slider stays hidden, yet its value and colour are still handed on.
    SStructureCategory categories[4];
};

// Types 1..10; type 0 has no row. The grooves and colours follow no rule.
const SStructureType kStructureTypes[10] = {
    {"StrukturTyp_01_Wiese",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Landschaft"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "organisch"), 0x7FDF7F, 0x1FDF1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "blauer Himmel"), 0x7F7FDF, 0x1F1FDF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Wolken/Nebel"), 0xDFDFDF, 0xDFDFDF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), 0xDF7FDF, 0xDF1FDF}}},
    {"StrukturTyp_02_Altstadt",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Altstadt"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Himmel"), 0x7F7FDF, 0x1F1FDF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Holz/Steine"), 0xDFAF7F, 0xDFAF1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Beton/Wolken"), 0xDFDFDF, 0xDFDFDF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), 0xDF7FDF, 0xDF1FDF}}},
    {"StrukturTyp_03_Strand",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Strand"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Sand"), 0xDFBF7F, 0xDFBF1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Wasser/Himmel"), 0x7F7FDF, 0x1F1FDF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Wolken/Gischt"), 0xDFDFDF, 0xDFDFDF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), 0xDF7FDF, 0xDF1FDF}}},
    {"StrukturTyp_04_Blume",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Blumen"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Himmel"), 0x7F7FDF, 0x1F1FDF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blüten"), 0xDF7F7F, 0xDF1F1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "organisch"), 0x7FDF7F, 0x1FDF1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), 0xDF7FDF, 0xDF1FDF}}},
    {"StrukturTyp_05_Wald",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Wald"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "grünes Laub"), 0x7FDF7F, 0x1FDF1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Herbstlaub"), 0xDF9F7F, 0xDF5F1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Himmel/Wolken"), 0x7F7FDF, 0x1F1FDF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), 0xDF7FDF, 0xDF1FDF}}},
    {"StrukturTyp_06_Wuste",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Wüste"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Sand/Steine"), 0xDFAF7F, 0xDF8F1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "organisch"), 0x7FDF7F, 0x1FDF1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Himmel/Wolken"), 0x7F7FDF, 0x1F1FDF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), 0xDF7FDF, 0xDF1FDF}}},
    {"StrukturTyp_07_Schneeberg",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Schneeberge"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Schnee/Wolken"), 0xDFDFDF, 0xDFDFDF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "blauer Himmel"), 0x7F7FDF, 0x1F1FDF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "organisch"), 0x7FDF7F, 0x1FDF1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), 0xDF7FDF, 0xDF1FDF}}},
    {"StrukturTyp_08_Sharpness",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Schärfe"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hohe Schärfe"), 0xDF7F7F, 0xDF1F1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "mittlere Schärfe"), 0x7FDF7F, 0x1FDF1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "geringe Schärfe"), 0x7F7FDF, 0x1F1FDF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "leer"), 0xDFDFDF, 0x0F0F0F}}},
    {"StrukturTyp_09_Luminanz",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Helligkeit"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Lichter"), 0xDFDF7F, 0xDFDF7F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Mitteltöne"), 0xBFBFBF, 0xBFBFBF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Schatten"), 0x7F7FDF, 0x1F1F7F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "leer"), 0xDFDFDF, 0x0F0F0F}}},
    {"StrukturTyp_10_Saturation",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Farbe"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "kräftige Farbe"), 0xDF7F7F, 0xDF1F1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "normale Farbe"), 0xAFAF5F, 0xDFDF7F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "gringe Farbe"), 0xAFAFAF, 0xAFAFAF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "leer"), 0xDFDFDF, 0x0F0F0F}}},
};

// Builds the stop list for a slider groove that runs from dark grey to the given colour: 0x7FDF7F
// gives "stop:0 #3f3f3f, stop:1 #7fdf7f".
QString structureGroove(uint32_t end)
{
    // The zero padding keeps six digits when the red part is small: 0x0F0F0F must come out as
    // #0f0f0f, not #f0f0f. Bits above the lowest 24 would lengthen the number and spoil the
    // colour.
    return QString::asprintf("stop:0 #3f3f3f, stop:1 #%06x", end);
}

}  // namespace

// Builds the panel in the state of type 0: only the "-" button checked, the helper buttons
// disabled, sliders and separators hidden. It needs m_pContentLayout to exist already. Values are
// set before the signals are connected, so building the panel starts no recomputation through
// these slots.
void HDRPostProcessingDockWidget::InitializeStructureDetection()
{
    const int screenWidth = MP_UI_GetScreenWidth();
    const bool veryLarge = screenWidth >= 3840;
    const int step = veryLarge ? 150 : screenWidth >= 2560 ? 100 : 50;

    m_pStructureGroupBox = new QGroupBox(tr("Struktur-Assistent"), this);
    // Equal minimum and maximum fix the width at 304, 354 or 404 pixels while leaving the height
    // free, as the sliders appear and disappear with the type.
    m_pStructureGroupBox->setMinimumWidth(254 + step);
    m_pStructureGroupBox->setMaximumWidth(254 + step);
    m_pContentLayout->addWidget(m_pStructureGroupBox);
    m_pStructureGroupBox->setToolTip(tooltip("tooltip Struktur-Assistent"));
    auto* layout = new QVBoxLayout(m_pStructureGroupBox);

    auto* firstRow = new QHBoxLayout();
    firstRow->setAlignment(Qt::AlignVCenter);
    layout->addLayout(firstRow);
    // Created without a parent and added to the box's layout only after it is filled; that later
    // addLayout call puts it below the first row.
    auto* secondRow = new QHBoxLayout();
    secondRow->setAlignment(Qt::AlignBottom);

    using D = HDRPostProcessingDockWidget;
    // Shared by the three helper buttons. The width stays at 20 pixels, so only the height follows
    // the screen size.
    auto iconButton = [&](const char* icon, const char* tip, int height) {
        auto* button = new QPushButton(m_pStructureGroupBox);
        button->setIcon(QIcon::fromTheme(icon));
        button->setToolTip(tooltip(tip));
        button->setFixedSize(20, height);
        return button;
    };

    // Type 0 has no table row, so its button is made apart from the loop. It starts checked so
    // that GetStructureTyp and the visible state agree from the beginning.
    m_pStructureTypButtons[0] = new QPushButton(tr("-"), m_pStructureGroupBox);
    m_pStructureTypButtons[0]->setFixedSize(20, veryLarge ? 28 : 22);
    m_pStructureTypButtons[0]->setToolTip(tooltip("tooltip Struktur Typ keiner"));
    m_pStructureTypButtons[0]->setCheckable(true);
    m_pStructureTypButtons[0]->setChecked(true);
    firstRow->addWidget(m_pStructureTypButtons[0]);

    // The order of the addWidget calls is the order on screen: the zero button opens the second
    // row, types 6 to 10 follow, and the full button closes it.
    m_pStructureToZeroButton = iconButton("StrukturSetValue", QT_TR_NOOP("tooltip Struktur Typ Zero"), veryLarge ? 24 : 18);
    // Without a type there are no visible category values to set; SetStructureTyp enables the
    // button for types 1 to 10 and disables it again for type 0.
    m_pStructureToZeroButton->setEnabled(false);
    secondRow->addWidget(m_pStructureToZeroButton);

    for (int type = 1; type <= 10; ++type) {
        const SStructureType& row = kStructureTypes[type - 1];
        auto* button = new QPushButton(m_pStructureGroupBox);
        button->setIcon(QIcon::fromTheme(row.icon));
        button->setToolTip(tooltip(row.tip));
        button->setFixedHeight(veryLarge ? 32 : 22);
        button->setCheckable(true);
        (type <= 5 ? firstRow : secondRow)->addWidget(button);
        // The array index must equal the type number, because SetStructureTyp, GetStructureTyp and
        // structureTypButtonClicked all translate between button and type by index.
        m_pStructureTypButtons[type] = button;
    }

    m_pStructureShowDetectionButton =
        iconButton("StructureShowDetection", QT_TR_NOOP("tooltip Struktur anzeigen"), veryLarge ? 28 : 22);
    // The checked state itself is the show flag: handStructureOn reads it from the button, and no
    // separate member holds it here.
    m_pStructureShowDetectionButton->setCheckable(true);
    m_pStructureShowDetectionButton->setEnabled(false);
    firstRow->addWidget(m_pStructureShowDetectionButton);

    m_pStructureToFullButton = iconButton("StrukturSetValue", QT_TR_NOOP("tooltip Struktur Typ Full"), veryLarge ? 24 : 18);
    m_pStructureToFullButton->setEnabled(false);
    secondRow->addWidget(m_pStructureToFullButton);
    layout->addLayout(secondRow);

    // Makes a thin line that stays hidden until SetStructureTyp shows a type. Being appended to
    // the layout at once, its place depends on when the helper is called.
    auto separator = [&]() {
        auto* line = new QWidget(m_pStructureGroupBox);
        line->setFixedHeight(2);
        line->setStyleSheet(ExpandStyleTokens("border: 1px solid #STYLE_BORDERCOLOR+1;"));
        line->hide();
        layout->addWidget(line);
        return line;
    };
    // Shared setup for the category sliders and the smoothing slider. Each starts hidden and at
    // full value; the smoothing slider replaces that value afterwards.
    auto slider = [&](const QString& title, const QString& groove, const char* tip) {
        auto* control = new HDRSlider(m_pStructureGroupBox, title, tr("0%"), tr("100%"), "%", 0, 100, 10, 1, false,
                                      groove, false, 1);
        control->setToolTip(tooltip(tip));
        control->setRelativeValue(1.0f);
        control->setKeyInterval(400.0);
        control->hide();
        layout->addWidget(control);
        return control;
    };
    m_pStructureSeparators[0] = separator();
    // The loop variable is a reference to the pointer, so the assignment fills the member array.
    // Title and groove are placeholders until SetStructureTyp writes those of the chosen type.
    for (HDRSlider*& category : m_pStructureValueSliders)
        category = slider(" ", "stop:0 #3f3f3f, stop:1 #bfbfbf", QT_TR_NOOP("tooltip Struktur Slider"));
    m_pStructureSeparators[1] = separator();
    m_pStructureSmoothSlider =
        slider(tr("Glättung"),
               "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, "
               "stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, "
               "stop:1 #3f3f3f",
               QT_TR_NOOP("tooltip Struktur Glättung Slider"));
    // Replaces the full value the helper set. The default is set to the same 0.25, so the starting
    // position and the slider's own default agree.
    m_pStructureSmoothSlider->setRelativeValue(0.25f);
    m_pStructureSmoothSlider->setRelativeDefaultValue(0.25f);

    // Connected to clicked, which QPushButton emits for user clicks but not for setChecked.
    // SetStructureTyp can therefore change the checks without re-entering the slot.
    for (QPushButton* button : m_pStructureTypButtons)
        connect(button, &QPushButton::clicked, this, &D::structureTypButtonClicked);
    // Goes to the same slot as the type buttons; the slot recognises it by finding no type button
    // that matches the sender.
    connect(m_pStructureShowDetectionButton, &QPushButton::clicked, this, &D::structureTypButtonClicked);
    connect(m_pStructureToZeroButton, &QPushButton::clicked, this, &D::structureTypToZeroButtonClicked);
    connect(m_pStructureToFullButton, &QPushButton::clicked, this, &D::structureTypToFullButtonClicked);
    // The four category sliders and the smoothing slider share one slot, which does not ask which
    // of them moved.
    for (HDRSlider* category : m_pStructureValueSliders)
        connect(category, &HDRSlider::valueUpdated, this, &D::structureSliderChanged);
    connect(m_pStructureSmoothSlider, &HDRSlider::valueUpdated, this, &D::structureSliderChanged);
    m_pStructureGroupBox->hide();
}

// Brings buttons, visibility, titles, grooves and colours in line with a type. It neither sets
// slider values nor hands anything to the chains; the caller does both.
void HDRPostProcessingDockWidget::SetStructureTyp(int type)
{
    // The buttons are in no exclusive group here, so exclusivity comes from unchecking them all
    // and then checking one. This also restores the check on the active type's button, which a
    // second click on it has just removed.
    for (QPushButton* button : m_pStructureTypButtons)
        button->setChecked(false);
    if (type == 0) {
        // Must be cleared along with the type, because the button becomes disabled and the user
        // could not switch the show flag off afterwards.
        m_pStructureShowDetectionButton->setChecked(false);
        for (QPushButton* button : {m_pStructureShowDetectionButton, m_pStructureToZeroButton, m_pStructureToFullButton})
            button->setEnabled(false);
        m_pStructureTypButtons[0]->setChecked(true);
        for (QWidget* separator : m_pStructureSeparators)
            separator->hide();
        m_pStructureSmoothSlider->hide();
        // Type 0 has no table row to read from, so titles and colours get neutral values here. The
        // slider values are left alone.
        for (int category = 0; category < 4; ++category) {
            m_pStructureValueSliders[category]->hide();
            m_pStructureValueSliders[category]->setTitle(tr("leer"));
            // An empty gradient leaves the groove as it is.
            m_pStructureValueSliders[category]->setGrooveGradient(QString());
            m_uiStructureColors[category] = 0xFFFFFF;
        }
        return;
    }
    // Protects the table and button lookups below: type 11, for example, would read
    // kStructureTypes[10], one past the last row.
    if (type < 1 || type > 10)
        return;
    for (QPushButton* button : {m_pStructureShowDetectionButton, m_pStructureToZeroButton, m_pStructureToFullButton})
        button->setEnabled(true);
    m_pStructureTypButtons[type]->setChecked(true);
    for (QWidget* separator : m_pStructureSeparators)
        separator->show();
    m_pStructureSmoothSlider->show();
    const SStructureType& row = kStructureTypes[type - 1];
    for (int category = 0; category < 4; ++category) {
        HDRSlider* slider = m_pStructureValueSliders[category];
        // The first three sliders show for each type, the fourth only for types 1 to 7. Type 8
        // therefore shows three sliders and type 7 four.
        slider->setVisible(category < 3 || type <= 7);
        // Finds the translation because the table marked the text under this class's name, the
        // context that tr() uses here.
        slider->setTitle(tr(row.categories[category].title));
        slider->setGrooveGradient(structureGroove(row.categories[category].groove));
        m_uiStructureColors[category] = row.categories[category].colour;
    }
}

// Derives the type from the button checks. If two are checked the higher index wins, which happens
// briefly during a click: with 3 active and 7 clicked it returns 7, with 7 active and 3 clicked it
// also returns 7. With none checked it returns 0.
int HDRPostProcessingDockWidget::GetStructureTyp() const
{
    int type = 0;
    for (int index = 0; index < 11; ++index)
        if (m_pStructureTypButtons[index]->isChecked())
            type = index;
    return type;
}

// Loads the five relative values from outside, smoothing first and then the categories in order.
// It does not write m_afStructureRecover and does not recompute, so a caller that wants the new
// values applied must see to that itself.
void HDRPostProcessingDockWidget::SetStructureValues(float smooth, float value1, float value2, float value3,
                                                     float value4)
{
    const std::pair<HDRSlider*, float> values[] = {{m_pStructureSmoothSlider, smooth},
                                                   {m_pStructureValueSliders[0], value1},
                                                   {m_pStructureValueSliders[1], value2},
                                                   {m_pStructureValueSliders[2], value3},
                                                   {m_pStructureValueSliders[3], value4}};
    for (const auto& [slider, value] : values) {
        // Lives for one pass of the loop and then restores the slider's earlier signal state.
        // Without it, a valueUpdated from the first slider would run structureSliderChanged while
        // the other four still held old values.
        const QSignalBlocker blocker(slider);
        slider->setRelativeValue(value);
    }
}

namespace {

// Hands the dock's structure record (type, smoothing, the four category
// values, the show flag, the four colours) to every preset chain, then has
// the current chain recomputed; with refresh the preset previews wait before
// and are refreshed after.
void handStructureOn(HDRPostProcessingDockWidget& dock, int type, bool refresh)
{
    // A reference to an array of exactly four pointers, so the fixed indices below match the
    // declared size.
    HDRSlider* const(&values)[4] = dock.m_pStructureValueSliders;
    if (g_pPresetsDockWidget)
        g_pPresetsDockWidget->setStructure(type, dock.m_pStructureSmoothSlider->getRelativeValue(),
                                           values[0]->getRelativeValue(), values[1]->getRelativeValue(),
                                           values[2]->getRelativeValue(), values[3]->getRelativeValue(),
                                           dock.m_pStructureShowDetectionButton->isChecked(),
                                           dock.m_uiStructureColors[0], dock.m_uiStructureColors[1],
                                           dock.m_uiStructureColors[2], dock.m_uiStructureColors[3]);
    if (refresh && g_pPresetsDockWidget)
        g_pPresetsDockWidget->waitForPreviewCreation();
    // Runs even when there is no presets dock, so the current chain is still recomputed. It comes
    // after setStructure so that the new record is in place first.
    dock.ForcePostProcessingUpdate(true, true);
    if (refresh && g_pPresetsDockWidget)
        g_pPresetsDockWidget->updateAllPreviews(true);
}

// Sets all four category values; false, with nothing changed, when none of
// them would move.
bool setAllStructureValues(HDRSlider* const (&values)[4], float value)
{
    bool unchanged = true;
    // Going up, a slider at or above the target counts as done. Going to zero needs an exact
    // match, because every slider is at or above 0: with values 0.4, 0, 0, 0 the first test would
    // wrongly find nothing to do.
    for (HDRSlider* slider : values)
        unchanged = unchanged && (value > 0.0f ? slider->getRelativeValue() >= value : slider->getRelativeValue() == value);
    if (unchanged)
        return false;
    // One slider out of place is enough to set all four, including a hidden fourth. Signals are
    // not blocked here, so a valueUpdated from a slider runs structureSliderChanged.
    for (HDRSlider* slider : values)
        slider->setRelativeValue(value);
    return true;
}

}  // namespace

// Handles the eleven type buttons and the show button. For a type button it stores the slider
// values under the type being left, loads those remembered for the clicked one and switches the
// panel; for the show button it only hands the record on again.
void HDRPostProcessingDockWidget::structureTypButtonClicked()
{
    // Taken first, since sender() is only meaningful while the slot is running from the signal.
    QObject* origin = sender();
    const int current = GetStructureTyp();
    int clickedType = -1;
    int left = -1;
    // Qt has already toggled the clicked button by now, so the old and the new type can both be
    // checked. Skipping the clicked one finds the type being left: with 3 active and 7 clicked,
    // left becomes 3 and clickedType 7.
    for (int index = 0; index < 11; ++index) {
        if (m_pStructureTypButtons[index] == origin)
            clickedType = index;
        else if (m_pStructureTypButtons[index]->isChecked())
            left = index;
    }
    // No other button was checked, as after a click on the active type. The fallback is at least
    // 0, so it is a valid index for the store below, which -1 would not be.
    if (left < 0)
        left = current;

    // Stays at the current type for the show button, where clickedType remains -1 and neither
    // values nor type change.
    int handed = current;
    if (clickedType >= 0) {
        // Storing must come before loading: the next loop overwrites the sliders, and the values
        // of the type being left would be lost.
        for (int category = 0; category < 4; ++category)
            m_afStructureRecover[left][category] = m_pStructureValueSliders[category]->getRelativeValue();
        for (int category = 0; category < 4; ++category)
            m_pStructureValueSliders[category]->setRelativeValue(m_afStructureRecover[clickedType][category]);
        // Must precede the handover, which reads the colours this call sets. Choosing type 0 also
        // unchecks the show button here, so the previews are refreshed in that case.
        SetStructureTyp(clickedType);
        handed = clickedType;
    }
    // Showing the detection leaves the previews alone.
    handStructureOn(*this, handed, !m_pStructureShowDetectionButton->isChecked());
}

// Runs for a change of any of the five sliders and hands the whole record on, refreshing the
// previews even while the detection is shown.
void HDRPostProcessingDockWidget::structureSliderChanged()
{
    const int type = GetStructureTyp();
    // Rewrites all four values, since the slot does not know which slider moved. Smoothing is not
    // stored per type, so it carries over when the type changes.
    for (int category = 0; category < 4; ++category)
        m_afStructureRecover[type][category] = m_pStructureValueSliders[category]->getRelativeValue();
    handStructureOn(*this, type, true);
}

void HDRPostProcessingDockWidget::structureTypToZeroButtonClicked()
{
    // With the four values already at zero nothing is handed on, which spares the chain and the
    // previews a recomputation without effect.
    if (setAllStructureValues(m_pStructureValueSliders, 0.0f))
        handStructureOn(*this, GetStructureTyp(), true);
}

void HDRPostProcessingDockWidget::structureTypToFullButtonClicked()
{
    // Works like the zero button with 1.0 as target: values 1, 1, 0.5, 1 are raised and handed on,
    // while four full sliders end the click here.
    if (setAllStructureValues(m_pStructureValueSliders, 1.0f))
        handStructureOn(*this, GetStructureTyp(), true);
}
