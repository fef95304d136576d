#pragma once

// The list widgets of the effect docks: the two catalogue lists, the stack of
// chosen effects and the fusion dock's list with a reset entry. They know
// nothing of effects or chains: they turn context-menu choices into signals,
// remember the row the menu was opened over (null over empty space) and report
// when the stack's order changed. The docks wire the signals and do the work.

#include <QListWidget>
#include <QVarLengthArray>

#include <vector>

class HDRPostProcessingDockWidget;
class QAction;

// After the stack's last order check: entry i is the position the row now at
// position i had before the change.
extern QVarLengthArray<int, 256> g_aiStackOrder;

// a before b by their lower-case forms (UTF-16 code units); equal forms are
// neither before the other.
bool CaseInsensitiveLessThan(const QString& a, const QString& b);

// Tone-mapping effects: its rows offer "hinzufügen"; empty space opens no menu.
class HDRTonemappingListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit HDRTonemappingListWidget(QWidget* parent);

    QAction* m_pAddAct = nullptr;
    QListWidgetItem* m_pContextItem = nullptr;

signals:
    void contextItemAdd(QListWidgetItem* item);

protected slots:
    virtual void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};

// All other effects: "hinzufügen" over a row, then the category filter, whose
// entries show the state of the dock's category buttons.
class HDRPostProcessListWidget : public HDRTonemappingListWidget
{
    Q_OBJECT

public:
    explicit HDRPostProcessListWidget(HDRPostProcessingDockWidget* parent);

    QAction* m_pFilterAllAct = nullptr;
    QAction* m_pFilterEnhanceAct = nullptr;
    QAction* m_pFilterGeometryAct = nullptr;
    QAction* m_pFilterExposureAct = nullptr;
    QAction* m_pFilterColorizeAct = nullptr;
    QAction* m_pFilterSmoothAct = nullptr;
    QAction* m_pFilterArtisticAct = nullptr;
    QAction* m_pFilterMaskAct = nullptr;
    QAction* m_pFilterPanoramaAct = nullptr;
    QAction* m_pFilterNoneAct = nullptr;
    HDRPostProcessingDockWidget* m_pDockWidget = nullptr;

signals:
    void contextFilterAll();
    void contextFilterEnhance();
    void contextFilterGeometry();
    void contextFilterExposure();
    void contextFilterColorize();
    void contextFilterSmooth();
    void contextFilterArtistic();
    void contextFilterMask();
    void contextFilterPanorama();
    void contextFilterNone();

protected slots:
    void contextClick() override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};

// The stack of chosen effects, one checkable row per chain operator. Its menu
// switches rows, offers the four bulk commands and the reset of a row. The
// copy, move and remove actions exist and work when triggered, but the menu
// does not offer them.
class _QListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit _QListWidget(QWidget* parent);

    // The rows in their present order, for checkOrderChanged.
    std::vector<QListWidgetItem*> takeOrderSnapshot() const;
    // Records in g_aiStackOrder where each row was in the snapshot and emits
    // orderChanged() when any position now holds another row.
    void checkOrderChanged(const std::vector<QListWidgetItem*>& snapshot);

    QAction* m_pActivateAct = nullptr;
    QAction* m_pDeactivateAct = nullptr;
    QAction* m_pFilterAllActivateAct = nullptr;
    QAction* m_pFilterAllToggleAct = nullptr;
    QAction* m_pFilterAllSingleAct = nullptr;
    QAction* m_pFilterAllDeactivateAct = nullptr;
    QAction* m_pCopyAct = nullptr;
    QAction* m_pResetAct = nullptr;
    QAction* m_pTopAct = nullptr;
    QAction* m_pBottomAct = nullptr;
    QAction* m_pRemoveAct = nullptr;
    QAction* m_pRemoveAllAct = nullptr;
    QListWidgetItem* m_pContextItem = nullptr;

signals:
    void orderChanged();
    void contextFilterAllActivate();
    void contextFilterAllToggle();
    void contextFilterAllSingle();
    void contextFilterAllDeactivate();
    void itemContextCopyClicked(QListWidgetItem* item);
    void itemContextResetClicked(QListWidgetItem* item);
    void itemContextRemoveClicked(QListWidgetItem* item);
    void itemContextRemoveAllClicked();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void contextClick();

private:
    // Moves the context row to the top or the bottom without signals of its
    // own, then reports the new order.
    void moveContextRow(bool toTop);
};

// The fusion dock's list: its rows offer "zurücksetzen"; empty space opens no
// menu.
class _QListWidgetWithContextMenu : public QListWidget
{
    Q_OBJECT

public:
    explicit _QListWidgetWithContextMenu(QWidget* parent);

    QAction* m_pResetAct = nullptr;
    QListWidgetItem* m_pContextItem = nullptr;

signals:
    void itemContextResetClicked(QListWidgetItem* pListWidgetItem);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private slots:
    void contextClick();
};
