#pragma once

// Least form of the tool-window base: a fixed-size, window-modal dialog with a
// horizontal layout that can end in a help column (separator, hidden help
// button, help browser). While such a window is shown its help browser takes
// the info dock's text and the dock is hidden; closing gives the dock back.
// The full base, with the main window's info-state hand-over and centring,
// replaces this class here.

#include <QDialog>

class QHBoxLayout;
class QPushButton;
class QTextBrowser;
class QVBoxLayout;

class HDRInfoDialog : public QDialog
{
    Q_OBJECT

public:
    explicit HDRInfoDialog(QWidget* parent);

    QTextBrowser* InfoBrowser() const { return m_pInfoBrowser; }

public slots:
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;
    // Appends the help column; the last step of a subclass's constructor.
    void createInfoArea();

    QHBoxLayout* m_pInfoLayout = nullptr;
    QVBoxLayout* m_pInfoColumnLayout = nullptr;
    QPushButton* m_pInfoButton = nullptr;
    QTextBrowser* m_pInfoBrowser = nullptr;

private:
    // The info dock's visibility before the window took over its role.
    bool m_bDockWasVisible = false;
};
