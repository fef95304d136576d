#pragma once

// Least form of the base of the program's docks: a fixed width by screen
// class, a scrolling content widget with its layout that the derived docks
// fill, a second layout for a title-bar widget, and the active-dock title
// with its help text. The full base (window state) replaces it here.

#include <QDockWidget>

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

protected:
    QString m_strTitle;
    QWidget* m_pContentWidget = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QVBoxLayout* m_pContentLayout = nullptr;
    // Not installed here; derived docks put it on a widget of their own.
    QVBoxLayout* m_pInnerLayout = nullptr;
};
