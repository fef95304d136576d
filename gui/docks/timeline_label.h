#pragma once

// Least form of the video dock's thumbnail timeline: the position marker and
// the range switch that the dock resets and keeps in a project. Thumbnails,
// drawing, mouse control and the position and range setters come with the
// full timeline, which replaces this one here.

#include <QLabel>

class CVideoDockWidget;
class QSettings;

class CTimelineLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CTimelineLabel(CVideoDockWidget* dock);

    // Height of the strip: a fourteenth of the tallest screen, scaled down on
    // large screens.
    static int GetTimelineHeight();

    void Reset();
    // Group "Timeline" inside the group the caller has opened.
    void SaveProject(QSettings* settings) const;
    void LoadProject(QSettings* settings);

    CVideoDockWidget* m_pVideoDock;
    float m_fXPosRel = 0.0f;
    bool m_bRangeEnabled = true;
};
