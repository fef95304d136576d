// The series in a project: its keys in the project file and the first
// exposure's image and painted weight map as data files ("CMap0000.dat",
// "MWMap0000.dat") of the data folder. The document holds one image, so only
// exposure 0 is stored and restored.

#include "model/exposure_series.h"

#include "engine/engine_init.h"
#include "engine/progress/progress_functions.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "model/alignment_thread.h"
#include "model/series_text.h"
#include "model/user_messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QDataStream>
#include <QFile>
#include <QSettings>

#include <cmath>
#include <cstdio>

namespace {

constexpr uint32_t kSaveCategory = 9;
constexpr uint32_t kLoadCategory = 10;
// The loader's largest image.
constexpr double kLargestPixels = 715.827881e6;

// A message of the series' progress session, with the share done so far.
void sendWithFraction(uint32_t category, const QString& text, int level, float fraction)
{
    SendUserMessage(category, text, level);
    ProgressSetValue(category, fraction);
}

// The index is fixed at 0, so "Active" becomes "Exposure0000/Active"; QSettings treats the part
// before the slash as a group.
QString exposureKey(const char* name)
{
    return QString::asprintf("Exposure%04i/", 0) + name;
}

// The pattern is used as a printf format and must hold exactly one integer conversion, which
// receives 0.
QString dataPath(const QString& dataFolder, const char* pattern)
{
    return dataFolder + QDir::separator() + QString::asprintf(pattern, 0);
}

void printBanner(const char* title)
{
    printf("_____________________________________________________________ %s\n", title);
}

// A float key; missing or not finite reads as the fallback.
float readFloat(QSettings* settings, const QString& key, float fallback)
{
    bool ok = false;
    // Text such as "nan" or "inf" converts with ok set to true, so being finite needs its own
    // test.
    const float value = settings->value(key).toFloat(&ok);
    return ok && std::isfinite(value) ? value : fallback;
}

// Multiplies as double because an int product could overflow before the comparison: 50000 x 50000
// is 2.5e9, beyond the int range, and is correctly refused here.
bool plausibleSize(int width, int height)
{
    return width > 0 && height > 0 && double(width) * double(height) <= kLargestPixels;
}

}  // namespace

// Only stores the values. SaveProject passes both to its job and LoadProject passes the save mode,
// so call this before either of them.
void CExposureSeries::SetProjectOptions(int saveMode, bool parallelWrite)
{
    m_iProjectSaveMode = saveMode;
    m_bParallelProjectWrite = parallelWrite;
}

// Writes the series' keys, then the first exposure's keys, and lets one job write the two data
// files. It returns nothing; the outcome is left in m_bProjectSaveFailed. Null settings end the
// call before that flag is touched.
void CExposureSeries::SaveProject(QSettings* settings, QString dataFolder)
{
    if (!settings)
        return;
    SendUserMessage(kSaveCategory, SeriesText::tr("Speichere Projektdatei."), 0);
    // Counts the whole list, although only the first exposure is stored. LoadProject uses it to
    // decide whether there is an image to load and to scale its progress, not to create that many
    // exposures.
    settings->setValue("ExposureSeries/Size", unsigned(m_vecExposures.size()));
    settings->setValue("ExposureSeries/Width", unsigned(m_iWidth));
    settings->setValue("ExposureSeries/Height", unsigned(m_iHeight));
    settings->setValue("ExposureSeries/WidthPrev", unsigned(m_iPreviewWidth));
    settings->setValue("ExposureSeries/HeightPrev", unsigned(m_iPreviewHeight));
    settings->setValue("ExposureSeries/ScalingFactor", MP_UI_GetScalingFactor());

    const double started = MP_GetTimeStamp();
    printBanner("Save Project");
    MP_ClearBuffer();
    if (MP_UI_GetDebugOutput())
        printf("Using up to %d threads at 32BIT\n", MP_ProbeBufferCount(m_iWidth, m_iHeight, 14));

    CAlignmentThreadList list;
    const QString imagePath = dataPath(dataFolder, "CMap%04i.dat");
    const QString mapPath = dataPath(dataFolder, "MWMap%04i.dat");
    // Files of an earlier save go first, so they cannot remain beside the new keys, for example
    // when the series is now empty and no job is queued.
    QFile::remove(imagePath);
    QFile::remove(mapPath);

    if (!m_vecExposures.isEmpty()) {
        CExposure* exposure = m_vecExposures.first();
        settings->setValue(exposureKey("FileName"), exposure->m_strFileName);
        settings->setValue(exposureKey("FilePath"), exposure->m_strFilePath);
        settings->setValue(exposureKey("Active"), exposure->m_bActive);
        settings->setValue(exposureKey("Master"), exposure->m_bMaster);
        settings->setValue(exposureKey("Dark"), exposure->m_bDark);
        settings->setValue(exposureKey("Flat"), exposure->m_bFlat);
        settings->setValue(exposureKey("Synthetic"), exposure->m_bSynthetic);
        settings->setValue(exposureKey("GlobalWeight"), exposure->m_fGlobalWeight);
        settings->setValue(exposureKey("ExposureValue"), exposure->m_fExposureValue);
        settings->setValue(exposureKey("AvgLuminance"), exposure->m_fAvgLuminance);

        // The job only receives its paths and options here; its result can be read after RunAll.
        CAlignmentThread* job = list.AddThread(16);
        job->m_pExposure = exposure;
        job->m_strDataFile = imagePath;
        job->m_strMapFile = mapPath;
        job->m_iSaveMode = m_iProjectSaveMode;
        job->m_bParallelWrite = m_bParallelProjectWrite;
        const int count = int(m_vecExposures.size());
        // The share shrinks with the length of the list: with three exposures the text ends in 1/3
        // and the bar is set to 0.25.
        sendWithFraction(kSaveCategory,
                                 SeriesText::tr("Belichtungsreihenbild wird komprimiert") +
                                     QString(" ... %0/%1").arg(1).arg(count),
                                 0, 0.75f / float(count));
    }

    SendUserMessage(kSaveCategory, SeriesText::tr("Bitte Geduld"), 1);
    list.RunAll();
    bool failed = false;
    for (const CAlignmentThread* job : list.Threads()) {
        if (job->m_iResult == 0)
            continue;
        failed = true;
        SendUserMessage(kSaveCategory,
                            SeriesText::tr("Dateifehler:") + " " + SeriesText::tr("Eine Datei konnte nicht geschrieben werden"), 2);
    }
    // Assigned on each completed run, so a good save clears the mark of an earlier failed one. An
    // empty series has no job that could fail and counts as saved.
    m_bProjectSaveFailed = failed;
    if (!failed)
        SendUserMessage(kSaveCategory, SeriesText::tr("Projekt gespeichert"), 0);
    printf("%11.4f ms Save Project time\n", MP_GetTimeStamp() - started);
}

// Packs the sizes, the scaling factor and the settings of every exposure into bytes, unlike
// SaveProject, which stores only the first exposure. Pixels, weight maps and average luminances
// are not included, so a change to those alone gives the same bytes. The string argument is not
// used.
QByteArray CExposureSeries::KeptState(const QString&)
{
    QByteArray state;
    QDataStream out(&state, QIODevice::WriteOnly);
    out << qint64(m_vecExposures.size()) << m_iWidth << m_iHeight << m_iPreviewWidth << m_iPreviewHeight
        << MP_UI_GetScalingFactor();
    for (const CExposure* exposure : m_vecExposures)
        out << exposure->m_strFilePath << exposure->m_bActive << exposure->m_bMaster << exposure->m_bDark
            << exposure->m_bFlat << exposure->m_bSynthetic << exposure->m_fGlobalWeight << exposure->m_fExposureValue;
    return state;
}

// Checks the stored sizes, creates and fills one exposure, then runs the preview jobs and updates
// the synthetic exposures. It expects an empty series, since it appends the exposure and
// overwrites the series' sizes without clearing the list first. Unusable sizes or a failed
// allocation end the call before those last steps; unreadable data files do not.
void CExposureSeries::LoadProject(QSettings* settings, QString dataFolder)
{
    if (!settings)
        return;
    SendUserMessage(kLoadCategory, SeriesText::tr("Lade Projektdatei."), 0);
    // A missing key or text that is no int reads as 0. For the count that means no image to load;
    // for a width or height it makes plausibleSize refuse the project.
    const int count = settings->value("ExposureSeries/Size", 0).toInt();
    const int width = settings->value("ExposureSeries/Width", 0).toInt();
    const int height = settings->value("ExposureSeries/Height", 0).toInt();
    const int previewWidth = settings->value("ExposureSeries/WidthPrev", 0).toInt();
    const int previewHeight = settings->value("ExposureSeries/HeightPrev", 0).toInt();
    // The current factor is the fallback, so a missing or unusable key leaves the setting as it
    // was.
    MP_UI_SetScalingFactor(readFloat(settings, "ExposureSeries/ScalingFactor", MP_UI_GetScalingFactor()));

    const double started = MP_GetTimeStamp();
    printBanner("Load Project");
    MP_ClearBuffer();

    // A project without an image skips this block and still goes through the preview and synthetic
    // steps for whatever the list holds.
    if (count >= 1) {
        // Sizes from the file decide every allocation below: a project that
        // states sizes no image can have loads nothing.
        if (!plausibleSize(width, height) || !plausibleSize(previewWidth, previewHeight) || previewWidth > width ||
            previewHeight > height) {
            SendUserMessage(kLoadCategory,
                                SeriesText::tr("Projekt could not be loaded") +
                                    QString(": %1 x %2 / %3 x %4").arg(width).arg(height).arg(previewWidth).arg(previewHeight),
                                2);
            return;
        }
        // The load path's own limit, before anything is allocated for it.
        if (ExceedsMaxPictureSize(unsigned(width), unsigned(height))) {
            SendUserMessage(kLoadCategory,
                            QCoreApplication::translate("CLoadThread", "Bild ist zu groß") +
                                QString(": %1 x %2").arg(width).arg(height),
                            2);
            return;
        }
        // Assigned only after both size checks, so a project refused by them leaves the series'
        // own sizes alone.
        m_iWidth = width;
        m_iHeight = height;
        m_iPreviewWidth = previewWidth;
        m_iPreviewHeight = previewHeight;

        CExposure* exposure = CreateExposure();
        // Appended before its memory is allocated, so the failure path below can delete it through
        // the list.
        m_vecExposures.append(exposure);
        exposure->m_strFileName = settings->value(exposureKey("FileName")).toString();
        exposure->m_strFilePath = settings->value(exposureKey("FilePath")).toString();
        exposure->m_bActive = settings->value(exposureKey("Active"), false).toBool();
        exposure->m_bMaster = settings->value(exposureKey("Master"), false).toBool();
        exposure->m_bDark = settings->value(exposureKey("Dark"), false).toBool();
        exposure->m_bFlat = settings->value(exposureKey("Flat"), false).toBool();
        exposure->m_bSynthetic = settings->value(exposureKey("Synthetic"), false).toBool();
        // Goes through readFloat so that a damaged key cannot bring a NaN or infinity into later
        // calculations.
        exposure->m_fGlobalWeight = readFloat(settings, exposureKey("GlobalWeight"), 0.0f);
        exposure->m_fExposureValue = readFloat(settings, exposureKey("ExposureValue"), 0.0f);
        exposure->m_fAvgLuminance = readFloat(settings, exposureKey("AvgLuminance"), 0.0f);
        // AllocateMemory takes no arguments, so all four sizes must be in the exposure before it
        // is called.
        exposure->m_iWidth = width;
        exposure->m_iHeight = height;
        exposure->m_iPreviewWidth = previewWidth;
        exposure->m_iPreviewHeight = previewHeight;
        if (!exposure->AllocateMemory()) {
            // qDeleteAll destroys the objects but leaves their pointers in the list, hence the
            // clear that follows.
            qDeleteAll(m_vecExposures);
            m_vecExposures.clear();
            SendUserMessage(kLoadCategory, SeriesText::tr("Projekt could not be loaded"), 2);
            return;
        }
        // Has to come before the load job; afterwards it would wipe the restored pixels.
        exposure->ClearMemory();
        // Set only once the allocation has succeeded, so m_pMaster never points to the exposure
        // deleted in the failure path above.
        if (exposure->m_bMaster)
            m_pMaster = exposure;

        CAlignmentThreadList list;
        if (MP_UI_GetDebugOutput())
            printf("Using up to %d threads at 32BIT\n", MP_ProbeBufferCount(width, height, 14));
        CAlignmentThread* job = list.AddThread(17);
        job->m_pExposure = exposure;
        job->m_strDataFile = dataPath(dataFolder, "CMap%04i.dat");
        job->m_strMapFile = dataPath(dataFolder, "MWMap%04i.dat");
        // Comes from SetProjectOptions, not from the project: SaveProject writes no key for the
        // mode.
        job->m_iSaveMode = m_iProjectSaveMode;
        // With a stored count of 4 the bar is set to 0.2 here; the preview step then sets it to
        // 0.8 whatever the count was.
        sendWithFraction(kLoadCategory,
                                 SeriesText::tr("Belichtungsreihenbild wird dekomprimiert") +
                                     QString(" ... %0/%1").arg(1).arg(count),
                                 0, 0.8f / float(count));
        SendUserMessage(kLoadCategory, SeriesText::tr("Bitte Geduld"), 1);
        list.RunAll();
        // A failed read is not fatal. The exposure stays in the list and the later steps still run
        // on it.
        if (job->m_iResult != 0) {
            // The buffers hold zeros where nothing could be read; the user is
            // told the picture is incomplete rather than shown it as loaded.
            SendUserMessage(kLoadCategory,
                                SeriesText::tr("Dateifehler:") + " " + SeriesText::tr("Projektdaten unvollständig") + " (" +
                                    QDir::toNativeSeparators(dataFolder) + ")",
                                2);
        }
        // Also holds back the closing success message, so the file error is not followed by a
        // report that the project was loaded.
        m_bProjectDataBroken = job->m_iResult != 0;
    }

    sendWithFraction(kLoadCategory, SeriesText::tr("Erzeuge Previewbilder"), 0, 0.8f);
    printf("%11.4f ms time for Load\n", MP_GetTimeStamp() - started);
    const double previewStarted = MP_GetTimeStamp();
    {
        // Uses a second list so that these jobs begin only after the load job has put the pixels
        // in place. Each exposure in the list gets one.
        CAlignmentThreadList list;
        for (CExposure* exposure : std::as_const(m_vecExposures))
            list.AddThread(19)->m_pExposure = exposure;
        list.RunAll();
    }
    sendWithFraction(kLoadCategory, SeriesText::tr("Erzeuge synthetische Bilder"), 0, 0.92f);
    // Comes after the preview jobs because, in preview mode, CExposure::UpdateSynthetic reads the
    // master's preview pixels as its source.
    UpdateSyntheticExposures();
    if (!m_bProjectDataBroken)
        sendWithFraction(kLoadCategory, SeriesText::tr("Projekt geladen"), 0, 1.0f);
    printf("%11.4f ms Zoom Previews\n", MP_GetTimeStamp() - previewStarted);
}
