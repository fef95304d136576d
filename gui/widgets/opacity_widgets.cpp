/*
 * Every paintEvent here replaces the Qt one instead of calling it, because the base class would
 * draw with its own painter at full opacity. m_fOpacity is set on the painter before anything is
 * drawn, so all parts of a control fade together.
 */
#include "gui/widgets/opacity_widgets.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextOption>

namespace GUI {

COpacityGroupBox::COpacityGroupBox(QWidget* parent) : COpacityBase<QGroupBox>(parent) {}

void COpacityGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
}

COpacityPushButton::COpacityPushButton(QWidget* parent) : COpacityBase<QPushButton>(parent) {}

void COpacityPushButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    QStyleOptionButton option;
    initStyleOption(&option);
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}

COpacityLabel::COpacityLabel(const QString& text, QWidget* parent) : COpacityBase<QLabel>(parent)
{
    setText(text);
}

void COpacityLabel::SetStyleSheetOnShow(const QString& styleSheet) { m_strStyleSheetOnShow = styleSheet; }

void COpacityLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    painter.drawText(QRectF(contentsRect()), text(), QTextOption());
}

void COpacityLabel::showEvent(QShowEvent* event)
{
    // An empty stored sheet leaves the current one alone, and the comparison spares a restyle when
    // the label is shown again.
    if (!m_strStyleSheetOnShow.isEmpty() && m_strStyleSheetOnShow != styleSheet())
        setStyleSheet(m_strStyleSheetOnShow);
    QLabel::showEvent(event);
}

}  // namespace GUI
