/*
 * Hands title, parent and window flags to QDockWidget and keeps the handling pointer, which it
 * does not own.
 */
#include "gui/docks/video_dock.h"

CVideoDockWidget::CVideoDockWidget(const QString& title, QWidget* parent, CMovieHandling* movieHandling,
                                   Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags), m_pMovieHandling(movieHandling)
{
}
