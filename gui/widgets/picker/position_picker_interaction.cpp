// How the user edits a position picker: the mouse on its picture (a drag
// redraws all the way and reports once, at the release), its spin boxes, and
// the pick mode that takes a colour or a position from the central preview.
#include "engine/settings.h"
#include "gui/preview/preview_label.h"
#include "gui/widgets/cursors.h"
#include "gui/widgets/picker/position_picker_label.h"
#include "gui/widgets/position_picker.h"
#include "gui/widgets/spin_boxes.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

// Measured in the picture's 0..1 coordinates: on a picture 200 pixels wide it is 10 pixels.
constexpr float kMinimumDistance = 0.05f;
constexpr int kColourPick = 4;
constexpr int kPositionPick = 0;

float distance(float x0, float y0, float x1, float y1) { return std::hypot(x1 - x0, y1 - y0); }

}  // namespace

// Corrects a wished position for point n in place. It must run before setPoint, since a refused
// move falls back to the position still stored in m_afValues, where point n has x at 2n and y at
// 2n + 1.
void HDRPositionPicker::constrainPoint(float* x, float* y, int n) const
{
    const float currentX = m_afValues[2 * n];
    const float currentY = m_afValues[2 * n + 1];
    const auto tooClose = [&](int other) {
        return distance(*x, *y, m_afValues[2 * other], m_afValues[2 * other + 1]) <= kMinimumDistance;
    };
    switch (m_iKind) {
    case Line:
        if (tooClose(1 - n)) {
            *x = currentX;
            *y = currentY;
        }
        break;
    case Triangle:
        // The modulo picks the other two corners: for n = 2 they are 0 and 1.
        if (tooClose((n + 1) % 3) || tooClose((n + 2) % 3)) {
            *x = currentX;
            *y = currentY;
        }
        break;
    // Only x is held back and y follows the mouse freely. With neighbours at 0.2 and 0.6, a wished
    // x of 0.58 exceeds 0.55 and the old x stays.
    case Curve:
        // Points keep their order with a gap; the ends stay on the borders.
        if (n > 0 && *x < m_afValues[2 * (n - 1)] + kMinimumDistance)
            *x = currentX;
        if (n < kCurvePointCount - 1 && *x > m_afValues[2 * (n + 1)] - kMinimumDistance)
            *x = currentX;
        if (n == 0)
            *x = 0.0f;
        if (n == kCurvePointCount - 1)
            *x = 1.0f;
        break;
    case Colour: {
        const float radius = distance(0.5f, 0.5f, *x, *y);
        // Pulls a point outside the wheel back to the rim along its radius: (1, 0.875) has radius
        // 0.625 and becomes (0.9, 0.8). Being inside the condition, the division never meets a
        // radius of 0.
        if (radius > 0.5f) {
            *x = 0.5f + (*x - 0.5f) * 0.5f / radius;
            *y = 0.5f + (*y - 0.5f) * 0.5f / radius;
        }
        break;
    }
    default:
        break;
    }
}

// Updates the point and the picture but does not emit valueUpdated; callers do that when the edit
// is complete.
void HDRPositionPicker::movePoint(float x, float y, int n)
{
    constrainPoint(&x, &y, n);
    setPoint(x, y, static_cast<unsigned>(n));
    updatePreview();
}

// Finds the point under the cursor and leaves it in m_iActivePoint for the drag and release
// handlers, or -1 if there is none. Where markers overlap, the lowest index wins.
void HDRPositionPicker::mouseMove(float fx, float fy)
{
    m_iActivePoint = -1;
    if (!m_pPictureLabel)
        return;
    int candidates = 0;
    switch (m_iKind) {
    case Position:
    case Colour:
        candidates = 1;
        break;
    case Line:
        candidates = 2;
        break;
    case Triangle:
        candidates = 3;
        break;
    case Curve:
        candidates = kCurvePointCount;
        break;
    case PointGroups:
        candidates = kPointCount;
        break;
    default:
        break;
    }
    const float marker = static_cast<float>(MP_UI_GetMarkerSize());
    // The catch area reaches two marker sizes to each side: a marker of 5 on a picture 200 wide
    // gives 0.05.
    const float dx = 2.0f * marker / static_cast<float>(m_pPictureLabel->width());
    const float dy = 2.0f * marker / static_cast<float>(m_pPictureLabel->height());
    for (int n = 0; n < candidates; ++n) {
        const float x = m_afValues[2 * n];
        const float y = m_iKind == Curve ? 1.0f - m_afValues[2 * n + 1] : m_afValues[2 * n + 1];
        if (x - dx < fx && fx < x + dx && y - dy < fy && fy < y + dy) {
            m_iActivePoint = n;
            m_pPictureLabel->unsetCursor();
            return;
        }
    }
}

void HDRPositionPicker::mousePress(float fx, float fy)
{
    // For the other kinds a press moves nothing; their drag uses the point found by the last
    // mouseMove.
    if (m_iKind != Position && m_iKind != Colour)
        return;
    movePoint(fx, fy, 0);
    mouseMove(fx, fy);
    // A press outside the wheel lands on its rim, off the cursor.
    if (m_iKind == Colour)
        m_iActivePoint = 0;
}

void HDRPositionPicker::mouseDrag(float fx, float fy)
{
    if (m_iActivePoint < 0)
        return;
    const int n = m_iActivePoint;
    if (m_iKind == Curve)
        fy = 1.0f - fy;
    // Has to be evaluated before movePoint overwrites the stored point.
    const bool moved = fx != m_afValues[2 * n] || fy != m_afValues[2 * n + 1];
    movePoint(fx, fy, n);
    if (m_iKind == Curve && moved)
        showCustomPreset();
}

void HDRPositionPicker::mouseRelease(float, float)
{
    // A release with no active point changed nothing, so it is not reported.
    if (m_iActivePoint >= 0)
        emit valueUpdated();
}

void HDRPositionPicker::spinboxEditingFinished()
{
    QObject* source = sender();
    if (m_iKind == Position) {
        const QSpinBox* xBox = m_apSpinBoxes[0];
        const QSpinBox* yBox = m_apSpinBoxes[1];
        // The maximum stands for 1.0, so 480 of 1920 becomes 0.25; a maximum of 0 would divide by
        // zero.
        if (source == xBox && xBox->maximum() > 0) {
            float x = static_cast<float>(xBox->value()) / static_cast<float>(xBox->maximum());
            float y = m_afValues[1];
            constrainPoint(&x, &y, 0);
            setPoint(x, y, 0);
            updatePreview();
        } else if (source == yBox && yBox->maximum() > 0) {
            movePoint(m_afValues[0], static_cast<float>(yBox->value()) / static_cast<float>(yBox->maximum()), 0);
        }
        emit valueUpdated();
    } else if (m_iKind == Colour) {
        if (source == m_apSpinBoxes[0] || source == m_apSpinBoxes[1] || source == m_apSpinBoxes[2]) {
            setColorRGB(m_apSpinBoxes[0]->value(), m_apSpinBoxes[1]->value(), m_apSpinBoxes[2]->value());
            updatePreview();
        }
        emit valueUpdated();
    }
}

// endedUnderMouse refers to the button's own member flag, which OnGlobalStateEnd sets and which is
// used up here by one click. The button's checked state later tells OnGlobalStateBegin which pick
// was asked for.
void HDRPositionPicker::startPickMode(QPushButton* button, bool& endedUnderMouse)
{
    // The click that ended a pick mode on this very button leaves it off.
    if (endedUnderMouse) {
        endedUnderMouse = false;
        button->setChecked(false);
        return;
    }
    if (button->isChecked())
        CGlobalState::Start(this);
}

void HDRPositionPicker::pipetteButtonClicked() { startPickMode(m_pPipetteButton, m_bPipetteUnderMouse); }

void HDRPositionPicker::OnPositionButtonClicked() { startPickMode(m_pPositionButton, m_bPositionUnderMouse); }

void HDRPositionPicker::OnGlobalStateBegin()
{
    m_bPressHandled = false;
    if (m_pPipetteButton && m_pPipetteButton->isChecked()) {
        // Qt stacks override cursors and OnGlobalStateEnd pops one, which matches one checked
        // button per pick mode.
        QApplication::setOverrideCursor(GUI::CursorPipette);
        g_iPickKind = kColourPick;
    }
    if (m_pPositionButton && m_pPositionButton->isChecked()) {
        QApplication::setOverrideCursor(GUI::CursorCross);
        g_iPickKind = kPositionPick;
    }
}

void HDRPositionPicker::OnGlobalStateEnd()
{
    for (auto [button, underMouse] : {std::pair{m_pPipetteButton, &m_bPipetteUnderMouse},
                                      std::pair{m_pPositionButton, &m_bPositionUnderMouse}}) {
        if (!button)
            continue;
        *underMouse = button->testAttribute(Qt::WA_UnderMouse);
        button->setChecked(false);
    }
    g_iPickKind = -1;
    QApplication::restoreOverrideCursor();
}

// Returns false for the left press on the preview that takes the pick and for the next release,
// and true for every other event. m_bPressHandled links the two.
bool HDRPositionPicker::OnGlobalStateEvent(QObject* target, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        auto* previewLabel = qobject_cast<_QPreviewLabel*>(target);
        if (press->button() == Qt::LeftButton && previewLabel) {
            m_bPressHandled = true;
            takePreviewPick(previewLabel, press->position());
            return false;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease && m_bPressHandled) {
        m_bPressHandled = false;
        return false;
    }
    return true;
}

void HDRPositionPicker::takePreviewPick(QWidget* previewLabel, const QPointF& position)
{
    const float x = static_cast<float>(position.x());
    const float y = static_cast<float>(position.y());
    const int width = previewLabel->width();
    const int height = previewLabel->height();
    if (m_iKind == Colour) {
        // Without a picture, or beside it, there is no colour to take.
        const QPixmap picture = static_cast<QLabel*>(previewLabel)->pixmap();
        if (picture.isNull() || width <= 0)
            return;
        // The factor comes from the widths but serves both axes, so it relies on a picture scaled
        // with its proportions kept. For a picture of 800 on a label of 400, x = 100 reads column
        // 200.
        const float scale = static_cast<float>(picture.width()) / static_cast<float>(width);
        const int px = static_cast<int>(x * scale);
        const int py = static_cast<int>(y * scale);
        if (px < 0 || py < 0 || px >= picture.width() || py >= picture.height())
            return;
        // Cutting out one pixel first avoids converting the whole pixmap to an image.
        const QRgb colour = picture.copy(px, py, 1, 1).toImage().pixel(0, 0);
        setColorRGB(qRed(colour), qGreen(colour), qBlue(colour));
        updatePreview();
        emit valueUpdated();
    } else if (m_iKind == Position) {
        if (width <= 0 || height <= 0)
            return;
        movePoint(std::clamp(x / static_cast<float>(width), 0.0f, 1.0f),
                  std::clamp(y / static_cast<float>(height), 0.0f, 1.0f), 0);
        emit valueUpdated();
    }
}
