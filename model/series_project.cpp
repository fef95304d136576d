// The series in a project.
//
// Least form: writes the series keys and reads nothing back; the project
// persistence with the exposures' keys and data files completes it here.

#include "model/exposure_series.h"

#include "engine/settings.h"

#include <QSettings>

void CExposureSeries::SaveProject(QSettings* settings, QString /*dataFolder*/)
{
    if (!settings)
        return;
    settings->setValue("ExposureSeries/Size", unsigned(m_vecExposures.size()));
    settings->setValue("ExposureSeries/Width", unsigned(m_iWidth));
    settings->setValue("ExposureSeries/Height", unsigned(m_iHeight));
    settings->setValue("ExposureSeries/WidthPrev", unsigned(m_iPreviewWidth));
    settings->setValue("ExposureSeries/HeightPrev", unsigned(m_iPreviewHeight));
    settings->setValue("ExposureSeries/ScalingFactor", MP_UI_GetScalingFactor());
}

void CExposureSeries::LoadProject(QSettings* /*settings*/, QString /*dataFolder*/) {}
