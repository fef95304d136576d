/*
 * Changes how a combo box reacts to wheel, keys and mouse by overriding its event handlers and
 * filtering the events of its list. The filter swallows the right button's release, while the
 * list's context menu request arrives separately in OnContextMenu and goes out as SigContextMenu.
 * showPopup and hidePopup share m_bPopupOpen to pair each opening with one closing report. The
 * free functions at the end work on a plain QComboBox and check the box for null.
 */
#include "gui/widgets/combo_box.h"

#include "gui/mainwindow/style_tokens.h"
#include "gui/widgets/screen_scaling.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QWheelEvent>

#include <iostream>

namespace GUI {

namespace {

void comboLog(const char* line) { std::cout << line << std::endl; }

}  // namespace

CComboBox::CComboBox(QWidget* parent, bool bTrackIndex)
    : QComboBox(parent)
    , m_bTrackIndex(bTrackIndex)
{
    // StrongFocus takes focus by click and Tab but not by wheel. With WheelFocus, scrolling over
    // the box would give it the focus and so defeat the test in wheelEvent.
    setFocusPolicy(Qt::StrongFocus);
    setFixedHeight(ScaledSize(24, 1.25f));
    // The mouse events of an item view arrive at its viewport, so a filter on the view itself
    // would miss them.
    view()->viewport()->installEventFilter(this);
    view()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view(), &QWidget::customContextMenuRequested, this, &CComboBox::OnContextMenu);
    if (m_bTrackIndex)
        connect(this, &QComboBox::currentIndexChanged, this, &CComboBox::OnCurrentIndexChanged);
}

void CComboBox::OnCurrentIndexChanged(int) { UpdateCurrentHighlight(); }

// The former entry is not known here, so the colour is cleared on all entries before the current
// one is set. The expanded token must be plain hex digits such as "ff8000"; otherwise ok is false
// and no entry is coloured.
void CComboBox::UpdateCurrentHighlight()
{
    bool ok = false;
    const uint rgb = ExpandStyleTokens("STYLE_SELECTCOLOR").toUInt(&ok, 16);
    for (int i = 0; i < count(); ++i)
        setItemData(i, QVariant(), Qt::ForegroundRole);
    if (ok && currentIndex() >= 0)
        setItemData(currentIndex(), QColor(QRgb(rgb)), Qt::ForegroundRole);
}

void CComboBox::OnContextMenu(QPoint rPos)
{
    // Below the last entry indexAt returns an invalid index, whose row is -1.
    const int row = view()->indexAt(rPos).row();
    if (row < 0 || row >= count())
        return;
    std::cout << "GUI::CComboBox::OnContextMenu() -> Index: " << row << std::endl;
    emit SigContextMenu(row, view()->mapToGlobal(rPos));
}

void CComboBox::showPopup()
{
    // The current entry is reported as highlighted before the list appears, so a listener can
    // start from it.
    m_bPopupOpen = true;
    if (currentIndex() >= 0)
        emit highlighted(currentIndex());
    QComboBox::showPopup();
}

void CComboBox::hidePopup()
{
    // hidePopup can be called with no list open; the flag keeps SigListClosed from going out then.
    // The signal is sent before the list is hidden.
    if (m_bPopupOpen)
        emit SigListClosed();
    m_bPopupOpen = false;
    QComboBox::hidePopup();
}

void CComboBox::showEvent(QShowEvent* event)
{
    // Measured at each show, when entries may have been added: a hint of 90 gives a minimum width
    // of 100. An invalid size, -1 x -1, is skipped.
    const QSize hint = minimumSizeHint();
    if (m_bAdjustWidth && hint.width() >= 0 && hint.height() >= 0)
        setMinimumWidth(hint.width() + 10);
    QComboBox::showEvent(event);
}

void CComboBox::wheelEvent(QWheelEvent* event)
{
    if (hasFocus()) {
        comboLog("GUI::CComboBox::wheelEvent -> Proceed.");
        QComboBox::wheelEvent(event);
        return;
    }
    comboLog("GUI::CComboBox::wheelEvent -> Ignored.");
    // An ignored wheel event travels on to the parent, so the surrounding panel scrolls instead.
    event->ignore();
}

bool CComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        comboLog("GUI::CComboBox::eventFilter() -> MouseButtonRelease.");
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        if (button == Qt::RightButton) {
            // A right click neither selects nor closes the list.
            comboLog("GUI::CComboBox::eventFilter() -> RightButton.");
            return true;
        }
        if (button == Qt::LeftButton)
            comboLog("GUI::CComboBox::eventFilter() -> LeftButton.");
    }
    return QComboBox::eventFilter(watched, event);
}

bool CComboBox::CheckKeyEvent(QKeyEvent* event)
{
    if (m_bArrowKeys || (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down))
        return false;
    comboLog("GUI::CComboBox::CheckKeyEvent() -> Qt::Key_Down or Qt::Key_Up not passed to parent.");
    // Accepting stops the key from travelling on to the parent widget. Press and release are both
    // tested, so neither half gets through alone.
    event->accept();
    return true;
}

void CComboBox::keyPressEvent(QKeyEvent* event)
{
    if (!CheckKeyEvent(event))
        QComboBox::keyPressEvent(event);
}

void CComboBox::keyReleaseEvent(QKeyEvent* event)
{
    if (!CheckKeyEvent(event))
        QComboBox::keyReleaseEvent(event);
}

bool SetCurrentIndex(QComboBox* box, int index, bool bBlockSignals)
{
    if (!box || index < 0 || index >= box->count())
        return false;
    // With false, a box the caller had blocked does signal during this call. With true,
    // OnCurrentIndexChanged does not run either, so a tracked highlight stays on the old entry
    // until UpdateCurrentHighlight is called.
    const bool wasBlocked = box->blockSignals(bBlockSignals);
    box->setCurrentIndex(index);
    box->blockSignals(wasBlocked);
    return true;
}

void SetItemSelectable(QComboBox* box, int index, bool bSelectable)
{
    if (!box || index < 0 || index >= box->count())
        return;
    auto* model = qobject_cast<QStandardItemModel*>(box->model());
    if (!model)
        return;
    QStandardItem* item = model->item(index);
    if (!item || item->isSelectable() == bSelectable)
        return;
    item->setSelectable(bSelectable);
    UpdateItemFonts(box);
    box->repaint();
}

void UpdateItemFonts(QComboBox* box)
{
    auto* model = box ? qobject_cast<QStandardItemModel*>(box->model()) : nullptr;
    if (!model)
        return;
    QFont italic = box->font();
    italic.setItalic(true);
    for (int i = 0; i < box->count(); ++i) {
        // Clearing the font first takes the italics off entries that have become selectable again.
        box->setItemData(i, QVariant(), Qt::FontRole);
        QStandardItem* item = model->item(i);
        if (item && !item->isSelectable())
            box->setItemData(i, italic, Qt::FontRole);
    }
}

}  // namespace GUI
