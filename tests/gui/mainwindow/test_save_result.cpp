// Saving the enlarged result on the real main window: the engine's real
// super-resolution run on small pictures, the compare window and the preview
// question answered by the modal-box helper, the file dialog replaced by a
// recording one, and the files read back with FreeImage.

#include "tests/gui/mainwindow/main_window_fixture.h"

#include "app/application_state.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/superresolution/sr_state.h"
#include "gui/docks/exposure/exposure_dock.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/docks/zoom/sr_engine_values.h"
#include "gui/mainwindow/display/current_image.h"
#include "gui/mainwindow/export/sr_compare_title.h"
#include "gui/preview/image_preview.h"
#include "gui/widgets/file_names.h"
#include "gui/widgets/hdr_slider.h"
#include "gui/windows/sr_compare/sr_compare_window.h"
#include "model/exposure_series.h"
#include "tests/support/modal_box_answerer.h"
#include "tests/support/save_dialog_typist.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardPaths>

#include <FreeImage.h>

#include <cmath>
#include <vector>

namespace {


// The defaults describe a file that could not be read: no size, and a red value that no 8-bit or
// 16-bit file can hold.
struct SFileInfo {
    int width = 0;
    int height = 0;
    double red = -1;  // top-left pixel
};

// Returns the defaults if loading fails, so a missing file shows up as a failed comparison of the
// width and not as a crash.
SFileInfo readBack(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    FIBITMAP* bitmap = FreeImage_Load(FreeImage_GetFileType(name.constData(), 0), name.constData(), 0);
    SFileInfo info;
    if (!bitmap)
        return info;
    info.width = int(FreeImage_GetWidth(bitmap));
    info.height = int(FreeImage_GetHeight(bitmap));
    // FreeImage stores the bottom row first, so the last scan line is the top one. The red value
    // keeps the scale of the file type.
    const BYTE* top = FreeImage_GetScanLine(bitmap, info.height - 1);
    if (FreeImage_GetImageType(bitmap) == FIT_RGB16)
        info.red = reinterpret_cast<const FIRGB16*>(top)->red;
    else if (FreeImage_GetImageType(bitmap) == FIT_RGBF)
        info.red = reinterpret_cast<const FIRGBF*>(top)->red;
    else
        info.red = top[FI_RGBA_RED];
    FreeImage_Unload(bitmap);
    return info;
}

}  // namespace

TEST(SRCompareTitle, ZoomAndSizeFormats)
{
    // 2000 * 1500 pixels at 3 bytes are 9000000 bytes, which is 8.6 MB at 1048576 bytes each, and
    // 3.00 million pixels. The factor 2.0 is shown as 200%.
    const QString title = BuildSRCompareTitle("Hoch", 1.5, 2.0f, 2000, 1500);
    EXPECT_TRUE(title.contains("SR Zoom: 200%")) << title.toStdString();
    EXPECT_TRUE(title.contains("2000 x 1500 (8.6 MB - 3.00 ")) << title.toStdString();
    EXPECT_TRUE(title.contains("SR Zeit: 1.500")) << title.toStdString();
}

// Runs each test against a constructed main window with a 64 x 48 picture on display and an
// enlargement to 128 x 96. The save dialog is replaced by one that records its arguments and takes
// its answers from m_answers.
class SaveResultTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The window must exist before its docks can be reached below.
        Construct();
        ASSERT_TRUE(m_dir.isValid());
        dock = Window()->m_pPostProcessingDockWidget;
        ASSERT_NE(dock, nullptr);
        // A fixed figure replaces the machine's free memory, so the outcome does not depend on
        // where the test runs.
        SetSRAvailableMemoryProbe([] { return 1.0e6f; });
        // The scaling factor and the cancel request are global to the engine, so values left by an
        // earlier test are reset.
        MP_UI_SetScalingFactor(1.0f);
        MP_UI_SetCancelRequest(0);
        SetCurrentImage(m_preview.data(), 64, 48);
        // Twice the width of 64, so the zoom is 200% and the height becomes 96.
        setDestWidth(128);
        // The file filter is recorded but never changed, so the writer sees the preselected one as
        // the user's choice.
        GUI::SetSaveFileFilterDialog([this](QWidget*, const QString&, const QString& start, const QString&,
                                            QString* selected, QFileDialog::Options) {
            m_starts << start;
            m_preselected << *selected;
            // An empty queue stands for a cancelled dialog. Otherwise each dialog takes one name,
            // which is placed in the temporary folder.
            const QString answer = m_answers.isEmpty() ? QString() : m_answers.takeFirst();
            return answer.isEmpty() ? answer : path(answer);
        });
    }

    void TearDown() override
    {
        // An answer still waiting for its window must not reach a box of the next test.
        testsupport::CancelModalBoxAnswers();
        // The replacement captured this fixture, so it must be removed before the object is
        // destroyed.
        GUI::SetSaveFileFilterDialog({});
        SetSRAvailableMemoryProbe({});
        // The displayed picture belongs to m_preview, which ends with the fixture, so the display
        // lets go of it first.
        SetCurrentImage(nullptr, 0, 0);
        MP_UI_SetScalingFactor(1.0f);
        MainWindowTest::TearDown();
    }

    void setDestWidth(int width)
    {
        // Sets the number without running the slots connected to the spin box, so nothing is
        // recomputed during the setup.
        const QSignalBlocker blocker(dock->zoomPanel()->m_pSRDestWidthSpinBox);
        dock->zoomPanel()->m_pSRDestWidthSpinBox->setValue(width);
    }

    // The compare window's buttons as the loaded translation shows them.
    QString compareButton(bool accept) const
    {
        // Read before the save starts, so the compare window must already exist by then, even
        // though it is not yet shown.
        const CSuRe_PageControls* controls = Window()->m_pSRCompareWindow->m_pPageControls;
        return (accept ? controls->m_pAcceptButton : controls->m_pDiscardButton)->text();
    }

    QString path(const QString& name) const { return m_dir.path() + "/" + name; }
    QString saveFormatFile() const { return UserFolder() + "lastsaveformat.ini"; }

    HDRPostProcessingDockWidget* dock = nullptr;
    std::vector<uint16_t> m_preview = std::vector<uint16_t>(64 * 48 * 3, 20000);
    QTemporaryDir m_dir{testsupport::tempDir() + "/save-XXXXXX"};
    // Names for the coming dialogs, first in, first out. The two lists below gain one entry per
    // dialog, so index 1 belongs to the second.
    QStringList m_answers;
    QStringList m_starts;
    QStringList m_preselected;
};

TEST_F(SaveResultTest, GivenPathWritesTheEnlargementWithoutAsking)
{
    // No answer is prepared for the compare window, so it must not open: it would wait for a
    // button that nobody presses.
    Window()->saveResultImage(path("out.jpg"), true);
    const SFileInfo file = readBack(path("out.jpg"));
    EXPECT_EQ(file.width, 128);
    EXPECT_EQ(file.height, 96);
    EXPECT_TRUE(m_starts.isEmpty());
    // The remembered format belongs to the dialog; a path given by the caller leaves it alone.
    EXPECT_FALSE(QFile::exists(saveFormatFile()));
    // The engine's image is released once the file is written.
    EXPECT_EQ(MP_SR_getFinalImage(nullptr, nullptr), nullptr);
}

TEST_F(SaveResultTest, DialogPreselectsTheRememberedFormatAndAddsTheFilterExtension)
{
    QString title;
    // Prepared before the save, because saveResultImage does not return while the modal window is
    // open. The title has to be read during that time too.
    testsupport::AnswerNextModalWindowOf("CSRCompareWindow", compareButton(true), [&title](QWidget* box) {
        if (auto* window = qobject_cast<CSRCompareWindow*>(box))
            title = QString::fromUtf16(window->m_sData.pTitle);
    });
    // Typed without an ending, so the filter supplies .jpg.
    m_answers << "photo";
    Window()->saveResultImage();
    EXPECT_TRUE(title.contains("SR Zoom: 200%")) << title.toStdString();
    EXPECT_TRUE(title.contains("128 x 96 (")) << title.toStdString();
    EXPECT_EQ(m_preselected.value(0), "Jpeg 8-Bit (*.jpg)");
    EXPECT_EQ(readBack(path("photo.jpg")).width, 128);

    testsupport::AnswerNextModalWindowOf("CSRCompareWindow", compareButton(true));
    // The filter is still the JPEG one here, so the typed ending decides the format. It also
    // becomes the remembered one, as the third dialog shows.
    m_answers << "a.tiff";
    Window()->saveResultImage();
    EXPECT_EQ(readBack(path("a.tiff")).width, 128);
    // The folder is remembered for the next dialog.
    EXPECT_TRUE(m_starts.value(1).startsWith(m_dir.path() + "/"));

    testsupport::AnswerNextModalWindowOf("CSRCompareWindow", compareButton(true));
    Window()->saveResultImage();  // dialog cancelled
    EXPECT_EQ(m_preselected.value(2), "TIFF 16-Bit (*.tiff)");
    // Only the first two saves left a file; the cancelled one added nothing.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), (QStringList{"a.tiff", "photo.jpg"}));
}

// "Videoframe speichern...", "Übernehmen", and in the real dialog (JPEG, the
// first format on a fresh home) a name typed without its ending where the
// picture of that name stands: asked about by the name written, exactly as
// when it is typed whole; "Nein" keeps the file and writes nothing.
TEST_F(SaveResultTest, ANameTypedWithoutItsEndingIsAskedAboutByTheNameWritten)
{
    // Takes the recording dialog away again, since this test is about the real one and its
    // question about existing files.
    GUI::SetSaveFileFilterDialog({});
    // Makes the dialog open in the temporary folder, where the file of that name stands.
    HDRMainWindow::SetLastDialogPath(path("Urlaub.jpg"), "lastDialogPath", true);
    const auto contents = [this] {
        QFile file(path("Urlaub.jpg"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    {
        // The inner block closes the file, so its content is on disk before the dialog looks at
        // it.
        QFile file(path("Urlaub.jpg"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("alt");
    }
    const QString question = "Die Datei \"Urlaub.jpg\" existiert bereits. Soll sie ersetzt werden?";
    for (const QString& typed : {QString("Urlaub"), QString("Urlaub.jpg")}) {
        SCOPED_TRACE(typed.toStdString());
        testsupport::AnswerNextModalWindowOf("CSRCompareWindow", compareButton(true));
        testsupport::SSaveDialogSeen seen;
        // Prepared in advance, like the compare window's answer, since the save call blocks until
        // both are dealt with.
        testsupport::TypeIntoNextSaveDialog({{typed, "Nein"}}, seen);
        Window()->saveResultImage();
        EXPECT_TRUE(seen.shown);
        EXPECT_EQ(seen.filter, "Jpeg 8-Bit (*.jpg)");
        EXPECT_EQ(seen.boxTexts, QStringList{question});
        // After "Nein" the dialog stays open, so the user can type another name.
        EXPECT_EQ(seen.openAfter, std::vector<bool>{true});
        EXPECT_EQ(contents(), "alt");
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"Urlaub.jpg"});
    }

    testsupport::AnswerNextModalWindowOf("CSRCompareWindow", compareButton(true));
    testsupport::SSaveDialogSeen seen;
    testsupport::TypeIntoNextSaveDialog({{"Urlaub", "Ja"}}, seen);
    Window()->saveResultImage();
    EXPECT_EQ(seen.boxTexts, QStringList{question});
    // The question is asked once, inside the dialog. The main window must not ask again after it
    // closes.
    EXPECT_TRUE(seen.laterBoxTexts.isEmpty()) << seen.laterBoxTexts.join('\n').toStdString();
    // The three bytes of "alt" cannot be loaded as a picture, so a width of 128 proves that the
    // file was replaced.
    EXPECT_EQ(readBack(path("Urlaub.jpg")).width, 128);
}

TEST_F(SaveResultTest, TheFirstDialogOnAFreshHomeStartsInThePicturesFolderOrHome)
{
    // No folder remembered and none in the options: the pictures folder
    // when it exists, else home, never the file-system root.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The first pass relies on this folder being absent from the test's home.
    ASSERT_FALSE(QFileInfo::exists(pictures));
    // The order matters: home is checked while the pictures folder is missing, and the second pass
    // then creates it.
    for (const QString& expected : {QDir::homePath(), pictures}) {
        SCOPED_TRACE(expected.toStdString());
        if (expected == pictures) {
            ASSERT_TRUE(QDir().mkpath(pictures));
        }
        // Leaves just this pass's dialog in the list, so entry 0 is the right one.
        m_starts.clear();
        testsupport::AnswerNextModalWindowOf("CSRCompareWindow", compareButton(true));
        // Cancelling matters here: a finished save would remember its folder, and the second pass
        // would start there.
        Window()->saveResultImage();  // dialog cancelled
        ASSERT_EQ(m_starts.size(), 1);
        // The dialog is given a folder with a proposed file name; path() removes the name.
        EXPECT_EQ(QFileInfo(m_starts[0]).path(), expected);
    }
}

TEST_F(SaveResultTest, DiscardWritesNothingAndFreesTheEngine)
{
    testsupport::AnswerNextModalWindowOf("CSRCompareWindow", compareButton(false));
    // A trap: if the dialog opened after all, it would return this name and a file would appear.
    m_answers << "never";
    Window()->saveResultImage();
    EXPECT_TRUE(m_starts.isEmpty());
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
    EXPECT_EQ(MP_SR_getFinalImage(nullptr, nullptr), nullptr);
    // Discarding must not leave a cancel request behind, or the next enlargement would stop at
    // once.
    EXPECT_EQ(MP_UI_GetCancelRequest(), 0);
}

TEST_F(SaveResultTest, YesToThePreviewQuestionWritesTheFullSizeEnlargement)
{
    // The display stands in for the recomputation: leaving the preview mode
    // shows the full-size picture, a brighter one here.
    std::vector<uint16_t> full(64 * 48 * 3, 50000);
    CApplicationState::Instance()->m_bPreviewMode = true;
    MP_UI_SetScalingFactor(0.5f);
    QPushButton* button = Window()->m_pImagePreview->GetPreviewModeButton();
    // Switching off shows the full picture, switching on the preview again. It is connected before
    // setChecked below, so that entering the preview mode already goes through it.
    QObject::connect(button, &QPushButton::toggled, [&](bool on) {
        SetCurrentImage(on ? m_preview.data() : full.data(), 64, 48);
        CApplicationState::Instance()->m_bPreviewMode = on;
    });
    button->setChecked(true);
    QString text;
    testsupport::AnswerNextModalWindowOf("QMessageBox", "Ja", [&text](QWidget* box) {
        if (auto* message = qobject_cast<QMessageBox*>(box))
            text = message->text();
    });
    Window()->saveResultImage(path("full.tiff"));
    EXPECT_EQ(text, "Preview-Modus! Neu berechnen?");
    const SFileInfo file = readBack(path("full.tiff"));
    EXPECT_EQ(file.width, 128);
    // The margin of 5 % allows for small changes by the enlargement but is far from the preview's
    // 20000.
    EXPECT_NEAR(file.red, 50000, 2500);
    EXPECT_TRUE(button->isChecked());  // back in the preview mode
}

TEST_F(SaveResultTest, ExposureDockFloatEndingWritesTheEnlargedImage)
{
    auto* series = new CExposureSeries();
    // The preview has the same size as the full picture, so both buffers can be filled with the
    // same count below.
    series->m_iWidth = series->m_iPreviewWidth = 64;
    series->m_iHeight = series->m_iPreviewHeight = 48;
    ASSERT_TRUE(series->AllocateMemory());
    // Differs from the display's 20000: as linear light 32768 is about 0.218 and 20000 about
    // 0.073. The tolerance of 0.02 therefore shows that the file comes from the series.
    std::fill(series->m_pRGB, series->m_pRGB + 64 * 48 * 3, 32768);
    std::fill(series->m_pPreviewRGB, series->m_pPreviewRGB + 64 * 48 * 3, 32768);
    Window()->m_pExposureSeries = series;
    Window()->show();
    Window()->m_pExposureDock->show();
    // The save depends on which dock is visible, so the test stops here if the exposure dock is
    // not.
    ASSERT_TRUE(Window()->m_pExposureDock->isVisible());

    Window()->saveResultImage(path("series.pfm"));
    const SFileInfo file = readBack(path("series.pfm"));
    EXPECT_EQ(file.width, 128);
    EXPECT_EQ(file.height, 96);
    EXPECT_NEAR(file.red, std::pow(32768 / 65535.0, 2.2), 0.02);
    // The window lets go of the series before it is deleted, so no dangling pointer is left for
    // the teardown.
    Window()->m_pExposureSeries = nullptr;
    delete series;
}

TEST_F(SaveResultTest, BatchResultIsWrittenAtTheEnlargedSize)
{
    // Undoes the slider's scale from 0.01 to 30: a zoom of 2 is (2 - 0.01) / 29.99, about 0.066.
    dock->zoomPanel()->m_pSRZoomSlider->setRelativeValue((2.0f - 0.01f) / 29.99f);
    std::vector<uint16_t> image(1000 * 800 * 3, 30000);
    // The picture is passed in and is not the one on display. The expected 2000 x 1600 follows
    // from the slider's zoom, not from the width of 128 set in SetUp.
    Window()->SaveBatchResultImage(path("batch.tif"), image.data(), 100, false, 1000, 800, path("source.tif"),
                                   nullptr);
    const SFileInfo file = readBack(path("batch.tif"));
    EXPECT_EQ(file.width, 2000);
    EXPECT_EQ(file.height, 1600);
    EXPECT_EQ(MP_SR_getFinalImage(nullptr, nullptr), nullptr);
}

TEST_F(SaveResultTest, AnEnlargementWithoutMemoryWritesNothingAndSaysWhy)
{
    // Buffers and cache from an earlier run are released, so this run has to allocate and meets
    // the refusal.
    MP_SR_freeImageMemory();
    MP_SR_freePatchCache();
    // Every engine allocation refused: the enlargement gives no picture.
    MP_SetAllocationHook([](uint64_t) { return false; });
    QString said;
    testsupport::AnswerNextModalWindowOf("QMessageBox", "Ok", [&said](QWidget* box) {
        if (auto* message = qobject_cast<QMessageBox*>(box))
            said = message->text();
    });
    Window()->saveResultImage(path("out.png"), false);
    // The hook is global to the engine, so it is removed before the checks and cannot affect later
    // code.
    MP_SetAllocationHook(nullptr);
    // If the message never came, its prepared answer is withdrawn here.
    testsupport::CancelModalBoxAnswers();

    EXPECT_FALSE(QFile::exists(path("out.png")));
    EXPECT_TRUE(said.contains("nicht genug Arbeitsspeicher")) << said.toStdString();
    // The failed run must not be recorded as a cancel request, which would stop the next one.
    EXPECT_EQ(MP_UI_GetCancelRequest(), 0);
}

TEST_F(SaveResultTest, CancelledBatchRunWritesNothingAndSaysSo)
{
    std::vector<uint16_t> image(64 * 48 * 3, 30000);
    // Set before the call, so the run finds the request already waiting.
    MP_UI_SetCancelRequest(1);
    testing::internal::CaptureStdout();
    Window()->SaveBatchResultImage(path("batch.tif"), image.data(), 100, false, 64, 48, QString(), nullptr);
    const QString log = QString::fromStdString(testing::internal::GetCapturedStdout());
    // Reset right after the call, since the request would otherwise cancel later runs.
    MP_UI_SetCancelRequest(0);
    EXPECT_FALSE(QFile::exists(path("batch.tif")));
    // A batch run has nobody to answer a box, so the message goes to standard output.
    EXPECT_TRUE(log.contains("wurde nicht gespeichert")) << log.toStdString();
}

TEST_F(SaveResultTest, DepthMapIsItsGreenChannel)
{
    auto* series = new CExposureSeries();
    Window()->m_pExposureSeries = series;
    // Used up by the first call: the preselected filter below shows that the dialog opens even for
    // an empty map. The second call therefore needs a new answer.
    m_answers << "d";
    Window()->SaveDepthMap();  // empty map: nothing read, nothing written
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
    EXPECT_EQ(m_preselected.value(0), "TIFF 16-Bit (*.tiff)");

    series->m_iDepthMapWidth = 2;
    series->m_iDepthMapHeight = 1;
    // Two pixels of three channels. The buffer is handed over to the series, and the test does not
    // free it itself.
    series->m_pDepthMap = static_cast<uint16_t*>(malloc(6 * sizeof(uint16_t)));
    // The channels differ, so 20 in the file can only be green; red would give 10 and blue 30.
    const uint16_t pixels[6] = {10, 20, 30, 10, 20, 30};
    std::copy(pixels, pixels + 6, series->m_pDepthMap);
    m_answers << "d";
    Window()->SaveDepthMap();
    const SFileInfo file = readBack(path("d.tiff"));
    EXPECT_EQ(file.width, 2);
    EXPECT_EQ(file.red, 20);
    Window()->m_pExposureSeries = nullptr;
    delete series;
}
