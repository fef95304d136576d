#pragma once

// The crop window's image view: shows the rendered view pixmap with a margin
// of two handle units and lets the mouse and the "CropWindow" keys shape the
// crop held by its selection (crop_selection.h).

#include "engine/helper/bounded_values.h"
#include "gui/widgets/base_label.h"

class CCropSelection;
class CCropWindow;
class CShortcutReader;

class CCropLabel : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    explicit CCropLabel(CCropWindow* window);
    ~CCropLabel() override;

    // Places the image from the renderer's relative placement inside the view
    // area and hands it to the selection, which keeps an existing crop.
    void UpdateImageRect(const BoundedRectF& placement);
    // The moves "moveLeft", "moveRight", "moveUp" and "moveDown" by 1 pixel,
    // with Shift by 5 and with Control by 10; keys without a sequence get none.
    void InitShortcuts(CShortcutReader& reader);
    void ClearImageRect() { m_ImageRect.SetValues(0, 0, 0, 0); }

    CCropWindow* Window() const { return m_pWindow; }
    CCropSelection* Selection() const { return m_pSelection; }
    const BoundedRect& ImageRect() const { return m_ImageRect; }

signals:
    // 1: the bottom buttons want a fresh look (after clicks, releases,
    // leaving and double clicks; not while dragging or moving by key).
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnMoveSelection(int iIdx);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool HasPixmap() const;

    CCropWindow* m_pWindow;
    CCropSelection* m_pSelection;
    BoundedRect m_ImageRect;
};
