/*
 * Reads the fusion operators and their sliders from an XML catalogue. One pass over the stream
 * tracks the element depth, collects the parameters of the open operator and, when it closes,
 * keeps the operator if it is listed. Its usable parameters become sliders sorted by their order
 * value. The result holds either the operators or an error text.
 */
#include "gui/docks/operator/fusion_catalogue.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace {

// Holds visible and type next to the slider until the operator closes, because the check on the
// order needs the final number of parameters.
struct SFusionCatalogueParameter {
    QString visible;
    QString type;
    SFusionSlider slider;
};

// The stream reader adds the DTD's declared defaults and marks them; those
// count as not written.
QString fusionCatalogueAttribute(const QXmlStreamAttributes& attributes, const char* name)
{
    for (const QXmlStreamAttribute& attribute : attributes)
        if (attribute.name() == QLatin1String(name) && !attribute.isDefault())
            return attribute.value().toString();
    // An absent attribute gives a null string, so a missing visible fails the comparison with "1"
    // and the number readers return 0.
    return QString();
}

int fusionCatalogueInt(const QXmlStreamAttributes& attributes, const char* name)
{
    // Missing or malformed text counts as 0; "2.5" is not a whole number and gives 0 too.
    bool ok = false;
    const int value = fusionCatalogueAttribute(attributes, name).toInt(&ok);
    return ok ? value : 0;
}

float fusionCatalogueFloat(const QXmlStreamAttributes& attributes, const char* name)
{
    bool ok = false;
    const float value = fusionCatalogueAttribute(attributes, name).toFloat(&ok);
    // The conversion accepts words such as "nan" and "inf", so a finite check is needed as well.
    return ok && std::isfinite(value) ? value : 0.0f;
}

void fusionCatalogueAddSliders(SFusionOperator& op, const std::vector<SFusionCatalogueParameter>& parameters)
{
    // Counts hidden parameters and other types too. With three parameters of which one is hidden,
    // orders 0 to 2 are valid and 3 is dropped.
    const int count = static_cast<int>(parameters.size());
    std::vector<SFusionSlider> sliders;
    for (const SFusionCatalogueParameter& parameter : parameters) {
        const SFusionSlider& slider = parameter.slider;
        // The parameter block has 11 rows; an order outside the page places
        // nothing.
        if (parameter.visible != "1" || parameter.type != "slider" || slider.position >= kFusionParameterRows ||
            slider.order < 0 || slider.order >= count)
            continue;
        sliders.push_back(slider);
    }
    // The stable sort keeps catalogue order for equal values, including several parameters without
    // an order, which all read as 0.
    std::stable_sort(sliders.begin(), sliders.end(),
                     [](const SFusionSlider& a, const SFusionSlider& b) { return a.order < b.order; });
    op.sliders = std::move(sliders);
}

}  // namespace

SFusionCatalogue ReadFusionCatalogue(const QByteArray& xml)
{
    SFusionCatalogue catalogue;
    QXmlStreamReader reader(xml);
    std::vector<SFusionOperator> operators;
    SFusionOperator current;
    bool listed = false;
    bool inOperator = false;
    std::vector<SFusionCatalogueParameter> parameters;
    int depth = 0;
    // The reader also reports the end after a parse error, so malformed input leaves the loop and
    // is handled below.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            const QXmlStreamAttributes attributes = reader.attributes();
            // The root element has depth 1, so operators count only directly beneath it and
            // parameters only directly inside an operator.
            if (depth == 2 && reader.name() == QLatin1String("operator")) {
                inOperator = true;
                current = SFusionOperator();
                parameters.clear();
                bool versionOk = false;
                const int version = fusionCatalogueAttribute(attributes, "version").toInt(&versionOk);
                // A missing or unreadable version counts as 0 and passes; 200 passes and 201 does
                // not.
                listed = fusionCatalogueAttribute(attributes, "visible") == "1" && (versionOk ? version : 0) <= 200;
                current.name = fusionCatalogueAttribute(attributes, "name");
                current.kernel = fusionCatalogueAttribute(attributes, "kernel");
                current.whiteOpacity = fusionCatalogueInt(attributes, "whiteopacity");
            } else if (depth == 3 && inOperator && reader.name() == QLatin1String("parameter")) {
                SFusionCatalogueParameter parameter;
                parameter.visible = fusionCatalogueAttribute(attributes, "visible");
                parameter.type = fusionCatalogueAttribute(attributes, "type");
                SFusionSlider& slider = parameter.slider;
                // Taken before the parameter is added, so the first gets 0. Hidden parameters use
                // up positions too, which keeps each slider tied to its place in the catalogue.
                slider.position = static_cast<int>(parameters.size());
                slider.order = fusionCatalogueInt(attributes, "order");
                slider.name = fusionCatalogueAttribute(attributes, "name");
                slider.low = fusionCatalogueAttribute(attributes, "low");
                slider.high = fusionCatalogueAttribute(attributes, "high");
                slider.style = fusionCatalogueAttribute(attributes, "style");
                slider.tooltip = fusionCatalogueAttribute(attributes, "tooltip");
                slider.unit = fusionCatalogueAttribute(attributes, "unit");
                slider.minimum = fusionCatalogueInt(attributes, "min");
                slider.maximum = fusionCatalogueInt(attributes, "max");
                slider.defaultValue = fusionCatalogueFloat(attributes, "default");
                slider.grating = fusionCatalogueInt(attributes, "grating");
                parameters.push_back(parameter);
            }
        } else if (reader.isEndElement()) {
            // The depth is lowered only after this test, so an end tag is compared at the same
            // depth as its start tag.
            if (depth == 2 && inOperator) {
                if (listed) {
                    fusionCatalogueAddSliders(current, parameters);
                    operators.push_back(current);
                }
                inOperator = false;
            }
            --depth;
        }
    }
    // An error discards operators already read: the caller gets the message with its line and
    // column and an empty list.
    if (reader.hasError()) {
        catalogue.error = QString("%1 at line %2 column %3")
                              .arg(reader.errorString())
                              .arg(reader.lineNumber())
                              .arg(reader.columnNumber());
        return catalogue;
    }
    catalogue.operators = std::move(operators);
    return catalogue;
}
