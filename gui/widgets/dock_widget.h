#pragma once

// The base of the program's docks: left or right dock areas, movable and
// floatable but never closable by its own button, a fixed width by screen
// class, and a scrolling content widget that the derived docks fill. The
// active dock marks its title and shows its help text in the info dock.

#include <QDockWidget>
#include <QPointer>

class HDRInfoDockWidget;
class QScrollArea;
class QVBoxLayout;

class HDRDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    HDRDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~HDRDockWidget() override;

    // True: title ">> title <<" and this dock's help in the info dock; false:
    // the plain title.
    void setActive(bool active);
    // The dock's help text (HTML); empty for docks without help.
    virtual void getInfoText(QString& text) = 0;

    // 282 plus 50, 100 or 150 pixels by screen class.
    static int DockWidthForScreen();

    // Where setActive shows the help; the window that creates the docks hands
    // it in. Without one the help is shown nowhere.
    void SetInfoDock(HDRInfoDockWidget* infoDock);

protected:
    QString m_strTitle;
    QWidget* m_pContentWidget = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QVBoxLayout* m_pContentLayout = nullptr;
    // Not installed here; derived docks put it on a widget of their own.
    QVBoxLayout* m_pInnerLayout = nullptr;
    QPointer<HDRInfoDockWidget> m_pInfoDock;
};
