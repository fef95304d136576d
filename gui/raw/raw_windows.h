#pragma once

// Least forms of the RAW development window and the RAW adjustment module;
// the full windows replace them here. The development window holds only its
// seven group boxes, whose states the command-line loader saves, clears and
// restores around a load.

#include <QDialog>

#include <array>

class CShortcutReader;
class QGroupBox;

class HDRRAWDevelopmentWindow : public QDialog
{
    Q_OBJECT
public:
    explicit HDRRAWDevelopmentWindow(QWidget* parent);

    // The RAW options group is not checkable: it reads unchecked and keeps
    // its state, so these never switch the RAW options off.
    void SaveGroupStates();
    void RestoreGroupStates();
    void ClearGroupStates();

    QGroupBox* m_pColorspaceGroupBox = nullptr;
    QGroupBox* m_pWhiteBalanceGroupBox = nullptr;
    QGroupBox* m_pRawOptionsGroupBox = nullptr;
    QGroupBox* m_pDenoiseGroupBox = nullptr;
    QGroupBox* m_pOptimizeGroupBox = nullptr;
    QGroupBox* m_pAlignmentGroupBox = nullptr;
    QGroupBox* m_pDeGhostGroupBox = nullptr;

private:
    std::array<QGroupBox*, 7> groups() const;
    std::array<bool, 7> m_savedGroupStates = {};
};

class CRawModule : public QDialog
{
    Q_OBJECT
public:
    explicit CRawModule(QWidget* parent);
    // Takes the module's keys from the reader's group "RawModule"; keeps no
    // reference to the reader.
    void SetShortcuts(CShortcutReader& reader);
};
