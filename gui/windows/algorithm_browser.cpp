/*
 * Shows variants as an animated grid whose whole state is advanced by calcView, once per timer
 * tick. The mouse surface turns events into signals; their handlers and the shortcuts change only
 * targets (zoom, pan), a variant's presence or the reference, and the next frames ease or fade
 * towards them. Each frame also finds the variant under the mouse and stores it in
 * m_iHoveredImage, which select, delete and the reference click then use. Presence carries the
 * life of a variant: 100 is kept, 25 up to 100 is marked, below 25 is fading out, and 0.5 or less
 * is gone. showEvent measures the drawing speed and starts the timer, and done stops it.
 */
#include "gui/windows/algorithm_browser.h"

#include "app/shortcut_reader.h"
#include "app/thread_safe_pixmap.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "gui/mainwindow/style_tokens.h"
#include "gui/widgets/cursors.h"
#include "gui/widgets/drawing_helpers.h"
#include "gui/widgets/push_buttons.h"
#include "gui/widgets/text_helpers.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// A row serves up to bound variants, and columns x rows is at least bound. The tables must stay
// sorted by bound, because GridForCount takes the first row that is large enough.
struct SBrowserGridRow {
    int bound;
    int columns;
    int rows;
};

constexpr SBrowserGridRow kBrowserLandscapeGrid[] = {
    {1, 1, 1},     {2, 2, 1},     {4, 2, 2},     {6, 3, 2},     {8, 4, 2},     {12, 4, 3},    {15, 5, 3},
    {18, 6, 3},    {20, 5, 4},    {24, 6, 4},    {30, 6, 5},    {35, 7, 5},    {40, 8, 5},    {45, 9, 5},
    {48, 8, 6},    {54, 9, 6},    {60, 10, 6},   {66, 11, 6},   {72, 12, 6},   {84, 12, 7},   {98, 14, 7},
    {105, 15, 7},  {120, 15, 8},  {128, 16, 8},  {136, 17, 8},  {144, 18, 8},  {162, 18, 9},  {171, 19, 9},
    {180, 20, 9},  {210, 21, 10}, {220, 22, 10}, {242, 22, 11}, {253, 23, 11}, {300, 25, 12}, {312, 26, 12},
    {338, 26, 13}, {351, 27, 13}, {378, 27, 14}, {392, 28, 14}, {450, 30, 15}, {512, 32, 16}};

constexpr SBrowserGridRow kBrowserPortraitGrid[] = {
    {1, 1, 1},    {2, 2, 1},    {3, 3, 1},     {4, 4, 1},     {8, 4, 2},     {10, 5, 2},    {12, 6, 2},
    {14, 7, 2},   {21, 7, 3},   {24, 8, 3},    {27, 9, 3},    {30, 10, 3},   {40, 10, 4},   {48, 12, 4},
    {56, 14, 4},  {60, 15, 4},  {75, 15, 5},   {80, 16, 5},   {90, 18, 5},   {120, 20, 6},  {175, 25, 7},
    {200, 25, 8}, {270, 30, 9}, {315, 35, 9},  {350, 35, 10}, {400, 40, 10}, {440, 40, 11}, {480, 40, 12},
    {512, 42, 13}};

// Half as high as wide, and lower than the screen.
QSize browserViewSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->geometry().size() : QSize(1920, 1080);
    float factor = 0.9f;
    QSize size;
    // Shrinks the width in steps of 5 % until half of it fits below the screen height. On 1920 x
    // 1080 the first try, about 1728 x 864, fits; on 3440 x 1440 the heights of about 1548 and
    // 1462 fail and 0.8 gives about 1376. The lower limit of factor ends the loop on very wide
    // screens.
    do {
        size = QSize(int(available.width() * factor), int(available.width() * factor * 0.5f));
        factor -= 0.05f;
    } while (size.height() >= available.height() && factor > 0.05f);
    return size;
}

// A theme colour token read as hexadecimal RGB; false when it is not one.
bool browserThemeColour(const char* token, QColor* colour)
{
    bool ok = false;
    // The number is read as RRGGBB, so 2E2E2E gives 46, 46, 46. If it does not parse, *colour
    // keeps the default the caller put there.
    const uint value = ExpandStyleTokens(token).trimmed().toUInt(&ok, 16);
    if (ok)
        *colour = QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
    return ok;
}

}  // namespace

// ---------------------------------------------------------------------------
// Mouse surface

algorithmviewQScrollArea::algorithmviewQScrollArea(QWidget* parent) : QScrollArea(parent) {}

void algorithmviewQScrollArea::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        // The first move of a drag takes its distance from here, so a stale position cannot make
        // the view jump.
        m_LastPos = pos;
        if (!m_bLeftDrag) {
            m_bLeftDrag = true;
            m_PressPos = pos;
        }
        emit mousePressed(pos.x(), pos.y());
    } else if (event->button() == Qt::RightButton) {
        // Only a flag: calcView reads it in the next frame and shows the reference in place of the
        // hovered variant.
        m_bRightButton = true;
    }
}

void algorithmviewQScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        m_bLeftDrag = false;
        // Less than 5 pixels between press and release on both axes counts as a click, which sets
        // the reference; a longer way was a drag. Only the end points are compared, so a drag that
        // returns to its start counts as a click too.
        if (std::abs(pos.x() - m_PressPos.x()) < 5 && std::abs(pos.y() - m_PressPos.y()) < 5)
            emit mouseReferenceReleased(pos.x(), pos.y());
    } else if (event->button() == Qt::RightButton) {
        m_bRightButton = false;
    }
}

void algorithmviewQScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    // Kept up to date without a pressed button as well, since calcView tests the pictures against
    // this position.
    m_CurrentPos = event->position().toPoint();
    if (m_bLeftDrag) {
        // The distance is last minus current, so a move to the right is negative; cursorDrag turns
        // the sign round.
        emit cursorDrag(m_LastPos.x() - m_CurrentPos.x(), m_LastPos.y() - m_CurrentPos.y());
        emit mousePressed(m_CurrentPos.x(), m_CurrentPos.y());
    }
    m_LastPos = m_CurrentPos;
}

// Qt delivers a press and a release before the double click, so the variant has already become the
// reference when it is chosen.
void algorithmviewQScrollArea::mouseDoubleClickEvent(QMouseEvent*) { emit doubleClick(); }

void algorithmviewQScrollArea::wheelEvent(QWheelEvent* event)
{
    // No zooming during a drag, where the pan step depends on the zoom.
    if (event->buttons() & Qt::LeftButton)
        return;
    emit wheelZoom(event->angleDelta().y());
}

// ---------------------------------------------------------------------------
// Browser

HDRAlgorithmBrowser::HDRAlgorithmBrowser(QWidget* parent) : HDRInfoDialog(parent)
{
    const QSize view = browserViewSize();
    m_iViewWidth = view.width();
    m_iViewHeight = view.height();

    setWindowTitle(tr("Varianten-Browser"));
    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pInfoLayout->addLayout(column);

    m_pScrollArea = new algorithmviewQScrollArea(this);
    m_pScrollArea->setAlignment(Qt::AlignCenter);
    m_pScrollArea->setCursor(GUI::CursorOpenHand);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setFixedSize(view);
    // A widget without tracking gets moves only while a button is held. The label covers the
    // viewport and passes its mouse events up, so all three need tracking for hovering to work.
    m_pScrollArea->setMouseTracking(true);
    m_pScrollArea->viewport()->setMouseTracking(true);
    m_pViewLabel = new QLabel();
    m_pViewLabel->setMouseTracking(true);
    m_pViewLabel->setScaledContents(true);
    m_pViewLabel->setFixedSize(view);
    m_pScrollArea->setWidget(m_pViewLabel);
    column->addWidget(m_pScrollArea);

    const bool large = MP_UI_GetScreenWidth() >= 3840;
    const QSize buttonSize = large ? QSize(156, 42) : QSize(106, 34);
    auto* row = new QHBoxLayout();
    m_pHintLabel = new QLabel(tr("Taste [Entf] zum Entfernen einer Variante"), this);
    row->addWidget(m_pHintLabel);
    row->addStretch();
    m_pCompressButton = new QPushButton(tr("Komprimieren"), this);
    m_pCompressButton->setToolTip(GUI::HeadlineToolTip(tr("tooltip VariantenBrowser komprimieren")));
    m_pResetButton = new QPushButton(tr("Zurücksetzen"), this);
    m_pResetButton->setToolTip(GUI::HeadlineToolTip(tr("tooltip VariantenBrowser zurücksetzen")));
    m_pExitButton = new QPushButton(tr("Browser schließen"), this);
    m_pExitButton->setToolTip(GUI::HeadlineToolTip(tr("tooltip VariantenBrowser schließen")));
    for (QPushButton* button : {m_pCompressButton, m_pResetButton, m_pExitButton}) {
        GUI::SetFixedSizeFittingText(button, buttonSize);
        // Push buttons in a dialog are auto-default; without this the Enter key could press one of
        // them.
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    // calcView enables it as soon as a variant is marked.
    m_pCompressButton->setEnabled(false);
    column->addLayout(row);
    connect(m_pCompressButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::compressClicked);
    connect(m_pResetButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::resetClicked);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::exitClicked);

    connect(m_pScrollArea, &algorithmviewQScrollArea::doubleClick, this, &HDRAlgorithmBrowser::doubleClick);
    connect(m_pScrollArea, &algorithmviewQScrollArea::wheelZoom, this, &HDRAlgorithmBrowser::wheelZoom);
    connect(m_pScrollArea, &algorithmviewQScrollArea::cursorDrag, this, &HDRAlgorithmBrowser::cursorDrag);
    connect(m_pScrollArea, &algorithmviewQScrollArea::mousePressed, this, &HDRAlgorithmBrowser::mousePressed);
    connect(m_pScrollArea, &algorithmviewQScrollArea::mouseReferenceReleased, this,
            &HDRAlgorithmBrowser::mouseReferenceReleased);
}

void HDRAlgorithmBrowser::SetVariantImage(const uint8_t* data, int index, int width, int height)
{
    if (index < 0 || index >= kMaxVariants)
        return;
    SVariant& variant = m_Variants[index];
    variant.data = data;
    variant.width = width;
    variant.height = height;
    // Starts the picture at a twentieth of its size, from which calcView lets it grow. Presence is
    // left alone; SetVariantCount sets it.
    variant.growth = 0.05f;
}

void HDRAlgorithmBrowser::SetVariantCount(int count)
{
    // Gives the first count variants full presence again, so marks and removals from an earlier
    // run are lost. The others get 0.5, which the frame loop treats as gone.
    m_iVariantCount = std::clamp(count, 0, kMaxVariants);
    for (int i = 0; i < kMaxVariants; ++i)
        m_Variants[i].presence = i < m_iVariantCount ? 100.0f : 0.5f;
}

void HDRAlgorithmBrowser::SetVariantNames(const QStringList& names) { m_VariantNames = names; }

const uint8_t* HDRAlgorithmBrowser::VariantImage(int index) const
{
    return index >= 0 && index < m_iVariantCount ? m_Variants[index].data : nullptr;
}

float HDRAlgorithmBrowser::Presence(int index) const
{
    return index >= 0 && index < kMaxVariants ? m_Variants[index].presence : 0.5f;
}

int HDRAlgorithmBrowser::CountVisibleVariants() const
{
    int visible = 0;
    for (int i = 0; i < m_iVariantCount; ++i)
        visible += m_Variants[i].presence > 0.5f ? 1 : 0;
    return visible;
}

int HDRAlgorithmBrowser::TimerInterval() const { return m_pTimer ? m_pTimer->interval() : 0; }

void HDRAlgorithmBrowser::GridForCount(int visible, bool portrait, int* columns, int* rows)
{
    const SBrowserGridRow* first = portrait ? std::begin(kBrowserPortraitGrid) : std::begin(kBrowserLandscapeGrid);
    const SBrowserGridRow* last = portrait ? std::end(kBrowserPortraitGrid) : std::end(kBrowserLandscapeGrid);
    // Takes the smallest grid that holds the variants: 7 in landscape find bound 8 and get 4 x 2,
    // 20 in portrait find bound 21 and get 7 x 3. A count of 0 gives 1 x 1, so callers can divide
    // by the results. A count above the last bound gets the largest grid.
    const SBrowserGridRow* row = std::find_if(first, last, [visible](const SBrowserGridRow& r) { return r.bound >= visible; });
    if (row == last)
        row = last - 1;
    *columns = row->columns;
    *rows = row->rows;
}

int HDRAlgorithmBrowser::TimerIntervalForFrameTime(float meanMs)
{
    // Half of the frame time is added as reserve. A mean of 10 ms becomes 15 and gives 16, 20 ms
    // becomes 30 and gives 33, and 50 ms becomes 75 and gives 100. The fraction is cut off, as the
    // timer takes whole milliseconds; showEvent restores it for the animation.
    const float measured = 1.5f * meanMs;
    float interval = 100.0f;
    if (measured < 16.0f)
        interval = 16.66f;
    else if (measured < 32.0f)
        interval = 33.33f;
    else if (measured < 49.0f)
        interval = 50.0f;
    else if (measured < 65.0f)
        interval = 66.66f;
    return int(interval);
}

void HDRAlgorithmBrowser::CreateShortcuts(CShortcutReader* reader)
{
    if (!reader)
        return;
    reader->SetGroup("HDRAlgorithmBrowser");
    using Slot = void (HDRAlgorithmBrowser::*)();
    // Compress and reset use the same slots as their buttons, so a key reaches compressClicked
    // even while its button is disabled.
    const std::pair<const char*, Slot> keys[] = {
        {"zoomIn", &HDRAlgorithmBrowser::shortcutZoomIn},     {"zoomOut", &HDRAlgorithmBrowser::shortcutZoomOut},
        {"moveLeft", &HDRAlgorithmBrowser::shortcutMoveLeft}, {"moveRight", &HDRAlgorithmBrowser::shortcutMoveRight},
        {"moveUp", &HDRAlgorithmBrowser::shortcutMoveUp},     {"moveDown", &HDRAlgorithmBrowser::shortcutMoveDown},
        {"toStart", &HDRAlgorithmBrowser::shortcutToStart},   {"toCenter", &HDRAlgorithmBrowser::shortcutToCenter},
        {"select", &HDRAlgorithmBrowser::shortcutSelect},     {"delete", &HDRAlgorithmBrowser::shortcutDelete},
        {"compress", &HDRAlgorithmBrowser::compressClicked},  {"reset", &HDRAlgorithmBrowser::resetClicked}};
    for (const auto& [name, slot] : keys) {
        if (QShortcut* shortcut = reader->CreateShortcut(this, name, 0))
            connect(shortcut, &QShortcut::activated, this, slot);
    }
}

void HDRAlgorithmBrowser::CancelForProjectReset()
{
    // Set before the dialog ends, because the caller reads it once exec() returns.
    m_iChosenImage = -2;
    reject();
}

void HDRAlgorithmBrowser::TakeBackTrial()
{
    if (!m_TakeBack)
        return;
    // Moved out and cleared before it runs, so that a nested call finds no open run, and a new
    // SetTakeBack cannot destroy the function while it is executing. The explicit nullptr is
    // needed because a moved-from std::function has no specified state.
    const std::function<void()> takeBack = std::move(m_TakeBack);
    m_TakeBack = nullptr;
    // Closed first: the looks are computed on the engine's buffers, which
    // the open browser draws on.
    CancelForProjectReset();
    takeBack();
}

void HDRAlgorithmBrowser::showEvent(QShowEvent* event)
{
    // Every opening starts without a choice and with the whole grid in view. The reference stays,
    // since the caller sets it before exec().
    m_iHoveredImage = -1;
    m_iChosenImage = -1;
    // The release may have gone to another window after the last closing; the flag would then keep
    // the comparison on.
    m_pScrollArea->m_bRightButton = false;
    m_fMaxZoom = 2.2f;
    m_fZoom = m_fTargetZoom = 1.0f;
    m_fPanX = m_fTargetPanX = 0.5f;
    m_fPanY = m_fTargetPanY = 0.5f;

    // One frame runs before the measurement, so the one-off costs of a first frame do not count;
    // the mean comes from the five after it.
    calcView();
    const double start = MP_GetTimeStamp();
    for (int frame = 0; frame < 5; ++frame)
        calcView();
    const float mean = float(MP_GetElapsedMs(start)) / 5.0f;
    const int interval = TimerIntervalForFrameTime(mean);
    // Restores the fraction that the whole-number interval lost, for example 33 to 33.33; 50 and
    // 100 pass unchanged. All movement in calcView is scaled by this nominal time, not by the time
    // that really passed.
    m_fFrameInterval = interval == 16 ? 16.66f : interval == 33 ? 33.33f : interval == 66 ? 66.66f : float(interval);
    if (MP_UI_GetDebugOutput())
        printf("Synctime %f to %f\n", 1.5f * mean, m_fFrameInterval);

    // Showing the window again replaces the timer; otherwise two of them would drive the animation
    // at double speed.
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRAlgorithmBrowser::calcView);
    m_pTimer->start(interval);
    HDRInfoDialog::showEvent(event);
}

void HDRAlgorithmBrowser::done(int r)
{
    // The timer goes first, so that no further tick draws on the engine's buffer once the dialog
    // has ended.
    delete m_pTimer;
    m_pTimer = nullptr;
    HDRInfoDialog::done(r);
}

void HDRAlgorithmBrowser::calcView()
{
    const float t = m_fFrameInterval;
    const int W = m_iViewWidth;
    const int H = m_iViewHeight;
    // Each frame covers a fixed share of the remaining way, so movements slow down towards the
    // target. At 33.33 ms that is about 17 % for the zoom and 27 % for the pan. At the longest
    // interval, 100 ms, the shares are 50 % and 80 %, still below 1, so nothing overshoots.
    m_fZoom += (m_fTargetZoom - m_fZoom) * t * 0.005f;
    m_fPanX += (m_fTargetPanX - m_fPanX) * t * 0.008f;
    m_fPanY += (m_fTargetPanY - m_fPanY) * t * 0.008f;

    // Orientation and grid.
    bool portrait = false;
    // The first variant with a picture decides for all, even if it has been removed; a square one
    // counts as landscape.
    for (int i = 0; i < m_iVariantCount; ++i) {
        if (m_Variants[i].data) {
            portrait = m_Variants[i].width < m_Variants[i].height;
            break;
        }
    }
    // Counted before this frame's fading, so a variant that drops to 0.5 now still has its cell
    // and the grid closes up in the next frame.
    GridForCount(CountVisibleVariants(), portrait, &m_iColumns, &m_iRows);
    // Half a cell. With 4 columns the pan runs from 0.125 to 0.875, which lets the centre of an
    // outer cell reach the middle of the view but go no further.
    m_fMinPanX = 0.5f / float(std::max(1, m_iColumns));
    m_fMinPanY = 0.5f / float(std::max(1, m_iRows));

    // Four bytes per pixel, multiplied in 64 bits. The QImage made from it only wraps the memory
    // and does not own it.
    uchar* canvasBits = static_cast<uchar*>(MP_GetBuffer(uint64_t(W) * uint64_t(H) * 4));
    int hovered = -1;
    if (canvasBits && W > 0 && H > 0) {
        QImage canvas(canvasBits, W, H, W * 4, QImage::Format_RGB32);
        QColor background(46, 46, 46);
        QColor border(46, 46, 46);
        browserThemeColour("STYLE_BACKGROUND+1", &background);
        browserThemeColour("STYLE_BORDERCOLOR", &border);
        canvas.fill(background);

        QPainter painter(&canvas);
        const QPoint mouse = m_pScrollArea->m_CurrentPos;
        const bool compare = m_pScrollArea->m_bRightButton;
        const int cellWidth = W / m_iColumns;
        const int cellHeight = H / m_iRows;
        // Size for placeholders: the full cell at first, later the size of the last picture
        // handled, so that they match their neighbours.
        int lastWidth = int(0.95f * float(cellWidth) * m_fZoom);
        int lastHeight = int(0.95f * float(cellHeight) * m_fZoom);
        QFont captionFont("Arial");
        int fontSize = -1;
        // Counts occupied cells, while i counts variants. If variant 1 is gone, variant 2 moves up
        // into cell 1 and no gap remains.
        int u = 0;
        for (int i = 0; i < m_iVariantCount; ++i) {
            SVariant& variant = m_Variants[i];
            float p = variant.presence;
            if (p <= 0.5f)
                continue;
            // A marked variant approaches 25 and stays there, half transparent and still
            // restorable: 99.999 becomes about 92.5, then 85.7. Below 25 it loses a tenth per
            // frame, so 24.999 takes 38 frames to fall under 0.5. The step counts frames, not
            // time.
            if (p >= 25.0f && p < 100.0f)
                p -= (p - 25.0f) * 0.1f;
            if (p < 25.0f)
                p -= p * 0.1f;
            variant.presence = p;

            const int row = u / m_iColumns;
            const int column = u % m_iColumns;
            ++u;
            // Centre of the cell in view pixels. The point 1 - pan of the grid lies in the middle
            // of the view and the zoom spreads everything around it. Column 0 of 4 at pan 0.5 is
            // at 0.125 W for zoom 1 and at -0.25 W, outside the view, for zoom 2.
            const float x = (((float(column) + 0.5f) / float(m_iColumns) - (1.0f - m_fPanX)) * m_fZoom + 0.5f) * W;
            const float y = (((float(row) + 0.5f) / float(m_iRows) - (1.0f - m_fPanY)) * m_fZoom + 0.5f) * H;

            if (!variant.data || variant.width <= 0 || variant.height <= 0) {
                painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
                const QRect box(int(x - lastWidth / 2.0f), int(y - lastHeight / 2.0f), lastWidth, lastHeight);
                painter.setOpacity(0.1);
                painter.fillRect(box, border);
                painter.setOpacity(1.0);
                painter.setPen(border);
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(box);
                // Leaves before the mouse test, so a variant without a picture is never hovered
                // and thus cannot be chosen, marked or made the reference.
                continue;
            }

            const float fit = std::min(float(cellWidth) / float(variant.width),
                                       float(cellHeight) / float(variant.height));
            // The zoom at which the picture reaches its own pixel size: a fit of 0.25 gives about
            // 4.2. Every picture overwrites it, so the last one counts. It falls below 1 for
            // pictures smaller than their cell, which is why the zoom handlers use at least 1 as
            // upper limit.
            m_fMaxZoom = 1.0f / (0.95f * fit);
            const float scale = std::clamp(0.95f * fit * m_fZoom, 0.0f, 1.0f);
            // Earlier variants grow faster. Of 100, the first has rate 1 and is full size after
            // about 475 ms; the last has about 0.4 and needs about 1.2 s.
            const float grow = std::pow(float(m_iVariantCount - i) / float(m_iVariantCount), 0.2f);
            variant.growth = std::clamp(variant.growth + grow * t * 0.002f, 0.05f, 1.0f);
            const int N = int(scale * variant.growth * float(variant.width));
            const int M = int(scale * variant.growth * float(variant.height));
            lastWidth = N;
            lastHeight = M;
            const int left = int(x - N / 2.0f);
            const int top = int(y - M / 2.0f);

            const bool mouseInside = mouse.x() >= left && mouse.x() < int(x + N / 2.0f) && mouse.y() >= top &&
                                     mouse.y() < int(y + M / 2.0f);
            if (mouseInside)
                hovered = i;

            // Skips drawing outside the view. Presence and growth have been advanced by now, so
            // the variant is up to date when it is panned in.
            if (left + N < 0 || left > W || top + M < 0 || top > H)
                continue;

            const QRect target(left, top, N, M);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.setOpacity(p / 100.0f);
            // The row length must be given: QImage otherwise expects rows padded to 4 bytes, and a
            // picture 5 pixels wide would be read with 16 bytes per row instead of 15.
            painter.drawImage(target, QImage(variant.data, variant.width, variant.height, variant.width * 3,
                                             QImage::Format_RGB888));
            QString caption = m_VariantNames.value(i);
            // Tests the hover of the previous frame, as this frame's is not complete yet. The
            // reference index is public and set from outside, so its range is checked before it is
            // used.
            const bool showsReference = compare && i == m_iHoveredImage && m_iReferenceImage >= 0 &&
                                        m_iReferenceImage < m_iVariantCount && m_iReferenceImage != i;
            if (showsReference) {
                caption = m_VariantNames.value(m_iReferenceImage);
                // Stretched into the hovered picture's rectangle, so both can be compared in
                // place. A reference without a picture changes only the caption.
                const SVariant& reference = m_Variants[m_iReferenceImage];
                if (reference.data && reference.width > 0 && reference.height > 0)
                    painter.drawImage(target, QImage(reference.data, reference.width, reference.height,
                                                     reference.width * 3, QImage::Format_RGB888));
            }
            painter.setOpacity(1.0);

            painter.setBrush(Qt::NoBrush);
            if (i == m_iReferenceImage) {
                painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
                painter.setOpacity(0.5);
                painter.setPen(QPen(QColor(128, 255, 128), 2, Qt::DashLine));
                painter.drawRect(QRect(QPoint(left - 4, top - 4), QPoint(left + N + 3, top + M + 3)));
                painter.setOpacity(1.0);
            }
            // The division is in whole numbers and grows the caption with the picture: N = 350
            // adds 5, which at W = 1728 gives 7.2 + 5, cut to 12 points. The higher limit for the
            // hovered picture shows only from N = 910 on.
            float sizeTerm = std::min(12.0f, float(N / 70));
            int grey = 255;
            if (mouseInside) {
                painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
                painter.setOpacity(0.75);
                painter.setPen(QPen(Qt::white, 2, Qt::SolidLine));
                painter.drawRect(target);
                painter.setOpacity(1.0);
                sizeTerm = std::min(14.0f, float(N / 70));
                grey = 176;
            }

            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.setRenderHint(QPainter::TextAntialiasing, false);
            const int pointSize = std::max(1, int(float(W) / 240.0f + sizeTerm));
            if (pointSize != fontSize) {
                // A new font per caption cost more than the captions' text.
                fontSize = pointSize;
                captionFont.setPointSize(pointSize);
                painter.setFont(captionFont);
            }
            painter.setOpacity(p / 100.0f);
            const int xa = int(x);
            // Puts the caption near the upper edge of the picture. The band is sized by the view,
            // so a long name may extend beyond a small picture.
            const int ya = int(y - 0.45f * float(M));
            const QRect band(xa - int(0.4f * W), ya - int(0.05f * H), int(0.8f * W), int(0.1f * H));
            // On its plate the name reads on any picture.
            GUI::DrawTextOnPlate(&painter, band, Qt::AlignCenter, caption,
                                 showsReference ? QColor(128, 255, 128) : QColor(grey, grey, grey));
            painter.setOpacity(1.0);
        }
        // The painter has to finish before the canvas is turned into a pixmap.
        painter.end();
        const CThreadSafePixmap pixmap(&canvas);
        m_pViewLabel->setPixmap(pixmap.pixmap);
    } else {
        // Without a canvas nothing is drawn, but the variants still fade.
        for (int i = 0; i < m_iVariantCount; ++i) {
            // Must follow the same rules as the fading in the drawing loop, or marks and removals
            // would run differently here.
            float& p = m_Variants[i].presence;
            if (p <= 0.5f)
                continue;
            if (p >= 25.0f && p < 100.0f)
                p -= (p - 25.0f) * 0.1f;
            if (p < 25.0f)
                p -= p * 0.1f;
        }
        // Nothing was tested against the mouse, so the last hover stays valid.
        hovered = m_iHoveredImage;
    }
    m_iHoveredImage = hovered;

    bool marked = false;
    for (int i = 0; i < m_iVariantCount && !marked; ++i)
        marked = m_Variants[i].presence >= 25.0f && m_Variants[i].presence < 100.0f;
    m_pCompressButton->setEnabled(marked);
}

void HDRAlgorithmBrowser::compressClicked()
{
    // Needed for the shortcut, which calls this slot without going through the button.
    if (!m_pCompressButton->isEnabled())
        return;
    bool referenceRemoved = false;
    for (int i = 0; i < m_iVariantCount; ++i) {
        float& p = m_Variants[i].presence;
        if (p >= 25.0f && p < 100.0f) {
            // Just under the limit of 25, from where calcView fades it out. Until it is gone,
            // deleting it again while hovered brings it back to 100.
            p = 24.999f;
            referenceRemoved = referenceRemoved || i == m_iReferenceImage;
        }
    }
    // A removed reference passes its role to the first variant that is still unmarked.
    // shortcutDelete keeps at least one of these.
    if (referenceRemoved) {
        for (int i = 0; i < m_iVariantCount; ++i) {
            if (m_Variants[i].presence >= 100.0f) {
                m_iReferenceImage = i;
                break;
            }
        }
    }
}

void HDRAlgorithmBrowser::resetClicked()
{
    // Brings back removed variants as well as marked ones. The reference stays where compressing
    // put it.
    for (int i = 0; i < m_iVariantCount; ++i)
        m_Variants[i].presence = 100.0f;
    m_fTargetZoom = 1.0f;
    m_fTargetPanX = 0.5f;
    m_fTargetPanY = 0.5f;
}

void HDRAlgorithmBrowser::exitClicked() { close(); }

void HDRAlgorithmBrowser::doubleClick() { shortcutSelect(); }

void HDRAlgorithmBrowser::shortcutSelect()
{
    // Takes the hover of the last drawn frame. Between the pictures this is -1 and the browser
    // stays open.
    m_iChosenImage = m_iHoveredImage;
    if (m_iChosenImage >= 0)
        accept();
}

void HDRAlgorithmBrowser::wheelZoom(qint32 iDelta)
{
    // One usual wheel notch of 120 changes the target by about 0.4 at 33.33 ms and by about 0.2 at
    // 16.66 ms.
    m_fTargetZoom = std::clamp(m_fTargetZoom + float(iDelta) * m_fFrameInterval * 0.0001f, 1.0f,
                               std::max(1.0f, m_fMaxZoom));
}

void HDRAlgorithmBrowser::moveTargetPan(float dx, float dy)
{
    // The limits come from the last frame's grid. With a single column both are 0.5 and the pan
    // cannot move.
    m_fTargetPanX = std::clamp(m_fTargetPanX + dx, m_fMinPanX, 1.0f - m_fMinPanX);
    m_fTargetPanY = std::clamp(m_fTargetPanY + dy, m_fMinPanY, 1.0f - m_fMinPanY);
}

void HDRAlgorithmBrowser::cursorDrag(qint32 iDeltaX, qint32 iDeltaY)
{
    // Dividing by view size and current zoom makes the picture follow the pointer: 100 pixels at
    // zoom 2 in a view of 1728 change the pan by about 0.029, which calcView's formula turns back
    // into 100 pixels.
    moveTargetPan(-float(iDeltaX) / float(m_iViewWidth) / m_fZoom, -float(iDeltaY) / float(m_iViewHeight) / m_fZoom);
}

void HDRAlgorithmBrowser::mousePressed(qint32, qint32) {}

void HDRAlgorithmBrowser::mouseReferenceReleased(qint32, qint32)
{
    // A click between the pictures keeps the old reference.
    if (m_iHoveredImage >= 0)
        m_iReferenceImage = m_iHoveredImage;
}

void HDRAlgorithmBrowser::shortcutZoomIn()
{
    // A share of the range from 1 to the maximum: two presses cross it with up to 150 variants,
    // four with more, where the range is usually longer.
    const float step = m_iVariantCount <= 150 ? 0.5f : 0.25f;
    m_fTargetZoom = std::clamp(m_fTargetZoom + (m_fMaxZoom - 1.0f) * step, 1.0f, std::max(1.0f, m_fMaxZoom));
}

void HDRAlgorithmBrowser::shortcutZoomOut()
{
    const float step = m_iVariantCount <= 150 ? 0.5f : 0.25f;
    m_fTargetZoom = std::clamp(m_fTargetZoom - (m_fMaxZoom - 1.0f) * step, 1.0f, std::max(1.0f, m_fMaxZoom));
}

// Moves by one grid cell. A larger pan shifts the pictures to the right, so looking left means
// adding.
void HDRAlgorithmBrowser::shortcutMoveLeft() { moveTargetPan(1.0f / float(std::max(1, m_iColumns)), 0.0f); }
void HDRAlgorithmBrowser::shortcutMoveRight() { moveTargetPan(-1.0f / float(std::max(1, m_iColumns)), 0.0f); }
void HDRAlgorithmBrowser::shortcutMoveUp() { moveTargetPan(0.0f, 1.0f / float(std::max(1, m_iRows))); }
void HDRAlgorithmBrowser::shortcutMoveDown() { moveTargetPan(0.0f, -1.0f / float(std::max(1, m_iRows))); }

void HDRAlgorithmBrowser::shortcutToStart()
{
    m_fTargetZoom = 1.0f;
    shortcutToCenter();
}

void HDRAlgorithmBrowser::shortcutToCenter()
{
    m_fTargetPanX = 0.5f;
    m_fTargetPanY = 0.5f;
}

void HDRAlgorithmBrowser::shortcutDelete()
{
    const int hovered = m_iHoveredImage;
    if (hovered < 0 || hovered >= m_iVariantCount)
        return;
    int kept = 0;
    for (int i = 0; i < m_iVariantCount; ++i)
        kept += m_Variants[i].presence >= 100.0f ? 1 : 0;
    float& p = m_Variants[hovered].presence;
    // The last unmarked variant cannot be marked, so compressing leaves at least one.
    if (kept <= 1 && p >= 100.0f)
        return;
    // Toggles the mark. The exact comparison works because 100 is only ever assigned, while fading
    // values stay below it; 99.999 is just enough to start the fading.
    p = p == 100.0f ? 99.999f : 100.0f;
}
