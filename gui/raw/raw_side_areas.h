#pragma once

// The three folding areas beside the RAW preview: options (zoom and display
// brightness of the preview), shooting data of the master exposure, and the
// histogram of the shown result with the colour under the mouse.

#include "engine/helper/growing_buffer.h"
#include "gui/widgets/collapsible.h"

#include <QColor>
#include <QLabel>
#include <QPixmap>

class CRawModule;
struct SRawModuleBuffer;
class QVBoxLayout;

namespace GUI {
class CColorElement;
class CSlider;
}  // namespace GUI

// Width of the window's right-hand column: 370 plus the screen's size step.
int RawModuleAreaWidth();

class CRawModuleOptionsAera : public HDRCollapsible
{
    Q_OBJECT
public:
    explicit CRawModuleOptionsAera(CRawModule* module);

    // The preview's zoom and brightness on the sliders, silently.
    void UpdateOptions();

    GUI::CSlider* GetZoomSlider() const { return m_pZoomSlider; }
    GUI::CSlider* GetBrightnessSlider() const { return m_pBrightnessSlider; }

signals:
    void SigResetZoom();
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnZoom();
    void OnBrightness();

private:
    CRawModule* m_pModule;
    GUI::CSlider* m_pZoomSlider = nullptr;
    GUI::CSlider* m_pBrightnessSlider = nullptr;
};

class CRawModuleHistogramm : public QLabel
{
    Q_OBJECT
public:
    explicit CRawModuleHistogramm(QWidget* parent);

    int GetHistogramWidth() const { return m_iWidth; }
    int GetHistogramHeight() const { return m_iHeight; }

    void ShowHistogram(const SRawModuleBuffer& buffer);
    void ClearHistogram();

private:
    // Renders into the ARGB buffer and shows it; bAlways shows a failed render too.
    void Render(const uint16_t* source, int width, int height, bool bCurves, bool bAlways);

    Helper::CGrowingBuffer<unsigned int> m_Buffer;
    int m_iWidth;
    int m_iHeight;
};

class CRawModuleHistogrammAera : public HDRCollapsible
{
    Q_OBJECT
public:
    explicit CRawModuleHistogrammAera(CRawModule* module);

    CRawModuleHistogramm* GetHistogram() const { return m_pHistogram; }
    GUI::CColorElement* GetRgbElement() const { return m_pRgb; }
    GUI::CColorElement* GetHslElement() const { return m_pHsl; }
    QLabel* GetSwatch() const { return m_pSwatch; }
    QColor GetSwatchColor() const { return m_SwatchColor; }

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnSetMouseColor(bool bVisible, QColor Color);

private:
    CRawModuleHistogramm* m_pHistogram = nullptr;
    GUI::CColorElement* m_pRgb = nullptr;
    GUI::CColorElement* m_pHsl = nullptr;
    QLabel* m_pSwatch = nullptr;
    QPixmap m_SwatchPixmap;
    QColor m_SwatchColor;
};

class CRawModuleInformationAera : public HDRCollapsible
{
    Q_OBJECT
public:
    explicit CRawModuleInformationAera(CRawModule* module);

    // Size and shooting data of the series' master exposure.
    void UpdateInfoField();

    QLabel* GetResolutionLabel() const { return m_pResolution; }
    // 0 F-number, 1 exposure time, 2 focal length, 3 ISO.
    QLabel* GetDataLabel(int i) const { return m_pData[i]; }

    // The texts of one field, as shown.
    static QString ResolutionText(int width, int height);
    static QString ExposureTimeText(float seconds);
    static QString FocalLengthText(const QString& focalLength);
    static QString IsoText(int iso);

private:
    CRawModule* m_pModule;
    QLabel* m_pResolution = nullptr;
    QLabel* m_pData[4] = {nullptr, nullptr, nullptr, nullptr};
};
