#pragma once

// The central preview's image label: paints the picture scaled to its own
// size, a navigator while an enlarged picture is dragged, and the preset
// browsers' progress over the visible part; reports the image position and
// colour under the cursor, turns the wheel into zoom requests and shows a
// magnifier beside the cursor while a colour is picked.

#include <QLabel>
#include <QPoint>
#include <QVarLengthArray>

class QPainter;
class _QScrollArea;

class _QPreviewLabel : public QLabel
{
    Q_OBJECT

public:
    explicit _QPreviewLabel(_QScrollArea* owner);
    ~_QPreviewLabel() override;

    // True when the last paint drew the navigator.
    bool IsNavigatorShown() const { return m_bNavigator; }
    QLabel* GetMagnifier() const { return m_pMagnifier; }

signals:
    // Declared for the weight painting; nothing emits it yet.
    void drawEnded(QVarLengthArray<QPoint> PointList, float fBrushSize, float fBrushOpacity);
    // Position in pixmap pixels and the colour there.
    void moveSignal(QPoint pos, QRgb rgb);
    void leaveSignal();
    void wheelZoom(qint32 iDelta, QPoint iPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Event position in pixmap pixels: scaled by the width ratio on both axes.
    QPoint ToPixmapPosition(const QPointF& position) const;
    bool IsColourPicking() const;
    void UpdateMagnifier(QPoint pixmapPosition, const QPoint& globalPosition);
    void PaintNavigator(QPainter& painter, const QPixmap& image);
    void PaintProgressMessages(QPainter& painter);
    // The navigator's picture, made again only for another pixmap or size.
    const QPixmap& NavigatorThumbnail(const QPixmap& image, int width, int height);

    _QScrollArea* m_pOwner;
    QLabel* m_pMagnifier;
    bool m_bInside = false;
    bool m_bNavigator = false;
    QPixmap m_NavigatorThumbnail;
    qint64 m_iNavigatorSource = 0;
};
