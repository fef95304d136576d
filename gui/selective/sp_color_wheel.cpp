/*
 * Draws the wheel into two pictures, smooth and graded, and reads colours straight from their
 * pixels. CreateImage fills both and then lets SetCurrentColorPos search the chosen picture for
 * the spot closest to the current colour, which paintEvent marks. A left click sends the pixel's
 * colour from the label to CSePa_ColorWheel, which adds the colour id and closes. A transparent
 * pixel means "off the wheel" to the search and the click alike.
 */
#include "gui/selective/sp_color_wheel.h"

#include "engine/helper/helper_colors.h"
#include "engine/helper/helper_exceptions.h"
#include "engine/helper/helper_geometry.h"
#include "engine/helper/helper_numbers.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <climits>
#include <cmath>
#include <iostream>

CSePa_ColorWheelLabel::CSePa_ColorWheelLabel(CSePa_ColorWheel* pWheel, QWidget* parent)
    : GUI::iCBaseLabel(parent)
    , m_pWheel(pWheel)
{
    setMinimumSize(120, 120);
    // Ignored lets the layout size the label freely down to the minimum; at 120 the radius is 120
    // / 2 - 16 = 44.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void CSePa_ColorWheelLabel::CreateImage()
{
    std::cout << "CSePa_ColorWheelLabel::CreateImage()" << std::endl;
    const QColor white(255, 255, 255);
    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    const QColor green(0, 255, 0);
    for (int picture = 0; picture < 2; ++picture) {
        const int side = std::min(width(), height());
        if (side < 1)
            throw Helper::CExceptionInvalidParameter();
        m_Buffers[picture].Create(QSize(side, side), Helper::eCP_ON_CREATE);
        QImage& image = m_Images[picture];
        // The image only wraps the buffer's memory, at four bytes a pixel, and does not own it. It
        // must be replaced whenever the buffer is created anew, and must not outlive it.
        image = QImage(reinterpret_cast<uchar*>(m_Buffers[picture].HandleClearPolicy()), side, side, side * 4,
                       QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        m_iRadius = side / 2 - 16;
        m_pntCenter = QPoint(width() / 2, height() / 2);
        // Below a side of 32 the radius is negative, and the picture stays fully transparent.
        if (m_iRadius < 0)
            continue;
        const bool graded = picture == 1;
        for (int y = 0; y < side; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < side; ++x) {
                // The share of white: 1 in the centre, 0 at the rim, negative outside, where the
                // pixel keeps its transparency.
                float o = 1.0f - Helper::Distance(QPointF(x, y), QPointF(m_pntCenter)) / float(m_iRadius);
                if (o < 0.0f)
                    continue;
                if (graded)
                    o = std::trunc(o * 5.5f) / 5.0f;
                float a = Helper::WrapAngle(Helper::AngleBetween(QPointF(m_pntCenter), QPointF(x, y)) - 90.0f);
                if (graded)
                    a = std::round(std::trunc(a) / 12.0f) * 12.0f;
                // Three sectors of 120 degrees run from red over blue and green back to red; 180
                // gives 1.5, halfway between blue and green.
                const float s = a / 120.0f;
                QColor hue;
                if (s < 1.0f)
                    hue = Helper::LerpColor(red, blue, s);
                else if (s < 2.0f)
                    hue = Helper::LerpColor(blue, green, s - 1.0f);
                else
                    hue = Helper::LerpColor(green, red, s - 2.0f);
                line[x] = Helper::LerpColor(Helper::NormalizeColor(hue), white, o).rgba();
            }
        }
    }
    SetCurrentColorPos();
}

// Finds where the marker goes; (0, 0) means no marker, as for black or an empty picture. It does
// not repaint, so the caller has to see to that.
void CSePa_ColorWheelLabel::SetCurrentColorPos()
{
    m_pntCurrentColor = QPoint(0, 0);
    QColor colour = m_pWheel->GetCurrentColor();
    if ((colour.red() <= 0 && colour.green() <= 0 && colour.blue() <= 0) || m_iGrating < 0 || m_iGrating > 1)
        return;
    if (m_iGrating == 1)
        colour = Helper::NormalizeColor(colour);
    const QImage& image = m_Images[m_iGrating];
    int best = INT_MAX;
    qint64 sumX = 0;
    qint64 sumY = 0;
    qint64 count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            const int distance = Helper::ColorDistance(QColor::fromRgba(line[x]), colour);
            if (distance < best) {
                // A closer colour discards the pixels gathered so far; equally close ones are
                // averaged. In the graded picture a whole field shares one colour, so the mean of
                // many pixels counts, not the first hit. Columns 10 and 13 give 11.5, rounded to
                // 12.
                best = distance;
                sumX = sumY = count = 0;
            }
            if (distance == best) {
                sumX += x;
                sumY += y;
                ++count;
            }
        }
    }
    if (count == 0)
        return;
    m_pntCurrentColor = QPoint(int(std::floor(double(sumX) / count + 0.5)), int(std::floor(double(sumY) / count + 0.5)));
    std::cout << "CSePa_ColorWheelLabel::SetCurrentColorPos() -> Found color with distance of: " << best << std::endl;
}

void CSePa_ColorWheelLabel::resizeEvent(QResizeEvent* event)
{
    GUI::iCBaseLabel::resizeEvent(event);
    // Keeps CreateImage from throwing for a label without area.
    if (width() > 0 && height() > 0)
        CreateImage();
}

void CSePa_ColorWheelLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QImage& image = m_Images[m_iGrating == 1 ? 1 : 0];
    if (image.isNull())
        return;
    // Drawn unscaled at the origin, so label and picture coordinates agree; mousePressEvent relies
    // on this.
    painter.drawImage(0, 0, image);
    if (m_pntCurrentColor != QPoint(0, 0)) {
        painter.setRenderHint(QPainter::Antialiasing);
        // The thin white ring over the wider black one stays visible on light and dark colours.
        painter.setPen(QPen(Qt::black, 3));
        painter.drawEllipse(QPointF(m_pntCurrentColor), 6, 6);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawEllipse(QPointF(m_pntCurrentColor), 6, 6);
    }
}

void CSePa_ColorWheelLabel::mousePressEvent(QMouseEvent* event)
{
    const QImage& image = m_Images[m_iGrating == 1 ? 1 : 0];
    const QPoint p = event->position().toPoint();
    // valid() is also false for a null image, so a click before the first CreateImage does
    // nothing.
    if (event->button() != Qt::LeftButton || !image.valid(p))
        return;
    const QRgb pixel = image.pixel(p);
    if (qAlpha(pixel) == 0)
        return;
    emit SigColorSelect(QColor::fromRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)));
}

CSePa_ColorWheel::CSePa_ColorWheel(QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    m_pLabel = new CSePa_ColorWheelLabel(this, this);
    column->addWidget(m_pLabel, 1);
    auto* row = new QHBoxLayout;
    m_pGratingBox = new QCheckBox(tr("Abgestuft"), this);
    auto* close = new QPushButton(tr("Schließen"), this);
    row->addWidget(m_pGratingBox);
    row->addStretch(1);
    row->addWidget(close);
    column->addLayout(row);
    connect(m_pGratingBox, &QCheckBox::toggled, this, &CSePa_ColorWheel::OnGrating);
    connect(close, &QPushButton::clicked, this, &CSePa_ColorWheel::OnClose);
    connect(m_pLabel, &CSePa_ColorWheelLabel::SigColorSelect, this, &CSePa_ColorWheel::OnColorSelect);
}

void CSePa_ColorWheel::OnClose()
{
    emit SigClose();
}

void CSePa_ColorWheel::OnGrating()
{
    const int grating = m_pGratingBox->isChecked() ? 1 : 0;
    if (grating == m_pLabel->m_iGrating)
        return;
    // Must be set before CreateImage, whose marker search reads it to pick the picture.
    m_pLabel->m_iGrating = grating;
    if (m_pLabel->width() > 0 && m_pLabel->height() > 0)
        m_pLabel->CreateImage();
    m_pLabel->update();
}

// The choice goes out before the close signal, with the id last given to SetColor, or -1 if there
// was none. The stored current colour stays as it was.
void CSePa_ColorWheel::OnColorSelect(QColor col)
{
    emit SigColorSelect(m_iColorId, col);
    emit SigClose();
}
