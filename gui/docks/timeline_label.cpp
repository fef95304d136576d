/*
 * Sets up the strip's label with a fixed height and keeps the marker's position and the range
 * switch, which are reset, written to a project and read back under one group name.
 */
#include "gui/docks/timeline_label.h"

#include "engine/helper/helper_numbers.h"
#include "gui/docks/video_dock.h"
#include "gui/widgets/screen_scaling.h"

#include <QPixmap>
#include <QSettings>

namespace {
const char* const kTimelineGroup = "Timeline";
}

CTimelineLabel::CTimelineLabel(CVideoDockWidget* dock) : QLabel(dock), m_pVideoDock(dock)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFixedHeight(GetTimelineHeight());
    setScaledContents(true);
    setMouseTracking(true);
    Reset();
}

int CTimelineLabel::GetTimelineHeight()
{
    return ScaledSize(Helper::Round(GUI::MaxScreenSize().height() / 14.0f), -1.0f);
}

void CTimelineLabel::Reset()
{
    m_fXPosRel = 0.0f;
    m_bRangeEnabled = true;
    // Skipped when there is no pixmap, so that a reset of an empty strip does not touch the label.
    if (!pixmap().isNull())
        setPixmap(QPixmap());
}

void CTimelineLabel::SaveProject(QSettings* settings) const
{
    settings->beginGroup(kTimelineGroup);
    settings->setValue("m_fXPosRel", m_fXPosRel);
    settings->setValue("m_bRangeEnabled", m_bRangeEnabled);
    settings->endGroup();
}

void CTimelineLabel::LoadProject(QSettings* settings)
{
    Reset();
    settings->beginGroup(kTimelineGroup);
    // Reset() has just run, so a missing key falls back to the default and not to the former
    // project's value.
    m_fXPosRel = settings->value("m_fXPosRel", m_fXPosRel).toFloat();
    m_bRangeEnabled = settings->value("m_bRangeEnabled", m_bRangeEnabled).toBool();
    settings->endGroup();
}
