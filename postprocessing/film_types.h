#pragma once

// Film types: named looks of 25 values each, read from the program's
// "/settings/filmtypes_quorvel.xml". The post-processing dock lists them and
// keeps the table; the chain's film-type stage reads one record of it.
// Id 0, whatever the catalogue lists first, means no film type.

#include <QString>
#include <QVector>

struct SFilmType {
    enum {
        Gradation, Brightness, Contrast, DenoiseSharp, Saturation, Temperature, GrainStrength, GrainSize,
        PaletteRed, PaletteOrange, PaletteYellow, PaletteGreen, PaletteCyan, PaletteBlue, PalettePurple,
        PaletteMagenta, Infrared, ColorizeIntensity, ColorizeRed, ColorizeGreen, ColorizeBlue, Aura, Vignette,
        BlackPoint, WhitePoint, ValueCount
    };
    float values[ValueCount] = {};
};

// One line of the dock's list: a film type with its id, or a separator.
struct SFilmTypeItem {
    QString name;
    bool separator = false;
    int id = 0;
};

struct SFilmTypeCatalogue {
    static constexpr int kMaxFilmTypes = 512;
    QVector<SFilmTypeItem> items;
    QVector<SFilmType> table;  // by id
};

// Every element `operator` below the root is an entry, taken when `visible`
// is "1" and `version` at most 200, up to 512 film types. A missing file
// gives an empty catalogue; a parse error is logged and what was read stays.
SFilmTypeCatalogue ReadFilmTypeCatalogue(const QString& path);
