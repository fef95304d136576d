/*
 * Fills one brush record per mask from a table by type, builds the panel and moves values between
 * the two. User input arrives in the On... slots, which look up the selected mask's record, store
 * a position in it and emit SigUpdate with flags for the listeners. UpdateControls carries the
 * record back to the widgets, and UpdateVisibility picks the pages that suit the painter's mode.
 * The window must have its mask container and painter before these methods run; the constructor
 * itself uses neither.
 */
#include "gui/selective/sp_paint_controls.h"

#include "engine/helper/helper_numbers.h"
#include "engine/latent/sp_brush.h"
#include "gui/selective/selective_painter.h"
#include "gui/selective/sp_painter.h"
#include "gui/widgets/button_group.h"
#include "gui/widgets/slider.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <iostream>

namespace {

// The brushes each mask type starts with; every mask of a type gets its
// type's row. Sizes in picture pixels, the rest as positions 0..1.
struct SSePaBrushDefaults {
    // Limits in pixels, between which the position fSize is mapped: 0.05 of 1..1414 lies near 72.
    int iMinSize;
    int iMaxSize;
    bool bRays;
    // Counted from 1, unlike the button ids: 1 colour, 2 luminance, 3 detail.
    int iPickType;
    float fSize;
    float fOpacity;
    float fEdgeDetection;
    float fSoftness;
    float fTolerance;
};

// Rows are found by type number, so their order must follow the types 0..5.
const SSePaBrushDefaults kSePaBrushDefaults[kSePaTypeCount] = {
    {1, 1414, false, 1, 0.05f, 1.0f, 0.0f, 0.5f, 0.25f},  // effect masks
    {1, 1414, false, 1, 0.05f, 1.0f, 0.0f, 0.5f, 0.25f},  // composite masks
    {1, 1414, false, 1, 0.05f, 1.0f, 0.0f, 0.5f, 0.25f},  // texture masks
    {1, 1414, false, 2, 0.05f, 1.0f, 0.0f, 0.5f, 0.25f},  // 3D mask
    {1, 1414, false, 1, 0.05f, 1.0f, 0.0f, 0.5f, 0.25f},  // colour-filter masks
    {1, 1414, false, 1, 0.05f, 1.0f, 0.0f, 0.5f, 0.25f},  // colorize masks
};

// First record of each type; a type's records follow in slot order.
const int kSePaFirstRecord[kSePaTypeCount] = {0, 15, 23, 39, 40, 48};

// Copies the row into the limits and defaults first; RestoreDefaults must come last, because it
// fills the current values from those defaults.
void sePaApplyDefaults(CSePa_PaintParam& param, const SSePaBrushDefaults& row)
{
    param.m_iMinSize = row.iMinSize;
    param.m_iMaxSize = row.iMaxSize;
    param.m_bDefaultRays = row.bRays;
    param.m_iDefaultPickType = row.iPickType;
    param.m_fDefaultSize = row.fSize;
    param.m_fDefaultOpacity = row.fOpacity;
    param.m_fDefaultEdgeDetection = row.fEdgeDetection;
    param.m_fDefaultSoftness = row.fSoftness;
    param.m_fDefaultTolerance = row.fTolerance;
    param.RestoreDefaults();
}

}  // namespace

// ---- One mask's brush ----------------------------------------------------

void CSePa_PaintParam::SetBrushSizeRel(float fValue)
{
    std::cout << "CSePa_PaintParam::SetBrushSizeRel() -> " << fValue << std::endl;
    // Keeps the position in 0..1, so the pixel size stays between the record's limits.
    m_fSize = std::clamp(fValue, 0.0f, 1.0f);
}

// Turns the stored positions into values for painting, computed afresh on each call, so a record
// can change without anything else being kept in step.
SSePa_BrushSettings CSePa_PaintParam::GetBrushSettings() const
{
    SSePa_BrushSettings settings;
    settings.iPickType = m_iPickType;
    // Rays give 1 and region growing 2, whereas the shape buttons use 1 and 0.
    settings.iShapeKind = m_bRays ? 1 : 2;
    settings.iSizePx = Helper::LerpInt(m_iMinSize, m_iMaxSize, m_fSize);
    // The pixel size as a share of MP_SP_BRUSH_SIZE; a larger brush is held at 1.
    settings.fSizeRel = std::clamp(float(settings.iSizePx) / float(MP_SP_BRUSH_SIZE), 0.0f, 1.0f);
    settings.fOpacity = m_Opacity.Map(m_fOpacity);
    settings.fEdgeDetection = m_EdgeDetection.Map(m_fEdgeDetection);
    settings.fSoftness = m_Softness.Map(m_fSoftness);
    settings.fTolerance = m_Tolerance.Map(m_fTolerance);
    return settings;
}

// Touches only the current values; the size limits and the four ranges stay as they are.
void CSePa_PaintParam::RestoreDefaults()
{
    m_bRays = m_bDefaultRays;
    m_iPickType = m_iDefaultPickType;
    m_fSize = m_fDefaultSize;
    m_fOpacity = m_fDefaultOpacity;
    m_fEdgeDetection = m_fDefaultEdgeDetection;
    m_fSoftness = m_fDefaultSoftness;
    m_fTolerance = m_fDefaultTolerance;
}

// ---- The panel -----------------------------------------------------------

CSePa_SliderCapsule::CSePa_SliderCapsule(QWidget* parent)
    : GUI::CHideCapsuleBase<GUI::CSlider>(parent)
{
}

// The index is not checked, so it must be a page number that AddWidget returned.
void CSePa_SliderCapsule::SetItemEnabled(int index, bool enabled)
{
    m_Items[index]->setEnabled(enabled);
}

bool CSePa_SliderCapsule::IsItemEnabled(int index)
{
    return m_Items[index]->isEnabled();
}

CSePa_PaintControls::CSePa_PaintControls(CSelectivePainter* pWindow)
    : GUI::CGlobalSectionFrame(pWindow)
    , m_pWindow(pWindow)
{
    // All 56 records get their brush before any widget exists. Type 1, for example, fills records
    // 15 to 22. The spare record at the end is left out, as GetPaintParam sets it up itself.
    for (int t = 0; t < kSePaTypeCount; ++t)
        for (int s = 0; s < CSePa_MaskDescription::sCapacity(t); ++s)
            sePaApplyDefaults(m_Params[kSePaFirstRecord[t] + s], kSePaBrushDefaults[t]);

    auto* layout = new QVBoxLayout(this);

    // The seven edit buttons: four ways to paint, smoothing, picking, filling.
    static const char* const kEditTexts[7] = {
        QT_TR_NOOP("Malen"),    QT_TR_NOOP("Anheben"),  QT_TR_NOOP("Radieren"), QT_TR_NOOP("Absenken"),
        QT_TR_NOOP("Glätten"),  QT_TR_NOOP("Auswählen"), QT_TR_NOOP("Füllen")};
    m_pEditGroup = new GUI::CButtonGroup(this, true);
    auto* editRow = new QGridLayout();
    for (int id = 0; id < 7; ++id) {
        auto* button = new QPushButton(tr(kEditTexts[id]), this);
        button->setCheckable(true);
        m_pEditButtons[id] = button;
        m_pEditGroup->AddButton(button, id);
        // Four buttons to a row: id 3 ends the first, id 6 lands in row 1, column 2.
        editRow->addWidget(button, id / 4, id % 4);
    }
    layout->addLayout(editRow);

    // Brush shape (region growing, rays) and pick type (colour, luminance,
    // detail) share three button places.
    m_pShapeGroup = new GUI::CButtonGroup(this, false);
    m_pPickGroup = new GUI::CButtonGroup(this, false);
    static const char* const kShapeTexts[2] = {QT_TR_NOOP("Fläche"), QT_TR_NOOP("Strahlen")};
    static const char* const kPickTexts[3] = {QT_TR_NOOP("Farbe"), QT_TR_NOOP("Helligkeit"), QT_TR_NOOP("Detail")};
    auto* buttonRow = new QHBoxLayout();
    for (int i = 0; i < 3; ++i) {
        auto* capsule = new GUI::CPushButtonHideCapsule(this);
        // There are only two shapes, so the third place gets a flat button without text or group.
        // It keeps the page numbers the same in all three capsules.
        auto* shape = new QPushButton(i < 2 ? tr(kShapeTexts[i]) : QString(), capsule);
        if (i < 2) {
            shape->setCheckable(true);
            m_pShapeGroup->AddButton(shape, i);
        } else {
            shape->setFlat(true);
        }
        auto* pick = new QPushButton(tr(kPickTexts[i]), capsule);
        pick->setCheckable(true);
        m_pPickGroup->AddButton(pick, i);
        // Overwritten in each round; one number serves all three capsules only because each adds
        // its shape button first and its pick button second.
        m_iShapePage = capsule->AddWidget(shape);
        m_iPickPage = capsule->AddWidget(pick);
        m_pButtonCapsules[i] = capsule;
        buttonRow->addWidget(capsule);
    }
    layout->addLayout(buttonRow);

    for (auto& capsule : m_pSliderCapsules) {
        capsule = new CSePa_SliderCapsule(this);
        layout->addWidget(capsule);
    }
    // Size and tolerance share the first capsule, since brushing needs the one and picking the
    // other.
    m_iSizePage = m_pSliderCapsules[0]->AddWidget(new GUI::CSlider(this, tr("Pinselgröße"), QString(), QString()));
    m_iTolerancePage = m_pSliderCapsules[0]->AddWidget(new GUI::CSlider(this, tr("Toleranz"), QString(), QString()));
    m_iOpacityPage = m_pSliderCapsules[1]->AddWidget(new GUI::CSlider(this, tr("Deckkraft"), QString(), QString()));
    m_iEdgeDetectPage =
        m_pSliderCapsules[2]->AddWidget(new GUI::CSlider(this, tr("Kantenerkennung"), QString(), QString()));
    m_iSoftnessPage = m_pSliderCapsules[3]->AddWidget(new GUI::CSlider(this, tr("Weichheit"), QString(), QString()));
    layout->addStretch(1);

    // Stays disabled until OnEdit finds the painter in a mode, so the panel does not claim Escape
    // while nothing is being painted.
    m_pShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pShortcut->setEnabled(false);

    connect(m_pEditGroup, &GUI::CButtonGroup::SigButtonPressed, this, &CSePa_PaintControls::OnEdit);
    connect(m_pShapeGroup, &GUI::CButtonGroup::SigButtonPressed, this, &CSePa_PaintControls::OnBrushMode);
    connect(m_pPickGroup, &GUI::CButtonGroup::SigButtonPressed, this, &CSePa_PaintControls::OnPickMode);
    // The slider getters need the page numbers set above, so these connections must follow the
    // AddWidget calls.
    connect(GetSizeSlider(), &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnBrushSize);
    connect(GetToleranceSlider(), &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnTolerance);
    connect(GetOpacitySlider(), &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnOpacity);
    connect(GetEdgeDetectSlider(), &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnEdgeDetect);
    connect(GetSoftnessSlider(), &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnSoftness);
    connect(m_pShortcut, &QShortcut::activated, this, &CSePa_PaintControls::OnStopPainting);
}

GUI::CSlider* CSePa_PaintControls::GetSizeSlider() const
{
    return m_pSliderCapsules[0]->GetObject(m_iSizePage);
}

GUI::CSlider* CSePa_PaintControls::GetToleranceSlider() const
{
    return m_pSliderCapsules[0]->GetObject(m_iTolerancePage);
}

GUI::CSlider* CSePa_PaintControls::GetOpacitySlider() const
{
    return m_pSliderCapsules[1]->GetObject(m_iOpacityPage);
}

GUI::CSlider* CSePa_PaintControls::GetEdgeDetectSlider() const
{
    return m_pSliderCapsules[2]->GetObject(m_iEdgeDetectPage);
}

GUI::CSlider* CSePa_PaintControls::GetSoftnessSlider() const
{
    return m_pSliderCapsules[3]->GetObject(m_iSoftnessPage);
}

// Finds a record as the type's first record plus the slot: type 2, slot 3 gives 23 + 3 = 26. A
// description that names no mask, or a slot outside its type, gets the spare record, so callers
// can use the reference without a check.
CSePa_PaintParam& CSePa_PaintControls::GetPaintParam(const CSePa_MaskDescription& rDesc)
{
    if (!rDesc.HasNoneMember() && rDesc.m_iType >= 0 && rDesc.m_iType < kSePaTypeCount) {
        const int slot = CSePa_MaskDescription::sSlotOfSubType(rDesc.m_iType, rDesc.m_iSubType);
        const int first = kSePaFirstRecord[rDesc.m_iType];
        // One past the type's last record: 39 for type 2, and kRecords for the last type, which
        // has no follower. This keeps a slot from running into the next type's brushes.
        const int end = rDesc.m_iType + 1 < kSePaTypeCount ? kSePaFirstRecord[rDesc.m_iType + 1] : kRecords;
        if (slot >= 0 && slot < rDesc.GetSlotCount() && first + slot < end)
            return m_Params[first + slot];
    }
    // Reset on each such call, so a value written while no mask is selected is lost at the next
    // lookup. Both limits are 2 and the other positions 0, which gives a 2 pixel brush without
    // opacity.
    CSePa_PaintParam& fallback = m_Params[kRecords];
    fallback = CSePa_PaintParam();
    fallback.m_iMinSize = 2;
    fallback.m_iMaxSize = 2;
    fallback.RestoreDefaults();
    return fallback;
}

// Looks the selection up anew each time, so a slot writes to the mask selected at that moment.
CSePa_PaintParam& CSePa_PaintControls::SelectedParam()
{
    return GetPaintParam(m_pWindow->GetMaskContainer()->GetSelectedDescription());
}

// Call this after the selection or a record has changed. It loads values and defaults into the
// sliders, checks the matching buttons and ends with the visibility, which depends on the
// selection too.
void CSePa_PaintControls::UpdateControls()
{
    const CSePa_PaintParam& param = SelectedParam();
    GetSizeSlider()->SetValueRel(param.m_fSize, true);
    GetToleranceSlider()->SetValueRel(param.m_fTolerance, true);
    GetOpacitySlider()->SetValueRel(param.m_fOpacity, true);
    GetEdgeDetectSlider()->SetValueRel(param.m_fEdgeDetection, true);
    GetSoftnessSlider()->SetValueRel(param.m_fSoftness, true);
    GetSizeSlider()->SetDefaultValueRel(param.m_fDefaultSize);
    GetToleranceSlider()->SetDefaultValueRel(param.m_fDefaultTolerance);
    GetOpacitySlider()->SetDefaultValueRel(param.m_fDefaultOpacity);
    GetEdgeDetectSlider()->SetDefaultValueRel(param.m_fDefaultEdgeDetection);
    GetSoftnessSlider()->SetDefaultValueRel(param.m_fDefaultSoftness);
    m_pShapeGroup->SetCheckedId(param.m_bRays ? 1 : 0, true);
    // Back from the pick type, counted from 1, to the button id: luminance 2 checks button 1.
    m_pPickGroup->SetCheckedId(param.m_iPickType - 1, true);
    UpdateVisibility();
}

// Chooses pages from the painter's mode: 1 to 5 brush, 6 pick, 8 fill. Away from central page 0
// none of the three applies, and each capsule is given -1 instead of a page.
void CSePa_PaintControls::UpdateVisibility()
{
    const int mode = m_pWindow->GetPainter()->GetMode();
    const bool page0 = m_pWindow->GetCentralPage() == 0;
    const bool brush = page0 && mode >= 1 && mode <= 5;
    const bool pick = page0 && mode == 6;
    const bool fill = page0 && mode == 8;
    // Takes in the edit lock as well, so a changed lock shows only when this method runs again.
    m_pEditGroup->SetEnabled(!m_bEditLock && page0 && m_pWindow->GetMaskContainer()->IsSelectionValid());
    for (GUI::CPushButtonHideCapsule* capsule : m_pButtonCapsules)
        capsule->SelectWidget(brush ? m_iShapePage : (pick ? m_iPickPage : -1));
    m_pSliderCapsules[0]->SelectWidget(brush ? m_iSizePage : (pick ? m_iTolerancePage : -1));
    // Filling uses opacity but no other slider, so this is the one capsule with a page in mode 8.
    m_pSliderCapsules[1]->SelectWidget((brush || fill) ? m_iOpacityPage : -1);
    m_pSliderCapsules[2]->SelectWidget(brush ? m_iEdgeDetectPage : -1);
    m_pSliderCapsules[3]->SelectWidget(brush ? m_iSoftnessPage : -1);
}

// Starts the edit mode of a button. An id outside 0..6, such as -1 for no button, becomes mode 0,
// which also turns the Escape shortcut off once the painter reports mode 0.
void CSePa_PaintControls::OnEdit(int iId)
{
    std::cout << "CSePa_PaintControls::OnEdit() -> Button id: " << iId << std::endl;
    // The ids match the modes shifted by one up to picking; filling is mode 8, so id + 1 would be
    // wrong for the last button.
    static const int kModeOfButton[7] = {1, 2, 3, 4, 5, 6, 8};
    const int mode = (iId >= 0 && iId < 7) ? kModeOfButton[iId] : 0;
    m_bEditLock = false;
    CSePa_Painter* painter = m_pWindow->GetPainter();
    painter->SetActive(mode, -1);
    // Asks the painter after SetActive instead of using the requested mode, so the shortcut
    // follows the mode the painter is really in.
    m_pShortcut->setEnabled(painter->GetMode() != 0);
    // Brush modes send 4, picking 8, filling and no mode 0.
    emit SigUpdate(mode >= 1 && mode <= 5 ? 4 : (mode == 6 ? 8 : 0));
}

// Answers Escape: drops the lock, disables the shortcut and unchecks the edit buttons. It makes no
// call to the painter itself.
void CSePa_PaintControls::OnStopPainting()
{
    std::cout << "CSePa_PaintControls::OnStopPainting()" << std::endl;
    m_bEditLock = false;
    m_pShortcut->setEnabled(false);
    m_pEditGroup->SetCheckedId(-1, false);
}

void CSePa_PaintControls::OnBrushMode(int iId)
{
    std::cout << "CSePa_PaintControls::OnBrushMode()" << std::endl;
    // Only id 1 means rays; any other id selects region growing.
    SelectedParam().m_bRays = iId == 1;
    emit SigUpdate(4);
}

void CSePa_PaintControls::OnPickMode(int iId)
{
    std::cout << "CSePa_PaintControls::OnPickMode()" << std::endl;
    // Without this check an id of -1 would store pick type 0, which has no button.
    if (iId < 0 || iId > 2)
        return;
    SelectedParam().m_iPickType = iId + 1;
    emit SigUpdate(0);
}

void CSePa_PaintControls::OnBrushSize()
{
    std::cout << "CSePa_PaintControls::OnBrushSize()" << std::endl;
    SelectedParam().SetBrushSizeRel(GetSizeSlider()->GetValueRel());
    // 36 is 32 + 4, so it contains the 4 that OnEdit sends for brush modes.
    emit SigUpdate(36);
}

void CSePa_PaintControls::OnTolerance()
{
    std::cout << "CSePa_PaintControls::OnTolerance()" << std::endl;
    SelectedParam().m_fTolerance = std::clamp(GetToleranceSlider()->GetValueRel(), 0.0f, 1.0f);
    // 44 is 36 + 8: the tolerance also sends the 8 that OnEdit uses for picking.
    emit SigUpdate(44);
}

void CSePa_PaintControls::OnOpacity()
{
    std::cout << "CSePa_PaintControls::OnOpacity()" << std::endl;
    SelectedParam().m_fOpacity = std::clamp(GetOpacitySlider()->GetValueRel(), 0.0f, 1.0f);
    emit SigUpdate(36);
}

void CSePa_PaintControls::OnEdgeDetect()
{
    std::cout << "CSePa_PaintControls::OnEdgeDetect()" << std::endl;
    SelectedParam().m_fEdgeDetection = std::clamp(GetEdgeDetectSlider()->GetValueRel(), 0.0f, 1.0f);
    emit SigUpdate(36);
}

void CSePa_PaintControls::OnSoftness()
{
    std::cout << "CSePa_PaintControls::OnSoftness()" << std::endl;
    SelectedParam().m_fSoftness = std::clamp(GetSoftnessSlider()->GetValueRel(), 0.0f, 1.0f);
    emit SigUpdate(36);
}

// Gives the keyboard focus back to the first checked edit button without changing the mode; with
// none checked the focus stays where it is.
void CSePa_PaintControls::OnRestoreEditFocus()
{
    std::cout << "CSePa_PaintControls::OnRestoreEditFocus()" << std::endl;
    for (QPushButton* button : m_pEditButtons) {
        if (button->isChecked()) {
            button->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}
