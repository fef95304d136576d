#include "gui/mainwindow/loading/refusal_notice.h"

#include "gui/mainwindow/style_tokens.h"

#include <QScreen>
#include <QShowEvent>

#include <algorithm>

namespace {

// Where a window of `size` goes so that it covers nothing of `window`: below
// it, above, right or left, the first that fits the screen; else the
// screen's lower right corner, which covers the least of a centred window.
QPoint PlaceNoticeBesideWindow(const QRect& window, const QSize& size, const QRect& screen)
{
    constexpr int kGap = 8;
    const int centredX = window.center().x() - size.width() / 2;
    const int centredY = window.center().y() - size.height() / 2;
    const QPoint candidates[] = {
        {centredX, window.bottom() + 1 + kGap},
        {centredX, window.top() - kGap - size.height()},
        {window.right() + 1 + kGap, centredY},
        {window.left() - kGap - size.width(), centredY},
    };
    for (const QPoint& place : candidates) {
        const QRect placed(place, size);
        if (screen.contains(placed))
            return place;
        // Pushed back onto the screen along the side it lies on.
        QRect shifted = placed;
        if (place.y() != centredY)
            shifted.moveLeft(std::clamp(placed.left(), screen.left(), std::max(screen.left(), screen.right() + 1 - size.width())));
        else
            shifted.moveTop(std::clamp(placed.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height())));
        if (screen.contains(shifted) && !shifted.intersects(window))
            return shifted.topLeft();
    }
    return {std::max(screen.left(), screen.right() + 1 - size.width()),
            std::max(screen.top(), screen.bottom() + 1 - size.height())};
}

}  // namespace

CRefusalNotice::CRefusalNotice(QWidget* parent)
    : HDRMessageBox(parent, QMessageBox::Information, tr("Ladevorgang abgelehnt"),
                    tr("Während einer Berechnung können keine neue Bilddaten geladen werden."), QString(), tr("Ok"))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::NonModal);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    // Its own colours, whoever its parent is: the theme's background, with
    // the theme's text colours darkened or lightened as far as they must be
    // to stay readable on it (the light theme's grey on grey would not be).
    const QColor background = StyleTokenColour("STYLE_BACKGROUND");
    const QColor text = ReadableTextColour(StyleTokenColour("STYLE_TEXTCOLOR"), background, kMinimumContrast);
    const QColor button = StyleTokenColour("STYLE_BACKGROUND+3");
    const QColor buttonText = ReadableTextColour(StyleTokenColour("STYLE_TEXTCOLOR+1"), button, kMinimumContrast);
    setStyleSheet(GUI::BoxButtonStyleSheet(GUI::EBoxKind::eONE_BUTTON) +
                  QStringLiteral(" QMessageBox { background-color: %1; }"
                                 " QLabel { background-color: transparent; color: %2; }"
                                 " QPushButton { background-color: %3; color: %4; border: 1px solid %5;"
                                 " border-radius: %6; }"
                                 " QPushButton:hover, QPushButton:focus { border: 1px solid %7; }")
                      .arg(background.name(), text.name(), button.name(), buttonText.name(),
                           StyleTokenColour("STYLE_BORDERCOLOR+1").name(), ExpandStyleTokens("STYLE_BORDERRADIUS-1"),
                           StyleTokenColour("STYLE_MAINCOLOR+3").name()));
}

void CRefusalNotice::ShowStarts(const QStringList& starts, QWidget* progress)
{
    m_progress = progress;
    setInformativeText(starts.join(QLatin1Char('\n')));
    if (isVisible())
        PlaceBesideProgress();
    else
        show();
    raise();
}

void CRefusalNotice::showEvent(QShowEvent* event)
{
    // The box takes its size here; the window system shows it afterwards.
    HDRMessageBox::showEvent(event);
    PlaceBesideProgress();
}

void CRefusalNotice::PlaceBesideProgress()
{
    if (!m_progress || !m_progress->isVisible())
        return;
    adjustSize();
    move(PlaceNoticeBesideWindow(m_progress->frameGeometry(), frameGeometry().size(),
                                 m_progress->screen()->availableGeometry()));
}
