#pragma once

// The two small preset choosers: 56 gradient presets and the two grain
// default styles as picture buttons. A click records the button's index and
// closes the window; every showing starts without a choice (-1). Both live as
// long as the main window; closing only hides them.

#include "gui/widgets/info_dialog.h"

class QLabel;
class QPushButton;

class HDRGradientWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    static constexpr int kPresetCount = 56;
    static constexpr int kColumns = 8;

    explicit HDRGradientWindow(QWidget* parent);

    int m_iChosenPreset = -1;

    QPushButton* PresetButton(int index) const { return m_apPresetButtons[index]; }
    QPushButton* CloseButton() const { return m_pCloseButton; }

public slots:
    void gradientButtonClicked();
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* m_apPresetButtons[kPresetCount] = {};
    QPushButton* m_pCloseButton = nullptr;
};

class HDRGrainDefaultWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    explicit HDRGrainDefaultWindow(QWidget* parent);

    // 0: grain off by default, 1: grain on; -1 without a choice.
    int m_iChosenPreset = -1;

    QPushButton* PresetButton(int index) const { return m_apPresetButtons[index]; }
    QLabel* QuestionLabel() const { return m_pQuestionLabel; }

public slots:
    void graindefaultButtonClicked();
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_pQuestionLabel = nullptr;
    QLabel* m_apNameLabels[2] = {};
    QPushButton* m_apPresetButtons[2] = {};
};
