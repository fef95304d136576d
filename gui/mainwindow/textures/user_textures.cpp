// The selective painter's user textures: 64 slot files in the user folder,
// moved as one ".tdb" set; textures written as image files. Only the
// painter's windows call these.

#include "gui/mainwindow/textures/texture_manager.h"

#include "engine/helper/helper_files.h"
#include "engine/progress/progress_functions.h"
#include "engine/progress/progress_thread.h"
#include "engine/result_codes.h"
#include "engine/texture_store.h"
#include "gui/mainwindow/main_window.h"
#include "gui/options/options_window.h"
#include "gui/widgets/file_names.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <new>
#include <vector>

namespace {

// Slots 800 to 863 belong to the user. File names and set entries count from 0 instead, so slot -
// kUserTextureFirst converts one into the other.
constexpr int kUserTextureFirst = 800;
constexpr int kUserTextureCount = 64;
constexpr int kUserTextureSide = 1024;
// One 8-bit RGB picture as a set file stores it: 1024 * 1024 * 3 = 3,145,728 bytes. Changing it
// makes existing set files unreadable.
constexpr qint64 kUserTextureBlockBytes = qint64(kUserTextureSide) * kUserTextureSide * 3;
// A slot file holds the same values with 16 bits each, 6,291,456 bytes, and so is twice the size
// of its block in a set.
constexpr qint64 kUserTextureFileBytes = kUserTextureBlockBytes * 2;
// Ending of slot files written by a set read until the whole set is in.
const char* const kUserTexturePartSuffix = ".part";

// The order has to match userTextureImageSuffixes, entry by entry. The endings "tif" and "tiff"
// are separate entries because they stand for different bit depths.
const char* const kUserTextureImageFilters =
    "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)";

QString textureSetFilter() { return QCoreApplication::translate("HDRMainWindow", "Texture Database (*.tdb)"); }

bool isUserTextureSlot(int slot)
{
    return slot >= kUserTextureFirst && slot < kUserTextureFirst + kUserTextureCount;
}

QString userTextureFolder()
{
    return HDRMainWindow::GetUserFolder() + "textures/";
}

// Takes the index from 0 to 63, not the slot: slot 805 has index 5 and the file "sp_005.dat".
// CreateUserTexture builds the same name by itself, so both have to change together.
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
    // The size test lets WriteTextureDatabase copy kUserTextureBlockBytes from the pointer without
    // reading past the picture's end.
    if (MP_GetTextureWidth(slot) != kUserTextureSide || MP_GetTextureHeight(slot) != kUserTextureSide ||
        MP_GetTextureBytesPerPixel(slot) != 3)
        return nullptr;
    return static_cast<const unsigned char*>(MP_GetTextureData(slot));
}

// A short read counts as a failure, so a file that ends early is not taken for a full block.
bool readExactly(QFile& file, char* data, qint64 bytes)
{
    return file.read(data, bytes) == bytes;
}

void removeUserTextureParts()
{
    // Goes through all 64 names, whatever the set held. Removing a name that does not exist merely
    // returns false, so this can be called after any outcome.
    for (int i = 0; i < kUserTextureCount; ++i)
        QFile::remove(userTexturePath(i) + kUserTexturePartSuffix);
}

QStringList userTextureImageSuffixes()
{
    return {"tif", "jpg", "tiff", "png"};
}

}  // namespace

// Looks at the folder, not at the texture store: a slot counts as filled when its file is there,
// whether or not a picture is loaded.
bool CTextureManager::UserTextureExists(int slot) const
{
    return isUserTextureSlot(slot) && QFileInfo(userTexturePath(slot - kUserTextureFirst)).isFile();
}

// Removes the file alone; a picture already in the texture store stays until the slot is freed, as
// ReloadUserTextures does. A slot that had no file gives MP_SUCCESS too.
int CTextureManager::DeleteUserTexture(int slot)
{
    if (!isUserTextureSlot(slot))
        return HDRMainWindow::kUserTextureBadSlot;
    QFile::remove(userTexturePath(slot - kUserTextureFirst));
    return MP_SUCCESS;
}

void CTextureManager::DeleteAllUserTextures()
{
    for (int slot = kUserTextureFirst; slot < kUserTextureFirst + kUserTextureCount; ++slot)
        DeleteUserTexture(slot);
}

void CTextureManager::LoadUserTexture(int slot)
{
    if (!isUserTextureSlot(slot))
        return;
    MP_SetTextureRequested(slot, 1);
    // The 6 fits the slot file's layout of three colours with two bytes each: 1024 * 1024 * 6 =
    // kUserTextureFileBytes.
    LoadTexture(userTextureFileName(slot - kUserTextureFirst), slot, kUserTextureSide, kUserTextureSide, 6, 1,
                true);
}

// Brings the texture store in line with the folder after slot files were replaced or removed.
// Freeing the slots first drops the pictures whose files are gone.
void CTextureManager::ReloadUserTextures()
{
    for (int slot = kUserTextureFirst; slot < kUserTextureFirst + kUserTextureCount; ++slot)
        MP_FreeTexture(slot);
    for (int slot = kUserTextureFirst; slot < kUserTextureFirst + kUserTextureCount; ++slot)
        LoadUserTexture(slot);
}

// Writes a 4-byte count, one presence byte per slot and then the pictures of the present slots in
// slot order. With two filled slots that makes 4 + 64 + 2 * 3,145,728 = 6,291,524 bytes.
// ReadTextureDatabase relies on this layout.
int CTextureManager::WriteTextureDatabase(const QString& path)
{
    if (path.isEmpty())
        return MP_NOPATH;
    HDRProgressThread session(1, 0);
    ProgressAddCategory(29, 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Texturdatenbank speichern"));
    ProgressSetValue(29, 0.0f);

    // The previous set stays until the new one is complete; a link at the
    // name is replaced, never written through.
    const auto result = Helper::ReplaceFileThroughTemporary(path, [&](const QByteArray& temporaryName) {
        QFile file(QFile::decodeName(temporaryName));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        // The count has a fixed byte order in the file, so that a set can be read on machines of
        // either order.
        const qint32 count = qToLittleEndian<qint32>(kUserTextureCount);
        bool written = file.write(reinterpret_cast<const char*>(&count), 4) == 4;
        QByteArray presence(kUserTextureCount, '\0');
        for (int i = 0; i < kUserTextureCount; ++i) {
            const int slot = kUserTextureFirst + i;
            // Both tests are needed. The file shows that the user filled the slot, and the loaded
            // picture is what gets written, so a slot marked 1 has a block to copy in the loop
            // below.
            presence[i] = (UserTextureExists(slot) && userTextureBlock(slot)) ? 1 : 0;
        }
        written = written && file.write(presence) == presence.size();
        // The blocks carry no slot number; their order and the presence bytes tell the reader
        // where each belongs. The loop ends with the first failed write.
        for (int i = 0; i < kUserTextureCount && written; ++i) {
            if (presence[i]) {
                const auto* block = reinterpret_cast<const char*>(userTextureBlock(kUserTextureFirst + i));
                written = file.write(block, kUserTextureBlockBytes) == kUserTextureBlockBytes;
            }
            ProgressSetValue(29, float(i + 1) / float(kUserTextureCount));
        }
        written = written && file.flush();
        file.close();
        // Returning false tells the helper that the temporary file is incomplete. A full disk may
        // show only on flushing or closing, hence the checks after the last block.
        return written && file.error() == QFileDevice::NoError;
    });
    const bool written = result == Helper::EReplaceResult::eWritten;
    ProgressSetValue(29, 1.0f);
    return written ? MP_SUCCESS : HDRMainWindow::kUserTextureFileError;
}

// Works in stages: check the header and the file size, write each picture to a ".part" file,
// rename these over the slot files, remove what is left of them and reload the slots. A set that
// fails the check or the writing leaves the slot files as they were.
int CTextureManager::ReadTextureDatabase(const QString& path)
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
    int result = HDRMainWindow::kUserTextureFileError;
    QFile file(path);
    // The -1 marks a set that cannot be used. It stays when the file does not open, and is set
    // again when the size check fails.
    qint32 count = -1;
    QByteArray presence;
    // A FIFO would block the open, a device never end.
    if (Helper::IsRegularFile(path) && file.open(QIODevice::ReadOnly) && readExactly(file, reinterpret_cast<char*>(&count), 4)) {
        count = qFromLittleEndian(count);
        // Tested before the count is used as a length, so at most 64 presence bytes are read. A
        // set with fewer than 64 slots is accepted.
        if (count >= 0 && count <= kUserTextureCount) {
            presence = file.read(count);
            qint64 present = 0;
            for (char byte : presence)
                present += byte != 0;
            // The length the header promises is compared with the real one before anything is
            // written. With 64 slots and three pictures, the file needs at least 4 + 64 + 3 *
            // 3,145,728 = 9,437,252 bytes; extra bytes at the end are ignored.
            if (presence.size() != count || file.size() < 4 + count + present * kUserTextureBlockBytes)
                count = -1;
        }
    }
    if (count >= 0 && count <= kUserTextureCount) {
        std::vector<unsigned char> block;
        std::vector<quint16> wide;
        // The two buffers take about 9 MB together and serve all slots in turn. If they cannot be
        // had, the writing stage is skipped and the slot files stay.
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
                    ok = readExactly(file, reinterpret_cast<char*>(block.data()), kUserTextureBlockBytes);
                    // Multiplying by 257 repeats the byte in both halves and so uses the full
                    // 16-bit range: 255 becomes 65535, 128 becomes 32896 and 0 stays 0.
                    for (size_t j = 0; ok && j < block.size(); ++j)
                        wide[j] = qToLittleEndian<quint16>(quint16(block[j] * 257));
                    // Declared inside the loop so that the file is closed at the end of its turn,
                    // before the renaming below starts.
                    QFile part(userTexturePath(i) + kUserTexturePartSuffix);
                    ok = ok && part.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                         part.write(reinterpret_cast<const char*>(wide.data()), kUserTextureFileBytes) ==
                             kUserTextureFileBytes &&
                         part.flush();
                }
                // The division is sound because the loop body does not run when count is 0.
                ProgressSetValue(30, float(i + 1) / float(count));
            }
            if (ok) {
                // Every slot the set leaves empty ends empty.
                for (int i = 0; i < kUserTextureCount && ok; ++i) {
                    const QString target = userTexturePath(i);
                    // Unlike QFile::rename, which refuses an existing target, the POSIX rename
                    // puts the new file in the old one's place. The test of i against count comes
                    // first because presence has just count entries.
                    if (i < count && presence[i])
                        ok = std::rename(QFile::encodeName(target + kUserTexturePartSuffix).constData(),
                                         QFile::encodeName(target).constData()) == 0;
                    else
                        QFile::remove(target);
                }
            }
            result = ok ? MP_SUCCESS : HDRMainWindow::kUserTextureFileError;
        }
        // Runs after success and failure alike. Parts that were renamed no longer exist under this
        // ending, so what it finds are leftovers of a set that was not completed.
        removeUserTextureParts();
    }
    ProgressSetValue(30, 1.0f);
    // Done on failure as well, so that the texture store shows what the folder holds now.
    ReloadUserTextures();
    return result;
}

int CTextureManager::SaveTextureSet(QString path)
{
    // A name handed over obeys the dialog's rule.
    path = path.isEmpty() ? GetSaveTextureSetFileName()
                          : GUI::SaveFileNameForFilter(path, textureSetFilter(), textureSetFilter());
    if (path.isEmpty())
        return MP_NOPATH;
    return WriteTextureDatabase(path);
}

int CTextureManager::LoadTextureSet(QString path)
{
    if (path.isEmpty())
        path = GetOpenTextureSetFileName();
    if (path.isEmpty())
        return MP_NOPATH;
    // A name without the ending gets it, so "wood" opens "wood.tdb", while "wood.TDB" stays as it
    // is.
    if (!path.endsWith(".tdb", Qt::CaseInsensitive))
        path += ".tdb";
    return ReadTextureDatabase(path);
}

QString CTextureManager::UserTextureSetStartFolder() const
{
    QString start = HDRMainWindow::GetLastDialogPath("lastDialogPath");
    if (m_window.m_pOptionsWindow && !m_window.m_pOptionsWindow->GetPathSingle().isEmpty())
        start = m_window.m_pOptionsWindow->GetPathPresets();
    return start;
}

// The last folder is remembered only when the options name none, since a folder set there takes
// its place as the start of the next dialog. A cancelled dialog gives an empty name and changes
// nothing.
void CTextureManager::RememberUserTextureDialogFolder(const QString& chosen, const QString& optionsFolder)
{
    if (!chosen.isEmpty() && optionsFolder.isEmpty())
        HDRMainWindow::SetLastDialogPath(chosen, "lastDialogPath", true);
}

QString CTextureManager::GetSaveTextureSetFileName()
{
    const QString chosen =
        GUI::GetSaveFileName(&m_window, tr("Texturdatenbank speichern"),
                             UserTextureSetStartFolder() + "/" + "My Texturdatabase", textureSetFilter());
    RememberUserTextureDialogFolder(chosen,
                                    m_window.m_pOptionsWindow ? m_window.m_pOptionsWindow->GetPathSingle() : QString());
    return chosen;
}

QString CTextureManager::GetOpenTextureSetFileName()
{
    const QString chosen = QFileDialog::getOpenFileName(&m_window, tr("Texturdatenbank einladen"),
                                                        UserTextureSetStartFolder(), textureSetFilter());
    RememberUserTextureDialogFolder(chosen,
                                    m_window.m_pOptionsWindow ? m_window.m_pOptionsWindow->GetPathSingle() : QString());
    return chosen;
}

QString CTextureManager::GetOpenImageFileName()
{
    // Later steps override earlier ones: the last dialog folder, then the folder from the options,
    // the Pictures folder if both are empty, and finally the source path of the main window if
    // there is one.
    QString start = HDRMainWindow::GetLastDialogPath("lastDialogPath");
    const QString single = m_window.m_pOptionsWindow ? m_window.m_pOptionsWindow->GetPathSingle() : QString();
    if (!single.isEmpty())
        start = single;
    if (start.isEmpty())
        start = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!m_window.m_strSourcePath.isEmpty())
        start = m_window.m_strSourcePath;
    const QString chosen =
        QFileDialog::getOpenFileName(&m_window, tr("Bild einladen"), start, m_window.m_strImageFileFilter);
    RememberUserTextureDialogFolder(chosen, single);
    return chosen;
}

QString CTextureManager::AskUserTextureImageName(const QString& caption, const QString& proposal,
                                                 const QString& preselected)
{
    // A local copy, because the dialog gets a pointer to the filter and may change it.
    QString filter = preselected;
    const QString chosen = GUI::GetSaveFileNameForFilters(&m_window, caption, proposal, kUserTextureImageFilters,
                                                          &filter, userTextureImageSuffixes(), QStringList(), {});
    const QString results = m_window.m_pOptionsWindow ? m_window.m_pOptionsWindow->GetPathResults() : QString();
    RememberUserTextureDialogFolder(chosen, results);
    return chosen;
}

int CTextureManager::SaveTextureImage(QString path, int slot)
{
    if (!isUserTextureSlot(slot))
        return HDRMainWindow::kUserTextureBadSlot;
    // The dialog proposes a name with the index, not the slot: slot 805 gives "Texture_005".
    if (path.isEmpty()) {
        QString start = HDRMainWindow::GetLastDialogPath("lastDialogPath");
        if (m_window.m_pOptionsWindow && !m_window.m_pOptionsWindow->GetPathResults().isEmpty())
            start = m_window.m_pOptionsWindow->GetPathResults();
        path = AskUserTextureImageName(tr("Textur als Bilddatei speichern"),
                                       start + "/" + QString::asprintf("Texture_%03d", slot - kUserTextureFirst),
                                       "Jpeg 8-Bit (*.jpg)");
    }
    if (path.isEmpty())
        return MP_NOPATH;
    // A slot without its file holds no picture the user made.
    if (!UserTextureExists(slot))
        return HDRMainWindow::kUserTextureFileError;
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
    // Moves the byte into the upper half and leaves the lower half zero: 255 becomes 65280 and 128
    // becomes 32768. Taking the upper byte again gives the stored value exactly.
    for (size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = uint16_t(data[i] << 8);
    return m_window.SaveImageChecked(path, rgb.data(), 100, false, nullptr, width, height, nullptr)
               ? MP_SUCCESS
               : HDRMainWindow::kUserTextureFileError;
}
