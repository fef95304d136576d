#pragma once

// Five tone-mapping style presets as large picture buttons; a click records
// the preset (0..4) and closes the window. Each show starts with none (-1).

#include "gui/widgets/info_dialog.h"

class QLabel;
class QPushButton;

class HDRTMStyleWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    explicit HDRTMStyleWindow(QWidget* parent);
    ~HDRTMStyleWindow() override;

    int m_iChosenPreset = -1;

    QPushButton* PresetButton(int index) const { return static_cast<QPushButton*>(m_pWidgets[5 + index]); }

public slots:
    void tmstyleButtonClicked();
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_pTitleLabel;
    // The five name labels, then the five preset buttons.
    QWidget* m_pWidgets[10];
};
