#include "app/command_line.h"

#include <QFileInfo>

QString JoinedArguments(const QStringList& arguments)
{
    QStringList joined;
    for (const QString& argument : arguments) {
        const QFileInfo file(argument);
        joined << (file.isRelative() && file.exists() ? file.absoluteFilePath() : argument);
    }
    return joined.join(QLatin1Char(' '));
}
