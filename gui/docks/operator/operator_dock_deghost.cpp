// The fusion dock's deghost group: the twin of the RAW import dialog's six
// controls. Every change is copied into the dialog first, so that the two
// sets never drift apart.

#include "gui/docks/operator/operator_dock.h"

#include "engine/settings.h"
#include "gui/options/options_window.h"
#include "gui/raw/raw_development_window.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/screen_scaling.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>


// Builds the deghost controls and carries their values to and from the RAW import dialog. On a
// user's change the slots collect the six values with DeGhostValues, hand them to the dialog and
// then have the result recomputed, through the dock host or, for the blend slider, if need be by
// operatorUpdatedForced. In the other direction SetDeGhostValuesFromRAWDevelopment takes the
// dialog's values over with signals blocked, so they do not travel back. Dialog and host are
// looked up at each use and may be null, in which case that step is left out.
void HDROperatorDockWidget::buildDeGhostGroup()
{
    const bool tall = MP_UI_GetScreenWidth() >= 3840;
    // The group's own check mark is the switch for deghosting. Qt checks a group box by default
    // once it is checkable, and disables its children while it is unchecked.
    m_pDeGhostGroupBox->setCheckable(true);
    m_pDeGhostGroupBox->setToolTip(tooltip("RAW DeGhost Groupbox"));
    // Qt emits clicked for user actions but not for setChecked(), so the slot can take a click
    // back without being called again.
    connect(m_pDeGhostGroupBox, &QGroupBox::clicked, this, &HDROperatorDockWidget::deGhostGroupBoxClicked);
    auto* layout = new QVBoxLayout(m_pDeGhostGroupBox);
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* localRow = new QHBoxLayout();
    m_pDeGhostLocalCheckBox = new QCheckBox(tr("use local MTB"), m_pDeGhostGroupBox);
    m_pDeGhostLocalCheckBox->setToolTip(tooltip("tooltip use local MTB"));
    connect(m_pDeGhostLocalCheckBox, &QCheckBox::clicked, this, &HDROperatorDockWidget::deGhostLocalCheckBoxClicked);
    m_pDeGhostLocalComboBox = new GUI::CComboBox(m_pDeGhostGroupBox, true);
    // The index of the entry, not its text, is handed on as iLocalMethod, so the order of these
    // entries carries meaning.
    for (const char* method : {QT_TR_NOOP("Landschaft/Himmel"), QT_TR_NOOP("Straßen/Gebäude"),
                               QT_TR_NOOP("Menschen/Tiere"), QT_TR_NOOP("Sportwagen/Feuer")})
        m_pDeGhostLocalComboBox->addItem(tr(method), QVariant());
    m_pDeGhostLocalComboBox->setMaxVisibleItems(4);
    // Preselects "Menschen/Tiere", before the connection below, so the slot does not run while the
    // group is still being built.
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    m_pDeGhostLocalComboBox->setEnabled(false);
    m_pDeGhostLocalComboBox->setFixedSize(ScreenSizeStep() / 2 + 130, tall ? 32 : 24);
    m_pDeGhostLocalComboBox->setToolTip(tooltip("LocalMTB Method"));
    connect(m_pDeGhostLocalComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::deGhostLocalComboBoxIndexChanged);
    localRow->addWidget(m_pDeGhostLocalCheckBox);
    localRow->addWidget(m_pDeGhostLocalComboBox, 0, Qt::AlignRight);
    layout->addLayout(localRow);

    m_pDeGhostBlendSlider = new HDRSlider(m_pDeGhostGroupBox, tr("Intensität"), tr("schwach"), tr("stark"), "%", 0,
                                          200, 5, 1, false, "stop:0 #3f3f3f, stop:1 #bfbfbf", false, 1);
    m_pDeGhostBlendSlider->setToolTip(tooltip("RAW DeGhost Slider Intensität"));
    m_pDeGhostBlendSlider->setRelativeDefaultValue(0.5f);
    connect(m_pDeGhostBlendSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::deGhostBlendSliderValueChanged);
    layout->addWidget(m_pDeGhostBlendSlider);

    m_pDeGhostSlider = new HDRSlider(
        m_pDeGhostGroupBox, tr("Schärfe"), tr("weich"), tr("scharf"), "%", 1, 100, 5, 1, false,
        "stop:0 #3f3f3f, stop:0.17 #ffffff, stop:0.32 #3f3f3f, stop:0.44 #ffffff, stop:0.55 #3f3f3f, stop:0.65 "
        "#ffffff, stop:0.74 #3f3f3f, stop:0.82 #ffffff, stop:0.89 #3f3f3f, stop:0.95 #ffffff, stop:1.00 #3f3f3f",
        false, 1);
    m_pDeGhostSlider->setToolTip(tooltip("RAW DeGhost Slider Schärfe"));
    m_pDeGhostSlider->setRelativeDefaultValue(0.5f);
    // Comes before the connection, so moving to the default starts no recalculation.
    m_pDeGhostSlider->resetToDefault();
    connect(m_pDeGhostSlider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::deGhostSliderValueChanged);
    layout->addWidget(m_pDeGhostSlider);

    m_pDeGhostPanoramaCheckBox = new QCheckBox(tr("panorama checkbox"), m_pDeGhostGroupBox);
    m_pDeGhostPanoramaCheckBox->setToolTip(tooltip("tooltip panorama checkbox"));
    connect(m_pDeGhostPanoramaCheckBox, &QCheckBox::clicked, this,
            &HDROperatorDockWidget::deGhostPanoramaCheckBoxClicked);
    layout->addWidget(m_pDeGhostPanoramaCheckBox);

    // The children are hidden one by one as well, so showing the group alone would not bring them
    // back. While the group is hidden, deGhostGroupBoxClicked asks no question and starts no
    // recalculation.
    for (QWidget* widget : std::initializer_list<QWidget*>{m_pDeGhostGroupBox, m_pDeGhostLocalCheckBox,
                                                           m_pDeGhostLocalComboBox, m_pDeGhostBlendSlider,
                                                           m_pDeGhostSlider, m_pDeGhostPanoramaCheckBox})
        widget->hide();
}

SRawDeGhostValues HDROperatorDockWidget::DeGhostValues() const
{
    SRawDeGhostValues values;
    values.bDeGhost = m_pDeGhostGroupBox->isChecked();
    values.bLocal = m_pDeGhostLocalCheckBox->isChecked();
    // The index is -1 when the combo box has no current entry.
    values.iLocalMethod = m_pDeGhostLocalComboBox->currentIndex();
    values.fBlend = m_pDeGhostBlendSlider->getRelativeValue();
    values.fStrength = m_pDeGhostSlider->getRelativeValue();
    values.bPanorama = m_pDeGhostPanoramaCheckBox->isChecked();
    return values;
}

void HDROperatorDockWidget::copyDeGhostValuesToRAWDevelopment()
{
    if (HDRRAWDevelopmentWindow* raw = HDRRAWDevelopmentWindow::Instance())
        raw->SetDeGhostValuesFromOperatorDock(DeGhostValues());
}

void HDROperatorDockWidget::UpdateDeGhostLocalComboState()
{
    // The method counts only with deghosting and local alignment both on. Disabling leaves the
    // index alone, so the choice is still there when the box is enabled again.
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostGroupBox->isChecked() && m_pDeGhostLocalCheckBox->isChecked());
}

void HDROperatorDockWidget::SetDeGhostValuesFromRAWDevelopment()
{
    HDRRAWDevelopmentWindow* raw = HDRRAWDevelopmentWindow::Instance();
    if (!raw)
        return;
    // A complete copy is taken before the first control changes, so the source cannot shift during
    // the transfer.
    const SRawDeGhostValues values = raw->DeGhostValues();
    {
        // The combo box also signals changes made by code. Unblocked, its slot would run when the
        // sliders still hold their old values, send that mixture back to the dialog and start a
        // recalculation.
        const QSignalBlocker local(m_pDeGhostLocalCheckBox);
        const QSignalBlocker combo(m_pDeGhostLocalComboBox);
        const QSignalBlocker blend(m_pDeGhostBlendSlider);
        const QSignalBlocker strength(m_pDeGhostSlider);
        const QSignalBlocker panorama(m_pDeGhostPanoramaCheckBox);
        // Needs no blocker, because only clicked is connected and setChecked() does not emit it.
        m_pDeGhostGroupBox->setChecked(values.bDeGhost);
        m_pDeGhostLocalCheckBox->setChecked(values.bLocal);
        m_pDeGhostLocalComboBox->setCurrentIndex(values.iLocalMethod);
        m_pDeGhostBlendSlider->setRelativeValue(values.fBlend);
        m_pDeGhostSlider->setRelativeValue(values.fStrength);
        m_pDeGhostPanoramaCheckBox->setChecked(values.bPanorama);
        // The blocked slots could not do this, so the combo box's enabled state is brought in line
        // by hand.
        UpdateDeGhostLocalComboState();
    }
}

bool HDROperatorDockWidget::askDeGhostQuestion(const QString& title, const QString& text)
{
    const HDROptionsWindow* options = GetDockHost() ? GetDockHost()->GetOptionsWindow() : nullptr;
    // The question is put only if the options window exists and its check box is ticked. In every
    // other case the answer counts as yes and the caller goes straight on.
    if (!options || !options->m_pAutoSafeBoxCheckBox || !options->m_pAutoSafeBoxCheckBox->isChecked())
        return true;
    HDRMessageBox box(this, QMessageBox::Question, title, text, tr("Ja"), tr("Nein"));
    box.setStyleSheet(GUI::BoxButtonStyleSheet(GUI::EBoxKind::eTWO_BUTTONS));
    // Runs its own event loop, so the caller waits here until the box is closed.
    box.exec();
    return box.isYes();
}

void HDROperatorDockWidget::deGhostGroupBoxClicked()
{
    copyDeGhostValuesToRAWDevelopment();
    UpdateDeGhostLocalComboState();
    // isVisible() is also false while a parent is hidden. The dialog has the new state by then,
    // but no question is asked and the host is not called.
    if (!m_pDeGhostGroupBox->isVisible())
        return;
    // Qt toggles the box before it emits clicked, so this is the state the user has just asked
    // for.
    const bool on = m_pDeGhostGroupBox->isChecked();
    const bool yes =
        on ? askDeGhostQuestion(tr("automatische Geisterbildkorrektur aktivieren?"),
                                tr("Sollen die aktuellen Gewichte wirklich gelöscht und die automatische "
                                   "Geisterbildkorrektur aktiviert werden?"))
           : askDeGhostQuestion(tr("automatische Geisterbildkorrektur deaktivieren?"),
                                tr("Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur "
                                   "deaktiviert werden?"));
    if (!yes) {
        // Returns to the state before the click: a declined activation has on = true and unchecks
        // the box.
        m_pDeGhostGroupBox->setChecked(!on);
        UpdateDeGhostLocalComboState();
        // The dialog took the declined state above; give it the kept one, or
        // its next hand-back would switch deghosting against the answer.
        copyDeGhostValuesToRAWDevelopment();
        return;
    }
    // Reached only after a yes. Switching on has the host update the deghosting, switching off has
    // it clear it.
    if (IDockHost* host = GetDockHost()) {
        if (on)
            host->UpdateDeGhosting(true);
        else
            host->ClearDeGhosting(true);
    }
}

// Recomputes without asking, unlike the group's switch.
void HDROperatorDockWidget::deGhostLocalCheckBoxClicked()
{
    copyDeGhostValuesToRAWDevelopment();
    UpdateDeGhostLocalComboState();
    if (IDockHost* host = GetDockHost())
        host->UpdateDeGhosting(true);
}

// The index is not used, since DeGhostValues reads the combo box itself. That lets the panorama
// and strength slots below reuse this one with an arbitrary 0.
void HDROperatorDockWidget::deGhostLocalComboBoxIndexChanged(int)
{
    copyDeGhostValuesToRAWDevelopment();
    if (IDockHost* host = GetDockHost())
        host->UpdateDeGhosting(true);
}

void HDROperatorDockWidget::deGhostPanoramaCheckBoxClicked() { deGhostLocalComboBoxIndexChanged(0); }

void HDROperatorDockWidget::deGhostSliderValueChanged() { deGhostLocalComboBoxIndexChanged(0); }

void HDROperatorDockWidget::deGhostBlendSliderValueChanged()
{
    copyDeGhostValuesToRAWDevelopment();
    IDockHost* host = GetDockHost();
    // The host gets the first chance to recalculate for the blend. If there is none, or it returns
    // false, the forced signal asks the window instead.
    if (!host || !host->RecalcForDeGhostBlend())
        emit operatorUpdatedForced();
}

void HDROperatorDockWidget::deghostOptimizeButtonClicked() {}
