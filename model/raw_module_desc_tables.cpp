/*
 * Keeps the fixed facts about the RAW module's edit controls and turns them into descriptors.
 * Constant tables of numbers and text pointers are walked once by the constructors of three
 * containers, which translate the texts and pass one descriptor per row to Add; a value container
 * then builds one container of each kind as its own child. Data runs one way, from table to
 * descriptor: the tables name values of SRawModuleData by enum, but no record is read or written
 * here. Texts are looked up during construction, so translators have to be installed before a
 * container is made.
 */
#include "model/raw_module_descriptors.h"

#include <QtGlobal>

// The tables. Titles, end texts and tooltips are translation keys of their
// container's class; units, gradients and style sheets stay as written.

namespace {

// One slider as constant data. It has plain ints and pointers to literals instead of QString, so
// the table is ready before any constructor runs, and the translation waits for the container.
// Rows are filled by position: moving or inserting a field shifts the entries of every row, and
// the compiler cannot tell iMin, iMax and iDefault apart because they share a type.
struct SRawModuleSliderRow {
    // Number of the control, counted across all three tables: sliders take 0, 5..67, 69..71 and
    // 73..82, spin boxes 1..3, check boxes 83 and 97. No number occurs twice, and a new row needs
    // a free one. It is not the enum value and cannot be computed from it with a fixed offset:
    // eDENOISE_QUALITY is 4 and has id 5, while eDISTORTION_VIGNETTE is 67 and has id 69.
    int iId;
    // The record value this slider edits. Sliders and spin boxes together name the float values
    // 0..79 once each; the effects and colour filters, 80..100, have no row. Two pairs run against
    // the enum order, so match rows by name and not by position: eDISTORTION_TRAPEZH is 73 with id
    // 77, eDISTORTION_TRAPEZV is 74 with id 76, and the STRETCH pair is crossed in the same way.
    SRawModuleData::EValueFloat eValue;
    // Either -1 or a positive size, handed on unchanged. The positive ones go from 10 (quality,
    // noise, sharpening) over 30 (aberration), 50 (colour noise, smoothing, micro details) and 250
    // (colour clouds) up to 500 (banding, soft contrast, clarity, soft details). The sub-sliders
    // for shadows, midtones and lights carry the same size as their main slider, so change such a
    // group together.
    int iMinImageSize;
    // Low end of the range, in the unit of the control. Records store a value as its share of
    // iMin..iMax, so moving either end changes what files already saved mean: a stored 0.5 is 100
    // on a range of -100..300, but 0 on -100..100. iMin has to stay below iMax, since a share of
    // an empty range is undefined.
    int iMin;
    // High end of the range. The span decides how much of the stored 0..1 one whole unit takes:
    // 1/100 for 0..100, 1/2000 for -1000..1000, but 1/20 for the -10..10 of eEXPOSE_EV. That
    // coarse slider is paired with eEXPOSE_EV_FINE, whose ends are labelled -1 EV and 1 EV at -100
    // and 100, so 1 % there is 0.01 EV.
    int iMax;
    // Default in the unit of the control, not as a share. For the temperature, 5700 on 1000..14500
    // is (5700 - 1000) / 13500, about 0.348 in a record. Every row keeps it within iMin..iMax,
    // though not in the middle: the white point sits at its high end, 100 on 50..100. A freshly
    // reset record does not hold these defaults; its 0.0 is the low end, which is -100 on a
    // -100..100 slider.
    int iDefault;
    // Unit text. It does not scale the numbers: 0..1000 with "‰" covers the same span as 0..100
    // with "%", just in finer steps, so unit and range have to be changed together. "‰" and "°"
    // lie outside ASCII, which makes the encoding of this source file matter; it has to stay
    // UTF-8.
    const char* pUnit;
    // Title key. Equal keys in one context share one translation: "Schatten" is the title of four
    // sliders (exposure, clarity, micro details, colour) and "Cyan/Rot" of three, so they cannot
    // be worded differently in another language without changing the key. The tooltip keys do name
    // the section and tell such rows apart.
    const char* pTitle;
    // Text for the iMin end, so it has to describe the effect of small values: "kalt" stands at
    // 1000 K, "Tonne" at -1000 ‰ of the lens correction. Signs and numbers such as "-" and "-180"
    // go through the translation too.
    const char* pLeft;
    // Text for the iMax end. Keys are matched character by character, so the blank at the end of
    // "hoch " (quality) and "rechts " (horizontal shift) belongs to the key. Trimming it would
    // select a different entry, for instance the plain "hoch" used by other rows.
    const char* pRight;
    // Zero-based index into kRawModuleGradients, so G01 is 0 and G63 is 62. Nothing checks it, and
    // a number outside 0..62 would read past the array. Gradients are shared: 59 serves both tilt
    // sliders and both trapezoid sliders, so editing that string recolours four controls.
    // Inserting a gradient anywhere but at the end shifts the index of all rows that point behind
    // it.
    int iGradient;
    // Key of the tooltip, not its wording. The readable text comes from the translation file,
    // German included, because tr() returns the key itself when it finds no entry and the user
    // would then see "tooltip Raw Adjust Window ...".
    const char* pToolTip;
};

// Gradient stops, G01..G63 in order of first use.
const char* const kRawModuleGradients[63] = {
    "stop:0 #a0d0f0, stop:0.16 #a0d0ff, stop:0.33 #ffffff, stop:0.67 #ffc090, stop:1 #e04002",
    "stop:0 #1f9f1f, stop:0.5 #9f9f1f, stop:1 #9f1f1f",
    "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f",
    "stop:0 #bf4f4f, stop:0.25 #5faf5f, stop:0.50 #6f6f9f, stop:0.75 #7e7e7e, stop:1 #ffffff",
    "stop:0 #3f3f3f, stop:1 #bfbfbf",
    "stop:0 #7f7f7f, stop:1 #ffffff",
    "stop:0 #efefef, stop:1 #7f7f7f",
    "stop:0 #3f3f3f, stop:0.18 #bfbfbf, stop:0.32 #3f3f3f, stop:0.44 #bfbfbf, stop:0.55 #3f3f3f, stop:0.65 #bfbfbf, stop:0.74 #3f3f3f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #bfbfbf, stop:1 #3f3f3f",
    "stop:0 #00ffff, stop:0.5 #7f7f7f, stop:1 #ff0000",
    "stop:0 #ff00ff, stop:0.5 #7f7f7f, stop:1 #00ff00",
    "stop:0 #ffff00, stop:0.5 #7f7f7f, stop:1 #0000ff",
    "stop:0 #9f9f9f, stop:1 #ffffff",
    "stop:0 #7fdfdf, stop:1 #df7f7f",
    "stop:0 #df7fdf, stop:1 #7fdf7f",
    "stop:0 #dfdf7f, stop:1 #7f7fdf",
    "stop:0 #000000, stop:1 #5f5f5f",
    "stop:0 #1f5f5f, stop:1 #5f1f1f",
    "stop:0 #5f1f5f, stop:1 #1f5f1f",
    "stop:0 #5f5f1f, stop:1 #1f1f5f",
    "stop:0 #0f0f0f, stop:1 #ffffff",
    "stop:0 #5f5f5f, stop:1 #9f9f9f",
    "stop:0 #0f0f0f, stop:1 #efefef",
    "stop:0 #2f2f2f, stop:1 #cfcfcf",
    "stop:0 #000000, stop:1 #bfbfbf",
    "stop:0 #3f3f3f, stop:1 #000000",
    "stop:0 #c0c0c0, stop:1 #ffffff",
    "stop:0 #404040, stop:1 #ffffff",
    "stop:0 #0f0f0f, stop:0.49 #6f6f6f, stop:0.51 #8f8f8f, stop:1 #efefef",
    "stop:0 #000000, stop:1 #7f7f7f",
    "stop:0 #808080, stop:1 #ffffff",
    "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #6f6f6f, stop:0.4 #6f6f6f, stop:0.401 #8f8f8f, stop:0.6 #8f8f8f, stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #9f9f9f, stop:1.0 #9f9f9f",
    "stop:0 #1f1f1f, stop:1 #3f3f3f",
    "stop:0 #bfbfbf, stop:1 #efefef",
    "stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #6f6f6f, stop:0.22 #6f6f6f, stop:0.221 #8f8f8f, stop:0.33 #8f8f8f, stop:0.331 #5f5f5f, stop:0.44 #5f5f5f, stop:0.441 #9f9f9f, stop:0.55 #9f9f9f, stop:0.551 #4f4f4f, stop:0.66 #4f4f4f, stop:0.661 #afafaf, stop:0.77 #afafaf, stop:0.771 #3f3f3f, stop:0.88 #3f3f3f, stop:0.881 #bfbfbf, stop:1.0 #bfbfbf",
    "stop:0 #7f7f7f, stop:0.05 #878787, stop:0.11 #6f6f6f, stop:0.18 #8f8f8f, stop:0.26 #676767, stop:0.35 #979797, stop:0.45 #5f5f5f, stop:0.56 #9f9f9f, stop:0.68 #575757, stop:0.82 #a7a7a7, stop:1 #4f4f4f",
    "stop:0 #bf3fbf, stop:0.5 #7f7f7f, stop:1 #3fbf3f",
    "stop:0 #bfbf3f, stop:0.5 #7f7f7f, stop:1 #3f3fbf",
    "stop:0 #3fbfbf, stop:0.5 #7f7f7f, stop:1 #bf3f3f",
    "stop:0 #ff0000, stop:0.16 #3fff3f, stop:0.33 #7f7fff, stop:0.50 #7e7e7e, stop:1 #ffffff",
    "stop:0 #7f7f7f, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df2f2f",
    "stop:0 #7f7f7f, stop:0.5 #7f7fff, stop:0.75 #7fff7f, stop:1 #ff0000",
    "stop:0 #3f3f3f, stop:0.5 #3f3f7f, stop:0.75 #3f7f3f, stop:1 #7f1f1f",
    "stop:0 #ffffff, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df3f3f",
    "stop:0 #3f3fdf, stop:0.25 #8fdf8f, stop:0.75 #df7f7f, stop:1 #efefef",
    "stop:0 #7f7f7f, stop:0.18 #878787, stop:0.32 #777777, stop:0.44 #8f8f8f, stop:0.55 #6f6f6f, stop:0.65 #979797, stop:0.74 #676767, stop:0.82 #9f9f9f, stop:0.89 #5f5f5f, stop:0.95 #a7a7a7, stop:1 #575757",
    "stop:0 #7f7f7f, stop:1 #ef3f3f",
    "stop:0 #7f7f7f, stop:1 #3fef3f",
    "stop:0 #7f7f7f, stop:1 #3f3fef",
    "stop:0.0 #5f9f9f, stop:0.16 #5f5f9f, stop:0.33 #9f5f9f, stop:0.5 #9f5f5f, stop:0.66 #9f9f5f, stop:0.83 #5f9f5f, stop:1.0 #5f5f9f",
    "stop:0 #7f7f7f, stop:1 #ff0000",
    "stop:0 #7f7f7f, stop:1 #ff7f00",
    "stop:0 #7f7f7f, stop:1 #ffff00",
    "stop:0 #7f7f7f, stop:1 #00ff00",
    "stop:0 #7f7f7f, stop:1 #007fff",
    "stop:0 #7f7f7f, stop:1 #0000ff",
    "stop:0 #7f7f7f, stop:1 #7f00ff",
    "stop:0 #7f7f7f, stop:1 #ff00ff",
    "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf",
    "stop:0 #7f7f7f, stop:0.5 #ffffff, stop:1 #7f7f7f",
    "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f",
    "stop:0 #efefef, stop:0.5 #7f7f7f, stop:1 #efefef",
    "stop:0 #2f2f2f, stop:1 #dfdfdf",
    "stop:0 #7f7f7f, stop:1 #7f7f7f",
};

// One row per slider, grouped like the enum: white balance, denoise, colour balance, exposure,
// detail, colour, palette, distortion. The row order is the order of the Add calls and is not
// purely by id: the two normalising sliders, 33 and 34, stand between shadows (30) and lights
// (31). The size is written out, so a new row needs 78 here. A size larger than the list would
// compile and leave zero-filled rows, which repeat id 0 and the temperature value with null texts.
const SRawModuleSliderRow kRawModuleSliderRows[77] = {
    {0, SRawModuleData::eWHITEBALANCE_TEMPERATURE, -1, 1000, 14500, 5700, "K", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Temperatur"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "kalt"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "warm"), 0,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Weißabgleich Temperatur")},
    {5, SRawModuleData::eDENOISE_QUALITY, 10, 1, 10, 3, "", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Qualität"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch "), 1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Qualität")},
    {6, SRawModuleData::eDENOISE_NOISE, 10, 0, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Entrauschen"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), 2,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen")},
    {7, SRawModuleData::eDENOISE_COLOR, 50, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbrauschen"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), 3,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Farbe")},
    {8, SRawModuleData::eDENOISE_COLORCLOUDS, 250, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbwolken"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), 4,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken")},
    {9, SRawModuleData::eDENOISE_BANDING, 500, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Banding"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), 4,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Banding")},
    {10, SRawModuleData::eDENOISE_SMOOTH, 50, 0, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Glätten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "glatt"), 5,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Glätten")},
    {11, SRawModuleData::eDENOISE_HOTPIXEL, -1, 0, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Hotpixel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "scharf"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "weich"), 6,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel")},
    {12, SRawModuleData::eDENOISE_SHARPEN, 10, 0, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schärfen"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), 7,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Schärfen")},
    {13, SRawModuleData::eCOLORBALANCE_CR, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan/Rot"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Rot"), 8,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance CyanRot")},
    {14, SRawModuleData::eCOLORBALANCE_MG, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta/Grün"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Grün"), 9,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance MagentaGrün")},
    {15, SRawModuleData::eCOLORBALANCE_YB, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb/Blau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Blau"), 10,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance GelbBlau")},
    {16, SRawModuleData::eCOLORBALANCE_WHITE, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Weiß"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), 11,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß")},
    {17, SRawModuleData::eCOLORBALANCE_WHITE_CR, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan/Rot"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), 12,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß CyanRot")},
    {18, SRawModuleData::eCOLORBALANCE_WHITE_MG, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta/Grün"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), 13,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün")},
    {19, SRawModuleData::eCOLORBALANCE_WHITE_YB, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb/Blau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), 14,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß GelbBlau")},
    {20, SRawModuleData::eCOLORBALANCE_BLACK, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schwarz"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), 15,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz")},
    {21, SRawModuleData::eCOLORBALANCE_BLACK_CR, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan/Rot"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), 16,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz CyanRot")},
    {22, SRawModuleData::eCOLORBALANCE_BLACK_MG, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta/Grün"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), 17,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün")},
    {23, SRawModuleData::eCOLORBALANCE_BLACK_YB, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb/Blau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), 18,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau")},
    {24, SRawModuleData::eEXPOSE_EV, -1, -10, 10, 0, "", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "EV"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-10 EV"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "10 EV"), 19,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung EV")},
    {25, SRawModuleData::eEXPOSE_EV_FINE, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "EV Feinheit"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-1 EV"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "1 EV"), 20,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung EV Feinheit")},
    {26, SRawModuleData::eEXPOSE_BRILLIANCE, -1, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Brillianz"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "normal"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "brilliant"), 5,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Brillianz")},
    {27, SRawModuleData::eEXPOSE_GAMMA, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Helligkeit"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), 21,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Helligkeit")},
    {28, SRawModuleData::eEXPOSE_DYN_BRIGHTNESS, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Dynamische Helligkeit"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), 22,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Dynamische Helligkeit")},
    {29, SRawModuleData::eEXPOSE_CONTRAST, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Kontrast"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), 5,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Kontrast")},
    {30, SRawModuleData::eEXPOSE_SHADOWS, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkler"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "heller"), 23,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Schatten")},
    {33, SRawModuleData::eEXPOSE_BALANCE_SHADOWS, -1, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten normalisieren"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "max"), 24,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Schatten Normalisieren")},
    {34, SRawModuleData::eEXPOSE_BALANCE_LIGHTS, -1, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter normalisieren"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "max"), 25,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Lichter Normalisieren")},
    {31, SRawModuleData::eEXPOSE_LIGHTS, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkler"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "heller"), 26,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Lichter")},
    {32, SRawModuleData::eEXPOSE_SOFTCONTRAST, 500, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Weicher Kontrast"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), 27,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Weicher Kontrast")},
    {35, SRawModuleData::eEXPOSE_BLACKPOINT, -1, 0, 50, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schwarzpunkt"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwarz"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "grau"), 28,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Schwarzpunkt")},
    {36, SRawModuleData::eEXPOSE_WHITEPOINT, -1, 50, 100, 100, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Weißpunkt"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "grau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "weiß"), 29,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Weißpunkt")},
    {37, SRawModuleData::eDETAIL_CLARITY, 500, -100, 300, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Klarheit"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "weich"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "klar"), 30,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit")},
    {38, SRawModuleData::eDETAIL_CLARITY_SHADOWS, 500, 0, 200, 100, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), 31,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit Schatten")},
    {39, SRawModuleData::eDETAIL_CLARITY_MIDTONES, 500, 0, 200, 100, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Mitteltöne"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), 4,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit Mitteltöne")},
    {40, SRawModuleData::eDETAIL_CLARITY_LIGHTS, 500, 0, 200, 100, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), 32,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit Lichter")},
    {41, SRawModuleData::eDETAIL_MICRODETAIL, 50, -100, 300, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Mikrodetails"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), 33,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Mikrodetails")},
    {42, SRawModuleData::eDETAIL_MICRODETAIL_SHADOWS, 50, 0, 200, 100, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), 31,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Mikrodetails Schatten")},
    {43, SRawModuleData::eDETAIL_MICRODETAIL_MIDTONES, 50, 0, 200, 100, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Mitteltöne"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), 4,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne")},
    {44, SRawModuleData::eDETAIL_MICRODETAIL_LIGHTS, 50, 0, 200, 100, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), 32,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Mikrodetails Lichter")},
    {45, SRawModuleData::eDETAIL_SOFTDETAIL, 500, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Weiche Details"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "weich"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "details"), 34,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Weiche Details")},
    {46, SRawModuleData::eCOLOR_CA_GREEN, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Beugung Grün"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), 35,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Beugung Grün")},
    {47, SRawModuleData::eCOLOR_CA_BLUE, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Beugung Blau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), 36,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Beugung Blau")},
    {48, SRawModuleData::eCOLOR_CA_RED, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Beugung Rot"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), 37,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Beugung Rot")},
    {49, SRawModuleData::eCOLOR_ABERRATION, 30, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Aberrationsk."), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), 38,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Aberrationskorrektur")},
    {50, SRawModuleData::eCOLOR_DYNAMIC, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbdynamik"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), 39,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Farbdynamik")},
    {51, SRawModuleData::eCOLOR_INTENSITY, -1, -100, 300, 100, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Leuchtkraft"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), 40,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Leuchtkraft")},
    {52, SRawModuleData::eCOLOR_SHADOWS, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farblos"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farbig"), 41,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Schatten")},
    {53, SRawModuleData::eCOLOR_LIGHTS, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farblos"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farbig"), 42,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Lichter")},
    {54, SRawModuleData::eCOLOR_PASTELL, -1, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Pastell"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), 43,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Pastell")},
    {55, SRawModuleData::eCOLOR_BLEACHBYPASS, -1, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Bleichen"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), 44,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Bleichen")},
    {56, SRawModuleData::eCOLOR_GAMMA_RED, -1, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gamma Rot"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "max"), 45,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Gamma Rot")},
    {57, SRawModuleData::eCOLOR_GAMMA_GREEN, -1, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gamma Grün"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "max"), 46,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Gamma Grün")},
    {58, SRawModuleData::eCOLOR_GAMMA_BLUE, -1, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gamma Blau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "max"), 47,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Gamma Blau")},
    {59, SRawModuleData::eCOLOR_HUE, -1, -180, 180, 0, "°", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbwinkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-180"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "180"), 48,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Farbwinkel")},
    {60, SRawModuleData::ePALETTE_RED, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Rot"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), 49,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Rot")},
    {61, SRawModuleData::ePALETTE_ORANGE, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Orange"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), 50,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Orange")},
    {62, SRawModuleData::ePALETTE_YELLOW, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), 51,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Gelb")},
    {63, SRawModuleData::ePALETTE_GREEN, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Grün"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), 52,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Grün")},
    {64, SRawModuleData::ePALETTE_CYAN, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Himmelblau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), 53,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Himmelblau")},
    {65, SRawModuleData::ePALETTE_BLUE, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Königsblau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), 54,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Königsblau")},
    {66, SRawModuleData::ePALETTE_PURPLE, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Violett"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), 55,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Violett")},
    {67, SRawModuleData::ePALETTE_MAGENTA, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), 56,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Magenta")},
    {69, SRawModuleData::eDISTORTION_VIGNETTE, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Randlicht"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), 21,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Randlicht")},
    {70, SRawModuleData::eDISTORTION_LENS, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Linsenkorrektur"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Tonne"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Kissen"), 57,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Linsenkorrektur")},
    {71, SRawModuleData::eDISTORTION_ROTATE, -1, -1200, 1200, 0, "'", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Drehung"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"), 58,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Drehung")},
    {73, SRawModuleData::eDISTORTION_VERTICAL, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Vertikal"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "vorn"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hinten"), 59,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Vertikal")},
    {74, SRawModuleData::eDISTORTION_HORIZONTAL, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Horizontal"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"), 59,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Horizontal")},
    {75, SRawModuleData::eDISTORTION_ZOOM, -1, 500, 1500, 1000, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Zoom"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "kleiner"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "größer"), 60,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Zoom")},
    {76, SRawModuleData::eDISTORTION_TRAPEZV, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Trapez L-R"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"), 59,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Trapez Vertikal")},
    {77, SRawModuleData::eDISTORTION_TRAPEZH, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Trapez O-U"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "oben"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "unten"), 59,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Trapez Horizontal")},
    {78, SRawModuleData::eDISTORTION_STRETCHH, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Strecken L-R"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"), 61,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Strecken Horizontal")},
    {79, SRawModuleData::eDISTORTION_STRETCHV, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Strecken O-U"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "oben"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "unten"), 61,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Strecken Vertikal")},
    {80, SRawModuleData::eDISTORTION_ASPECT, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Aspekt"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schmal"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "breit"), 62,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Aspekt")},
    {81, SRawModuleData::eDISTORTION_SCROLLH, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verschiebung L-R"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts "), 57,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Verschiebung L-R")},
    {82, SRawModuleData::eDISTORTION_SCROLLV, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verschiebung O-U"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "oben"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "unten"), 57,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Verschiebung O-U")},
};

// One colour channel of the white balance. It is shorter than a slider row because range, default
// and tooltip are the same for the three channels and are set in the constructor loop; a channel
// with a range of its own would need new fields here.
struct SRawModuleSpinBoxRow {
    // Ids 1..3 fill the gap the slider table leaves between 0 and 5. These three happen to equal
    // their enum values, which does not hold for the sliders from id 5 on.
    int iId;
    // A float value, although the control shows whole numbers: the channels are stored as shares
    // like the sliders and use the same enum, so a value listed here must not get a slider row as
    // well.
    SRawModuleData::EValueFloat eValue;
    // Colour as style sheet text, pasted unchanged into the border rule. It has to be something a
    // Qt style sheet accepts as a colour, and plain ASCII, because it is read as Latin-1.
    const char* pBorderColour;
};

// The border colour is what tells the channels apart, since the rows have no title and their
// tooltip is shared. Keep colour and channel matched: a swapped pair would compile and label the
// wrong channel.
const SRawModuleSpinBoxRow kRawModuleSpinBoxRows[3] = {
    {1, SRawModuleData::eWHITEBALANCE_RED, "#bf2f2f"},
    {2, SRawModuleData::eWHITEBALANCE_GREEN, "#1f6f1f"},
    {3, SRawModuleData::eWHITEBALANCE_BLUE, "#3f3fdf"},
};

// One switch as constant data. It names its value through EValueBool, a separate enum that starts
// again at 0, so a switch and a float value can have the same number; the type has to be kept with
// it.
struct SRawModuleCheckBoxRow {
    // Continues the common numbering: 83 follows the last slider, 82, and 97 stands apart. The
    // enum values behind them are 0 and 1.
    int iId;
    SRawModuleData::EValueBool eValue;
    // Starting state of the control. It is independent of the record, whose switches both begin at
    // 0: for automatic fitting the control defaults to on while a reset record says off, so a
    // record meant to hold the defaults needs them filled in explicitly.
    bool bDefault;
    // Passed on as it stands; no code here computes with it. The two rows carry different numbers,
    // 20 and 15, so a new row has to state its own and cannot rely on a common one.
    int iAux;
    // Title key in the context of the check box container. Contexts are separate, so a text that
    // also occurs among the sliders needs its own translation here.
    const char* pTitle;
    const char* pToolTip;
};

// The size is explicit as in the slider table, and a third switch needs 3 here. It would also need
// a new EValueBool entry and a matching field in SRawModuleData, where the valid bool ids are
// fixed at 0..1.
const SRawModuleCheckBoxRow kRawModuleCheckBoxRows[2] = {
    {83, SRawModuleData::eDISTORTION_AUTOFIT, true, 20,
     QT_TRANSLATE_NOOP("CRawModuleCheckBoxDescContainer", "Automatisch einpassen"),
     QT_TRANSLATE_NOOP("CRawModuleCheckBoxDescContainer", "tooltip Raw Adjust Window DistortionAutofit")},
    {97, SRawModuleData::ePANORAMA_MODE, false, 15,
     QT_TRANSLATE_NOOP("CRawModuleCheckBoxDescContainer", "360-Grad Panorama-Modus"),
     QT_TRANSLATE_NOOP("CRawModuleCheckBoxDescContainer", "tooltip Raw Adjust Window PanoramaMode")},
};

}  // namespace

// Fills the container completely during construction, so a finished object already has its 77
// descriptors and no separate load call. The texts are translated at this moment and nothing here
// repeats the lookup; after a change of language a new container is needed to get the new texts.
// The context written in the table's QT_TRANSLATE_NOOP has to match the class name tr() uses, or
// the lookup finds nothing.
CRawModuleSliderDescContainer::CRawModuleSliderDescContainer(QObject* parent)
    : CRawModuleDescContainer<SRawModuleSliderDesc>(parent)
{
    // The loop takes its length from the array type, so it follows the declared table size, and
    // the row is bound by reference to avoid copying the struct.
    for (const SRawModuleSliderRow& row : kRawModuleSliderRows) {
        // Carries the fields that do not depend on the slider: id, minimum image size and value.
        // They travel as one argument, and the slider's own data follows separately. A new head is
        // made for each row, so nothing is left over from the row before.
        SRawModuleValueDesc<SRawModuleData::EValueFloat> head;
        head.iId = row.iId;
        head.iMinImageSize = row.iMinImageSize;
        head.eValue = row.eValue;
        // Argument order differs from row order: the unit stands before the title in the row but
        // comes after the end texts here. Three ints and six texts in a row give the compiler
        // nothing to catch a swap with. The unit is decoded as UTF-8 because Latin-1 would turn
        // the "°" of the hue slider into two characters and "‰" into three; the gradients are pure
        // ASCII, so Latin-1 is enough for them.
        Add(SRawModuleSliderDesc(head, row.iMin, row.iMax, row.iDefault, tr(row.pTitle), tr(row.pLeft),
                                 tr(row.pRight), QString::fromUtf8(row.pUnit),
                                 QString::fromLatin1(kRawModuleGradients[row.iGradient]), tr(row.pToolTip)));
    }
}

// Adds the red, green and blue descriptors in table order. Unlike the sliders, they are built
// field by field, and most of their content is written in the loop instead of the table.
CRawModuleSpinBoxDescContainer::CRawModuleSpinBoxDescContainer(QObject* parent)
    : CRawModuleDescContainer<SRawModuleSpinBoxDesc>(parent)
{
    for (const SRawModuleSpinBoxRow& row : kRawModuleSpinBoxRows) {
        // Lives for one pass of the loop, so no pointer to it may be kept after the pass. Being
        // new each time, it also carries no value over from the previous channel.
        SRawModuleSpinBoxDesc desc;
        desc.iId = row.iId;
        desc.eValue = row.eValue;
        // The range of an 8-bit channel. As the record stores shares, 255 corresponds to 1.0 and
        // 128 to 128 / 255, about 0.502; narrowing the range would shift the meaning of saved
        // channel values.
        desc.iMin = 0;
        desc.iMax = 255;
        // Full value for all three channels, the high end of the range. A reset record holds 0.0
        // instead, the other end, so it does not stand for this default.
        desc.iDefault = 255;
        // %1 is replaced by the border colour, giving "border-color: #bf2f2f;" for red. Width 0
        // means no padding, so the blank given as fill character does not appear. A further
        // percent sign followed by a digit in this text would be taken as another placeholder. The
        // selector limits the rule to spin boxes.
        desc.strStyleSheet = QString("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; }")
                                 .arg(QString::fromLatin1(row.pBorderColour), 0, QChar(' '));
        // One text for all three channels. The key stands directly in the tr() call, where the
        // translation tools can find it, so it needs no QT_TRANSLATE_NOOP mark as the keys in the
        // tables do.
        desc.strToolTip = tr("tooltip Raw Adjust Window Weißabgleich Farbe");
        Add(desc);
    }
}

// Adds the two switches, automatic fitting first and panorama mode second. As in the other
// containers, the content is fixed once the constructor returns, apart from later Add calls by
// other code.
CRawModuleCheckBoxDescContainer::CRawModuleCheckBoxDescContainer(QObject* parent)
    : CRawModuleDescContainer<SRawModuleCheckBoxDesc>(parent)
{
    for (const SRawModuleCheckBoxRow& row : kRawModuleCheckBoxRows) {
        SRawModuleCheckBoxDesc desc;
        desc.iId = row.iId;
        desc.eValue = row.eValue;
        desc.bDefault = row.bDefault;
        desc.iAux = row.iAux;
        // The argument is a variable, which the translation tools cannot read; they collect the
        // text through the QT_TRANSLATE_NOOP mark in the table. A title added there without the
        // mark would compile but be absent from the translation files.
        desc.strTitle = tr(row.pTitle);
        desc.strToolTip = tr(row.pToolTip);
        Add(desc);
    }
}

// Builds the three descriptor containers with this object as their QObject parent, so they are
// deleted with it and must not be deleted through a second owner. Passing this already works here
// because the QObject base is complete before the members are set. If a later container throws
// while being built, the base is destroyed and takes the children already attached with it. The
// containers do not depend on each other, so their order does not matter.
CRawModuleValueContainer::CRawModuleValueContainer(QObject* parent)
    : QObject(parent), m_pSliders(new CRawModuleSliderDescContainer(this)),
      m_pSpinBoxes(new CRawModuleSpinBoxDescContainer(this)), m_pCheckBoxes(new CRawModuleCheckBoxDescContainer(this))
{
}
