/*
 * Builds the program's id and version texts from literals and the version constants; only the
 * product line is translated.
 */
#include "app/program_identity.h"

#include <QCoreApplication>

QString ProgramId()
{
    // Literals, not the version constants, so raising those leaves the id alone.
    return QStringLiteral("QUORVEL_%1_%2_").arg(1).arg(2) + QStringLiteral("5A3C91E7");
}

QString ProgramVersionText()
{
    return QStringLiteral("%1.%2.%3").arg(kProgramVersionMajor).arg(kProgramVersionMinor).arg(kProgramVersionBuild);
}

QString ProgramVersionLabel()
{
    return QString::asprintf("V%d.%02d.%05d", kProgramVersionMajor, kProgramVersionMinor, kProgramVersionBuild);
}

QString ProgramNameAndVersion()
{
    return QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL QUORVEL") + " " +
           QCoreApplication::translate("Program", "QUORVEL VERSION_NORMAL") + " - " + ProgramVersionLabel();
}
