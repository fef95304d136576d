/*
 * Lays out one checkable button for all groups and one for each available group, and turns a press
 * into SigGroupSelected with the button's group. Two lists decide what is seen: AvailableGroups
 * settles at construction which buttons exist, ActiveGroups which of them EnableSelectors shows.
 * SelectAll brings the row back to the all-groups state, and UpdateHighlights copies the changed
 * marks from the panel, which is asked anew at each call.
 */
#include "gui/raw/raw_module_selector.h"

#include "app/startup_log.h"
#include "engine/settings.h"
#include "gui/raw/raw_group_data.h"
#include "gui/raw/raw_module_controls_panel.h"
#include "gui/widgets/screen_scaling.h"
#include "model/raw_module_descriptors.h"

#include <QButtonGroup>
#include <QHBoxLayout>

namespace {

struct SRawSelectorRow {
    int iGroup;
    const char* pIcon;
};

// In button order. The numbers inside the icon names do not follow the
// groups from group 5 on; the theme knows the icons by exactly these names.
const SRawSelectorRow kRawSelectorRows[12] = {
    {-1, "Raw_Cat00_All"},          {0, "Raw_Cat01_WhiteBalance"}, {1, "Raw_Cat02_DeNoise"},
    {2, "Raw_Cat03_ColorBalance"},  {3, "Raw_Cat04_Luminance"},    {4, "Raw_Cat05_Detail"},
    {5, "Raw_Cat11_Colorfilter"},   {6, "Raw_Cat06_Color"},        {7, "Raw_Cat07_Palette"},
    {8, "Raw_Cat08_Verzeichnung"},  {9, "Raw_Cat10_FX"},           {10, "Raw_Cat09_General"},
};

}  // namespace

CRawModuleGroupButton::CRawModuleGroupButton(QWidget* parent) : GUI::CPushButton(parent, false) {}

CRawModuleSelector::CRawModuleSelector(QWidget* parent, const CRawModuleControls* controls)
    : GUI::CGlobalSectionFrame(parent), m_pControls(controls)
{
    setFixedWidth(370 + ScreenSizeStep());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(6);
    layout->addSpacing(2);

    m_pButtonGroup = new QButtonGroup(this);
    // Exclusive mode unchecks the previous button when another one is checked, so one category at
    // most is selected.
    m_pButtonGroup->setExclusive(true);
    // The all-groups button cannot carry the id -1 (the button group numbers
    // it itself), so the id is turned back into the button's group here.
    connect(m_pButtonGroup, &QButtonGroup::idPressed, this, [this](int iId) {
        // The cast holds because only CRawModuleGroupButton objects are added to this button
        // group; an unknown id gives null and counts as all groups.
        const auto* button = static_cast<const CRawModuleGroupButton*>(m_pButtonGroup->button(iId));
        OnSelection(button ? button->GetGroup() : -1);
    });

    const int size = ScaledSize(22, 1.0f);
    const QColor accent(static_cast<QRgb>(MP_UI_GetAccentColor()));
    for (int i = 0; i < 12; ++i) {
        const SRawSelectorRow& row = kRawSelectorRows[i];
        // A group left out here has no button at all, so EnableSelectors cannot bring it back
        // later.
        if (row.iGroup != -1 && !AvailableGroups().contains(row.iGroup))
            continue;
        auto* button = new CRawModuleGroupButton(this);
        button->setFixedSize(size, size);
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(row.pIcon)));
        button->setCheckable(true);
        button->SetHighlightColor(accent);
        const QString text =
            row.iGroup == -1
                ? tr("tooltip Raw Adjust Window Category Selector All")
                : tr("tooltip Raw Adjust Window Category Selector %1")
                      .arg(CRawModuleGroupData::GetGroupName(row.iGroup), 0, QLatin1Char(' '));
        button->setToolTip(QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"));
        button->SetGroup(row.iGroup);
        m_Buttons.append(button);
        m_pButtonGroup->addButton(button, row.iGroup);
        // The button of row 1 takes the spare width and sits at its right end, which leaves the
        // all-groups button alone on the left.
        layout->addWidget(button, i == 1 ? 1 : 0, i == 0 ? Qt::AlignLeft : Qt::AlignRight);
    }
    layout->addSpacing(2);
}

void CRawModuleSelector::OnSelection(int iGroup) { emit SigGroupSelected(iGroup); }

void CRawModuleSelector::EnableSelectors()
{
    const QVector<int>& active = ActiveGroups();
    for (CRawModuleGroupButton* button : std::as_const(m_Buttons)) {
        const int group = button->GetGroup();
        if (group == -1 || active.contains(group)) {
            button->setVisible(true);
            continue;
        }
        LogLine(QStringLiteral("CRawModuleSelector::EnableSelectors() -> Disable selector: %1").arg(group));
        // Hiding does not uncheck a button; SelectAll moves the check to the all-groups button
        // before it calls this method.
        button->setVisible(false);
    }
}

void CRawModuleSelector::SelectAll()
{
    for (CRawModuleGroupButton* button : std::as_const(m_Buttons)) {
        if (button->GetGroup() == -1) {
            button->setChecked(true);
            // Checking a button from code does not fire idPressed, so the selection has to be
            // announced by hand.
            emit SigGroupSelected(-1);
            break;
        }
    }
    EnableSelectors();
}

void CRawModuleSelector::UpdateHighlights()
{
    for (CRawModuleGroupButton* button : std::as_const(m_Buttons)) {
        const int group = button->GetGroup();
        // The range test keeps the all-groups button's -1 away from IsGroupChanged; that button,
        // and every button when there is no panel, ends up without a highlight.
        button->SetHighlighted(m_pControls && group >= 0 && group < kRawModuleGroupCount &&
                               m_pControls->IsGroupChanged(group));
    }
}
