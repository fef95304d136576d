// The stack operations: the current chain, the stack rows and the effect
// pages kept in step. The chain is the master: row i shows operator i, its
// check state is the operator's bActive, and the current row's page shows and
// edits that operator's parameters in place.
//
// The n-th parameter of a kind belongs to the n-th control of that kind on the
// page. A preset may carry more or fewer parameters of a kind than the page
// has controls; then only the pairs that exist are used, so nothing beyond
// either list (or beyond 256 parameters) is read or written.
#include "gui/docks/postprocessing/post_processing_dock.h"

#include "engine/float_to_int.h"
#include "engine/settings.h"
#include "gui/docks/postprocessing/effect_acceptance.h"
#include "gui/docks/postprocessing/effect_lists.h"
#include "gui/options/dialog_options.h"
#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/position_picker.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>

#include <algorithm>
#include <cmath>

namespace {

// Both walks over the parameters, forEachParameterWithControl and parameterIndex, stop at this
// bound. They have to share it, or a control could show a parameter that its edits no longer
// reach.
constexpr int kMaxParameters = 256;

// Gives the bound below which n may index a kind's controls in forEachParameterWithControl. A kind
// without a case here counts 0, so parameters of that kind are passed over.
int controlCount(const SPPEffectDesc& desc, int kind)
{
    switch (kind) {
    case SPPParameter::Slider: return static_cast<int>(desc.m_aSliders.size());
    case SPPParameter::Position: return static_cast<int>(desc.m_aPositionPickers.size());
    case SPPParameter::Curve: return static_cast<int>(desc.m_aSplinePickers.size());
    case SPPParameter::Colour: return static_cast<int>(desc.m_aColorPickers.size());
    case SPPParameter::Line: return static_cast<int>(desc.m_aLinePickers.size());
    case SPPParameter::LayerMethod:
        // A layer method needs a combo box and an opacity box together, so the shorter list
        // decides: three combos with two opacity boxes make two usable pairs.
        return static_cast<int>(std::min(desc.m_aComboBoxes.size(), desc.m_aOpacitySpinBoxes.size()));
    case SPPParameter::Geometry: return static_cast<int>(desc.m_aGeometryPickers.size());
    default: return 0;
    }
}

// The picker kinds' control lists; null for the other kinds.
const QVector<HDRPositionPicker*>* pickersOf(const SPPEffectDesc& desc, int kind)
{
    // showParameter, resetParameter and storeControl dereference the result without a test once
    // they have dealt with sliders and layer methods. A new picker kind therefore needs a case
    // here as well as in controlCount.
    switch (kind) {
    case SPPParameter::Position: return &desc.m_aPositionPickers;
    case SPPParameter::Curve: return &desc.m_aSplinePickers;
    case SPPParameter::Colour: return &desc.m_aColorPickers;
    case SPPParameter::Line: return &desc.m_aLinePickers;
    case SPPParameter::Geometry: return &desc.m_aGeometryPickers;
    default: return nullptr;
    }
}

// Leading values a picker kind compares before it counts as changed.
int comparedValues(int kind)
{
    // The counts follow the layout that showParameter reads: one pair for a position, two pairs
    // for a line, six pairs for a curve. The default compares the whole value array, which is what
    // Geometry gets.
    switch (kind) {
    case SPPParameter::Position: return 2;
    case SPPParameter::Line: return 4;
    case SPPParameter::Curve: return 12;
    case SPPParameter::Colour: return 5;
    default: return SPPParameter::kValueCount;
    }
}

// Calls visit(parameter, kind, n) for every parameter that has a control: the
// n-th of its kind with n below the page's count of that kind.
template <class Visit>
void forEachParameterWithControl(QVector<SPPParameter>& parameters, const SPPEffectDesc& desc, Visit visit)
{
    // One counter per kind turns the mixed parameter list into a place within each kind. With the
    // kinds Slider, Curve, Slider and a page that has one slider and one curve, the first two are
    // visited with n = 0; the third gets n = 1 and is left out.
    int seen[SPPParameter::KindCount] = {};
    const int count = std::min(static_cast<int>(parameters.size()), kMaxParameters);
    for (int i = 0; i < count; ++i) {
        const int kind = parameters[i].eType;
        // The kind indexes seen in the next step, so a value outside the enumeration has to be
        // dropped first.
        if (kind < 0 || kind >= SPPParameter::KindCount)
            continue;
        // The counter advances even when the parameter turns out to have no control, so n stays
        // the place among the parameters of that kind, as parameterIndex counts it.
        const int n = seen[kind]++;
        if (n < controlCount(desc, kind))
            visit(parameters[i], kind, n);
    }
}

// Runs action(desc, kind, n, parameter) over the parameters of the row's
// operator that have a control on the effect's page; false when the row has
// no operator or the effect no page.
template <class Action>
bool forEachPageParameter(const std::vector<SPPEffectDesc>& descs, CPostProcessing* chain, int effect, int row,
                          Action action)
{
    // Only the lower bound of effect is tested here. The callers pass the result of
    // effectIndexOfRow, which is either negative or below the size of descs.
    if (effect < 0 || !chain || row < 0 || row >= chain->m_Operators.size())
        return false;
    const SPPEffectDesc& desc = descs[static_cast<size_t>(effect)];
    forEachParameterWithControl(chain->m_Operators[row].Parameters, desc,
                                [&](SPPParameter& parameter, int kind, int n) { action(desc, kind, n, parameter); });
    // True means that the row has an operator and a page, even if no parameter found a control.
    return true;
}

// Position of the n-th parameter of a kind, or -1 when the operator has none.
int parameterIndex(const QVector<SPPParameter>& parameters, int kind, int n)
{
    const int count = std::min(static_cast<int>(parameters.size()), kMaxParameters);
    // n counts down only on parameters of the wanted kind, because the kind is tested first. For
    // the second slider (n = 1) in Slider, Curve, Slider, the first entry lowers n to 0, the curve
    // leaves it alone, and index 2 is returned.
    for (int i = 0; i < count; ++i)
        if (parameters[i].eType == kind && n-- == 0)
            return i;
    return -1;
}

// The entry whose data is the blend number; the last entry when none is.
int blendModeEntry(const QComboBox* box, float value)
{
    // The blend number is kept as a float among the parameter values, while the entries are
    // compared as integers.
    const int number = MP_TruncToInt(value);
    for (int entry = 0; entry < box->count(); ++entry) {
        const QVariant data = box->itemData(entry);
        // An invalid QVariant converts to 0, so without the validity test an entry that carries no
        // data would match blend number 0.
        if (data.isValid() && data.toInt() == number)
            return entry;
    }
    // For an empty box this is -1, which QComboBox takes as no selection.
    return box->count() - 1;
}

// Moves values from the operator to the page only; the parameter itself is left unchanged. n must
// be a valid place in the control list of the kind, which forEachParameterWithControl ensures.
void showParameter(const SPPEffectDesc& desc, int kind, int n, const SPPParameter& parameter)
{
    const float* v = parameter.pfValues;
    if (kind == SPPParameter::Slider) {
        desc.m_aSliders[n]->initRelativeValue(v[0]);
        return;
    }
    if (kind == SPPParameter::LayerMethod) {
        QComboBox* box = desc.m_aComboBoxes[n];
        {
            // A change signal from here could come back through storeControlChange and overwrite
            // the value being shown. A blend number that no entry carries would then be replaced
            // by the number of the last entry.
            const QSignalBlocker blocker(box);
            box->setCurrentIndex(blendModeEntry(box, v[0]));
        }
        box->update();
        QDoubleSpinBox* opacity = desc.m_aOpacitySpinBoxes[n];
        {
            // The box rounds to its own number of decimals, so a signal that led to a store could
            // replace the operator's exact opacity with the rounded one.
            const QSignalBlocker blocker(opacity);
            opacity->setValue(v[1]);
        }
        opacity->update();
        return;
    }
    HDRPositionPicker* picker = (*pickersOf(desc, kind))[n];
    switch (kind) {
    case SPPParameter::Position:
        picker->setPoint(v[0], v[1], 0);
        break;
    case SPPParameter::Line:
        // The second end of the line follows the first in the array, so the pairs are v[0], v[1]
        // and v[2], v[3].
        picker->setPoint(v[0], v[1], 0);
        picker->setPoint(v[2], v[3], 1);
        break;
    case SPPParameter::Curve:
        // Point i takes v[2i] and v[2i + 1], so the sixth point reads v[10] and v[11]. These are
        // the 12 values that comparedValues covers for a curve.
        for (unsigned point = 0; point < 6; ++point)
            picker->setPoint(v[2 * point], v[2 * point + 1], point);
        break;
    case SPPParameter::Colour:
        picker->setColorRel(v[2], v[3], v[4]);
        break;
    case SPPParameter::Geometry:
        // The last point, 127, reads v[254] and v[255], so kValueCount must not fall below 256.
        for (unsigned point = 0; point < 128; ++point)
            picker->setPoint(v[2 * point], v[2 * point + 1], point);
        break;
    default:
        break;
    }
    picker->updatePreview();
    if (kind == SPPParameter::Curve)
        picker->updatePresetSelection();
}

// Works in the other direction from storeControl: the default comes from the control, is written
// into the parameter and is then shown. The caller decides whether the chain is computed again.
void resetParameter(const SPPEffectDesc& desc, int kind, int n, SPPParameter& parameter)
{
    if (kind == SPPParameter::Slider) {
        HDRSlider* slider = desc.m_aSliders[n];
        parameter.pfValues[0] = slider->getRelativeDefaultValue();
        slider->initRelativeValue(parameter.pfValues[0]);
        return;
    }
    if (kind == SPPParameter::LayerMethod) {
        QComboBox* box = desc.m_aComboBoxes[n];
        QDoubleSpinBox* opacity = desc.m_aOpacitySpinBoxes[n];
        // Both blockers last until the return, so neither setter can start a store while the pair
        // is only half reset.
        const QSignalBlocker boxBlocker(box);
        const QSignalBlocker opacityBlocker(opacity);
        box->setCurrentIndex(0);
        opacity->setValue(100.0);
        // The parameter holds the blend number of the entry, not its index, so the number is read
        // from the data of entry 0.
        parameter.pfValues[0] = box->itemData(0).toFloat();
        parameter.pfValues[1] = 100.0f;
        return;
    }
    (*pickersOf(desc, kind))[n]->getDefaultValues(parameter.pfValues);
    // The defaults are already in the parameter, so the picker is set the same way as when a row
    // is selected.
    showParameter(desc, kind, n, parameter);
}

// Which control of the page sent a change: its kind and its place among the
// controls of that kind. The n-th opacity box belongs to combo n.
struct SControlPlace {
    // A negative kind means that the control was not found; findControl and storeControlChange
    // test this field.
    int iKind = -1;
    int iNumber = -1;
    // Tells the two controls of a layer method apart, since both report the same kind and number.
    // storeControl needs it to decide whether the blend number may be written.
    bool bOpacity = false;
};

// Compares pointers against the lists of one page, so a control that sits on another effect's page
// is not found. Null list entries are skipped, which also means that a null control matches
// nothing.
SControlPlace findControl(const SPPEffectDesc& desc, QObject* control)
{
    const auto place = [control](const auto& list, int kind, bool opacity = false) {
        for (qsizetype n = 0; n < list.size(); ++n)
            if (list[n] && list[n] == control)
                return SControlPlace{kind, static_cast<int>(n), opacity};
        return SControlPlace{};
    };
    const SControlPlace places[] = {
        place(desc.m_aSliders, SPPParameter::Slider),
        place(desc.m_aPositionPickers, SPPParameter::Position),
        place(desc.m_aLinePickers, SPPParameter::Line),
        place(desc.m_aSplinePickers, SPPParameter::Curve),
        place(desc.m_aColorPickers, SPPParameter::Colour),
        place(desc.m_aComboBoxes, SPPParameter::LayerMethod),
        place(desc.m_aOpacitySpinBoxes, SPPParameter::LayerMethod, true),
        place(desc.m_aGeometryPickers, SPPParameter::Geometry),
    };
    for (const SControlPlace& found : places)
        if (found.iKind >= 0)
            return found;
    return {};
}

// Values differ unless equal; a NaN on either side differs.
bool valuesDiffer(const float* a, const float* b, int count)
{
    for (int i = 0; i < count; ++i)
        if (!(a[i] == b[i]))
            return true;
    return false;
}

// The negated comparison makes a NaN on either side count as moved, and so does a difference equal
// to the threshold.
bool movedBy(float now, float stored, float threshold) { return !(std::fabs(now - stored) < threshold); }

// Writes the control's state into the parameter; true when the picture changes.
bool storeControl(const SPPEffectDesc& desc, const SControlPlace& place, SPPParameter& parameter)
{
    float* v = parameter.pfValues;
    const int n = place.iNumber;
    if (place.iKind == SPPParameter::Slider) {
        const float relative = desc.m_aSliders[n]->getRelativeValue();
        // The threshold decides only about the return value. A step from 0.5 to 0.5001 is below
        // 0.0002 and returns false, yet the new position is still stored.
        const bool changed = movedBy(relative, v[0], 0.0002f);
        v[0] = relative;
        return changed;
    }
    if (place.iKind == SPPParameter::LayerMethod) {
        const float opacity = static_cast<float>(desc.m_aOpacitySpinBoxes[n]->value());
        // Compared before either branch stores anything, because v[1] must still hold the old
        // opacity at this point.
        const bool opacityChanged = movedBy(opacity, v[1], 0.001f);
        if (place.bOpacity) {
            // The blend number stays: it may be one that no entry carries.
            v[1] = opacity;
            return opacityChanged;
        }
        const float blend = desc.m_aComboBoxes[n]->currentData().toFloat();
        const bool changed = movedBy(blend, v[0], 0.002f) || opacityChanged;
        v[0] = blend;
        v[1] = opacity;
        return changed;
    }
    float values[SPPParameter::kValueCount];
    (*pickersOf(desc, place.iKind))[n]->getValues(values);
    // The comparison has to come before the copy. It looks at the leading values only, while the
    // copy takes over the whole array, so a difference further back is stored without counting as
    // a change.
    const bool changed = valuesDiffer(values, v, comparedValues(place.iKind));
    std::copy(values, values + SPPParameter::kValueCount, v);
    return changed;
}

}  // namespace

// ---------------------------------------------------------------------------
// Handing over a chain

void HDRPostProcessingDockWidget::SetCurrentPostProcessing(CPostProcessing* chain)
{
    // A null chain is allowed: it keeps the title, empties the list and is handed on to the
    // pickers.
    if (chain) {
        m_strTitle = tr("Expertenmodus") + ": " + chain->GetDisplayName();
        setActive(false);
    }
    // Has to be set before the rows are added, because addOperator selects a row and
    // showOperatorValues then reads the operators through this pointer.
    m_pCurrentPostProcessing = chain;
    if (chain) {
        // The dock's controls are the source for these three settings, so a new chain takes over
        // what the dock shows at that moment.
        chain->SetGreyScaleHue(m_pGreyScaleColorSlider->getRelativeValue());
        chain->SetGreyScaleIntensity(m_pGreyScaleSaturationSlider->getRelativeValue());
        chain->SetFilmType(m_pFilmTypComboBox->currentData(Qt::UserRole).toInt());
    }

    {
        // Emptying the list must not reach the operators of the new chain.
        const QSignalBlocker blocker(m_pStackList);
        m_pStackList->clear();
    }
    const int operators = chain ? static_cast<int>(chain->m_Operators.size()) : 0;
    for (int j = 0; j < operators && !m_aEffectItems.empty(); ++j) {
        const int effect = FindEffectIndexById(chain->m_Operators[j].uiHash);
        // Only the last row asks to be selected, so the pages are filled once during loading and
        // not for each row.
        addOperator(m_aEffectItems[static_cast<size_t>(effect)], j == operators - 1);
    }
    for (int i = 0; i < m_pStackList->count(); ++i) {
        QListWidgetItem* row = m_pStackList->item(i);
        SPPOperator& op = chain->m_Operators[i];
        // The operator takes its name from the row text, replacing the name it brought along.
        op.strName = row->text();
        if (!op.bActive) {
            // addOperator checks each new row. The operator is already inactive, so unchecking the
            // row must not run operatorItemChanged and ask for a computation.
            const QSignalBlocker blocker(m_pStackList);
            row->setCheckState(Qt::Unchecked);
        }
    }

    // Pages still waiting to be built have to exist before the loop, or their pickers would miss
    // the new chain.
    BuildPendingEffectPages();
    for (const SPPEffectDesc& desc : m_aEffectDescs)
        for (const auto* pickers :
             {&desc.m_aPositionPickers, &desc.m_aLinePickers, &desc.m_aSplinePickers, &desc.m_aGeometryPickers})
            for (HDRPositionPicker* picker : *pickers) {
                picker->adaptToImage();
                picker->setPostProcessing(chain);
            }

    // Replaces the selection made while loading: with three operators, addOperator selected row 2
    // and this returns to row 0. It also rebuilds m_aStackActive, which must follow the check
    // states set above.
    selectOperator(0);
    updateListHeader();
}

// Adds a copy of the given item, so the original stays where it is. The copy carries the effect id
// under Qt::UserRole, by which effectIndexOfRow later finds the page. The list owns the returned
// row.
QListWidgetItem* HDRPostProcessingDockWidget::addOperator(QListWidgetItem* pListWidgetItem, bool bSelect)
{
    if (!pListWidgetItem)
        return nullptr;
    // Checked before it enters the list, so no itemChanged follows.
    auto* row = new QListWidgetItem(*pListWidgetItem);
    row->setCheckState(Qt::Checked);
    m_pStackList->addItem(row);
    if (bSelect) {
        selectOperator(m_pStackList->row(row));
        if (m_pExpertModeButton->isChecked())
            m_pEffectPages->setVisible(m_pStackList->count() > 0);
    }
    UpdateStackItemStates();
    return row;
}

// Effects enter the stack only together with a chain.
QListWidgetItem* HDRPostProcessingDockWidget::addNewOperator(QListWidgetItem*) { return nullptr; }
QListWidgetItem* HDRPostProcessingDockWidget::copyOperator(QListWidgetItem*) { return nullptr; }
void HDRPostProcessingDockWidget::removeOperator(QListWidgetItem*) {}

bool HDRPostProcessingDockWidget::HasEffectKernel(const QString& name) const
{
    return EffectKernelAccepted(m_slKernelNames, name);
}

// A kernel without an entry in the map yields an empty default, so the answer is then false for
// each row.
bool HDRPostProcessingDockWidget::IsEffectCurveRow(const QString& kernel, int row) const
{
    return HasEffectKernel(kernel) && m_mapCurveRows.value(kernel).contains(row);
}

// ---------------------------------------------------------------------------
// Rows and pages

int HDRPostProcessingDockWidget::effectIndexOfRow(int row) const
{
    // item() returns null for a row outside the list, so callers may pass -1 or a stale row.
    const QListWidgetItem* item = m_pStackList->item(row);
    if (!item || m_aEffectDescs.empty())
        return -1;
    const int effect = FindEffectIndexById(item->data(Qt::UserRole).toUInt());
    // The index has to fit both the descriptions and the built pages, since callers use it for
    // either. This is why selectOperator, showOperatorValues and resetOperator build pending pages
    // first.
    return effect < static_cast<int>(m_aEffectDescs.size()) && effect < m_pEffectPages->count() ? effect : -1;
}

// Takes the check states as the known state that operatorItemChanged compares against. Code that
// changes check states with signals blocked has to call this afterwards, or the next itemChanged
// would be judged against old values.
void HDRPostProcessingDockWidget::rebuildStackActive()
{
    m_aStackActive.clear();
    for (int row = 0; row < m_pStackList->count(); ++row)
        m_aStackActive.push_back(m_pStackList->item(row)->checkState() == Qt::Checked);
}

// Refreshes the page from the chain without selecting anything. A row without an operator or page
// changes nothing, as forEachPageParameter then runs no action.
void HDRPostProcessingDockWidget::showOperatorValues(int row)
{
    BuildPendingEffectPages();
    forEachPageParameter(m_aEffectDescs, m_pCurrentPostProcessing, effectIndexOfRow(row), row, showParameter);
}

void HDRPostProcessingDockWidget::selectOperator(int row)
{
    BuildPendingEffectPages();
    // The list may report that it has no current row. That is ignored, so the page stays as it is;
    // a negative row from another caller still reaches the rebuild below.
    if (row < 0 && sender() == m_pStackList)
        return;
    if (m_pStackList->count() > 0) {
        const int effect = effectIndexOfRow(row);
        if (effect >= 0) {
            m_pEffectPages->setCurrentIndex(effect);
            if (m_pExpertModeButton->isChecked())
                m_pEffectPages->show();
            {
                // Making the row current would otherwise let the list announce the change and
                // could enter this method again.
                const QSignalBlocker blocker(m_pStackList);
                m_pStackList->setCurrentRow(row);
            }
            // Runs after the row has become current, because storeControlChange writes to the
            // current row. An edit signal sent while the values are set then reaches the same
            // operator.
            showOperatorValues(row);
        }
    } else if (m_pExpertModeButton->isChecked()) {
        m_pEffectPages->hide();
    }
    rebuildStackActive();
    m_pContentWidget->adjustSize();
}

void HDRPostProcessingDockWidget::listItemEntered(QListWidgetItem* item)
{
    auto* list = qobject_cast<QListWidget*>(sender());
    if (!list || !item || m_vDefaultOperators.isEmpty())
        return;
    const int effect = FindEffectIndexById(item->data(Qt::UserRole).toUInt());
    if (effect >= m_vDefaultOperators.size())
        return;
    // translate takes a plain character pointer, so the key is held in a variable for the call.
    // Without a translation Qt returns the key itself, which then becomes the tooltip.
    const QByteArray key = ("tooltip " + m_vDefaultOperators[effect].strKernel).toUtf8();
    list->setToolTip("<H4><p>" + QCoreApplication::translate("PPOperators.xml", key.constData()) +
                     "</p></H4><p></p>");
}

// ---------------------------------------------------------------------------
// Switching rows on and off

void HDRPostProcessingDockWidget::operatorItemChanged(QListWidgetItem* pListWidgetItem)
{
    const int row = pListWidgetItem ? m_pStackList->row(pListWidgetItem) : -1;
    if (row < 0)
        return;
    const bool active = pListWidgetItem->checkState() == Qt::Checked;
    // Stored before recomputeChain, because a directly connected slot runs during the signal and
    // has to find the new state.
    if (m_pCurrentPostProcessing && row < m_pCurrentPostProcessing->m_Operators.size())
        m_pCurrentPostProcessing->m_Operators[row].bActive = active;
    // A row not yet recorded counts as active, so unchecking it is seen as a change while a
    // checked one is not.
    if (static_cast<size_t>(row) >= m_aStackActive.size())
        m_aStackActive.resize(static_cast<size_t>(m_pStackList->count()), true);
    // itemChanged is also sent for changes of text or other item data. The comparison keeps these
    // from starting a computation.
    if (m_aStackActive[static_cast<size_t>(row)] != active)
        recomputeChain();
    m_aStackActive[static_cast<size_t>(row)] = active;
    updateListHeader();
}

// One slot serves four buttons and tells them apart by the sender. With rows 1 and 3 of five
// selected, up to this checks rows 0 to 3 and only this checks rows 1 and 3.
void HDRPostProcessingDockWidget::choosenFilterButtonClicked()
{
    QObject* button = sender();
    if (button != m_pStackAllActiveButton && button != m_pStackUpToThisButton && button != m_pStackOnlyThisButton &&
        button != m_pStackAllInactiveButton)
        return;
    // Without a selection this stays 0, so the button for up to this leaves only the first row on.
    int highestSelected = 0;
    for (int row = 0; row < m_pStackList->count(); ++row)
        if (m_pStackList->item(row)->isSelected())
            highestSelected = row;
    {
        // Keeps operatorItemChanged from running for each row; the chain is updated below and
        // computed once for the whole switch.
        const QSignalBlocker blocker(m_pStackList);
        for (int row = 0; row < m_pStackList->count(); ++row) {
            QListWidgetItem* item = m_pStackList->item(row);
            bool checked = false;
            if (button == m_pStackAllActiveButton)
                checked = true;
            else if (button == m_pStackUpToThisButton)
                checked = row <= highestSelected;
            else if (button == m_pStackOnlyThisButton)
                checked = item->isSelected();
            item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        }
    }
    // Must come before the loop, which copies these flags into the operators.
    rebuildStackActive();
    if (m_pCurrentPostProcessing)
        for (size_t row = 0; row < m_aStackActive.size(); ++row)
            if (static_cast<qsizetype>(row) < m_pCurrentPostProcessing->m_Operators.size())
                m_pCurrentPostProcessing->m_Operators[static_cast<qsizetype>(row)].bActive = m_aStackActive[row];
    recomputeChain();
    updateListHeader();
}

// ---------------------------------------------------------------------------
// Editing parameters

void HDRPostProcessingDockWidget::resetOperator(QListWidgetItem* pListWidgetItem)
{
    BuildPendingEffectPages();
    const int row = pListWidgetItem ? m_pStackList->row(pListWidgetItem) : -1;
    if (!forEachPageParameter(m_aEffectDescs, m_pCurrentPostProcessing, effectIndexOfRow(row), row, resetParameter))
        return;
    // The defaults are stored for an inactive row too, but no computation is asked for until it is
    // switched on.
    if (pListWidgetItem->checkState() == Qt::Checked)
        recomputeChain();
    UpdateStackItemStates();
    updateListHeader();
}

void HDRPostProcessingDockWidget::parameterValueChanged() { storeControlChange(sender()); }

void HDRPostProcessingDockWidget::opactiySpinBoxValueChanged()
{
    // The running calculation reads the operator; the new opacity waits for
    // the next change.
    if (MP_UI_GetCalcRunning() == 1)
        return;
    storeControlChange(sender());
}

// Follows the sender back to its parameter: current row, effect page, place on the page, then the
// parameter of that kind and number. If a step finds nothing, the operator stays unchanged.
void HDRPostProcessingDockWidget::storeControlChange(QObject* control)
{
    const int row = m_pStackList->currentRow();
    if (m_pStackList->count() == 0 || row < 0 || !m_pCurrentPostProcessing ||
        row >= m_pCurrentPostProcessing->m_Operators.size())
        return;
    const int effect = effectIndexOfRow(row);
    if (effect < 0)
        return;
    const SPPEffectDesc& desc = m_aEffectDescs[static_cast<size_t>(effect)];
    const SControlPlace place = findControl(desc, control);
    if (place.iKind < 0)
        return;
    SPPOperator& op = m_pCurrentPostProcessing->m_Operators[row];
    // Turns the place of the control back into a position in the parameter list. A preset with two
    // sliders on a page of three gives -1 for the third, whose edits are then ignored.
    const int index = parameterIndex(op.Parameters, place.iKind, place.iNumber);
    if (index < 0)
        return;

    const bool changed = storeControl(desc, place, op.Parameters[index]);
    if (place.iKind == SPPParameter::LayerMethod)
        UpdateStackItemStates();
    // An inactive row keeps the edited value, but no update is asked for.
    const bool active = m_pStackList->item(row)->checkState() == Qt::Checked;
    if (!active)
        return;
    if (changed)
        m_pCurrentPostProcessing->m_bChanged = true;
    // The main window computes only when a flag is set.
    askMainWindowToUpdate();
}

// ---------------------------------------------------------------------------
// Removing all and reordering

void HDRPostProcessingDockWidget::removeAllOperators()
{
    // The list and the chain are left alone unless the query returns true.
    if (!GUI::SecurityQuery(this, tr("Alle Operatoren entfernen"),
                            tr("Sollen alle Operatoren aus der Liste entfernt werden?"), tr("Ja"), tr("Nein"),
                            AlwaysShowSecurityQueries(), false))
        return;
    ClearOperatorStack();
}

// Entry i of g_aiStackOrder names the old position of the operator now in row i. The record 2, 0,
// 1 turns the operators A, B, C into C, A, B.
void HDRPostProcessingDockWidget::operatorOrderChanged()
{
    if (!m_pCurrentPostProcessing)
        return;
    QVector<SPPOperator>& operators = m_pCurrentPostProcessing->m_Operators;
    // Only a complete record of the new order may rebuild the chain; anything
    // else would drop or repeat operators.
    QVector<bool> taken(operators.size(), false);
    bool complete = g_aiStackOrder.size() == operators.size() && m_pStackList->count() == operators.size();
    for (int i = 0; complete && i < g_aiStackOrder.size(); ++i) {
        const int from = g_aiStackOrder[i];
        // With equal sizes, entries in range and none used twice, each operator occurs exactly
        // once. The record 0, 0, 1 fails at its second entry.
        complete = from >= 0 && from < operators.size() && !taken[from];
        if (complete)
            taken[from] = true;
    }
    if (complete) {
        // The copy keeps the old operators alive while the vector is cleared and filled again in
        // the new order.
        const QVector<SPPOperator> previous = operators;
        operators.clear();
        for (int i = 0; i < m_pStackList->count(); ++i)
            operators.append(previous[g_aiStackOrder[i]]);
    }
    rebuildStackActive();
    const QListWidgetItem* current = m_pStackList->currentItem();
    if (current && current->checkState() != Qt::Unchecked)
        recomputeChain();
}

// ---------------------------------------------------------------------------
// Asking the main window

void HDRPostProcessingDockWidget::recomputeChain()
{
    if (!m_pCurrentPostProcessing)
        return;
    // The flag has to be set before the signal, because a directly connected slot runs before emit
    // returns.
    m_pCurrentPostProcessing->m_bChanged = true;
    askMainWindowToUpdate();
}

// Sends the signal without touching m_bChanged, so storeControlChange can also ask for an update
// when its edit did not count as a change.
void HDRPostProcessingDockWidget::askMainWindowToUpdate() { emit updateCurrentPostProcessing(); }
