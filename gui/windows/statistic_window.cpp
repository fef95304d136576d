/*
 * Shows the usage statistic as an HTML page in a read-only browser with an exit button. The
 * constructor builds the layout once, and showEvent loads the page at each showing, so the figures
 * are those of the moment of opening and stay fixed while the window is open.
 */
#include "gui/windows/statistic_window.h"

#include "app/statistic.h"
#include "app/usage_count.h"
#include "engine/settings.h"
#include "gui/widgets/text_helpers.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

HDRStatisticWindow::HDRStatisticWindow(QWidget* parent)
    : HDRInfoDialog(parent), m_pBrowser(new QTextBrowser(this)), m_pExitButton(new QPushButton(this))
{
    setWindowTitle(tr("Statistic Window Title"));
    // Picks between two sets of fixed pixel sizes, used below for the browser and the button.
    const bool veryLarge = MP_UI_GetScreenWidth() >= 3840;

    auto* column = new QVBoxLayout();
    m_pInfoLayout->addLayout(column);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    column->addWidget(m_pBrowser);
    m_pBrowser->setReadOnly(true);
    m_pBrowser->setFixedSize(veryLarge ? QSize(800, 800) : QSize(600, 600));
    m_pBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    // Links open in the system's browser instead of replacing the statistic page.
    m_pBrowser->setOpenExternalLinks(true);

    auto* buttonRow = new QHBoxLayout();
    column->addLayout(buttonRow);
    m_pExitButton->setText(tr("Statistic Exit"));
    buttonRow->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    m_pExitButton->setFixedSize(veryLarge ? QSize(106, 42) : QSize(76, 34));
    m_pExitButton->setToolTip(GUI::HeadlineToolTip(tr("tooltip StatistikWindow verlassen")));
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRStatisticWindow::exitClicked);
}

void HDRStatisticWindow::showEvent(QShowEvent* event)
{
    // Without a statistic object the browser keeps its previous content, which is empty at first.
    if (HDRStatistic* statistic = UsageStatistic())
        m_pBrowser->setHtml(statistic->BuildHtml());
    QDialog::showEvent(event);
}

void HDRStatisticWindow::exitClicked()
{
    close();
}

void HDRStatisticWindow::done(int result)
{
    QDialog::done(result);
}
