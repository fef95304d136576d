// Image stacking: frames of one kind (bias, dark, flat or light) are averaged
// into a master frame, which is saved in formats of the user's choice and
// offered for loading. Everything runs in the GUI thread; the questions come
// first, then the engine settings of the run are changed, and they are put
// back at its end.

#include "gui/mainwindow/toolwindows/tool_window_manager.h"

#include "gui/mainwindow/main_window.h"

#include "engine/alignment/align_settings.h"
#include "engine/helper/private_folder.h"
#include "engine/helper/settings_file.h"
#include "engine/pixel_math.h"
#include "engine/progress/progress_functions.h"
#include "engine/progress/progress_thread.h"
#include "engine/settings.h"
#include "gui/mainwindow/export/result_writers.h"
#include "gui/mainwindow/toolwindows/stacking_pipeline.h"
#include "gui/mainwindow/toolwindows/stacking_settings.h"
#include "gui/mainwindow/toolwindows/stacking_sharpness.h"
#include "gui/mainwindow/themed_question_box.h"
#include "gui/options/options_window.h"
#include "gui/widgets/file_names.h"
#include "gui/widgets/message_box.h"
#include "model/raw_import_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>
#include <new>

namespace {

// Progress category of the save step; the title and category set up for the write belong to a
// progress session that lives only as long as that write.
constexpr int kStackingSaveCategory = 4;

class StackingText
{
    // The name given here is the translation context. The German texts of this file's boxes are
    // looked up under it, so a different name would leave them without their translations.
    Q_DECLARE_TR_FUNCTIONS(CExposureSeries)
};

// The yes/no boxes of the run: buttons larger on a 4K screen, yes default.
bool AskStackingYesNo(QWidget* parent, const QString& title, const QString& text)
{
    HDRMessageBox box(parent, QMessageBox::Question, title, text, HDRMainWindow::tr("Ja"), HDRMainWindow::tr("Nein"));
    box.setStyleSheet(MP_UI_GetScreenWidth() >= 3840 ? "QPushButton{min-width:110px; min-height: 30px}"
                                                     : "QPushButton{min-width:80px; min-height: 20px}");
    box.setYesDefault();
    box.exec();
    return box.isYes();
}

// The kind question: 1 bias ... 4 light, -1 cancelled, 0 any other answer.
int AskStackingKind()
{
    CThemedQuestionBox kind(QMessageBox::Question, StackingText::tr("Bildsequenz stapeln"),
                            StackingText::tr("Welche Art von Bildern wollen Sie stapeln?"),
                            {StackingText::tr("Biasframes"), StackingText::tr("Darkframes"),
                             StackingText::tr("Flatframes"), StackingText::tr("Lightframes"),
                             StackingText::tr("Abbrechen")},
                            120, -1, 4, 4);
    // The first three answers share one width; the fourth and the cancel button are set separately
    // below, each wider at 150 px.
    for (int i = 0; i < 3; ++i)
        kind.Button(i)->setStyleSheet("QPushButton { min-width:120px; }");
    kind.Button(3)->setStyleSheet("QPushButton { min-width:150px; }");
    // The cancel button's own style sheet is kept and extended, whereas the other buttons have
    // theirs replaced.
    kind.Button(4)->setStyleSheet(kind.Button(4)->styleSheet() + " QPushButton { min-width:150px; }");
    const int answer = kind.Ask();
    if (answer == 4)
        return -1;
    // Buttons count from 0 and kinds from 1, so answer 0 (Biasframes) becomes 1 and answer 3
    // (Lightframes) becomes 4. A negative answer, where no button was chosen, becomes 0, which
    // opens no file dialog later and so ends the run.
    return answer >= 0 ? answer + 1 : 0;
}

}  // namespace

// Entry point of the tool. It first makes sure that new image data may be taken in and that an
// open project is reset, then lets StackImages do the whole run, and finally offers the saved file
// for loading. The path string is the only thing handed from one step to the next.
void CToolWindowManager::loadAndStackImages()
{
    if (m_window.IsFilterPluginMode()) {
        m_window.ShowFilterPluginModeInfo(&m_window, eFPI_NEW_IMAGE_DATA);
        return;
    }
    // With a series already open, the reset has to succeed before any stacking question is asked;
    // when it reports false the project stays and nothing is stacked.
    if (m_window.m_pExposureSeries && !m_window.resetProjectWithCompareLocked())
        return;
    // The alignment bitmap size is saved here rather than inside StackImages, because that method
    // has several early returns; restoring it in the caller covers them all.
    const int mtbSize = MP_UI_GetAlignMTBSize();
    QString resultPath;
    StackImages(resultPath);
    MP_UI_SetAlignMTBSize(mtbSize);
    // An empty path means that the run was cancelled, found no usable frames or wrote no file, so
    // there is nothing to offer.
    if (!resultPath.isEmpty() &&
        AskStackingYesNo(&m_window, tr("Gestapeltes Bild einladen"),
                         tr("Wollen Sie das gestapelte Ergebnisbild einladen?")))
        m_window.loadImage(resultPath, true);
}

// Runs the questions, the pipeline and the save loop in that order. resultPath is emptied first
// and filled only by the last line, so each early return hands back an empty path. Those returns
// all lie before the first engine setting is changed, which is why none of them has to restore
// anything; a new return further down would have to.
void CToolWindowManager::StackImages(QString& resultPath)
{
    resultPath.clear();
    // The work folder stands in the user's private folder: at a fixed name in
    // the shared temp folder it would be anyone's to make first.
    QString workFolder =
        Helper::PrivateUserFolder(QStringLiteral("KaltrinStacking"), nullptr, Helper::EPrivateFiles::eLarge);
    workFolder = (workFolder.isEmpty() ? QDir::tempPath() : workFolder) + "/";

    const QString optionsPath = HDRMainWindow::GetUserFolder() + "laststackingoptions.ini";
    // The options are read into a copy before the file may be cleared below, so the stored values
    // remain at hand for the rest of the run.
    const SStackingStoredOptions stored = ReadStackingOptions(optionsPath);
    bool useLast = false;
    if (stored.keysPresent > 0) {
        CThemedQuestionBox last(QMessageBox::Question, StackingText::tr("Letzte Einstellungen verwenden"),
                                StackingText::tr("Möchten Sie die letzten Einstellungen des Stacking-Moduls erneut verwenden?"),
                                {StackingText::tr("Letzte Einstellungen"), StackingText::tr("Neue Einstellungen"),
                                 StackingText::tr("Abbrechen")},
                                220, 0, 2, 2);
        const int answer = last.Ask();
        if (answer == 2)
            return;
        useLast = answer == 0;
    }
    // Reached both when nothing was stored and when new settings were asked for; the answers of
    // this run then go into an emptied file.
    if (!useLast)
        ClearStackingOptions(optionsPath);

    int mode = stored.mode;
    // The stored kind is used only when the user chose the last settings and the kind is not
    // negative; otherwise the question is asked.
    if (mode < 0 || !useLast) {
        mode = AskStackingKind();
        if (mode < 0)
            return;
    }
    WriteStackingOption(optionsPath, "darkflatlightmode", mode);

    // Files.
    QString start = HDRMainWindow::GetLastDialogPath("lastDialogPath");
    // Start folder by priority: the options window's folder for single images, then the last one
    // used in a dialog, then the system's pictures folder.
    if (m_window.m_pOptionsWindow && !m_window.m_pOptionsWindow->GetPathSingle().isEmpty())
        start = m_window.m_pOptionsWindow->GetPathSingle();
    if (start.isEmpty())
        start = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Indexed by mode - 1. Modes 4 and 5 are both light frames and share a title. QT_TR_NOOP only
    // marks the texts for translation; the lookup happens in tr() below.
    static const char* const kTitles[] = {QT_TR_NOOP("BIASframes auswählen"), QT_TR_NOOP("DARKframes auswählen"),
                                          QT_TR_NOOP("FLATframes auswählen"), QT_TR_NOOP("LIGHTframes auswählen"),
                                          QT_TR_NOOP("LIGHTframes auswählen")};
    QStringList frames;
    // This range check guards the index into kTitles. Any other mode leaves the list empty, and
    // the run ends at the empty check further down.
    if (mode >= 1 && mode <= 5) {
        const QString caption = tr(kTitles[mode - 1]);
        QString selected;
        const QString& filter = m_window.m_strImageFileFilter;
        frames = m_window.m_openFilesDialog ? m_window.m_openFilesDialog(caption, start, filter, &selected, true)
                                            : QFileDialog::getOpenFileNames(&m_window, caption, start, filter);
    }
    // The folder is remembered only when the options window names no folder for series. It is
    // taken from the list as selected, before cleaning can empty it.
    if (!frames.isEmpty() && (!m_window.m_pOptionsWindow || m_window.m_pOptionsWindow->GetPathSeries().isEmpty()))
        HDRMainWindow::SetLastDialogPath(frames.first(), "lastDialogPath", true);
    CleanStackingFileList(frames);
    if (frames.isEmpty())
        return;

    const bool light = mode == 4 || mode == 5;
    // Bias, dark and flat frames skip the check through the short circuit. For light frames a
    // false result ends the run while the engine settings are still untouched.
    if (light && !RunStackingSharpnessCheck(m_window, frames, useLast, stored.sharpnessCheck, stored.sharpnessLimit,
                                            optionsPath))
        return;
    // The first usable frame sets the size, the default file name and, for light frames, the
    // reference, so sorting makes these independent of the order of selection. The order is by
    // text: "IMG_10" comes before "IMG_9".
    frames.sort();

    // Engine settings of the run.
    float weightR = 0.0f;
    float weightG = 0.0f;
    float weightB = 0.0f;
    // The weights must be read before the equal thirds replace them, since these three values are
    // what is put back after saving.
    MP_UI_GetLuminanceWeights(&weightR, &weightG, &weightB);
    if (m_window.m_pOptionsWindow)
        m_window.m_pOptionsWindow->SetLuminanceWeights(1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f);
    // The light frames are aligned with the RAW import dialog's settings;
    // low slider values keep a working minimum of search.
    const SRawImportSettings rawSettings = GetRawImportSettings();
    // Values from 0.5 up pass unchanged; below that the range 0 to 0.5 is squeezed into 0.2 to
    // 0.5. So 0 gives 0.2, 0.3 gives 0.38, and both branches meet at 0.5 without a jump.
    auto alignFactor = [](float r) { return r < 0.5f ? 0.6f * r + 0.2f : r; };
    MP_SetAlignQuality(rawSettings.iAlignQuality);
    MP_UI_CalcZoomTable(rawSettings.iAlignReduceArtifacts);
    const int debugOutput = MP_UI_GetDebugOutput();
    MP_UI_SetDebugOutput(1);
    const double runStart = MP_GetTimeStamp();

    SStackingPipelineInput input;
    input.frames = frames.mid(0, kStackingMaxFrames);
    input.mode = mode;
    input.searchRadius = alignFactor(rawSettings.fAlignSearchRadius);
    input.precision = alignFactor(rawSettings.fAlignAccuracy);
    input.interpolation = rawSettings.iAlignReduceArtifacts;
    input.workFolder = workFolder;
    input.threads = m_window.m_iStackingThreads;
    input.availableMB = m_window.m_fStackingAvailableMB;
    SStackingPipelineResult stack = RunStackingPipeline(m_window, input);
    std::printf("%10.3f sec - Full Stacking Time\n", MP_GetElapsedMs(runStart) / 1000.0);
    std::fflush(stdout);

    QString saved;
    // The count is handed to StackingMean along with the sum, so a run without a single added
    // frame must not get that far.
    if (stack.sum && stack.count > 0) {
        // Widened before multiplying: 30000 x 30000 x 3 is 2.7 billion values, more than an int
        // holds.
        const size_t elements = size_t(stack.width) * size_t(stack.height) * 3;
        // Allocated without exceptions, so that running out of memory only skips saving and the
        // settings below are still restored.
        std::unique_ptr<uint16_t[]> mean16(new (std::nothrow) uint16_t[elements]);
        std::unique_ptr<float[]> meanFloat(new (std::nothrow) float[elements]);
        if (mean16 && meanFloat && StackingMean(stack.sum.get(), elements, stack.count, mean16.get(), meanFloat.get())) {
            static const char* const kSuffixes[] = {QT_TR_NOOP("Masterbias"), QT_TR_NOOP("Masterdark"),
                                                    QT_TR_NOOP("Masterflat"), QT_TR_NOOP("Masterlight")};
            // Mode 5 gets no suffix, and the test also keeps the index inside the four entries.
            // Mode is at least 1 here, because frames could not have been chosen otherwise.
            const QString suffix = mode <= 4 ? "_" + tr(kSuffixes[mode - 1]) : QString();
            const QString defaultName = StackingDefaultName(stack.firstPath, stack.count, suffix);
            const QString formatsPath = HDRMainWindow::GetUserFolder() + "lastsaveformat.ini";
            do {
                // Read anew in each round, so a format stored by the previous round is already the
                // proposed filter in the next one. Without a stored value the number 2 is used.
                const QSettings formats(Helper::SettingsFileToRead(formatsPath), QSettings::IniFormat);
                QString filter = StackFormatFilterText(formats.value("lastSavedStackFormat", 2).toInt());
                QString folder = HDRMainWindow::GetLastDialogPath("lastDialogPath");
                const QString results = m_window.m_pOptionsWindow ? m_window.m_pOptionsWindow->GetPathResults() : QString();
                if (!results.isEmpty()) {
                    folder = results;
                    std::printf("%s\n", folder.toLocal8Bit().constData());
                }
                const QString caption = tr("gestapeltes Bild speichern");
                const QString proposal = folder + "/" + defaultName;
                const QString& saveFilter = m_window.m_strSaveFileFilter;
                // The writer picks the format by any of its endings.
                const GUI::SSaveNameRule rule = ResultSaveNameRule();
                // A dialog function set on the window replaces the standard dialog. Its answer is
                // passed through SaveFileNameForFilter with the same rule, so both ways lead to a
                // name under that rule.
                const QString name =
                    m_window.m_saveFileDialog
                        ? GUI::SaveFileNameForFilter(m_window.m_saveFileDialog(caption, proposal, saveFilter),
                                                     saveFilter, filter, rule)
                        : GUI::GetSaveFileName(&m_window, caption, proposal, saveFilter, &filter, {}, rule);
                // Cancelling the dialog skips the write but still leads to the question about
                // another format; only that question ends the loop.
                if (!name.isEmpty()) {
                    if (results.isEmpty())
                        HDRMainWindow::SetLastDialogPath(name, "lastDialogPath", true);
                    bool written = false;
                    {
                        // The inner block ends the progress session before the next question box
                        // opens.
                        HDRProgressThread session(1, 0);
                        ProgressAddCategory(kStackingSaveCategory, 0);
                        ProgressSetTitle(
                            QCoreApplication::translate("ProgressWindowTitle", "Gestapeltes Bild wird gespeichert..."));
                        written = m_window.SaveImageChecked(name, mean16.get(), 100, true, meanFloat.get(), stack.width,
                                                   stack.height, nullptr);
                    }
                    // Only a file the writer reports written is offered: a
                    // failed write must not hand on an older file of that name.
                    if (written)
                        saved = name;
                    // A name whose ending belongs to no known format gives a negative number and
                    // leaves the remembered format as it was.
                    const int format = StackFormatOfName(name);
                    if (format >= 0 &&
                        !Helper::WriteSettingsFile(formatsPath, [format](QSettings& settings) {
                            settings.setValue("lastSavedStackFormat", format);
                        }))
                        std::printf("%s could not be written\n", qPrintable(formatsPath));
                }
            } while (AskStackingYesNo(&m_window, tr("Erneut speichern?"),
                                      tr("Möchten Sie das Stacking Ergebnis in einem weiteren Format speichern?")));
        }
    }

    MP_SetAlignQuality(rawSettings.iAlignQuality);
    if (m_window.m_pOptionsWindow)
        m_window.m_pOptionsWindow->SetLuminanceWeights(weightR, weightG, weightB);
    MP_UI_SetDebugOutput(debugOutput);
    // Names the file to load, from the last successful write; a later cancelled or failed round
    // keeps the earlier one. For the ending ".tif32" six characters are cut and ".tif" is added,
    // so "a.tif32" becomes "a.tif".
    resultPath = saved.endsWith(".tif32") ? saved.left(saved.size() - 6) + ".tif" : saved;
}
