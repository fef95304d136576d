#include "gui/docks/series_docks.h"

#include <QTextEdit>

HDRInfoDockWidget* g_pInfoDockWidget = nullptr;

HDRExposureDockWidget::HDRExposureDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
}

void HDRExposureDockWidget::getInfoText(QString& text) { text = tr("HDRExposureDockWidget quorvel VERSION_NORMAL"); }

HDRExifDockwidget::HDRExifDockwidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
}

HDRHistogramDockWidget::HDRHistogramDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
}

HDRInfoDockWidget::HDRInfoDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags), m_pTextEdit(new QTextEdit(this))
{
    m_pTextEdit->setReadOnly(true);
    setWidget(m_pTextEdit);
}

void HDRInfoDockWidget::setHtml(const QString& html)
{
    m_strHtml = html;
    m_pTextEdit->setHtml(html);
}

void HDRInfoDockWidget::setSizeConstrained(bool constrained)
{
    m_bSizeConstrained = constrained;
    if (!constrained) {
        setMinimumSize(1, 1);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void HDRInfoDockWidget::SetStartPageMode(bool startPage)
{
    const Qt::ScrollBarPolicy policy = startPage ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    m_pTextEdit->setHorizontalScrollBarPolicy(policy);
    m_pTextEdit->setVerticalScrollBarPolicy(policy);
    m_pTextEdit->setAlignment(startPage ? Qt::AlignCenter : Qt::AlignLeft);
}
