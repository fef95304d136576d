// The built-in effect catalogue compiled into the program: it parses, names
// only operators the engine knows, and a dock built from it offers its 51
// effects in the expected lists.

#include "engine/compute/operator_table.h"
#include "engine/engine_init.h"
#include "gui/docks/postprocessing/effect_catalogue.h"
#include "gui/docks/postprocessing/effect_lists.h"
#include "gui/docks/postprocessing/post_processing_dock.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <vector>

namespace {

// Checks the effect catalogue compiled in as a Qt resource in three ways: as a parsed document,
// through a dock built from it, and against tables of expected values. Each test that needs the
// document parses it anew, so the tests share no state but the constant table kRows. That table is
// matched by document order, the attribute table by row number counted from 1, and the slider
// defaults by kernel name. Adding, moving or retuning an effect therefore means changing the
// tables here, and adding or removing one also means changing the fixed counts such as 71.
SCatalogueDocument builtIn()
{
    QFile file(":/operators/PPOperators.xml");
    // EXPECT, since ASSERT would need a function that returns void. If the open fails, the test
    // goes on and fails at its own checks as well.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return ReadCatalogueDocument(file.readAll());
}

TEST(BuiltInCatalogue, ParsesAndNamesKnownOperatorsOnce)
{
    const SCatalogueDocument document = builtIn();
    EXPECT_FALSE(document.hasError()) << document.strError.toStdString();
    // Counts every operator in the file. The dock offers fewer, 51, as the dock test below shows.
    ASSERT_EQ(document.operators.size(), 71);
    QSet<QString> lowerCase;
    for (const SCatalogueOperator& op : document.operators) {
        const QString kernel = op.text("kernel");
        // The lookup gives an index from 0 upwards for a kernel the engine knows.
        EXPECT_GE(MP_FindOperator(kernel.toUtf8().constData()), 0) << kernel.toStdString();
        // Names are compared in lower case, so two kernels that differ only in case count as a
        // duplicate.
        EXPECT_FALSE(lowerCase.contains(kernel.toLower())) << kernel.toStdString();
        lowerCase.insert(kernel.toLower());
        for (const SCatalogueElement& parameter : op.parameters) {
            EXPECT_EQ(parameter.text("version"), "0");
            // The version above is checked for every kind of parameter; the range and default
            // below exist in this form only for sliders.
            if (parameter.eKind != ECatalogueKind::Slider)
                continue;
            EXPECT_LT(CatalogueInt(parameter.text("min")), CatalogueInt(parameter.text("max")));
            // The default is a share of the range, from 0 to 1, and not a value in the units of
            // min and max: the angle of Drehung runs from -180 to 180 and has the default 0.5.
            const float relativeDefault = CatalogueReal(parameter.text("default"));
            EXPECT_GE(relativeDefault, 0.0f);
            EXPECT_LE(relativeDefault, 1.0f);
        }
    }
}

// A DTD can supply default values for attributes that an element leaves out. Parsing the text once
// with and once without it shows that every value stands in the elements themselves, so the result
// does not hang on whether the reader applies the DTD.
TEST(BuiltInCatalogue, WithoutItsDtdEveryValueIsTheSame)
{
    QFile file(":/operators/PPOperators.xml");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    const qsizetype start = text.indexOf("<!DOCTYPE");
    const qsizetype end = text.indexOf("]>", start);
    ASSERT_GE(start, 0);
    // The 2 takes in the closing characters "]>" themselves. With a start of 40 and an end of 900,
    // 862 characters go, from 40 to 901.
    text.remove(start, end + 2 - start);
    const SCatalogueDocument plain = ReadCatalogueDocument(text);
    const SCatalogueDocument withDtd = builtIn();
    // ASSERT, because the loop uses one index for both lists and must not run past the shorter
    // one. The same holds for the parameter lists further down.
    ASSERT_EQ(plain.operators.size(), withDtd.operators.size());
    for (qsizetype i = 0; i < plain.operators.size(); ++i) {
        EXPECT_EQ(plain.operators[i].attributes, withDtd.operators[i].attributes);
        ASSERT_EQ(plain.operators[i].parameters.size(), withDtd.operators[i].parameters.size());
        for (qsizetype j = 0; j < plain.operators[i].parameters.size(); ++j)
            EXPECT_EQ(plain.operators[i].parameters[j].attributes, withDtd.operators[i].parameters[j].attributes);
    }
}

// Reads the counts from the log the dock prints while it is built, then looks at the lists the
// user would see.
TEST(BuiltInCatalogue, DockOffersItsFiftyOneEffects)
{
    MP_Init("", 2, 1920, 1080);
    // Started right before the constructor, which prints the lines that are examined here.
    testing::internal::CaptureStdout();
    auto* dock = new HDRPostProcessingDockWidget("Expertenmodus", nullptr, Qt::WindowFlags());
    const QString log = QString::fromStdString(testing::internal::GetCapturedStdout());
    EXPECT_FALSE(log.contains("ERROR in")) << log.toStdString();
    QStringList counts;
    // Matches lines such as " eSLIDER  3 ms (171)", from which 171 is the count. The time is
    // matched but not captured, as it differs from run to run. The multiline option lets ^ and $
    // work at each line, since the whole log is one string.
    const QRegularExpression line("^ (init|base|e[A-Z]+) +\\d+ ms \\((\\d+)\\)$", QRegularExpression::MultilineOption);
    for (auto match = line.globalMatch(log); match.hasNext();) {
        const auto found = match.next();
        counts << found.captured(1) + "=" + found.captured(2);
    }
    // These counts agree with kRows: 71 rows in all, 51 of them with version 0 and 20 with version
    // 14. The 51 add up to 171 sliders, 22 splines (three from Farbkanal Gradation), 2 positions
    // (Linsenkorrektur and Drehung) and 1 color (Maske - Farbton). No line is left, because the
    // only one belongs to Maske - Verlauf, which has version 14. The list also fixes the order in
    // which the log names them.
    EXPECT_EQ(counts, QStringList({"init=71", "base=51", "eCOMBO=51", "eGEO=51", "eSLIDER=171", "eSPLINE=22",
                                   "eLINE=0", "ePOS=2", "eCOLOR=1"}));

    // The four tonemapping rows that open the catalogue.
    EXPECT_EQ(dock->m_pTonemappingList->count(), 4);
    QList<int> categories;
    for (int row = 0; row < dock->m_pPostProcessList->count(); ++row) {
        // A list row carries the id of its effect and not its index, so the index is looked up
        // before the type can be read.
        const int effect = dock->FindEffectIndexById(dock->m_pPostProcessList->item(row)->data(Qt::UserRole).toUInt());
        const int category = dock->m_vDefaultOperators[effect].eType;
        // Noted only when the category changes, so each appears once if its effects stand
        // together. A category split into two blocks would be listed twice and fail. The types
        // smooth and artwork are absent, as all their rows have version 14.
        if (categories.isEmpty() || categories.last() != category)
            categories << category;
    }
    EXPECT_EQ(categories, QList<int>({7, 1, 2, 3, 4}));  // mask, enhance, geometry, exposure, color
    delete dock;
}

// The expected values of one operator. Rows are matched to the document by position only, so their
// order in the table is part of the check.
struct SCatalogueRow {
    const char* name;
    const char* kernel;
    const char* type;
    // Either 0 or 14 in the table; compared as text with the attribute.
    int version;
    int pano;
    // The order must be the one kindColumn() returns. Drehung, for example, is {3, 1, 0, 0, 0, 1,
    // 1}: three sliders, one position, one combo and one geometry.
    std::array<int, 7> perKind;  // slider, position, line, spline, color, combo, geometry
    // The number of parameters with visible set to 0, whatever their kind. Tonemapping Color
    // Constancy has 3: Radius, Makrodetail and Mikrodetail.
    int hidden;
};

// The built-in catalogue row by row, in document order.
const SCatalogueRow kRows[] = {
        {"Tonemapping Color Constancy", "MP_calcPixelLumRetinex", "tonemapping", 0, 0, {5, 0, 0, 1, 0, 1, 1}, 3},
        {"Tonemapping Retinex", "MP_calcPixelRetinex", "tonemapping", 0, 0, {5, 0, 0, 1, 0, 1, 1}, 3},
        {"Iter Tonemapping Kontrast", "MP_calcPixelTMitercontrast", "tonemapping", 0, 1, {5, 0, 0, 1, 0, 1, 1}, 3},
        {"Iter Tonemapping Brillanz", "MP_calcPixelTMiterbrillance", "tonemapping", 0, 1, {5, 0, 0, 1, 0, 1, 1}, 3},
        {"Maske entfernen", "MP_calcPixelMaskRemove", "mask", 0, 1, {0, 0, 0, 0, 0, 1, 1}, 2},
        {"Maske - Details", "MP_calcPixelMaskDetail", "mask", 0, 1, {5, 0, 0, 0, 0, 1, 1}, 2},
        {"Maske - Luminanz", "MP_calcPixelMaskLuminance", "mask", 0, 1, {5, 0, 0, 0, 0, 1, 1}, 3},
        {"Maske - Sättigung", "MP_calcPixelMaskSaturation", "mask", 0, 1, {5, 0, 0, 0, 0, 1, 1}, 2},
        {"Maske - Farbton", "MP_calcPixelMaskColor", "mask", 0, 1, {5, 0, 0, 0, 1, 1, 1}, 2},
        {"Maske - Lichter", "MP_calcPixelMaskHighlights", "mask", 0, 1, {5, 0, 0, 0, 0, 1, 1}, 4},
        {"Maske - Schatten", "MP_calcPixelMaskShadows", "mask", 0, 1, {5, 0, 0, 0, 0, 1, 1}, 4},
        {"Maske - Farbanteil Rot", "MP_calcPixelMaskChannelR", "mask", 0, 1, {5, 0, 0, 0, 0, 1, 1}, 2},
        {"Maske - Farbanteil Grün", "MP_calcPixelMaskChannelG", "mask", 0, 1, {5, 0, 0, 0, 0, 1, 1}, 2},
        {"Maske - Farbanteil Blau", "MP_calcPixelMaskChannelB", "mask", 0, 1, {5, 0, 0, 0, 0, 1, 1}, 2},
        {"Maske - MinMax", "MP_calcPixelMaskMinMax", "mask", 0, 1, {6, 0, 0, 0, 0, 1, 1}, 3},
        {"Maske - Gradation", "MP_calcPixelMaskGradation", "mask", 0, 1, {4, 0, 0, 1, 0, 1, 1}, 3},
        {"Maske - Mitteltöne", "MP_calcPixelMaskMidtones", "mask", 0, 1, {5, 0, 0, 0, 0, 1, 1}, 3},
        {"Maske - NonDetails", "MP_calcPixelMaskNonDetail", "mask", 0, 1, {5, 0, 0, 0, 0, 1, 1}, 2},
        {"Maske - Verlauf", "MP_calcPixelMaskGradient", "mask", 14, 1, {3, 0, 1, 0, 0, 1, 1}, 2},
        {"Maske - Vignette", "MP_calcPixelMaskVignette", "mask", 14, 1, {3, 1, 0, 0, 0, 1, 1}, 2},
        {"Maske - Hauttöne", "MP_calcPixelMaskSkin", "mask", 0, 1, {4, 0, 0, 0, 0, 1, 1}, 3},
        {"Maske - Hauttöne schützen", "MP_calcPixelMaskProtectSkin", "mask", 14, 1, {4, 0, 0, 0, 0, 1, 1}, 3},
        {"Maske - Himmelsfarben", "MP_calcPixelMaskSky", "mask", 14, 1, {4, 1, 0, 0, 0, 1, 1}, 2},
        {"Maske - organisches Grün", "MP_calcPixelMaskGrass", "mask", 14, 1, {4, 0, 0, 0, 0, 1, 1}, 2},
        {"Entrauschen Farbwolken", "MP_calcPixelColorClouds", "enhance", 0, 1, {2, 0, 0, 1, 0, 1, 1}, 0},
        {"Entrauschen (Banding)", "MP_calcPixelDeNoiseBanding", "enhance", 0, 1, {2, 0, 0, 1, 0, 1, 1}, 0},
        {"Entrauschen Luminance (HD)", "MP_calcPixelDeNoiseLumHD", "enhance", 0, 0, {2, 0, 0, 1, 0, 1, 1}, 0},
        {"Schärfen Chrominance (HD)", "MP_calcPixelHDSharpen", "enhance", 0, 0, {2, 0, 0, 1, 0, 1, 1}, 0},
        {"Schärfen Luminance (HD)", "MP_calcPixelHDLumSharpen", "enhance", 0, 0, {2, 0, 0, 1, 0, 1, 1}, 0},
        {"Verwacklungen reduzieren", "MP_calcPixelKernelSharpen", "enhance", 0, 0, {7, 0, 0, 0, 0, 1, 1}, 0},
        {"Verwacklungen reduzieren (Farbe)", "MP_calcPixelKernelRGBSharpen", "enhance", 0, 0, {7, 0, 0, 0, 0, 1, 1}, 0},
        {"Linsenkorrektur", "MP_calcPixelLensCorrection", "geometry", 0, 0, {1, 1, 0, 0, 0, 1, 1}, 0},
        {"Drehung", "MP_calcPixelRotate", "geometry", 0, 0, {3, 1, 0, 0, 0, 1, 1}, 0},
        {"Aufloesen", "MP_calcPixelDissolve", "geometry", 0, 0, {3, 0, 0, 0, 0, 1, 1}, 0},
        {"Graustufenumwandlung", "MP_calcPixelGreyscale", "exposure", 0, 1, {6, 0, 0, 0, 0, 1, 1}, 0},
        {"Dynamische Helligkeit", "MP_calcPixelDynamicLuminance", "exposure", 0, 1, {2, 0, 0, 0, 0, 1, 1}, 1},
        {"_Mikrostruktur addieren", "MP_calcPixelAddMicroStructure", "exposure", 14, 1, {8, 0, 0, 0, 0, 1, 1}, 0},
        {"Körnung hinzufügen", "MP_calcPixelAddGrain", "exposure", 14, 0, {2, 0, 0, 1, 0, 1, 1}, 0},
        {"Fraktales_Korn", "MP_calcPixelFractalGrain", "exposure", 14, 0, {3, 0, 0, 1, 0, 1, 1}, 0},
        {"Analoges_Korn", "MP_calcPixelAnalogGrain", "exposure", 14, 1, {4, 0, 0, 1, 1, 1, 1}, 0},
        {"Fraktales_Korn (HSV)", "MP_calcPixelFractalHSVGrain", "exposure", 14, 0, {3, 0, 0, 1, 0, 1, 1}, 0},
        {"Fraktales_Korn (HSL)", "MP_calcPixelFractalHSLGrain", "exposure", 14, 0, {3, 0, 0, 1, 0, 1, 1}, 0},
        {"Analoges_Korn (HSV)", "MP_calcPixelAnalogHSVGrain", "exposure", 14, 1, {4, 0, 0, 1, 1, 1, 1}, 0},
        {"Analoges_Korn (HSL)", "MP_calcPixelAnalogHSLGrain", "exposure", 14, 1, {4, 0, 0, 1, 1, 1, 1}, 0},
        {"manueller Schwarz/Weißpunkt", "MP_calcPixelmanualbwpoint", "exposure", 0, 1, {2, 0, 0, 0, 0, 1, 1}, 0},
        {"Belichtung einstellen", "MP_calcPixelExposureValue", "exposure", 0, 1, {2, 0, 0, 0, 0, 1, 1}, 0},
        {"Normalisieren", "MP_calcPixelBalanceShadowLight", "exposure", 0, 1, {2, 0, 0, 0, 0, 1, 1}, 0},
        {"Nebel reduzieren", "MP_calcPixelReduceFog", "exposure", 0, 1, {1, 0, 0, 0, 0, 1, 1}, 0},
        {"Spitzlichter wiederherstellen", "MP_calcPixelHighlightRecover", "exposure", 0, 1, {3, 0, 0, 0, 0, 1, 1}, 1},
        {"Luminanz Kontrast", "MP_calcPixelLuminanceContrast", "exposure", 0, 1, {3, 0, 0, 1, 0, 1, 1}, 0},
        {"gewogener Schwarz/Weißpunkt", "MP_calcPixelWeighedBW", "exposure", 0, 1, {1, 0, 0, 0, 0, 1, 1}, 0},
        {"Helligkeit Kontrast Gamma", "MP_calcPixelBasicTools", "exposure", 0, 1, {3, 0, 0, 1, 0, 1, 1}, 0},
        {"Licht/Schatten anpassen", "MP_calcPixelLightShadow", "exposure", 0, 1, {4, 0, 0, 0, 0, 1, 1}, 0},
        {"Weicher Kontrast", "MP_calcPixelSoftContrast", "exposure", 0, 1, {2, 0, 0, 1, 0, 1, 1}, 0},
        {"Weiche Details", "MP_calcPixelSoftDetail", "exposure", 0, 1, {2, 0, 0, 1, 0, 1, 1}, 0},
        {"Local Contrast", "MP_calcPixelLocalContrast", "exposure", 0, 1, {2, 0, 0, 1, 0, 1, 1}, 0},
        {"Gradationskurve", "MP_calcPixelGradationLagrange", "exposure", 0, 1, {0, 0, 0, 1, 0, 1, 1}, 0},
        {"chromatische Aberrationen korrigieren", "MP_calcPixelChromaticAberration", "color", 0, 1, {2, 0, 0, 0, 0, 1, 1}, 1},
        {"RGB Transformation (autom.)", "MP_calcPixelAutoRGBTransform", "color", 0, 1, {2, 0, 0, 0, 0, 1, 1}, 0},
        {"RGB Transformation", "MP_calcPixelRGBTransform", "color", 0, 1, {9, 0, 0, 0, 0, 1, 1}, 0},
        {"Farbdynamik", "MP_calcPixelColorVibrance", "color", 0, 1, {1, 0, 0, 1, 0, 1, 1}, 0},
        {"Farbdynamik (Smart)", "MP_calcPixelSmartColorVibrance", "color", 14, 1, {1, 0, 0, 1, 0, 1, 1}, 0},
        {"Farbleuchtkraft", "MP_calcPixelColorIntensity", "color", 0, 1, {1, 0, 0, 1, 0, 1, 1}, 0},
        {"Farbtemperatur", "MP_calcPixelColorTemperature", "color", 0, 1, {1, 0, 0, 1, 0, 1, 1}, 0},
        {"Farbkanal Gradation", "MP_calcPixelColorGradation", "color", 0, 1, {0, 0, 0, 3, 0, 1, 1}, 0},
        {"Tageszeit", "MP_calcPixelDaytime", "color", 14, 1, {1, 0, 0, 1, 0, 1, 1}, 0},
        {"Kirlian Leuchten", "MP_calcPixelKirlian", "smooth", 14, 0, {7, 0, 0, 0, 1, 1, 1}, 0},
        {"Kaleidoskop", "MP_calcPixelKaleidoskop", "artwork", 14, 0, {4, 1, 0, 0, 0, 1, 1}, 0},
        {"Spiegelung", "MP_calcPixelReflection", "artwork", 14, 0, {3, 1, 0, 0, 0, 1, 1}, 0},
        {"Sternenhimmel", "MP_calcPixelStars", "artwork", 14, 0, {3, 1, 0, 0, 1, 1, 1}, 0},
        {"Wave Distort", "MP_calcPixelWaveDistort", "artwork", 14, 0, {5, 0, 0, 1, 0, 1, 1}, 0},
};

// Ties each kind to its column by name, so the columns do not depend on the numeric values of the
// enum. The result is used directly as an index: a new kind needs a case here, a wider array in
// both places and another number in every row of kRows.
int kindColumn(ECatalogueKind kind)
{
    switch (kind) {
    case ECatalogueKind::Slider: return 0;
    case ECatalogueKind::Position: return 1;
    case ECatalogueKind::Line: return 2;
    case ECatalogueKind::Spline: return 3;
    case ECatalogueKind::Color: return 4;
    case ECatalogueKind::Combo: return 5;
    case ECatalogueKind::Geometry: return 6;
    }
    return -1;
}

TEST(BuiltInCatalogue, EveryRowHasItsIdentityFlagsAndParameterCounts)
{
    const SCatalogueDocument document = builtIn();
    // Must hold before the loop, which takes row i of the table for operator i. The cast keeps the
    // comparison between signed numbers.
    ASSERT_EQ(document.operators.size(), qsizetype(std::size(kRows)));
    for (qsizetype i = 0; i < document.operators.size(); ++i) {
        const SCatalogueOperator& op = document.operators[i];
        const SCatalogueRow& row = kRows[i];
        // Adds the kernel to every failure message of this pass; the checks below would otherwise
        // not tell which of the 71 rows failed.
        SCOPED_TRACE(row.kernel);
        EXPECT_EQ(op.text("name"), QString::fromUtf8(row.name));
        EXPECT_EQ(op.text("kernel"), row.kernel);
        EXPECT_EQ(op.text("type"), row.type);
        // All 71 operators carry 1, those with version 14 included, so this flag cannot be what
        // separates them from the 51 the dock offers.
        EXPECT_EQ(op.text("visible"), "1");
        EXPECT_EQ(op.text("version"), QString::number(row.version));
        EXPECT_EQ(op.text("pano"), QString::number(row.pano));
        EXPECT_EQ(op.text("precalcSmooth"), "0");
        EXPECT_EQ(op.text("readBWpoint"), "0");
        EXPECT_EQ(op.text("calcBW"), "0");
        // Only the first four rows, the tonemapping ones, ask for it. The limit goes by position,
        // so a further tonemapping row would have to move it.
        EXPECT_EQ(op.text("calcGradation"), i < 4 ? "1" : "0");
        std::array<int, 7> perKind{};
        int hidden = 0;
        for (const SCatalogueElement& parameter : op.parameters) {
            ++perKind[kindColumn(parameter.eKind)];
            // The comparison adds 1 when it holds and 0 otherwise. The text must be exactly "0".
            hidden += parameter.text("visible") == "0";
        }
        // Compares all seven columns at once, so a surplus parameter fails just as a missing one
        // does.
        EXPECT_EQ(perKind, row.perKind);
        EXPECT_EQ(hidden, row.hidden);
    }
}

// The attributes an element must carry, as "key=value" pairs joined by '|';
// numbers are compared as numbers so "0.5" and "0.50" agree.
struct SElementExpectation {
    ECatalogueKind eKind;
    // Counts from 0 among the elements of the same kind, not among all parameters: in row 65
    // spline 1 is Grün, the second curve.
    int indexInKind;
    // Only the attributes named here are checked; others on the element may have any value. The
    // third slider of row 33, for example, is listed without its name.
    const char* attributes;
};

// One operator with the elements to look at. Elements that are not listed are not checked here;
// their number is covered by the table test.
struct SRowExpectation {
    int row;  // 1-based document position
    std::vector<SElementExpectation> elements;
};

// Compares as numbers only if both sides parse in full, so "0.10" equals "0.1". A number against a
// word, or a lone space as used for some labels, is compared as text. Plain equality is enough,
// because both sides go through the same conversion from text.
bool sameValue(const QString& actual, const QString& expected)
{
    bool actualIsNumber = false;
    bool expectedIsNumber = false;
    const double a = actual.toDouble(&actualIsNumber);
    const double e = expected.toDouble(&expectedIsNumber);
    if (actualIsNumber && expectedIsNumber)
        return a == e;
    return actual == expected;
}

// Finds the element by counting down within one kind. The index is lowered only when the kind
// matches, because && skips the right side otherwise: for index 1 in slider, combo, slider the
// first slider lowers it to 0, the combo leaves it alone, and the second slider is returned. The
// pointer leads into the operator's own list, so the document has to stay alive while it is used.
// With too few elements the result is null.
const SCatalogueElement* nthOfKind(const SCatalogueOperator& op, ECatalogueKind kind, int index)
{
    for (const SCatalogueElement& parameter : op.parameters)
        if (parameter.eKind == kind && index-- == 0)
            return &parameter;
    return nullptr;
}

// Goes through a few operators attribute by attribute, where the table test only counts
// parameters.
TEST(BuiltInCatalogue, TellingRowsCarryTheirAttributesInFull)
{
    using K = ECatalogueKind;
    // Used for the combo and for the geometry of row 9, the two parameters that kRows counts there
    // as hidden.
    const char* hiddenCombo = "visible=0|version=0";
    // Together the rows touch all seven kinds; the line is found only in row 19 and the color only
    // in row 9. A value must not contain '|', which separates the pairs, and spaces count: "low= "
    // expects a single space.
    const std::vector<SRowExpectation> rows = {
        {1,
         {{K::Slider, 0, "visible=0|name=Radius|isradius=1|low=klein|high=groß|unit=px|min=1|max=500|default=0.5|style= |tooltip=tooltip TM Radius"},
          {K::Slider, 1, "visible=1|name=Intensität|low=niedrig|high=hoch|unit=%|min=0|max=100|default=0.35|style=stop:0.00 #0f0f0f, stop:1.00 #efefef"},
          {K::Slider, 2, "visible=1|name=Lichtkompression|low=gering|high=stark|unit=%|min=0|max=100|default=0.50|style=stop:0 #ffffff, stop:1 #7f7f7f"},
          {K::Slider, 3, "visible=0|name=Makrodetail|low=gering|high=stark|unit=%|min=0|max=100|default=0"},
          {K::Slider, 4, "visible=0|name=Mikrodetail|low=gering|high=stark|unit=%|min=0|max=100|default=0"},
          {K::Spline, 0, "visible=1|name=Maskierung|category=1|default=11|tooltip=tooltip TM Maskierung"},
          {K::Combo, 0, "visible=1|tooltip=tooltip LayerEffekt Combo"},
          {K::Geometry, 0, "visible=1|tooltip=tooltip Geometry"}}},
        {9,
         {{K::Slider, 0, "name=Toleranz|low=scharf|high=weich|unit=%|min=0|max=100|default=0.50"},
          {K::Slider, 1, "name=Maske glätten|low=0|high=50|unit=px|min=0|max=50|default=0.10"},
          {K::Slider, 2, "name=Luminanz addieren|low=-|high=+|unit=%|min=-100|max=100|default=0.50"},
          {K::Slider, 3, "name=Maske invertieren|low= |high= |unit= |min=0|max=1|default=0"},
          {K::Slider, 4, "name=Maske anzeigen|low=0|high=100|unit=%|min=0|max=100|default=0"},
          {K::Color, 0, "name=Farbton|r=0.5|g=0.5|b=0.5"},
          {K::Combo, 0, hiddenCombo},
          {K::Geometry, 0, hiddenCombo}}},
        {33,
         {{K::Slider, 0, "name=Winkel|low=links|high=rechts|unit=°|min=-180|max=180|default=0.5"},
          {K::Slider, 1, "name=Twist|low=links|high=rechts|unit=°|min=-180|max=180|default=0.5"},
          {K::Slider, 2, "low=1:1|high=2-fach|unit=%|min=100|max=200|default=0"},
          {K::Position, 0, "name=Zentrum|type=0|x=0.5|y=0.5"}}},
        {65,
         {{K::Spline, 0, "name=Rot|category=0|default=1|color=1"},
          {K::Spline, 1, "name=Grün|category=0|default=1|color=2"},
          {K::Spline, 2, "name=Blau|category=0|default=1|color=3"}}},
        {19, {{K::Line, 0, "name=Position|x1=0.10|y1=0.50|x2=0.90|y2=0.50"}}},
        {23, {{K::Position, 0, "name=Horizont|type=3"}}},
        {37, {{K::Slider, 0, "name=Typ|hastexture=1|min=1000|max=1020|low=idx1|high=idx7|default=0"}}},
    };

    const SCatalogueDocument document = builtIn();
    // Makes every row number up to 71 a valid position once 1 is taken off.
    ASSERT_EQ(document.operators.size(), 71);
    for (const SRowExpectation& row : rows) {
        const SCatalogueOperator& op = document.operators[row.row - 1];
        for (const SElementExpectation& expected : row.elements) {
            // The kind appears in the message as its enum number, followed by the index within the
            // kind.
            SCOPED_TRACE(testing::Message() << "row " << row.row << ", element " << int(expected.eKind) << "/"
                                            << expected.indexInKind);
            const SCatalogueElement* element = nthOfKind(op, expected.eKind, expected.indexInKind);
            // Stops here when the operator has too few elements of this kind, as the pointer is
            // used right below.
            ASSERT_NE(element, nullptr);
            // Decoded as UTF-8 for texts such as "groß" and the degree sign.
            for (const QString& pair : QString::fromUtf8(expected.attributes).split('|')) {
                const QString key = pair.section('=', 0, 0);
                // Takes everything after the first '=', so a value could itself contain one.
                const QString value = pair.section('=', 1);
                EXPECT_TRUE(sameValue(element->text(key), value))
                    << key.toStdString() << ": " << element->text(key).toStdString() << " != " << value.toStdString();
            }
        }
    }
}

// Slider defaults the operators are tuned for, in slider order.
TEST(BuiltInCatalogue, SlidersStartAtTheirOperatorsDefaults)
{
    // The key is the kernel name without its common beginning, the values are relative positions.
    // They are compared exactly, so 0.353851852 must stand in the catalogue with a text that gives
    // the same double. Operators left out here, such as the masks and those without sliders, are
    // not checked.
    const QMap<QString, QVector<double>> defaults = {
        {"LumRetinex", {0.5, 0.35, 0.5, 0, 0}},
        {"Retinex", {0.5, 0.3, 0.5, 0, 0}},
        {"TMitercontrast", {0, 0.501, 0.25, 0, 0}},
        {"TMiterbrillance", {0, 0.501, 0.25, 0, 0}},
        {"DeNoiseBanding", {1.0, 0.5}},
        {"DeNoiseLumHD", {0.3, 0.223}},
        {"HDSharpen", {0.5, 0.223}},
        {"HDLumSharpen", {0.5, 0.223}},
        {"KernelSharpen", {0.5, 0, 0.5, 0.499, 0.4975, 0.75, 0.5}},
        {"KernelRGBSharpen", {0.5, 0, 0.5, 0.499, 0.4975, 0.75, 0.5}},
        {"Rotate", {0.5, 0.5, 0}},
        {"LensCorrection", {0.5}},
        {"Dissolve", {0.505, 0.5, 0.25}},
        {"Greyscale", {0.5, 0.5, 0.5, 0.5, 0.5, 0.5}},
        {"DynamicLuminance", {0.5, 0}},
        {"AddMicroStructure", {0, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5}},
        {"AddGrain", {0.5, 0.1}},
        {"FractalGrain", {0.125, 0.5, 0.5125}},
        {"FractalHSVGrain", {0.125, 0.5, 0.5125}},
        {"FractalHSLGrain", {0.125, 0.5, 0.5125}},
        {"AnalogGrain", {0, 0.125, 0.251, 0.5}},
        {"AnalogHSVGrain", {0, 0.125, 0.251, 0.5}},
        {"AnalogHSLGrain", {0, 0.125, 0.251, 0.5}},
        {"manualbwpoint", {0, 1}},
        {"ExposureValue", {0.5, 0.5}},
        {"BalanceShadowLight", {0.5, 0.5}},
        {"ReduceFog", {0}},
        {"HighlightRecover", {0.5, 0.5, 1}},
        {"LuminanceContrast", {0.5, 0.5, 0.5}},
        {"WeighedBW", {0}},
        {"BasicTools", {0.5, 0.5, 0.5}},
        {"LightShadow", {1, 0, 0.5, 0.5}},
        {"SoftContrast", {0.75, 0.375}},
        {"SoftDetail", {0.4, 0.75}},
        {"ChromaticAberration", {0.4, 0.5}},
        {"AutoRGBTransform", {0.15, 0.5}},
        {"RGBTransform", {0, 0.5, 1, 0, 0.5, 1, 0, 0.5, 1}},
        {"ColorVibrance", {0.5}},
        {"SmartColorVibrance", {0.5}},
        {"ColorIntensity", {0.5625}},
        {"ColorTemperature", {0.353851852}},
        {"Daytime", {0.65}},
        {"Kirlian", {0.4, 0.5, 0.35, 1, 1, 0.5, 0}},
        {"Kaleidoskop", {0.25, 0.5, 0, 0.5}},
        {"Reflection", {0.5, 0.25, 0.25}},
        {"Stars", {0.15, 0.35, 0.5}},
        {"WaveDistort", {0.3, 0.3, 0.3, 0.3, 0}},
    };
    const SCatalogueDocument document = builtIn();
    int checked = 0;
    for (const SCatalogueOperator& op : document.operators) {
        // Drops the first 12 characters: MP_calcPixelRotate becomes Rotate. Case is kept, so
        // manualbwpoint needs its lower-case key.
        const QString name = op.text("kernel").mid(QStringLiteral("MP_calcPixel").size());
        if (!defaults.contains(name))
            continue;
        QVector<double> actual;
        // Keeps document order and skips the other kinds, so the list lines up with the slider
        // order of the table. A slider too many or too few changes its length and fails the
        // comparison.
        for (const SCatalogueElement& parameter : op.parameters)
            if (parameter.eKind == ECatalogueKind::Slider)
                actual << parameter.text("default").toDouble();
        EXPECT_EQ(actual, defaults[name]) << name.toStdString();
        ++checked;
    }
    // Each match counts once, so a key that no kernel bears, for instance a misspelt one, leaves
    // the count short instead of being passed over silently.
    EXPECT_EQ(checked, defaults.size());
}

}  // namespace
