#pragma once

// Least form of the options window: the settings the main window's frame
// reads, loaded from "options.ini" in the user folder. The full window with
// its pages replaces this class here.

#include <QDialog>

class QCheckBox;

class HDROptionsWindow : public QDialog
{
    Q_OBJECT

public:
    explicit HDROptionsWindow(QWidget* parent);
    ~HDROptionsWindow() override;

    // "ToolTips Aktivieren" (key "ToolTips/enabled", on by default).
    bool AreToolTipsEnabled() const;
    // "Sicherheitsabfragen immer anzeigen" (key "automatics/m_pAutoSafeBoxCheckBox", on by default).
    bool AlwaysAskSecurityQueries() const;
    // "Informationsdialoge immer anzeigen" (key "automatics/m_pAutoInfoBoxCheckBox", on by default).
    bool AlwaysShowInformationBoxes() const;

    QCheckBox* m_pToolTipCheckBox = nullptr;
    QCheckBox* m_pAutoSafeBoxCheckBox = nullptr;
    QCheckBox* m_pAutoInfoBoxCheckBox = nullptr;

private:
    void LoadOptions();
};
