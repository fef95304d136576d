/*
 * Turns the argument list into one text, making paths absolute and moving the switch to the front.
 */
#include "app/command_line.h"

#include <QFileInfo>

QString JoinedArguments(const QStringList& arguments)
{
    const QString rawSwitch = QString::fromLatin1(kRawDevelopmentArgument);
    bool rawRequested = false;
    QStringList joined;
    for (const QString& argument : arguments) {
        if (argument == rawSwitch) {
            rawRequested = true;
            continue;
        }
        const QFileInfo file(argument);
        joined << (file.isRelative() && file.exists() ? file.absoluteFilePath() : argument);
    }
    const QString files = joined.join(QLatin1Char(' '));
    // "a.jpg -rawdevelopment b.jpg" becomes "-rawdevelopment a.jpg b.jpg"; the switch alone keeps
    // its trailing blank.
    return rawRequested ? rawSwitch + QLatin1Char(' ') + files : files;
}
