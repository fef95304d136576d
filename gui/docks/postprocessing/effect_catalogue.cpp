/*
 * Reads catalogue XML in one streaming pass into plain operator records and turns attribute texts
 * into flags, numbers, categories and slot ranges. ReadCatalogueFile fetches the bytes, hands them
 * to ReadCatalogueDocument and logs whatever error the document carries. The reader tracks open
 * elements and open operators on two stacks, so a parameter reaches each operator it lies below
 * and an operator counts as complete only at its end tag. The value helpers keep no state and fall
 * back to zero or "unknown".
 */
#include "gui/docks/postprocessing/effect_catalogue.h"

#include "engine/helper/helper_files.h"

#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>

namespace {

// The index in this table is the category number, so "geometry" is 2. The colour table below runs
// parallel to it, and the number 8 in the two category functions must grow with both.
const char* const kCategoryWords[] = {"tonemapping", "enhance", "geometry", "exposure",
                                      "color",       "smooth",  "artwork",  "mask"};
const QColor kCategoryColours[] = {{255, 127, 57, 28}, {248, 255, 57, 28}, {118, 255, 57, 28},
                                   {57, 255, 211, 28}, {57, 99, 255, 28},  {187, 57, 255, 28},
                                   {255, 57, 178, 28}, {128, 128, 128, 28}};

constexpr int kTextureSlotCount = 1280;

// The match is case-sensitive, and *kind stays untouched when no tag matches, so a caller may read
// it only after true.
bool kindOfTag(QStringView tag, ECatalogueKind* kind)
{
    static const std::pair<const char*, ECatalogueKind> kTags[] = {
        {"combo", ECatalogueKind::Combo},   {"geometry", ECatalogueKind::Geometry},
        {"slider", ECatalogueKind::Slider}, {"line", ECatalogueKind::Line},
        {"position", ECatalogueKind::Position}, {"spline", ECatalogueKind::Spline},
        {"color", ECatalogueKind::Color},
    };
    for (const auto& [name, value] : kTags)
        if (tag == QLatin1String(name)) {
            *kind = value;
            return true;
        }
    return false;
}

// Attributes as written; those the parser filled in from the DTD are left out.
QHash<QString, QString> writtenAttributes(const QXmlStreamAttributes& attributes)
{
    QHash<QString, QString> written;
    for (const QXmlStreamAttribute& attribute : attributes)
        if (!attribute.isDefault())
            written.insert(attribute.qualifiedName().toString(), attribute.value().toString());
    return written;
}

}  // namespace

SCatalogueDocument ReadCatalogueDocument(const QByteArray& data)
{
    SCatalogueDocument document;
    QXmlStreamReader xml(data);
    // One entry per open element: the index of its operator, or -1.
    QVector<int> openElements;
    // Holds the non-negative entries of openElements in the same order, innermost last. These are
    // indices, not pointers, because appending to document.operators may move its elements.
    QVector<int> openOperators;
    int elements = 0;
    // Nested operators each take every parameter below them: the bound on
    // this sum keeps the reader linear in what it reads.
    qint64 parameters = 0;
    // Builds a fresh document instead of marking the current one, so operators already read are
    // dropped and only the reader's position survives.
    const auto refused = [&xml] {
        SCatalogueDocument tooLarge;
        tooLarge.bTooLarge = true;
        tooLarge.strError = QStringLiteral("catalogue too large");
        tooLarge.iErrorLine = xml.lineNumber();
        tooLarge.iErrorColumn = xml.columnNumber();
        return tooLarge;
    };
    // atEnd() also turns true after a parse error, so malformed input leaves the loop and is
    // reported below it.
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (++elements > kCatalogueMaxElements)
                return refused();
            // Tested before this element is pushed: the root itself never becomes an operator,
            // even if it bears that name.
            const bool belowDocumentElement = !openElements.isEmpty();
            ECatalogueKind kind;
            int operatorIndex = -1;
            if (belowDocumentElement && xml.name() == QLatin1String("operator")) {
                if (document.operators.size() >= kCatalogueMaxOperators)
                    return refused();
                SCatalogueOperator op;
                op.attributes = writtenAttributes(xml.attributes());
                op.iLine = xml.lineNumber();
                operatorIndex = static_cast<int>(document.operators.size());
                document.operators.append(op);
            } else if (!openOperators.isEmpty() && kindOfTag(xml.name(), &kind)) {
                const SCatalogueElement element{kind, writtenAttributes(xml.attributes())};
                // Three parameters inside an operator that lies in another operator add 2 each, 6
                // in all, which matches the copies appended below.
                parameters += openOperators.size();
                if (parameters > kCatalogueMaxParameters)
                    return refused();
                for (int open : openOperators)
                    document.operators[open].parameters.append(element);
            }
            // Elements that are no operator push -1, so each end tag takes off exactly the entry
            // of its own start tag.
            openElements.append(operatorIndex);
            if (operatorIndex >= 0)
                openOperators.append(operatorIndex);
        } else if (token == QXmlStreamReader::EndElement && !openElements.isEmpty()) {
            const int operatorIndex = openElements.takeLast();
            if (operatorIndex >= 0) {
                // A document that breaks off never gets here for the operators still open, and
                // they keep bComplete false.
                document.operators[operatorIndex].bComplete = true;
                openOperators.removeLast();
            }
        }
    }
    if (xml.hasError()) {
        document.strError = xml.errorString();
        document.iErrorLine = xml.lineNumber();
        document.iErrorColumn = xml.columnNumber();
    }
    return document;
}

SCatalogueDocument ReadCatalogueFile(const QString& path, const QString& nameInLog, bool* opened)
{
    QByteArray data;
    // A resource that fails to open leaves this value in place and so counts as not opened.
    Helper::EReadResult read = Helper::EReadResult::eMissing;
    if (path.startsWith(QLatin1Char(':'))) {
        // The built-in catalogue, compiled into the program.
        QFile resource(path);
        if (resource.open(QIODevice::ReadOnly)) {
            data = resource.readAll();
            read = Helper::EReadResult::eRead;
        }
    } else {
        read = Helper::ReadRegularFile(path, kCatalogueMaxBytes, &data);
    }
    *opened = read == Helper::EReadResult::eRead || read == Helper::EReadResult::eTooLarge;
    if (!*opened)
        return SCatalogueDocument();
    SCatalogueDocument document;
    // No parsing took place, so line and column stay 0 and the log line below says so.
    if (read == Helper::EReadResult::eTooLarge) {
        document.bTooLarge = true;
        document.strError = QStringLiteral("catalogue too large");
    } else {
        document = ReadCatalogueDocument(data);
    }
    if (document.hasError()) {
        std::printf("ERROR in %s: %s at line %lld column %lld\n", qPrintable(nameInLog),
                    qPrintable(document.strError), static_cast<long long>(document.iErrorLine),
                    static_cast<long long>(document.iErrorColumn));
        std::fflush(stdout);
    }
    return document;
}

bool CatalogueFlag(const QString& text) { return text == QLatin1String("1"); }

int CatalogueInt(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

// Reaches higher than CatalogueInt: "3000000000" is kept here, while CatalogueInt finds it out of
// range and gives 0.
unsigned int CatalogueUnsigned(const QString& text)
{
    bool ok = false;
    const unsigned int value = text.toUInt(&ok);
    return ok ? value : 0u;
}

float CatalogueReal(const QString& text)
{
    // QString's conversion uses the C locale: a point in every language.
    bool ok = false;
    const float value = text.toFloat(&ok);
    return ok ? value : 0.0f;
}

bool CatalogueParameterShown(const SCatalogueElement& element)
{
    // A missing version reads as 0 and passes; visible "1" with version "3" is hidden.
    return CatalogueFlag(element.text("visible")) && CatalogueInt(element.text("version")) <= 2;
}

int EffectCategoryOfType(const QString& type)
{
    for (int category = 0; category < 8; ++category)
        if (type == QLatin1String(kCategoryWords[category]))
            return category;
    return kUnknownEffectCategory;
}

QColor EffectCategoryColour(int category)
{
    // kUnknownEffectCategory is 255, fails the range test and yields the invalid colour.
    return category >= 0 && category < 8 ? kCategoryColours[category] : QColor();
}

STextureSlotRange ClampTextureSlotRange(int minimum, int maximum)
{
    // For example -5..10 becomes 0..10 and 1200..5000 becomes 1200..1279, while 1500..2000 becomes
    // 1500..1279, over which an ascending loop does not run.
    return {std::max(minimum, 0), std::min(maximum, kTextureSlotCount - 1)};
}
