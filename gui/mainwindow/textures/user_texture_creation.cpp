// A user texture made from any image: scaled to 1024 x 1024, its brightness
// optionally evened out, its edges matched so that it tiles, and stored as
// the slot's texture file.

#include "gui/mainwindow/textures/texture_manager.h"

#include "engine/compute/opencl_manager.h"
#include "engine/helper/helper_files.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/progress/progress_functions.h"
#include "engine/progress/progress_thread.h"
#include "engine/result_codes.h"
#include "engine/settings.h"
#include "engine/texture_store.h"
#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/textures/seamless_texture.h"
#include "gui/mainwindow/themed_question_box.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace {

// Number of 16-bit values in one RGB picture: 1024 * 1024 * 3 = 3,145,728. Both work buffers and
// the byte count of the slot file are taken from it.
constexpr size_t kSeamlessValues = size_t(kSeamlessSide) * kSeamlessSide * 3;

// One question box of the texture creation; returns the index of the chosen
// choice button, -1 for "Abbrechen" and -2 when the box closed otherwise.
int askSeamlessQuestion(const QString& text, const QString& informative, const QStringList& choices)
{
    // The cancel button goes in behind the choices, so its index equals their number and the
    // choice indices stay as the caller gave them: with four choices, cancel is button 4.
    QStringList buttons = choices;
    buttons.append(QCoreApplication::translate("CExposureSeries", "Abbrechen"));
    const int cancel = int(choices.size());
    CThemedQuestionBox box(QMessageBox::Question, text, informative, buttons, 190, -1, cancel, cancel);
    // The taller buttons for wide screens depend on the exact text "min-height: 30px" in the
    // themed style sheet. If that text changes there, the replacement finds nothing and the height
    // stays as it was.
    if (MP_UI_GetScreenWidth() >= 3840)
        box.Box().setStyleSheet(ThemedQuestionBoxStyleSheet(190).replace("min-height: 30px", "min-height: 40px"));
    // Ask gives -1 for a box closed without one of its buttons. That is moved to -2 here, because
    // -1 already stands for the cancel button and callers treat the two differently.
    const int answer = box.Ask();
    if (answer == cancel)
        return -1;
    return answer >= 0 ? answer : -2;
}

// Five soft-contrast passes of shrinking size, wrapping around the left and
// right edges.
void seamlessEvenBrightness(uint16_t* a)
{
    // The panorama mode is a setting outside this function. It is switched on for the wrap-around
    // and put back after the last pass, so a return added in between has to restore it too.
    const int panorama = MP_UI_GetPanoramaMode();
    MP_UI_SetPanoramaMode(1);
    auto params = std::make_unique<MP_Params>();
    // The fields not set below are to be zero, so this has to come before the first assignment.
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->previewscalingfactor = 1.0f;
    MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
    params->kernel_exponent = MP_UI_GetKernelExponent();
    params->loopstep = MP_UI_GetLoopstep();
    for (int pass = 0; pass < 5; ++pass) {
        // Gives 1.0, 0.8, 0.6, 0.4 and 0.2 over the five passes; it does not reach zero.
        params->p[0][0] = 1.0f - float(pass) / 5.0f;
        params->p[1][0] = 0.46f;
        // Six curve points as x, y pairs, with x from 0.0 to 1.0 in steps of 0.2 and y held at
        // 1.0, which makes the curve flat.
        for (int point = 0; point < 6; ++point) {
            params->p[2][2 * point] = float(point) * 0.2f;
            params->p[2][2 * point + 1] = 1.0f;
        }
        params->p[3][0] = 0.0f;
        params->p[3][1] = 100.0f;
        // The picture is handed over as both buffers, so a pass starts from what the one before it
        // left.
        OpenCLManager::getInstance()->executeKernel("MP_calcPixelSoftContrast", kSeamlessSide, kSeamlessSide, a, a, 6,
                                                    6, params.get(), -1, 0.0f, 0.0f, true, true);
    }
    MP_UI_SetPanoramaMode(panorama);
}

}  // namespace

// Asks all its questions first and allocates, loads and writes afterwards, so cancelling leaves
// the slot and its file as they were. An empty path opens the file dialog; if it is still empty
// then, the result is MP_NOPATH.
int CTextureManager::CreateUserTexture(QString path, int slot)
{
    // The slot number is checked before any dialog opens. The range 800 to 863 becomes file
    // numbers 0 to 63 further down.
    if (slot < 800 || slot > 863)
        return HDRMainWindow::kUserTextureBadSlot;
    if (path.isEmpty())
        path = GetOpenImageFileName();
    if (path.isEmpty())
        return MP_NOPATH;

    const auto tr15 = [](const char* text) { return QCoreApplication::translate("CExposureSeries", text); };
    const int method = askSeamlessQuestion(
        tr15(QT_TRANSLATE_NOOP("CExposureSeries", "Automatischer Kantenangleich")),
        tr15(QT_TRANSLATE_NOOP("CExposureSeries", "Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?")) +
            tr15(QT_TRANSLATE_NOOP("CExposureSeries", "Kantenngleich StencilCopy")) + tr15(QT_TRANSLATE_NOOP("CExposureSeries", "Kantenngleich Radial")) + tr15(QT_TRANSLATE_NOOP("CExposureSeries", "Kantenngleich Symmetrie")) +
            tr15(QT_TRANSLATE_NOOP("CExposureSeries", "Kantenngleich Kein")),
        {tr15(QT_TRANSLATE_NOOP("CExposureSeries", "StencilCopy")), tr15(QT_TRANSLATE_NOOP("CExposureSeries", "Radial")), tr15(QT_TRANSLATE_NOOP("CExposureSeries", "Symmetrie")), tr15(QT_TRANSLATE_NOOP("CExposureSeries", "Kein Kantenangleich"))});
    if (method == -1)
        return HDRMainWindow::kUserTextureCancelled;
    // Button order StencilCopy, Radial, Symmetrie, none; no button means none.
    const int methodNumber = method >= 0 ? 3 - method : eSEAMLESS_NONE;
    // Stays in force when the structure question is closed without a button; the three buttons
    // replace it with 0.03, 0.06 or 0.1.
    float structure = 0.05f;
    if (methodNumber == eSEAMLESS_STENCIL) {
        const int size = askSeamlessQuestion(
            tr15(QT_TRANSLATE_NOOP("CExposureSeries", "Strukturgröße")),
            tr15(QT_TRANSLATE_NOOP("CExposureSeries", "Welche Art von Strukturen wollen Sie angleichen?")) + tr15(QT_TRANSLATE_NOOP("CExposureSeries", "Infotext sehr feine Strukturen")) +
                tr15(QT_TRANSLATE_NOOP("CExposureSeries", "Infotext feine Strukturen")) + tr15(QT_TRANSLATE_NOOP("CExposureSeries", "Infotext grobe Strukturen")),
            {tr15(QT_TRANSLATE_NOOP("CExposureSeries", "sehr feine Strukturen")), tr15(QT_TRANSLATE_NOOP("CExposureSeries", "feine Strukturen")), tr15(QT_TRANSLATE_NOOP("CExposureSeries", "grobe Strukturen"))});
        if (size == -1)
            return HDRMainWindow::kUserTextureCancelled;
        static const float kSeamlessSizes[3] = {0.03f, 0.06f, 0.1f};
        if (size >= 0)
            structure = kSeamlessSizes[size];
    }
    // Index 0 is the button that evens out the brightness. A box closed otherwise gives -2, which
    // counts as not evening out, since the test further down looks for 0 alone.
    const int brightness = askSeamlessQuestion(
        tr15(QT_TRANSLATE_NOOP("CExposureSeries", "Helligkeitsangleich")),
        tr15(QT_TRANSLATE_NOOP("CExposureSeries", "Soll ein automatischer Helligkeitsangleich durchgeführt werden?")) +
            tr15(QT_TRANSLATE_NOOP("CExposureSeries", "Infotext automatischer Helligkeitsangleich")),
        {tr15(QT_TRANSLATE_NOOP("CExposureSeries", "Helligkeit angleichen")), tr15(QT_TRANSLATE_NOOP("CExposureSeries", "nicht angleichen"))});
    if (brightness == -1)
        return HDRMainWindow::kUserTextureCancelled;

    // With nothrow, a failed allocation gives a null pointer, tested below, instead of an
    // exception. The picture to be stored is in the first buffer, and the edge methods get the
    // second one as well.
    std::unique_ptr<uint16_t[]> a(new (std::nothrow) uint16_t[kSeamlessValues]);
    std::unique_ptr<uint16_t[]> b(new (std::nothrow) uint16_t[kSeamlessValues]);
    if (!a || !b)
        return MP_ZEROPOINTER;

    int result = MP_SUCCESS;
    {
        // The block ends the progress session before the function returns; result is declared
        // outside it to outlive it.
        HDRProgressThread session(1, 0);
        ProgressAddCategory(1, 0);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Textur erzeugen"));
        ProgressSetValue(1, 0.0f);
        const auto report = [](float fraction) { ProgressSetValue(1, fraction); };

        // Read and stretched to the texture size with the Catmull-Rom filter.
        if (m_window.LoadImageToBuffer(path, kSeamlessSide, kSeamlessSide, a.get(), nullptr, nullptr, false) !=
            MP_SUCCESS) {
            // A load that fails for any reason is reported with this code, and the slot file is
            // not touched.
            result = MP_OUTOFMEMORY;
        } else {
            report(0.4f);
            // Done before the edges are matched, because changing the brightness afterwards could
            // make matched edges differ again.
            if (brightness == 0)
                seamlessEvenBrightness(a.get());
            report(0.45f);
            if (MP_UI_GetDebugOutput())
                std::printf("TextureCreate Mode:%d\n", methodNumber);
            if (methodNumber == eSEAMLESS_MIRROR) {
                SeamlessMirrorBlend(a.get(), b.get());
            } else if (methodNumber == eSEAMLESS_RADIAL) {
                SeamlessRadialBlend(a.get(), b.get());
            } else if (methodNumber == eSEAMLESS_STENCIL) {
                SeamlessStencilRepair(a.get(), b.get(), structure, report);
            }

            // The old texture stays until the new file is complete.
            const QString folder = HDRMainWindow::GetUserFolder() + "textures/";
            QDir().mkpath(folder);
            // 3,145,728 values of two bytes make 6,291,456 bytes, the size LoadUserTexture expects
            // of a slot file.
            const qint64 bytes = qint64(kSeamlessValues * sizeof(uint16_t));
            const bool written =
                Helper::ReplaceFileThroughTemporary(
                    folder + QString::asprintf("sp_%03d.dat", slot - 800), [&](const QByteArray& temporaryName) {
                        QFile file(QFile::decodeName(temporaryName));
                        const bool done = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                                          file.write(reinterpret_cast<const char*>(a.get()), bytes) == bytes &&
                                          file.flush();
                        file.close();
                        // The error is read after closing, so that a failure while closing also
                        // keeps the temporary file from replacing the old one.
                        return done && file.error() == QFileDevice::NoError;
                    }) == Helper::EReplaceResult::eWritten;
            report(0.8f);
            if (!written) {
                result = HDRMainWindow::kUserTextureFileError;
            } else {
                // The old picture is released before the new file is loaded into the slot. After a
                // write error neither happens, and the slot keeps the picture it had.
                MP_FreeTexture(slot);
                report(0.85f);
                LoadUserTexture(slot);
                report(0.99f);
            }
        }
        report(1.0f);
    }
    return result;
}
