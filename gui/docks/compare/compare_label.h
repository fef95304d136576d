#pragma once

// The compare dock's picture: the image before and after processing, one on
// each side of the split line, letterboxed into the label, with the line
// dragged or clicked into place.

#include "engine/helper/growing_buffer.h"
#include "gui/docks/compare/compare_image_source.h"
#include "gui/widgets/base_label.h"

class CCompareSplit;
class CLuminanceLabel;

class CCompareLabel : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    explicit CCompareLabel(QWidget* parent);
    ~CCompareLabel() override;

    void SetImageSource(const SCompareImageSource& source) { m_Source = source; }
    // Composes the picture for a marking mode (0 to 3) with the bar's
    // thresholds. Missing pictures, or two of different sizes, keep the old
    // picture and image area.
    void Render(int luminanceMode, bool swap, bool grey, const CLuminanceLabel* luminanceBar);

    CCompareSplit* m_pSplit;

signals:
    void SigUpdate();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    SCompareImageSource m_Source;
    Helper::CGrowingBuffer<unsigned int> m_Buffer;
};
