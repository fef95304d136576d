/*
 * Holds a position and size that change only by assigning a whole rectangle; no value is clamped
 * or checked.
 */
#pragma once

// A rectangle of doubles, used for areas relative to a picture (0..1).

#include <QMetaType>

namespace Helper {

class CRectF
{
public:
    CRectF() = default;
    CRectF(double x, double y, double width, double height)
        : m_fX(x)
        , m_fY(y)
        , m_fWidth(width)
        , m_fHeight(height)
    {
    }

    double X() const { return m_fX; }
    double Y() const { return m_fY; }
    double Width() const { return m_fWidth; }
    double Height() const { return m_fHeight; }
    // One extent of zero or less is enough: 0.5 by 0 is empty, as is a default rectangle.
    bool IsEmpty() const { return m_fWidth <= 0.0 || m_fHeight <= 0.0; }
    bool operator==(const CRectF& o) const
    {
        // Exact, without tolerance: 0.1 + 0.2 differs from 0.3.
        return m_fX == o.m_fX && m_fY == o.m_fY && m_fWidth == o.m_fWidth && m_fHeight == o.m_fHeight;
    }

private:
    double m_fX = 0.0;
    double m_fY = 0.0;
    double m_fWidth = 0.0;
    double m_fHeight = 0.0;
};

}  // namespace Helper

// Lets QVariant carry the type; the macro must stand outside the namespace.
Q_DECLARE_METATYPE(Helper::CRectF)
