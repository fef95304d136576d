#pragma once

// The pages of the mask panel: page 1 + t holds the controls of mask type t,
// page 0 stands in while the selected mask's governing mask is off.

#include <QStackedWidget>

class CSePa_TypeControlStack : public QStackedWidget
{
    Q_OBJECT

public:
    explicit CSePa_TypeControlStack(QWidget* parent);

    void ShowTypePage(bool bShow);

    int m_iTypeIdx = 0;

signals:
    void SigEnter();
    void SigLeave();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
