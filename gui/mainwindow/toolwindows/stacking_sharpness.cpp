/*
 * Measures how sharp each light frame is and drops the weak ones from the list before stacking.
 * RunStackingSharpnessCheck leads the step: it settles whether to check, measures in batches,
 * derives the statistics, writes the report, settles the limit and removes the frames below it.
 * Frame list, sharpness, brightness and normalised values are tied together by index alone, so the
 * list must keep its order and length until the removal. Both answers are written to the options
 * file as soon as they are known.
 */
#include "gui/mainwindow/toolwindows/stacking_sharpness.h"

#include "engine/convert/image_measures.h"
#include "engine/progress/progress_functions.h"
#include "engine/progress/progress_thread.h"
#include "engine/settings.h"
#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/toolwindows/stacking_settings.h"
#include "gui/mainwindow/themed_question_box.h"
#include "engine/scratch_buffer.h"
#include "model/alignment_thread.h"
#include "model/bitmap_conversion.h"

#include <FreeImage.h>
#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <new>

namespace {

constexpr int kSharpnessProgressCategory = 1;

// Lends the free functions below the translation context CExposureSeries; under another context
// name their texts would no longer find their translations.
class SharpnessText
{
    Q_DECLARE_TR_FUNCTIONS(CExposureSeries)
};

// The value the share q of the frames lies below, searched from the average
// in steps of 0.1 %.
float StackingShareLimit(const std::vector<float>& normalised, float average, float share)
{
    // At least 1, so an empty sequence does not divide by zero.
    const float n = float(std::max<size_t>(1, normalised.size()));
    float limit = average;
    // The share moves in jumps of 1/n, so the target may be out of reach: 5 distinct frames give
    // 0.4 or 0.6 but never 0.5, and the limit swings around the middle frame until the count runs
    // out. The steps scale the limit, so a start of 0 stays 0.
    for (int iteration = 0; iteration < 2000; ++iteration) {
        const auto below = std::count_if(normalised.begin(), normalised.end(), [limit](float v) { return v < limit; });
        const float found = float(below) / n;
        if (found > share)
            limit *= 0.999f;
        else if (found < share)
            limit *= 1.001f;
        if (std::fabs(found - share) <= 0.001f)
            break;
    }
    return limit;
}

// One loaded frame's sharpness and brightness (the bitmap is unloaded);
// both stay 0 when it cannot be measured.
void MeasureStackingFrame(FIBITMAP* bitmap, float* sharpness, float* brightness)
{
    *sharpness = 0.0f;
    *brightness = 0.0f;
    // A frame that failed to load arrives as null and keeps the zeros set above.
    if (!bitmap)
        return;
    // The returned bitmap replaces the one passed in, and it is the one unloaded at the end.
    bitmap = HDRMainWindow::RotateByExifOrientation(bitmap);
    const int width = int(FreeImage_GetWidth(bitmap));
    const int height = int(FreeImage_GetHeight(bitmap));
    if (width > 0 && height > 0) {
        // Widening to size_t before multiplying matters: 30000 x 30000 x 3 exceeds the range of
        // int. A failed allocation gives null instead of an exception, so the bitmap is still
        // unloaded below.
        std::unique_ptr<uint16_t[]> buffer(new (std::nothrow) uint16_t[size_t(width) * size_t(height) * 3]);
        if (buffer) {
            ConvertFiBitmapToRGB48(bitmap, buffer.get(), true);
            // The engine's debug output is muted during the two estimates and then put back to the
            // caller's setting.
            const int debugOutput = MP_UI_GetDebugOutput();
            MP_UI_SetDebugOutput(0);
            const double stamp = MP_GetTimeStamp();
            *sharpness = MP_EstimateSharpen(width, height, 1, buffer.get(), 7);
            std::printf("CalcSharpnessValue: %d ms\n", int(MP_GetElapsedMs(stamp)));
            *brightness = MP_EstimateGamma(width, height, buffer.get());
            MP_UI_SetDebugOutput(debugOutput);
        }
    }
    // Stands outside the size and buffer tests so that a bitmap that could not be measured is
    // released too.
    FreeImage_Unload(bitmap);
}

// Loads the frames batch by batch, as many at once as the engine has threads
// (load jobs), and measures each batch in the calling thread while the next
// one is not yet loaded, so only one batch of pictures is held at a time.
void MeasureStackingFrames(const QStringList& frames, int n, std::vector<float>& sharpness,
                           std::vector<float>& brightness)
{
    // The lower bound of 1 also keeps the batch loop moving; a step of 0 would never end it.
    const int batchSize = std::clamp(MP_UI_GetIdealThreadCount(), 1, 64);
    const QString title = QCoreApplication::translate("ProgressWindowTitle", "Schärfeprüfung der Bildsequenz");
    float value = 0.0f;
    // Each frame adds 0.02 when queued, 0.48 when loaded and 0.5 when measured, so the bar reaches
    // 1 after n frames.
    const auto advance = [&value, n](float share) {
        value += share / float(n);
        ProgressSetValue(kSharpnessProgressCategory, value);
    };
    // With 10 frames and a batch size of 4 the batches are 0 to 3, 4 to 7 and 8 to 9.
    for (int first = 0; first < n; first += batchSize) {
        const int end = std::min(first + batchSize, n);
        ProgressSetTitle(title + QString::asprintf(" - %d/%d", first, n));
        MP_ClearBuffer();
        std::printf("\n");
        CAlignmentThreadList loads;
        for (int j = first; j < end; ++j) {
            CAlignmentThread* job = loads.AddThread(29);
            job->m_strFile = frames[j];
            advance(0.02f);
        }
        loads.RunAll();
        std::vector<FIBITMAP*> bitmaps;
        // Takes the bitmaps over from the jobs: clearing the job's pointer leaves
        // MeasureStackingFrame as the one that unloads them. The index j - first below relies on
        // the jobs coming in the order they were added.
        for (CAlignmentThread* job : loads.Threads()) {
            bitmaps.push_back(job->m_pBitmap);
            job->m_pBitmap = nullptr;
            advance(0.48f);
        }
        for (int j = first; j < end; ++j) {
            MeasureStackingFrame(bitmaps[size_t(j - first)], &sharpness[size_t(j)], &brightness[size_t(j)]);
            advance(0.5f);
        }
    }
    ProgressSetTitle(title);
    ProgressSetValue(kSharpnessProgressCategory, 1.0f);
}

}  // namespace

SStackingSharpness StackingSharpnessStatistics(const std::vector<float>& sharpness,
                                               const std::vector<float>& brightness)
{
    SStackingSharpness statistics;
    const size_t n = sharpness.size();
    statistics.normalised.resize(n);
    // A tiny start instead of 0 lets a sequence in which nothing could be measured divide to 0
    // rather than to NaN.
    float best = 1e-11f;
    for (size_t j = 0; j < n; ++j) {
        // The small addend prevents a division by zero for black or unmeasured frames. Both
        // vectors must have the same length; at() throws when brightness is shorter.
        statistics.normalised[j] = sharpness[j] / (brightness.at(j) + 0.00001f);
        best = std::max(best, statistics.normalised[j]);
    }
    float minimum = 1000000000.0f;
    float maximum = 0.0f;
    float sum = 0.0f;
    // Needs a second pass because the best value is known only after the first: raw values 2, 4
    // and 1 become 0.5, 1 and 0.25.
    for (float& value : statistics.normalised) {
        value /= best;
        minimum = std::min(minimum, value);
        maximum = std::max(maximum, value);
        sum += value;
    }
    const float count = float(std::max<size_t>(1, n));
    statistics.minimum = minimum;
    statistics.maximum = maximum;
    statistics.average = sum / count;
    float squares = 0.0f;
    for (float value : statistics.normalised)
        squares += (value - statistics.average) * (value - statistics.average);
    statistics.sigma = std::sqrt(squares) / count;
    statistics.limits[0] = statistics.average - 2.0f * statistics.sigma;
    // The share passed is that of the frames below the limit, so 0.1 yields the limit that about
    // 90 % of the frames reach.
    statistics.limits[1] = StackingShareLimit(statistics.normalised, statistics.average, 0.1f);
    statistics.limits[2] = StackingShareLimit(statistics.normalised, statistics.average, 0.5f);
    statistics.limits[3] = StackingShareLimit(statistics.normalised, statistics.average, 0.9f);
    for (int k = 0; k < 4; ++k)
        statistics.counts[k] = int(std::count_if(statistics.normalised.begin(), statistics.normalised.end(),
                                                 [&](float v) { return v >= statistics.limits[k]; }));
    return statistics;
}

float StackingSharpnessLimit(const SStackingSharpness& statistics, int value)
{
    // Sigma sits in slot 0 but is stored as 4, because 0 already means "remove nothing" to
    // RunStackingSharpnessCheck.
    switch (value) {
    case 4:
        return statistics.limits[0];
    case 1:
    case 2:
    case 3:
        return statistics.limits[value];
    default:
        return statistics.average;
    }
}

QStringList StackingSharpnessReport(const SStackingSharpness& statistics, const QStringList& frames)
{
    const QString dashes(141, '-');
    QStringList lines;
    lines << dashes << QString::asprintf("Sharpness Minimum  : %9.7f", statistics.minimum)
          << QString::asprintf("Sharpness Average  : %9.7f", statistics.average)
          << QString::asprintf("Sharpness Maximum  : %9.7f", statistics.maximum)
          << QString::asprintf("Standard Derivation: %9.7f", statistics.sigma) << QString()
          << QString::asprintf("Sigma-percentil: %9.7f", statistics.limits[0])
          << QString::asprintf("90-percentil   : %9.7f", statistics.limits[1])
          << QString::asprintf("50-percentil   : %9.7f", statistics.limits[2])
          << QString::asprintf("10-percentil   : %9.7f", statistics.limits[3]) << dashes
          << "     | Sharpness | Sigma |  90%  |  50%  |  10%  | Filename" << dashes;
    for (size_t j = 0; j < statistics.normalised.size(); ++j) {
        const float value = statistics.normalised[j];
        QString line = QString::asprintf("% 4d | %9.7f", int(j + 1), value);
        // The order of the limits must match the column heads. A value of 0.6 against limits 0.3,
        // 0.4, 0.7 and 0.9 gets a plus in the first two columns only.
        for (float limit : statistics.limits)
            line += value >= limit ? " |   +  " : " |      ";
        // value() gives an empty name when the list is shorter than the statistics.
        lines << line + " | " + frames.value(qsizetype(j));
    }
    lines << dashes;
    return lines;
}

void StackingRemoveBelowLimit(QStringList& frames, const std::vector<float>& normalised, float limit)
{
    // Runs backwards so that the remaining indices still fit both lists. Values 0.2, 1 and 0.3
    // with limit 0.5 lose the third frame, then the first. A frame exactly at the limit stays.
    for (qsizetype j = qsizetype(normalised.size()) - 1; j >= 0; --j)
        if (normalised[size_t(j)] < limit && frames.size() >= 2 && j < frames.size())
            frames.removeAt(j);
}

bool RunStackingSharpnessCheck(HDRMainWindow& window, QStringList& frames, bool useLast, int storedCheck,
                               int storedLimit, const QString& optionsPath)
{
    int check = storedCheck;
    // The stored answer counts only when the last options are to be reused and the key was
    // present.
    if (check < 0 || !useLast) {
        CThemedQuestionBox question(QMessageBox::Question, SharpnessText::tr("Schärfe-Prüfung berechnen?"),
                                    SharpnessText::tr("Möchten Sie eine Schärfeprüfung berechnen lassen?"),
                                    {SharpnessText::tr("Schärfe prüfen"), SharpnessText::tr("keine Prüfung"),
                                     SharpnessText::tr("Abbrechen")},
                                    180, 0, 2, 2);
        const int answer = question.Ask();
        if (answer == 2)
            return false;
        check = answer == 0 ? 1 : 0;
    }
    // Stored before measuring, so this answer is kept even when the second question is cancelled.
    WriteStackingOption(optionsPath, "sharpnesscheckMode", check);
    if (check == 0)
        return true;

    // Frames beyond the maximum are neither measured nor removed.
    const int n = int(std::min<qsizetype>(frames.size(), kStackingMaxFrames));
    std::vector<float> sharpness(size_t(n), 0.0f);
    std::vector<float> brightness(size_t(n), 0.0f);
    {
        // The inner block ends the progress session before the limit question opens.
        HDRProgressThread session(1, window.GetProgressDelay());
        ProgressAddCategory(kSharpnessProgressCategory, 0);
        MeasureStackingFrames(frames, n, sharpness, brightness);
    }

    const SStackingSharpness statistics = StackingSharpnessStatistics(sharpness, brightness);
    for (int j = 0; j < n; ++j)
        std::printf("% 4d - Sharp: %7.5f - Lum: %7.5f - Norm: %8.5f - %s\n", j + 1, sharpness[size_t(j)],
                    brightness[size_t(j)], sharpness[size_t(j)] / (brightness[size_t(j)] + 0.00001f),
                    frames[j].toLocal8Bit().constData());
    const QStringList report = StackingSharpnessReport(statistics, frames);
    for (const QString& line : report)
        std::printf("%s\n", line.toLocal8Bit().constData());
    // Needs a non-empty list with forward slashes, as CleanStackingFileList leaves it:
    // "D:/pics/a.cr2" gives "D:/pics/Stacking_log.txt".
    const QString logPath = frames.first().left(frames.first().lastIndexOf('/')) + "/Stacking_log.txt";
    std::printf("Writing Logile: %s\n", logPath.toLocal8Bit().constData());
    std::fflush(stdout);
    QFile::remove(logPath);
    QFile log(logPath);
    if (log.open(QIODevice::WriteOnly))
        for (const QString& line : report)
            log.write((line + "\r\n").toUtf8());
    log.close();

    int limitValue = storedLimit;
    if (limitValue < 0 || !useLast) {
        // The question's own text has no places for the counts; they follow
        // on lines of their own.
        const QString text = SharpnessText::tr("Welche Schärfegrenze möchten Sie festlegen?") + "\n\n" +
                             SharpnessText::tr("Sigma: %1 von %2 Bildern\n90 Prozent: %3 von %4 Bildern\n50 Prozent: "
                                               "%5 von %6 Bildern\n10 Prozent: %7 von %8 Bildern\nBericht: %9")
                                 .arg(QString::number(statistics.counts[0]), QString::number(n),
                                      QString::number(statistics.counts[1]), QString::number(n),
                                      QString::number(statistics.counts[2]), QString::number(n),
                                      QString::number(statistics.counts[3]), QString::number(n), logPath);
        CThemedQuestionBox question(QMessageBox::Question, SharpnessText::tr("Schärfegrenze festlegen"), text,
                                    {SharpnessText::tr("Sigma"), SharpnessText::tr("90%"), SharpnessText::tr("50%"),
                                     SharpnessText::tr("10%"), SharpnessText::tr("nicht entfernen"),
                                     SharpnessText::tr("Abbrechen")},
                                    160, 0, 5, 5);
        // Turns the button index into the stored value: the first button, Sigma, gives 4 and the
        // fifth, which removes nothing, gives 0. Cancel is index 5, beyond the table, and must
        // therefore be handled before the lookup.
        static const int kLimitValues[] = {4, 1, 2, 3, 0};
        const int answer = question.Ask();
        if (answer == 5)
            return false;
        limitValue = answer >= 0 ? kLimitValues[answer] : 0;
    }
    WriteStackingOption(optionsPath, "percentilsharpenMode", limitValue);
    if (limitValue <= 0)
        return true;

    const float limit = StackingSharpnessLimit(statistics, limitValue);
    std::printf("Sharpen Percentil: %7.5f\n", limit);
    // Listed before the removal, while index j still names the same frame in both lists.
    for (int j = 0; j < n; ++j)
        if (statistics.normalised[size_t(j)] < limit)
            std::printf("Remove: % 3d - Lum: %7.5f - Norm: %8.5f - %s\n", j + 1, brightness[size_t(j)],
                        statistics.normalised[size_t(j)], frames[j].toLocal8Bit().constData());
    StackingRemoveBelowLimit(frames, statistics.normalised, limit);
    std::printf("%s\n", QString(105, '-').toLocal8Bit().constData());
    for (qsizetype j = 0; j < frames.size(); ++j)
        std::printf("% 3d -  - %s\n", int(j + 1), frames[j].toLocal8Bit().constData());
    std::fflush(stdout);
    return true;
}
