#pragma once

// An effect catalogue document as read from XML: its operator elements with
// their attributes and parameter elements, and how the catalogue's attribute
// texts turn into values. No widgets here; the dock builds pages from it.
//
// Attributes are taken as written: an attribute that the parser adds from a
// DTD default does not exist for the catalogue. A document that breaks off
// keeps the operators completed before the break; the operator that was cut
// off is kept, marked incomplete, so the dock can name it.

#include <QColor>
#include <QHash>
#include <QString>
#include <QVector>

// The parameter kinds in the order the dock reads them from an operator.
enum class ECatalogueKind { Combo, Geometry, Slider, Line, Position, Spline, Color };
constexpr int kCatalogueKindCount = 7;

struct SCatalogueElement {
    ECatalogueKind eKind = ECatalogueKind::Slider;
    QHash<QString, QString> attributes;

    QString text(const QString& name) const { return attributes.value(name); }
};

struct SCatalogueOperator {
    QHash<QString, QString> attributes;
    // Parameter elements anywhere below the operator, in document order.
    QVector<SCatalogueElement> parameters;
    qint64 iLine = 0;
    bool bComplete = false;

    QString text(const QString& name) const { return attributes.value(name); }
};

struct SCatalogueDocument {
    QVector<SCatalogueOperator> operators;
    // Empty when the whole document parsed.
    QString strError;
    qint64 iErrorLine = 0;
    qint64 iErrorColumn = 0;
    // Past one of the bounds below: the document has no operators at all.
    bool bTooLarge = false;

    bool hasError() const { return !strError.isEmpty(); }
};

// What one catalogue may hold. The built-in one has 71 operators and a few
// hundred elements; an add-on's catalogue past these is refused whole. A
// parameter counts once for every operator element it lies below.
inline constexpr qint64 kCatalogueMaxBytes = 4 * 1024 * 1024;
inline constexpr int kCatalogueMaxElements = 65536;
inline constexpr int kCatalogueMaxOperators = 2048;
inline constexpr int kCatalogueMaxParameters = 16384;

// Parses the whole text; an empty text is a document that breaks off at once.
SCatalogueDocument ReadCatalogueDocument(const QByteArray& data);

// Opens and parses a catalogue file: a resource (":/...") or a regular file
// of at most kCatalogueMaxBytes. A parse failure logs "ERROR in <name in log>: <message>
// at line <l> column <c>"; the document keeps what was read before. A file
// past a bound is a document with bTooLarge set and no operators. A file
// that does not open (a FIFO, a device) is an empty document and sets
// *opened false.
SCatalogueDocument ReadCatalogueFile(const QString& path, const QString& nameInLog, bool* opened);

// Value forms of attribute texts. A flag is exactly "1"; numbers that do not
// parse (missing ones included) are 0; reals use a point in every locale.
bool CatalogueFlag(const QString& text);
int CatalogueInt(const QString& text);
unsigned int CatalogueUnsigned(const QString& text);
float CatalogueReal(const QString& text);

// A parameter element is shown when visible is "1" and its version at most 2.
bool CatalogueParameterShown(const SCatalogueElement& element);

// Category number of a type word: 0 tonemapping .. 7 mask; an unknown word
// (case counts) is kUnknownEffectCategory and gets no colour and no filter.
constexpr int kUnknownEffectCategory = 0xff;
int EffectCategoryOfType(const QString& type);
// The list colour of a category (alpha 28); invalid for an unknown one.
QColor EffectCategoryColour(int category);

// Texture slots a catalogue range may request: clamped to the store's
// 0..1279 so that a range from an add-on never runs long; empty (first > last)
// when nothing of it lies in the store.
struct STextureSlotRange {
    int iFirst;
    int iLast;
};
STextureSlotRange ClampTextureSlotRange(int minimum, int maximum);
