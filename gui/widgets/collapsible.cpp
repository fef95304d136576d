#include "gui/widgets/collapsible.h"

#include <QPushButton>
#include <QVBoxLayout>

HDRCollapsible::HDRCollapsible(const QString& headline, QWidget* parent)
    : QWidget(parent), m_pHeader(new QPushButton(headline, this)), m_pContent(new QWidget(this)),
      m_pContentLayout(new QVBoxLayout(m_pContent))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pContentLayout->setContentsMargins(0, 0, 0, 0);
    m_pHeader->setCheckable(true);
    m_pHeader->setChecked(true);
    layout->addWidget(m_pHeader);
    layout->addWidget(m_pContent);
    connect(m_pHeader, &QPushButton::toggled, this, &HDRCollapsible::toggled);
}

void HDRCollapsible::addWidget(QWidget* widget) { m_pContentLayout->addWidget(widget); }

void HDRCollapsible::moveToolTipToHeader()
{
    m_pHeader->setToolTip(toolTip());
    setToolTip(QString());
}

void HDRCollapsible::setHeadline(const QString& headline) { m_pHeader->setText(headline); }

QString HDRCollapsible::headline() const { return m_pHeader->text(); }

void HDRCollapsible::toggled(bool open)
{
    m_pContent->setVisible(open);
    if (open)
        emit expand();
    else
        emit collapse();
}
