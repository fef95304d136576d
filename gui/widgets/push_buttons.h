#pragma once

// Push buttons of the widget set and two free functions for any button.

#include <QIcon>
#include <QPushButton>

#include <climits>

namespace GUI {

// Switches between an icon for the enabled and one for the disabled state,
// can draw a coloured highlight border, reports the mouse entering and leaving
// (while enabled), keeps a gap of two spaces between icon and text, and can
// pass the wheel to its parent while disabled (so a scroll area behind it
// still scrolls).
class CPushButton : public QPushButton
{
    Q_OBJECT

public:
    CPushButton(QWidget* parent, bool bWheelToParentWhenDisabled);
    CPushButton(const QString& text, QWidget* parent, bool bWheelToParentWhenDisabled);
    ~CPushButton() override;

    // The shown icon follows at the next show or change of the enabled state.
    void SetIcons(const QIcon& enabled, const QIcon& disabled);
    void SetHighlightColor(const QColor& colour);
    void SetHighlighted(bool highlighted);
    void SetTag(int tag) { m_iTag = tag; }
    int GetTag() const { return m_iTag; }
    // Puts the gap in front of the text of a button that shows an icon.
    void AdjustText();

signals:
    void SigEnter();
    void SigLeave();

protected:
    bool event(QEvent* event) override;

private:
    void UpdateIcon();

    bool m_bWheelToParentWhenDisabled;
    QColor m_colHighlight = Qt::red;
    QString m_strTextPrefix = QStringLiteral("  ");
    QIcon m_iconEnabled;
    QIcon m_iconDisabled;
    int m_iTag = INT_MIN;
};

// Reports a right click as SigContextMenu (identifier, global position) while
// enabled and its identifier is not -1; with only-when-checked, only while
// checked.
class CContextMenuPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CContextMenuPushButton(QWidget* parent);

    void SetContextMenuId(int id) { m_iContextMenuId = id; }
    void SetContextMenuOnlyWhenChecked(bool only) { m_bOnlyWhenChecked = only; }

signals:
    void SigContextMenu(int id, QPoint globalPos);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int m_iContextMenuId = -1;
    bool m_bOnlyWhenChecked = false;
};

// Checkable buttons get the checkable-button style, all others the green one.
void ApplyButtonStyle(QAbstractButton* button);

// Sets the checked state with or without signals; the button's signals are
// unblocked afterwards in every case.
void SetButtonChecked(QAbstractButton* button, bool checked, bool blockSignals);

// Fixes the button at the given size, wider where its text does not fit (a
// longer translation); set its style sheet first, it changes the need.
void SetFixedSizeFittingText(QPushButton* button, QSize size);

}  // namespace GUI
