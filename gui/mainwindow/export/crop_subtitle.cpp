/*
 * Cuts the crop rectangle out of a 16-bit, three-channel image and burns the caption into the
 * copy. GetCropRect turns the record's relative edges into pixels. ApplyCropAndSubtitle then works
 * on two buffers: a full-size copy that takes the shadows and the box, and a crop-size mask that
 * first marks the caption and in the end becomes the returned picture. Mask, text bounds, shadows,
 * box and blend must run in this order, as each uses what came before. Work buffer coordinates
 * count from the image corner, mask coordinates from the crop corner.
 */
#include "gui/mainwindow/export/crop_subtitle.h"

#include "engine/progress/progress_functions.h"
#include "engine/render/text_shadows.h"
#include "engine/settings.h"
#include "gui/mainwindow/main_window_log.h"
#include "gui/tools/crop/crop_data.h"
#include "gui/tools/crop/crop_window.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <new>

namespace {

// Off-screen pictures are kept below these sides (and this squared width).
constexpr int kMaxPictureSide = 32767;
// Tighter for the width than the side limit: 23170 squared is 536848900 and passes, 23171 squared
// does not.
constexpr int64_t kMaxPictureWidthSquared = 536870911;

void subtitleLog(const QString& text) { MainWindowLog("HDRMainWindow::ApplyCropAndSubtitle() -> " + text); }

QString elapsed(double stamp) { return QString::number(static_cast<int>(MP_GetElapsedMs(stamp))); }

// Clamps [first, second) into [0, size] after shifting it back inside.
void shiftInside(int& first, int& second, int size)
{
    // The span moves as a whole, so its length and with it the aspect survive: -10..90 in 200
    // becomes 0..100.
    if (first < 0) {
        second -= first;
        first = 0;
    }
    // A span longer than size ends below 0 again: -10..290 in 200 becomes 0..300, then -100..200,
    // and the clamps cut it to 0..200.
    if (second > size) {
        first += size - second;
        second = size;
    }
    first = std::clamp(first, 0, size);
    second = std::clamp(second, 0, size);
}

// Pixel rectangle in full-image coordinates; x1 and y1 are inclusive, x2 and y2 exclusive. Mind
// the member order: both x values come first.
struct SRect {
    int x1, x2, y1, y2;
};

// Paints the caption into a black picture (halved while too large for one)
// and marks every lit picture pixel as text in the mask.
void paintSubtitleMask(const SCropData& crop, uint16_t* mask, int cropWidth, int cropHeight)
{
    const double stamp = MP_GetTimeStamp();
    int pictureWidth = cropWidth;
    int pictureHeight = cropHeight;
    int factor = 1;
    // Both sides are halved together to keep the proportions: 30000 x 20000 fails the width test
    // and becomes 15000 x 10000 with factor 2. The lower bound of 1 keeps a very flat crop from
    // ending with a side of 0.
    while (pictureWidth > kMaxPictureSide || pictureHeight > kMaxPictureSide ||
           static_cast<int64_t>(pictureWidth) * pictureWidth > kMaxPictureWidthSquared) {
        pictureWidth = std::max(1, pictureWidth / 2);
        pictureHeight = std::max(1, pictureHeight / 2);
        factor *= 2;
    }
    subtitleLog(QString("QImage scaling Faktor: %1 - %2,%3").arg(factor).arg(pictureWidth).arg(pictureHeight));

    QImage picture(pictureWidth, pictureHeight, QImage::Format_RGB32);
    // A picture that could not be allocated is null; the mask then stays zero and the crop goes on
    // without a caption.
    if (!picture.isNull()) {
        picture.fill(qRgba(0, 0, 0, 255));
        {
            // The inner block ends the painter before the pixels are read below.
            QPainter painter(&picture);
            CCropWindow::PaintSubTitle(&painter, &crop);
        }
        const float scaleX = static_cast<float>(pictureWidth) / static_cast<float>(cropWidth);
        const float scaleY = static_cast<float>(pictureHeight) / static_cast<float>(cropHeight);
        for (int y = 0; y < cropHeight; ++y) {
            // Nearest-pixel lookup: at scale 0.5 the rows 6 and 7 both read picture row 3. The
            // minimum keeps float rounding from reaching past the last row.
            const int py = factor == 1 ? y : std::min(pictureHeight - 1, static_cast<int>(y * scaleY));
            const QRgb* line = reinterpret_cast<const QRgb*>(picture.constScanLine(py));
            uint16_t* out = mask + static_cast<int64_t>(y) * cropWidth * 3;
            for (int x = 0; x < cropWidth; ++x) {
                const int px = factor == 1 ? x : std::min(pictureWidth - 1, static_cast<int>(x * scaleX));
                // The alpha byte is masked off because the fill is opaque and would make every
                // pixel count. A faint edge pixel counts as much as a white one, so the mask has
                // no half tones.
                if ((line[px] & 0x00FFFFFFu) != 0)
                    out[x * 3] = out[x * 3 + 1] = out[x * 3 + 2] = 65535;
            }
        }
        subtitleLog("CropData.strText=" + QString::fromLatin1(crop.strText.toLatin1()));
    }
    subtitleLog(elapsed(stamp) + " ms - Paint subtitle to QImage");
}

// The dark box behind the text: four passes, each one pixel wider, so the
// core is darkened most and the edge fades.
void darkenBackgroundBox(uint16_t* work, int width, const SRect& crop, int minX, int maxX, int minY, int maxY)
{
    // The margin grows with the text height: 60 rows give 10 to the power 0.8, about 6.3, so 7
    // pixels. Needs maxY not below minY, which the caller ensures by calling only when a text
    // pixel was found.
    const int margin = std::max(2, static_cast<int>(std::pow((maxY - minY) / 6.0, 0.8)) + 1);
    int left = minX - margin;
    int right = maxX + margin;
    int top = minY - margin;
    int bottom = maxY + margin;
    for (int pass = 0; pass < 4; ++pass) {
        // Clamped anew in each pass, since the widening at the loop's end may step over the crop
        // edge and, at the image border, out of the buffer.
        left = std::max(left, crop.x1);
        right = std::min(right, crop.x2 - 1);
        top = std::max(top, crop.y1);
        bottom = std::min(bottom, crop.y2 - 1);
        for (int y = top; y < bottom; ++y) {
            uint16_t* row = work + (static_cast<int64_t>(y) * width + left) * 3;
            // Each pass keeps 240/256 of the value: 40000 falls to 37500, 35156, 32958 and, in the
            // core, 30898.
            for (int i = 0; i < (right - left) * 3; ++i)
                row[i] = static_cast<uint16_t>((row[i] * 240) >> 8);
        }
        --left;
        ++right;
        --top;
        ++bottom;
    }
}

}  // namespace

int GetCropRect(const SCropData& crop, int width, int height, int* x1Out, int* x2Out, int* y1Out, int* y2Out,
                int* cropWidth, int* cropHeight)
{
    // Relative edges times size: 0.25 and 0.75 of 4000 give 1000 and 3000. Width and height must
    // be at least 1, or the clamp bounds below would cross.
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    int x1 = std::clamp(static_cast<int>(w * crop.rectRelative.left.value), 0, width - 1);
    int x2 = std::clamp(static_cast<int>(w * crop.rectRelative.right.value), 1, width);
    int y1 = std::clamp(static_cast<int>(h * crop.rectRelative.top.value), 0, height - 1);
    int y2 = std::clamp(static_cast<int>(h * crop.rectRelative.bottom.value), 1, height);

    const float aspect = crop.fAspectRatio;
    // An aspect of 0 or less leaves the rectangle free.
    if (aspect > 0.0f) {
        const float dx = static_cast<float>(x2 - x1);
        const float dy = static_cast<float>(y2 - y1);
        const float cx = static_cast<float>(x1 + x2) * 0.5f;
        const float cy = static_cast<float>(y1 + y2) * 0.5f;
        if (std::fabs(aspect - 1.0f) < 0.001f) {
            if (dx > dy) {
                x1 = static_cast<int>(cx - dy * 0.5f);
                x2 = static_cast<int>(cx + dy * 0.5f);
            } else if (dy > dx) {
                y1 = static_cast<int>(cy - dx * 0.5f);
                y2 = static_cast<int>(cy + dx * 0.5f);
            }
        } else if (dx / dy > aspect) {
            // Too wide, so the height stays and the width shrinks around the centre: 3000 x 1000
            // at aspect 1.5 becomes x 750..2250.
            x1 = static_cast<int>(cx - dy * 0.5f * aspect);
            x2 = static_cast<int>(cx + dy * 0.5f * aspect);
        } else if (dx / dy < aspect) {
            y1 = static_cast<int>(cy - dx * 0.5f / aspect);
            y2 = static_cast<int>(cy + dx * 0.5f / aspect);
        }
        shiftInside(x1, x2, width);
        shiftInside(y1, y2, height);
    }

    if (x1Out)
        *x1Out = x1;
    if (x2Out)
        *x2Out = x2;
    if (y1Out)
        *y1Out = y1;
    if (y2Out)
        *y2Out = y2;
    if (cropWidth)
        *cropWidth = x2 - x1;
    if (cropHeight)
        *cropHeight = y2 - y1;
    return y2 - y1;
}

std::unique_ptr<uint16_t[]> ApplyCropAndSubtitle(const uint16_t* image, int width, int height,
                                                 const SCropData& crop, int* outWidth, int* outHeight)
{
    SRect rect{};
    int cropWidth = 0;
    int cropHeight = 0;
    GetCropRect(crop, width, height, &rect.x1, &rect.x2, &rect.y1, &rect.y2, &cropWidth, &cropHeight);
    // Must come before the sizes turn unsigned below, where a negative side would become a huge
    // count.
    if (!image || cropWidth < 1 || cropHeight < 1)
        return nullptr;

    // The cast comes first so that the product is not formed in int: 40000 x 30000 x 3 is 3.6
    // billion.
    const size_t maskValues = static_cast<size_t>(cropWidth) * cropHeight * 3;
    const size_t imageValues = static_cast<size_t>(width) * height * 3;
    // The trailing parentheses zero the mask. Zero means no text, so without a caption the last
    // loop simply copies the crop.
    std::unique_ptr<uint16_t[]> mask(new (std::nothrow) uint16_t[maskValues]());
    std::unique_ptr<uint16_t[]> work(new (std::nothrow) uint16_t[imageValues]);
    if (!mask || !work) {
        ProgressSendMessage(4, QCoreApplication::translate(
                                   "HDRMainWindow", "Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar."),
                            0);
        return nullptr;
    }
    std::copy(image, image + imageValues, work.get());

    const bool hasText = !crop.strText.isEmpty();
    if (hasText)
        paintSubtitleMask(crop, mask.get(), cropWidth, cropHeight);
    subtitleLog(QString("Crop Dimension: %1,%2 to %3,%4").arg(width).arg(height).arg(cropWidth).arg(cropHeight));

    if (hasText) {
        double stamp = MP_GetTimeStamp();
        // The bounds start crossed, so the first text pixel sets all four. Without one they stay
        // crossed, which the box test below relies on.
        int minX = rect.x2, maxX = rect.x1, minY = rect.y2, maxY = rect.y1;
        for (int y = rect.y1; y < rect.y2; ++y)
            for (int x = rect.x1; x < rect.x2; ++x)
                if (mask[(static_cast<int64_t>(y - rect.y1) * cropWidth + (x - rect.x1)) * 3] != 0) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
        subtitleLog(elapsed(stamp) + QString(" ms - Find minimum rectangle of Text (%1,%2)-(%3,%4)")
                                 .arg(minX).arg(minY).arg(maxX).arg(maxY));

        stamp = MP_GetTimeStamp();
        // Runs before the box, so the box darkens the shadows along with the picture.
        MP_MT_PaintTextShadows(work.get(), mask.get(), width, cropWidth, cropHeight, minX, maxX, minY, maxY, rect.x1,
                               rect.x2, rect.y1, rect.y2);
        subtitleLog(elapsed(stamp) + " ms - Paint Text Shadows");

        stamp = MP_GetTimeStamp();
        // Without a text pixel there is no box to draw.
        if (crop.bTextBackground && minX <= maxX)
            darkenBackgroundBox(work.get(), width, rect, minX, maxX, minY, maxY);
        subtitleLog(elapsed(stamp) + " ms - Paint Text Background");
    }

    const double stamp = MP_GetTimeStamp();
    for (int y = rect.y1; y < rect.y2; ++y) {
        const uint16_t* source = work.get() + (static_cast<int64_t>(y) * width + rect.x1) * 3;
        uint16_t* out = mask.get() + static_cast<int64_t>(y - rect.y1) * cropWidth * 3;
        for (int x = 0; x < cropWidth; ++x, source += 3, out += 3) {
            // The mask is read and overwritten pixel by pixel, so the test has to precede the
            // write.
            if (out[0] == 0) {
                std::copy(source, source + 3, out);
            } else {
                // The weights add up to 256, so the result cannot exceed 65535. White text over
                // 10000 gives (760000 + 11796300) >> 8 = 49048.
                for (int c = 0; c < 3; ++c)
                    out[c] = static_cast<uint16_t>((source[c] * 76 + out[c] * 180) >> 8);
            }
        }
    }
    subtitleLog(elapsed(stamp) + " ms - Copy Text to Image");

    // Set on success only; after a null return the caller's variables keep their old values.
    if (outWidth)
        *outWidth = cropWidth;
    if (outHeight)
        *outHeight = cropHeight;
    return mask;
}
