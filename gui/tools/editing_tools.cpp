#include "gui/tools/editing_tools.h"

#include <QPushButton>
#include <QVBoxLayout>

CGeometryPainter::CGeometryPainter(QWidget* parent) : GUI::CDialog(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* ok = new QPushButton(tr("OK"), this);
    layout->addWidget(ok);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

bool CGeometryPainter::Show(HDRPositionPicker* picker, const QString& title)
{
    if (!picker)
        return false;
    m_pPicker = picker;
    setWindowTitle(title);
    const EResult result = GUI::CDialog::Show();
    m_pPicker = nullptr;
    return result != eCONTROLLED_CLOSED;
}

CStencilPainter::CStencilPainter(QWidget* parent) : QDialog(parent) {}
