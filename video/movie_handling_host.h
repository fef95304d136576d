#pragma once

// How the video job asks and informs the user. The video layer opens no
// window itself: the main window installs a host that shows the program's
// boxes. Without a host every question is answered "no" and errors and
// notices only reach the video log.

#include <QString>

class IMovieHandlingHost
{
public:
    virtual ~IMovieHandlingHost() = default;

    // A yes/no question that the options may switch off (then it counts as
    // yes); Escape and the window frame answer no.
    virtual bool Ask(const QString& title, const QString& text, const QString& yesText, const QString& noText) = 0;

    // A yes/no question that is always asked, whatever the options say.
    virtual bool Confirm(const QString& title, const QString& text, const QString& yesText, const QString& noText)
    {
        return Ask(title, text, yesText, noText);
    }

    // A notice with one button that is always shown.
    virtual void Inform(const QString& title, const QString& text, const QString& buttonText) = 0;

    // An error box with one button.
    virtual void ShowError(const QString& title, const QString& text, const QString& buttonText) = 0;
};
