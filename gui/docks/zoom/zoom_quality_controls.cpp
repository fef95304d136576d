// Least form of the zoom panel's quality sections: the visible rows (quality
// heading with its default button and level combo, the photographic preset
// row) and the hidden members the size state rules touch. The values the
// entries write into the expert rows, and those rows, come with the quality
// sections themselves, which replace this file.

#include "gui/docks/post_processing_dock.h"

#include "engine/settings.h"
#include "gui/docks/clickable_label.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/line.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Checkable, so the button itself stores whether its section is open. It starts unchecked with
// "+", and the two plus-button handlers below derive the text from that check state.
QPushButton* createPlusButton(QWidget* parent)
{
    auto* button = new QPushButton("+", parent);
    button->setFixedSize(20, 20);
    button->setFlat(true);
    button->setCheckable(true);
    return button;
}

}  // namespace

// Fills the combos first and connects them last. Adding the first entry to an empty combo, or
// calling setCurrentIndex, emits currentIndexChanged, so an earlier connect would run
// SetSRDefaultButtonState while some of the section's members are not yet created.
void HDRPostProcessingDockWidget::InitializeQualityControls(QVBoxLayout* layout)
{
    const int screenWidth = MP_UI_GetScreenWidth();
    const int tall = screenWidth >= 3840 ? 32 : 24;
    using D = HDRPostProcessingDockWidget;

    layout->addSpacing(15);
    layout->addWidget(new GUI::CLine(this));
    auto* headRow = new QHBoxLayout();
    m_pSRDefaultButton = new QPushButton(this);
    m_pSRDefaultButton->setFixedSize(24, screenWidth >= 3840 ? 28 : 24);
    m_pSRDefaultButton->setFlat(true);
    m_pSRDefaultButton->setIcon(QIcon::fromTheme("SR_Defaults"));
    m_pSRDefaultButton->setToolTip(tooltip("Tooltip SR Default Button"));
    m_pSRDefaultButton->setEnabled(false);
    connect(m_pSRDefaultButton, &QPushButton::clicked, this, &D::SRDefaultButtonClicked);
    auto* heading = new _QLabel(this);
    heading->setText(tr("SR Qualität"));
    heading->setStyleSheet("font: 20px;");
    headRow->addWidget(m_pSRDefaultButton);
    headRow->addWidget(heading);
    layout->addLayout(headRow);

    m_pSRPresetComboBox = new GUI::CComboBox(this, false);
    m_pSRPresetComboBox->setFixedHeight(tall);
    // The entry data, not the index, carries the level: -1 stands for "User". The separator takes
    // index 1, so the levels 1, 2, 4 and 5 sit at indices 2 to 5.
    m_pSRPresetComboBox->addItem(tr("SR Qualitylevel User"), -1);
    m_pSRPresetComboBox->insertSeparator(1);
    const std::pair<const char*, int> levels[] = {
        {"SR Qualitylevel 0", 1}, {"SR Qualitylevel 0b", 2}, {"SR Qualitylevel 2", 4}, {"SR Qualitylevel 3", 5}};
    // The number shown is a running count and differs from the level stored: the third entry reads
    // " 3 - " but holds level 4, since level 3 is not offered.
    int number = 1;
    for (const auto& [key, level] : levels)
        m_pSRPresetComboBox->addItem(QString::asprintf(" %d - ", number++) + tr(key), level);
    layout->addWidget(m_pSRPresetComboBox);

    // Hidden advanced section.
    m_pSRAdvancedPlusButton = createPlusButton(this);
    // The hidden widgets are not added to the layout; the parent passed to the constructor is what
    // owns them. They still have to exist, because the handlers below dereference them.
    m_pSRAdvancedPlusButton->hide();
    m_pSRAdvancedComboBox = new GUI::CComboBox(this, false);
    for (const char* key : {"SR advancedpreset Benutzer", "SR advancedpreset natürlich",
                            "SR advancedpreset scharfe Kanten", "SR advancedpreset high defintion"})
        m_pSRAdvancedComboBox->addItem(tr(key));
    // These entries carry no data, so the index alone tells them apart. Index 1 is "natürlich",
    // while the default button selects index 2, "scharfe Kanten".
    m_pSRAdvancedComboBox->setCurrentIndex(1);
    m_pSRAdvancedComboBox->hide();
    m_pSRContourSlider = new HDRSlider(this, tr("SR Konturen"), tr("natürlich"), tr("scharf"), " ", 1, 3, false);
    m_pSRPrecisionSlider = new HDRSlider(this, tr("SR Präzision"), tr("-"), tr("+"), "%", 50, 150, false);
    m_pSRDenoiseSlider = new HDRSlider(this, tr("SR Glättung"), tr("-"), tr("+"), "%", 0, 100, false);
    for (HDRSlider* slider : {m_pSRContourSlider, m_pSRPrecisionSlider, m_pSRDenoiseSlider})
        slider->hide();
    m_pSRPatchMethodPlusButton = createPlusButton(this);
    m_pSRPatchMethodPlusButton->hide();
    layout->addSpacing(15);
    layout->addWidget(new GUI::CLine(this));

    auto* fotoRow = new QHBoxLayout();
    m_pSRFotoSettingsPlusButton = createPlusButton(this);
    auto* fotoCaption = new _QLabel(this);
    fotoCaption->setText(tr("SR Photographic settings"));
    fotoRow->addWidget(m_pSRFotoSettingsPlusButton);
    fotoRow->addWidget(fotoCaption);
    layout->addLayout(fotoRow);
    m_pSRFotoSettingsComboBox = new GUI::CComboBox(this, false);
    m_pSRFotoSettingsComboBox->setFixedHeight(tall);
    // A null key marks a separator, which takes up an index of its own. Index and preset value
    // agree from 2 to 6 and then part: index 8 holds preset 11 and index 12 holds preset 15. Code
    // that needs the preset must therefore read the entry's data, not its index.
    const std::pair<const char*, int> fotoPresets[] = {
        {"SR fotopreset Benutzer", 0},
        {nullptr, 0},
        {"SR fotopreset Original", 2},
        {"SR fotopreset Naturlich", 3},
        {"SR fotopreset Konturen", 4},
        {"SR fotopreset Schärfen", 5},
        {"SR fotopreset Kristallklar", 6},
        {nullptr, 0},
        {"SR fotopreset geringe Jpg-Artefakte", 11},
        {"SR fotopreset mittlere Jpg-Artefakte", 12},
        {"SR fotopreset starke Jpg-Artefakte", 13},
        {nullptr, 0},
        {"SR fotopreset geringe Jpg-Artefakte - hohe Schärfe", 15},
        {"SR fotopreset mittlere Jpg-Artefakte - hohe Schärfe", 16},
        {"SR fotopreset starke Jpg-Artefakte - hohe Schärfe", 17},
    };
    for (const auto& [key, preset] : fotoPresets) {
        if (key)
            m_pSRFotoSettingsComboBox->addItem(tr(key), preset);
        else
            m_pSRFotoSettingsComboBox->insertSeparator(m_pSRFotoSettingsComboBox->count());
    }
    layout->addWidget(m_pSRFotoSettingsComboBox);

    connect(m_pSRPresetComboBox, &QComboBox::currentIndexChanged, this, &D::SetSRDefaultButtonState);
    connect(m_pSRAdvancedComboBox, &QComboBox::currentIndexChanged, this, &D::SetSRDefaultButtonState);
    connect(m_pSRFotoSettingsComboBox, &QComboBox::currentIndexChanged, this, &D::SetSRDefaultButtonState);
    // Both plus buttons share one handler, since it refreshes both texts. The clicked signal comes
    // after the check state has flipped, so the handler reads the new state.
    connect(m_pSRAdvancedPlusButton, &QPushButton::clicked, this, &D::SetSRPatchMethodPlusButtonState);
    connect(m_pSRPatchMethodPlusButton, &QPushButton::clicked, this, &D::SetSRPatchMethodPlusButtonState);
    connect(m_pSRFotoSettingsPlusButton, &QPushButton::clicked, this, &D::SetSRFotoSettingsPlusButtonState);
}

// Works from the check states and not from the sender, so it can be called at any time and gives
// the same texts when repeated.
void HDRPostProcessingDockWidget::SetSRPatchMethodPlusButtonState()
{
    m_pSRAdvancedPlusButton->setText(m_pSRAdvancedPlusButton->isChecked() ? "-" : "+");
    m_pSRPatchMethodPlusButton->setText(m_pSRPatchMethodPlusButton->isChecked() ? "-" : "+");
}

void HDRPostProcessingDockWidget::SetSRFotoSettingsPlusButtonState()
{
    m_pSRFotoSettingsPlusButton->setText(m_pSRFotoSettingsPlusButton->isChecked() ? "-" : "+");
}

// Puts the combos on level 5, "scharfe Kanten" and "Naturlich", then closes open sections. The
// detour over index 0 makes currentIndexChanged fire even when the wanted entry is already
// selected; the level combo takes no detour and stays silent if it is on index 5 already.
void HDRPostProcessingDockWidget::SRDefaultButtonClicked()
{
    m_pSRPresetComboBox->setCurrentIndex(5);
    m_pSRAdvancedComboBox->setCurrentIndex(0);
    m_pSRAdvancedComboBox->setCurrentIndex(2);
    m_pSRFotoSettingsComboBox->setCurrentIndex(0);
    m_pSRFotoSettingsComboBox->setCurrentIndex(3);
    // Uses click() because it unchecks the button and also emits clicked, which runs the handler
    // that restores "+". With setChecked(false) the text would stay "-".
    for (QPushButton* expander : {m_pSRPatchMethodPlusButton, m_pSRAdvancedPlusButton, m_pSRFotoSettingsPlusButton})
        if (expander->isChecked())
            expander->click();
    SetSRDefaultButtonState();
}
