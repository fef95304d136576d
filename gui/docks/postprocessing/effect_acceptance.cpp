/*
 * Filters catalogue effects into a kernel list owned by the caller, looks preset names up in that
 * list, and locates an effect's curve rows by counting its parameters.
 */
#include "gui/docks/postprocessing/effect_acceptance.h"

bool AcceptCatalogueEffect(QStringList& kernels, const SCatalogueOperator& effect)
{
    if (!effect.bComplete || !CatalogueFlag(effect.text("visible")) || CatalogueInt(effect.text("version")) > 2)
        return false;
    const QString kernel = effect.text("kernel");
    if (kernels.contains(kernel, Qt::CaseInsensitive))
        return false;
    kernels << kernel;
    return true;
}

bool EffectKernelAccepted(const QStringList& kernels, const QString& name)
{
    return kernels.contains(name, Qt::CaseSensitive);
}

SCurveRows CatalogueCurveRows(const SCatalogueOperator& effect)
{
    // Counting by kind makes the catalogue order irrelevant: two sliders, one line and three
    // splines give iFirst 3 and iCount 3, so rows 3 to 5.
    SCurveRows rows;
    for (const SCatalogueElement& parameter : effect.parameters) {
        switch (parameter.eKind) {
        case ECatalogueKind::Slider:
        case ECatalogueKind::Position:
        case ECatalogueKind::Line:
            ++rows.iFirst;
            break;
        case ECatalogueKind::Spline:
            ++rows.iCount;
            break;
        default:
            break;
        }
    }
    return rows;
}
