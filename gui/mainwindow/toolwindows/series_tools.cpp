// The exposure dock's series tools (analysis, significance test, order,
// activation) and the fusion dock's deghosting, run on the window's document.

#include "gui/mainwindow/toolwindows/tool_window_manager.h"

#include "gui/mainwindow/main_window.h"

#include "app/application_state.h"
#include "engine/filters/mask_plane_toolkit.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/progress/progress_functions.h"
#include "engine/progress/progress_thread.h"
#include "engine/settings.h"
#include "engine/statistics/exposure_significance.h"
#include "engine/statistics/luminance_stats.h"
#include "gui/docks/exposure/exposure_dock.h"
#include "gui/mainwindow/toolwindows/series_analysis.h"
#include "gui/mainwindow/style_tokens.h"
#include "gui/preview/image_preview.h"
#include "gui/widgets/button_styles.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/screen_scaling.h"
#include "model/document_state.h"
#include "model/exposure_series.h"
#include "model/raw_import_settings.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// %1 and %2 take the minimum button width and height; the STYLE_ tokens are left for
// ExpandStyleTokens.
const char* const kSeriesToolBoxStyle =
    "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton { "
    "min-width:%1px; min-height: %2px;  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: "
    "1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; color: "
    "#STYLE_TEXTCOLOR+1; } QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; border: 1px solid "
    "#STYLE_MAINCOLOR+3; }";

// The sizes go in first and the tokens are expanded afterwards, so arg() only ever sees the two
// markers of the template.
QString seriesToolBoxStyle(int minWidth, int minHeight)
{
    return ExpandStyleTokens(QString::fromLatin1(kSeriesToolBoxStyle).arg(minWidth).arg(minHeight));
}

// The question boxes of the significance test share one size rule.
QString significanceBoxStyle()
{
    // Buttons are 24 pixels high on screens narrower than 3840 pixels and 30 from there on.
    return seriesToolBoxStyle(250, MP_UI_GetScreenWidth() < 3840 ? 24 : 30);
}

// These texts live in the context "CExposureSeries", unlike the report's, which use
// "HDRMainWindow". A new text has to be marked with the same context, or its translation is not
// found.
QString seriesToolText(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }

// The count of unused images and of all images go into the first two place
// markers that a translation may hold.
QString seriesToolCounts(const QString& text, int unused, int count)
{
    // The German source texts hold no markers and come back unchanged; calling arg() on them would
    // only produce a Qt warning. A translation with "%1 / %2" becomes "3 / 12" for 3 unused of 12.
    if (!text.contains(QLatin1String("%1")))
        return text;
    return text.arg(unused, 0, 10, QLatin1Char(' ')).arg(count, 0, 10, QLatin1Char(' '));
}

std::unique_ptr<MP_Params> seriesToolPlaneParams()
{
    auto params = std::make_unique<MP_Params>();
    // Fields not set below stay zero. Clearing the struct byte by byte requires MP_Params to
    // remain trivially copyable.
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->loopstep = 1;
    MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
    params->previewscalingfactor = 1.0f;
    params->kernel_exponent = 2.0f;
    return params;
}

// The detail plane is computed from the luminance plane, so the order of the two calls is fixed.
// Both targets must hold width * height values and are overwritten on every call.
void seriesToolPlanes(const uint16_t* rgb, uint16_t* luminance, uint16_t* detail, int width, int height)
{
    auto params = seriesToolPlaneParams();
    MP_MT_CalcLuminancePlane(rgb, nullptr, luminance, width, height, params.get());
    MP_MT_CalcDetailPlane(0.25f, 0.0f, 1.0f, 1, MP_UI_GetIdealThreadCount() * MP_UI_GetJobsPerThread(), width,
                          height, luminance, detail, params.get());
}

// The measure of the significance test: mean weight or content.
double seriesToolMeasure(const CExposure* exposure, bool content, bool preview, int width, int height,
                           double* weightMean, double* contentMeasure)
{
    // Weights and pixels come from the same resolution; width and height have to be those of the
    // chosen one, preview or full size.
    const uint16_t* weights = preview ? exposure->m_pWeightMapPreview : exposure->m_pWeightMap;
    const uint16_t* rgb = preview ? exposure->m_pPreviewRGB : exposure->m_pRGB;
    *weightMean = 65535.0;
    *contentMeasure = 65535.0;
    // Only the chosen method is computed. The other output keeps 65535, which is then just a
    // filler in the log line of RemoveUnused.
    if (content)
        return *contentMeasure = MP_MT_CalcExposureSignificance(rgb, weights, width, height);
    return *weightMean = CToolWindowManager::AverageOfPlane(weights, width, height);
}

}  // namespace

// Runs in fixed stages: leave the preview, find the most detailed rectangle in the master, measure
// each image there, restore the preview, classify, then let the user choose what to deactivate.
// Closing the dialog ends the run without a recalculation.
void CToolWindowManager::AnalyseExposureSeries()
{
    CExposureSeries* series = m_window.m_pExposureSeries;
    if (!series || series->GetExposureCount() == 0)
        return;
    SAnalysisThresholds thresholds;
    if (m_window.m_pExposureDock)
        m_window.m_pExposureDock->GetAnalyseExposureValues(&thresholds.fSharpness, &thresholds.fShadow,
                                                           &thresholds.fLight);
    QPushButton* previewButton = m_window.m_pImagePreview ? m_window.m_pImagePreview->GetPreviewModeButton() : nullptr;
    const bool previewWasOn = CApplicationState::Instance()->m_bPreviewMode;
    bool toggled = false;
    // The analysis reads the full-size m_pRGB, so an active preview mode is toggled through its
    // button first. The flag records that a second toggle is still owed.
    if (previewWasOn && previewButton && previewButton->isCheckable()) {
        previewButton->toggle();
        toggled = true;
    }

    const int w = series->m_iWidth, h = series->m_iHeight;
    const size_t pixels = size_t(std::max(0, w)) * size_t(std::max(0, h));
    // A failed allocation gives null instead of an exception, and an empty image allocates
    // nothing; in both cases the whole analysis below is skipped.
    std::unique_ptr<uint16_t[]> luminance(pixels ? new (std::nothrow) uint16_t[pixels] : nullptr);
    std::unique_ptr<uint16_t[]> detail(pixels ? new (std::nothrow) uint16_t[pixels] : nullptr);
    int mode = 0;
    if (luminance && detail) {
        // The rectangle starts as the whole image and stays so when there is no master with pixels
        // or when no tile scores above 0.
        int x0 = 0, x1 = w, y0 = 0, y1 = h;
        if (CExposure* master = series->GetMaster(); master && master->m_pRGB) {
            seriesToolPlanes(master->m_pRGB, luminance.get(), detail.get(), w, h);
            // Half a tile of overlap on each side keeps detail on a tile border from being split.
            // For a width of 4000 the overlap is 250, so column 3 spans 1250 to 2250, while column
            // 0 is clamped to 0 to 750.
            const int mx = (w / 8) / 2, my = (h / 8) / 2;
            double best = 0.0;
            for (int r = 0; r < 8; ++r) {
                for (int c = 0; c < 8; ++c) {
                    const int wy0 = std::clamp(r * h / 8 - my, 0, h), wy1 = std::clamp((r + 1) * h / 8 + my, 0, h);
                    const int wx0 = std::clamp(c * w / 8 - mx, 0, w), wx1 = std::clamp((c + 1) * w / 8 + mx, 0, w);
                    double sum = 0.0;
                    for (int y = wy0; y < wy1; ++y)
                        for (int x = wx0; x < wx1; ++x)
                            sum += double(detail[size_t(y) * w + x]) / 65535.0;
                    // The mean rather than the sum is compared, since the clamped tiles at the
                    // border are smaller than the inner ones.
                    const double score = sum / double(std::max(1, (wx1 - wx0) * (wy1 - wy0)));
                    // Being strict, the comparison keeps the first of several equal tiles.
                    if (score > best) {
                        best = score;
                        x0 = wx0, x1 = wx1, y0 = wy0, y1 = wy1;
                    }
                }
            }
        }
        printf("------------------------------------ \r\n");
        printf("Most detailed rectangle: (%d,%d)-(%d,%d) \r\n", x0, y0, x1, y1);

        std::vector<SExposureAnalysis> records;
        {
            // The progress session has a block of its own, so it is destroyed before the result
            // dialog opens.
            HDRProgressThread session(1, 0);
            ProgressAddCategory(37, 0);
            ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Belichtungsreihe analysieren"));
            const int count = series->GetExposureCount();
            for (int i = 0; i < count; ++i) {
                CExposure* exposure = series->GetExposure(i);
                // Inactive images are measured too, because they serve as neighbours when
                // sharpness is compared. Synthetic images and those without pixels get no record,
                // so a record's place can differ from its series index: with a synthetic image at
                // 0, the first record has index 1.
                if (!exposure->m_bSynthetic && exposure->m_pRGB) {
                    // Reuses the buffers that held the master's planes, which is why the rectangle
                    // has to be settled before this loop.
                    seriesToolPlanes(exposure->m_pRGB, luminance.get(), detail.get(), w, h);
                    SExposureAnalysis record;
                    record.iIndex = i;
                    // All images are measured in the same rectangle, so their values describe the
                    // same part of the scene and can be compared with each other.
                    record.dSharpness = CalcSharpness(exposure->m_pRGB, detail.get(), w, h, x0, x1, y0, y1);
                    record.dLuminance = MP_MT_CalcAverageLuminance(float(w), float(h), exposure->m_pRGB);
                    record.bActive = exposure->m_bActive;
                    record.strFileName = exposure->GetFileName();
                    records.push_back(record);
                    printf("Nr: %03d - S:%8.6f L:%6.6f \r\n", i + 1, record.dSharpness, record.dLuminance);
                }
                ProgressSetValue(37, float(i + 1) / float(count));
            }
        }
        // The preview comes back before the dialog is shown. Clearing the flag stops the block at
        // the end of the method from toggling a second time.
        if (toggled && previewButton) {
            previewButton->toggle();
            toggled = false;
        }
        int luminanceCount = 0, sharpnessCount = 0;
        QString log;
        ClassifyExposureRecords(records, thresholds, &luminanceCount, &sharpnessCount, &log);
        // The log goes through "%s" because it contains file names, in which a percent sign would
        // otherwise be taken as a format.
        printf("%s", log.toLocal8Bit().constData());
        printf("------------------------------------ \r\n");
        printf("luminance_count: %d - sharpness_count: %d \r\n", luminanceCount, sharpnessCount);
        fflush(stdout);

        QMessageBox box;
        box.setIcon(QMessageBox::Information);
        box.setText(QCoreApplication::translate("HDRMainWindow", "Belichtungsreihenanalyse: Window Caption"));
        box.setInformativeText(BuildExposureAnalysisReport(records, luminanceCount, sharpnessCount));
        QPushButton* sharpnessButton = nullptr;
        QPushButton* luminanceButton = nullptr;
        QPushButton* allButton = nullptr;
        // A button is offered only for a kind of finding that exists; the combined one needs both
        // kinds.
        if (sharpnessCount >= 1) {
            sharpnessButton = box.addButton(
                seriesToolText(QT_TRANSLATE_NOOP("CExposureSeries", "Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren")),
                QMessageBox::ActionRole);
            SetGreenButtonStyle(sharpnessButton);
        }
        if (luminanceCount >= 1)
            luminanceButton = box.addButton(
                seriesToolText(QT_TRANSLATE_NOOP("CExposureSeries", "Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren")),
                QMessageBox::ActionRole);
        if (luminanceCount >= 1 && sharpnessCount >= 1)
            allButton = box.addButton(
                seriesToolText(QT_TRANSLATE_NOOP("CExposureSeries", "Belichtungsreihenanalyse: Alle entfernen")),
                QMessageBox::ActionRole);
        // As the only button with RejectRole this is also the escape button, so pressing Escape
        // counts as a click on it.
        QPushButton* closeButton = box.addButton(
            seriesToolText(QT_TRANSLATE_NOOP("CExposureSeries", "Belichtungsreihenanalyse: Schließen")),
            QMessageBox::RejectRole);
        SetRedButtonStyle(closeButton);
        // The fewer buttons there are, the wider each one: 230 pixels when both kinds were found,
        // 310 for one kind, 500 when only the close button is left.
        const int minWidth = luminanceCount >= 1 && sharpnessCount >= 1   ? 230
                             : luminanceCount == 0 && sharpnessCount == 0 ? 500
                                                                          : 310;
        box.setStyleSheet(seriesToolBoxStyle(minWidth, 32));
        box.exec();
        QAbstractButton* clicked = box.clickedButton();
        if (clicked == closeButton)
            return;  // the planes go with their owners; nothing is recalculated
        // The numbers are the modes that DeactivateFlaggedExposures expects.
        mode = clicked == luminanceButton ? 1 : clicked == sharpnessButton ? 2 : clicked == allButton ? 3 : 0;

        if (mode != 0) {
            // The master is the reference if there is one, otherwise the middle of the series,
            // index 4 of 9. It matters only when all analysed images would be switched off, as the
            // nearest one to it then stays on.
            int reference = series->GetExposureCount() / 2;
            for (int i = 0; i < series->GetExposureCount(); ++i) {
                if (series->GetExposure(i)->m_bMaster)
                    reference = i;
            }
            // The list holds the whole series in its order, because the records address it by
            // series index.
            const std::vector<CExposure*> exposures(series->GetExposures().begin(), series->GetExposures().end());
            DeactivateFlaggedExposures(records, exposures, mode, reference);
        }
    }
    // The toggle is still owed here only if the buffers were not available. Nothing was changed in
    // that case, so the preview is restored and the recalculation left out.
    if (toggled && previewButton) {
        previewButton->toggle();
        return;
    }
    m_window.RecalcExposureSeries(true, false);
}

// Works in two passes around a confirmation: the first counts and logs the unused images, the
// second measures again and removes them. Method, resolution and threshold are fixed before the
// first pass so that both reach the same verdict. Cancelling before the second pass leaves the
// series as it was.
void CToolWindowManager::RemoveUnused()
{
    CExposureSeries* series = m_window.m_pExposureSeries;
    if (!series || series->GetExposureCount() == 0)
        return;
    // Read once for the whole run, so the sizes match the planes that seriesToolMeasure picks by
    // this flag.
    const bool preview = CApplicationState::Instance()->m_bPreviewMode;
    const int w = preview ? series->m_iPreviewWidth : series->m_iWidth;
    const int h = preview ? series->m_iPreviewHeight : series->m_iHeight;
    int active = 0;
    // Counts by the same rule as both passes below: active and not synthetic.
    for (const CExposure* exposure : series->GetExposures())
        active += exposure->m_bActive && !exposure->m_bSynthetic ? 1 : 0;
    // Stays as it is while images are removed; computed anew from the shrinking count it would
    // rise and could claim images the user was not told about.
    const float threshold = SignificanceThreshold(active);

    bool content = false;
    {
        QMessageBox box;
        box.setIcon(QMessageBox::Question);
        box.addButton(seriesToolText(QT_TRANSLATE_NOOP("CExposureSeries", "Gewichtsbasiert")), QMessageBox::ActionRole);
        QPushButton* contentButton =
            box.addButton(seriesToolText(QT_TRANSLATE_NOOP("CExposureSeries", "Inhaltsbasiert")), QMessageBox::ActionRole);
        SetGreenButtonStyle(contentButton);
        QPushButton* cancel =
            box.addButton(seriesToolText(QT_TRANSLATE_NOOP("CExposureSeries", "Abbrechen")), QMessageBox::RejectRole);
        SetRedButtonStyle(cancel);
        box.setText(seriesToolText(QT_TRANSLATE_NOOP("CExposureSeries", "Methode auswählen?")));
        box.setInformativeText(seriesToolText(
            QT_TRANSLATE_NOOP("CExposureSeries", "Welche Methode wollen Sie für die Signifikanzprüfung anwenden?")));
        box.setStyleSheet(significanceBoxStyle());
        box.exec();
        if (box.clickedButton() == cancel)
            return;
        // Any choice other than the content button means the weight-based method.
        content = box.clickedButton() == contentButton;
    }

    int unused = 0;
    {
        HDRProgressThread session(1, 0);
        ProgressAddCategory(37, 0);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Signifikanz-Prüfung"));
        const int count = series->GetExposureCount();
        for (int i = 0; i < count; ++i) {
            const CExposure* exposure = series->GetExposure(i);
            if (exposure->m_bActive && !exposure->m_bSynthetic) {
                const double start = MP_GetTimeStamp();
                double weightMean = 0.0, contentMeasure = 0.0;
                const double measure =
                    seriesToolMeasure(exposure, content, preview, w, h, &weightMean, &contentMeasure);
                printf("Nr: %03d - %8.2f | %8.2f - %8.2f/%8.2f - %11.4f ms", i + 1, weightMean, contentMeasure, measure,
                       double(threshold), MP_GetElapsedMs(start));
                // With nine active images the threshold is 218.45, so a mean weight of 200 marks
                // the image as unused while 218.5 keeps it.
                if (measure < threshold) {
                    printf(" (*) %s", exposure->GetFileName().toLocal8Bit().constData());
                    ++unused;
                }
                printf(" \r\n");
            }
            fflush(stdout);
            ProgressSetValue(37, float(i + 1) / float(count));
        }
    }
    const bool largeScreen = MP_UI_GetScreenWidth() >= 3840;
    // Without a finding the method ends here, so the number of unused images is at least 1 from
    // this point on.
    if (unused == 0) {
        HDRMessageBox box(&m_window, QMessageBox::Information,
                          QCoreApplication::translate("HDRMainWindow", "Keine ungenutzten Bilder gefunden"),
                          QCoreApplication::translate("HDRMainWindow",
                                                      "Es konnten keine ungenutzten Bilder gefunden werden."),
                          QString(), QCoreApplication::translate("HDRMainWindow", "Ok"));
        box.setStyleSheet(largeScreen ? "QPushButton{min-width:80px; min-height: 30px}"
                                      : "QPushButton{min-width:50px; min-height: 20px}");
        box.exec();
        return;
    }

    {
        QMessageBox box;
        box.setIcon(QMessageBox::Question);
        QPushButton* remove =
            box.addButton(seriesToolText(QT_TRANSLATE_NOOP("CExposureSeries", "Entfernen")), QMessageBox::ActionRole);
        SetGreenButtonStyle(remove);
        QPushButton* cancel =
            box.addButton(seriesToolText(QT_TRANSLATE_NOOP("CExposureSeries", "Abbrechen")), QMessageBox::RejectRole);
        SetRedButtonStyle(cancel);
        // Singular and plural are separate texts, so each language can word them freely and place
        // the counts where it needs them.
        if (unused == 1) {
            box.setText(seriesToolText(QT_TRANSLATE_NOOP("CExposureSeries", "Ungenutztes Bild entfernen?")));
            box.setInformativeText(seriesToolCounts(
                seriesToolText(QT_TRANSLATE_NOOP("CExposureSeries",
                                             "Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?")),
                unused, series->GetExposureCount()));
        } else {
            box.setText(seriesToolText(QT_TRANSLATE_NOOP("CExposureSeries", "Ungenutzte Bilder entfernen?")));
            box.setInformativeText(seriesToolCounts(
                seriesToolText(QT_TRANSLATE_NOOP("CExposureSeries",
                                             "Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?")),
                unused, series->GetExposureCount()));
        }
        box.setStyleSheet(significanceBoxStyle());
        box.exec();
        // Only an explicit click on the remove button goes on; any other way out of the dialog
        // changes nothing.
        if (box.clickedButton() != remove)
            return;
    }

    QStringList reload;
    {
        HDRProgressThread session(1, 0);
        ProgressAddCategory(38, 0);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Nicht signifikante Bilder entfernen..."));
        int removed = 0;
        // Runs from the end because removing an exposure shifts those behind it; the indices still
        // to be visited stay valid.
        for (int i = series->GetExposureCount() - 1; i >= 0; --i) {
            CExposure* exposure = series->GetExposure(i);
            // Inactive and synthetic images remain in the series but do not enter the reload list.
            if (!exposure->m_bActive || exposure->m_bSynthetic)
                continue;
            double weightMean = 0.0, contentMeasure = 0.0;
            if (seriesToolMeasure(exposure, content, preview, w, h, &weightMean, &contentMeasure) < threshold) {
                series->RemoveExposureNoCalc(exposure, true, true);
                ++removed;
                // The divisor cannot be 0, since the method has already returned when nothing was
                // unused.
                ProgressSetValue(38, float(removed) / float(unused));
            } else {
                reload << exposure->GetFilePath();
            }
        }
    }
    // RemoveExposureNoCalc leaves the recalculation out, so one call covers all removals.
    m_window.RecalcExposureSeries(true, false);

    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    QPushButton* again =
        box.addButton(seriesToolText(QT_TRANSLATE_NOOP("CExposureSeries", "Neu Laden")), QMessageBox::ActionRole);
    // RejectRole makes Escape mean keeping the series as it stands in memory.
    QPushButton* keep =
        box.addButton(seriesToolText(QT_TRANSLATE_NOOP("CExposureSeries", "Nicht neu laden")), QMessageBox::RejectRole);
    SetGreenButtonStyle(keep);
    box.setText(seriesToolText(QT_TRANSLATE_NOOP("CExposureSeries", "Reduzierte Bildasequenz laden?")));
    box.setInformativeText(
        seriesToolText(QT_TRANSLATE_NOOP("CExposureSeries", "Wollen Sie die reduzierte Bildsequenz erneut einladen?")));
    box.setStyleSheet(significanceBoxStyle());
    box.exec();
    if (box.clickedButton() == again) {
        // The save query is switched off just for this reload and then set back to the previous
        // value; without the last call it would stay off.
        const int saveQuery = MP_UI_GetSaveQuery();
        MP_UI_SetSaveQuery(0);
        m_window.loadExposureLatitude(reload, true);
        MP_UI_SetSaveQuery(saveQuery);
    }
}

void CToolWindowManager::InvertOrder()
{
    CExposureSeries* series = m_window.m_pExposureSeries;
    if (!series)
        return;
    const int count = series->GetExposureCount();
    // Swapping stops at the middle, as going through the full count would undo every swap. With
    // five images, 0 and 4 and then 1 and 3 change places, and 2 stays.
    for (int i = 0; i < count / 2; ++i)
        series->SwapExposures(i, count - 1 - i);
    refreshAfterSeriesOrder();
}

void CToolWindowManager::SkipImages(int n)
{
    CExposureSeries* series = m_window.m_pExposureSeries;
    if (!series)
        return;
    // A value of 0 or less is treated as 1, which activates all images and avoids a modulo by
    // zero.
    const int every = std::max(1, n);
    // Replaces the previous activation altogether: with n = 3 the images 0, 3, 6 and so on are on
    // and the rest off. The first image is on for any n.
    for (int i = 0; i < series->GetExposureCount(); ++i)
        series->GetExposure(i)->m_bActive = i % every == 0;
    refreshAfterSeriesOrder();
}

void CToolWindowManager::ResetAnalyseExposureSeries()
{
    CExposureSeries* series = m_window.m_pExposureSeries;
    if (!series)
        return;
    // Switches on every exposure, including those deactivated by other means than the analysis.
    // There are no findings to clear, as the records live only while AnalyseExposureSeries runs.
    for (CExposure* exposure : series->GetExposures())
        exposure->m_bActive = true;
    refreshAfterSeriesOrder();
}

// Common last step of InvertOrder, SkipImages and ResetAnalyseExposureSeries. Unlike the analysis
// and the removal, it does not call RecalcExposureSeries itself.
void CToolWindowManager::refreshAfterSeriesOrder()
{
    m_window.geometryClicked();
    m_window.updateExposureDisplay(false, true, false);
    m_window.SwitchDockMode(1);
}

void CToolWindowManager::UpdateDeGhosting(bool bRecalc)
{
    CExposureSeries* series = m_window.m_pExposureSeries;
    if (!series)
        return;
    {
        // The block closes the progress session before the operator update below starts.
        HDRProgressThread session(1, 0);
        // The old maps are cleared first, so that the new ones are determined without them.
        series->ClearDeGhostMaps();
        series->AutoDeGhost(GetRawImportSettings().fDeGhostSharpness);
    }
    // With bRecalc false only the maps change, and the caller has to trigger the update of the
    // result itself.
    if (bRecalc)
        m_window.operatorUpdatedForced();
}

void CToolWindowManager::ClearDeGhosting(bool bRecalc)
{
    CExposureSeries* series = m_window.m_pExposureSeries;
    if (!series)
        return;
    // Drops the maps without determining new ones, which is the difference from UpdateDeGhosting.
    series->ClearDeGhostMaps();
    if (bRecalc)
        m_window.operatorUpdatedForced();
}

void CToolWindowManager::UpdateDeGhostBlend()
{
    // Leaves the deghosting maps untouched and only updates the result, so a changed blend does
    // not cost a new ghost detection.
    if (m_window.m_pExposureSeries)
        m_window.operatorUpdatedForced();
}
