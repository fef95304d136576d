/*
 * Turns the state, progress and elapsed time of a preview run into finished text lines, without
 * keeping anything between calls. The remaining time is projected from the pace so far and is left
 * out while there is no pace to project from.
 */
#include "gui/preview/preview_progress_texts.h"

#include <QCoreApplication>

namespace {

// Gives the free functions below the _QPreviewLabel translation context.
class PreviewText
{
    Q_DECLARE_TR_FUNCTIONS(_QPreviewLabel)
};

// One more than the whole seconds of 1.1 times the projected rest.
QString remainingTimeText(float progress, float elapsedMs)
{
    // At progress 0.25 after 30000 ms this is 1 + 33 * 0.75 / 0.25 = 100, shown as 1 minute 40
    // seconds. Progress must be above 0, which the caller checks.
    const int seconds =
        1 - static_cast<int>(elapsedMs * -1.1f / 1000.0f * (1.0f - progress) / progress);
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    const QString secondsText = QString::number(rest) + " " + PreviewText::tr("Sekunden");
    if (minutes >= 2)
        return QString::number(minutes) + " " + PreviewText::tr("Minuten") + " " + secondsText;
    if (minutes == 1)
        return QString::number(minutes) + " " + PreviewText::tr("Minute") + " " + secondsText;
    return secondsText;
}

}  // namespace

SPreviewCreationTexts BuildPreviewCreationTexts(int state, float progress, float elapsedMs)
{
    SPreviewCreationTexts texts;
    const QString percent = QString::asprintf(" ... %3.0f%%", static_cast<double>(progress * 100.0f));
    if (state == 1) {
        texts.strTitle = PreviewText::tr("Vorschaubilder werden erzeugt") + percent;
        texts.strHint = PreviewText::tr("Bitte einen Moment Geduld");
    } else if (state == 2) {
        texts.strTitle = PreviewText::tr("Galerie wird erstellt") + percent;
        texts.strHint = PreviewText::tr("ESC zum abbrechen");
    }
    // Progress 0.35 gives 3 dots on each side, as the fraction is cut off.
    const int dots = static_cast<int>(progress * 10.0f);
    for (int i = 0; i < dots; ++i)
        texts.strHint = ". " + texts.strHint + " .";
    if (progress > 0.0f && elapsedMs > 0.0f)
        texts.strRemaining = PreviewText::tr("verbleibende Berechnungszeit") + ": " + remainingTimeText(progress, elapsedMs);
    return texts;
}
