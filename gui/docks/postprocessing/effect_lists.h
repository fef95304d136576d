#pragma once

// Least forms of the dock's three effect lists: plain lists that carry the
// signals of their context menus, so the dock's wiring is complete. The full
// lists (menus, drop order, painting) replace them here.

#include <QListWidget>

class HDRTonemappingListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit HDRTonemappingListWidget(QWidget* parent) : QListWidget(parent) {}
signals:
    void contextItemAdd(QListWidgetItem* item);
};

class HDRPostProcessListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit HDRPostProcessListWidget(QWidget* parent) : QListWidget(parent) {}
signals:
    void contextItemAdd(QListWidgetItem* item);
    void contextFilterAll();
    void contextFilterMask();
    void contextFilterEnhance();
    void contextFilterGeometry();
    void contextFilterExposure();
    void contextFilterColorize();
    void contextFilterSmooth();
    void contextFilterArtistic();
    void contextFilterPanorama();
    void contextFilterNone();
};

// The stack of chosen effects.
class _QListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit _QListWidget(QWidget* parent) : QListWidget(parent) {}
signals:
    void itemContextRemoveAllClicked();
    void itemContextRemoveClicked(QListWidgetItem* item);
    void itemContextCopyClicked(QListWidgetItem* item);
    void itemContextResetClicked(QListWidgetItem* item);
    void orderChanged();
    void contextFilterAllActivate();
    void contextFilterAllToggle();
    void contextFilterAllSingle();
    void contextFilterAllDeactivate();
};
