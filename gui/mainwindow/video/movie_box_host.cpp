#include "gui/mainwindow/video/movie_box_host.h"

#include "gui/widgets/message_box.h"
#include "video/movie_handling.h"

#include <QWidget>

CMovieBoxHost::CMovieBoxHost(QWidget* window) : QObject(window), m_pWindow(window) { CMovieHandling::SetHost(this); }

CMovieBoxHost::~CMovieBoxHost()
{
    if (CMovieHandling::Host() == this)
        CMovieHandling::SetHost(nullptr);
}

bool CMovieBoxHost::Ask(const QString& title, const QString& text, const QString& yesText, const QString& noText)
{
    // Asked and suppressible: with security queries switched off it counts as a yes.
    return GUI::SecurityQuery(m_pWindow, title, text, yesText, noText, true, true);
}

bool CMovieBoxHost::Confirm(const QString& title, const QString& text, const QString& yesText, const QString& noText)
{
    // Lost frames or hours of repeats are never waved through by the options.
    return GUI::SecurityQuery(m_pWindow, title, text, yesText, noText, true, false);
}

void CMovieBoxHost::Inform(const QString& title, const QString& text, const QString& buttonText)
{
    // What a job could not keep is never suppressed: the user must learn it.
    GUI::Information(m_pWindow, title, text, buttonText, true, false);
}

void CMovieBoxHost::ShowError(const QString& title, const QString& text, const QString& buttonText)
{
    GUI::CriticalMessage(nullptr, title, text, buttonText, true);
}
