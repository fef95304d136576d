#pragma once

// Base of the image views that paint their picture and overlays themselves.
//
// Least form: the margin around the image area only; the rectangles,
// relative positions, border and themed colours come with the full base here.

#include <QLabel>

namespace GUI {

class CBaseLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CBaseLabel(QWidget* parent);

    // Negative margins count as 0.
    void SetMargin(float fMargin) { m_fMargin = fMargin > 0.0f ? fMargin : 0.0f; }

protected:
    float m_fMargin = 0.0f;
};

}  // namespace GUI
