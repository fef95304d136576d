// Least form of the undo levels. A level stores its picture ("undo.png"),
// thumbnail ("undo.dat") and time ("datetime.ini") in "temp<n>" of the user
// folder and gets its timeline entry; the project itself cannot be written
// or read yet, so storing says so, loading only keeps the indices, and
// "Undopunkt holen" stays unavailable rather than delete a level it cannot
// bring back. The undo handling replaces this file's content.

#include "gui/mainwindow/main_window.h"

#include "app/statistic.h"
#include "engine/convert/rgb8_conversion.h"
#include "engine/resample/region_resample.h"
#include "engine/settings.h"
#include "gui/docks/timeline_dock.h"
#include "gui/mainwindow/current_image.h"
#include "gui/mainwindow/main_window_log.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QSettings>
#include <QTime>

#include <cmath>
#include <new>
#include <vector>

namespace {

// Stores undo levels as pictures and keeps the undo command in step with them. Levels count from
// 0, and -1 means there is none; SetUndoLevel changes the number together with the action's state
// and icon. SaveUndoLevel draws the current picture once on a canvas of the third-screen size,
// writes it as a PNG and shrinks the same canvas to the thumbnail, which goes both to the file and
// to the timeline dock. LoadUndoLevel leaves the level and the timeline index at the values they
// had on entry.
constexpr int kThumbnailWidth = 160;
constexpr int kThumbnailHeight = 120;

// Icons count from 1 and levels from 0: level 0 gives "UndoLaden01", level 9 gives "UndoLaden10",
// and anything from level 10 on shares "UndoLaden10p".
QString undoIconName(int level)
{
    if (level < 0)
        return "UndoLaden";
    if (level >= 10)
        return "UndoLaden10p";
    return QString("UndoLaden%1").arg(level + 1, 2, 10, QChar('0'));
}

// The current picture fitted and centred on a canvas of the view background.
std::vector<uint16_t> undoCanvas(int canvasWidth, int canvasHeight)
{
    // Three 16-bit values per pixel, with no padding between rows.
    std::vector<uint16_t> canvas(static_cast<size_t>(canvasWidth) * canvasHeight * 3);
    const int background = MP_UI_GetBackgroundColor();
    // The colour is packed with 8 bits per channel, highest byte first. Multiplying by 256 brings
    // a channel to the 16-bit range: 0x80 becomes 32768 and 0xFF becomes 65280.
    const uint16_t colour[3] = {static_cast<uint16_t>(((background >> 16) & 0xFF) * 256),
                                static_cast<uint16_t>(((background >> 8) & 0xFF) * 256),
                                static_cast<uint16_t>((background & 0xFF) * 256)};
    for (size_t i = 0; i < canvas.size(); ++i)
        canvas[i] = colour[i % 3];

    int sourceWidth = 0;
    int sourceHeight = 0;
    // With no picture loaded, the plain background canvas is a valid result.
    const uint16_t* source = GetCurrentImage(&sourceWidth, &sourceHeight);
    if (!source)
        return canvas;
    float w = static_cast<float>(sourceWidth);
    float h = static_cast<float>(sourceHeight);
    // Shrinks both sides by the same tiny factor until they fit, which keeps the proportions; a
    // picture that already fits is not enlarged. On a 640 x 360 canvas a 1280 x 960 picture ends
    // at 480 x 360.
    while (w > static_cast<float>(canvasWidth) || h > static_cast<float>(canvasHeight)) {
        w *= 0.9999f;
        h *= 0.9999f;
    }
    const int fittedWidth = static_cast<int>(std::floor(w + 0.5f));
    const int fittedHeight = static_cast<int>(std::floor(h + 0.5f));
    // Rounding cannot push a fitted side past the canvas, so neither margin is negative. In the
    // 480 x 360 example, left is 80 and top is 0.
    const int left = (canvasWidth - fittedWidth) / 2;
    const int top = (canvasHeight - fittedHeight) / 2;
    // Points at the first pixel of the fitted area. The resampler also gets the canvas width, not
    // just the fitted one, so that each row starts in the right canvas line and the margins keep
    // the background.
    uint16_t* corner = canvas.data() + (static_cast<size_t>(top) * canvasWidth + left) * 3;
    MP_MT_ResampleImage(static_cast<float>(fittedWidth), static_cast<float>(fittedHeight),
                        static_cast<float>(canvasWidth), static_cast<float>(sourceWidth),
                        static_cast<float>(sourceHeight), 0.0f, 0.0f, static_cast<float>(sourceWidth),
                        static_cast<float>(sourceHeight), source, corner);
    return canvas;
}

}  // namespace

void HDRMainWindow::SetUndoLevel(int level)
{
    // Every negative level is stored as -1, so the enabled test and the icon choice have a single
    // value for "none".
    m_iUndoLevel = level < 0 ? -1 : level;
    if (getUndoAct) {
        getUndoAct->setEnabled(m_iUndoLevel >= 0);
        getUndoAct->setIcon(QIcon::fromTheme(undoIconName(m_iUndoLevel)));
    }
}

// Least form: the space question comes with the undo limits.
void HDRMainWindow::CheckUndoSpace(bool) {}

void HDRMainWindow::SaveUndoLevel()
{
    // The level is raised first because its number names the folder: the first save goes from -1
    // to 0.
    SetUndoLevel(m_iUndoLevel + 1);
    const int level = m_iUndoLevel;
    m_iChangesSinceUndo = 2;
    const QString folder = HDRTimelineDockWidget::UndoFolder(level) + "/";
    if (!QDir().mkpath(folder)) {
        MainWindowLog("HDRMainWindow::SaveUndoLevel() -> Cannot create " + folder);
        return;
    }
    MainWindowLog("HDRMainWindow::SaveUndoLevel() -> Cannot store the project yet.");

    int canvasWidth = 0;
    int canvasHeight = 0;
    GetThirdScreenSize(canvasWidth, canvasHeight);
    // Taken once, so the timeline entry and "datetime.ini" show the same time.
    const QString stamp = QDate::currentDate().toString() + " - " + QTime::currentTime().toString();
    // The buffers grow with the screen size, so running out of memory is caught here and logged
    // instead of leaving the slot as an exception.
    try {
        const std::vector<uint16_t> canvas = undoCanvas(canvasWidth, canvasHeight);
        std::vector<uint32_t> argb(static_cast<size_t>(canvasWidth) * canvasHeight);
        MP_MT_ConvertRGB48ToARGB32(canvasWidth, canvasHeight, canvas.data(), argb.data());
        // The image uses the argb buffer without copying it, so the buffer must outlive the image.
        // Each row is canvasWidth * 4 bytes long.
        const QImage picture(reinterpret_cast<const uchar*>(argb.data()), canvasWidth, canvasHeight,
                             canvasWidth * 4, QImage::Format_ARGB32);
        // The conversion drops the alpha channel before writing. A failed write is only logged,
        // and the thumbnail and timeline entry are still made.
        if (!picture.convertToFormat(QImage::Format_RGB888).save(folder + "undo.png", "PNG"))
            MainWindowLog("HDRMainWindow::SaveUndoLevel() -> Cannot write " + folder + "undo.png");

        // Made from the finished canvas, margins included, so it shows the same framing as the
        // PNG. The 160 x 120 pixels take 57600 values, written below as 115200 raw bytes with no
        // header and in the machine's byte order.
        std::vector<uint16_t> thumbnail(kThumbnailWidth * kThumbnailHeight * 3);
        MP_MT_ResampleImage(kThumbnailWidth, kThumbnailHeight, kThumbnailWidth, static_cast<float>(canvasWidth),
                            static_cast<float>(canvasHeight), 0.0f, 0.0f, static_cast<float>(canvasWidth),
                            static_cast<float>(canvasHeight), canvas.data(), thumbnail.data());
        QFile data(folder + "undo.dat");
        if (data.open(QIODevice::WriteOnly | QIODevice::Truncate))
            data.write(reinterpret_cast<const char*>(thumbnail.data()),
                       static_cast<qint64>(thumbnail.size() * sizeof(uint16_t)));
        if (m_pTimelineDock)
            m_pTimelineDock->AddEntry(thumbnail.data(), level, stamp, true);
        QSettings times(folder + "datetime.ini", QSettings::IniFormat);
        times.setValue("datetime", stamp);
    } catch (const std::bad_alloc&) {
        MainWindowLog("HDRMainWindow::SaveUndoLevel() -> Out of memory for the undo picture.");
    }
    if (m_pHDRStatistic)
        m_pHDRStatistic->Add("m_iUndoSaved", 1);
    UpdateWindowTitle();
}

void HDRMainWindow::LoadUndoLevel(int level)
{
    // Both indices are read before anything else and written back at the end, so the call leaves
    // them as they were. The requested level only reaches the log.
    const int newest = m_iUndoLevel;
    const int timelineNewest = m_pTimelineDock ? m_pTimelineDock->GetNewestIndex() : -1;
    MainWindowLog(QString("HDRMainWindow::LoadUndoLevel() -> Cannot load the project of undo level %1 yet.")
                      .arg(level));
    if (m_pTimelineDock) {
        // Nothing was reset, so the entries stay; the flag the caller set
        // for the reset is spent all the same.
        m_pTimelineDock->SetKeepEntries(false);
        m_pTimelineDock->SetNewestIndex(timelineNewest);
    }
    SetUndoLevel(newest);
    UpdateWindowTitle();
    if (m_pTimelineDock)
        m_pTimelineDock->UpdateTitle();
}

void HDRMainWindow::setUndo() { SaveUndoLevel(); }
void HDRMainWindow::getUndo() { MainWindowLogNotAvailable("HDRMainWindow::getUndo"); }
