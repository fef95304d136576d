#pragma once

// Least form of the video dock ("Videoeinstellungen"): it holds the video
// handling object and asks for a save. The full dock replaces it here.

#include <QDockWidget>

class CMovieHandling;

class CVideoDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    CVideoDockWidget(const QString& title, QWidget* parent, CMovieHandling* movieHandling, Qt::WindowFlags flags);

    CMovieHandling* MovieHandling() const { return m_pMovieHandling; }

signals:
    void SigSave();

private:
    CMovieHandling* m_pMovieHandling;
};
