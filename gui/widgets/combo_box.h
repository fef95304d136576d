#pragma once

// The combo box of nearly every window: it takes the wheel only with the focus
// (scrolling a panel never changes the boxes under the pointer), reports a
// right click on an entry of its open list (the list stays open), reports when
// a list it opened closes, and can show the current entry in the theme's
// selection colour. With it go free functions for any QComboBox.

#include <QComboBox>

#include <climits>

namespace GUI {

class CComboBox : public QComboBox
{
    Q_OBJECT

public:
    CComboBox(QWidget* parent, bool bTrackIndex);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showPopup() override;
    void hidePopup() override;

    void UpdateCurrentHighlight();

    // The current entry in the selection colour.
    bool m_bTrackIndex;
    // Up and Down change the selection.
    bool m_bArrowKeys = true;
    // Opened through showPopup and not yet closed.
    bool m_bPopupOpen = false;
    // On show, the minimum width follows the content.
    bool m_bAdjustWidth = false;
    // A free tag for the owner.
    int m_iId = INT_MIN;

signals:
    void SigListClosed();
    void SigContextMenu(int index, QPoint globalPos);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void OnCurrentIndexChanged(int iIndex);
    void OnContextMenu(QPoint rPos);

private:
    // True when the key was swallowed.
    bool CheckKeyEvent(QKeyEvent* event);
};

// Sets the index with the box's signals blocked or not; the blocking state
// is restored afterwards. False, with nothing changed, for an invalid index.
bool SetCurrentIndex(QComboBox* box, int index, bool bBlockSignals);
// Makes an entry of a box with a standard item model (un)selectable;
// unselectable entries are shown in italics.
void SetItemSelectable(QComboBox* box, int index, bool bSelectable);
void UpdateItemFonts(QComboBox* box);

}  // namespace GUI
