#pragma once

// The welcome page the main window composes, with the switch "Fenster immer
// anzeigen" kept as "ShowAlways" in "welcome.ini" of the settings folder
// (the main window keeps keys of its own there, which this window leaves
// alone). Missing, the switch is on.

#include "gui/widgets/info_dialog.h"

class QCheckBox;
class QPushButton;
class QTextBrowser;

class HDRWelcomeWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    // settingsFolder ends in "/"; without the flag the switch is hidden.
    HDRWelcomeWindow(const QString& welcomeText, const QString& settingsFolder, bool showCheckBox, QWidget* parent);
    ~HDRWelcomeWindow() override;

    void LoadSettings();
    void SaveSettings();
    // Turns the switch on again and stores it.
    void ResetShowAlways();
    bool IsShowAlwaysChecked() const;

    QCheckBox* ShowAlwaysCheckBox() const { return m_pShowAlwaysCheckBox; }
    QPushButton* CloseButton() const { return m_pCloseButton; }
    QTextBrowser* Browser() const { return m_pBrowser; }

public slots:
    void showAlwaysClicked();
    void confirmClicked();
    void done(int r) override;

private:
    int m_iShowCheckBox;
    QString m_strWelcomeText;
    QString m_strSettingsFolder;
    QCheckBox* m_pShowAlwaysCheckBox;
    QPushButton* m_pCloseButton;
    QTextBrowser* m_pBrowser;
};
