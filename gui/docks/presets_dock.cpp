/*
 * Builds the widgets of a preset tile and gives the dock its operations over the tile list:
 * passing grey conversion and film type on to the chains, finding the highlighted tile and
 * clearing the tiles' flags. The dock's constructor adds no tiles, and with an empty list these
 * operations do nothing. The preview timer is handed to CPresetPreviewPause for as long as the
 * dock lives.
 */
#include "gui/docks/presets_dock.h"

#include "gui/docks/preset_preview_pause.h"
#include "postprocessing/post_processing.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Both buttons start disabled. m_pSaveButton stays null unless a save button is asked for, so
// users of the tile must test it. Qt's parent ownership deletes the child widgets, while the chain
// is only pointed to.
HDRPresetGroupBox::HDRPresetGroupBox(CPostProcessing* chain, bool withSaveButton, QWidget* parent)
    : QGroupBox(parent), m_pPostProcessing(chain)
{
    auto* layout = new QVBoxLayout(this);
    m_pPreviewLabel = new QLabel(this);
    m_pPreviewLabel->setFixedSize(160, 120);
    layout->addWidget(m_pPreviewLabel);
    m_pReloadButton = new QPushButton(this);
    m_pReloadButton->setEnabled(false);
    layout->addWidget(m_pReloadButton);
    if (withSaveButton) {
        m_pSaveButton = new QPushButton(this);
        m_pSaveButton->setEnabled(false);
        layout->addWidget(m_pSaveButton);
    }
}

// The picture comes from the shared display buffer, not from this tile's chain, so call this while
// the buffer still holds this preset's result.
void HDRPresetGroupBox::showPreview() { m_pPreviewLabel->setPixmap(CPostProcessing::CreateDisplayPixmap(false, true)); }

HDRPresetsDockWidget::HDRPresetsDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    // No tile waits for a preview in the least dock, so a tick ends the run.
    connect(&m_PreviewTimer, &QTimer::timeout, &m_PreviewTimer, &QTimer::stop);
    CPresetPreviewPause::SetTimer(&m_PreviewTimer);
}

// The timer is a member and dies with the dock, so the pause must let go of its pointer first.
HDRPresetsDockWidget::~HDRPresetsDockWidget() { CPresetPreviewPause::SetTimer(nullptr); }

HDRPresetGroupBox* HDRPresetsDockWidget::highlightedPresetGroupBox() const
{
    for (HDRPresetGroupBox* box : m_listPresetGroupBoxes) {
        if (box->m_bHighlighted)
            return box;
    }
    return nullptr;
}

void HDRPresetsDockWidget::setGreyScale(float hue, float intensity)
{
    for (qsizetype i = m_listPresetGroupBoxes.size() - 1; i >= 0; --i) {
        m_listPresetGroupBoxes[i]->m_pPostProcessing->SetGreyScaleHue(hue);
        m_listPresetGroupBoxes[i]->m_pPostProcessing->SetGreyScaleIntensity(intensity);
    }
}

void HDRPresetsDockWidget::setFilmType(int id)
{
    for (qsizetype i = m_listPresetGroupBoxes.size() - 1; i >= 0; --i)
        m_listPresetGroupBoxes[i]->m_pPostProcessing->SetFilmType(id);
}

// Clears only the flags; it neither repaints a tile nor touches the calculated states, which have
// their own reset.
void HDRPresetsDockWidget::resetLabelHighlights()
{
    for (HDRPresetGroupBox* box : std::as_const(m_listPresetGroupBoxes))
        box->m_bHighlighted = false;
}

void HDRPresetsDockWidget::resetCalculatedStates()
{
    for (HDRPresetGroupBox* box : std::as_const(m_listPresetGroupBoxes))
        box->m_bCalculated = false;
}

void HDRPresetsDockWidget::getInfoText(QString& text) { text = tr("HDRPresetsDockWidget quorvel VERSION_NORMAL"); }
