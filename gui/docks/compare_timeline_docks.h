#pragma once

// Least form of the compare dock; the full dock replaces it here.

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
