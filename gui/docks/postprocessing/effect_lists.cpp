/*
 * Builds the context menus of the effect lists and turns the chosen entry into a signal, a
 * check-state change or a row move. Each list creates its actions once in the constructor; opening
 * a menu stores the row under the mouse, and contextClick() then finds the chosen action through
 * sender() and acts on that stored row. The stack list also compares its row order before and
 * after a drop or move, writes the permutation to the global g_aiStackOrder and then emits
 * orderChanged(). The snapshot therefore has to be taken before the rows change.
 */
#include "gui/docks/postprocessing/effect_lists.h"

#include "gui/docks/postprocessing/post_processing_dock.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QIcon>
#include <QMenu>
#include <QPushButton>

#include <algorithm>

// Shared by all stack lists and overwritten by each order check, so a receiver of orderChanged()
// should read it before another check runs.
QVarLengthArray<int, 256> g_aiStackOrder;

bool CaseInsensitiveLessThan(const QString& a, const QString& b) { return a.toLower() < b.toLower(); }

namespace {

// An action owned by the list whose triggered() goes to the list's contextClick()
// (a virtual slot reached through the pointer calls the override).
template <class List, class Slot>
QAction* createAction(List* list, const char* icon, const QString& text, Slot slot)
{
    // The list is the parent and deletes the action with itself; the menus only borrow it, so a
    // menu can go away without taking its actions along.
    auto* action = new QAction(QIcon::fromTheme(icon), text, list);
    QObject::connect(action, &QAction::triggered, list, slot);
    return action;
}

}  // namespace

// ---------------------------------------------------------------------------
// Tone-mapping list

HDRTonemappingListWidget::HDRTonemappingListWidget(QWidget* parent) : QListWidget(parent)
{
    m_pAddAct = createAction(this, "KontextMenuTMadd", tr("hinzufügen"), &HDRTonemappingListWidget::contextClick);
}

void HDRTonemappingListWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // Kept in a member because triggered() carries no row; contextClick() reads it while or after
    // the menu is open.
    m_pContextItem = itemAt(event->pos());
    if (m_pContextItem) {
        // The menu lives on the stack, which works because exec() returns only once it has closed.
        QMenu menu(this);
        menu.addAction(m_pAddAct);
        menu.exec(event->globalPos());
    }
    QListWidget::contextMenuEvent(event);
}

void HDRTonemappingListWidget::contextClick()
{
    // sender() is only set while a signal is being delivered, so a direct call of this slot does
    // nothing.
    if (sender() == m_pAddAct)
        emit contextItemAdd(m_pContextItem);
}

// ---------------------------------------------------------------------------
// Post-processing list

HDRPostProcessListWidget::HDRPostProcessListWidget(HDRPostProcessingDockWidget* parent)
    : HDRTonemappingListWidget(parent), m_pDockWidget(parent)
{
    // The texts are keys marked by QT_TR_NOOP and looked up here; without a translation the menu
    // shows the key itself.
    const auto filter = [this](const char* icon, const char* key) {
        return createAction(this, icon, tr(key), &HDRPostProcessListWidget::contextClick);
    };
    // The type entries take their icons when the menu opens.
    m_pFilterAllAct = filter("FilterListAllActive", QT_TR_NOOP("m_pFilterAllAct"));
    m_pFilterEnhanceAct = filter("", QT_TR_NOOP("m_pFilterEnhanceAct"));
    m_pFilterGeometryAct = filter("", QT_TR_NOOP("m_pFilterGeometryAct"));
    m_pFilterExposureAct = filter("", QT_TR_NOOP("m_pFilterExposureAct"));
    m_pFilterColorizeAct = filter("", QT_TR_NOOP("m_pFilterColorizeAct"));
    m_pFilterSmoothAct = filter("", QT_TR_NOOP("m_pFilterSmoothAct"));
    m_pFilterArtisticAct = filter("", QT_TR_NOOP("m_pFilterArtisticAct"));
    m_pFilterMaskAct = filter("", QT_TR_NOOP("m_pFilterMaskAct"));
    m_pFilterPanoramaAct = filter("", QT_TR_NOOP("m_pFilterPanoramaAct"));
    m_pFilterNoneAct = filter("FilterListAllInActive", QT_TR_NOOP("m_pFilterNoneAct"));
}

// Unlike the tone-mapping list this one opens over empty space too, since the filter entries need
// no row; only the add entry and its separator depend on one.
void HDRPostProcessListWidget::contextMenuEvent(QContextMenuEvent* event)
{
    m_pContextItem = itemAt(event->pos());
    QMenu menu(this);
    if (m_pContextItem) {
        menu.addAction(m_pAddAct);
        menu.addSeparator();
    }
    menu.addAction(m_pFilterAllAct);
    menu.addAction(m_pFilterNoneAct);
    menu.addSeparator();

    struct STypeEntry {
        QAction* action;
        QPushButton* button;
        const char* activeIcon;
        const char* inactiveIcon;
    };
    HDRPostProcessingDockWidget* dock = m_pDockWidget;
    // Reads the button from the dock each time the menu opens. Without a dock it gives null, and
    // the entry then shows its inactive icon.
    const auto button = [dock](QPushButton* HDRPostProcessingDockWidget::*member) {
        return dock ? dock->*member : nullptr;
    };
    using D = HDRPostProcessingDockWidget;
    // The order of this table is the order of the entries in the menu.
    const STypeEntry types[] = {
        {m_pFilterMaskAct, button(&D::m_pFilterMaskButton), "FilterListMaskActive", "FilterListMaskInActive"},
        {m_pFilterEnhanceAct, button(&D::m_pFilterEnhanceButton), "FilterListEnhanceActive",
         "FilterListEnhanceInActive"},
        {m_pFilterGeometryAct, button(&D::m_pFilterGeometryButton), "FilterListGeometryActive",
         "FilterListGeometryInActive"},
        {m_pFilterExposureAct, button(&D::m_pFilterExposureButton), "FilterListLuminanceActive",
         "FilterListLuminanceInActive"},
        {m_pFilterColorizeAct, button(&D::m_pFilterColorizeButton), "FilterListColorActive",
         "FilterListColorInActive"},
        {m_pFilterSmoothAct, button(&D::m_pFilterSmoothButton), "FilterListSmoothActive", "FilterListSmoothInActive"},
        {m_pFilterArtisticAct, button(&D::m_pFilterArtisticButton), "FilterListArtisticActive",
         "FilterListArtisticInActive"},
    };
    for (const STypeEntry& type : types) {
        // The icon mirrors the button at this moment; the actions themselves are not checkable and
        // hold no state.
        const bool checked = type.button && type.button->isChecked();
        type.action->setIcon(QIcon::fromTheme(checked ? type.activeIcon : type.inactiveIcon));
        menu.addAction(type.action);
    }
    menu.exec(event->globalPos());
    // Straight to the plain list: the tone-mapping list's handling would open
    // a second menu.
    QListWidget::contextMenuEvent(event);
}

void HDRPostProcessListWidget::contextClick()
{
    QObject* source = sender();
    // The add action comes from the base class, but its connection ends in this override, so it
    // has to be handled here as well.
    if (source == m_pAddAct) {
        emit contextItemAdd(m_pContextItem);
        return;
    }
    // Pairs each action with the signal it stands for. An action occurs once, so one click emits
    // at most one signal.
    const std::pair<QAction*, void (HDRPostProcessListWidget::*)()> filters[] = {
        {m_pFilterAllAct, &HDRPostProcessListWidget::contextFilterAll},
        {m_pFilterEnhanceAct, &HDRPostProcessListWidget::contextFilterEnhance},
        {m_pFilterGeometryAct, &HDRPostProcessListWidget::contextFilterGeometry},
        {m_pFilterExposureAct, &HDRPostProcessListWidget::contextFilterExposure},
        {m_pFilterColorizeAct, &HDRPostProcessListWidget::contextFilterColorize},
        {m_pFilterSmoothAct, &HDRPostProcessListWidget::contextFilterSmooth},
        {m_pFilterArtisticAct, &HDRPostProcessListWidget::contextFilterArtistic},
        {m_pFilterMaskAct, &HDRPostProcessListWidget::contextFilterMask},
        {m_pFilterPanoramaAct, &HDRPostProcessListWidget::contextFilterPanorama},
        {m_pFilterNoneAct, &HDRPostProcessListWidget::contextFilterNone},
    };
    for (const auto& [action, signal] : filters)
        if (source == action)
            emit(this->*signal)();
}

// ---------------------------------------------------------------------------
// Stack list

_QListWidget::_QListWidget(QWidget* parent) : QListWidget(parent)
{
    // All entries share one slot, so a new action also needs its own branch in contextClick(), or
    // choosing it has no effect.
    const auto action = [this](const char* icon, const QString& text) {
        return createAction(this, icon, text, &_QListWidget::contextClick);
    };
    m_pActivateAct = action("KontextMenuInactive", tr("aktivieren"));
    m_pDeactivateAct = action("KontextMenuActive", tr("deaktivieren"));
    m_pFilterAllActivateAct = action("StacklistAllActive", tr("m_pFilterAllActivateAct"));
    m_pFilterAllToggleAct = action("StacklistUptothis", tr("m_pFilterAllToggleAct"));
    m_pFilterAllSingleAct = action("StacklistOnlythis", tr("m_pFilterAllSingleAct"));
    m_pFilterAllDeactivateAct = action("StacklistAllInActive", tr("m_pFilterAllDeactivateAct"));
    m_pCopyAct = action("KontextMenuDuplicate", tr("kopieren"));
    m_pResetAct = action("KontextMenuToDefault", tr("zurücksetzen"));
    m_pTopAct = action("KontextMenuTop", tr("zum Listenanfang"));
    m_pBottomAct = action("KontextMenuBottom", tr("zum Listenende"));
    m_pRemoveAct = action("KontextMenuDelete", tr("entfernen"));
    m_pRemoveAllAct = action("KontextMenuDeleteAll", tr("alle entfernen"));
}

void _QListWidget::contextMenuEvent(QContextMenuEvent* event)
{
    m_pContextItem = itemAt(event->pos());
    QMenu menu(this);
    if (m_pContextItem) {
        // Offers only the switch that changes something: a checked row can be deactivated, any
        // other one activated.
        menu.addAction(m_pContextItem->checkState() == Qt::Checked ? m_pDeactivateAct : m_pActivateAct);
        menu.addSeparator();
        menu.addAction(m_pFilterAllActivateAct);
        menu.addAction(m_pFilterAllToggleAct);
        menu.addAction(m_pFilterAllSingleAct);
        menu.addAction(m_pFilterAllDeactivateAct);
        menu.addSeparator();
        menu.addAction(m_pResetAct);
    } else {
        // Over empty space only the two commands that need no reference row remain. The toggle and
        // single signals carry no item; m_pContextItem tells a receiver which row was meant.
        menu.addAction(m_pFilterAllActivateAct);
        menu.addAction(m_pFilterAllDeactivateAct);
    }
    menu.exec(event->globalPos());
    QListWidget::contextMenuEvent(event);
}

void _QListWidget::contextClick()
{
    QObject* source = sender();
    if (source == m_pActivateAct || source == m_pDeactivateAct) {
        // Qt reports the change through itemChanged.
        if (m_pContextItem)
            m_pContextItem->setCheckState(source == m_pActivateAct ? Qt::Checked : Qt::Unchecked);
    } else if (source == m_pFilterAllActivateAct) {
        emit contextFilterAllActivate();
    } else if (source == m_pFilterAllToggleAct) {
        emit contextFilterAllToggle();
    } else if (source == m_pFilterAllSingleAct) {
        emit contextFilterAllSingle();
    } else if (source == m_pFilterAllDeactivateAct) {
        emit contextFilterAllDeactivate();
    } else if (source == m_pCopyAct) {
        emit itemContextCopyClicked(m_pContextItem);
    } else if (source == m_pResetAct) {
        emit itemContextResetClicked(m_pContextItem);
    } else if (source == m_pTopAct || source == m_pBottomAct) {
        moveContextRow(source == m_pTopAct);
    } else if (source == m_pRemoveAct) {
        emit itemContextRemoveClicked(m_pContextItem);
    } else if (source == m_pRemoveAllAct) {
        emit itemContextRemoveAllClicked();
    }
}

// Takes the row out and inserts it again between a snapshot and its check. With rows A B C D,
// moving C to the top gives C A B D and the order 2, 0, 1, 3.
void _QListWidget::moveContextRow(bool toTop)
{
    // row() gives -1 for an item that is not in this list, so that case ends here just like a
    // missing context row.
    const int from = m_pContextItem ? row(m_pContextItem) : -1;
    if (from < 0)
        return;
    const std::vector<QListWidgetItem*> snapshot = takeOrderSnapshot();
    // Keeps the signals of taking, inserting and selecting from reaching listeners while the row
    // is out of the list. The former state is kept for restoring.
    const bool blocked = blockSignals(true);
    QListWidgetItem* moved = takeItem(from);
    // Counted after the row was taken out, so it is the position behind the last remaining row: 3
    // in a list that had four.
    const int to = toTop ? 0 : count();
    insertItem(to, moved);
    setCurrentRow(to);
    // Has to come before the check, because orderChanged() would be swallowed while signals are
    // blocked.
    blockSignals(blocked);
    checkOrderChanged(snapshot);
}

void _QListWidget::dropEvent(QDropEvent* event)
{
    // The base class rearranges the rows in its dropEvent, so the old order can only be recorded
    // before that call.
    const std::vector<QListWidgetItem*> snapshot = takeOrderSnapshot();
    QListWidget::dropEvent(event);
    checkOrderChanged(snapshot);
}

std::vector<QListWidgetItem*> _QListWidget::takeOrderSnapshot() const
{
    std::vector<QListWidgetItem*> rows;
    rows.reserve(static_cast<size_t>(count()));
    for (int position = 0; position < count(); ++position)
        rows.push_back(item(position));
    return rows;
}

// Rows are recognised by their item pointers, not their texts, so two rows with the same name stay
// distinct.
void _QListWidget::checkOrderChanged(const std::vector<QListWidgetItem*>& snapshot)
{
    bool changed = false;
    // Refilled even when nothing moved; it then holds 0, 1, 2 and so on, and no signal follows.
    g_aiStackOrder.clear();
    for (int position = 0; position < count(); ++position) {
        QListWidgetItem* row = item(position);
        const auto wasAt = static_cast<size_t>(position);
        changed = changed || wasAt >= snapshot.size() || snapshot[wasAt] != row;
        // A linear search per row, quadratic over the list. A row that was not in the snapshot
        // adds no entry.
        const auto found = std::find(snapshot.begin(), snapshot.end(), row);
        if (found != snapshot.end())
            g_aiStackOrder.append(static_cast<int>(found - snapshot.begin()));
    }
    // Emitted last, so that receivers find g_aiStackOrder complete.
    if (changed)
        emit orderChanged();
}

// ---------------------------------------------------------------------------
// Fusion dock list

_QListWidgetWithContextMenu::_QListWidgetWithContextMenu(QWidget* parent) : QListWidget(parent)
{
    m_pResetAct =
        createAction(this, "KontextMenuToDefault", tr("zurücksetzen"), &_QListWidgetWithContextMenu::contextClick);
}

void _QListWidgetWithContextMenu::contextMenuEvent(QContextMenuEvent* event)
{
    // Also set to null over empty space, so a row from an earlier menu does not linger.
    m_pContextItem = itemAt(event->pos());
    if (m_pContextItem) {
        QMenu menu(this);
        menu.addAction(m_pResetAct);
        menu.exec(event->globalPos());
    }
    QListWidget::contextMenuEvent(event);
}

void _QListWidgetWithContextMenu::contextClick()
{
    if (sender() == m_pResetAct)
        emit itemContextResetClicked(m_pContextItem);
}
