/*
 * Draws the wheel of one colour layer and turns mouse input into changes of that layer's source
 * selection. The mouse handlers record position and drag state and emit SigUpdate;
 * UpdateHoverMode, ApplyDrag and the two Regenerate methods then do the work when they are called.
 * A press takes over the current hover mode as the drag mode, so the hover mode has to be current
 * by then. ApplyDrag converts the mouse position to hue and saturation and leaves the limits to
 * the Set methods. Painting shows the shared pixel buffer, or a cached greyscale picture while the
 * layer is inactive.
 */
#include "gui/colour/colour_image.h"

#include "engine/helper/growing_buffer.h"
#include "engine/helper/helper_colors.h"
#include "engine/helper/helper_exceptions.h"
#include "engine/helper/helper_geometry.h"
#include "engine/helper/helper_images.h"
#include "engine/helper/helper_numbers.h"
#include "engine/latent/colour_module.h"
#include "gui/colour/colour_layer.h"
#include "gui/widgets/drawing_helpers.h"
#include "model/colour_layer_settings.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace ColorModule {

namespace {

// Hub radius in pixels. The 2304 in RegenerateShading, the 55 in PaintWheel and the 40 in
// RegenerateBackground are written to suit this value and have to change with it.
const float kWheelInnerRadius = 50.0f;
// Pixels to either side of a spoke or ring that still count as touching it.
const float kWheelTolerance = 7.5f;
const QColor kWheelHub(23, 23, 23);

// Shared by every wheel: created on demand, released with the last one.
int g_wheelInstanceCount = 0;
// The plain, fully bright wheel. RegenerateShading reads it and writes the darkened result
// elsewhere, so it depends on the widget size alone and survives changes of the selection.
QImage* g_wheelBaseCircle = nullptr;
QImage* g_wheelBackground = nullptr;
// Holds the picture of whichever inactive wheel painted last, which is why each wheel keeps its
// own m_bGreyscaleDone.
QImage* g_wheelGreyscale = nullptr;
Helper::CGrowingBuffer<unsigned int>* g_wheelBuffer = nullptr;
// Side the buffer was last created for. PaintWheel compares it with its own side before it reads
// any pixels.
int g_wheelBufferSide = 0;

// Expects lo <= hi, so callers raise the upper limit with std::max or swap the two where a small
// widget or rounding could cross them.
float WheelClamp(float x, float lo, float hi) { return x < lo ? lo : (x > hi ? hi : x); }

bool WheelImageIs(const QImage* image, int side)
{
    return image && !image->isNull() && image->width() == side && image->height() == side;
}

}  // namespace

CColorImage::CColorImage(CColorLayer* layer, QWidget* parent)
    : GUI::CBaseLabel(parent)
    , m_pLayer(layer)
{
    // Without tracking Qt sends move events only while a button is held, and hovering could not
    // highlight anything.
    setMouseTracking(true);
    Init();
}

CColorImage::~CColorImage()
{
    if (!m_bInitialised)
        return;
    // The count has to drop before CleanUp runs, because CleanUp frees the shared pictures only
    // once it reads zero here.
    g_wheelInstanceCount = std::max(g_wheelInstanceCount - 1, 0);
    std::cout << "ColorModule::CColorImage::~CColorImage() - Init count: " << g_wheelInstanceCount << std::endl;
    CleanUp();
    m_bInitialised = false;
}

void CColorImage::Init()
{
    // Keeps one wheel from being counted twice, which would leave the count above zero for good
    // and the shared resources allocated.
    if (m_bInitialised)
        return;
    ++g_wheelInstanceCount;
    std::cout << "ColorModule::CColorImage::CColorImage() - Init count: " << g_wheelInstanceCount << std::endl;
    m_bMouseInside = false;
    m_iHoverMode = eHOVER_NONE;
    m_bGreyscaleDone = false;
    m_iDragMode = eHOVER_NONE;
    m_fAngleOffset = m_fLengthOffset = m_fHalfHueWidth = m_fHalfSatWidth = 0.0f;
    m_bInitialised = true;
}

void CColorImage::CleanUp()
{
    std::cout << "ColorModule::CColorImage::CleanUp()" << std::endl;
    // m_Image points into the shared buffer without owning it, so it is let go before the buffer
    // can be deleted further down.
    m_Image = QImage();
    // Other wheels still use the shared pictures; this call then gives up only its own image.
    if (g_wheelInstanceCount > 0)
        return;
    if (!g_wheelBuffer && !g_wheelBaseCircle && !g_wheelBackground && !g_wheelGreyscale) {
        std::cout << "ColorModule::CColorImage::CleanUp() -> Didn't find any shared resources." << std::endl;
        return;
    }
    if (g_wheelBuffer)
        g_wheelBuffer->Destroy();
    delete g_wheelBuffer;
    g_wheelBuffer = nullptr;
    g_wheelBufferSide = 0;
    delete g_wheelBaseCircle;
    delete g_wheelBackground;
    delete g_wheelGreyscale;
    g_wheelBaseCircle = g_wheelBackground = g_wheelGreyscale = nullptr;
    std::cout << "ColorModule::CColorImage::CleanUp() -> Shared resources destroyed." << std::endl;
}

int CColorImage::InstanceCount() { return g_wheelInstanceCount; }

bool CColorImage::HasSharedResources()
{
    return g_wheelBuffer || g_wheelBaseCircle || g_wheelBackground || g_wheelGreyscale;
}

// A reference into the layer's own record, so the setters below change the layer directly and
// nothing is written back. The layer has to outlive the wheel for this reason.
SLayerSettings& CColorImage::Settings() const { return m_pLayer->GetSettings(); }

int CColorImage::Side() const { return std::min(geometry().width(), geometry().height()); }

// Integer division puts the centre on a whole pixel: a width of 401 gives 200.
QPointF CColorImage::Centre() const { return QPointF(geometry().width() / 2, geometry().height() / 2); }

// The margin of 6 matches the 6.0f given to DrawColorWheel, so the computed rim and the drawn one
// agree. A side of 372 gives 186 - 6 = 180.
float CColorImage::OuterRadius() const { return (float)Helper::Round((float)Side() / 2.0f) - 6.0f; }

float CColorImage::SatToRadius(float sat) const
{
    const float R = OuterRadius();
    const float f = WheelClamp((WheelClamp(sat, 0.0f, 1.0f) - 0.1f) / 0.9f, 0.0f, 1.0f);
    return WheelClamp(kWheelInnerRadius + (R - kWheelInnerRadius) * f, kWheelInnerRadius, std::max(R, kWheelInnerRadius));
}

float CColorImage::RadiusToSat(float radius) const
{
    const float R = OuterRadius();
    // With a side of 112 or less the ring has no width, and the division below would be by zero or
    // a negative number.
    if (R <= kWheelInnerRadius)
        return 0.1f;
    const float f = WheelClamp((WheelClamp(radius, kWheelInnerRadius, R) - kWheelInnerRadius) / (R - kWheelInnerRadius),
                               0.0f, 1.0f);
    return WheelClamp(0.1f + 0.9f * f, 0.1f, 1.0f);
}

// Turns a clockwise hue into a counterclockwise angle as QLineF counts it. Hue 0 becomes 450,
// wrapped to 90, which is straight up; hue 1/3 becomes 330, to the lower right.
float CColorImage::HueToDirection(float hue) { return Helper::WrapAngle(450.0f - 360.0f * hue); }

float CColorImage::DirectionToHue(float direction)
{
    return WheelClamp(Helper::WrapAngle(450.0f - direction) / 360.0f, 0.0f, 1.0f);
}

QPointF CColorImage::PointAt(float hue, float radius) const
{
    // The line starts out horizontal with the wanted length; setAngle then turns it about the
    // centre and keeps that length.
    QLineF line(Centre(), Centre() + QPointF(radius, 0.0));
    line.setAngle(HueToDirection(hue));
    return line.p2();
}

QPointF CColorImage::Handle() const
{
    const SLayerSettings& s = Settings();
    const float sum = s.m_fSrcHueMin > s.m_fSrcHueMax ? s.m_fSrcHueMin + s.m_fSrcHueMax + 1.0f
                                                      : s.m_fSrcHueMin + s.m_fSrcHueMax;
    const float centre = SLayerSettings::WrapHue(sum / 2.0f);
    return PointAt(centre, SatToRadius((s.m_fSrcSatMin + s.m_fSrcSatMax) / 2.0f));
}

// Splits the vector from the centre into a part along the spoke and a part across it. The part
// along must reach the hub radius, which also rules out the mirrored half of the line behind the
// centre.
bool CColorImage::NearSpoke(const QPointF& p, float hue, float tolerance) const
{
    const float a = qDegreesToRadians(HueToDirection(hue));
    const QPointF d = p - Centre();
    // Qt's y grows downwards, the directions count with y up.
    const float along = (float)(d.x() * std::cos(a) - d.y() * std::sin(a));
    const float across = (float)(d.x() * std::sin(a) + d.y() * std::cos(a));
    return along >= kWheelInnerRadius && along <= OuterRadius() + tolerance && std::fabs(across) <= tolerance;
}

bool CColorImage::InSector(const QPointF& p, float tolerance) const
{
    // Hue grows clockwise but angles grow counterclockwise, so the sector runs from the maximum's
    // direction b up to the minimum's direction c. The point and c are lifted by 360 when they do
    // not lie beyond b. For hues 0.2 to 0.4, b is 306 and c is 18, lifted to 378; a point at 10
    // becomes 370 and is inside.
    const SLayerSettings& s = Settings();
    float a = Helper::WrapAngle(Helper::AngleBetween(Centre(), p));
    const float b = HueToDirection(s.m_fSrcHueMax);
    float c = HueToDirection(s.m_fSrcHueMin);
    if (b >= a)
        a += 360.0f;
    if (b >= c)
        c += 360.0f;
    if (b <= a && a <= c)
        return true;
    return tolerance > 0.0f && (NearSpoke(p, s.m_fSrcHueMin, tolerance) || NearSpoke(p, s.m_fSrcHueMax, tolerance));
}

bool CColorImage::InBand(const QPointF& p, float tolerance) const
{
    // A tolerance of 0 tests the exact band; a larger one also accepts points close to either
    // ring.
    const SLayerSettings& s = Settings();
    const float d = Helper::Distance(Centre(), p);
    if (d >= SatToRadius(s.m_fSrcSatMin) && d <= SatToRadius(s.m_fSrcSatMax))
        return true;
    return tolerance > 0.0f && (NearRing(p, s.m_fSrcSatMin, tolerance) || NearRing(p, s.m_fSrcSatMax, tolerance));
}

bool CColorImage::NearRing(const QPointF& p, float sat, float tolerance) const
{
    const SLayerSettings& s = Settings();
    // Close to a spoke no ring counts as near. UpdateHoverMode can therefore test the rings first
    // and the corners of the sector still go to the spokes.
    if (!InSector(m_MousePos, 0.0f) || NearSpoke(m_MousePos, s.m_fSrcHueMin, kWheelTolerance)
        || NearSpoke(m_MousePos, s.m_fSrcHueMax, kWheelTolerance))
        return false;
    return std::fabs(Helper::Distance(Centre(), p) - SatToRadius(sat)) <= tolerance;
}

bool CColorImage::UpdateHoverMode()
{
    const int old = m_iHoverMode;
    // A drag keeps its own mode, so the highlight stays on the grabbed part even when the mouse
    // runs ahead of it or crosses another one.
    if (m_iDragMode != eHOVER_NONE) {
        m_iHoverMode = m_iDragMode;
    } else {
        const SLayerSettings& s = Settings();
        m_iHoverMode = eHOVER_NONE;
        if (m_bMouseInside) {
            if (NearRing(m_MousePos, s.m_fSrcSatMin, kWheelTolerance))
                m_iHoverMode = eHOVER_SAT_MIN;
            else if (NearRing(m_MousePos, s.m_fSrcSatMax, kWheelTolerance))
                m_iHoverMode = eHOVER_SAT_MAX;
            else if (NearSpoke(m_MousePos, s.m_fSrcHueMin, kWheelTolerance))
                m_iHoverMode = eHOVER_HUE_MIN;
            else if (NearSpoke(m_MousePos, s.m_fSrcHueMax, kWheelTolerance))
                m_iHoverMode = eHOVER_HUE_MAX;
            else if (InSector(m_MousePos, 0.0f) && InBand(m_MousePos, 0.0f))
                m_iHoverMode = eHOVER_SECTOR;
        }
    }
    return old != m_iHoverMode;
}

bool CColorImage::ApplyDrag()
{
    // Works from the offsets stored at the press, so the grabbed part keeps its distance to the
    // mouse and does not jump. Each mode first rebuilds the wanted direction or radius, which is
    // then limited, converted to hue and saturation and given to the matching setter.
    if (m_iDragMode == eHOVER_NONE)
        return false;
    const QLineF L(Centre(), m_MousePos);
    const QLineF D(Centre(), Handle());
    // With the mouse exactly on the centre there is no direction to follow.
    if (L.length() <= 0.0)
        return false;
    float r = (float)(L.angle() - D.angle());
    // Folds the difference across the 0/360 seam: a mouse at 5 and a handle at 355 degrees differ
    // by -350, which becomes 10.
    if (r < -90.0f)
        r += 360.0f;
    else if (r > 90.0f)
        r -= 360.0f;
    // Direction and length of L as numbers: a length driven below 0 must not
    // turn the direction round.
    float angle = (float)L.angle();
    float length = (float)L.length();
    // Hue drags pause over the hub, where a movement of a few pixels would swing the direction a
    // long way.
    const bool beyondHub = length > kWheelInnerRadius;
    // Ring drags follow only while the mouse is within the sector's half width plus 20 degrees of
    // its middle.
    const bool nearSector = std::fabs(r) < m_fHalfHueWidth + 20.0f;
    switch (m_iDragMode) {
    case eHOVER_HUE_MIN:
        if (!beyondHub)
            return false;
        // Removing the press offset gives the sector's middle; adding the half width gives the
        // minimum spoke. With the middle at 90, a half width of 36 and a press at 128, the offset
        // is 38, and the result is 128 - (38 - 36) = 126, just where the spoke was.
        angle -= m_fAngleOffset - m_fHalfHueWidth;
        break;
    case eHOVER_HUE_MAX:
        if (!beyondHub)
            return false;
        angle -= m_fAngleOffset + m_fHalfHueWidth;
        break;
    case eHOVER_SAT_MIN:
        if (!nearSector)
            return false;
        // Same idea with radii: the mouse's radius less the offset is the middle of the band, and
        // half the band's width further in lies the minimum ring.
        length -= m_fHalfSatWidth + m_fLengthOffset;
        break;
    case eHOVER_SAT_MAX:
        if (!nearSector)
            return false;
        length -= m_fLengthOffset - m_fHalfSatWidth;
        break;
    case eHOVER_SECTOR:
        if (!beyondHub)
            return false;
        angle -= m_fAngleOffset;
        length -= m_fLengthOffset;
        break;
    default:
        return false;
    }
    length = WheelClamp(length, kWheelInnerRadius, std::max(OuterRadius(), kWheelInnerRadius));
    const float hue = DirectionToHue(Helper::WrapAngle(angle));
    const float sat = RadiusToSat(length);
    switch (m_iDragMode) {
    case eHOVER_HUE_MIN: SetHueMin(hue); break;
    case eHOVER_HUE_MAX: SetHueMax(hue); break;
    case eHOVER_SAT_MIN: SetSatMin(sat); break;
    case eHOVER_SAT_MAX: SetSatMax(sat); break;
    default: MoveSector(hue, sat); break;
    }
    return true;
}

bool CColorImage::SetHueMin(float x)
{
    SLayerSettings& s = Settings();
    x = WheelClamp(x, 0.0f, 1.0f);
    // c is the width the range would have, measured clockwise from x to the maximum. Too narrow
    // widens it to 0.05 and too wide cuts it to 0.5, while a width above 0.75 is taken as the
    // spoke having been pushed past the maximum. With the maximum at 0.6, x = 0.7 gives c = 0.9
    // and v = 0.55; x = 0.05 gives c = 0.55 and v = 0.1.
    const float c = (x > s.m_fSrcHueMax ? s.m_fSrcHueMax + 1.0f : s.m_fSrcHueMax) - x;
    float v = x;
    if (c < 0.05f || c > 0.75f)
        v = s.m_fSrcHueMax - 0.05f;
    else if (c > 0.5f)
        v = s.m_fSrcHueMax - 0.5f;
    v = SLayerSettings::WrapHue(v);
    if (v == s.m_fSrcHueMin)
        return false;
    s.m_fSrcHueMin = v;
    s.CenterSource();
    return true;
}

bool CColorImage::SetHueMax(float x)
{
    SLayerSettings& s = Settings();
    x = WheelClamp(x, 0.0f, 1.0f);
    // Mirror image of SetHueMin with the minimum held fixed. With the minimum at 0.9, x = 0.5
    // gives c = 0.6, so v becomes 1.4 and WrapHue brings it back into range at 0.4.
    const float c = (s.m_fSrcHueMin > x ? x + 1.0f : x) - s.m_fSrcHueMin;
    float v = x;
    if (c < 0.05f || c > 0.75f)
        v = s.m_fSrcHueMin + 0.05f;
    else if (c > 0.5f)
        v = s.m_fSrcHueMin + 0.5f;
    v = SLayerSettings::WrapHue(v);
    if (v == s.m_fSrcHueMax)
        return false;
    s.m_fSrcHueMax = v;
    s.CenterSource();
    return true;
}

bool CColorImage::SetSatMin(float x)
{
    SLayerSettings& s = Settings();
    // Highest minimum that leaves the band 0.2 wide. A maximum under 0.3 has no room for that; the
    // value then falls to 0.1 or less, and the clamp on storing makes it 0.1.
    const float top = s.m_fSrcSatMax - 0.2f;
    if (top >= 0.1f)
        x = WheelClamp(x, 0.1f, top);
    else if (top > 0.0f)
        x = WheelClamp(x, top, 0.1f);
    else
        x = WheelClamp(x, 0.0f, 0.1f);
    if (x == s.m_fSrcSatMin)
        return false;
    s.m_fSrcSatMin = WheelClamp(x, 0.1f, 1.0f);
    s.CenterSource();
    return true;
}

bool CColorImage::SetSatMax(float x)
{
    SLayerSettings& s = Settings();
    // The maximum stays 0.2 above the minimum but not over 1: a minimum of 0.5 turns 0.6 into 0.7,
    // and a minimum of 0.9 allows only 1.
    x = std::min(std::max(x, std::min(s.m_fSrcSatMin + 0.2f, 1.0f)), 1.0f);
    if (x == s.m_fSrcSatMax)
        return false;
    s.m_fSrcSatMax = WheelClamp(x, 0.1f, 1.0f);
    s.CenterSource();
    return true;
}

bool CColorImage::MoveSector(float hue, float sat)
{
    SLayerSettings& s = Settings();
    const float hMin = WheelClamp(s.m_fSrcHueMin, 0.0f, 1.0f);
    const float hMax = WheelClamp(s.m_fSrcHueMax, 0.0f, 1.0f);
    const float e = WheelClamp((hMin > hMax ? hMax + 1.0f : hMax) - hMin, 0.0f, 1.0f);
    const float f = WheelClamp((s.m_fSrcSatMax - s.m_fSrcSatMin) / 2.0f, 0.0f, 1.0f);
    // The middle is limited so that the band keeps its width at the edges. For 0.4 to 0.8, f is
    // 0.2 and the middle stays within 0.3 to 0.8; a drag to 0.95 therefore ends at 0.6 to 1.0.
    const float lo = f + 0.1f;
    const float hi = 1.0f - f;
    // A band from 0.1 to 1 has both limits at 0.55, and rounding may leave hi slightly below lo.
    sat = hi >= lo ? WheelClamp(sat, lo, hi) : WheelClamp(sat, hi, lo);
    s.m_fSrcSatMin = WheelClamp(sat - f, 0.1f, 1.0f);
    s.m_fSrcSatMax = WheelClamp(sat + f, 0.1f, 1.0f);
    s.m_fSrcHueMin = SLayerSettings::WrapHue(hue - e / 2.0f);
    s.m_fSrcHueMax = SLayerSettings::WrapHue(hue + e / 2.0f);
    s.CenterSource();
    return true;
}

bool CColorImage::RegenerateShading()
{
    const int side = Side();
    if (!WheelImageIs(g_wheelBaseCircle, side) && side > 0) {
        delete g_wheelBaseCircle;
        g_wheelBaseCircle = new QImage(side, side, QImage::Format_ARGB32);
        Helper::DrawColorWheel(*g_wheelBaseCircle, 6.0f, kWheelInnerRadius, 1.0f, 0.1f, 1.0f, true, false, 0.0f);
        std::cout << "ColorModule::CColorImage(): Base color circle image generated." << std::endl;
    }
    if (g_wheelBufferSide != side || !g_wheelBuffer) {
        if (side <= 0)
            throw Helper::CExceptionInvalidParameter();
        if (!g_wheelBuffer)
            g_wheelBuffer = new Helper::CGrowingBuffer<unsigned int>();
        g_wheelBuffer->tCreate((unsigned)(side * side), Helper::eCP_ON_CREATE);
        g_wheelBufferSide = side;
        std::cout << "ColorModule::CColorImage(): Image buffer created." << std::endl;
    }
    uchar* pixels = reinterpret_cast<uchar*>(g_wheelBuffer->HandleClearPolicy());
    // The address is compared as well as the size, because creating the buffer anew can move it
    // and leave m_Image pointing at the old memory.
    if (m_Image.isNull() || m_Image.width() != side || m_Image.height() != side || m_Image.constBits() != pixels) {
        m_Image = QImage(pixels, side, side, side * 4, QImage::Format_ARGB32);
        m_Image.fill(Qt::transparent);
        std::cout << "ColorModule::CColorImage(): image object created." << std::endl;
    }

    const SLayerSettings& s = Settings();
    // Dark source values dim the wheel but keep a quarter of the brightness, so the wheel stays
    // visible: value 0 gives 0.25, value 0.6 gives 0.7.
    const float L = WheelClamp(0.75f * s.m_fSrcVal + 0.25f, 0.25f, 1.0f);
    const float R = OuterRadius();
    const int c = Helper::Round((float)side / 2.0f);
    const float outer2 = (R + 2.0f) * (R + 2.0f);
    for (int y = 0; y < side; ++y) {
        const QRgb* base = reinterpret_cast<const QRgb*>(g_wheelBaseCircle->constScanLine(y));
        QRgb* own = reinterpret_cast<QRgb*>(m_Image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            const QRgb p = base[x];
            const float d2 = (float)((x - c) * (x - c) + (y - c) * (y - c));
            // 2304 is 48 squared, so shading starts two pixels inside the hub radius and ends two
            // pixels outside R. Comparing squares spares a root for each pixel; whatever lies
            // beyond is copied unchanged.
            if (qAlpha(p) == 0 || d2 < 2304.0f || d2 > outer2) {
                own[x] = p;
                continue;
            }
            const float r = (float)qRed(p) / 255.0f;
            const float g = (float)qGreen(p) / 255.0f;
            const float b = (float)qBlue(p) / 255.0f;
            const float v = std::max(r, std::max(g, b));
            // The weight receives the pixel's own largest channel rather than the layer's value,
            // which takes part through L alone.
            const float w = MP_CM_CalcSelectionWeight(r, g, b, s.m_fSrcHueMin, s.m_fSrcHueMax, s.m_fSrcSatMin,
                                                      s.m_fSrcSatMax, v, s.m_fSrcSoftness, s.m_bInverted ? 1 : 0, 0);
            // Unselected pixels keep half their brightness. Weight 0 with L at 0.7 gives 0.35, so
            // a channel of 255 ends as 89.
            const float f = WheelClamp(0.5f * w + 0.5f, 0.5f, 1.0f) * L;
            own[x] = qRgba((int)((float)qRed(p) * f), (int)((float)qGreen(p) * f), (int)((float)qBlue(p) * f), 255);
        }
    }
    return true;
}

bool CColorImage::RegenerateBackground()
{
    const int side = Side();
    if (side <= 0 || WheelImageIs(g_wheelBackground, side))
        return false;
    delete g_wheelBackground;
    g_wheelBackground = new QImage(side, side, QImage::Format_ARGB32);
    g_wheelBackground->fill(Qt::black);
    const QColor B = GetBackgroundColorPlus2();
    const QPointF centre = Centre();
    const float R = OuterRadius();
    const float H = Helper::Distance(QPointF(contentsRect().topLeft()), centre);
    QPainter painter(g_wheelBackground);
    painter.setRenderHint(QPainter::Antialiasing);
    auto disc = [&](float radius, const QColor& colour) {
        painter.setPen(QPen(colour, 1));
        painter.setBrush(QBrush(colour, Qt::SolidPattern));
        GUI::DrawCircleF(&painter, centre, radius);
    };
    const float rim = R + 10.0f;
    // Discs are painted from the corner distance inwards, each covering the middle of the one
    // before, which leaves a gradient. Squaring t keeps the outer part close to the background
    // colour and moves most of the change towards the rim.
    for (int o = 0; o < 32; ++o) {
        const float t = (float)o / 32.0f;
        disc(WheelClamp(H + (rim - H) * t, std::min(H, rim), std::max(H, rim)), Helper::LerpColor(B, kWheelHub, t * t));
    }
    disc(rim, kWheelHub);
    for (int o = 0; o < 32; ++o)
        disc(WheelClamp(40.0f - 40.0f * (float)o / 32.0f, 0.0f, 40.0f), Helper::LerpColor(kWheelHub, B, (float)o / 32.0f));
    return true;
}

void CColorImage::mousePressEvent(QMouseEvent* event)
{
    const SLayerSettings& s = Settings();
    // Qt delivers the press after earlier moves, so the part highlighted at this moment is the one
    // that gets dragged.
    m_iDragMode = m_iHoverMode;
    const QLineF press(Centre(), event->position());
    const QLineF handle(Centre(), Handle());
    m_fAngleOffset = (float)(press.angle() - handle.angle());
    m_fLengthOffset = (float)(press.length() - handle.length());
    const float hMin = WheelClamp(s.m_fSrcHueMin, 0.0f, 1.0f);
    const float hMax = WheelClamp(s.m_fSrcHueMax, 0.0f, 1.0f);
    const float width = (hMin > hMax ? hMax + 1.0f : hMax) - hMin;
    m_fHalfHueWidth = WheelClamp(width, 0.0f, 1.0f) * 0.5f * 360.0f;
    // Converts half the saturation width to pixels: the 0.9 of saturation covers the ring from hub
    // to rim. With R at 185, a band of 0.4 to 0.8 gives 0.2 * 135 / 0.9 = 30.
    m_fHalfSatWidth = WheelClamp(s.m_fSrcSatMax - s.m_fSrcSatMin, 0.0f, 1.0f) * 0.5f * (OuterRadius() - kWheelInnerRadius)
                      / 0.9f;
    Q_EMIT SigUpdate(0);
}

void CColorImage::mouseMoveEvent(QMouseEvent* event)
{
    m_bMouseInside = true;
    m_MousePos = event->position();
    // 115 is 0x73, the flags that colour_layer.cpp sends after a change of a source slider.
    // Without real-time mode a drag sends just the 0x10 of it, and the release sends the full set.
    if (m_iDragMode != eHOVER_NONE)
        Q_EMIT SigUpdate(m_pLayer->IsRealtime() ? 115 : 16);
    else
        Q_EMIT SigUpdate(0);
}

void CColorImage::mouseReleaseEvent(QMouseEvent*)
{
    m_iDragMode = eHOVER_NONE;
    Q_EMIT SigUpdate(115);
}

void CColorImage::mouseDoubleClickEvent(QMouseEvent*)
{
    // Double-clicking a ring moves it to its end of the scale, and double-clicking the sector
    // moves both. The press handler is not called from here, so the second click starts no drag.
    // The setters stand before the || so that they run whatever changed already holds.
    bool changed = false;
    if (m_iHoverMode == eHOVER_SAT_MIN || m_iHoverMode == eHOVER_SECTOR)
        changed = SetSatMin(0.1f) || changed;
    if (m_iHoverMode == eHOVER_SAT_MAX || m_iHoverMode == eHOVER_SECTOR)
        changed = SetSatMax(1.0f) || changed;
    if (changed)
        Q_EMIT SigUpdate(115);
}

void CColorImage::leaveEvent(QEvent*)
{
    m_bMouseInside = false;
    m_MousePos = QPointF(0.0, 0.0);
    Q_EMIT SigUpdate(0);
}

void CColorImage::showEvent(QShowEvent* event)
{
    // While this wheel was hidden another one may have painted over the shared greyscale picture,
    // so it is made again.
    m_bGreyscaleDone = false;
    GUI::CBaseLabel::showEvent(event);
}

void CColorImage::PaintBorders(QPainter& painter)
{
    const SLayerSettings& s = Settings();
    const QPointF centre = Centre();
    const float R = OuterRadius();
    const float rMin = SatToRadius(s.m_fSrcSatMin);
    const float rMax = SatToRadius(s.m_fSrcSatMax);
    const QColor white(255, 255, 255);
    const QColor border(159, 159, 159);
    const QColor outside(111, 111, 111);
    const bool sector = m_iHoverMode == eHOVER_SECTOR;
    // The stretches outside the band are darker than the one between the rings; a hovered spoke
    // turns white over its full length.
    auto spoke = [&](float hue, int mode) {
        const bool hovered = m_iHoverMode == mode;
        painter.setPen(QPen(hovered ? white : outside, 3, Qt::SolidLine));
        painter.drawLine(PointAt(hue, kWheelInnerRadius), PointAt(hue, rMin));
        painter.drawLine(PointAt(hue, rMax), PointAt(hue, R));
        painter.setPen(QPen(hovered || sector ? white : border, 3, Qt::SolidLine));
        painter.drawLine(PointAt(hue, rMin), PointAt(hue, rMax));
    };
    auto ring = [&](float radius, int mode) {
        painter.setPen(QPen(m_iHoverMode == mode || sector ? white : border, 3, Qt::SolidLine));
        const float start = HueToDirection(s.m_fSrcHueMax);
        GUI::DrawArcF(&painter, centre, radius, start, Helper::WrapAngle(HueToDirection(s.m_fSrcHueMin) - start));
    };
    painter.setBrush(Qt::NoBrush);
    // Whatever the mouse is near is painted last, so its highlight lies on top where spokes and
    // rings cross.
    const bool nearSpoke = m_bMouseInside
                           && (NearSpoke(m_MousePos, s.m_fSrcHueMin, kWheelTolerance)
                               || NearSpoke(m_MousePos, s.m_fSrcHueMax, kWheelTolerance));
    const bool nearRing = m_bMouseInside
                          && (NearRing(m_MousePos, s.m_fSrcSatMin, kWheelTolerance)
                              || NearRing(m_MousePos, s.m_fSrcSatMax, kWheelTolerance));
    if (nearSpoke) {
        ring(rMin, eHOVER_SAT_MIN);
        ring(rMax, eHOVER_SAT_MAX);
        spoke(s.m_fSrcHueMin, eHOVER_HUE_MIN);
        spoke(s.m_fSrcHueMax, eHOVER_HUE_MAX);
    } else if (nearRing) {
        spoke(s.m_fSrcHueMin, eHOVER_HUE_MIN);
        spoke(s.m_fSrcHueMax, eHOVER_HUE_MAX);
        ring(rMin, eHOVER_SAT_MIN);
        ring(rMax, eHOVER_SAT_MAX);
    } else {
        spoke(s.m_fSrcHueMin, eHOVER_HUE_MIN);
        ring(rMin, eHOVER_SAT_MIN);
        spoke(s.m_fSrcHueMax, eHOVER_HUE_MAX);
        ring(rMax, eHOVER_SAT_MAX);
    }
}

void CColorImage::PaintWheel(QPainter& painter, bool active)
{
    const int side = Side();
    const QPointF centre = Centre();
    const float R = OuterRadius();
    // Places pixel Round(side / 2) of the pictures on Centre(), the same pixel RegenerateShading
    // measures its distances from.
    const QPointF origin(centre.x() - Helper::Round((float)side / 2.0f), centre.y() - Helper::Round((float)side / 2.0f));
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (active) {
        painter.fillRect(contentsRect(), Qt::black);
        if (WheelImageIs(g_wheelBackground, side))
            painter.drawImage(origin, *g_wheelBackground);
    } else {
        // The inactive wheel is painted into a picture that starts at 0,0, not at the widget's
        // contents rectangle. Source mode with transparent also wipes the undefined pixels of a
        // new QImage.
        painter.fillRect(QRect(QPoint(0, 0), contentsRect().size()), Qt::transparent);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The buffer may since have been created for a wheel of another size, and m_Image would then
    // not match it.
    if (g_wheelBufferSide == side && !m_Image.isNull() && m_Image.width() == side)
        painter.drawImage(origin, m_Image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (int pass = 0; pass < 2; ++pass) {
        painter.setPen(pass == 0 ? QPen(QColor(31, 31, 31), 3) : QPen(QColor(63, 63, 63), 1));
        GUI::DrawCircleF(&painter, centre, R);
        GUI::DrawCircleF(&painter, centre, kWheelInnerRadius);
    }
    const SLayerSettings& s = Settings();
    painter.save();
    painter.setOpacity(0.25);
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    const float rMin = SatToRadius(s.m_fSrcSatMin);
    const float rMax = SatToRadius(s.m_fSrcSatMax);
    // The dotted full circle is left out within 5 pixels of the hub or the rim, where it would
    // blur into their outlines.
    if (rMin > 55.0f)
        GUI::DrawCircleF(&painter, centre, rMin);
    if (rMax < R - 5.0f)
        GUI::DrawCircleF(&painter, centre, rMax);
    painter.restore();
    PaintBorders(painter);
}

void CColorImage::paintEvent(QPaintEvent*)
{
    const bool active = Settings().m_bActive && isEnabled();
    if (active) {
        QPainter painter(this);
        PaintWheel(painter, true);
        return;
    }
    const QSize size = contentsRect().size();
    if (!m_bGreyscaleDone) {
        if (!g_wheelGreyscale || g_wheelGreyscale->size() != size) {
            delete g_wheelGreyscale;
            g_wheelGreyscale = size.isEmpty() ? nullptr : new QImage(size, QImage::Format_ARGB32);
        }
        if (g_wheelGreyscale) {
            {
                // The inner scope ends this painter before ToGreyscale works on the same image.
                QPainter painter(g_wheelGreyscale);
                PaintWheel(painter, false);
            }
            if (Helper::ToGreyscale(*g_wheelGreyscale)) {
                m_bGreyscaleDone = true;
                std::cout << "ColorModule::CColorImage::paintEvent(): Greyscale image generated." << std::endl;
            }
        }
    }
    if (m_bGreyscaleDone && g_wheelGreyscale) {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(contentsRect(), Qt::black);
        const int side = Side();
        if (WheelImageIs(g_wheelBackground, side))
            painter.drawImage(QPointF(Centre().x() - Helper::Round((float)side / 2.0f),
                                      Centre().y() - Helper::Round((float)side / 2.0f)),
                              *g_wheelBackground);
        // The greyscale picture is transparent around the wheel, so it is blended over the
        // background that was just drawn.
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawImage(contentsRect().topLeft(), *g_wheelGreyscale);
    }
}

}  // namespace ColorModule
