#include "gui/raw/raw_windows.h"

#include "app/shortcut_reader.h"

#include <QGroupBox>
#include <QVBoxLayout>

HDRRAWDevelopmentWindow::HDRRAWDevelopmentWindow(QWidget* parent) : QDialog(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto group = [this, layout](const QString& title, bool checkable) {
        auto* box = new QGroupBox(title, this);
        box->setCheckable(checkable);
        box->setChecked(false);
        layout->addWidget(box);
        return box;
    };
    m_pColorspaceGroupBox = group(tr("Farbraum"), true);
    m_pWhiteBalanceGroupBox = group(tr("Weißabgleich"), true);
    m_pRawOptionsGroupBox = group(tr("RAW-Optionen"), false);
    m_pDenoiseGroupBox = group(tr("Entrauschen"), true);
    m_pOptimizeGroupBox = group(tr("Optimierung der Belichtung"), true);
    m_pAlignmentGroupBox = group(tr("Ausrichtung"), true);
    m_pDeGhostGroupBox = group(tr("Geisterbildkorrektur"), true);
}

std::array<QGroupBox*, 7> HDRRAWDevelopmentWindow::groups() const
{
    return {m_pColorspaceGroupBox, m_pWhiteBalanceGroupBox, m_pRawOptionsGroupBox, m_pDenoiseGroupBox,
            m_pOptimizeGroupBox,   m_pAlignmentGroupBox,    m_pDeGhostGroupBox};
}

void HDRRAWDevelopmentWindow::SaveGroupStates()
{
    const auto boxes = groups();
    for (size_t i = 0; i < boxes.size(); ++i)
        m_savedGroupStates[i] = boxes[i]->isChecked();
}

void HDRRAWDevelopmentWindow::RestoreGroupStates()
{
    const auto boxes = groups();
    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setChecked(m_savedGroupStates[i]);
}

void HDRRAWDevelopmentWindow::ClearGroupStates()
{
    for (QGroupBox* box : groups())
        box->setChecked(false);
}

CRawModule::CRawModule(QWidget* parent) : QDialog(parent) {}

// Least form: the module has no commands with keys yet.
void CRawModule::SetShortcuts(CShortcutReader& reader) { reader.SetGroup("RawModule"); }
