/*
 * Presents the first exposure of a series in one group box and applies weight presets to the
 * series. A preset chosen in the list runs through comboBoxIndexChanged: the series computes its
 * weights, the first one goes to the slider and through the group box, and UpdateExposures
 * refreshes the display. Loading a project and the initial setup set the list with its signals
 * blocked and so bypass that path. The series tools are forwarded to the dock host and do nothing
 * without one.
 */
#include "gui/docks/exposure/exposure_dock.h"

#include "app/usage_count.h"
#include "engine/settings.h"
#include "gui/docks/exposure/exposure_group_box.h"
#include "gui/mainwindow/main_window_log.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/screen_scaling.h"
#include "gui/widgets/text_helpers.h"
#include "model/exposure.h"
#include "model/exposure_series.h"

#include <QGroupBox>
#include <QMetaMethod>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QVBoxLayout>

#include <iostream>

namespace {

const char* const kPresetKey = "ExposureDock/Preset";
// Has to match the number of entries put into the preset list; LoadProject accepts 0 to 4.
constexpr int kPresetCount = 5;
// Tested with == later on, which is exact because the very same constant is written and read back.
constexpr float kWeightHandedOver = -1.0f;

}  // namespace

HDRExposureDockWidget::HDRExposureDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    RegisterProjectParticipant();
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pContentLayout->setSpacing(5);
    m_pContentLayout->setContentsMargins(9, 11, 7, 11);

    {
        // The braces end the timer's lifetime together with the phase it is named after.
        CPhaseTimer phase(" ms - HDRWeightPresets");
        m_pWeightPresetGroupBox = new QGroupBox(tr("HDR WeightPresets"), m_pContentWidget);
        m_pWeightPresetGroupBox->setToolTip(GUI::HeadlineToolTip(tr("tooltip HDRWeightPreset Groupbox")));
        auto* presetLayout = new QVBoxLayout(m_pWeightPresetGroupBox);
        presetLayout->setContentsMargins(4, ScreenSizeStep() >= 150 ? 7 : 1, 4, 5);
        auto* comboBox = new GUI::CComboBox(m_pWeightPresetGroupBox, false);
        // The position in this list is the preset's number: it is passed to CalcGlobalHDRWeights
        // and stored in projects, so reordering the entries would change what saved projects mean.
        comboBox->addItems({tr("HDR WeightPreset custom"), tr("HDR WeightPreset equal"),
                            tr("HDR WeightPreset Luminance"), tr("HDR WeightPreset Congruence"),
                            tr("HDR WeightPreset LuminanceCongruence")});
        comboBox->setMaxVisibleItems(10);
        m_pWeightPresetComboBox = comboBox;
        // Needs m_pWeightPresetComboBox to be assigned already. The starting preset 1 ("equal") is
        // set before the connection below and with signals blocked, so building the dock computes
        // no weights.
        ResetPresetToIndex(1);
        connect(comboBox, &QComboBox::currentIndexChanged, this, &HDRExposureDockWidget::comboBoxIndexChanged);
        presetLayout->addWidget(comboBox);
        m_pContentLayout->addWidget(m_pWeightPresetGroupBox);
        m_pWeightPresetGroupBox->hide();
    }
    {
        CPhaseTimer phase(" ms - HDRGroupBoxes");
        m_pGroupBox = new HDRExposureGroupBox(m_pContentWidget);
        m_pContentLayout->addWidget(m_pGroupBox);
        // Needs the group box, whose meta-object it reads. As it connects first, the main window's
        // directly connected slots run before resetLabelHighlights when the same signal fires.
        connectToMainWindow(parent);
        connect(m_pGroupBox, &HDRExposureGroupBox::displayExposureColour, this,
                &HDRExposureDockWidget::resetLabelHighlights);
        connect(m_pGroupBox, &HDRExposureGroupBox::displayExposureWeightmap, this,
                &HDRExposureDockWidget::resetLabelHighlights);
        connect(m_pGroupBox, &HDRExposureGroupBox::selectWeightColor, this, &HDRExposureDockWidget::selectWeightColor);
        m_pGroupBox->setToolTip(GUI::HeadlineToolTip(tr("tooltip Belichtungsreihenbild an/aus")));
    }
    {
        CPhaseTimer phase(" ms - spacerItem");
        auto* spacer = new QWidget(m_pContentWidget);
        spacer->setFixedHeight(200);
        spacer->setStyleSheet("QWidget { background: transparent; }");
        m_pContentLayout->addWidget(spacer);
    }
}

// The main window's slots are declared in its own classes, which this dock
// does not see: the connections go by signature.
void HDRExposureDockWidget::connectToMainWindow(QWidget* mainWindow)
{
    if (!mainWindow)
        return;
    // Signatures are looked up as text, so they must stay in Qt's normalized form, without spaces
    // after commas. Each must also name a signal of the group box, because the loop tests for the
    // slot alone.
    static const char* const kSignatures[] = {
        "activateExposure(CExposure*,bool)",     "syntheticExposure(CExposure*)",
        "deleteExposure(CExposure*)",            "displayExposureColour(CExposure*)",
        "displayExposureWeightmap(CExposure*)",  "globalWeightChanged(CExposure*,float)",
        "synExposureValueChanged(CExposure*,float)",
    };
    const QMetaObject* boxMeta = m_pGroupBox->metaObject();
    const QMetaObject* windowMeta = mainWindow->metaObject();
    for (const char* signature : kSignatures) {
        const int slotIndex = windowMeta->indexOfSlot(signature);
        // A parent that lacks one of the slots loses that connection and keeps the others.
        if (slotIndex < 0)
            continue;
        connect(m_pGroupBox, boxMeta->method(boxMeta->indexOfSignal(signature)), mainWindow,
                windowMeta->method(slotIndex));
    }
}

HDRExposureDockWidget::~HDRExposureDockWidget()
{
    const double start = MP_GetTimeStamp();
    // Deleted here rather than left to the parent widget, so that the time printed below covers
    // it. Deleting a child also takes it off its parent's list, so it is not destroyed twice.
    delete m_pGroupBox;
    m_pGroupBox = nullptr;
    std::cout << "~HDRExposureDockWidget: " << static_cast<int>(MP_GetElapsedMs(start)) << " ms" << std::endl;
}

void HDRExposureDockWidget::SaveProject(QSettings* settings, QString)
{
    settings->setValue(kPresetKey, m_pWeightPresetComboBox->currentIndex());
}

void HDRExposureDockWidget::LoadProject(QSettings* settings, QString)
{
    bool isNumber = false;
    int preset = settings->value(kPresetKey, 0).toInt(&isNumber);
    // A stored 4 is kept, while 5, -1 or a text such as "abc" falls back to 0.
    if (!isNumber || preset < 0 || preset >= kPresetCount)
        preset = 0;
    ResetPresetToIndex(preset);
}

void HDRExposureDockWidget::getInfoText(QString& text) { text = tr("HDRExposureDockWidget quorvel"); }

void HDRExposureDockWidget::UpdateExposures(CExposureSeries* series, bool pixmapsOnly)
{
    const bool hasExposures = series && series->GetExposureCount() > 0;
    // The thumbnail path leaves the title and the content height alone, and does nothing for an
    // empty series.
    if (pixmapsOnly) {
        if (hasExposures)
            m_pGroupBox->SetExposure(series->GetExposure(0), true);
        return;
    }
    if (!hasExposures) {
        m_pGroupBox->SetExposure(nullptr, false);
        m_strTitle = tr("Belichtungsreihe");
        return;
    }
    // Read before SetExposure, so the content height follows the box as it was until now: a box of
    // 300 pixels gives (300 + 20) * 1 = 320.
    const int boxHeight = m_pGroupBox->height();
    m_pGroupBox->SetExposure(series->GetExposure(0), false);
    m_iShownExposures = 1;
    m_strTitle = tr("Belichtungsreihe mit %n Bild(ern)", nullptr, series->GetExposureCount());
    m_pContentWidget->setFixedHeight((boxHeight + 20) * m_iShownExposures);
}

void HDRExposureDockWidget::SetDockHost(IDockHost* host)
{
    // The base class stores the host for the dock's own tool slots; the group box gets the same
    // pointer, so both always ask the same window.
    CDockHostHolder::SetDockHost(host);
    if (m_pGroupBox)
        m_pGroupBox->SetDockHost(host);
}

void HDRExposureDockWidget::ResetDisplayState(CExposureSeries* series)
{
    if (series && series->GetExposureCount() > 0)
        m_pGroupBox->m_bDisplayToggle = false;
}

void HDRExposureDockWidget::ScrollToTop() { m_pScrollArea->verticalScrollBar()->setValue(0); }

int HDRExposureDockWidget::IndexOfGroupBox(QObject* object) const { return object == m_pGroupBox ? 0 : -1; }

void HDRExposureDockWidget::resetLabelHighlights() { m_pGroupBox->SetLabelHighlights(false, false); }

void HDRExposureDockWidget::invertOrder()
{
    if (m_pHost)
        m_pHost->InvertOrder();
}

void HDRExposureDockWidget::removeUnused()
{
    if (m_pHost)
        m_pHost->RemoveUnused();
}

// The three skip slots differ in the number they hand over: "none" passes 1, not 0, and the next
// two pass 2 and 3.
void HDRExposureDockWidget::skipImagesNone()
{
    if (m_pHost)
        m_pHost->SkipImages(1);
}

void HDRExposureDockWidget::skipImagesSecond()
{
    if (m_pHost)
        m_pHost->SkipImages(2);
}

void HDRExposureDockWidget::skipImagesThird()
{
    if (m_pHost)
        m_pHost->SkipImages(3);
}

void HDRExposureDockWidget::resetAnalyseExposureSeries()
{
    if (m_pHost)
        m_pHost->ResetAnalyseExposureSeries();
}

void HDRExposureDockWidget::analyseExposureSeries()
{
    // Counted before the host is checked, so a request made without a host counts as well.
    CountUsage("m_iAnalyseExposureSeries");
    if (m_pHost)
        m_pHost->AnalyseExposureSeries();
}

void HDRExposureDockWidget::selectWeightColor() {}

void HDRExposureDockWidget::comboBoxIndexChanged(int index)
{
    CExposureSeries* series = g_pExposureSeries;
    // Without a series the list keeps its new entry, but no weight is computed.
    if (!series)
        return;
    series->CalcGlobalHDRWeights(index);
    CExposure* first = series->GetExposure(0);
    if (first) {
        // Kept aside because the field is overwritten below. With a weight of 0.8 the slider shows
        // 0.8 and the field holds -1 during the group box's call; if it is still -1 afterwards,
        // 0.8 is written back, otherwise the value stored meanwhile stands.
        const float weight = first->m_fGlobalWeight;
        m_pGroupBox->m_pWeightSlider->setRelativeValue(weight);
        // -1 tells the main window that the preset, not the user, moved the
        // weight, so it keeps the preset selection.
        first->m_fGlobalWeight = kWeightHandedOver;
        m_pGroupBox->sliderWeightValueChanged();
        // Nobody stored the weight (an empty box, no main window): the marker
        // must not stay in the model as a weight.
        if (first->m_fGlobalWeight == kWeightHandedOver)
            first->m_fGlobalWeight = weight;
    }
    UpdateExposures(series, false);
}

void HDRExposureDockWidget::weightPresetButtonClicked() {}

void HDRExposureDockWidget::ResetPresetToIndex(int idx)
{
    // With signals blocked the list shows the entry without running comboBoxIndexChanged, so the
    // weights stay as they are. Restoring the former state keeps a block set by a caller in force.
    const bool blocked = m_pWeightPresetComboBox->blockSignals(true);
    m_pWeightPresetComboBox->setCurrentIndex(idx);
    m_pWeightPresetComboBox->blockSignals(blocked);
}

void HDRExposureDockWidget::GetAnalyseExposureValues(f32* sharpness, f32* shadow, f32* light)
{
    // The three values are constants, independent of the series and of the dock's state, and a
    // caller may ask for just some of them.
    if (sharpness)
        *sharpness = 0.25f;
    if (shadow)
        *shadow = 0.02f;
    if (light)
        *light = 0.9f;
}

void HDRExposureDockWidget::SetWeightPresetButtonByComboBoxIndex() {}
