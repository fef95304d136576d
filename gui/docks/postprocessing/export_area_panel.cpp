// The post-processing dock's plug-in export area: one export button per host
// that can start the program with an interchange file, and a cancel button
// for filter plug-ins. All four stay hidden without such a file.

#include "gui/docks/postprocessing/post_processing_dock.h"

#include "engine/settings.h"
#include "gui/mainwindow/main_window_instance.h"
#include "gui/widgets/button_styles.h"

#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the export buttons from a table, shows those that fit the calling host, and forwards
// their clicks to the main window. The buttons must be built before visibility or styles are set,
// because both use the stored pointers unchecked. The three send buttons share one path, while
// cancel ends the session through the host's exit.
void HDRPostProcessingDockWidget::InitializeExportArea()
{
    // One row describes one button. The member field is the address of the dock's own pointer, so
    // the loop can store the new button there; the slot is a member function pointer for connect.
    struct SDockExportButton {
        QPushButton** member;
        const char* caption;
        const char* icon;
        const char* tip;
        int height;
        void (HDRPostProcessingDockWidget::*slot)();
    };
    using D = HDRPostProcessingDockWidget;
    // QT_TR_NOOP only marks the texts for the translation tools. The lookup itself happens in the
    // loop, in the language active when the buttons are built.
    const SDockExportButton buttons[] = {
        {&m_pExportLRButton, QT_TR_NOOP("Export -> Lightroom"), "PluginSendTo",
         QT_TR_NOOP("tooltip Abschließen and Export to LR"), 46, &D::exportLRButtonClicked},
        {&m_pExportPSButton, QT_TR_NOOP("Export -> Photoshop"), "PluginSendTo",
         QT_TR_NOOP("tooltip Abschließen and Export to Photoshop"), 46, &D::exportPSButtonClicked},
        {&m_pExportPSEButton, QT_TR_NOOP("Export -> Photoshop Elements"), "PluginSendTo",
         QT_TR_NOOP("tooltip Abschließen and Export to Photoshop Elements"), 46, &D::exportPSEButtonClicked},
        {&m_pExportCancelButton, QT_TR_NOOP("Abbrechen"), "PluginCancel", QT_TR_NOOP("tooltip Export Abbrechen"), 36,
         &D::exportCancelButtonClicked},
    };
    for (const SDockExportButton& entry : buttons) {
        auto* button = new QPushButton("  " + tr(entry.caption), this);
        button->setIcon(QIcon::fromTheme(entry.icon));
        button->setToolTip(tooltip(entry.tip));
        button->setFixedHeight(entry.height);
        button->setFlat(true);
        connect(button, &QPushButton::clicked, this, entry.slot);
        m_pInnerLayout->addWidget(button);
        // Buttons start hidden and take no room in the layout until SetImportApplication shows
        // them.
        button->hide();
        *entry.member = button;
    }
}

// Host and plug-in type are judged separately: "Photoshop" with "FILTER" shows the Photoshop
// button and cancel. The whole name must match, including case, so "Photoshop Elements" does not
// bring up the Photoshop button as well. An unknown or empty name hides all three send buttons.
void HDRPostProcessingDockWidget::SetImportApplication(const QString& application, const QString& pluginType)
{
    m_pExportLRButton->setVisible(application == "Lightroom");
    m_pExportPSButton->setVisible(application == "Photoshop");
    m_pExportPSEButton->setVisible(application == "Photoshop Elements");
    m_pExportCancelButton->setVisible(pluginType == "FILTER");
}

void HDRPostProcessingDockWidget::SetDynamicStyleSheets()
{
    // Without a main window nothing is styled, so a call made that early has to be repeated later
    // for the colours to appear.
    if (!MainWindowInstance())
        return;
    SetSRStyleSheets();
    SetGreenButtonStyle(m_pExportLRButton);
    SetGreenButtonStyle(m_pExportPSButton);
    SetGreenButtonStyle(m_pExportPSEButton);
    SetRedButtonStyle(m_pExportCancelButton);
}

// The main window decides the host by the name it stored, not by the button.
void HDRPostProcessingDockWidget::exportLRButtonClicked()
{
    if (m_pHost)
        m_pHost->SendToPluginHost();
}

void HDRPostProcessingDockWidget::exportPSButtonClicked() { exportLRButtonClicked(); }
void HDRPostProcessingDockWidget::exportPSEButtonClicked() { exportLRButtonClicked(); }

void HDRPostProcessingDockWidget::exportCancelButtonClicked()
{
    // The save query setting is changed before exit so that the new value already holds while the
    // program closes.
    MP_UI_SetSaveQuery(0);
    if (m_pHost)
        m_pHost->exit();
}
