#pragma once

// The sequence player's two pictures: the view (the two images around the
// position cross-faded, with the nearer image's file name while the mouse is
// over the view or the strip) and the strip (thumbnails of the whole
// sequence under a white position line; press and drag set the position).
// Both keep their last picture when nothing can be rendered.

#include "engine/helper/growing_buffer.h"
#include "gui/widgets/base_label.h"

class CSequencePlayer;

class CSequenceImageLabel : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    explicit CSequenceImageLabel(CSequencePlayer* player);

    void UpdateImage();
    bool IsShowingFileName() const { return m_bShowFileName; }
    const QRectF& ImageRect() const { return m_ImageRect; }
    // The name written now: image A's below a share of 0.5, else image B's;
    // empty while the frames are not valid.
    QString CurrentFileName() const;

public slots:
    void OnShowFileName(bool bState);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawFileName(QPainter& painter);

    CSequencePlayer* m_pPlayer;
    bool m_bShowFileName = false;
    QRectF m_ImageRect;
    Helper::CGrowingBuffer<unsigned int> m_Pixels;
};

class CSequenceTimelineLabel : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    explicit CSequenceTimelineLabel(CSequencePlayer* player);

    void UpdateTimeline();
    bool IsDragging() const { return m_bDragging; }
    bool IsRebuildMarked() const { return m_bRebuild; }
    const QRectF& StripRect() const { return m_StripRect; }
    // The position line's column; -1 without a strip.
    float GetPositionX() const;

signals:
    void SigShowFileName(bool);
    void SigSequencePosRel(float);

public slots:
    void OnUpdateTimeline();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawPosition(QPainter& painter);
    float RelativeX(float x) const;

    CSequencePlayer* m_pPlayer;
    bool m_bRebuild = false;
    bool m_bDragging = false;
    QRectF m_StripRect;
    Helper::CGrowingBuffer<unsigned int> m_Pixels;
};
