#include "gui/widgets/info_dialog.h"

#include "gui/docks/series_docks.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

HDRInfoDialog::HDRInfoDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_pInfoLayout = new QHBoxLayout(this);
    m_pInfoLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pInfoLayout->setSizeConstraint(QLayout::SetFixedSize);
}

void HDRInfoDialog::createInfoArea()
{
    auto* separator = new QWidget(this);
    separator->setFixedWidth(2);
    separator->setStyleSheet("border: 2px solid black;");
    m_pInfoLayout->addWidget(separator);

    m_pInfoColumnLayout = new QVBoxLayout();
    m_pInfoColumnLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pInfoLayout->addLayout(m_pInfoColumnLayout);

    m_pInfoButton = new QPushButton(this);
    m_pInfoButton->setIcon(QIcon::fromTheme("help"));
    m_pInfoButton->setFixedSize(34, 34);
    m_pInfoButton->setCheckable(true);
    m_pInfoButton->setToolTip("<H4><p>" + tr("Informationen") + "</p></H4><p></p>");
    m_pInfoColumnLayout->addWidget(m_pInfoButton);
    m_pInfoButton->hide();

    m_pInfoBrowser = new QTextBrowser(this);
    m_pInfoBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pInfoBrowser->setFixedWidth(300);
    m_pInfoBrowser->setOpenExternalLinks(true);
    m_pInfoColumnLayout->addWidget(m_pInfoBrowser);
}

void HDRInfoDialog::showEvent(QShowEvent* event)
{
    if (m_pInfoBrowser && g_pInfoDockWidget && !event->spontaneous()) {
        m_pInfoBrowser->setHtml(g_pInfoDockWidget->getHtml());
        m_bDockWasVisible = g_pInfoDockWidget->isVisible();
        g_pInfoDockWidget->hide();
    }
    adjustSize();
    QDialog::showEvent(event);
}

void HDRInfoDialog::done(int r)
{
    if (m_pInfoBrowser && g_pInfoDockWidget && m_bDockWasVisible)
        g_pInfoDockWidget->show();
    QDialog::done(r);
}
