/*
 * Stacks three read-only text boxes of fixed size above an OK button. The constructor creates the
 * browsers in a loop, sets the texts of boxes 1 and 2 once and leaves box 0 to SetHomepageUrl,
 * which can be called again to put in another address. OK closes the window through
 * confirmClicked.
 */
#include "gui/windows/about_window.h"

#include "app/program_identity.h"
#include "engine/settings.h"
#include "gui/widgets/text_helpers.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Steps with the screen: 1920 pixels give 730, 2560 give 780, and 3840 or more give 1030.
int AboutBoxWidth()
{
    const int screenWidth = MP_UI_GetScreenWidth();
    if (screenWidth >= 3840)
        return 1030;
    return screenWidth >= 2560 ? 780 : 730;
}

}  // namespace

HDRAboutWindow::HDRAboutWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    const bool large = MP_UI_GetScreenWidth() >= 3840;
    setWindowIcon(QIcon::fromTheme("About"));
    setWindowTitle(tr("Über dieses Programm"));
    auto* column = new QVBoxLayout();
    m_pInfoLayout->addLayout(column);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    const QString titles[3] = {tr("About Groupbox Version"), tr("About Groupbox Credits"),
                               tr("About Groupbox License")};
    for (int i = 0; i < 3; ++i) {
        auto* box = new QGroupBox(titles[i], this);
        box->setFixedWidth(AboutBoxWidth());
        auto* boxLayout = new QVBoxLayout(box);
        m_pBrowsers[i] = new QTextBrowser(box);
        m_pBrowsers[i]->setReadOnly(true);
        m_pBrowsers[i]->setFixedHeight(large ? 200 : 150);
        m_pBrowsers[i]->setContextMenuPolicy(Qt::NoContextMenu);
        // Hands links to the system's browser; otherwise a click would make the box itself load
        // the target in place of its text.
        m_pBrowsers[i]->setOpenExternalLinks(true);
        boxLayout->addWidget(m_pBrowsers[i]);
        column->addWidget(box);
    }
    // Has to follow the loop, as it writes to box 0. The empty address removes the placeholder
    // until a caller passes a real one.
    SetHomepageUrl(QString());
    m_pBrowsers[1]->setText(tr("About credits Liste NEUTRAL"));
    m_pBrowsers[2]->setText(tr("About License Liste + Video") + tr("About License Liste"));

    auto* row = new QHBoxLayout();
    column->addLayout(row);
    m_pOkButton = new QPushButton(tr("OK"), this);
    m_pOkButton->setFixedSize(large ? QSize(126, 42) : QSize(76, 34));
    m_pOkButton->setToolTip(GUI::HeadlineToolTip(tr("About verlassen")));
    connect(m_pOkButton, &QPushButton::clicked, this, &HDRAboutWindow::confirmClicked);
    row->addWidget(m_pOkButton, 0, Qt::AlignRight | Qt::AlignBottom);
}

HDRAboutWindow::~HDRAboutWindow() = default;

void HDRAboutWindow::SetHomepageUrl(const QString& url)
{
    // The text closes the heading the program line stands in.
    QString text = "<H4>" + ProgramNameAndVersion() + tr("NEUTRAL About copyright text & links");
    // The text is built anew on each call, so the placeholder is there again and a later address
    // replaces an earlier one.
    text.replace("CODE_HOMEPAGEURL", url, Qt::CaseInsensitive);
    m_pBrowsers[0]->setText(text);
}

void HDRAboutWindow::confirmClicked()
{
    close();
}

void HDRAboutWindow::done(int r)
{
    HDRInfoDialog::done(r);
}
