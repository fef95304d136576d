#pragma once

// Files a test writes, and a stand-in program (a shell script) that records
// its argument count and arguments into <program>.args when it is started.

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QThread>
#include <gtest/gtest.h>

namespace testsupport {

// Folders are made as needed.
inline void WriteTestFile(const QString& path, const QByteArray& content, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFile::ExeOwner);
}

inline void WriteArgumentRecorder(const QString& program)
{
    WriteTestFile(program, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.args\"\n", true);
}

// The count and the arguments of the last start, waiting up to 5 s for a
// detached start; the record is removed, so the next start writes anew.
inline QStringList RecordedArguments(const QString& program)
{
    QElapsedTimer timer;
    timer.start();
    while (!QFileInfo::exists(program + ".args") && timer.elapsed() < 5000)
        QThread::msleep(10);
    QThread::msleep(20);
    QFile file(program + ".args");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    QFile::remove(program + ".args");
    return lines;
}

}  // namespace testsupport
