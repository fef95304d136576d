#pragma once

#include <QCoreApplication>

// Gives free functions of the series sources the CExposureSeries translation
// context; one declaration, so that several of those sources can form one unit.
class SeriesText
{
    Q_DECLARE_TR_FUNCTIONS(CExposureSeries)
};
