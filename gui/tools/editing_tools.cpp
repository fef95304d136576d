#include "gui/tools/editing_tools.h"

#include "app/shortcut_reader.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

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

CCropWindow::CCropWindow(QWidget* parent) : QDialog(parent) {}

// Least form: the crop selection does not exist yet, so no key moves it.
void CCropWindow::InitShortcuts(CShortcutReader& reader) { reader.SetGroup("CropWindow"); }

void SCropData::SetToDefaults()
{
    bCrop = false;
    fLeft = 0.0f;
    fTop = 0.0f;
    fRight = 1.0f;
    fBottom = 1.0f;
    fAspect = 0.0f;
    strText.clear();
    strFont = QStringLiteral("Arial");
    iPosition = 1;
    iSize = 1;
    bBackground = false;
}

void CCropWindow::PaintSubtitle(QPainter& painter, const SCropData& crop)
{
    static const int kDivisors[] = {40, 30, 20};
    const QPaintDevice* device = painter.device();
    if (!device || crop.iSize < 0 || crop.iSize > 2 || crop.strText.isEmpty())
        return;
    const int width = device->width();
    const int height = device->height();
    QFont font(crop.strFont);
    font.setPointSizeF(std::max(0.01, double(std::min(width, height)) / kDivisors[crop.iSize]));
    const int margin = std::max(1, height / 20);
    const QRect area(0, margin, width, std::max(0, height - 2 * margin));
    painter.save();
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255, 255));
    painter.drawText(area, Qt::AlignHCenter | (crop.iPosition == 1 ? Qt::AlignBottom : Qt::AlignTop), crop.strText);
    painter.restore();
}
