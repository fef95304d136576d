#pragma once

// One image file on its way into a series, and the list of them that the main
// window and the batch window hand over. Copying an entry shares the bitmap
// handle; it does not duplicate the bitmap.

#include <QString>
#include <QVector>

struct FIBITMAP;

struct SExp {
    QString m_strFilePath;              // empty: the entry is skipped
    FIBITMAP* m_pBitmap = nullptr;      // the loaded and rescaled bitmap
    float m_fPreviewLuminance = -1.0f;  // -1 when none was measured
};

using VecSExp = QVector<SExp>;
