// The preset file: an INI file with a header and one group "Operator_%06i"
// per operator, each holding its flags and one subgroup per parameter block.
// Parameter values are stored as unsigned thousandths, only where not 0.

#include "postprocessing/post_processing.h"

#include "engine/compute/operator_catalogue.h"
#include "engine/compute/operator_table.h"
#include "engine/helper/helper_files.h"
#include "engine/helper/helper_text.h"
#include "engine/helper/settings_file.h"
#include "postprocessing/parameter_ranges.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QSettings>

#include <cstdio>

namespace {

CPostProcessing::EffectKernelCheck& effectKernelCheck()
{
    static CPostProcessing::EffectKernelCheck check;
    return check;
}

bool isKnownEffect(const QString& kernel)
{
    if (const auto& check = effectKernelCheck())
        return check(kernel);
    return MP_FindOperator(kernel.toUtf8().constData()) >= 0;
}

CPostProcessing::EffectCurveRowCheck& effectCurveRowCheck()
{
    static CPostProcessing::EffectCurveRowCheck check;
    return check;
}

bool isCurveRow(const QString& kernel, int row)
{
    if (const auto& check = effectCurveRowCheck())
        return check(kernel, row);
    return row == MP_getSplineParameterIndex(kernel.toUtf8().constData());
}

QString operatorGroupName(int i) { return QStringLiteral("Operator_%1").arg(i, 6, 10, QLatin1Char('0')); }

// trunc(v x 1000) in single precision, truncated to 64 bits, low 32 bits
// kept: a negative value wraps as the format has no sign. NaN and values past
// the 64-bit range are clamped before the cast, which would be undefined.
uint32_t encodeValue(float value)
{
    const float thousandths = value * 1000.0f;
    if (!(thousandths == thousandths))
        return 0;
    int64_t whole;
    if (thousandths >= 9223372036854775808.0f)
        whole = INT64_MAX;
    else if (thousandths <= -9223372036854775808.0f)
        whole = INT64_MIN;
    else
        whole = static_cast<int64_t>(thousandths);
    return static_cast<uint32_t>(static_cast<uint64_t>(whole));
}

float decodeValue(uint32_t stored) { return float(stored) * 0.001f; }

// Reads the keys of one group. Keys match without regard to letter case, as
// the format asks (this platform's INI reader matches them exactly), and a
// value that is not what its key wants is logged and read as the default.
class GroupReader
{
public:
    GroupReader(QSettings& settings, const QString& path, const QStringList& keys) : m_settings(settings), m_path(path)
    {
        for (const QString& key : keys)
            m_keys.insert(key.toLower(), key);
    }

    bool contains(const QString& key) const { return m_keys.contains(key.toLower()); }

    QString text(const QString& key) const
    {
        const QString stored = m_keys.value(key.toLower());
        return stored.isNull() ? QString("") : m_settings.value(stored).toString();
    }

    int integer(const QString& key, int fallback) const
    {
        return number<int>(key, fallback, [](const QString& text, bool* ok) { return text.toInt(ok); });
    }

    uint32_t unsignedInteger(const QString& key, uint32_t fallback) const
    {
        return number<uint32_t>(key, fallback, [](const QString& text, bool* ok) { return text.toUInt(ok); });
    }

    bool flag(const QString& key, bool fallback) const
    {
        const QString stored = m_keys.value(key.toLower());
        if (stored.isNull())
            return fallback;
        const QString value = m_settings.value(stored).toString().trimmed().toLower();
        if (value == QLatin1String("true") || value == QLatin1String("1"))
            return true;
        if (value == QLatin1String("false") || value == QLatin1String("0"))
            return false;
        reject(key, value);
        return fallback;
    }

    void reject(const QString& key, const QString& value) const
    {
        printf("CPostProcessing::LoadPreset() -> %s: invalid value \"%s\" of %s ignored\n", qPrintable(m_path),
               qPrintable(value.left(64)), qPrintable(key));
    }

private:
    template <typename T, typename Parse>
    T number(const QString& key, T fallback, Parse parse) const
    {
        const QString stored = m_keys.value(key.toLower());
        if (stored.isNull())
            return fallback;
        const QString value = m_settings.value(stored).toString();
        bool ok = false;
        const T result = parse(value.trimmed(), &ok);
        if (ok)
            return result;
        reject(key, value);
        return fallback;
    }

    QSettings& m_settings;
    const QString& m_path;
    QHash<QString, QString> m_keys;
};

// Reads parameter block `group` of the operator group that the reader covers;
// false for a block of an unknown kind, which is dropped.
bool readParameterBlock(const GroupReader& reader, const QString& group, SPPParameter* block)
{
    *block = SPPParameter();
    block->eType = reader.integer(group + "/eType", 0);
    const int kept = SPPParameter::StoredValueCount(block->eType);
    if (kept == 0) {
        reader.reject(group + "/eType", QString::number(block->eType));
        return false;
    }
    const int count = qBound(0, reader.integer(group + "/pfValues/size", 0), kept);
    for (int k = 0; k < count; ++k) {
        // Array entries count from 1 in the file.
        const QString key = QStringLiteral("%1/pfValues/%2/uiValue").arg(group).arg(k + 1);
        if (reader.contains(key))
            block->pfValues[k] = decodeValue(reader.unsignedInteger(key, 0));
    }
    return true;
}

// The kind the operator reads row j as: its rows before the layer row hold
// relative values whatever their controls, its tone curves excepted, then
// come the layer row and the geometry row; -1 past them or for an operator
// without a geometry row.
int engineRowKind(const QString& kernel, int geometryRow, int j)
{
    if (j == geometryRow)
        return SPPParameter::Geometry;
    if (j == geometryRow - 1)
        return SPPParameter::LayerMethod;
    if (j < geometryRow - 1)
        return isCurveRow(kernel, j) ? SPPParameter::Curve : SPPParameter::Slider;
    return -1;
}

// Brings the block's values into the ranges of its kind and, where the file
// gives a row another kind than the operator reads it as, into that kind's too.
void clampBlock(SPPParameter* block, int rowKind, const QString& path, const QString& kernel, const QString& group)
{
    bool clamped = ClampParameterValues(block->eType, block->pfValues);
    if (rowKind >= 0 && rowKind != block->eType)
        clamped |= ClampParameterValues(rowKind, block->pfValues);
    if (clamped)
        printf("CPostProcessing::LoadPreset() -> %s: values of %s %s outside their range were clamped\n",
               qPrintable(path), qPrintable(kernel), qPrintable(group));
}

// Reads the operator group the settings are in; false when its effect is unknown.
bool readOperator(QSettings& settings, const QString& path, SPPOperator* op)
{
    const GroupReader reader(settings, path, settings.allKeys());
    op->strKernel = reader.text("Kernel");
    if (!isKnownEffect(op->strKernel)) {
        printf("%s - Missing Effect: %s\n", qPrintable(path), qPrintable(op->strKernel));
        return false;
    }
    op->uiHash = SPPOperator::KernelHash(op->strKernel);
    op->eType = reader.integer("eType", 0);
    if (op->eType < 0 || op->eType >= SPPOperator::TypeCount) {
        reader.reject("eType", QString::number(op->eType));
        op->eType = 0;
    }
    op->bActive = reader.flag("bActive", false);
    op->iprecalcSmooth = reader.integer("iprecalcSmooth", 0);
    op->bReadBWPoint = reader.flag("bReadBWPoint", false);
    op->bCalcBW = reader.flag("bCalcBW", false);
    op->bCalcGradation = reader.flag("bCalcGradation", false);

    QStringList groups = settings.childGroups();
    groups.sort();
    bool hasGeometry = false;
    const int geometryRow = MP_getOpacityParameterIndex(op->strKernel.toUtf8().constData());
    for (int j = 0; j < groups.size() && groups[j] == CPostProcessing::ParameterGroupName(j); ++j) {
        SPPParameter block;
        if (!readParameterBlock(reader, groups[j], &block))
            continue;
        clampBlock(&block, engineRowKind(op->strKernel, geometryRow, j), path, op->strKernel, groups[j]);
        hasGeometry = hasGeometry || block.eType == SPPParameter::Geometry;
        op->Parameters.append(block);
    }
    if (!hasGeometry) {
        printf("%s - added missing eGEO Param\n", qPrintable(op->strKernel));
        SPPParameter geometry;
        geometry.eType = SPPParameter::Geometry;
        op->Parameters.append(geometry);
    }
    return true;
}

// A header text, cut to the length a title or tag may have: a name of a
// million characters would hold every tile and browser page that lays it out.
QString headerText(const GroupReader& header, const QString& path, const QString& key)
{
    const QString text = header.text(key);
    if (text.size() <= CPostProcessing::kMaxHeaderTextLength)
        return text;
    printf("CPostProcessing::LoadPreset() -> %s: %s of %lld characters cut to %d\n", qPrintable(path),
           qPrintable(key), static_cast<long long>(text.size()), CPostProcessing::kMaxHeaderTextLength);
    return Helper::LeftWhole(text, CPostProcessing::kMaxHeaderTextLength);
}

void writeParameterBlock(QSettings& settings, const SPPParameter& block)
{
    settings.setValue("eType", block.eType);
    int used = SPPParameter::kValueCount;
    while (used > 0 && block.pfValues[used - 1] == 0.0f)
        --used;
    settings.beginWriteArray("pfValues", used);
    for (int k = 0; k < used; ++k) {
        if (block.pfValues[k] == 0.0f)
            continue;
        settings.setArrayIndex(k);
        settings.setValue("uiValue", encodeValue(block.pfValues[k]));
    }
    settings.endArray();
}

}  // namespace

void CPostProcessing::SetEffectKernelCheck(EffectKernelCheck check) { effectKernelCheck() = std::move(check); }

void CPostProcessing::SetEffectCurveRowCheck(EffectCurveRowCheck check)
{
    effectCurveRowCheck() = std::move(check);
}

bool CPostProcessing::LoadPreset()
{
    const auto readNothing = [this] {
        if (!m_bAppendMode) {
            m_Operators.clear();
            m_uiTimeStamp = 0;
            m_strDisplayName = m_strCategory = m_strSearchTag = m_strSearchTagText = QString("");
        }
    };
    // The INI reader takes a file whole: one of gigabytes would exhaust the
    // memory, a FIFO would block for ever. Such a file is a failed preset.
    // One that cannot be opened (its mode, say) reads as an empty preset, as
    // the INI reader would read it.
    if (QFileInfo::exists(m_strFilePath)) {
        QByteArray bytes;
        switch (Helper::ReadRegularFile(m_strFilePath, Helper::kMaxSettingsFileBytes, &bytes)) {
        case Helper::EReadResult::eRead:
            break;
        case Helper::EReadResult::eMissing:
        case Helper::EReadResult::eReadFailed:
            printf("CPostProcessing::LoadPreset() -> %s: cannot be opened, read as an empty preset\n",
                   qPrintable(m_strFilePath));
            readNothing();
            return true;
        case Helper::EReadResult::eNotRegular:
        case Helper::EReadResult::eTooLarge:
            printf("CPostProcessing::LoadPreset() -> %s: no regular file of at most %lld bytes, refused\n",
                   qPrintable(m_strFilePath), static_cast<long long>(Helper::kMaxSettingsFileBytes));
            readNothing();
            return false;
        }
    }
    QSettings settings(m_strFilePath, QSettings::IniFormat);
    if (settings.status() == QSettings::FormatError)
        printf("CPostProcessing::LoadPreset() -> %s: lines that are not INI were skipped\n",
               qPrintable(m_strFilePath));
    bool result = true;

    if (!m_bAppendMode) {
        m_Operators.clear();
        const GroupReader header(settings, m_strFilePath, settings.childKeys());
        m_uiTimeStamp = header.unsignedInteger("TimeStamp", 0);
        m_strDisplayName = headerText(header, m_strFilePath, "DisplayName");
        m_strCategory = headerText(header, m_strFilePath, "Category");
        if (header.contains("Searchtag")) {
            m_strSearchTag = headerText(header, m_strFilePath, "SearchTag");
            m_strSearchTagText = QCoreApplication::translate("PPPresetCategory", m_strSearchTag.toUtf8().constData());
        } else {
            m_strSearchTag = QString("");
            m_strSearchTagText = QString("");
        }
    }

    // Operator groups count from 000000 without a gap; reading stops at the
    // first name that breaks the count.
    QStringList groups = settings.childGroups();
    groups.sort();
    int count = 0;
    while (count < groups.size() && groups[count] == operatorGroupName(count))
        ++count;
    if (count > kMaxOperators) {
        printf("CPostProcessing::LoadPreset() -> %s: %d effects are more than a preset holds (%d), refused\n",
               qPrintable(m_strFilePath), count, kMaxOperators);
        return false;
    }
    for (int i = 0; i < count; ++i) {
        SPPOperator op;
        settings.beginGroup(groups[i]);
        const bool known = readOperator(settings, m_strFilePath, &op);
        settings.endGroup();
        if (known)
            m_Operators.append(op);
        else
            result = false;
    }
    return result;
}

void CPostProcessing::AppendPresetOperators(const QString& path)
{
    const QString ownPath = m_strFilePath;
    m_strFilePath = path;
    m_bAppendMode = true;
    LoadPreset();
    m_bAppendMode = false;
    m_strFilePath = ownPath;
}

bool CPostProcessing::SavePreset(bool asUserPreset)
{
    // A file the reader would refuse is not written.
    if (m_Operators.size() > kMaxOperators) {
        printf("CPostProcessing::SavePreset() -> %s: %lld effects are more than a preset holds (%d), not written\n",
               qPrintable(m_strFilePath), static_cast<long long>(m_Operators.size()), kMaxOperators);
        return false;
    }
    // Written whole or not at all: a full disk keeps the earlier preset.
    const bool saved = Helper::WriteSettingsFile(m_strFilePath, [&](QSettings& settings) {
        const bool newUserPreset = asUserPreset && m_strCategory != QLatin1String("user");
        settings.setValue("TimeStamp", newUserPreset ? uint32_t(QDateTime::currentSecsSinceEpoch()) : m_uiTimeStamp);
        settings.setValue("DisplayName", m_strDisplayName);
        settings.setValue("Category", asUserPreset ? QString("user") : m_strCategory);
        settings.setValue("SearchTag", m_strSearchTag);
        settings.setValue("VersionMajor", 1);
        settings.setValue("VersionMinor", 16);
        settings.setValue("VersionBuild", 3734);
        settings.setValue("VersionFamily", 16);

        for (int i = 0; i < m_Operators.size(); ++i) {
            const SPPOperator& op = m_Operators[i];
            settings.beginGroup(operatorGroupName(i));
            settings.setValue("Kernel", op.strKernel);
            settings.setValue("eType", op.eType);
            settings.setValue("bActive", op.bActive);
            settings.setValue("iprecalcSmooth", op.iprecalcSmooth);
            settings.setValue("bReadBWPoint", op.bReadBWPoint);
            settings.setValue("bCalcBW", op.bCalcBW);
            settings.setValue("bCalcGradation", op.bCalcGradation);
            for (int j = 0; j < op.Parameters.size(); ++j) {
                const QString group = ParameterGroupName(j);
                if (group.isEmpty()) {
                    printf("CPostProcessing::SavePreset() -> %s: %s has more parameter blocks than a preset holds\n",
                           qPrintable(m_strFilePath), qPrintable(op.strKernel));
                    break;
                }
                settings.beginGroup(group);
                writeParameterBlock(settings, op.Parameters[j]);
                settings.endGroup();
            }
            settings.endGroup();
        }
    }, true);
    if (saved)
        return true;
    printf("CPostProcessing::SavePreset() -> %s could not be written\n", qPrintable(m_strFilePath));
    return false;
}

bool CPostProcessing::SavePresetAs(const QString& path, bool asUserPreset)
{
    const QString ownPath = m_strFilePath;
    m_strFilePath = path;
    const bool saved = SavePreset(asUserPreset);
    m_strFilePath = ownPath;
    return saved;
}
