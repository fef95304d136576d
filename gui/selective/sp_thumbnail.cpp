/*
 * Draws the thumbnail icons and runs the overlay buttons on top of them. Clear(), SetImage() and
 * SetTexture() store a description and the wanted kind of icon, and UpdateIcon() does the drawing
 * when that differs from the kind drawn last. The overlay buttons are plain QObjects, not widgets,
 * so CSePa_TextureThumbnail hands its paint and mouse events on to them. A press travels back as
 * SigPressed and leaves the thumbnail as SigLoad, SigSave or SigDelete, or opens and closes the
 * button group.
 */
#include "gui/selective/sp_thumbnail.h"

#include "engine/convert/rgb8_conversion.h"
#include "engine/helper/helper_exceptions.h"
#include "engine/helper/helper_geometry.h"
#include "engine/helper/helper_images.h"
#include "engine/render/texture_thumbnail.h"
#include "engine/resample/region_resample.h"
#include "gui/mainwindow/style_tokens.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <iostream>
#include <vector>

namespace {

// Shared by every thumbnail (GUI thread only); they only grow.
std::vector<uint16_t> g_sePaThumbResampled;
std::vector<uint32_t> g_sePaThumbPixels;

// Gives the shared buffer room for one 32-bit value a pixel, so 96 x 64 needs 6144 entries. The
// pointer is good until the next call, which may reallocate the buffer or hand it out for another
// picture. An empty size throws.
uint32_t* sePaThumbPixels(const QSize& size)
{
    if (size.width() <= 0 || size.height() <= 0)
        throw Helper::CExceptionInvalidParameter();
    const size_t count = size_t(size.width()) * size_t(size.height());
    if (g_sePaThumbPixels.size() < count)
        g_sePaThumbPixels.resize(count);
    return g_sePaThumbPixels.data();
}

// Draws a frame one pixel wide, ring pixels in from the edge, so rings 0, 1 and 2 lie inside each
// other. In a 10 x 10 image ring 2 runs along rows and columns 2 and 7. An image too small to hold
// the ring stays as it is.
void sePaDrawRing(QImage& image, int ring, QRgb colour)
{
    const int w = image.width();
    const int h = image.height();
    if (w <= 2 * ring || h <= 2 * ring)
        return;
    for (int x = ring; x < w - ring; ++x) {
        image.setPixel(x, ring, colour);
        image.setPixel(x, h - 1 - ring, colour);
    }
    for (int y = ring; y < h - ring; ++y) {
        image.setPixel(ring, y, colour);
        image.setPixel(w - 1 - ring, y, colour);
    }
}

}  // namespace

CSePa_Thumbnail::CSePa_Thumbnail(QWidget* parent, bool bPlaceholder)
    : GUI::COpacityPushButton(parent)
    , m_bPlaceholder(bPlaceholder)
{
}

// Leaves m_iCurrentIcon alone, so clearing a thumbnail that already shows its blank icon draws
// nothing.
void CSePa_Thumbnail::Clear()
{
    m_Description.Reset();
    m_iWantedIcon = m_bPlaceholder ? eICON_PLACEHOLDER : eICON_EMPTY;
    UpdateIcon();
}

void CSePa_Thumbnail::SetImage(const SSePa_ThumbnailDescription& rDesc)
{
    if (!rDesc.imageRef.IsValid()) {
        Clear();
        return;
    }
    m_Description = rDesc;
    m_iWantedIcon = eICON_IMAGE;
    // Forces a redraw. When one picture replaces another, both kinds are eICON_IMAGE and
    // UpdateIcon() would otherwise return at once with the old picture still showing.
    m_iCurrentIcon = eICON_NONE_DRAWN;
    UpdateIcon();
}

void CSePa_Thumbnail::SetTexture(const SSePa_ThumbnailDescription& rDesc)
{
    // -1 is the slot of a default description, so an unset one ends up as the blank icon.
    if (rDesc.iSlot < 0) {
        Clear();
        return;
    }
    m_Description = rDesc;
    m_iWantedIcon = eICON_TEXTURE;
    // Redraws even for the same slot number, since the texture in it or the selection mark may
    // have changed.
    m_iCurrentIcon = eICON_NONE_DRAWN;
    UpdateIcon();
}

// Compares kinds of icon, not contents. A caller that changed the description through
// SetDescription() needs ForceIcon() first to see the change.
void CSePa_Thumbnail::UpdateIcon()
{
    if (m_iWantedIcon == m_iCurrentIcon)
        return;
    const QSize size = iconSize();
    // Below 10 pixels in either direction no picture is made.
    const bool big = size.width() >= 10 && size.height() >= 10;
    QImage picture;
    switch (m_iWantedIcon) {
    case eICON_EMPTY:
        if (!icon().isNull())
            setIcon(QIcon());
        break;
    case eICON_PLACEHOLDER:
        if (big) {
            picture = QImage(size, QImage::Format_ARGB32);
            Helper::DrawCheckerboard(picture, 8, QColor(0x58, 0x58, 0x58), QColor(0xa8, 0xa8, 0xa8));
        }
        break;
    case eICON_IMAGE:
        if (big && m_Description.imageRef.IsValid()) {
            const QSize source = m_Description.imageRef.size;
            const QSize fitted = Helper::FitAspect(size, source, 0);
            uint32_t* pixels = sePaThumbPixels(fitted);
            // Three 16-bit values a pixel: a fitted size of 120 x 80 takes 28800.
            const size_t values = size_t(fitted.width()) * size_t(fitted.height()) * 3;
            if (g_sePaThumbResampled.size() < values)
                g_sePaThumbResampled.resize(values);
            // Works in two steps: the source is resampled to the fitted size as 16-bit RGB, then
            // converted to the 32-bit ARGB that QImage can wrap.
            MP_MT_ResampleImage(float(fitted.width()), float(fitted.height()), float(fitted.width()),
                                float(source.width()), float(source.height()), 0.0f, 0.0f, float(source.width()),
                                float(source.height()), m_Description.imageRef.data, g_sePaThumbResampled.data());
            MP_MT_ConvertRGB48ToARGB32(fitted.width(), fitted.height(), g_sePaThumbResampled.data(), pixels);
            // A QImage built on foreign memory does not own it. The copy is needed because the
            // next thumbnail drawn writes into the same buffer.
            picture = QImage(reinterpret_cast<uchar*>(pixels), fitted.width(), fitted.height(), fitted.width() * 4,
                             QImage::Format_ARGB32)
                          .copy();
        }
        break;
    case eICON_TEXTURE:
        if (big && m_Description.iSlot >= 0) {
            uint32_t* pixels = sePaThumbPixels(size);
            // With any result other than 1 picture stays null, so the previous icon is kept.
            if (MP_RenderTextureThumbnail(size.width(), size.height(), pixels, m_Description.iSlot) == 1) {
                picture = QImage(reinterpret_cast<uchar*>(pixels), size.width(), size.height(), size.width() * 4,
                                 QImage::Format_ARGB32)
                              .copy();
                bool ok = false;
                // The token must expand to plain hexadecimal digits. If it does not parse, ok is
                // false and a selected thumbnail is drawn without its frame.
                const uint frame = ExpandStyleTokens("STYLE_SELECTCOLOR").toUInt(&ok, 16);
                if (m_Description.bSelected && ok) {
                    // The mask adds full opacity, so 3366cc becomes ff3366cc. Rings 0 and 1 form a
                    // coloured frame two pixels wide, and ring 2 sets it off from the texture with
                    // a dark line.
                    sePaDrawRing(picture, 0, 0xFF000000u | frame);
                    sePaDrawRing(picture, 1, 0xFF000000u | frame);
                    sePaDrawRing(picture, 2, qRgb(0x2e, 0x2e, 0x2e));
                }
            }
        }
        break;
    default:
        break;
    }
    if (!picture.isNull())
        setIcon(QIcon(QPixmap::fromImage(picture)));
    // Counts as drawn even if no picture came out; a further try needs one of the setters or
    // ForceIcon().
    m_iCurrentIcon = m_iWantedIcon;
}

// The host is also the QObject parent and so deletes the button. The timer is set up for immediate
// buttons too, but Show() starts it just for delayed ones.
CSePa_ThumbnailButton::CSePa_ThumbnailButton(QWidget* pHost, bool bDelayed, const QString& strToolTip,
                                             const QString& strGlyph)
    : QObject(pHost)
    , m_pHost(pHost)
    , m_bDelayed(bDelayed)
    , m_strToolTip(strToolTip)
    , m_strGlyph(strGlyph)
{
    m_ShowTimer.setSingleShot(true);
    m_ShowTimer.setInterval(250);
    connect(&m_ShowTimer, &QTimer::timeout, this, &CSePa_ThumbnailButton::OnShowTimer);
}

void CSePa_ThumbnailButton::Show()
{
    if (m_bVisible)
        return;
    if (m_bDelayed) {
        // A second Show() during the wait lets the countdown run on instead of starting the 250 ms
        // again.
        if (!m_ShowTimer.isActive())
            m_ShowTimer.start();
        return;
    }
    m_bVisible = true;
    m_pHost->update(m_Rect);
}

void CSePa_ThumbnailButton::Hide()
{
    // Has to come before the visibility test: a button still waiting for its delay is not visible
    // yet, and would otherwise appear after it was hidden.
    m_ShowTimer.stop();
    if (!m_bVisible)
        return;
    m_bVisible = false;
    if (m_bToolTipShown) {
        QToolTip::hideText();
        m_bToolTipShown = false;
    }
    m_iHover = 0;
    m_pHost->update(m_Rect);
}

void CSePa_ThumbnailButton::OnShowTimer()
{
    if (!m_bArmed)
        return;
    // Set before UpdateHover(), which shows the tooltip just for a visible button. The mouse may
    // already rest on the area, with no further move event to report it.
    m_bVisible = true;
    UpdateHover(m_pHost->mapFromGlobal(QCursor::pos()));
    m_pHost->update(m_Rect);
}

void CSePa_ThumbnailButton::UpdateHover(const QPoint& pntHost)
{
    // The border pixels do not count as hovering. For an area 20 wide at x = 10, right() is 29 and
    // x from 11 to 28 is inside, whereas Press() accepts 10 to 29.
    const bool inside = pntHost.x() > m_Rect.left() && pntHost.x() < m_Rect.right() && pntHost.y() > m_Rect.top() &&
                        pntHost.y() < m_Rect.bottom();
    if (m_iHover == 0 && inside) {
        m_iHover = 1;
        if (!m_bToolTipShown && m_bVisible) {
            QToolTip::showText(m_pHost->mapToGlobal(pntHost), m_strToolTip, m_pHost);
            m_bToolTipShown = true;
        }
    } else if (m_iHover == 1 && !inside) {
        m_iHover = 0;
        if (m_bToolTipShown) {
            QToolTip::hideText();
            m_bToolTipShown = false;
        }
    }
}

// The return value tells the host whether the press is used up; a hidden button lets it pass.
bool CSePa_ThumbnailButton::Press(const QPoint& pntHost)
{
    if (!m_bVisible || !m_Rect.contains(pntHost))
        return false;
    emit SigPressed();
    return true;
}

void CSePa_ThumbnailButton::Paint(QPainter& painter) const
{
    if (!m_bVisible || m_Rect.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(230, 230, 230), 1));
    painter.setBrush(m_iHover ? QColor(70, 110, 170, 230) : QColor(40, 40, 40, 200));
    // The half-pixel inset centres the 1 pixel pen on the pixels, which keeps the outline sharp
    // and within m_Rect.
    painter.drawRoundedRect(QRectF(m_Rect).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    QFont font = painter.font();
    font.setBold(true);
    // Leaves 6 pixels around the glyph but stays readable: a height of 30 gives 24, a height of 12
    // gives 8 instead of 6.
    font.setPixelSize(std::max(8, m_Rect.height() - 6));
    painter.setFont(font);
    painter.drawText(m_Rect, Qt::AlignCenter, m_strGlyph);
    painter.restore();
}

CSePa_TextureThumbnail::CSePa_TextureThumbnail(QWidget* parent)
    : CSePa_Thumbnail(parent, true)
{
    // Without tracking, Qt sends move events just while a mouse button is held, and hovering would
    // go unnoticed.
    setMouseTracking(true);
    // The order matters: index 0 opens the group, and the loops from 1 to kButtons - 1 treat the
    // rest as that group.
    m_pButtons[0] = new CSePa_ThumbnailButton(this, true, tr("Optionen"), "...");
    m_pButtons[1] = new CSePa_ThumbnailButton(this, false, tr("Bild als Textur laden"), "+");
    m_pButtons[2] = new CSePa_ThumbnailButton(this, false, tr("Textur als Bild speichern"), "S");
    m_pButtons[3] = new CSePa_ThumbnailButton(this, false, tr("Textur löschen"), "x");
    m_pButtons[4] = new CSePa_ThumbnailButton(this, false, tr("Schließen"), "<");
    connect(m_pButtons[0], &CSePa_ThumbnailButton::SigPressed, this, &CSePa_TextureThumbnail::OnOpenPresssed);
    connect(m_pButtons[1], &CSePa_ThumbnailButton::SigPressed, this, &CSePa_TextureThumbnail::OnLoadPresssed);
    connect(m_pButtons[2], &CSePa_ThumbnailButton::SigPressed, this, &CSePa_TextureThumbnail::OnSavePressed);
    connect(m_pButtons[3], &CSePa_ThumbnailButton::SigPressed, this, &CSePa_TextureThumbnail::OnDeletePresssed);
    connect(m_pButtons[4], &CSePa_ThumbnailButton::SigPressed, this, &CSePa_TextureThumbnail::OnClosePresssed);
}

void CSePa_TextureThumbnail::OnOpenPresssed()
{
    std::cout << "CSePa_TextureThumbnail::OnOpenPresssed()" << std::endl;
    m_pButtons[0]->Hide();
    for (int i = 1; i < kButtons; ++i)
        m_pButtons[i]->Show();
}

void CSePa_TextureThumbnail::OnClosePresssed()
{
    std::cout << "CSePa_TextureThumbnail::OnClosePresssed()" << std::endl;
    // The opener is the delayed button, so it returns after 250 ms, while the group vanishes at
    // once.
    m_pButtons[0]->Show();
    for (int i = 1; i < kButtons; ++i)
        m_pButtons[i]->Hide();
}

void CSePa_TextureThumbnail::OnLoadPresssed()
{
    std::cout << "CSePa_TextureThumbnail::OnLoadPresssed()" << std::endl;
    emit SigLoad();
}

void CSePa_TextureThumbnail::OnSavePressed()
{
    std::cout << "CSePa_TextureThumbnail::OnSavePressed()" << std::endl;
    emit SigSave();
}

void CSePa_TextureThumbnail::OnDeletePresssed()
{
    std::cout << "CSePa_TextureThumbnail::OnDeletePresssed()" << std::endl;
    emit SigDelete();
}

void CSePa_TextureThumbnail::PlaceButtons()
{
    // A fifth of the shorter edge, at least 12. At 120 x 100 the side is 20: the opener sits at x
    // = 95, y = 4, and the group at y = 75 with x = 4, 26, 48 and 70.
    const int side = std::max(12, std::min(width(), height()) / 5);
    const QRect area = rect().adjusted(4, 4, -4, -4);
    m_pButtons[0]->SetRect(QRect(area.right() - side, area.top(), side, side));
    for (int i = 1; i < kButtons; ++i)
        m_pButtons[i]->SetRect(QRect(area.left() + (i - 1) * (side + 2), area.bottom() - side, side, side));
}

void CSePa_TextureThumbnail::resizeEvent(QResizeEvent* event)
{
    CSePa_Thumbnail::resizeEvent(event);
    PlaceButtons();
}

void CSePa_TextureThumbnail::paintEvent(QPaintEvent* event)
{
    // The base class paints first so that the overlay buttons end up on top of the icon.
    CSePa_Thumbnail::paintEvent(event);
    QPainter painter(this);
    for (const CSePa_ThumbnailButton* button : m_pButtons)
        button->Paint(painter);
}

void CSePa_TextureThumbnail::mousePressEvent(QMouseEvent* event)
{
    // A press taken by an overlay button does not reach the base class, so it is not also a click
    // on the thumbnail.
    for (CSePa_ThumbnailButton* button : m_pButtons)
        if (button->Press(event->position().toPoint()))
            return;
    CSePa_Thumbnail::mousePressEvent(event);
}

void CSePa_TextureThumbnail::mouseMoveEvent(QMouseEvent* event)
{
    for (CSePa_ThumbnailButton* button : m_pButtons)
        button->UpdateHover(event->position().toPoint());
    CSePa_Thumbnail::mouseMoveEvent(event);
}

void CSePa_TextureThumbnail::enterEvent(QEnterEvent* event)
{
    CSePa_Thumbnail::enterEvent(event);
    bool opened = false;
    // An opened group outlasts leaveEvent(), so the opener must not come back beside it when the
    // mouse returns.
    for (int i = 1; i < kButtons; ++i)
        opened = opened || m_pButtons[i]->IsVisible();
    if (!opened)
        m_pButtons[0]->Show();
}

void CSePa_TextureThumbnail::leaveEvent(QEvent* event)
{
    CSePa_Thumbnail::leaveEvent(event);
    m_pButtons[0]->Hide();
    // A point outside the thumbnail ends the hover state and takes down a tooltip still showing.
    for (CSePa_ThumbnailButton* button : m_pButtons)
        button->UpdateHover(QPoint(-1, -1));
}
