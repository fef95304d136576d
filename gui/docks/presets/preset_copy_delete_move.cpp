// Copying, deleting and moving presets. A copy becomes a new user preset
// "quorvelpp_vu_%06i.ini" numbered past every numbered preset present; a
// move exchanges the contents of two preset files, so that the new order
// holds after a restart (tiles are built in file-name order). Every file
// change either happens whole or leaves the files as they were, and the user
// learns of a failure.

#include "gui/docks/presets/preset_folders.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/widgets/message_box.h"
#include "postprocessing/post_processing.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>

namespace {

const QString kUserPrefix = QStringLiteral("quorvelpp_vu_");

// Where a move writes a file before it takes the preset's name.
QString moveTempPath(const QString& path) { return path + ".move"; }

// Replaces target by source in one step (POSIX rename replaces atomically).
bool replaceFile(const QString& source, const QString& target)
{
    return std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0;
}

}  // namespace

QString HDRPresetsDockWidget::createNewPresetFilePath()
{
    const QString folder = UserPresetFolder();
    // The largest number, not the last name: "…1000000" sorts before "…999999".
    qint64 next = 0;
    for (QString name : PresetFileNames(folder, kUserPresetPattern)) {
        name.remove(kUserPrefix).remove(".ini");
        bool isNumber = false;
        const qint64 number = name.toLongLong(&isNumber);
        if (isNumber && number >= 0)
            next = qMax(next, number + 1);
    }
    QString path;
    do {
        path = folder + kUserPrefix + QString("%1").arg(next++, 6, 10, QLatin1Char('0')) + ".ini";
    } while (QFileInfo::exists(path));
    return path;
}

void HDRPresetsDockWidget::createNewPresetFromFilePath(QString FilePath)
{
    HDRPresetGroupBox* box = createPresetGroupBox(FilePath, true);
    enableFilterButtons();
    if (m_FilterButtons[0]->isChecked() || m_FilterButtons[1]->isChecked()) {
        arrangePresetGroupBoxes();
    } else {
        m_bActivateFirstPreset = false;
        m_FilterButtons[1]->click();
        m_bActivateFirstPreset = true;
    }
    box->reloadClicked(true, false);
    scrollToEnd();
}

void HDRPresetsDockWidget::copyPresetClicked(HDRPresetGroupBox* pPresetGroupBox, QString DisplayName)
{
    const QString target = createNewPresetFilePath();
    const QString temp = UserPresetFolder() + "temp.ini";
    CPostProcessing* chain = pPresetGroupBox->m_pPostProcessing;
    chain->m_uiTimeStamp = uint32_t(QDateTime::currentSecsSinceEpoch());

    // The copy is finished under the temporary name, then takes its own.
    bool done = chain->SavePresetAs(temp, false);
    if (done) {
        QSettings settings(temp, QSettings::IniFormat);
        settings.setValue("DisplayName", DisplayName);
        settings.setValue("Category", "user");
        settings.sync();
        done = settings.status() == QSettings::NoError;
    }
    done = done && QFile::rename(temp, target);
    if (!done) {
        if (QFileInfo(temp).isFile())
            QFile::remove(temp);
        GUI::CriticalMessage(this, tr("Voreinstellung kopieren"),
                             tr("Die Kopie der Voreinstellung konnte nicht als \"%1\" angelegt werden.").arg(target),
                             tr("OK"), true);
        return;
    }
    createNewPresetFromFilePath(target);
}

void HDRPresetsDockWidget::deletePresetClicked(HDRPresetGroupBox* pPresetGroupBox)
{
    const bool wasHighlighted = pPresetGroupBox->m_pLabel->m_bHighlighted;
    const QString path = pPresetGroupBox->m_pPostProcessing->GetFilePath();
    if (!QFile::remove(path) && QFileInfo::exists(path)) {
        GUI::CriticalMessage(this, tr("Voreinstellung löschen"),
                             tr("Die Datei \"%1\" konnte nicht gelöscht werden.").arg(path), tr("OK"), true);
        return;
    }
    m_PresetGroupBoxes.removeOne(pPresetGroupBox);
    delete pPresetGroupBox;
    enableFilterButtons();
    if (m_FilterButtons[1]->isEnabled() || !m_FilterButtons[1]->isChecked()) {
        arrangePresetGroupBoxes();
        if (wasHighlighted)
            activateFirstPresetInCategory();
    } else {
        m_FilterButtons[0]->click();
    }
}

void HDRPresetsDockWidget::movePresetUpClicked(HDRPresetGroupBox* pPresetGroupBox)
{
    const qsizetype i = m_PresetGroupBoxes.indexOf(pPresetGroupBox);
    if (i <= 0)
        return;
    const QString category = pPresetGroupBox->m_pPostProcessing->GetCategory();
    for (qsizetype k = 0; k < i; ++k) {
        if (m_PresetGroupBoxes[k]->m_pPostProcessing->GetCategory() == category) {
            exchangePresets(i, i - 1);
            return;
        }
    }
}

void HDRPresetsDockWidget::movePresetDownClicked(HDRPresetGroupBox* pPresetGroupBox)
{
    const qsizetype i = m_PresetGroupBoxes.indexOf(pPresetGroupBox);
    if (i < 0)
        return;
    const QString category = pPresetGroupBox->m_pPostProcessing->GetCategory();
    for (qsizetype k = i + 1; k < m_PresetGroupBoxes.size(); ++k) {
        if (m_PresetGroupBoxes[k]->m_pPostProcessing->GetCategory() == category) {
            exchangePresets(i, i + 1);
            return;
        }
    }
}

bool HDRPresetsDockWidget::exchangePresets(qsizetype first, qsizetype second)
{
    CPostProcessing* a = m_PresetGroupBoxes[first]->m_pPostProcessing;
    CPostProcessing* b = m_PresetGroupBoxes[second]->m_pPostProcessing;
    const QString pathA = a->GetFilePath();
    const QString pathB = b->GetFilePath();
    // Both new contents are written whole before either preset file changes.
    bool done = a->SavePresetAs(moveTempPath(pathB), false) && b->SavePresetAs(moveTempPath(pathA), false);
    if (done && replaceFile(moveTempPath(pathB), pathB)) {
        if (!replaceFile(moveTempPath(pathA), pathA)) {
            // Put b's own content back so that neither file has changed.
            b->SavePresetAs(pathB, false);
            done = false;
        }
    } else {
        done = false;
    }
    for (const QString& temp : {moveTempPath(pathA), moveTempPath(pathB)}) {
        if (QFileInfo(temp).isFile())
            QFile::remove(temp);
    }
    if (!done) {
        GUI::CriticalMessage(this, tr("Voreinstellung verschieben"),
                             tr("Die Reihenfolge konnte nicht gespeichert werden: \"%1\" und \"%2\" bleiben, wie sie "
                                "waren.")
                                 .arg(pathA, pathB),
                             tr("OK"), true);
        return false;
    }
    m_PresetGroupBoxes.swapItemsAt(first, second);
    a->SetFilePath(pathB);
    b->SetFilePath(pathA);
    arrangePresetGroupBoxes();
    return true;
}
