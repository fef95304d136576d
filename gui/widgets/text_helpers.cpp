/*
 * Builds display strings without keeping state: shortened texts, run-time translations, tool-tip
 * markup and caption styles. ElideToWidth measures the candidates that ElideMiddle produces.
 */
#include "gui/widgets/text_helpers.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>

#include <algorithm>

QString GUI::ElideMiddle(const QString& text, const QString& ellipsis, int n)
{
    if (n >= text.size())
        return text;
    if (n <= 1)
        return QString();
    // An odd n gives the extra character to the tail: "abcdefgh" with n = 5 keeps "ab" and "fgh".
    // The ellipsis is added on top of n.
    const int head = n / 2;
    return text.left(head) + ellipsis + text.right(n - head);
}

QString GUI::ElideToWidth(const QString& text, const QString& ellipsis, const QFont& font, int width)
{
    const QFontMetrics metrics(font);
    const int available = width - 2 * metrics.averageCharWidth();
    if (available <= 0)
        return QString();
    // Starts with the whole text and keeps one character fewer each round. At n = 1 the candidate
    // is empty and fits, so the search ends with "".
    for (int n = static_cast<int>(text.size()); n >= 0; --n) {
        const QString candidate = ElideMiddle(text, ellipsis, n);
        if (metrics.horizontalAdvance(candidate) <= available)
            return candidate;
    }
    return QString();
}

QString GUI::Translate(const QString& context, const QString& source)
{
    if (context.isEmpty() || source.isEmpty())
        return QString();
    // The translator matches source texts as UTF-8; Latin-1 bytes of an
    // umlaut would never match.
    const QByteArray contextText = context.toUtf8();
    const QByteArray sourceText = source.toUtf8();
    return QCoreApplication::translate(contextText.constData(), sourceText.constData());
}

QString GUI::HeadlineToolTip(const QString& translatedText)
{
    return "<H4><p>" + translatedText + "</p></H4><p></p>";
}

QString GUI::SliderCaptionStyleSheet(const QString& text, int fontPx)
{
    // Trimming serves only the test, so " % " counts as one character; at 9 px it becomes bold 12
    // px.
    if (text.trimmed().size() == 1)
        return QString::asprintf("font: bold %dpx;", std::max(fontPx, 12));
    return QString::asprintf("font: %dpx;", fontPx);
}
