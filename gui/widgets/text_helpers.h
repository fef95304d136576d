#pragma once

// Text helpers of the widgets: eliding in the middle and translation in a
// context known only at run time.

#include <QString>

class QFont;

namespace GUI {

// The text when it has at most n characters; else, for n > 1, its first n/2
// characters, the ellipsis and its last n - n/2 characters; else "".
QString ElideMiddle(const QString& text, const QString& ellipsis, int n);

// The longest ElideMiddle form whose width in the font fits into width less
// two average character widths; "" when nothing fits. The ellipsis alone is
// never returned.
QString ElideToWidth(const QString& text, const QString& ellipsis, const QFont& font, int width);

// The translation of source in context (texts kept in static tables under a
// class context given at run time); "" when either is empty.
QString Translate(const QString& context, const QString& source);

// The style sheet of a slider's caption label at the given size: a sign or
// unit of one character ("-", "+", "%") is drawn bold and at least 12 px,
// so that its thin strokes reach the full ink of its colour.
QString SliderCaptionStyleSheet(const QString& text, int fontPx);

// The tool-tip form of the program: the translated text as a heading with an
// empty body.
QString HeadlineToolTip(const QString& translatedText);

}  // namespace GUI
