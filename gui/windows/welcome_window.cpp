/*
 * Shows a given text in a browser of fixed size and keeps one checkbox in step with an ini file.
 * The constructor loads the stored state into the checkbox, and after that a click on it writes
 * the new state back at once, so closing the window has nothing left to save.
 */
#include "gui/windows/welcome_window.h"

#include "engine/helper/settings_file.h"
#include "gui/widgets/text_helpers.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <iostream>

HDRWelcomeWindow::HDRWelcomeWindow(const QString& welcomeText, const QString& settingsFolder, bool showCheckBox,
                                   QWidget* parent)
    : HDRInfoDialog(parent),
      m_iShowCheckBox(showCheckBox ? 1 : 0),
      m_strWelcomeText(welcomeText),
      m_strSettingsFolder(settingsFolder)
{
    setWindowTitle(tr("Willkommen"));
    // Shown beside the main window, which stays usable.
    setWindowModality(Qt::NonModal);
    auto* column = new QVBoxLayout();
    m_pInfoLayout->addLayout(column);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    m_pBrowser = new QTextBrowser(this);
    m_pBrowser->setReadOnly(true);
    m_pBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    // Links open in the system's browser instead of replacing the welcome text.
    m_pBrowser->setOpenExternalLinks(true);
    m_pBrowser->setText(m_strWelcomeText);
    m_pBrowser->setFixedSize(640, 670);
    column->addWidget(m_pBrowser);

    auto* row = new QHBoxLayout();
    column->addLayout(row);
    m_pShowAlwaysCheckBox = new QCheckBox(tr("Fenster immer anzeigen"), this);
    m_pShowAlwaysCheckBox->setToolTip(GUI::HeadlineToolTip(tr("tooltip Checkbox immer anzeigen")));
    // Needs the checkbox to exist already. setChecked does not emit clicked, so loading never
    // writes the file back.
    LoadSettings();
    connect(m_pShowAlwaysCheckBox, &QCheckBox::clicked, this, &HDRWelcomeWindow::showAlwaysClicked);
    // Hidden or not, the checkbox holds the loaded state, so IsShowAlwaysChecked works either way.
    m_pShowAlwaysCheckBox->setVisible(m_iShowCheckBox != 0);
    row->addWidget(m_pShowAlwaysCheckBox);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(76, 34);
    m_pCloseButton->setToolTip(GUI::HeadlineToolTip(tr("Welcome verlassen")));
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRWelcomeWindow::confirmClicked);
    row->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
}

HDRWelcomeWindow::~HDRWelcomeWindow() = default;

void HDRWelcomeWindow::LoadSettings()
{
    const QSettings settings(Helper::SettingsFileToRead(m_strSettingsFolder + "welcome.ini"), QSettings::IniFormat);
    if (!settings.contains("ShowAlways")) {
        m_pShowAlwaysCheckBox->setChecked(true);
        return;
    }
    // An ini file gives text back: an empty value, "0" and "false" count as off, other text as on.
    const bool showAlways = settings.value("ShowAlways").toBool();
    std::cout << "WelcomeShowAlways " << (showAlways ? 1 : 0) << std::endl;
    m_pShowAlwaysCheckBox->setChecked(showAlways);
}

// A failed write is only logged; the checkbox keeps its state, which then differs from the file
// until a later save succeeds.
void HDRWelcomeWindow::SaveSettings()
{
    const bool showAlways = m_pShowAlwaysCheckBox->isChecked();
    if (!Helper::WriteSettingsFile(m_strSettingsFolder + "welcome.ini",
                                   [showAlways](QSettings& settings) { settings.setValue("ShowAlways", showAlways); }))
        std::cout << "HDRWelcomeWindow::SaveSettings() -> welcome.ini could not be written" << std::endl;
}

void HDRWelcomeWindow::ResetShowAlways()
{
    m_pShowAlwaysCheckBox->setChecked(true);
    // Setting the state in code emits no clicked, so showAlwaysClicked does not run and the save
    // has to be made here.
    SaveSettings();
}

bool HDRWelcomeWindow::IsShowAlwaysChecked() const
{
    return m_pShowAlwaysCheckBox->isChecked();
}

void HDRWelcomeWindow::showAlwaysClicked()
{
    SaveSettings();
}

void HDRWelcomeWindow::confirmClicked()
{
    close();
}

void HDRWelcomeWindow::done(int r)
{
    HDRInfoDialog::done(r);
}
