#pragma once

// Base of the tool windows that run modally and that the program may close
// itself (a project reset closes every open one): Show() tells the opener
// whether the user accepted, rejected, or the program closed the window, in
// which case the opener discards the window's result.

#include <QDialog>

namespace GUI {

class CDialog : public QDialog
{
    Q_OBJECT

public:
    enum EResult {
        eACCEPTED = 0,
        eREJECTED = 1,
        eCONTROLLED_CLOSED = 2,
    };

    explicit CDialog(QWidget* parent);

    // Runs the dialog modally and logs its result.
    EResult Show();
    // Closes a visible dialog so that the pending Show() returns
    // eCONTROLLED_CLOSED; a hidden dialog is left alone.
    void CloseControlled();

private:
    bool m_bControlledClose = false;
};

}  // namespace GUI
