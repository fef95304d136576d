/*
 * Lays an icon and a clear button over the edit field and keeps the text away from them by style
 * sheet padding computed from the field's height. Finished editing is reported on two paths:
 * through editingFinished, unless the focus was lost, and through the Tab key, caught in event().
 * The focus handlers maintain the flag that separates the two, so one action gives one report.
 */
#include "gui/widgets/line_edit.h"

#include "gui/widgets/screen_scaling.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

#include <iostream>

namespace GUI {

CLineEdit::CLineEdit(bool bClearButton, const QString& strIconName, QWidget* parent)
    : QLineEdit(parent)
    , m_bClearButton(bClearButton)
    , m_strIconName(strIconName)
{
    setFixedHeight(ScaledSize(24, 1));
    if (!m_strIconName.isEmpty() || m_bClearButton) {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        if (!m_strIconName.isEmpty()) {
            layout->addSpacing(4);
            m_pIconLabel = new QLabel(this);
            m_pIconLabel->setPixmap(QIcon::fromTheme(m_strIconName).pixmap(20, 20, QIcon::Normal, QIcon::Off));
            layout->addWidget(m_pIconLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
        }
        // The stretch keeps the icon at the left edge and pushes the clear button to the right
        // one.
        layout->addStretch();
        if (m_bClearButton) {
            m_pClearButton = new QToolButton(this);
            m_pClearButton->setStyleSheet("QToolButton { border: none; }");
            m_pClearButton->setIcon(QIcon::fromTheme("LineeditClear"));
            // Without it the button would show the edit field's text cursor.
            m_pClearButton->setCursor(Qt::ArrowCursor);
            m_pClearButton->setToolTip("<H4><p>"
                                       + QCoreApplication::translate("GUI::CLineEdit", "tooltip LineEdit Clear Button")
                                       + "</p></H4><p></p>");
            // Matches the empty text the field starts with; from then on textChanged drives the
            // state.
            m_pClearButton->setEnabled(false);
            m_pClearButton->hide();
            layout->addWidget(m_pClearButton, 0, Qt::AlignRight | Qt::AlignVCenter);
            connect(m_pClearButton, &QToolButton::clicked, this, &CLineEdit::OnClearBtn);
            connect(this, &QLineEdit::textChanged, this, &CLineEdit::OnUpdateClearBtn, Qt::DirectConnection);
            layout->addSpacing(2);
        }
    }
    connect(this, &QLineEdit::editingFinished, this, &CLineEdit::OnEditingFinished, Qt::DirectConnection);
}

// At a height of 24 the icon and the button become 22 x 22, the left padding 30 and the right
// padding 26 pixels.
void CLineEdit::UpdateLayout()
{
    const int h = height();
    QString leftPadding;
    QString rightPadding;
    const QSize square(h - 2, h - 2);
    if (m_pIconLabel) {
        leftPadding = QString("padding-left: %1px;").arg(h + 6);
        if (m_pIconLabel->size() != square)
            m_pIconLabel->setFixedSize(square);
    }
    if (m_pClearButton) {
        rightPadding = QString("padding-right: %1px;").arg(h + 2);
        if (m_pClearButton->size() != square)
            m_pClearButton->setFixedSize(square);
    }
    // A plain field without icon and button keeps whatever sheet it has.
    if (leftPadding.isEmpty() && rightPadding.isEmpty())
        return;
    // Replaces the whole sheet: one set from outside on a field with icon or button lasts only
    // until the next resize or show.
    const QString sheet = "QLineEdit {" + leftPadding + rightPadding + "}";
    // This runs at every resize and show, and setting a sheet restyles the widget even when the
    // text is the same.
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
}

void CLineEdit::resizeEvent(QResizeEvent* event)
{
    std::cout << "GUI::CLineEdit::resizeEvent()" << std::endl;
    UpdateLayout();
    QLineEdit::resizeEvent(event);
}

void CLineEdit::showEvent(QShowEvent* event)
{
    std::cout << "GUI::CLineEdit::showEvent()" << std::endl;
    UpdateLayout();
    QLineEdit::showEvent(event);
}

void CLineEdit::focusInEvent(QFocusEvent* event)
{
    // Lets the next Return or Enter count as finished editing again.
    m_bFocusLost = false;
    QLineEdit::focusInEvent(event);
}

void CLineEdit::focusOutEvent(QFocusEvent* event)
{
    // Set before the base handler, whose editingFinished then finds it.
    m_bFocusLost = true;
    QLineEdit::focusOutEvent(event);
}

bool CLineEdit::event(QEvent* event)
{
    // The base class goes first: on Tab it moves the focus, and the editingFinished this causes is
    // dropped because of m_bFocusLost. The signal sent below is then the single report.
    const bool result = QLineEdit::event(event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab)
            emit SigEditingFinished();
        else if (key == Qt::Key_Return || key == Qt::Key_Enter)
            event->accept();
    }
    return result;
}

void CLineEdit::OnEditingFinished()
{
    if (!m_bFocusLost)
        emit SigEditingFinished();
}

void CLineEdit::OnClearBtn()
{
    std::cout << "GUI::CLineEdit::OnClearBtn()" << std::endl;
    // Emits textChanged, through which OnUpdateClearBtn hides the button; finished editing is not
    // reported.
    clear();
}

// Connected only when the clear button was created, hence no null check.
void CLineEdit::OnUpdateClearBtn(const QString& rStr)
{
    const bool show = !rStr.isEmpty();
    m_pClearButton->setEnabled(show);
    m_pClearButton->setVisible(show);
}

}  // namespace GUI
