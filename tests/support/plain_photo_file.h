#pragma once

// A small one-coloured photo file of the given format, for tests that only
// need a picture the program can open.

#include <QFile>
#include <QString>

#include <FreeImage.h>
#include <gtest/gtest.h>

inline void WritePlainPhoto(const QString& path, FREE_IMAGE_FORMAT format)
{
    FIBITMAP* bitmap = FreeImage_Allocate(64, 48, 24);
    const BYTE colour[4] = {40, 120, 200, 0};
    FreeImage_FillBackground(bitmap, colour);
    ASSERT_TRUE(FreeImage_Save(format, bitmap, QFile::encodeName(path).constData())) << path.toStdString();
    FreeImage_Unload(bitmap);
}
