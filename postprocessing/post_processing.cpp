/*
 * Holds the plain data side of a chain: its display name, structure settings and exposure series,
 * with lookups on its operators and parameter blocks. The setters only store values, except that
 * the exposure series also replaces a global pointer. StoredValueCount and ParameterGroupName
 * answer out-of-range input with 0 or an empty string.
 */
#include "postprocessing/post_processing.h"

#include "engine/float_to_int.h"
#include "model/exposure_series.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

int SPPParameter::StoredValueCount(int kind)
{
    // In the order of the kinds enum; a kind added there without an entry here would count 0
    // values.
    static constexpr int kCounts[KindCount] = {1, 2, 12, 5, 4, 2, kValueCount};
    return kind >= 0 && kind < KindCount ? kCounts[kind] : 0;
}

// The explicit seed 0 keeps Qt's per-process random seed out of the hash.
uint32_t SPPOperator::KernelHash(const QString& kernel) { return static_cast<uint32_t>(qHash(kernel, 0)); }

CPostProcessing::CPostProcessing() = default;

CPostProcessing::~CPostProcessing() = default;

QString CPostProcessing::GetDisplayName() const
{
    if (m_strCategory == QLatin1String("user"))
        return m_strDisplayName;
    return QCoreApplication::translate("PPPreset", m_strDisplayName.toUtf8().constData());
}

void CPostProcessing::SetStructure(int type, float value1, float value2, float value3, float value4, float value5,
                                   bool flag, uint32_t colour1, uint32_t colour2, uint32_t colour3, uint32_t colour4)
{
    m_iStructureType = type;
    const float values[5] = {value1, value2, value3, value4, value5};
    std::copy(values, values + 5, m_fStructureValues);
    m_bStructureFlag = flag;
    const uint32_t colours[4] = {colour1, colour2, colour3, colour4};
    std::copy(colours, colours + 4, m_uiStructureColors);
}

void CPostProcessing::SetExposureSeries(CExposureSeries* series)
{
    m_pExposureSeries = series;
    g_pExposureSeries = series;
}

QString CPostProcessing::ParameterGroupName(int j)
{
    if (j < 0 || j > 15)
        return QString();
    // Base 16 keeps the suffix to one digit: j = 10 gives Parameter_a.
    return QStringLiteral("Parameter_%1").arg(j, 0, 16);
}

uint16_t CPostProcessing::GetLayerMethodClass(int index) const
{
    if (index < 0 || index >= m_Operators.size())
        return 0xFFFF;
    const QVector<SPPParameter>& blocks = m_Operators[index].Parameters;
    // Searched from the end, so the last layer-method block decides when there are several.
    for (auto block = blocks.crbegin(); block != blocks.crend(); ++block) {
        if (block->eType != SPPParameter::LayerMethod)
            continue;
        switch (MP_TruncToInt(block->pfValues[0])) {
        case 0: return 0;
        case 37: return 2;
        case 38: return 3;
        case 39: return 4;
        default: return 1;
        }
    }
    return 0xFFFF;
}
