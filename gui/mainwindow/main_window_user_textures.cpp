// The selective painter's user textures: 64 slot files in the user folder,
// moved as one ".tdb" set; images and gradient pictures put into masks; masks
// and textures written as image files. Only the painter's windows call these.

#include "gui/mainwindow/main_window.h"

#include "engine/filters/box_blur.h"
#include "engine/helper/helper_files.h"
#include "engine/progress/progress_functions.h"
#include "engine/progress/progress_thread.h"
#include "engine/resample/region_resample.h"
#include "engine/result_codes.h"
#include "engine/texture_store.h"
#include "gui/options/options_window.h"
#include "gui/selective/sp_gradients.h"
#include "gui/widgets/file_names.h"
#include "model/exposure_series.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <new>
#include <vector>

namespace {

// User textures take slots 800 to 863 of the texture store. Files and sets count from 0 instead,
// so slot 805 is index 5 and lives in sp_005.dat; subtracting kUserTextureFirst is the conversion
// used throughout.
constexpr int kUserTextureFirst = 800;
constexpr int kUserTextureCount = 64;
constexpr int kUserTextureSide = 1024;
// One picture in a set is 1024 * 1024 * 3 = 3,145,728 bytes at 8 bits per channel. A slot file
// holds the same picture at 16 bits per channel, hence twice that, 6,291,456 bytes.
constexpr qint64 kUserTextureBlockBytes = qint64(kUserTextureSide) * kUserTextureSide * 3;
constexpr qint64 kUserTextureFileBytes = kUserTextureBlockBytes * 2;
// Ending of slot files written by a set read until the whole set is in.
const char* const kUserTexturePartSuffix = ".part";

const char* const kUserTextureImageFilters =
    "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)";

bool isUserTextureSlot(int slot)
{
    return slot >= kUserTextureFirst && slot < kUserTextureFirst + kUserTextureCount;
}

QString userTextureFolder()
{
    // The folder name is appended without a separator in front, so GetUserFolder() has to end in
    // one.
    return HDRMainWindow::GetUserFolder() + "textures/";
}

QString userTextureFileName(int index)
{
    return QString::asprintf("sp_%03d.dat", index);
}

QString userTexturePath(int index)
{
    return userTextureFolder() + userTextureFileName(index);
}

// A slot's picture as a set holds it: 1024 x 1024 8-bit RGB; null otherwise.
const unsigned char* userTextureBlock(int slot)
{
    // WriteTextureDatabase writes exactly kUserTextureBlockBytes from the returned pointer. These
    // three checks are what guarantee that many bytes belong to the picture, so they must stay in
    // step with that constant.
    if (MP_GetTextureWidth(slot) != kUserTextureSide || MP_GetTextureHeight(slot) != kUserTextureSide ||
        MP_GetTextureBytesPerPixel(slot) != 3)
        return nullptr;
    return static_cast<const unsigned char*>(MP_GetTextureData(slot));
}

bool readExactly(QFile& file, char* data, qint64 bytes)
{
    // A short read counts as a failure, as does the -1 that QFile returns on an error.
    return file.read(data, bytes) == bytes;
}

void removeUserTextureParts()
{
    // Goes over all 64 indexes without knowing which parts were written; removing a file that is
    // not there does nothing.
    for (int i = 0; i < kUserTextureCount; ++i)
        QFile::remove(userTexturePath(i) + kUserTexturePartSuffix);
}

QStringList userTextureImageSuffixes()
{
    return {"tif", "jpg", "tiff", "png"};
}

}  // namespace

bool HDRMainWindow::UserTextureExists(int slot) const
{
    // The answer comes from the disk, not from the texture store. The range check runs first, so a
    // foreign slot number gives false and never forms a path.
    return isUserTextureSlot(slot) && QFileInfo(userTexturePath(slot - kUserTextureFirst)).isFile();
}

int HDRMainWindow::DeleteUserTexture(int slot)
{
    if (!isUserTextureSlot(slot))
        return kUserTextureBadSlot;
    // The result of the removal is ignored, so a slot that had no file also gives MP_SUCCESS. Only
    // the file goes; the picture held in the texture store is not touched here.
    QFile::remove(userTexturePath(slot - kUserTextureFirst));
    return MP_SUCCESS;
}

void HDRMainWindow::DeleteAllUserTextures()
{
    for (int slot = kUserTextureFirst; slot < kUserTextureFirst + kUserTextureCount; ++slot)
        DeleteUserTexture(slot);
}

void HDRMainWindow::LoadUserTexture(int slot)
{
    if (!isUserTextureSlot(slot))
        return;
    // The slot is marked as requested before the load. LoadTexture gets the bare file name here,
    // not the full path that the other functions use.
    MP_SetTextureRequested(slot, 1);
    LoadTexture(userTextureFileName(slot - kUserTextureFirst), slot, kUserTextureSide, kUserTextureSide, 6, 1,
                true);
}

void HDRMainWindow::ReloadUserTextures()
{
    // All slots are freed before the first one is loaded again, so a picture whose file has since
    // gone or changed is not carried over.
    for (int slot = kUserTextureFirst; slot < kUserTextureFirst + kUserTextureCount; ++slot)
        MP_FreeTexture(slot);
    for (int slot = kUserTextureFirst; slot < kUserTextureFirst + kUserTextureCount; ++slot)
        LoadUserTexture(slot);
}

// Writes a set as a little-endian 32-bit count, one presence byte per slot, then the 8-bit blocks
// of the present slots in slot order with no gaps. With three textures present the file has 4 + 64
// + 3 * 3,145,728 = 9,437,252 bytes. ReadTextureDatabase expects the same layout.
int HDRMainWindow::WriteTextureDatabase(const QString& path)
{
    if (path.isEmpty())
        return MP_NOPATH;
    HDRProgressThread session(1, 0);
    ProgressAddCategory(29, 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Texturdatenbank speichern"));
    ProgressSetValue(29, 0.0f);

    // The previous set stays until the new one is complete.
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        const qint32 count = qToLittleEndian<qint32>(kUserTextureCount);
        written = file.write(reinterpret_cast<const char*>(&count), 4) == 4;
        QByteArray presence(kUserTextureCount, '\0');
        for (int i = 0; i < kUserTextureCount; ++i) {
            const int slot = kUserTextureFirst + i;
            // A slot goes into the set only if it has a file on disk and the store holds its
            // picture in the expected shape. The file alone is not enough, because the pixels
            // written below come from the store.
            presence[i] = (UserTextureExists(slot) && userTextureBlock(slot)) ? 1 : 0;
        }
        written = written && file.write(presence) == presence.size();
        // The first failed write ends the loop. Absent slots write nothing but still move the
        // progress bar on.
        for (int i = 0; i < kUserTextureCount && written; ++i) {
            if (presence[i]) {
                const auto* block = reinterpret_cast<const char*>(userTextureBlock(kUserTextureFirst + i));
                written = file.write(block, kUserTextureBlockBytes) == kUserTextureBlockBytes;
            }
            ProgressSetValue(29, float(i + 1) / float(kUserTextureCount));
        }
        // QSaveFile collects the data in a temporary file, and commit() puts it in place of the
        // target. Cancelling discards the temporary file, so a failed write leaves an older set at
        // this path as it was.
        if (written)
            written = file.commit();
        else
            file.cancelWriting();
    }
    ProgressSetValue(29, 1.0f);
    return written ? MP_SUCCESS : kUserTextureFileError;
}

// Reads a set in two passes: first every present block is widened to 16 bits and written to a
// ".part" file, then the parts are renamed over the slot files. A set that is refused, or that
// fails in the first pass, changes no slot file.
int HDRMainWindow::ReadTextureDatabase(const QString& path)
{
    if (path.isEmpty())
        return MP_NOPATH;
    HDRProgressThread session(1, 0);
    ProgressAddCategory(30, 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Texturdatenbank einladen"));
    ProgressSetValue(30, 0.0f);

    // The set file is outside input: it is checked whole before a slot file
    // is touched, and the new slot files replace the old ones only once all
    // of them are written.
    int result = kUserTextureFileError;
    QFile file(path);
    // -1 stands for "no usable set". It remains when the file cannot be opened and is set again
    // when the size check fails, so the range test further down skips the import.
    qint32 count = -1;
    QByteArray presence;
    // A FIFO would block the open, a device never end.
    if (Helper::IsRegularFile(path) && file.open(QIODevice::ReadOnly) && readExactly(file, reinterpret_cast<char*>(&count), 4)) {
        count = qFromLittleEndian(count);
        // A count below 64 is accepted and the slots beyond it are treated as empty. A count of 0
        // is valid too and ends with every slot file removed.
        if (count >= 0 && count <= kUserTextureCount) {
            presence = file.read(count);
            qint64 present = 0;
            // Any non-zero byte means present, which matches the plain truth test on presence[i]
            // in the loops below.
            for (char byte : presence)
                present += byte != 0;
            // The file must be long enough for every block it announces. With a count of 2 and
            // presence bytes 1 and 0 that is 4 + 2 + 3,145,728 = 3,145,734 bytes. Extra bytes at
            // the end are tolerated.
            if (presence.size() != count || file.size() < 4 + count + present * kUserTextureBlockBytes)
                count = -1;
        }
    }
    if (count >= 0 && count <= kUserTextureCount) {
        std::vector<unsigned char> block;
        std::vector<quint16> wide;
        // Both buffers are allocated once and reused for each slot. This happens before the first
        // part is written, so running out of memory leaves the disk untouched.
        try {
            block.resize(size_t(kUserTextureBlockBytes));
            wide.resize(size_t(kUserTextureBlockBytes));
        } catch (const std::bad_alloc&) {
            result = MP_OUTOFMEMORY;
        }
        if (result != MP_OUTOFMEMORY && QDir().mkpath(userTextureFolder())) {
            bool ok = true;
            for (int i = 0; i < count && ok; ++i) {
                if (presence[i]) {
                    // The blocks follow each other without gaps, so the file position is right
                    // only because absent slots are skipped without reading.
                    ok = readExactly(file, reinterpret_cast<char*>(block.data()), kUserTextureBlockBytes);
                    // Multiplying by 257 repeats the byte in both halves of the 16-bit value: 0
                    // stays 0, 128 becomes 32896 and 255 becomes 65535, so the full range is
                    // reached without overflow. The result is stored little-endian whatever the
                    // host's byte order.
                    for (size_t j = 0; ok && j < block.size(); ++j)
                        wide[j] = qToLittleEndian<quint16>(quint16(block[j] * 257));
                    QFile part(userTexturePath(i) + kUserTexturePartSuffix);
                    // Without the flush, data could still sit in QFile's buffer and a full disk
                    // would go unnoticed here. The part is closed when it leaves this scope,
                    // before the renames begin.
                    ok = ok && part.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                         part.write(reinterpret_cast<const char*>(wide.data()), kUserTextureFileBytes) ==
                             kUserTextureFileBytes &&
                         part.flush();
                }
                // The division cannot meet a zero count, since the loop body does not run then.
                ProgressSetValue(30, float(i + 1) / float(count));
            }
            if (ok) {
                // Every slot the set leaves empty ends empty.
                for (int i = 0; i < kUserTextureCount && ok; ++i) {
                    const QString target = userTexturePath(i);
                    // The test of i against count comes first because presence has only count
                    // bytes. On POSIX systems std::rename replaces an existing target in one step,
                    // whereas QFile::rename refuses to overwrite one.
                    if (i < count && presence[i])
                        ok = std::rename(QFile::encodeName(target + kUserTexturePartSuffix).constData(),
                                         QFile::encodeName(target).constData()) == 0;
                    else
                        QFile::remove(target);
                }
            }
            result = ok ? MP_SUCCESS : kUserTextureFileError;
        }
        // Runs after success and failure alike. After a complete import the parts have already
        // been renamed away and there is nothing left to remove.
        removeUserTextureParts();
    }
    ProgressSetValue(30, 1.0f);
    // The store is refilled from the slot files even when the import failed, so it shows what is
    // on disk at this point.
    ReloadUserTextures();
    return result;
}

int HDRMainWindow::SaveTextureSet(QString path)
{
    // The dialog opens only when the caller gave no path. If the path is still empty afterwards,
    // the user cancelled, and MP_NOPATH is returned without writing.
    if (path.isEmpty())
        path = GetSaveTextureSetFileName();
    if (path.isEmpty())
        return MP_NOPATH;
    // The comparison ignores case, so "a.TDB" stays as it is while "a" becomes "a.tdb".
    if (!path.endsWith(".tdb", Qt::CaseInsensitive))
        path += ".tdb";
    return WriteTextureDatabase(path);
}

int HDRMainWindow::LoadTextureSet(QString path)
{
    if (path.isEmpty())
        path = GetOpenTextureSetFileName();
    if (path.isEmpty())
        return MP_NOPATH;
    // The ending is completed as in SaveTextureSet, so a caller can pass the same name without
    // ending to both.
    if (!path.endsWith(".tdb", Qt::CaseInsensitive))
        path += ".tdb";
    return ReadTextureDatabase(path);
}

QString HDRMainWindow::UserTextureSetStartFolder() const
{
    QString start = GetLastDialogPath("lastDialogPath");
    if (m_pOptionsWindow && !m_pOptionsWindow->GetPathSingle().isEmpty())
        start = m_pOptionsWindow->GetPathPresets();
    return start;
}

void HDRMainWindow::RememberUserTextureDialogFolder(const QString& chosen, const QString& optionsFolder)
{
    // The last folder is updated only if the options set no folder of their own, since a set
    // folder takes precedence at the next dialog anyway. A cancelled dialog gives an empty name
    // and changes nothing.
    if (!chosen.isEmpty() && optionsFolder.isEmpty())
        SetLastDialogPath(chosen, "lastDialogPath", true);
}

QString HDRMainWindow::GetSaveTextureSetFileName()
{
    const QString chosen =
        QFileDialog::getSaveFileName(this, tr("Texturdatenbank speichern"),
                                     UserTextureSetStartFolder() + "/" + "My Texturdatabase",
                                     tr("Texture Database (*.tdb)"));
    RememberUserTextureDialogFolder(chosen, m_pOptionsWindow ? m_pOptionsWindow->GetPathSingle() : QString());
    return chosen;
}

QString HDRMainWindow::GetOpenTextureSetFileName()
{
    const QString chosen = QFileDialog::getOpenFileName(this, tr("Texturdatenbank einladen"),
                                                        UserTextureSetStartFolder(),
                                                        tr("Texture Database (*.tdb)"));
    RememberUserTextureDialogFolder(chosen, m_pOptionsWindow ? m_pOptionsWindow->GetPathSingle() : QString());
    return chosen;
}

QString HDRMainWindow::GetOpenImageFileName()
{
    QString start = GetLastDialogPath("lastDialogPath");
    const QString single = m_pOptionsWindow ? m_pOptionsWindow->GetPathSingle() : QString();
    if (!single.isEmpty())
        start = single;
    // The pictures folder is a last resort, used when neither the options nor an earlier dialog
    // gave a folder.
    if (start.isEmpty())
        start = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The source path overrides every choice above, so the dialog opens next to the current image
    // when there is one.
    if (!m_strSourcePath.isEmpty())
        start = m_strSourcePath;
    const QString chosen = QFileDialog::getOpenFileName(this, tr("Bild einladen"), start, m_strImageFileFilter);
    RememberUserTextureDialogFolder(chosen, single);
    return chosen;
}

// The caller owns the mask, which must hold width * height values. It is written only after the
// image has loaded, so every error return leaves it unchanged.
int HDRMainWindow::LoadImageToMask(const QString& path, int width, int height, quint16* mask)
{
    if (!mask)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_NORESOLUTION;
    if (path.isEmpty())
        return MP_NOPATH;
    std::vector<uint16_t> rgb;
    try {
        rgb.resize(size_t(width) * size_t(height) * 3);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    // The loader shows the progress window "Bild einladen" itself.
    const int result = LoadImageToBuffer(path, width, height, rgb.data(), nullptr, nullptr, true);
    if (result != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const size_t pixels = size_t(width) * size_t(height);
    // The mask value is the plain mean of the three channels. The sum is formed in unsigned
    // because it can reach 196605, beyond 16 bits. A pure red pixel of 65535, 0, 0 gives 21845.
    for (size_t i = 0; i < pixels; ++i)
        mask[i] = quint16((unsigned(rgb[3 * i]) + rgb[3 * i + 1] + rgb[3 * i + 2]) / 3);
    return MP_SUCCESS;
}

void HDRMainWindow::AddGradientToMask(int number, quint16* mask, int width, int height, int mode)
{
    if (!mask || number < 1 || number > kSePaGradientCount || width <= 0 || height <= 0)
        return;
    // The conversion fixes the pixel layout, which is what allows the scan lines below to be read
    // as QRgb.
    const QImage picture = SePa_GradientPicture(number).convertToFormat(QImage::Format_ARGB32);
    std::vector<uint16_t> small;
    std::vector<uint16_t> large;
    try {
        small.resize(size_t(kSePaGradientSide) * kSePaGradientSide * 3);
        large.resize(size_t(width) * size_t(height) * 3);
    } catch (const std::bad_alloc&) {
        return;
    }
    for (int y = 0; y < kSePaGradientSide; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < kSePaGradientSide; ++x) {
            uint16_t* p = &small[(size_t(y) * kSePaGradientSide + x) * 3];
            // The shift maps 255 to 65280, not to 65535, so a gradient's brightest value stays
            // just below full scale.
            p[0] = uint16_t(qRed(line[x]) << 8);
            p[1] = uint16_t(qGreen(line[x]) << 8);
            p[2] = uint16_t(qBlue(line[x]) << 8);
        }
    }
    // The square picture is stretched over the whole mask, so its proportions follow those of the
    // mask.
    MP_MT_ResampleImage(float(width), float(height), float(width), float(kSePaGradientSide),
                        float(kSePaGradientSide), 0.0f, 0.0f, float(kSePaGradientSide), float(kSePaGradientSide),
                        small.data(), large.data());
    // The blur grows with the longer side: a 1000 x 600 mask gets 1000 / 20 + 1 = 51. The added 1
    // keeps the radius above zero for masks under 20 pixels. The blur works in place on rows of
    // width * 6 bytes, three 16-bit channels per pixel.
    const int radius = std::max(width, height) / 20 + 1;
    MP_MT_BoxBlurRGB48(radius, 2, width, height, large.data(), large.data(), width * 6, width * 6);
    const size_t pixels = size_t(width) * size_t(height);
    for (size_t i = 0; i < pixels; ++i) {
        // Only the green channel feeds the mask. Mode 0 replaces the old value, mode 1 keeps the
        // larger and mode 2 the smaller of the two; with another mode the mask stays as it is. For
        // an old value of 40000 and a gradient value of 10000 the modes give 10000, 40000 and
        // 10000.
        const quint16 g = large[3 * i + 1];
        if (mode == 0)
            mask[i] = g;
        else if (mode == 1)
            mask[i] = std::max(mask[i], g);
        else if (mode == 2)
            mask[i] = std::min(mask[i], g);
    }
}

QString HDRMainWindow::AskUserTextureImageName(const QString& caption, const QString& proposal,
                                               const QString& preselected)
{
    QString filter = preselected;
    const QString chosen = GUI::GetSaveFileNameForFilters(this, caption, proposal, kUserTextureImageFilters, &filter,
                                                          userTextureImageSuffixes(), QStringList(), {});
    const QString results = m_pOptionsWindow ? m_pOptionsWindow->GetPathResults() : QString();
    RememberUserTextureDialogFolder(chosen, results);
    return chosen;
}

void HDRMainWindow::SaveMaskImage(int width, int height, const quint16* mask)
{
    if (!mask || width <= 0 || height <= 0)
        return;
    QString start = GetLastDialogPath("lastDialogPath");
    if (m_pOptionsWindow && !m_pOptionsWindow->GetPathResults().isEmpty())
        start = m_pOptionsWindow->GetPathResults();
    // The source path wins over the results folder from the options, which in turn wins over the
    // last dialog folder.
    if (!m_strSourcePath.isEmpty())
        start = m_strSourcePath;
    QString base = m_pExposureSeries ? m_pExposureSeries->GetDefaultFileName(30, false) : QString();
    if (base.isEmpty())
        base = tr("MyImage");
    const QString path = AskUserTextureImageName(tr("Maske speichern"), start + "/" + base + "_mask",
                                                 "TIFF 16-Bit (*.tiff)");
    if (path.isEmpty())
        return;

    HDRProgressThread session(1, 0);
    ProgressAddCategory(4, 0);
    ProgressSendMessage(4, tr("Maske wird gespeichert"), 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Maske speichern"));
    ProgressSetValue(4, 0.0f);
    std::vector<uint16_t> rgb;
    // A failed allocation leaves rgb empty. The test below relies on that to skip the saving while
    // the message stays in the progress window.
    try {
        rgb.resize(size_t(width) * size_t(height) * 3);
    } catch (const std::bad_alloc&) {
        ProgressSendMessage(4, tr("Nicht genug RAM zum Speichern verfügbar."), 0);
    }
    if (!rgb.empty()) {
        const size_t pixels = size_t(width) * size_t(height);
        // The same value goes into all three channels, so the mask becomes a neutral grey picture
        // at its full 16 bits.
        for (size_t i = 0; i < pixels; ++i)
            rgb[3 * i] = rgb[3 * i + 1] = rgb[3 * i + 2] = mask[i];
        // The writer reports its own failures in this window.
        SaveImageChecked(path, rgb.data(), 100, false, nullptr, width, height, nullptr);
    }
    ProgressSetValue(4, 1.0f);
}

int HDRMainWindow::SaveTextureImage(QString path, int slot)
{
    if (!isUserTextureSlot(slot))
        return kUserTextureBadSlot;
    if (path.isEmpty()) {
        QString start = GetLastDialogPath("lastDialogPath");
        if (m_pOptionsWindow && !m_pOptionsWindow->GetPathResults().isEmpty())
            start = m_pOptionsWindow->GetPathResults();
        // The proposed name uses the index, not the slot number: slot 805 is offered as
        // Texture_005.
        path = AskUserTextureImageName(tr("Textur als Bilddatei speichern"),
                                       start + "/" + QString::asprintf("Texture_%03d", slot - kUserTextureFirst),
                                       "Jpeg 8-Bit (*.jpg)");
    }
    if (path.isEmpty())
        return MP_NOPATH;
    // A slot without its file holds no picture the user made.
    if (!UserTextureExists(slot))
        return kUserTextureFileError;
    // The pixels come from the texture store, not from the slot file, whose existence was only
    // checked above.
    const int width = MP_GetTextureWidth(slot);
    const int height = MP_GetTextureHeight(slot);
    const auto* data = static_cast<const unsigned char*>(MP_GetTextureData(slot));
    if (width <= 0 || height <= 0 || !data || MP_GetTextureBytesPerPixel(slot) != 3)
        return MP_SUCCESS;
    std::vector<uint16_t> rgb;
    try {
        rgb.resize(size_t(width) * size_t(height) * 3);
    } catch (const std::bad_alloc&) {
        return MP_SUCCESS;
    }
    // Widens 8 to 16 bits by a shift, so 255 becomes 65280. This differs from ReadTextureDatabase,
    // which multiplies by 257 to reach 65535.
    for (size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = uint16_t(data[i] << 8);
    return SaveImageChecked(path, rgb.data(), 100, false, nullptr, width, height, nullptr) ? MP_SUCCESS
                                                                                         : kUserTextureFileError;
}
