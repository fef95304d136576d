#pragma once

// The video job's questions, notices and errors as the program's boxes over
// the main window. The main window makes one as its child; while it lives it
// is the video job's host.

#include "video/movie_handling_host.h"

#include <QObject>
#include <QPointer>

class QWidget;

class CMovieBoxHost : public QObject, public IMovieHandlingHost
{
public:
    // Installs itself as the video job's host.
    explicit CMovieBoxHost(QWidget* window);
    // Removes itself again when it is still the host.
    ~CMovieBoxHost() override;

    bool Ask(const QString& title, const QString& text, const QString& yesText, const QString& noText) override;
    bool Confirm(const QString& title, const QString& text, const QString& yesText, const QString& noText) override;
    void Inform(const QString& title, const QString& text, const QString& buttonText) override;
    void ShowError(const QString& title, const QString& text, const QString& buttonText) override;

private:
    QPointer<QWidget> m_pWindow;
};
