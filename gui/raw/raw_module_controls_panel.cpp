/*
 * Builds the scrollable column of RAW group boxes from the host's layout and descriptors, and
 * moves values between the controls and the host's current data record. UpdateFromData carries the
 * record into the controls and derives change marks, button states and preset boxes from it;
 * OnControlUpdated goes the other way and emits SigUpdate when something changed. Values travel as
 * fractions from 0 to 1, whatever range a control displays. Which controls may appear follows from
 * the active lists that ActivateContent fills and EnableControls turns into flags, so these two
 * have to run in that order.
 */
#include "gui/raw/raw_module_controls_panel.h"

#include "app/startup_log.h"
#include "engine/helper/helper_numbers.h"
#include "engine/settings.h"
#include "gui/raw/raw_group_data.h"
#include "gui/raw/raw_module_controls.h"
#include "gui/raw/raw_module_page.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/push_buttons.h"
#include "gui/widgets/screen_scaling.h"
#include "model/raw_module_descriptors.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalMapper>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The preview's pick modes, as CRawModuleImage numbers them.
constexpr int kRawPanelModePickColor = 2;
constexpr int kRawPanelModePickRotate = 3;

bool isRawPanelGroup(int iGroup) { return iGroup >= 0 && iGroup < kRawModuleGroupCount; }

float clampRawPanelRel(float fValue) { return std::clamp(fValue, 0.0f, 1.0f); }

QString rawPanelToolTip(const QString& text)
{
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

// A QColor made from a QRgb ignores the alpha byte, so the marks are opaque whatever that byte
// holds.
QColor rawPanelAccentColor() { return QColor(static_cast<QRgb>(MP_UI_GetAccentColor())); }

// A record's float value by id, clamped; 0 for an id without a field.
float rawPanelFloat(const SRawModuleData& data, int eValue)
{
    const float* value = data.GetFloat(eValue);
    return value ? clampRawPanelRel(*value) : 0.0f;
}

// A record's bool value by id; false for an id without a field.
bool rawPanelBool(const SRawModuleData& data, int eValue)
{
    const int* value = data.GetBool(eValue);
    return value && *value != 0;
}

template <class Control>
bool rawPanelFloatsEqual(const QVarLengthArray<Control*, 256>& controls, int iGroup, const SRawModuleData& a,
                         const SRawModuleData& b)
{
    for (const Control* control : controls) {
        if (control->m_iGroup != iGroup)
            continue;
        const int eValue = control->GetDesc().eValue;
        if (rawPanelFloat(a, eValue) != rawPanelFloat(b, eValue))
            return false;
    }
    return true;
}

// Copies only values that have a control in this group and writes them clamped to 0..1. A value
// that also has a control in another group changes there as well, since both read the same field.
template <class Control>
void rawPanelCopyFloats(const QVarLengthArray<Control*, 256>& controls, int iGroup, SRawModuleData& target,
                        const SRawModuleData& source)
{
    for (const Control* control : controls) {
        if (control->m_iGroup != iGroup)
            continue;
        if (float* value = target.GetFloat(control->GetDesc().eValue))
            *value = rawPanelFloat(source, control->GetDesc().eValue);
    }
}

// Returns the address of the first match inside the container, not a copy, so the result lasts
// only as long as the container's element. The controls copy the descriptor when they are built.
template <class Container>
const typename std::remove_reference_t<decltype(std::declval<Container>().At(0))>* findRawPanelDesc(
    const Container& container, int iControlId)
{
    for (int i = 0; i < container.Count(); ++i) {
        if (container.At(i).iId == iControlId)
            return &container.At(i);
    }
    return nullptr;
}

// Puts a built value control into its group box and routes its change
// signal into the value flow; null when nothing was built.
template <class Control, class Signal>
CRawModuleControlBase* placeRawPanelControl(CRawModuleControls* page, CRawModuleGroup* group, Control* control,
                                            Signal signal)
{
    if (!control)
        return nullptr;
    group->AddControl(control, control->m_iNumber);
    QObject::connect(control, signal, page, &CRawModuleControls::OnControlUpdated);
    return control;
}

template <class List>
CRawModuleControlBase* findRawPanelControl(const List& list, int iControlId, int iNumber)
{
    for (auto* control : list) {
        // A number of 0 or more selects the search by number, and the control id is then ignored;
        // a negative number selects the search by id. The first hit wins, which matters for ids
        // that occur in several groups.
        if (iNumber >= 0 ? control->m_iNumber == iNumber : control->GetControlId() == iControlId)
            return control;
    }
    return nullptr;
}

}  // namespace

// The order of the steps at the end counts: the button rows and controls go into the groups, so
// CreateGroups comes first, and Reset needs the finished control lists. The host is already
// queried here for group data, descriptors, custom controls and the image size, so it must be able
// to answer before this constructor returns.
CRawModuleControls::CRawModuleControls(QWidget* parent, CRawModuleControlsHost* host)
    : GUI::CScrollArea(parent, true), m_pHost(host)
{
    const int width = ScreenSizeStep() + 370;
    setFixedWidth(width);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    m_pInner = new QWidget(this);
    auto* layout = new QVBoxLayout(m_pInner);
    layout->setSpacing(0);
    // Keeps the inner widget at the size its layout asks for, so the scroll range follows when
    // groups open, close or disappear.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_pAbortShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pAbortShortcut->setContext(Qt::WindowShortcut);
    // The shortcut applies to the whole window, so it stays off until OnPickColor or OnPickRotate
    // enables it; otherwise Escape would be caught here even when nothing is being picked.
    m_pAbortShortcut->setEnabled(false);
    connect(m_pAbortShortcut, &QShortcut::activated, this, &CRawModuleControls::OnAbort);

    CreateGroups(layout);
    setWidget(m_pInner);
    CreateGroupButtons();
    BuildControls();
    Reset();
}

CRawModuleControls::~CRawModuleControls() = default;

void CRawModuleControls::CreateGroups(QVBoxLayout* layout)
{
    const int width = 370 + ScreenSizeStep() - ScaledSize(54, 1.0f) + ScaledSize(24, 1.0f);
    for (int i = 0; i < kRawModuleGroupCount; ++i) {
        auto* group = new CRawModuleGroup(m_pInner);
        group->setFixedWidth(width);
        group->setStyleSheet(QStringLiteral("QGroupBox { padding-top: 0px; }"));
        group->setHeadline(CRawModuleGroupData::GetGroupName(i));
        connect(group, &HDRCollapsible::collapse, this, &CRawModuleControls::OnCollapseGroup);

        auto* spacer = new QWidget(m_pInner);
        // The space above a group: none for the first, 16 pixels before group 10 and 6 for the
        // others. The spacers are kept in their own array because ApplyGroupSelection has to hide
        // them together with their groups.
        spacer->setFixedSize(0, i == 0 ? 0 : i == 10 ? 16 : 6);
        layout->addWidget(spacer);
        layout->addWidget(group);
        m_apGroups[i] = group;
        m_apSpacers[i] = spacer;
    }
}

void CRawModuleControls::AddSpacer(CRawModuleGroup* group, int iHeight)
{
    auto* spacer = new QWidget(group);
    spacer->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    spacer->setFixedSize(0, iHeight);
    group->addWidget(spacer, true, true);
}

void CRawModuleControls::CreateGroupButtons()
{
    // One mapper per kind of control turns a signal without arguments into a call with the group
    // index, so all rows share the same two slots.
    m_pDefaultsMapper = new QSignalMapper(this);
    connect(m_pDefaultsMapper, &QSignalMapper::mappedInt, this, &CRawModuleControls::OnGroupDefaults);
    m_pPresetMapper = new QSignalMapper(this);
    connect(m_pPresetMapper, &QSignalMapper::mappedInt, this, &CRawModuleControls::OnGroupPreset);
    // "Allgemein" (10) has neither defaults nor presets.
    for (int i = 0; i < kRawModuleGroupCount - 1; ++i)
        AddGroupButtonRow(i);
}

// Both mappers must exist before this runs: without them the button and the preset box are
// silently left out.
void CRawModuleControls::AddGroupButtonRow(int iGroup)
{
    CRawModuleGroup* group = GetGroup(iGroup);
    if (!group)
        return;
    AddSpacer(group, UnscaledSize(10));
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    group->addLayout(row, true);
    m_apRows[iGroup] = row;
    AddGroupDefaultsButton(iGroup, row, m_pDefaultsMapper);
    AddPresetBox(iGroup, row);
}

bool CRawModuleControls::AddGroupDefaultsButton(int iGroup, QHBoxLayout* row, QSignalMapper* mapper)
{
    if (!isRawPanelGroup(iGroup) || !row || !mapper)
        return false;
    if (row->count() > 0)
        row->addSpacing(UnscaledSize(8));
    auto* button = new GUI::CPushButton(this, false);
    const int size = ScaledSize(26, 1.0f);
    button->setFixedSize(size, size);
    button->setFlat(true);
    button->setIcon(QIcon::fromTheme(QStringLiteral("RAWToDefault")));
    button->setToolTip(rawPanelToolTip(tr("tooltip Raw Adjust Window Group Defaults")));
    button->SetTag(iGroup);
    row->addWidget(button, 0, Qt::AlignLeft);
    m_DefaultsButtons.append(button);
    m_apGroups[iGroup]->registerWidget(button);
    mapper->setMapping(button, iGroup);
    // map() has an overload that takes the sender, so the version without arguments has to be
    // picked explicitly. It finds the group through the signal's sender, which is why setMapping
    // is needed as well.
    connect(button, &QPushButton::clicked, mapper, qOverload<>(&QSignalMapper::map));
    return true;
}

void CRawModuleControls::AddPresetBox(int iGroup, QHBoxLayout* row)
{
    if (!isRawPanelGroup(iGroup) || !row || !m_pPresetMapper)
        return;
    if (row->count() > 0)
        row->addSpacing(UnscaledSize(8));
    auto* box = new GUI::CComboBox(this, true);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    box->setMaxVisibleItems(18);
    box->m_iId = iGroup;
    // Filled before the signal is connected below: adding the first entry to an empty combo box
    // already changes its current index and would otherwise run OnGroupPreset during construction.
    FillPresetBox(box, iGroup);
    row->addWidget(box);
    m_PresetBoxes.append(box);
    m_apGroups[iGroup]->registerWidget(box);
    m_pPresetMapper->setMapping(box, iGroup);
    connect(box, &QComboBox::currentIndexChanged, m_pPresetMapper, qOverload<>(&QSignalMapper::map));
}

// Lays out the box as the two status entries, then a separator and the presets if the group has
// any. Each selectable entry carries its EGroupPreset value as item data, because the position in
// the box differs from the preset position: with presets present, preset 0 sits at index 3.
void CRawModuleControls::FillPresetBox(GUI::CComboBox* box, int iGroup)
{
    if (!isRawPanelGroup(iGroup) || !box)
        return;
    box->addItem(QIcon(), CRawModuleGroupData::GetDefaultsText(),
                 QVariant::fromValue(CRawModuleGroupData::eGP_DEFAULTS));
    box->addItem(QIcon(), CRawModuleGroupData::GetUserText(), QVariant::fromValue(CRawModuleGroupData::eGP_USER));
    QString text = tr("tooltip Raw Adjust Window No Presets Available");
    const CRawModuleGroupData& groupData = m_pHost->GetGroupData();
    const QVector<CRawModuleGroupData::SPreset>& presets = groupData.GetPresets(iGroup);
    if (!presets.isEmpty()) {
        text = tr("tooltip Raw Adjust Window List Of Section Presets");
        box->insertSeparator(box->count());
        const QVector<int>& ids = groupData.GetPresetIds();
        // Presets beyond the end of the id list have no value to stand for them and are not
        // listed.
        const qsizetype count = std::min(presets.size(), ids.size());
        for (qsizetype i = 0; i < count; ++i) {
            // A separator uses up its position too, so ids stay equal to positions in the preset
            // list: for A, separator, B, the entry B carries 2, not 1.
            if (presets[i].bSeparator)
                box->insertSeparator(box->count());
            else
                box->addItem(QIcon(), presets[i].strPresetName,
                             QVariant::fromValue(static_cast<CRawModuleGroupData::EGroupPreset>(ids[i])));
        }
    }
    box->setToolTip(rawPanelToolTip(text));
    // The two status entries are marked as not selectable; they are there for SyncPresetBoxes,
    // which sets them from code.
    GUI::SetItemSelectable(box, 0, false);
    GUI::SetItemSelectable(box, 1, false);
}

// Turns each group's items into controls, in display order. Separators and headlines collect the
// numbers of the controls that come after them, which EnableControls later uses to decide whether
// they are active. For separator A, 5, headline H, 6, separator B, 7, A collects 5 and 6, B
// collects 7, and H collects 6 and 7, because a separator does not end a headline's list.
void CRawModuleControls::BuildControls()
{
    const CRawModuleGroupData& groupData = m_pHost->GetGroupData();
    for (int g = 0; g < kRawModuleGroupCount; ++g) {
        const QVector<CRawModuleGroupData::SItem>& items = groupData.GetItems(g);
        if (items.isEmpty())
            continue;
        CRawModuleGroup* group = m_apGroups[g];
        AddSpacer(group, 15);
        CRawModuleLayoutControlSeperator* seperator = nullptr;
        CRawModuleLayoutControlHeadline* headline = nullptr;
        for (const CRawModuleGroupData::SItem& item : items) {
            if (item.iId == kRawModuleSeparatorId) {
                SRawModuleSeperatorDesc desc;
                desc.iHeight = item.iParam;
                desc.bLine = item.bFlag;
                seperator = new CRawModuleLayoutControlSeperator(this, this, g, desc);
                group->AddControl(seperator, seperator->m_iNumber);
                m_Seperators.append(seperator);
                continue;
            }
            if (item.iId == kRawModuleHeadlineId) {
                headline = static_cast<CRawModuleLayoutControlHeadline*>(AddHeadline(g, item.strText));
                continue;
            }
            // The item carries no type, so each descriptor container is tried in turn until one
            // knows the id. An id that none of them knows and that is no custom control either is
            // skipped without a message.
            CRawModuleControlBase* control = AddSlider(item.iId, g);
            if (!control)
                control = AddSpinBox(item.iId, g);
            if (!control)
                control = AddCheckBox(item.iId, g);
            if (!control)
                control = CreateCustomControl(item.iId, g);
            if (!control)
                continue;
            if (seperator)
                seperator->AddControl(control->m_iNumber);
            if (headline)
                headline->AddControl(control->m_iNumber);
        }
    }
}

// Builds the slider and records it, but neither puts it into a group box nor connects its signal;
// AddSlider does both through placeRawPanelControl. Registering the id as available is what later
// lets ActivateContent accept the control. Returns null if no slider descriptor has this id, which
// BuildControls takes as the cue to try the next type.
CRawModuleSlider* CRawModuleControls::CreateSlider(int iControlId, int iGroup)
{
    const SRawModuleSliderDesc* desc = findRawPanelDesc(m_pHost->GetValueContainer().Sliders(), iControlId);
    if (!desc)
        return nullptr;
    auto* slider = new CRawModuleSlider(this, iGroup, *desc);
    slider->SetGrooveGradient(desc->strGradient);
    slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    slider->SetValueRel(0.0f, true);
    // A placeholder until SetControlDefaults stores a value from the current data. The reference
    // value set below is a separate thing and comes from the descriptor.
    slider->SetDefaultValueRel(0.0f);
    slider->SetMarkChanged(true);
    slider->SetReferenceValueRel(desc->RelativeDefault());
    slider->SetMarkColor(rawPanelAccentColor());
    slider->setToolTip(rawPanelToolTip(desc->strToolTip));
    m_Sliders.append(slider);
    AddAvailableFloatValue(desc->eValue);
    AddAvailableItem(desc->iId);
    return slider;
}

CRawModuleSpinBox* CRawModuleControls::CreateSpinBox(int iControlId, int iGroup)
{
    const SRawModuleSpinBoxDesc* desc = findRawPanelDesc(m_pHost->GetValueContainer().SpinBoxes(), iControlId);
    if (!desc)
        return nullptr;
    auto* spinBox = new CRawModuleSpinBox(this, iGroup, *desc);
    spinBox->SetMarkChanged(true);
    // std::clamp requires that the upper bound is not below the lower one, so the maximum is
    // raised to the minimum if needed: with 5 as minimum, 3 as maximum and 8 as default, the
    // result is 5.
    spinBox->SetReferenceValue(std::clamp(desc->iDefault, desc->iMin, std::max(desc->iMin, desc->iMax)));
    spinBox->SetMarkColor(rawPanelAccentColor());
    spinBox->SetValue(desc->iMin, true);
    // The rules that shrink the arrow buttons to nothing come last, so they win over rules with
    // the same selector in the descriptor's own style sheet.
    spinBox->SetBaseStyleSheet(desc->strStyleSheet +
                               QStringLiteral("QSpinBox::up-button { width: 0px; height: 0px; } "
                                              "QSpinBox::down-button { width: 0px; height: 0px; }"));
    spinBox->setToolTip(rawPanelToolTip(desc->strToolTip));
    m_SpinBoxes.append(spinBox);
    AddAvailableFloatValue(desc->eValue);
    AddAvailableItem(desc->iId);
    return spinBox;
}

CRawModuleCheckBox* CRawModuleControls::CreateCheckBox(int iControlId, int iGroup)
{
    const SRawModuleCheckBoxDesc* desc = findRawPanelDesc(m_pHost->GetValueContainer().CheckBoxes(), iControlId);
    if (!desc)
        return nullptr;
    auto* checkBox = new CRawModuleCheckBox(this, iGroup, *desc);
    checkBox->setText(desc->strTitle);
    checkBox->SetMarkChanged(true);
    checkBox->SetReferenceValue(desc->bDefault);
    checkBox->SetMarkColor(rawPanelAccentColor());
    checkBox->setToolTip(rawPanelToolTip(desc->strToolTip));
    m_CheckBoxes.append(checkBox);
    // A check box registers its value in the bool list, since its id is looked up with GetBool and
    // not with GetFloat.
    AddAvailableBoolValue(desc->eValue);
    AddAvailableItem(desc->iId);
    return checkBox;
}

CRawModuleControlBase* CRawModuleControls::AddSlider(int iControlId, int iGroup)
{
    // Tested before the slider is created, so a bad group index cannot leave a registered control
    // without a group box.
    if (!isRawPanelGroup(iGroup))
        return nullptr;
    return placeRawPanelControl(this, m_apGroups[iGroup], CreateSlider(iControlId, iGroup),
                                &GUI::CSlider::SigControlFinished);
}

CRawModuleControlBase* CRawModuleControls::AddSpinBox(int iControlId, int iGroup)
{
    if (!isRawPanelGroup(iGroup))
        return nullptr;
    return placeRawPanelControl(this, m_apGroups[iGroup], CreateSpinBox(iControlId, iGroup),
                                &GUI::CSpinBoxExt::SigValueChanged);
}

CRawModuleControlBase* CRawModuleControls::AddCheckBox(int iControlId, int iGroup)
{
    if (!isRawPanelGroup(iGroup))
        return nullptr;
    return placeRawPanelControl(this, m_apGroups[iGroup], CreateCheckBox(iControlId, iGroup),
                                &GUI::CCheckBox::SigValueChanged);
}

// For controls that sit inside a custom control: the spin box is recorded and takes part in
// updates like the others, but placing it and connecting its signal is left to the caller.
GUI::CSpinBoxExt* CRawModuleControls::CreatePickerSpinBox(int iControlId, int iGroup)
{
    return isRawPanelGroup(iGroup) ? CreateSpinBox(iControlId, iGroup) : nullptr;
}

GUI::CSlider* CRawModuleControls::CreatePickerSlider(int iControlId, int iGroup)
{
    return isRawPanelGroup(iGroup) ? CreateSlider(iControlId, iGroup) : nullptr;
}

GUI::CSpinBoxExt* CRawModuleControls::FindPickerSpinBox(int iControlId) const
{
    // FindControl returns the first control of any type with this id; the cast yields null if that
    // control is no spin box, or if nothing was found.
    return dynamic_cast<CRawModuleSpinBox*>(FindControl(iControlId));
}

GUI::CSlider* CRawModuleControls::FindPickerSlider(int iControlId) const
{
    return dynamic_cast<CRawModuleSlider*>(FindControl(iControlId));
}

CRawModuleControlBase* CRawModuleControls::AddHeadline(int iGroup, const QString& strTitle)
{
    if (!isRawPanelGroup(iGroup))
        return nullptr;
    SRawModuleHeadlineDesc desc;
    desc.strTitle = strTitle;
    auto* headline = new CRawModuleLayoutControlHeadline(this, this, iGroup, desc);
    m_apGroups[iGroup]->AddControl(headline, headline->m_iNumber);
    m_Headlines.append(headline);
    return headline;
}

// Accepts only the three ids of the hand-built controls and has the host create the widget. Unlike
// the value controls, the id is not registered as available here, although ActivateContent
// requires that before it activates the control.
CRawModuleControlBase* CRawModuleControls::CreateCustomControl(int iControlId, int iGroup)
{
    if (!isRawPanelGroup(iGroup) || (iControlId != 4 && iControlId != 68 && iControlId != 72))
        return nullptr;
    CRawModuleCustomControl* control = m_pHost->CreateCustomControl(this, iControlId, iGroup);
    if (!control)
        return nullptr;
    m_CustomControls.append(control);
    m_apGroups[iGroup]->AddControl(control, control->m_iNumber);
    return control;
}

// Returns the panel to its start state: no single group selected, all groups collapsed, and no
// preset state known (-1). It touches neither the data record nor the values shown by sliders,
// spin boxes and check boxes; those follow with the next UpdateFromData, where m_bSelectionChanged
// also makes the group visibility be worked out again.
void CRawModuleControls::Reset()
{
    m_bOpenChangedGroups = false;
    m_bSelectionChanged = true;
    m_bModified = false;
    m_iSelectedGroup = -1;
    ActivateContent();
    for (CRawModuleCustomControl* control : std::as_const(m_CustomControls))
        control->ResetValues();
    EnableControls();
    for (CRawModuleGroup* group : m_apGroups)
        group->setExpanded(false);
    std::fill(std::begin(m_aiPresetState), std::end(m_aiPresetState), -1);
}

// Rebuilds the lists of active items, groups and values from nothing. A control counts as active
// if its id is available and the image is large enough for it; its group becomes active with the
// first such control.
void CRawModuleControls::ActivateContent()
{
    ClearActiveContent();
    QSize imageSize;
    const bool hasDocument = m_pHost->GetDocumentImageSize(imageSize);
    const int shorterSide = std::min(imageSize.width(), imageSize.height());
    auto activate = [&](const CRawModuleControlBase* control) {
        if (!AvailableItems().contains(control->GetControlId()))
            return;
        const int minSize = control->GetMinImageSize();
        // The shorter side decides: with a minimum of 1000, an image of 6000 x 800 leaves the
        // control inactive. Without a document, controls with a minimum stay inactive, while those
        // with a minimum of 0 are not affected.
        if (minSize > 0 && (!hasDocument || shorterSide < minSize))
            return;
        AddActiveItem(control->GetControlId());
        AddActiveGroup(control->m_iGroup);
        control->SetDescActive();
    };
    for (const CRawModuleSlider* control : std::as_const(m_Sliders))
        activate(control);
    for (const CRawModuleSpinBox* control : std::as_const(m_SpinBoxes))
        activate(control);
    for (const CRawModuleCheckBox* control : std::as_const(m_CheckBoxes))
        activate(control);
    for (const CRawModuleCustomControl* control : std::as_const(m_CustomControls))
        activate(control);
    CRawModuleContentManagement();
}

// Copies the active list into the flag that each control's setVisible checks. It shows or hides
// nothing itself. Controls are matched by id, so one that appears in several groups becomes active
// in all of them.
void CRawModuleControls::EnableControls()
{
    const QVector<int>& active = ActiveItems();
    for (CRawModuleSlider* control : std::as_const(m_Sliders))
        control->m_bActive = active.contains(control->GetControlId());
    for (CRawModuleSpinBox* control : std::as_const(m_SpinBoxes))
        control->m_bActive = active.contains(control->GetControlId());
    for (CRawModuleCheckBox* control : std::as_const(m_CheckBoxes))
        control->m_bActive = active.contains(control->GetControlId());
    for (CRawModuleCustomControl* control : std::as_const(m_CustomControls))
        control->m_bActive = active.contains(control->GetControlId());

    // Relies on the flags of the value and custom controls set above, so separators and headlines
    // must come after them. One without any following control stays inactive.
    auto anyActive = [this](const QVarLengthArray<int, 256>& numbers) {
        for (int number : numbers) {
            const CRawModuleControlBase* control = FindControlByNumber(number);
            if (control && control->m_bActive)
                return true;
        }
        return false;
    };
    LogLine(QStringLiteral("CRawModuleControls::EnableControls() -> Number of control seperators: %1")
                .arg(m_Seperators.size()));
    for (CRawModuleLayoutControlSeperator* seperator : std::as_const(m_Seperators))
        seperator->m_bActive = anyActive(seperator->GetControls());
    LogLine(QStringLiteral("CRawModuleControls::EnableControls() -> Number of control headlines: %1")
                .arg(m_Headlines.size()));
    for (CRawModuleLayoutControlHeadline* headline : std::as_const(m_Headlines))
        headline->m_bActive = anyActive(headline->GetControls());
    for (int i = 0; i < kRawModuleGroupCount; ++i) {
        LogLine(QStringLiteral("CRawModuleControls::ActivateControls-> Group: %1 - Number of items: %2")
                    .arg(i)
                    .arg(m_apGroups[i]->GetControls().size()));
    }
}

// Brings the controls in line with the current record. The steps build on each other: values
// first, then the change marks computed from them, then the expanded state, the default buttons
// and the preset boxes, which all read those marks. While the panel is hidden, or without
// bRefresh, only m_bModified is cleared.
void CRawModuleControls::UpdateFromData(bool bRefresh)
{
    if (isVisible() && bRefresh) {
        const SRawModuleData& data = m_pHost->GetCurrentData();
        for (CRawModuleSlider* slider : std::as_const(m_Sliders))
            slider->SetValueRel(rawPanelFloat(data, slider->GetDesc().eValue), true);
        // The counterpart of CRawModuleSpinBox::GetValueRel: the stored fraction is spread over
        // the control's range, so 0.25 in a range of 100..300 stands for 150.
        for (CRawModuleSpinBox* spinBox : std::as_const(m_SpinBoxes))
            spinBox->SetValue(Helper::LerpInt(spinBox->minimum(), spinBox->maximum(),
                                              rawPanelFloat(data, spinBox->GetDesc().eValue)),
                              true);
        for (CRawModuleCheckBox* checkBox : std::as_const(m_CheckBoxes))
            checkBox->SetChecked(rawPanelBool(data, checkBox->GetDesc().eValue), true);
        for (CRawModuleCustomControl* control : std::as_const(m_CustomControls))
            control->UpdateView();
        ApplyGroupSelection();
        MarkChangedGroups();
        if (m_bOpenChangedGroups) {
            // Happens once per request: changed groups open and the others close. Later refreshes
            // leave alone what the user has opened or closed since.
            for (CRawModuleGroup* group : m_apGroups)
                group->setExpanded(group->IsChanged());
            m_bOpenChangedGroups = false;
        }
        EnableGroupDefaultButtons();
        SyncPresetBoxes();
    }
    // Cleared only after SyncPresetBoxes: moving a box there emits currentIndexChanged, which can
    // lead to ApplyGroupPreset, and that method asks for confirmation only while this flag is
    // false.
    m_bModified = false;
}

// Does its work only after a selection change or a Reset, so ordinary value updates do not touch
// the visibility. With a valid selection just that group is shown, without its collapse handle and
// only if it is active; any other selection, such as -1, shows every active group.
void CRawModuleControls::ApplyGroupSelection()
{
    if (!m_bSelectionChanged)
        return;
    m_bSelectionChanged = false;
    const QVector<int>& activeGroups = ActiveGroups();
    const bool single = isRawPanelGroup(m_iSelectedGroup);
    for (int i = 0; i < kRawModuleGroupCount; ++i) {
        const bool active = activeGroups.contains(i);
        if (single) {
            m_apSpacers[i]->setVisible(false);
            m_apGroups[i]->setCollapsible(false);
            m_apGroups[i]->setVisible(i == m_iSelectedGroup && active);
        } else {
            m_apSpacers[i]->setVisible(active);
            m_apGroups[i]->setCollapsible(active);
            m_apGroups[i]->setVisible(active);
        }
    }
}

// A group counts as changed as soon as one of its value controls differs from its reference.
// Custom controls are not asked themselves. Groups without value controls keep the initial false
// and lose their mark.
void CRawModuleControls::MarkChangedGroups()
{
    bool changed[kRawModuleGroupCount] = {};
    auto mark = [&changed](int iGroup, bool bUnchanged) {
        if (!bUnchanged && isRawPanelGroup(iGroup))
            changed[iGroup] = true;
    };
    for (const CRawModuleSlider* slider : std::as_const(m_Sliders))
        mark(slider->m_iGroup, slider->IsUnchanged());
    for (const CRawModuleSpinBox* spinBox : std::as_const(m_SpinBoxes))
        mark(spinBox->m_iGroup, spinBox->IsUnchanged());
    for (const CRawModuleCheckBox* checkBox : std::as_const(m_CheckBoxes))
        mark(checkBox->m_iGroup, checkBox->IsUnchanged());
    for (int i = 0; i < kRawModuleGroupCount; ++i)
        m_apGroups[i]->SetChangedMark(changed[i]);
}

void CRawModuleControls::EnableGroupDefaultButtons()
{
    for (GUI::CPushButton* button : std::as_const(m_DefaultsButtons)) {
        button->clearFocus();
        // The tag holds the group index given in AddGroupDefaultsButton. The answer comes from the
        // change marks, so MarkChangedGroups has to run first.
        button->setEnabled(IsGroupChanged(button->GetTag()));
    }
}

// Derives what each box should display. An unchanged group shows the defaults entry even if a
// preset holds the same values; a changed one shows the first preset that matches the current
// data, or the user entry if none does.
void CRawModuleControls::SyncPresetBoxes()
{
    const CRawModuleGroupData& groupData = m_pHost->GetGroupData();
    for (GUI::CComboBox* box : std::as_const(m_PresetBoxes)) {
        const int g = box->m_iId;
        if (!isRawPanelGroup(g))
            continue;
        int state = CRawModuleGroupData::eGP_DEFAULTS;
        if (IsGroupChanged(g)) {
            state = CRawModuleGroupData::eGP_USER;
            const QVector<CRawModuleGroupData::SPreset>& presets = groupData.GetPresets(g);
            const QVector<int>& ids = groupData.GetPresetIds();
            // Each preset needs an id at the same position; if there are more presets than ids,
            // none is compared and the group counts as user settings.
            if (presets.size() <= ids.size()) {
                for (qsizetype i = 0; i < presets.size(); ++i) {
                    if (!presets[i].bSeparator && IsGroupEqual(g, presets[i].Data)) {
                        state = ids[i];
                        break;
                    }
                }
            }
        }
        int index = -1;
        for (int i = 0; i < box->count(); ++i) {
            const QVariant data = box->itemData(i);
            // The box is searched by value because its separators and status entries shift the
            // positions. An invalid variant would convert to 0 and pass for preset 0, hence the
            // test for validity.
            if (data.isValid() && data.value<CRawModuleGroupData::EGroupPreset>() == state) {
                index = i;
                break;
            }
        }
        if (index < 0)
            continue;
        // A change made from code emits currentIndexChanged as well and so reaches OnGroupPreset.
        // For the status values 16 and 17 this ends in ApplyGroupPreset without effect as long as
        // the group has no more than 16 presets.
        if (index != box->currentIndex())
            box->setCurrentIndex(index);
        m_aiPresetState[g] = state;
    }
}

void CRawModuleControls::OnGroupPreset(int iGroup)
{
    if (!isRawPanelGroup(iGroup))
        return;
    GUI::CComboBox* box = nullptr;
    for (GUI::CComboBox* candidate : std::as_const(m_PresetBoxes)) {
        if (candidate->m_iId == iGroup) {
            box = candidate;
            break;
        }
    }
    if (!box)
        return;
    // No current entry (or a separator) stands for no preset, never for preset 0.
    const QVariant data = box->currentData();
    if (!data.isValid())
        return;
    const int preset = data.value<CRawModuleGroupData::EGroupPreset>();
    LogLine(QStringLiteral("CRawModuleControls::OnGroupPreset -> Group: %1 Index: %2 Preset: %3")
                .arg(iGroup)
                .arg(box->currentIndex())
                .arg(preset));
    // Runs for choices by the user and for changes made by SyncPresetBoxes alike; the signal does
    // not tell them apart.
    ApplyGroupPreset(iGroup, preset);
}

// Writes a preset's values for this group into the current record and announces the change. Values
// without a control in the group are left as they are, even if the preset's record holds others.
void CRawModuleControls::ApplyGroupPreset(int iGroup, int iPreset)
{
    if (!isRawPanelGroup(iGroup))
        return;
    const QVector<CRawModuleGroupData::SPreset>& presets = m_pHost->GetGroupData().GetPresets(iGroup);
    // The status entries ("Defaults", "User") are no positions: choosing them changes nothing.
    if (iPreset < 0 || iPreset >= presets.size())
        return;
    // Asks only if the last synchronisation found user settings here and no control has changed a
    // value since then.
    if (m_aiPresetState[iGroup] == CRawModuleGroupData::eGP_USER && !m_bModified) {
        if (!GUI::SecurityQuery(this, tr("Bereich Eigene Einstellungen überschreiben"),
                                tr("Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?"),
                                tr("Ja"), tr("Nein"), true, true)) {
            // Nothing was written and the state still says user settings, but the box already
            // displays the refused preset; it needs another SyncPresetBoxes to return to the user
            // entry.
            emit SigUpdate(4);
            return;
        }
    }
    m_aiPresetState[iGroup] = iPreset;
    // The false leaves the controls' own default values alone; only SetGroupDefaults renews them.
    SetGroupData(iGroup, m_pHost->GetCurrentData(), presets[iPreset].Data, false);
    emit SigUpdate(7);
}

// The signal does not say which control it came from, so every value control is compared with the
// record and the differences are stored. Take a value of 0.3 shown in two groups: the first
// control moves to 0.5 and is stored, and without the handled list the second, still at 0.3, would
// then look like a change and undo it.
void CRawModuleControls::OnControlUpdated()
{
    LogLine(QStringLiteral("CRawModuleControls::OnControlUpdated"));
    // A value shown in several groups: the first control that changed wins,
    // the others still show the old value and must not write it back.
    QVarLengthArray<int, 64> handled;
    bool changed = false;
    for (const CRawModuleSlider* slider : std::as_const(m_Sliders)) {
        if (handled.contains(slider->GetControlId()))
            continue;
        if (StoreValue(slider->GetDesc().eValue, slider->GetValueRel())) {
            handled.append(slider->GetControlId());
            changed = true;
        }
    }
    for (const CRawModuleSpinBox* spinBox : std::as_const(m_SpinBoxes)) {
        if (handled.contains(spinBox->GetControlId()))
            continue;
        if (StoreValue(spinBox->GetDesc().eValue, spinBox->GetValueRel())) {
            handled.append(spinBox->GetControlId());
            changed = true;
        }
    }
    SRawModuleData& data = m_pHost->GetCurrentData();
    for (const CRawModuleCheckBox* checkBox : std::as_const(m_CheckBoxes)) {
        if (handled.contains(checkBox->GetControlId()))
            continue;
        int* value = data.GetBool(checkBox->GetDesc().eValue);
        // Compared as truth values, so a stored 2 and a checked box count as equal and the 2 stays
        // in place.
        if (!value || (*value != 0) == checkBox->isChecked())
            continue;
        *value = checkBox->isChecked() ? 1 : 0;
        handled.append(checkBox->GetControlId());
        changed = true;
    }
    if (changed) {
        // Set before the signal, since a directly connected receiver may run UpdateFromData at
        // once, which reads the flag and clears it. However many values changed, one signal is
        // sent.
        m_bModified = true;
        emit SigUpdate(7);
    }
}

// Writes the value if it differs from the stored one and reports whether it did differ. The
// comparison uses the clamped stored value, so a record holding 1.2 is not rewritten by a slider
// that stands at 1.0.
bool CRawModuleControls::StoreValue(int eValue, float fValue)
{
    float* value = m_pHost->GetCurrentData().GetFloat(eValue);
    const float current = value ? clampRawPanelRel(*value) : 0.0f;
    if (Helper::IsEqualF(fValue, current))
        return false;
    if (value)
        *value = clampRawPanelRel(fValue);
    return true;
}

// Copies one group's values from source to target and returns whether the two records differed.
// The check covers the records as wholes, so the result can be true although this group's own
// values were already the same.
bool CRawModuleControls::SetGroupData(int iGroup, SRawModuleData& target, const SRawModuleData& source,
                                      bool bSetDefaults)
{
    LogLine(QStringLiteral("CRawModuleControls::SetGroupData -> Group: %1").arg(iGroup));
    if (!isRawPanelGroup(iGroup))
        return false;
    bool copied = false;
    if (!target.IsEqual(source)) {
        rawPanelCopyFloats(m_Sliders, iGroup, target, source);
        rawPanelCopyFloats(m_SpinBoxes, iGroup, target, source);
        for (const CRawModuleCheckBox* checkBox : std::as_const(m_CheckBoxes)) {
            if (checkBox->m_iGroup != iGroup)
                continue;
            // Any non-zero source value is stored as 1, so the target's check box fields hold 0 or
            // 1 after the copy.
            if (int* value = target.GetBool(checkBox->GetDesc().eValue))
                *value = rawPanelBool(source, checkBox->GetDesc().eValue) ? 1 : 0;
        }
        LogLine(QStringLiteral("CRawModuleControls::SetGroupData -> Group: %1 -> data have been changed").arg(iGroup));
        copied = true;
    }
    // Done even if nothing was copied, and only after the copy, because SetControlDefaults reads
    // the current record and not the source.
    if (bSetDefaults)
        SetControlDefaults();
    return copied;
}

bool CRawModuleControls::SetGroupDefaults(int iGroup)
{
    LogLine(QStringLiteral("CRawModuleControls::SetGroupDefaults -> Group: %1").arg(iGroup));
    return SetGroupData(iGroup, m_pHost->GetCurrentData(), m_pHost->GetDefaultData(), true);
}

// The confirmation comes before anything is written. After that, SigUpdate is sent whether or not
// SetGroupDefaults found a difference.
void CRawModuleControls::OnGroupDefaults(int iGroup)
{
    LogLine(QStringLiteral("CRawModuleControls::OnGroupDefaults -> Group: %1").arg(iGroup));
    if (!isRawPanelGroup(iGroup))
        return;
    if (!GUI::SecurityQuery(this, tr("Bereich zurücksetzen"),
                            tr("Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    SetGroupDefaults(iGroup);
    emit SigUpdate(7);
}

// Makes the current values the controls' defaults. This covers the sliders and spin boxes of all
// groups, not just the group being reset; check boxes are left out.
void CRawModuleControls::SetControlDefaults()
{
    const SRawModuleData& data = m_pHost->GetCurrentData();
    for (CRawModuleSlider* slider : std::as_const(m_Sliders))
        slider->SetDefaultValueRel(rawPanelFloat(data, slider->GetDesc().eValue));
    for (CRawModuleSpinBox* spinBox : std::as_const(m_SpinBoxes))
        spinBox->SetDefaultValue(
            Helper::LerpInt(spinBox->minimum(), spinBox->maximum(), rawPanelFloat(data, spinBox->GetDesc().eValue)));
}

// Tells whether the current record matches data in the values that have a control in this group.
// An index outside the groups, or a group without value controls, counts as equal.
bool CRawModuleControls::IsGroupEqual(int iGroup, const SRawModuleData& data) const
{
    if (!isRawPanelGroup(iGroup))
        return true;
    const SRawModuleData& current = m_pHost->GetCurrentData();
    if (!rawPanelFloatsEqual(m_Sliders, iGroup, current, data) ||
        !rawPanelFloatsEqual(m_SpinBoxes, iGroup, current, data))
        return false;
    for (const CRawModuleCheckBox* checkBox : m_CheckBoxes) {
        if (checkBox->m_iGroup == iGroup &&
            rawPanelBool(current, checkBox->GetDesc().eValue) != rawPanelBool(data, checkBox->GetDesc().eValue))
            return false;
    }
    return true;
}

void CRawModuleControls::UpdateApplyButton()
{
    m_pHost->UpdateProfileButtons();
    // Pointers are used so that the reference can switch to the loaded video's profile, if there
    // is one; otherwise the defaults are the measure. The button is enabled only when the current
    // record differs from that reference.
    const SRawModuleData* reference = &m_pHost->GetDefaultData();
    if (m_pHost->IsVideoLoaded() && m_pHost->GetVideoProfileData())
        reference = m_pHost->GetVideoProfileData();
    m_pHost->SetApplyButtonEnabled(!m_pHost->GetCurrentData().IsEqual(*reference));
}

// Searches the lists in a fixed order, passing -1 as the number to search by id. If an id exists
// more than once, the first built control of the first matching list is returned; all separators
// share one id, so only the first can be found this way.
CRawModuleControlBase* CRawModuleControls::FindControl(int iControlId) const
{
    CRawModuleControlBase* control = findRawPanelControl(m_Sliders, iControlId, -1);
    if (!control)
        control = findRawPanelControl(m_SpinBoxes, iControlId, -1);
    if (!control)
        control = findRawPanelControl(m_CheckBoxes, iControlId, -1);
    if (!control)
        control = findRawPanelControl(m_CustomControls, iControlId, -1);
    if (!control)
        control = findRawPanelControl(m_Seperators, iControlId, -1);
    if (!control)
        control = findRawPanelControl(m_Headlines, iControlId, -1);
    return control;
}

CRawModuleControlBase* CRawModuleControls::FindControlByNumber(int iNumber) const
{
    // A negative number would make findRawPanelControl fall back to searching by id, so it is
    // turned away here.
    if (iNumber < 0)
        return nullptr;
    CRawModuleControlBase* control = findRawPanelControl(m_Sliders, -1, iNumber);
    if (!control)
        control = findRawPanelControl(m_SpinBoxes, -1, iNumber);
    if (!control)
        control = findRawPanelControl(m_CheckBoxes, -1, iNumber);
    if (!control)
        control = findRawPanelControl(m_CustomControls, -1, iNumber);
    if (!control)
        control = findRawPanelControl(m_Seperators, -1, iNumber);
    if (!control)
        control = findRawPanelControl(m_Headlines, -1, iNumber);
    return control;
}

// Tells whether the grid ought to be visible now, not whether it is drawn; OnCollapseGroup
// compares the two. The grid has to be switched on and its group has to be in view.
bool CRawModuleControls::IsGridShown() const
{
    const CRawModuleCustomControl* grid = nullptr;
    for (const CRawModuleCustomControl* control : m_CustomControls) {
        if (control->GetControlId() == 68) {
            grid = control;
            break;
        }
    }
    if (!grid || !grid->IsGridOn())
        return false;
    // With a single group selected, the group cannot be collapsed, so its expanded state is not
    // asked; only the match with the grid's group counts.
    if (isRawPanelGroup(m_iSelectedGroup))
        return m_iSelectedGroup == grid->m_iGroup;
    const CRawModuleGroup* group = GetGroup(grid->m_iGroup);
    return group && group->isExpanded();
}

bool CRawModuleControls::IsGroupChanged(int iGroup) const
{
    const CRawModuleGroup* group = GetGroup(iGroup);
    // Reads the mark left by the last MarkChangedGroups and does not compare any values, so the
    // answer is as old as that call.
    return group && group->IsChanged();
}

CRawModuleGroup* CRawModuleControls::GetGroup(int iGroup) const
{
    return isRawPanelGroup(iGroup) ? m_apGroups[iGroup] : nullptr;
}

int CRawModuleControls::GetPresetState(int iGroup) const
{
    // -1 means either an index outside the groups or a group whose box has not been synchronised
    // since the last Reset.
    return isRawPanelGroup(iGroup) ? m_aiPresetState[iGroup] : -1;
}

void CRawModuleControls::OnUpdate(quint32 uiUpdateFlags) { emit SigUpdate(uiUpdateFlags); }

void CRawModuleControls::OnPickColor(bool bState)
{
    // Escape is caught only while picking is on. OnPickRotate switches the same shortcut, so
    // whichever of the two was called last decides.
    m_pAbortShortcut->setEnabled(bState);
    emit SigPickColor(bState);
}

void CRawModuleControls::OnSetColor(QColor colour) { emit SigSetColor(colour); }

void CRawModuleControls::OnPickRotate(bool bState)
{
    m_pAbortShortcut->setEnabled(bState);
    emit SigPickRotate(bState);
}

void CRawModuleControls::OnSetRotate(int iRotate) { emit SigSetRotate(iRotate); }

// An index outside the groups means that all active groups are shown; in that case the next
// refresh also opens the changed ones and closes the rest. The fields are set before the signal,
// because a receiver may refresh the panel at once.
void CRawModuleControls::OnGroupSelected(int iSelectedGroup)
{
    if (!isRawPanelGroup(iSelectedGroup))
        m_bOpenChangedGroups = true;
    m_bSelectionChanged = true;
    m_iSelectedGroup = iSelectedGroup;
    emit SigUpdate(4);
}

void CRawModuleControls::OnCollapseGroup()
{
    // Opening or closing a group matters to the image only if it changes the grid: if the grid's
    // group closes while the grid is drawn, the two answers differ and a redraw is requested.
    // Other groups cause no update.
    if (IsGridShown() == m_pHost->IsGridDrawn())
        return;
    LogLine(QStringLiteral("CRawModuleControls::OnCollapseGroup -> Redraw grid."));
    emit SigUpdate(0);
}

// The host's image mode decides which of the two pick actions is called off; in any other mode
// Escape has no effect here.
void CRawModuleControls::OnAbort()
{
    const int mode = m_pHost->GetImageMode();
    if (mode == kRawPanelModePickColor)
        emit SigPickColor(false);
    else if (mode == kRawPanelModePickRotate)
        emit SigPickRotate(false);
}
