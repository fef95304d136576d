#pragma once

// The usage counters as one HTML page in a read-only browser, with an exit
// button; the page is rebuilt from the counters at every showing.

#include "gui/widgets/info_dialog.h"

class QPushButton;
class QTextBrowser;

class HDRStatisticWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    explicit HDRStatisticWindow(QWidget* parent);

    QTextBrowser* Browser() const { return m_pBrowser; }
    QPushButton* ExitButton() const { return m_pExitButton; }

public slots:
    void exitClicked();
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTextBrowser* m_pBrowser;
    QPushButton* m_pExitButton;
};
