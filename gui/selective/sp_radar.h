#pragma once

// The whole picture small, with the part the view shows framed on it; a
// click or drag moves the view's centre there, the wheel zooms the view.

#include "engine/helper/rect_f.h"
#include "gui/widgets/base_label.h"

#include <QPointF>

class CSelectivePainter;

class CSePa_Radar : public GUI::iCBaseLabel
{
    Q_OBJECT

public:
    CSePa_Radar(CSelectivePainter* pWindow, QWidget* parent);

    void UpdateImage();
    const Helper::CRectF& GetZoomArea() const { return m_ZoomArea; }

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    void SigSetZoomCenter(QPointF pntCenterRel);
    void SigWheel(int iDelta);

public slots:
    void OnSetZoomAera(Helper::CRectF fRectZoomAeraRel);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QRect PictureRect() const;
    void EmitCentre(const QPoint& pnt);

    CSelectivePainter* m_pWindow = nullptr;
    Helper::CRectF m_ZoomArea;
};
