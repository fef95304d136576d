#pragma once

// The selective painter's colour chooser: a hue wheel, white in the centre
// and the pure hue at the rim (red at the top), smooth or graded in 30 hue
// steps and six brightness rings.

#include "engine/helper/image_buffer.h"
#include "gui/widgets/base_label.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>

#include <array>

class CSePa_ColorWheel;
class QCheckBox;

class CSePa_ColorWheelLabel : public GUI::iCBaseLabel
{
    Q_OBJECT

public:
    CSePa_ColorWheelLabel(CSePa_ColorWheel* pWheel, QWidget* parent);

    // Throws Helper::CExceptionInvalidParameter for a label without area.
    void CreateImage();
    void SetCurrentColorPos();

    int GetRadius() const { return m_iRadius; }
    QPoint GetCenter() const { return m_pntCenter; }
    QPoint GetCurrentColorPos() const { return m_pntCurrentColor; }
    const QImage& GetImage(int i) const { return m_Images[i]; }
    int m_iGrating = 0;

signals:
    void SigColorSelect(QColor col);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    CSePa_ColorWheel* m_pWheel = nullptr;
    int m_iRadius = 0;
    std::array<Helper::CARGB32Buffer, 2> m_Buffers;
    std::array<QImage, 2> m_Images;
    QPoint m_pntCenter;
    QPoint m_pntCurrentColor;
};

class CSePa_ColorWheel : public QWidget
{
    Q_OBJECT

public:
    explicit CSePa_ColorWheel(QWidget* parent);

    void SetColor(int iColorId, const QColor& color)
    {
        m_iColorId = iColorId;
        m_CurrentColor = color;
    }
    int GetColorId() const { return m_iColorId; }
    const QColor& GetCurrentColor() const { return m_CurrentColor; }
    CSePa_ColorWheelLabel* GetLabel() const { return m_pLabel; }
    QCheckBox* GetGratingBox() const { return m_pGratingBox; }

signals:
    void SigColorSelect(int iColorId, QColor col);
    void SigClose();

public slots:
    void OnClose();
    void OnGrating();
    void OnColorSelect(QColor col);

private:
    int m_iColorId = -1;
    QColor m_CurrentColor;
    CSePa_ColorWheelLabel* m_pLabel = nullptr;
    QCheckBox* m_pGratingBox = nullptr;
};
