#pragma once

// The two framing widgets of tool windows: a scroll area with an optional
// themed border, and the section panel whose look the application style sheet
// gives every frame named "GlobalFrame".

#include <QFrame>
#include <QScrollArea>

namespace GUI {

class CScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    CScrollArea(QWidget* parent, bool bBorder);

protected:
    // Expands the border template afresh at every show, so it follows the theme.
    void showEvent(QShowEvent* event) override;

private:
    bool m_bBorder;
};

class CGlobalSectionFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CGlobalSectionFrame(QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace GUI
