// The corrections file (".sec"): an INI file of image-relative stencils that
// applies to images of any size.

#include "engine/helper/helper_files.h"
#include "gui/mainwindow/loading/last_dialog_path.h"
#include "gui/tools/default_dialog_path.h"
#include "gui/tools/stencil/stencil_painter.h"
#include "gui/tools/stencil/stencil_records.h"
#include "gui/tools/stencil/stencil_view.h"
#include "gui/widgets/file_names.h"
#include "gui/widgets/message_box.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

#include <cmath>
#include <cstdio>
#include <exception>
#include <iostream>

namespace {

const char* const kStencilFileSuffix = "sec";

// A stored number as a float; false for text that is no number or a value
// that is not finite.
bool stencilFileFloat(const QVariant& value, float* out)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    // The second test is for the narrower type: 1e300 is finite as a double but becomes infinite
    // as a float. On failure *out keeps its value.
    if (!ok || !std::isfinite(number) || !std::isfinite(float(number)))
        return false;
    *out = float(number);
    return true;
}

bool stencilFilePoint(const QVariant& value, QPointF* out)
{
    // toPointF() would turn foreign content into (0, 0) without complaint, so the stored type is
    // checked first.
    if (value.typeId() != QMetaType::QPointF)
        return false;
    const QPointF point = value.toPointF();
    if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
        return false;
    *out = point;
    return true;
}

}  // namespace

void SStencilData::Write(QSettings& settings) const
{
    // The keys are relative to the group the caller has opened, and they are the file format: a
    // renamed key is not found by Read() and silently falls back to the value already there.
    settings.setValue("bFindBestMatch", bFindBestMatch);
    settings.setValue("fRadiusRel", fRadiusRel);
    settings.setValue("fOpacity", fOpacity);
    settings.setValue("fPntDstPosRel", fPntDstPosRel);
    settings.setValue("fPntSrcPosRel", fPntSrcPosRel);
}

bool SStencilData::Read(QSettings& settings)
{
    // Everything is read into a copy, so one damaged value leaves this object wholly unchanged. A
    // missing key is no error and keeps the present value.
    SStencilData read = *this;
    read.bFindBestMatch = settings.value("bFindBestMatch", bFindBestMatch).toBool();
    if (settings.contains("fRadiusRel") && !stencilFileFloat(settings.value("fRadiusRel"), &read.fRadiusRel))
        return false;
    if (settings.contains("fOpacity") && !stencilFileFloat(settings.value("fOpacity"), &read.fOpacity))
        return false;
    if (settings.contains("fPntDstPosRel") && !stencilFilePoint(settings.value("fPntDstPosRel"), &read.fPntDstPosRel))
        return false;
    if (settings.contains("fPntSrcPosRel") && !stencilFilePoint(settings.value("fPntSrcPosRel"), &read.fPntSrcPosRel))
        return false;
    *this = read;
    return true;
}

void CStencil::Write(QSettings& settings, int slot) const
{
    // A free slot leaves no group in the file, which Read() takes as not in use.
    if (!m_bInUse)
        return;
    // Inside the caller's "Stencils" group, slot 3 stores its opacity under
    // Stencils/Stencil3/fOpacity.
    settings.beginGroup(QString("Stencil%1").arg(slot));
    settings.setValue("m_bInUse", true);
    m_Data.Write(settings);
    settings.endGroup();
}

bool CStencil::Read(QSettings& settings, int slot)
{
    settings.beginGroup(QString("Stencil%1").arg(slot));
    bool used = settings.value("m_bInUse", false).toBool();
    if (used) {
        // Starts from the defaults, so a key missing in the file does not take over a value from
        // the slot's earlier stencil.
        SStencilData data;
        used = data.Read(settings);
        if (used) {
            m_Data = data;
            m_bInUse = true;
        }
    }
    // Reached on failure too; an unbalanced group would shift the keys of the following slots.
    settings.endGroup();
    return used;
}

// ---------------------------------------------------------------------------
// Export and import

QString CStencilPainter::AskFileName(bool bSave, const QString& caption, const QString& start)
{
    // An installed query replaces the file dialog. Its answer for opening is used as it is, while
    // one for saving still passes through SaveFileNameForFilter() below.
    if (m_FileNameQuery && !bSave)
        return m_FileNameQuery(bSave, caption, start);
    const QString filter = QString("*.%1").arg(kStencilFileSuffix);
    if (!bSave)
        return QFileDialog::getOpenFileName(this, caption, start, filter);
    return m_FileNameQuery ? GUI::SaveFileNameForFilter(m_FileNameQuery(bSave, caption, start), filter, filter)
                           : GUI::GetSaveFileName(this, caption, start, filter);
}

bool CStencilPainter::ExportTo(const QString& fileName)
{
    // Written beside the target under a temporary name and renamed over it
    // only when complete: a failed export keeps the older file, and a
    // replaced one of the user's keeps its mode.
    const QFileInfo target(fileName);
    const auto result = Helper::ReplaceFileThroughTemporary(fileName, [this](const QByteArray& temporaryName) {
        const QString temporary = QFile::decodeName(temporaryName);
        QSettings settings(temporary, QSettings::IniFormat);
        settings.setValue("VersionMajor", 1);
        settings.setValue("VersionMinor", 0);
        settings.beginGroup("Stencils");
        // ImportFrom() checks this count before it touches the existing stencils.
        settings.setValue("eMAX_STENCILS", int(eMAX_STENCILS));
        for (int i = 0; i < eMAX_STENCILS; ++i)
            m_pLabel->Stencil(i)->Write(settings, i);
        settings.endGroup();
        // QSettings otherwise writes later, at the latest on destruction; the status and file size
        // tested next would say nothing about the write yet.
        settings.sync();
        return settings.status() == QSettings::NoError && QFileInfo(temporary).size() > 0;
    });
    QString error;
    // A failed rename has its own message, since the new content was complete and only the target
    // could not be replaced.
    if (result == Helper::EReplaceResult::eRenameFailed)
        error = tr("Die Datei konnte nicht ersetzt werden.");
    else if (result != Helper::EReplaceResult::eWritten)
        error = tr("Die Datei konnte nicht geschrieben werden.");
    if (error.isEmpty())
        return true;
    std::cout << "CStencilPainter::ExportTo() -> failed: " << fileName.toStdString() << std::endl;
    GUI::CriticalMessage(this, tr("Korrekturen speichern"),
                         error + "\n" + QDir::toNativeSeparators(target.absoluteFilePath()), tr("OK"), true);
    return false;
}

void CStencilPainter::ImportFrom(const QString& fileName)
{
    // A FIFO would hang the reader, a huge file exhaust memory.
    if (!Helper::IsRegularFileWithin(fileName, Helper::kMaxSettingsFileBytes)) {
        std::cout << "CStencilPainter::ImportFrom() -> refused: " << fileName.toStdString() << std::endl;
        GUI::CriticalMessage(this, tr("Korrekturen laden"),
                             tr("Die Datei konnte nicht gelesen werden.") + "\n" + QDir::toNativeSeparators(fileName),
                             tr("OK"), true);
        return;
    }
    QSettings settings(fileName, QSettings::IniFormat);
    // The default -1 makes a file without a version fail the test below, which leaves the existing
    // stencils as they are.
    const int major = settings.value("VersionMajor", -1).toInt();
    settings.value("VersionMinor", -1).toInt();
    if (major != 1)
        return;
    settings.beginGroup("Stencils");
    const int max = settings.value("eMAX_STENCILS", 0).toInt();
    // Checked before the reset, so a file without a count, or with one above this program's limit,
    // does not delete the existing stencils.
    if (max >= 1 && max <= eMAX_STENCILS) {
        m_pLabel->ResetStencils();
        // Groups are packed in slot order: the table must stay without gaps,
        // whatever numbers a hand-made file uses.
        int next = 0;
        // All group numbers are tried, and next advances only after a successful read: groups 0, 2
        // and 5 fill slots 0, 1 and 2. A damaged group is skipped and its slot goes to the next
        // one. As next never exceeds i, it stays within the table.
        for (int i = 0; i < eMAX_STENCILS; ++i)
            if (m_pLabel->Stencil(next)->Read(settings, i))
                ++next;
    }
    settings.endGroup();
    m_bRebuild = true;
    UpdateView();
}

void CStencilPainter::OnExport()
{
    std::cout << "CStencilPainter::OnExport()" << std::endl;
    try {
        const QString name =
            AskFileName(true, tr("Korrekturen speichern"), GetDefaultDialogPath() + "/" + tr("Meine Korrekturen"));
        // An empty name means the choice was cancelled; the remembered folder then stays as it
        // was.
        if (name.isEmpty())
            return;
        StoreLastDialogPath(name, "lastDialogPath", true);
        // The result can be ignored because ExportTo() has already shown its own error message.
        ExportTo(name);
    } catch (const std::exception& e) {
        GUI::SystemError(e);
    }
}

void CStencilPainter::OnImport()
{
    std::cout << "CStencilPainter::OnImport()" << std::endl;
    try {
        // Asked before the file is chosen, and only when there is something to lose; ImportFrom()
        // itself replaces the stencils without a question.
        if (m_pLabel->CountStencils() > 0 &&
            !GUI::SecurityQuery(this, tr("Korrekturen laden"), tr("Sollen bestehende Korrekturen wirklich überschrieben werden?"),
                                tr("Ja"), tr("Nein"), true, true))
            return;
        const QString name = AskFileName(false, tr("Korrekturen laden"), GetDefaultDialogPath());
        if (name.isEmpty())
            return;
        StoreLastDialogPath(name, "lastDialogPath", true);
        ImportFrom(name);
    } catch (const std::exception& e) {
        GUI::SystemError(e);
    }
}
