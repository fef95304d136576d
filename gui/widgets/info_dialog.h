#pragma once

// The base of the tool windows: a fixed-size, window-modal dialog with a
// horizontal layout that can end in a help column (separator, hidden help
// button, help browser). While a window with a help column is shown it takes
// over the info dock's role: its browser shows the dock's text and the dock is
// hidden; on closing, the main window's info state decides whether the dock
// comes back. Windows without a help column leave the info dock alone.

#include <QDialog>
#include <QPointer>

class HDRInfoDockWidget;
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

    // The info dock whose role the help column takes over; the window that
    // creates this window hands it in. Without one the column starts empty.
    void SetInfoDock(HDRInfoDockWidget* infoDock);

signals:
    void showInfo(bool show);

public slots:
    void done(int r) override;

protected slots:
    void infoButtonClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void initDialog(Qt::WindowFlags flags, bool windowModal);
    // Appends the help column; the last step of a subclass's constructor.
    void createInfoArea();
    // Settles the size; with center also centres the window on the main window.
    void adjustAndCenter(bool center);

    QHBoxLayout* m_pInfoLayout = nullptr;
    QVBoxLayout* m_pInfoColumnLayout = nullptr;
    QPushButton* m_pInfoButton = nullptr;
    QTextBrowser* m_pInfoBrowser = nullptr;
    QPointer<HDRInfoDockWidget> m_pInfoDock;

private:
    void centerOnMainWindow();
};
