/*
 * Supplies two constant tables that are read side by side: the curve points and the keys of the
 * box that offers them. Both are const, which in C++ would keep them local to this file; the
 * extern declarations in the included header make them visible elsewhere. In each curve x rises
 * from 0 to 1, and the smallest gap between neighbours is 0.07, which is wider than the 0.05 the
 * picker keeps between dragged points. The y values stay within 0..1 and count upwards, so the
 * picker flips them against the mouse position.
 */
#include "gui/widgets/picker/curve_presets.h"

#include <QtGlobal>

// Row i - 1 is preset i of the box; unlisted points stay (0, 0).
const SCurvePoint g_aCurvePresets[kCurveFamilies][kCurvePresets][kCurveRowPoints] = {
    {
        {{0, 0}, {0.2f, 0.2f}, {0.4f, 0.4f}, {0.6f, 0.6f}, {0.8f, 0.8f}, {1, 1}},
        {{0, 0}, {0.2f, 0.27f}, {0.4f, 0.52f}, {0.6f, 0.74f}, {0.8f, 0.9f}, {1, 1}},
        {{0, 0}, {0.2f, 0.08f}, {0.4f, 0.2f}, {0.6f, 0.39f}, {0.8f, 0.7f}, {1, 1}},
        {{0, 0}, {0.2f, 0.26f}, {0.4f, 0.45f}, {0.6f, 0.55f}, {0.8f, 0.75f}, {1, 1}},
        {{0, 0}, {0.2f, 0.1f}, {0.4f, 0.35f}, {0.6f, 0.65f}, {0.8f, 0.9f}, {1, 1}},
        {{0, 0}, {0.2f, 0.4f}, {0.4f, 0.49f}, {0.6f, 0.51f}, {0.8f, 0.6f}, {1, 1}},
        {{0, 0.2f}, {0.2f, 0}, {0.4f, 0.3f}, {0.6f, 0.7f}, {0.8f, 1}, {1, 0.8f}},
        {{0, 0}, {0.2f, 0.2f}, {0.4f, 0.4f}, {0.6f, 0.65f}, {0.8f, 0.88f}, {1, 1}},
        {{0, 0}, {0.2f, 0.12f}, {0.4f, 0.35f}, {0.6f, 0.6f}, {0.8f, 0.8f}, {1, 1}},
        {{0, 0}, {0.2f, 0.16f}, {0.27f, 0.33f}, {0.73f, 0.67f}, {0.8f, 0.84f}, {1, 1}},
        {{0, 1}, {0.2f, 0.8f}, {0.4f, 0.6f}, {0.6f, 0.4f}, {0.8f, 0.2f}, {1, 0}},
    },
    {
        {{0, 1}, {0.2f, 1}, {0.4f, 1}, {0.6f, 1}, {0.8f, 1}, {1, 1}},
        {{0, 0}, {0.2f, 0.02f}, {0.4f, 0.04f}, {0.6f, 0.2f}, {0.8f, 0.8f}, {1, 1}},
        {{0, 0}, {0.2f, 0.15f}, {0.4f, 0.85f}, {0.6f, 0.85f}, {0.8f, 0.15f}, {1, 0}},
        {{0, 1}, {0.2f, 0.8f}, {0.4f, 0.2f}, {0.6f, 0.04f}, {0.8f, 0.02f}, {1, 0}},
        {{0, 1}, {0.15f, 0.8f}, {0.3f, 0.3f}, {0.7f, 0.3f}, {0.85f, 0.8f}, {1, 1}},
        {{0, 0}, {0.2f, 0.1f}, {0.4f, 0.35f}, {0.6f, 0.65f}, {0.8f, 0.9f}, {1, 1}},
        {{0, 1}, {0.2f, 0.9f}, {0.4f, 0.65f}, {0.6f, 0.35f}, {0.8f, 0.1f}, {1, 0}},
        {{0, 1}, {0.2f, 1}, {0.4f, 1}, {0.6f, 1}, {0.8f, 0.8f}, {1, 0}},
        {{0, 0}, {0.2f, 0.8f}, {0.4f, 1}, {0.6f, 1}, {0.8f, 1}, {1, 1}},
        {{0, 0}, {0.2f, 0.8f}, {0.4f, 1}, {0.6f, 1}, {0.8f, 0.8f}, {1, 0}},
        {{0, 0.5f}, {0.2f, 0.9f}, {0.4f, 1}, {0.6f, 1}, {0.8f, 0.9f}, {1, 0.5f}},
    },
};

// Keys sit one place further on than their curves, because index 0 has no curve: key 1 of the
// first family, linear, belongs to row 0, where y equals x, and key 11, inverted, to row 10, which
// falls from 1 to 0. QT_TRANSLATE_NOOP only marks a string for extraction and leaves the literal
// as it is, so the text must be translated at display time with the same context. Order and count
// must follow the curve table; if kCurvePresets grows without a new string, the last entry becomes
// a null pointer.
const char* const g_aCurvePresetKeys[kCurveFamilies][kCurvePresets + 1] = {
    {
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation custom"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation linear"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation over exposed"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation under exposed"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation compress"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation expand"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation compress intense"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation overexpand"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation bright light"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation deep shadow"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation Artwork"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation inverted"),
    },
    {
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect custom"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect flat"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect lights"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect midtones"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect shadows"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect extremes"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect constant low"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect cut extremes"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect light"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect shadow"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect light&shadow"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect centered"),
    },
};
