/*
 * Builds the two control panels of the geometry painter and turns their input into changes of the
 * label's slots. The panels hold no shape data and look up the selected slot through the painter
 * each time. After a change they emit one of two signals: SigUpdate redraws the view, for slider
 * drags, selection and display mode, while SigUpdateGeometry also has the shapes written into the
 * picker. The painter calls both UpdateEnabled methods on each refresh, so the handlers here leave
 * the enabled states alone.
 */
#include "gui/tools/geometry/geometry_panels.h"

#include "engine/helper/helper_numbers.h"
#include "gui/tools/geometry/geometry_label.h"
#include "gui/tools/geometry/geometry_painter.h"
#include "gui/tools/geometry/geometry_shape.h"
#include "gui/widgets/screen_scaling.h"
#include "gui/widgets/slider.h"
#include "gui/widgets/text_helpers.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSignalMapper>
#include <QSpacerItem>

#include <algorithm>
#include <iostream>

namespace {

// Grows in width only; one at either end of the row keeps the sliders centred.
QSpacerItem* geometryPanelSpacer() { return new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed); }

void geometryPanelLog(const char* line) { std::cout << line << std::endl; }

}  // namespace

// ---------------------------------------------------------------------------
// Top panel

CGePaTopControls::CGePaTopControls(QWidget* parent, CGeometryPainter* painter)
    : GUI::CGlobalSectionFrame(parent), m_pPainter(painter)
{
    auto* layout = new QHBoxLayout(this);
    // Takes 2.6 percent of the window width but at least 20: a window 1536 pixels wide gives 0.026
    // * 1536 = 39.9, rounded to 40. The painter must have set its width before it builds this
    // panel.
    const int spacing = std::max(20, Helper::Round(0.026f * static_cast<float>(painter->WindowWidth())));
    layout->addItem(geometryPanelSpacer());
    m_pExponentSlider = AddSlider(tr("Rundung"), tr("Raute"), tr("Rechteck"),
                                  QT_TR_NOOP("tooltip Geometry Window Exponent"));
    layout->addWidget(m_pExponentSlider, 0, Qt::AlignCenter);
    layout->addSpacing(spacing);
    m_pSharpnessSlider = AddSlider(tr("Schärfe"), tr("Weich"), tr("Scharf"),
                                   QT_TR_NOOP("tooltip Geometry Window Sharpness"));
    layout->addWidget(m_pSharpnessSlider, 0, Qt::AlignCenter);
    layout->addSpacing(spacing);
    m_pIntensitySlider = AddSlider(tr("Stärke"), tr("Gering"), tr("Hoch"),
                                   QT_TR_NOOP("tooltip Geometry Window Intensity"));
    layout->addWidget(m_pIntensitySlider, 0, Qt::AlignCenter);
    layout->addItem(geometryPanelSpacer());
}

GUI::CSlider* CGePaTopControls::AddSlider(const QString& title, const QString& minText, const QString& maxText,
                                          const char* tooltipKey)
{
    auto* slider = new GUI::CSlider(this, title, minText, maxText, "%", 0, 100, 0);
    slider->SetGrooveGradient("stop:0 #3f3f3f, stop:1 #dfdfdf");
    slider->setFixedWidth(ScaledSize(300, 1.0f));
    slider->SetDefaultValueRel(0.5f);
    slider->SetTracking(true);
    // The key arrives as a literal marked with QT_TR_NOOP at the call, so the translation tools
    // can find it; the lookup happens here.
    slider->setToolTip(GUI::HeadlineToolTip(tr(tooltipKey)));
    // A changing value only redraws the view; the end of the operation also writes the shapes into
    // the picker.
    connect(slider, &GUI::CSlider::SigValueChanged, this, &CGePaTopControls::OnSliderControlUpdated);
    connect(slider, &GUI::CSlider::SigControlFinished, this, &CGePaTopControls::OnSliderControlFinished);
    return slider;
}

// Copies in one direction: from the selected shape into the sliders when fromShape is true,
// otherwise from the sliders into the shape. Without a selection nothing is copied.
void CGePaTopControls::SyncSliders(bool fromShape)
{
    CGeometryLabel* label = m_pPainter->Label();
    const int selected = label->SelectedIndex();
    if (selected < 0)
        return;
    SGeometryData& data = label->Slot(selected)->Data();
    if (fromShape) {
        m_pExponentSlider->SetValueRel(data.fExponent.value, true);
        m_pSharpnessSlider->SetValueRel(data.fSharpness.value, true);
        m_pIntensitySlider->SetValueRel(data.fIntensity.value, true);
    } else {
        data.fExponent.SetValue(m_pExponentSlider->GetValueRel());
        data.fSharpness.SetValue(m_pSharpnessSlider->GetValueRel());
        data.fIntensity.SetValue(m_pIntensitySlider->GetValueRel());
    }
}

void CGePaTopControls::UpdateEnabled()
{
    const bool selected = m_pPainter->Label()->SelectedIndex() >= 0;
    for (GUI::CSlider* slider : {m_pExponentSlider, m_pSharpnessSlider, m_pIntensitySlider})
        slider->SetEnabled(selected);
}

void CGePaTopControls::OnSliderControlUpdated()
{
    geometryPanelLog("CGePaTopControls::OnSliderControlUpdated()");
    // Copied before the signal, because the redraw reads the shape and not the slider. All three
    // values are written, whichever slider moved.
    SyncSliders(false);
    emit SigUpdate();
}

void CGePaTopControls::OnSliderControlFinished()
{
    geometryPanelLog("CGePaTopControls::OnSliderControlFinished()");
    SyncSliders(false);
    emit SigUpdateGeometry();
}

// ---------------------------------------------------------------------------
// Bottom panel

CGePaBottomControls::CGePaBottomControls(QWidget* parent, CGeometryPainter* painter)
    : GUI::CGlobalSectionFrame(parent), m_pPainter(painter)
{
    auto* layout = new QHBoxLayout(this);
    layout->addSpacing(4);
    m_pResetButton = AddTextButton(tr("Reset"), QT_TR_NOOP("tooltip Geometry Window Reset"));
    layout->addWidget(m_pResetButton, 1, Qt::AlignLeft);
    // Reset and finish concern the whole window and go straight to the painter; the other buttons
    // pass through handlers of this class.
    connect(m_pResetButton, &QPushButton::clicked, painter, &CGeometryPainter::OnReset);

    auto* icons = new QHBoxLayout();
    // Adds each button to the row as it is created, so the order of the calls below is the order
    // in the row.
    auto addIcon = [&](const char* icon, const char* key) {
        QPushButton* button = AddIconButton(icon, key);
        icons->addWidget(button, 0, Qt::AlignCenter);
        return button;
    };
    m_pAddPositiveButton = addIcon("GeometryAddPositive", QT_TR_NOOP("tooltip Geometry Window Add Positive"));
    m_pAddNegativeButton = addIcon("GeometryAddNegative", QT_TR_NOOP("tooltip Geometry Window Add Negative"));
    icons->addSpacing(10);
    m_pInvertButton = addIcon("GeometryInvert", QT_TR_NOOP("tooltip Geometry Window Invert Selected"));
    m_pDuplicateButton = addIcon("GeometryDuplicate", QT_TR_NOOP("tooltip Geometry Window Duplicate Selected"));
    m_pDeleteButton = addIcon("GeometrySingleDelete", QT_TR_NOOP("tooltip Geometry Window Delete Selected"));
    icons->addSpacing(10);
    m_pInvertAllButton = addIcon("GeometryInvertAll", QT_TR_NOOP("tooltip Geometry Window Invert All"));
    icons->addSpacing(50);
    m_apDisplayButtons[0] =
        addIcon("GeometryShowNone", QT_TR_NOOP("tooltip Geometry Window Display Geometries None"));
    m_apDisplayButtons[1] =
        addIcon("GeometryShowSingle", QT_TR_NOOP("tooltip Geometry Window Display Geometries Single"));
    m_apDisplayButtons[2] = addIcon("GeometryShowAll", QT_TR_NOOP("tooltip Geometry Window Display Geometries All"));
    icons->addSpacing(50);
    m_pSelectNextButton =
        addIcon("GeometrySelectNext", QT_TR_NOOP("tooltip Geometry Window Select Next Geometry"));
    m_pSelectPreviousButton =
        addIcon("GeometrySelectPrevious", QT_TR_NOOP("tooltip Geometry Window Select Previous Geometry"));
    layout->addLayout(icons);

    m_pFinishButton = AddTextButton(tr("Beenden"), QT_TR_NOOP("tooltip Geometry Window Beenden"));
    // The same stretch as for the reset button, which keeps the icon row centred between the two.
    layout->addWidget(m_pFinishButton, 1, Qt::AlignRight);
    connect(m_pFinishButton, &QPushButton::clicked, painter, &CGeometryPainter::OnFinish);
    layout->addSpacing(4);

    connect(m_pAddPositiveButton, &QPushButton::clicked, this, &CGePaBottomControls::OnAddPos);
    connect(m_pAddNegativeButton, &QPushButton::clicked, this, &CGePaBottomControls::OnAddNeg);
    connect(m_pInvertButton, &QPushButton::clicked, this, &CGePaBottomControls::OnInvertSelected);
    connect(m_pDuplicateButton, &QPushButton::clicked, this, &CGePaBottomControls::OnDuplicateSelected);
    connect(m_pDeleteButton, &QPushButton::clicked, this, &CGePaBottomControls::OnDeleteSelected);
    connect(m_pInvertAllButton, &QPushButton::clicked, this, &CGePaBottomControls::OnInvertAll);

    // The group ids equal the display modes 0, 1 and 2, so the handler can store the id as the
    // mode.
    m_pDisplayGroup = new QButtonGroup(this);
    m_pDisplayGroup->setExclusive(true);
    for (int id = 0; id < 3; ++id) {
        m_apDisplayButtons[id]->setCheckable(true);
        m_pDisplayGroup->addButton(m_apDisplayButtons[id], id);
    }
    // This signal comes from the user pressing a button and not from setChecked, so SetDisplayMode
    // can check one without causing a refresh.
    connect(m_pDisplayGroup, &QButtonGroup::idPressed, this, &CGePaBottomControls::OnDisplayGeometriesChanged);

    // Both buttons end in one handler, where 1 stands for next and 0 for previous. The empty
    // qOverload below picks the map slot that takes no arguments.
    m_pSelectMapper = new QSignalMapper(this);
    m_pSelectMapper->setMapping(m_pSelectNextButton, 1);
    m_pSelectMapper->setMapping(m_pSelectPreviousButton, 0);
    for (QPushButton* button : {m_pSelectNextButton, m_pSelectPreviousButton})
        connect(button, &QPushButton::clicked, m_pSelectMapper, qOverload<>(&QSignalMapper::map));
    connect(m_pSelectMapper, &QSignalMapper::mappedInt, this, &CGePaBottomControls::OnSelectOther);
}

QPushButton* CGePaBottomControls::AddIconButton(const char* iconName, const char* tooltipKey)
{
    auto* button = new QPushButton(this);
    // A name the icon theme lacks gives an empty icon; the button keeps its fixed size.
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(iconName), QIcon()));
    button->setFixedSize(ScaledSize(34, 1.0f), ScaledSize(34, 1.0f));
    button->setToolTip(GUI::HeadlineToolTip(tr(tooltipKey)));
    return button;
}

QPushButton* CGePaBottomControls::AddTextButton(const QString& text, const char* tooltipKey)
{
    auto* button = new QPushButton(text, this);
    button->setFixedSize(2 * ScaledSize(76, 1.0f), ScaledSize(34, 1.0f));
    button->setToolTip(GUI::HeadlineToolTip(tr(tooltipKey)));
    return button;
}

void CGePaBottomControls::SetDisplayMode(int mode)
{
    // A value other than 1 or 2, such as -1 or 7, becomes 0, which keeps the array index below
    // within 0 to 2.
    m_iDisplayMode = mode == 1 || mode == 2 ? mode : 0;
    m_apDisplayButtons[m_iDisplayMode]->setChecked(true);
}

void CGePaBottomControls::UpdateEnabled()
{
    const CGeometryLabel* label = m_pPainter->Label();
    const int used = label->CountGeometries();
    // With all slots used, adding and duplicating are off; duplicating needs a selection as well.
    const bool free = used < CGeometryLabel::kSlotCount;
    const bool selected = label->SelectedIndex() >= 0;
    m_pResetButton->setEnabled(used > 0);
    m_pAddPositiveButton->setEnabled(free);
    m_pAddNegativeButton->setEnabled(free);
    m_pInvertButton->setEnabled(selected);
    m_pDeleteButton->setEnabled(selected);
    m_pDuplicateButton->setEnabled(selected && free);
    m_pInvertAllButton->setEnabled(used > 0);
    // Stepping needs a second shape to go to.
    m_pSelectNextButton->setEnabled(used > 1);
    m_pSelectPreviousButton->setEnabled(used > 1);
}

void CGePaBottomControls::OnAddPos()
{
    // AddGeometry announces the new selection first, so the sliders already show the new shape
    // when the picker is written.
    m_pPainter->Label()->AddGeometry(true);
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnAddNeg()
{
    m_pPainter->Label()->AddGeometry(false);
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnSelectOther(int mode)
{
    m_pPainter->Label()->SelectOther(mode != 0);
    // Selecting changes no shape data, so a redraw is enough and the picker is left alone.
    emit SigUpdate();
}

void CGePaBottomControls::OnInvertSelected()
{
    CGeometryLabel* label = m_pPainter->Label();
    const int selected = label->SelectedIndex();
    if (selected >= 0)
        label->InvertGeometry(selected);
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDuplicateSelected()
{
    m_pPainter->Label()->DuplicateSelected();
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDeleteSelected()
{
    // The later shapes have already moved down a slot when the signal makes the painter write the
    // slots out.
    m_pPainter->Label()->DeleteSelected();
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnInvertAll()
{
    CGeometryLabel* label = m_pPainter->Label();
    // Runs over all slots, used or not, and signals once afterwards, so the picker is written once
    // and not 32 times.
    for (int i = 0; i < CGeometryLabel::kSlotCount; ++i)
        label->InvertGeometry(i);
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDisplayGeometriesChanged(int id)
{
    // Stored before the signal, because the redraw asks for the mode through DisplayMode.
    m_iDisplayMode = id == 1 || id == 2 ? id : 0;
    emit SigUpdate();
}
