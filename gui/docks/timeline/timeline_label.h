#pragma once

// The video dock's film strip: up to 65 thumbnails spread over the source
// video, extracted with ffmpeg in stages that double their density, a
// position marker for the frame the main window shows and two handles for the
// start and end of the part a job processes. The marker and the handles are
// dragged with the left button or typed after a right click. The range lives
// in the dock's source description and changes only through its setters.

#include "engine/helper/growing_buffer.h"
#include "gui/widgets/base_label.h"
#include "video/movie_descriptors.h"

#include <QImage>
#include <QSize>

#include <array>

class CVideoDockWidget;
class QPainter;
class QSettings;

class CTimelineLabel : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    static constexpr int kImageCount = 65;
    static constexpr int kStageCount = 6;

    // What lies under the pointer or is being dragged.
    enum EMouseTarget { eTARGET_NONE = 0, eTARGET_POSITION = 1, eTARGET_RANGE_MIN = 2, eTARGET_RANGE_MAX = 3 };

    explicit CTimelineLabel(CVideoDockWidget* dock);

    // Height of the strip: a fourteenth of the tallest screen, scaled down on
    // large screens.
    static int GetTimelineHeight();

    void Reset();
    // Group "Timeline" inside the group the caller has opened.
    void SaveProject(QSettings* settings) const;
    void LoadProject(QSettings* settings);

    // The setters refuse while ffprobe or ffmpeg runs; each refreshes the dock.
    void SetPosVideoRel(float x);
    // Within 5 pixels of its end of the video a handle snaps to it; the other
    // end moves so that the range stays at least 0.02 long.
    void SetRangeMinVideoRel(float x);
    void SetRangeMaxVideoRel(float x);
    void SetImageActiveState(int stage);

    // Whether thumbnail i is shown at the stage; the reduced table of the
    // options (of the window holding the dock) is read at every call.
    bool IsImageActive(int stage, int i) const;
    // The highest stage whose thumbnails fit side by side into the width.
    int CalcHighestActiveStage(int width) const;
    bool IsStageComplete() const;
    // Refresh: handle states, and with m_bUpdateImages the thumbnails, which
    // a resize only lays out again and never extracts.
    void Update(bool bResized);

    int GetPosPixel() const;
    int GetRangeMinPixel() const;
    int GetRangeMaxPixel() const;
    // The colour, alpha included, in which a range handle is drawn.
    QColor RangeHandleColor(bool bStart) const;
    // Left edge of the time label's text for a column.
    int TimeLabelX(int column, const QString& text) const;
    // The thumbnail of the active stage under the fraction; -1 for none.
    int GetImageIndexAt(float fraction) const;
    const QImage& StripImage() const { return m_StripImage; }

    CVideoDockWidget* m_pVideoDock;
    bool m_bMousePressed = false;
    bool m_bUpdateImages = false;
    bool m_bRangeEnabled = true;
    bool m_bRangeMinEnabled = false;
    bool m_bRangeMaxEnabled = false;
    int m_iDurationMs = 0;
    int m_iActiveStage = 0;
    int m_eMouseTarget = eTARGET_NONE;
    int m_iHoverImage = -1;
    float m_fXPosRel = 0.0f;
    QSize m_SizeImage;
    QImage m_ImagePlaceholder;
    std::array<QImage, kImageCount> m_aImages;
    std::array<float, kImageCount> m_afImagePosRel{};

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    CMovieHandling* Movies() const;
    float RangeMin() const;
    float RangeMax() const;
    // Side of the square box a thumbnail must fit.
    static int BoxSide();
    QSize FrameSize() const;
    QSize ThumbnailSize(bool bEven) const;

    bool UpdateImage(const CMovieHandling::SSrcDesc& src, const QSize& frameSize, bool bResized);
    bool ComposeImages();
    void ShadeOutsideRange();
    void ShowEmptyStrip();
    void DrawFilmStrip();
    void DrawPerforation(QPainter& painter, int y);
    void ShowStrip();

    void DrawRangeHandle(QPainter& painter, bool bStart, int column);
    void DrawPositionMarker(QPainter& painter, int column);
    void DrawTimeLabel(QPainter& painter, int column, float fraction);
    // Target under the pointer for hovering: marker first, then an enabled handle.
    int FindHoverTarget(float r) const;
    void AskForTime();
    void HideToolTip() const;

    Helper::CGrowingBuffer<unsigned int> m_StripBuffer;
    QImage m_StripImage;
};
