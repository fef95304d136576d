/*
 * Builds a dialog in two steps: the constructor sets the window flags and the horizontal layout,
 * and a later call of createInfoArea appends the help column to that layout. When the dialog is
 * shown, the column takes its text from the info dock and its visibility from the main window;
 * when it closes, done() hands the button's state back. A dialog whose column was not built skips
 * both exchanges.
 */
#include "gui/widgets/info_dialog.h"

#include "gui/docks/info/info_dock.h"
#include "gui/mainwindow/window_host.h"
#include "gui/widgets/text_helpers.h"

#include <QAction>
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
    initDialog(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint,
               true);
}

void HDRInfoDialog::initDialog(Qt::WindowFlags flags, bool windowModal)
{
    setWindowFlags(flags);
    if (windowModal)
        setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // Must exist before createInfoArea, which adds the column to it.
    m_pInfoLayout = new QHBoxLayout(this);
    m_pInfoLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Holds the dialog at its layout's size hint, so it follows the help browser being shown or
    // hidden and the user cannot resize it.
    m_pInfoLayout->setSizeConstraint(QLayout::SetFixedSize);
}

void HDRInfoDialog::createInfoArea()
{
    auto* separator = new QWidget(this);
    separator->setFixedWidth(2);
    separator->setStyleSheet("border: 2px solid black;");
    m_pInfoLayout->addWidget(separator);

    // Created without a parent; addLayout below hands its ownership to the outer layout.
    m_pInfoColumnLayout = new QVBoxLayout();
    m_pInfoColumnLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pInfoLayout->addLayout(m_pInfoColumnLayout);

    m_pInfoButton = new QPushButton(this);
    m_pInfoButton->setIcon(QIcon::fromTheme("help"));
    m_pInfoButton->setFixedSize(34, 34);
    m_pInfoButton->setCheckable(true);
    m_pInfoButton->setToolTip(GUI::HeadlineToolTip(tr("Informationen")));
    connect(m_pInfoButton, &QPushButton::clicked, this, &HDRInfoDialog::infoButtonClicked);
    m_pInfoColumnLayout->addWidget(m_pInfoButton);
    // Its state only follows the main window's info action.
    m_pInfoButton->hide();

    m_pInfoBrowser = new QTextBrowser(this);
    m_pInfoBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pInfoBrowser->setFixedWidth(300);
    m_pInfoBrowser->setOpenExternalLinks(true);
    m_pInfoColumnLayout->addWidget(m_pInfoBrowser);

    // The parent is the connection's context, so the connection ends with the parent and the
    // captured host pointer is not used after that.
    if (auto* host = dynamic_cast<IWindowHost*>(parentWidget()))
        connect(this, &HDRInfoDialog::showInfo, parentWidget(),
                [host](bool show) { host->showInfoClickedExternal(show); });
}

void HDRInfoDialog::SetInfoDock(HDRInfoDockWidget* infoDock) { m_pInfoDock = infoDock; }

void HDRInfoDialog::showEvent(QShowEvent* event)
{
    // The window system's own show event follows the one of show(); the
    // hand-over happens once.
    if (m_pInfoBrowser && !event->spontaneous()) {
        const bool infoWanted = WindowHost() && WindowHost()->IsInfoHelpWanted();
        // setChecked does not emit clicked, so infoButtonClicked does not run and showInfo is not
        // sent from here.
        m_pInfoButton->setChecked(infoWanted);
        if (m_pInfoDock)
            m_pInfoBrowser->setHtml(m_pInfoDock->getHtml());
        m_pInfoBrowser->setVisible(infoWanted);
        if (m_pInfoDock)
            m_pInfoDock->hide();
        adjustAndCenter(true);
    }
    QDialog::showEvent(event);
}

void HDRInfoDialog::done(int r)
{
    // The state goes out before the base class hides the dialog and ends exec().
    if (m_pInfoButton && WindowHost())
        WindowHost()->ApplyInfoDialogState(m_pInfoButton->isChecked());
    QDialog::done(r);
}

void HDRInfoDialog::infoButtonClicked()
{
    // A checkable button has already toggled when clicked arrives, so isChecked() is the new
    // state.
    m_pInfoBrowser->setVisible(m_pInfoButton->isChecked());
    emit showInfo(m_pInfoButton->isChecked());
    adjustSize();
}

void HDRInfoDialog::adjustAndCenter(bool center)
{
    adjustSize();
    if (!center)
        return;
    // The second pass settles the size after a visibility change inside.
    adjustSize();
    centerOnMainWindow();
}

void HDRInfoDialog::centerOnMainWindow()
{
    if (!WindowHost())
        return;
    const QRect main = WindowHost()->GetWindowGeometry();
    // QRect::right() is left + width - 1: a main window at x 100 and 800 wide has right 899 and
    // thus the centre 499.
    const QPoint center((main.left() + main.right()) / 2, (main.top() + main.bottom()) / 2);
    QRect frame = frameGeometry();
    // Works on the frame including the title bar, because move() also places the frame's corner,
    // not the client area's.
    frame.moveCenter(center);
    move(frame.topLeft());
}
