#pragma once

// What the series' working image was last computed from. Room for one
// exposure entry, the series' maximum in this product.

#include "engine/params.h"

#include <QString>

class CExposure;

struct SCalcState {
    CExposure* m_pExposure = nullptr;
    float m_fAvgLuminance = 0.0f;
    float m_fGlobalWeight = 0.0f;
    bool m_bActive = false;
    bool m_bMaster = false;
    bool m_bSynthetic = false;
    float m_fExposureValue = 0.0f;
    QString m_strOperator;
    float m_fParameters[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS] = {};

    void Clear() { *this = SCalcState(); }
};
