#pragma once

// One progress report on its way from a session to its window. Travels
// through queued signals as "SMessage"; the overall fraction beside it as
// "f32", an alias of float.

#include <QMetaType>
#include <QString>

#include <cstdint>

typedef float f32;

enum ProgressMessageLevel {
    PROGRESS_LEVEL_INFO = 0,
    PROGRESS_LEVEL_WARNING = 1,
    PROGRESS_LEVEL_ERROR = 2,
};

struct SMessage {
    uint32_t category = 0;  // category id of the report
    QString text;           // empty for a plain fraction report
    int32_t level = PROGRESS_LEVEL_INFO;
    float fraction = -1.0f;  // fraction of the category done, 0..1; -1 for none
};

Q_DECLARE_METATYPE(SMessage)
