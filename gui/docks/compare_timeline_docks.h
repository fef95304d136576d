#pragma once

// Least forms of the compare dock and the undo timeline dock; the full docks
// replace them here.

#include <QDockWidget>

class CCompareDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    CCompareDockWidget(QWidget* parent, Qt::WindowFlags flags);
    // Redraws the view when the dock is visible; false (and nothing done)
    // otherwise.
    bool UpdateIfVisible();
signals:
    void SigClosed();
};

class HDRTimelineDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    HDRTimelineDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
signals:
    void SigClosed();
};
