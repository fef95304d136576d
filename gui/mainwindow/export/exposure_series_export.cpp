// Exposure series from the result image: a bracket of 3 to 11 images made by
// re-exposure or a gamma curve, or the loaded exposures exported as TIFF
// layers with their weights as alpha; both end in the external editor.

#include "gui/mainwindow/export/export_manager.h"

#include "gui/mainwindow/main_window.h"

#include "app/application_state.h"
#include "app/statistic.h"
#include "engine/compute/opencl_manager.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/progress/progress_functions.h"
#include "engine/progress/progress_thread.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "gui/mainwindow/display/current_image.h"
#include "gui/mainwindow/export/exposure_series_files.h"
#include "gui/mainwindow/export/result_writers.h"
#include "gui/mainwindow/loading/last_dialog_path.h"
#include "gui/mainwindow/themed_question_box.h"
#include "gui/options/options_window.h"
#include "gui/preview/image_preview.h"
#include "gui/widgets/file_names.h"
#include "gui/widgets/message_box.h"
#include "model/exposure_series.h"
#include "model/image_file_access.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

constexpr int kSeriesCreateCategory = 18;
// Same number as kCategory in result_writers.cpp. The writers report on that number, so the two
// constants must change together.
constexpr int kSeriesWriteCategory = 4;

// The context string must match the one in the QT_TRANSLATE_NOOP marks, because Qt looks a
// translation up by context and source text together.
QString seriesText(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }

void seriesPrint(const QString& line)
{
    // fputs adds no line end, so callers put their own into the text. The temporary byte array
    // lives until the end of this statement, which keeps the pointer valid for the call.
    std::fputs(line.toLocal8Bit().constData(), stdout);
    // Flushed at once, so a line is not held back in the stdio buffer while the next image is
    // computed.
    std::fflush(stdout);
}

// One of the three choice boxes: the index of the chosen button, -1 for
// "Abbrechen" or a closed box.
int askSeriesChoice(QWidget* window, const QStringList& choices, const char* informative, int buttonWidth,
                    int leftOfCentre)
{
    QStringList buttons = choices;
    // The cancel button goes last, so its index equals choices.size() and the indexes before it
    // match the caller's list.
    buttons << seriesText(QT_TRANSLATE_NOOP("CExposureSeries", "Abbrechen"));
    CThemedQuestionBox box(QMessageBox::Question,
                           seriesText(QT_TRANSLATE_NOOP("CExposureSeries", "Belichtungsreihe erzeugen")),
                           seriesText(informative), buttons, buttonWidth, -1, int(choices.size()), int(choices.size()));
    // The box is placed relative to the window centre. For the count question, six buttons of 120
    // make 720, and the caller passes half of that, 360, as the shift to the left.
    box.Box().move(window->mapToGlobal(QPoint(window->width() / 2 - leftOfCentre, window->height() / 2 - 50)));
    const int answer = box.Ask();
    // Folds every answer outside the choices into -1. With five choices the cancel button answers
    // 5, which is not below 5, so callers need just one test for a negative value.
    return answer >= 0 && answer < choices.size() ? answer : -1;
}

void showSeriesWarning(QWidget* parent, const QString& text)
{
    // The text must arrive already translated; only the title and the button are translated here.
    // exec() blocks until the box is closed.
    HDRMessageBox box(parent, QMessageBox::Warning, QCoreApplication::translate("HDRMainWindow", "Warnung"), text,
                      QString(), QCoreApplication::translate("HDRMainWindow", "Ok"));
    box.setStyleSheet(GUI::BoxButtonStyleSheet(GUI::EBoxKind::eONE_BUTTON));
    box.exec();
}

// A name of one of these endings, or a warning and "".
QString seriesTargetOrRefuse(QWidget* parent, const QString& path, const QStringList& endings)
{
    // An empty path passes without a warning because it means the dialog was cancelled. suffix()
    // takes what follows the last dot, and lower case lets "A.TIFF" through; a name without a
    // suffix is refused.
    if (path.isEmpty() || endings.contains(QFileInfo(path).suffix().toLower()))
        return path;
    // Both values go into one arg() call, so a "%2" inside the file name is not taken for the
    // second placeholder. The endings {"tif", "tiff"} read ".tif, .tiff" in the text.
    showSeriesWarning(parent, QCoreApplication::translate("HDRMainWindow",
                                                          "Die Datei \"%1\" kann so nicht geschrieben werden. Eine "
                                                          "Belichtungsreihe wird in diesen Formaten gespeichert: %2")
                                  .arg(QDir::toNativeSeparators(path), "." + endings.join(", .")));
    return {};
}

// Remembers the preview's view and leaves the preview mode while a series is
// made at full size; the destructor brings both back.
class SeriesFullSizeBracket
{
public:
    // Works with a null preview too: the constructor and destructor then do nothing, so callers
    // can pass the window's pointer unchecked.
    explicit SeriesFullSizeBracket(HDRImagePreview* preview) : m_pPreview(preview)
    {
        if (!m_pPreview)
            return;
        // Saved before the toggle, so the stored view is the one from before the mode switch.
        m_pPreview->SaveViewState();
        QPushButton* button = m_pPreview->GetPreviewModeButton();
        // The button is toggled only when the preview mode is on and the scaling factor is below
        // 1. m_bToggled records that it happened, so the destructor does not switch on a mode this
        // object never switched off.
        if (button && CApplicationState::Instance()->m_bPreviewMode && MP_UI_GetScalingFactor() < 1.0f) {
            button->toggle();
            m_bToggled = true;
        }
    }
    // Undoes the constructor in reverse: first the mode, then the view, so the restored view is
    // not disturbed by the toggle. Both callers declare the bracket before the progress thread, so
    // the progress object is destroyed first.
    ~SeriesFullSizeBracket()
    {
        if (!m_pPreview)
            return;
        // The button needs no null test here, because m_bToggled becomes true only after the
        // constructor found one.
        if (m_bToggled)
            m_pPreview->GetPreviewModeButton()->toggle();
        m_pPreview->RestoreViewState();
    }
    // A copy would toggle the button and restore the view a second time when it is destroyed.
    SeriesFullSizeBracket(const SeriesFullSizeBracket&) = delete;
    SeriesFullSizeBracket& operator=(const SeriesFullSizeBracket&) = delete;

private:
    // Not owned; the preview must outlive this object.
    HDRImagePreview* m_pPreview;
    bool m_bToggled = false;
};

// A layer that was not written, on the writer's category at error level.
void reportExposureLayer(EExposureLayerWrite result, const QString& path)
{
    // eNoMemory also stands for missing pixels or a size below 1, as WriteExposureLayer returns it
    // for those too. eWritten and eOtherEnding produce no message here.
    if (result == EExposureLayerWrite::eNoMemory)
        ProgressSendMessage(
            kSeriesWriteCategory,
            QCoreApplication::translate("HDRMainWindow", "Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2);
    if (result == EExposureLayerWrite::eNotWritten)
        ProgressSendMessage(kSeriesWriteCategory,
                            QCoreApplication::translate("HDRMainWindow", "Dateifehler:") + " " + path + " " +
                                QCoreApplication::translate("HDRMainWindow", "konnte nicht erstellt werden"),
                            2);
}

// Image i of the chosen method into the work buffer; false when the engine
// could not compute it.
bool computeSeriesImage(bool gamma, int i, int count, const SExposureSeriesRange& range, const uint16_t* source,
                        uint16_t* work, int width, int height, int fullWidth, int fullHeight,
                        std::vector<uint16_t>& table)
{
    // t runs from 0 for the first image to 1 for the last; five images give 0, 0.25, 0.5, 0.75 and
    // 1.
    const float t = ExposureSeriesPosition(i, count);
    // Three channel values per pixel. The casts come before the products so that a large image
    // cannot overflow int.
    const size_t values = size_t(width) * size_t(height) * 3;
    if (gamma) {
        const float g = ExposureSeriesGamma(t, range);
        seriesPrint(QString::asprintf("Creating Gamma: %f \r\n", g));
        // The table must already hold 65,536 entries. It is refilled for each image, since each
        // has its own gamma.
        FillExposureGammaTable(table.data(), g);
        // A 16-bit value cannot exceed the last table index, so the lookup needs no range check.
        // The source stays unchanged, so each image starts from the result and not from the
        // previous step.
        for (size_t v = 0; v < values; ++v)
            work[v] = table[source[v]];
        return true;
    }
    // For a span of 2 and t = 0.25 the value is -2 + 4 * 0.25 = -1 EV, which gives the parameter
    // 0.5 - 1 / 20 = 0.45.
    const float ev = ExposureSeriesEv(t, range);
    const float parameter = ExposureSeriesParameter(ev);
    seriesPrint(QString::asprintf("Creating EV: %f -> param: %f \r\n", ev, parameter));
    MP_Params params;
    // Fields not set below reach the kernel as zero instead of stack garbage.
    std::memset(&params, 0, sizeof(params));
    params.previewscalingfactor = MP_CalcPreviewScalingFactor(fullWidth, fullHeight, width, height);
    MP_UI_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
    params.kernel_exponent = MP_UI_GetKernelExponent();
    params.loopstep = MP_UI_GetLoopstep();
    // Of the p entries, this is the one that depends on the image index; the others are the same
    // for the whole series.
    params.p[0][0] = parameter;
    params.p[1][0] = 0.5f;
    params.p[2][0] = 0.0f;
    params.p[2][1] = 100.0f;
    // The cast only drops const for the call. A negative return value counts as failure, which the
    // caller turns into the end of the series.
    return OpenCLManager::getInstance()->executeKernel("MP_calcPixelExposureValue", width, height,
                                                       const_cast<uint16_t*>(source), work, 6, 6, &params, -1, 0.0f,
                                                       0.0f, true, true) >= 0;
}

}  // namespace

// The series file name from the dialog (only for an empty path), checked
// against the endings the series can be written in. The dialog asks about the
// `count` numbered files the series writes.
static QString askSeriesFileName(HDRMainWindow* window, QString path, const QString& filters,
                                 const QStringList& endings, int count)
{
    // A path given by the caller skips the dialog and goes straight to the check of its ending.
    if (path.isEmpty()) {
        const QString resultsFolder = window->m_pOptionsWindow ? window->m_pOptionsWindow->GetPathResults() : QString();
        // A results folder set in the options wins over the folder of the last dialog.
        const QString folder = DialogStartFolder(
            resultsFolder.isEmpty() ? HDRMainWindow::GetLastDialogPath("lastDialogPath") : resultsFolder,
            QStandardPaths::PicturesLocation);
        QString name = window->m_pExposureSeries ? window->m_pExposureSeries->GetDefaultFileName(30, false) : QString();
        if (name.isEmpty())
            name = HDRMainWindow::tr("MyImage");
        // The paths of the loaded exposures go into the name rule, so the dialog knows the source
        // files. Null entries in the series are skipped.
        QStringList sources;
        if (window->m_pExposureSeries)
            for (const CExposure* exposure : window->m_pExposureSeries->GetExposures())
                if (exposure)
                    sources << exposure->GetFilePath();
        QString filter = "TIFF 16-Bit (*.tiff)";
        GUI::SSaveNameRule rule = ResultSaveNameRule(sources);
        // Replaces the single-file answer of ResultSaveNameRule. For "a.tif" and a count of 3 the
        // list is a_01.tif, a_02.tif and a_03.tif, built by the same function that names the files
        // when they are written. Both must stay in step, or the dialog would ask about the wrong
        // files.
        rule.writtenFiles = [count](const QString& settled) {
            QStringList files;
            for (int i = 0; i < count; ++i)
                files << ExposureSeriesFileName(settled, i);
            return files;
        };
        path = GUI::GetSaveFileNameForFilters(window, HDRMainWindow::tr("Belichtungsreihe exportieren"),
                                              folder + "/" + name, filters, &filter, rule, {});
        // The chosen path is remembered only when no results folder is set, since only then does
        // the next dialog start from it.
        if (!path.isEmpty() && resultsFolder.isEmpty())
            HDRMainWindow::SetLastDialogPath(path, "lastDialogPath", true);
    }
    // A cancelled dialog leaves the path empty, which passes through here without a warning and
    // tells the caller to stop.
    return seriesTargetOrRefuse(window, path, endings);
}

// Starts the external editor with the written files; asks for an editor
// when none is set.
static void openSeriesInEditor(HDRMainWindow* window, const QStringList& files)
{
    HDROptionsWindow* options = window->m_pOptionsWindow;
    if (!options)
        return;
    // With no editor set, the user picks one, the options are applied and the setting is read
    // again. If it is still empty, the series stays on disk and nothing is started.
    QString editor = options->GetExternalEditor();
    if (editor.isEmpty()) {
        options->selectExternalClicked();
        options->applyClicked();
        editor = options->GetExternalEditor();
        if (editor.isEmpty())
            return;
    }
    // Counted once an editor is known, not when the files were written.
    if (window->m_pHDRStatistic)
        window->m_pHDRStatistic->Add("m_iExposureSeriesExported", 1);
    window->StartExternalProgram(QDir::toNativeSeparators(editor), files);
}

// Asks for count, range, method and name before anything is changed, so a cancel at any of them
// leaves no trace. It then writes the images one by one and offers to open them. The count has to
// be known before the name, because the file dialog asks about the numbered files.
void CExportManager::createExposureSeries(QString FilePath)
{
    // The answer is used as an index into kExposureSeriesCounts, so the buttons must keep the
    // order of that table: "Sieben" is button 2, and entry 2 is 7.
    const int countChoice = askSeriesChoice(
        &m_window,
        {seriesText(QT_TRANSLATE_NOOP("CExposureSeries", "Drei")),
         seriesText(QT_TRANSLATE_NOOP("CExposureSeries", "Fünf")),
         seriesText(QT_TRANSLATE_NOOP("CExposureSeries", "Sieben")),
         seriesText(QT_TRANSLATE_NOOP("CExposureSeries", "Neun")),
         seriesText(QT_TRANSLATE_NOOP("CExposureSeries", "Elf"))},
        QT_TRANSLATE_NOOP("CExposureSeries", "Wie viele Belichtungen soll die Belichtungsreihe beinhalten?"), 120, 360);
    if (countChoice < 0)
        return;
    QStringList rangeTexts;
    // The button texts come from the range table itself, so the button index is also the table
    // index.
    for (const SExposureSeriesRange& range : kExposureSeriesRanges)
        rangeTexts << seriesText(range.text);
    const int rangeChoice = askSeriesChoice(
        &m_window, rangeTexts,
        QT_TRANSLATE_NOOP("CExposureSeries", "Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?"),
        160, 425);
    if (rangeChoice < 0)
        return;
    const int methodChoice =
        askSeriesChoice(&m_window,
                        {seriesText(QT_TRANSLATE_NOOP("CExposureSeries", "Belichtung (EV)")),
                         seriesText(QT_TRANSLATE_NOOP("CExposureSeries", "Gamma Korrektur"))},
                        QT_TRANSLATE_NOOP("CExposureSeries", "Welches Verfahren soll verwendet werden?"), 160, 255);
    if (methodChoice < 0)
        return;
    // JPEG is allowed here because these images carry no alpha, unlike the layers of
    // exportExposureSeries.
    FilePath = askSeriesFileName(&m_window, FilePath, "Jpeg 8-Bit (*.jpg);;TIF 8-Bit (*.tif);;TIFF 16-Bit (*.tiff)",
                                 {"jpg", "tif", "tiff"}, kExposureSeriesCounts[countChoice]);
    if (FilePath.isEmpty())
        return;

    const int count = kExposureSeriesCounts[countChoice];
    const SExposureSeriesRange& range = kExposureSeriesRanges[rangeChoice];
    // Button 1 is the gamma curve; button 0 is the exposure kernel.
    const bool gamma = methodChoice == 1;
    QStringList written;
    bool outOfMemory = false;
    {
        // The block ends the progress display and brings the preview back before a message box
        // opens below.
        const SeriesFullSizeBracket bracket(m_window.m_pImagePreview);
        HDRProgressThread progress(1, 0);
        ProgressAddCategory(kSeriesCreateCategory, 0);
        // The writer reports each file on its own category; its failures
        // must reach the user as well.
        ProgressAddCategory(kSeriesWriteCategory, 1);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Belichtungsreihe erzeugen"));
        ProgressSendMessageValue(kSeriesCreateCategory, tr("Belichtungsreihe wird erzeugt."), 0, 0.0f);

        int width = 0;
        int height = 0;
        // Fetched only after the bracket has had its chance to leave the preview mode, so that
        // pixels and size match the state the series is made in.
        const uint16_t* source = ::GetCurrentImage(&width, &height);
        // The full size falls back to the image's own size when no series is loaded or its size is
        // not set; the kernel's scaling factor is then computed from two equal sizes.
        const int fullWidth = m_window.m_pExposureSeries && m_window.m_pExposureSeries->m_iWidth > 0
                                  ? m_window.m_pExposureSeries->m_iWidth
                                  : width;
        const int fullHeight = m_window.m_pExposureSeries && m_window.m_pExposureSeries->m_iHeight > 0
                                   ? m_window.m_pExposureSeries->m_iHeight
                                   : height;
        // Negative sizes become 0 before the cast; as size_t, -1 would turn into a huge number.
        const size_t values = size_t(std::max(width, 0)) * size_t(std::max(height, 0)) * 3;
        std::unique_ptr<uint16_t[]> work;
        std::vector<uint16_t> table;
        // The memory check and the non-throwing new both end in a null buffer on failure, so one
        // test below covers them.
        if (source && values > 0 && MP_AllocationAllowed(values * sizeof(uint16_t))) {
            work.reset(new (std::nothrow) uint16_t[values]);
            // One entry for each 16-bit value; the exposure method leaves the table empty because
            // it never reads it.
            if (work && gamma)
                table.resize(65536);
        }
        // Also true when there is no current image or its size is zero, so these cases end in the
        // same warning.
        outOfMemory = !work;
        // One work buffer serves the whole series; each image overwrites the one before it once
        // that has been handed to the writer.
        for (int i = 0; i < count && !outOfMemory; ++i) {
            const QString name = ExposureSeriesFileName(FilePath, i);
            if (!computeSeriesImage(gamma, i, count, range, source, work.get(), width, height, fullWidth, fullHeight,
                                    table)) {
                // A kernel failure takes the same path as missing memory. The images already
                // written stay on disk and in the list.
                outOfMemory = true;
                break;
            }
            const bool saved = SaveImageChecked(name, work.get(), 100, false, nullptr, width, height, nullptr);
            seriesPrint("Exportiere " + name + "\n");
            ProgressSetValue(kSeriesCreateCategory, float(i + 1) / float(count));
            // A file that could not be saved does not stop the series; it is just left out of the
            // list for the editor.
            if (saved)
                written << QDir::toNativeSeparators(name);
        }
        // Frees the buffer before the bracket switches the preview back on.
        work.reset();
        ProgressSetValue(kSeriesCreateCategory, 1.0f);
    }
    if (outOfMemory) {
        showSeriesWarning(&m_window, tr("Nicht genug Arbeitsspeicher vorhanden."));
        // With at least one file written, the warning is followed by the question whether to open
        // the series, for the images that exist.
        if (written.isEmpty())
            return;
    }

    HDRMessageBox box(&m_window, QMessageBox::Question, tr("Automatisch öffnen"),
                      tr("Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?"), tr("Ja"),
                      tr("Nein"));
    box.setStyleSheet(GUI::BoxButtonStyleSheet(GUI::EBoxKind::eTWO_BUTTONS));
    box.exec();
    if (box.isYes())
        openSeriesInEditor(&m_window, written);
}

void CExportManager::exportExposureSeries(QString FilePath)
{
    if (m_window.RefuseInFilterPluginMode(eFPI_SEND_ONLY_TO_PLUGIN))
        return;
    // Only TIFF is offered, because WriteExposureLayer writes these two endings and the weight
    // needs an alpha channel. The file count is the number of loaded exposures, or 0 without a
    // series.
    FilePath = askSeriesFileName(&m_window, FilePath, "TIF 8-Bit (*.tif);;TIFF 16-Bit (*.tiff)", {"tif", "tiff"},
                                 m_window.m_pExposureSeries ? int(m_window.m_pExposureSeries->GetExposures().size())
                                                            : 0);
    if (FilePath.isEmpty())
        return;

    QStringList written;
    {
        const SeriesFullSizeBracket bracket(m_window.m_pImagePreview);
        HDRProgressThread progress(1, 0);
        ProgressAddCategory(kSeriesWriteCategory, 0);
        ProgressSendMessage(kSeriesWriteCategory, tr("Belichtungsreihe wird exportiert."), 0);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Belichtungsreihe exportieren"));
        ProgressSetValue(kSeriesWriteCategory, 0.0f);
        // Without a series the list is empty, so the loop does not run and neither its division by
        // the size nor its use of m_pExposureSeries is reached.
        const QVector<CExposure*> exposures =
            m_window.m_pExposureSeries ? m_window.m_pExposureSeries->GetExposures() : QVector<CExposure*>();
        // Selects the full-size buffers for a factor below 1 and the preview buffers otherwise. It
        // is evaluated once, so all layers come from the same set.
        const bool full = MP_UI_GetScalingFactor() < 1.0f;
        for (int i = 0; i < exposures.size(); ++i) {
            const CExposure* exposure = exposures[i];
            const QString name = ExposureSeriesFileName(FilePath, i);
            // A null exposure keeps this value: it is neither reported nor listed, but it still
            // uses up its number, so file numbers stay equal to positions in the series.
            EExposureLayerWrite result = EExposureLayerWrite::eNoMemory;
            if (exposure) {
                // Pixels, both weight maps and the size must come from the same set; a full size
                // with preview buffers would read past their end. The index i is the layer number,
                // so the first exposure gets an opaque alpha.
                result = WriteExposureLayer(
                    name, full ? exposure->m_pRGB : exposure->m_pPreviewRGB,
                    full ? exposure->m_pWeightMap : exposure->m_pWeightMapPreview,
                    full ? exposure->m_pPaintedWeightMap : exposure->m_pPaintedWeightMapPreview,
                    full ? m_window.m_pExposureSeries->m_iWidth : m_window.m_pExposureSeries->m_iPreviewWidth,
                    full ? m_window.m_pExposureSeries->m_iHeight : m_window.m_pExposureSeries->m_iPreviewHeight, i);
                reportExposureLayer(result, name);
            }
            seriesPrint("Exportiere " + name + "\n");
            ProgressSetValue(kSeriesWriteCategory, float(i + 1) / float(exposures.size()));
            if (result == EExposureLayerWrite::eWritten)
                written << QDir::toNativeSeparators(name);
        }
        ProgressSetValue(kSeriesWriteCategory, 1.0f);
    }
    // Runs after the block, when the progress display is gone and the preview is restored. Unlike
    // createExposureSeries, it does not ask first.
    openSeriesInEditor(&m_window, written);
}

void CExportManager::SaveExposureLayer(const QString& path, const uint16_t* rgb, const uint16_t* weight,
                                      const int16_t* ghost, int width, int height, int layer)
{
    // The result ends in a progress message and is not returned, so a caller cannot tell from this
    // call whether the file exists.
    reportExposureLayer(WriteExposureLayer(path, rgb, weight, ghost, width, height, layer), path);
}

// The leading :: selects the free function of the same name; without it the method would call
// itself endlessly.
void CExportManager::SaveJpegImage(const QString& path, const uint16_t* rgb, int quality, int width, int height)
{
    ::SaveJpegImage(path, rgb, quality, width, height);
}
