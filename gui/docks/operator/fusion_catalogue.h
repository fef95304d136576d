#pragma once

// The fusion catalogue: which fusion operators the fusion dock offers and the
// sliders of their parameters. Read once from the compiled-in XML; nothing
// writes it.

#include <QByteArray>
#include <QString>

#include <vector>

// Rows of the engine's parameter block that a fusion operator can feed.
inline constexpr int kFusionParameterRows = 11;
inline constexpr int kFusionParameterValues = 256;

struct SFusionSlider {
    int position = 0;  // index among the operator's parameters, 0..10
    int order = 0;
    // Translation keys of the context "HDROperators.xml".
    QString name;
    QString low;
    QString high;
    QString style;
    QString tooltip;
    QString unit;  // as written
    int minimum = 0;
    int maximum = 0;
    float defaultValue = 0.0f;  // relative
    int grating = 0;
};

struct SFusionOperator {
    QString name;  // translation key
    QString kernel;
    int whiteOpacity = 0;
    // In page order: by increasing order, equal orders in document order.
    std::vector<SFusionSlider> sliders;
};

struct SFusionCatalogue {
    std::vector<SFusionOperator> operators;  // the listed ones, in document order
    // "<message> at line <l> column <c>" when the document does not parse;
    // then no operator is listed.
    QString error;
};

// Attributes the document leaves out count as absent even where its DTD
// declares a default.
SFusionCatalogue ReadFusionCatalogue(const QByteArray& xml);
