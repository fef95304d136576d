// The options window's frame: the construction sequence, the tab widget,
// the button row and the help column. The pages are built in
// options_pages.cpp, the file and accessors live in options_settings.cpp,
// the reactions to the user in options_behaviour.cpp.

#include "gui/options/options_window.h"

#include "gui/options/dialog_options.h"
#include "gui/options/options_file.h"
#include "gui/options/options_layout.h"
#include "engine/progress/progress_bar_option.h"
#include "gui/widgets/button_styles.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/push_buttons.h"

#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

HDROptionsWindow* g_pOptionsWindow = nullptr;

namespace {

bool g_bConstructionReportsWriteFailure = true;

}  // namespace

void HDROptionsWindow::SetConstructionReportsWriteFailure(bool report) { g_bConstructionReportsWriteFailure = report; }

HDROptionsWindow::HDROptionsWindow(QWidget* parent)
    : HDRInfoDialog(parent)
{
    setWindowIcon(QIcon::fromTheme("properties"));
    setWindowTitle(tr("Einstellungen"));

    auto* content = new QVBoxLayout();
    content->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pInfoLayout->addLayout(content);

    BuildProgramPage();
    BuildExternalPage();
    BuildCalcPage();
    BuildFileFormatPage();
    BuildAutomaticsPage();

    m_pTabWidget = new QTabWidget(this);
    content->addWidget(m_pTabWidget);
    m_pTabWidget->addTab(m_pProgramPage, tr("Programm") + "  ");
    m_pTabWidget->addTab(m_pAutomaticsPage, tr("Automatiken") + "  ");
    m_pTabWidget->setObjectName("options_programm_tab");
    if (OptionsLayout::IsLargeScreen())
        m_pTabWidget->setStyleSheet("QTabBar { font: 24px; }");
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &HDROptionsWindow::tabChanged);

    BuildButtonRow(content);

    // Before the first show a group's width is Qt's default, not its
    // content's; the size hint already knows the content.
    const int groupWidth = m_pStandardPathsGroup->sizeHint().width();
    for (QGroupBox* group : {m_pLanguageGroup, m_pOpenCLGroup, m_pQualityGroup, m_pHDROptionsGroup, m_pLuminanceGroup})
        group->setFixedWidth(groupWidth);

    g_pOptionsWindow = this;
    // Without it a conversion or calculation keeps the engine's start weights
    // instead of these sliders' until some other step hands them on.
    SetViewOptions(this);
    ApplyTabDefaults(true, false, false, false, false);
    ApplyTabDefaults(false, true, false, false, false);
    ApplyTabDefaults(false, false, true, false, false);
    ApplyTabDefaults(false, false, false, true, false);
    ApplyTabDefaults(false, false, false, false, true);
    m_bWriteFailureReported = !g_bConstructionReportsWriteFailure;
    if (!QFile::exists(OptionsFilePath()))
        applyClicked();
    LoadSettings();
    applyClicked();
    m_bWriteFailureReported = false;

    m_pConfirmButton->setFocus(Qt::OtherFocusReason);
    createInfoArea();
}

HDROptionsWindow::~HDROptionsWindow()
{
    if (g_pOptionsWindow == this) {
        g_pOptionsWindow = nullptr;
        SetViewOptions(nullptr);
    }
    ForgetDialogOptions();
    ReleaseOptionsWindow();
}

void HDROptionsWindow::BuildButtonRow(QVBoxLayout* layout)
{
    const bool large = OptionsLayout::IsLargeScreen();
    const QSize buttonSize = large ? QSize(126, 42) : QSize(76, 34);
    auto* row = new QHBoxLayout();
    layout->addLayout(row);

    m_pDefaultButton = new QPushButton(this);
    m_pDefaultButton->setIcon(QIcon::fromTheme("SetDefault"));
    m_pDefaultButton->setFixedSize(large ? QSize(42, 42) : QSize(34, 34));
    m_pDefaultButton->setToolTip(OptionsLayout::ToolTip(tr("Einstellungen auf Standardwerte zurücksetzen")));
    row->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDROptionsWindow::defaultClicked);

    auto textButton = [&](const QString& text, const QString& tip, void (HDROptionsWindow::*slot)(),
                          void (*style)(QPushButton*)) {
        auto* button = new QPushButton(text, this);
        if (style)
            style(button);
        GUI::SetFixedSizeFittingText(button, buttonSize);
        button->setToolTip(OptionsLayout::ToolTip(tip));
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this, slot);
        return button;
    };
    m_pConfirmButton =
        textButton(tr("OK"), tr("Einstellungen Bestätigen"), &HDROptionsWindow::confirmClicked, nullptr);
    m_pCancelButton = textButton(tr("Abbrechen"), tr("Einstellungen Abbrechen"), &HDROptionsWindow::cancelClicked,
                                 SetRedButtonStyle);
    m_pApplyButton = textButton(tr("Übernehmen"), tr("Einstellungen Übernehmen"), &HDROptionsWindow::applyClicked,
                                SetGreenButtonStyle);
}

QGroupBox* HDROptionsWindow::AddGroup(QWidget* page, const QString& title)
{
    auto* group = new QGroupBox(title, page);
    page->layout()->addWidget(group);
    if (OptionsLayout::IsLargeScreen())
        group->setStyleSheet("QGroupBox { font: 20px; }");
    return group;
}

// The shared boxes and the progress display read these two switches and the
// progress choice from other places and threads: the window hands them over.
void HDROptionsWindow::PublishSharedOptions()
{
    SetAlwaysShowSecurityQueries(m_pAutoSafeBoxCheckBox->isChecked());
    SetAlwaysShowInformation(m_pAutoInfoBoxCheckBox->isChecked());
    SetProgressBarComboIndex(m_pProgressBarComboBox->currentIndex());
}
