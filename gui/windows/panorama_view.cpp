/*
 * Lets the user look around in the current image as a panorama, by dragging, zooming or an
 * automatic tour. The scroll area turns mouse input into signals, and their handlers set
 * velocities and a zoom target rather than the view itself. The timer-driven calcView integrates
 * these into yaw, pitch and zoom, renders a frame and puts it into the label. showEvent renders
 * once to measure the cost and derives the timer interval from it; done removes the timer and the
 * picture. Manual input ends the automatic tour through StopAutomatic.
 */
#include "gui/windows/panorama_view.h"

#include "app/thread_safe_pixmap.h"
#include "engine/helper/helper_files.h"
#include "engine/helper/settings_file.h"
#include "engine/render/panorama_view.h"
#include "engine/settings.h"
#include "gui/mainwindow/display/current_image.h"
#include "gui/widgets/button_styles.h"
#include "gui/widgets/cursors.h"
#include "gui/widgets/text_helpers.h"
#include "gui/widgets/widget_clock.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace {

constexpr float kPanoramaHalfPi = 1.5707963f;
constexpr float kPanoramaPi = 3.14159265f;

// 90 % of the screen width at half its height, in multiples of 32; less while
// the height would not fit the screen.
QSize PanoramaViewSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen a 1920 x 1080 area is assumed.
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
    const auto sizeAt = [&area](double factor) {
        const int w = int(area.width() * factor);
        const int h = int(area.width() * factor * 0.5);
        // The integer division rounds both sides down to multiples of 32. A 1920 x 1080 screen
        // gives 1728 x 864 at factor 0.9.
        return QSize(w / 32 * 32, h / 32 * 32);
    };
    double factor = 0.9;
    QSize size = sizeAt(factor);
    while (size.height() >= area.height()) {
        factor -= 0.05;
        // Ends the search on extremely wide areas; the last computed size is then used although it
        // is still too tall.
        if (factor <= 0.05)
            break;
        size = sizeAt(factor);
    }
    return size;
}

}  // namespace

panoviewQScrollArea::panoviewQScrollArea(QWidget* parent) : QScrollArea(parent) {}

void panoviewQScrollArea::mousePressEvent(QMouseEvent* event)
{
    m_PressPosition = event->position().toPoint();
    QScrollArea::mousePressEvent(event);
}

void panoviewQScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::NoButton) {
        const QPoint p = event->position().toPoint();
        // The press position is not updated while dragging, so the delta is the whole distance
        // from where the button went down. cursorDrag turns it into a speed: the further the pull,
        // the faster the turn.
        emit cursorDrag(m_PressPosition.x() - p.x(), m_PressPosition.y() - p.y());
    }
    QScrollArea::mouseMoveEvent(event);
}

void panoviewQScrollArea::wheelEvent(QWheelEvent* event)
{
    // No zooming while the left button is held, so a drag is not disturbed. Otherwise the event is
    // accepted here and not passed to QScrollArea, which would try to scroll.
    if (event->buttons() & Qt::LeftButton) {
        event->ignore();
        return;
    }
    emit wheelZoom(event->angleDelta().y());
    event->accept();
}

panoviewQLabel::panoviewQLabel(QWidget* parent) : QLabel(parent) {}

// Draws the pixmap stretched over the whole label. After done has cleared it, there is nothing to
// paint.
void panoviewQLabel::paintEvent(QPaintEvent*)
{
    const QPixmap shown = pixmap();
    if (shown.isNull())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(rect(), shown);
}

HDRPanoramaView::HDRPanoramaView(QWidget* parent) : HDRInfoDialog(parent)
{
    m_fFrameInterval = 1.0f;
    const QSize view = PanoramaViewSize();
    m_iViewWidth = view.width();
    m_iViewHeight = view.height();
    setWindowTitle(tr("Panorama Viewer"));

    auto* column = new QVBoxLayout();
    m_pInfoLayout->addLayout(column);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    m_pScrollArea = new panoviewQScrollArea(this);
    m_pScrollArea->setAlignment(Qt::AlignCenter);
    m_pScrollArea->setCursor(GUI::CursorDragDirection.get());
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setFixedSize(m_iViewWidth, m_iViewHeight);
    m_pScrollArea->setMouseTracking(true);
    m_pScrollArea->setFrameShape(QFrame::NoFrame);
    connect(m_pScrollArea, &panoviewQScrollArea::wheelZoom, this, &HDRPanoramaView::wheelZoom);
    connect(m_pScrollArea, &panoviewQScrollArea::cursorDrag, this, &HDRPanoramaView::cursorDrag);
    column->addWidget(m_pScrollArea);

    m_pLabel = new panoviewQLabel(m_pScrollArea);
    m_pLabel->setMouseTracking(false);
    m_pLabel->setScaledContents(true);
    m_pLabel->setFixedSize(m_iViewWidth, m_iViewHeight);
    m_pScrollArea->setWidget(m_pLabel);

    const bool large = MP_UI_GetScreenWidth() >= 3840;
    const auto button = [this, large](const QString& text, const char* icon, QSize normal, QSize big,
                                      const QString& tip, bool checkable) {
        auto* b = new QPushButton(text, this);
        if (icon)
            b->setIcon(QIcon::fromTheme(icon));
        b->setFixedSize(large ? big : normal);
        b->setToolTip(GUI::HeadlineToolTip(tip));
        b->setCheckable(checkable);
        return b;
    };
    auto* row = new QHBoxLayout();
    column->addLayout(row);
    m_pResetButton = button(tr("Panorama Reset"), nullptr, {120, 34}, {150, 42}, tr("tooltip Panoramaview reset"),
                            false);
    row->addWidget(m_pResetButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pInvertVerticalButton = button(QString(), "MouseInvertVertikal", {34, 34}, {42, 42},
                                     tr("tooltip Panoramaview MouseVertikalInvert"), true);
    row->addWidget(m_pInvertVerticalButton, 0, Qt::AlignRight | Qt::AlignBottom);
    m_pInvertHorizontalButton = button(QString(), "MouseInvertHorizontal", {34, 34}, {42, 42},
                                       tr("tooltip Panoramaview MouseHorizontalInvert"), true);
    row->addWidget(m_pInvertHorizontalButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pAutomaticButton = button(tr("Panorama Automatic"), nullptr, {90, 34}, {120, 42},
                                tr("tooltip Panoramaview automatic"), true);
    row->addWidget(m_pAutomaticButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pExitButton = button(tr("Panorama Exit"), nullptr, {90, 34}, {120, 42}, tr("tooltip Panoramaview verlassen"),
                           false);
    SetGreenButtonStyle(m_pExitButton);
    row->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);

    connect(m_pResetButton, &QPushButton::clicked, this, &HDRPanoramaView::resetClicked);
    connect(m_pInvertVerticalButton, &QPushButton::clicked, this, &HDRPanoramaView::mouseVertikalInvertClicked);
    connect(m_pInvertHorizontalButton, &QPushButton::clicked, this, &HDRPanoramaView::mouseHorizontalInvertClicked);
    connect(m_pAutomaticButton, &QPushButton::clicked, this, &HDRPanoramaView::autoClicked);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRPanoramaView::exitClicked);

    // Has to come after the buttons are created, because it reaches m_pAutomaticButton through
    // StopAutomatic.
    resetClicked();
    // resetClicked does not touch this counter, so an automatic tour that is switched off and on
    // again continues its path instead of starting over.
    m_iAutoStep = 0;
}

HDRPanoramaView::~HDRPanoramaView() = default;

QString HDRPanoramaView::SettingsPath() const
{
    return Helper::UserFolder() + "panorama.ini";
}

void HDRPanoramaView::SaveSettings()
{
    Helper::WriteSettingsFile(SettingsPath(), [this](QSettings& settings) {
        settings.setValue("mousevertikalinvert", m_bInvertVertical);
        settings.setValue("mousehorizontalinvert", m_bInvertHorizontal);
    });
}

void HDRPanoramaView::LoadSettings()
{
    // Without a settings file the current flags and button states stay as they are.
    if (!QFileInfo::exists(SettingsPath()))
        return;
    const QSettings settings(Helper::SettingsFileToRead(SettingsPath()), QSettings::IniFormat);
    m_bInvertVertical = settings.value("mousevertikalinvert", false).toBool();
    m_bInvertHorizontal = settings.value("mousehorizontalinvert", false).toBool();
    // setChecked does not emit clicked, so loading does not trigger the handlers that save the
    // settings.
    m_pInvertVerticalButton->setChecked(m_bInvertVertical);
    m_pInvertHorizontalButton->setChecked(m_bInvertHorizontal);
}

void HDRPanoramaView::showEvent(QShowEvent* event)
{
    // Forces a frame even if nothing moves, since done has cleared the label and calcView would
    // otherwise return early.
    m_bRedraw = true;
    calcView();
    // Leaves the timer some slack over the measured render time: 10 ms gives an interval of 16 ms.
    // calcView uses the same value as its time step, so slower rendering means fewer but larger
    // steps at about the same speed.
    m_fFrameInterval = m_pLabel->m_fLastRenderTime * 1.5f + 1.0f;
    // Covers a second show without done in between; deleting a null pointer does nothing.
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRPanoramaView::calcView);
    m_pTimer->start(int(m_fFrameInterval));
    LoadSettings();
    HDRInfoDialog::showEvent(event);
}

void HDRPanoramaView::done(int r)
{
    delete m_pTimer;
    m_pTimer = nullptr;
    // Closed, it keeps no picture of a document that may be gone by the next show.
    m_pLabel->clear();
    HDRInfoDialog::done(r);
}

void HDRPanoramaView::calcView()
{
    const int w = m_iViewWidth;
    const int h = m_iViewHeight;
    const double stamp = GUI::TimeStamp();
    // Skips rendering once zoom and both velocities have settled and neither a redraw nor the
    // automatic tour is due, so an idle view costs next to nothing.
    if (std::fabs(m_fZoom - m_fZoomTarget) < 0.01f && std::fabs(m_fYawVelocity) < 0.0001f &&
        std::fabs(m_fPitchVelocity) < 0.0001f && !m_bRedraw && !m_bAutomatic)
        return;

    const float t = m_fFrameInterval;
    // Velocities are in radians per 30 ms, which is why the step is divided by 30.
    m_fYaw += t * m_fYawVelocity / 30.0f;
    m_fPitch += t * m_fPitchVelocity / 30.0f;
    // Pitch stops at straight up and straight down. Zeroing the velocity there lets the view come
    // to rest instead of pushing on against the limit.
    if (m_fPitch <= -kPanoramaHalfPi) {
        m_fPitch = -kPanoramaHalfPi;
        m_fPitchVelocity = 0.0f;
    }
    if (m_fPitch >= kPanoramaHalfPi) {
        m_fPitch = kPanoramaHalfPi;
        m_fPitchVelocity = 0.0f;
    }
    if (m_bAutomatic) {
        m_iAutoStep += 2;
        const float s = float(m_iAutoStep);
        // The tour sets yaw and pitch outright from slow waves over the step counter, replacing
        // what was integrated above. Pitch stays within 0.24 radians of the horizon.
        m_fYaw = std::cos(s * 1.3f * 0.000179f * t / 30.0f) * kPanoramaPi * 0.7721f +
                 std::sin(s * 1.3f * 0.000473f * t / 30.0f) * kPanoramaPi;
        m_fPitch = std::cos(s * 1.2f * 0.0037f * t / 30.0f) * 0.12f + std::sin(s * 1.2f * 0.0017f * t / 30.0f) * 0.12f;
    } else {
        // Friction takes about 5 % of the velocity per 30 ms. The 0.003 set by resetClicked falls
        // below the idle threshold of 0.0001 after roughly two seconds.
        const float k = 1.0f - t * 0.05f / 30.0f;
        m_fYawVelocity *= k;
        m_fPitchVelocity *= k;
    }
    // Closes about a tenth of the gap to the target per 30 ms, so zoom changes glide.
    m_fZoom += (m_fZoomTarget - m_fZoom) * 0.1f * t / 30.0f;

    int sourceWidth = 0;
    int sourceHeight = 0;
    const uint16_t* source = GetCurrentImage(&sourceWidth, &sourceHeight);
    // The frame is the view's own: a pixmap made from the engine's scratch
    // buffer would share its memory, which the next load frees.
    QImage frame = source ? QImage(w, h, QImage::Format_RGB32) : QImage();
    // Without a current image the frame is null, nothing is rendered and the label keeps what it
    // had. The renderer is given the row stride in pixels, hence the division by 4.
    if (!frame.isNull()) {
        MP_MT_RenderPanoramaView(m_fYaw, m_fPitch, m_fZoom, w, h, int(frame.bytesPerLine() / 4), sourceWidth,
                                 sourceHeight, source, reinterpret_cast<uint32_t*>(frame.bits()));
        CThreadSafePixmap request(&frame);
        m_pLabel->setPixmap(request.pixmap);
    }
    m_pLabel->m_fLastRenderTime = float(GUI::ElapsedMs(stamp));
    m_bRedraw = false;
}

// Flag and button must change together; setChecked does not emit clicked, so autoClicked does not
// run.
void HDRPanoramaView::StopAutomatic()
{
    m_bAutomatic = false;
    m_pAutomaticButton->setChecked(false);
}

void HDRPanoramaView::resetClicked()
{
    m_bRedraw = true;
    m_fYaw = -1.57f;
    // A small starting velocity and a zoom from 1.3 down to 1.0 make the view glide into place
    // after a reset.
    m_fYawVelocity = 0.003f;
    m_fZoom = 1.3f;
    m_fZoomTarget = 1.0f;
    m_fPitch = 0.0f;
    m_fPitchVelocity = 0.0f;
    StopAutomatic();
}

void HDRPanoramaView::mouseVertikalInvertClicked()
{
    m_bInvertVertical = m_pInvertVerticalButton->isChecked();
    SaveSettings();
}

void HDRPanoramaView::mouseHorizontalInvertClicked()
{
    m_bInvertHorizontal = m_pInvertHorizontalButton->isChecked();
    SaveSettings();
}

void HDRPanoramaView::autoClicked()
{
    if (m_pAutomaticButton->isChecked()) {
        m_bAutomatic = true;
        m_fZoomTarget = 1.0f;
        // Velocities do not decay during the tour, so a leftover one would start turning the view
        // again when the tour ends.
        m_fYawVelocity = 0.0f;
        m_fPitchVelocity = 0.0f;
    } else {
        m_bAutomatic = false;
    }
}

void HDRPanoramaView::exitClicked()
{
    close();
}

void HDRPanoramaView::wheelZoom(qint32 iDelta)
{
    // Scales the zoom shown now, not the pending target, so quick notches do not fully multiply. A
    // delta of 120 gives the factor 1.48; at -250 or below the factor is no longer positive, and
    // the clamp yields 0.5.
    m_fZoomTarget = std::clamp((float(iDelta) * 0.004f + 1.0f) * m_fZoom, 0.5f, 5.0f);
    StopAutomatic();
}

void HDRPanoramaView::cursorDrag(qint32 iDeltaX, qint32 iDeltaY)
{
    // Dividing by the root of the zoom slows the turn when zoomed in: 150 pixels give 0.01 radians
    // per 30 ms at zoom 1 and 0.005 at zoom 4. The zoom target is at least 0.5, so the root stays
    // above zero.
    const float root = std::sqrt(m_fZoom);
    m_fYawVelocity = float(iDeltaX) / (m_bInvertHorizontal ? -15000.0f : 15000.0f) / root;
    // Vertical pulls act twice as strongly as horizontal ones, with the opposite sign by default;
    // the invert flags flip the sign of the divisor.
    m_fPitchVelocity = float(iDeltaY) / (m_bInvertVertical ? 7500.0f : -7500.0f) / root;
    StopAutomatic();
}
