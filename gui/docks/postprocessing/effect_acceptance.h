#pragma once

// Which effects of a catalogue the post-processing dock takes into its lists,
// and how a preset's kernel name is found among them. The dock and the checks
// of the shipped presets both use these, so a preset that passes its checks
// also loads in the dock.

#include "gui/docks/postprocessing/effect_catalogue.h"

#include <QString>
#include <QStringList>

// Appends the kernel of a complete effect that is shown (visible "1", version
// at most 2) to kernels, unless a kernel of that name in any case is there
// already: the first catalogue to name an effect keeps it. True when appended.
bool AcceptCatalogueEffect(QStringList& kernels, const SCatalogueOperator& effect);

// A preset names an accepted effect only with the kernel's exact case.
bool EffectKernelAccepted(const QStringList& kernels, const QString& name);

// The parameter rows of an effect that hold its tone curves, as the first and
// the count: a preset's rows follow the controls as sliders, positions,
// lines, curves, colours, then the layer and geometry rows.
struct SCurveRows {
    int iFirst = 0;
    int iCount = 0;
    bool contains(int row) const { return row >= iFirst && row < iFirst + iCount; }
};
SCurveRows CatalogueCurveRows(const SCatalogueOperator& effect);
