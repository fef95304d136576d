#pragma once

#include <QWidget>

// Stands in for the main window where a dock only calls its update slot:
// counts the calls.
class CMainWindowStandIn : public QWidget
{
    Q_OBJECT

public:
    int m_iUpdates = 0;

public slots:
    void updateCurrentPostProcessing() { ++m_iUpdates; }
};
