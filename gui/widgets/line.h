#pragma once

// The plain horizontal separator line between groups of controls; it takes
// its colours from the theme each time it is shown.

#include <QFrame>

namespace GUI {

class CLine : public QFrame
{
    Q_OBJECT
public:
    explicit CLine(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace GUI
