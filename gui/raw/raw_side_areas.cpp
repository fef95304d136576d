/*
 * Builds the three folding boxes beside the RAW preview: sliders for zoom and brightness, a
 * histogram with the colour under the mouse, and the data of the master exposure. rawAreaFrame
 * gives them the same width and returns the column their contents go into. A moved slider writes
 * to the module's image and emits SigUpdate, and UpdateOptions takes the opposite way, from the
 * image back to the sliders. The histogram draws into a buffer of its own and shows the result as
 * a pixmap; the information box reads the global exposure series when UpdateInfoField is called.
 */
#include "gui/raw/raw_side_areas.h"

#include "engine/helper/helper_numbers.h"
#include "engine/render/histogram.h"
#include "app/thread_safe_pixmap.h"
#include "gui/mainwindow/style_tokens.h"
#include "gui/raw/raw_module_image.h"
#include "gui/raw/raw_windows.h"
#include "gui/widgets/colour_element.h"
#include "gui/widgets/screen_scaling.h"
#include "gui/widgets/slider.h"
#include "gui/widgets/text_helpers.h"
#include "model/exposure_series.h"

#include <QHBoxLayout>
#include <QImage>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>
#include <iostream>

namespace {

// Stands in the information labels until UpdateInfoField first finds a master exposure.
const QString kRawAreaEmpty = QStringLiteral("___EMPTY___");

// The frame the three areas share: fixed width, no top padding, the
// headline, and an inner column that folds with the box.
QVBoxLayout* rawAreaFrame(HDRCollapsible* box, const QString& headline)
{
    box->setFixedWidth(RawModuleAreaWidth());
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    box->setStyleSheet("QGroupBox { padding-top: 0px; }");
    box->setHeadline(headline);
    // The contents go into this widget and not straight into the box, so that they fold as one
    // piece.
    auto* inner = new QWidget(box);
    inner->setAttribute(Qt::WA_TranslucentBackground);
    inner->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(inner);
    layout->setContentsMargins(0, 0, 0, 0);
    box->addWidget(inner, true, true);
    layout->addSpacing(ScaledSize(26, 1.0f) / 4);
    return layout;
}

void rawAreaSetLabelText(QLabel* label, const QString& text)
{
    // A refresh that brings the same text leaves the label alone.
    if (label->text() != text)
        label->setText(text);
}

}  // namespace

// CRawModuleHistogramm starts its own width from the same sum; a change here has to be made there
// too.
int RawModuleAreaWidth() { return 370 + ScreenSizeStep(); }

CRawModuleOptionsAera::CRawModuleOptionsAera(CRawModule* module) : HDRCollapsible(module), m_pModule(module)
{
    QVBoxLayout* layout = rawAreaFrame(this, tr("Optionen"));
    // Default and start value are set inside, before the caller connects SigValueChanged, so
    // building the sliders doesn't run OnZoom or OnBrightness.
    auto makeSlider = [this](const QString& title, const char* gradient, float value, const QString& tip) {
        auto* slider = new GUI::CSlider(this, title, tr("-"), tr("+"));
        slider->SetGrooveGradient(gradient);
        slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        slider->SetDefaultValueRel(value);
        slider->SetValueRel(value, true);
        slider->SetTracking(true);
        slider->setToolTip(GUI::HeadlineToolTip(tip));
        return slider;
    };
    m_pZoomSlider = makeSlider(tr("Zoom"), "stop:0 #3f3f3f, stop:1 #bfbfbf", 0.0f,
                               tr("tooltip Raw Adjust Window Zoom"));
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleOptionsAera::OnZoom);
    // The middle, 0.5, is the position UpdateOptions works out for a brightness of 1.0.
    m_pBrightnessSlider = makeSlider(tr("Helligkeit"), "stop:0 #0f0f0f, stop:1 #efefef", 0.5f,
                                     tr("tooltip Raw Adjust Window Brightness"));
    connect(m_pBrightnessSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleOptionsAera::OnBrightness);
    layout->addSpacing(6);
    layout->addWidget(m_pZoomSlider);
    layout->addWidget(m_pBrightnessSlider);
    layout->addSpacing(2);
}

void CRawModuleOptionsAera::OnZoom()
{
    // The image may be missing; the slider then moves without effect on it, but the signal still
    // goes out.
    if (CRawModuleImage* image = m_pModule->GetImage())
        image->SetZoomRel(m_pZoomSlider->GetValueRel());
    emit SigUpdate(4);
}

void CRawModuleOptionsAera::OnBrightness()
{
    if (CRawModuleImage* image = m_pModule->GetImage())
        image->SetBrightnessRel(m_pBrightnessSlider->GetValueRel());
    emit SigUpdate(4);
}

void CRawModuleOptionsAera::UpdateOptions()
{
    CRawModuleImage* image = m_pModule->GetImage();
    if (!image)
        return;
    m_pZoomSlider->SetValueRel(image->GetZoomRel(), true);
    m_pZoomSlider->SetEnabled(image->CanZoom());
    const float b = image->GetBrightness();
    // Turns the brightness factor back into a slider position. Below 1 the square root is taken,
    // from 1 up the fourth root, and roots from 0.6 to 1.4 are spread over 0 to 1. So 0.36 gives
    // 0.6 and position 0, 1.0 gives 0.5, and 3.8416 gives 1.4 and position 1; the clamp catches
    // factors beyond these ends.
    const float root = b >= 1.0f ? std::pow(b, 0.25f) : std::pow(b, 0.5f);
    m_pBrightnessSlider->SetValueRel(std::clamp((root - 0.6f) / 0.79999995f, 0.0f, 1.0f), true);
}

CRawModuleHistogramm::CRawModuleHistogramm(QWidget* parent) : QLabel(parent)
{
    const int s = ScreenSizeStep();
    m_iWidth = 370 + s - ScaledSize(24, 1.0f);
    // Two fifths of the width in whole numbers, since the bracket is ten times m_iWidth. With a
    // step of 0 and a scaled size of 24 the width is 346 and the height 3460 / 25 = 138.
    m_iHeight = ((s - ScaledSize(24, 1.0f)) * 10 + 3700) / 25;
    setFixedSize(m_iWidth, m_iHeight);
}

void CRawModuleHistogramm::Render(const uint16_t* source, int width, int height, bool bCurves, bool bAlways)
{
    // Counted in 64 bits so that the product can't overflow before the test. The limit keeps the
    // size in bytes, at four per pixel, within an unsigned int.
    if (m_iWidth <= 0 || m_iHeight <= 0 || int64_t(m_iWidth) * m_iHeight > int64_t(UINT_MAX / 4))
        return;
    m_Buffer.tCreate(unsigned(m_iWidth * m_iHeight), Helper::eCP_ON_CREATE);
    uint32_t* data = m_Buffer.HandleClearPolicy();
    if (!data)
        return;
    const int on = bCurves ? 1 : 0;
    const int result = MP_RenderHistogram(source, data, m_iWidth, width, height, m_iWidth, m_iHeight, on, on, on,
                                          on, 0, on);
    // On a non-zero result the picture shown before stays, unless the caller wants the buffer
    // shown in any case.
    if (result != 0 && !bAlways)
        return;
    // QImage takes no copy of the pixels, so m_Buffer has to stay in place as long as image is
    // used. A line is m_iWidth * 4 bytes, 1384 for a width of 346.
    const QImage image(reinterpret_cast<const uchar*>(data), m_iWidth, m_iHeight, m_iWidth * 4,
                       QImage::Format_ARGB32);
    CThreadSafePixmap pixmap(&image);
    setPixmap(pixmap.pixmap);
}

void CRawModuleHistogramm::ShowHistogram(const SRawModuleBuffer& buffer)
{
    // An unusable buffer changes nothing; the last histogram stays until ClearHistogram.
    if (buffer.IsUsable())
        Render(buffer.pData, buffer.iWidth, buffer.iHeight, true, false);
}

// No source and no curves; the last argument makes the drawn buffer replace the old histogram
// whatever the renderer returns.
void CRawModuleHistogramm::ClearHistogram() { Render(nullptr, 0, 0, false, true); }

CRawModuleHistogrammAera::CRawModuleHistogrammAera(CRawModule* module) : HDRCollapsible(module)
{
    QVBoxLayout* layout = rawAreaFrame(this, tr("Histogramm"));
    m_pHistogram = new CRawModuleHistogramm(this);
    layout->addWidget(m_pHistogram, 0, Qt::AlignHCenter);
    layout->addSpacing(10);

    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addSpacing(2);
    m_pSwatch = new QLabel(this);
    m_pSwatch->setFixedSize(ScaledSize(20, 1.0f), ScaledSize(20, 1.0f));
    // Stretches the small 4x4 pixmap over the whole swatch, so a new colour means filling only 16
    // pixels.
    m_pSwatch->setScaledContents(true);
    m_pSwatch->setStyleSheet(ExpandStyleTokens("border: 2px solid; border-color: #STYLE_BACKGROUND+1;"));
    m_SwatchPixmap = QPixmap(4, 4);
    // Must match the fill of the pixmap, because OnSetMouseColor skips the refill when the colour
    // equals this one. Black is also its colour for "not visible".
    m_SwatchColor = QColor(0, 0, 0, 255);
    m_SwatchPixmap.fill(m_SwatchColor);
    m_pSwatch->setPixmap(m_SwatchPixmap);
    row->addWidget(m_pSwatch);
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    row->addWidget(new QLabel(tr("RGB:"), this));
    row->addSpacing(5);
    m_pRgb = new GUI::CColorElement(GUI::CColorElement::eCM_RGB, false, this);
    m_pRgb->SetReadOnly(true);
    m_pRgb->setToolTip(GUI::HeadlineToolTip(tr("tooltip Raw Adjust Window Mouse Pos Color RGB")));
    row->addWidget(m_pRgb);
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    row->addWidget(new QLabel(tr("HSL:"), this));
    row->addSpacing(5);
    m_pHsl = new GUI::CColorElement(GUI::CColorElement::eCM_HSL, false, this);
    m_pHsl->SetReadOnly(true);
    m_pHsl->setToolTip(GUI::HeadlineToolTip(tr("tooltip Raw Adjust Window Mouse Pos Color HSL")));
    row->addWidget(m_pHsl);
    row->addSpacing(2);
    layout->addLayout(row);
}

void CRawModuleHistogrammAera::OnSetMouseColor(bool bVisible, QColor Color)
{
    // Set before the comparison, so that leaving the picture also resets the swatch and both
    // number fields, whatever colour came with the call.
    if (!bVisible)
        Color = QColor(0, 0, 0, 255);
    m_pSwatch->setEnabled(bVisible);
    if (Color != m_SwatchColor) {
        m_SwatchPixmap.fill(Color);
        // The label keeps its own copy of the pixmap, and filling m_SwatchPixmap alone would not
        // change what it shows.
        m_pSwatch->setPixmap(m_SwatchPixmap);
        m_SwatchColor = Color;
    }
    // Both get the same colour; each shows it in the mode it was created with, RGB or HSL.
    for (GUI::CColorElement* element : {m_pRgb, m_pHsl}) {
        element->setEnabled(bVisible);
        element->SetColor(Color, false);
    }
    update();
}

CRawModuleInformationAera::CRawModuleInformationAera(CRawModule* module)
    : HDRCollapsible(module), m_pModule(module)
{
    QVBoxLayout* frame = rawAreaFrame(this, tr("Aufnahmedaten"));
    auto* inner = new QWidget(this);
    inner->setAttribute(Qt::WA_TranslucentBackground);
    inner->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(inner);
    layout->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(inner);
    layout->addSpacing(10);

    m_pResolution = new QLabel(kRawAreaEmpty, inner);
    m_pResolution->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_pResolution->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* resolutionRow = new QHBoxLayout;
    resolutionRow->addWidget(m_pResolution, 0, Qt::AlignHCenter);
    layout->addLayout(resolutionRow);
    layout->addSpacing(10);

    // The order of aperture, exposure time, focal length and ISO must be that of the texts in
    // UpdateInfoField, as both arrays are matched to m_pData by index.
    const QString tips[4] = {
        tr("tooltip CRawModuleInformationAera Exif FNumber"),
        tr("tooltip CRawModuleInformationAera Exif ExposureTime"),
        tr("tooltip CRawModuleInformationAera Exif FocalLength"),
        tr("tooltip CRawModuleInformationAera Exif ISOSpeedRatings"),
    };
    auto* dataRow = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        m_pData[i] = new QLabel(kRawAreaEmpty, inner);
        m_pData[i]->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
        m_pData[i]->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        m_pData[i]->setToolTip(GUI::HeadlineToolTip(tips[i]));
        dataRow->addWidget(m_pData[i]);
    }
    layout->addLayout(dataRow);
}

QString CRawModuleInformationAera::ResolutionText(int width, int height)
{
    // Multiplied as double, since width times height could overflow an int.
    const float pixels = float(double(width) * double(height) / 1000000.0);
    float mp = 0.0f;
    // Adds decimals until something other than zero is left, four at most. 6000 x 4000 gives 24 at
    // once; 60 x 40 is 0.0024, which is 0 with two decimals and 0.002 with three.
    for (unsigned n = 2; n <= 4; ++n) {
        mp = Helper::RoundToDecimals(pixels, n);
        if (mp != 0.0f)
            break;
    }
    return tr("Resolution: %1x%2 Pixel (%3 MP)")
        .arg(QString::number(width), QString::number(height), QString::number(double(mp), 'g', 6));
}

QString CRawModuleInformationAera::ExposureTimeText(float seconds)
{
    // Written as a negation so that a NaN ends up here too, along with zero and negative times.
    if (!(seconds > 0.0f))
        return QStringLiteral("---");
    if (seconds >= 1.0f)
        return QStringLiteral("%1 sec").arg(QString::number(double(seconds), 'g', 6));
    int n = Helper::Round(1.0f / seconds);
    // Integer division cuts the lower digits, so that 512 becomes 510 and 8192 becomes 8100. The
    // largest range is tested first, and values below 100 stay as they are: 1/60 remains 1/60.
    if (n >= 100000)
        n = n / 10000 * 10000;
    else if (n >= 10000)
        n = n / 1000 * 1000;
    else if (n >= 1000)
        n = n / 100 * 100;
    else if (n >= 100)
        n = n / 10 * 10;
    return QStringLiteral("1/%1 sec").arg(n);
}

QString CRawModuleInformationAera::FocalLengthText(const QString& focalLength)
{
    if (focalLength.isEmpty())
        return QStringLiteral("---");
    // Only a ".0" that ends the number goes, so "4.05 mm" keeps its digits.
    static const QRegularExpression trailingZero(QStringLiteral("\\.0(?!\\d)"));
    // Works on a copy and removes each match: "50.0 mm" becomes "50 mm" and "24.0-70.0 mm" becomes
    // "24-70 mm". "50.00 mm" stays, because a digit follows the first zero.
    return QString(focalLength).remove(trailingZero);
}

QString CRawModuleInformationAera::IsoText(int iso)
{
    // Zero and negative values count as no data.
    return iso > 0 ? QStringLiteral("ISO %1").arg(iso) : QStringLiteral("---");
}

void CRawModuleInformationAera::UpdateInfoField()
{
    std::cout << "CRawModuleInformationAera::UpdateInfoField()" << std::endl;
    CExposureSeries* series = g_pExposureSeries;
    CExposure* master = series ? series->GetMaster() : nullptr;
    // Without a series or a master the labels keep what they last showed.
    if (!master)
        return;
    rawAreaSetLabelText(m_pResolution, ResolutionText(master->m_iWidth, master->m_iHeight));
    // Missing values become "---", so no label is left empty.
    const QString texts[4] = {
        master->m_strFNumber.isEmpty() ? QStringLiteral("---") : master->m_strFNumber,
        ExposureTimeText(master->m_fExposureTime),
        FocalLengthText(master->m_strFocalLength),
        IsoText(master->m_iISO),
    };
    for (int i = 0; i < 4; ++i)
        rawAreaSetLabelText(m_pData[i], texts[i]);
}
