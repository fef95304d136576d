// The result on paper or in the clipboard. Printing takes the full-size
// working image (or the post-processed display image while the exposure dock
// is hidden) and draws it centred on one page at 90 % of the fitted size;
// the clipboard gets the picture the preview shows.

#include "gui/mainwindow/export/export_manager.h"

#include "gui/mainwindow/main_window.h"

#include "app/thread_safe_pixmap.h"
#include "engine/convert/rgb8_conversion.h"
#include "engine/helper/helper_files.h"
#include "engine/progress/progress_functions.h"
#include "engine/progress/progress_thread.h"
#include "engine/scratch_buffer.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/mainwindow/display/current_image.h"
#include "gui/mainwindow/export/result_print.h"
#include "gui/mainwindow/export/result_writers.h"
#include "gui/preview/image_preview.h"
#include "gui/preview/preview_label.h"
#include "gui/widgets/message_box.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

#include <memory>
#include <new>

namespace {

constexpr int kPrintProgressCategory = 31;

}  // namespace

void CExportManager::printResultImage()
{
    QPushButton* previewButton = m_window.m_pImagePreview ? m_window.m_pImagePreview->GetPreviewModeButton() : nullptr;
    // True only when the button exists, which is why the code at the end can use the pointer
    // without another null test.
    const bool previewWasOn = previewButton && previewButton->isChecked();
    if (m_window.m_pImagePreview)
        m_window.m_pImagePreview->SaveViewState();
    // Switched off before the image is fetched, so the print does not use the preview-mode image;
    // it is switched on again at the end.
    if (previewWasOn)
        previewButton->toggle();
    const bool presets =
        m_window.postProcessingAct && m_window.postProcessingAct->isChecked() && m_window.m_pPresetsDockWidget;
    // Waits for the running creation of preset previews before the image is fetched; the previews
    // are refreshed once printing is over.
    if (presets)
        m_window.m_pPresetsDockWidget->waitForPreviewCreation();

    // The printer keeps its own resolution: the margins and the centring are
    // then computed in fine device units.
    QPrinter printer(QPrinter::ScreenResolution);
    int width = 0;
    int height = 0;
    const uint16_t* data = ::GetCurrentImage(&width, &height);
    // Set before the dialog opens, so a wide picture starts in landscape and the user can still
    // change it there.
    if (data && height < width)
        printer.setPageOrientation(QPageLayout::Landscape);

    // Four bytes per pixel, counted in 64 bits: 6,000 x 4,000 pixels need 96,000,000 bytes.
    // Negative sizes become 0 and lead to no buffer.
    const uint64_t bytes = uint64_t(std::max(width, 0)) * uint64_t(std::max(height, 0)) * 4;
    std::unique_ptr<uint32_t[]> buffer;
    if (data && bytes > 0 && MP_AllocationAllowed(bytes))
        buffer.reset(new (std::nothrow) uint32_t[size_t(width) * size_t(height)]);

    // A print dialog function set on the window replaces the Qt dialog; either way the printer
    // takes up the user's choices before anything is drawn.
    const bool accepted = m_window.m_printDialog ? m_window.m_printDialog(&printer)
                                                 : QPrintDialog(&printer, nullptr).exec() == QDialog::Accepted;
    // A missing buffer is reported only after the user accepted the dialog; a cancelled print
    // stays silent.
    if (accepted && buffer && data) {
        HDRProgressThread progress(1, 0);
        ProgressAddCategory(kPrintProgressCategory, 0);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Druck wird vorbereitet"));
        ProgressSetValue(kPrintProgressCategory, 0.0f);
        MP_MT_ConvertRGB48ToARGB32(width, height, data, buffer.get());
        ProgressSetValue(kPrintProgressCategory, 0.05f);
        // QImage only wraps the buffer and does not copy it, so the buffer has to stay alive while
        // the image is in use. It is released after the drawing.
        const QImage image(reinterpret_cast<const uchar*>(buffer.get()), width, height, width * 4,
                           QImage::Format_ARGB32);
        const CThreadSafePixmap request(&image);
        ProgressSetValue(kPrintProgressCategory, 0.1f);
        // A PDF file is drawn under a temporary name beside it and replaces
        // the chosen file only when the painter and the file say it is whole.
        const QString pdf = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
        // Returns false when the painter cannot start or cannot finish. The explicit end() closes
        // the output before the PDF is checked.
        const auto draw = [&] {
            QPainter painter;
            if (!painter.begin(&printer))
                return false;
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            // The viewport is the target rectangle in device units and the window is the picture
            // in its own pixels. The painter scales between them, so drawing at 0, 0 fills the
            // target.
            painter.setViewport(PrintTargetRect(painter.viewport(), width, height));
            painter.setWindow(request.pixmap.rect());
            ProgressSetValue(kPrintProgressCategory, 0.15f);
            painter.drawPixmap(0, 0, request.pixmap);
            ProgressSetValue(kPrintProgressCategory, 0.95f);
            return painter.end();
        };
        if (pdf.isEmpty()) {
            draw();
        } else {
            // The printer is pointed at the temporary name for the drawing only. If drawing or the
            // PDF check fails, the lambda returns false and the chosen file is not replaced.
            const auto result = Helper::ReplaceFileThroughTemporary(pdf, [&](const QByteArray& temporaryName) {
                printer.setOutputFileName(QFile::decodeName(temporaryName));
                return draw() && IsWholePdfFile(QFile::decodeName(temporaryName));
            });
            // Puts the chosen name back on success and failure alike, so the printer does not keep
            // the temporary one.
            printer.setOutputFileName(pdf);
            if (result != Helper::EReplaceResult::eWritten)
                ProgressSendMessage(kPrintProgressCategory, ResultFileErrorText(pdf), 2);
        }
        ProgressSetValue(kPrintProgressCategory, 1.0f);
    } else if (accepted) {
        HDRMessageBox box(&m_window, QMessageBox::Warning, tr("Warnung"), tr("Nicht genug Arbeitsspeicher vorhanden."),
                          QString(), tr("Ok"));
        box.setStyleSheet(GUI::BoxButtonStyleSheet(GUI::EBoxKind::eONE_BUTTON));
        box.exec();
    }
    buffer.reset();

    // Toggles only if the button is still off; a second toggle would otherwise undo the restored
    // mode.
    if (previewWasOn && !previewButton->isChecked())
        previewButton->toggle();
    if (m_window.m_pImagePreview)
        m_window.m_pImagePreview->RestoreViewState();
    if (presets)
        m_window.m_pPresetsDockWidget->updateAllPreviews(true);
}

void CExportManager::clipboardResultImage()
{
    const QLabel* label = m_window.m_pImagePreview ? m_window.m_pImagePreview->GetImageLabel() : nullptr;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!label || !clipboard)
        return;
    // Takes the pixmap as the label holds it, so the copy has the preview's size and not that of
    // the full image.
    const QPixmap pixmap = label->pixmap();
    // A null pixmap is not copied, so the clipboard keeps its earlier content.
    if (!pixmap.isNull())
        clipboard->setPixmap(pixmap, QClipboard::Clipboard);
}

bool CExportManager::OpenDesktopUrl(const QUrl& url)
{
    // An opener set on the window takes the place of the desktop service, and its answer is
    // returned unchanged.
    if (m_window.m_urlOpener)
        return m_window.m_urlOpener(url);
    return QDesktopServices::openUrl(url);
}
