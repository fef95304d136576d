// A user texture made from any image: scaled to 1024 x 1024, its brightness
// optionally evened out, its edges matched so that it tiles, and stored as
// the slot's texture file.

#include "gui/mainwindow/main_window.h"

#include "engine/alignment/stencil_copy.h"
#include "engine/alignment/stencil_match.h"
#include "engine/alignment/stencil_settings.h"
#include "engine/compute/opencl_manager.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/progress/progress_functions.h"
#include "engine/progress/progress_thread.h"
#include "engine/result_codes.h"
#include "engine/settings.h"
#include "engine/texture_store.h"
#include "gui/mainwindow/seamless_texture.h"
#include "gui/mainwindow/themed_question_box.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace {

// Blend weights are integers from 0 to 16384, where 16384 stands for 1.0. With two weights that
// add up to 16384, the largest sum in a blend is 16384 * 65535 = 1073725440, which still fits a
// 32-bit int. A larger shift would use up that headroom quickly.
constexpr int kSeamlessShift = 14;
constexpr int kSeamlessOne = 1 << kSeamlessShift;
constexpr size_t kSeamlessValues = size_t(kSeamlessSide) * kSeamlessSide * 3;

// The own share of a position along an axis in 14-bit fixed point: 0.5 at
// the border, 1 at the centre.
int seamlessMirrorWeight(int p)
{
    // The square root makes the weight climb steeply near the border and flatten towards the
    // centre. Position 0 gives 8192, position 512 gives 16384 and position 1023 gives 8554, so the
    // two ends are close to, but not exactly, an even mix.
    const float w = p < kSeamlessHalf ? 0.5f + 0.5f * std::sqrt(float(p) / 512.0f)
                                      : 0.5f + 0.5f * std::sqrt(1.0f - float(p - kSeamlessHalf) / 512.0f);
    return int(w * float(kSeamlessOne));
}

// Expects a weight from 0 to 16384; the other pixel gets the remainder, so equal inputs come back
// unchanged. The shift drops the fraction, which rounds down.
inline uint16_t seamlessMix(int weight, uint16_t own, uint16_t other)
{
    return uint16_t((weight * int(own) + (kSeamlessOne - weight) * int(other)) >> kSeamlessShift);
}

// One question box of the texture creation; returns the index of the chosen
// choice button, -1 for "Abbrechen" and -2 when the box closed otherwise.
int askSeamlessQuestion(const QString& text, const QString& informative, const QStringList& choices)
{
    QStringList buttons = choices;
    buttons.append(QCoreApplication::translate("CExposureSeries", "Abbrechen"));
    // The cancel button is appended after the choices, so its index equals their number. Callers
    // can therefore use the returned index directly as a position in their own choice list.
    const int cancel = int(choices.size());
    CThemedQuestionBox box(QMessageBox::Question, text, informative, buttons, 190, -1, cancel, cancel);
    if (MP_UI_GetScreenWidth() >= 3840)
        box.Box().setStyleSheet(ThemedQuestionBoxStyleSheet(190).replace("min-height: 30px", "min-height: 40px"));
    const int answer = box.Ask();
    if (answer == cancel)
        return -1;
    return answer >= 0 ? answer : -2;
}

// Five soft-contrast passes of shrinking size, wrapping around the left and
// right edges.
void seamlessEvenBrightness(uint16_t* a)
{
    // The panorama mode is global state, so it is remembered here and put back after the last
    // pass. A return added in between would leave the mode switched on for the rest of the
    // program.
    const int panorama = MP_UI_GetPanoramaMode();
    MP_UI_SetPanoramaMode(1);
    auto params = std::make_unique<MP_Params>();
    // Fields not set below reach the kernel as zero.
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->previewscalingfactor = 1.0f;
    MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
    params->kernel_exponent = MP_UI_GetKernelExponent();
    params->loopstep = MP_UI_GetLoopstep();
    for (int pass = 0; pass < 5; ++pass) {
        // The size factor runs 1.0, 0.8, 0.6, 0.4, 0.2. Input and output are the same buffer, so
        // each pass works on the result of the one before.
        params->p[0][0] = 1.0f - float(pass) / 5.0f;
        params->p[1][0] = 0.46f;
        // Six curve points at 0, 0.2, 0.4, 0.6, 0.8 and 1.0, all with value 1, which makes the
        // curve flat.
        for (int point = 0; point < 6; ++point) {
            params->p[2][2 * point] = float(point) * 0.2f;
            params->p[2][2 * point + 1] = 1.0f;
        }
        params->p[3][0] = 0.0f;
        params->p[3][1] = 100.0f;
        OpenCLManager::getInstance()->executeKernel("MP_calcPixelSoftContrast", kSeamlessSide, kSeamlessSide, a, a, 6,
                                                    6, params.get(), -1, 0.0f, 0.0f, true, true);
    }
    MP_UI_SetPanoramaMode(panorama);
}

// One stencil of the given place found and copied within the picture.
void seamlessSingleRepair(uint16_t* b, float t)
{
    // The stencil sits at the exact centre, so the caller must first shift the picture until the
    // spot to be repaired lies there.
    const float x = 0.5f;
    const float y = 0.5f;
    float sourceX = -1.0f;
    float sourceY = -1.0f;
    MP_SetStencilQuality(100);
    MP_StencilFindBestMatch(1.0f, 1, 0, &x, &y, &t, kSeamlessSide, kSeamlessSide, b, &sourceX, &sourceY);
    MP_CopyStencils(1, &x, &y, &t, &sourceX, &sourceY, kSeamlessSide, kSeamlessSide, b, b);
}

}  // namespace

// Source and destination must be different buffers, because rows are read after others have been
// written. Shifting by half the side twice gives the original picture again, so the same call with
// the same flags also undoes the shift.
void SeamlessShiftHalf(const uint16_t* source, uint16_t* destination, bool shiftX, bool shiftY)
{
    const int dx = shiftX ? kSeamlessHalf : 0;
    const int dy = shiftY ? kSeamlessHalf : 0;
    for (int y = 0; y < kSeamlessSide; ++y) {
        // The modulo wraps the rows: with shiftY, row 0 is read from row 512 and row 600 from row
        // 88.
        const uint16_t* from = source + size_t((y + dy) % kSeamlessSide) * kSeamlessSide * 3;
        uint16_t* to = destination + size_t(y) * kSeamlessSide * 3;
        // The row rotated left by dx pixels.
        std::memcpy(to, from + size_t(dx) * 3, size_t(kSeamlessSide - dx) * 6);
        // The pixels cut off on the left go to the end of the row. Without a horizontal shift dx
        // is 0 and this copies nothing.
        std::memcpy(to + size_t(kSeamlessSide - dx) * 3, from, size_t(dx) * 6);
    }
}

// Blends each pixel with its mirror image, first left to right from a into b, then top to bottom
// from b back into a. The result ends up in a, and b is only scratch. Separate buffers are needed
// because both partners of a mirrored pair must be read before either is overwritten. For example,
// border values 1000 and 3000 in a row become 2000 and 2044, so they nearly meet when tiled.
void SeamlessMirrorBlend(uint16_t* a, uint16_t* b)
{
    int weights[kSeamlessSide];
    for (int p = 0; p < kSeamlessSide; ++p)
        weights[p] = seamlessMirrorWeight(p);
    for (int y = 0; y < kSeamlessSide; ++y) {
        const uint16_t* row = a + size_t(y) * kSeamlessSide * 3;
        uint16_t* out = b + size_t(y) * kSeamlessSide * 3;
        for (int x = 0; x < kSeamlessSide; ++x)
            for (int c = 0; c < 3; ++c)
                out[3 * x + c] = seamlessMix(weights[x], row[3 * x + c], row[3 * (kSeamlessSide - 1 - x) + c]);
    }
    for (int y = 0; y < kSeamlessSide; ++y) {
        const uint16_t* own = b + size_t(y) * kSeamlessSide * 3;
        const uint16_t* mirrored = b + size_t(kSeamlessSide - 1 - y) * kSeamlessSide * 3;
        uint16_t* out = a + size_t(y) * kSeamlessSide * 3;
        for (int i = 0; i < kSeamlessSide * 3; ++i)
            out[i] = seamlessMix(weights[y], own[i], mirrored[i]);
    }
}

// Keeps the picture's own centre and fades towards a copy shifted by half in both directions.
// Opposite borders of that copy were neighbours inside the picture, so they continue each other
// when tiled; its own seams lie on the centre lines, where the unshifted picture covers them. The
// result replaces a, and b holds the shifted copy.
void SeamlessRadialBlend(uint16_t* a, uint16_t* b)
{
    const float halfPi = float(M_PI / 2.0);
    const float pi = float(M_PI);
    const float quarterPi = float(M_PI / 4.0);
    SeamlessShiftHalf(a, b, true, true);
    for (int y = 0; y < kSeamlessSide; ++y) {
        const int dy = kSeamlessHalf - y;
        for (int x = 0; x < kSeamlessSide; ++x) {
            const int dx = kSeamlessHalf - x;
            const float r = std::sqrt(float(dx * dx + dy * dy)) / 512.0f;
            // Only dy is made absolute, so the angle runs from 0 to pi; the fold below brings the
            // left and right halves to the same range of 0 to pi/2.
            float angle = std::atan2(float(std::abs(dy)) / 512.0f, float(dx) / 512.0f);
            if (angle > halfPi)
                angle = pi - angle;
            // Full own share up to half the radius, then a linear fall to 0 at radius 1. The
            // corners lie beyond that and come entirely from the shifted copy.
            const float base = r < 0.5f ? 1.0f : (r <= 1.0f ? 2.0f * (1.0f - r) : 0.0f);
            // The exponent is 0.15 along the axes and 1.5 on the diagonals. At r = 0.75 the base
            // is 0.5, which gives an own share of about 0.90 on an axis but 0.35 on a diagonal.
            // The picture thus reaches further out along the axes, where the shifted copy has its
            // seams. The exponent stays positive, so a base of 0 gives 0.
            const float exponent = 1.5f - 1.35f * std::fabs(quarterPi - angle) / quarterPi;
            const int d = int(std::pow(base, exponent) * float(kSeamlessOne));
            uint16_t* own = a + (size_t(y) * kSeamlessSide + x) * 3;
            const uint16_t* shifted = b + (size_t(y) * kSeamlessSide + x) * 3;
            for (int c = 0; c < 3; ++c)
                own[c] = seamlessMix(d, own[c], shifted[c]);
        }
    }
}

// Places stencils in a zig-zag along both centre lines, adding one for the vertical and one for
// the horizontal line per step. For t = 0.1 there are 7 steps and so 14 stencils, with u running
// from 0.08 to 0.92.
SSeamlessStencils SeamlessStencilLayout(float t)
{
    SSeamlessStencils list;
    const int n = std::min(100, int((1.5f / t) * 0.5f));
    // The spacing below divides by n - 1, so fewer than two steps yield an empty list. This
    // happens once t exceeds 0.375.
    if (n < 2)
        return list;
    const float half = float(n) / 2.0f;
    for (int k = 0; k < n; ++k) {
        const float s = (k % 2 == 1) ? 1.0f : -1.0f;
        // The sideways offset alternates in sign and is largest near the middle, at most 0.15 * t.
        // At k = 0 it is 0, so the first stencil lies exactly on the line.
        const float v = 0.15f * t * (1.0f - std::fabs(half - float(k)) / half) * s;
        const float u = (1.0f - 1.6f * t) * float(k) / float(n - 1) + 0.8f * t;
        list.x.push_back(0.5f + v);
        list.y.push_back(u);
        list.x.push_back(u);
        list.y.push_back(0.5f - v);
        list.radius.push_back(t);
        list.radius.push_back(t);
    }
    // A source of -1 marks a stencil for which no match has been found.
    list.sourceX.assign(list.x.size(), -1.0f);
    list.sourceY.assign(list.x.size(), -1.0f);
    return list;
}

// Moves the border seams to the centre lines, covers them with matching patches from the picture
// and moves everything back. The result ends in a, while b is the working copy.
void SeamlessStencilRepair(uint16_t* a, uint16_t* b, float t, const std::function<void(float)>& report)
{
    report(0.5f);
    SeamlessShiftHalf(a, b, true, true);
    SSeamlessStencils list = SeamlessStencilLayout(t);
    const int count = list.Count();
    // All searches finish before anything is copied, so each one compares against the unrepaired
    // picture.
    for (int k = 0; k < count; ++k) {
        MP_SetStencilQuality(100);
        if (MP_StencilFindBestMatch(1.0f, count, k, list.x.data(), list.y.data(), list.radius.data(), kSeamlessSide,
                                    kSeamlessSide, b, &list.sourceX[k], &list.sourceY[k]) != 0) {
            // Resets both coordinates, so a failed search leaves no half-written position for the
            // copy step.
            list.sourceX[k] = -1.0f;
            list.sourceY[k] = -1.0f;
        }
        // The searches share the range from 0.5 to 0.78; with 14 stencils each one adds 0.02.
        report(0.5f + float(k + 1) * 0.28f / float(count));
    }
    MP_CopyStencils(count, list.x.data(), list.y.data(), list.radius.data(), list.sourceX.data(), list.sourceY.data(),
                    kSeamlessSide, kSeamlessSide, b, b);
    SeamlessShiftHalf(b, a, true, true);

    // Where the seams along the borders meet the centre lines, which the
    // zig-zag leaves out.
    SeamlessShiftHalf(a, b, false, true);
    // Each single repair needs its own shift along one axis, which brings the middle of one pair
    // of borders to the centre. The picture is shifted back before the next axis, as the second
    // repair starts from the result of the first.
    seamlessSingleRepair(b, t);
    report(0.79f);
    SeamlessShiftHalf(b, a, false, true);
    SeamlessShiftHalf(a, b, true, false);
    seamlessSingleRepair(b, t);
    SeamlessShiftHalf(b, a, true, false);
    report(0.8f);
}

// Asks all questions before allocating or loading, so cancelling any of them leaves the slot and
// its file untouched. Slots 800 to 863 map to the files sp_000.dat to sp_063.dat.
int HDRMainWindow::CreateUserTexture(QString path, int slot)
{
    if (slot < 800 || slot > 863)
        return kUserTextureBadSlot;
    if (path.isEmpty())
        path = GetOpenImageFileName();
    // Still empty here means that the file dialog returned no name either.
    if (path.isEmpty())
        return MP_NOPATH;

    // The lambda hides the literals from Qt's translation extraction, which is why each text is
    // also wrapped in QT_TRANSLATE_NOOP with the same context.
    const auto tr15 = [](const char* text) { return QCoreApplication::translate("CExposureSeries", text); };
    const int method = askSeamlessQuestion(
        tr15(QT_TRANSLATE_NOOP("CExposureSeries", "Automatischer Kantenangleich")),
        tr15(QT_TRANSLATE_NOOP("CExposureSeries", "Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?")) +
            tr15(QT_TRANSLATE_NOOP("CExposureSeries", "Kantenngleich StencilCopy")) + tr15(QT_TRANSLATE_NOOP("CExposureSeries", "Kantenngleich Radial")) + tr15(QT_TRANSLATE_NOOP("CExposureSeries", "Kantenngleich Symmetrie")) +
            tr15(QT_TRANSLATE_NOOP("CExposureSeries", "Kantenngleich Kein")),
        {tr15(QT_TRANSLATE_NOOP("CExposureSeries", "StencilCopy")), tr15(QT_TRANSLATE_NOOP("CExposureSeries", "Radial")), tr15(QT_TRANSLATE_NOOP("CExposureSeries", "Symmetrie")), tr15(QT_TRANSLATE_NOOP("CExposureSeries", "Kein Kantenangleich"))});
    if (method == -1)
        return kUserTextureCancelled;
    // Button order StencilCopy, Radial, Symmetrie, none; no button means none.
    const int methodNumber = method >= 0 ? 3 - method : eSEAMLESS_NONE;
    // This middle size applies when the structure question is closed without a button; only the
    // cancel button ends the whole command.
    float structure = 0.05f;
    if (methodNumber == eSEAMLESS_STENCIL) {
        const int size = askSeamlessQuestion(
            tr15(QT_TRANSLATE_NOOP("CExposureSeries", "Strukturgröße")),
            tr15(QT_TRANSLATE_NOOP("CExposureSeries", "Welche Art von Strukturen wollen Sie angleichen?")) + tr15(QT_TRANSLATE_NOOP("CExposureSeries", "Infotext sehr feine Strukturen")) +
                tr15(QT_TRANSLATE_NOOP("CExposureSeries", "Infotext feine Strukturen")) + tr15(QT_TRANSLATE_NOOP("CExposureSeries", "Infotext grobe Strukturen")),
            {tr15(QT_TRANSLATE_NOOP("CExposureSeries", "sehr feine Strukturen")), tr15(QT_TRANSLATE_NOOP("CExposureSeries", "feine Strukturen")), tr15(QT_TRANSLATE_NOOP("CExposureSeries", "grobe Strukturen"))});
        if (size == -1)
            return kUserTextureCancelled;
        static const float kSeamlessSizes[3] = {0.03f, 0.06f, 0.1f};
        if (size >= 0)
            structure = kSeamlessSizes[size];
    }
    const int brightness = askSeamlessQuestion(
        tr15(QT_TRANSLATE_NOOP("CExposureSeries", "Helligkeitsangleich")),
        tr15(QT_TRANSLATE_NOOP("CExposureSeries", "Soll ein automatischer Helligkeitsangleich durchgeführt werden?")) +
            tr15(QT_TRANSLATE_NOOP("CExposureSeries", "Infotext automatischer Helligkeitsangleich")),
        {tr15(QT_TRANSLATE_NOOP("CExposureSeries", "Helligkeit angleichen")), tr15(QT_TRANSLATE_NOOP("CExposureSeries", "nicht angleichen"))});
    if (brightness == -1)
        return kUserTextureCancelled;

    std::unique_ptr<uint16_t[]> a(new (std::nothrow) uint16_t[kSeamlessValues]);
    std::unique_ptr<uint16_t[]> b(new (std::nothrow) uint16_t[kSeamlessValues]);
    if (!a || !b)
        return MP_ZEROPOINTER;

    int result = MP_SUCCESS;
    {
        // The inner block ends the progress session before the function returns, on the failure
        // paths as well.
        HDRProgressThread session(1, 0);
        ProgressAddCategory(1, 0);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Textur erzeugen"));
        ProgressSetValue(1, 0.0f);
        const auto report = [](float fraction) { ProgressSetValue(1, fraction); };

        // Read and stretched to the texture size with the Catmull-Rom filter.
        if (LoadImageToBuffer(path, kSeamlessSide, kSeamlessSide, a.get(), nullptr, nullptr, false) != MP_SUCCESS) {
            result = MP_OUTOFMEMORY;
        } else {
            report(0.4f);
            // Only the first button starts the adjustment; a box closed without a choice counts as
            // declining.
            if (brightness == 0)
                seamlessEvenBrightness(a.get());
            report(0.45f);
            if (MP_UI_GetDebugOutput())
                std::printf("TextureCreate Mode:%d\n", methodNumber);
            // Every method leaves its result in a, the buffer written below. With no method
            // chosen, a is stored as it was loaded.
            if (methodNumber == eSEAMLESS_MIRROR) {
                SeamlessMirrorBlend(a.get(), b.get());
            } else if (methodNumber == eSEAMLESS_RADIAL) {
                SeamlessRadialBlend(a.get(), b.get());
            } else if (methodNumber == eSEAMLESS_STENCIL) {
                SeamlessStencilRepair(a.get(), b.get(), structure, report);
            }

            // The old texture stays until the new file is complete.
            const QString folder = GetUserFolder() + "textures/";
            QDir().mkpath(folder);
            QSaveFile file(folder + QString::asprintf("sp_%03d.dat", slot - 800));
            const qint64 bytes = qint64(kSeamlessValues * sizeof(uint16_t));
            // QSaveFile replaces the target only on commit, so a failed open or a short write
            // keeps the previous file. The data is raw 16-bit RGB without a header, 6291456 bytes.
            const bool written = file.open(QIODevice::WriteOnly) &&
                                 file.write(reinterpret_cast<const char*>(a.get()), bytes) == bytes && file.commit();
            report(0.8f);
            if (!written) {
                result = kUserTextureFileError;
            } else {
                // The slot is freed and reloaded only after the commit, so a write error leaves
                // the texture in use as it was.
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
