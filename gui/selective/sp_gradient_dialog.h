#pragma once

// The chooser of the 56 grey gradient pictures that can be added to a mask.

#include "gui/widgets/dialog.h"

class CGradientDialog : public GUI::CDialog
{
    Q_OBJECT

public:
    explicit CGradientDialog(QWidget* parent);

    // 1..56 after an accepted choice; 0 before any.
    int GetGradient() const { return m_iGradient; }

public slots:
    void OnClose();
    void OnItem(int iGradient);

private:
    int m_iGradient = 0;
};
