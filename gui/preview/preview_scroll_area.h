#pragma once

// The central preview's scroll area: turns drags into panning requests, the
// right button into the source/result swap and a left double click into the
// fit/100 % toggle. Its viewport has no mouse tracking, so it sees moves only
// while a button is held.

#include <QPoint>
#include <QScrollArea>

class _QScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit _QScrollArea(QWidget* parent);

    bool IsPressed() const { return m_bPressed; }
    bool IsLeftButton() const { return m_bLeftButton; }
    int GetSquaredDragDistance() const { return m_iSquaredDistance; }

signals:
    // Cursor offset from the press (press minus now) and the scroll values
    // at the press.
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY);
    void sizeUpdated();
    // Declared for the weight painting; nothing emits it yet.
    void drawQuit();
    void doubleClick();
    // True while the right button is held: show the source instead of the result.
    void SigSwapImage(bool bOriginal);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void repaintImage();

    QPoint m_PressPosition;
    int m_iScrollStartX = 0;
    int m_iScrollStartY = 0;
    bool m_bPressed = false;
    int m_iSquaredDistance = 0;
    bool m_bLeftButton = false;
};
