// The catalogue's entries in the two effect lists, and the stack rows' layer
// state and clearing.
#include "gui/docks/postprocessing/post_processing_dock.h"

#include "gui/docks/postprocessing/effect_lists.h"

#include <QIcon>
#include <QStackedWidget>

#include <algorithm>

// Fills the two effect lists from the categorised catalogue items, and keeps the stack rows in
// step with the processing chain. The category list sets the order in which sorted groups are
// appended, and "tonemapping" alone goes to its own list. Row n of the stack stands for operator n
// of the current chain, so refreshing and clearing both rely on equal numbering.
void HDRPostProcessingDockWidget::AddEffectsToListWidgets()
{
    for (const QString& type : m_slCategories) {
        // Sorting this copy rearranges pointers only; the map keeps its order. Names that differ
        // only in case stay in that order because the sort is stable.
        QList<QListWidgetItem*> group = m_mapCategoryItems.value(type);
        std::stable_sort(group.begin(), group.end(), [](const QListWidgetItem* a, const QListWidgetItem* b) {
            return CaseInsensitiveLessThan(a->text(), b->text());
        });
        QListWidget* list = type == QLatin1String("tonemapping") ? static_cast<QListWidget*>(m_pTonemappingList)
                                                                 : static_cast<QListWidget*>(m_pPostProcessList);
        for (QListWidgetItem* item : group)
            list->addItem(item);
    }
}

void HDRPostProcessingDockWidget::UpdateStackItemState(QListWidgetItem* row, uint16_t state)
{
    if (!row)
        return;
    const char* icon = "Layer_xx_impossible";
    switch (state) {
    case 0: icon = "Layer_00_normal"; break;
    case 1: icon = "Layer_01_lighten"; break;
    case 2: icon = "Layer_02_lighten"; break;
    case 3: icon = "Layer_03_lighten"; break;
    case 4: icon = "Layer_04_lighten"; break;
    default: break;
    }
    row->setIcon(QIcon::fromTheme(icon));
    // 0xffff has to be tested first, since its low seven bits are set too and would read as
    // active. State 2 gives the second layer icon and "aktiv"; 0x80 gives the fallback icon and
    // "normal".
    const QString stateText = state == 0xffff ? tr("nicht verfügbar") : ((state & 0x7f) ? tr("aktiv") : tr("normal"));
    const int effect = FindEffectIndexById(row->data(Qt::UserRole).toUInt());
    const QString kernel = effect < m_vDefaultOperators.size() ? m_vDefaultOperators[effect].strKernel : QString();
    const QString effectTip = QCoreApplication::translate("PPOperators.xml", ("tooltip " + kernel).toUtf8().constData());
    row->setToolTip("<H4><p>" + tr("Layer Effekt: ") + stateText + "<br/><br/>" + effectTip + "</p></H4><p></p>");
}

void HDRPostProcessingDockWidget::UpdateStackItemStates()
{
    // Changing an icon or tooltip makes the list emit itemChanged. The earlier blocking state is
    // restored afterwards, so a caller that already blocked signals stays blocked.
    const bool blocked = m_pStackList->blockSignals(true);
    for (int row = 0; row < m_pStackList->count(); ++row)
        if (m_pCurrentPostProcessing)
            UpdateStackItemState(m_pStackList->item(row), m_pCurrentPostProcessing->GetLayerMethodClass(row));
    m_pStackList->blockSignals(blocked);
}

void HDRPostProcessingDockWidget::ClearOperatorStack()
{
    // Going from the last row down keeps the remaining indices valid in both the list and the
    // chain: three rows go as 2, 1, 0. takeItem hands over ownership, hence the delete.
    for (int row = m_pStackList->count() - 1; row >= 0; --row) {
        delete m_pStackList->takeItem(row);
        if (m_pCurrentPostProcessing && row < m_pCurrentPostProcessing->m_Operators.size())
            m_pCurrentPostProcessing->m_Operators.remove(row);
        if (m_pExpertModeButton && m_pExpertModeButton->isChecked())
            m_pEffectPages->setVisible(m_pStackList->count() > 0);
    }
    recomputeChain();
    rebuildStackActive();
    updateListHeader();
}
