/*
 * Builds the control box of one exposure and turns user actions on it into signals. SetExposure
 * copies an exposure's state into the widgets and keeps its pointer; later clicks and slider moves
 * reach the slots, which emit signals carrying that pointer. Moving the image up or down differs,
 * as it swaps exposures directly in g_pExposureSeries. Some slots first clear the exposure dock's
 * display state through the host. The global series also supplies the count of active exposures
 * that stops the last active image from being switched off or deleted.
 */
#include "gui/docks/exposure/exposure_group_box.h"

#include "gui/docks/exposure/exposure_dock.h"
#include "gui/docks/exposure/exposure_label.h"
#include "gui/mainwindow/style_tokens.h"
#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/screen_scaling.h"
#include "gui/widgets/text_helpers.h"
#include "model/exposure.h"
#include "model/exposure_series.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Steps of 150 and above get the larger top margin, delete button and message box buttons; every
// smaller step shares one set of sizes.
bool isLargestScreen() { return ScreenSizeStep() >= 150; }

}  // namespace

HDRExposureGroupBox::HDRExposureGroupBox(QWidget* parent) : QGroupBox(parent)
{
    connect(this, &QGroupBox::clicked, this, &HDRExposureGroupBox::activateClicked);
    // At step 100 the limit is 360 pixels. Two thumbnails of 154, the gap of 2 and the side
    // margins of 4 each need 318 of them.
    setMaximumWidth(ScreenSizeStep() + 260);

    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->setContentsMargins(4, isLargestScreen() ? 10 : 5, 4, 5);
    layout->setSpacing(5);

    auto* thumbnailRow = new QHBoxLayout();
    thumbnailRow->setContentsMargins(0, 1, 0, 1);
    thumbnailRow->setSpacing(2);
    m_pImageLabel = new HDRExposureLabel(this);
    m_pImageLabel->setToolTip(GUI::HeadlineToolTip(tr("tooltip Belichtungsreihenbild")));
    m_pWeightMapLabel = new HDRExposureLabel(this);
    m_pWeightMapLabel->setToolTip(GUI::HeadlineToolTip(tr("tooltip Gewichtungsbild")));
    connect(m_pImageLabel, &HDRExposureLabel::clicked, this, &HDRExposureGroupBox::labelClicked);
    connect(m_pWeightMapLabel, &HDRExposureLabel::clicked, this, &HDRExposureGroupBox::labelClicked);
    thumbnailRow->addWidget(m_pImageLabel);
    thumbnailRow->addWidget(m_pWeightMapLabel);
    layout->addLayout(thumbnailRow);

    auto* markRow = new QHBoxLayout();
    markRow->setContentsMargins(0, 0, 0, 0);
    m_pMasterLabel = new QLabel(tr("Master"), this);
    m_pMasterLabel->hide();
    m_pSyntheticCheckBox = new QCheckBox(tr("Synthetisch"), this);
    m_pSyntheticCheckBox->setToolTip(GUI::HeadlineToolTip(tr("tooltip Synthetisch checkbox")));
    connect(m_pSyntheticCheckBox, &QCheckBox::clicked, this, &HDRExposureGroupBox::syntheticClicked);
    m_pDeleteButton = new QPushButton(this);
    m_pDeleteButton->setIcon(QIcon::fromTheme("ExposureDelete"));
    const int buttonSize = isLargestScreen() ? 24 : 18;
    m_pDeleteButton->setMaximumSize(buttonSize, buttonSize);
    m_pDeleteButton->setToolTip(GUI::HeadlineToolTip(tr("Bild entfernen")));
    connect(m_pDeleteButton, &QPushButton::clicked, this, &HDRExposureGroupBox::deleteClicked);
    markRow->addWidget(m_pMasterLabel);
    markRow->addWidget(m_pSyntheticCheckBox);
    markRow->addWidget(m_pDeleteButton, 0, Qt::AlignRight);
    layout->addLayout(markRow);

    m_pWeightSlider = new HDRSlider(this, tr("Globales Gewicht"), tr("schwach"), tr("stark"), "%", 0, 100, 5, 1, false,
                                    "stop:0 #3f3f3f, stop:1 #bfbfbf", false, 1);
    m_pWeightSlider->setToolTip(GUI::HeadlineToolTip(tr("tooltip Global weight slider")));
    m_pWeightSlider->setDefaultValue(50);
    m_pWeightSlider->setMinimumWidth(246);
    connect(m_pWeightSlider, &HDRSlider::valueUpdated, this, &HDRExposureGroupBox::sliderWeightValueChanged);
    layout->addWidget(m_pWeightSlider);

    m_pExposureValueSlider = new HDRSlider(this, tr("Belichtungswert"), tr("dunkel"), tr("hell"), "%", -100, 100, 10,
                                           1, false, "stop:0 #0f0f0f, stop:1 #efefef", false, 1);
    m_pExposureValueSlider->setToolTip(GUI::HeadlineToolTip(tr("tooltip EV slider")));
    m_pExposureValueSlider->setDefaultValue(0);
    connect(m_pExposureValueSlider, &HDRSlider::valueUpdated, this,
            &HDRExposureGroupBox::sliderSynExposureValueChanged);
    layout->addWidget(m_pExposureValueSlider);

    // Keeps 80 pixels of height free until the first full SetExposure call, which hides it for
    // good; a call for pixmaps only leaves it in place.
    m_pSpacer = new QWidget(this);
    m_pSpacer->setFixedHeight(80);
    layout->addWidget(m_pSpacer);

    m_pSyntheticCheckBox->hide();
    setCheckable(false);
    setChecked(false);
    setEnabled(false);
}

void HDRExposureGroupBox::showEvent(QShowEvent* event)
{
    // The style work is done once, on the first show, before the base class handles the event.
    // Later shows skip it, so the expanded colour of the master mark stays as it was then.
    if (!m_bPolished) {
        m_bPolished = true;
        m_pMasterLabel->setStyleSheet(ExpandStyleTokens("font-weight: bold; color: #STYLE_TEXTCOLOR+2;"));
        m_pSpacer->setStyleSheet("QWidget { background: transparent; }");
        adjustSize();
    }
    QGroupBox::showEvent(event);
}

void HDRExposureGroupBox::setThumbnails(CExposure* exposure)
{
    // The pixmaps are requested in the label's own size. The label fixes that size in its
    // constructor, so the numbers are right even before the first layout or show.
    m_pImageLabel->setPixmap(exposure->GetPixmap(m_pImageLabel->width(), m_pImageLabel->height()));
    m_pWeightMapLabel->setPixmap(
        exposure->GetWeightMapPixmap(m_pWeightMapLabel->width(), m_pWeightMapLabel->height()));
}

void HDRExposureGroupBox::SetExposure(CExposure* exposure, bool pixmapsOnly)
{
    // This path returns before m_pExposure, the title and the enabled states are touched, so the
    // exposure passed in should be the one the box already shows.
    if (pixmapsOnly) {
        if (exposure)
            setThumbnails(exposure);
        return;
    }

    // Everything is shown first so that each call starts from the same state, whatever the
    // previous exposure hid. The branches below then hide what does not apply.
    for (QWidget* widget : {static_cast<QWidget*>(m_pMasterLabel), static_cast<QWidget*>(m_pDeleteButton),
                            static_cast<QWidget*>(m_pImageLabel), static_cast<QWidget*>(m_pWeightMapLabel),
                            static_cast<QWidget*>(m_pWeightSlider), static_cast<QWidget*>(m_pExposureValueSlider)})
        widget->show();
    m_pSyntheticCheckBox->hide();
    m_pSyntheticCheckBox->setText(tr("Synthetisch"));

    if (exposure) {
        show();
        // A group box ignores setChecked while it is not checkable, so the order of these two
        // calls matters. Setting the state from code may emit toggled but not clicked, and the
        // slots here are connected to clicked, so filling the box does not run activateClicked or
        // syntheticClicked.
        setCheckable(true);
        setChecked(exposure->m_bActive);
        setEnabled(true);
        setTitle(exposure->GetFileName());
        const bool active = isChecked();
        // The master mark and the delete button exclude each other: a master exposure offers no
        // button to delete it. For other exposures the button shows but works only while the image
        // is active.
        m_pMasterLabel->setVisible(exposure->m_bMaster);
        m_pDeleteButton->setVisible(!exposure->m_bMaster);
        m_pDeleteButton->setEnabled(active);
        m_pSyntheticCheckBox->setChecked(exposure->m_bSynthetic);
        m_pImageLabel->setEnabled(active);
        m_pWeightMapLabel->setEnabled(active);
        setThumbnails(exposure);
        m_pWeightSlider->setEnabledSilent(active);
        m_pExposureValueSlider->setEnabledSilent(active);
        m_pWeightSlider->setRelativeValue(exposure->m_fGlobalWeight);
        m_pExposureValueSlider->setRelativeValue(exposure->m_fExposureValue);
    } else {
        // With the box itself hidden, the children shown below stay invisible too; their states
        // only take effect once the box is shown again.
        hide();
        setCheckable(false);
        setChecked(false);
        setEnabled(false);
        setTitle(QString());
        m_pMasterLabel->hide();
        m_pSyntheticCheckBox->show();
        m_pSyntheticCheckBox->setChecked(false);
        m_pDeleteButton->show();
        m_pDeleteButton->setEnabled(true);
        m_pImageLabel->clear();
        m_pWeightMapLabel->clear();
    }
    m_pSpacer->hide();
    m_pExposure = exposure;
}

void HDRExposureGroupBox::SetLabelHighlights(bool image, bool weightMap)
{
    m_pImageLabel->SetHighlighted(image);
    m_pWeightMapLabel->SetHighlighted(weightMap);
}

void HDRExposureGroupBox::activateClicked(bool checked)
{
    // The slot runs before the model changes, so a count of 1 still includes this image. The check
    // mark has already gone by then and must be put back; signals are blocked meanwhile so that no
    // listener sees a toggle, and the previous blocking state is restored afterwards.
    if (!checked && g_pExposureSeries && g_pExposureSeries->CountActiveExposures() == 1) {
        const bool blocked = blockSignals(true);
        setChecked(true);
        blockSignals(blocked);
        return;
    }
    emit activateExposure(m_pExposure, checked);
    // The controls follow the new check state at once, without waiting for another SetExposure
    // call. SetExposure applies the same rule from the exposure's own active flag.
    m_pDeleteButton->setEnabled(checked);
    m_pWeightSlider->setEnabledSilent(checked);
    m_pExposureValueSlider->setEnabledSilent(checked);
}

void HDRExposureGroupBox::setMasterClicked() {}

void HDRExposureGroupBox::syntheticClicked()
{
    // Only a box without an exposure clears the dock's display state here. The signal goes out in
    // both cases, so receivers must accept a null pointer.
    if (!m_pExposure)
        resetExposureDockSelection();
    emit syntheticExposure(m_pExposure);
}

void HDRExposureGroupBox::deleteClicked()
{
    // Counts active images, not all images: with three in the series and one active, deletion is
    // refused. As the button is enabled only on active images, the refused one is that last active
    // image. Without a series the message appears as well.
    if (g_pExposureSeries && g_pExposureSeries->CountActiveExposures() > 1) {
        resetExposureDockSelection();
        emit deleteExposure(m_pExposure);
        return;
    }
    HDRMessageBox box(this, QMessageBox::Information, tr("Löschen nicht möglich"),
                      tr("Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist."),
                      QString(), tr("Ok"));
    box.setStyleSheet(isLargestScreen() ? "QPushButton{min-width:80px; min-height: 30px}"
                                        : "QPushButton{min-width:50px; min-height: 20px}");
    // The window flags must be set before exec, which blocks until the user closes the box. No
    // signal is emitted on this path.
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    box.exec();
}

void HDRExposureGroupBox::labelClicked()
{
    if (!m_pExposure)
        return;
    // The thumbnail reports its click before it toggles its highlight, so its
    // current highlight says whether it is being switched off.
    if (sender() == m_pImageLabel) {
        resetExposureDockSelection();
        m_bDisplayToggle = !m_pImageLabel->m_bHighlighted;
        emit displayExposureColour(m_pExposure);
    } else if (sender() == m_pWeightMapLabel) {
        resetExposureDockSelection();
        m_bDisplayToggle = !m_pWeightMapLabel->m_bHighlighted;
        emit displayExposureWeightmap(m_pExposure);
    }
}

void HDRExposureGroupBox::upButtonClicked() { swapWithNeighbour(-1); }

void HDRExposureGroupBox::downButtonClicked() { swapWithNeighbour(1); }

// Swaps this image with the one before it (-1) or after it (1). The dock is found by climbing the
// parent chain, since the box need not be its direct child, and it supplies this box's position in
// the series.
void HDRExposureGroupBox::swapWithNeighbour(int offset)
{
    HDRExposureDockWidget* dock = nullptr;
    for (QObject* ancestor = parent(); ancestor && !dock; ancestor = ancestor->parent())
        dock = qobject_cast<HDRExposureDockWidget*>(ancestor);
    CExposureSeries* series = g_pExposureSeries;
    if (!dock || !series)
        return;
    const int index = dock->IndexOfGroupBox(this);
    const int neighbour = index + offset;
    // With three exposures, moving index 2 down gives 3 and moving index 0 up gives -1; both are
    // ignored. A negative index of the box itself is also rejected.
    if (index < 0 || neighbour < 0 || neighbour >= series->GetExposureCount())
        return;
    series->SwapExposures(index, neighbour);
    // Runs after the swap so that the calculation works on the new order.
    series->CalcHDR(true, false);
}

void HDRExposureGroupBox::sliderWeightValueChanged()
{
    // A box without an exposure drops the change. The value is read in the same relative form in
    // which SetExposure writes it.
    if (m_pExposure)
        emit globalWeightChanged(m_pExposure, m_pWeightSlider->getRelativeValue());
}

void HDRExposureGroupBox::sliderSynExposureValueChanged()
{
    // The sender check limits this to changes reported by the exposure value slider; a plain call
    // from outside a signal emits nothing.
    if (m_pExposure && sender() == m_pExposureValueSlider)
        emit synExposureValueChanged(m_pExposure, m_pExposureValueSlider->getRelativeValue());
}

// The main window's selection reset: its exposure dock forgets that a colour
// or weight map is shown.
void HDRExposureGroupBox::resetExposureDockSelection()
{
    // Host, dock and series may each be absent; the reset is then skipped and the calling slot
    // carries on with its signal.
    if (m_pHost && m_pHost->GetExposureDock() && m_pHost->GetExposureSeries())
        m_pHost->GetExposureDock()->ResetDisplayState(m_pHost->GetExposureSeries());
}
