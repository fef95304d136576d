/*
 * Runs a modal dialog and tells the user's answer from a close by the program. CloseControlled
 * raises m_bControlledClose before reject() ends exec(), and Show then reads it.
 */
#include "gui/widgets/dialog.h"

#include <iostream>

namespace GUI {

namespace {

const char* resultName(CDialog::EResult result)
{
    switch (result) {
    case CDialog::eACCEPTED:
        return "eACCEPTED";
    case CDialog::eREJECTED:
        return "eREJECTED";
    case CDialog::eCONTROLLED_CLOSED:
        break;
    }
    return "eCONTROLLED_CLOSED";
}

}  // namespace

CDialog::CDialog(QWidget* parent)
    : QDialog(parent)
{
}

CDialog::EResult CDialog::Show()
{
    m_bControlledClose = false;
    const int code = exec();
    // Stays the result for a controlled close and for any code other than Accepted or Rejected.
    EResult result = eCONTROLLED_CLOSED;
    if (!m_bControlledClose && code == QDialog::Rejected)
        result = eREJECTED;
    else if (!m_bControlledClose && code == QDialog::Accepted)
        result = eACCEPTED;
    std::cout << "GUI::CDialog::Show() -> Return value: " << resultName(result) << std::endl;
    return result;
}

void CDialog::CloseControlled()
{
    // A dialog that is not visible has nothing to close.
    if (!isVisible())
        return;
    m_bControlledClose = true;
    reject();
    std::cout << "GUI::CDialog::CloseControlled() -> Window closed." << std::endl;
}

}  // namespace GUI
