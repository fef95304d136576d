#pragma once

// The preset-combine window: the user picks presets A and B of the presets
// dock and gets a new user preset holding A's effects followed by B's. The
// combination is recomputed at every change of either choice into a fresh
// user-preset file, which stays only when the user confirms it with a name.
// Copies of A and B lie in the user folder as "_tempA.ini" and "_tempB.ini"
// while the window is open.

#include "gui/widgets/info_dialog.h"

class HDRPresetGroupBox;
class HDRPresetsDockWidget;
class QComboBox;
class QTabWidget;

// Writes a preset of A's operators followed by B's (read from their files),
// with the given display name and category "user", to resultPath. A
// combination of more effects than a preset holds is not written, as the
// reader would refuse it. `effects`, when given, receives the combination's
// number of effects.
enum class ECombineResult { eWritten, eTooManyEffects, eWriteFailed };
ECombineResult SaveCombinedPreset(const QString& pathA, const QString& pathB, const QString& displayName,
                                  const QString& resultPath, int* effects = nullptr);

class HDRPresetCombineWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget* presetsDock);
    ~HDRPresetCombineWindow() override;

    // "_tempA.ini" and "_tempB.ini" in the user folder.
    static QString TempPathA();
    static QString TempPathB();
    QString ResultFilePath() const { return m_strResultFilePath; }
    // The effects of a combination refused as too long; 0 when it was made.
    int RefusedEffects() const { return m_iRefusedEffects; }

    QComboBox* m_pComboBoxA = nullptr;
    QComboBox* m_pComboBoxB = nullptr;
    HDRPresetGroupBox* m_pPresetA = nullptr;
    HDRPresetGroupBox* m_pPresetB = nullptr;
    HDRPresetGroupBox* m_pPresetResult = nullptr;
    QPushButton* m_pCombineButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;

public slots:
    void confirmClicked();
    void cancelClicked();
    void tabChanged(int index);
    void presetSelected(int index);

protected slots:
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    HDRPresetsDockWidget* m_pPresetsDock;
    QTabWidget* m_pTabWidget = nullptr;
    QString m_strResultFilePath;
    QString m_strSavedInfoHtml;
    bool m_bConfirmed = false;
    int m_iRefusedEffects = 0;
};
